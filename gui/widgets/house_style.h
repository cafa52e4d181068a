#pragma once

#include <QColor>
#include <QFont>

class QWidget;

class QLabel;

namespace mirvane::gui::style {

inline const QColor kBackground(248, 247, 237); // #F8F7ED, every form
inline const QColor kPressed(255, 128, 0);
inline const QColor kHotTrack(Qt::yellow);
inline const QColor kHotTrackSky(166, 202, 240); // "sky blue"
inline const QColor kTitleGrey(Qt::gray);
inline const QColor kCaptionGrey(128, 128, 128); // "grey": product code, subtitles, step captions

inline constexpr int kTitleBandHeight = 69;
inline constexpr int kButtonBandHeight = 40;

// Verdana (or a metric-compatible fallback) at `pixels` height.
QFont verdana(int pixels, bool bold = false);

// Draws the label's text in `colour` (through its palette: a style sheet per
// label would cost more than the label).
void set_text_colour(QLabel* label, QColor colour);

// Background colour and base font of a form.
void apply_form_style(QWidget* form);

// Fixed client size, no resize grip, no minimise/maximise box, centred.
void fix_client_size(QWidget* form, int width, int height);
void center_on_screen(QWidget* form);

// The size of `wanted` that fits `room`, never below `minimum` unless the
// minimum itself does not fit (a large dialog on a small or scaled screen).
QSize size_within(QSize wanted, QSize minimum, QSize room);

// Shrinks a form larger than its screen's free area (and, where needed, its
// minimum size) so that it opens whole on the screen; forms that fit keep
// their size.
void fit_on_screen(QWidget* form);

} // namespace mirvane::gui::style

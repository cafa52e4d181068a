#pragma once

#include <QList>
#include <QScrollArea>
#include <QWidget>

namespace mirvane::gui {

class CategoryPanelGroup;
class CategoryPanelHeader;

// One collapsible panel of a CategoryPanelGroup: a header with the caption
// and a chevron (a click on it collapses or expands the panel) above a body
// that holds the panel's controls in body coordinates.
class CategoryPanel : public QWidget {
    Q_OBJECT
public:
    QWidget* body() const { return body_; }

    void set_caption(const QString& caption);
    QString caption() const;

    bool collapsed() const { return collapsed_; }
    void set_collapsed(bool collapsed);

    // Height when expanded: the bottom of `lowest` (a control of the body),
    // the header and a margin of 12 below the control.
    void fit_to(const QWidget* lowest);
    int expanded_height() const { return expanded_height_; }

signals:
    void collapsed_changed(bool collapsed);

private:
    friend class CategoryPanelGroup;
    CategoryPanel(const QString& object_name, CategoryPanelGroup* group, QWidget* parent);
    void resizeEvent(QResizeEvent* event) override;

    CategoryPanelGroup* group_;
    CategoryPanelHeader* header_;
    QWidget* body_;
    bool collapsed_ = false;
    int expanded_height_;
};

// A vertical stack of collapsible panels that scrolls when they do not fit.
// The mouse wheel anywhere over the group (its controls included) scrolls it
// by the system's wheel-lines setting per notch.
class CategoryPanelGroup : public QScrollArea {
    Q_OBJECT
public:
    static constexpr int kHeaderHeight = 24;
    static constexpr int kLineStep = 8; // pixels per scroll line

    CategoryPanelGroup(const QString& object_name, QWidget* parent);

    // A new panel at the bottom of the stack.
    CategoryPanel* add_panel(const QString& object_name);
    const QList<CategoryPanel*>& panels() const { return panels_; }

    // Stacks the panels that are not hidden, top to bottom, in the order they were added.
    void arrange();

    // Makes wheel events over the panels' controls scroll the group instead
    // of reaching the controls (a combo box would otherwise change its item),
    // and scrolls a control into view whenever it takes the focus, also when
    // the focus comes from outside the group (Tab from the last button).
    void watch_controls();

protected:
    void wheelEvent(QWheelEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void scroll_by_wheel(const QWheelEvent* event);

    QWidget* content_;
    QList<CategoryPanel*> panels_;
    int wheel_remainder_ = 0; // angle delta not yet worth a whole notch
};

} // namespace mirvane::gui

/*
 * Implements an icon engine over a width-to-file map. source_for picks the file for a width and
 * decodes it once into decoded_, the cache that pixmap, actualSize and availableSizes all share.
 * pixmap scales a source down to the requested size and asks the style for the non-normal looks.
 * paint converts the logical size to device pixels. clone copies both the file map and the cache.
 */
#include "gui/widgets/icons/png_icon_engine.h"

#include <QApplication>
#include <QImageReader>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace mirvane::gui {

PngIconEngine::PngIconEngine(std::map<int, QString> files) : files_(std::move(files)) {}

const QPixmap& PngIconEngine::source_for(int width)
{
    // With files 16, 24 and 32, a request for 20 takes 24, and a request for 40 falls past the end
    // and takes 32. files_ must not be empty; pixmap and actualSize check this before calling.
    auto file = files_.lower_bound(width);
    if (file == files_.end()) file = std::prev(files_.end());
    auto it = decoded_.find(file->first);
    if (it == decoded_.end()) {
        // The format is named and never guessed, so the reader loads no
        // image plug-in to probe the file.
        QImageReader reader(file->second, "png");
        reader.setAutoDetectImageFormat(false);
        // A file that fails to read is cached as a null pixmap, so it is not read again.
        it = decoded_.insert(file->first, QPixmap::fromImage(reader.read()));
    }
    return *it;
}

QPixmap PngIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State)
{
    if (files_.empty() || size.isEmpty()) return {};
    QPixmap result = source_for(size.width());
    // Sources are only ever shrunk, never enlarged.
    if (result.width() > size.width() || result.height() > size.height())
        result = result.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (mode == QIcon::Normal || mode == QIcon::Active) return result;
    // Disabled and selected looks come from the style, as for any other icon.
    QStyleOption option;
    option.palette = QApplication::palette();
    return QApplication::style()->generatedIconPixmap(mode, result, &option);
}

void PngIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state)
{
    const qreal scale = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    // Sizes are asked in device pixels: a 16x16 rect at scale 2 requests 32x32.
    QPixmap shown = pixmap(rect.size() * scale, mode, state);
    shown.setDevicePixelRatio(scale);
    // The logical size is centred in rect, so a smaller pixmap keeps margins on both sides.
    const QSize logical = shown.deviceIndependentSize().toSize();
    painter->drawPixmap(
        QRect(rect.topLeft() + QPoint((rect.width() - logical.width()) / 2, (rect.height() - logical.height()) / 2),
              logical),
        shown);
}

// Gives the size that pixmap would return, without scaling any pixels.
QSize PngIconEngine::actualSize(const QSize& size, QIcon::Mode, QIcon::State)
{
    if (files_.empty() || size.isEmpty()) return {};
    const QSize source = source_for(size.width()).size();
    return source.width() > size.width() || source.height() > size.height() ? source.scaled(size, Qt::KeepAspectRatio)
                                                                            : source;
}

// Decodes every file, because the sizes come from the images.
QList<QSize> PngIconEngine::availableSizes(QIcon::Mode, QIcon::State)
{
    QList<QSize> sizes;
    for (const auto& [width, path] : files_)
        sizes.push_back(source_for(width).size());
    return sizes;
}

QIconEngine* PngIconEngine::clone() const
{
    return new PngIconEngine(*this);
}

} // namespace mirvane::gui

#pragma once

#include <QHash>
#include <QIconEngine>
#include <QPixmap>

#include <map>

namespace mirvane::gui {

// An icon made of PNG files of one picture at several widths
// (<stem>-<width>.png). Unlike an icon built from the files directly, it
// decodes nothing until a size is drawn, and then only the one file that
// fits: an icon costs almost nothing to make, and a screen at scale 1 never
// decodes the files meant for scale 2.
class PngIconEngine : public QIconEngine {
public:
    // width -> resource or file path
    explicit PngIconEngine(std::map<int, QString> files);

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QIconEngine* clone() const override;
    QString key() const override { return QStringLiteral("PngIconEngine"); }
    bool isNull() override { return files_.empty(); }

private:
    // The decoded file of the smallest width that covers `width` (else the widest).
    const QPixmap& source_for(int width);

    std::map<int, QString> files_;
    QHash<int, QPixmap> decoded_;
};

} // namespace mirvane::gui

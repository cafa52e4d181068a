// Renders the configurator's SVG icons to the PNG files the program loads
// (scripts/render-icons). Parsing and drawing an SVG at start-up costs more
// than building the whole main window, so the program ships pixels and the
// SVGs stay the source to edit.
//
//   mirvane-icon-render SVG_FOLDER PNG_FOLDER
//
// A square icon becomes <name>-<size>.png for every size a button draws it
// at, once and twice (high-DPI screens); any other picture becomes
// <name>-<width>.png at the size the window shows it, once and twice.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

namespace {

constexpr int kIconSizes[] = {16, 24, 32, 48, 64};
// The size the main window shows a picture at (its box is 198 x 144).
constexpr QSize kPictureBox(198, 144);

bool render(QSvgRenderer& svg, QSize size, const QString& file)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    svg.render(&painter);
    painter.end();
    if (image.save(file, "PNG", 9)) return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv); // fonts for the text in a picture
    if (argc != 3) {
        std::fputs("usage: mirvane-icon-render SVG_FOLDER PNG_FOLDER\n", stderr);
        return 2;
    }
    const QDir sources(QString::fromLocal8Bit(argv[1]));
    const QDir target(QString::fromLocal8Bit(argv[2]));
    bool ok = true;
    for (const QString& name : sources.entryList({QStringLiteral("*.svg")}, QDir::Files, QDir::Name)) {
        QSvgRenderer svg(sources.filePath(name));
        if (!svg.isValid()) {
            std::fprintf(stderr, "%s is not a valid SVG\n", qPrintable(name));
            ok = false;
            continue;
        }
        const QString stem = name.chopped(4);
        const QSize natural = svg.defaultSize();
        if (natural.width() == natural.height()) {
            for (int size : kIconSizes)
                ok &= render(svg, QSize(size, size), target.filePath(QStringLiteral("%1-%2.png").arg(stem).arg(size)));
            continue;
        }
        const QSize shown = natural.scaled(kPictureBox, Qt::KeepAspectRatio);
        for (int scale : {1, 2})
            ok &= render(svg, shown * scale,
                         target.filePath(QStringLiteral("%1-%2.png").arg(stem).arg(shown.width() * scale)));
    }
    return ok ? 0 : 1;
}

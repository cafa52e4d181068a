#include "gui/slaves/report_export.h"

#include "core/base/atomic_file.h"
#include "gui/slaves/io_map_painter.h"
#include "gui/widgets/gui_context.h"

#include <QBuffer>
#include <QImage>
#include <QLocale>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>
#include <QUrl>

namespace mirvane::gui {
namespace {

constexpr int kImageScale = 3; // image pixels per document unit, sharp in print

// The bar with its caption, `width` document units wide.
QImage bar_image(const SlaveIoMap& checked, bool inputs, const MessageTable& texts, int width)
{
    const int height = IoBarPainter::kHeight;
    QImage image(width * kImageScale, height * kImageScale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(kImageScale);
    image.fill(Qt::white);
    QPainter painter(&image);
    IoBarPainter(checked, inputs, texts).paint(painter, QRect(0, 0, width, height));
    return image;
}

// The report's HTML as Qt's text document takes it: each inline SVG bar and
// the heading above it replaced by one image resource (it draws no SVG, and
// an image keeps the caption on the bar's page), tables across the page
// (it reads the width attribute, not the style sheet's), the print font size.
QString document_html(const ProjectReport& report, const MessageTable& texts, QTextDocument& document, int width)
{
    std::string html = project_report_html(report, texts);
    bool inputs = true;
    for (std::size_t at = html.find("<svg"); at != std::string::npos; at = html.find("<svg", at)) {
        const std::size_t end = html.find("</svg>", at);
        if (end == std::string::npos) break;
        const std::size_t heading = html.rfind("<h3", at);
        if (heading != std::string::npos && html.find("</h3>", heading) + 5 == at) at = heading;
        const QString name = inputs ? QStringLiteral("mirvane-bar:in") : QStringLiteral("mirvane-bar:out");
        document.addResource(QTextDocument::ImageResource, QUrl(name),
                             QVariant(bar_image(report.io, inputs, texts, width)));
        const std::string image =
            "<p><img src=\"" + name.toStdString() + "\" width=\"" + std::to_string(width) + "\"></p>";
        html.replace(at, end + 6 - at, image);
        at += image.size();
        inputs = false;
    }
    for (const char* table : {"<table class=\"slaves\"", "<table class=\"map\""})
        for (std::size_t at = html.find(table); at != std::string::npos; at = html.find(table, at + 1))
            html.insert(at + 6, " width=\"100%\"");
    // The print size of the style sheet, which the text document cannot select by media.
    html.insert(html.find("</head>"), "<style>body { font-size: 9pt; } td, th { font-size: 8pt; }</style>");
    return QString::fromStdString(html);
}

// Drawn into memory first, so the file is replaced atomically and a failure is reported.
Status write_pdf(const ProjectReport& report, const MessageTable& texts, const std::filesystem::path& file)
{
    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&bytes);
        const bool inches = QLocale::system().measurementSystem() == QLocale::ImperialUSSystem;
        writer.setPageSize(QPageSize(inches ? QPageSize::Letter : QPageSize::A4));
        writer.setPageMargins(QMarginsF(14, 14, 14, 14), QPageLayout::Millimeter);
        writer.setTitle(QString::fromStdString(report.project_name));
        writer.setCreator(QStringLiteral("Mirvane"));
        QTextDocument document;
        const QSizeF page = writer.pageLayout().paintRectPoints().size();
        document.setPageSize(page); // laid out in points, so the style sheet's sizes hold
        const int width = static_cast<int>(page.width() - 2 * document.documentMargin());
        document.setHtml(document_html(report, texts, document, width));
        document.print(&writer);
    }
    const QByteArray& pdf = bytes.data();
    return write_file_atomically(file, std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())));
}

bool names_pdf(const std::filesystem::path& file)
{
    return QString::fromStdString(file.extension().string()).compare(QStringLiteral(".pdf"), Qt::CaseInsensitive) == 0;
}

} // namespace

Status write_project_report(const ProjectReport& report, const MessageTable& texts, const std::filesystem::path& file)
{
    if (names_pdf(file)) return write_pdf(report, texts, file);
    return write_file_atomically(file, project_report_html(report, texts));
}

} // namespace mirvane::gui

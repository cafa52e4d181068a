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

constexpr int kBarImageWidth = 1400; // pixels; drawn at half size on the page
constexpr int kBarShownWidth = kBarImageWidth / 2;

QImage bar_image(const SlaveIoMap& checked, bool inputs, const MessageTable& texts)
{
    QImage image(kBarImageWidth, IoBarPainter::kHeight * 2, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(2);
    image.fill(Qt::white);
    QPainter painter(&image);
    IoBarPainter(checked, inputs, texts).paint(painter, QRect(0, 0, kBarShownWidth, IoBarPainter::kHeight));
    return image;
}

// The report's HTML with each inline SVG bar replaced by an image resource, as
// Qt's text document draws no SVG.
QString document_html(const ProjectReport& report, const MessageTable& texts, QTextDocument& document)
{
    std::string html = project_report_html(report, texts);
    bool inputs = true;
    for (std::size_t at = html.find("<svg"); at != std::string::npos; at = html.find("<svg", at)) {
        const std::size_t end = html.find("</svg>", at);
        if (end == std::string::npos) break;
        const QString name = inputs ? QStringLiteral("mirvane-bar:in") : QStringLiteral("mirvane-bar:out");
        document.addResource(QTextDocument::ImageResource, QUrl(name), QVariant(bar_image(report.io, inputs, texts)));
        const std::string image =
            "<p><img src=\"" + name.toStdString() + "\" width=\"" + std::to_string(kBarShownWidth) + "\"></p>";
        html.replace(at, end + 6 - at, image);
        at += image.size();
        inputs = false;
    }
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
        document.setHtml(document_html(report, texts, document));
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

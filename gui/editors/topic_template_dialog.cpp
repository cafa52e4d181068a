#include "gui/editors/topic_template_dialog.h"

#include "core/editors/mqtt_topics.h"
#include "gui/widgets/accessible_names.h"
#include "gui/widgets/flat_button.h"
#include "gui/widgets/house_style.h"
#include "gui/widgets/ok_cancel_band.h"

#include <QHeaderView>
#include <QLabel>
#include <QSplitter>
#include <QTableWidget>
#include <QTextEdit>
#include <QVBoxLayout>

namespace mirvane::gui {

namespace {

constexpr int kTopicCaption = 1900;
constexpr int kTemplateCaption = 1901;
constexpr int kTopicSubtitle = 1902;
constexpr int kTemplateSubtitle = 1903;
constexpr int kListLabel = 1904;
constexpr int kKeywordHeader = 1905;
constexpr int kDescriptionHeader = 1906;
constexpr int kOkCaption = 1907;
constexpr int kCancelCaption = 1908;
constexpr int kMargin = 8;

} // namespace

TopicTemplateDialog::TopicTemplateDialog(GuiContext& ctx, QWidget* parent)
    : ConfigDialog(ctx, QStringLiteral("FTopicTemplate"), parent)
{
    set_client_size(kClientWidth, kClientHeight);

    Splitter1 = new QSplitter(Qt::Vertical, this);
    Splitter1->setObjectName(QStringLiteral("Splitter1"));
    Splitter1->setGeometry(kMargin, style::kTitleBandHeight + kMargin, kClientWidth - 2 * kMargin,
                           kClientHeight - style::kTitleBandHeight - style::kButtonBandHeight - 2 * kMargin);
    Splitter1->setChildrenCollapsible(false);

    RE_TopicTemplate = new QTextEdit(Splitter1);
    RE_TopicTemplate->setObjectName(QStringLiteral("RE_TopicTemplate"));
    RE_TopicTemplate->setAcceptRichText(false);
    // Tab leaves the template for the keyword list and the buttons; a tab character has no place in a template.
    RE_TopicTemplate->setTabChangesFocus(true);

    auto* list_panel = new QWidget(Splitter1);
    auto* list_layout = new QVBoxLayout(list_panel);
    list_layout->setContentsMargins(0, 4, 0, 0);
    L_List_Keywords = new QLabel(list_panel);
    L_List_Keywords->setObjectName(QStringLiteral("L_List_Keywords"));
    L_List_Keywords->setFont(style::verdana(11, true));
    ASG_Keywords = new QTableWidget(1, 2, list_panel);
    ASG_Keywords->setObjectName(QStringLiteral("ASG_Keywords"));
    ASG_Keywords->verticalHeader()->hide();
    // Arrows move in the list; Tab goes on to the buttons.
    ASG_Keywords->setTabKeyNavigation(false);
    ASG_Keywords->verticalHeader()->setDefaultSectionSize(ASG_Keywords->fontMetrics().height() + 6);
    ASG_Keywords->setColumnWidth(0, 140);
    ASG_Keywords->horizontalHeader()->setStretchLastSection(true);
    list_layout->addWidget(L_List_Keywords);
    list_layout->addWidget(ASG_Keywords);
    Splitter1->setSizes({110, 170});

    const OkCancelButtons buttons = add_ok_cancel(this);
    Btn_OK = buttons.Btn_OK;
    Btn_Cancel = buttons.Btn_Cancel;
    Btn_OK->setDefault(false); // Enter belongs to the text
    connect(Btn_OK, &QPushButton::clicked, this, &QDialog::accept);
    Set_Lang();
}

void TopicTemplateDialog::Set_Lang()
{
    setWindowTitle(msg(TopicTemplate ? kTemplateCaption : kTopicCaption));
    L_SW_Desc->setText(msg(TopicTemplate ? kTemplateSubtitle : kTopicSubtitle));
    L_List_Keywords->setText(msg(kListLabel));
    ASG_Keywords->setHorizontalHeaderLabels({msg(kKeywordHeader), msg(kDescriptionHeader)});
    for (int r = 0; r < ASG_Keywords->rowCount(); ++r) // the cells are read with the new headers
        for (int c = 0; c < ASG_Keywords->columnCount(); ++c)
            if (QTableWidgetItem* item = ASG_Keywords->item(r, c))
                item->setData(Qt::AccessibleTextRole, cell_reading(ASG_Keywords->model()->index(r, c)));
    Btn_OK->setText(msg(kOkCaption));
    Btn_Cancel->setText(msg(kCancelCaption));
}

int TopicTemplateDialog::exec()
{
    FormShow();
    return ConfigDialog::exec();
}

void TopicTemplateDialog::FormShow()
{
    Set_Lang();
    topic_keywords();
    RE_TopicTemplate->setFocus();
    RE_TopicTemplate->moveCursor(QTextCursor::End);
}

void TopicTemplateDialog::topic_keywords()
{
    const std::vector<TopicKeyword> keywords = mirvane::topic_keywords(Working_Mode, TopicTemplate != 0, Pub_Sub);
    ASG_Keywords->clearContents();
    ASG_Keywords->setRowCount(keywords.empty() ? 1 : static_cast<int>(keywords.size()));
    for (int r = 0; r < ASG_Keywords->rowCount(); ++r) {
        const bool filled = r < static_cast<int>(keywords.size());
        auto* keyword = new QTableWidgetItem(filled ? qstr(keywords[static_cast<std::size_t>(r)].keyword) : QString());
        auto* description =
            new QTableWidgetItem(filled ? msg(keywords[static_cast<std::size_t>(r)].description_msg) : QString());
        description->setFlags(description->flags() & ~Qt::ItemIsEditable);
        ASG_Keywords->setItem(r, 0, keyword);
        ASG_Keywords->setItem(r, 1, description);
        for (QTableWidgetItem* item : {keyword, description}) // read with its column header
            item->setData(Qt::AccessibleTextRole, cell_reading(ASG_Keywords->model()->index(r, item->column())));
    }
}

QString TopicTemplateDialog::text() const
{
    return RE_TopicTemplate->toPlainText();
}

void TopicTemplateDialog::set_text(const QString& text)
{
    RE_TopicTemplate->setPlainText(text);
}

} // namespace mirvane::gui

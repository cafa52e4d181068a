/*
 * Builds the topic template editor: a plain-text edit above a two-column keyword list, in a
 * vertical splitter between the title band and the OK/Cancel band. Callers set template_column,
 * working_mode and table_kind, put the text in with set_text, then call exec. exec refreshes the
 * caption and the keyword list from those fields before the modal loop, and text() returns the
 * result after OK.
 */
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

// Message numbers for msg(); each caption and subtitle pair is chosen by template_column, and the
// other texts are fixed.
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

    // Fills the space between the title and button bands, leaving 8 pixels of margin on every
    // side; with the 635-pixel client the splitter is 635 - 16 = 619 wide.
    splitter_ = new QSplitter(Qt::Vertical, this);
    splitter_->setObjectName(QStringLiteral("Splitter1"));
    splitter_->setGeometry(kMargin, style::kTitleBandHeight + kMargin, kClientWidth - 2 * kMargin,
                           kClientHeight - style::kTitleBandHeight - style::kButtonBandHeight - 2 * kMargin);
    // Neither pane can be dragged down to nothing, so the template and the keyword list both stay
    // reachable.
    splitter_->setChildrenCollapsible(false);

    template_edit_ = new QTextEdit(splitter_);
    template_edit_->setObjectName(QStringLiteral("RE_TopicTemplate"));
    // Pasted formatted text arrives as plain text, which is all that text() reads back.
    template_edit_->setAcceptRichText(false);
    // Tab leaves the template for the keyword list and the buttons; a tab character has no place in a template.
    template_edit_->setTabChangesFocus(true);

    auto* list_panel = new QWidget(splitter_);
    auto* list_layout = new QVBoxLayout(list_panel);
    list_layout->setContentsMargins(0, 4, 0, 0);
    keywords_label_ = new QLabel(list_panel);
    keywords_label_->setObjectName(QStringLiteral("L_List_Keywords"));
    keywords_label_->setFont(style::verdana(11, true));
    // Starts with one row; topic_keywords resizes the grid at every exec.
    keywords_grid_ = new QTableWidget(1, 2, list_panel);
    keywords_grid_->setObjectName(QStringLiteral("ASG_Keywords"));
    keywords_grid_->verticalHeader()->hide();
    // Arrows move in the list; Tab goes on to the buttons.
    keywords_grid_->setTabKeyNavigation(false);
    // The row height follows the grid's font, one text line plus 6 pixels, instead of the default
    // section size.
    keywords_grid_->verticalHeader()->setDefaultSectionSize(keywords_grid_->fontMetrics().height() + 6);
    keywords_grid_->setColumnWidth(0, 140);
    keywords_grid_->horizontalHeader()->setStretchLastSection(true);
    list_layout->addWidget(keywords_label_);
    list_layout->addWidget(keywords_grid_);
    // Initial split: 110 pixels for the template and 170 for the keyword list.
    splitter_->setSizes({110, 170});

    const OkCancelButtons buttons = add_ok_cancel(this, button_band());
    ok_button_ = buttons.ok;
    cancel_button_ = buttons.cancel;
    ok_button_->setDefault(false); // Enter belongs to the text
    // OK closes with Accepted, which is the result callers test before they read text().
    connect(ok_button_, &QPushButton::clicked, this, &QDialog::accept);
    // Filling the texts at construction labels the dialog before its first exec; exec fills them
    // again for the current template_column.
    apply_texts();
}

// Runs at construction and before each showing. Besides the visible texts, it rebuilds each
// keyword cell's accessible text so that a screen reader announces the cell under the new header
// names.
void TopicTemplateDialog::apply_texts()
{
    setWindowTitle(msg(template_column ? kTemplateCaption : kTopicCaption));
    subtitle_label()->setText(msg(template_column ? kTemplateSubtitle : kTopicSubtitle));
    keywords_label_->setText(msg(kListLabel));
    keywords_grid_->setHorizontalHeaderLabels({msg(kKeywordHeader), msg(kDescriptionHeader)});
    for (int r = 0; r < keywords_grid_->rowCount(); ++r) // the cells are read with the new headers
        for (int c = 0; c < keywords_grid_->columnCount(); ++c)
            if (QTableWidgetItem* item = keywords_grid_->item(r, c))
                item->setData(Qt::AccessibleTextRole, cell_reading(keywords_grid_->model()->index(r, c)));
    ok_button_->setText(msg(kOkCaption));
    cancel_button_->setText(msg(kCancelCaption));
}

// Refreshes the dialog from the fields the caller set, then runs ConfigDialog's modal loop and
// returns its result unchanged.
int TopicTemplateDialog::exec()
{
    prepare_showing();
    return ConfigDialog::exec();
}

void TopicTemplateDialog::prepare_showing()
{
    // apply_texts comes first, so the caption matches the template_column set for this opening.
    apply_texts();
    topic_keywords();
    template_edit_->setFocus();
    // With the cursor at the end, typing continues the existing template rather than replacing it.
    template_edit_->moveCursor(QTextCursor::End);
}

// Rebuilds the keyword list for the current working_mode, template_column and table_kind;
// clearContents deletes the old items before new ones are set.
void TopicTemplateDialog::topic_keywords()
{
    const std::vector<TopicKeyword> keywords = mirvane::topic_keywords(working_mode, template_column != 0, table_kind);
    keywords_grid_->clearContents();
    // An empty keyword list still leaves one blank row, so the grid never has zero rows: 3
    // keywords give 3 rows, and none give 1 empty row.
    keywords_grid_->setRowCount(keywords.empty() ? 1 : static_cast<int>(keywords.size()));
    for (int r = 0; r < keywords_grid_->rowCount(); ++r) {
        const bool filled = r < static_cast<int>(keywords.size());
        auto* keyword = new QTableWidgetItem(filled ? qstr(keywords[static_cast<std::size_t>(r)].keyword) : QString());
        auto* description =
            new QTableWidgetItem(filled ? msg(keywords[static_cast<std::size_t>(r)].description_msg) : QString());
        // Descriptions are read-only, while keyword cells keep the default editable flags.
        description->setFlags(description->flags() & ~Qt::ItemIsEditable);
        keywords_grid_->setItem(r, 0, keyword);
        keywords_grid_->setItem(r, 1, description);
        for (QTableWidgetItem* item : {keyword, description}) // read with its column header
            item->setData(Qt::AccessibleTextRole, cell_reading(keywords_grid_->model()->index(r, item->column())));
    }
}

// After OK this is the edited template as plain text.
QString TopicTemplateDialog::text() const
{
    return template_edit_->toPlainText();
}

void TopicTemplateDialog::set_text(const QString& text)
{
    template_edit_->setPlainText(text);
}

} // namespace mirvane::gui

/*
 * Implements the generic rule-table dialog: a band of six common buttons, one or more RuleTable
 * objects each shown by a RuleTableView (on tabs when they are given tab names), and row actions
 * that work on the active table. Each exec runs FormShow, which resets the tables and calls the
 * subclass's prepare_tables and load_tables before setting up the views. OK commits the open
 * editors, then runs Controllo_dati, then save_tables, and accepts only if both succeed. slots_
 * owns the tables through unique_ptr, while the views are Qt children of the dialog, which is why
 * the destructor deletes the views itself.
 */
#include "gui/tables/rule_table_dialog.h"

#include "core/tables/rule_table_ops.h"
#include "gui/tables/rule_table_model.h"
#include "gui/tables/rule_table_view.h"
#include "gui/widgets/flat_button.h"
#include "gui/widgets/house_style.h"

#include <QTabWidget>

#include <algorithm>

namespace mirvane::gui {

RuleTableDialog::RuleTableDialog(GuiContext& ctx, const QString& object_name, QWidget* parent)
    : ConfigDialog(ctx, object_name, parent)
{
    // Slots 0 to 5 belong to the common buttons; a subclass adds its own buttons from slot 6 on.
    Btn_OK = add_band_button(QStringLiteral("Btn_OK"), 0);
    Btn_Cancel = add_band_button(QStringLiteral("Btn_Cancel"), 1);
    Btn_DelRow = add_band_button(QStringLiteral("Btn_DelRow"), 2);
    Btn_InsRow = add_band_button(QStringLiteral("Btn_InsRow"), 3);
    Btn_CopyRow = add_band_button(QStringLiteral("Btn_CopyRow"), 4);
    Btn_PasteRow = add_band_button(QStringLiteral("Btn_PasteRow"), 5);
    connect(Btn_OK, &QPushButton::clicked, this, &RuleTableDialog::Btn_OKClick);
    connect(Btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(Btn_DelRow, &QPushButton::clicked, this, &RuleTableDialog::Btn_DelRowClick);
    connect(Btn_InsRow, &QPushButton::clicked, this, &RuleTableDialog::Btn_InsRowClick);
    connect(Btn_CopyRow, &QPushButton::clicked, this, &RuleTableDialog::Btn_CopyRowClick);
    connect(Btn_PasteRow, &QPushButton::clicked, this, &RuleTableDialog::Btn_PasteRowClick);
}

RuleTableDialog::~RuleTableDialog()
{
    // The views (and an open editor committing on its way out) must go before the tables they show.
    for (Slot& slot : slots_)
        delete slot.view;
}

FlatButton* RuleTableDialog::add_band_button(const QString& object_name, int index)
{
    auto* button = new FlatButton(object_name, P_Button);
    // Each slot moves the button right by kButtonStep: slot 2 sits at x = 16 + 2 * kButtonStep, y
    // = 6.
    button->setGeometry(16 + index * kButtonStep, 6, kButtonWidth, kButtonHeight);
    // Enter belongs to the table, never to a default button.
    button->setAutoDefault(false);
    return button;
}

RuleTableView* RuleTableDialog::add_table(TableSpec shape, const QString& view_name, const QString& tab_name)
{
    Slot slot;
    // The slot owns the table; the view is built over *slot.table and shows it in place.
    slot.table = std::make_unique<RuleTable>(std::move(shape));
    QWidget* holder = this;
    // Tabs are used only when a tab name is given. The first tabbed table creates the tab widget,
    // and each one adds a page whose caption is left empty until Set_Lang.
    if (!tab_name.isEmpty()) {
        if (!PageControl1) {
            PageControl1 = new QTabWidget(this);
            PageControl1->setObjectName(QStringLiteral("PageControl1"));
        }
        holder = new QWidget(PageControl1);
        holder->setObjectName(tab_name);
        PageControl1->addTab(holder, QString());
    }
    slot.view = new RuleTableView(*slot.table, ctx_.state.settings, holder);
    slot.view->setObjectName(view_name);
    // Index_Row_Build: a tick in the Enable column renumbers a table numbered by enabled rows.
    RuleTableView* view = slot.view;
    connect(view->rule_model(), &RuleTableModel::cell_edited, this, [view](int, int column) {
        // Only an edit in column 1 of a table numbered by its enabled rows renumbers it. The view
        // is refreshed afterwards so the new numbers show.
        if (column != 1 || view->table().shape().numbering != RowNumbering::EnabledOnly) return;
        view->table().renumber();
        view->refresh();
    });
    slots_.push_back(std::move(slot));
    // The returned pointer stays valid when slots_ grows, because only the Slot moves and the view
    // lives on the heap.
    return slots_.back().view;
}

void RuleTableDialog::set_editor_size(int width, int height)
{
    set_client_size(width, height);
    // The tables fill the client area between the title band and the button band.
    const QRect area(0, style::kTitleBandHeight, width, height - style::kTitleBandHeight - style::kButtonBandHeight);
    if (PageControl1) {
        PageControl1->setGeometry(area);
        for (Slot& slot : slots_) {
            QWidget* page = slot.view->parentWidget();
            // This sizing happens before the tab widget lays out its pages; the event filter
            // installed below corrects it once the pages have their real size.
            page->resize(PageControl1->contentsRect().size());
            slot.view->setGeometry(page->rect());
        }
        // The pages get their final size from the tab widget's layout; follow it.
        for (Slot& slot : slots_)
            slot.view->parentWidget()->installEventFilter(this);
    } else {
        for (Slot& slot : slots_)
            slot.view->setGeometry(area);
    }
}

bool RuleTableDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize) {
        for (Slot& slot : slots_)
            if (slot.view->parentWidget() == watched) slot.view->setGeometry(slot.view->parentWidget()->rect());
    }
    return ConfigDialog::eventFilter(watched, event);
}

void RuleTableDialog::apply_common_texts(int first_caption, int first_hint)
{
    FlatButton* const buttons[] = {Btn_OK, Btn_Cancel, Btn_DelRow, Btn_InsRow, Btn_CopyRow, Btn_PasteRow};
    // Six buttons, in band order, take messages first + i.
    for (int i = 0; i < 6; ++i) {
        buttons[i]->setText(msg(first_caption + i));
        buttons[i]->set_hint(msg(first_hint + i));
    }
    for (Slot& slot : slots_) {
        // The tables' texts are also set again in the current language, and each view is
        // refreshed.
        slot.table->apply_texts(ctx_.state.Lang_List);
        slot.view->refresh();
    }
}

RuleTable& RuleTableDialog::table(int i)
{
    // at() throws std::out_of_range for an index that has no table.
    return *slots_.at(static_cast<std::size_t>(i)).table;
}

RuleTableView* RuleTableDialog::view(int i) const
{
    return slots_.at(static_cast<std::size_t>(i)).view;
}

bool RuleTableDialog::copy_flag(int i) const
{
    return slots_.at(static_cast<std::size_t>(i)).copied;
}

int RuleTableDialog::active_table() const
{
    if (!PageControl1) return 0;
    const int index = PageControl1->currentIndex();
    // A tab index outside the tables, such as -1, falls back to table 0.
    return index >= 0 && index < table_count() ? index : 0;
}

void RuleTableDialog::show_table(int i)
{
    if (PageControl1) PageControl1->setCurrentIndex(i);
    view(i)->refresh();
}

int RuleTableDialog::exec()
{
    // A failed load has already shown its error. The dialog does not open, and exec reports
    // Rejected.
    if (!FormShow()) return QDialog::Rejected;
    apply_tab_order();
    // Each opening starts in the table, whichever button closed it last time.
    view(active_table())->setFocus();
    return ConfigDialog::exec();
}

void RuleTableDialog::apply_tab_order()
{
    // The band's buttons exist before the tables (and an editor may add its own buttons
    // later): the tables come first, then the buttons left to right.
    std::vector<QWidget*> order;
    for (const Slot& slot : slots_)
        order.push_back(slot.view);
    QList<FlatButton*> buttons = P_Button->findChildren<FlatButton*>(Qt::FindDirectChildrenOnly);
    std::stable_sort(buttons.begin(), buttons.end(),
                     [](const FlatButton* a, const FlatButton* b) { return a->x() < b->x(); });
    order.insert(order.end(), buttons.begin(), buttons.end());
    // Each widget is chained to the next: tables first, then the buttons sorted by x.
    for (std::size_t i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

bool RuleTableDialog::FormShow()
{
    for (Slot& slot : slots_) {
        // Tables and copy flags are reset at every opening, while Copy_Row_List in the shared
        // state is left as it is.
        slot.table->reset();
        slot.copied = false;
    }
    prepare_tables();
    const Status loaded = load_tables();
    // The views are set up even when the load failed, before the error is shown and false is
    // returned.
    for (Slot& slot : slots_) {
        slot.view->apply_spec();
        slot.view->set_current_cell(1, 1);
        slot.view->scrollToTop();
    }
    if (PageControl1) PageControl1->setCurrentIndex(0);
    if (!loaded) {
        ctx_.prompts.error(this, ctx_.text(loaded));
        return false;
    }
    return true;
}

void RuleTableDialog::commit_edits()
{
    for (Slot& slot : slots_)
        slot.view->commit_edit();
}

void RuleTableDialog::Btn_OKClick()
{
    // Open editors are committed first, so the check and the save see a value still being typed.
    commit_edits();
    if (const Status check = Controllo_dati(); !check) {
        ctx_.prompts.error(this, ctx_.text(check));
        return;
    }
    if (const Status saved = save_tables(); !saved) {
        ctx_.prompts.error(this, ctx_.text(saved));
        return;
    }
    accept();
}

void RuleTableDialog::rows_changed(int i)
{
    view(i)->refresh();
}

void RuleTableDialog::Btn_DelRowClick()
{
    commit_edits();
    const int i = active_table();
    const int row = view(i)->current_row();
    // A current row that is not a data row does nothing, and no question is asked.
    if (!table(i).is_data_row(row)) return;
    // The row number is added to the end of the question text; for row 4 the message is followed
    // by "4".
    const QString question = msg(delete_question_msg()) + QString::number(row);
    if (ctx_.prompts.question(this, question) != Prompts::Answer::Yes) return;
    Grid_Delete_Row(table(i), row);
    rows_changed(i);
}

void RuleTableDialog::Btn_InsRowClick()
{
    commit_edits();
    const int i = active_table();
    // The new row goes in at the current row. insert_enables comes from the subclass.
    Grid_Insert_Row(table(i), view(i)->current_row(), insert_enables());
    rows_changed(i);
}

void RuleTableDialog::Btn_CopyRowClick()
{
    commit_edits();
    const int i = active_table();
    const int row = view(i)->current_row();
    if (!table(i).is_data_row(row)) return;
    Grid_Copy_Row(table(i), row, ctx_.state.Copy_Row_List);
    // Only the table that was copied from gets its flag set, and every other table's flag is
    // cleared. A paste into another table is then judged with copy_flag false.
    for (int t = 0; t < table_count(); ++t)
        slots_[static_cast<std::size_t>(t)].copied = t == i;
}

void RuleTableDialog::Btn_PasteRowClick()
{
    commit_edits();
    const int i = active_table();
    const int row = view(i)->current_row();
    const std::vector<std::string>& buffer = ctx_.state.Copy_Row_List;
    const PasteDecision decision = Grid_Paste_Decision(table(i), row, copy_flag(i), buffer);
    switch (decision) {
    case PasteDecision::NotCopied:
    case PasteDecision::WrongShape:
        ctx_.prompts.error(this, msg(paste_message(decision)));
        return;
    case PasteDecision::AskOverwrite:
        if (ctx_.prompts.question(this, msg(paste_message(decision))) != Prompts::Answer::Yes) return;
        break;
    case PasteDecision::Paste:
        break;
    }
    // Reached for Paste, and for AskOverwrite once the user has answered Yes.
    Grid_Paste_Row(table(i), row, buffer);
    rows_changed(i);
}

} // namespace mirvane::gui

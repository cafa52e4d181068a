/*
 * Builds a table editor from a TableEditorSpec: the band's six buttons, one RuleTableView per
 * table (on a PageControl1 tab when the table has a tab name), keyboard shortcuts and texts. A
 * session object owns the tables and does the reading, checking, saving and row operations. Each
 * exec opens the session, resets the views and the focus, and returns Rejected without showing
 * when the opening fails. The row buttons commit open editors, then act on the active tab's table
 * through the session inside the model's row-operation wrappers, and emit cells_changed. OK checks
 * the tables, asks about rows a save would lose, saves, and only then accepts.
 */
#include "gui/tables/table_editor_dialog.h"

#include "core/tables/unsaved_rows.h"
#include "gui/tables/cell_double_click.h"
#include "gui/tables/rule_table_model.h"
#include "gui/tables/rule_table_view.h"
#include "gui/tables/table_editor_extension.h"
#include "gui/widgets/flat_button.h"
#include "gui/widgets/house_style.h"

#include <QEvent>
#include <QItemSelectionModel>
#include <QKeySequence>
#include <QLabel>
#include <QShortcut>
#include <QTabWidget>

#include <algorithm>

namespace mirvane::gui {

namespace {

// Message numbers for msg(). rows_lost_accepted and insert_row_clicked fill their placeholders in
// the order the notes give.
constexpr int kRowsWithoutKeyMessage = 1770;  // %1 to %2, %3 the key column
constexpr int kRowWithoutKeyMessage = 1771;   // %1, %2 the key column
constexpr int kRowsCutOffMessage = 1772;      // %1 the row without key, %2 the key column, rows %3 to %4
constexpr int kRowCutOffMessage = 1773;       // %1 the row without key, %2 the key column, row %3
constexpr int kInsertPushesOffMessage = 1774; // %1 the last row

// The keys of the row buttons, in the band's order from Delete Row.
const QKeySequence kRowButtonKeys[] = {
    QKeySequence(Qt::CTRL | Qt::Key_Delete),
    QKeySequence(Qt::CTRL | Qt::Key_Insert),
    QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C),
    QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V),
};

// The key is added in the platform's native spelling, so the hint shows the same key the shortcut
// listens for.
QString with_key(const QString& hint, const QKeySequence& key)
{
    return hint + QStringLiteral(" (") + key.toString(QKeySequence::NativeText) + QLatin1Char(')');
}

} // namespace

TableEditorDialog::TableEditorDialog(GuiContext& ctx, TableEditorSpec spec, QWidget* parent)
    : ConfigDialog(ctx, qstr(spec.dialog_name), parent), session_(std::move(spec))
{
    // Each call takes the next slot of the band, so the order of these calls fixes the buttons'
    // order from left to right.
    ok_button_ = add_band_button(QStringLiteral("Btn_OK"));
    cancel_button_ = add_band_button(QStringLiteral("Btn_Cancel"));
    delete_button_ = add_band_button(QStringLiteral("Btn_DelRow"));
    insert_button_ = add_band_button(QStringLiteral("Btn_InsRow"));
    copy_button_ = add_band_button(QStringLiteral("Btn_CopyRow"));
    paste_button_ = add_band_button(QStringLiteral("Btn_PasteRow"));
    connect(ok_button_, &QPushButton::clicked, this, &TableEditorDialog::ok_clicked);
    // Cancel closes the dialog with no check and no save.
    connect(cancel_button_, &QPushButton::clicked, this, &QDialog::reject);
    connect(delete_button_, &QPushButton::clicked, this, &TableEditorDialog::delete_row_clicked);
    connect(insert_button_, &QPushButton::clicked, this, &TableEditorDialog::insert_row_clicked);
    connect(copy_button_, &QPushButton::clicked, this, &TableEditorDialog::copy_row_clicked);
    connect(paste_button_, &QPushButton::clicked, this, &TableEditorDialog::paste_row_clicked);

    const TableEditorSpec& shape = session_.spec();
    // View t shows session table t. Every later lookup in views_ depends on this matching order.
    for (std::size_t t = 0; t < shape.tables.size(); ++t)
        views_.push_back(add_table_view(shape.tables[t], static_cast<int>(t)));
    set_editor_size(shape.client_width, shape.client_height);
    allow_growth();
    add_shortcuts();
    // Texts come last because apply_texts refreshes every view, so all the views must already
    // exist.
    apply_texts();
}

TableEditorDialog::~TableEditorDialog()
{
    // The views (and an open editor committing on its way out) must go before the tables they show.
    for (RuleTableView* view : views_)
        delete view;
}

void TableEditorDialog::add_extension(std::unique_ptr<TableEditorExtension> extension)
{
    // The extension is attached before it gets its texts, so it can reach the dialog's tables and
    // buttons from its apply_texts.
    extensions_.push_back(std::move(extension));
    extensions_.back()->attach(*this);
    extensions_.back()->apply_texts();
}

FlatButton* TableEditorDialog::add_band_button(const QString& object_name)
{
    auto* button = new FlatButton(object_name, button_band());
    // The slot counter grows with every button added, extension buttons included, so each new
    // button lands to the right of the previous one.
    button->setGeometry(16 + next_band_slot_++ * kButtonStep, 6, kButtonWidth, kButtonHeight);
    // Enter belongs to the table, never to a default button.
    button->setAutoDefault(false);
    return button;
}

RuleTableView* TableEditorDialog::add_table_view(const EditorTable& table, int t)
{
    QWidget* holder = this;
    // A table with an empty tab name sits directly on the dialog, not on a page.
    if (!table.tab_name.empty()) {
        // The tab widget is created only when the first tabbed table arrives.
        if (!tabs_) {
            tabs_ = new QTabWidget(this);
            tabs_->setObjectName(QStringLiteral("PageControl1"));
        }
        holder = new QWidget(tabs_);
        holder->setObjectName(qstr(table.tab_name));
        // The tab starts without a caption, and apply_texts sets it.
        tabs_->addTab(holder, QString());
    }
    auto* view = new RuleTableView(session_.table(t), ctx_.state.settings, holder);
    view->setObjectName(qstr(table.grid_name));
    RuleTableModel* model = view->rule_model();
    // A tick in the Enable column renumbers a table numbered by its enabled rows.
    connect(model, &RuleTableModel::cell_edited, this, [this, view, t](int, int column) {
        // Example: ticking column 1 of a table numbered by its enabled rows renumbers the table
        // and redraws it. cells_changed(t) is emitted for every edit either way.
        if (column == 1 && view->table().shape().numbering == RowNumbering::EnabledOnly) {
            view->table().renumber();
            view->refresh();
        }
        emit cells_changed(t);
    });
    return view;
}

void TableEditorDialog::set_editor_size(int width, int height)
{
    set_client_size(width, height);
    lay_out();
    if (tabs_) {
        // The pages get their final size from the tab widget's layout; follow it.
        for (RuleTableView* view : views_)
            view->parentWidget()->installEventFilter(this);
    }
}

// The tables fill the room between the title band and the button band.
void TableEditorDialog::lay_out()
{
    // The space between the two bands is shared by all the tables. Without tabs, the views lie on
    // top of each other in it.
    const QRect area(0, style::kTitleBandHeight, width(),
                     height() - style::kTitleBandHeight - style::kButtonBandHeight);
    if (!tabs_) {
        for (RuleTableView* view : views_)
            view->setGeometry(area);
        return;
    }
    tabs_->setGeometry(area);
    for (RuleTableView* view : views_) {
        QWidget* page = view->parentWidget();
        // The pages are sized by hand now, and the event filter follows later changes from the tab
        // widget's layout.
        page->resize(tabs_->contentsRect().size());
        view->setGeometry(page->rect());
    }
}

void TableEditorDialog::resizeEvent(QResizeEvent* event)
{
    ConfigDialog::resizeEvent(event);
    // Resize events can arrive before any table has been added, and then there is nothing to lay
    // out.
    if (!views_.empty()) lay_out();
}

void TableEditorDialog::add_shortcuts()
{
    FlatButton* const row_buttons[] = {delete_button_, insert_button_, copy_button_, paste_button_};
    // The four shortcuts press the four row buttons in the same order as kRowButtonKeys. click()
    // runs the button's own handler, so keys and mouse behave the same.
    for (int i = 0; i < 4; ++i) {
        auto* shortcut = new QShortcut(kRowButtonKeys[i], this);
        connect(shortcut, &QShortcut::activated, row_buttons[i], &QAbstractButton::click);
    }
    // Shift+Tab arrives as Backtab, with or without the Shift the key names.
    const std::pair<QKeySequence, bool> leave_keys[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_Tab), true},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), false},
        {QKeySequence(Qt::CTRL | Qt::Key_Backtab), false},
    };
    // Ctrl+Tab moves the focus forward out of the table, and both Backtab forms move it backward.
    for (const auto& [key, forward] : leave_keys) {
        auto* shortcut = new QShortcut(key, this);
        // The structured binding is copied into the lambda by an init-capture.
        connect(shortcut, &QShortcut::activated, this, [this, forward = forward] { leave_table(forward); });
    }
}

void TableEditorDialog::leave_table(bool forward)
{
    QWidget* focus = focusWidget();
    for (RuleTableView* view : views_) {
        // Only focus inside a table commits that table's editor and moves the focus back to the
        // table itself, so the focus move starts from the table, not from the editor.
        if (focus && (focus == view || view->isAncestorOf(focus))) {
            view->commit_edit();
            view->setFocus();
            break;
        }
    }
    // The focus moves on even when it was not in any table.
    focusNextPrevChild(forward);
}

bool TableEditorDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize) {
        for (RuleTableView* view : views_)
            if (view->parentWidget() == watched) view->setGeometry(view->parentWidget()->rect());
    }
    return ConfigDialog::eventFilter(watched, event);
}

void TableEditorDialog::apply_texts()
{
    const TableEditorSpec& shape = session_.spec();
    const EditorTexts& texts = shape.texts;
    setWindowTitle(msg(texts.caption));
    subtitle_label()->setText(msg(texts.subtitle));
    FlatButton* const buttons[] = {ok_button_,     cancel_button_, delete_button_,
                                   insert_button_, copy_button_,   paste_button_};
    // Captions and hints are consecutive message numbers starting at button_captions and
    // button_hints. The row buttons (i >= 2) also show their shortcut: Delete, at i = 2, gets
    // kRowButtonKeys[0].
    for (int i = 0; i < 6; ++i) {
        buttons[i]->setText(msg(texts.button_captions + i));
        const QString hint = msg(texts.button_hints + i);
        buttons[i]->set_hint(i >= 2 ? with_key(hint, kRowButtonKeys[i - 2]) : hint);
    }
    for (int t = 0; t < table_count(); ++t) {
        // The table takes its texts from the messages first, and the refresh then shows the new
        // headers and hints.
        session_.table(t).apply_texts(ctx_.state.messages);
        views_[static_cast<std::size_t>(t)]->refresh();
        if (tabs_) tabs_->setTabText(t, msg(shape.tables[static_cast<std::size_t>(t)].tab_caption_msg));
    }
    for (const auto& extension : extensions_)
        extension->apply_texts();
}

int TableEditorDialog::active_table() const
{
    if (!tabs_) return 0;
    const int index = tabs_->currentIndex();
    // With no current tab (-1) or an index out of range, the first table is used.
    return index >= 0 && index < table_count() ? index : 0;
}

void TableEditorDialog::edit_cell(int t, int row, int column)
{
    // An unknown table or a row outside the data rows does nothing.
    if (t < 0 || t >= table_count() || !session_.table(t).is_data_row(row)) return;
    commit_edits();
    RuleTableView* view = views_[static_cast<std::size_t>(t)];
    // Column 0, a column out of range or a hidden column falls back to the table's key column.
    if (column <= 0 || column >= session_.table(t).column_count() || view->isColumnHidden(column))
        column = session_.table(t).shape().key_column;
    if (tabs_) tabs_->setCurrentIndex(t);
    view->setFocus();
    const QModelIndex index = view->rule_model()->cell_index(row, column);
    // ClearAndSelect leaves only this cell selected, so the edit starts from a single cell.
    view->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    view->scrollTo(index);
    view->edit(index);
}

void TableEditorDialog::go_to(const Status::Place& place)
{
    // A negative row means the failure has no cell to show.
    if (place.row < 0) return;
    // A check of one table may leave the table unnamed.
    const int t = place.table >= 0 ? place.table : active_table();
    edit_cell(t, place.row, place.column);
}

const RuleTable& TableEditorDialog::table(int t)
{
    // Open editors are committed first, so a reader also sees text that was typed but not yet
    // confirmed.
    commit_edits();
    return session_.table(t);
}

QAbstractItemModel* TableEditorDialog::table_model(int t) const
{
    // at() throws on a table index out of range, where operator[] would not check.
    return views_.at(static_cast<std::size_t>(t))->rule_model();
}

void TableEditorDialog::set_cell(int t, int row, int column, const std::string& text)
{
    views_.at(static_cast<std::size_t>(t))->rule_model()->set_cell(row, column, text);
    emit cells_changed(t);
}

void TableEditorDialog::on_cell_double_click(int t, int column, std::function<void(int row)> handler)
{
    gui::on_cell_double_click(views_.at(static_cast<std::size_t>(t)), column, std::move(handler));
}

int TableEditorDialog::exec()
{
    // When the opening fails, the dialog is never shown and exec returns Rejected.
    if (!open_session()) return QDialog::Rejected;
    return ConfigDialog::exec();
}

void TableEditorDialog::apply_tab_order()
{
    // The band's buttons exist before the tables (and extensions add theirs
    // later): the tables come first, then the buttons left to right.
    std::vector<QWidget*> order(views_.begin(), views_.end());
    // Only direct children of the band are taken. Sorting by x makes the tab order follow the
    // layout rather than the creation order, and stable_sort keeps the found order for buttons
    // with equal x.
    QList<FlatButton*> buttons = button_band()->findChildren<FlatButton*>(Qt::FindDirectChildrenOnly);
    std::stable_sort(buttons.begin(), buttons.end(),
                     [](const FlatButton* a, const FlatButton* b) { return a->x() < b->x(); });
    order.insert(order.end(), buttons.begin(), buttons.end());
    // Each widget is linked to the next one, so Tab runs from the first table through the last
    // button.
    for (std::size_t i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

bool TableEditorDialog::open_session()
{
    // The views are reset even when opening fails, so they show the reset tables behind the error
    // box.
    const Status opened = session_.open(ctx_.state.project.files);
    for (RuleTableView* view : views_) {
        view->apply_spec();
        view->set_current_cell(1, 1);
        view->scrollToTop();
    }
    if (tabs_) tabs_->setCurrentIndex(0);
    // Each opening starts in the first table, whichever button closed it last time.
    apply_tab_order();
    // views_ must hold at least one table here.
    views_.front()->setFocus(); // the first table has the focus when the dialog shows
    // Listeners get one cells_changed per table, so they can recompute after the load.
    for (int t = 0; t < table_count(); ++t)
        emit cells_changed(t);
    if (!opened) {
        ctx_.prompts.error(this, ctx_.text(opened));
        return false;
    }
    return true;
}

void TableEditorDialog::commit_edits()
{
    for (RuleTableView* view : views_)
        view->commit_edit();
}

void TableEditorDialog::ok_clicked()
{
    // Open editors are committed first, so the check sees what was typed.
    commit_edits();
    if (const Status check = session_.check(ctx_.state.messages); !check) {
        ctx_.prompts.error(this, ctx_.text(check));
        // After the error box, the editor jumps to the failing cell, if the check named one.
        go_to(check.place);
        return;
    }
    // The tables are asked in turn, and a refusal leaves the dialog open at that table with
    // nothing saved.
    for (int t = 0; t < table_count(); ++t)
        if (!rows_lost_accepted(t)) return;
    // When the save fails, the error is shown and the dialog stays open.
    if (const Status saved = session_.save(ctx_.state.project.files); !saved) {
        ctx_.prompts.error(this, ctx_.text(saved));
        return;
    }
    accept();
}

bool TableEditorDialog::rows_lost_accepted(int t)
{
    const RuleTable& rows = session_.table(t);
    const std::optional<RowsLostOnSave> lost = rows_lost_on_save(rows);
    if (!lost) return true;
    // The key column is named in the question by its header message.
    const QString key = msg(rows.column(rows.shape().key_column).header_msg);
    const auto number = [](int row) { return QString::number(row); };
    QString question;
    // Example: the first lost row is row 5, the first empty key is also row 5 and the lost rows
    // hold no keys, with lost rows 5 to 7. The rows lack keys themselves, so the message is
    // kRowsWithoutKeyMessage with 5, 7. When the first empty key is row 5 and rows 6 to 8 are lost
    // instead, the rows are cut off, giving kRowsCutOffMessage with 5, the key, 6, 8.
    if (lost->first == lost->first_empty_key && !lost->keyed_among) {
        question = lost->first == lost->last
                       ? msg(kRowWithoutKeyMessage).arg(number(lost->first), key)
                       : msg(kRowsWithoutKeyMessage).arg(number(lost->first), number(lost->last), key);
    } else {
        question = lost->first == lost->last
                       ? msg(kRowCutOffMessage).arg(number(lost->first_empty_key), key, number(lost->first))
                       : msg(kRowsCutOffMessage)
                             .arg(number(lost->first_empty_key), key, number(lost->first), number(lost->last));
    }
    // Yes accepts the loss, and the save goes ahead without those rows.
    if (ctx_.prompts.question(this, question) == Prompts::Answer::Yes) return true;
    // Filling this key cell is what lets the rows below be saved.
    edit_cell(t, lost->first_empty_key, rows.shape().key_column);
    return false;
}

void TableEditorDialog::delete_row_clicked()
{
    commit_edits();
    const int t = active_table();
    RuleTableView* view = views_[static_cast<std::size_t>(t)];
    const int row = view->current_row();
    // Without a current data row the button does nothing.
    if (!session_.table(t).is_data_row(row)) return;
    // The delete question is the editor's message followed directly by the row number.
    const QString question = msg(session_.spec().texts.delete_question) + QString::number(row);
    if (ctx_.prompts.question(this, question) != Prompts::Answer::Yes) return;
    // Three layers: keep_cursor keeps the cursor in place, the model signals the row move, and the
    // session changes the table between those signals.
    view->keep_cursor([&] { view->rule_model()->delete_row(row, [&] { session_.delete_row(t, row); }); });
    emit cells_changed(t);
}

void TableEditorDialog::insert_row_clicked()
{
    commit_edits();
    const int t = active_table();
    RuleTableView* view = views_[static_cast<std::size_t>(t)];
    const int row = view->current_row();
    const RuleTable& rows = session_.table(t);
    if (!rows.is_data_row(row)) return;
    // The last data row is the one an insertion pushes off the end.
    const int last = rows.row_count() - 1;
    // The question is asked only when the last row holds data. Example: with 100 data rows and row
    // 100 filled, it asks with 100.
    if (row_holds_data(rows, last) &&
        ctx_.prompts.question(this, msg(kInsertPushesOffMessage).arg(last)) != Prompts::Answer::Yes)
        return;
    view->keep_cursor([&] { view->rule_model()->insert_row(row, [&] { session_.insert_row(t, row); }); });
    emit cells_changed(t);
}

void TableEditorDialog::copy_row_clicked()
{
    commit_edits();
    const int t = active_table();
    // The clipboard lives in the shared state, so a row copied in one editor is there for a paste
    // in another. The session decides what a copy does with a row that is not valid.
    session_.copy_row(t, views_[static_cast<std::size_t>(t)]->current_row(), ctx_.state.row_clipboard);
}

void TableEditorDialog::paste_row_clicked()
{
    commit_edits();
    const int t = active_table();
    RuleTableView* view = views_[static_cast<std::size_t>(t)];
    const int row = view->current_row();
    const RowClipboard& clipboard = ctx_.state.row_clipboard;
    const PasteDecision decision = session_.paste_decision(t, row, clipboard);
    // NotCopied and WrongShape stop with an error box. AskOverwrite goes on only after a Yes, and
    // Paste goes ahead at once.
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
    // The paste touches only this row's value columns, so the model signals one row and no rows
    // move.
    view->rule_model()->rewrite_row(row, [&] { session_.paste_row(t, row, clipboard); });
    emit cells_changed(t);
}

} // namespace mirvane::gui

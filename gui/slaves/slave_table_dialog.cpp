/*
 * Builds the dialog for the EtherNet/IP master rules on top of the generic rule table dialog: one
 * table, plus three more band buttons for EDS import, a network check of the slaves and the I/O
 * map. Opening reads the slave limits from the ParGen file before the rules, and both the check
 * and the map use those limits, so the limits must be loaded first. The check window and the map
 * window are created on first use, parented to this dialog and reused by later clicks. The map
 * window watches the table's model, so it follows edits.
 */
#include "gui/slaves/slave_table_dialog.h"

#include "core/preflight/report_text.h"
#include "core/preflight/slave_rows.h"
#include "core/slaves/ethernetip_rules.h"
#include "gui/slaves/eds_import_action.h"
#include "gui/slaves/io_map_window.h"
#include "gui/slaves/slave_check_window.h"
#include "gui/tables/rule_table_view.h"
#include "gui/widgets/flat_button.h"

#include <QLabel>
#include <iterator>

namespace mirvane::gui {

namespace {

// Message numbers passed to msg(). kFirstButtonCaption and kFirstButtonHint each start a run of
// six messages, read by apply_common_texts as first + i: captions 802 to 807 and hints 808 to 813.
constexpr int kCaption = 800;
constexpr int kDescription = 801;
constexpr int kFirstButtonCaption = 802; // OK, Cancel, Delete, Insert, Copy, Paste
constexpr int kFirstButtonHint = 808;
constexpr int kDeleteQuestion = 840;
constexpr int kImportCaption = 859;
constexpr int kImportHint = 860;
constexpr int kMapCaption = 886;
constexpr int kMapHint = 887;

} // namespace

SlaveTableDialog::SlaveTableDialog(GuiContext& ctx, QWidget* parent)
    : RuleTableDialog(ctx, QStringLiteral("FEtherNetIP_Master_Access"), parent)
{
    ACG = add_table(ethernetip_rules_table_spec(), QStringLiteral("ACG"));
    // Band slots 6, 7 and 8 follow the six common buttons in slots 0 to 5, so these three sit to
    // the right of them.
    Btn_Import_EDS = add_band_button(QStringLiteral("Btn_Import_EDS"), 6);
    connect(Btn_Import_EDS, &QPushButton::clicked, this, &SlaveTableDialog::Btn_Import_EDSClick);
    Btn_Check_Slaves = add_band_button(QStringLiteral("Btn_Check_Slaves"), 7);
    connect(Btn_Check_Slaves, &QPushButton::clicked, this, &SlaveTableDialog::Btn_Check_SlavesClick);
    Btn_Map = add_band_button(QStringLiteral("Btn_Map"), 8);
    connect(Btn_Map, &QPushButton::clicked, this, &SlaveTableDialog::Btn_MapClick);
    set_editor_size(kClientWidth, kClientHeight);
    Set_Lang();
}

void SlaveTableDialog::Set_Lang()
{
    setWindowTitle(msg(kCaption));
    L_SW_Desc->setText(msg(kDescription));
    apply_common_texts(kFirstButtonCaption, kFirstButtonHint);
    Btn_Import_EDS->setText(msg(kImportCaption));
    Btn_Import_EDS->set_hint(msg(kImportHint));
    Btn_Check_Slaves->setText(msg(check_msg::Button));
    Btn_Check_Slaves->set_hint(msg(check_msg::Button_Hint));
    Btn_Map->setText(msg(kMapCaption));
    Btn_Map->set_hint(msg(kMapHint));
    // The map window exists only after the first Map click. Once it exists, it takes up a language
    // change here as well.
    if (map_window_) map_window_->Set_Lang();
}

void SlaveTableDialog::prepare_tables()
{
    // The limits are reset at each opening, before load_tables reads them again.
    limits_ = SlaveLimits{};
}

Status SlaveTableDialog::load_tables()
{
    const ProjectFiles& files = ctx_.state.files;
    // The limits are read first. If that read fails, its status is returned and the rules file is
    // not read at all.
    if (Status read = read_slave_limits(files.ParGen_File, limits_); !read) return read;
    return read_ethernetip_rules(files.EtherNetIP_Master_Rules_File, table());
}

Status SlaveTableDialog::Controllo_dati()
{
    return check_slave_table(table(), limits_, ctx_.state.Lang_List);
}

Status SlaveTableDialog::save_tables()
{
    return write_ethernetip_rules(ctx_.state.files.EtherNetIP_Master_Rules_File, table());
}

int SlaveTableDialog::delete_question_msg() const
{
    return kDeleteQuestion;
}

void SlaveTableDialog::Btn_Import_EDSClick()
{
    ACG->commit_edit(); // a typed address counts when the free row is sought
    if (Import_EDS_Connection(ctx_, this, eds_chooser_for(ctx_, this), rule_table_cells(table()))) ACG->refresh();
}

void SlaveTableDialog::Btn_Check_SlavesClick()
{
    ACG->commit_edit(); // the rows as they stand, unsaved edits included
    // A check that is already running is not restarted; its window is only brought to the front.
    if (check_window_ && check_window_->running()) {
        check_window_->raise();
        return;
    }
    // The rows are checked against the limits before anything goes on the network. An invalid
    // table stops here with the message from the check.
    if (const Status checked = Controllo_dati(); !checked) {
        ctx_.prompts.error(this, ctx_.text(checked));
        return;
    }
    const SlavePlan plan = plan_from_table(table(), ctx_.state.files.ParGen_File);
    if (!plan.status) {
        ctx_.prompts.error(this, ctx_.text(plan.status));
        return;
    }
    // The notice appears once for each dialog object; nothing shown here ever clears the flag.
    if (!check_notice_shown_) {
        ctx_.prompts.information(this, msg(check_msg::Notice));
        check_notice_shown_ = true;
    }
    // The window is created once and reused. Each later click hands it a freshly built plan.
    if (!check_window_) check_window_ = new SlaveCheckWindow(ctx_, this);
    check_window_->start(plan);
    check_window_->show();
    check_window_->raise();
}

void SlaveTableDialog::Btn_MapClick()
{
    ACG->commit_edit(); // a value being typed counts
    // On the first click, the window is created and set to watch the table's model. Every click
    // refreshes it.
    if (!map_window_) {
        map_window_ = new IoMapWindow(ctx_, table(), limits_, this);
        map_window_->watch(ACG->model());
    }
    map_window_->refresh();
    map_window_->show();
    map_window_->raise();
}

} // namespace mirvane::gui

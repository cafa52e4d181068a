#include "gui/slaves/slave_table_dialog.h"

#include "core/slaves/ethernetip_rules.h"
#include "gui/slaves/eds_import_action.h"
#include "gui/tables/rule_table_view.h"
#include "gui/widgets/flat_button.h"

#include <iterator>

namespace mirvane::gui {

namespace {

constexpr int kCaption = 800;
constexpr int kDescription = 801;
constexpr int kFirstButtonCaption = 802; // OK, Cancel, Delete, Insert, Copy, Paste
constexpr int kFirstButtonHint = 808;
constexpr int kDeleteQuestion = 840;
constexpr int kImportCaption = 859;
constexpr int kImportHint = 860;

} // namespace

SlaveTableDialog::SlaveTableDialog(GuiContext& ctx, QWidget* parent)
    : RuleTableDialog(ctx, QStringLiteral("FEtherNetIP_Master_Access"), parent)
{
    ACG = add_table(ethernetip_rules_table_spec(), QStringLiteral("ACG"));
    Btn_Import_EDS = add_band_button(QStringLiteral("Btn_Import_EDS"), 6);
    connect(Btn_Import_EDS, &QPushButton::clicked, this, &SlaveTableDialog::Btn_Import_EDSClick);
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
}

void SlaveTableDialog::prepare_tables()
{
    limits_ = SlaveLimits{};
}

Status SlaveTableDialog::load_tables()
{
    const ProjectFiles& files = ctx_.state.files;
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

} // namespace mirvane::gui

#pragma once

#include "core/slaves/slave_check.h"
#include "gui/tables/rule_table_dialog.h"

namespace mirvane::gui {

class IoMapWindow;
class SlaveCheckWindow;

// Step 3, the EtherNet/IP slaves the converter polls: ten rules with address,
// data slices, poll time and connection values, checked against the DeviceNet
// sizes of ParGen.xml and saved in EtherNetIP_Master_Rules.xml.
class SlaveTableDialog : public RuleTableDialog {
    Q_OBJECT
public:
    static constexpr int kClientWidth = 1180;
    static constexpr int kClientHeight = 337;

    SlaveTableDialog(GuiContext& ctx, QWidget* parent = nullptr);

    void Set_Lang() override;
    Status Controllo_dati() override;

    // The slave table (the Import EDS action fills a row of it, then calls
    // ACG->refresh()).
    RuleTable& table() { return RuleTableDialog::table(0); }
    bool Do_Copy() const { return copy_flag(0); }
    const SlaveLimits& limits() const { return limits_; }

    RuleTableView* ACG = nullptr;
    FlatButton* Btn_Import_EDS = nullptr;
    FlatButton* Btn_Check_Slaves = nullptr;
    FlatButton* Btn_Map = nullptr;
    SlaveCheckWindow* check_window() const { return check_window_; }
    IoMapWindow* map_window() const { return map_window_; }

public slots:
    // Takes a slave's connection values from its EDS file.
    void Btn_Import_EDSClick();
    // Checks the enabled rows as they stand over the network.
    void Btn_Check_SlavesClick();
    // Shows the I/O map of the table as it stands; it follows the edits.
    void Btn_MapClick();

protected:
    void prepare_tables() override;
    Status load_tables() override;
    Status save_tables() override;
    int delete_question_msg() const override;

private:
    SlaveLimits limits_; // Num_Byte_In, Num_Byte_Out
    SlaveCheckWindow* check_window_ = nullptr;
    IoMapWindow* map_window_ = nullptr;
    bool check_notice_shown_ = false; // the dialog lives for the run: once per run
};

} // namespace mirvane::gui

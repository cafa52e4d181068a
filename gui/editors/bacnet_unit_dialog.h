#pragma once

#include "gui/widgets/config_dialog.h"

class QLabel;
class QTableWidget;

namespace mirvane::gui {

class FlatButton;

// Chooser of a BACnet engineering unit: the units with their codes; OK (or a
// double click on a unit) takes the selected one.
class BacnetUnitDialog : public ConfigDialog {
    Q_OBJECT
public:
    static constexpr int kClientWidth = 420;
    static constexpr int kClientHeight = 396;

    explicit BacnetUnitDialog(GuiContext& ctx, QWidget* parent = nullptr);

    void Set_Lang() override;
    // Selects the unit named Eng_Unit (if any), then modal; OK sets Eng_Unit.
    int exec() override;

    // In: the unit of the cell; out after OK: the chosen unit's name.
    QString Eng_Unit;

    QLabel* L_List_Units = nullptr;
    QTableWidget* ASG_Units = nullptr;
    FlatButton* Btn_OK = nullptr;
    FlatButton* Btn_Cancel = nullptr;

public slots:
    void Btn_OKClick();
};

} // namespace mirvane::gui

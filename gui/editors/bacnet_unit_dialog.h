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

    void apply_texts() override;
    // Selects the unit named chosen_unit (if any), then modal; OK sets chosen_unit.
    int exec() override;

    // In: the unit of the cell; out after OK: the chosen unit's name.
    QString chosen_unit;

public slots:
    void ok_clicked();

private:
    QLabel* units_label_ = nullptr;
    QTableWidget* units_grid_ = nullptr;
    FlatButton* ok_button_ = nullptr;
    FlatButton* cancel_button_ = nullptr;
};

} // namespace mirvane::gui

#pragma once

#include "core/slaves/slave_check.h"
#include "core/tables/rule_table.h"
#include "gui/widgets/config_dialog.h"

class QAbstractItemModel;
class QLabel;

namespace mirvane::gui {

class FlatButton;
class IoMapView;

// The I/O map of the slave table as it stands in its dialog, unsaved edits
// included: where each slave's bytes lie in the DeviceNet data, the check's
// complaints below, and the I/O list (CSV) and the project report (HTML or
// PDF) to export. It stays open beside the table and follows its edits, and
// may be resized: the bars take the window's width.
class IoMapWindow : public ConfigDialog {
    Q_OBJECT
public:
    static constexpr int kClientWidth = 980;
    static constexpr int kClientHeight = 360;

    // `table` and `limits` belong to the slave table dialog and outlive the window.
    IoMapWindow(GuiContext& ctx, const RuleTable& table, const SlaveLimits& limits, QWidget* parent);

    void apply_texts() override;
    // Redraws on every change of `model`, the table's model.
    void watch(QAbstractItemModel* model);

public slots:
    // Recomputes the map from the table.
    void refresh();
    void export_list_clicked();
    void export_report_clicked();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // Bands, bars and complaints across the window's current size.
    void lay_out();

    const RuleTable& table_;
    const SlaveLimits& limits_;

    IoMapView* map_view_ = nullptr;
    QLabel* complaints_label_ = nullptr;
    FlatButton* export_list_button_ = nullptr;
    FlatButton* export_report_button_ = nullptr;
};

} // namespace mirvane::gui

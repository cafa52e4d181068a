#pragma once

#include "core/slaves/eds_conn_data.h"
#include "core/slaves/eds_import.h"
#include "gui/widgets/config_dialog.h"

#include <vector>

class QTableView;
class QTimer;

namespace mirvane::gui {

class EdsConnectionModel;
class FlatButton;

// The EDS connection chooser: shows the connections decoded from
// EDS_FileName and lets the user pick the one to import.
class EdsConnectionDialog : public ConfigDialog {
    Q_OBJECT
public:
    explicit EdsConnectionDialog(GuiContext& ctx, QWidget* parent = nullptr);

    void Set_Lang() override;

    // Reads EDS_FileName and shows the dialog modally. A file that cannot be
    // read gives an error box naming it, and the dialog does not open.
    int exec() override;

    // The cells of the selected row; empty texts when nothing is selected.
    EdsConnectionRow current_row() const;

    QString EDS_FileName;
    std::vector<TConnData> List_Conn; // the connections decoded at the last opening

    QTableView* ACG = nullptr;
    FlatButton* Btn_OK = nullptr;
    FlatButton* Btn_Cancel = nullptr;
    QTimer* TClose = nullptr;

private:
    bool FormShow();
    void ShowDatainGrid();
    void TCloseTimer();

    EdsConnectionModel* model_ = nullptr;
};

} // namespace mirvane::gui

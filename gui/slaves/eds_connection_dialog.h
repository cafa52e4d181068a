#pragma once

#include "core/slaves/eds_connection.h"
#include "core/slaves/eds_import.h"
#include "gui/widgets/config_dialog.h"

#include <vector>

class QTableView;
class QTimer;

namespace mirvane::gui {

class EdsConnectionModel;
class FlatButton;

// The EDS connection chooser: shows the connections decoded from an EDS
// file and lets the user pick the one to import, with OK, a double click or
// Enter on its row. It may be resized; the table takes the room.
class EdsConnectionDialog : public ConfigDialog {
    Q_OBJECT
public:
    explicit EdsConnectionDialog(GuiContext& ctx, QWidget* parent = nullptr);

    void apply_texts() override;

    // The EDS file the next opening decodes.
    void set_eds_file(const QString& file) { eds_file_ = file; }

    // Reads the EDS file and shows the dialog modally. A file that cannot be
    // read gives an error box naming it, and the dialog does not open.
    int exec() override;

    // The cells of the selected row; empty texts when nothing is selected.
    EdsConnectionRow current_row() const;
    // The connections decoded at the last opening.
    const std::vector<EdsConnection>& connections() const { return connections_; }

    // The folder of the EDS file imported last in this run; empty before.
    const QString& last_folder() const { return last_folder_; }
    void set_last_folder(const QString& folder) { last_folder_ = folder; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool read_connections();
    void show_connections();
    void close_for_no_connection();
    void lay_out();

    QString eds_file_;
    QString last_folder_;
    std::vector<EdsConnection> connections_;

    QTableView* connection_table_ = nullptr;
    FlatButton* ok_button_ = nullptr;
    FlatButton* cancel_button_ = nullptr;
    QTimer* close_timer_ = nullptr;
    EdsConnectionModel* model_ = nullptr;
};

} // namespace mirvane::gui

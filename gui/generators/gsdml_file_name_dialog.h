#pragma once

#include "core/base/generated_file.h"
#include "gui/widgets/config_dialog.h"

class QLabel;
class QLineEdit;

namespace mirvane::gui {

class FlatButton;

// Composes the GSDML file name from two fixed parts around a user part. The
// date in the second fixed part is the one of the dialog's creation.
class GsdmlFileNameDialog : public ConfigDialog {
    Q_OBJECT
public:
    GsdmlFileNameDialog(GuiContext& ctx, QWidget* parent,
                        const generators::LocalDateTime& created = generators::current_local_time());

    void Set_Lang() override;

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* L_XML_Fix1 = nullptr;
    QLineEdit* E_XML_User = nullptr;
    QLabel* L_XML_Fix2 = nullptr;
    FlatButton* Btn_OK = nullptr;
    FlatButton* Btn_Cancel = nullptr;

    // The composed file name, valid after the dialog closed with OK.
    QString Name_File_XML;

private:
    void Btn_OKClick();

    generators::LocalDateTime created_;
};

} // namespace mirvane::gui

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

    void apply_texts() override;

    // The composed file name, valid after the dialog closed with OK.
    QString composed_name;

private:
    void ok_clicked();

    generators::LocalDateTime created_;

    QLabel* explanation_label_ = nullptr;
    QLabel* fixed_part1_heading_ = nullptr;
    QLabel* user_part_heading_ = nullptr;
    QLabel* fixed_part2_heading_ = nullptr;
    QLabel* fixed_part1_label_ = nullptr;
    QLineEdit* user_part_edit_ = nullptr;
    QLabel* fixed_part2_label_ = nullptr;
    FlatButton* ok_button_ = nullptr;
    FlatButton* cancel_button_ = nullptr;
};

} // namespace mirvane::gui

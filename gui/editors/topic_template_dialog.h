#pragma once

#include "gui/widgets/config_dialog.h"

class QLabel;
class QSplitter;
class QTableWidget;
class QTextEdit;

namespace mirvane::gui {

class FlatButton;

// Edits one MQTT topic template: the text above, the keywords it may use
// (for the table and working mode it was opened for) below.
class TopicTemplateDialog : public ConfigDialog {
    Q_OBJECT
public:
    static constexpr int kClientWidth = 635;
    static constexpr int kClientHeight = 396;

    explicit TopicTemplateDialog(GuiContext& ctx, QWidget* parent = nullptr);

    void Set_Lang() override;
    // Caption by TopicTemplate, keyword list, focus on the edit; then modal.
    int exec() override;
    void FormShow();

    // The edited text.
    QString text() const;
    void set_text(const QString& text);

    int TopicTemplate = 0; // non-zero when a template column is edited
    int Working_Mode = 0;  // copied from the editor
    int Pub_Sub = 0;       // 0 publish table, 1 subscribe table

    QTextEdit* RE_TopicTemplate = nullptr;
    QSplitter* Splitter1 = nullptr;
    QLabel* L_List_Keywords = nullptr;
    QTableWidget* ASG_Keywords = nullptr;
    FlatButton* Btn_OK = nullptr;
    FlatButton* Btn_Cancel = nullptr;

private:
    void topic_keywords();
};

} // namespace mirvane::gui

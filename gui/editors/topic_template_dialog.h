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

    void apply_texts() override;
    // Caption by template_column, keyword list, focus on the edit; then modal.
    int exec() override;
    void prepare_showing();

    // The edited text.
    QString text() const;
    void set_text(const QString& text);

    int template_column = 0; // non-zero when a template column is edited
    int working_mode = 0;    // copied from the editor
    int table_kind = 0;      // 0 publish table, 1 subscribe table

private:
    void topic_keywords();

    QTextEdit* template_edit_ = nullptr;
    QSplitter* splitter_ = nullptr;
    QLabel* keywords_label_ = nullptr;
    QTableWidget* keywords_grid_ = nullptr;
    FlatButton* ok_button_ = nullptr;
    FlatButton* cancel_button_ = nullptr;
};

} // namespace mirvane::gui

#include "gui/update/tool_launch.h"

#include "gui/widgets/house_style.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace mirvane::gui {
namespace {

// Modal, without buttons, and deaf to Escape and the close box: the other
// windows are blocked while it shows, and it cannot be dismissed.
class ToolWaitWindow final : public QDialog {
public:
    ToolWaitWindow(const QString& text, QWidget* parent) : QDialog(parent)
    {
        setObjectName(QStringLiteral("FToolWait"));
        setWindowModality(Qt::ApplicationModal);
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        style::apply_form_style(this);
        auto* label = new QLabel(text, this);
        label->setObjectName(QStringLiteral("L_Tool_Wait"));
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(24, 18, 24, 18);
        layout->addWidget(label);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override { event->ignore(); }
    void closeEvent(QCloseEvent* event) override { event->ignore(); }
};

} // namespace

ToolRun Start_Program(GuiContext& ctx, QWidget* parent, ProcessLauncher& launcher, const std::filesystem::path& program,
                      std::int64_t limit_ms)
{
    ToolWaitWindow wait(ctx.msg(1090), parent);
    wait.setWindowTitle(ctx.msg(1002));
    bool shown = false;
    const ToolRun run = mirvane::Start_Program(launcher, steady_ms_clock(), program, limit_ms, [&wait, &shown] {
        if (!shown) {
            wait.show();
            shown = true;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    });
    wait.hide();
    if (!run.status) ctx.prompts.error(parent, ctx.text(run.status));
    return run;
}

} // namespace mirvane::gui

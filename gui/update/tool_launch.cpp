/*
 * Runs the update tool through start_program and keeps the user informed. While the tool runs, a
 * modal window with no buttons shows the elapsed whole seconds, and the wait callback processes
 * pending events. When the wait ends, a box reports how the tool ended. The window is shown only
 * from inside the callback, so a wait that never calls back never shows it. Only an Exited outcome
 * gets an end report; a failed start gets an error box.
 */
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

constexpr int kWaitingMessage = 1090;
constexpr int kRunningForMessage = 1071;
constexpr int kEndedNormallyMessage = 1072;
constexpr int kEndedWithCodeMessage = 1073;
constexpr int kStoppedBySignalMessage = 1074;

// Modal, without buttons, and deaf to Escape and the close box: the other
// windows are blocked while it shows, and it cannot be dismissed.
class ToolWaitWindow final : public QDialog {
public:
    ToolWaitWindow(const QString& text, QWidget* parent) : QDialog(parent)
    {
        setObjectName(QStringLiteral("FToolWait"));
        setWindowModality(Qt::ApplicationModal);
        // A custom hint with only the title hint asks for a title bar without the usual window
        // buttons; the ignored key and close events cover what the platform still offers.
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        style::apply_form_style(this);
        auto* label = new QLabel(text, this);
        label->setObjectName(QStringLiteral("L_Tool_Wait"));
        elapsed_ = new QLabel(this);
        elapsed_->setObjectName(QStringLiteral("L_Tool_Elapsed"));
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(24, 18, 24, 18);
        layout->addWidget(label);
        layout->addWidget(elapsed_);
    }

    void set_elapsed(const QString& text)
    {
        // The label is relabelled only when the text changes, as in a callback that repeats the
        // same second.
        if (elapsed_->text() != text) elapsed_->setText(text);
    }

protected:
    // Ignoring every key also drops Escape, which QDialog would otherwise turn into a reject.
    void keyPressEvent(QKeyEvent* event) override { event->ignore(); }
    void closeEvent(QCloseEvent* event) override { event->ignore(); }

private:
    QLabel* elapsed_;
};

qint64 whole_seconds(std::int64_t ms)
{
    // Truncates, so 1999 ms gives 1 second.
    return static_cast<qint64>(ms / 1000);
}

} // namespace

ToolRun run_update_tool(GuiContext& ctx, QWidget* parent, ProcessLauncher& launcher,
                        const std::filesystem::path& program, std::int64_t limit_ms)
{
    const QString name = qpath(program.filename());
    ToolWaitWindow wait(ctx.msg(kWaitingMessage), parent);
    wait.setWindowTitle(ctx.msg(1002));
    wait.set_elapsed(ctx.msg(kRunningForMessage).arg(name).arg(0));
    bool shown = false;
    const ToolRun run = start_program(
        launcher, steady_ms_clock(), program, limit_ms, [&ctx, &wait, &shown, &name](std::int64_t waited_ms) {
            wait.set_elapsed(ctx.msg(kRunningForMessage).arg(name).arg(whole_seconds(waited_ms)));
            // The window is shown at the first callback, which already has the text set above;
            // later calls only update the count.
            if (!shown) {
                wait.show();
                shown = true;
            }
            // Processes pending events for at most 5 ms per callback, so windows repaint while
            // modality keeps input away from them.
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        });
    wait.hide();
    if (!run.status) {
        ctx.prompts.error(parent, ctx.text(run.status));
        return run;
    }
    // A tool still running at the limit, or any other outcome, returns without a box.
    if (run.outcome != ToolWait::Exited) return run;
    const qint64 seconds = whole_seconds(run.waited_ms);
    switch (run.exit.kind) {
    case ToolExit::Kind::Normal:
        ctx.prompts.information(parent, ctx.msg(kEndedNormallyMessage).arg(name).arg(seconds));
        break;
    case ToolExit::Kind::ExitCode:
        ctx.prompts.warning(parent, ctx.msg(kEndedWithCodeMessage).arg(name).arg(seconds).arg(run.exit.code));
        break;
    case ToolExit::Kind::Signal:
        // For a signal, exit.code carries the signal number into the message.
        ctx.prompts.warning(parent, ctx.msg(kStoppedBySignalMessage).arg(name).arg(seconds).arg(run.exit.code));
        break;
    }
    return run;
}

} // namespace mirvane::gui

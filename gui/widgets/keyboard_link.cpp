#include "gui/widgets/keyboard_link.h"

#include <QKeyEvent>
#include <QLabel>

namespace mirvane::gui {
namespace {

class KeyboardLink final : public QObject {
public:
    KeyboardLink(QLabel* link, std::function<void()> open) : QObject(link), open_(std::move(open))
    {
        link->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress) return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Space) return false;
        open_();
        return true;
    }

private:
    std::function<void()> open_;
};

} // namespace

void open_with_keyboard(QLabel* link, std::function<void()> open)
{
    link->setFocusPolicy(Qt::StrongFocus);
    QString style = link->styleSheet();
    if (!style.contains(QLatin1Char('{'))) style = QStringLiteral("QLabel { %1 }").arg(style);
    link->setStyleSheet(style + QStringLiteral(" QLabel:focus { background: #f4e7b0; }"));
    new KeyboardLink(link, std::move(open));
}

} // namespace mirvane::gui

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
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A label that takes the focus builds a whole text document at each
        // setText; taking it only once shown keeps that off the window's start.
        if (event->type() == QEvent::Show) static_cast<QLabel*>(watched)->setFocusPolicy(Qt::StrongFocus);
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
    QString style = link->styleSheet();
    if (!style.contains(QLatin1Char('{'))) style = QStringLiteral("QLabel { %1 }").arg(style);
    link->setStyleSheet(style + QStringLiteral(" QLabel:focus { background: #f4e7b0; }"));
    new KeyboardLink(link, std::move(open));
}

} // namespace mirvane::gui

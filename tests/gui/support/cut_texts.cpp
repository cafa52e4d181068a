/*
 * Lists the texts a form cuts, one line per fault. cut_texts walks every descendant widget that
 * belongs to the form's own window and is visible to it, and picks one check by type. Unwrapped
 * labels and buttons outside tab bars go through check_text, which compares their width with the
 * size hint and their right edge with the parent. Tab widgets are compared with their tab bar's
 * size hint, and each shown section of a horizontal header with the width the style needs for its
 * header text. Every line is built by line, which names the control through name_of.
 */
#include "tests/gui/support/cut_texts.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QLabel>
#include <QStyleOptionHeader>
#include <QTabBar>
#include <QTabWidget>

namespace mirvane::test {
namespace {

// Takes the first object name, from w upwards, that is non-empty and does not start with qt_; with
// none it gives w's own class name, e.g. "QLabel".
QString name_of(const QWidget* w)
{
    for (const QWidget* p = w; p; p = p->parentWidget())
        if (!p->objectName().isEmpty() && !p->objectName().startsWith(QLatin1String("qt_"))) return p->objectName();
    return QString::fromLatin1(w->metaObject()->className());
}

QString line(const QWidget* w, const QString& text, int needs, int has)
{
    return QStringLiteral("%1: %2 (needs %3, has %4)").arg(name_of(w), text).arg(needs).arg(has);
}

// Visible to the user: shown, and the whole control inside every parent up to the form.
bool shown_in(const QWidget* w, const QWidget* form)
{
    return w->isVisibleTo(form) && !w->objectName().startsWith(QLatin1String("qt_"));
}

void check_text(const QWidget* w, const QWidget* form, const QString& text, int needs, QStringList& cut)
{
    if (w->width() < needs) cut << line(w, text, needs, w->width());
    // The control's own parent must hold it (scrolling areas scroll; they do not cut).
    const QWidget* parent = w->parentWidget();
    // geometry().right() is the last pixel column, x + width - 1: at x 300 and width 120 in a
    // 400-wide parent it is 419, so the line says needs 420, has 400. Both checks may fire for one
    // control, giving two lines.
    if (parent && parent != form->parentWidget() && !parent->inherits("QAbstractScrollArea") &&
        w->geometry().right() >= parent->width() && !parent->objectName().startsWith(QLatin1String("qt_")))
        cut << line(w, text + QStringLiteral(" [outside ") + name_of(parent) + QStringLiteral("]"),
                    w->geometry().right() + 1, parent->width());
}

} // namespace

QStringList cut_texts(QWidget* form)
{
    QStringList cut;
    // findChildren also returns the widgets of dialogs parented to the form; the window() test
    // drops them.
    for (QWidget* w : form->findChildren<QWidget*>()) {
        if (w->window() != form || !shown_in(w, form)) continue;
        if (auto* label = qobject_cast<QLabel*>(w)) {
            if (!label->text().isEmpty() && !label->wordWrap())
                check_text(label, form, label->text(), label->sizeHint().width(), cut);
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            if (!button->text().isEmpty() && !qobject_cast<QTabBar*>(button->parentWidget()))
                check_text(button, form, button->text(), button->sizeHint().width(), cut);
        } else if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
            const int needs = tabs->tabBar()->sizeHint().width();
            if (tabs->width() < needs)
                cut << line(tabs, tabs->tabText(0) + QStringLiteral(" ..."), needs, tabs->width());
        } else if (auto* header = qobject_cast<QHeaderView*>(w)) {
            if (header->orientation() != Qt::Horizontal || !header->model()) continue;
            for (int i = 0; i < header->count(); ++i) {
                if (header->isSectionHidden(i) || header->sectionSize(i) == 0) continue;
                QStyleOptionHeader option;
                option.initFrom(header);
                option.section = i;
                option.text = header->model()->headerData(i, Qt::Horizontal, Qt::DisplayRole).toString();
                option.fontMetrics = header->fontMetrics();
                const int needs =
                    header->style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), header).width();
                if (header->sectionSize(i) < needs) cut << line(header, option.text, needs, header->sectionSize(i));
            }
        }
    }
    return cut;
}

} // namespace mirvane::test

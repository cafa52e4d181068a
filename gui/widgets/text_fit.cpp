/*
 * Widens absolutely placed controls whose translated text no longer fits, and moves the controls
 * to their right along the row. Before a control or header section is first changed, its design
 * geometry or section size is stored in a dynamic property. Each call to fit_texts first restores
 * those stored values, so fitting again, after a language change, starts from the design rather
 * than from the last fit. Containers are fitted recursively, and the growth of their content is
 * passed up until the form's width is set through set_form_width.
 */
#include "gui/widgets/text_fit.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStyleOptionHeader>
#include <QTabBar>
#include <QTabWidget>
#include <QVariant>

#include <algorithm>

namespace mirvane::gui {
namespace {

// Property that holds a widget's design geometry; a form's value also supplies its design width.
constexpr const char* kDesignRect = "mirvane_design_rect";
// Prefix of per-section properties, followed by the section index, that hold a header section's
// design width.
constexpr const char* kDesignSection = "mirvane_design_section_";

void remember_design(QWidget* w)
{
    // Only the first geometry is kept, which is the design, and never a fitted one.
    if (!w->property(kDesignRect).isValid()) w->setProperty(kDesignRect, w->geometry());
}

void restore_design(QWidget* form)
{
    // Widgets of other windows are skipped, and widgets never changed have no property and keep
    // their geometry.
    for (QWidget* w : form->findChildren<QWidget*>())
        if (w->window() != form)
            continue; // a dialog owned by the form fits itself
        else if (const QVariant design = w->property(kDesignRect); design.isValid())
            w->setGeometry(design.toRect());
    for (QHeaderView* header : form->findChildren<QHeaderView*>())
        for (int i = 0; header->window() == form && i < header->count(); ++i)
            if (const QVariant size = header->property((kDesignSection + std::to_string(i)).c_str()); size.isValid())
                header->resizeSection(i, size.toInt());
}

// The width a control needs to show its whole text; 0 for anything else.
int text_width(QWidget* w)
{
    if (auto* label = qobject_cast<QLabel*>(w)) {
        // Wrapped labels break their lines instead of growing, so they never ask for more width.
        if (label->text().isEmpty() || label->wordWrap()) return 0;
        return label->sizeHint().width();
    }
    if (auto* button = qobject_cast<QAbstractButton*>(w))
        return button->text().isEmpty() ? 0 : button->sizeHint().width();
    return 0;
}

bool is_container(QWidget* w)
{
    const QByteArray type = w->metaObject()->className();
    // Layout-managed widgets and plain widgets with children count as containers, except for the
    // control types listed here.
    return type == "QWidget" || type == "QFrame" || type == "QGroupBox" ||
           (w->inherits("QWidget") && !w->children().isEmpty() && !qobject_cast<QAbstractButton*>(w) &&
            !qobject_cast<QLabel*>(w) && !qobject_cast<QAbstractScrollArea*>(w) && !qobject_cast<QComboBox*>(w) &&
            !w->inherits("QLineEdit") && !w->inherits("QAbstractSpinBox") && !qobject_cast<QTabBar*>(w));
}

int max_right(QWidget* container)
{
    int right = 0;
    for (QWidget* child : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!child->isWindow() && !child->isHidden()) right = std::max(right, child->geometry().right() + 1);
    return right;
}

// Widens `w` by `delta` and moves its siblings to its right on the same row along.
void grow(QWidget* w, int delta)
{
    const QRect old = w->geometry();
    QWidget* parent = w->parentWidget();
    if (parent && !parent->layout()) {
        for (QWidget* sibling : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (sibling == w || sibling->isWindow()) continue;
            const QRect r = sibling->geometry();
            // Rows overlap vertically: any shared pixel row counts as the same row.
            const bool same_row = r.top() <= old.bottom() && r.bottom() >= old.top();
            // Only siblings starting at or beyond w's right edge move; an overlapping control
            // stays put.
            if (same_row && r.left() >= old.right()) {
                remember_design(sibling);
                sibling->move(r.left() + delta, r.top());
            }
        }
    }
    remember_design(w);
    // A widget with a fixed width would reject resize, so its fixed width is raised too.
    if (w->minimumWidth() == w->maximumWidth()) w->setFixedWidth(old.width() + delta);
    w->resize(old.width() + delta, old.height());
}

void fit_headers(QWidget* form)
{
    for (QHeaderView* header : form->findChildren<QHeaderView*>()) {
        if (header->window() != form || header->orientation() != Qt::Horizontal || !header->model()) continue;
        for (int i = 0; i < header->count(); ++i) {
            if (header->isSectionHidden(i)) continue;
            QStyleOptionHeader option;
            option.initFrom(header);
            option.section = i;
            option.text = header->model()->headerData(i, Qt::Horizontal, Qt::DisplayRole).toString();
            option.fontMetrics = header->fontMetrics();
            const int needed =
                header->style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), header).width();
            // Sections already wide enough keep their size and get no design property.
            if (header->sectionSize(i) >= needed) continue;
            const QByteArray key = (kDesignSection + std::to_string(i)).c_str();
            if (!header->property(key).isValid()) header->setProperty(key, header->sectionSize(i));
            header->resizeSection(i, needed);
        }
    }
}

int fit_container(QWidget* container);

// How much wider `w` must get: its text, or for a container its content.
int needed_growth(QWidget* w)
{
    if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
        // A tab widget grows for its tab bar and for its widest page, but not for their sum.
        int growth = std::max(0, tabs->tabBar()->sizeHint().width() - tabs->width());
        for (int i = 0; i < tabs->count(); ++i)
            growth = std::max(growth, fit_container(tabs->widget(i)));
        return growth;
    }
    if (auto* area = qobject_cast<QScrollArea*>(w)) return area->widget() ? fit_container(area->widget()) : 0;
    if (is_container(w)) return fit_container(w);
    return std::max(0, text_width(w) - w->width());
}

// Fits the children of `container`; returns how far its content now reaches
// beyond where it reached in the design.
int fit_container(QWidget* container)
{
    const int design_right = max_right(container);
    if (container->layout()) {
        for (QWidget* child : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!child->isWindow() && is_container(child)) fit_container(child);
        // Nested containers are still fitted, but a layout reports no growth to its parent.
        return 0; // the layout sizes its controls from their size hints
    }
    QList<QWidget*> children = container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    // Children are grown from left to right, so a control moved by an earlier growth is measured
    // at its new place and then pushes the controls further right.
    std::sort(children.begin(), children.end(), [](QWidget* a, QWidget* b) { return a->x() < b->x(); });
    for (QWidget* child : children) {
        if (child->isWindow() || child->isHidden()) continue;
        if (const int growth = needed_growth(child); growth > 0) grow(child, growth);
    }
    // A design right edge of 480 that reaches 530 after fitting returns 50.
    return std::max(0, max_right(container) - design_right);
}

} // namespace

void fit_texts(QWidget* form, const std::function<void(int width)>& set_form_width)
{
    // The design width is read before restore_design overwrites the form's children.
    const QVariant design_width = form->property(kDesignRect);
    // The form returns to its design width before the children are restored, so the new
    // measurement starts from the design.
    if (design_width.isValid()) set_form_width(design_width.toRect().width());
    restore_design(form);
    fit_headers(form);
    const int growth = fit_container(form);
    if (growth <= 0) return;
    // The form's design rect is stored only the first time it grows.
    if (!design_width.isValid()) form->setProperty(kDesignRect, QRect(QPoint(), form->size()));
    // A form 500 wide with growth 50 is set to 550.
    set_form_width(form->width() + growth);
}

} // namespace mirvane::gui

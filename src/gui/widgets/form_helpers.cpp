/*
 * Keyboard helpers that act on the application's focused widget. KeyAsTab turns Enter and arrow
 * keys into a walk along the window's focus chain. SelectActiveText selects all text in the common
 * editor kinds, and ChainTabOrder links controls into a tab order.
 */
#include "gui/widgets/form_helpers.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

bool takesTabFocus(const QWidget* widget, const QWidget* window) {
    // A stop must belong to the same window, be visible and enabled, accept Tab focus, and have no
    // focus proxy.
    return widget->window() == window && widget->isVisibleTo(window) && widget->isEnabled() &&
           (widget->focusPolicy() & Qt::TabFocus) && !widget->focusProxy();
}

// Walks the window's tab order from `from`, as Tab and Shift+Tab would.
void moveFocus(QWidget* from, bool forward) {
    const QWidget* window = from->window();
    // The walk ends on coming back to `from`, so a window with no other stop leaves the focus
    // where it is.
    for (QWidget* w = forward ? from->nextInFocusChain() : from->previousInFocusChain(); w != from;
         w = forward ? w->nextInFocusChain() : w->previousInFocusChain()) {
        if (takesTabFocus(w, window)) {
            w->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
    }
}

}  // namespace

bool KeyAsTab(int key) {
    QWidget* focused = QApplication::focusWidget();
    // Without a focused widget, no key is consumed.
    if (!focused) return false;
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Down: moveFocus(focused, true); return true;
    case Qt::Key_Up: moveFocus(focused, false); return true;
    default: return false;
    }
}

void SelectActiveText() {
    QWidget* focused = QApplication::focusWidget();
    // Only these four editor kinds get their text selected; any other focused widget is left
    // alone.
    if (auto* line = qobject_cast<QLineEdit*>(focused))
        line->selectAll();
    else if (auto* spin = qobject_cast<QAbstractSpinBox*>(focused))
        spin->selectAll();
    else if (auto* text = qobject_cast<QTextEdit*>(focused))
        text->selectAll();
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(focused))
        plain->selectAll();
}

void ChainTabOrder(std::initializer_list<QWidget*> controls) {
    QWidget* before = nullptr;
    for (QWidget* control : controls) {
        // Links each pair in turn: a, b, c gives a→b and then b→c. Fewer than two controls change
        // nothing.
        if (before) QWidget::setTabOrder(before, control);
        before = control;
    }
}

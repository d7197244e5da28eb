#pragma once
#include <QStringList>

class QWidget;

// What a person would find wrong with a window as it is laid out now: a visible control
// overlapping a visible sibling or reaching out of its parent, a caption (label, button,
// check box, group box title, tab, the current entry of a fixed list, a date) not shown
// whole. One line per fault, naming the controls; empty when the window reads well.
// Controls that draw their own insides (lists, grids, text boxes) are looked at as a
// whole; labels that elide on purpose are exempt from the caption check.
QStringList LayoutFaults(const QWidget& window);

// Mnemonics that cannot work: a label showing "&X" without a control to go to, or two
// visible controls of the window answering the same Alt+letter.
QStringList MnemonicFaults(const QWidget& window);

// The controls that Tab visits from the window's first focus, in order, until the chain
// comes round; stops after `limit` steps. Sends real key presses.
QList<QWidget*> TabChain(QWidget& window, int limit = 300);
// Faults of a Tab chain: a stop on a hidden or disabled control, or a step that goes back
// against the reading order (up a line, or left on the same line) inside one container.
QStringList TabOrderFaults(const QList<QWidget*>& chain);

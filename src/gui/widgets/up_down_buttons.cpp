/*
 * Builds a gap-free vertical pair of auto-repeating arrow buttons, and turns each click into a
 * stepped signal of +1 or -1 for the control beside them.
 */
#include "gui/widgets/up_down_buttons.h"

#include <QToolButton>
#include <QVBoxLayout>

namespace {
QToolButton* arrowButton(Qt::ArrowType arrow, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setArrowType(arrow);
    // Auto-repeat makes a held button emit clicked again and again, so holding it keeps stepping.
    button->setAutoRepeat(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setFixedSize(16, 11);
    return button;
}
}  // namespace

UpDownButtons::UpDownButtons(QWidget* parent) : QWidget(parent) {
    up = arrowButton(Qt::UpArrow, this);
    down = arrowButton(Qt::DownArrow, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(up);
    layout->addWidget(down);
    connect(up, &QToolButton::clicked, this, [this] { emit stepped(1); });
    connect(down, &QToolButton::clicked, this, [this] { emit stepped(-1); });
}

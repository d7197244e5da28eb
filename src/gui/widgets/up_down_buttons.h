#pragma once
#include <QWidget>

class QToolButton;

// A pair of small arrow buttons that step a value next to another control. They never take
// the focus, so the control beside them keeps it while the user steps.
class UpDownButtons : public QWidget {
    Q_OBJECT
public:
    explicit UpDownButtons(QWidget* parent = nullptr);

    QToolButton* up = nullptr;
    QToolButton* down = nullptr;

signals:
    void stepped(int steps);  // +1 for up, -1 for down
};

#pragma once
#include <QLabel>

// A one-line label that gives up width before its neighbours do: a text longer than its
// room ends in "…" and the whole text becomes its tooltip. text() is always the whole text.
class ElidedLabel final : public QLabel {
public:
    explicit ElidedLabel(QWidget* parent = nullptr);

    QSize minimumSizeHint() const override;
    bool isElided() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

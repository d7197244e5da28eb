#pragma once
#include <QDialog>
#include <QTimer>

class QLabel;

// The floating message: a borderless notice that closes itself after its display time.
// Only one exists at a time; while its timer runs it cannot be dismissed early, and one
// shown with time 0 stays until it is clicked or Enter is pressed on it.
class FrmFloatMsg : public QDialog {
    Q_OBJECT
public:
    static void Show(const QString& text, int milliseconds, bool modal);
    static FrmFloatMsg* Current();

    void InitForm(const QString& text, int milliseconds);
    QLabel* lblMsg = nullptr;
    QTimer Timer1;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    explicit FrmFloatMsg(QWidget* parent = nullptr);
    void closeUnlessTimed();
};

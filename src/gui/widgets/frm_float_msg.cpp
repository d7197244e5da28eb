/*
 * A borderless, pale-yellow notice window that shows one bold, centred line of text and can close
 * itself when its single-shot timer fires. Show() is the only way to create one. It closes any
 * notice still open, parents the new one to the active window, centres it on the primary screen,
 * and then either runs it modally or leaves it on top without blocking. The function-local
 * QPointer holds the live notice; because of WA_DeleteOnClose it reads null once that window is
 * deleted. While the timer runs, clicks and Enter do nothing. After it stops, or if it never
 * started, they close the notice. For example, Show("Saved", 2000, false) ignores clicks for two
 * seconds and then closes itself.
 */
#include "gui/widgets/frm_float_msg.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QVBoxLayout>

namespace {
// A function-local static, so every caller of Show() and Current() shares one pointer. Being a
// QPointer, it needs no manual reset when the notice deletes itself on close.
QPointer<FrmFloatMsg>& current() {
    static QPointer<FrmFloatMsg> window;
    return window;
}
}  // namespace

FrmFloatMsg::FrmFloatMsg(QWidget* parent) : QDialog(parent, Qt::FramelessWindowHint | Qt::Tool) {
    setObjectName(QStringLiteral("FrmFloatMsg"));
    // Closing deletes the window, which is what lets the shared QPointer fall back to null.
    setAttribute(Qt::WA_DeleteOnClose);
    setStyleSheet(QStringLiteral("FrmFloatMsg { background: rgb(255, 255, 225); border: 1px solid rgb(90, 90, 90); }"));
    lblMsg = new QLabel(this);
    lblMsg->setObjectName(QStringLiteral("lblMsg"));
    lblMsg->setAlignment(Qt::AlignCenter);
    QFont font = lblMsg->font();
    font.setPointSize(font.pointSize() + 3);
    font.setBold(true);
    lblMsg->setFont(font);
    // The label covers most of the window, so its presses are caught here and treated like presses
    // on the dialog itself.
    lblMsg->installEventFilter(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(30, 20, 30, 20);
    layout->addWidget(lblMsg);
    Timer1.setSingleShot(true);
    // The timer is single-shot, so this fires at most once per InitForm. Stopping it first makes
    // isActive() false for the rest of the close.
    connect(&Timer1, &QTimer::timeout, this, [this] {
        Timer1.stop();
        close();
    });
}

FrmFloatMsg* FrmFloatMsg::Current() { return current(); }

void FrmFloatMsg::Show(const QString& text, int milliseconds, bool modal) {
    if (current()) current()->close();  // never two at once
    // The active window becomes the parent, so the notice is tied to whatever window the user is
    // working in. It is null when the application has no active window.
    auto* window = new FrmFloatMsg(QApplication::activeWindow());
    // Set before the window runs, so a second Show() issued while this one is up, even from inside
    // its modal loop, can find and close it.
    current() = window;
    window->InitForm(text, milliseconds);
    // The size must be final before centring: the offset comes from the window's own rect.
    window->adjustSize();
    if (const QScreen* screen = QApplication::primaryScreen()) {
        // The window's centre is placed on the centre of the usable screen area, which excludes
        // taskbars and similar.
        window->move(screen->availableGeometry().center() - window->rect().center());
    }
    if (modal) {
        window->exec();
    } else {
        // The flag is set before show(), so the window appears already on top. Modal notices block
        // input instead and do not need it.
        window->setWindowFlag(Qt::WindowStaysOnTopHint);
        window->show();
    }
}

void FrmFloatMsg::InitForm(const QString& text, int milliseconds) {
    // Stopping first means a repeated InitForm restarts the count rather than keeping an older
    // deadline.
    Timer1.stop();
    lblMsg->setText(text);
    // Zero or a negative time starts no timer, so the notice stays until it is clicked or Enter is
    // pressed.
    if (milliseconds > 0) {
        Timer1.setInterval(milliseconds);
        Timer1.start();
    }
}

void FrmFloatMsg::closeUnlessTimed() {
    // An active timer means the display time has not run out, so user dismissal is refused until
    // it does.
    if (!Timer1.isActive()) close();
}

void FrmFloatMsg::mousePressEvent(QMouseEvent*) { closeUnlessTimed(); }

void FrmFloatMsg::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        closeUnlessTimed();
    else if (event->key() != Qt::Key_Escape)
        QDialog::keyPressEvent(event);
}

bool FrmFloatMsg::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lblMsg && event->type() == QEvent::MouseButtonPress) {
        closeUnlessTimed();
        // Returning true keeps the label from handling the press as well.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void FrmFloatMsg::closeEvent(QCloseEvent* event) {
    // Stops the timer on any kind of close, including Show() replacing this notice, so a pending
    // timeout cannot call close() a second time.
    Timer1.stop();
    QDialog::closeEvent(event);
}

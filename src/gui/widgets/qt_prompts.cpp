/*
 * Implements the user-prompt interface with Qt's standard boxes, file and colour dialogs, the
 * popup menu and the floating message. Every box method starts by creating a FocusKeeper, which
 * records the focused widget. It is declared before the box, so it is destroyed after the box, and
 * only then does it hand the focus back. Boxes get the active window as parent and fall back to
 * the program title when no title is given. Cancel is reported as std::nullopt for input and
 * colour, and as an empty string for the file dialogs, as Qt returns one on cancel.
 */
#include "gui/widgets/qt_prompts.h"

#include "core/platform/app_title.h"
#include "gui/widgets/frm_float_msg.h"
#include "gui/widgets/popup_menu.h"

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QUrl>

#include <cstdlib>

namespace {

// Gives the focus back to the control that had it when the box opened; when the answer hid
// or disabled that control meanwhile, to the next one of its window that can take it.
class FocusKeeper {
public:
    // Records the focus at the moment the box is about to open; it is null when no widget has the
    // focus.
    FocusKeeper() : widget_(QApplication::focusWidget()) {}
    ~FocusKeeper() {
        // The QPointer is null if the widget was destroyed while the box was open, and then focus
        // is left alone.
        if (!widget_) return;
        QWidget* target = widget_;
        while (!canTakeFocus(target)) {
            // Walks the tab chain forward. Reaching the starting widget again means no widget in
            // the chain qualifies, so nothing gets the focus.
            target = target->nextInFocusChain();
            if (target == widget_) return;
        }
        target->setFocus();
    }

private:
    bool canTakeFocus(const QWidget* w) const {
        // Only widgets in the same top-level window that are visible, enabled and reachable by Tab
        // qualify, so the focus never jumps into another window.
        return w->window() == widget_->window() && w->isVisible() && w->isEnabled() &&
               (w->focusPolicy() & Qt::TabFocus);
    }
    QPointer<QWidget> widget_;
};

QWidget* activeWindow() { return QApplication::activeWindow(); }

// Every box carries a title: its own, or the program's.
QString boxTitle(const QString& title) { return title.isEmpty() ? gAppTitle : title; }

}  // namespace

void QtPrompts::message(MsgKind kind, const QString& text, const QString& title) {
    FocusKeeper keep;
    // Any kind other than Info, Warning or Error gets a box without an icon.
    const QMessageBox::Icon icon = kind == MsgKind::Info      ? QMessageBox::Information
                                   : kind == MsgKind::Warning ? QMessageBox::Warning
                                   : kind == MsgKind::Error   ? QMessageBox::Critical
                                                              : QMessageBox::NoIcon;
    QMessageBox box(icon, boxTitle(title), text, QMessageBox::Ok, activeWindow());
    box.exec();
}

bool QtPrompts::question(const QString& text, const QString& title, bool defaultYes) {
    FocusKeeper keep;
    QMessageBox box(QMessageBox::Question, boxTitle(title), text, QMessageBox::Yes | QMessageBox::No, activeWindow());
    box.setDefaultButton(defaultYes ? QMessageBox::Yes : QMessageBox::No);
    // Only the Yes button gives true. No, Escape or closing the box all give false.
    return box.exec() == QMessageBox::Yes;
}

std::optional<QString> QtPrompts::input(const QString& prompt, const QString& title, const QString& preset) {
    FocusKeeper keep;
    bool ok = false;
    const QString answer =
        QInputDialog::getText(activeWindow(), boxTitle(title), prompt, QLineEdit::Normal, preset, &ok);
    // Cancel gives nullopt. OK with an empty field gives an empty string, so callers can tell the
    // two apart.
    if (!ok) return std::nullopt;
    return answer;
}

QString QtPrompts::openFile(const QString& title, const QString& filter, const QString& dir) {
    FocusKeeper keep;
    return QFileDialog::getOpenFileName(activeWindow(), boxTitle(title), dir, filter);
}

QString QtPrompts::saveFile(const QString& title, const QString& filter, const QString& suggested) {
    FocusKeeper keep;
    return QFileDialog::getSaveFileName(activeWindow(), boxTitle(title), suggested, filter);
}

std::optional<QColor> QtPrompts::color(const QString& title, const QColor& start) {
    FocusKeeper keep;
    const QColor chosen = QColorDialog::getColor(start, activeWindow(), boxTitle(title));
    // QColorDialog returns an invalid colour on cancel, and that is mapped to nullopt.
    if (!chosen.isValid()) return std::nullopt;
    return chosen;
}

int QtPrompts::popupMenu(QWidget* owner, const QStringList& entries) { return ExecPopupMenu(owner, entries); }

void QtPrompts::floatMessage(const QString& text, int milliseconds, bool modal) {
    FrmFloatMsg::Show(text, milliseconds, modal);
}

// Blocks in the window's own event loop and returns its dialog result code.
int QtPrompts::runModal(QDialog& window) { return window.exec(); }

void QtPrompts::setClipboardText(const QString& text) { QApplication::clipboard()->setText(text); }

void QtPrompts::openPath(const QString& path) { QDesktopServices::openUrl(QUrl::fromLocalFile(path)); }

void QtPrompts::revealFile(const QString& path) {
    // File managers differ in how they select a file; opening its folder works everywhere.
    QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absolutePath()));
}

void QtPrompts::endProgram(int exitCode) {
    // Windows are asked to close first, so their close handlers run. std::exit follows whether or
    // not any window refused.
    QApplication::closeAllWindows();
    std::exit(exitCode);
}

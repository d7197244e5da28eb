#pragma once
#include "core/notices/desk_notice_watch.h"

#include <QFrame>
#include <QList>
#include <QTimer>
#include <memory>

class QComboBox;
class QHBoxLayout;
class QLabel;
class QMenu;
class QSystemTrayIcon;
class QToolButton;

// Desktop notices of one's own work: every few minutes one poll of the requests changed
// since the last look. Each notice goes to the tray icon when the desktop has a tray,
// otherwise into this bar of the main window; clicking it asks for the request to be
// opened. The bar also holds the choice of the interval, stored at once.
class DeskNoticeBar : public QFrame {
    Q_OBJECT
public:
    explicit DeskNoticeBar(QWidget* parent = nullptr);
    ~DeskNoticeBar() override;

    // The first look for the logged-in user, when notices are on; polls follow by the timer.
    void Start();
    // One poll now: the timer's work.
    void PollNow();

    QComboBox* cmbNoticeMinutes = nullptr;
    QLabel* lblNoticeState = nullptr;
    QToolButton* btnNoticeClear = nullptr;
    // The notices shown in the window, newest first (without a tray only).
    QList<QToolButton*> NoticeButtons() const { return buttons_; }
    bool UsesTray() const { return tray_ != nullptr; }

signals:
    void openRequested(qint32 idx);

private:
    void applyMinutes(int minutes);
    void cmbNoticeMinutes_Activated();
    void showNotice(const DeskNotice& notice);
    void showInWindow(const DeskNotice& notice);
    void showInTray(const DeskNotice& notice);
    void clearInWindow();
    bool open(qint32 idx);  // false while a modal window waits for an answer

    std::unique_ptr<DeskNoticeWatch> watch_;
    QTimer timer_;
    bool polling_ = false;
    QHBoxLayout* noticeRow_ = nullptr;
    QList<QToolButton*> buttons_;
    QSystemTrayIcon* tray_ = nullptr;
    QMenu* trayMenu_ = nullptr;
    QList<DeskNotice> trayRecent_;
    qint32 lastTrayIdx_ = 0;
};

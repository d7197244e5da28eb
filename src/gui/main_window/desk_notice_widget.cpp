/*
 * A strip in the main window that polls for changes to one's own requests. The constructor lists
 * the interval choices with their minutes as item data, selects the stored choice, and creates a
 * tray icon when the desktop has a tray. Start and a new interval choice both go through
 * applyMinutes, which creates or keeps a DeskNoticeWatch and starts the timer. Each timeout calls
 * PollNow, which sends every notice either to the tray or to buttons in this bar. Any click on a
 * notice goes through open, which raises the window and emits openRequested unless a modal window
 * is up.
 */
#include "gui/main_window/desk_notice_widget.h"

#include "core/platform/app_title.h"
#include "core/platform/settings_store.h"
#include "core/startup/identity.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QToolButton>

namespace {
const QString kConfig = QStringLiteral("Config");
constexpr int kShownInWindow = 5;  // older notices make room; they are in the list anyway
// The tray menu keeps the ten newest notices, and each balloon stays for 10000 ms.
constexpr int kShownInTrayMenu = 10;
constexpr int kTrayMessageMs = 10000;

// 0 minutes means notices are off; any other value is shown as an every-N-minutes text.
QString choiceText(int minutes) {
    return minutes == 0 ? QStringLiteral("알림 끔") : QStringLiteral("%1분마다").arg(minutes);
}
}  // namespace

DeskNoticeBar::DeskNoticeBar(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("DeskNoticeBar"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 0, 2, 0);
    layout->setSpacing(4);
    layout->addWidget(new QLabel(QStringLiteral("알림:"), this));
    cmbNoticeMinutes = new QComboBox(this);
    cmbNoticeMinutes->setObjectName(QStringLiteral("cmbNoticeMinutes"));
    for (int minutes : NoticeMinuteChoices()) cmbNoticeMinutes->addItem(choiceText(minutes), minutes);
    layout->addWidget(cmbNoticeMinutes);
    lblNoticeState = new QLabel(this);
    layout->addWidget(lblNoticeState);
    noticeRow_ = new QHBoxLayout;
    noticeRow_->setSpacing(2);
    layout->addLayout(noticeRow_);
    layout->addStretch(1);
    btnNoticeClear = new QToolButton(this);
    btnNoticeClear->setText(QStringLiteral("알림 지우기"));
    btnNoticeClear->setAutoRaise(true);
    btnNoticeClear->hide();
    layout->addWidget(btnNoticeClear);
    connect(btnNoticeClear, &QToolButton::clicked, this, &DeskNoticeBar::clearInWindow);

    const int minutes =
        NoticeMinutesFrom(GetSetting(gAppTitle, kConfig, kNoticeMinutesKey, QString::number(kNoticeMinutesDefault)));
    // If the stored value is not one of the choices, findData returns -1 and no item is selected.
    // currentData().toInt() then gives 0, which Start and applyMinutes treat as off.
    cmbNoticeMinutes->setCurrentIndex(cmbNoticeMinutes->findData(minutes));
    connect(cmbNoticeMinutes, &QComboBox::activated, this, &DeskNoticeBar::cmbNoticeMinutes_Activated);
    connect(&timer_, &QTimer::timeout, this, &DeskNoticeBar::PollNow);

    // A bare X server or an offscreen run has no tray: the window shows the notices.
    if (QSystemTrayIcon::isSystemTrayAvailable()) {
        tray_ = new QSystemTrayIcon(QApplication::windowIcon(), this);
        tray_->setToolTip(gAppTitle);
        trayMenu_ = new QMenu(this);
        tray_->setContextMenu(trayMenu_);
        // A balloon click opens the request of the newest balloon shown.
        connect(tray_, &QSystemTrayIcon::messageClicked, this, [this] { open(lastTrayIdx_); });
        tray_->show();
    }
}

DeskNoticeBar::~DeskNoticeBar() = default;

void DeskNoticeBar::Start() {
    if (gUserName.isEmpty()) return;
    applyMinutes(cmbNoticeMinutes->currentData().toInt());
}

// The choice is stored before it is applied, so it persists even when starting the watch fails.
void DeskNoticeBar::cmbNoticeMinutes_Activated() {
    const int minutes = cmbNoticeMinutes->currentData().toInt();
    SaveSetting(gAppTitle, kConfig, kNoticeMinutesKey, QString::number(minutes));
    applyMinutes(minutes);
}

// Turning notices on takes a fresh first look: what changed while they were off is
// not news any more.
void DeskNoticeBar::applyMinutes(int minutes) {
    // Stopping the timer and clearing the state label first means every path starts clean. Turning
    // notices off drops the watch, so turning them on again builds a new one. A watch that is
    // already running is kept when only the interval changes.
    timer_.stop();
    lblNoticeState->clear();
    if (minutes <= 0 || gUserName.isEmpty()) {
        watch_.reset();
        return;
    }
    if (!watch_ || !watch_->started()) {
        watch_ = std::make_unique<DeskNoticeWatch>(NoticeRoleOf(gUserGroup), gUserName);
        if (!watch_->Start()) {
            watch_.reset();
            lblNoticeState->setText(QStringLiteral("알림을 시작하지 못했습니다."));
            return;
        }
    }
    // The timer takes milliseconds, so 5 minutes becomes 5 × 60 × 1000 = 300000. The first poll
    // comes one interval later.
    timer_.start(minutes * 60 * 1000);
}

// A failed poll has been reported by the session once; polling then rests until the
// interval is chosen again, instead of repeating the message every few minutes.
void DeskNoticeBar::PollNow() {
    // The flag keeps a second poll from starting while one runs, for instance when a timeout is
    // delivered during a message box the session shows.
    if (!watch_ || polling_) return;
    polling_ = true;
    const std::optional<QList<DeskNotice>> notices = watch_->Poll();
    polling_ = false;
    if (!notices) {
        timer_.stop();
        watch_.reset();
        lblNoticeState->setText(QStringLiteral("알림 조회 실패: 주기를 다시 고르면 재개합니다."));
        return;
    }
    for (const DeskNotice& notice : *notices) showNotice(notice);
}

// Whether a tray exists is fixed when the bar is built.
void DeskNoticeBar::showNotice(const DeskNotice& notice) {
    if (tray_)
        showInTray(notice);
    else
        showInWindow(notice);
}

void DeskNoticeBar::showInWindow(const DeskNotice& notice) {
    auto* button = new QToolButton(this);
    button->setText(notice.text);
    button->setToolTip(QStringLiteral("클릭하면 요청을 엽니다."));
    button->setAutoRaise(true);
    button->setStyleSheet(QStringLiteral("QToolButton { color: rgb(0, 0, 255); }"));
    // The button goes away only when open succeeds. While a modal window is up, it stays for a
    // later click.
    connect(button, &QToolButton::clicked, this, [this, button, idx = notice.idx] {
        if (!open(idx)) return;
        buttons_.removeOne(button);
        button->deleteLater();
        btnNoticeClear->setVisible(!buttons_.isEmpty());
    });
    noticeRow_->insertWidget(0, button);
    buttons_.prepend(button);
    while (buttons_.size() > kShownInWindow) buttons_.takeLast()->deleteLater();
    btnNoticeClear->show();
    QApplication::alert(window());  // the task bar entry asks for a look
}

void DeskNoticeBar::showInTray(const DeskNotice& notice) {
    lastTrayIdx_ = notice.idx;
    tray_->showMessage(gAppTitle, notice.text, QSystemTrayIcon::Information, kTrayMessageMs);
    trayRecent_.prepend(notice);
    while (trayRecent_.size() > kShownInTrayMenu) trayRecent_.removeLast();
    // The menu is rebuilt from the list each time, newest notice first.
    trayMenu_->clear();
    for (const DeskNotice& recent : trayRecent_)
        trayMenu_->addAction(recent.text, this, [this, idx = recent.idx] { open(idx); });
}

void DeskNoticeBar::clearInWindow() {
    for (QToolButton* button : buttons_) button->deleteLater();
    buttons_.clear();
    btnNoticeClear->hide();
}

// While a modal window (the editor, a message) is open the request waits: the window
// comes to the front and the notice stays where it was.
bool DeskNoticeBar::open(qint32 idx) {
    // An id of 0 or less, such as lastTrayIdx_ before any balloon, opens nothing. The window is
    // raised even when a modal window then blocks the opening.
    if (idx <= 0) return false;
    QWidget* top = window();
    if (top->isMinimized()) top->showNormal();
    top->raise();
    top->activateWindow();
    if (QApplication::activeModalWidget()) return false;
    emit openRequested(idx);
    return true;
}

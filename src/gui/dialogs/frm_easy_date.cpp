/*
 * Builds a dialog for setting a from/to date pair: two masked date boxes, each with step buttons
 * and a calendar picker, plus 27 named-period buttons and 12 back/forward shift buttons. The
 * ranges come from the easy_date_period helpers, and results are written back into the two boxes
 * as "yyyy-mm-dd" text. An event filter on the boxes fills a box on focus-in, checks it on
 * focus-out and turns some keys into focus moves. checkingBox_ stops a check from triggering
 * itself again. 확인 checks both boxes, then copies them to DateFrom/DateTo with Confirmed set.
 * ShowEasyDate reads these fields after the modal run.
 */
#include "gui/dialogs/frm_easy_date.h"

#include "core/platform/clock.h"
#include "core/platform/user_prompts.h"
#include "core/support/easy_date_period.h"
#include "gui/dialogs/frm_calendar.h"
#include "gui/widgets/form_helpers.h"
#include "gui/widgets/up_down_buttons.h"

#include <QApplication>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The index of a caption is the same number that cmdTermCng_Click passes to EasyDatePeriod, so the
// captions must stay in that function's period order.
const QString kPeriodCaptions[kEasyPeriodCount] = {
    QStringLiteral("그제"),      QStringLiteral("어제"),      QStringLiteral("오늘   日"), QStringLiteral("내일"),
    QStringLiteral("지지난주"),  QStringLiteral("지난주"),    QStringLiteral("이번주   "), QStringLiteral("다음주"),
    QStringLiteral("지지난달"),  QStringLiteral("지난달"),    QStringLiteral("이번달 月"), QStringLiteral("다음달"),
    QStringLiteral("지지난해"),  QStringLiteral("지난해"),    QStringLiteral("올해   年"), QStringLiteral("다음해"),
    QStringLiteral("1분기"),     QStringLiteral("2분기"),     QStringLiteral("3분기"),     QStringLiteral("4분기"),
    QStringLiteral("전반기"),    QStringLiteral("후반기"),    QStringLiteral("최근1개월"), QStringLiteral("최근2개월"),
    QStringLiteral("최근3개월"), QStringLiteral("최근6개월"), QStringLiteral("최근1년"),
};

// Shift buttons come in back/forward pairs, so a button's row is index / 2: buttons 0 and 1 are
// the first row and buttons 10 and 11 the last.
const QString kShiftRowLabels[kDateShiftCount / 2] = {
    QStringLiteral("일"), QStringLiteral("주"),   QStringLiteral("월"),
    QStringLiteral("년"), QStringLiteral("분기"), QStringLiteral("반기"),
};

const QString kBadDateTitle = QStringLiteral("날짜입력 확인");
const QString kBadDateText = QStringLiteral("날짜의 입력형식이 잘못 되었거나,          ") + QStringLiteral("\r\n") +
                             QStringLiteral("존재하지 않는 날짜입니다.");

// Not auto-default, so a button that takes the focus does not become the dialog's default and get
// clicked by Enter.
QPushButton* button(const QString& caption, const QString& name, QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

}  // namespace

FrmEasyDate::FrmEasyDate(const QString& dateFrom, const QString& dateTo, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrmEasyDate"));
    setWindowTitle(QStringLiteral("기간 간편설정"));
    // The boxes and buttons must exist before the given dates are put into them.
    buildControls();
    const QString given[2] = {dateFrom, dateTo};
    // A date that does not parse is not shown, and that box keeps its empty mask.
    for (int i = 0; i < 2; ++i)
        if (ParseDateText(given[i]).isValid()) meDate[i]->setText(given[i]);
    markCurrentPeriods();
}

// The layout is built top to bottom: date row, then the period grid beside the shift grid, then
// the buttons. SetFixedSize pins the dialog to the layout's size hint, so the user cannot resize
// it.
void FrmEasyDate::buildControls() {
    cmdOK = button(QStringLiteral("확인(&O)"), QStringLiteral("cmdOK"), this);
    cmdClose = button(QStringLiteral("닫기(&C)"), QStringLiteral("cmdClose"), this);
    connect(cmdOK, &QPushButton::clicked, this, &FrmEasyDate::cmdOK_Click);
    connect(cmdClose, &QPushButton::clicked, this, &FrmEasyDate::cmdClose_Click);

    auto* buttonsRow = new QHBoxLayout;
    buttonsRow->addStretch(1);
    buttonsRow->addWidget(cmdOK);
    buttonsRow->addWidget(cmdClose);

    auto* periods = new QHBoxLayout;
    periods->addLayout(buildPeriodButtons(), 1);
    periods->addSpacing(8);
    periods->addLayout(buildShiftButtons());

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buildDateRow());
    layout->addSpacing(4);
    layout->addLayout(periods);
    layout->addSpacing(4);
    layout->addLayout(buttonsRow);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QLayout* FrmEasyDate::buildDateRow() {
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    for (int i = 0; i < 2; ++i) {
        meDate[i] = new QLineEdit(this);
        meDate[i]->setObjectName(QStringLiteral("meDate_%1").arg(i));
        meDate[i]->setInputMask(QStringLiteral("0000-00-00;_"));  // empty: "____-__-__"
        // Wide enough for a full mask of digits, plus a margin for the frame and cursor.
        meDate[i]->setFixedWidth(meDate[i]->fontMetrics().horizontalAdvance(QStringLiteral("0000-00-00")) + 16);
        meDate[i]->installEventFilter(this);
        udMvDay[i] = new UpDownButtons(this);
        udMvDay[i]->setObjectName(QStringLiteral("udMvDay_%1").arg(i));
        // The captured index sends both step controls to one handler with the index of their own
        // box.
        connect(udMvDay[i], &UpDownButtons::stepped, this, [this, i](int days) { udMvDay_Change(i, days); });
        cmdCaln[i] = button(QStringLiteral("..."), QStringLiteral("cmdCaln_%1").arg(i), this);
        // The width is taken from the height, so the button comes out about square.
        cmdCaln[i]->setFixedWidth(cmdCaln[i]->sizeHint().height() + 4);
        connect(cmdCaln[i], &QPushButton::clicked, this, [this, i] { cmdCaln_Click(i); });
        if (i == 1) row->addWidget(new QLabel(QStringLiteral("~"), this));
        row->addWidget(meDate[i]);
        row->addWidget(udMvDay[i]);
        row->addWidget(cmdCaln[i]);
    }
    row->addStretch(1);
    QWidget::setTabOrder(meDate[0], meDate[1]);  // Enter in the from box goes on to the to box
    return row;
}

// Four buttons a row for day, week, month, year and quarter; the half-years share a row;
// the recent periods take the last row.
QLayout* FrmEasyDate::buildPeriodButtons() {
    // The grid has 20 columns so that rows of four, two and five buttons can all divide it.
    auto* grid = new QGridLayout;
    grid->setSpacing(2);
    for (int i = 0; i < kEasyPeriodCount; ++i) {
        cmdTermCng[i] = button(kPeriodCaptions[i], QStringLiteral("cmdTermCng_%1").arg(i), this);
        connect(cmdTermCng[i], &QPushButton::clicked, this, [this, i] { cmdTermCng_Click(i); });
    }
    // Each button spans 5 columns, four to a row. For example, button 13 lands on row 3 at column
    // (13 % 4) * 5 = 5.
    for (int i = 0; i < 20; ++i) grid->addWidget(cmdTermCng[i], i / 4, (i % 4) * 5, 1, 5);
    // The two half-year buttons take 10 columns each on row 5.
    grid->addWidget(cmdTermCng[20], 5, 0, 1, 10);
    grid->addWidget(cmdTermCng[21], 5, 10, 1, 10);
    // The recent periods take 4 columns each on row 6. For example, button 26 starts at column (26
    // - 22) * 4 = 16.
    for (int i = 22; i < kEasyPeriodCount; ++i) grid->addWidget(cmdTermCng[i], 6, (i - 22) * 4, 1, 4);
    return grid;
}

// Even indices are back buttons in column 0 and odd indices forward buttons in column 2, with the
// row label between them. For example, index 5 is the forward button on row 2.
QLayout* FrmEasyDate::buildShiftButtons() {
    auto* grid = new QGridLayout;
    grid->setSpacing(2);
    for (int i = 0; i < kDateShiftCount; ++i) {
        const bool back = i % 2 == 0;
        cmdMvDate[i] =
            button(back ? QStringLiteral("◀") : QStringLiteral("▶"), QStringLiteral("cmdMvDate_%1").arg(i), this);
        cmdMvDate[i]->setFixedWidth(cmdMvDate[i]->sizeHint().height() + 4);
        connect(cmdMvDate[i], &QPushButton::clicked, this, [this, i] { cmdMvDate_Click(i); });
        grid->addWidget(cmdMvDate[i], i / 2, back ? 0 : 2);
    }
    for (int row = 0; row < kDateShiftCount / 2; ++row) {
        auto* label = new QLabel(kShiftRowLabels[row], this);
        label->setAlignment(Qt::AlignCenter);
        grid->addWidget(label, row, 1);
    }
    // The stretch on the row below the last one keeps the shift rows at the top when the period
    // grid is taller.
    grid->setRowStretch(kDateShiftCount / 2, 1);
    return grid;
}

// Today's quarter and half-year stand out.
void FrmEasyDate::markCurrentPeriods() {
    // Today is read once, so both marked buttons refer to the same date.
    const QDate today = Today();
    for (int index : {CurrentQuarterButton(today), CurrentHalfYearButton(today)}) {
        QFont font = cmdTermCng[index]->font();
        font.setBold(true);
        cmdTermCng[index]->setFont(font);
    }
}

// The range is worked out from today, not from the boxes, and both boxes are overwritten.
void FrmEasyDate::cmdTermCng_Click(int index) {
    const DateRange period = EasyDatePeriod(index, Today());
    meDate[0]->setText(DateText(period.from));
    meDate[1]->setText(DateText(period.to));
}

void FrmEasyDate::cmdMvDate_Click(int index) {
    // The checks stop at the first invalid box: it gets the message and the focus, and the other
    // box is not checked.
    if (!checkDateBox(0) || !checkDateBox(1)) return;
    const std::optional<DateRange> moved =
        ShiftDateRange(index, {ParseDateText(meDate[0]->text()), ParseDateText(meDate[1]->text())});
    // When the helper gives no range, both boxes stay as they were.
    if (!moved) return;
    meDate[0]->setText(DateText(moved->from));
    meDate[1]->setText(DateText(moved->to));
}

void FrmEasyDate::udMvDay_Change(int index, int days) {
    // The box's text is replaced by whatever StepDateText derives from that text, the step and
    // today.
    meDate[index]->setText(StepDateText(meDate[index]->text(), days, Today()));
}

void FrmEasyDate::cmdCaln_Click(int index) {
    const QDate typed = ParseDateText(meDate[index]->text());
    // The calendar opens on the typed date when there is one, and otherwise on today.
    FrmCalendar calendar(typed.isValid() ? typed : Today(), this);
    // The popup's top-left corner is placed at the button's top-right corner, in screen
    // coordinates.
    calendar.move(cmdCaln[index]->mapToGlobal(QPoint(cmdCaln[index]->width(), 0)));
    // A valid ChosenDate is also required, since it stays invalid when no day was clicked.
    if (prompts().runModal(calendar) == QDialog::Accepted && calendar.ChosenDate.isValid())
        meDate[index]->setText(DateText(calendar.ChosenDate));
}

// A box left empty (it was never entered) must not reach the caller as a date.
void FrmEasyDate::cmdOK_Click() {
    // Both boxes are checked the same way as for a shift, so an empty or impossible date is never
    // handed back.
    if (!checkDateBox(0) || !checkDateBox(1)) return;
    // Confirmed is set before accept, so ShowEasyDate finds it set once runModal returns.
    Confirmed = true;
    DateFrom = meDate[0]->text();
    DateTo = meDate[1]->text();
    accept();
}

void FrmEasyDate::cmdClose_Click() { reject(); }

// checkingBox_ is held while the message is up and the focus is put back. The focus changes these
// cause then skip dateBoxFocusOut, so the message does not appear again.
bool FrmEasyDate::checkDateBox(int index) {
    if (ParseDateText(meDate[index]->text()).isValid()) return true;
    checkingBox_ = true;
    MsgInfo(kBadDateText, kBadDateTitle);
    meDate[index]->setFocus();
    checkingBox_ = false;
    return false;
}

void FrmEasyDate::dateBoxFocusOut(int index, Qt::FocusReason reason) {
    // A box, calendar or another window taking the focus is not the user leaving the box.
    if (checkingBox_ || reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return;
    // Closing needs no valid date, and 확인 checks both boxes itself: checking here too would
    // show the message twice and let the click confirm the today put into the box.
    const QWidget* next = QApplication::focusWidget();
    if (next == cmdClose || next == cmdOK) return;
    // Any other move, such as Tab to the other box, checks the box that was left.
    checkDateBox(index);
}

// Only the two date boxes are watched, and i tells which one sent the event.
bool FrmEasyDate::eventFilter(QObject* watched, QEvent* event) {
    for (int i = 0; i < 2; ++i) {
        if (watched != meDate[i]) continue;
        switch (event->type()) {
        case QEvent::FocusIn:
            // The box's text is replaced by what DateTextOrToday makes of it and today.
            meDate[i]->setText(DateTextOrToday(meDate[i]->text(), Today()));
            // After the box has placed its cursor for the click or key that focused it.
            QTimer::singleShot(0, this, SelectActiveText);
            break;
        case QEvent::FocusOut: dateBoxFocusOut(i, static_cast<QFocusEvent*>(event)->reason()); break;
        case QEvent::KeyPress:
            // When KeyAsTab takes the key, the event is consumed so the box never gets it.
            if (KeyAsTab(static_cast<QKeyEvent*>(event)->key())) return true;
            break;
        default: break;
        }
    }
    // All other events, and every event from other objects, go on to the base class.
    return QDialog::eventFilter(watched, event);
}

// The caller's strings change only when the dialog was confirmed. Closing or Escape leaves
// Confirmed false.
bool ShowEasyDate(QWidget* owner, QString& dateFrom, QString& dateTo) {
    FrmEasyDate window(dateFrom, dateTo, owner);
    prompts().runModal(window);
    if (!window.Confirmed) return false;
    dateFrom = window.DateFrom;
    dateTo = window.DateTo;
    return true;
}

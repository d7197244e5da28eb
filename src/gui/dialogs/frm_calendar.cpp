/*
 * Shows a frameless popup month calendar opened on a given date; clicking or activating a day
 * stores it in ChosenDate and accepts, so callers read ChosenDate only after an Accepted result.
 */
#include "gui/dialogs/frm_calendar.h"

#include <QCalendarWidget>
#include <QVBoxLayout>

FrmCalendar::FrmCalendar(const QDate& shown, QWidget* parent) : QDialog(parent, Qt::Popup) {
    setObjectName(QStringLiteral("FrmCalendar"));
    calMonth = new QCalendarWidget(this);
    calMonth->setObjectName(QStringLiteral("calMonth"));
    calMonth->setLocale(QLocale(QLocale::Korean, QLocale::SouthKorea));  // whatever the machine's locale
    calMonth->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calMonth->setSelectedDate(shown);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->addWidget(calMonth);
    // Both signals lead to chooseDay, so a mouse click and Enter on the highlighted day behave
    // alike.
    connect(calMonth, &QCalendarWidget::clicked, this, &FrmCalendar::chooseDay);
    connect(calMonth, &QCalendarWidget::activated, this, &FrmCalendar::chooseDay);
    calMonth->setFocus();
}

void FrmCalendar::chooseDay(const QDate& day) {
    ChosenDate = day;
    accept();
}

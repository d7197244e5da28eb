#pragma once
#include <QDate>
#include <QDialog>

class QCalendarWidget;

// A month calendar for picking one date: a click or Enter on a day chooses it and closes,
// Escape closes without a choice.
class FrmCalendar : public QDialog {
    Q_OBJECT
public:
    explicit FrmCalendar(const QDate& shown, QWidget* parent = nullptr);

    QCalendarWidget* calMonth = nullptr;
    QDate ChosenDate;  // invalid until a day is chosen

public slots:
    void chooseDay(const QDate& day);
};

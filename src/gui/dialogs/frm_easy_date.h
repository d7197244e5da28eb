#pragma once
#include <QDialog>

class QLineEdit;
class QPushButton;
class UpDownButtons;

// Quick setting of a from/to date pair: named periods, shifts by day to half-year, typed
// or picked dates. The pair is handed back through Confirmed, DateFrom and DateTo, which the
// caller reads after the window has closed and applies only when Confirmed.
class FrmEasyDate : public QDialog {
    Q_OBJECT
public:
    // Each date is taken over only when it is a valid "yyyy-mm-dd" text.
    FrmEasyDate(const QString& dateFrom, const QString& dateTo, QWidget* parent = nullptr);

    bool Confirmed = false;
    QString DateFrom;
    QString DateTo;

    QLineEdit* meDate[2] = {};
    UpDownButtons* udMvDay[2] = {};
    QPushButton* cmdCaln[2] = {};
    QPushButton* cmdTermCng[27] = {};
    QPushButton* cmdMvDate[12] = {};
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdClose = nullptr;

public slots:
    void cmdTermCng_Click(int index);
    void cmdMvDate_Click(int index);
    void udMvDay_Change(int index, int days);
    void cmdCaln_Click(int index);
    void cmdOK_Click();
    void cmdClose_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    QLayout* buildDateRow();
    QLayout* buildPeriodButtons();
    QLayout* buildShiftButtons();
    void markCurrentPeriods();
    // False, with the message and the focus in the box, when box `index` holds no valid date.
    bool checkDateBox(int index);
    void dateBoxFocusOut(int index, Qt::FocusReason reason);

    bool checkingBox_ = false;
};

// Opens the dialog modally on `dateFrom`/`dateTo` and writes the confirmed pair back;
// false when the user closed it without confirming.
bool ShowEasyDate(QWidget* owner, QString& dateFrom, QString& dateTo);

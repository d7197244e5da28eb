#pragma once
#include <QColor>
#include <QDate>
#include <QDialog>

class QComboBox;
class QDateEdit;
class QLabel;
class QPlainTextEdit;
class QPushButton;

struct DiaryEntry;

// Writes or edits the work-diary entry of the request open in the editor. The editor
// builds it with the request's date (invalid when its date box is empty) and product code,
// then either inserts the request's texts into a new entry or loads the entry its diary
// button already holds with DispRec, and runs it modally. After a new entry was written,
// SavedRecKey holds its number and SavedButtonColor the colour the diary button takes.
class frmBizSave : public QDialog {
    Q_OBJECT
public:
    frmBizSave(const QDate& requestDate, qint32 productCode, QWidget* parent = nullptr);

    qint32 SavedRecKey = 0;   // 0: no entry was written
    QColor SavedButtonColor;  // invalid: the button keeps its colour

    QLabel* lblRecKey = nullptr;
    QDateEdit* dpWritedate = nullptr;
    QComboBox* cmbGrade = nullptr;
    QPlainTextEdit* txtMemo = nullptr;
    QPushButton* btnSave = nullptr;
    QPushButton* btnClear = nullptr;
    QPushButton* btnClose = nullptr;

    // Loads an existing entry for editing.
    void DispRec(qint32 seq);
    // Puts the request's three texts at the memo's cursor, each on a line of its own.
    void InsertRequestTexts(const QString& text0, const QString& text1, const QString& text2);

public slots:
    void btnSave_Click();
    void btnClear_Click();
    void btnClose_Click();
    void cmbGrade_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    DiaryEntry readEntry() const;
    void insertEntry(const DiaryEntry& entry);
    void updateEntry(qint32 seq, const DiaryEntry& entry);

    qint32 productCode_ = 0;
};

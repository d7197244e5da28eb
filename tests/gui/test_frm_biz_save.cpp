// The work-diary window against the seeded database: new entries with their product row,
// editing an entry, texts that need escaping, and every refusal and failure it reports.
#include "core/db/session.h"
#include "core/platform/clock.h"
#include "gui/diary/frm_biz_save.h"
#include "support/fixture_test.h"
#include "support/main_window_fixture.h"
#include "support/scripted_prompts.h"
#include "support/test_database.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

const QString kSaved = QStringLiteral("자료가 저장되었습니다.");
const QString kSaveFailed = QStringLiteral("저장중 오류가 발생하였습니다.");
const QString kUpdated = QStringLiteral("자료가 수정되었습니다.");
const QString kUpdateFailed = QStringLiteral("수정된 내용이 없거나, 오류가 발생하였습니다.");
// A query failure shows this session error before the form's own save-failure message.
const QString kSessionError = QStringLiteral("in procedure query of Module cMySQL");
// Written as partcode in the diary_part row of each new entry.
const qint32 kProduct = 46;
const qint32 kSeededEntry = 69;  // kimcs, grade 1, a note of four CR LF lines
// The memo a new window starts with; it is stored with CR LF line ends.
const QString kTemplate = QStringLiteral("[신규]\n  1.\n[개선]\n  1.\n  2.\n[기타]\n  1.");

// An empty condition counts every diary row.
qint32 diaryCount() { return SqlCount(QStringLiteral("diary"), QString()); }

QString stored(const QString& column, qint32 seq) {
    // Column name and seq are formatted straight into the query.
    return SqlGetValue(QStringLiteral("SELECT %1 FROM diary WHERE seq = %2").arg(column).arg(seq));
}

// Key clicks and focus checks need the window to be active.
void show(frmBizSave& window) {
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

}  // namespace

class TestFrmBizSave : public FixtureTest {
    Q_OBJECT

public:
    // The fixture logs in as kimcs, and new entries are stored with kimcs as writer.
    TestFrmBizSave() : FixtureTest(QStringLiteral("kimcs")) {}

private slots:
    void newWindow_data() {
        QTest::addColumn<QDate>("requestDate");
        QTest::addColumn<QDate>("expected");
        QTest::newRow("request date") << QDate(2026, 3, 9) << QDate(2026, 3, 9);
        // With no request date, the window shows today as given by the clock override.
        QTest::newRow("no request date: today") << QDate() << QDate(2026, 5, 20);
    }
    void newWindow() {
        QFETCH(QDate, requestDate);
        QFETCH(QDate, expected);
        SetClockOverride(QDateTime(QDate(2026, 5, 20), QTime(9, 0)));
        frmBizSave window(requestDate, kProduct);
        QCOMPARE(window.windowTitle(), QStringLiteral("업무일지 저장"));
        QCOMPARE(window.lblRecKey->text(), QStringLiteral("0"));
        QCOMPARE(window.dpWritedate->date(), expected);
        QCOMPARE(window.cmbGrade->currentIndex(), 0);
        // Four grades, with index 0 selected by default.
        QCOMPARE(window.cmbGrade->count(), 4);
        QCOMPARE(window.txtMemo->toPlainText(), kTemplate);
        QCOMPARE(window.btnSave->text(), QStringLiteral("저장(&S) F2"));
        QCOMPARE(window.btnClear->text(), QStringLiteral("내용삭제(&D)"));
        QCOMPARE(window.btnClose->text(), QStringLiteral("닫기(&C)"));
    }

    void newEntryWritesDiaryAndProductRow() {
        ScriptedPrompts door;
        const qint32 before = diaryCount();
        frmBizSave window(QDate(2026, 3, 9), kProduct);
        window.InsertRequestTexts(QStringLiteral("한빛상사"), QStringLiteral("전표 오류"), QStringLiteral("수정 배포"));
        // The grade index is stored as the secret column, here "2".
        window.cmbGrade->setCurrentIndex(2);
        show(window);
        door.expectFloat(kSaved);
        QTest::mouseClick(window.btnSave, Qt::LeftButton);
        QVERIFY(door.allConsumed());

        QCOMPARE(window.result(), int(QDialog::Accepted));
        QCOMPARE(diaryCount(), before + 1);
        // SavedRecKey holds the new seq, which also appears in lblRecKey.
        const qint32 seq = window.SavedRecKey;
        QVERIFY(seq > kSeededEntry);
        QCOMPARE(window.lblRecKey->text(), QString::number(seq));
        // A new entry sets SavedButtonColor to yellow.
        QCOMPARE(window.SavedButtonColor, QColor(255, 255, 0));
        QCOMPARE(stored("writedate", seq), QStringLiteral("2026-03-09"));
        QCOMPARE(stored("writer", seq), QStringLiteral("kimcs"));
        QCOMPARE(stored("secret", seq), QStringLiteral("2"));
        // The request's texts stand before the template, at the cursor.
        QCOMPARE(stored("note", seq), QString("한빛상사\n전표 오류\n수정 배포\n" + kTemplate).replace("\n", "\r\n"));
        // Exactly one product row links the entry to kProduct.
        QCOMPARE(SqlCount("diary_part", QString("diaryseq = %1").arg(seq)), 1);
        QCOMPARE(SqlGetValue(QString("SELECT partcode FROM diary_part WHERE diaryseq = %1").arg(seq)),
                 QString::number(kProduct));
    }

    void existingEntryIsUpdatedNeverInsertedAgain() {
        ScriptedPrompts door;
        const qint32 before = diaryCount();
        frmBizSave window(QDate(2026, 3, 9), kProduct);
        // DispRec loads the entry and puts the title into edit mode.
        window.DispRec(kSeededEntry);
        QCOMPARE(window.windowTitle(), QStringLiteral("업무일지 -『 수정』"));
        QCOMPARE(window.lblRecKey->text(), QString::number(kSeededEntry));
        QCOMPARE(window.dpWritedate->date(), QDate::fromString(stored("writedate", kSeededEntry), "yyyy-MM-dd"));
        QCOMPARE(window.cmbGrade->currentIndex(), 1);
        // The stored note uses CR LF, and the editor shows it with LF.
        QCOMPARE(window.txtMemo->toPlainText(), stored("note", kSeededEntry).replace("\r\n", "\n"));

        show(window);
        window.cmbGrade->setCurrentIndex(3);
        window.dpWritedate->setDate(QDate(2026, 4, 1));
        window.txtMemo->appendPlainText(QStringLiteral("- 추가 확인"));
        door.expectFloat(kUpdated);
        // F2 sent to the memo still saves.
        QTest::keyClick(window.txtMemo, Qt::Key_F2);  // F2 saves from anywhere in the window
        QVERIFY(door.allConsumed());

        QCOMPARE(window.result(), int(QDialog::Accepted));
        QCOMPARE(diaryCount(), before);
        // An update leaves SavedRecKey at 0 and SavedButtonColor invalid.
        QCOMPARE(window.SavedRecKey, 0);  // the editor's button already holds this entry
        QVERIFY(!window.SavedButtonColor.isValid());
        QVERIFY(stored("note", kSeededEntry).endsWith("\r\n- 추가 확인"));
        QCOMPARE(stored("secret", kSeededEntry), QStringLiteral("3"));
        QCOMPARE(stored("writedate", kSeededEntry), QStringLiteral("2026-04-01"));
        // The update adds no second product row.
        QCOMPARE(SqlCount("diary_part", QString("diaryseq = %1").arg(kSeededEntry)), 1);
    }

    void textRoundTrips_data() {
        QTest::addColumn<QString>("memo");
        // Each text must survive both an insert and an update unchanged.
        QTest::newRow("quotes") << "업체 '한빛' 요청 \"긴급\" 처리";
        QTest::newRow("backslashes") << "경로 C:\\업무\\일지\\ 끝\\";
        QTest::newRow("escape look-alikes") << "\\' \\\\' ''\\n 똠햏";
        QTest::newRow("lines and inner blanks") << "[신규]\n  1. 'a'\n\n  2. b\\";
    }
    void textRoundTrips() {
        QFETCH(QString, memo);
        ScriptedPrompts door;
        frmBizSave writer(QDate(2026, 3, 9), kProduct);
        writer.txtMemo->setPlainText(memo);
        door.expectFloat(kSaved);
        // The handler is called directly, so the window need not be shown.
        writer.btnSave_Click();

        frmBizSave reader(QDate(), kProduct);
        reader.DispRec(writer.SavedRecKey);
        QCOMPARE(reader.txtMemo->toPlainText(), memo);

        // Saved again through the update, the text still comes back unchanged.
        reader.txtMemo->setPlainText(memo + "\n'\\");
        door.expectFloat(kUpdated);
        reader.btnSave_Click();
        frmBizSave again(QDate(), kProduct);
        again.DispRec(writer.SavedRecKey);
        QCOMPARE(again.txtMemo->toPlainText(), memo + "\n'\\");
        QVERIFY(door.allConsumed());
    }

    void emptyMemoIsRefused_data() {
        QTest::addColumn<bool>("existing");
        QTest::newRow("new entry") << false;
        QTest::newRow("existing entry") << true;
    }
    void emptyMemoIsRefused() {
        QFETCH(bool, existing);
        ScriptedPrompts door;
        const QString note = stored("note", kSeededEntry);
        const qint32 before = diaryCount();
        frmBizSave window(QDate(2026, 3, 9), kProduct);
        if (existing) window.DispRec(kSeededEntry);
        show(window);
        // Text made only of spaces, tabs and line breaks counts as empty.
        window.txtMemo->setPlainText(" \n\t  \n ");
        window.btnSave->setFocus();
        door.expectMessage(QStringLiteral("업무내용이 입력되지 않았습니다."));
        QTest::mouseClick(window.btnSave, Qt::LeftButton);
        QVERIFY(door.allConsumed());
        QVERIFY(window.isVisible());
        // After the refusal, focus goes back to the memo.
        QCOMPARE(QApplication::focusWidget(), window.txtMemo);
        QCOMPARE(diaryCount(), before);
        QCOMPARE(stored("note", kSeededEntry), note);
    }

    void unchangedOrVanishedEntryReportsTheUpdateError() {
        ScriptedPrompts door;
        const qint32 before = diaryCount();
        frmBizSave window(QDate(), kProduct);
        window.DispRec(kSeededEntry);
        show(window);
        door.expectMessage(kUpdateFailed);
        // Saving unchanged values changes no row, which is reported the same way as a vanished
        // entry.
        QTest::mouseClick(window.btnSave, Qt::LeftButton);  // same values: no row changes
        QVERIFY(door.allConsumed());
        QVERIFY(window.isVisible());

        // The row is deleted through a root connection, outside the form's session.
        QVERIFY(TestDatabase::RootExec(QString("DELETE FROM diary WHERE seq = %1;").arg(kSeededEntry)));
        window.txtMemo->appendPlainText("x");
        door.expectMessage(kUpdateFailed);
        QTest::mouseClick(window.btnSave, Qt::LeftButton);
        QVERIFY(door.allConsumed());
        QVERIFY(window.isVisible());
        // The update does not fall back to an insert.
        QCOMPARE(diaryCount(), before - 1);  // never written as a new entry
    }

    void failedInsertKeepsTheWindowAndLeavesNoEntry_data() {
        QTest::addColumn<QString>("breakTable");
        QTest::newRow("diary") << "diary";
        QTest::newRow("product row") << "diary_part";
    }
    void failedInsertKeepsTheWindowAndLeavesNoEntry() {
        QFETCH(QString, breakTable);
        ScriptedPrompts door;
        const qint32 before = diaryCount();
        // Renaming the table makes the form's query fail.
        QVERIFY(TestDatabase::RootExec(QString("RENAME TABLE %1 TO %1_gone;").arg(breakTable)));
        frmBizSave window(QDate(2026, 3, 9), kProduct);
        show(window);
        door.expectMessage(kSessionError).expectMessage(kSaveFailed);
        QTest::mouseClick(window.btnSave, Qt::LeftButton);
        QVERIFY(door.allConsumed());
        // The table is restored before the checks, so a failed check cannot leave it missing for
        // later tests.
        QVERIFY(TestDatabase::RootExec(QString("RENAME TABLE %1_gone TO %1;").arg(breakTable)));

        QVERIFY(window.isVisible());
        QCOMPARE(window.lblRecKey->text(), QStringLiteral("0"));
        QCOMPARE(window.SavedRecKey, 0);
        QVERIFY(!window.SavedButtonColor.isValid());
        // Without its product row the entry would be saved yet never counted: none is left.
        QCOMPARE(diaryCount(), before);
    }

    void clearAsksFirst_data() {
        QTest::addColumn<bool>("yes");
        QTest::newRow("yes") << true;
        QTest::newRow("no") << false;
    }
    void clearAsksFirst() {
        QFETCH(bool, yes);
        ScriptedPrompts door;
        frmBizSave window(QDate(), kProduct);
        show(window);
        // Yes clears the memo to empty; no leaves the template.
        door.expectQuestion(QStringLiteral("업무내용을 정말 지울까요?"), yes);
        QTest::mouseClick(window.btnClear, Qt::LeftButton);
        QVERIFY(door.allConsumed());
        QCOMPARE(window.txtMemo->toPlainText(), yes ? QString() : kTemplate);
    }

    void closeWritesNothing() {
        ScriptedPrompts door;
        const qint32 before = diaryCount();
        frmBizSave window(QDate(), kProduct);
        show(window);
        // Closing rejects the dialog and writes nothing.
        QTest::mouseClick(window.btnClose, Qt::LeftButton);
        QCOMPARE(window.result(), int(QDialog::Rejected));
        QVERIFY(!window.isVisible());
        QCOMPARE(diaryCount(), before);
        QCOMPARE(window.SavedRecKey, 0);
    }

    void gradeColourAndEnter() {
        frmBizSave window(QDate(), kProduct);
        show(window);
        const auto textColour = [&] { return window.cmbGrade->palette().color(QPalette::ButtonText); };
        // Grade 0 shows blue text, and the next grade shows black.
        QCOMPARE(textColour(), QColor(0, 0, 255));
        window.cmbGrade->setFocus();
        QTest::keyClick(window.cmbGrade, Qt::Key_Down);
        QCOMPARE(window.cmbGrade->currentIndex(), 1);
        QCOMPARE(textColour(), QColor(Qt::black));
        QTest::keyClick(window.cmbGrade, Qt::Key_Up);
        QCOMPARE(textColour(), QColor(0, 0, 255));
        // Return on the combo moves focus to the memo without changing the grade.
        QTest::keyClick(window.cmbGrade, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), window.txtMemo);
        QCOMPARE(window.cmbGrade->currentIndex(), 0);
    }
};

QTEST_MAIN(TestFrmBizSave)
#include "test_frm_biz_save.moc"

// The request editor's side commands against the seeded database, offscreen: taking a
// request over, the completion-time presets, the priority marks, the test build and the
// head's memo written at once, copying a request, request numbers, help texts and the
// tools each user gets.
#include "core/db/reference_lists.h"
#include "core/db/session.h"
#include "core/editor/issue_copy.h"
#include "core/editor/issue_editor_side_commands.h"
#include "core/editor/issue_save_statement.h"
#include "core/platform/clock.h"
#include "gui/editor/frm_save.h"
#include "gui/widgets/combo_helpers.h"
#include "support/fixture_test.h"
#include "support/main_window_fixture.h"
#include "support/scripted_prompts.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

// qobject_cast returns null when that field is not a plain-text box; here it is used for the
// answer (2) and the memo (6).
QPlainTextEdit* textBox(frmSave& e, int i) { return qobject_cast<QPlainTextEdit*>(e.txtField[i]); }

// The caret at the end of the answer, as after typing it.
void caretToEnd(frmSave& e) { textBox(e, 2)->moveCursor(QTextCursor::End); }

}  // namespace

// Every editor is opened through the fixture as the given login, on the given request number.
class TestFrmSaveSideCommands : public FixtureTest {
    Q_OBJECT
    std::unique_ptr<frmSave> openEditor(const QString& user, qint32 idx) { return fixture->OpenShownEditor(user, idx); }

private slots:
    // One row per login, describing which editor tools that role sees or may use on request 5.
    void toolsPerUser_data() {
        QTest::addColumn<QString>("user");
        QTest::addColumn<bool>("developerTools");  // btnMy, btnTestVer, btnCopy(1)
        QTest::addColumn<bool>("headTools");       // btnPrio, btnCopy(0), split templates
        QTest::addColumn<bool>("customerSelf");
        QTest::addColumn<bool>("memoEnabled");
        QTest::addColumn<bool>("myDev");  // request 5 is somebody else's
        QTest::newRow("developer") << "kimcs" << true << false << false << false << true;
        QTest::newRow("head of development") << "pqa" << true << true << false << true << true;
        QTest::newRow("consulting team leader") << "tlm" << false << false << true << true << false;
        QTest::newRow("staff") << "parksj" << false << false << false << false << false;
    }
    void toolsPerUser() {
        QFETCH(QString, user);
        QFETCH(bool, developerTools);
        QFETCH(bool, headTools);
        QFETCH(bool, customerSelf);
        QFETCH(bool, memoEnabled);
        QFETCH(bool, myDev);
        ScriptedPrompts door;
        // All four users open the same request, so only the role changes between rows.
        auto e = openEditor(user, 5);
        QVERIFY(e);
        QCOMPARE(e->btnMy->isVisible(), developerTools);
        QCOMPARE(e->btnTestVer->isVisible(), developerTools);
        QCOMPARE(e->btnCopy[1]->isVisible(), developerTools);
        QCOMPARE(e->lblCopyedSEQ->isVisible(), developerTools);
        QCOMPARE(e->btnCopy[0]->isVisible(), headTools);
        QCOMPARE(e->btnPrio[1]->isEnabled(), headTools);
        // The assignment-split template is offered only to the head of development.
        QCOMPARE(e->cmbTemplate->findText(QStringLiteral("* 담당분할(김철수 #)")) >= 0, headTools);
        // The template list starts with the first of AnswerTemplates for every role.
        QCOMPARE(e->cmbTemplate->itemText(0), AnswerTemplates().first());
        QCOMPARE(e->btnCustomerSelf->isVisible(), customerSelf);
        // The memo frame is always shown, but only some roles may edit it.
        QVERIFY(e->frm_memo->isVisible());
        QCOMPARE(e->frm_memo->isEnabled(), memoEnabled);
        QCOMPARE(e->btnMyDev->isVisible(), myDev);
        QVERIFY(e->btnMyName[0]->isVisible());
        // The copy area stays hidden until a copy button is pressed.
        QVERIFY(!e->fraCopyArea->isVisible());
    }

    // Request 5 is undecided and somebody else's, request 1 is decided, request 11 is mine.
    void takeOverOnlyUndecided_data() {
        QTest::addColumn<int>("idx");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QString>("developerAfter");
        // An empty refusal means the take-over is allowed, and the editor then asks whether to
        // save at once.
        QTest::newRow("undecided") << 5 << ""
                                   << "김철수";
        QTest::newRow("feasibility decided") << 1 << "가능여부가 [미정]인 경우만"
                                             << "홍길동";
        QTest::newRow("already mine") << 11 << "이미 내 담당건입니다."
                                      << "김철수";
    }
    void takeOverOnlyUndecided() {
        QFETCH(int, idx);
        QFETCH(QString, refusal);
        QFETCH(QString, developerAfter);
        ScriptedPrompts door;
        auto e = openEditor(QStringLiteral("kimcs"), idx);
        QVERIFY(e);
        if (refusal.isEmpty())
            door.expectQuestion(kTakeOverSaveQuestion, false);
        else
            door.expectMessage(refusal);
        e->btnMy->click();
        QVERIFY(door.allConsumed());
        // The developer combo shows the new developer on success and the old one after a refusal.
        QCOMPARE(e->cmbUsers[0]->currentText(), developerAfter);
        if (refusal.isEmpty()) {
            QVERIFY(e->IsDirty);
            // Once the request is taken over, the status combo in area 1 becomes usable by the new
            // developer.
            QVERIFY(e->fraArea[1]->findChild<QComboBox*>(QStringLiteral("cmbField_1"))->isEnabled());
        }
    }

    void takeOverSavesAtOnce() {
        ScriptedPrompts door;
        auto e = openEditor(QStringLiteral("kimcs"), 5);
        QVERIFY(e);
        // Answering true saves at once, which shows as the floating notice and the stored worker.
        door.expectQuestion(kTakeOverSaveQuestion, true).expectFloat(QStringLiteral("자료를 저장하였습니다."));
        e->btnMy->click();
        QVERIFY(door.allConsumed());
        QVERIFY(e->param);
        QCOMPARE(IssueColumn(5, "worker"), QStringLiteral("김철수"));
    }

    void requestFillIns() {
        ScriptedPrompts door;
        // Request number 0 opens the editor on a new, empty request.
        auto e = openEditor(QStringLiteral("parksj"), 0);
        QVERIFY(e);
        // Fills the customer with the in-house test text and the work-point memo with its preset.
        e->btnBeta->click();
        QCOMPARE(e->FieldText(0), kInHouseTestCustomerText);
        QCOMPARE(e->cmbWorkPointDesc->currentText(), kInHouseTestWorkPointMemo);
        // isEnabledTo checks the combo relative to its frame only, so a disabled answer area does
        // not hide the combo's own state.
        QVERIFY(e->cmbTestPoint->isEnabledTo(e->fraBugPoint));  // its own state; the answer area waits for a developer
        // Replacing the customer with the user's own name also clears the in-house work-point
        // memo.
        e->btnMyName[0]->click();
        QCOMPARE(e->FieldText(0), QStringLiteral("박선주"));
        QCOMPARE(e->cmbWorkPointDesc->currentText(), QString());  // no in-house test any more

        textBox(*e, 1)->setPlainText(QStringLiteral("요청 내용"));
        // The first refusal keeps the typed text; only the second, confirmed cancel replaces it.
        door.expectQuestion(kCancelRequestQuestion, false);
        e->btnReqCancel->click();
        QCOMPARE(e->FieldText(1), QStringLiteral("요청 내용"));
        door.expectQuestion(kCancelRequestQuestion, true);
        e->btnReqCancel->click();
        QCOMPARE(e->FieldText(1), kCancelledRequestText);
        QVERIFY(door.allConsumed());

        // Somebody else's request: the fill-ins follow the locked request area.
        auto other = openEditor(QStringLiteral("parksj"), 5);
        QVERIFY(other);
        // On another user's request, all three fill-in buttons stay disabled along with the
        // request area.
        for (QPushButton* fillIn : {other->btnMyName[0], other->btnBeta, other->btnReqCancel})
            QVERIFY(!fillIn->isEnabled());
    }

    void completionTimePresets_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("request");
        QTest::addColumn<QString>("inserted");
        // Button 0 inserts the clock time to the minute; button 1 derives a deadline from the tag
        // at the start of the request, with the untagged request getting the 00 hour.
        QTest::newRow("now") << 0 << "요청"
                             << "2024-05-08 14:20";
        QTest::newRow("urgent") << 1 << "[긴급] 요청"
                                << "완료예정시간: 15시까지";
        QTest::newRow("today") << 1 << "[당일] 요청"
                               << "완료예정시간: 17시까지";
        QTest::newRow("tomorrow") << 1 << "[내일] 요청"
                                  << "완료예정시간: 내일 17시까지";
        QTest::newRow("untagged") << 1 << "요청"
                                  << "완료예정시간: 00시까지";
    }
    void completionTimePresets() {
        QFETCH(int, button);
        QFETCH(QString, request);
        QFETCH(QString, inserted);
        // A fixed clock makes the inserted text predictable: 14:20:33 becomes "2024-05-08 14:20",
        // with the seconds dropped.
        SetClockOverride(QDateTime(QDate(2024, 5, 8), QTime(14, 20, 33)));
        ScriptedPrompts door;
        auto e = openEditor(QStringLiteral("kimcs"), 11);
        QVERIFY(e);
        e->SetFieldText(1, request);
        const QString answer = e->FieldText(2);
        // With the caret at the end, the preset is appended, so the expected answer is the old
        // text plus the insertion.
        caretToEnd(*e);
        e->btnTime[button]->click();
        QCOMPARE(e->FieldText(2), answer + inserted);
        // Focus returns to the answer box after the button click.
        QVERIFY(textBox(*e, 2)->hasFocus());
    }

    void answerTemplateGoesAtTheCaret() {
        ScriptedPrompts door;
        auto e = openEditor(QStringLiteral("kimcs"), 11);
        QVERIFY(e);
        const QString answer = e->FieldText(2);
        // The caret at the start makes the template go in front of the existing answer.
        textBox(*e, 2)->moveCursor(QTextCursor::Start);
        e->cmbTemplate->setCurrentIndex(2);
        // setCurrentIndex alone does not emit activated, which is what inserts the template.
        emit e->cmbTemplate->activated(2);
        QCOMPARE(e->FieldText(2), AnswerTemplates()[2] + answer);
        // The combo is cleared back to no selection after inserting.
        QCOMPARE(e->cmbTemplate->currentIndex(), -1);
    }

    void priorityMarksReplaceEachOther() {
        ScriptedPrompts door;
        auto e = openEditor(QStringLiteral("pqa"), 11);
        QVERIFY(e);
        // Request 11's answer starts with a four-character mark plus a space.
        QVERIFY(e->FieldText(2).startsWith(QStringLiteral("[우4] ")));
        // Applied to "[우4] abc", mid(4) yields " abc", and each new mark is prefixed to it.
        const QString rest = e->FieldText(2).mid(4);  // from the space after the mark
        e->btnPrio[1]->click();
        // Button 1 writes a starred mark, button 3 a plain one, and button 0 removes the mark,
        // leaving the rest with its leading space.
        QCOMPARE(e->FieldText(2), QStringLiteral("*[우1]") + rest);
        e->btnPrio[3]->click();
        QCOMPARE(e->FieldText(2), QStringLiteral("[우3]") + rest);
        e->btnPrio[0]->click();
        QCOMPARE(e->FieldText(2), rest);
        QVERIFY(e->IsDirty);
    }

    // Both are written at once and move the last edit time: an editor opened before them
    // can no longer save over the memo, while the editor that wrote them still saves.
    void testBuildAndMemoWrittenAtOnce() {
        ScriptedPrompts door;
        auto earlier = openEditor(QStringLiteral("pqa"), 11);
        QVERIFY(earlier);
        // Two editors on the same request: earlier keeps the old times, while e performs the
        // instant writes.
        auto e = openEditor(QStringLiteral("pqa"), 11);
        QVERIFY(e);
        // Timestamps are read as "YYYY-MM-DD HH:MM:SS" strings, so the string comparison below
        // orders them correctly.
        const QString lastEdit = IssueColumn(11, "last_edit_dttm");
        e->cmbTestType->setCurrentIndex(1);
        door.expectMessage(QStringLiteral("처리되었습니다."));
        e->btnTestVer->click();
        // Picking index 1 in the test type stores testver_type 1 and stamps testver_dttm with a
        // real time.
        QCOMPARE(IssueColumn(11, "testver_type"), QStringLiteral("1"));
        QVERIFY(IssueColumn(11, "testver_dttm") != QStringLiteral("0000-00-00 00:00:00"));

        // A quote, a backslash and a newline are included so the instant memo write must escape
        // them; the newline is stored as CRLF.
        const QString memo = QStringLiteral("고객 'A' 확인\\ 필요\n둘째 줄");
        textBox(*e, 6)->setPlainText(memo);
        door.expectMessage(QStringLiteral("저장되었습니다."));
        e->btn_memo->click();
        const QString storedMemo = QStringLiteral("고객 'A' 확인\\ 필요\r\n둘째 줄");
        QCOMPARE(IssueColumn(11, "leadermemo"), storedMemo);
        QVERIFY(IssueColumn(11, "last_edit_dttm") > lastEdit);

        door.expectMessage(kIssueSaveFailedMessage).expectModal(CancelMergePanel);
        // The earlier editor still holds the old last-edit time, so its save is refused and the
        // merge panel is cancelled.
        earlier->btnSave->click();
        QVERIFY(door.allConsumed());
        QVERIFY(!earlier->param);
        // The memo written at once survives the refused save.
        QCOMPARE(IssueColumn(11, "leadermemo"), storedMemo);

        door.expectFloat(QStringLiteral("자료를 저장하였습니다."));
        e->btnSave->click();
        QVERIFY(door.allConsumed());
        QVERIFY(e->param);
    }

    void memoAndCopyRefusedOnNewRequest() {
        ScriptedPrompts door;
        // On a new request, the test build button is disabled, and the memo and copy commands only
        // answer with a message.
        auto e = openEditor(QStringLiteral("pqa"), 0);
        QVERIFY(e);
        QVERIFY(!e->btnTestVer->isEnabled());
        door.expectMessage(QStringLiteral("신규등록자료인 경우 메인저장버튼을 클릭하세요."));
        e->btn_memo->click();
        door.expectMessage(QStringLiteral("신규추가시 [요청분할(복사)]기능은 사용할 수 없습니다."));
        e->btnCopy[0]->click();
        QVERIFY(door.allConsumed());
        QVERIFY(!e->fraCopyArea->isVisible());
    }

    void copyingARequest() {
        ScriptedPrompts door;
        auto e = openEditor(QStringLiteral("kimcs"), 156);
        QVERIFY(e);
        // The developer's copy button opens the copy area in place of area 1, with its matching
        // caption.
        e->btnCopy[1]->click();
        QVERIFY(e->fraCopyArea->isVisible());
        QVERIFY(!e->fraArea[1]->isVisible());
        QCOMPARE(e->fraCopyArea->title(), CopyCaption(CopySplitDeveloper));
        QCOMPARE(e->cmbProducts[1]->currentText(), e->cmbProducts[0]->currentText());
        // The copy's developer starts as a preset taken from the source request.
        QCOMPARE(e->cmbUsers[2]->currentText(), QStringLiteral("이영희"));
        // The copy's request text is the source text prefixed with "#156 ".
        QCOMPARE(e->FieldText(4), QStringLiteral("#156 ") + e->FieldText(1));

        // A product typed over the list is no product.
        e->cmbProducts[1]->setEditText(QStringLiteral("없는 제품"));
        // Text typed over the product list matches no entry, so saving the copy is refused and the
        // area stays open.
        door.expectMessage(QStringLiteral("제품명 입력후 방향키를 밑으로 내려주세요."));
        e->btnCopySave->click();
        QVERIFY(e->fraCopyArea->isVisible());

        CmbFindItemData(e->cmbProducts[1], 25, true);
        emit e->cmbProducts[1]->activated(e->cmbProducts[1]->currentIndex());
        // After product 25 is picked, the copy's developer follows GetPartField's value for that
        // product.
        const QString charge = GetPartField(QStringLiteral("25"), 2);
        QCOMPARE(e->cmbUsers[2]->currentText(), charge);
        CmbFindItemData(e->cmbField[3], 1, true);
        emit e->cmbField[3]->activated(e->cmbField[3]->currentIndex());
        QCOMPARE(CmbGetItemData(e->cmbField[4], -1), 1);  // "작업예정" follows "가능"
        door.expectFloat(QStringLiteral("자료를 복사하였습니다."));
        e->btnCopySave->click();
        QVERIFY(door.allConsumed());
        QVERIFY(!e->fraCopyArea->isVisible());
        // The copy's number is shown in lblCopyedSEQ; new numbers come after 156.
        const qint32 copy = e->lblCopyedSEQ->text().toInt();
        QVERIFY(copy > 156);
        // The copy keeps the request text with its prefix, the requester and the attachment, while
        // the answer starts empty.
        QCOMPARE(IssueColumn(copy, "rgst_conts"), QStringLiteral("#156 ") + IssueColumn(156, "rgst_conts"));
        QCOMPARE(IssueColumn(copy, "rgster"), IssueColumn(156, "rgster"));
        QCOMPARE(IssueColumn(copy, "appcode"), QStringLiteral("25"));
        QCOMPARE(IssueColumn(copy, "worker"), charge);
        QCOMPARE(IssueColumn(copy, "workyn"), QStringLiteral("1"));
        QCOMPARE(IssueColumn(copy, "agree_st"), QStringLiteral("1"));
        QCOMPARE(IssueColumn(copy, "work_conts"), QString());
        QCOMPARE(IssueColumn(copy, "filename1"), IssueColumn(156, "filename1"));
        QVERIFY(!e->IsDirty);  // the source is untouched

        door.expectMessage(QStringLiteral("글번호(") + QString::number(copy) +
                           QStringLiteral(")를 클립보드에 복사했습니다."));
        // Clicking the number label puts it on the clipboard, which the prompt door records.
        QTest::mouseClick(e->lblCopyedSEQ, Qt::LeftButton);
        QCOMPARE(door.clipboard().value(0), QString::number(copy));
    }

    void requesterReplacedWhenGone() {
        ScriptedPrompts door;
        // The requester is set to a name absent from the candidate list, which makes it
        // replaceable.
        QVERIFY(SqlExecute(QStringLiteral("update issues set rgster='서민준' where idx=5")) == 1);
        auto e = openEditor(QStringLiteral("tlm"), 5);
        QVERIFY(e);
        // The candidates are built from the user combo entries, and their numbering in the prompt
        // is 1-based, so index 2 is answered as "3".
        const QStringList people = RequesterCandidates([] {
            QStringList names;
            for (const ComboEntry& entry : UserComboEntries(-1, true, false)) names << entry.text;
            return names;
        }());
        QVERIFY(!people.contains(QStringLiteral("서민준")));
        const QString number = QString::number(people.indexOf(QStringLiteral("정태림")) + 1);
        // The input prompt must list the candidate as "  N. name"; answering N saves the change at
        // once.
        door.expectInput(QStringLiteral("  ") + number + QStringLiteral(". 정태림"), number)
            .expectFloat(QStringLiteral("자료를 저장하였습니다."));
        // Clicking the requester label starts the replacement.
        QTest::mouseClick(e->lblField[1], Qt::LeftButton);
        QVERIFY(door.allConsumed());
        QCOMPARE(IssueColumn(5, "rgster"), QStringLiteral("정태림"));

        // Somebody still here stays the requester.
        auto again = openEditor(QStringLiteral("tlm"), 11);
        QVERIFY(again);
        // Request 11's requester is still in the list, so the change is refused.
        door.expectMessage(kRequesterChangeRefusal);
        QTest::mouseClick(again->lblField[1], Qt::LeftButton);
        QVERIFY(door.allConsumed());
    }

    void scheduleAndHelpTexts() {
        ScriptedPrompts door;
        auto e = openEditor(QStringLiteral("kimcs"), 11);
        QVERIFY(e);
        door.expectMessage(QStringLiteral(" 건\r\n"));
        e->btnWorkSchedule->click();
        // The last transcript entry must carry the schedule header.
        QVERIFY(door.transcript().last().contains(QStringLiteral("작업일정 |")));
        const qint32 planned =
            SqlGetValue(QStringLiteral("SELECT count(*) FROM issues WHERE worker='김철수' AND work_status=1")).toInt();
        int counted = 0;
        for (const QString& line : door.lastText().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
            counted += line.section(QStringLiteral(" ... "), 1).section(QLatin1Char(' '), 0, 0).toInt();
        QCOMPARE(counted, planned);

        door.expectMessage(QStringLiteral("우4: 중요하지 않거나 개발이 어려운 일"));
        e->btnPrioHelp->click();
        // Both help buttons show their full texts exactly.
        QCOMPARE(door.lastText(), PriorityHelpText());
        door.expectMessage(QStringLiteral("< 작업 점수 기준 >"));
        e->btnWorkPointHelp->click();
        QCOMPARE(door.lastText(), WorkPointHelpText());
        QVERIFY(door.allConsumed());

        auto none = openEditor(QStringLiteral("tlm"), 11);
        QVERIFY(none);
        // This login has no planned work, so the schedule reports none.
        door.expectMessage(QStringLiteral("작업일정이 한건도 없습니다."));
        none->btnWorkSchedule->click();
        QVERIFY(door.allConsumed());
    }
};

// Runs every private slot, including the data-driven rows, in one application.
QTEST_MAIN(TestFrmSaveSideCommands)
#include "test_frm_save_side_commands.moc"

// The request editor against the seeded database, offscreen: a new request saved as typed,
// the save's checks with their messages and focus, the developer's answer, the areas
// locked for others, a team leader's confirmation by department, a save over somebody
// else's newer save, a load that failed, and the closing question.
#include "core/db/mysql_connection.h"
#include "core/db/session.h"
#include "core/editor/issue_editor_record.h"
#include "core/editor/issue_save_statement.h"
#include "gui/editor/frm_save.h"
#include "gui/widgets/checked_date_picker.h"
#include "gui/widgets/combo_helpers.h"
#include "support/fixture_test.h"
#include "support/main_window_fixture.h"
#include "support/scripted_prompts.h"
#include "support/test_database.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

namespace {

// Quotes, backslashes, a CP949-only syllable and a line break, as a user types them.
const QString kTypedText = QStringLiteral("고객 'A' 요청: C:\\temp\\ 똠\n둘째 줄 \\' 끝");
// The same text as it is expected back from the stored row: the line break becomes CR LF, while
// quotes, backslashes and the CP949-only syllable come back unchanged.
const QString kStoredText = QStringLiteral("고객 'A' 요청: C:\\temp\\ 똠\r\n둘째 줄 \\' 끝");
const qint32 kProductErp = 25;  // 통합ERP

// A choice the user makes: the list moves and reports the click.
void choose(QComboBox* combo, int index) {
    // setCurrentIndex alone never emits activated, which Qt sends only for a user's pick, so the
    // signal is emitted by hand to reach the editor's handlers that listen for a click.
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}
// Looks up the entry carrying the given item-data code and chooses it the way a user would, so the
// same handlers run as for a click.
void chooseCode(QComboBox* combo, int code) { choose(combo, CmbFindItemData(combo, code, false)); }

// qobject_cast yields null when slot i holds another kind of widget, so the index must match the
// kind: slot 0 is used as a line edit, and slots 1, 2 and 5 as plain text edits.
QPlainTextEdit* textBox(frmSave& e, int i) { return qobject_cast<QPlainTextEdit*>(e.txtField[i]); }
QLineEdit* lineBox(frmSave& e, int i) { return qobject_cast<QLineEdit*>(e.txtField[i]); }

bool hasFocus(QWidget* target) {
    QWidget* focused = QApplication::focusWidget();
    // Also true when focus sits inside the target, as with a composite date picker whose inner
    // editor takes the focus.
    return focused && (focused == target || target->isAncestorOf(focused));
}

// The first request that meets a condition (on issues a joined with its requester u).
qint32 requestWhere(const QString& condition) { return IssuesWhere(condition).value(0).toInt(); }

}  // namespace

// Each slot queues the prompts it expects on a ScriptedPrompts object before acting, then uses
// allConsumed to prove that every queued prompt appeared.
class TestFrmSave : public FixtureTest {
    Q_OBJECT
    std::unique_ptr<frmSave> openEditor(const QString& user, qint32 idx) { return fixture->OpenShownEditor(user, idx); }

    // A new request that passes every check.
    static void fillNewRequest(frmSave& e) {
        // Code 0 in cmbField[6] keeps the request clear of the A/S tag check; the A/S row picks
        // code 1 there to trigger it.
        CmbFindItemData(e.cmbProducts[0], kProductErp, true);
        lineBox(e, 0)->setText(QStringLiteral("한길건설"));
        textBox(e, 1)->setPlainText(kTypedText);
        CmbFindItemData(e.cmbField[6], 0, true);
        CmbFindItemData(e.cmbField[0], 0, true);
    }

private slots:
    void newRequestIsSavedAsTyped() {
        ScriptedPrompts door;
        auto e = openEditor(QStringLiteral("parksj"), 0);
        QVERIFY(e);
        QCOMPARE(e->windowTitle(), QStringLiteral("개발요청 - 『신규등록』"));
        QCOMPARE(e->lblField[1]->text(), QStringLiteral("박선주"));
        // The answer area stays disabled until a developer is set, and its lock message shows
        // instead.
        QVERIFY(!e->fraArea[1]->findChild<QComboBox*>(QStringLiteral("cmbField_1"))->isEnabled());  // no developer yet
        QVERIFY(e->lblDisableMsg[1]->isVisible());
        fillNewRequest(*e);
        // Choosing the developer in cmbUsers[3] also fills cmbUsers[0], as the next comparison
        // shows.
        choose(e->cmbUsers[3], e->cmbUsers[3]->findText(QStringLiteral("김철수")));
        QCOMPARE(e->cmbUsers[0]->currentText(), QStringLiteral("김철수"));

        door.expectFloat(QStringLiteral("자료를 저장하였습니다."));
        // F2 reaches the same save as btnSave_Click does elsewhere; a successful save sets param
        // and accepts the dialog.
        QTest::keyClick(e.get(), Qt::Key_F2);
        QVERIFY(door.allConsumed());
        QVERIFY(e->param);
        QCOMPARE(e->result(), int(QDialog::Accepted));
        const qint32 idx = e->CurIdx;
        QVERIFY(idx > 0);
        QCOMPARE(IssueColumn(idx, "rgst_conts"), kStoredText);
        QCOMPARE(IssueColumn(idx, "custname"), QStringLiteral("한길건설"));
        QCOMPARE(IssueColumn(idx, "rgster"), QStringLiteral("박선주"));
        QCOMPARE(IssueColumn(idx, "worker"), QStringLiteral("김철수"));
        QCOMPARE(IssueColumn(idx, "appcode"), QString::number(kProductErp));
        QCOMPARE(IssueColumn(idx, "priority"), QStringLiteral("1"));
        // A new request is stored with priority 1 and agree_st 0.
        QCOMPARE(IssueColumn(idx, "agree_st"), QStringLiteral("0"));  // an improvement waits for the team leader
    }

    // Each row's fault number selects one case of the switch in the test. The message is only part
    // of the prompt's text, as the tail-only message in the failed-load test shows, so rows 3 and
    // 4 give only the message's opening words.
    void failingCheckTellsAndFocuses_data() {
        QTest::addColumn<int>("fault");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        QTest::newRow("no product") << 0 << "제품이 제대로 선택되지 않았습니다."
                                    << "cmbProducts_0";
        QTest::newRow("product name typed over") << 1 << "제품명 입력후 방향키를 밑으로 내려주세요."
                                                 << "cmbProducts_0";
        QTest::newRow("no request text") << 2 << "요청내용이 입력되지 않았습니다."
                                         << "txtField_1";
        QTest::newRow("A/S without its tag") << 3 << "A/S요청은 첫줄에"
                                             << "txtField_1";
        QTest::newRow("high importance without reason") << 4 << "중요도가 [상]일 경우"
                                                        << "txtField_5";
    }
    void failingCheckTellsAndFocuses() {
        QFETCH(int, fault);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        ScriptedPrompts door;
        auto e = openEditor(QStringLiteral("parksj"), 0);
        QVERIFY(e);
        fillNewRequest(*e);
        switch (fault) {
        case 0: e->cmbProducts[0]->setCurrentIndex(-1); break;
        // The text is typed into the box but never chosen from the list, which the check tells
        // apart from a real selection.
        case 1: e->cmbProducts[0]->setEditText(QStringLiteral("통합")); break;
        case 2: textBox(*e, 1)->clear(); break;
        case 3:
            chooseCode(e->cmbField[6], 1);
            // The leading blank means the first line does not begin with the tag the A/S check
            // looks for.
            textBox(*e, 1)->setPlainText(QStringLiteral(" [긴급]앞에 빈칸"));
            break;
        case 4: choose(e->cmbField[5], 0); break;
        }
        // Counting rows before the save lets the test prove that a failed check inserts nothing.
        const qint32 before = SqlCount(QStringLiteral("issues"), QString());
        door.expectMessage(message);
        e->btnSave_Click();
        QVERIFY(door.allConsumed());
        QVERIFY(!e->param);
        QVERIFY(e->isVisible());
        // The row's focus value is a widget objectName, such as txtField_1, found under the
        // editor.
        QVERIFY(hasFocus(e->findChild<QWidget*>(focus)));
        QCOMPARE(SqlCount(QStringLiteral("issues"), QString()), before);
    }

    // Blank lines after the first line go before the A/S check reads the text, and stay gone.
    void tidiedTextStaysWhenALaterCheckFails() {
        ScriptedPrompts door;
        auto e = openEditor(QStringLiteral("parksj"), 0);
        QVERIFY(e);
        fillNewRequest(*e);
        // "abc\n\n\ndef" is expected to become "abc\r\ndef": the blank lines go and the break
        // turns into CR LF, and then the importance check still fails.
        textBox(*e, 1)->setPlainText(QStringLiteral("abc\n\n\ndef"));
        choose(e->cmbField[5], 0);
        door.expectMessage(QStringLiteral("중요도가 [상]일 경우 사유를 입력해야 합니다."));
        e->btnSave_Click();
        QCOMPARE(e->FieldText(1), QStringLiteral("abc\r\ndef"));
    }

    void developerAnswersConfirmedRequest() {
        ScriptedPrompts door;
        const qint32 idx =
            requestWhere(QStringLiteral("a.worker='김철수' and a.agree_st=1 and a.workyn=0 and a.rgster<>'김철수'"));
        QVERIFY(idx > 0);
        const QString request = IssueColumn(idx, "rgst_conts");
        auto e = openEditor(QStringLiteral("kimcs"), idx);
        QVERIFY(e);
        QCOMPARE(e->windowTitle(), QStringLiteral("개발요청 - 『수정』"));
        QVERIFY(e->cmbField[1]->isEnabled());
        QVERIFY(!e->cmbWorkPoint->isEnabled());  // opening the answer area hands out no head-only list
        QVERIFY(!e->cmbWorkPointDesc->isEnabled());
        QVERIFY(!e->lblDisableMsg[1]->isVisible());
        QVERIFY(e->lblDisableMsg[0]->isVisible());  // somebody else's request
        QVERIFY(textBox(*e, 1)->isReadOnly());

        // Choosing code 1 fills the status list with its scheduled entry by itself.
        chooseCode(e->cmbField[1], 1);  // 가능
        QCOMPARE(e->cmbField[2]->currentText(), QStringLiteral("작업예정"));
        // Ticking the picker's box fills in today's date.
        e->dpDate[0]->checkBox()->click();
        QCOMPARE(e->dpDate[0]->value(), std::optional<QDate>(QDate::currentDate()));
        textBox(*e, 2)->setPlainText(QStringLiteral("다음 배포에 반영합니다.\n'확인'"));
        door.expectFloat(QStringLiteral("자료를 저장하였습니다."));
        e->btnSave_Click();
        QVERIFY(door.allConsumed());
        QVERIFY(e->param);
        // The save marks the request as answered (workyn 1) and status 1, stores the answer with
        // CR LF and the plan date in ISO form, and leaves the request text untouched.
        QCOMPARE(IssueColumn(idx, "workyn"), QStringLiteral("1"));
        QCOMPARE(IssueColumn(idx, "work_status"), QStringLiteral("1"));
        QCOMPARE(IssueColumn(idx, "work_conts"), QStringLiteral("다음 배포에 반영합니다.\r\n'확인'"));
        QCOMPARE(IssueColumn(idx, "plandate"), QDate::currentDate().toString(Qt::ISODate));
        QCOMPARE(IssueColumn(idx, "rgst_conts"), request);
        QVERIFY(IssueColumn(idx, "reply_dttm") != QStringLiteral("0000-00-00 00:00:00"));  // the first answer
    }

    void answerCheckFocusesThePicker() {
        ScriptedPrompts door;
        const qint32 idx = requestWhere(QStringLiteral("a.worker='김철수' and a.agree_st=1 and a.workyn=0"));
        auto e = openEditor(QStringLiteral("kimcs"), idx);
        QVERIFY(e);
        chooseCode(e->cmbField[1], 1);
        // Status code 4 needs a completion date in dpDate[1], which stays empty here, so the check
        // fails and focus goes to that picker.
        CmbFindItemData(e->cmbField[2], 4, true);  // 작업완료 without a completion date
        door.expectMessage(QStringLiteral("진행상태가 [작업완료]인 경우 [완료일자]를 입력해야 합니다."));
        e->btnSave_Click();
        QVERIFY(door.allConsumed());
        QVERIFY(hasFocus(e->dpDate[1]));
    }

    void areasFollowTheUser_data() {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("condition");
        QTest::addColumn<bool>("requestOpen");
        QTest::addColumn<bool>("answerOpen");
        QTest::addColumn<QString>("answerMessage");
        // A request that is confirmed, has a developer and was filed by a known registrant, opened
        // in turn by three users with different rights.
        const QString confirmed = QStringLiteral("a.worker='김철수' and a.agree_st=1 and a.rgster='윤혜진'");
        QTest::newRow("staff on another's request")
            << "parksj" << confirmed << false << false << "※ 개발 담당자만 입력이 가능합니다.";
        QTest::newRow("requester") << "yoonhj" << confirmed << true << false << "※ 개발 담당자만 입력이 가능합니다.";
        QTest::newRow("head of development") << "pqa" << confirmed << true << true << "";
        // A request nobody develops yet: only the head of development answers it.
        const QString noDeveloper = QStringLiteral("a.worker='' and a.agree_st=1 and a.rgster='이재훈'");
        QTest::newRow("staff, no developer")
            << "parksj" << noDeveloper << false << false << "※ 개발 담당자만 입력이 가능합니다.";
        QTest::newRow("developer, no developer")
            << "kimcs" << noDeveloper << false << false << "※ 개발 담당자만 입력이 가능합니다.";
        // With no developer set, only the head of development gets both areas open.
        QTest::newRow("head of development, no developer") << "pqa" << noDeveloper << true << true << "";
        // An unconfirmed request keeps the answer area shut even for its developer, under its own
        // message.
        QTest::newRow("developer, not confirmed") << "kimcs"
                                                  << "a.worker='김철수' and a.agree_st=0" << false << false
                                                  << "상담/영업팀장 [미확인건]이므로 답변을 입력할 수 없습니다.";
    }
    void areasFollowTheUser() {
        QFETCH(QString, user);
        QFETCH(QString, condition);
        QFETCH(bool, requestOpen);
        QFETCH(bool, answerOpen);
        QFETCH(QString, answerMessage);
        ScriptedPrompts door;
        const qint32 idx = requestWhere(condition);
        QVERIFY(idx > 0);
        auto e = openEditor(user, idx);
        QVERIFY(e);
        QCOMPARE(e->lblDisableMsg[0]->isVisible(), !requestOpen);
        QCOMPARE(e->cmbField[6]->isEnabled(), requestOpen);
        QCOMPARE(textBox(*e, 1)->isReadOnly(), !requestOpen);
        QCOMPARE(e->cmbField[1]->isEnabled(), answerOpen);
        QCOMPARE(e->lblDisableMsg[1]->isVisible(), !answerOpen);
        if (!answerOpen) QCOMPARE(e->lblDisableMsg[1]->text(), answerMessage);
        // A locked answer area is painted grey (192,192,192), and an open one is not.
        QCOMPARE(e->fraArea[1]->palette().color(QPalette::Window) == QColor(192, 192, 192), !answerOpen);
    }

    void clearingTheDeveloperLocksTheAnswer() {
        ScriptedPrompts door;
        const qint32 idx = requestWhere(QStringLiteral("a.worker='김철수' and a.agree_st=1 and a.rgster='김철수'"));
        QVERIFY(idx > 0);
        auto e = openEditor(QStringLiteral("kimcs"), idx);
        QVERIFY(e);
        QVERIFY(e->cmbField[2]->isEnabled());
        // Only the edit text changes here, with no activated signal, so the editor must react to
        // the text itself by locking the answer area.
        e->cmbUsers[3]->setEditText(QString());
        QVERIFY(!e->cmbField[2]->isEnabled());
        QVERIFY(e->lblDisableMsg[1]->isVisible());
    }

    void concurrentSaveChangesNothing() {
        ScriptedPrompts door;
        const qint32 idx = requestWhere(QStringLiteral("a.worker='김철수' and a.agree_st=1 and a.workyn=0"));
        auto e = openEditor(QStringLiteral("kimcs"), idx);
        QVERIFY(e);
        // Somebody else saves the request meanwhile.
        QVERIFY(
            SqlExecute(QStringLiteral("update issues set work_conts='다른 사람 답변', last_edit_dttm=last_edit_dttm + "
                                      "interval 1 minute where idx=") +
                       QString::number(idx)) == 1);
        const QString stamp = IssueColumn(idx, "last_edit_dttm");
        textBox(*e, 2)->setPlainText(QStringLiteral("내 답변"));
        // The merge panel follows the message; "취소" there saves nothing.
        door.expectMessage(kIssueSaveFailedMessage).expectModal(CancelMergePanel);
        e->btnSave_Click();
        QVERIFY(door.allConsumed());
        QVERIFY(!e->param);
        QVERIFY(e->isVisible());
        QCOMPARE(e->FieldText(2), QStringLiteral("내 답변"));  // the user's text is still there
        QCOMPARE(IssueColumn(idx, "work_conts"), QStringLiteral("다른 사람 답변"));
        // An unchanged stamp shows that nothing was written over the other user's save.
        QCOMPARE(IssueColumn(idx, "last_edit_dttm"), stamp);
        // Nothing was taken from the panel: saving again meets it again.
        door.expectMessage(kIssueSaveFailedMessage).expectModal(CancelMergePanel);
        e->btnSave_Click();
        QVERIFY(door.allConsumed());
        QCOMPARE(IssueColumn(idx, "last_edit_dttm"), stamp);
    }

    // A team leader's save confirms the requests of the leader's own department only, as
    // the list's confirmation command does; the consulting team leader confirms any.
    void leaderSaveConfirmsOwnDepartmentOnly_data() {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("condition");
        QTest::addColumn<QString>("agree");
        const QString unconfirmed =
            QStringLiteral(" and a.agree_st=0 and a.req_type=0 and a.rgster<>'조현우' and a.rgster<>'정태림'");
        // Going by the row names, department 1 is consulting and 3 is sales: the sales leader
        // leaves a consulting request unconfirmed (0) but confirms a sales one (1), and the
        // consulting leader confirms a sales one too.
        QTest::newRow("sales leader, consulting request")
            << "zrk" << QStringLiteral("u.deptcode=1") + unconfirmed << "0";
        QTest::newRow("sales leader, sales request") << "zrk" << QStringLiteral("u.deptcode=3") + unconfirmed << "1";
        QTest::newRow("consulting leader, sales request")
            << "tlm" << QStringLiteral("u.deptcode=3") + unconfirmed << "1";
    }
    void leaderSaveConfirmsOwnDepartmentOnly() {
        QFETCH(QString, user);
        QFETCH(QString, condition);
        QFETCH(QString, agree);
        ScriptedPrompts door;
        const qint32 idx = requestWhere(condition);
        QVERIFY(idx > 0);
        auto e = openEditor(user, idx);
        QVERIFY(e);
        door.expectFloat(QStringLiteral("자료를 저장하였습니다."));
        // A save with no edits at all still applies the leader's confirmation.
        QTest::keyClick(e.get(), Qt::Key_F2);
        QVERIFY(door.allConsumed());
        QVERIFY(e->param);
        QCOMPARE(IssueColumn(idx, "agree_st"), agree);
    }

    // A reload whose statement fails is reported under DispRec, and the editor then refuses
    // to save what it holds rather than write it over the stored request.
    void failedLoadIsReportedAndSavesNothing() {
        ScriptedPrompts door;
        const qint32 idx = requestWhere(QStringLiteral("a.worker='김철수' and a.agree_st=1 and a.workyn=0"));
        QVERIFY(idx > 0);
        auto e = openEditor(QStringLiteral("pqa"), idx);
        QVERIFY(e);
        const QString stamp = IssueColumn(idx, "last_edit_dttm");
        // The session's connection dies and cannot come back: its server thread is killed
        // and the port it reconnects to leads nowhere.
        cMySQL& db = *gDB[gDBIndex];
        // The real port is kept so it can be restored once the failure has been seen.
        const qint32 port = db.port();
        // Port 1 makes every reconnect attempt fail, so the reload cannot recover after its thread
        // is killed.
        db.setPort(1);
        QVERIFY(TestDatabase::KillThread(db.thread_id()));
        // The two reports must come in this order: first the reconnect's own, then DispRec's error
        // ending.
        door.expectMessage(QStringLiteral("데이터베이스 서버에 접속할 수 없습니다."));  // the reconnect's own report
        door.expectMessage(QStringLiteral(") in procedure DispRec of Form frmSave"));
        QVERIFY(!e->DispRec(idx));
        QVERIFY(door.allConsumed());
        const QRegularExpression reported(
            QStringLiteral("^Error 20\\d\\d \\(Can't connect .+\\) in procedure DispRec of Form frmSave$"));
        QVERIFY2(reported.match(door.lastText()).hasMatch(), qPrintable(door.lastText()));
        db.setPort(port);

        // After a failed load the save is refused with this message before anything is written, so
        // the stored stamp stays the same.
        door.expectMessage(kReopenBeforeSaveMessage);
        QTest::keyClick(e.get(), Qt::Key_F2);
        QVERIFY(door.allConsumed());
        QVERIFY(!e->param);
        QVERIFY(e->isVisible());
        QCOMPARE(IssueColumn(idx, "last_edit_dttm"), stamp);
    }

    void closingAsksOnlyWhenSomethingIsUnsaved() {
        ScriptedPrompts door;
        auto e = openEditor(QStringLiteral("parksj"), 0);
        QVERIFY(e);
        textBox(*e, 1)->setPlainText(QStringLiteral("작성중"));
        // Typing alone marks the editor as unsaved.
        QVERIFY(e->IsDirty);
        // Answering no keeps the window open.
        door.expectQuestion(QStringLiteral("아직 저장되지 않았습니다.\r\n\r\n정말 창을 닫을까요?"), false);
        e->btnClose_Click();
        QVERIFY(e->isVisible());
        // Escape leads to the same closing question, given here only by its closing words;
        // answering yes hides the window.
        door.expectQuestion(QStringLiteral("정말 창을 닫을까요?"), true);
        QTest::keyClick(e.get(), Qt::Key_Escape);
        QVERIFY(!e->isVisible());
        QVERIFY(door.allConsumed());

        // A fresh editor with nothing typed closes at once, and no question is queued for it.
        auto untouched = openEditor(QStringLiteral("parksj"), 0);
        QVERIFY(untouched);
        untouched->btnClose_Click();  // nothing typed: no question
        QVERIFY(!untouched->isVisible());
    }

    void missingRequestIsReported() {
        ScriptedPrompts door;
        // The editor is built directly here instead of through the fixture, so the user must be
        // logged in first.
        QVERIFY(fixture->LogInAs(QStringLiteral("kimcs")));
        frmSave e;
        door.expectMessage(QStringLiteral("개발요청번호: 999999\r\n\r\n존재하지 않는 개발요청 번호입니다."));
        // OpenRec returns false for a number with no row, after reporting that number.
        QVERIFY(!e.OpenRec(999999));
        QVERIFY(door.allConsumed());
    }
};

// QTEST_MAIN runs every private slot, feeding each one that has a _data function once per row.
QTEST_MAIN(TestFrmSave)
#include "test_frm_save.moc"

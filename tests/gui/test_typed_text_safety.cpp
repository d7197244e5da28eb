// Typed text reaches the database as typed or not at all: characters code page 949 lacks
// and texts longer than their column are refused with the field named, on every save of
// typed text, and a search for such characters says so. A statement the server refuses
// shows its error alone.
#include "core/db/session.h"
#include "core/platform/codepage.h"
#include "gui/diary/frm_biz_save.h"
#include "gui/editor/frm_save.h"
#include "gui/main_window/frm_main.h"
#include "gui/widgets/combo_helpers.h"
#include "gui/widgets/spread_grid.h"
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

const qint32 kProductErp = 25;                                 // 통합ERP
const QString kEmoji = QString::fromUtf8("\xF0\x9F\x98\x80");  // U+1F600
const QString kLigature = QString::fromUtf8("\xEF\xAC\x80");   // U+FB00 "ff" as one character
const QString kUnstorable = QStringLiteral("에 저장할 수 없는 문자가 있습니다.");

// qobject_cast gives null when field i is not that widget type; the tests use 0 as a line edit and
// 1, 4 and 6 as plain-text boxes.
QPlainTextEdit* textBox(frmSave& e, int i) { return qobject_cast<QPlainTextEdit*>(e.txtField[i]); }
QLineEdit* lineBox(frmSave& e, int i) { return qobject_cast<QLineEdit*>(e.txtField[i]); }

// Focus on a child of target also counts, so composite fields pass.
bool hasFocus(QWidget* target) {
    QWidget* focused = QApplication::focusWidget();
    return focused && (focused == target || target->isAncestorOf(focused));
}

qint32 issueCount() { return SqlCount(QStringLiteral("issues"), QString()); }

// The stored bytes of one column, as hex.
QString storedHex(const QString& table, const QString& column, const QString& key, qint32 value) {
    // Comparing HEX of the column checks the stored bytes themselves, not text the driver has
    // already decoded.
    return SqlGetValue(QStringLiteral("SELECT HEX(%1) FROM %2 WHERE %3=%4").arg(column, table, key).arg(value));
}
// Uppercased to match the hex digits that SQL HEX returns.
QString cp949Hex(const QString& text) { return QString::fromLatin1(ToCp949(text).toHex().toUpper()); }

// A new request that passes every other check.
void fillNewRequest(frmSave& e, const QString& customer, const QString& request) {
    // Sets the product, customer and request text, and selects the items whose data is 0 in
    // cmbField[6] and cmbField[0], so that only the typed text can cause a refusal.
    CmbFindItemData(e.cmbProducts[0], kProductErp, true);
    lineBox(e, 0)->setText(customer);
    textBox(e, 1)->setPlainText(request);
    CmbFindItemData(e.cmbField[6], 0, true);
    CmbFindItemData(e.cmbField[0], 0, true);
}

}  // namespace

class TestTypedTextSafety : public FixtureTest {
    Q_OBJECT

    // Saves a new request; on refusal expects the message that begins with `refusal`.
    // Returns the new number, 0 when nothing was written.
    qint32 saveNewRequest(const QString& customer, const QString& request, const QString& refusal,
                          const QString& focus) {
        ScriptedPrompts door;
        auto e = fixture->OpenShownEditor(QStringLiteral("parksj"), 0);
        // -1 means the test setup failed, which callers keep apart from 0, a clean refusal.
        if (!e) return -1;
        fillNewRequest(*e, customer, request);
        const qint32 before = issueCount();
        if (refusal.isEmpty())
            door.expectFloat(QStringLiteral("자료를 저장하였습니다."));
        else
            door.expectMessage(refusal);
        e->btnSave_Click();
        if (!door.allConsumed()) return -1;
        // After a successful save, param is set and CurIdx holds the new request number.
        if (refusal.isEmpty()) return e->param ? e->CurIdx : -1;
        // A refusal counts only if nothing was saved, the editor is still open, the row count is
        // unchanged and focus is on the named field.
        const bool untouched =
            !e->param && e->isVisible() && issueCount() == before && hasFocus(e->findChild<QWidget*>(focus));
        return untouched ? 0 : -1;
    }

private slots:
    void requestTextStoredOrRefused_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("unstorable");  // empty: stored byte for byte
        QTest::newRow("emoji") << QStringLiteral("확인 부탁드립니다 ") + kEmoji << QStringLiteral("(U+1F600)");
        QTest::newRow("ligature") << QStringLiteral("e") + kLigature + QStringLiteral("ort 문구")
                                  << QStringLiteral("(U+FB00)");
        QTest::newRow("chinese") << QStringLiteral("담당자们 확인") << QStringLiteral("们(U+4EEC)");
        QTest::newRow("cp949-only syllable") << QStringLiteral("똠얌 메뉴 추가\n둘째 줄") << QString();
        QTest::newRow("plain hangul") << QStringLiteral("거래명세서 합계 금액 오류") << QString();
    }
    void requestTextStoredOrRefused() {
        QFETCH(QString, text);
        QFETCH(QString, unstorable);
        ScriptedPrompts door;
        auto e = fixture->OpenShownEditor(QStringLiteral("parksj"), 0);
        QVERIFY(e);
        fillNewRequest(*e, QStringLiteral("한길건설"), text);
        const qint32 before = issueCount();
        if (unstorable.isEmpty()) {
            door.expectFloat(QStringLiteral("자료를 저장하였습니다."));
            e->btnSave_Click();
            QVERIFY(door.allConsumed());
            QVERIFY(e->param);
            QString stored = text;
            // A newline typed in the box is stored as CR LF, so the expected text and bytes use
            // that form.
            stored.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
            QCOMPARE(IssueColumn(e->CurIdx, "rgst_conts"), stored);
            QCOMPARE(storedHex("issues", "rgst_conts", "idx", e->CurIdx), cp949Hex(stored));
            return;
        }
        door.expectMessage(QStringLiteral("[요청내용]") + kUnstorable);
        e->btnSave_Click();
        QVERIFY(door.allConsumed());
        // The message names the rejected character with its code point, for example (U+1F600).
        QVERIFY(door.lastText().contains(unstorable));
        QVERIFY(!e->param);
        QVERIFY(e->isVisible());
        QCOMPARE(e->FieldText(1), text);  // nothing typed is lost
        QVERIFY(hasFocus(e->txtField[1]));
        QCOMPARE(issueCount(), before);
    }

    // The customer, the head's memo, a copy and a diary entry are refused alike, naming
    // their field; nothing is written.
    void everySaveOfTypedTextIsChecked_data() {
        QTest::addColumn<int>("path");
        QTest::addColumn<QString>("field");
        QTest::newRow("editor customer") << 0 << "[요청업체]";
        QTest::newRow("leader memo") << 1 << "[총괄팀장메모]";
        QTest::newRow("copy") << 2 << "[요청내용]";
        QTest::newRow("diary") << 3 << "[업무내용]";
    }
    void everySaveOfTypedTextIsChecked() {
        QFETCH(int, path);
        QFETCH(QString, field);
        // Paths 1 and 2 edit the existing request 11; its memo is compared afterwards.
        const qint32 idx = 11;
        const QString typed = QStringLiteral("메모 ") + kEmoji;
        if (path == 0) {
            QCOMPARE(saveNewRequest(typed, QStringLiteral("요청"), field + kUnstorable, QStringLiteral("txtField_0")),
                     0);
            return;
        }
        ScriptedPrompts door;
        door.expectMessage(field + kUnstorable);
        const qint32 issuesBefore = issueCount();
        const QString memoBefore = IssueColumn(idx, "leadermemo");
        const qint32 diaryBefore = SqlCount(QStringLiteral("diary"), QString());
        if (path == 3) {
            // The diary path runs as a different user; SavedRecKey stays 0 when nothing was
            // written.
            QVERIFY(fixture->LogInAs(QStringLiteral("kimcs")));
            frmBizSave window(QDate(2026, 3, 9), kProductErp);
            window.txtMemo->setPlainText(typed);
            window.btnSave_Click();
            QCOMPARE(window.SavedRecKey, 0);
        } else {
            auto e = fixture->OpenShownEditor(QStringLiteral("pqa"), idx);
            QVERIFY(e);
            if (path == 1) {
                textBox(*e, 6)->setPlainText(typed);
                e->btn_memo->click();
                QVERIFY(hasFocus(e->txtField[6]));
            } else {
                e->btnCopy[0]->click();
                QVERIFY(e->fraCopyArea->isVisible());
                textBox(*e, 4)->setPlainText(typed);
                e->btnCopySave->click();
                // A refused copy leaves the copy area open, and no copy number is shown.
                QVERIFY(e->fraCopyArea->isVisible());
                QVERIFY(e->lblCopyedSEQ->text().isEmpty() || e->lblCopyedSEQ->text() == QStringLiteral("0"));
            }
        }
        // Every path checks all three counts and the memo, so a refusal on one path may not write
        // anything elsewhere either.
        QVERIFY(door.allConsumed());
        QVERIFY(door.lastText().contains(QStringLiteral("(U+1F600)")));
        QCOMPARE(issueCount(), issuesBefore);
        QCOMPARE(IssueColumn(idx, "leadermemo"), memoBefore);
        QCOMPARE(SqlCount(QStringLiteral("diary"), QString()), diaryBefore);
    }

    // The server of the stack cuts silently (no strict mode): the limits are the schema's.
    void textLongerThanItsColumnIsRefused_data() {
        QTest::addColumn<QString>("customer");
        QTest::addColumn<QString>("request");
        QTest::addColumn<QString>("refusal");  // empty: stored whole
        QTest::addColumn<QString>("focus");
        // 100 Hangul syllables are stored whole, while 150 ASCII letters are refused; the customer
        // limit counts characters, not bytes.
        const QString hangul100 = QString(100, QChar(0xAC00));
        QTest::newRow("customer of 150 characters")
            << QString(150, QLatin1Char('a')) << QStringLiteral("요청")
            << QStringLiteral("[요청업체]에는 100자까지 입력할 수 있습니다. 지금은 150자입니다.") << "txtField_0";
        QTest::newRow("customer of 100 Hangul") << hangul100 << QStringLiteral("요청") << QString() << QString();
        // 42,000 syllables at 2 bytes each in code page 949 make 84,000 bytes, over 65,535.
        QTest::newRow("request of 84,000 bytes")
            << QStringLiteral("한길건설") << QString(42000, QChar(0xAC00))
            << QStringLiteral(
                   "[요청내용]에는 65,535바이트(한글 32,767자)까지 입력할 수 있습니다. 지금은 84,000바이트입니다.")
            << "txtField_1";
        // 32,767 syllables × 2 bytes + one ASCII byte = 65,535 bytes, exactly the limit, so it is
        // stored.
        QTest::newRow("request of 65,535 bytes")
            << QStringLiteral("한길건설") << QString(32767, QChar(0xAC00)) + QLatin1Char('a') << QString() << QString();
    }
    void textLongerThanItsColumnIsRefused() {
        QFETCH(QString, customer);
        QFETCH(QString, request);
        QFETCH(QString, refusal);
        QFETCH(QString, focus);
        const qint32 idx = saveNewRequest(customer, request, refusal, focus);
        if (!refusal.isEmpty()) {
            QCOMPARE(idx, 0);
            return;
        }
        QVERIFY(idx > 0);
        QCOMPARE(IssueColumn(idx, "custname"), customer);
        QCOMPARE(IssueColumn(idx, "rgst_conts"), request);
    }

    void diaryLongerThanItsColumnIsRefused() {
        QVERIFY(fixture->LogInAs(QStringLiteral("kimcs")));
        ScriptedPrompts door;
        const qint32 before = SqlCount(QStringLiteral("diary"), QString());
        frmBizSave window(QDate(2026, 3, 9), kProductErp);
        // 40,000 syllables × 2 bytes = 80,000 bytes, the size the message reports.
        window.txtMemo->setPlainText(QString(40000, QChar(0xAC00)));
        door.expectMessage(QStringLiteral(
            "[업무내용]에는 65,535바이트(한글 32,767자)까지 입력할 수 있습니다. 지금은 80,000바이트입니다."));
        window.btnSave_Click();
        QVERIFY(door.allConsumed());
        QCOMPARE(window.SavedRecKey, 0);
        QCOMPARE(SqlCount(QStringLiteral("diary"), QString()), before);
    }

    // A strict server refuses a work point beyond the column's range: the user reads that
    // error, not that somebody else may have saved meanwhile.
    void refusedStatementShowsItsErrorAlone() {
        const qint32 idx = IssuesWhere(QStringLiteral("a.workyn=0 and a.req_type<>1")).value(0).toInt();
        QVERIFY(idx > 0);
        ScriptedPrompts door;
        auto e = fixture->OpenShownEditor(QStringLiteral("pqa"), idx);
        QVERIFY(e);
        QVERIFY(e->cmbWorkPoint->isEnabled());
        // Strict mode makes the server refuse the out-of-range value instead of cutting it.
        SqlExecute(QStringLiteral("SET SESSION sql_mode='STRICT_ALL_TABLES'"));
        const QString lastEdit = IssueColumn(idx, "last_edit_dttm");
        e->cmbWorkPoint->setEditText(QStringLiteral("99999999999"));
        door.expectMessage(QStringLiteral("Error 1264"));
        e->btnSave_Click();
        QVERIFY(door.allConsumed());
        // A single transcript entry shows that no second message followed the server error.
        QCOMPARE(door.transcript().size(), 1);
        QVERIFY(!e->param);
        QVERIFY(e->isVisible());
        // An unchanged edit time shows that the update never reached the row.
        QCOMPARE(IssueColumn(idx, "last_edit_dttm"), lastEdit);
        // Sets the session back to the non-strict mode that the other tests rely on.
        SqlExecute(QStringLiteral("SET SESSION sql_mode='NO_ENGINE_SUBSTITUTION'"));
    }

    void searchForUnstorableCharacterSaysSo_data() {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("request text") << 0 << QStringLiteral("명세서 ") + kEmoji << "[요청내용] 검색어에";
        QTest::newRow("customer") << 1 << QStringLiteral("약국") + kLigature << "[업체명] 검색어에";
    }
    void searchForUnstorableCharacterSaysSo() {
        QFETCH(int, box);
        QFETCH(QString, text);
        QFETCH(QString, message);
        ScriptedPrompts door;
        auto w = fixture->OpenShownMainWindow(QStringLiteral("tlm"));
        QVERIFY(w);
        ShowEverything(*w);
        // The row count is taken before the search, to show the refused search leaves the list as
        // it was.
        const int rows = w->spList->MaxRows();
        QVERIFY(rows > 0);
        w->txtSearch[box]->setText(text);
        door.expectMessage(message);
        w->btnRefresh_Click();
        QVERIFY(door.allConsumed());
        QVERIFY(door.lastText().contains(QStringLiteral("이 문자를 지운 후 다시 조회해야 합니다.")));
        QCOMPARE(w->spList->MaxRows(), rows);  // the list stays as it was
    }
};

QTEST_MAIN(TestTypedTextSafety)
#include "test_typed_text_safety.moc"

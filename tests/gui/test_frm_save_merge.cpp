// The request editor's save after somebody else saved the same request, against the seeded
// database: the other users write through connections of their own, the merge panel is
// answered through the prompt door.
#include "core/db/mysql_connection.h"
#include "core/editor/issue_save_statement.h"
#include "gui/editor/frm_save.h"
#include "gui/editor/frm_save_merge.h"
#include "support/fixture_test.h"
#include "support/main_window_fixture.h"
#include "support/scripted_prompts.h"
#include "support/test_database.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

Q_DECLARE_METATYPE(MergeChoice)

namespace {

const QString kSaved = QStringLiteral("자료를 저장하였습니다.");

// Another user: a connection of its own that saves the request as an editor does, moving
// its last-edit time on.
class OtherUser {
public:
    bool connect() {
        return db_.real_connect(TestDatabase::kHost, TestDatabase::kUser, TestDatabase::kPassword, TestDatabase::kName,
                                3306, QString(), 0, true, TestDatabase::kCharSet);
    }
    bool save(qint32 idx, const QString& assignments) {
        db_.query(QStringLiteral("update issues set ") + assignments +
                      QStringLiteral(", last_edit_dttm = last_edit_dttm + interval 1 minute where idx = ") +
                      QString::number(idx),
                  true);
        return db_.affected_rows() == 1;
    }

private:
    cMySQL db_;
};

QPlainTextEdit* textBox(frmSave& e, int i) { return qobject_cast<QPlainTextEdit*>(e.txtField[i]); }
QLineEdit* lineBox(frmSave& e, int i) { return qobject_cast<QLineEdit*>(e.txtField[i]); }

frmSaveMerge& panelOf(QDialog& window) {
    auto* panel = qobject_cast<frmSaveMerge*>(&window);
    if (!panel) qFatal("the modal window is not the merge panel");
    return *panel;
}

std::vector<MergeField> fieldsOf(const frmSaveMerge& panel) {
    std::vector<MergeField> fields;
    for (const MergeRow& row : panel.rows()) fields.push_back(row.field);
    return fields;
}

int saveAgain(frmSaveMerge& panel) {
    panel.btnSaveAgain->click();
    return panel.result();
}

}  // namespace

class TestFrmSaveMerge : public FixtureTest {
    Q_OBJECT
    std::unique_ptr<OtherUser> other;
    qint32 idx = 0;

    void setUp() override {
        other = std::make_unique<OtherUser>();
        QVERIFY(other->connect());
        // A confirmed improvement of normal importance, not yet answered: every check of
        // the head of development's save passes on it as loaded.
        idx = IssuesWhere(
                  QStringLiteral("a.req_type=0 and a.priority=1 and a.workyn=0 and a.agree_st=1 and a.worker<>''"))
                  .value(0)
                  .toInt();
        QVERIFY(idx > 0);
    }
    void tearDown() override { other.reset(); }

private slots:
    // Changes to different fields are merged without a question: the panel shows both and
    // saves at once.
    void disjointChangesMergeWithoutAQuestion() {
        ScriptedPrompts door;
        auto e = fixture->OpenShownEditor(QStringLiteral("pqa"), idx);
        QVERIFY(e);
        QVERIFY(other->save(idx, QStringLiteral("custname='다른 사람 업체'")));
        textBox(*e, 2)->setPlainText(QStringLiteral("내 답변\n둘째 줄"));

        door.expectMessage(kIssueSaveFailedMessage)
            .expectModal([](QDialog& window) {
                frmSaveMerge& panel = panelOf(window);
                const std::vector<MergeField> shown = fieldsOf(panel);
                const std::vector<MergeField> expected{MergeField::Customer, MergeField::Answer};
                if (shown != expected) return int(QDialog::Rejected);
                for (const auto& options : panel.optChoice)
                    for (QRadioButton* option : options)
                        if (option) return int(QDialog::Rejected);  // nothing to ask
                if (panel.rows()[0].decision != MergeDecision::TakeTheirs ||
                    panel.rows()[1].decision != MergeDecision::TakeMine)
                    return int(QDialog::Rejected);
                return saveAgain(panel);
            })
            .expectFloat(kSaved);
        e->btnSave_Click();
        QVERIFY(door.allConsumed());
        QVERIFY(e->param);
        QCOMPARE(IssueColumn(idx, "custname"), QStringLiteral("다른 사람 업체"));
        QCOMPARE(IssueColumn(idx, "work_conts"), QStringLiteral("내 답변\r\n둘째 줄"));
    }

    // Both changed the same field: the panel asks, offers "다시 저장" only once answered, and
    // writes the answer ("둘 다" only for the long texts).
    void sameFieldAsks_data() {
        QTest::addColumn<int>("field");  // the editor's text box
        QTest::addColumn<QString>("column");
        QTest::addColumn<MergeChoice>("choice");
        QTest::addColumn<QString>("stored");
        const int answer = 2, customer = 0;
        QTest::newRow("answer, mine") << answer << "work_conts" << MergeChoice::Mine << "내 답변";
        QTest::newRow("answer, theirs") << answer << "work_conts" << MergeChoice::Theirs << "다른 사람 답변";
        QTest::newRow("answer, both") << answer << "work_conts" << MergeChoice::Both << "다른 사람 답변\r\n내 답변";
        QTest::newRow("customer, mine") << customer << "custname" << MergeChoice::Mine << "내 업체";
        QTest::newRow("customer, theirs") << customer << "custname" << MergeChoice::Theirs << "다른 사람 업체";
    }
    void sameFieldAsks() {
        QFETCH(int, field);
        QFETCH(QString, column);
        QFETCH(MergeChoice, choice);
        QFETCH(QString, stored);
        const bool longText = field == 2;
        ScriptedPrompts door;
        auto e = fixture->OpenShownEditor(QStringLiteral("pqa"), idx);
        QVERIFY(e);
        QVERIFY(other->save(
            idx, column + (longText ? QStringLiteral("='다른 사람 답변'") : QStringLiteral("='다른 사람 업체'"))));
        if (longText)
            textBox(*e, 2)->setPlainText(QStringLiteral("내 답변"));
        else
            lineBox(*e, 0)->setText(QStringLiteral("내 업체"));

        bool asked = false;
        door.expectMessage(kIssueSaveFailedMessage)
            .expectModal([&](QDialog& window) {
                frmSaveMerge& panel = panelOf(window);
                if (panel.rows().size() != 1 || panel.rows()[0].decision != MergeDecision::Ask)
                    return int(QDialog::Rejected);
                const auto& options = panel.optChoice[0];
                asked = !panel.btnSaveAgain->isEnabled() && options[0] && options[1] && bool(options[2]) == longText;
                const int pick = choice == MergeChoice::Mine ? 0 : choice == MergeChoice::Theirs ? 1 : 2;
                options[pick]->click();
                return saveAgain(panel);
            })
            .expectFloat(kSaved);
        e->btnSave_Click();
        QVERIFY(door.allConsumed());
        QVERIFY(asked);
        QVERIFY(e->param);
        QCOMPARE(IssueColumn(idx, column), stored);
    }

    // A third user saves while the panel is open: the merged save is refused in its turn,
    // and the panel comes back with the third user's change.
    void thirdSaveRacingTheMergedSaveIsRefusedAgain() {
        ScriptedPrompts door;
        auto e = fixture->OpenShownEditor(QStringLiteral("pqa"), idx);
        QVERIFY(e);
        OtherUser third;
        QVERIFY(third.connect());
        QVERIFY(other->save(idx, QStringLiteral("custname='다른 사람 업체'")));
        textBox(*e, 2)->setPlainText(QStringLiteral("내 답변"));

        bool raced = false;
        std::vector<MergeField> secondRound;
        door.expectMessage(kIssueSaveFailedMessage)
            .expectModal([&](QDialog& window) {
                raced = third.save(idx, QStringLiteral("bug_conts='세 번째 사람'"));
                return saveAgain(panelOf(window));
            })
            .expectMessage(kIssueSaveFailedMessage)
            .expectModal([&](QDialog& window) {
                frmSaveMerge& panel = panelOf(window);
                secondRound = fieldsOf(panel);
                return saveAgain(panel);
            })
            .expectFloat(kSaved);
        e->btnSave_Click();
        QVERIFY(door.allConsumed());
        QVERIFY(raced);
        // Against the row the first merge saw, only the third user's field and the user's own differ.
        QCOMPARE(secondRound, (std::vector<MergeField>{MergeField::Answer, MergeField::BugMemo}));
        QVERIFY(e->param);
        QCOMPARE(IssueColumn(idx, "custname"), QStringLiteral("다른 사람 업체"));
        QCOMPARE(IssueColumn(idx, "bug_conts"), QStringLiteral("세 번째 사람"));
        QCOMPARE(IssueColumn(idx, "work_conts"), QStringLiteral("내 답변"));
    }
};

QTEST_MAIN(TestFrmSaveMerge)
#include "test_frm_save_merge.moc"

/*
 * Checks three small rules of the request list's filter panel without a window, each as a pure
 * function fed from data rows. The rules are which customer text a test-score choice fills in,
 * whether an agree choice switches the list to the user's own department, and what a filter change
 * does to the list. That last rule depends on whether the window is visible, whether automatic
 * refresh is on and whether the change is suppressed.
 */
#include "core/requests/issue_filter_rules.h"

#include <QTest>

class TestIssueFilterRules : public QObject {
    Q_OBJECT
private slots:
    void testScoreSetsCustomer();
    void agreeChoiceSelectsOwnDepartment_data();
    void agreeChoiceSelectsOwnDepartment();
    void filterChange_data();
    void filterChange();
};

void TestIssueFilterRules::testScoreSetsCustomer() {
    // Choice 0 leaves the customer empty, and choices 1 to 3 all set the same in-house test name.
    QVERIFY(CustomerForTestScoreChoice(0).isEmpty());
    for (int index = 1; index <= 3; ++index) QCOMPARE(CustomerForTestScoreChoice(index), QStringLiteral("사내 테스트"));
}

void TestIssueFilterRules::agreeChoiceSelectsOwnDepartment_data() {
    QTest::addColumn<int>("agreeIndex");
    QTest::addColumn<int>("userGroup");
    QTest::addColumn<bool>("levelZero");
    QTest::addColumn<bool>("expected");
    // Only a non-zero agree choice by a level-0 user in group 0 switches to the own department;
    // each later row changes one of those three inputs and gets false.
    QTest::newRow("level-0 outside development") << 1 << 0 << true << true;
    QTest::newRow("agree back to all") << 0 << 0 << true << false;
    QTest::newRow("development team") << 2 << 1 << true << false;
    QTest::newRow("not level 0") << 1 << 0 << false << false;
}

void TestIssueFilterRules::agreeChoiceSelectsOwnDepartment() {
    QFETCH(int, agreeIndex);
    QFETCH(int, userGroup);
    QFETCH(bool, levelZero);
    QFETCH(bool, expected);
    QCOMPARE(AgreeChoiceSelectsOwnDepartment(agreeIndex, userGroup, levelZero), expected);
}

void TestIssueFilterRules::filterChange_data() {
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("autoRefresh");
    QTest::addColumn<bool>("suppressed");
    QTest::addColumn<FilterChangeAction>("expected");
    // A hidden window ignores the change whatever the other flags say. When visible, automatic
    // refresh being off and suppression both only mark the list stale, and only the remaining case
    // refreshes at once.
    QTest::newRow("hidden window") << false << true << false << FilterChangeAction::Ignore;
    QTest::newRow("automatic refresh off") << true << false << false << FilterChangeAction::MarkStale;
    QTest::newRow("quick search changing controls") << true << true << true << FilterChangeAction::MarkStale;
    QTest::newRow("automatic refresh on") << true << true << false << FilterChangeAction::Refresh;
}

void TestIssueFilterRules::filterChange() {
    QFETCH(bool, visible);
    QFETCH(bool, autoRefresh);
    QFETCH(bool, suppressed);
    QFETCH(FilterChangeAction, expected);
    QCOMPARE(FilterChangeActionFor(visible, autoRefresh, suppressed), expected);
}

QTEST_APPLESS_MAIN(TestIssueFilterRules)
#include "test_issue_filter_rules.moc"

/*
 * Checks two functions. EasySearchSettingsFor turns a quick-search preset number, today's date,
 * the user's group and the user id into search settings, and EasySearchPresetForListEntry maps
 * list entries to presets. The helpers in the anonymous namespace build each expected result by
 * layering a date range, code choices and the own-name box onto default settings, so a row spells
 * out only what its preset sets. All preset rows use one fixed Wednesday, so the relative date
 * ranges are reproducible; presetDates then varies the weekday to pin down the week-based rules.
 */
#include "core/requests/issue_quick_search.h"

#include <QTest>

namespace {

using By = EasyCodeChoice::By;
// 6 March 2024 is a Wednesday. Fixing it makes ranges such as today minus 365 days come out the
// same on every run.
const QDate kWednesday(2024, 3, 6);
// Appears in every row run with userGroup 1, always as the first of that row's codes.
const EasyCodeChoice kDeveloperAgree{10, By::Entry, 2, false};

EasySearchSettings Range(int mode, const QDate& from, const QDate& to) {
    EasySearchSettings s;
    s.dateMode = mode;
    s.dateFrom = from;
    s.dateTo = to;
    return s;
}
EasySearchSettings WithoutDates(int mode) {
    EasySearchSettings s;
    s.dateMode = mode;
    return s;
}
// Appends rather than replaces, so codes come out in the order listed. This matters because
// presets compares whole lists, and list equality depends on order.
EasySearchSettings Codes(EasySearchSettings s, const QList<EasyCodeChoice>& codes) {
    s.codes += codes;
    return s;
}
// Rows that skip this helper expect whatever default EasySearchSettings gives myNameUserBox.
EasySearchSettings MyName(EasySearchSettings s, int box) {
    s.myNameUserBox = box;
    return s;
}

}  // namespace

class TestIssueQuickSearch : public QObject {
    Q_OBJECT
private slots:
    void presets_data();
    void presets();
    void presetDates_data();
    void presetDates();
    void listEntriesRunPresetsTenToThirteen();
};

void TestIssueQuickSearch::presets_data() {
    QTest::addColumn<int>("preset");
    QTest::addColumn<int>("userGroup");
    QTest::addColumn<QString>("userId");
    QTest::addColumn<EasySearchSettings>("expected");
    const QDate today = kWednesday;
    const QString kim = QStringLiteral("kim");

    // Planned work starting on Wednesday 6 March runs to Saturday 16 March, the Saturday of the
    // following week.
    QTest::newRow("0 planned work") << 0 << 0 << kim
                                    << MyName(Codes(Range(3, today, QDate(2024, 3, 16)), {{5, By::Code, 1, false}}), 0);
    // The same preset differs by group. Group 0 filters code 6 by entry, while group 1 gets the
    // developer choice plus code 5, and the own-name box index follows the group number.
    QTest::newRow("1 unconfirmed, requester")
        << 1 << 0 << kim << MyName(Codes(Range(1, today.addDays(-365), today), {{6, By::Entry, 1, false}}), 0);
    QTest::newRow("1 unconfirmed, developer")
        << 1 << 1 << kim
        << MyName(Codes(Range(1, today.addDays(-365), today), {kDeveloperAgree, {5, By::Entry, 1, false}}), 1);
    QTest::newRow("2 recently done") << 2 << 0 << kim << MyName(Range(2, today.addDays(-3), today), 0);
    QTest::newRow("3 recently changed") << 3 << 0 << kim << MyName(Range(4, today.addDays(-3), today), 0);
    // With group 1 this preset sets no own-name box, so only the three-day range and the developer
    // choice remain.
    QTest::newRow("4 recent requests, not mine")
        << 4 << 1 << kim << Codes(Range(1, today.addDays(-3), today), {kDeveloperAgree});
    QTest::newRow("5 not inspected") << 5 << 0 << kim
                                     << MyName(Codes(Range(3, today, today.addDays(7)), {{5, By::Code, 4, false},
                                                                                         {6, By::Code, 3, true},
                                                                                         {9, By::Code, 1, true}}),
                                               0);
    QTest::newRow("6 open A/S") << 6 << 0 << kim
                                << Codes(Range(1, today.addDays(-100), today),
                                         {{9, By::Entry, 1, true}, {5, By::Code, 4, true}, {1, By::Code, 3, true}});

    EasySearchSettings priority = Codes(WithoutDates(0), {{5, By::Entry, 5, true}});
    priority.textTarget = 1;
    priority.text = QStringLiteral("*[우");
    QTest::newRow("7 priority, mine") << 7 << 0 << kim << MyName(priority, 0);
    // Same preset and group, but the user id pqa leaves the own-name box at its default, so the id
    // alone decides that field.
    QTest::newRow("7 priority, reviewer sees all") << 7 << 0 << QStringLiteral("pqa") << priority;

    // Preset 8 sets nothing, so the result must equal default-constructed settings.
    QTest::newRow("8 has nothing of its own") << 8 << 0 << kim << EasySearchSettings{};
    // Codes({}, ...) starts from defaults with no dates, showing that the developer choice is
    // added even to a preset that sets nothing else.
    QTest::newRow("9 keeps the developer's agree entry") << 9 << 1 << kim << Codes({}, {kDeveloperAgree});
    QTest::newRow("10 requests in progress") << 10 << 0 << kim << Codes(WithoutDates(0), {{6, By::Code, 3, true}});
    QTest::newRow("11 on hold") << 11 << 0 << kim << Codes(WithoutDates(0), {{5, By::Entry, 3, false}});
    QTest::newRow("12 estimates") << 12 << 0 << kim
                                  << Codes(WithoutDates(0), {{1, By::Entry, 5, false}, {5, By::Entry, 3, false}});
    // From and to are both the day before today. This is the only preset row that expects
    // sortByDeveloper to be set.
    EasySearchSettings yesterday = Range(2, today.addDays(-1), today.addDays(-1));
    yesterday.sortByDeveloper = true;
    QTest::newRow("13 done yesterday") << 13 << 0 << kim << yesterday;
}

void TestIssueQuickSearch::presets() {
    QFETCH(int, preset);
    QFETCH(int, userGroup);
    QFETCH(QString, userId);
    QFETCH(EasySearchSettings, expected);
    // Fields are compared separately; codes go through QVERIFY, so a mismatch there reports only
    // the failed check, not the values.
    const EasySearchSettings s = EasySearchSettingsFor(preset, kWednesday, userGroup, userId);
    QCOMPARE(s.dateMode, expected.dateMode);
    QCOMPARE(s.dateFrom, expected.dateFrom);
    QCOMPARE(s.dateTo, expected.dateTo);
    QVERIFY(s.codes == expected.codes);
    QCOMPARE(s.textTarget, expected.textTarget);
    QCOMPARE(s.text, expected.text);
    QCOMPARE(s.myNameUserBox, expected.myNameUserBox);
    QCOMPARE(s.sortByDeveloper, expected.sortByDeveloper);
}

// Planned work runs to the Saturday of next week; yesterday's completions skip the weekend.
void TestIssueQuickSearch::presetDates_data() {
    QTest::addColumn<int>("preset");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    // Sunday 3 and Saturday 9 March both end on 16 March, so the week is counted from Sunday and
    // the range ends on the Saturday of the next week.
    QTest::newRow("planned from Sunday") << 0 << QDate(2024, 3, 3) << QDate(2024, 3, 3) << QDate(2024, 3, 16);
    QTest::newRow("planned from Monday") << 0 << QDate(2024, 3, 4) << QDate(2024, 3, 4) << QDate(2024, 3, 16);
    QTest::newRow("planned from Saturday") << 0 << QDate(2024, 3, 9) << QDate(2024, 3, 9) << QDate(2024, 3, 16);
    // Monday 4 March looks back past the weekend to Friday 1 March. Sunday still gives Saturday,
    // so only Monday skips days.
    QTest::newRow("yesterday on Monday is Friday") << 13 << QDate(2024, 3, 4) << QDate(2024, 3, 1) << QDate(2024, 3, 1);
    QTest::newRow("yesterday on Tuesday") << 13 << QDate(2024, 3, 5) << QDate(2024, 3, 4) << QDate(2024, 3, 4);
    QTest::newRow("yesterday on Sunday") << 13 << QDate(2024, 3, 3) << QDate(2024, 3, 2) << QDate(2024, 3, 2);
    // Monday 1 January 2024 goes back to Friday 29 December 2023, crossing into the previous year.
    QTest::newRow("yesterday across the year") << 13 << QDate(2024, 1, 1) << QDate(2023, 12, 29) << QDate(2023, 12, 29);
}

void TestIssueQuickSearch::presetDates() {
    QFETCH(int, preset);
    QFETCH(QDate, today);
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    // Group 0 and the id kim are fixed here because only the dates are checked.
    const EasySearchSettings s = EasySearchSettingsFor(preset, today, 0, QStringLiteral("kim"));
    // dateFrom and dateTo are optionals, so the expected dates are wrapped. The comparison then
    // also requires that a date is set.
    QCOMPARE(s.dateFrom, std::optional<QDate>(from));
    QCOMPARE(s.dateTo, std::optional<QDate>(to));
}

void TestIssueQuickSearch::listEntriesRunPresetsTenToThirteen() {
    // List entry 0 has no preset and gives -1. Entries 1 and 4 map to 10 and 13, a constant offset
    // of 9.
    QCOMPARE(EasySearchPresetForListEntry(0), -1);
    QCOMPARE(EasySearchPresetForListEntry(1), 10);
    QCOMPARE(EasySearchPresetForListEntry(4), 13);
}

QTEST_APPLESS_MAIN(TestIssueQuickSearch)
#include "test_issue_quick_search.moc"

// Every summary statement against the seeded database: the server accepts it, no error box
// appears, and its counts agree with plain counts over the same requests.
#include "core/db/reference_lists.h"
#include "core/db/session.h"
#include "core/platform/clock.h"
#include "core/platform/program_folder.h"
#include "core/stats/summary_queries.h"
#include "core/stats/summary_sheet_rows.h"
#include "support/scripted_prompts.h"
#include "support/test_database.h"

#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using namespace TestDatabase;

namespace {

// Mirrors the first exclusion box: requests whose customer name starts with the in-house test
// prefix are left out.
const QString kInHouse = QStringLiteral(" AND i.custname NOT LIKE '사내 테스트%'");

// The text form in which the statements compare dates.
QString Day(const QDate& day) { return day.toString(QStringLiteral("yyyy-MM-dd")); }

// The first value of the result as an integer. An empty value, such as a sum over no rows, becomes
// 0.
qint64 Count(const QString& sql) { return SqlGetValue(sql).toLongLong(); }

// Requests of a user who is not hidden, spelled independently of the statements.
QString ActiveUser(const QString& column) {
    // Matches users by name rather than id, because the request columns passed here hold names.
    return QStringLiteral(" AND EXISTS (SELECT 1 FROM user v WHERE v.name = ") + column +
           QStringLiteral(" AND v.hidden = 0)");
}

// Every period, from indices 2, 4, 6 and 8 to 3, 5, 7 and 9, runs from 400 days before today up to
// today, so all sheets see the same range. chkExclude pairs the in-house exclusion with the
// active-users-only box.
SummaryFilter Filter(bool excludeInHouse, bool activeOnly) {
    SummaryFilter f;
    const QDate today = Today();
    f.today = today;
    for (int from : {2, 4, 6, 8}) f.dpTerm[from] = today.addDays(-400);
    for (int to : {3, 5, 7, 9}) f.dpTerm[to] = today;
    f.chkExclude = {excludeInHouse, activeOnly};
    return f;
}

// Adds up one column over all rows, or, when kind is 0 or more, only over rows whose first column
// equals kind. Each cell goes through SummaryNumber first.
double Sum(const ClientRecordset& rs, int field, int kind = -1) {
    double sum = 0;
    for (qsizetype r = 0; r < rs.RecordCount(); ++r)
        if (kind < 0 || rs.Cell(r, 0).toInt() == kind) sum += SummaryNumber(rs.Cell(r, field));
    return sum;
}

// A row without the column adds 0, because value() gives a default for a missing key.
double Sum(const SummarySheet& sheet, int column) {
    double sum = 0;
    for (const SummarySheetRow& row : sheet) sum += row.values.value(column);
    return sum;
}

// Registered on the days of the period, spelled independently of the statements.
QString RegisteredIn(const QDate& from, const QDate& to) {
    return QStringLiteral(" AND DATE(i.rgst_dttm) BETWEEN '") + Day(from) + QStringLiteral("' AND '") + Day(to) +
           QStringLiteral("'");
}

}  // namespace

// Registered so that these types can be columns of the data-driven tests.
Q_DECLARE_METATYPE(SummaryFilter)
Q_DECLARE_METATYPE(SummarySheet)

class TestSummaryQueriesDb : public QObject {
    Q_OBJECT
    QTemporaryDir programDir;
    std::unique_ptr<ScriptedPrompts> prompts;  // nothing expected: any error box fails the test

    // Runs a statement that must succeed; its rows are copied out of the session.
    bool Open(const QString& sql, ClientRecordset& out) {
        std::unique_ptr<ClientRecordset> rs;
        const qint32 count = SqlOpen(rs, sql);
        if (!rs || count != rs->RecordCount()) return false;
        out = *rs;
        CloseRecordset(rs);
        return true;
    }

private slots:
    // Reload must succeed before the session opens. LoadPartList runs only once the session
    // exists.
    void initTestCase() {
        SetProgramFolder(programDir.path());
        QVERIFY(Reload());
        QVERIFY(OpenSession());
        QVERIFY(LoadPartList());
    }
    void cleanupTestCase() { DBClose(); }
    // Each test gets a fresh ScriptedPrompts with no expectations, which cleanup then checks.
    void init() { prompts = std::make_unique<ScriptedPrompts>(); }
    void cleanup() {
        QVERIFY(prompts->allConsumed());
        prompts.reset();
    }

    // sheet selects the grouping: 0 by developer, 1 by requester, 2 by product. For sheet 0, named
    // keeps only requests that have a developer, since only those get a row.
    void statusSheets_data() {
        QTest::addColumn<int>("sheet");
        QTest::addColumn<SummaryFilter>("filter");
        QTest::addColumn<QString>("condition");  // the same requests, counted directly
        QTest::addColumn<QString>("named");      // those that get a sheet row

        const int year = Today().year();
        SummaryFilter thisYear = Filter(true, false);
        thisYear.cmbYear = year;
        // Matches cmbYear, which the statement applies on top of the period.
        const QString inYear = QStringLiteral(" AND YEAR(i.rgst_dttm) = ") + QString::number(year);
        QTest::newRow("developers") << 0 << Filter(false, false) << QString() << " AND i.worker <> ''";
        QTest::newRow("active developers, in-house tests left out")
            << 0 << Filter(true, true) << kInHouse + ActiveUser("i.worker") << " AND i.worker <> ''";
        QTest::newRow("developers, this year") << 0 << thisYear << kInHouse + inYear << " AND i.worker <> ''";
        QTest::newRow("active requesters") << 1 << Filter(false, true) << ActiveUser("i.rgster") << QString();
        QTest::newRow("requesters, this year") << 1 << thisYear << kInHouse + inYear << QString();
        QTest::newRow("products, both boxes") << 2 << Filter(true, true) << kInHouse << QString();
    }
    void statusSheets() {
        QFETCH(int, sheet);
        QFETCH(SummaryFilter, filter);
        QFETCH(QString, condition);
        QFETCH(QString, named);
        ClientRecordset rs;
        QVERIFY(Open(StatusSheetQuery(filter, sheet), rs));
        // Approved requests (agree_st 1), counted straight from the table under the row's
        // condition.
        const QString direct = QStringLiteral("SELECT count(*) FROM issues AS i WHERE i.agree_st = 1") + condition;
        const qint64 all = Count(direct);
        QVERIFY(all > 0);
        // Column 2 summed over every result row, groups with empty names included, must equal the
        // direct count.
        QCOMPARE(Sum(rs, 2), double(all));
        const SummarySheet rows = StatusSheetRows(rs, sheet);
        double inRows = 0;
        // Columns 2 to 6 of the sheet cover only requests that got a row. A request with no
        // developer is in the total above but not here.
        for (int column = 2; column <= 6; ++column) inRows += Sum(rows, column);
        QCOMPARE(inRows, double(Count(direct + named)));
        QSet<QString> groups;
        // Each distinct non-empty group name must give exactly one sheet row.
        for (qsizetype r = 0; r < rs.RecordCount(); ++r)
            if (!rs.Cell(r, 0).isEmpty()) groups.insert(rs.Cell(r, 0));
        QCOMPARE(rows.size(), groups.size());  // one row per group
    }

    // Sheet 3 has no grouping, so no statement is built.
    void statusSheetWithoutGroupingRunsNothing() { QVERIFY(StatusSheetQuery(Filter(false, false), 3).isEmpty()); }

    void inHouseTests_data() {
        QTest::addColumn<int>("sect");
        QTest::addColumn<QString>("group");
        QTest::newRow("by requester") << 0 << "i.rgster";
        QTest::newRow("by developer: a hidden developer's scored test does not count") << 1 << "i.worker";
    }
    void inHouseTests() {
        QFETCH(int, sect);
        QFETCH(QString, group);
        SummaryFilter plain = Filter(false, false), ticked = Filter(true, true);
        // Both filters share the grouping; plain has both boxes off and ticked has both on.
        plain.cmbTestSumSect = ticked.cmbTestSumSect = sect;
        ClientRecordset rs, withBoxes;
        QVERIFY(Open(InHouseTestSheetQuery(plain), rs));
        QVERIFY(Open(InHouseTestSheetQuery(ticked), withBoxes));
        // The boxes do not change this sheet's rows.
        QCOMPARE(InHouseTestSheetRows(withBoxes), InHouseTestSheetRows(rs));

        // Scored in-house tests: the customer name has the in-house prefix, rate_pt is positive,
        // and registration falls in the period of indices 4 and 5.
        const QString scored =
            QStringLiteral(" FROM issues AS i WHERE i.custname LIKE '사내 테스트%' AND i.rate_pt > 0") +
            RegisteredIn(plain.dpTerm[4], plain.dpTerm[5]);
        // Column 1 counts the tests and column 2 sums rate_pt. Even with the active-users box off,
        // only users who are not hidden count.
        QCOMPARE(Sum(rs, 1), double(Count("SELECT count(*)" + scored + ActiveUser(group))));
        QCOMPARE(Sum(rs, 2), double(Count("SELECT sum(i.rate_pt)" + scored + ActiveUser(group))));
        // A non-empty result keeps the two comparisons above from passing as 0 against 0.
        QVERIFY(rs.RecordCount() > 0);
    }

    void developerSheet_data() {
        QTest::addColumn<SummaryFilter>("filter");
        QTest::addColumn<QString>("x0");
        QTest::addColumn<QString>("worker");
        QTest::addColumn<QString>("writer");
        QTest::newRow("everybody") << Filter(false, false) << QString() << QString() << QString();
        QTest::newRow("both boxes") << Filter(true, true) << kInHouse << ActiveUser("i.worker")
                                    << " AND EXISTS (SELECT 1 FROM user v WHERE v.id = a.writer AND v.hidden = 0)";
    }
    void developerSheet() {
        QFETCH(SummaryFilter, filter);
        QFETCH(QString, x0);
        QFETCH(QString, worker);
        QFETCH(QString, writer);
        ClientRecordset rs;
        // The first column of each result row is a kind and column 3 holds its value: 2
        // registered, 3 completed, 7 summed work_rate_pt, 9 diary entries, 10 help entries.
        QVERIFY(Open(DeveloperSheetQuery(filter), rs));
        const QString from = Day(filter.dpTerm[2]), to = Day(filter.dpTerm[3]);
        // Completed means the enddate falls in the period of indices 2 and 3.
        const QString ended = " FROM issues AS i WHERE i.enddate between '" + from + "' and '" + to + "'";
        // Diary entries in the period with the listed part codes, leaving out notes that start
        // with the given prefix.
        const QString diary =
            " FROM diary a INNER JOIN diary_part b ON a.seq = b.diaryseq WHERE a.writedate between '" + from +
            "' and '" + to +
            "' AND b.partcode IN (53, 55)"
            " AND a.note NOT LIKE '[요청 재처리]%'";
        const qint64 registered = Count("SELECT count(*) FROM issues AS i WHERE i.agree_st = 1" +
                                        RegisteredIn(filter.dpTerm[2], filter.dpTerm[3]) + x0 + worker);
        // Guards against a seed with nothing in the period, where every comparison would pass
        // trivially.
        QVERIFY(registered > 0);
        QCOMPARE(Sum(rs, 3, 2), double(registered));
        QCOMPARE(Sum(rs, 3, 3), double(Count("SELECT count(*)" + ended + " AND i.agree_st = 1" + x0 + worker)));
        // Kind 7 drops the in-house condition x0 but keeps the developer one.
        QCOMPARE(Sum(rs, 3, 7),
                 double(Count("SELECT sum(i.work_rate_pt)" + ended + " AND i.work_rate_pt > 0" + worker)));
        QCOMPARE(Sum(rs, 3, 9), double(Count("SELECT count(*)" + diary + writer)));
        // Help entries ignore the writer condition and count notes whose note2 starts with the
        // help marker.
        QCOMPARE(Sum(rs, 3, 10), double(Count("SELECT count(*)" + diary + " AND a.note2 LIKE '[도움]-%'")));
        QVERIFY(Sum(rs, 3, 10) > 0);

        // The sheet: one row per name, help names read out of the diary are staff names.
        const SummarySheet rows = DeveloperSheetRows(rs);
        QSet<QString> names;
        for (const SummarySheetRow& row : rows) names.insert(row.name);
        QCOMPARE(names.size(), rows.size());
        // A row with help entries must carry the name of exactly one user. SqlEscape keeps quotes
        // in a name from breaking the statement.
        for (const SummarySheetRow& row : rows)
            if (row.values.contains(10))
                QCOMPARE(Count("SELECT count(*) FROM user WHERE name = '" + SqlEscape(row.name) + "'"), 1);
        // Column 2 of the sheet is the registered count minus the requests with no developer,
        // which get no row.
        QCOMPARE(Sum(rows, 2),
                 double(registered - Count("SELECT count(*) FROM issues AS i WHERE i.agree_st = 1"
                                           " AND i.worker = ''" +
                                           RegisteredIn(filter.dpTerm[2], filter.dpTerm[3]) + x0 + worker)));
    }

    // Requests count from the period's true start, diary entries never before 1 December 2017.
    void developerSheetBeforeTheFirstDiaryDay() {
        // Adds one request, plus two diary entries for the same writer. One entry falls on the day
        // before the first diary day and one falls on that first day. The period below starts on
        // the earlier day.
        QVERIFY(RootExec(
            "INSERT INTO issues (idx, rgst_dttm, rgster, worker, agree_st, custname) VALUES"
            " (9001, '2017-11-30 10:00:00', '정태림', '김철수', 1, '한길건설');"
            "INSERT INTO diary (seq, writedate, writer, note) VALUES (9001, '2017-11-30', 'kimcs', '원격지원'),"
            " (9002, '2017-12-01', 'kimcs', '원격지원');"
            "INSERT INTO diary_part (diaryseq, partcode) VALUES (9001, 53), (9002, 53);"));
        SummaryFilter f = Filter(false, false);
        f.dpTerm[2] = QDate(2017, 11, 30);
        f.dpTerm[3] = QDate(2017, 12, 31);
        ClientRecordset rs;
        const bool opened = Open(DeveloperSheetQuery(f), rs);
        // Reload runs before the checks, so the inserted rows are gone for later tests even if the
        // statement failed.
        QVERIFY(Reload());
        QVERIFY(opened);
        // The request on the period's first day counts under column 2. Only the diary entry on the
        // first diary day counts under column 9.
        QCOMPARE(DeveloperSheetRows(rs), (SummarySheet{{"김철수", {{2, 1}, {9, 1}}}}));
    }

    void monthlySheet_data() {
        QTest::addColumn<QString>("developer");
        QTest::addColumn<QString>("condition");
        QTest::newRow("all developers") << QString() << QString();
        QTest::newRow("one developer") << "김철수"
                                       << " AND i.worker = '김철수'";
        // The direct condition doubles the quote, so the sheet statement must escape the name in
        // the same way to count the same requests.
        QTest::newRow("a name with a quote is a name, not SQL") << "O'Brien"
                                                                << " AND i.worker = 'O''Brien'";
    }
    void monthlySheet() {
        QFETCH(QString, developer);
        QFETCH(QString, condition);
        SummaryFilter f = Filter(false, false);
        // An empty name means all developers; a name limits both counts to that developer.
        f.cmbUsers3 = developer;
        ClientRecordset rs;
        QVERIFY(Open(MonthlySheetQuery(f), rs));
        const QString from = Day(f.dpTerm[6]), to = Day(f.dpTerm[7]);
        const qint64 registered = Count("SELECT count(*) FROM issues AS i WHERE i.agree_st = 1" +
                                        RegisteredIn(f.dpTerm[6], f.dpTerm[7]) + condition);
        const qint64 completed = Count("SELECT count(*) FROM issues AS i WHERE i.agree_st = 1 AND i.enddate between '" +
                                       from + "' and '" + to + "'" + condition);
        const SummarySheet rows = MonthlySheetRows(rs);
        // Column 2 holds requests registered, and column 3 those completed, in the period of
        // indices 6 and 7.
        QCOMPARE(Sum(rows, 2), double(registered));
        QCOMPARE(Sum(rows, 3), double(completed));
        // The sheet is empty exactly when both counts are 0.
        QCOMPARE(rows.isEmpty(), registered + completed == 0);
        // Strictly ascending names show that the months come in order and none repeats.
        for (qsizetype r = 1; r < rows.size(); ++r)
            QVERIFY(rows[r - 1].name < rows[r].name);  // months ascending, once each
    }

    void counters() {
        const SummaryFilter f = Filter(true, false);
        const QString today = Day(f.today);
        // Open work means approved requests with work_status below 2, less in-house tests because
        // the first box is on.
        QCOMPARE(Count(OpenWorkCountQuery(f)),
                 Count("SELECT count(*) FROM issues AS i WHERE i.agree_st = 1 AND i.work_status < 2" + kInHouse));
        QCOMPARE(
            Count(CompletedCountQuery(f, 2)),
            Count("SELECT count(*) FROM issues AS i WHERE i.agree_st = 1 AND i.enddate = '" + today + "'" + kInHouse));
        // Today's registrations leave out work_status 2 and 3.
        QCOMPARE(Count(RegisteredCountQuery(f, 2)),
                 Count("SELECT count(*) FROM issues AS i WHERE i.agree_st = 1 AND i.work_status NOT IN (2,3)"
                       " AND DATE(i.rgst_dttm) = '" +
                       today + "'" + kInHouse));
        // Periods 0, 1 and 2 are read as month, week and day. Each count must be at least the
        // next, and the widest must find something.
        for (auto query : {RegisteredCountQuery, CompletedCountQuery}) {
            const qint64 month = Count(query(f, 0)), week = Count(query(f, 1)), day = Count(query(f, 2));
            QVERIFY(month >= week && week >= day);
            QVERIFY(month > 0);
        }
    }

    void waitingSheet() {
        SummaryFilter f = Filter(false, false);
        // The waiting period starts 30 days back; index 9 stays at today.
        f.dpTerm[8] = f.today.addDays(-30);
        const auto statements = WaitingSheetQueries(f);
        ClientRecordset registered;
        // The first statement's rows open the sheet rows. Statements 1 to 3 only merge counts into
        // the column each one names.
        QVERIFY(Open(statements[0].sql, registered));
        SummarySheet sheet = WaitingSheetRows(registered);
        QVERIFY(!sheet.isEmpty());
        QSet<QString> waitingNames;
        for (int s = 1; s < 4; ++s) {
            ClientRecordset rs;
            QVERIFY(Open(statements[s].sql, rs));
            MergeWaitingCounts(sheet, rs, statements[s].column);
            if (s == 1)
                for (qsizetype r = 0; r < rs.RecordCount(); ++r) waitingNames.insert(rs.Cell(r, 0));
        }
        QSet<QString> sheetNames;
        for (const SummarySheetRow& row : sheet) sheetNames.insert(row.name);
        // QSet::contains with a set is a subset test. This passes only if some name from statement
        // 1 has no row of its own.
        QVERIFY(!sheetNames.contains(waitingNames));  // waiting work alone opens no row
        // Column 3 totals approved requests registered in the waiting period whose work_status is
        // not 2 or 3.
        QCOMPARE(Sum(sheet, 3), double(Count("SELECT count(*) FROM issues AS i WHERE i.agree_st = 1"
                                             " AND i.work_status NOT IN (2,3)" +
                                             RegisteredIn(f.dpTerm[8], f.dpTerm[9]))));
        // Column 2 cannot exceed all the open work.
        QVERIFY(Sum(sheet, 2) <= Count(OpenWorkCountQuery(f)));
    }
};

QTEST_GUILESS_MAIN(TestSummaryQueriesDb)
#include "test_summary_queries_db.moc"

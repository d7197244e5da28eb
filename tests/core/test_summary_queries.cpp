// Statements of the statistics sheets and counters, and how their rows become sheet rows.
#include "core/db/reference_lists.h"
#include "core/stats/summary_counters.h"
#include "core/stats/summary_queries.h"
#include "core/stats/summary_sheet_rows.h"

#include <QTest>

namespace {

// Index pairs 2/3, 4/5 and 6/7 bound the sheets, and 8/9 bound the month counter and the waiting
// sheet. Index 8 is set to 2025-02-13 rather than a day derived from today, so statements using it
// show that they read the filter.
SummaryFilter Plain() {
    SummaryFilter f;
    f.dpTerm[2] = f.dpTerm[4] = f.dpTerm[6] = QDate(2024, 12, 1);
    f.dpTerm[3] = f.dpTerm[5] = f.dpTerm[7] = f.dpTerm[9] = QDate(2025, 3, 15);
    f.dpTerm[8] = QDate(2025, 2, 13);
    f.today = QDate(2025, 3, 15);
    return f;
}

// Slot 0 leaves out in-house test customers and slot 1 keeps only users whose hidden flag is 0.
// The filter parameter is taken by value, so the caller's filter is untouched.
SummaryFilter Excluding(bool inHouseTests, bool hiddenUsers, SummaryFilter f = Plain()) {
    f.chkExclude = {inHouseTests, hiddenUsers};
    return f;
}

// The first row's width sets the field count, with one field when there are no rows. Fields are
// named "0", "1" and so on, and values are appended in one flat row-major sequence, so every row
// is expected to be as wide as the first.
ClientRecordset Rows(std::initializer_list<QStringList> rows) {
    ClientRecordset rs;
    const qsizetype fields = rows.size() ? rows.begin()->size() : 1;
    for (qsizetype i = 0; i < fields; ++i) rs.AppendField(QString::number(i), 0);
    rs.BeginRows(qsizetype(rows.size()), 0);
    for (const QStringList& row : rows)
        for (const QString& value : row) rs.AppendValue(value);
    rs.FinishRows();
    return rs;
}

}  // namespace

// Lets SummarySheet serve as a QTest data column and be compared with QCOMPARE.
Q_DECLARE_METATYPE(SummarySheet)

class TestSummaryQueries : public QObject {
    Q_OBJECT
private slots:
    void statement_data() {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("expected");

        // Year 2024 adds rgst_dttm LIKE '2024%'. With both boxes ticked, u.hidden=0 comes before
        // the year and the in-house test exclusion follows agree_st. The clauses must appear in
        // exactly this order because the whole statement text is compared.
        SummaryFilter year = Excluding(true, true);
        year.cmbYear = 2024;
        // In Plain, cmbYear is 0, so no year condition appears. Grouping index 0 groups by worker
        // and joins users on that column.
        QTest::newRow("by developer, every year")
            << StatusSheetQuery(Plain(), 0)
            << "SELECT i.worker, i.work_status, count(*) FROM issues AS i LEFT JOIN user AS u ON i.worker=u.name"
               " WHERE i.agree_st = 1 GROUP BY i.work_status, i.worker ORDER BY 1";
        QTest::newRow("by developer, a year, both boxes")
            << StatusSheetQuery(year, 0)
            << "SELECT i.worker, i.work_status, count(*) FROM issues AS i LEFT JOIN user AS u ON i.worker=u.name"
               " WHERE u.hidden=0 AND i.rgst_dttm LIKE '2024%' AND i.agree_st = 1"
               " AND i.custname NOT LIKE '사내 테스트%' GROUP BY i.work_status, i.worker ORDER BY 1";
        // Clearing both boxes removes the hidden and custname conditions and keeps only the year
        // condition.
        year.chkExclude = {false, false};
        QTest::newRow("by requester, a year")
            << StatusSheetQuery(year, 1)
            << "SELECT i.rgster, i.work_status, count(*) FROM issues AS i LEFT JOIN user AS u ON i.rgster=u.name"
               " WHERE i.rgst_dttm LIKE '2024%' AND i.agree_st = 1 GROUP BY i.work_status, i.rgster ORDER BY 1";
        // Index 2 groups by appcode without joining users, so a ticked hidden-user box adds
        // nothing here; only the in-house exclusion remains.
        QTest::newRow("by product: no user join, so no active-user condition")
            << StatusSheetQuery(Excluding(true, true), 2)
            << "SELECT i.appcode, i.work_status, count(*) FROM issues AS i WHERE i.agree_st = 1"
               " AND i.custname NOT LIKE '사내 테스트%' GROUP BY i.work_status, i.appcode ORDER BY 1";
        // Index 3 has no grouping column, so the statement comes back empty.
        QTest::newRow("status sheet without grouping column") << StatusSheetQuery(Plain(), 3) << QString();

        // cmbTestSumSect 1 switches the grouping and join column from rgster to worker.
        SummaryFilter byDeveloper = Excluding(true, true);
        byDeveloper.cmbTestSumSect = 1;
        // The statement keeps only in-house test customers, using LIKE instead of NOT LIKE, and
        // only rows with positive rate_pt. The registration range is stamped from 00:00:00 to
        // 23:59:59.
        QTest::newRow("in-house tests by requester ignore both boxes")
            << InHouseTestSheetQuery(Excluding(true, true))
            << "SELECT i.rgster, count(*), sum(rate_pt) FROM issues AS i LEFT JOIN user AS u ON i.rgster=u.name"
               " WHERE i.rgst_dttm BETWEEN '2024-12-01 00:00:00' and '2025-03-15 23:59:59' AND u.hidden=0"
               " AND i.custname LIKE '사내 테스트%' AND i.rate_pt > 0 GROUP BY i.rgster";
        QTest::newRow("in-house tests by developer")
            << InHouseTestSheetQuery(byDeveloper)
            << "SELECT i.worker, count(*), sum(rate_pt) FROM issues AS i LEFT JOIN user AS u ON i.worker=u.name"
               " WHERE i.rgst_dttm BETWEEN '2024-12-01 00:00:00' and '2025-03-15 23:59:59' AND u.hidden=0"
               " AND i.custname LIKE '사내 테스트%' AND i.rate_pt > 0 GROUP BY i.worker";

        // Six parts are joined with UNION ALL, and the first column of each is a kind tag that
        // DeveloperSheetRows maps to a sheet column. Kind 2 counts registrations per status. Kind
        // 3 counts completions by enddate. Kind 7 sums points and kind 8 counts helpers. Kind 9
        // counts diary entries per writer, and kind 10 counts help notes, taking the name from
        // SUBSTR(a.note2, 6, 3). ORDER BY 2 sorts by name.
        QTest::newRow("developer sheet")
            << DeveloperSheetQuery(Plain())
            << "SELECT 2, i.worker, i.work_status, count(*) FROM issues AS i LEFT JOIN user AS u ON i.worker=u.name"
               " WHERE i.rgst_dttm between '2024-12-01 00:00:00' and '2025-03-15 23:59:59' AND i.agree_st = 1"
               " GROUP BY i.worker, i.work_status"
               " UNION ALL SELECT 3, i.worker, 0, count(*) FROM issues AS i LEFT JOIN user AS u ON i.worker=u.name"
               " WHERE i.enddate between '2024-12-01' and '2025-03-15' AND i.agree_st = 1 GROUP BY i.worker"
               " UNION ALL SELECT 7, i.worker, 0, sum(i.work_rate_pt) FROM issues AS i"
               " LEFT JOIN user AS u ON i.worker=u.name"
               " WHERE i.enddate between '2024-12-01' and '2025-03-15' AND i.work_rate_pt > 0 GROUP BY i.worker"
               " UNION ALL SELECT 8, i.helper, 0, count(*) FROM issues AS i LEFT JOIN user AS u ON i.helper=u.name"
               " WHERE i.enddate between '2024-12-01' and '2025-03-15' AND i.work_rate_pt > 0 GROUP BY i.helper"
               " UNION ALL SELECT 9, u.name, 0, count(*) FROM diary a INNER JOIN diary_part b ON a.seq = b.diaryseq"
               " INNER JOIN user u ON a.writer = u.id WHERE a.writedate BETWEEN '2024-12-01' and '2025-03-15'"
               " AND b.partcode IN (53, 55) AND a.note NOT LIKE '[요청 재처리]%' GROUP BY u.name"
               " UNION ALL SELECT 10, SUBSTR(a.note2, 6, 3), 0, count(*) FROM diary a"
               " INNER JOIN diary_part b ON a.seq = b.diaryseq WHERE a.writedate BETWEEN '2024-12-01' and '2025-03-15'"
               " AND b.partcode IN (53, 55) AND a.note NOT LIKE '[요청 재처리]%' AND a.note2 LIKE '[도움]-%'"
               " GROUP BY SUBSTR(a.note2, 6, 3) ORDER BY 2";
        // A start of 2017-11-30 changes every issue-based part. Both diary parts instead begin at
        // 2017-12-01, so diary dates are moved up to that day while issue dates are not.
        SummaryFilter early = Excluding(true, true);
        early.dpTerm[2] = QDate(2017, 11, 30);
        // Ticking both boxes adds u.hidden=0 to every part that joins users. Kind 10 joins no user
        // table, so it gets no hidden condition, and only kinds 2 and 3 get the in-house test
        // exclusion.
        QTest::newRow("developer sheet before the first diary day, both boxes")
            << DeveloperSheetQuery(early)
            << "SELECT 2, i.worker, i.work_status, count(*) FROM issues AS i LEFT JOIN user AS u ON i.worker=u.name"
               " WHERE i.rgst_dttm between '2017-11-30 00:00:00' and '2025-03-15 23:59:59' AND i.agree_st = 1"
               " AND i.custname NOT LIKE '사내 테스트%' AND u.hidden=0 GROUP BY i.worker, i.work_status"
               " UNION ALL SELECT 3, i.worker, 0, count(*) FROM issues AS i LEFT JOIN user AS u ON i.worker=u.name"
               " WHERE i.enddate between '2017-11-30' and '2025-03-15' AND i.agree_st = 1"
               " AND i.custname NOT LIKE '사내 테스트%' AND u.hidden=0 GROUP BY i.worker"
               " UNION ALL SELECT 7, i.worker, 0, sum(i.work_rate_pt) FROM issues AS i"
               " LEFT JOIN user AS u ON i.worker=u.name"
               " WHERE i.enddate between '2017-11-30' and '2025-03-15' AND i.work_rate_pt > 0 AND u.hidden=0"
               " GROUP BY i.worker"
               " UNION ALL SELECT 8, i.helper, 0, count(*) FROM issues AS i LEFT JOIN user AS u ON i.helper=u.name"
               " WHERE i.enddate between '2017-11-30' and '2025-03-15' AND i.work_rate_pt > 0 AND u.hidden=0"
               " GROUP BY i.helper"
               " UNION ALL SELECT 9, u.name, 0, count(*) FROM diary a INNER JOIN diary_part b ON a.seq = b.diaryseq"
               " INNER JOIN user u ON a.writer = u.id WHERE a.writedate BETWEEN '2017-12-01' and '2025-03-15'"
               " AND b.partcode IN (53, 55) AND a.note NOT LIKE '[요청 재처리]%' AND u.hidden=0 GROUP BY u.name"
               " UNION ALL SELECT 10, SUBSTR(a.note2, 6, 3), 0, count(*) FROM diary a"
               " INNER JOIN diary_part b ON a.seq = b.diaryseq WHERE a.writedate BETWEEN '2017-12-01' and '2025-03-15'"
               " AND b.partcode IN (53, 55) AND a.note NOT LIKE '[요청 재처리]%' AND a.note2 LIKE '[도움]-%'"
               " GROUP BY SUBSTR(a.note2, 6, 3) ORDER BY 2";

        // Three parts are tagged 2, 3 and 4: registrations per month and status, completions per
        // month, and points per month. DATE_FORMAT turns each date into a 'YYYY-MM' key.
        QTest::newRow("monthly sheet, all developers")
            << MonthlySheetQuery(Plain())
            << "SELECT 2, DATE_FORMAT(i.rgst_dttm, '%Y-%m'), i.work_status, count(*) FROM issues AS i"
               " LEFT JOIN user AS u ON i.worker=u.name"
               " WHERE i.rgst_dttm between '2024-12-01 00:00:00' and '2025-03-15 23:59:59' AND i.agree_st = 1"
               " GROUP BY DATE_FORMAT(i.rgst_dttm, '%Y-%m'), i.work_status"
               " UNION ALL SELECT 3, DATE_FORMAT(i.enddate, '%Y-%m'), 0, count(*) FROM issues AS i"
               " LEFT JOIN user AS u ON i.worker=u.name WHERE i.enddate between '2024-12-01' and '2025-03-15'"
               " AND i.agree_st = 1 GROUP BY DATE_FORMAT(i.enddate, '%Y-%m')"
               " UNION ALL SELECT 4, DATE_FORMAT(i.enddate, '%Y-%m'), 0, sum(i.work_rate_pt) FROM issues AS i"
               " LEFT JOIN user AS u ON i.worker=u.name WHERE i.enddate between '2024-12-01' and '2025-03-15'"
               " AND i.work_rate_pt > 0 GROUP BY DATE_FORMAT(i.enddate, '%Y-%m') ORDER BY 2";
        // The in-house test exclusion is added to parts 2 and 3 only. Every part gets u.hidden=0.
        QTest::newRow("monthly sheet, active developers, in-house tests left out")
            << MonthlySheetQuery(Excluding(true, true))
            << "SELECT 2, DATE_FORMAT(i.rgst_dttm, '%Y-%m'), i.work_status, count(*) FROM issues AS i"
               " LEFT JOIN user AS u ON i.worker=u.name"
               " WHERE i.rgst_dttm between '2024-12-01 00:00:00' and '2025-03-15 23:59:59' AND i.agree_st = 1"
               " AND i.custname NOT LIKE '사내 테스트%' AND u.hidden=0"
               " GROUP BY DATE_FORMAT(i.rgst_dttm, '%Y-%m'), i.work_status"
               " UNION ALL SELECT 3, DATE_FORMAT(i.enddate, '%Y-%m'), 0, count(*) FROM issues AS i"
               " LEFT JOIN user AS u ON i.worker=u.name WHERE i.enddate between '2024-12-01' and '2025-03-15'"
               " AND i.agree_st = 1 AND i.custname NOT LIKE '사내 테스트%' AND u.hidden=0"
               " GROUP BY DATE_FORMAT(i.enddate, '%Y-%m')"
               " UNION ALL SELECT 4, DATE_FORMAT(i.enddate, '%Y-%m'), 0, sum(i.work_rate_pt) FROM issues AS i"
               " LEFT JOIN user AS u ON i.worker=u.name WHERE i.enddate between '2024-12-01' and '2025-03-15'"
               " AND i.work_rate_pt > 0 AND u.hidden=0 GROUP BY DATE_FORMAT(i.enddate, '%Y-%m') ORDER BY 2";
        SummaryFilter oneDeveloper = Excluding(false, true);
        // The hidden box is ticked, but naming a developer replaces u.hidden=0 with a worker
        // condition. In it the quote is doubled and the backslash is doubled. The C++ literal
        // "\\\\" stands for the two backslashes in the SQL.
        oneDeveloper.cmbUsers3 = QStringLiteral("O'Brien\\");
        QTest::newRow("monthly sheet, one developer: the name replaces the active-user condition, quoted safely")
            << MonthlySheetQuery(oneDeveloper)
            << "SELECT 2, DATE_FORMAT(i.rgst_dttm, '%Y-%m'), i.work_status, count(*) FROM issues AS i"
               " LEFT JOIN user AS u ON i.worker=u.name"
               " WHERE i.rgst_dttm between '2024-12-01 00:00:00' and '2025-03-15 23:59:59' AND i.agree_st = 1"
               " and i.worker='O''Brien\\\\' GROUP BY DATE_FORMAT(i.rgst_dttm, '%Y-%m'), i.work_status"
               " UNION ALL SELECT 3, DATE_FORMAT(i.enddate, '%Y-%m'), 0, count(*) FROM issues AS i"
               " LEFT JOIN user AS u ON i.worker=u.name WHERE i.enddate between '2024-12-01' and '2025-03-15'"
               " AND i.agree_st = 1 and i.worker='O''Brien\\\\' GROUP BY DATE_FORMAT(i.enddate, '%Y-%m')"
               " UNION ALL SELECT 4, DATE_FORMAT(i.enddate, '%Y-%m'), 0, sum(i.work_rate_pt) FROM issues AS i"
               " LEFT JOIN user AS u ON i.worker=u.name WHERE i.enddate between '2024-12-01' and '2025-03-15'"
               " AND i.work_rate_pt > 0 and i.worker='O''Brien\\\\' GROUP BY DATE_FORMAT(i.enddate, '%Y-%m')"
               " ORDER BY 2";

        const SummaryFilter x0 = Excluding(true, true);
        // Open work means status 0 or 1 and has no date condition.
        QTest::newRow("open work") << OpenWorkCountQuery(x0)
                                   << "SELECT count(*) FROM issues AS i WHERE i.agree_st = 1 AND i.work_status IN (0,1)"
                                      " AND i.custname NOT LIKE '사내 테스트%'";
        // The month counter runs from dpTerm[8] to today and drops statuses 2 and 3.
        QTest::newRow("registered in a month")
            << RegisteredCountQuery(Plain(), 0)
            << "SELECT count(*) FROM issues AS i WHERE i.rgst_dttm between '2025-02-13 00:00:00' and"
               " '2025-03-15 23:59:59' AND i.agree_st = 1 AND work_status NOT IN (2,3)";
        // The week counter covers the seven days that end today, 2025-03-09 through 2025-03-15,
        // matching CounterPeriod's week.
        QTest::newRow("registered in a week")
            << RegisteredCountQuery(x0, 1)
            << "SELECT count(*) FROM issues AS i WHERE i.rgst_dttm between '2025-03-09 00:00:00' and"
               " '2025-03-15 23:59:59' AND i.agree_st = 1 AND work_status NOT IN (2,3)"
               " AND i.custname NOT LIKE '사내 테스트%'";
        // Today's registrations use a range from 00:00:00 to 23:59:59 on the one day.
        QTest::newRow("registered today")
            << RegisteredCountQuery(Plain(), 2)
            << "SELECT count(*) FROM issues AS i WHERE i.rgst_dttm between '2025-03-15 00:00:00' and"
               " '2025-03-15 23:59:59' AND i.agree_st = 1 AND work_status NOT IN (2,3)";
        // Completions compare the plain enddate date, with no time of day, and also start at
        // dpTerm[8].
        QTest::newRow("completed in a month")
            << CompletedCountQuery(x0, 0)
            << "SELECT count(*) FROM issues AS i WHERE i.enddate between '2025-02-13' and '2025-03-15'"
               " AND i.agree_st = 1 AND i.custname NOT LIKE '사내 테스트%'";
        // For a single day, the range becomes an equality on enddate.
        QTest::newRow("completed today")
            << CompletedCountQuery(Plain(), 2)
            << "SELECT count(*) FROM issues AS i WHERE i.enddate = '2025-03-15' AND i.agree_st = 1";

        // Four statements are returned, each paired with the sheet column it fills; waitingColumns
        // checks those columns.
        const auto waiting = WaitingSheetQueries(x0);
        QTest::newRow("waiting: rows")
            << waiting[0].sql
            << "SELECT i.worker, count(*) FROM issues AS i WHERE i.rgst_dttm between '2025-02-13 00:00:00' and"
               " '2025-03-15 23:59:59' AND i.agree_st = 1 and work_status not in (2,3)"
               " AND i.custname NOT LIKE '사내 테스트%' GROUP BY i.worker";
        // Open work is counted over every period, so this statement has no date condition.
        QTest::newRow("waiting: open work of every period")
            << waiting[1].sql
            << "SELECT i.worker, count(*) FROM issues AS i WHERE i.agree_st = 1 AND i.work_status IN (0,1)"
               " AND i.custname NOT LIKE '사내 테스트%' GROUP BY i.worker";
        // The expected text has no space after the comma. It is kept that way because the
        // comparison is exact.
        QTest::newRow("waiting: completed")
            << waiting[2].sql
            << "SELECT i.worker,count(*) FROM issues AS i WHERE i.enddate between '2025-02-13' and '2025-03-15'"
               " AND i.agree_st = 1 AND i.custname NOT LIKE '사내 테스트%' GROUP BY i.worker";
        // Built from Plain, so no in-house exclusion appears. It keeps only statuses 2 and 3, the
        // complement of the first statement.
        QTest::newRow("waiting: held or refused")
            << WaitingSheetQueries(Plain())[3].sql
            << "SELECT i.worker,count(*) FROM issues AS i WHERE i.rgst_dttm between '2025-02-13 00:00:00' and"
               " '2025-03-15 23:59:59' AND i.agree_st = 1 and work_status in (2,3) GROUP BY i.worker";
    }
    void statement() {
        QFETCH(QString, sql);
        QFETCH(QString, expected);
        QCOMPARE(sql, expected);
    }

    void waitingColumns() {
        const auto waiting = WaitingSheetQueries(Plain());
        // Column 3 comes from the first statement, column 2 from open work, column 4 from
        // completions, and column 5 from held or refused.
        QCOMPARE((QList<int>{waiting[0].column, waiting[1].column, waiting[2].column, waiting[3].column}),
                 (QList<int>{3, 2, 4, 5}));
    }

    void counterPeriods_data() {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<int>("period");
        QTest::addColumn<QDate>("first");
        // Period 0 reaches one month back and then a day forward: 2025-01-05 gives 2024-12-06,
        // crossing the year.
        QTest::newRow("month across the year") << QDate(2025, 1, 5) << 0 << QDate(2024, 12, 6);
        // Period 1 covers seven days ending today. For 2024-03-01, the span is 02-24 through 02-29
        // plus 03-01, which is seven days because of the leap day.
        QTest::newRow("week across a leap day") << QDate(2024, 3, 1) << 1 << QDate(2024, 2, 24);
        QTest::newRow("today") << QDate(2024, 3, 1) << 2 << QDate(2024, 3, 1);
    }
    void counterPeriods() {
        QFETCH(QDate, today);
        QFETCH(int, period);
        QFETCH(QDate, first);
        // Every period ends today, whatever its start.
        const SummaryPeriod days = CounterPeriod(period, today);
        QCOMPARE(days.first, first);
        QCOMPARE(days.last, today);
    }

    void adjacentMonth_data() {
        QTest::addColumn<QDate>("day");
        QTest::addColumn<int>("step");
        QTest::addColumn<QDate>("first");
        QTest::addColumn<QDate>("last");
        // A step of 1 from any day of December gives the whole following January.
        QTest::newRow("after December") << QDate(2024, 12, 31) << 1 << QDate(2025, 1, 1) << QDate(2025, 1, 31);
        QTest::newRow("before January") << QDate(2025, 1, 15) << -1 << QDate(2024, 12, 1) << QDate(2024, 12, 31);
        // Stepping back from March 31 gives all of February, ending on the 29th in 2024. It does
        // not clamp the day of the month.
        QTest::newRow("into a leap February") << QDate(2024, 3, 31) << -1 << QDate(2024, 2, 1) << QDate(2024, 2, 29);
        QTest::newRow("out of a short month") << QDate(2025, 2, 28) << 1 << QDate(2025, 3, 1) << QDate(2025, 3, 31);
    }
    void adjacentMonth() {
        QFETCH(QDate, day);
        QFETCH(int, step);
        QFETCH(QDate, first);
        QFETCH(QDate, last);
        QCOMPARE(AdjacentMonth(day, step), (SummaryPeriod{first, last}));
    }

    void startingFilter() {
        const SummaryFilter f = DefaultSummaryFilter(QDate(2025, 1, 10));
        // The three sheet starts fall on the first day of the previous month: 2024-12-01 for
        // 2025-01-10.
        for (int from : {2, 4, 6}) QCOMPARE(f.dpTerm[from], QDate(2024, 12, 1));
        for (int to : {3, 5, 7, 9}) QCOMPARE(f.dpTerm[to], QDate(2025, 1, 10));
        // The counter start is one month back plus a day, the same as CounterPeriod month:
        // 2024-12-11 for 2025-01-10.
        QCOMPARE(f.dpTerm[8], QDate(2024, 12, 11));
        QCOMPARE(f.cmbYear, 0);
        QVERIFY(f.cmbUsers3.isEmpty());
        // After the "YEAR" entry come the given year and the nine years before it, newest first.
        // cmbYear 0 selects that first entry.
        QCOMPARE(SummaryYearEntries(2025),
                 (QStringList{"YEAR", "2025", "2024", "2023", "2022", "2021", "2020", "2019", "2018", "2017", "2016"}));
    }

    void completionRate_data() {
        QTest::addColumn<qint64>("completed");
        QTest::addColumn<qint64>("registered");
        QTest::addColumn<QString>("text");
        // With no registrations, the text is "0%" even when there are completions, so there is no
        // division by zero.
        QTest::newRow("nothing at all") << qint64(0) << qint64(0) << "0%";
        QTest::newRow("completions without registrations") << qint64(3) << qint64(0) << "0%";
        // The rate is completed * 100 / registered rounded half up. 1/3 gives 33.3, shown as 33.
        // 2/3 gives 66.7, shown as 67. 1/200 gives 0.5, shown as 1. 9/7 gives 128.6, shown as 129
        // with no cap at 100.
        QTest::newRow("rounds down") << qint64(1) << qint64(3) << "33%";
        QTest::newRow("rounds up") << qint64(2) << qint64(3) << "67%";
        QTest::newRow("a half rounds up") << qint64(1) << qint64(200) << "1%";
        QTest::newRow("above a hundred") << qint64(9) << qint64(7) << "129%";
    }
    void completionRate() {
        QFETCH(qint64, completed);
        QFETCH(qint64, registered);
        QFETCH(QString, text);
        QCOMPARE(CompletionRateText(completed, registered), text);
    }

    void labelTexts() {
        const SummaryCounts counts{12, {30, 7, 0}, {20, 9, 3}};
        // The first text is the open count. Then each period in turn, month, week and today, gives
        // registered, completed and rate: 30 and 20 give 67%, 7 and 9 give 129%, and 0 and 3 give
        // 0%.
        const std::array<QString, 10> expected{"12", "30", "20", "67%", "7", "9", "129%", "0", "3", "0%"};
        QCOMPARE(SummaryLabelTexts(counts), expected);
    }

    void sheetRows_data() {
        QTest::addColumn<SummarySheet>("rows");
        QTest::addColumn<SummarySheet>("expected");

        // The status column is status + 2, so status 0 goes to column 2 and status 4 to column 6.
        // The row with a blank name and the status-9 row are dropped, so each person keeps only
        // the known statuses.
        QTest::newRow("status: unassigned requests and unknown statuses have no place")
            << StatusSheetRows(Rows({{"", "0", "4"},
                                     {"김철수", "0", "2"},
                                     {"김철수", "4", "7"},
                                     {"이영희", "1", "1"},
                                     {"이영희", "9", "3"}}),
                               0)
            << SummarySheet{{"김철수", {{2, 2}, {6, 7}}}, {"이영희", {{3, 1}}}};
        // Code 25 takes its name from the product list that initTestCase fills. Unknown code 99
        // still makes a row, but with a blank name.
        QTest::newRow("status by product: name from the product list, unknown product blank")
            << StatusSheetRows(Rows({{"25", "0", "1"}, {"25", "1", "2"}, {"99", "4", "3"}}), 2)
            << SummarySheet{{"통합ERP", {{2, 1}, {3, 2}}}, {"", {{6, 3}}}};
        // The count goes to column 2 and the rate_pt sum to column 3.
        QTest::newRow("in-house tests: one row per result row")
            << InHouseTestSheetRows(Rows({{"김민지", "2", "6"}, {"이재훈", "1", "5"}}))
            << SummarySheet{{"김민지", {{2, 2}, {3, 6}}}, {"이재훈", {{2, 1}, {3, 5}}}};
        // Kind 2 adds every status to column 2, giving 3 + 1 + 2 = 6, and also puts statuses 2 and
        // 3 in columns 4 and 5. Other kinds go straight to the column of their number. A blank
        // helper name is dropped, and an empty sum becomes 0 but still opens a row.
        QTest::newRow("developer: kinds of one name share a row; help alone opens one; NULL sum is 0")
            << DeveloperSheetRows(Rows({{"8", "", "0", "9"},
                                        {"2", "김철수", "0", "3"},
                                        {"2", "김철수", "2", "1"},
                                        {"2", "김철수", "3", "2"},
                                        {"3", "김철수", "0", "4"},
                                        {"7", "김철수", "0", "15"},
                                        {"9", "김철수", "0", "2"},
                                        {"8", "이영희", "0", "1"},
                                        {"10", "이영희", "0", "2"},
                                        {"7", "최민호", "0", ""}}))
            << SummarySheet{{"김철수", {{2, 6}, {3, 4}, {4, 1}, {5, 2}, {7, 15}, {9, 2}}},
                            {"이영희", {{8, 1}, {10, 2}}},
                            {"최민호", {{7, 0}}}};
        // Column 2 totals all statuses, 1 + 2 + 3 = 6. Status 2 also lands in column 5 and status
        // 3 in column 6, while status 4 gets no column of its own.
        QTest::newRow("monthly: on hold and impossible in columns 5 and 6")
            << MonthlySheetRows(Rows({{"2", "2025-01", "2", "1"},
                                      {"2", "2025-01", "3", "2"},
                                      {"2", "2025-01", "4", "3"},
                                      {"3", "2025-01", "0", "3"},
                                      {"4", "2025-01", "0", "8"},
                                      {"3", "2025-02", "0", "1"}}))
            << SummarySheet{{"2025-01", {{2, 6}, {3, 3}, {4, 8}, {5, 1}, {6, 2}}}, {"2025-02", {{3, 1}}}};
    }
    void sheetRows() {
        QFETCH(SummarySheet, rows);
        QFETCH(SummarySheet, expected);
        QCOMPARE(rows, expected);
    }

    void waitingRowsComeFromTheFirstStatementOnly() {
        // The first statement creates the rows and puts its count in column 3.
        SummarySheet sheet = WaitingSheetRows(Rows({{"김철수", "3"}, {"이영희", "1"}}));
        // Merging only fills names already in the sheet, so the name absent from the first result
        // is dropped instead of being added.
        MergeWaitingCounts(sheet, Rows({{"김철수", "5"}, {"홍길동", "2"}}), 2);
        MergeWaitingCounts(sheet, Rows({{"이영희", "1"}}), 4);
        QCOMPARE(sheet, (SummarySheet{{"김철수", {{2, 5}, {3, 3}}}, {"이영희", {{3, 1}, {4, 1}}}}));
    }

    void initTestCase() {
        // Holds three parallel lists: codes, product names, and a third list. QTest calls
        // initTestCase before any data function, so the product names are already in place when
        // sheetRows_data builds its rows.
        gPartList = {QStringList{"25", "46"}, QStringList{"통합ERP", "통합ERP 회계"}, QStringList{"kimcs", "kimcs"}};
    }
};

QTEST_APPLESS_MAIN(TestSummaryQueries)
#include "test_summary_queries.moc"

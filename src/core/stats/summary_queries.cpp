/*
 * Builds the SQL text of each summary sheet and counter from a SummaryFilter; nothing is run here.
 * Shared helpers supply the date-range clauses and the two check-box conditions, each starting
 * with " AND" so that it can follow any WHERE. The column order of each SELECT matches what the
 * sheet-row readers take from each record, such as (group, status, count) or (kind, name, status,
 * value). Dates pass through SqlDay; the monthly sheet's developer name passes through SqlEscape.
 */
#include "core/stats/summary_queries.h"

#include "core/db/session.h"

namespace {

// Both assume the aliases i for issues and u for user; kActiveUsersOnly only works in a statement
// that joins user as u.
const QString kExcludeInHouseTests = QStringLiteral(" AND i.custname NOT LIKE '사내 테스트%'");
const QString kActiveUsersOnly = QStringLiteral(" AND u.hidden=0");

// Diary entries were first written on this day; earlier periods would count nothing sound.
const QDate kFirstDiaryDay(2017, 12, 1);

// For datetime columns: from 00:00:00 of the first day to 23:59:59 of the last, so from == to
// still covers that whole day.
QString WholeDays(const QString& column, const QDate& from, const QDate& to) {
    return QStringLiteral(" WHERE ") + column + QStringLiteral(" between '") + SqlDay(from) +
           QStringLiteral(" 00:00:00' and '") + SqlDay(to) + QStringLiteral(" 23:59:59'");
}

// For plain date columns such as enddate; both ends are inclusive.
QString Days(const QString& column, const QDate& from, const QDate& to) {
    return QStringLiteral(" WHERE ") + column + QStringLiteral(" between '") + SqlDay(from) +
           QStringLiteral("' and '") + SqlDay(to) + QStringLiteral("'");
}

// Each yields the empty text when its box is unchecked, so callers append it without a test.
QString X0(const SummaryFilter& f) { return f.chkExclude[0] ? kExcludeInHouseTests : QString(); }
QString X1(const SummaryFilter& f) { return f.chkExclude[1] ? kActiveUsersOnly : QString(); }

}  // namespace

// Sheets 0 and 1 join user on the grouped name so that the active-users box can apply; sheet 2 has
// no join, and that box is ignored there.
QString StatusSheetQuery(const SummaryFilter& f, int sheet) {
    QString group, join;
    switch (sheet) {
    case 0:
        group = QStringLiteral("i.worker");
        join = QStringLiteral(" LEFT JOIN user AS u ON i.worker=u.name");
        break;
    case 1:
        group = QStringLiteral("i.rgster");
        join = QStringLiteral(" LEFT JOIN user AS u ON i.rgster=u.name");
        break;
    case 2: group = QStringLiteral("i.appcode"); break;
    default: return {};
    }
    // Every condition starts with " AND", and agree_st is always added, so mid(4) drops only the
    // first " AND" and leaves " u.hidden=0…" or similar after WHERE.
    QString conditions = join.isEmpty() ? QString() : X1(f);
    // A prefix match on the datetime text; for example, 2023 gives rgst_dttm LIKE '2023%'.
    if (f.cmbYear > 0)
        conditions += QStringLiteral(" AND i.rgst_dttm LIKE '") + QString::number(f.cmbYear) + QStringLiteral("%'");
    conditions += QStringLiteral(" AND i.agree_st = 1");
    conditions += X0(f);
    // ORDER BY 1 keeps each group's rows adjacent, which StatusSheetRows needs to put them into
    // one sheet row.
    return QStringLiteral("SELECT ") + group + QStringLiteral(", i.work_status, count(*)") +
           QStringLiteral(" FROM issues AS i") + join + QStringLiteral(" WHERE") + conditions.mid(4) +
           QStringLiteral(" GROUP BY i.work_status, ") + group + QStringLiteral(" ORDER BY 1");
}

// cmbTestSumSect 0 groups by requester and any other value by developer. Because u.hidden=0 sits
// in WHERE, names with no user row drop out as well. Only requests with a positive rate_pt count.
QString InHouseTestSheetQuery(const SummaryFilter& f) {
    const QString group = f.cmbTestSumSect == 0 ? QStringLiteral("i.rgster") : QStringLiteral("i.worker");
    return QStringLiteral("SELECT ") + group + QStringLiteral(", count(*), sum(rate_pt)") +
           QStringLiteral(" FROM issues AS i") + QStringLiteral(" LEFT JOIN user AS u ON ") + group +
           QStringLiteral("=u.name") + QStringLiteral(" WHERE i.rgst_dttm BETWEEN '") + SqlDay(f.dpTerm[4]) +
           QStringLiteral(" 00:00:00' and '") + SqlDay(f.dpTerm[5]) + QStringLiteral(" 23:59:59'") +
           QStringLiteral(" AND u.hidden=0") + QStringLiteral(" AND i.custname LIKE '사내 테스트%'") +
           QStringLiteral(" AND i.rate_pt > 0") + QStringLiteral(" GROUP BY ") + group;
}

// Six SELECTs joined by UNION ALL, each tagged in its first column with the sheet column its value
// goes to: 2 registered by status, 3 completed, 7 work points, 8 help given, 9 diary entries, 10
// diary help. Only the registered rows use the whole-day datetime range; the others compare plain
// days.
QString DeveloperSheetQuery(const SummaryFilter& f) {
    const QDate& from = f.dpTerm[2];
    const QDate& to = f.dpTerm[3];
    // For example, a from of 1 June 2017 starts the diary counts at kFirstDiaryDay, while a later
    // from is kept.
    const QDate diaryFrom = from < kFirstDiaryDay ? kFirstDiaryDay : from;
    // Shared by kinds 9 and 10: only diary parts with partcode 53 or 55 count, and notes starting
    // with the bracketed marker are left out.
    const QString diaryDays = QStringLiteral(" WHERE a.writedate BETWEEN '") + SqlDay(diaryFrom) +
                              QStringLiteral("' and '") + SqlDay(to) + QStringLiteral("'") +
                              QStringLiteral(" AND b.partcode IN (53, 55)") +
                              QStringLiteral(" AND a.note NOT LIKE '[요청 재처리]%'");
    // Kind 10 takes its name from three characters of note2 starting at position 6, just after the
    // five-character prefix that its LIKE requires. It has no user join, so X1 is not added.
    return QStringLiteral("SELECT 2, i.worker, i.work_status, count(*)") + QStringLiteral(" FROM issues AS i") +
           QStringLiteral(" LEFT JOIN user AS u ON i.worker=u.name") +
           WholeDays(QStringLiteral("i.rgst_dttm"), from, to) + QStringLiteral(" AND i.agree_st = 1") + X0(f) + X1(f) +
           QStringLiteral(" GROUP BY i.worker, i.work_status") + QStringLiteral(" UNION ALL") +
           QStringLiteral(" SELECT 3, i.worker, 0, count(*)") + QStringLiteral(" FROM issues AS i") +
           QStringLiteral(" LEFT JOIN user AS u ON i.worker=u.name") + Days(QStringLiteral("i.enddate"), from, to) +
           QStringLiteral(" AND i.agree_st = 1") + X0(f) + X1(f) + QStringLiteral(" GROUP BY i.worker") +
           QStringLiteral(" UNION ALL") + QStringLiteral(" SELECT 7, i.worker, 0, sum(i.work_rate_pt)") +
           QStringLiteral(" FROM issues AS i") + QStringLiteral(" LEFT JOIN user AS u ON i.worker=u.name") +
           Days(QStringLiteral("i.enddate"), from, to) + QStringLiteral(" AND i.work_rate_pt > 0") + X1(f) +
           QStringLiteral(" GROUP BY i.worker") + QStringLiteral(" UNION ALL") +
           QStringLiteral(" SELECT 8, i.helper, 0, count(*)") + QStringLiteral(" FROM issues AS i") +
           QStringLiteral(" LEFT JOIN user AS u ON i.helper=u.name") + Days(QStringLiteral("i.enddate"), from, to) +
           QStringLiteral(" AND i.work_rate_pt > 0") + X1(f) + QStringLiteral(" GROUP BY i.helper") +
           QStringLiteral(" UNION ALL") + QStringLiteral(" SELECT 9, u.name, 0, count(*) FROM diary a") +
           QStringLiteral(" INNER JOIN diary_part b ON a.seq = b.diaryseq") +
           QStringLiteral(" INNER JOIN user u ON a.writer = u.id") + diaryDays + X1(f) +
           QStringLiteral(" GROUP BY u.name") + QStringLiteral(" UNION ALL") +
           QStringLiteral(" SELECT 10, SUBSTR(a.note2, 6, 3), 0, count(*) FROM diary a") +
           QStringLiteral(" INNER JOIN diary_part b ON a.seq = b.diaryseq") + diaryDays +
           QStringLiteral(" AND a.note2 LIKE '[도움]-%'") + QStringLiteral(" GROUP BY SUBSTR(a.note2, 6, 3)") +
           QStringLiteral(" ORDER BY 2");
}

// The same kind-tagged shape as the developer sheet, but keyed by the month text from DATE_FORMAT
// '%Y-%m': kind 2 by registration month and status, kinds 3 and 4 by completion month.
QString MonthlySheetQuery(const SummaryFilter& f) {
    const QDate& from = f.dpTerm[6];
    const QDate& to = f.dpTerm[7];
    // The chosen developer is a name inside quotes; a quote in it must not end the text.
    const QString user = f.cmbUsers3.isEmpty()
                             ? X1(f)
                             : QStringLiteral(" and i.worker='") + SqlEscape(f.cmbUsers3) + QStringLiteral("'");
    // With a developer chosen, `user` names that worker in place of the active-users condition.
    return QStringLiteral("SELECT 2, DATE_FORMAT(i.rgst_dttm, '%Y-%m'), i.work_status, count(*)") +
           QStringLiteral(" FROM issues AS i") + QStringLiteral(" LEFT JOIN user AS u ON i.worker=u.name") +
           WholeDays(QStringLiteral("i.rgst_dttm"), from, to) + QStringLiteral(" AND i.agree_st = 1") + X0(f) + user +
           QStringLiteral(" GROUP BY DATE_FORMAT(i.rgst_dttm, '%Y-%m'), i.work_status") + QStringLiteral(" UNION ALL") +
           QStringLiteral(" SELECT 3, DATE_FORMAT(i.enddate, '%Y-%m'), 0, count(*)") +
           QStringLiteral(" FROM issues AS i") + QStringLiteral(" LEFT JOIN user AS u ON i.worker=u.name") +
           Days(QStringLiteral("i.enddate"), from, to) + QStringLiteral(" AND i.agree_st = 1") + X0(f) + user +
           QStringLiteral(" GROUP BY DATE_FORMAT(i.enddate, '%Y-%m')") + QStringLiteral(" UNION ALL") +
           QStringLiteral(" SELECT 4, DATE_FORMAT(i.enddate, '%Y-%m'), 0, sum(i.work_rate_pt)") +
           QStringLiteral(" FROM issues AS i") + QStringLiteral(" LEFT JOIN user AS u ON i.worker=u.name") +
           Days(QStringLiteral("i.enddate"), from, to) + QStringLiteral(" AND i.work_rate_pt > 0") + user +
           QStringLiteral(" GROUP BY DATE_FORMAT(i.enddate, '%Y-%m')") + QStringLiteral(" ORDER BY 2");
}

// Open work is work_status 0 or 1 on any date; there is no user join, so only the in-house test
// box applies.
QString OpenWorkCountQuery(const SummaryFilter& f) {
    return QStringLiteral("SELECT count(*) FROM issues AS i") + QStringLiteral(" WHERE i.agree_st = 1") +
           QStringLiteral(" AND i.work_status IN (0,1)") + X0(f);
}

// Registered over whole days of the counter period, leaving out work_status 2 and 3.
QString RegisteredCountQuery(const SummaryFilter& f, int period) {
    const SummaryPeriod days = CounterPeriod(period, f.today);
    return QStringLiteral("SELECT count(*) FROM issues AS i") +
           WholeDays(QStringLiteral("i.rgst_dttm"), days.first, days.last) + QStringLiteral(" AND i.agree_st = 1") +
           QStringLiteral(" AND work_status NOT IN (2,3)") + X0(f);
}

QString CompletedCountQuery(const SummaryFilter& f, int period) {
    const SummaryPeriod days = CounterPeriod(period, f.today);
    // Only period 2 (today) has first == last and uses equality; for example, period 1 compares
    // enddate with today-6..today.
    const QString when = days.first == days.last
                             ? QStringLiteral(" WHERE i.enddate = '") + SqlDay(days.last) + QStringLiteral("'")
                             : Days(QStringLiteral("i.enddate"), days.first, days.last);
    return QStringLiteral("SELECT count(*) FROM issues AS i") + when + QStringLiteral(" AND i.agree_st = 1") + X0(f);
}

// Entry order fixes the rows: the first statement, registered in range with status not 2 or 3,
// makes them with column 3. The others fill column 2 (open at any date), 4 (completed in range)
// and 5 (registered in range with status 2 or 3). None joins user, so only the in-house test box
// applies.
std::array<WaitingStatement, 4> WaitingSheetQueries(const SummaryFilter& f) {
    const QDate& from = f.dpTerm[8];
    const QDate& to = f.dpTerm[9];
    const QString x0 = X0(f);
    return {{
        {QStringLiteral("SELECT i.worker, count(*) FROM issues AS i") +
             WholeDays(QStringLiteral("i.rgst_dttm"), from, to) + QStringLiteral(" AND i.agree_st = 1") +
             QStringLiteral(" and work_status not in (2,3)") + x0 + QStringLiteral(" GROUP BY i.worker"),
         3},
        {QStringLiteral("SELECT i.worker, count(*) FROM issues AS i") + QStringLiteral(" WHERE i.agree_st = 1") +
             QStringLiteral(" AND i.work_status IN (0,1)") + x0 + QStringLiteral(" GROUP BY i.worker"),
         2},
        {QStringLiteral("SELECT i.worker,count(*) FROM issues AS i") + Days(QStringLiteral("i.enddate"), from, to) +
             QStringLiteral(" AND i.agree_st = 1") + x0 + QStringLiteral(" GROUP BY i.worker"),
         4},
        {QStringLiteral("SELECT i.worker,count(*) FROM issues AS i") +
             WholeDays(QStringLiteral("i.rgst_dttm"), from, to) + QStringLiteral(" AND i.agree_st = 1") +
             QStringLiteral(" and work_status in (2,3)") + x0 + QStringLiteral(" GROUP BY i.worker"),
         5},
    }};
}

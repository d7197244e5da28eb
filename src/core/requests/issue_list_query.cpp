/*
 * Builds the request list's SELECT from the filter bar's values. BuildIssueListQuery appends
 * either a request-number condition or FilterClause. FilterClause opens with the date clause and
 * adds one " and ..." piece per set control. Each piece comes from a helper that returns an empty
 * string while its control is at its default. Typed texts pass through SqlEscape or SqlLikeEscape
 * before they are quoted.
 */
#include "core/requests/issue_list_query.h"

#include "core/db/session.h"
#include "core/db/sql_like_escape.h"

#include <QStringList>

namespace {

// The INNER JOIN on the requester's name supplies u.deptcode for the department filter. It also
// drops requests whose rgster matches no user name.
const QString kSelectAndSource =
    QStringLiteral(
        "SELECT idx, rgst_dttm, rgster, appcode, req_type, rgst_conts, custname, rgst_status, priority, priority_reason") +
    QStringLiteral(", worker, workyn, work_conts, work_status, agree_st") +
    QStringLiteral(", plandate, enddate, reply_dttm, bizseq, last_edit_dttm") +
    QStringLiteral(
        ", rate_pt, rate_pt_memo, helper, work_rate_pt, work_rate_pt_memo, bug_type, bug_conts, work_level") +
    QStringLiteral(", filename1, filename2, filename3") + QStringLiteral(", u.deptcode") +
    QStringLiteral(", a.testver_type, a.testver_dttm") + QStringLiteral(", a.leadermemo") +
    QStringLiteral(" FROM issues a") + QStringLiteral(" INNER JOIN user u ON a.rgster = u.name");

// Code condition of the rgst_status list: "≠ 3" means still in progress, i.e. below 3.
constexpr int kRgstStatusDone = 3;

QString Number(qint64 value) { return QString::number(value); }

// Always yields a condition, even for mode 0, so FilterClause can follow " where" with it and
// append every later piece with " and".
QString DateClause(const IssueFilter& f) {
    const QString from = SqlDay(f.dateFrom);
    const QString to = SqlDay(f.dateTo);
    switch (f.dateMode) {
    // Registration and change times are datetimes, so the range is widened to cover the whole of
    // both end days.
    case 1:
        return QStringLiteral(" rgst_dttm between '") + from + QStringLiteral(" 00:00:00' and '") + to +
               QStringLiteral(" 23:59:59'");
    case 2: return QStringLiteral(" enddate between '") + from + QStringLiteral("' and '") + to + QStringLiteral("'");
    case 3: return QStringLiteral(" plandate between '") + from + QStringLiteral("' and '") + to + QStringLiteral("'");
    case 4:
        return QStringLiteral(" last_edit_dttm between '") + from + QStringLiteral(" 00:00:00' and '") + to +
               QStringLiteral(" 23:59:59'");
    default: return QStringLiteral(" rgst_dttm is not null");
    }
}

QString CodeClause(const QString& columnFragment, const CodeCondition& c) {
    // An inactive list adds nothing. Otherwise, fragment " and req_type" with code 1 and ≠ ticked
    // gives " and req_type<>1".
    if (!c.active) return {};
    return columnFragment + (c.notEqual ? QStringLiteral("<>") : QStringLiteral("=")) + Number(c.code);
}

QString RgstStatusClause(const CodeCondition& c) {
    // Only the ≠ 3 choice becomes " and rgst_status < 3". Any other code, or = 3, goes through the
    // plain CodeClause.
    if (c.active && c.notEqual && c.code == kRgstStatusDone)
        return QStringLiteral(" and rgst_status < ") + Number(c.code);
    return CodeClause(QStringLiteral(" and rgst_status"), c);
}

QString NameClause(const QString& columnFragment, const QString& name) {
    // An empty name means "(전체)" and adds nothing. The fragment brings the opening quote and this
    // line adds the closing one.
    if (name.isEmpty()) return {};
    return columnFragment + SqlEscape(name) + QStringLiteral("'");
}

// Every " && "-separated piece must occur; pieces are taken as typed, blanks included.
QString TextClause(const IssueFilter& f) {
    if (f.text.isEmpty()) return {};
    const QString column =
        f.textTarget == 0 ? QStringLiteral(" and rgst_conts like '%") : QStringLiteral(" and work_conts like '%");
    QString clause;
    // For example, "a && b" gives two like clauses joined by and. KeepEmptyParts keeps a piece
    // left empty by a leading or trailing " && ", and that piece becomes like '%%'.
    const QStringList pieces = f.text.split(QStringLiteral(" && "), Qt::KeepEmptyParts, Qt::CaseInsensitive);
    for (const QString& piece : pieces) clause += column + SqlLikeEscape(piece) + QStringLiteral("%'");
    return clause;
}

QString ScoreClause(int condition, const QString& isNone, const QString& isPositive, const QString& isZero) {
    // condition is the cmbPointCond index; 0 or any other value adds nothing.
    switch (condition) {
    case 1: return isNone;
    case 2: return isPositive;
    case 3: return isZero;
    default: return {};
    }
}

QString FilterClause(const IssueFilter& f) {
    QString sql = QStringLiteral(" where") + DateClause(f);
    if (f.product >= 0) sql += QStringLiteral(" and appcode=") + Number(f.product);
    sql += NameClause(QStringLiteral(" and rgster='"), f.requester);
    sql += RgstStatusClause(f.rgstStatusCond);
    sql += CodeClause(QStringLiteral(" and req_type"), f.reqTypeCond);
    sql += CodeClause(QStringLiteral(" and workyn"), f.workynCond);
    // This fixed condition replaces the agree and work-status lists, whose choices are then
    // ignored.
    if (f.notProceedingOnly) {
        sql += QStringLiteral(" AND ((agree_st in (2 , 3)) OR (agree_st = 1 AND work_status IN (2 , 3)))");
    } else {
        sql += CodeClause(QStringLiteral(" and agree_st"), f.agreeCond);
        sql += CodeClause(QStringLiteral(" and work_status"), f.workStatusCond);
    }
    if (f.department >= 0) sql += QStringLiteral(" and u.deptcode = ") + Number(f.department);
    sql += TextClause(f);
    if (!f.customer.isEmpty())
        sql += QStringLiteral(" and custname like '%") + SqlLikeEscape(f.customer) + QStringLiteral("%'");
    sql += NameClause(QStringLiteral(" and worker='"), f.developer);
    sql += NameClause(QStringLiteral(" and helper='"), f.helper);
    if (f.attachmentsOnly) sql += QStringLiteral(" and (filename1 <> '' or filename2 <> '' or filename3 <> '')");
    if (f.excludeInHouseTest) sql += QStringLiteral(" and custname NOT LIKE '사내 테스트%'");
    sql += ScoreClause(f.testScoreCond, QStringLiteral(" and rate_pt = -1"), QStringLiteral(" and rate_pt > 0"),
                       QStringLiteral(" and rate_pt = 0"));
    sql += ScoreClause(f.workScoreCond, QStringLiteral(" and work_rate_pt = -1"),
                       QStringLiteral(" and work_rate_pt > 0"), QStringLiteral(" and work_rate_pt = 0"));
    // cmbPriority index 1..3 maps to stored code 0..2, so index 1 gives priority = 0. Index 0 adds
    // nothing.
    if (f.priority >= 1) sql += QStringLiteral(" and priority = ") + Number(f.priority - 1);
    return sql;
}

}  // namespace

QString BuildIssueListQuery(const IssueFilter& filter, qint32 idxFrom, qint32 idxTo) {
    QString sql = kSelectAndSource;
    // A request number takes precedence over every filter control. idxFrom 0, from an empty box,
    // falls through to the filter.
    if (idxFrom >= 1 && idxTo != 0)
        sql += QStringLiteral(" where idx BETWEEN ") + Number(idxFrom) + QStringLiteral(" AND ") + Number(idxTo);
    else if (idxFrom >= 1)
        sql += QStringLiteral(" where idx = ") + Number(idxFrom);
    else
        sql += FilterClause(filter);
    // Only sort index 0 orders newest first; any other index adds no ORDER BY.
    if (filter.sortOrder == 0) sql += QStringLiteral(" order by idx desc");
    return sql;
}

/*
 * Builds the caption, the permission check and the INSERT statement for copying a request into a
 * new one. The insert writes the caller's text fields quoted through SqlEscape. It fills the
 * answer, dates, points and bug columns with fixed empty or zero values and marks the copy as
 * confirmed.
 */
#include "core/editor/issue_copy.h"

#include "core/db/session.h"
#include "core/requests/issue_codes.h"

namespace {
QString Quoted(const QString& text) { return QLatin1Char('\'') + SqlEscape(text) + QLatin1Char('\''); }
}  // namespace

QString CopyCaption(int kind) {
    return kind == CopySplitRequest ? QStringLiteral("요청분할(복사)") : QStringLiteral("담당분할(복사)");
}

bool CopyAllowed(int kind, const EditorUser& user) {
    // Splitting a request requires the head-of-development id, while splitting by developer
    // requires development-team group 1.
    return kind == CopySplitRequest ? user.id == kDevHeadUserId : user.group == 1;
}

QString CopyRefusedForNewMessage(const QString& caption) {
    return QStringLiteral("신규추가시 [") + caption + QStringLiteral("]기능은 사용할 수 없습니다.");
}

QString CopyRequestText(qint32 sourceIdx, const QString& sourceText) {
    // Example: source 120 with the text "abc" gives "#120 abc".
    return QStringLiteral("#") + QString::number(sourceIdx) + QLatin1Char(' ') + sourceText;
}

QString BuildIssueCopyInsert(const IssueCopy& c) {
    QString sql =
        QStringLiteral("insert into issues") + QStringLiteral(" (rgster, appcode, req_type, rgst_conts, custname") +
        QStringLiteral(",worker, workyn, work_conts, work_status, plandate, enddate") +
        QStringLiteral(", rate_pt, bug_type, bug_conts, bizseq,last_edit_dttm, work_level, agree_st") +
        QStringLiteral(", filename1, filename2, filename3") + QStringLiteral(")") + QStringLiteral(" VALUES (");
    sql += QLatin1Char(' ') + Quoted(c.requester);
    sql += QStringLiteral(", ") + QString::number(c.productCode);
    sql += QStringLiteral(", ") + QString::number(c.reqType);
    sql += QLatin1Char(',') + Quoted(c.requestText);
    sql += QLatin1Char(',') + Quoted(c.customer);
    sql += QLatin1Char(',') + Quoted(c.worker);
    sql += QStringLiteral(", ") + QString::number(c.workyn);
    sql += QStringLiteral(",''");  // the copy starts unanswered
    sql += QStringLiteral(", ") + QString::number(c.workStatus);
    // These two empty strings are plandate and enddate.
    sql += QStringLiteral(",'',''");
    // In order: rate_pt -1, bug_type 0, an empty bug_conts, bizseq 0, last_edit_dttm set to the
    // server's now(), work_level 0, then agree_st confirmed. Values must follow the column list
    // above, because each added value shifts the ones after it.
    sql += QStringLiteral(", -1, 0,'', 0,now(), 0, ") + QString::number(AgreeConfirmed);
    // The three array slots fill filename1 to filename3 in order; an empty name is written as ''.
    for (const QString& name : c.filenames) sql += QLatin1Char(',') + Quoted(name);
    return sql + QStringLiteral(" )");
}

#include "core/editor/issue_save_statement.h"

#include "core/db/session.h"
#include "core/requests/issue_codes.h"
#include "core/editor/last_edit_time.h"
#include "core/editor/leader_confirmation.h"
#include "core/support/leading_number.h"

namespace {

QString Quoted(const QString& text) { return QLatin1Char('\'') + SqlEscape(text) + QLatin1Char('\''); }
QString Number(const QString& text) { return QString::number(LeadingNumber(text)); }
QString Date(const std::optional<QDate>& date) {
    return QLatin1Char('\'') + (date ? SqlDay(*date) : QString()) + QLatin1Char('\'');
}
// An UPDATE keeps the stored code of a list that shows none of its entries (a product
// since closed for requests, say) instead of writing -1 over it.
QString Assign(const char* column, int code) {
    const QString name = QLatin1String(column);
    return QLatin1Char(',') + name + QLatin1Char('=') + (code == kNoCode ? name : QString::number(code));
}

}  // namespace

bool IsFirstAnswer(const IssueEditorState& state) {
    return state.workyn > FeasibilityUndecided && state.orgWorkYn == FeasibilityUndecided;
}

int AgreeForInsert(int reqType) {
    return reqType == ReqTypeAS || reqType == ReqTypeNew ? AgreeConfirmed : AgreeUnconfirmed;
}

int AgreeForUpdate(const IssueEditorState& state, const EditorUser& user) {
    if (user.levelZero && user.group == 0 && LeaderConfirmsDept(user.group, user.dept, user.id, state.requesterDept))
        return AgreeConfirmed;
    if (state.reqType != state.orgReqType && (state.reqType == ReqTypeAS || state.reqType == ReqTypeNew))
        return AgreeConfirmed;
    return state.orgAgreeSt;
}

QString BuildIssueInsert(const IssueEditorState& s) {
    const bool reply = IsFirstAnswer(s);
    QString sql = QStringLiteral("insert into issues") +
                  QStringLiteral(" (rgster, appcode, rgst_conts, custname, req_type, rgst_status, agree_st") +
                  QStringLiteral(", worker, priority, priority_reason, helper, workyn, work_conts, work_status, plandate, enddate") +
                  QStringLiteral(", rate_pt, rate_pt_memo, work_rate_pt, work_rate_pt_memo, bug_type, bug_conts, bizseq,last_edit_dttm, work_level, leadermemo") +
                  (reply ? QStringLiteral(", reply_dttm") : QString()) + QStringLiteral(")") + QStringLiteral(" VALUES (");
    sql += QLatin1Char(' ') + Quoted(s.requester);
    sql += QStringLiteral(", ") + QString::number(s.productCode);
    sql += QLatin1Char(',') + Quoted(s.requestText);
    sql += QLatin1Char(',') + Quoted(s.customer);
    sql += QStringLiteral(", ") + QString::number(s.reqType);
    sql += QStringLiteral(", ") + QString::number(s.rgstStatus);
    sql += QStringLiteral(", ") + QString::number(AgreeForInsert(s.reqType));
    sql += QLatin1Char(',') + Quoted(s.worker);
    sql += QLatin1Char(',') + QString::number(s.priority);
    sql += QLatin1Char(',') + Quoted(s.priorityReason);
    sql += QLatin1Char(',') + Quoted(s.helper);
    sql += QStringLiteral(", ") + QString::number(s.workyn);
    sql += QLatin1Char(',') + Quoted(s.answer);
    sql += QStringLiteral(", ") + QString::number(s.workStatus);
    sql += QLatin1Char(',') + Date(s.planDate);
    sql += QLatin1Char(',') + Date(s.endDate);
    sql += QStringLiteral(", ") + Number(s.testPoint);
    sql += QLatin1Char(',') + Quoted(s.testPointMemo);
    sql += QStringLiteral(", ") + Number(s.workPoint);
    sql += QLatin1Char(',') + Quoted(s.workPointMemo);
    sql += QStringLiteral(", ") + QString::number(s.bugType);
    sql += QLatin1Char(',') + Quoted(s.bugMemo);
    sql += QStringLiteral(", ") + Number(s.bizSeq);
    sql += QStringLiteral(",now()");
    sql += QStringLiteral(", 0");
    sql += QLatin1Char(',') + Quoted(s.leaderMemo);
    if (reply) sql += QStringLiteral(", now()");
    return sql + QStringLiteral(" )");
}

QString BuildIssueUpdate(const IssueEditorState& s, const EditorUser& user) {
    const int agree = AgreeForUpdate(s, user);
    QString sql = QStringLiteral("update issues set");
    sql += QLatin1Char(' ') + Assign("appcode", s.productCode).mid(1);
    if (s.requesterChanged) sql += QStringLiteral(",rgster=") + Quoted(s.requester);
    sql += QStringLiteral(",rgst_conts=") + Quoted(s.requestText);
    sql += QStringLiteral(",custname=") + Quoted(s.customer);
    sql += Assign("req_type", s.reqType);
    sql += Assign("rgst_status", s.rgstStatus);
    if (agree != s.orgAgreeSt) sql += QStringLiteral(",agree_st=") + QString::number(agree);
    sql += QStringLiteral(",worker=") + Quoted(s.worker);
    sql += QStringLiteral(",priority=") + QString::number(s.priority);
    sql += QStringLiteral(",priority_reason=") + Quoted(s.priorityReason);
    sql += QStringLiteral(",helper=") + Quoted(s.helper);
    sql += Assign("workyn", s.workyn);
    sql += QStringLiteral(",work_conts=") + Quoted(s.answer);
    sql += Assign("work_status", s.workStatus);
    sql += QStringLiteral(",plandate=") + Date(s.planDate);
    sql += QStringLiteral(",enddate=") + Date(s.endDate);
    sql += QStringLiteral(",rate_pt=") + Number(s.testPoint);
    sql += QStringLiteral(",rate_pt_memo=") + Quoted(s.testPointMemo);
    sql += QStringLiteral(",work_rate_pt=") + Number(s.workPoint);
    sql += QStringLiteral(",work_rate_pt_memo=") + Quoted(s.workPointMemo);
    sql += Assign("bug_type", s.bugType);
    sql += QStringLiteral(",bug_conts=") + Quoted(s.bugMemo);
    sql += QStringLiteral(",bizseq=") + Number(s.bizSeq);
    sql += QStringLiteral(",leadermemo=") + Quoted(s.leaderMemo);
    for (int i = 0; i < 3; ++i)
        if (!s.newServerFiles[i].isEmpty())
            sql += QStringLiteral(",filename%1=").arg(i + 1) + Quoted(s.newServerFiles[i]);
    if (IsFirstAnswer(s)) sql += QStringLiteral(",reply_dttm=now()");
    sql += MoveLastEditTime();
    return GuardedByLastEdit(sql + QStringLiteral(" where idx = ") + QString::number(s.curIdx), s.lastEditToken);
}

QString BuildIssueSaveStatement(const IssueEditorState& state, const EditorUser& user) {
    return state.editMode == EditModeNew ? BuildIssueInsert(state) : BuildIssueUpdate(state, user);
}

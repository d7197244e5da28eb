/*
 * Loads one request row for the editor and reads it into an IssueEditorRecord.
 * LoadIssueEditorRecord runs IssueEditorRecordQuery and tells a missing request apart from a
 * failed statement. A missing request is reported to the user; a failure's error is handed to the
 * caller if the caller asked for it. Otherwise the row is read through ReadIssueEditorRecord.
 * NewIssueEditorRecord stands for a new request, with only the requester filled in.
 */
#include "core/editor/issue_editor_record.h"

#include "core/db/session.h"
#include "core/platform/user_prompts.h"
#include "core/support/leading_number.h"

// The requester's department comes with the row, so that the load is one round trip.
QString IssueEditorRecordQuery(qint32 idx) {
    return QStringLiteral("SELECT *") +
           QStringLiteral(", (SELECT deptcode FROM user WHERE user.name = issues.rgster LIMIT 1)") +
           QStringLiteral(" AS rgster_deptcode") + QStringLiteral(" FROM issues") + QStringLiteral(" WHERE idx=") +
           QString::number(idx);
}

IssueEditorRecord ReadIssueEditorRecord(const ClientRecordset& rs) {
    const auto text = [&rs](const char* column) { return rs.Value(QLatin1String(column)); };
    // Numeric columns are parsed with LeadingNumber and narrowed to int.
    const auto number = [&rs](const char* column) { return int(LeadingNumber(rs.Value(QLatin1String(column)))); };
    IssueEditorRecord r;
    r.idx = number("idx");
    r.rgstDttm = text("rgst_dttm");
    r.lastEditDttm = text("last_edit_dttm");
    r.rgster = text("rgster");
    r.worker = text("worker");
    r.helper = text("helper");
    r.appcode = number("appcode");
    r.custname = text("custname");
    r.rgstConts = text("rgst_conts");
    r.reqType = number("req_type");
    r.rgstStatus = number("rgst_status");
    r.priority = number("priority");
    r.priorityReason = text("priority_reason");
    r.workyn = number("workyn");
    r.workStatus = number("work_status");
    r.agreeSt = number("agree_st");
    r.workConts = text("work_conts");
    r.ratePt = text("rate_pt");
    r.ratePtMemo = text("rate_pt_memo");
    r.workRatePt = text("work_rate_pt");
    r.workRatePtMemo = text("work_rate_pt_memo");
    r.testverType = number("testver_type");
    r.bugType = number("bug_type");
    r.bugConts = text("bug_conts");
    r.leaderMemo = text("leadermemo");
    r.plandate = text("plandate");
    r.enddate = text("enddate");
    r.bizseq = number("bizseq");
    // arg(i + 1) maps slot 0 to filename1, up to filename3.
    for (int i = 0; i < 3; ++i) r.filenames[i] = rs.Value(QStringLiteral("filename%1").arg(i + 1));
    // Checking the text first keeps rgsterDept at its default when no user matched, instead of
    // storing a number parsed from an empty value.
    if (!text("rgster_deptcode").isEmpty()) r.rgsterDept = number("rgster_deptcode");
    return r;
}

IssueEditorRecord NewIssueEditorRecord(const EditorUser& user) {
    IssueEditorRecord r;
    r.rgster = user.name;
    return r;
}

QString MissingIssueMessage(qint32 idx) {
    return QStringLiteral("개발요청번호: ") + QString::number(idx) + QStringLiteral("\r\n\r\n") +
           QStringLiteral("존재하지 않는 개발요청 번호입니다.");
}

namespace {

// Why the reading connection's last statement failed.
DbError ReaderError() {
    const cMySQL* db = gDB[gDBIndex].get();
    // With no connection object, this returns code 91 and a fixed description instead of an error
    // from the server.
    if (!db) return {91, QStringLiteral("SqlOpen"), QStringLiteral("Object variable or With block variable not set")};
    return {db->err_no(), QStringLiteral("cMysql::query"), db->err_description()};
}

}  // namespace

std::optional<IssueEditorRecord> LoadIssueEditorRecord(qint32 idx, std::optional<DbError>* failure) {
    std::unique_ptr<ClientRecordset> rs;
    // A result below 1 covers both an empty result and a failed statement; the check below tells
    // them apart.
    if (SqlOpen(rs, IssueEditorRecordQuery(idx)) < 1) {
        const bool failed = !rs;  // a statement that ran hands back a result set, empty or not
        CloseRecordset(rs);
        // The missing-request message appears only for an empty result. A failure shows nothing
        // and is passed on only when the caller supplied failure.
        if (!failed)
            MsgInfo(MissingIssueMessage(idx));
        else if (failure)
            *failure = ReaderError();
        return std::nullopt;
    }
    // Only the current row is read; the query selects by a single idx.
    IssueEditorRecord record = ReadIssueEditorRecord(*rs);
    CloseRecordset(rs);
    return record;
}

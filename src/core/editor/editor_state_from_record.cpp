/*
 * Copies a loaded request row onto the editor's control state in edit mode, so that saving the
 * untouched editor writes back what was read.
 */
#include "core/editor/editor_state_from_record.h"

namespace {

// Empty or malformed text yields nothing rather than an invalid QDate, so a date column that was
// never set stays unset in the editor.
std::optional<QDate> Day(const QString& text) {
    const QDate day = QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
    return day.isValid() ? std::optional<QDate>(day) : std::nullopt;
}

}  // namespace

IssueEditorState EditorStateFromRecord(const IssueEditorRecord& r) {
    IssueEditorState s;
    s.editMode = EditModeEdit;
    s.curIdx = r.idx;
    s.requester = r.rgster;
    s.productCode = r.appcode;
    s.customer = r.custname;
    s.requestText = r.rgstConts;
    s.reqType = r.reqType;
    s.rgstStatus = r.rgstStatus;
    s.priority = r.priority;
    s.priorityReason = r.priorityReason;
    s.worker = r.worker;
    s.helper = r.helper;
    s.workyn = r.workyn;
    s.workStatus = r.workStatus;
    s.answer = r.workConts;
    s.planDate = Day(r.plandate);
    s.endDate = Day(r.enddate);
    s.testPoint = r.ratePt;
    s.testPointMemo = r.ratePtMemo;
    s.workPoint = r.workRatePt;
    s.workPointMemo = r.workRatePtMemo;
    s.bugType = r.bugType;
    s.bugMemo = r.bugConts;
    s.leaderMemo = r.leaderMemo;
    s.bizSeq = QString::number(r.bizseq);
    // The org fields keep the workyn, reqType and agreeSt values as loaded, alongside the editable
    // copies above that the user may change.
    s.orgWorkYn = r.workyn;
    s.orgReqType = r.reqType;
    s.orgAgreeSt = r.agreeSt;
    s.requesterDept = r.rgsterDept;
    s.lastEditToken = r.lastEditDttm;
    return s;
}

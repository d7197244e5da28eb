/*
 * Three-way merge of an edit against a concurrent change to the same request. The stored row and
 * the editor's controls are both turned into one text per MergeField. The editor's side falls back
 * to the loaded value wherever nothing is selected, so an empty choice never counts as a change.
 * CompareForMerge keeps only the fields where their row and this edit differ, each with a
 * decision, and MergeComplete holds the save until every asked row has a choice. MergedEditorState
 * starts from their row, overlays the merged values and takes its as-loaded fields and token from
 * that row, so the next save is guarded against their version.
 */
#include "core/editor/issue_save_merge.h"

#include "core/requests/issue_codes.h"
#include "core/support/leading_number.h"

namespace {

QString Decimal(qint64 n) { return QString::number(n); }
// Both point sources pass through LeadingNumber, so stored and on-screen forms compare as the same
// decimal text.
QString Number(const QString& text) { return Decimal(LeadingNumber(text)); }

QString DayText(const QString& stored) {
    // Only the first ten characters are read, so a date-time text compares by its day. Empty or
    // unreadable text gives empty, like an unchecked date picker.
    const QDate date = QDate::fromString(stored.left(10), QStringLiteral("yyyy-MM-dd"));
    return date.isValid() ? date.toString(QStringLiteral("yyyy-MM-dd")) : QString();
}
QString DayText(const std::optional<QDate>& date) {
    return date ? date->toString(QStringLiteral("yyyy-MM-dd")) : QString();
}
std::optional<QDate> DayOf(const QString& text) {
    const QDate date = QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
    return date.isValid() ? std::optional<QDate>(date) : std::nullopt;
}

// Values are indexed by the field's enum position.
QString& At(MergeValues& values, MergeField field) { return values[size_t(field)]; }
const QString& At(const MergeValues& values, MergeField field) { return values[size_t(field)]; }

constexpr MergeField kFiles[] = {MergeField::File1, MergeField::File2, MergeField::File3};

}  // namespace

MergeValues StoredMergeValues(const IssueEditorRecord& r) {
    MergeValues v;
    At(v, MergeField::Product) = Decimal(r.appcode);
    At(v, MergeField::Requester) = r.rgster;
    At(v, MergeField::Customer) = r.custname;
    At(v, MergeField::RequestText) = r.rgstConts;
    At(v, MergeField::ReqType) = Decimal(r.reqType);
    At(v, MergeField::RgstStatus) = Decimal(r.rgstStatus);
    At(v, MergeField::Priority) = Decimal(r.priority);
    At(v, MergeField::PriorityReason) = r.priorityReason;
    At(v, MergeField::Worker) = r.worker;
    At(v, MergeField::Helper) = r.helper;
    At(v, MergeField::Workyn) = Decimal(r.workyn);
    At(v, MergeField::Answer) = r.workConts;
    At(v, MergeField::WorkStatus) = Decimal(r.workStatus);
    At(v, MergeField::PlanDate) = DayText(r.plandate);
    At(v, MergeField::EndDate) = DayText(r.enddate);
    At(v, MergeField::TestPoint) = Number(r.ratePt);
    At(v, MergeField::TestPointMemo) = r.ratePtMemo;
    At(v, MergeField::WorkPoint) = Number(r.workRatePt);
    At(v, MergeField::WorkPointMemo) = r.workRatePtMemo;
    At(v, MergeField::BugType) = Decimal(r.bugType);
    At(v, MergeField::BugMemo) = r.bugConts;
    At(v, MergeField::BizSeq) = Decimal(r.bizseq);
    At(v, MergeField::LeaderMemo) = r.leaderMemo;
    for (int i = 0; i < 3; ++i) At(v, kFiles[i]) = r.filenames[i];
    return v;
}

MergeValues EditorMergeValues(const IssueEditorState& s, const MergeValues& loaded) {
    MergeValues v;
    const auto code = [&loaded](MergeField field, int value) {
        // An unselected list (kNoCode) takes the loaded value, so it never counts as a change.
        return value == kNoCode ? At(loaded, field) : Decimal(value);
    };
    At(v, MergeField::Product) = code(MergeField::Product, s.productCode);
    // The shown requester counts only when the requester was changed by click; otherwise the
    // loaded name stands.
    At(v, MergeField::Requester) = s.requesterChanged ? s.requester : At(loaded, MergeField::Requester);
    At(v, MergeField::Customer) = s.customer;
    At(v, MergeField::RequestText) = s.requestText;
    At(v, MergeField::ReqType) = code(MergeField::ReqType, s.reqType);
    At(v, MergeField::RgstStatus) = code(MergeField::RgstStatus, s.rgstStatus);
    At(v, MergeField::Priority) = Decimal(s.priority);
    At(v, MergeField::PriorityReason) = s.priorityReason;
    At(v, MergeField::Worker) = s.worker;
    At(v, MergeField::Helper) = s.helper;
    At(v, MergeField::Workyn) = code(MergeField::Workyn, s.workyn);
    At(v, MergeField::Answer) = s.answer;
    At(v, MergeField::WorkStatus) = code(MergeField::WorkStatus, s.workStatus);
    At(v, MergeField::PlanDate) = DayText(s.planDate);
    At(v, MergeField::EndDate) = DayText(s.endDate);
    At(v, MergeField::TestPoint) = Number(s.testPoint);
    At(v, MergeField::TestPointMemo) = s.testPointMemo;
    At(v, MergeField::WorkPoint) = Number(s.workPoint);
    At(v, MergeField::WorkPointMemo) = s.workPointMemo;
    At(v, MergeField::BugType) = code(MergeField::BugType, s.bugType);
    At(v, MergeField::BugMemo) = s.bugMemo;
    At(v, MergeField::BizSeq) = Number(s.bizSeq);
    At(v, MergeField::LeaderMemo) = s.leaderMemo;
    for (int i = 0; i < 3; ++i)
        At(v, kFiles[i]) = s.newServerFiles[i].isEmpty() ? At(loaded, kFiles[i]) : s.newServerFiles[i];
    return v;
}

MergeDecision DecideMergeField(const QString& loaded, const QString& theirs, const QString& mine) {
    // For loaded "a": theirs "b" with mine "a" takes theirs; theirs "a" with mine "c" takes mine;
    // theirs "b" with mine "c" asks the user; equal theirs and mine need nothing.
    if (theirs == mine) return MergeDecision::Unchanged;
    if (mine == loaded) return MergeDecision::TakeTheirs;
    if (theirs == loaded) return MergeDecision::TakeMine;
    return MergeDecision::Ask;
}

bool MergeAllowsBoth(MergeField field) {
    // Only these three free texts can be joined; Both on any other field yields mine in
    // MergedValue.
    return field == MergeField::RequestText || field == MergeField::Answer || field == MergeField::LeaderMemo;
}

// Their text comes first, then a CR LF, then this edit's.
QString BothTexts(const QString& theirs, const QString& mine) { return theirs + QStringLiteral("\r\n") + mine; }

std::vector<MergeRow> CompareForMerge(const MergeValues& loaded, const MergeValues& theirs, const MergeValues& mine) {
    std::vector<MergeRow> rows;
    for (int i = 0; i < kMergeFieldCount; ++i) {
        const MergeDecision decision = DecideMergeField(loaded[i], theirs[i], mine[i]);
        if (decision != MergeDecision::Unchanged)
            rows.push_back({MergeField(i), loaded[i], theirs[i], mine[i], decision});
    }
    return rows;
}

bool MergeComplete(const std::vector<MergeRow>& rows) {
    for (const MergeRow& row : rows)
        if (row.decision == MergeDecision::Ask && row.choice == MergeChoice::Undecided) return false;
    return true;
}

QString MergedValue(const MergeRow& row) {
    switch (row.decision) {
    case MergeDecision::Unchanged:
    case MergeDecision::TakeTheirs: return row.theirs;
    case MergeDecision::TakeMine: return row.mine;
    case MergeDecision::Ask: break;
    }
    switch (row.choice) {
    case MergeChoice::Theirs: return row.theirs;
    // Undecided also ends up as mine, though MergeComplete keeps an undecided asked row from being
    // merged.
    case MergeChoice::Both: return MergeAllowsBoth(row.field) ? BothTexts(row.theirs, row.mine) : row.mine;
    case MergeChoice::Mine:
    case MergeChoice::Undecided: break;
    }
    return row.mine;
}

IssueEditorState MergedEditorState(const IssueEditorState& mine, const IssueEditorRecord& theirs,
                                   const std::vector<MergeRow>& rows) {
    // Fields without a row keep their row's value, which then equals this edit's as well.
    MergeValues v = StoredMergeValues(theirs);
    for (const MergeRow& row : rows) At(v, row.field) = MergedValue(row);
    // Codes are read back through LeadingNumber from the decimal texts.
    const auto code = [&v](MergeField field) { return int(LeadingNumber(At(v, field))); };

    IssueEditorState s = mine;
    s.productCode = code(MergeField::Product);
    s.requester = At(v, MergeField::Requester);
    // The flag is recomputed against their row, so a requester equal to theirs is not written as a
    // change.
    s.requesterChanged = s.requester != theirs.rgster;
    s.customer = At(v, MergeField::Customer);
    s.requestText = At(v, MergeField::RequestText);
    s.reqType = code(MergeField::ReqType);
    s.rgstStatus = code(MergeField::RgstStatus);
    s.priority = code(MergeField::Priority);
    s.priorityReason = At(v, MergeField::PriorityReason);
    s.worker = At(v, MergeField::Worker);
    s.helper = At(v, MergeField::Helper);
    s.workyn = code(MergeField::Workyn);
    s.answer = At(v, MergeField::Answer);
    s.workStatus = code(MergeField::WorkStatus);
    s.planDate = DayOf(At(v, MergeField::PlanDate));
    s.endDate = DayOf(At(v, MergeField::EndDate));
    s.testPoint = At(v, MergeField::TestPoint);
    s.testPointMemo = At(v, MergeField::TestPointMemo);
    s.workPoint = At(v, MergeField::WorkPoint);
    s.workPointMemo = At(v, MergeField::WorkPointMemo);
    s.bugType = code(MergeField::BugType);
    s.bugMemo = At(v, MergeField::BugMemo);
    s.bizSeq = At(v, MergeField::BizSeq);
    s.leaderMemo = At(v, MergeField::LeaderMemo);
    // A file name is written only where it differs from the row's.
    for (int i = 0; i < 3; ++i) {
        const QString& name = At(v, kFiles[i]);
        // A name equal to their row's is dropped, so the save rewrites only attachments that
        // actually differ.
        s.newServerFiles[i] = name != theirs.filenames[i] ? name : QString();
    }
    // The as-loaded values and the token come from their row, so the next guarded save matches
    // only while that version is still stored.
    s.orgWorkYn = theirs.workyn;
    s.orgReqType = theirs.reqType;
    s.orgAgreeSt = theirs.agreeSt;
    s.requesterDept = theirs.rgsterDept;
    s.lastEditToken = theirs.lastEditDttm;
    return s;
}

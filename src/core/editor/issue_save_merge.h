#pragma once
#include "core/editor/issue_editor_record.h"
#include "core/editor/issue_editor_state.h"

#include <QString>
#include <array>
#include <vector>

// A save refused by the last-edit check meets a newer row. This merges, field by field,
// the three versions of each column the editor writes: as the user loaded it, as the
// other user stored it, and as the user left it. Values are compared as the statement
// writes them (codes and numbers in decimal, dates "yyyy-mm-dd", texts with CR LF).
enum class MergeField : int {
    Product,
    Requester,
    Customer,
    RequestText,
    ReqType,
    RgstStatus,
    Priority,
    PriorityReason,
    Worker,
    Helper,
    Workyn,
    Answer,
    WorkStatus,
    PlanDate,
    EndDate,
    TestPoint,
    TestPointMemo,
    WorkPoint,
    WorkPointMemo,
    BugType,
    BugMemo,
    BizSeq,
    LeaderMemo,
    File1,
    File2,
    File3,
};
inline constexpr int kMergeFieldCount = int(MergeField::File3) + 1;
using MergeValues = std::array<QString, kMergeFieldCount>;

MergeValues StoredMergeValues(const IssueEditorRecord& row);
// What the editor's save would write. Where the save leaves the stored value (a list
// showing none of its entries, an unchanged requester, a slot without a new file), the
// loaded value stands in: the user did not change it.
MergeValues EditorMergeValues(const IssueEditorState& state, const MergeValues& loaded);

enum class MergeDecision {
    Unchanged,   // nobody changed it, or both made the same change: not shown
    TakeTheirs,  // only the other user changed it
    TakeMine,    // only this user changed it
    Ask,         // both changed it differently: the user picks
};
MergeDecision DecideMergeField(const QString& loaded, const QString& theirs, const QString& mine);

enum class MergeChoice { Undecided, Mine, Theirs, Both };
// The long texts may keep both versions.
bool MergeAllowsBoth(MergeField field);
// Theirs, a line break, mine.
QString BothTexts(const QString& theirs, const QString& mine);

struct MergeRow {
    MergeField field;
    QString loaded, theirs, mine;
    MergeDecision decision;
    MergeChoice choice = MergeChoice::Undecided;  // only for Ask
};
// The fields somebody changed, in the editor's order.
std::vector<MergeRow> CompareForMerge(const MergeValues& loaded, const MergeValues& theirs, const MergeValues& mine);
// Every row asked about has its answer.
bool MergeComplete(const std::vector<MergeRow>& rows);
// The value a row resolves to; an undecided question keeps the user's own value.
QString MergedValue(const MergeRow& row);

// The state a new save writes: the other user's row with the resolved rows over it,
// guarded by the row's new last-edit time, and judged against it as if just loaded.
IssueEditorState MergedEditorState(const IssueEditorState& mine, const IssueEditorRecord& theirs,
                                   const std::vector<MergeRow>& rows);

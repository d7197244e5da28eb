/*
 * Turns merge fields, stored values and decisions into the Korean text the merge panel shows.
 * Captions come from a switch with a case for each MergeField. A value is looked up by its kind:
 * the product through GetPartField, coded columns through GetIssueCodeField with their code
 * division, and the importance by its position in a three-word list; any other field is shown as
 * stored. An empty result shows as "(없음)", and only the two decisions that need no question get a
 * text.
 */
#include "core/editor/issue_save_merge_text.h"

#include "core/db/reference_lists.h"

QString MergeFieldCaption(MergeField field) {
    switch (field) {
    case MergeField::Product: return QStringLiteral("제품명");
    case MergeField::Requester: return QStringLiteral("요청자");
    case MergeField::Customer: return QStringLiteral("요청업체");
    case MergeField::RequestText: return QStringLiteral("요청내용");
    case MergeField::ReqType: return QStringLiteral("요청구분");
    case MergeField::RgstStatus: return QStringLiteral("요청상태");
    case MergeField::Priority: return QStringLiteral("중요도");
    case MergeField::PriorityReason: return QStringLiteral("중요도 사유");
    case MergeField::Worker: return QStringLiteral("개발자");
    case MergeField::Helper: return QStringLiteral("도운 개발자");
    case MergeField::Workyn: return QStringLiteral("가능여부");
    case MergeField::Answer: return QStringLiteral("답변내용");
    case MergeField::WorkStatus: return QStringLiteral("진행상태");
    case MergeField::PlanDate: return QStringLiteral("배포예정");
    case MergeField::EndDate: return QStringLiteral("완료일자");
    case MergeField::TestPoint: return QStringLiteral("버그점수");
    case MergeField::TestPointMemo: return QStringLiteral("버그점수 메모");
    case MergeField::WorkPoint: return QStringLiteral("작업점수");
    case MergeField::WorkPointMemo: return QStringLiteral("작업 점수 메모");
    case MergeField::BugType: return QStringLiteral("버그");
    case MergeField::BugMemo: return QStringLiteral("버그 내용");
    case MergeField::BizSeq: return QStringLiteral("업무일지");
    case MergeField::LeaderMemo: return QStringLiteral("총괄팀장메모");
    case MergeField::File1: return QStringLiteral("첨부파일 1");
    case MergeField::File2: return QStringLiteral("첨부파일 2");
    case MergeField::File3: return QStringLiteral("첨부파일 3");
    }
    // Reached only by a value outside the enumerators, such as an int cast to MergeField; the
    // caption is then empty.
    return {};
}

namespace {

// The name is field 2 of the code's entry in division `div`. When the lookup gives nothing, the
// raw code is shown instead, so an unknown code stays visible rather than turning into "(없음)".
QString CodeName(const char* div, const QString& code) {
    const QString name = GetIssueCodeField(QLatin1String(div), code, 2);
    return name.isEmpty() ? code : name;
}

}  // namespace

QString MergeValueText(MergeField field, const QString& value) {
    QString shown = value;
    switch (field) {
    case MergeField::Product: shown = GetPartField(value, 1); break;
    case MergeField::ReqType: shown = CodeName("09", value); break;
    case MergeField::RgstStatus: shown = CodeName("06", value); break;
    case MergeField::Workyn: shown = CodeName("01", value); break;
    case MergeField::WorkStatus: shown = CodeName("05", value); break;
    case MergeField::BugType: shown = CodeName("07", value); break;
    // The stored priority is a position in this list, so "1" shows as "중". A position outside
    // 0..2, such as "5" or "-1", shows the stored text as it is.
    case MergeField::Priority: {
        const QStringList words{QStringLiteral("상"), QStringLiteral("중"), QStringLiteral("하")};
        const int position = value.toInt();
        shown = position >= 0 && position < words.size() ? words[position] : value;
        break;
    }
    default: break;
    }
    // A product that GetPartField cannot name falls back to its stored value. The coded fields
    // already fall back inside CodeName.
    if (field == MergeField::Product && shown.isEmpty()) shown = value;
    // Only a value that is empty after lookup reaches this, so an empty plan date or file slot
    // shows "(없음)".
    return shown.isEmpty() ? QStringLiteral("(없음)") : shown;
}

QString MergeDecisionText(MergeDecision decision) {
    switch (decision) {
    case MergeDecision::TakeTheirs: return QStringLiteral("저장된 값 반영");
    case MergeDecision::TakeMine: return QStringLiteral("내 값 반영");
    // Unchanged rows are not shown, and Ask rows show the user's choice instead, so both get an
    // empty text.
    case MergeDecision::Unchanged:
    case MergeDecision::Ask: break;
    }
    return {};
}

#pragma once
#include "core/db/reference_lists.h"

#include <QStringList>

// The fixed entries of the filter bar's drop-down lists; the position of an entry is the
// value that IssueFilter keeps for that list.
inline QStringList TermEntries() {  // cmbTerm: IssueFilter::dateMode
    return {QStringLiteral("기간전체"), QStringLiteral("요청일자:"), QStringLiteral("완료일자:"),
            QStringLiteral("예정일자:"), QStringLiteral("변경일자:")};
}
inline QStringList SearchTargetEntries() {  // cmbType: IssueFilter::textTarget
    return {QStringLiteral("요청내용:"), QStringLiteral("답변내용:")};
}
inline QList<ComboEntry> DepartmentEntries() {  // cmbDept: item datum = user.deptcode
    return {{QStringLiteral("[부서]"), -1}, {QStringLiteral("상담팀"), 1}, {QStringLiteral("영업팀"), 3}};
}
inline QStringList TestScoreEntries() {  // cmbPointCond(0): IssueFilter::testScoreCond
    return {QStringLiteral("[테스트점수]"), QStringLiteral("무점수만"), QStringLiteral("점수만"),
            QStringLiteral("0점만")};
}
inline QStringList WorkScoreEntries() {  // cmbPointCond(1): IssueFilter::workScoreCond
    return {QStringLiteral("[작업점수]"), QStringLiteral("무점수만"), QStringLiteral("점수만"),
            QStringLiteral("0점만")};
}
inline QStringList PriorityEntries() {  // cmbPriority: IssueFilter::priority
    return {QStringLiteral("중요도"), QStringLiteral("상"), QStringLiteral("중"), QStringLiteral("하")};
}
inline QStringList SortEntries() {  // cmbSort: IssueFilter::sortOrder, stored as "SortType"
    return {QStringLiteral("등록역순"), QStringLiteral("등록순")};
}
// Tip of the search box txtSearch(0).
inline QString SearchTextTip() { return QStringLiteral("&&(AND) 연산 가능(예: 명세서 && 금액 && 소수점)"); }

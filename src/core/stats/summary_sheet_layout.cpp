/*
 * Gives each summary sheet its fixed shape by sheet index: headers, per-row R1C1 formulas, rate
 * columns, totalled columns and sort keys. Columns are 1-based with the name in column 1, so the
 * header list's nth entry is column n. For the status sheets, the formula and sort key take the
 * last column from the header count, so adding a status header moves the total column with it.
 */
#include "core/stats/summary_sheet_layout.h"

namespace {

// Columns 2..6 hold work_status 0..4 in the order StatusSheetRows writes them, and column 7 holds
// the row total.
QStringList StatusHeaders(const QString& group) {
    return {group,
            QStringLiteral("미정"),
            QStringLiteral("예정"),
            QStringLiteral("보류"),
            QStringLiteral("불가"),
            QStringLiteral("완료"),
            QStringLiteral("합계")};
}

// Sheets 0, 1 and 2 share the status layout.
bool IsStatusSheet(int sheet) { return sheet >= kSheetByDeveloper && sheet <= kSheetByProduct; }

}  // namespace

QStringList SummarySheetHeaders(int sheet) {
    switch (sheet) {
    case kSheetByDeveloper: return StatusHeaders(QStringLiteral("개발자"));
    case kSheetByRequester: return StatusHeaders(QStringLiteral("요청자"));
    case kSheetByProduct: return StatusHeaders(QStringLiteral("제품명"));
    case kSheetInHouseTests: return {QStringLiteral("사원명"), QStringLiteral("건수"), QStringLiteral("점수")};
    case kSheetDeveloper:
        return {QStringLiteral("개발자"), QStringLiteral("요청"),   QStringLiteral("완료"), QStringLiteral("보류"),
                QStringLiteral("불가"),   QStringLiteral("미결"),   QStringLiteral("점수"), QStringLiteral("도움"),
                QStringLiteral("A/S"),    QStringLiteral("AS도움"), QStringLiteral("총점"), QStringLiteral("완료율")};
    case kSheetMonthly:
        return {QStringLiteral("년월"), QStringLiteral("요청"), QStringLiteral("완료"), QStringLiteral("점수"),
                QStringLiteral("보류"), QStringLiteral("불가"), QStringLiteral("미결")};
    case kSheetWaiting:
        return {QStringLiteral("개발자"), QStringLiteral("대기"), QStringLiteral("요청"),
                QStringLiteral("완료"),   QStringLiteral("보류"), QStringLiteral("완료율")};
    default: return {};
    }
}

QList<SummaryColumnFormula> SummarySheetFormulas(int sheet) {
    if (IsStatusSheet(sheet)) {
        // The row total; the name in column 1 is text, which SUM passes over.
        const int last = int(SummarySheetHeaders(sheet).size());
        // For example, 7 headers give column 7 = SUM(RC1:RC6).
        return {{last, QStringLiteral("SUM(RC1:RC%1)").arg(last - 1)}};
    }
    switch (sheet) {
    case kSheetDeveloper:
        // Column 6 is column 2 minus columns 3, 4 and 5; column 11 adds columns 7..10; column 12
        // is the quotient of column 3 over column 2.
        return {{6, QStringLiteral("RC2-RC3-RC4-RC5")},
                {11, QStringLiteral("RC7+RC8+RC9+RC10")},
                {12, QStringLiteral("RC3/RC2")}};
    case kSheetMonthly: return {{7, QStringLiteral("RC2-RC3-RC5-RC6")}};
    case kSheetWaiting: return {{6, QStringLiteral("RC4/RC3")}};
    default: return {};
    }
}

// Rebuilds the formula list on each call and scans it, at most three entries.
bool IsSummaryFormulaColumn(int sheet, int col) {
    for (const SummaryColumnFormula& formula : SummarySheetFormulas(sheet))
        if (formula.col == col) return true;
    return false;
}

QList<int> SummarySheetRateColumns(int sheet) {
    switch (sheet) {
    case kSheetDeveloper: return {12};
    case kSheetWaiting: return {6};
    default: return {};
    }
}

// Only sheets 0, 4, 5 and 6 have a totals row. Formula and rate columns are absent from these
// lists, because their formulas compute them in the totals row as well.
QList<int> SummarySheetTotalledColumns(int sheet) {
    switch (sheet) {
    case kSheetByDeveloper: return {2, 3, 4, 5, 6};
    case kSheetDeveloper: return {2, 3, 4, 5, 7, 8, 9, 10};
    case kSheetMonthly: return {2, 3, 4, 5, 6};
    case kSheetWaiting: return {2, 3, 4, 5};
    default: return {};
    }
}

// Status sheets sort by their total column, descending; the developer sheet lists column 8 and
// then column 2, both descending.
QList<SummarySortKey> SummarySheetSortKeys(int sheet) {
    if (IsStatusSheet(sheet)) return {{int(SummarySheetHeaders(sheet).size()), false}};
    switch (sheet) {
    case kSheetInHouseTests: return {{3, false}};
    case kSheetDeveloper: return {{8, false}, {2, false}};
    case kSheetWaiting: return {{2, false}};
    default: return {};
    }
}

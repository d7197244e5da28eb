#include "core/stats/summary_sheet_export.h"

#include "core/stats/summary_sheet_layout.h"

QString SummarySheetTitle(int sheet) {
    switch (sheet) {
    case kSheetByDeveloper: return QStringLiteral("처리현황 개발자별");
    case kSheetByRequester: return QStringLiteral("처리현황 요청자별");
    case kSheetByProduct: return QStringLiteral("처리현황 제품별");
    case kSheetInHouseTests: return QStringLiteral("사내 테스트");
    case kSheetDeveloper: return QStringLiteral("개발자별 실적");
    case kSheetMonthly: return QStringLiteral("월별 실적");
    case kSheetWaiting: return QStringLiteral("개발자별 대기현황");
    default: return QString();
    }
}

// A rate cell holds the plain quotient; the sheet shows it as a percentage with one
// decimal, and so does the workbook.
QString SummarySheetNumberFormat(int sheet, int col) {
    return SummarySheetRateColumns(sheet).contains(col) ? QStringLiteral("0.0%") : QString();
}

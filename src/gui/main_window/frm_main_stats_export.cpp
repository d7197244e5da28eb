// A summary sheet's popup menu: the grid's own entries, and the sheet saved as a workbook,
// for every user.
#include "gui/main_window/frm_main.h"

#include "core/platform/program_folder.h"
#include "core/platform/user_prompts.h"
#include "core/stats/summary_sheet_export.h"
#include "gui/widgets/spread_grid.h"
#include "gui/widgets/spread_popup_menu.h"

namespace {

// Beyond the numbers the grid's menu uses.
constexpr int kSaveSheetCommand = 50;

}  // namespace

void FrmMain::spSum_RightClicked(int sheet) {
    SpreadGrid* grid = spSum[sheet];
    SpreadPopupOptions options;
    options.useControlIndex = true;
    const QStringList entries =
        QStringList{QStringLiteral("%1엑셀로 저장").arg(kSaveSheetCommand), QStringLiteral("-")} +
        SpreadPopupEntries(*grid, options);
    const int command = prompts().popupMenu(this, entries);
    if (command == kSaveSheetCommand)
        SaveSummarySheet(sheet);
    else
        RunSpreadPopupCommand(command, this, grid, options);
}

// The shown rows and columns with the totals row, their colours and the rates' percentage
// format, written by the same export as the request list's.
void FrmMain::SaveSummarySheet(int sheet) {
    const QString title = SummarySheetTitle(sheet);
    const QString suggested = ProgramFolder() + QStringLiteral("/download/") + title + QStringLiteral(".xlsx");
    const QString file = prompts().saveFile(QStringLiteral("엑셀로 저장"), QStringLiteral("Excel (*.xlsx)"), suggested);
    if (file.isEmpty()) return;
    QString error;
    const auto numberFormat = [sheet](int col) { return SummarySheetNumberFormat(sheet, col); };
    if (!spSum[sheet]->ExportToXlsx(file, title, &error, nullptr, numberFormat))
        MsgWarn(QStringLiteral("엑셀 파일을 저장하지 못했습니다.") + QStringLiteral("\r\n") + error);
}

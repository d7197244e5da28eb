// A double click on a summary count turns the request list into the requests behind it.
#include "gui/main_window/frm_main.h"

#include "core/stats/summary_drill_down.h"
#include "gui/widgets/select_combo_text.h"
#include "gui/widgets/spread_grid.h"
#include "gui/widgets/spread_utils.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>

// The row's own entry when the list has it; else the first entry beginning with the name,
// so that "통합ERP" never picks "통합ERP 회계" listed before it.
void FrmMain::selectDrillName(QComboBox* combo, const QString& name, bool addIfMissing) {
    const int exact = combo->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (exact >= 0 && !name.isEmpty())
        combo->setCurrentIndex(exact);
    else
        SelectComboText(combo, name, true, addIfMissing);
}

void FrmMain::OpenSummaryCell(int sheet, int col, int row) {
    if (sheet < 0 || sheet >= kSummarySheetCount) return;
    const SpreadGrid* grid = spSum[sheet];
    if (row > grid->MaxRows()) return;
    const SummaryCell cell{sheet, col, row, row >= 1 ? grid->Text(1, row) : QString(),
                           row >= 1 && grid->RowTag(row) == kGrandTotalTag};
    const std::optional<SummaryDrillDown> drill = SummaryCellDrillDown(ReadSummaryFilter(), cell);
    if (!drill) return;

    easySearchBusy_ = true;
    cmbEasySearch->setCurrentIndex(0);
    ResetFilters();
    easySearchBusy_ = true;  // one refresh at the end, not one per filter
    if (drill->excludeInHouseTests) Check1[1]->setChecked(true);
    cmbCode[10]->setCurrentIndex(2);
    // A team leader's confirmation choice also picks the own department; no statistic
    // counts by department.
    cmbDept->setCurrentIndex(0);
    cmbTerm->setCurrentIndex(drill->termEntry);
    if (drill->termEntry > 0) {
        dpTerm[0]->setDate(drill->from);
        dpTerm[1]->setDate(drill->to);
    }
    if (drill->workStatusEntry) {
        cmbCode[5]->setCurrentIndex(*drill->workStatusEntry);
        chkNotCond[5]->setChecked(drill->workStatusNot);
    }
    switch (drill->target) {
    case DrillTarget::Requester: selectDrillName(cmbUsers[0], drill->name, true); break;
    case DrillTarget::Developer: selectDrillName(cmbUsers[1], drill->name, true); break;
    case DrillTarget::Helper: selectDrillName(cmbUsers[2], drill->name, true); break;
    case DrillTarget::Product: selectDrillName(cmbProducts, drill->name, false); break;
    case DrillTarget::None: break;
    }
    if (!drill->customer.isEmpty()) txtSearch[1]->setText(drill->customer);
    cmbPointCond[0]->setCurrentIndex(drill->testScoreEntry);
    cmbPointCond[1]->setCurrentIndex(drill->workScoreEntry);
    easySearchBusy_ = false;
    // The statistics page stays in view; the list tab holds the requests behind the count.
    btnRefresh_Click();
}

// The statistics pages' charts: each charted sheet shares its place with its chart, and a
// check box on the page shows the charts instead of the sheets.
#include "gui/main_window/frm_main.h"

#include "core/stats/summary_actions.h"
#include "core/stats/summary_chart_series.h"
#include "gui/main_window/summary_chart_widget.h"
#include "gui/widgets/spread_grid.h"

#include <QCheckBox>
#include <QStackedWidget>

QWidget* FrmMain::buildSheetArea(int sheet, QWidget* parent) {
    SpreadGrid* grid = buildSummarySheet(sheet, parent);
    if (SummaryChartKindOf(sheet) == SummaryChartKind::None) return grid;
    auto* stack = new QStackedWidget(parent);
    stack->setObjectName(QStringLiteral("stkSum_%1").arg(sheet));
    stack->addWidget(grid);
    chartSum[sheet] = new SummaryChartWidget(sheet, grid, stack);
    stack->addWidget(chartSum[sheet]);
    stkSum_[sheet] = stack;
    return stack;
}

QCheckBox* FrmMain::buildChartToggle(int tab, QWidget* parent) {
    auto* box = new QCheckBox(QStringLiteral("차트로 보기"), parent);
    box->setObjectName(QStringLiteral("chkChart_%1").arg(tab));
    chkChart[tab] = box;
    connect(box, &QCheckBox::toggled, this, [this, tab] { chkChart_Click(tab); });
    return box;
}

void FrmMain::chkChart_Click(int tab) {
    const bool charts = chkChart[tab]->isChecked();
    for (int sheet : SummaryChartSheets(tab)) {
        stkSum_[sheet]->setCurrentIndex(charts ? 1 : 0);
        chartSum[sheet]->SetActive(charts);
    }
}

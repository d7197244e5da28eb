// The main window's statistics: the three statistics pages of SSTab1 and the counter bar
// beside its tabs, their controls, and the events that run the summary actions.
#include "gui/main_window/frm_main.h"

#include "core/db/reference_lists.h"
#include "core/platform/clock.h"
#include "core/startup/identity.h"
#include "core/stats/summary_actions.h"
#include "core/stats/summary_periods.h"
#include "gui/dialogs/frm_easy_date.h"
#include "gui/widgets/combo_fill.h"
#include "gui/widgets/rate_cell_delegate.h"
#include "gui/widgets/spread_design.h"
#include "gui/widgets/spread_grid.h"
#include "gui/widgets/spread_layout_ini.h"
#include "gui/widgets/spread_popup_menu.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <functional>

namespace {

// The same format writes the pickers' dates into text for ShowEasyDate and parses the dialog's
// returned text back in cmdAdvnStatistics_Click, so the two conversions always agree.
const QString kDateFormat = QStringLiteral("yyyy-MM-dd");

// Runs a callback on a right mouse press on the watched widget.
class RightPressFilter : public QObject {
public:
    // The filter is a child of the given parent, so it is deleted with that parent and never needs
    // a separate delete.
    RightPressFilter(QObject* parent, std::function<void()> action) : QObject(parent), action_(std::move(action)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Only a right-button press is handled. Returning true consumes it, so the watched widget
        // never sees that press, and the callback runs in its place. Every other event goes on to
        // the base filter unchanged.
        if (event->type() == QEvent::MouseButtonPress &&
            static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
            action_();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> action_;
};

// Every statistics button goes through here, so each one gets an object name and has auto-default
// turned off.
QPushButton* button(QWidget* parent, const QString& name, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

// Column widths in characters; the name column is the widest.
double columnWidth(int sheet, int col) {
    // Column 1 is the name column: 14 characters on the product sheet and 8 elsewhere. Rate
    // columns are 7.5. Every other column is 6.5 on the developer and monthly sheets and 5 on the
    // rest. For example, a column 3 that is not a rate column on the monthly sheet gets 6.5.
    if (col == 1) return sheet == kSheetByProduct ? 14 : 8;
    if (SummarySheetRateColumns(sheet).contains(col)) return 7.5;
    return sheet == kSheetDeveloper || sheet == kSheetMonthly ? 6.5 : 5;
}

QDateEdit* makeStatisticsDate(QWidget* parent, int index) {
    auto* picker = new QDateEdit(parent);
    // The object name carries the picker's own index into dpTerm, so dpTerm_6 is dpTerm[6].
    picker->setObjectName(QStringLiteral("dpTerm_%1").arg(index));
    picker->setCalendarPopup(true);
    picker->setDisplayFormat(kDateFormat);
    picker->setMinimumDate(QDate(1900, 1, 1));
    return picker;
}

// One statistics date pair with its "▼" button, laid out as "from ~ to ▼".
void addDatePair(FrmMain* w, QHBoxLayout* row, QWidget* parent, int advn) {
    // Pair advn fills dpTerm[2*advn] and dpTerm[2*advn+1]. For example, advn 3 gives dpTerm[6] and
    // dpTerm[7]. cmdAdvn[advn] later edits exactly that pair. Pairs 1 to 4 make dpTerm[2..9], the
    // range that setStatisticsDates and ReadSummaryFilter read.
    const int from = 2 * advn;
    w->dpTerm[from] = makeStatisticsDate(parent, from);
    w->dpTerm[from + 1] = makeStatisticsDate(parent, from + 1);
    w->cmdAdvn[advn] = button(parent, QStringLiteral("cmdAdvn_%1").arg(advn), QStringLiteral("▼"));
    w->cmdAdvn[advn]->setFixedWidth(24);
    row->addWidget(w->dpTerm[from]);
    row->addWidget(new QLabel(QStringLiteral("~"), parent));
    row->addWidget(w->dpTerm[from + 1]);
    row->addWidget(w->cmdAdvn[advn]);
}

}  // namespace

// Headers go in row 0 from grid column 1, so header c-1 of the list sits in column c. The rate
// delegate is set on view column c-1 because the view counts columns from 0. The grid is stored in
// spSum[sheet], which is where every later fill, total and drill-down finds it.
SpreadGrid* FrmMain::buildSummarySheet(int sheet, QWidget* parent) {
    auto* grid = new SpreadGrid(parent);
    grid->setObjectName(QStringLiteral("spSum"));
    grid->SetControlIndex(sheet);
    const QStringList headers = SummarySheetHeaders(sheet);
    grid->SetMaxCols(int(headers.size()));
    for (int c = 1; c <= headers.size(); ++c) {
        grid->SetText(c, 0, headers[c - 1]);
        grid->SetColWidth(c, columnWidth(sheet, c));
    }
    // Each delegate is a child of the grid, so it goes away with the grid.
    for (int c : SummarySheetRateColumns(sheet)) grid->setItemDelegateForColumn(c - 1, new RateCellDelegate(grid));
    spSum[sheet] = grid;
    connect(grid, &SpreadGrid::CellDoubleClicked, this,
            [this, sheet](int col, int row) { OpenSummaryCell(sheet, col, row); });
    // The two sort handlers work as a pair. The totals row is removed before the user's sort and
    // rebuilt afterwards, so it stays last and is never sorted into the data.
    connect(grid, &SpreadGrid::BeforeUserSort, this, [this, sheet] { spSum_BeforeUserSort(sheet); });
    connect(grid, &SpreadGrid::AfterUserSort, this, [this, sheet] { AddSheetTotals(sheet); });
    // A user's width change is saved as soon as it happens, for that one column.
    connect(grid, &SpreadGrid::ColWidthChangedByUser, this,
            [this, grid](int col) { SaveSpreadColWidth(*this, *grid, col, QString(), true); });
    connect(grid, &SpreadGrid::RightClicked, this, [this, sheet] { spSum_RightClicked(sheet); });
    return grid;
}

// The order of these addTab calls decides the tab indices that SSTab1_Click and RefreshStatistics
// receive.
void FrmMain::addStatisticsTabs() {
    SSTab1->addTab(buildDeveloperPage(), QStringLiteral("개발자별 실적"));
    SSTab1->addTab(buildMonthlyPage(), QStringLiteral("월별 실적"));
    SSTab1->addTab(buildStatusPage(), QStringLiteral("처리현황"));
    // As the corner widget, the summary bar stays in view whichever tab is current.
    SSTab1->setCornerWidget(buildSummaryBar(), Qt::TopRightCorner);
}

QWidget* FrmMain::buildDeveloperPage() {
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(2, 2, 2, 2);
    auto* bar = new QHBoxLayout;
    bar->addWidget(new QLabel(QStringLiteral("기간:"), page));
    // Pair 1 is dpTerm[2] and dpTerm[3], the dates that btnMonthMove_Click shifts by a month.
    addDatePair(this, bar, page, 1);
    btnMonthMove[0] = button(page, QStringLiteral("btnMonthMove_0"), QStringLiteral("◀"));
    btnMonthMove[1] = button(page, QStringLiteral("btnMonthMove_1"), QStringLiteral("▶"));
    // Index 0 moves one month back and index 1 moves one month forward in btnMonthMove_Click.
    for (QPushButton* move : btnMonthMove) {
        move->setFixedWidth(28);
        bar->addWidget(move);
    }
    // btnSum[4] refills the developer sheet through btnSum_Click.
    btnSum[4] = button(page, QStringLiteral("btnSum_4"), QStringLiteral("새로고침"));
    bar->addWidget(btnSum[4]);
    bar->addSpacing(12);
    bar->addWidget(buildChartToggle(kTabDeveloper, page));
    bar->addStretch();
    layout->addLayout(bar);
    // A stretch factor of 1 gives the sheet or chart all the height the bar does not use.
    layout->addWidget(buildSheetArea(kSheetDeveloper, page), 1);
    return page;
}

QWidget* FrmMain::buildMonthlyPage() {
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(2, 2, 2, 2);
    auto* bar = new QHBoxLayout;
    bar->addWidget(new QLabel(QStringLiteral("기간:"), page));
    // Pair 3 is dpTerm[6] and dpTerm[7].
    addDatePair(this, bar, page, 3);
    // cmbUsers[3] is the only user combo built here; ReadSummaryFilter reads it as the monthly
    // sheet's developer.
    cmbUsers[3] = new QComboBox(page);
    cmbUsers[3]->setObjectName(QStringLiteral("cmbUsers_3"));
    cmbUsers[3]->setMinimumContentsLength(8);
    bar->addSpacing(8);
    bar->addWidget(new QLabel(QStringLiteral("개발자:"), page));
    bar->addWidget(cmbUsers[3]);
    btnSum[5] = button(page, QStringLiteral("btnSum_5"), QStringLiteral("새로고침"));
    bar->addWidget(btnSum[5]);
    bar->addSpacing(12);
    bar->addWidget(buildChartToggle(kTabMonthly, page));
    bar->addStretch();
    layout->addLayout(bar);
    layout->addWidget(buildSheetArea(kSheetMonthly, page), 1);
    return page;
}

// The status sheets by developer, requester and product over the chosen year, the
// in-house test tally, and for developers the waiting requests per developer.
QWidget* FrmMain::buildStatusPage() {
    auto* page = new QWidget(this);
    // The grid has three rows. The year bar spans all three columns in row 0. The three status
    // sheets sit side by side in row 1. Row 2 holds the in-house tests in column 0 and the waiting
    // frame across columns 1 and 2.
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(2, 2, 2, 2);

    auto* yearBar = new QHBoxLayout;
    cmbYear = new QComboBox(page);
    cmbYear->setObjectName(QStringLiteral("cmbYear"));
    yearBar->addWidget(new QLabel(QStringLiteral("요청년도:"), page));
    yearBar->addWidget(cmbYear);
    yearBar->addSpacing(12);
    yearBar->addWidget(buildChartToggle(kTabStatus, page));
    yearBar->addStretch();
    grid->addLayout(yearBar, 0, 0, 1, 3);

    // Both arrays are indexed by the sheet number itself. The loop therefore needs
    // kSheetByDeveloper to kSheetByProduct to fall within 0 to 2. The same numbers become btnSum
    // indexes, which btnSum_Click's default case sends to FillStatusSheet.
    const QString captions[3] = {QStringLiteral("새로고침"), QStringLiteral("요청자별  집계"),
                                 QStringLiteral("제품별  집계")};
    const QString titles[3] = {QStringLiteral("개발자별"), QStringLiteral("요청자별"), QStringLiteral("제품별")};
    for (int sheet = kSheetByDeveloper; sheet <= kSheetByProduct; ++sheet) {
        auto* column = new QVBoxLayout;
        auto* bar = new QHBoxLayout;
        bar->addWidget(new QLabel(titles[sheet], page));
        bar->addStretch();
        btnSum[sheet] = button(page, QStringLiteral("btnSum_%1").arg(sheet), captions[sheet]);
        bar->addWidget(btnSum[sheet]);
        column->addLayout(bar);
        column->addWidget(buildSheetArea(sheet, page), 1);
        grid->addLayout(column, 1, sheet);
    }

    auto* tests = new QVBoxLayout;
    auto* testBar = new QHBoxLayout;
    testBar->addWidget(new QLabel(QStringLiteral("사내 테스트"), page));
    // Pair 2 is dpTerm[4] and dpTerm[5].
    addDatePair(this, testBar, page, 2);
    cmbTestSumSect = new QComboBox(page);
    cmbTestSumSect->setObjectName(QStringLiteral("cmbTestSumSect"));
    // The entry order gives the indexes 0 and 1 that ReadSummaryFilter copies into cmbTestSumSect.
    // Changing the choice refills the test sheet.
    cmbTestSumSect->addItems({QStringLiteral("요청자 기준"), QStringLiteral("개발자 기준")});
    testBar->addWidget(cmbTestSumSect);
    btnSum[3] = button(page, QStringLiteral("btnSum_3"), QStringLiteral("사내  테스트  집계"));
    testBar->addWidget(btnSum[3]);
    testBar->addStretch();
    tests->addLayout(testBar);
    tests->addWidget(buildSheetArea(kSheetInHouseTests, page), 1);
    grid->addLayout(tests, 2, 0);

    // Frame2 wraps the waiting sheet so that showStatisticsByUser can hide it as one unit.
    Frame2 = new QGroupBox(QStringLiteral("개발자별 대기현황"), page);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    auto* waiting = new QVBoxLayout(Frame2);
    waiting->setContentsMargins(4, 4, 4, 4);
    auto* waitingBar = new QHBoxLayout;
    // Pair 4 is dpTerm[8] and dpTerm[9].
    addDatePair(this, waitingBar, Frame2, 4);
    btnSum[7] = button(Frame2, QStringLiteral("btnSum_7"), QStringLiteral("새로고침"));
    waitingBar->addWidget(btnSum[7]);
    waitingBar->addStretch();
    waiting->addLayout(waitingBar);
    waiting->addWidget(buildSheetArea(kSheetWaiting, Frame2), 1);
    grid->addWidget(Frame2, 2, 1, 1, 2);
    // The sheet row gets three parts of the spare height and the lower row two.
    grid->setRowStretch(1, 3);
    grid->setRowStretch(2, 2);
    return page;
}

// Beside the tabs, seen from every page: the statistics' two check boxes and the
// counters of open work and of the last month, week and day.
QWidget* FrmMain::buildSummaryBar() {
    // The bar is parented to SSTab1 because it becomes that widget's corner widget.
    auto* bar = new QFrame(SSTab1);
    bar->setObjectName(QStringLiteral("fraSummary"));
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(4, 0, 4, 2);
    row->setSpacing(3);
    chkExclude[0] = new QCheckBox(QStringLiteral("사내테스트 제외"), bar);
    // This box has no text of its own. Its caption is a separate label so that
    // showStatisticsByUser can hide the box and the label together.
    chkExclude[1] = new QCheckBox(bar);
    lblExclude[1] = new QLabel(QStringLiteral("퇴사자 제외"), bar);
    for (int i = 0; i < 2; ++i) chkExclude[i]->setObjectName(QStringLiteral("chkExclude_%1").arg(i));
    lblExclude[1]->setObjectName(QStringLiteral("lblExclude_1"));
    row->addWidget(chkExclude[0]);
    row->addWidget(chkExclude[1]);
    row->addWidget(lblExclude[1]);
    row->addSpacing(10);

    QFont bold = bar->font();
    bold.setBold(true);
    // The lambda captures by reference, which holds only because it is called within this
    // function.
    auto counter = [&](int index) {
        lblSummary[index] = new QLabel(QStringLiteral("0"), bar);
        lblSummary[index]->setObjectName(QStringLiteral("lblSummary_%1").arg(index));
        lblSummary[index]->setFont(bold);
        row->addWidget(lblSummary[index]);
    };
    row->addWidget(new QLabel(QStringLiteral("미결"), bar));
    counter(0);
    const QString periods[3] = {QStringLiteral("한달"), QStringLiteral("한주"), QStringLiteral("오늘")};
    // Label 0 is open work. Period p uses labels 3p+1, 3p+2 and 3p+3; for example, the week period
    // (p = 1) uses labels 4, 5 and 6, and the last label of each period is blue. This makes labels
    // 0 to 9, the ten that RefreshSummaryLabels writes.
    for (int p = 0; p < 3; ++p) {
        row->addSpacing(8);
        row->addWidget(new QLabel(QStringLiteral("| ") + periods[p] + QStringLiteral(" 요청"), bar));
        counter(3 * p + 1);
        row->addWidget(new QLabel(QStringLiteral("완료"), bar));
        counter(3 * p + 2);
        counter(3 * p + 3);
        lblSummary[3 * p + 3]->setStyleSheet(QStringLiteral("color: rgb(0, 0, 255);"));
    }
    // btnSum[6] refreshes the counters through RefreshSummaryLabels.
    btnSum[6] = button(bar, QStringLiteral("btnSum_6"), QStringLiteral("새로고침"));
    row->addSpacing(6);
    row->addWidget(btnSum[6]);
    return bar;
}

void FrmMain::setStatisticsDates() {
    const SummaryFilter start = DefaultSummaryFilter(Today());
    // Only the four statistics pairs, dpTerm[2..9], take the default dates.
    for (int i = 2; i <= 9; ++i) dpTerm[i]->setDate(start.dpTerm[i]);
}

void FrmMain::fillStatisticsLists() {
    // Clearing first keeps a repeated call from adding the years twice. Entry 0 is selected, and
    // ReadSummaryFilter sets no year for index 0.
    cmbYear->clear();
    cmbYear->addItems(SummaryYearEntries(Today().year()));
    cmbYear->setCurrentIndex(0);
    FillUserCombo(cmbUsers[3], 2, true, false);
}

// The waiting sheet is the developers' own; hiding retired users is the administrator's.
void FrmMain::showStatisticsByUser() {
    // Frame2 is shown only when gUserGroup is 1. The exclusion box and its label are shown only
    // for the exact user id pqa.
    Frame2->setVisible(gUserGroup == 1);
    const bool isPqa = gUserId == QLatin1String("pqa");
    chkExclude[1]->setVisible(isPqa);
    lblExclude[1]->setVisible(isPqa);
}

// Connected once the window has loaded, so that setting the start values runs nothing.
void FrmMain::connectStatisticsSignals() {
    // These connections need the pages and the summary bar to be built first, because every
    // btnSum, btnMonthMove, cmdAdvn, chkExclude and combo entry is used. Button i runs
    // btnSum_Click(i): 0 to 2 are the status sheets, 3 the tests, 4 the developer sheet, 5 the
    // monthly sheet, 6 the counters and 7 the waiting sheet.
    for (int i = 0; i < int(btnSum.size()); ++i)
        connect(btnSum[i], &QPushButton::clicked, this, [this, i] { btnSum_Click(i); });
    for (int i = 0; i < 2; ++i)
        connect(btnMonthMove[i], &QPushButton::clicked, this, [this, i] { btnMonthMove_Click(i); });
    // Only cmdAdvn[1] to cmdAdvn[4] are built, one for each date pair.
    for (int i = 1; i <= 4; ++i)
        connect(cmdAdvn[i], &QPushButton::clicked, this, [this, i] { cmdAdvnStatistics_Click(i); });
    for (QCheckBox* box : chkExclude)
        connect(box, &QCheckBox::clicked, this, [this] { runSummaryActions(SummaryActionsOnExcludeClick()); });
    // currentIndexChanged also fires on clear, addItems and setCurrentIndex in
    // fillStatisticsLists, which is why this connection is made only after loading.
    connect(cmbYear, &QComboBox::currentIndexChanged, this,
            [this] { runSummaryActions(SummaryActionsOnYearChoice()); });
    connect(cmbTestSumSect, &QComboBox::currentIndexChanged, this, [this] { btnSum_Click(3); });
    connect(SSTab1, &QTabWidget::currentChanged, this, &FrmMain::SSTab1_Click);
    // A right press on btnRefresh runs RefreshAll and never reaches the button. The filter is
    // owned by the window.
    btnRefresh->installEventFilter(new RightPressFilter(this, [this] { RefreshAll(); }));
}

void FrmMain::runSummaryActions(const QList<int>& actions) {
    // Each action is a btnSum index, run in list order; an empty list runs nothing.
    for (int action : actions) btnSum_Click(action);
}

// Which actions run depends on the tab that is current.
void FrmMain::RefreshStatistics() { runSummaryActions(SummaryActionsOnRefresh(SSTab1->currentIndex())); }

void FrmMain::SSTab1_Click(int tab) {
    // Only the developer and monthly tabs have actions here. The tab's action list is told whether
    // its sheet still has no rows.
    const int sheet = tab == kTabDeveloper ? kSheetDeveloper : tab == kTabMonthly ? kSheetMonthly : -1;
    if (sheet < 0) return;
    runSummaryActions(SummaryActionsOnTabShown(tab, spSum[sheet]->MaxRows() == 0));
}

void FrmMain::btnMonthMove_Click(int index) {
    // The new month is taken from the end date, dpTerm[3]. Index 0 steps back a month and any
    // other index steps forward. Both dates are set before the developer sheet is refilled.
    const SummaryPeriod month = AdjacentMonth(dpTerm[3]->date(), index == 0 ? -1 : 1);
    dpTerm[2]->setDate(month.first);
    dpTerm[3]->setDate(month.last);
    btnSum_Click(4);
}

void FrmMain::cmdAdvnStatistics_Click(int index) {
    // Index 2, for example, edits dpTerm[4] and dpTerm[5].
    QDateEdit* from = dpTerm[2 * index];
    QDateEdit* to = dpTerm[2 * index + 1];
    QString fromText = from->date().toString(kDateFormat), toText = to->date().toString(kDateFormat);
    // The dialog edits the two texts in place. When it returns false, the pickers keep their
    // dates. Only the dates change here; no sheet is refilled.
    if (!ShowEasyDate(this, fromText, toText)) return;
    from->setDate(QDate::fromString(fromText, kDateFormat));
    to->setDate(QDate::fromString(toText, kDateFormat));
}

SummaryFilter FrmMain::ReadSummaryFilter() const {
    SummaryFilter f;
    // Entry 0 of the year and user combos leaves the filter's own default for that field, so no
    // year or developer is set. The year is read from the entry text with toInt.
    for (int i = 2; i <= 9; ++i) f.dpTerm[i] = dpTerm[i]->date();
    for (int i = 0; i < 2; ++i) f.chkExclude[i] = chkExclude[i]->isChecked();
    if (cmbYear->currentIndex() > 0) f.cmbYear = cmbYear->currentText().toInt();
    // A separator entry names nobody.
    if (cmbUsers[3]->currentIndex() > 0 && cmbUsers[3]->currentText() != kUserSeparator)
        f.cmbUsers3 = cmbUsers[3]->currentText();
    f.cmbTestSumSect = cmbTestSumSect->currentIndex();
    f.today = Today();
    return f;
}

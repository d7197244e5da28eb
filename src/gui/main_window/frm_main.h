#pragma once
#include "core/requests/issue_list_query.h"
#include "core/requests/issue_list_row.h"
#include "core/stats/summary_filter.h"
#include "core/stats/summary_sheet_layout.h"
#include "core/stats/summary_sheet_rows.h"
#include "gui/widgets/form_ini.h"

#include <QRect>
#include <QWidget>
#include <array>
#include <optional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QFrame;
class QHBoxLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QTabWidget;
class QTextEdit;
class DeskNoticeBar;
class SpreadGrid;
class SummaryChartWidget;

// The developer on A/S duty, proposed by the editor for new A/S requests.
extern QString gASDutyWorker;

// The main window: quick searches and filters on top, the request list with the detail
// area of its current row, and the tab control of the list and the statistics pages.
// Its parts live in frm_main*.cpp by concern (start-up and settings, filters, list,
// statistics).
class FrmMain : public QWidget {
    Q_OBJECT
public:
    explicit FrmMain(QWidget* parent = nullptr);  // runs Form_Load
    ~FrmMain() override;

    // fraTop1: quick searches and commands
    QFrame* fraTop1 = nullptr;
    std::array<QPushButton*, 8> btnEasySearch{};
    QComboBox* cmbEasySearch = nullptr;
    QComboBox* cmbPriority = nullptr;
    std::array<QComboBox*, 2> cmbPointCond{};
    QCheckBox* chkAutoRefresh = nullptr;
    QPushButton* btnRefresh = nullptr;
    QComboBox* cmbSort = nullptr;
    QPushButton* btnAdd = nullptr;
    QPushButton* btnEdit = nullptr;
    QPushButton* btnDel = nullptr;
    QPushButton* btnClose = nullptr;
    QPushButton* btnDelAllFiles = nullptr;
    QPushButton* btnDevOnly = nullptr;

    // fraTop2: filters
    QFrame* fraTop2 = nullptr;
    QComboBox* cmbTerm = nullptr;
    std::array<QDateEdit*, 10> dpTerm{};    // 0/1 the list; 2..9 the statistics (from, to) pairs
    std::array<QPushButton*, 5> cmdAdvn{};  // 0 the list's pair; 1..4 the statistics pairs
    QPushButton* btnProductFind = nullptr;
    QComboBox* cmbProducts = nullptr;
    std::array<QComboBox*, 4> cmbUsers{};  // 0 requester, 1 developer, 2 helper; 3 the monthly sheet's developer
    std::array<QPushButton*, 3> btnMyName{};
    QComboBox* cmbDept = nullptr;
    std::array<QComboBox*, 11> cmbCode{};     // indices 1, 5, 6, 9, 10: the code group of the list
    std::array<QCheckBox*, 11> chkNotCond{};  // "≠" beside each code list
    std::array<QCheckBox*, 4> Check1{};       // 1 in-house tests out, 2 attachments only, 3 not proceeding only
    QComboBox* cmbType = nullptr;
    std::array<QLineEdit*, 4> txtSearch{};  // 0 text, 1 customer, 2 and 3 request numbers
    QPushButton* btnFindNum = nullptr;

    // the list
    QTabWidget* SSTab1 = nullptr;
    SpreadGrid* spList = nullptr;
    std::array<QLabel*, 2> pnlResult{};  // 0 conditions changed, 1 no result

    // statistics pages
    std::array<SpreadGrid*, kSummarySheetCount> spSum{};
    std::array<QPushButton*, 8> btnSum{};
    std::array<QLabel*, 10> lblSummary{};
    std::array<QPushButton*, 2> btnMonthMove{};  // 0 "◀", 1 "▶"
    std::array<QCheckBox*, 2> chkExclude{};      // 0 in-house tests out, 1 active users only
    std::array<QLabel*, 2> lblExclude{};         // 1 is used
    QComboBox* cmbYear = nullptr;
    QComboBox* cmbTestSumSect = nullptr;
    QGroupBox* Frame2 = nullptr;           // waiting requests per developer
    std::array<QCheckBox*, 4> chkChart{};  // 1..3 by statistics tab: its charts instead of its sheets
    std::array<SummaryChartWidget*, kSummarySheetCount> chartSum{};  // null for a sheet without a chart

    // fraBottom: detail of the current row
    QFrame* fraBottom = nullptr;
    QLabel* lblSEQ = nullptr;
    std::array<QLabel*, 9> lblField{};  // 0, 1, 2, 3, 6, 8 are used
    std::array<QTextEdit*, 2> txtDetail{};
    std::array<QPushButton*, 2> btnView{};
    std::array<QPushButton*, 3> btnFileDownload{};
    QPushButton* btnFileDownloadAll = nullptr;
    QComboBox* cmbFont = nullptr;
    QPushButton* btnOpenDownloadFolder = nullptr;
    QProgressBar* ProgressBar1 = nullptr;

    // notices of the user's own requests, when the desktop has no tray also their place
    DeskNoticeBar* deskNotices = nullptr;

    // Filters
    IssueFilter ReadFilter() const;
    // Why the search boxes cannot be searched for; nothing when they can.
    std::optional<QString> SearchTextRefusal() const;
    void ResetFilters();
    void ApplyEasySearch(int n);
    void MarkConditionsChanged();

    // The list
    void btnRefresh_Click();
    void RefreshAll();
    void RefreshSheet(qint32 rowMode, qint32 idxFrom, qint32 idxTo);
    void Refresh_Row(qint32 idx);
    void ShowDetail(int row);
    void ClearDetail();

    QString GetASDutyWorker() const;
    void ExportList();  // F8

    // Commands through the editor (frm_main_commands.cpp)
    void btnAdd_Click();
    void btnEdit_Click();
    void OpenEditor(qint32 number, int row);
    void btnFileDownload_Click(int i);
    void btnFileDownloadAll_Click();

    // The viewer and finding a request by number (frm_main_viewer.cpp)
    void OpenViewer(qint32 number);
    void btnView_Click();
    void btnView_RightPress(int i);
    void btnFindNum_Click();
    void btnFindNum_RightClick();

    // Commands without the editor (frm_main_list_commands.cpp)
    std::array<QPushButton*, 2> btnHelp{};  // 0 score rules, 1 bug kinds
    void btnDel_Click();
    void ConfirmByLeader(int row);
    void btnDelAllFiles_Click();
    void btnDevOnly_Click();
    void lblSEQ_Click();
    void btnHelp_Click(int index);

    // Statistics
    SummaryFilter ReadSummaryFilter() const;
    void btnSum_Click(int index);
    void FillStatusSheet(int sheet);
    void FillInHouseTestSheet();
    void FillDeveloperSheet();
    void FillMonthlySheet();
    void RefreshSummaryLabels();
    void FillWaitingSheet();
    void AddSheetTotals(int sheet);
    void OpenSummaryCell(int sheet, int col, int row);
    void chkChart_Click(int tab);
    void SaveSummarySheet(int sheet);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // start-up and settings (frm_main.cpp)
    void Form_Load();
    void Form_Activate();
    void Form_Unload();
    void buildWindow();
    void buildShortcuts();
    void fitMinimumSize();
    void chainTabOrder();
    void loadSettings();
    void storeSetting(const QString& key, const QString& value);
    QString caption() const;

    // filters (frm_main_filters.cpp)
    QFrame* buildTopFrame();
    QFrame* buildFilterFrame();
    void connectFilterSignals();
    void fillFilterLists();
    void updateFilterHighlights();
    void selectMyName(int box);
    void selectUserName(QComboBox* combo, const QString& name);
    void btnEasySearch_Click(int n);
    void cmbEasySearch_Click();
    void cmbPointCond0_Click();
    void cmbCode10_Click();
    void cmbTerm_Click();
    void chkAutoRefresh_Click();
    void cmdAdvn_Click();
    void btnProductFind_Click();
    void checkTypedEntry(QComboBox* combo);
    void txtSearch2_Change();

    // commands (frm_main_commands.cpp)
    void connectCommands();

    // statistics (frm_main_stats.cpp, frm_main_stats_fill.cpp, frm_main_stats_drill.cpp,
    // frm_main_stats_chart.cpp, frm_main_stats_export.cpp)
    QWidget* buildDeveloperPage();
    QWidget* buildMonthlyPage();
    QWidget* buildStatusPage();
    QWidget* buildSummaryBar();
    SpreadGrid* buildSummarySheet(int sheet, QWidget* parent);
    QWidget* buildSheetArea(int sheet, QWidget* parent);
    QCheckBox* buildChartToggle(int tab, QWidget* parent);
    void spSum_RightClicked(int sheet);
    void addStatisticsTabs();
    void SetSheetFormulas();
    void setStatisticsDates();
    void fillStatisticsLists();
    void showStatisticsByUser();
    void connectStatisticsSignals();
    void runSummaryActions(const QList<int>& actions);
    void RefreshStatistics();
    void SSTab1_Click(int tab);
    void btnMonthMove_Click(int index);
    void cmdAdvnStatistics_Click(int index);
    void spSum_BeforeUserSort(int sheet);
    void writeSummarySheet(int sheet, const SummarySheet& rows);
    void selectDrillName(QComboBox* combo, const QString& name, bool addIfMissing);

    // the list (frm_main_list.cpp)
    QWidget* buildListPage();
    QFrame* buildBottomFrame();
    void writeRow(int row, const ListRow& cells);
    // The whole list from its statement, rows written while they arrive: the rows written,
    // or nothing when the statement failed.
    std::optional<int> fillWholeList(const QString& sql, const ListRowContext& context);
    void spList_ActiveCellChanged(int col, int row, int previousCol, int previousRow);
    void spList_AfterUserSort();
    void spList_RightClicked(int col, int row);
    void cmbFont_Click();
    void placeResultPanels();

    void reloadOpenViewer(qint32 number);
    std::array<std::pair<QHBoxLayout*, QHBoxLayout*>, 2> viewButtonEdges_{};  // top, bottom of txtDetail
    QList<qint32> recentNumbers_;                                             // found by number, most recent first
    bool findNumOpensEditor_ = false;                                         // the "Ctrl" mark of btnFindNum
    std::array<QStackedWidget*, kSummarySheetCount> stkSum_{};                // a sheet and its chart, one shown
    bool loaded_ = false;
    bool activated_ = false;
    bool easySearchBusy_ = false;  // the tag "Y" of cmbEasySearch: no automatic refresh while set
    FormPlacement placementAtLoad_;
};

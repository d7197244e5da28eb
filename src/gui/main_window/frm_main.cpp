#include "gui/main_window/frm_main.h"

#include "core/db/session.h"
#include "core/platform/app_title.h"
#include "core/platform/clock.h"
#include "core/platform/program_folder.h"
#include "core/platform/settings_store.h"
#include "core/platform/user_prompts.h"
#include "core/requests/as_duty.h"
#include "core/startup/db_connect.h"
#include "core/startup/identity.h"
#include "gui/main_window/desk_notice_widget.h"
#include "gui/widgets/form_helpers.h"
#include "gui/widgets/spread_grid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

QString gASDutyWorker;

namespace {
const QString kConfig = QStringLiteral("Config");
// The window is never smaller than 8000 twips a side, nor than its rows need to show every
// caption whole once they have wrapped at that width.
constexpr int kMinimumSide = 8000 / 15;
}  // namespace

FrmMain::FrmMain(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("FrmMain"));
    buildWindow();
    chainTabOrder();
    buildShortcuts();
    connectCommands();
    Form_Load();
    fitMinimumSize();
}

// Runs once the lists are filled and the user's extras shown, as they decide the widths.
void FrmMain::fitMinimumSize() {
    ensurePolished();
    layout()->activate();
    // The tab row does not wrap: every tab and the counter bar beside them must fit on it.
    const QMargins margins = layout()->contentsMargins();
    const int tabRow = SSTab1->findChild<QTabBar*>()->sizeHint().width() + SSTab1->cornerWidget()->sizeHint().width() +
                       margins.left() + margins.right() + 8;
    const int width = std::max({kMinimumSide, layout()->minimumSize().width(), tabRow});
    setMinimumSize(width, qMax(kMinimumSide, layout()->minimumHeightForWidth(width)));
}

FrmMain::~FrmMain() = default;

QString FrmMain::caption() const {
    return gAppTitle + QStringLiteral(" v") + QStringLiteral(REQORA_VERSION) + QStringLiteral(" : ") + gUserName;
}

void FrmMain::buildWindow() {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);
    layout->addWidget(buildTopFrame());
    layout->addWidget(buildFilterFrame());
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    SSTab1->addTab(buildListPage(), QStringLiteral("개발요청 목록"));
    addStatisticsTabs();
    layout->addWidget(SSTab1, 1);
    deskNotices = new DeskNoticeBar(this);
    layout->addWidget(deskNotices);
    connect(deskNotices, &DeskNoticeBar::openRequested, this, [this](qint32 idx) { OpenEditor(idx, -1); });
    resize(1480, 900);
}

// Tab follows the reading order where the controls were made in another: the department
// after the people, the score list before the number search, the counter bar beside the
// tabs before the list, the "□" buttons above the detail texts.
void FrmMain::chainTabOrder() {
    ChainTabOrder({btnMyName[2], cmbDept});
    ChainTabOrder({txtSearch[1], cmbPointCond[1], btnFindNum, txtSearch[2], txtSearch[3]});
    ChainTabOrder({SSTab1->findChild<QTabBar*>(), chkExclude[0], chkExclude[1], btnSum[6], spList});
    ChainTabOrder({btnView[0], btnView[1], txtDetail[0], txtDetail[1]});
}

// The window sees these keys before its controls, and only without Shift, Ctrl or Alt.
void FrmMain::buildShortcuts() {
    auto bind = [this](Qt::Key key, auto action) {
        auto* shortcut = new QShortcut(QKeySequence(key), this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, action);
    };
    bind(Qt::Key_F4, [this] { btnDel_Click(); });
    bind(Qt::Key_F5, [this] { btnRefresh_Click(); });
    bind(Qt::Key_F8, [this] { ExportList(); });
    bind(Qt::Key_F12, [this] { txtSearch[1]->setFocus(); });
}

// F8: the list as a spreadsheet file, for pqa only.
void FrmMain::ExportList() {
    if (gUserId != QLatin1String("pqa")) return;
    const QString file = prompts().saveFile(QStringLiteral("엑셀로 저장"), QStringLiteral("Excel (*.xlsx)"),
                                            ProgramFolder() + QStringLiteral("/download/개발요청목록.xlsx"));
    if (file.isEmpty()) return;
    QString error;
    int cut = 0;
    if (!spList->ExportToXlsx(file, QStringLiteral("Sheet1"), &error, &cut))
        MsgWarn(QStringLiteral("엑셀 파일을 저장하지 못했습니다.") + QStringLiteral("\r\n") + error);
    else if (cut > 0)
        MsgInfo(QStringLiteral("%1개 셀의 내용이 엑셀 셀의 최대 글자수(32,767자)를 넘어 잘린 채로 저장되었습니다.")
                    .arg(cut));
}

void FrmMain::Form_Load() {
    QDir().mkpath(ProgramFolder() + QStringLiteral("/download"));
    setWindowTitle(caption());
    const bool isPqa = gUserId == QLatin1String("pqa");
    btnDelAllFiles->setVisible(isPqa);
    btnDevOnly->setVisible(isPqa);
    SetSheetFormulas();
    LoadFormIni(this, false, QString(), true, false);

    const QDate today = Today();
    cmbType->setCurrentIndex(0);
    dpTerm[0]->setDate(today.addDays(-6));
    dpTerm[1]->setDate(today);
    cmbTerm->setCurrentIndex(1);
    setStatisticsDates();

    fillFilterLists();
    fillStatisticsLists();
    if (gUserId != QLatin1String("norva") && !isPqa && gUserId != QLatin1String("zrk"))
        selectMyName(gUserGroup != 0 ? 1 : 0);
    if (gUserGroup == 1) cmbCode[10]->setCurrentIndex(2);
    showStatisticsByUser();

    for (QLineEdit* box : txtSearch) box->clear();
    loadSettings();
    cmbPointCond[0]->setCurrentIndex(0);
    cmbPriority->setCurrentIndex(0);
    cmbPointCond[1]->setCurrentIndex(0);
    cmbTestSumSect->setCurrentIndex(0);
    if (gUserId == QLatin1String("zrk")) cmbCode[10]->setCurrentIndex(1);

    gASDutyWorker = GetASDutyWorker();
    ClearDetail();
    placeResultPanels();

    if (isPqa) {
        const QString todayText = today.toString(QStringLiteral("yyyy-MM-dd"));
        if (GetSetting(gAppTitle, kConfig, QStringLiteral("LastRunDate")) != todayText) {
            cmbEasySearch->setCurrentIndex(4);  // "어제완료"
            ApplyEasySearch(13);
            SaveSetting(gAppTitle, kConfig, QStringLiteral("LastRunDate"), todayText);
        }
    }
    loaded_ = true;
    connectStatisticsSignals();
    updateFilterHighlights();
    RefreshAll();
}

void FrmMain::loadSettings() {
    cmbSort->setCurrentIndex(
        qBound(0, GetSetting(gAppTitle, kConfig, QStringLiteral("SortType"), QStringLiteral("0")).toInt(), 1));
    const int font =
        cmbFont->findText(GetSetting(gAppTitle, kConfig, QStringLiteral("cmbFont.Text"), QStringLiteral("10")));
    if (font >= 0) cmbFont->setCurrentIndex(font);
    cmbFont_Click();
    chkAutoRefresh->setChecked(
        GetSetting(gAppTitle, kConfig, QStringLiteral("AutoRefresh"), QStringLiteral("1")).toInt() != 0);
}

// Settings are stored the moment the user changes them, never while the window loads.
void FrmMain::storeSetting(const QString& key, const QString& value) {
    if (isVisible()) SaveSetting(gAppTitle, kConfig, key, value);
}

void FrmMain::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!activated_) {
        activated_ = true;
        deskNotices->Start();
        QTimer::singleShot(0, this, &FrmMain::Form_Activate);  // once the window is painted
    }
}

void FrmMain::Form_Activate() {
    placementAtLoad_ = CurrentFormPlacement(*this);  // as restored, once the frame is placed
    if (gUserGroup != 1) return;
    const qint32 overdue = SqlCount(QStringLiteral("issues"), OverdueCondition(gUserName, Today()));
    if (overdue <= 0) return;
    const QString text = QStringLiteral("배포예정일이 지난 건이 %1건 있습니다.").arg(overdue) + QStringLiteral("\r\n") +
                         QStringLiteral("배포예정일을 다시 잡은 후 요청자에게 변경일자를 통보바랍니다.") +
                         QStringLiteral("\r\n\r\n") + QStringLiteral("지금 해당 자료를 확인하겠습니까?");
    if (MsgQuestion(text, QStringLiteral("배포예정일 만료")) != MsgYes) return;
    easySearchBusy_ = true;
    cmbEasySearch->setCurrentIndex(0);
    ResetFilters();
    easySearchBusy_ = true;
    cmbTerm->setCurrentIndex(3);
    dpTerm[0]->setDate(QDate(1900, 1, 1));
    dpTerm[1]->setDate(Today().addDays(-1));
    cmbCode[5]->setCurrentIndex(cmbCode[5]->findData(1));
    selectUserName(cmbUsers[1], gUserName);
    easySearchBusy_ = false;
    btnRefresh_Click();
}

QString FrmMain::GetASDutyWorker() const { return ASDutyWorkerFrom(SqlGetValue(ASDutyQuery(Today()))); }

void FrmMain::closeEvent(QCloseEvent* event) {
    Form_Unload();
    QWidget::closeEvent(event);
}

// Closing the main window ends the program; its layout is kept when the user moved or
// resized it.
void FrmMain::Form_Unload() {
    if (CurrentFormPlacement(*this) != placementAtLoad_) SaveFormPosition(*this);
    DBCloseAndEnd();
}

void FrmMain::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeResultPanels();
}

// Every window as a person meets it: at the smallest size it allows and at its opening
// size, nothing overlaps and every caption is whole; Tab walks the main window and the
// editor in reading order. CTest runs this once as it is and once at a scale factor of 2
// (a high-density laptop screen).
#include "app/program_entry.h"
#include "core/db/session.h"
#include "core/platform/clock.h"
#include "core/platform/mac_address.h"
#include "core/requests/as_duty.h"
#include "core/startup/identity.h"
#include "gui/dialogs/frm_calendar.h"
#include "gui/dialogs/frm_easy_date.h"
#include "gui/dialogs/frm_find_in_spread.h"
#include "gui/dialogs/frm_product_find.h"
#include "gui/dialogs/frm_spr_rpt_col.h"
#include "gui/diary/frm_biz_save.h"
#include "gui/editor/frm_cont_view.h"
#include "gui/editor/frm_save.h"
#include "gui/login/frm_login.h"
#include "gui/main_window/frm_main.h"
#include "gui/widgets/spread_grid.h"
#include "support/fixture_test.h"
#include "support/layout_check.h"
#include "support/main_window_fixture.h"
#include "support/scripted_prompts.h"

#include <QComboBox>
#include <QLayout>
#include <QTabWidget>
#include <QTest>
#include <functional>

namespace {

using Opener = std::function<std::unique_ptr<QWidget>(MainWindowFixture&, ScriptedPrompts&)>;

// A developer with overdue planned requests is asked about them when the window first shows.
void expectOverdueQuestion(ScriptedPrompts& prompts) {
    // The question is expected only when the data holds such requests, so the test works with or
    // without them; it is answered no.
    if (SqlCount(QStringLiteral("issues"), OverdueCondition(gUserName, Today())) > 0)
        prompts.expectQuestion(QStringLiteral("배포예정일이 지난 건이"), false);
}

// Logs in first, because the main window reads the logged-in user while it is built.
std::unique_ptr<QWidget> mainWindow(MainWindowFixture& fixture, ScriptedPrompts& prompts, const QString& id) {
    if (!fixture.LogInAs(id)) return nullptr;
    expectOverdueQuestion(prompts);
    auto window = std::make_unique<FrmMain>();
    window->show();
    return window;
}

std::unique_ptr<QWidget> editor(MainWindowFixture& fixture, const QString& id, const QString& condition) {
    // An empty condition opens request 0, a new request. A condition no request matches gives
    // null, which fails the test.
    const QStringList numbers = condition.isEmpty() ? QStringList{QStringLiteral("0")} : IssuesWhere(condition);
    if (numbers.isEmpty()) return nullptr;
    return fixture.OpenShownEditor(id, numbers.first().toInt());
}

// QMap sorts by key, so the data rows run in alphabetical order rather than the order written
// here.
QMap<QString, Opener> openers() {
    return {
        {QStringLiteral("main window of pqa"),
         [](MainWindowFixture& f, ScriptedPrompts& p) { return mainWindow(f, p, QStringLiteral("pqa")); }},
        {QStringLiteral("main window of a requester"),
         [](MainWindowFixture& f, ScriptedPrompts& p) { return mainWindow(f, p, QStringLiteral("parksj")); }},
        {QStringLiteral("editor of pqa"),
         [](MainWindowFixture& f, ScriptedPrompts&) {
             return editor(f, QStringLiteral("pqa"), QStringLiteral("a.workyn > 0"));
         }},
        {QStringLiteral("new request of a requester"),
         [](MainWindowFixture& f, ScriptedPrompts&) { return editor(f, QStringLiteral("parksj"), QString()); }},
        {QStringLiteral("editor of a developer"),
         [](MainWindowFixture& f, ScriptedPrompts&) {
             return editor(f, QStringLiteral("kimcs"), QStringLiteral("a.worker = '김철수' and a.agree_st = 1"));
         }},
        {QStringLiteral("viewer"),
         [](MainWindowFixture& f, ScriptedPrompts&) -> std::unique_ptr<QWidget> {
             auto viewer = std::make_unique<FrmContView>();
             const QStringList numbers = IssuesWhere(QStringLiteral("1=1"));
             // Any failure (no request, login refused or ShowRec returning false) gives null, so
             // the test fails at QVERIFY.
             if (!f.LogInAs(QStringLiteral("kimcs")) || numbers.isEmpty() || !viewer->ShowRec(numbers.first().toInt()))
                 return nullptr;
             return viewer;
         }},
        {QStringLiteral("login"),
         [](MainWindowFixture&, ScriptedPrompts&) {
             // The override stays set until tearDown clears it, so later tests see the real
             // address again.
             SetMacAddressOverride(QStringLiteral("00155DA1B2C3"));  // registered for kimcs
             return std::make_unique<frmLogin>();
         }},
        {QStringLiteral("period setting"),
         [](MainWindowFixture&, ScriptedPrompts&) {
             return std::make_unique<FrmEasyDate>(QStringLiteral("2026-01-01"), QStringLiteral("2026-01-31"));
         }},
        {QStringLiteral("calendar"),
         [](MainWindowFixture&, ScriptedPrompts&) { return std::make_unique<FrmCalendar>(QDate(2026, 1, 15)); }},
        {QStringLiteral("product finder"),
         [](MainWindowFixture&, ScriptedPrompts&) { return std::make_unique<FrmProductFind>(); }},
        {QStringLiteral("work diary entry"),
         [](MainWindowFixture& f, ScriptedPrompts&) -> std::unique_ptr<QWidget> {
             if (!f.LogInAs(QStringLiteral("kimcs"))) return nullptr;
             return std::make_unique<frmBizSave>(QDate(2026, 1, 15), 3);
         }},
    };
}

// Grid dialogs need a grid that outlives them.
struct GridDialogs {
    SpreadGrid grid;
    GridDialogs() {
        grid.SetMaxCols(3);
        grid.SetMaxRows(2);
        // Row 0 holds the column captions that the grid dialogs list.
        for (int c = 1; c <= 3; ++c) grid.SetText(c, 0, QStringLiteral("제목%1").arg(c));
    }
};

// Events are processed before and after activating the layout, so the resize and the layout pass
// have both taken effect when faults are checked.
void settle(QWidget& window, const QSize& size) {
    window.resize(size);
    QApplication::processEvents();
    if (window.layout()) window.layout()->activate();
    QApplication::processEvents();
}

QString describe(const QStringList& faults, const QSize& size) {
    return QStringLiteral("at %1 x %2:\n  ").arg(size.width()).arg(size.height()) + faults.join(QStringLiteral("\n  "));
}

}  // namespace

class TestWindowLayouts : public FixtureTest {
    Q_OBJECT

    // The window at its opening size and at the smallest it allows, on every page it has.
    void checkSizes(QWidget& window) {
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QApplication::processEvents();
        const QSize opening = window.size();
        // A window with no minimum size would be checked twice at its opening size, so a minimum
        // is required.
        QVERIFY2(window.minimumSize().width() > 0, "the window states no minimum size");
        for (const QSize& size : {opening, window.minimumSize()}) {
            settle(window, size);
            auto* tabs = window.findChild<QTabWidget*>();
            // A window without tabs is checked once per size; with tabs, every page is shown and
            // checked, and page 0 is restored afterwards.
            for (int page = 0; page < (tabs ? tabs->count() : 1); ++page) {
                if (tabs) {
                    tabs->setCurrentIndex(page);
                    QApplication::processEvents();
                }
                const QStringList faults = LayoutFaults(window);
                QVERIFY2(faults.isEmpty(), qPrintable(describe(faults, window.size())));
            }
            if (tabs) tabs->setCurrentIndex(0);
        }
    }

    void tearDown() override { SetMacAddressOverride(QString()); }

private slots:
    void initTestCase() { PrepareApplication(); }

    void windowReadsWell_data() {
        QTest::addColumn<QString>("window");
        for (const QString& name : openers().keys()) QTest::newRow(qPrintable(name)) << name;
    }
    void windowReadsWell() {
        QFETCH(QString, window);
        ScriptedPrompts prompts;
        std::unique_ptr<QWidget> shown = openers().value(window)(*fixture, prompts);
        QVERIFY(shown);
        shown->show();
        // Popups need no title; every other window must have one.
        if ((shown->windowType() & Qt::Popup) != Qt::Popup) QVERIFY(!shown->windowTitle().isEmpty());
        const QStringList mnemonics = MnemonicFaults(*shown);
        QVERIFY2(mnemonics.isEmpty(), qPrintable(mnemonics.join(QStringLiteral("\n  "))));
        checkSizes(*shown);
        // QTRY waits for prompts that arrive after showing, such as the overdue question.
        QTRY_VERIFY(prompts.allConsumed());
        shown->hide();
    }

    void gridDialogsReadWell() {
        ScriptedPrompts prompts;
        GridDialogs host;
        // The find dialog and the column dialog both keep a pointer to host.grid, which is
        // declared first so it outlives both.
        FrmFindInSpread find(&host.grid, {QStringLiteral("ab"), SpreadSearchDirection::DownColumns, false});
        find.show();
        checkSizes(find);
        QWidget form;
        form.setObjectName(QStringLiteral("FrmLayoutHost"));
        FrmSprRPTCol columns(&form, &host.grid, SprRptColMode::ReportColumns);
        columns.show();
        checkSizes(columns);
        QVERIFY(prompts.allConsumed());
    }

    // Tab visits every visible, enabled control of the window in reading order.
    void tabFollowsReadingOrder_data() {
        QTest::addColumn<QString>("window");
        for (const char* name :
             {"main window of pqa", "editor of pqa", "new request of a requester", "editor of a developer"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void tabFollowsReadingOrder() {
        QFETCH(QString, window);
        ScriptedPrompts prompts;
        std::unique_ptr<QWidget> shown = openers().value(window)(*fixture, prompts);
        QVERIFY(shown);
        shown->show();
        QVERIFY(QTest::qWaitForWindowExposed(shown.get()));
        QTRY_VERIFY(prompts.allConsumed());
        const QList<QWidget*> chain = TabChain(*shown);
        QStringList visited;
        for (const QWidget* w : chain)
            visited << w->objectName() + QLatin1Char('/') + QString::fromLatin1(w->metaObject()->className());
        // Fewer than 11 stops means controls are missing from the tab chain; the message lists the
        // ones it does reach.
        QVERIFY2(chain.size() > 10,
                 qPrintable(QStringLiteral("Tab visits only ") + visited.join(QStringLiteral(", "))));
        const QStringList faults = TabOrderFaults(chain);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n  "))));
    }
};

QTEST_MAIN(TestWindowLayouts)
#include "test_window_layouts.moc"

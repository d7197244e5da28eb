// The main window against the seeded database, offscreen, with the clock set.
#include "db/session.h"
#include "issues/frm_main.h"
#include "issues/issue_list_row.h"
#include "platform/app_title.h"
#include "platform/clock.h"
#include "platform/settings_store.h"
#include "startup/identity.h"
#include "support/main_window_fixture.h"
#include "support/scripted_prompts.h"
#include "ui/spread_grid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

class TestFrmMain : public QObject {
    Q_OBJECT
    std::unique_ptr<MainWindowFixture> fixture;

private slots:
    // The clock is pinned at 15:00 today before the fixture is built, so whatever the fixture and
    // the window read from the clock sees that time; cleanup drops the fixture first and then
    // clears the override.
    void init() {
        SetClockOverride(QDateTime(QDate::currentDate(), QTime(15, 0)));
        fixture = std::make_unique<MainWindowFixture>();
        QVERIFY(fixture->ready());
    }
    void cleanup() {
        fixture.reset();
        SetClockOverride({});
    }

    // Only logs in as tlm, renders the window and saves a picture of it to a file; nothing about
    // the window's contents is checked.
    void picture() {
        QVERIFY(fixture->LogInAs("tlm"));
        FrmMain window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.grab().save("/tmp/frm_main.png");
    }
};

QTEST_MAIN(TestFrmMain)
#include "test_frm_main.moc"

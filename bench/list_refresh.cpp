// How fast the main window refreshes the whole request list: 50,000 requests, filters
// at "all", timed from the statement to the last colour written (RefreshSheet through
// the refresh button), against the mariadb command-line client reading the same SELECT
// into /dev/null. Prints the process's peak memory as well.
#include "core/platform/peak_memory.h"
#include "core/requests/issue_list_query.h"
#include "gui/main_window/frm_main.h"
#include "gui/widgets/spread_grid.h"
#include "support/client_timing.h"
#include "support/main_window_fixture.h"
#include "support/request_seeding.h"
#include "support/test_database.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <cstdio>

namespace {

const int kRequests = 50000;

struct Figures {
    int rows = 0;
    double refresh = 1e9, client = 1e9, clientPlain = 1e9;
};

// Shows the main window, sets every filter to "all" and refreshes: one warm-up of each
// reader, then the best of five runs (the machine is shared).
bool measure(Figures& figures) {
    MainWindowFixture fixture;
    if (!fixture.ready() || !SeedRequests(kRequests) || !fixture.LogInAs(QStringLiteral("tlm"))) return false;
    FrmMain window;
    window.show();
    QApplication::processEvents();
    window.chkAutoRefresh->setChecked(false);  // the filter changes below must not refresh by themselves
    window.ResetFilters();
    window.cmbTerm->setCurrentIndex(0);
    if (!window.ReadFilter().requester.isEmpty() || !window.ReadFilter().developer.isEmpty()) return false;
    const QString sql = BuildIssueListQuery(window.ReadFilter(), 0, 0);

    for (int run = 0; run < 6; ++run) {
        QElapsedTimer timer;
        timer.start();
        window.btnRefresh_Click();
        const double seconds = double(timer.nsecsElapsed()) / 1e9;
        QApplication::processEvents();  // paint what the refresh showed, outside the timing
        const double client = MariadbBatchSeconds(sql, true);
        const double plain = MariadbBatchSeconds(sql, false);
        if (run == 0) continue;
        figures.refresh = qMin(figures.refresh, seconds);
        figures.client = qMin(figures.client, client);
        figures.clientPlain = qMin(figures.clientPlain, plain);
    }
    figures.rows = window.spList->MaxRows();
    return figures.rows == kRequests;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Figures figures;
    const bool measured = measure(figures);
    const double peakMb = PeakResidentKilobytes() / 1024.0;
    TestDatabase::Reload();
    if (!measured) {
        std::fprintf(stderr, "list_refresh: could not show %d requests (got %d)\n", kRequests, figures.rows);
        return 1;
    }

    const double ratio = figures.refresh / figures.client;
    std::printf("rows shown:                  %d\n", figures.rows);
    std::printf("RefreshSheet (whole list):   %.3f s\n", figures.refresh);
    // The connection always asks for protocol compression (the deployment's server is far
    // away); the fair comparison is the client with --compress. Without it for reference.
    std::printf("mariadb --batch --compress:  %.3f s\n", figures.client);
    std::printf("mariadb --batch (plain):     %.3f s (ratio %.2f)\n", figures.clientPlain,
                figures.refresh / figures.clientPlain);
    std::printf("ratio:                       %.2f (target <= 1.0)\n", ratio);
    std::printf("peak memory (VmHWM):         %.0f MB\n", peakMb);
    std::printf("list_refresh ratio=%.2f peak_mb=%.0f\n", ratio, peakMb);
    return 0;
}

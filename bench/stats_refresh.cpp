// How fast the statistics refresh: every summary action (all seven sheets and the
// counters) on 100,000 requests, from the first statement to the last cell and counter
// written, against the same statements run back to back by one `mariadb --batch
// --compress` process.
#include "core/stats/summary_actions.h"
#include "gui/main_window/frm_main.h"
#include "support/client_timing.h"
#include "support/main_window_fixture.h"
#include "support/request_seeding.h"
#include "support/statement_capture.h"
#include "support/test_database.h"

#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>

namespace {

const int kRequests = 100000;

struct Figures {
    double ours = 1e9, client = 1e9;
    int statements = 0;
};

void runAll(FrmMain& window) {
    for (int action : SummaryActionsOnYearChoice()) window.btnSum_Click(action);
}

// One run tells the statements, then the best of five (the machine is shared).
bool measure(Figures& figures) {
    MainWindowFixture fixture;
    if (!fixture.ready() || !SeedRequests(kRequests) || !fixture.LogInAs(QStringLiteral("tlm"))) return false;
    FrmMain window;
    window.show();
    QApplication::processEvents();
    if (!StatementCapture::Start()) return false;
    runAll(window);
    const QList<QByteArray> statements = StatementCapture::Stop();
    if (statements.isEmpty()) return false;
    figures.statements = int(statements.size());
    for (int run = 0; run < 5; ++run) {
        QElapsedTimer timer;
        timer.start();
        runAll(window);
        figures.ours = qMin(figures.ours, double(timer.nsecsElapsed()) / 1e9);
        QApplication::processEvents();  // paint what the run showed, outside the timing
        figures.client = qMin(figures.client, MariadbScriptSeconds(statements, true));
    }
    return true;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Figures figures;
    const bool measured = measure(figures);
    TestDatabase::Reload();
    if (!measured) {
        std::fprintf(stderr, "stats_refresh: could not run the summary actions on %d requests\n", kRequests);
        return 1;
    }
    const double ratio = figures.ours / figures.client;
    std::printf("all summary actions:         %.3f s (%d statements)\n", figures.ours, figures.statements);
    std::printf("mariadb --batch --compress:  %.3f s\n", figures.client);
    std::printf("ratio:                       %.2f (target <= 1.2)\n", ratio);
    std::printf("stats_refresh ratio=%.2f\n", ratio);
    return 0;
}

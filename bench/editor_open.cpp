// How fast a request opens in the editor: the window made, OpenRec with all its
// statements, until the window is shown and painted, for the demo developer on a request
// of somebody else among 50,000, against the same statements run by one `mariadb --batch
// --compress` process.
#include "core/db/session.h"
#include "gui/editor/frm_save.h"
#include "support/client_timing.h"
#include "support/main_window_fixture.h"
#include "support/request_seeding.h"
#include "support/statement_capture.h"
#include "support/test_database.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QWindow>
#include <cstdio>
#include <memory>

namespace {

const int kRequests = 50000;

struct Figures {
    double ours = 1e9, client = 1e9;
    int statements = 0;
};

// Seconds to a shown editor, or negative when it did not open.
double openEditor(qint32 idx) {
    QElapsedTimer timer;
    timer.start();
    auto editor = std::make_unique<frmSave>();
    if (!editor->OpenRec(idx)) return -1;
    editor->show();
    while (!editor->windowHandle()->isExposed()) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QApplication::processEvents();  // the first paint
    return double(timer.nsecsElapsed()) / 1e9;
}

// A warm-up that tells the statements, then the best of twenty: a load this short feels
// every other process on the shared machine.
bool measure(Figures& figures) {
    MainWindowFixture fixture;
    if (!fixture.ready() || !SeedRequests(kRequests) || !fixture.LogInAs(QStringLiteral("kimcs"))) return false;
    const qint32 idx =
        SqlGetValue(QStringLiteral("SELECT max(idx) FROM issues WHERE worker='김철수' AND rgster<>'김철수'")).toInt();
    if (idx <= 0 || openEditor(idx) < 0) return false;
    if (!StatementCapture::Start()) return false;
    const bool opened = openEditor(idx) >= 0;
    const QList<QByteArray> statements = StatementCapture::Stop();
    if (!opened || statements.isEmpty()) return false;
    figures.statements = int(statements.size());
    for (int run = 0; run < 20; ++run) {
        const double ours = openEditor(idx);
        if (ours < 0) return false;
        figures.ours = qMin(figures.ours, ours);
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
        std::fprintf(stderr, "editor_open: could not open a request in the editor\n");
        return 1;
    }
    const double ratio = figures.ours / figures.client;
    std::printf("editor shown:                %.3f s (%d statements)\n", figures.ours, figures.statements);
    std::printf("mariadb --batch --compress:  %.3f s\n", figures.client);
    std::printf("ratio:                       %.2f (target <= 2.0)\n", ratio);
    std::printf("editor_open ratio=%.2f ms=%.0f\n", ratio, figures.ours * 1000);
    return 0;
}

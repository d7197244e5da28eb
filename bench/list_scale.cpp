// How the whole-list refresh grows with the list: the main window's refresh of 10,000,
// 50,000 and 200,000 requests, filters at "all", timed from the statement to the last
// colour written. Each size runs in a process of its own, so the peak memory printed is
// that size's alone; the requests come from a schema seeded once a day (UseSeededSchema).
#include "core/db/reference_lists.h"
#include "core/db/session.h"
#include "core/platform/peak_memory.h"
#include "core/platform/program_folder.h"
#include "core/platform/settings_store.h"
#include "core/startup/identity.h"
#include "gui/main_window/frm_main.h"
#include "gui/widgets/spread_grid.h"
#include "support/seeded_schema.h"
#include "support/test_database.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>

namespace {

const int kSizes[] = {10000, 50000, 200000};

bool logInAs(const QString& id) {
    std::unique_ptr<ClientRecordset> rs;
    return SqlOpen(rs, QStringLiteral("SELECT * FROM user WHERE id='%1'").arg(id)) == 1 && CheckLogin(*rs);
}

// One size, in this process: the best refresh of a few after a warm-up, each over the
// full list the one before left (as a user refreshes), and the process's peak memory.
int measureSize(int rows) {
    QTemporaryDir programDir, settingsDir;
    SetProgramFolder(programDir.path());
    SetSettingsRoot(settingsDir.path());
    if (!UseSeededSchema(rows) || !TestDatabase::OpenSession() || !LoadIssueCodes() || !LoadPartList() ||
        !logInAs(QStringLiteral("tlm"))) {
        std::fprintf(stderr, "list_scale: could not prepare %d requests\n", rows);
        return 1;
    }
    double best = 1e9, gridMb = 0;
    int shown = 0;
    {
        FrmMain window;
        window.show();
        QApplication::processEvents();
        window.chkAutoRefresh->setChecked(false);  // the filter changes below must not refresh by themselves
        window.ResetFilters();
        window.cmbTerm->setCurrentIndex(0);
        const int runs = rows >= 200000 ? 3 : 5;
        for (int run = 0; run <= runs; ++run) {
            QElapsedTimer timer;
            timer.start();
            window.btnRefresh_Click();
            const double seconds = double(timer.nsecsElapsed()) / 1e9;
            QApplication::processEvents();  // paint what the refresh showed, outside the timing
            if (run > 0) best = qMin(best, seconds);
        }
        shown = window.spList->MaxRows();
        gridMb = double(window.spList->spreadModel()->storageBytes()) / (1024 * 1024);
    }
    DBClose();
    std::printf("rows=%d seconds=%.4f peak_mb=%.0f grid_mb=%.0f\n", shown, best, PeakResidentKilobytes() / 1024.0,
                gridMb);
    return shown == rows ? 0 : 1;
}

struct SizeFigures {
    int rows = 0;
    double seconds = 0, peakMb = 0, gridMb = 0;
};

// Runs one size in a child process working in a schema of that size.
bool runSize(int rows, SizeFigures& figures) {
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("REQORA_TEST_DB"), QStringLiteral("nv_inhouse_list%1").arg(rows));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--rows"), QString::number(rows)});
    if (!child.waitForFinished(-1) || child.exitCode() != 0) return false;
    const QString line = QString::fromUtf8(child.readAllStandardOutput()).trimmed().split(QLatin1Char('\n')).last();
    for (const QString& pair : line.split(QLatin1Char(' '))) {
        const QString key = pair.section(QLatin1Char('='), 0, 0), value = pair.section(QLatin1Char('='), 1);
        if (key == QLatin1String("rows")) figures.rows = value.toInt();
        if (key == QLatin1String("seconds")) figures.seconds = value.toDouble();
        if (key == QLatin1String("peak_mb")) figures.peakMb = value.toDouble();
        if (key == QLatin1String("grid_mb")) figures.gridMb = value.toDouble();
    }
    return figures.rows == rows && figures.seconds > 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 3 && args[1] == QLatin1String("--rows")) return measureSize(args[2].toInt());

    QStringList rows, perKrow, peaks;
    QList<SizeFigures> all;
    for (int size : kSizes) {
        SizeFigures figures;
        if (!runSize(size, figures)) {
            std::fprintf(stderr, "list_scale: the refresh of %d requests could not be measured\n", size);
            return 1;
        }
        all << figures;
        const double perK = figures.seconds / (figures.rows / 1000.0);
        std::printf("%6d requests: RefreshSheet %.3f s, %.4f s per 1000, peak %.0f MB\n", figures.rows, figures.seconds,
                    perK, figures.peakMb);
        rows << QString::number(figures.rows);
        perKrow << QString::number(perK, 'f', 4);
        peaks << QString::number(figures.peakMb, 'f', 0);
    }
    const double growth = (all.last().seconds / all.last().rows) / (all.first().seconds / all.first().rows);
    std::printf(
        "time per row, largest against smallest: %.2fx (target <= 1.2); peak at the largest: %.0f MB "
        "(target < 350)\n",
        growth, all.last().peakMb);
    std::printf("list_scale rows=%s s_per_krow=%s peak_mb=%s\n", qPrintable(rows.join(QLatin1Char(','))),
                qPrintable(perKrow.join(QLatin1Char(','))), qPrintable(peaks.join(QLatin1Char(','))));
    return 0;
}

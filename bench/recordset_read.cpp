// How fast and how compactly the connection class reads the request list: 100,000
// requests read with the list's column list through SqlOpen, against the mariadb
// command-line client reading the same SELECT into /dev/null.
#include "core/db/session.h"
#include "core/platform/program_folder.h"
#include "support/client_timing.h"
#include "support/request_seeding.h"
#include "support/test_database.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>

namespace {

const int kRows = 100000;

const QString kListSelect = QStringLiteral(
    "SELECT idx, rgst_dttm, rgster, appcode, req_type, rgst_conts, custname, rgst_status, priority, priority_reason"
    ", worker, workyn, work_conts, work_status, agree_st"
    ", plandate, enddate, reply_dttm, bizseq, last_edit_dttm"
    ", rate_pt, rate_pt_memo, helper, work_rate_pt, work_rate_pt_memo, bug_type, bug_conts, work_level"
    ", filename1, filename2, filename3"
    ", u.deptcode"
    ", a.testver_type, a.testver_dttm"
    ", a.leadermemo"
    " FROM issues a"
    " INNER JOIN user u ON a.rgster = u.name"
    " where rgst_dttm is not null");

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QTemporaryDir programDir;
    SetProgramFolder(programDir.path());
    if (!TestDatabase::Reload() || !TestDatabase::OpenSession() || !SeedRequests(kRows)) {
        std::fprintf(stderr, "recordset_read: could not prepare %d requests\n", kRows);
        return 1;
    }

    // One warm-up of each, then the better of three runs.
    double ours = 1e9, theirs = 1e9, theirsPlain = 1e9;
    qint64 bytes = 0;
    qint32 rows = 0;
    for (int run = 0; run < 4; ++run) {
        std::unique_ptr<ClientRecordset> rs;
        QElapsedTimer timer;
        timer.start();
        rows = SqlOpen(rs, kListSelect);
        const double seconds = double(timer.nsecsElapsed()) / 1e9;
        if (run > 0) ours = qMin(ours, seconds);
        bytes = rs ? rs->MemoryBytes() : 0;
        CloseRecordset(rs);
        const double client = MariadbBatchSeconds(kListSelect, true);
        const double plain = MariadbBatchSeconds(kListSelect, false);
        if (run > 0) theirs = qMin(theirs, client), theirsPlain = qMin(theirsPlain, plain);
    }
    DBClose();
    TestDatabase::Reload();

    const double ratio = ours / theirs;
    const double perRow = rows > 0 ? double(bytes) / rows : 0;
    std::printf("rows read:                  %d\n", rows);
    std::printf("SqlOpen into recordset:     %.3f s\n", ours);
    // The connection always asks for protocol compression (the deployment's server is far
    // away); the fair comparison is the client with --compress. Without it for reference.
    std::printf("mariadb --batch --compress: %.3f s\n", theirs);
    std::printf("mariadb --batch (plain):    %.3f s (ratio %.2f)\n", theirsPlain, ours / theirsPlain);
    std::printf("ratio:                      %.2f (target <= 1.5)\n", ratio);
    std::printf("recordset bytes per row:    %.0f\n", perRow);
    std::printf("recordset_read ratio=%.2f bytes_per_row=%.0f\n", ratio, perRow);
    return 0;
}

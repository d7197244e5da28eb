// How fast an attachment of the largest allowed size (100 MB) moves through the program's
// FTP transfer with its progress bar, up and down, against the curl command-line tool
// moving the same file to and from the same server. Best of eight runs after a warm-up;
// ratio = curl's time / ours (above 1: faster than curl).
#include "core/attachments/attachment_ftp.h"
#include "core/attachments/attachment_rules.h"
#include "core/attachments/ftp_account.h"
#include "core/startup/server_globals.h"
#include "gui/widgets/progress_bar_feed.h"
#include "support/scripted_prompts.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProgressBar>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>

namespace {

const QString kStoredName = QStringLiteral("990000-1-bench.bin");

// Runs one transfer and returns its elapsed seconds even when it fails; a failure only clears *ok,
// which is never set back, so a failed step does not stop the loop but fails the whole benchmark
// at the end.
double seconds(const std::function<bool()>& step, bool* ok) {
    QElapsedTimer timer;
    timer.start();
    if (!step()) *ok = false;
    return double(timer.nsecsElapsed()) / 1e9;
}

// The extra arguments go after the URL: "-T source" uploads to the stored name and "-o landed"
// downloads it. It counts as success only on a normal exit with code 0, and waitForFinished(-1)
// waits without any timeout.
bool runCurl(const QStringList& args) {
    const QString url =
        QStringLiteral("ftp://%1:%2/%3").arg(gFTPServer).arg(kFtpPort).arg(AttachRemotePath(kStoredName));
    QProcess curl;
    curl.start(QStringLiteral("curl"), QStringList{QStringLiteral("-sS"), QStringLiteral("--user"),
                                                   kFtpUser + QLatin1Char(':') + kFtpPassword, url} +
                                           args);
    return curl.waitForFinished(-1) && curl.exitStatus() == QProcess::NormalExit && curl.exitCode() == 0;
}

// Each column keeps its own minimum, so the best upload of ours and the best of curl may come from
// different runs.
struct Best {
    double ours = 1e9, curl = 1e9;
    void take(double o, double c) {
        ours = qMin(ours, o);
        curl = qMin(curl, c);
    }
};

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ScriptedPrompts door;  // a failure's message would be a prompt nobody expects
    QTemporaryDir work;
    const QString source = work.filePath(QStringLiteral("bench.bin"));
    const QString target = work.filePath(QStringLiteral("down"));
    {
        // Filled with 32-bit words from a fixed seed (14), so every run of the benchmark sends the
        // same bytes; the block ends the QFile's scope and closes the file before any transfer.
        QByteArray bytes(kMaxAttachBytes, Qt::Uninitialized);
        QRandomGenerator(14).fillRange(reinterpret_cast<quint32*>(bytes.data()), bytes.size() / 4);
        QFile file(source);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) return 1;
    }
    QDir().mkpath(target);
    // Both downloads write here: FtpDownloadFile into the target folder under the stored name, and
    // curl through -o.
    const QString landed = target + QLatin1Char('/') + kStoredName;
    QProgressBar bar;
    bar.show();

    bool ok = true;
    Best up, down;
    // Nine runs: the first is a warm-up and the other eight give the best times.
    for (int run = 0; run < 9; ++run) {
        const double ourUp = seconds([&] { return UploadOneFile(source, kStoredName, ProgressBarFeed(&bar)); }, &ok);
        const double curlUp = seconds([&] { return runCurl({QStringLiteral("-T"), source}); }, &ok);
        // Removed before our download, so the size check below sees only what that download wrote.
        QFile::remove(landed);
        const double ourDown =
            seconds([&] { return FtpDownloadFile(target, kStoredName, ProgressBarFeed(&bar)); }, &ok);
        if (QFileInfo(landed).size() != kMaxAttachBytes) ok = false;
        QFile::remove(landed);
        const double curlDown = seconds([&] { return runCurl({QStringLiteral("-o"), landed}); }, &ok);
        QFile::remove(landed);
        // The warm-up's times are dropped, but its failures already count through ok and the size
        // check.
        if (run == 0) continue;  // warm-up
        up.take(ourUp, curlUp);
        down.take(ourDown, curlDown);
    }
    // The remote file goes whether or not the runs succeeded.
    DelFtpFile(AttachRemotePath(kStoredName));
    if (!ok || !door.allConsumed()) {
        std::fprintf(stderr, "ftp_transfer: a transfer failed\n");
        return 1;
    }
    const double mb = double(kMaxAttachBytes) / (1024 * 1024);
    std::printf("upload:   ours %.3f s, curl %.3f s\n", up.ours, up.curl);
    std::printf("download: ours %.3f s, curl %.3f s\n", down.ours, down.curl);
    // The ratio is curl's time over ours: 2.0 s for curl against 1.6 s for ours prints 1.25. mb_s
    // is the size in MiB over our best seconds.
    std::printf("ftp_upload ratio=%.2f mb_s=%.0f\n", up.curl / up.ours, mb / up.ours);
    std::printf("ftp_download ratio=%.2f mb_s=%.0f\n", down.curl / down.ours, mb / down.ours);
    return 0;
}

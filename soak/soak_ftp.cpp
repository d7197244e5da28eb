// Cut transfers: attachments with Korean names go up through the program's upload and its
// recording of the stored names, and come down into the download folder, while the stack's
// FTP server drops the data connection of every third transfer part-way through. Every cut
// transfer must be reported; a request never names a file that is not whole on the server;
// no partial file is left under a final name, on the server or in the download folder.
#include "core/attachments/attachment_ftp.h"
#include "core/attachments/attachment_rules.h"
#include "core/db/session.h"
#include "core/startup/server_globals.h"
#include "soak/recording_prompts.h"
#include "soak/soak_parts.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <cstdio>

namespace {

constexpr int kTransfersEachWay = 20;

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray randomBytes(qsizetype size, quint32 seed) {
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator generator(seed);
    generator.fillRange(reinterpret_cast<quint32*>(bytes.data()), size / 4);
    return bytes;
}

struct FtpFigures {
    int transfers = 0, cut = 0, reported = 0, unreportedCuts = 0, failedUncut = 0;
    int recordedButBroken = 0, partialLeft = 0, bytesMismatched = 0;
};

class FtpRun {
public:
    FtpRun(RecordingPrompts& door, const SoakOptions& o) : door_(door), fileBytes_(qsizetype(o.megabytes) << 20) {
        serverDir_ = o.stackFolder + QStringLiteral("/ftp/") + kAttachRemoteDir + QLatin1Char('/');
        rulesDir_ = o.stackFolder + QStringLiteral("/ftp_rules/");
        sourceDir_ = o.workFolder + QStringLiteral("/ftp_source/");
        QDir(sourceDir_).removeRecursively();
        QDir(AttachDownloadFolder()).removeRecursively();
        QDir().mkpath(sourceDir_);
        QDir().mkpath(rulesDir_);
        QDir().mkpath(serverDir_);
    }

    // The server drops the data connection of the next transfer of `name` somewhere inside it.
    bool cutNext(const QString& name) {
        const qint64 at = fileBytes_ / 20 + QRandomGenerator::global()->bounded(fileBytes_ * 18 / 20);
        return writeAll(rulesDir_ + name, "cut " + QByteArray::number(at));
    }

    // Slot 1 of request idx, the way a new request's save sends and records it.
    void upload(int n, qint32 idx, bool cut) {
        const QString local = sourceDir_ + QStringLiteral("올림 자료 %1.bin").arg(n);
        const QByteArray content = randomBytes(fileBytes_, quint32(n) + 1);
        if (!writeAll(local, content)) return;
        const QString stored = AttachStoredName(idx, 1, local);
        if (cut && !cutNext(stored)) return;
        door_.take();
        const bool sent = UploadOneFile(local, stored);
        if (sent) SqlExecute(RecordUploadedNamesStatement(idx, {stored, QString(), QString()}));
        count(cut, sent, door_.take().contains(QStringLiteral("FTP파일 쓰기에 실패했습니다.")));

        const QString recorded = SqlGetValue(QStringLiteral("select filename1 from issues where idx = %1").arg(idx));
        const bool onServer = QFile::exists(serverDir_ + stored);
        const bool whole = readAll(serverDir_ + stored) == content;
        if (!recorded.isEmpty() && (recorded != stored || !whole)) ++f.recordedButBroken;
        if (onServer && !whole) ++f.partialLeft;
        if (sent && !whole) ++f.bytesMismatched;
    }

    // A stored file put on the server beforehand, fetched into the download folder.
    void download(int n, bool cut) {
        const QString stored = QStringLiteral("%1-2-내림 자료 %2.bin").arg(900000 + n).arg(n);
        const QByteArray content = randomBytes(fileBytes_, quint32(n) + 1000);
        if (!writeAll(serverDir_ + stored, content)) return;
        if (cut && !cutNext(stored)) return;
        door_.take();
        DownloadAttachFile(stored);
        const QString local = AttachDownloadFolder() + QLatin1Char('/') + stored;
        const bool fetched = QFile::exists(local);
        count(cut, fetched, door_.take().contains(kAttachDownloadFailedMessage));
        if (!fetched) return;
        if (readAll(local) == content)
            whole_ << stored;
        else
            ++f.bytesMismatched;
    }

    // Whatever is in the download folder and is not a whole copy under its final name.
    void countDownloadLeftovers() {
        const QStringList names = QDir(AttachDownloadFolder()).entryList(QDir::Files | QDir::Hidden);
        for (const QString& name : names)
            if (!whole_.contains(name)) ++f.partialLeft;
    }

    FtpFigures f;

private:
    void count(bool cut, bool succeeded, bool told) {
        ++f.transfers;
        if (!cut) {
            if (!succeeded) ++f.failedUncut;
            return;
        }
        ++f.cut;
        if (!succeeded && told)
            ++f.reported;
        else
            ++f.unreportedCuts;
    }

    RecordingPrompts& door_;
    qsizetype fileBytes_;
    QString serverDir_, rulesDir_, sourceDir_;
    QStringList whole_;  // downloads that arrived whole
};

}  // namespace

int RunSoakFtp(const SoakOptions& o) {
    RecordingPrompts door;
    setPrompts(&door);
    if (!OpenSoakSession(o) || o.stackFolder.isEmpty()) return 2;
    gFTPServer = o.host;
    QList<qint32> requests;
    std::unique_ptr<ClientRecordset> rs;
    if (SqlOpen(rs, QStringLiteral("select idx from issues order by idx limit %1").arg(kTransfersEachWay)) <
        kTransfersEachWay)
        return 2;
    for (; !rs->Eof(); rs->MoveNext()) requests << rs->Value(0).toInt();
    CloseRecordset(rs);
    SqlExecute(QStringLiteral("update issues set filename1 = ''"));

    FtpRun run(door, o);
    for (int n = 0; n < kTransfersEachWay; ++n) {
        run.upload(n, requests[n], n % 3 == 1);
        run.download(n, n % 3 == 2);
    }
    run.countDownloadLeftovers();

    const FtpFigures& f = run.f;
    std::printf("soak_ftp transfers=%d cut=%d reported=%d recorded_but_broken=%d partial_left=%d bytes_mismatched=%d\n",
                f.transfers, f.cut, f.reported, f.recordedButBroken, f.partialLeft, f.bytesMismatched);
    std::fflush(stdout);
    const bool sound = f.unreportedCuts == 0 && f.failedUncut == 0 && f.recordedButBroken == 0 && f.partialLeft == 0 &&
                       f.bytesMismatched == 0 && f.transfers == 2 * kTransfersEachWay;
    return sound ? 0 : 1;
}

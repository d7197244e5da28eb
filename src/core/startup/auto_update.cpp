#include "core/startup/auto_update.h"

#include "core/platform/file_version.h"
#include "core/platform/http_client.h"
#include "core/platform/process_launch.h"
#include "core/platform/program_folder.h"
#include "core/platform/user_prompts.h"
#include "core/startup/package_install.h"
#include "core/startup/program_revision.h"
#include "core/startup/server_globals.h"

#include <QDir>
#include <QFile>
#include <optional>

namespace {
const QString kModule = QStringLiteral("modAutoUpdateV1_Launcher");
const QString kUpdateFolder = QStringLiteral("/download/자동업데이트_v1/");
const QString kReadUrlAgent = QStringLiteral("VB OpenUrl");
constexpr int kErrFileNotFound = 53;
constexpr int kErrPathAccess = 75;

QString inProgramFolder(const QString& name) { return QDir(ProgramFolder()).filePath(name); }

// the checker's name without its extension, then "_lastver.txt"
QString versionFileName() {
    const qsizetype dot = kCheckerFile.lastIndexOf(QLatin1Char('.'));
    return kCheckerFile.left(dot < 0 ? kCheckerFile.size() : dot) + QLatin1String("_lastver.txt");
}

// The local checker's number is the last part of its file version ("1.0.0.7" -> 7, or the
// number stamped when it was fetched); a missing checker counts as 0 so that it is fetched.
qint64 localCheckerVersion(const QString& checker) {
    if (!QFile::exists(checker)) return 0;
    const QString version = GetFileVersion(checker);
    return version.mid(version.lastIndexOf(QLatin1Char('.')) + 1).toLongLong();
}

// The version file holds one number; anything else (an error page, an empty answer) is
// as good as no answer.
std::optional<qint64> newestVersion(QString text) {
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
    bool ok = false;
    const qint64 number = text.trimmed().toLongLong(&ok);
    if (!ok) return std::nullopt;
    return number;
}

// Reports a program that could not be started; a missing file is the usual reason.
bool startFailed(const QString& program, const QString& why, const QString& procedure) {
    const bool missing = !QFile::exists(program);
    ShowError(missing ? kErrFileNotFound : kErrPathAccess,
              missing ? QStringLiteral("File not found: %1").arg(program) : why, procedure, kModule);
    return false;
}
}  // namespace

QString GetUpdateBaseUrl() {
    QString server = gUpdateServer.trimmed();
    while (server.endsWith(QLatin1Char('/'))) server.chop(1);
    if (!server.contains(QLatin1String("://"))) server.prepend(QLatin1String("http://"));
    return server + kUpdateFolder;
}

QString ReadUrlText(const QString& address) {
    const HttpResponse response = HttpGet(address, kReadUrlAgent);
    return response.status == 200 ? QString::fromUtf8(response.body) : QString();
}

bool DownloadToFile(const QString& address, const QString& localPath) { return HttpDownload(address, localPath); }

bool AutoUpdaterSelfUpdate() {
    const QString checker = inProgramFolder(kCheckerFile);
    const qint64 local = localCheckerVersion(checker);
    const QString base = GetUpdateBaseUrl();
    const std::optional<qint64> newest = newestVersion(ReadUrlText(base + versionFileName()));
    if (!newest) {
        MsgError(kCheckerFile + QStringLiteral("의 최신버전 정보를 읽어올 수 없습니다!"));
        return false;
    }
    if (local >= *newest) return true;
    if (!DownloadToFile(base + kCheckerFile, checker) ||
        !DownloadToFile(base + kFileChangerFile, inProgramFolder(kFileChangerFile)))
        return false;
    // A checker built for this system carries no version resource: without the stamp it
    // would read as 0 and be fetched again at every start. Stamped only once both files
    // arrived, so that a missing file changer is fetched on the next start.
    StampFileVersion(checker, QString::number(*newest));
    return true;
}

bool RunAutoUpdate(bool anotherInstance) {
    static const QString procedure = QStringLiteral("RunAutoUpdate");
    // A package install belongs to the package manager: no checker, no file changer.
    if (InstalledFromPackage()) return ReportNewerPackage();
    if (!anotherInstance && !AutoUpdaterSelfUpdate()) return false;

    const QString folder = ProgramFolder();
    const QString programFile = ProgramFileName();
    if (QFile::exists(inProgramFolder(programFile))) {
        const QString checker = inProgramFolder(kCheckerFile);
        const QString parameter = programFile + QLatin1Char(';') + QString::number(ProgramRevision());
        MakeExecutable(checker);
        QString why;
        if (!StartAndWait(checker, {parameter}, folder, &why)) return startFailed(checker, why, procedure);
    }

    const QString newProgramFile = kNewProgramPrefix + programFile;
    if (!QFile::exists(inProgramFolder(newProgramFile))) return true;

    const QString changer = inProgramFolder(kFileChangerFile);
    if (!QFile::exists(changer)) {
        MsgWarn(QStringLiteral("파일교체 프로그램을 찾을 수 없습니다.") + QLatin1Char('\n') + changer);
        prompts().openPath(folder);
        prompts().endProgram(0);
        return false;
    }
    MakeExecutable(changer);
    QString why;
    if (!StartDetached(changer, {programFile + QLatin1Char(';') + newProgramFile}, folder, &why))
        return startFailed(changer, why, procedure);
    prompts().endProgram(0);
    return false;
}

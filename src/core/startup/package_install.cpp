/*
 * Detects a package install by a marker file placed relative to the executable's folder. It gives
 * such installs a per-user data folder. It also checks the update server's version file, only
 * telling the user when a newer package exists. GetPackageUpdateUrl builds the package folder
 * address from gUpdateServer, and the version check reads its file from there.
 */
#include "core/startup/package_install.h"

#include "core/platform/http_client.h"
#include "core/platform/user_prompts.h"
#include "core/startup/server_globals.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QVersionNumber>

namespace {
const QString kPackageFolder = QStringLiteral("/download/reqora/");
const QString kVersionFile = QStringLiteral("reqora_lastver.txt");
const QString kAgent = QStringLiteral("VB OpenUrl");
}  // namespace

QString PackageMarkerPath(const QString& executableFolder) {
    // cleanPath resolves the "..", so "/usr/bin" gives "/usr/share/reqora/installed-from-package".
    return QDir::cleanPath(executableFolder + QStringLiteral("/../share/reqora/installed-from-package"));
}

bool InstalledFromPackage() { return QFile::exists(PackageMarkerPath(QCoreApplication::applicationDirPath())); }

QString PackageDataFolder() {
    const QString folder =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/reqora");
    // The folder and any missing parents are created on every call, so callers can write into the
    // returned path at once.
    QDir().mkpath(folder);
    return folder;
}

QString GetPackageUpdateUrl() {
    QString server = gUpdateServer.trimmed();
    while (server.endsWith(QLatin1Char('/'))) server.chop(1);
    if (!server.contains(QLatin1String("://"))) server.prepend(QLatin1String("http://"));
    return server + kPackageFolder;
}

bool ReportNewerPackage() {
    const QString base = GetPackageUpdateUrl();
    const HttpResponse response = HttpGet(base + kVersionFile, kAgent);
    // Any answer but 200, an unreachable server included, ends the check quietly.
    if (response.status != 200) return true;
    const QVersionNumber newest = QVersionNumber::fromString(QString::fromUtf8(response.body).trimmed());
    const QVersionNumber running = QVersionNumber::fromString(QStringLiteral(REQORA_VERSION));
    // A body that does not parse as a version gives a null number and no message; an equal or
    // older version is also silent.
    if (newest.isNull() || newest <= running) return true;
    MsgInfo(
        QStringLiteral("새 버전 %1이(가) 나왔습니다. (지금 버전 %2)").arg(newest.toString(), running.toString()) +
        QStringLiteral("\r\n\r\n") +
        QStringLiteral("패키지로 설치된 프로그램은 스스로 바꾸지 않습니다. 아래에서 새 패키지를 받아 설치해 주세요.") +
        QStringLiteral("\r\n") + base);
    return true;
}

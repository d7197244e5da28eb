// How fast the program starts: from the process's start to the main window shown with the
// first list and the statistics filled, for the demo developer on 50,000 requests, with
// the address checker and the update server of the stack and the remembered password
// logging in by itself. The floor, measured in the same run: the statements that start
// ran, back to back in one `mariadb --batch --compress` process, plus one GET of the
// address list by curl, plus a bare Qt Widgets program showing one empty window.
#include "core/db/session.h"
#include "core/platform/mac_address.h"
#include "core/platform/settings_store.h"
#include "core/startup/login_rules.h"
#include "core/startup/server_address_util.h"
#include "support/client_timing.h"
#include "support/request_seeding.h"
#include "support/statement_capture.h"
#include "support/test_database.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>

namespace {

const int kRequests = 50000;
const QString kUser = QStringLiteral("kimcs");  // the demo developer
const QString kPassword = QStringLiteral("1234");
const QString kStandInMac = QStringLiteral("02BE0C4D0A01");
const QString kUpdateFolder = QStringLiteral(REQORA_STACK_DIR "/http/download/자동업데이트_v1/");

// What the start needs around it: this computer registered for the demo developer, the
// update server holding a checker that finds nothing newer, a program folder, settings
// (the password remembered) and a runtime folder of the program's own.
class StartupHome {
public:
    bool prepare(QString* why) {
        // Inside a private network namespace the system shows no adapter: the probe is then
        // told an address of its own (locally administered) to present instead.
        mac_ = GetMyMacAddress();
        if (mac_.isEmpty()) mac_ = kStandInMac;
        if (!TestDatabase::RootExec(QStringLiteral("DELETE FROM user_mac WHERE mac_addr='%1';"
                                                   " INSERT INTO user_mac (user_id, mac_addr, block)"
                                                   " VALUES ('%2', '%1', 0);")
                                        .arg(mac_, kUser))) {
            *why = QStringLiteral("could not register this computer");
            return false;
        }
        for (const auto& [name, bytes] : {std::pair{QStringLiteral("AutoVersionCheckerV1.exe"), "#!/bin/sh\nexit 0\n"},
                                          std::pair{QStringLiteral("filechanger.exe"), "#!/bin/sh\nexit 0\n"},
                                          std::pair{QStringLiteral("AutoVersionCheckerV1_lastver.txt"), "1"}})
            if (!put(kUpdateFolder + name, bytes)) {
                *why = QStringLiteral("could not write the update server's files");
                return false;
            }
        const QString program = dir_.filePath(QStringLiteral("program/startup_probe"));
        if (!QDir().mkpath(dir_.filePath(QStringLiteral("program"))) || !QDir().mkpath(runtime()) ||
            !QFile::setPermissions(runtime(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner) ||
            !QFile::copy(QCoreApplication::applicationDirPath() + QStringLiteral("/probes/startup_probe"), program)) {
            *why = QStringLiteral("could not prepare the program folder");
            return false;
        }
        SetSettingsRoot(config() + QStringLiteral("/reqora"));
        SaveSetting(kLoginSettingsApp, QStringLiteral("Config"), QStringLiteral("issave_passwd"), QStringLiteral("1"));
        SaveSetting(kLoginSettingsApp, QStringLiteral("Config"), QStringLiteral("passwd"), kPassword);
        SetSettingsRoot(QString());
        return true;
    }

    ~StartupHome() {
        for (const QString& file : written_) QFile::remove(file);
    }

    QString program() const { return dir_.filePath(QStringLiteral("program/startup_probe")); }
    QString config() const { return dir_.filePath(QStringLiteral("config")); }
    QString runtime() const { return dir_.filePath(QStringLiteral("run")); }
    // The address the probe presents when the system has none to show.
    QString standInMac() const { return mac_ == kStandInMac ? mac_ : QString(); }

private:
    // Files the demo put there already stay; those written here go again.
    bool put(const QString& path, const QByteArray& bytes) {
        if (QFile::exists(path)) return true;
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) return false;
        written_ << path;
        return true;
    }

    QTemporaryDir dir_;
    QStringList written_;
    QString mac_;
};

QProcessEnvironment offscreen() {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!env.contains(QStringLiteral("QT_QPA_PLATFORM")))
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return env;
}

// Seconds from starting `program` to its "shown" line; negative when it ended without one.
double secondsToShown(const QString& program, const QProcessEnvironment& env) {
    QProcess process;
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    QElapsedTimer timer;
    timer.start();
    process.start(program, {});
    double seconds = -1;
    while (seconds < 0 && process.waitForReadyRead(60000))
        if (process.readAllStandardOutput().contains("shown\n")) seconds = double(timer.nsecsElapsed()) / 1e9;
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished();
    }
    if (seconds < 0)
        std::fprintf(stderr, "startup: %s showed no window: %s\n", qPrintable(program),
                     process.readAllStandardError().constData());
    return seconds;
}

double curlSeconds(const QString& url) {
    QProcess curl;
    QElapsedTimer timer;
    timer.start();
    curl.start(QStringLiteral("curl"), {QStringLiteral("-s"), QStringLiteral("-o"), QStringLiteral("/dev/null"), url});
    curl.waitForFinished(-1);
    return double(timer.nsecsElapsed()) / 1e9;
}

struct Figures {
    double startup = 1e9, statements = 1e9, http = 1e9, bare = 1e9;
    int statementCount = 0;
};

bool measure(Figures& figures) {
    if (!TestDatabase::Reload() || !TestDatabase::OpenSession() || !SeedRequests(kRequests)) {
        std::fprintf(stderr, "startup: could not seed %d requests\n", kRequests);
        return false;
    }
    DBClose();
    StartupHome home;
    QString why;
    if (!home.prepare(&why)) {
        std::fprintf(stderr, "startup: %s\n", qPrintable(why));
        return false;
    }
    QProcessEnvironment env = offscreen();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.config());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.runtime());
    if (!home.standInMac().isEmpty()) env.insert(QStringLiteral("REQORA_PROBE_MAC"), home.standInMac());
    const QString bare = QCoreApplication::applicationDirPath() + QStringLiteral("/probes/bare_window");
    const QString checker = ServerAddressCheckerUrl(QString(), QString());

    // The first start keeps the password in the keyring and fetches the checker, as a
    // first start does; the second tells the statements; then the best of five.
    if (secondsToShown(home.program(), env) < 0) return false;
    if (!StatementCapture::Start()) return false;
    const bool captured = secondsToShown(home.program(), env) >= 0;
    const QList<QByteArray> statements = StatementCapture::Stop();
    if (!captured || statements.isEmpty()) return false;
    figures.statementCount = int(statements.size());
    for (int run = 0; run < 5; ++run) {
        const double ours = secondsToShown(home.program(), env);
        const double window = secondsToShown(bare, offscreen());
        if (ours < 0 || window < 0) return false;
        figures.startup = qMin(figures.startup, ours);
        figures.bare = qMin(figures.bare, window);
        figures.statements = qMin(figures.statements, MariadbScriptSeconds(statements, true));
        figures.http = qMin(figures.http, curlSeconds(checker));
    }
    return true;
}

}  // namespace

int main(int argc, char* argv[]) {
    // The remembered password lives in a keyring: without a session bus, one of its own.
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return QProcess::execute(QStringLiteral(REQORA_SOURCE_DIR "/stack/keyring.sh"),
                                 {QString::fromLocal8Bit(argv[0])});
    QCoreApplication app(argc, argv);
    Figures figures;
    const bool measured = measure(figures);
    TestDatabase::Reload();
    if (!measured) {
        std::fprintf(stderr, "startup: could not time the start\n");
        return 1;
    }
    const double floor = figures.statements + figures.http + figures.bare;
    const double ratio = figures.startup / floor;
    std::printf("start to main window shown:  %.3f s\n", figures.startup);
    std::printf("mariadb --batch --compress:  %.3f s (%d statements)\n", figures.statements, figures.statementCount);
    std::printf("curl (address list):         %.3f s\n", figures.http);
    std::printf("bare Qt window shown:        %.3f s\n", figures.bare);
    std::printf("floor (sum):                 %.3f s\n", floor);
    std::printf("ratio:                       %.2f (target <= 1.5)\n", ratio);
    std::printf("startup ratio=%.2f ms=%.0f\n", ratio, figures.startup * 1000);
    return 0;
}

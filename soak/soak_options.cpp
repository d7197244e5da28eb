/*
 * Turns a part's "--name value" arguments into SoakOptions, turns those options back into
 * arguments for a client process, and opens the database session every soak part runs on.
 * ParseSoakOptions fills a struct whose defaults the caller set beforehand, so any option left out
 * keeps its default. SoakOptionArgs gives only the checker, host, database, seconds and clients;
 * the caller appends each client's own options. OpenSoakSession must run before any query, since
 * it sets the program folder and the fail-over before DBInit connects.
 */
#include "soak/soak_options.h"

#include "core/db/session.h"
#include "core/platform/program_folder.h"
#include "core/startup/db_account.h"
#include "core/startup/db_failover.h"
#include "core/startup/server_address_util.h"

#include <QDir>

// Names and values alternate, and every option takes exactly one value, so "--seconds 30
// --clients" fails on the trailing "--clients".
bool ParseSoakOptions(const QStringList& args, SoakOptions* o, QString* error) {
    for (int i = 0; i < args.size(); ++i) {
        const QString& name = args[i];
        if (i + 1 >= args.size()) {
            *error = QStringLiteral("missing value after ") + name;
            return false;
        }
        // The pre-increment steps over the value, so the loop's own ++i lands on the next name.
        const QString value = args[++i];
        bool ok = true;
        if (name == QStringLiteral("--host"))
            o->host = value;
        else if (name == QStringLiteral("--db"))
            o->db = value;
        else if (name == QStringLiteral("--seconds"))
            o->seconds = value.toInt(&ok);
        else if (name == QStringLiteral("--clients"))
            o->clients = value.toInt(&ok);
        else if (name == QStringLiteral("--hosts"))
            o->hosts = value.split(QLatin1Char(','), Qt::SkipEmptyParts);
        else if (name == QStringLiteral("--checker"))
            o->checker = value;
        else if (name == QStringLiteral("--work"))
            o->workFolder = value;
        else if (name == QStringLiteral("--stack"))
            o->stackFolder = value;
        else if (name == QStringLiteral("--megabytes"))
            o->megabytes = value.toInt(&ok);
        else if (name == QStringLiteral("--client"))
            o->clientId = value.toInt(&ok);
        else if (name == QStringLiteral("--mode"))
            o->mode = value;
        else if (name == QStringLiteral("--out"))
            o->outFile = value;
        else if (name == QStringLiteral("--pool")) {
            // "12,15,19" appends three numbers to the list; the first piece that is not a number
            // stops the loop, and the check below reports it.
            for (const QString& idx : value.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
                o->pool << idx.toInt(&ok);
                if (!ok) break;
            }
        } else {
            *error = QStringLiteral("unknown option ") + name;
            return false;
        }
        if (!ok) {
            *error = QStringLiteral("not a number after ") + name + QStringLiteral(": ") + value;
            return false;
        }
    }
    // Checked once all options are read, so a 0 or a negative number given on the command line is
    // refused.
    if (o->seconds < 1 || o->clients < 1) {
        *error = QStringLiteral("--seconds and --clients must be at least 1");
        return false;
    }
    return true;
}

QStringList SoakOptionArgs(const SoakOptions& o) {
    QStringList cluster;
    if (!o.checker.isEmpty()) cluster << QStringLiteral("--checker") << o.checker;
    // The parser keeps the last value of a repeated option, so a --host or --work appended after
    // these replaces the one given here.
    return cluster + QStringList{QStringLiteral("--host"),    o.host,
                                 QStringLiteral("--db"),      o.db,
                                 QStringLiteral("--seconds"), QString::number(o.seconds),
                                 QStringLiteral("--clients"), QString::number(o.clients)};
}

bool OpenSoakSession(const SoakOptions& o) {
    if (!o.workFolder.isEmpty()) {
        // The folder is made before it becomes the program folder, so files written there have
        // somewhere to go.
        QDir().mkpath(o.workFolder);
        SetProgramFolder(o.workFolder);
    }
    // As the program does: a server that is gone gives way to the one the checker names.
    if (!o.checker.isEmpty()) {
        // Set before DBInit, so the session's first connection already follows the checker when
        // its server is gone.
        SetServerAddressCheckerBase(o.checker);
        SetDBFailover(DBServerNamedNow);
    }
    return DBInit(o.host, kDBAccount, kDBPassword, o.db, QString(), 0, kDBCharSet);
}

/*
 * Decides whether the process's own schema already holds a seeded request set of a given size, and
 * reseeds it when it does not. A fingerprint is built from the count, today's date and a SHA-1 of
 * both fixture files. It is compared with the issues table's comment, which is read through the
 * mariadb client on the stack's socket. On a mismatch the schema is reloaded and seeded through a
 * session, the session is closed, and the fingerprint is written as the table comment and read
 * back.
 */
#include "support/seeded_schema.h"

#include "core/db/session.h"
#include "support/request_seeding.h"
#include "support/test_database.h"

#include <QCryptographicHash>
#include <QDate>
#include <QFile>
#include <QProcess>

namespace {

// What the schema must have been seeded from: both fixtures, the size and the day. Kept as
// the comment of its request table, which a reload of the fixtures clears.
QString fingerprint(int count) {
    // Only the first 16 hex digits of the combined hash go into the fingerprint, so an edit to
    // either fixture changes it.
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (const char* name : {"schema.sql", "seed.sql"}) {
        QFile f(QStringLiteral(REQORA_SOURCE_DIR "/tests/fixtures/") + QLatin1String(name));
        // An unreadable fixture yields an empty fingerprint, which UseSeededSchema treats as
        // failure instead of comparing it.
        if (!f.open(QIODevice::ReadOnly)) return QString();
        hash.addData(f.readAll());
    }
    return QStringLiteral("seeded %1 %2 %3")
        .arg(count)
        .arg(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")))
        .arg(QString::fromLatin1(hash.result().toHex().left(16)));
}

QString storedFingerprint() {
    QProcess client;
    client.start(
        QStringLiteral("mariadb"),
        {QStringLiteral("--no-defaults"), QStringLiteral("-S"), QStringLiteral(REQORA_STACK_DIR "/mysql/mysqld.sock"),
         QStringLiteral("-uroot"), QStringLiteral("-N"), QStringLiteral("-e"),
         QStringLiteral("SELECT table_comment FROM information_schema.tables WHERE table_schema = '%1' AND "
                        "table_name = 'issues'")
             .arg(TestDatabase::kName)});
    // A client that fails or runs past 60 seconds gives an empty string, which never equals a
    // non-empty fingerprint, so the schema is reseeded.
    if (!client.waitForFinished(60000) || client.exitCode() != 0) return QString();
    return QString::fromUtf8(client.readAllStandardOutput()).trimmed();
}

}  // namespace

bool UseSeededSchema(int count) {
    // Returns false without touching the shared tests' schema.
    if (TestDatabase::kName == QLatin1String("nv_inhouse")) return false;
    const QString wanted = fingerprint(count);
    if (wanted.isEmpty()) return false;
    if (storedFingerprint() == wanted) return true;
    // The reload clears the table comment, so a seeding that fails afterwards leaves no matching
    // fingerprint behind.
    if (!TestDatabase::Reload() || !TestDatabase::OpenSession()) return false;
    const bool seeded = SeedRequests(count);
    // The session is closed before the root client alters the table, whether or not seeding
    // succeeded.
    DBClose();
    // Reading the comment back confirms that the ALTER reached the schema the client queries.
    return seeded && TestDatabase::RootExec(QStringLiteral("ALTER TABLE issues COMMENT = '%1';").arg(wanted)) &&
           storedFingerprint() == wanted;
}

/*
 * Holds the process-wide database session: up to two cMySQL connections, the log settings, and the
 * Sql* helpers that every statement goes through. DBInit opens connection 0, names the log files,
 * reads the slow threshold and purges old logs. When a distinct second host is given, it also
 * opens connection 1 and makes it the reader through gDBIndex. Reads (SqlOpen, SqlOpenStream,
 * SqlGetValue, SqlCount) use gDBIndex, while SqlExecute and SqlInsertId always use connection 0,
 * so the insert id comes from the connection that inserted. Each helper times its statement and
 * passes it to WriteSqlLog.
 */
#include "core/db/session.h"

#include "core/db/db_error.h"
#include "core/db/sql_log.h"
#include "core/platform/app_title.h"
#include "core/platform/clock.h"
#include "core/platform/program_folder.h"
#include "core/platform/settings_store.h"
#include "core/platform/user_prompts.h"

std::array<std::unique_ptr<cMySQL>, 2> gDB;
qint16 gDBIndex = 0;
qint16 gSQLLogLevel = 0;
QString gSQLLogFile;
QString gSQLLogFullFile;
QString gSQLLogSlowFile;
double gSQLSlowTime = 3;

namespace {

const QString kModule = QStringLiteral("modMySQL_Func");

// Read each time a connection asks failoverFor's lambda for a server, not when the session opens.
std::function<QString()> gNamedServer;

// The server to use when `lost` cannot be reached: the one named now, else the other host.
std::function<QString(const QString&)> failoverFor(const QString& otherHost) {
    // Example: connection 0 is on host A with B as the other host, and A is lost. A named server C
    // gives C. An empty name, or one equal to A, gives B. If B were also A, the answer is empty,
    // meaning there is no failover.
    return [otherHost](const QString& lost) {
        const QString named = gNamedServer ? gNamedServer() : QString();
        if (!named.isEmpty() && named != lost) return named;
        return otherHost != lost ? otherHost : QString();
    };
}

// The tick difference divided by 1000 gives seconds, the unit that gSQLSlowTime and the log lines
// use.
double secondsSince(quint64 startTick) { return double(TickCount() - startTick) / 1000.0; }

// A statement before the session is open is a programming error; it is reported like
// any other run-time error and treated as a failed statement.
cMySQL* connection(int index, const char* procedure) {
    // Callers treat a null connection as a failed statement and return their empty value (0, empty
    // text or nullopt).
    if (gDB[index]) return gDB[index].get();
    ShowError(91, QStringLiteral("Object variable or With block variable not set"), QLatin1String(procedure), kModule);
    return nullptr;
}

}  // namespace

void SetDBFailover(std::function<QString()> namedServer) { gNamedServer = std::move(namedServer); }

bool DBInit(const QString& host, const QString& user, const QString& password, const QString& db, const QString& host2,
            qint16 logLevel, const QString& charSet) {
    // Reset first so that reads go to connection 0 unless a second connection is opened below.
    gDBIndex = 0;
    gSQLLogLevel = logLevel;
    try {
        // The cMySQL constructor throws DbError 512 when no handle is available; the catch below
        // shows that error and returns false.
        gDB[0] = std::make_unique<cMySQL>();
        gDB[0]->FailoverHost = failoverFor(host2);
        bool ok = gDB[0]->real_connect(host, user, password, db, 3306, QString(), 0, false, charSet);

        // The logs are set up even when the first connect failed; ok only carries that result
        // forward.
        const QString logFolder = ProgramFolder() + QStringLiteral("/log");
        const QDate today = Today();
        const SqlLogFiles files = SqlLogFileNames(logFolder, today);
        gSQLLogFile = files.daily;
        gSQLLogFullFile = files.fullPrefix;
        gSQLLogSlowFile = files.slow;
        bool numeric = false;
        const double slow =
            GetSetting(gAppTitle, QStringLiteral("Config"), QStringLiteral("SQLSlowTime"), QStringLiteral("3"))
                .toDouble(&numeric);
        // A non-numeric SQLSlowTime setting falls back to 3 seconds.
        gSQLSlowTime = numeric ? slow : 3;
        PurgeSqlLogs(logFolder, today);

        // A second connection is opened only for a non-empty host2 that differs from host. Its
        // failover points back at the first host, and from here ok is the second connect's answer.
        if (!host2.isEmpty() && host2 != host) {
            // Reads move to connection 1 as soon as it is created, before its connect is tried.
            gDBIndex = 1;
            gDB[1] = std::make_unique<cMySQL>();
            gDB[1]->FailoverHost = failoverFor(host);
            ok = gDB[1]->real_connect(host2, user, password, db, 3306, QString(), 0, false, charSet);
        }
        return ok;
    } catch (const DbError& e) {
        ShowError(e.number, e.description, QStringLiteral("DBInit"), kModule);
        return false;
    }
}

void DBClose() {
    // The reader is released first. gDBIndex returns to 0 so that a later DBInit starts from
    // connection 0.
    gDB[1].reset();
    gDB[0].reset();
    gDBIndex = 0;
}

qint32 SqlOpen(std::unique_ptr<ClientRecordset>& rs, const QString& sql) {
    // Cleared first, so after a failed statement the caller never holds a result set from an
    // earlier call.
    rs.reset();
    cMySQL* db = connection(gDBIndex, "SqlOpen");
    if (!db) return 0;
    const quint64 start = TickCount();
    rs = db->query(sql);
    // Without a result set, the count is capped at zero so it is never positive. For example, -1
    // stays -1 and a stale 5 becomes 0.
    const qint32 count = rs ? db->affected_rows() : qMin(db->affected_rows(), 0);
    const double elapsed = secondsSince(start);
    db->free_result();
    WriteSqlLog(SqlLogKind::Read, elapsed, sql, QString::number(count));
    return count;
}

std::optional<qint32> SqlOpenStream(const QString& sql,
                                    const std::function<void(const ClientRecordset& rows)>& onRows) {
    cMySQL* db = connection(gDBIndex, "SqlOpenStream");
    if (!db) return std::nullopt;
    const quint64 start = TickCount();
    const std::optional<qint64> rows = db->query_stream(sql, onRows);
    const double elapsed = secondsSince(start);
    // A failed stream is logged with -1 as its result.
    WriteSqlLog(SqlLogKind::Read, elapsed, sql, QString::number(rows ? *rows : -1));
    if (!rows) return std::nullopt;
    // The library's 64-bit row count is narrowed to the 32-bit return type.
    return qint32(*rows);
}

qint32 SqlExecute(const QString& sql, bool noMessage) {
    // Always connection 0, where SqlInsertId reads the id of the row just inserted.
    cMySQL* db = connection(0, "SqlExecute");
    if (!db) return 0;
    const quint64 start = TickCount();
    auto rs = db->query(sql, noMessage);
    // A failure's negative count (such as -1) is reported as 0 rows.
    const qint32 affected = qMax(db->affected_rows(), 0);
    const double elapsed = secondsSince(start);
    WriteSqlLog(SqlLogKind::Modify, elapsed, sql, QString::number(affected));
    return affected;
}

QString SqlGetValue(const QString& sql) {
    cMySQL* db = connection(gDBIndex, "SqlGetValue");
    if (!db) return QString();
    const quint64 start = TickCount();
    auto rs = db->query(sql);
    // Empty for a failed statement or for no rows. Callers cannot tell these apart from an empty
    // first field.
    const QString value = rs && !rs->Eof() ? rs->Value(0) : QString();
    const double elapsed = secondsSince(start);
    db->free_result();
    WriteSqlLog(SqlLogKind::Read, elapsed, sql, value);
    return value;
}

qint32 SqlCount(const QString& table, const QString& condition) {
    // The table and the condition go into the statement verbatim; escaping them is the caller's
    // job.
    QString sql = QStringLiteral("SELECT COUNT(*) FROM ") + table;
    if (!condition.isEmpty()) sql += QStringLiteral(" WHERE ") + condition;
    cMySQL* db = connection(gDBIndex, "SqlCount");
    if (!db) return 0;
    const quint64 start = TickCount();
    auto rs = db->query(sql);
    // A non-numeric first field also counts as 0.
    const qint32 count = rs && !rs->Eof() ? rs->Value(0).toInt() : 0;
    const double elapsed = secondsSince(start);
    db->free_result();
    WriteSqlLog(SqlLogKind::Read, elapsed, sql, QString::number(count));
    return count;
}

qint32 SqlInsertId() {
    cMySQL* db = connection(0, "SqlInsertId");
    if (!db) return 0;
    const quint64 start = TickCount();
    const qint32 id = db->insert_id();
    // Logged as Modify, so the call lands in the daily log from level 1.
    WriteSqlLog(SqlLogKind::Modify, secondsSince(start), QStringLiteral("insert_id()"), QString::number(id));
    return id;
}

void SetDoMemFree(bool value) {
    // Only the reading connection is changed.
    if (gDB[gDBIndex]) gDB[gDBIndex]->DoMemFree = value;
}

void CloseRecordset(std::unique_ptr<ClientRecordset>& rs) {
    // Close runs only when State() reports 1. The pointer is released in every case, and a null rs
    // is accepted.
    if (rs && rs->State() == 1) rs->Close();
    rs.reset();
}

QString SqlEscape(const QString& text) {
    // Text after the first zero character is dropped, e.g. "ab\0cd" becomes "ab". Then "it's C:\x"
    // becomes "it''s C:\\x". Neither replacement adds the other's character, so their order does
    // not matter.
    QString out = text.left(text.indexOf(QChar(0)) < 0 ? text.size() : text.indexOf(QChar(0)));
    out.replace(QLatin1Char('\''), QStringLiteral("''"));
    out.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    return out;
}

QString SqlDay(const QDate& day) { return day.toString(QStringLiteral("yyyy-MM-dd")); }

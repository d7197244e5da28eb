#include "core/db/mysql_connection.h"

#include "core/db/db_error.h"
#include "core/platform/clock.h"
#include "core/platform/codepage.h"
#include "core/platform/profile_ini.h"
#include "core/platform/program_folder.h"
#include "core/platform/user_prompts.h"

#include <mysql.h>

#include <cctype>
#include <cstring>

namespace {

constexpr int kLostConnection = 2013;
constexpr int kServerGone = 2006;
constexpr int kConnectionError = 2002;  // refused, no route, no socket
constexpr int kConnHostError = 2003;    // the older code for the same
constexpr int kUnknownHost = 2005;
constexpr int kDeadlock = 1213;
constexpr int kNodeNotReady = 1047;  // a cluster node out of its cluster refuses every statement
constexpr int kCommandsOutOfSync = 2014;
const QString kOutOfSyncText = QStringLiteral("Commands out of sync; you can't run this command now");
constexpr int kMaxDeadlockRetries = 5;
constexpr quint32 kCompressFlag = 32;
// The account whose batch jobs meet deadlocks; only its statements are retried on them.
const QString kDeadlockRetryUser = QStringLiteral("tesvarn2207");
const QString kCrLf = QStringLiteral("\r\n");
const char* kClientCharSet = "euckr";  // the code page every text is converted to

QString text(const char* s) { return s ? FromCp949(s, qsizetype(strlen(s))) : QString(); }

QString configIni() { return ProgramFolder() + QStringLiteral("/config.ini"); }

// "10.11.6-MariaDB" -> 10
int majorVersion(const QString& version) {
    int digits = 0;
    while (digits < version.size() && version[digits].isDigit()) ++digits;
    return version.left(digits).toInt();
}

// The client library names an unreachable server in several ways: refused or unroutable
// (2002), the older code for it (2003), a host name that does not resolve (2005), and no
// greeting before the connect time-out (2013 while connecting).
bool isServerUnreachable(int errorNumber) {
    return errorNumber == kConnectionError || errorNumber == kConnHostError || errorNumber == kUnknownHost ||
           errorNumber == kLostConnection;
}

// INSERT and REPLACE add rows: run twice, they land twice. (UPDATE and DELETE set values
// or remove rows, which a second run leaves as the first made them.)
bool addsRows(const QByteArray& statement) {
    qsizetype i = 0;
    while (i < statement.size() && isspace(static_cast<unsigned char>(statement[i]))) ++i;
    qsizetype end = i;
    while (end < statement.size() && isalpha(static_cast<unsigned char>(statement[end]))) ++end;
    const QByteArray word = statement.mid(i, end - i).toLower();
    return word == "insert" || word == "replace";
}

bool runText(st_mysql* handle, const char* statement) {
    return mysql_real_query(handle, statement, static_cast<unsigned long>(strlen(statement))) == 0;
}

}  // namespace

QString ConnectFailureGuidance(int errorNumber) {
    QString guidance = QStringLiteral("데이터베이스 서버에 접속할 수 없습니다.");
    if (isServerUnreachable(errorNumber)) {
        guidance +=
            kCrLf + kCrLf + QStringLiteral("인터넷이 연결되어 있는지 확인 해 주세요.") + kCrLf + kCrLf +
            QStringLiteral(
                "인터넷이 연결되어 있다면 방화벽이나 각종 스파이웨어 차단 프로그램이 가동중인지 확인해 주세요.") +
            kCrLf + QStringLiteral("관련 프로그램이 데이터베이스 접속을 방해하는 경우 일 수도 있습니다.");
    }
    return guidance;
}

cMySQL::cMySQL() : handle_(mysql_init(nullptr)) {
    if (!handle_)
        throw DbError{512, QStringLiteral("cMysql::Initialize"),
                      QStringLiteral("Cannot Initialize a mysql record::Fatal")};
}

cMySQL::~cMySQL() {
    keepResult(nullptr);
    if (handle_) mysql_close(handle_);
}

void cMySQL::keepResult(st_mysql_res* result) {
    if (lastResult_) mysql_free_result(lastResult_);
    lastResult_ = result;
}

void cMySQL::raiseIfFailed(int status, const char* operation) const {
    if (status != 0)
        throw DbError{int(mysql_errno(handle_)), QStringLiteral("cMysql::") + QLatin1String(operation),
                      text(mysql_error(handle_))};
}

bool cMySQL::real_connect(const QString& host, const QString& user, const QString& password, const QString& db,
                          qint32 port, const QString& unix_socket, quint32 clientFlags, bool noMessage,
                          const QString& charSet) {
    if (!host.isEmpty()) host_ = host;
    if (!user.isEmpty()) user_ = user;
    if (!password.isEmpty()) password_ = password;
    if (!db.isEmpty()) db_ = db;
    if (!unix_socket.isEmpty()) unixSocket_ = unix_socket;
    if (port != 3306) port_ = port;
    clientFlags_ = clientFlags | kCompressFlag;
    if (!charSet.isEmpty()) charSet_ = charSet;
    NoMessage = noMessage;

    try {
        if (!handle_) handle_ = mysql_init(nullptr);
        if (!handle_)
            throw DbError{512, QStringLiteral("cMysql::Initialize"),
                          QStringLiteral("Cannot Initialize a mysql record::Fatal")};
        mysql_options(handle_, MYSQL_SET_CHARSET_NAME, kClientCharSet);
        mysql_options(handle_, MYSQL_OPT_CONNECT_TIMEOUT, &ConnectTimeout);
        const QByteArray h = ToCp949(host_), u = ToCp949(user_), p = ToCp949(password_), d = ToCp949(db_),
                         s = ToCp949(unix_socket);
        if (!mysql_real_connect(handle_, h.constData(), u.constData(), p.constData(), d.constData(), unsigned(port),
                                s.isEmpty() ? nullptr : s.constData(), clientFlags_)) {
            const int number = int(mysql_errno(handle_));
            throw DbError{number, QStringLiteral("cMysql::real_connect"), connectFailureText(number)};
        }
        connected_ = true;
        recordThreadId();
        if (!charSet_.isEmpty()) enforceCharSet();
        return true;
    } catch (const DbError& e) {
        if (!NoMessage) MsgError(QStringLiteral("Error %1 %2").arg(e.number).arg(e.description));
        return false;
    }
}

// The library's message of a failed connect, then what the user can check.
QString cMySQL::connectFailureText(int number) const {
    return text(mysql_error(handle_)) + kCrLf + kCrLf + ConnectFailureGuidance(number);
}

// The thread ids of this account's last two connections, so that an administrator can
// find and kill a connection left behind.
void cMySQL::recordThreadId() {
    const QString ini = configIni();
    const QString previous = GetPrivateProfileText(ini, QStringLiteral("LPID"), user_).left(100);
    WritePrivateProfileText(ini, QStringLiteral("LPID2"), user_, previous);
    WritePrivateProfileText(ini, QStringLiteral("LPID"), user_, QString::number(mysql_thread_id(handle_)));
}

// Servers from version 5 on know connection character sets; one still using another set
// than ours is switched with "set names".
void cMySQL::enforceCharSet() {
    auto version = query(QStringLiteral("SHOW VARIABLES LIKE 'version'"), NoMessage);
    const QString value = version && !version->Eof() ? version->Value(1) : QString();
    if (majorVersion(value) < 5) return;
    auto client = query(QStringLiteral("SHOW VARIABLES like 'character_set_client'"), NoMessage);
    if (client && !client->Eof() && client->Value(1) != charSet_)
        query(QStringLiteral("set names ") + charSet_, NoMessage);
}

bool cMySQL::reconnect() {
    insertId_.reset();
    const qint32 oldThread = qint32(mysql_thread_id(handle_));
    keepResult(nullptr);
    mysql_close(handle_);
    handle_ = nullptr;
    connected_ = false;
    const QString lostHost = host_;
    if (!FailoverHost) {
        if (!real_connect(host_, user_, password_, db_, port_, QString(), 0, NoMessage, charSet_)) return false;
    } else {
        // Quietly first: a server that is gone for good gets its replacement, not a box.
        const bool quiet = NoMessage;
        const bool back = real_connect(host_, user_, password_, db_, port_, QString(), 0, true, charSet_);
        NoMessage = quiet;
        if (!back) return connectElsewhere(lostHost);
    }
    mysql_kill(handle_, static_cast<unsigned long>(oldThread));
    return true;
}

// The server in use cannot be reached, or is a node out of its cluster: the one named now
// takes over, and the user is told which. The old thread is not killed there: its number
// means another connection on another server.
bool cMySQL::connectElsewhere(const QString& lostHost) {
    const int number = int(mysql_errno(handle_));
    const QString other = isServerUnreachable(number) || number == kNodeNotReady ? FailoverHost(lostHost) : QString();
    if (other.isEmpty() || other == lostHost) {
        if (!NoMessage) MsgError(QStringLiteral("Error %1 %2").arg(number).arg(connectFailureText(number)));
        return false;
    }
    mysql_close(handle_);
    handle_ = nullptr;
    connected_ = false;
    if (!real_connect(other, user_, password_, db_, port_, QString(), 0, NoMessage, charSet_)) return false;
    prompts().floatMessage(
        QStringLiteral("데이터베이스 서버(%1)에 연결할 수 없어 %2 서버로 다시 연결하였습니다.").arg(lostHost, other),
        3000, false);
    return true;
}

std::unique_ptr<ClientRecordset> cMySQL::storeAndBuild(bool* failed) {
    *failed = false;
    MYSQL_RES* result = mysql_store_result(handle_);
    if (!result) {
        // A result was due but could not be read. A connection lost while the rows came
        // in can leave the field count at 0, so the error number decides as well.
        *failed = mysql_field_count(handle_) != 0 || mysql_errno(handle_) != 0;
        return nullptr;
    }
    keepResult(result);
    return BuildRecordset(result);
}

bool cMySQL::runInTransaction(const QByteArray& statement, bool* outcomeUnknown) {
    *outcomeUnknown = false;
    if (!runText(handle_, "START TRANSACTION")) return false;
    if (mysql_real_query(handle_, statement.constData(), static_cast<unsigned long>(statement.size())) != 0) {
        const int number = int(mysql_errno(handle_));
        if (number == kLostConnection || number == kServerGone) return false;  // the server rolls it back
        held_ = Outcome{-1, 0, number, text(mysql_error(handle_))};
        runText(handle_, "ROLLBACK");
        return false;
    }
    const Outcome done{qint32(quint32(mysql_affected_rows(handle_))), qint32(mysql_insert_id(handle_)), 0, QString()};
    if (!runText(handle_, "COMMIT")) {
        const int number = int(mysql_errno(handle_));
        *outcomeUnknown = number == kLostConnection || number == kServerGone;
        return false;
    }
    held_ = done;
    insertId_ = done.insertId;
    return true;
}

std::unique_ptr<ClientRecordset> cMySQL::query(const QString& sql, bool noMessage) {
    if (refusedWhileStreaming(QStringLiteral("query"), sql, noMessage)) return nullptr;
    const QByteArray statement = ToCp949(sql);
    const bool guarded = addsRows(statement);
    bool reconnected = false;
    int deadlockRetries = 0;
    for (;;) {
        held_.reset();
        bool failed = true;
        bool outcomeUnknown = false;
        if (guarded) {
            insertId_.reset();
            // Whether a statement that went out just before the connection was lost has
            // landed cannot be known; inside a transaction it has not, unless the loss came
            // at COMMIT, and then it is reported instead of run again.
            if (handle_ && runInTransaction(statement, &outcomeUnknown)) return nullptr;
        } else if (handle_ && mysql_real_query(handle_, statement.constData(),
                                               static_cast<unsigned long>(statement.size())) == 0) {
            auto result = storeAndBuild(&failed);
            if (!result && !failed) insertId_.reset();  // a statement without a result sets its own
            if (!failed) return result;
        }
        const int number = held_ ? held_->errNo : handle_ ? int(mysql_errno(handle_)) : kServerGone;
        bool reconnectFailed = false;
        if (!outcomeUnknown && retryOnFreshConnection(number, reconnected, deadlockRetries, &reconnectFailed)) continue;
        if (reconnectFailed) return nullptr;
        if (!noMessage) reportQueryError(number, QStringLiteral("query"), sql);
        return nullptr;
    }
}

bool cMySQL::retryOnFreshConnection(int number, bool& reconnected, int& deadlockRetries, bool* reconnectFailed) {
    *reconnectFailed = false;
    bool fresh = false;
    if ((number == kLostConnection || number == kServerGone) && !reconnected) {
        reconnected = true;
        fresh = reconnect();  // the connect routine has told the user why it could not
    } else if (number == kNodeNotReady && !reconnected && FailoverHost) {
        // A node that left its cluster (stopping, cut off) ran nothing: the node named now
        // takes the statement, within the same one retry.
        reconnected = true;
        insertId_.reset();
        keepResult(nullptr);
        fresh = connectElsewhere(QString(host_));
    } else if (number == kDeadlock && user_ == kDeadlockRetryUser && deadlockRetries < kMaxDeadlockRetries) {
        // The server rolled the statement back; the same text runs again, never a rebuilt
        // one, so a statement guarded by a row's last edit time matches nothing once the
        // writer that won has committed.
        SleepMs(500);
        ++deadlockRetries;
        fresh = reconnect();
    } else {
        return false;
    }
    *reconnectFailed = !fresh;
    return fresh;
}

// The connection is busy with the rows of a streamed result; a statement now would
// break that result and could not be read itself.
bool cMySQL::refusedWhileStreaming(const QString& procedure, const QString& sql, bool noMessage) {
    if (!streaming_) return false;
    held_ = Outcome{-1, 0, kCommandsOutOfSync, kOutOfSyncText};
    if (!noMessage) reportQueryError(kCommandsOutOfSync, procedure, sql);
    return true;
}

void cMySQL::reportQueryError(int number, const QString& procedure, const QString& sql) {
    if (AnsweredByCaller != 0 && number == AnsweredByCaller) return;  // the caller tells the user itself
    MsgError(QStringLiteral("Error %1 (%2) in procedure %3 of Module cMySQL")
                 .arg(number)
                 .arg(err_description().isEmpty() && !handle_ ? QStringLiteral("MySQL server has gone away")
                                                              : err_description())
                 .arg(procedure) +
             kCrLf + kCrLf + sql);
}

std::optional<qint64> cMySQL::query_stream(const QString& sql,
                                           const std::function<void(const ClientRecordset&)>& onRows, bool noMessage) {
    // Enough rows a batch that handing one over costs nothing beside reading it, few
    // enough that a batch stays small.
    constexpr qsizetype kBatchRows = 256;
    if (refusedWhileStreaming(QStringLiteral("query_stream"), sql, noMessage)) return std::nullopt;
    const QByteArray statement = ToCp949(sql);
    bool reconnected = false;
    int deadlockRetries = 0;
    MYSQL_RES* result = nullptr;
    for (;;) {
        held_.reset();
        insertId_.reset();
        if (handle_ &&
            mysql_real_query(handle_, statement.constData(), static_cast<unsigned long>(statement.size())) == 0) {
            result = mysql_use_result(handle_);
            if (result) break;
            if (mysql_field_count(handle_) == 0 && mysql_errno(handle_) == 0) return 0;  // a statement without rows
        }
        const int number = handle_ ? int(mysql_errno(handle_)) : kServerGone;
        bool reconnectFailed = false;
        if (number != 0 && retryOnFreshConnection(number, reconnected, deadlockRetries, &reconnectFailed)) continue;
        if (reconnectFailed) return std::nullopt;
        if (!noMessage) reportQueryError(number, QStringLiteral("query_stream"), sql);
        return std::nullopt;
    }

    keepResult(nullptr);
    streaming_ = true;
    ClientRecordset batch;
    AppendFields(batch, result);
    const unsigned int count = mysql_num_fields(result);
    batch.BeginRows(kBatchRows, 0);
    qint64 rows = 0;
    while (MYSQL_ROW row = mysql_fetch_row(result)) {
        const unsigned long* lengths = mysql_fetch_lengths(result);
        for (unsigned int i = 0; i < count; ++i) batch.AppendCp949Value(row[i], qsizetype(lengths[i]));
        ++rows;
        if (batch.RecordCount() == kBatchRows) {
            onRows(batch);
            batch.ClearRows();
        }
    }
    // The end of the rows and a connection lost among them look alike; the error tells.
    const int number = int(mysql_errno(handle_));
    const QString error = number ? err_description() : QString();
    if (number == 0 && batch.RecordCount() > 0) onRows(batch);
    mysql_free_result(result);
    streaming_ = false;
    if (number != 0) {
        held_ = Outcome{-1, 0, number, error};
        if (!noMessage) reportQueryError(number, QStringLiteral("query_stream"), sql);
        return std::nullopt;
    }
    return rows;
}

std::unique_ptr<ClientRecordset> cMySQL::real_query(const QString& sql, qint32 length) {
    held_.reset();
    insertId_.reset();
    InRealQuery = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{InRealQuery};
    const QByteArray statement = ToCp949(sql.left(length));
    raiseIfFailed(mysql_real_query(handle_, statement.constData(), static_cast<unsigned long>(statement.size())),
                  "real_query");
    bool failed = false;
    auto result = storeAndBuild(&failed);
    raiseIfFailed(failed ? 1 : 0, "real_query");
    return result;
}

std::unique_ptr<ClientRecordset> cMySQL::BuildRecordset(st_mysql_res* result) {
    auto rs = std::make_unique<ClientRecordset>();
    AppendFields(*rs, result);
    const unsigned int count = mysql_num_fields(result);
    const my_ulonglong rows = mysql_num_rows(result);
    rs->BeginRows(qsizetype(rows), 0);
    mysql_data_seek(result, 0);
    for (my_ulonglong r = 0; r < rows; ++r) {
        MYSQL_ROW row = mysql_fetch_row(result);
        if (!row) break;
        const unsigned long* lengths = mysql_fetch_lengths(result);
        for (unsigned int i = 0; i < count; ++i) rs->AppendCp949Value(row[i], qsizetype(lengths[i]));
    }
    rs->FinishRows();
    return rs;
}

void cMySQL::AppendFields(ClientRecordset& rs, st_mysql_res* result) {
    const unsigned int count = mysql_num_fields(result);
    const MYSQL_FIELD* fields = mysql_fetch_fields(result);

    // A name equal to an earlier column's current name qualifies both with their table;
    // an earlier column is qualified once at most.
    QStringList names;
    QList<bool> qualified;
    for (unsigned int i = 0; i < count; ++i) {
        const QString name = text(fields[i].name);
        names << name;
        qualified << false;
        for (unsigned int j = 0; j < i; ++j) {
            if (names[j] != name) continue;
            if (!qualified[j]) {
                names[j] = text(fields[j].table) + QLatin1Char('.') + names[j];
                qualified[j] = true;
            }
            names[i] = text(fields[i].table) + QLatin1Char('.') + name;
            qualified[i] = true;
        }
    }
    for (unsigned int i = 0; i < count; ++i) rs.AppendField(names[i], int(fields[i].length));
}

qint32 cMySQL::affected_rows() const {
    if (held_) return held_->affected;
    return handle_ ? qint32(quint32(mysql_affected_rows(handle_))) : -1;
}
qint32 cMySQL::insert_id() const {
    if (held_) return held_->insertId;
    if (insertId_) return *insertId_;
    return handle_ ? qint32(mysql_insert_id(handle_)) : 0;
}
qint32 cMySQL::err_no() const {
    if (held_) return held_->errNo;
    return handle_ ? qint32(mysql_errno(handle_)) : 0;
}
QString cMySQL::err_description() const {
    if (held_) return held_->error;
    return handle_ ? text(mysql_error(handle_)) : QString();
}

QString cMySQL::escape_string(const QString& value) const {
    const QByteArray in = ToCp949(value);
    QByteArray out(in.size() * 2 + 1, '\0');
    out.truncate(qsizetype(mysql_escape_string(out.data(), in.constData(), static_cast<unsigned long>(in.size()))));
    return FromCp949(out);
}

void cMySQL::free_result() {
    if (DoMemFree) keepResult(nullptr);
}

bool cMySQL::eof() const { return lastResult_ ? mysql_eof(lastResult_) != 0 : true; }
qint32 cMySQL::num_fields() const { return lastResult_ ? qint32(mysql_num_fields(lastResult_)) : 0; }
qint32 cMySQL::num_rows() const { return lastResult_ ? qint32(mysql_num_rows(lastResult_)) : 0; }
qint32 cMySQL::thread_id() const { return qint32(mysql_thread_id(handle_)); }
qint32 cMySQL::thread_safe() const { return qint32(mysql_thread_safe()); }

void cMySQL::ping() {
    if (!InRealQuery && !streaming_) raiseIfFailed(mysql_ping(handle_), "ping");
}
void cMySQL::Kill(qint32 threadId) { mysql_kill(handle_, static_cast<unsigned long>(threadId)); }
void cMySQL::select_db(const QString& name) {
    raiseIfFailed(mysql_select_db(handle_, ToCp949(name).constData()), "select_db");
}
void cMySQL::create_db(const QString& name) {
    // The client library dropped its create call; the statement does the same.
    const QByteArray sql = "CREATE DATABASE " + ToCp949(name);
    raiseIfFailed(mysql_real_query(handle_, sql.constData(), static_cast<unsigned long>(sql.size())), "create_db");
}
void cMySQL::Refresh(quint32 options) { raiseIfFailed(mysql_refresh(handle_, options), "refresh"); }
void cMySQL::shutdown() { raiseIfFailed(mysql_shutdown(handle_, SHUTDOWN_DEFAULT), "shutdown"); }
void cMySQL::debug_push(const QString& value) { mysql_debug(ToCp949(value).constData()); }
void cMySQL::dump_debug_info() { raiseIfFailed(mysql_dump_debug_info(handle_), "dump_debug_info"); }

QString cMySQL::stat() {
    const char* s = mysql_stat(handle_);
    raiseIfFailed(s ? 0 : 1, "stat");
    return text(s);
}
QString cMySQL::info() { return text(mysql_info(handle_)); }
QString cMySQL::get_client_info() const { return text(mysql_get_client_info()); }
QString cMySQL::get_host_info() const { return text(mysql_get_host_info(handle_)); }
qint32 cMySQL::get_proto_info() const { return qint32(mysql_get_proto_info(handle_)); }
QString cMySQL::get_server_info() const { return text(mysql_get_server_info(handle_)); }

std::unique_ptr<ClientRecordset> cMySQL::list_dbs(const QString& wildcard) {
    MYSQL_RES* r = mysql_list_dbs(handle_, wildcard.isEmpty() ? nullptr : ToCp949(wildcard).constData());
    raiseIfFailed(r ? 0 : 1, "list_dbs");
    keepResult(r);
    return BuildRecordset(r);
}
std::unique_ptr<ClientRecordset> cMySQL::list_tables(const QString& wildcard) {
    MYSQL_RES* r = mysql_list_tables(handle_, wildcard.isEmpty() ? nullptr : ToCp949(wildcard).constData());
    raiseIfFailed(r ? 0 : 1, "list_tables");
    keepResult(r);
    return BuildRecordset(r);
}
std::unique_ptr<ClientRecordset> cMySQL::list_fields(const QString& table, const QString& wildcard) {
    MYSQL_RES* r = mysql_list_fields(handle_, ToCp949(table).constData(),
                                     wildcard.isEmpty() ? nullptr : ToCp949(wildcard).constData());
    raiseIfFailed(r ? 0 : 1, "list_fields");
    keepResult(r);
    return BuildRecordset(r);
}
std::unique_ptr<ClientRecordset> cMySQL::list_processes() {
    MYSQL_RES* r = mysql_list_processes(handle_);
    raiseIfFailed(r ? 0 : 1, "list_processes");
    keepResult(r);
    return BuildRecordset(r);
}

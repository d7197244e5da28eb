#pragma once
#include "core/db/client_recordset.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>

struct st_mysql;
struct st_mysql_res;

// The text that follows the library's message when a connection fails: the network advice
// when the server could not be reached at all, the plain sentence when it answered with a
// refusal (a wrong password, say).
QString ConnectFailureGuidance(int errorNumber);

// One connection of the MySQL client library. Every text handed to the library is
// converted to code page 949 and every value read back from it; the connection always
// asks for the "euckr" client character set. A connection lost inside `query` is
// replaced (close, connect, kill the old server thread) once per call, and the statement
// runs again, except an INSERT that may have landed already: that one is reported. When
// the server itself is gone, the reconnect goes to the server `FailoverHost` names now
// (the address checker's answer, or the session's other host) and says so.
class cMySQL {
public:
    cMySQL();  // throws DbError 512 when the client library cannot give a handle
    ~cMySQL();
    cMySQL(const cMySQL&) = delete;
    cMySQL& operator=(const cMySQL&) = delete;

    bool DoMemFree = false;  // free_result releases the last stored result at once
    bool NoMessage = false;
    bool InRealQuery = false;
    unsigned int ConnectTimeout = 10;  // seconds; a dead address must not hold the window long
    // An error number the caller of the next statements answers itself: no box for it.
    int AnsweredByCaller = 0;
    // Given the server that cannot be reached, the one to use instead; empty for none.
    std::function<QString(const QString& lostHost)> FailoverHost;

    bool real_connect(const QString& host, const QString& user, const QString& password, const QString& db,
                      qint32 port = 0, const QString& unix_socket = QString(), quint32 clientFlags = 0,
                      bool noMessage = false, const QString& charSet = QString());
    std::unique_ptr<ClientRecordset> query(const QString& sql, bool noMessage = false);
    std::unique_ptr<ClientRecordset> real_query(const QString& sql, qint32 length);
    // A SELECT whose rows are handed to `onRows` while they arrive, a batch at a time (each
    // batch replaces the one before), instead of the whole result being stored first: the
    // caller's work on one batch overlaps the server's on the next, and no copy of a big
    // result is ever held whole. A connection lost before the rows begin is replaced and
    // the statement runs again, as in `query`; lost while rows arrive, it is a failure, for
    // the rows handed over so far are not the result. No other statement may run on this
    // connection until the call returns (`query` refuses with error 2014). The row count,
    // or nothing after a failure (reported unless noMessage).
    std::optional<qint64> query_stream(const QString& sql, const std::function<void(const ClientRecordset&)>& onRows,
                                       bool noMessage = false);

    qint32 affected_rows() const;
    qint32 insert_id() const;
    qint32 err_no() const;
    QString err_description() const;
    QString escape_string(const QString& text) const;
    void free_result();
    bool eof() const;
    qint32 num_fields() const;
    qint32 num_rows() const;
    qint32 thread_id() const;
    qint32 thread_safe() const;
    void ping();
    void Kill(qint32 threadId);
    void select_db(const QString& name);
    void create_db(const QString& name);
    void Refresh(quint32 options);
    void shutdown();
    void debug_push(const QString& text);
    void dump_debug_info();
    QString stat();
    QString info();
    QString get_client_info() const;
    QString get_host_info() const;
    qint32 get_proto_info() const;
    QString get_server_info() const;
    std::unique_ptr<ClientRecordset> list_dbs(const QString& wildcard);
    std::unique_ptr<ClientRecordset> list_tables(const QString& wildcard);
    std::unique_ptr<ClientRecordset> list_fields(const QString& table, const QString& wildcard);
    std::unique_ptr<ClientRecordset> list_processes();

    bool connected() const { return connected_; }
    QString host() const { return host_; }
    void setHost(const QString& v) { host_ = v; }
    QString user() const { return user_; }
    void setUser(const QString& v) { user_ = v; }
    QString password() const { return password_; }
    void setPassword(const QString& v) { password_ = v; }
    QString db() const { return db_; }
    void setDb(const QString& v) { db_ = v; }
    QString unix_socket() const { return unixSocket_; }
    void setUnix_socket(const QString& v) { unixSocket_ = v; }
    qint32 port() const { return port_; }
    void setPort(qint32 v) { port_ = v; }
    quint32 ClientFlags() const { return clientFlags_; }
    void setClientFlags(quint32 v) { clientFlags_ = v; }
    QString CharSet() const { return charSet_; }

    // Builds a result set from a stored client-library result (column renaming rule for
    // duplicate names included).
    static std::unique_ptr<ClientRecordset> BuildRecordset(st_mysql_res* result);

private:
    void keepResult(st_mysql_res* result);  // releases the previous one first
    static void AppendFields(ClientRecordset& rs, st_mysql_res* result);
    // After a statement failed with `number` before any row came: whether to run it again
    // on a fresh connection (a lost connection once per call, a deadlock of the batch
    // account up to five times). *reconnectFailed: it should have, but no connection came.
    bool retryOnFreshConnection(int number, bool& reconnected, int& deadlockRetries, bool* reconnectFailed);
    void reportQueryError(int number, const QString& procedure, const QString& sql);
    bool refusedWhileStreaming(const QString& procedure, const QString& sql, bool noMessage);
    QString connectFailureText(int number) const;
    void raiseIfFailed(int status, const char* operation) const;
    bool reconnect();
    bool connectElsewhere(const QString& lostHost);
    // Runs a statement that adds rows inside a transaction of its own, so that a
    // connection lost before its COMMIT leaves nothing behind and the statement can run
    // again without landing twice. *outcomeUnknown: the connection went at COMMIT.
    bool runInTransaction(const QByteArray& statement, bool* outcomeUnknown);
    void enforceCharSet();
    void recordThreadId();
    std::unique_ptr<ClientRecordset> storeAndBuild(bool* failed);

    // What a statement run inside its own transaction did (rows, insert id, error): the
    // COMMIT or ROLLBACK after it would otherwise answer for it.
    struct Outcome {
        qint32 affected = 0;
        qint32 insertId = 0;
        int errNo = 0;
        QString error;
    };
    std::optional<Outcome> held_;
    // The insert id of the last INSERT run in its own transaction: the library forgets it
    // at the COMMIT, but keeps an insert id across SELECTs until the next statement
    // without a result, and so does this.
    std::optional<qint32> insertId_;

    st_mysql* handle_ = nullptr;
    bool connected_ = false;
    st_mysql_res* lastResult_ = nullptr;
    bool streaming_ = false;  // a result is being read row by row
    QString host_, user_, password_, db_, unixSocket_, charSet_;
    qint32 port_ = 0;
    quint32 clientFlags_ = 0;
};

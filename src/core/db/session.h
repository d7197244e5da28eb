#pragma once
#include "core/db/client_recordset.h"
#include "core/db/mysql_connection.h"

#include <QDate>
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <optional>

// The process-wide database session: every statement of every window runs through the
// functions below, which time it and write the statement logs.
extern std::array<std::unique_ptr<cMySQL>, 2> gDB;  // 0: writes and insert id; 1: optional reader
extern qint16 gDBIndex;                             // the connection that reads
extern qint16 gSQLLogLevel;                         // 0, 1 or 2
extern QString gSQLLogFile;                         // daily log
extern QString gSQLLogFullFile;                     // hourly full log prefix (+ "HH.dat")
extern QString gSQLLogSlowFile;                     // slow statements
extern double gSQLSlowTime;                         // seconds

// Where the session turns when its server is gone: the server this names now (the address
// checker's answer), else the session's other host. Applies to sessions opened after it.
void SetDBFailover(std::function<QString()> namedServer);

bool DBInit(const QString& host, const QString& user, const QString& password, const QString& db, const QString& host2,
            qint16 logLevel, const QString& charSet);
void DBClose();

// SELECT into a result set that the caller walks and closes; returns the row count
// (not positive after a failed statement, and then no result set is handed back).
qint32 SqlOpen(std::unique_ptr<ClientRecordset>& rs, const QString& sql);
// A SELECT whose rows are handed to `onRows` a batch at a time while they arrive
// (cMySQL::query_stream), timed and logged like SqlOpen. The row count, or nothing when
// the statement failed, before the first row or while rows arrived. `onRows` must run no
// statement on the reading connection.
std::optional<qint32> SqlOpenStream(const QString& sql, const std::function<void(const ClientRecordset& rows)>& onRows);
// INSERT, UPDATE, DELETE; the affected (changed) rows, 0 on failure.
qint32 SqlExecute(const QString& sql, bool noMessage = false);
QString SqlGetValue(const QString& sql);  // first field of the first row, or empty
qint32 SqlCount(const QString& table, const QString& condition);
qint32 SqlInsertId();
void SetDoMemFree(bool value);
void CloseRecordset(std::unique_ptr<ClientRecordset>& rs);

// Text placed inside single quotes: cut at a zero character, ' doubled, \ doubled.
QString SqlEscape(const QString& text);
// A day as statements write it: yyyy-mm-dd.
QString SqlDay(const QDate& day);
// The statement logs' line encoding: each character as four hex digits, byte-swapped.
QString EncodeLogLine(const QString& text);

#pragma once
#include <QDate>
#include <QDateTime>
#include <QString>

// Statement logs in the program's "log" folder: a daily log, an hourly full log and a
// slow log, one hex-encoded line per statement.
enum class SqlLogKind { Modify, Read };

struct SqlLogFiles {
    QString daily, fullPrefix, slow;
};
SqlLogFiles SqlLogFileNames(const QString& logFolder, const QDate& day);

QString BuildSqlLogLine(const QDateTime& now, double elapsedSeconds, const QString& sql, const QString& result);

// Writes the statement to the logs its kind and the session's log level call for.
void WriteSqlLog(SqlLogKind kind, double elapsedSeconds, const QString& sql, const QString& result);

// On the first session of a day, removes the files that carry today's month and day
// (a year old) before anything is written to them.
void PurgeSqlLogs(const QString& logFolder, const QDate& today);

/*
 * Writes the statement logs. SqlLogFileNames derives per-day file names from the month and day,
 * BuildSqlLogLine forms a tab-separated line, and EncodeLogLine turns it into hex digits.
 * WriteSqlLog appends the line to whichever of the daily, hourly full and slow files the kind, the
 * log level and the elapsed time call for. PurgeSqlLogs, run by DBInit, clears the files carrying
 * today's month and day once per day, so a year-old log is not appended to.
 */
#include "core/db/sql_log.h"

#include "core/db/session.h"
#include "core/platform/app_title.h"
#include "core/platform/clock.h"
#include "core/platform/settings_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

SqlLogFiles SqlLogFileNames(const QString& logFolder, const QDate& day) {
    // Names carry only month and day, so the same file names come back each year; PurgeSqlLogs
    // handles that.
    const QString base = logFolder + QStringLiteral("/SQLLog_") + day.toString(QStringLiteral("MMdd"));
    return {base + QStringLiteral(".dat"), base + QStringLiteral("_full_"), base + QStringLiteral("_slow.dat")};
}

QString EncodeLogLine(const QString& text) {
    QString hex;
    hex.reserve(text.size() * 4);
    for (QChar ch : text) {
        // QChar iterates UTF-16 units, so at most four digits come out. For example, 'A' (41)
        // becomes "4100" and after the swap below "0041", while U+AC00 becomes "AC00" and then
        // "00AC".
        const QString digits = QString::number(ch.unicode(), 16).toUpper();
        switch (digits.size()) {
        case 1: hex += QStringLiteral("000") + digits; break;
        case 2: hex += digits + QStringLiteral("00"); break;
        // A three-digit code is padded to four so that the groups below stay aligned.
        case 3: hex += QLatin1Char('0') + digits; break;
        default: hex += digits; break;
        }
    }
    QString out;
    out.reserve(hex.size());
    // Every unit produced exactly four digits, so this loop consumes all of them in groups of four
    // and swaps each group's two halves.
    for (qsizetype i = 0; i + 4 <= hex.size(); i += 4) out += hex.mid(i + 2, 2) + hex.mid(i, 2);
    return out;
}

QString BuildSqlLogLine(const QDateTime& now, double elapsedSeconds, const QString& sql, const QString& result) {
    // Format 'g' with 15 digits keeps fractional seconds. The line reads time, elapsed, statement,
    // then ";\t -> " and the result.
    return now.toString(QStringLiteral("yyMMddHHmmss")) + QLatin1Char('\t') + QString::number(elapsedSeconds, 'g', 15) +
           QLatin1Char('\t') + sql + QStringLiteral(";\t -> ") + result;
}

namespace {

void appendLine(const QString& file, const QString& encoded) {
    QFile f(file);
    // The encoded line holds only hex digits, so Latin-1 loses nothing. A file that fails to open
    // is skipped without notice.
    if (f.open(QIODevice::Append)) f.write(encoded.toLatin1() + "\r\n");
}

}  // namespace

void WriteSqlLog(SqlLogKind kind, double elapsedSeconds, const QString& sql, const QString& result) {
    const bool slow = elapsedSeconds >= gSQLSlowTime;
    const bool daily = kind == SqlLogKind::Modify && gSQLLogLevel >= 1;
    const bool full = gSQLLogLevel >= 2;
    // The slow log takes any kind at any level, the daily log only Modify from level 1, and the
    // full log everything at level 2. For example, with a 3-second threshold, a 4-second SELECT at
    // level 0 goes to the slow log only.
    if (!slow && !daily && !full) return;

    const QDateTime now = Now();
    const QString line = EncodeLogLine(BuildSqlLogLine(now, elapsedSeconds, sql, result));
    if (daily) appendLine(gSQLLogFile, line);
    // The current hour chooses the full file: prefix plus "HH.dat".
    if (full) appendLine(gSQLLogFullFile + now.toString(QStringLiteral("HH")) + QStringLiteral(".dat"), line);
    if (slow) appendLine(gSQLLogSlowFile, line);
}

void PurgeSqlLogs(const QString& logFolder, const QDate& today) {
    const QString todayText = today.toString(QStringLiteral("yyyy-MM-dd"));
    QDir folder(logFolder);
    // A new folder has nothing to purge, so only today is recorded.
    if (!folder.exists()) {
        QDir().mkpath(logFolder);
        SaveSetting(gAppTitle, QStringLiteral("Config"), QStringLiteral("SQLLogLast"), todayText);
        return;
    }
    // A stored SQLLogLast equal to today means this day's purge has already run.
    if (GetSetting(gAppTitle, QStringLiteral("Config"), QStringLiteral("SQLLogLast")) == todayText) return;
    const SqlLogFiles files = SqlLogFileNames(logFolder, today);
    QFile::remove(files.daily);
    QFile::remove(files.slow);
    // Matches every hourly full file for this month and day, using the prefix's file name plus a
    // wildcard.
    const QString fullPattern = QFileInfo(files.fullPrefix).fileName() + QStringLiteral("*.dat");
    for (const QString& name : folder.entryList({fullPattern}, QDir::Files)) folder.remove(name);
    SaveSetting(gAppTitle, QStringLiteral("Config"), QStringLiteral("SQLLogLast"), todayText);
}

// The session: which statement lands in which log at which level, the slow threshold,
// the daily purge, and the second connection.
#include "core/db/session.h"
#include "core/db/sql_log.h"
#include "core/platform/app_title.h"
#include "core/platform/clock.h"
#include "core/platform/program_folder.h"
#include "core/platform/settings_store.h"
#include "core/startup/db_failover.h"
#include "core/startup/server_globals.h"
#include "support/address_checker.h"
#include "support/scripted_prompts.h"
#include "support/test_database.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace TestDatabase;

namespace {

// Only CRLF line ends are counted. A file that cannot be opened, such as one never written, counts
// as zero lines.
int lineCount(const QString& file) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return 0;
    return int(f.readAll().count("\r\n"));
}

// Each statement "takes" exactly the given milliseconds on the injected tick count.
void statementsTake(quint64 milliseconds) {
    // Both statics outlive each call, so tick keeps growing across test rows. The source
    // alternates: with before set it returns tick unchanged, and the next call adds the duration.
    // For 3000 ms from 0 it returns 0, 3000, 3000, 6000, so each pair of readings differs by
    // exactly 3000.
    static quint64 tick = 0;
    static bool before = true;
    SetTickSource([milliseconds] {
        tick += before ? 0 : milliseconds;
        before = !before;
        return tick;
    });
}

}  // namespace

// The program folder, settings root and clock are redirected, so the log file names and the purge
// day depend only on the fixed time below.
class TestSession : public QObject {
    Q_OBJECT
    QTemporaryDir programDir;
    QTemporaryDir settingsDir;
    const QDateTime noon{QDate(2026, 12, 7), QTime(14, 30, 0)};

    QString logFile(const QString& name) const { return programDir.path() + "/log/" + name; }
    // Removes the whole folder, so a test that calls this starts with no logs and no log folder.
    void clearLogs() { QDir(programDir.path() + "/log").removeRecursively(); }

private slots:
    // Must run before any session opens, because opening reads the settings and writes the logs.
    void initTestCase() {
        SetProgramFolder(programDir.path());
        SetSettingsRoot(settingsDir.path());
        SetClockOverride(noon);
    }
    // Each test opens its own session. Closing it here and dropping the injected tick source keeps
    // one test's timing out of the next.
    void cleanup() {
        DBClose();
        SetTickSource({});
    }

    // daily, full and slow are the expected line counts of the three files. Level 0 writes neither
    // the daily nor the full log. Level 1 writes only modifying statements to the daily log. Level
    // 2 writes every statement to the full log and modifications to the daily log as well. Any
    // level writes a statement of 3000 ms or more to the slow log, so the 2900 ms row gets no slow
    // line.
    void logsByLevel_data() {
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("modify");
        QTest::addColumn<int>("elapsedMs");
        QTest::addColumn<int>("daily");
        QTest::addColumn<int>("full");
        QTest::addColumn<int>("slow");
        QTest::newRow("0 read fast") << 0 << false << 2900 << 0 << 0 << 0;
        QTest::newRow("0 read at threshold") << 0 << false << 3000 << 0 << 0 << 1;
        QTest::newRow("0 modify fast") << 0 << true << 10 << 0 << 0 << 0;
        QTest::newRow("1 modify fast") << 1 << true << 10 << 1 << 0 << 0;
        QTest::newRow("1 modify slow") << 1 << true << 3500 << 1 << 0 << 1;
        QTest::newRow("1 read fast") << 1 << false << 10 << 0 << 0 << 0;
        QTest::newRow("2 read fast") << 2 << false << 10 << 0 << 1 << 0;
        QTest::newRow("2 modify slow") << 2 << true << 3000 << 1 << 1 << 1;
    }
    void logsByLevel() {
        QFETCH(int, level);
        QFETCH(bool, modify);
        QFETCH(int, elapsedMs);
        clearLogs();
        QVERIFY(OpenSession(qint16(level)));
        // Installed after OpenSession, so only the statement below is timed with the chosen
        // duration.
        statementsTake(quint64(elapsedMs));
        // The update matches no row, so it counts as a modifying statement without changing the
        // table.
        if (modify)
            SqlExecute("UPDATE user SET hidden = hidden WHERE id = 'none'");
        else
            SqlGetValue("SELECT 1");
        SetTickSource({});
        // The expected names follow the overridden clock: its day for all three files, plus its
        // hour for the full log.
        QTEST(lineCount(logFile("SQLLog_1207.dat")), "daily");
        QTEST(lineCount(logFile("SQLLog_1207_full_14.dat")), "full");
        QTEST(lineCount(logFile("SQLLog_1207_slow.dat")), "slow");
    }

    void slowLineIsTheEncodedStatement() {
        clearLogs();
        QVERIFY(OpenSession(0));
        statementsTake(3000);
        const qint32 counted = SqlCount("user", "");
        SetTickSource({});
        QFile f(logFile("SQLLog_1207_slow.dat"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString first = QString::fromLatin1(f.readLine()).trimmed();
        // The 3000 ms on the fake ticks shows as 3 in the line. SqlCount with an empty condition
        // is expected to have issued a plain COUNT(*) over the table, with its result as the last
        // field.
        QCOMPARE(first, EncodeLogLine(BuildSqlLogLine(noon, 3, "SELECT COUNT(*) FROM user", QString::number(counted))));
    }

    void slowThresholdComesFromSettings() {
        clearLogs();
        // Saved before OpenSession because the threshold is read in seconds when the session
        // opens. At 0.5, the 600 ms statement below counts as slow.
        SaveSetting(gAppTitle, "Config", "SQLSlowTime", "0.5");
        QVERIFY(OpenSession(0));
        QCOMPARE(gSQLSlowTime, 0.5);
        statementsTake(600);
        SqlGetValue("SELECT 1");
        SetTickSource({});
        QCOMPARE(lineCount(logFile("SQLLog_1207_slow.dat")), 1);
        // Puts back the 3-second threshold that the logsByLevel rows depend on, since every test
        // shares the settings root.
        SaveSetting(gAppTitle, "Config", "SQLSlowTime", "3");
    }

    void firstSessionOfADayPurgesThatDaysOldFiles() {
        clearLogs();
        QDir().mkpath(programDir.path() + "/log");
        for (const char* name : {"SQLLog_1207.dat", "SQLLog_1207_slow.dat", "SQLLog_1207_full_09.dat",
                                 "SQLLog_1207_full_23.dat", "SQLLog_1206.dat"}) {
            QFile f(logFile(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("old\r\n");
        }
        // Marking the previous day as the last log day makes this open the first session of the
        // clock's day.
        SaveSetting(gAppTitle, "Config", "SQLLogLast", "2026-12-06");
        QVERIFY(OpenSession(0));
        // Every file of the current day is removed: daily, slow and each hour's full log. The
        // previous day's file stays, and the marker moves to the current day.
        QVERIFY(!QFile::exists(logFile("SQLLog_1207.dat")));
        QVERIFY(!QFile::exists(logFile("SQLLog_1207_slow.dat")));
        QVERIFY(!QFile::exists(logFile("SQLLog_1207_full_09.dat")));
        QVERIFY(!QFile::exists(logFile("SQLLog_1207_full_23.dat")));
        QVERIFY(QFile::exists(logFile("SQLLog_1206.dat")));
        QCOMPARE(GetSetting(gAppTitle, "Config", "SQLLogLast"), QString("2026-12-07"));

        // the same day again keeps what was written since
        DBClose();
        // The marker is already on the current day, so reopening must leave this newly written
        // file alone.
        QFile f(logFile("SQLLog_1207.dat"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        QVERIFY(OpenSession(0));
        QVERIFY(QFile::exists(logFile("SQLLog_1207.dat")));
    }

    void missingLogFolderIsCreated() {
        clearLogs();
        QVERIFY(OpenSession(0));
        // clearLogs removed the folder, so opening must recreate it and also record the day.
        QVERIFY(QDir(programDir.path() + "/log").exists());
        QCOMPARE(GetSetting(gAppTitle, "Config", "SQLLogLast"), QString("2026-12-07"));
    }

    void secondHostEqualToFirstOpensNoSecondConnection() {
        // The sixth argument is the second host. When it equals the first, everything stays on
        // connection 0 and gDB[1] is never made.
        QVERIFY(DBInit(kHost, kUser, kPassword, kName, kHost, 0, kCharSet));
        QCOMPARE(gDBIndex, qint16(0));
        QVERIFY(!gDB[1]);
        DBClose();
        // The hosts are compared as text. A different spelling that still reaches a server opens
        // gDB[1], gDBIndex becomes 1, and value statements still answer.
        QVERIFY(DBInit(kHost, kUser, kPassword, kName, "127.1", 0, kCharSet));
        QCOMPARE(gDBIndex, qint16(1));
        QVERIFY(gDB[1] && gDB[1]->connected());
        QCOMPARE(SqlGetValue("SELECT 'read on the second'"), QString("read on the second"));
    }

    void insertIdComesFromTheWritingConnection() {
        QVERIFY(OpenSession(0));
        QVERIFY(RootExec("DROP TABLE IF EXISTS t_seq; CREATE TABLE t_seq (id INT AUTO_INCREMENT PRIMARY KEY, v INT);"));
        QCOMPARE(SqlExecute("INSERT INTO t_seq (v) VALUES (1), (2)"), 2);
        QCOMPARE(SqlExecute("INSERT INTO t_seq (v) VALUES (3)"), 1);
        // The table is new, so the first insert took ids 1 and 2 and the single row of the second
        // got 3.
        QCOMPARE(SqlInsertId(), 3);
        RootExec("DROP TABLE t_seq;");
    }

    // The server in use is stopped (an address nobody answers on any more); the next
    // statement reconnects to the one the address checker names now, within its one retry.
    void lostServerGivesWayToTheServerTheCheckerNames() {
        AddressChecker checker;
        QVERIFY(checker.answer(R"({"success": true, "data": {"ver": "9", "servers": [
            {"name": "사내메신저DB서버", "host": "127.0.0.1"}]}})"));
        SetDBFailover(DBServerNamedNow);
        QVERIFY(OpenSession(0));
        // Points the live connection at a host with no server behind it, so reconnecting there
        // fails and the server the checker names is tried.
        gDB[0]->setHost("127.0.0.9");
        ScriptedPrompts door;
        door.expectFloat("데이터베이스 서버(127.0.0.9)에 연결할 수 없어 127.0.0.1 서버로 다시 연결하였습니다.");
        // Killing the connection's thread on the server makes the next statement find the
        // connection lost.
        QVERIFY(KillThread(gDB[0]->thread_id()));
        QCOMPARE(SqlGetValue("SELECT '똠햏 확인'"), QString("똠햏 확인"));
        // After failover, both the connection and the shared server name hold the checker's host.
        QCOMPARE(gDB[0]->host(), kHost);
        QCOMPARE(gDBServer, kHost);
        QVERIFY(door.allConsumed());
        // The failover policy is global, so it is cleared for the tests that follow.
        SetDBFailover({});
    }

    void statementWithoutSessionIsAnError() {
        DBClose();
        ScriptedPrompts door;
        // Without a session, SqlOpen shows this error, returns 0 and leaves the recordset empty.
        door.expectMessage("in procedure SqlOpen of Module modMySQL_Func");
        std::unique_ptr<ClientRecordset> rs;
        QCOMPARE(SqlOpen(rs, "SELECT 1"), 0);
        QVERIFY(!rs);
        QVERIFY(door.allConsumed());
    }
};

QTEST_GUILESS_MAIN(TestSession)
#include "test_session.moc"

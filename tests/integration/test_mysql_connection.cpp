// The connection class against the stack's MariaDB: Korean text both ways, result-set
// building, failed statements, lost connections and unreachable servers.
#include "core/db/session.h"
#include "core/platform/profile_ini.h"
#include "core/platform/program_folder.h"
#include "support/scripted_prompts.h"
#include "support/test_database.h"

#include <mysql.h>

#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <thread>

using namespace TestDatabase;

namespace {

// Passes port 3306 and the shared test credentials and charset to real_connect; returns nullptr
// when the connect fails, so every caller checks the pointer before using it. With noMessage true
// a failed connect shows no message box.
std::unique_ptr<cMySQL> connectNew(bool noMessage = false) {
    auto db = std::make_unique<cMySQL>();
    if (!db->real_connect(kHost, kUser, kPassword, kName, 3306, QString(), 0, noMessage, kCharSet)) return nullptr;
    return db;
}

// Kills, from a root connection of its own, every server thread that runs a statement
// carrying `marker`, until `kills` threads were killed or time runs out.
int killWhenRunning(const char* marker, int kills) {
    // Connects as root through the stack's local socket, with no password, so the killer runs on a
    // server thread of its own and is never the victim. If that connect fails, nothing is killed
    // and 0 is returned.
    MYSQL* root = mysql_init(nullptr);
    const QByteArray socket = QByteArray(REQORA_STACK_DIR) + "/mysql/mysqld.sock";
    if (!mysql_real_connect(root, nullptr, "root", nullptr, nullptr, 0, socket.constData(), 0)) return 0;
    // Only statements whose text starts with SELECT SLEEP and contains the marker match. The
    // lookup's own text also contains the marker, so excluding CONNECTION_ID() keeps the root
    // connection from killing itself.
    const QByteArray find = QByteArray("SELECT ID FROM information_schema.PROCESSLIST WHERE INFO LIKE 'SELECT SLEEP%") +
                            marker + "%' AND ID <> CONNECTION_ID()";
    int killed = 0;
    // Polls up to 400 times with a 25 ms pause, about ten seconds in all. A victim that reconnects
    // and runs its statement again is found on a later pass, so kills = 2 catches both the first
    // run and the rerun.
    for (int attempt = 0; attempt < 400 && killed < kills; ++attempt) {
        if (mysql_query(root, find.constData()) == 0) {
            MYSQL_RES* res = mysql_store_result(root);
            // A null result ends the row loop at once. Column 0 of each row is the server thread
            // ID, sent as text after KILL.
            while (MYSQL_ROW row = res ? mysql_fetch_row(res) : nullptr) {
                mysql_query(root, (QByteArray("KILL ") + row[0]).constData());
                ++killed;
            }
            if (res) mysql_free_result(res);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    mysql_close(root);
    return killed;
}

}  // namespace

class TestMySqlConnection : public QObject {
    Q_OBJECT
    QTemporaryDir programDir;

private slots:
    // t_text gets euckr as its default charset, so text stored in it passes through the same
    // encoding as the connection. It is dropped first, so a table left behind by an aborted run
    // cannot make the create fail.
    void initTestCase() {
        SetProgramFolder(programDir.path());
        QVERIFY(
            RootExec("DROP TABLE IF EXISTS t_text; CREATE TABLE t_text (id INT AUTO_INCREMENT PRIMARY KEY, "
                     "body MEDIUMTEXT, note VARCHAR(20) NULL) DEFAULT CHARSET=euckr;"));
        QVERIFY(OpenSession());
    }
    void cleanupTestCase() {
        DBClose();
        RootExec("DROP TABLE IF EXISTS t_text;");
    }

    // Walks every code point from U+AC00 to U+D7A3, the precomposed Hangul syllable block. After
    // each code point divisible by 97 it adds another run of quote and backslash, so SqlEscape has
    // to handle them between Korean text throughout the string, not only at its start.
    void everyHangulSyllableRoundTrips() {
        QString text = "It's a \\path\\ with 'quotes' \"double\" -- ";
        for (char16_t c = 0xAC00; c <= 0xD7A3; ++c) {
            text += QChar(c);
            if (c % 97 == 0) text += " a'b\\c ";
        }
        // SqlExecute returns the affected row count, so 1 means the row went in. SqlInsertId then
        // reads that row's AUTO_INCREMENT id on the same session.
        QCOMPARE(SqlExecute("INSERT INTO t_text (body) VALUES ('" + SqlEscape(text) + "')"), 1);
        const qint32 id = SqlInsertId();
        std::unique_ptr<ClientRecordset> rs;
        QCOMPARE(SqlOpen(rs, QString("SELECT body FROM t_text WHERE id = %1").arg(id)), 1);
        QCOMPARE(rs->Value("body"), text);
        CloseRecordset(rs);
        // and the search by a Korean word finds it: the server compares in euckr too
        QCOMPARE(SqlCount("t_text", "body LIKE '%똠%' AND body LIKE '%햏%'"), 1);
    }

    void connectionUsesEuckr() {
        QCOMPARE(SqlGetValue("SELECT @@character_set_client"), QString("euckr"));
        QCOMPARE(SqlGetValue("SELECT @@character_set_results"), QString("euckr"));
    }

    // Two columns share the name code, so each is qualified by its table alias. The constant
    // column keeps the bare name, and each of the three can be looked up by Value.
    void duplicateColumnNamesAreQualified() {
        std::unique_ptr<ClientRecordset> rs;
        QCOMPARE(SqlOpen(rs, "SELECT p.code, u.code, 7 AS code FROM (SELECT 1 AS code) AS p, (SELECT 2 AS code) AS u"),
                 1);
        QCOMPARE(rs->FieldNames(), QStringList({"p.code", "u.code", "code"}));
        QCOMPARE(rs->Value("p.code"), QString("1"));
        QCOMPARE(rs->Value("u.code"), QString("2"));
        QCOMPARE(rs->Value("code"), QString("7"));
    }

    // Value trims trailing blanks, even after a Korean syllable, but keeps leading ones. NULL and
    // '' both come back as an empty QString, so the two cannot be told apart through Value.
    void nullAndTrailingBlanks() {
        std::unique_ptr<ClientRecordset> rs;
        QCOMPARE(SqlOpen(rs, "SELECT NULL AS a, 'x  ' AS b, '  y' AS c, '' AS d, '가 ' AS e"), 1);
        QCOMPARE(rs->Value("a"), QString());
        QCOMPARE(rs->Value("b"), QString("x"));
        QCOMPARE(rs->Value("c"), QString("  y"));
        QCOMPARE(rs->Value("d"), QString());
        QCOMPARE(rs->Value("e"), QString("가"));
    }

    // Eof turns true once MoveNext passes the last row, and MoveFirst rewinds to row 0. An empty
    // result returns 0 but still leaves a recordset, sitting at Eof; a failing statement leaves rs
    // null instead (see below).
    void cursorWalksRows() {
        std::unique_ptr<ClientRecordset> rs;
        QCOMPARE(SqlOpen(rs, "SELECT 1 AS n UNION ALL SELECT 2 UNION ALL SELECT 3"), 3);
        QStringList seen;
        for (; !rs->Eof(); rs->MoveNext()) seen << rs->Value(0);
        QCOMPARE(seen, QStringList({"1", "2", "3"}));
        rs->MoveFirst();
        QCOMPARE(rs->Value("n"), QString("1"));
        QCOMPARE(SqlOpen(rs, "SELECT 1 FROM t_text WHERE 1=0"), 0);
        QVERIFY(rs && rs->Eof());
    }

    // query returns no recordset for an UPDATE, so the raw call yields null and affected_rows
    // carries the count. Writing the same value again counts as 0 rows.
    void updateReturnsNoResultAndChangedRows() {
        SqlExecute("INSERT INTO t_text (body) VALUES ('same')");
        const qint32 id = SqlInsertId();
        QVERIFY(!gDB[0]->query(QString("UPDATE t_text SET body='other' WHERE id=%1").arg(id)));
        QCOMPARE(gDB[0]->affected_rows(), 1);
        // identical values change nothing, which the optimistic lock depends on
        QCOMPARE(SqlExecute(QString("UPDATE t_text SET body='other' WHERE id=%1").arg(id)), 0);
    }

    // The message text is "Error <number> (", then the server's message, a blank line and the SQL.
    // The second SqlExecute passes true and shows no box, which is why only one 1064 message is
    // expected. The session still answers afterwards.
    void failingStatementShowsErrorAndGoesOn() {
        ScriptedPrompts door;
        door.expectMessage("in procedure query of Module cMySQL");
        std::unique_ptr<ClientRecordset> rs;
        QVERIFY(SqlOpen(rs, "SELECT nothing FROM no_such_table") < 1);
        QVERIFY(!rs);
        QVERIFY(door.lastText().startsWith("Error 1146 ("));
        QVERIFY(door.lastText().endsWith("\r\n\r\nSELECT nothing FROM no_such_table"));
        door.expectMessage("Error 1064");
        QCOMPARE(SqlExecute("UPDATE t_text SET"), 0);
        QCOMPARE(SqlExecute("UPDATE t_text SET", true), 0);  // suppressed: no box
        QCOMPARE(SqlGetValue("SELECT 'still here'"), QString("still here"));
        QVERIFY(door.allConsumed());
    }

    // config.ini's LPID entry under the user's key gets the newest connection's thread ID. Opening
    // a second connection moves the previous ID into LPID2.
    void portAndThreadIdsAreRecorded() {
        auto db = connectNew();
        QVERIFY(db);
        QCOMPARE(db->port(), 0);  // 3306 is the library's default and is not stored
        QCOMPARE(db->ClientFlags() & 32u, 32u);
        const QString ini = programDir.path() + "/config.ini";
        QCOMPARE(GetPrivateProfileText(ini, "LPID", kUser), QString::number(db->thread_id()));
        const QString first = QString::number(db->thread_id());
        auto second = connectNew();
        QCOMPARE(GetPrivateProfileText(ini, "LPID2", kUser), first);
    }

    // After its server thread is killed, the next query reconnects and runs the statement again,
    // returning its result. The reconnect gets a new thread ID and sets euckr again, and it shifts
    // the old ID into LPID2 as any connect does.
    void lostConnectionReconnectsOnce() {
        auto db = connectNew();
        QVERIFY(db);
        const qint32 oldThread = db->thread_id();
        QVERIFY(KillThread(oldThread));
        auto rs = db->query("SELECT 40 + 2 AS answer");
        QVERIFY(rs);
        QCOMPARE(rs->Value("answer"), QString("42"));
        QVERIFY(db->thread_id() != oldThread);
        QCOMPARE(db->query("SELECT @@character_set_client")->Value(0),
                 QString("euckr"));  // set again after the reconnect
        const QString ini = programDir.path() + "/config.ini";
        QCOMPARE(GetPrivateProfileText(ini, "LPID2", kUser), QString::number(oldThread));
    }

    // killWhenRunning kills the SLEEP twice: the first run and the one rerun after the reconnect.
    // The second loss is reported as Error 2013 and query returns null instead of retrying again.
    void secondLossInOneCallIsNotRetried() {
        auto db = connectNew();
        QVERIFY(db);
        ScriptedPrompts door;
        door.expectMessage("in procedure query of Module cMySQL");
        std::atomic<int> killed = 0;
        // killed is written from the killer thread, so it is atomic. It is read only after join.
        std::thread killer([&] { killed = killWhenRunning("/*victim*/", 2); });
        auto rs = db->query("SELECT SLEEP(20) /*victim*/");
        killer.join();
        QCOMPARE(killed.load(), 2);
        QVERIFY(!rs);
        QVERIFY(door.lastText().startsWith("Error 2013"));
        QVERIFY(door.allConsumed());
        QCOMPARE(db->query("SELECT 1")->Value(0), QString("1"));  // the next call may reconnect again
    }

    // Rows handed over while they arrive, batch after batch, are the rows a stored result
    // holds, field names and values alike.
    void streamedRowsAreTheStoredRows() {
        auto db = connectNew();
        QVERIFY(db);
        const QString sql =
            "SELECT a.idx, a.rgst_conts, a.custname, u.name, p.name, a.enddate FROM issues a "
            "JOIN user u ON a.rgster = u.name LEFT JOIN part p ON a.appcode = p.code ORDER BY a.idx";
        auto stored = db->query(sql);
        QVERIFY(stored);
        QVERIFY(stored->RecordCount() > 256);  // more than one batch
        QStringList names;
        QList<QStringList> rows;
        // query_stream calls the callback once per batch and returns the total row count, or an
        // empty optional on failure. names is overwritten on each batch while rows accumulate, so
        // every cell is compared in order against the stored result.
        const std::optional<qint64> count = db->query_stream(sql, [&](const ClientRecordset& batch) {
            names = batch.FieldNames();
            for (qsizetype r = 0; r < batch.RecordCount(); ++r) {
                QStringList row;
                for (int f = 0; f < batch.FieldCount(); ++f) row << batch.Cell(r, f);
                rows << row;
            }
        });
        QVERIFY(count);
        QCOMPARE(*count, qint64(stored->RecordCount()));
        QCOMPARE(names, stored->FieldNames());
        QCOMPARE(rows.size(), stored->RecordCount());
        for (qsizetype r = 0; r < rows.size(); ++r)
            for (int f = 0; f < stored->FieldCount(); ++f) QCOMPARE(rows[r][f], stored->Cell(r, f));
    }

    // A connection lost while the rows arrive is a failure, reported once and never run
    // again (the rows handed over are not the result); the next statement reconnects.
    void connectionLostWhileRowsArriveIsAFailure() {
        auto db = connectNew();
        QVERIFY(db);
        ScriptedPrompts door;
        door.expectMessage("in procedure query_stream of Module cMySQL");
        const qint32 thread = db->thread_id();
        qint64 handed = 0;
        int batches = 0;
        // The sequence table yields two million rows of 200 syllables each, far more than the
        // first batch. The kill therefore lands while rows are still arriving.
        const std::optional<qint64> count =
            db->query_stream("SELECT seq, REPEAT('가', 200) FROM seq_1_to_2000000", [&](const ClientRecordset& batch) {
                // batches++ == 0 holds only on the first callback, so the connection is killed
                // exactly once.
                if (batches++ == 0) QVERIFY(KillThread(thread));
                handed += batch.RecordCount();
            });
        QVERIFY(!count);
        QVERIFY(handed > 0 && handed < 2000000);
        QVERIFY(door.lastText().startsWith("Error 2013"));
        QVERIFY(door.allConsumed());
        QCOMPARE(db->query("SELECT 1")->Value(0), QString("1"));
        QVERIFY(db->thread_id() != thread);
    }

    // While a result streams, the connection takes no other statement: it is refused with
    // a message, and the streamed result still arrives whole.
    void noStatementWhileAResultStreams() {
        QVERIFY(OpenSession());
        ScriptedPrompts door;
        door.expectMessage("Error 2014");
        QString inside = "untouched";
        qint64 handed = 0;
        const std::optional<qint32> count =
            SqlOpenStream("SELECT seq FROM seq_1_to_1000", [&](const ClientRecordset& b) {
                // This nested statement on the streaming session is refused with Error 2014, so
                // SqlGetValue returns an empty string. The stream itself keeps going to all 1000
                // rows.
                if (handed == 0) inside = SqlGetValue("SELECT 7");
                handed += b.RecordCount();
            });
        QVERIFY(door.allConsumed());
        QVERIFY(inside.isEmpty());
        QCOMPARE(count, std::optional<qint32>(1000));
        QCOMPARE(handed, qint64(1000));
        QCOMPARE(SqlGetValue("SELECT 7"), QString("7"));
    }

    void unreachableServerGivesConnectMessage() {
        ScriptedPrompts door;
        door.expectMessage("데이터베이스 서버에 접속할 수 없습니다.");
        cMySQL db;
        // Nothing listens on 3399. Depending on how the library reaches the host it reports 2002
        // or 2003, and both count.
        QVERIFY(!db.real_connect(kHost, kUser, kPassword, kName, 3399, QString(), 0, false, kCharSet));
        QVERIFY(door.lastText().startsWith("Error 2002 ") || door.lastText().startsWith("Error 2003 "));
        // a statement on it tries to connect once more (with the stored message setting)
        door.expectMessage("데이터베이스 서버에 접속할 수 없습니다.");
        // The true passed here does not hide the box, because the reconnect inside query uses the
        // message setting stored by the earlier real_connect, which was false.
        QVERIFY(!db.query("SELECT 1", true));
        QVERIFY(door.allConsumed());
    }

    // Every way the library reports a server it could not reach gets the network advice;
    // a server that answers with a refusal does not.
    void connectFailureMessage_data() {
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("port");
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("number");
        QTest::addColumn<bool>("advised");
        // Each row pairs a way of failing with the client error number it must produce. Only a
        // refusal from a server that answered (1045) leaves out the network advice.
        QTest::newRow("closed port") << kHost << 1 << kPassword << 2002 << true;
        QTest::newRow("host name that does not resolve") << "reqora-db..invalid" << 3306 << kPassword << 2005 << true;
        // the stack's HTTP server accepts the connection and waits for a request: no greeting
        QTest::newRow("no greeting before the time-out") << kHost << 18080 << kPassword << 2013 << true;
        QTest::newRow("wrong password") << kHost << 3306 << "wrong" << 1045 << false;
    }
    void connectFailureMessage() {
        QFETCH(QString, host);
        QFETCH(int, port);
        QFETCH(QString, password);
        QFETCH(int, number);
        QFETCH(bool, advised);
        const QString sentence = QStringLiteral("데이터베이스 서버에 접속할 수 없습니다.");
        const QString advice = QStringLiteral(
            "\r\n\r\n인터넷이 연결되어 있는지 확인 해 주세요.\r\n\r\n"
            "인터넷이 연결되어 있다면 방화벽이나 각종 스파이웨어 차단 프로그램이 가동중인지 확인해 주세요.\r\n"
            "관련 프로그램이 데이터베이스 접속을 방해하는 경우 일 수도 있습니다.");
        ScriptedPrompts door;
        door.expectMessage(sentence);
        cMySQL db;
        // A one-second timeout keeps the no-greeting row from waiting for the library's default
        // time.
        db.ConnectTimeout = 1;
        QVERIFY(!db.real_connect(host, kUser, password, kName, port, QString(), 0, false, kCharSet));
        const QString shown = door.lastText();
        // The text must start with the expected number and end with a blank line and the sentence.
        // The advice is appended only for advised rows, so a 1045 must end right after the
        // sentence.
        QVERIFY2(shown.startsWith(QStringLiteral("Error %1 ").arg(number)), qPrintable(shown));
        QVERIFY2(shown.endsWith(QStringLiteral("\r\n\r\n") + sentence + (advised ? advice : QString())),
                 qPrintable(shown));
        QVERIFY(door.allConsumed());
    }

    void reconnectToStoppedServerFails() {
        auto db = connectNew();
        QVERIFY(db);
        // setPort changes only where a reconnect goes; the current connection stays on 3306 until
        // its thread is killed.
        db->setPort(3399);  // where the reconnect goes: nothing listens there
        QVERIFY(KillThread(db->thread_id()));
        ScriptedPrompts door;
        door.expectMessage("데이터베이스 서버에 접속할 수 없습니다.");
        QVERIFY(!db->query("SELECT 1"));
        QVERIFY(door.allConsumed());
    }

    void wrongPasswordIsAMessageNotACrash() {
        ScriptedPrompts door;
        door.expectMessage("Error 1045");
        cMySQL db;
        QVERIFY(!db.real_connect(kHost, kUser, "wrong", kName, 3306, QString(), 0, false, kCharSet));
        // With noMessage true the second failed connect shows nothing, so only one Error 1045
        // message is consumed.
        cMySQL quiet;
        QVERIFY(!quiet.real_connect(kHost, kUser, "wrong", kName, 3306, QString(), 0, true, kCharSet));
        QVERIFY(door.allConsumed());
    }
};

QTEST_GUILESS_MAIN(TestMySqlConnection)
#include "test_mysql_connection.moc"

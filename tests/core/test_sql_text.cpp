// The texts the session builds: quoting, log-line encoding and layout, log file names,
// and the user-list statement.
#include "core/db/reference_lists.h"
#include "core/db/session.h"
#include "core/db/sql_log.h"

#include <QTest>

class TestSqlText : public QObject {
    Q_OBJECT
private slots:
    // Quotes and backslashes are each doubled. A zero character ends the text, so everything from
    // it on is dropped, including the quote after it.
    void escape_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << "abc"
                               << "abc";
        QTest::newRow("quote and backslash") << "O'Brien\\x"
                                             << "O''Brien\\\\x";
        QTest::newRow("zero cuts") << QString("ab") + QChar(0) + "c'd"
                                   << "ab";
        QTest::newRow("hangul") << "홍길동's \\ 메모"
                                << "홍길동''s \\\\ 메모";
        QTest::newRow("quote run") << "''"
                                   << "''''";
        QTest::newRow("empty") << ""
                               << "";
    }
    void escape() {
        QFETCH(QString, input);
        QFETCH(QString, expected);
        QCOMPARE(SqlEscape(input), expected);
    }

    // Each character yields exactly four hex digits whatever the length of its code, so output
    // splits back into characters by position. The mixed row is the two single-character results
    // joined.
    void encodeLogLine_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        QTest::newRow("two-digit code") << "A"
                                        << "0041";
        QTest::newRow("hangul") << QString(QChar(0xAC00)) << "00AC";
        QTest::newRow("one-digit code") << "\t"
                                        << "0900";
        QTest::newRow("three-digit code keeps alignment") << QString(QChar(0x391)) + "A"
                                                          << "91030041";
        QTest::newRow("mixed") << "가A"
                               << "00AC0041";
        QTest::newRow("empty") << ""
                               << "";
    }
    void encodeLogLine() {
        QFETCH(QString, input);
        QFETCH(QString, expected);
        QCOMPARE(EncodeLogLine(input), expected);
    }

    // The line is the time as yyMMddhhmmss, a tab, the seconds as given, a tab, the statement plus
    // a semicolon, a tab, then " -> " and the result. 3 shows without decimals, and an empty
    // result leaves the arrow trailing.
    void logLineLayout() {
        const QDateTime at(QDate(2026, 12, 7), QTime(14, 5, 9));
        QCOMPARE(BuildSqlLogLine(at, 0.016, "SELECT 1", "1"), QString("261207140509\t0.016\tSELECT 1;\t -> 1"));
        QCOMPARE(BuildSqlLogLine(at, 3, "x", ""), QString("261207140509\t3\tx;\t -> "));
    }

    // Names take month and day from the date, here 0105. The daily and slow files end in .dat,
    // while the full log gets only a prefix.
    void logFileNames() {
        const SqlLogFiles files = SqlLogFileNames("/p/log", QDate(2026, 1, 5));
        QCOMPARE(files.daily, QString("/p/log/SQLLog_0105.dat"));
        QCOMPARE(files.fullPrefix, QString("/p/log/SQLLog_0105_full_"));
        QCOMPARE(files.slow, QString("/p/log/SQLLog_0105_slow.dat"));
    }

    // Department -1 adds no department filter, whereas 0 filters like any other department.
    // hidden=0 is added unless includeHidden is true, and the order clause never changes.
    void userComboQuery_data() {
        QTest::addColumn<int>("dept");
        QTest::addColumn<bool>("includeHidden");
        QTest::addColumn<QString>("expected");
        QTest::newRow("all active")
            << -1 << false
            << "select name, deptcode from user where level<>99 and id<>'norva' and hidden=0 order by deptcode, level, joindate, name";
        QTest::newRow("developers with hidden")
            << 2 << true
            << "select name, deptcode from user where level<>99 and id<>'norva' and deptcode=2 order by deptcode, level, joindate, name";
        QTest::newRow("department 0 is a department")
            << 0 << false
            << "select name, deptcode from user where level<>99 and id<>'norva' and hidden=0 and deptcode=0 order by deptcode, level, joindate, name";
    }
    void userComboQuery() {
        QFETCH(int, dept);
        QFETCH(bool, includeHidden);
        QFETCH(QString, expected);
        QCOMPARE(UserComboQuery(qint16(dept), includeHidden), expected);
    }
};

QTEST_GUILESS_MAIN(TestSqlText)
#include "test_sql_text.moc"

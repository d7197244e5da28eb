// The work diary's statements and memo texts: what reaches the database for each kind of
// memo, and what a new entry starts with.
#include "core/diary/diary_entry.h"

#include <QTest>

class TestDiaryEntry : public QObject {
    Q_OBJECT
private slots:
    // Stored notes lose outer whitespace, lone LF line breaks become CR LF, and existing CR LF
    // pairs are kept. A memo of only blanks gives an empty note.
    void noteText_data() {
        QTest::addColumn<QString>("memo");
        QTest::addColumn<QString>("note");
        QTest::newRow("blanks and line breaks only") << " \n\t \r\n  \n"
                                                     << "";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("outer blanks go, inner stay") << "\n  가 나  \n"
                                                     << "가 나";
        QTest::newRow("lines stored with CR LF") << "첫째\n  둘째\n\n셋째"
                                                 << "첫째\r\n  둘째\r\n\r\n셋째";
        QTest::newRow("CR LF kept, not doubled") << "a\r\nb\nc"
                                                 << "a\r\nb\r\nc";
    }
    void noteText() {
        QFETCH(QString, memo);
        QFETCH(QString, note);
        QCOMPARE(DiaryNoteText(memo), note);
        // A non-empty stored note turned back into a memo and stored again must come out
        // identical, so editing a saved entry cannot change it.
        if (!note.isEmpty()) QCOMPARE(DiaryNoteText(DiaryMemoFromNote(note)), note);
    }

    // The insert writes the date as yyyy-MM-dd, then the writer, then the note, then the grade
    // into the secret column.
    void insertStatement_data() {
        QTest::addColumn<QString>("memo");
        QTest::addColumn<int>("grade");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain")
            << "회의" << 0
            << "INSERT INTO diary (writedate, writer, note, secret) VALUES ( '2026-03-09','kimcs','회의', 0)";
        // Single quotes are doubled and backslashes are doubled, so the note stays one string
        // literal.
        QTest::newRow("quotes and backslashes escaped")
            << "업체 'A' C:\\temp\\" << 3
            << "INSERT INTO diary (writedate, writer, note, secret) VALUES ( '2026-03-09','kimcs','업체 ''A'' C:\\\\temp\\\\', 3)";
        QTest::newRow("trimmed, CR LF lines")
            << "\n 1.\n 2. 끝 \n\n"
            << 2
            << "INSERT INTO diary (writedate, writer, note, secret) VALUES ( '2026-03-09','kimcs','1.\r\n 2. 끝', 2)";
        // An embedded quote, semicolon and comment marker all stay inside the escaped literal.
        QTest::newRow("quote cannot end the text")
            << "x'); DELETE FROM diary; --" << 1
            << "INSERT INTO diary (writedate, writer, note, secret) VALUES ( '2026-03-09','kimcs','x''); DELETE FROM diary; --', 1)";
    }
    void insertStatement() {
        QFETCH(QString, memo);
        QFETCH(int, grade);
        QFETCH(QString, expected);
        QCOMPARE(DiaryInsertSql({QDate(2026, 3, 9), memo, grade}, "kimcs"), expected);
    }

    // The update trims first and escapes after: the leading blank and trailing line break go, the
    // backslash before them is doubled, and the quotes inside are doubled.
    void updateStatement() {
        QCOMPARE(
            DiaryUpdateSql(69, {QDate(2026, 12, 1), " 수정 '됨'\\\n", 1}),
            QString("UPDATE diary SET writedate = '2026-12-01',note = '수정 ''됨''\\\\',secret = 1 WHERE seq = 69"));
    }

    // Keyed statements take integer keys and put them in the SQL unquoted.
    void keyedStatements() {
        QCOMPARE(DiaryLoadSql(69), QString("SELECT writedate, note, secret FROM diary AS b"
                                           " INNER JOIN diary_part AS p ON b.seq = p.diaryseq WHERE seq = 69"));
        QCOMPARE(DiaryPartInsertSql(73, 46), QString("INSERT INTO diary_part (diaryseq, partcode) VALUES (73, 46)"));
        QCOMPARE(DiaryDeleteSql(73), QString("DELETE FROM diary WHERE seq = 73"));
    }

    void startingTexts() {
        // Each grade name starts with its number, in the order 0 to 3.
        QCOMPARE(DiaryGradeNames(), QStringList({"0-대외", "1-사내", "2-개발", "3-개인"}));
        // The new-entry template, once stored, becomes section headings with indented numbered
        // lines separated by CR LF.
        QCOMPARE(DiaryNoteText(DiaryMemoTemplate()),
                 QString("[신규]\r\n  1.\r\n[개선]\r\n  1.\r\n  2.\r\n[기타]\r\n  1."));
        // Each of the three parts is followed by a line break, so an empty middle part leaves a
        // blank line.
        QCOMPARE(DiaryRequestText("A", "", "C"), QString("A\n\nC\n"));
    }
};

QTEST_APPLESS_MAIN(TestDiaryEntry)
#include "test_diary_entry.moc"

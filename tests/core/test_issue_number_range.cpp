/*
 * Table-driven check of ReadIssueNumberBoxes. Each row feeds the texts of the two range boxes and
 * compares the returned texts and numbers field by field. The rows show that blanks and every '#'
 * are stripped from the texts, and that each number is read from leading ASCII digits only, giving
 * 0 when there are none. They also show that a value past 2147483647 is held at that maximum, and
 * that a from number greater than the to number is kept as entered.
 */
#include "core/requests/issue_number_range.h"

#include <QTest>

class TestIssueNumberRange : public QObject {
    Q_OBJECT
private slots:
    void boxes_data();
    void boxes();
};

void TestIssueNumberRange::boxes_data() {
    QTest::addColumn<QString>("fromBox");
    QTest::addColumn<QString>("toBox");
    QTest::addColumn<IssueNumberBoxes>("expected");

    // Two empty boxes must give the same result as a default-constructed IssueNumberBoxes.
    QTest::newRow("both empty") << QString() << QString() << IssueNumberBoxes{};
    QTest::newRow("hash and blanks") << QStringLiteral(" #12 ") << QString() << IssueNumberBoxes{"12", "", 12, 0};
    QTest::newRow("blank after hash") << QStringLiteral("# 1234") << QString() << IssueNumberBoxes{"1234", "", 1234, 0};
    // A box holding only hashes reduces to an empty text and the number 0, the same as a box left
    // empty.
    QTest::newRow("every hash dropped") << QStringLiteral("#1#2") << QStringLiteral("##")
                                        << IssueNumberBoxes{"12", "", 12, 0};
    // Digits are read only up to the first non-digit, so "20b3" gives 20, not 203. The text keeps
    // the letters.
    QTest::newRow("leading digits") << QStringLiteral("12a") << QStringLiteral("20b3")
                                    << IssueNumberBoxes{"12a", "20b3", 12, 20};
    QTest::newRow("not a number") << QStringLiteral("abc") << QStringLiteral("5") << IssueNumberBoxes{"abc", "5", 0, 5};
    QTest::newRow("sign is not a digit") << QStringLiteral("-5") << QString() << IssueNumberBoxes{"-5", "", 0, 0};
    QTest::newRow("reversed range kept") << QStringLiteral("10") << QStringLiteral("5")
                                         << IssueNumberBoxes{"10", "5", 10, 5};
    QTest::newRow("leading zeros") << QStringLiteral("007") << QString() << IssueNumberBoxes{"007", "", 7, 0};
    // 2147483647 is the largest int; the next row shows that a longer digit run is held at it and
    // does not wrap.
    QTest::newRow("largest request number")
        << QStringLiteral("2147483647") << QString() << IssueNumberBoxes{"2147483647", "", 2147483647, 0};
    QTest::newRow("too long stays the largest") << QStringLiteral("99999999999999999999") << QString()
                                                << IssueNumberBoxes{"99999999999999999999", "", 2147483647, 0};
    // Only ASCII 0-9 count as digits, so full-width digits leave the number at 0 while the text is
    // kept.
    QTest::newRow("full-width digits are not digits")
        << QStringLiteral("１２") << QString() << IssueNumberBoxes{"１２", "", 0, 0};
}

void TestIssueNumberRange::boxes() {
    QFETCH(QString, fromBox);
    QFETCH(QString, toBox);
    QFETCH(IssueNumberBoxes, expected);
    // The fields are compared one by one, so a failure names the exact field that differs.
    const IssueNumberBoxes read = ReadIssueNumberBoxes(fromBox, toBox);
    QCOMPARE(read.fromText, expected.fromText);
    QCOMPARE(read.toText, expected.toText);
    QCOMPARE(read.idxFrom, expected.idxFrom);
    QCOMPARE(read.idxTo, expected.idxTo);
}

QTEST_APPLESS_MAIN(TestIssueNumberRange)
#include "test_issue_number_range.moc"

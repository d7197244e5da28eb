// Which typed characters code page 949 cannot hold, how long a text is in its column's
// terms, and the messages that refuse a text or a search.
#include "core/db/typed_text_fit.h"

#include <QTest>

namespace {
// Both characters lie outside code page 949, so the rows below use them as unstorable examples.
const QString kEmoji = QString::fromUtf8("\xF0\x9F\x98\x80");  // U+1F600
const QString kLigature = QString::fromUtf8("\xEF\xAC\x80");   // U+FB00
// One column is measured in characters with a limit of 100, and the other in bytes with a limit of
// 65,535.
const ColumnSize kChars100{ColumnSize::Unit::Characters, 100};
const ColumnSize kBytes65535{ColumnSize::Unit::Bytes, 65535};
}  // namespace

class TestTypedTextFit : public QObject {
    Q_OBJECT
private slots:
    void unstorableCharacters_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("expected");
        // Each unstorable character is listed once, in order of first appearance, however often it
        // recurs.
        QTest::newRow("emoji, once however often") << kEmoji + QStringLiteral("가") + kEmoji << QStringList{kEmoji};
        QTest::newRow("ligature") << QStringLiteral("e") + kLigature + QStringLiteral("ort") << QStringList{kLigature};
        // 我 passes and only 们 is reported, so the check is made character by character against the
        // code page.
        QTest::newRow("chinese outside the code page") << QStringLiteral("我们") << QStringList{QStringLiteral("们")};
        QTest::newRow("in order of appearance")
            << QStringLiteral("们") + kEmoji + QStringLiteral("们") << QStringList{QStringLiteral("们"), kEmoji};
        QTest::newRow("cp949-only syllable") << QStringLiteral("똠햏") << QStringList{};
        // Quotes, backslash, CR, LF and tab are all storable. The zero character in the next row
        // is reported.
        QTest::newRow("hangul, ascii, controls") << QStringLiteral("가나 'a'\\\r\n\t") << QStringList{};
        QTest::newRow("zero character, whose statement ends there")
            << QStringLiteral("앞") + QChar(0) + QStringLiteral("뒤") << QStringList{QString(QChar(0))};
        // A lone high surrogate is not a complete character and is reported as U+FFFD.
        QTest::newRow("lone surrogate") << QString(QChar(0xD83D)) << QStringList{QString(QChar(0xFFFD))};
    }
    void unstorableCharacters() {
        QFETCH(QString, text);
        QFETCH(QStringList, expected);
        QCOMPARE(UnstorableCharacters(text), expected);
    }

    // The type name decides the unit. The char types read the character length (unit 0), and the
    // text types read the byte length (unit 1). Case is ignored, so CHAR works.
    void columnSizeFromSchema_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("chars");
        QTest::addColumn<QString>("bytes");
        QTest::addColumn<bool>("text");
        QTest::addColumn<int>("unit");
        QTest::addColumn<qint64>("limit");
        // varchar takes its limit from the character length, 100, not from the byte length, 200.
        QTest::newRow("varchar counts characters") << "varchar"
                                                   << "100"
                                                   << "200" << true << 0 << qint64(100);
        QTest::newRow("char") << "CHAR"
                              << "2"
                              << "4" << true << 0 << qint64(2);
        QTest::newRow("text counts bytes") << "text"
                                           << "65535"
                                           << "65535" << true << 1 << qint64(65535);
        QTest::newRow("mediumtext") << "mediumtext"
                                    << "16777215"
                                    << "16777215" << true << 1 << qint64(16777215);
        // A non-text type or an empty length yields no size, and such a column goes unmeasured.
        QTest::newRow("int holds no text") << "int"
                                           << ""
                                           << "" << false << 0 << qint64(0);
        QTest::newRow("unreadable size") << "varchar"
                                         << ""
                                         << "" << false << 0 << qint64(0);
    }
    void columnSizeFromSchema() {
        QFETCH(QString, type);
        QFETCH(QString, chars);
        QFETCH(QString, bytes);
        QFETCH(bool, text);
        QFETCH(int, unit);
        QFETCH(qint64, limit);
        const auto size = ColumnSizeFromSchema(type, chars, bytes);
        QCOMPARE(size.has_value(), text);
        if (text) QCOMPARE(*size, (ColumnSize{ColumnSize::Unit(unit), limit}));
    }

    // 가a똠 is three characters, and five bytes in code page 949: two per Hangul syllable and one
    // for the ASCII letter.
    void storedLength() {
        const QString text = QStringLiteral("가a똠");
        QCOMPARE(StoredLength(text, kChars100), qint64(3));
        QCOMPARE(StoredLength(text, kBytes65535), qint64(5));
    }

    // The first text that does not fit is named; a column of unknown size is not measured.
    void checkTypedTexts_data() {
        QTest::addColumn<QString>("customer");
        QTest::addColumn<QString>("request");
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("message");
        const QString crlf = QStringLiteral("\r\n");
        // 100 Hangul characters fill the character column exactly. 32,767 Hangul characters plus
        // 'a' make 32,767 × 2 + 1 = 65,535 bytes, exactly the byte limit.
        QTest::newRow("both fit") << QString(100, QChar(0xAC00)) << QString(32767, QChar(0xAC00)) + QLatin1Char('a')
                                  << -1 << QString();
        QTest::newRow("customer too long")
            << QString(101, QLatin1Char('a')) << QStringLiteral("x") << 0
            << QStringLiteral("[요청업체]에는 100자까지 입력할 수 있습니다. 지금은 101자입니다.");
        // 32,768 × 2 = 65,536 bytes is one byte over. The message also gives 32,767, which is
        // 65,535 / 2 rounded down, as the Hangul capacity.
        QTest::newRow("request too long")
            << QStringLiteral("a") << QString(32768, QChar(0xAC00)) << 1
            << QStringLiteral(
                   "[요청내용]에는 65,535바이트(한글 32,767자)까지 입력할 수 있습니다. 지금은 65,536바이트입니다.");
        // A text far over the limit is refused for its unstorable characters, each named with its
        // code point, and no length message is given.
        QTest::newRow("unstorable before too long")
            << QStringLiteral("a") << QString(40000, QChar(0xAC00)) + kEmoji + kLigature << 1
            << QStringLiteral("[요청내용]에 저장할 수 없는 문자가 있습니다.") + crlf + crlf + QStringLiteral("문자: ") +
                   kEmoji + QStringLiteral("(U+1F600) ") + kLigature + QStringLiteral("(U+FB00)") + crlf + crlf +
                   QStringLiteral("이 문자를 지운 후 다시 저장해야 합니다.");
    }
    void checkTypedTexts() {
        QFETCH(QString, customer);
        QFETCH(QString, request);
        QFETCH(int, field);
        QFETCH(QString, message);
        // The second key is upper case while its text names "issues"/"rgst_conts", so the size
        // lookup has to ignore case.
        const ColumnSizes sizes{{ColumnSizeKey(QStringLiteral("issues"), QStringLiteral("custname")), kChars100},
                                {ColumnSizeKey(QStringLiteral("ISSUES"), QStringLiteral("RGST_CONTS")), kBytes65535}};
        // The third text has no size entry, so its 99,999 characters are never measured. The
        // refusal's field is the index in this list: 0 for the customer, 1 for the request.
        const QList<TypedText> texts{
            {QStringLiteral("요청업체"), QStringLiteral("issues"), QStringLiteral("custname"), customer},
            {QStringLiteral("요청내용"), QStringLiteral("issues"), QStringLiteral("rgst_conts"), request},
            {QStringLiteral("사유"), QStringLiteral("issues"), QStringLiteral("unknown"),
             QString(99999, QLatin1Char('x'))}};
        const auto refusal = CheckTypedTexts(texts, sizes);
        // A refusal is expected exactly when the row names a field; -1 means both texts fit.
        QCOMPARE(refusal.has_value(), field >= 0);
        if (!refusal) return;
        QCOMPARE(refusal->field, field);
        QCOMPARE(refusal->message, message);
    }

    void searchTextRefusal() {
        // A code page 949 syllable and '?' are storable, so no refusal comes back.
        QVERIFY(!SearchTextRefusal(QStringLiteral("업체명"), QStringLiteral("똠약국 ?")));
        const auto refusal = SearchTextRefusal(QStringLiteral("업체명"), QStringLiteral("약국") + kEmoji);
        QVERIFY(refusal);
        QVERIFY(refusal->startsWith(QStringLiteral("[업체명] 검색어에")));
        QVERIFY(refusal->contains(QStringLiteral("(U+1F600)")));
        // A zero character is named by its code; the message itself holds none.
        const auto zero =
            SearchTextRefusal(QStringLiteral("업체명"), QStringLiteral("약") + QChar(0) + QStringLiteral("국"));
        QVERIFY(zero);
        QVERIFY(zero->contains(QStringLiteral("문자: (U+0000)")));
        QVERIFY(!zero->contains(QChar(0)));
    }
};

QTEST_MAIN(TestTypedTextFit)
#include "test_typed_text_fit.moc"

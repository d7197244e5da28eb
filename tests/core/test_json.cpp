/*
 * Exercises the JSON reader and writer used at startup. JsonParse returns an optional value and
 * leaves a message in the global gJsonError. JsonStringify writes a value back compactly, with a
 * blank after each colon and none after commas. parsedText joins the two, so each case compares
 * what a text reads as, or kNothing when no value comes back at all. The cases cover lenient input
 * forms, partial results when a text breaks off, exact error messages with one-based positions,
 * the 512-level nesting bound, texts built to exhaust the parser, chained lookups, and round trips
 * up to ten megabytes.
 */
#include "core/startup/json.h"

#include <QTest>

Q_DECLARE_METATYPE(JsonValue)

namespace {
// Returned by parsedText when JsonParse gives no value at all, as opposed to a partial one.
const QString kNothing = QStringLiteral("<nothing>");

QString parsedText(const QString& text) {
    const std::optional<JsonValue> value = JsonParse(text);
    return value ? JsonStringify(*value) : kNothing;
}

// nested(3) is "[[[]]]": depth opening brackets followed by as many closing ones.
QString nested(int depth) { return QString(depth, u'[') + QString(depth, u']'); }
}  // namespace

class TestJson : public QObject {
    Q_OBJECT

private slots:
    // What a text reads as (written back compactly) and what gJsonError says about it.
    void parse_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("written");
        // The full gJsonError text, ending in CRLF, or empty when the parse succeeded.
        QTest::addColumn<QString>("error");

        QTest::newRow("single-quoted and bare keys") << "{'a': 1, b: \"x\"}"
                                                     << "{\"a\": 1,\"b\": \"x\"}"
                                                     << "";
        QTest::newRow("comment before the brace") << "/* cached */{\"ver\": \"3\"}"
                                                  << "{\"ver\": \"3\"}"
                                                  << "";
        // Parentheses are skipped like whitespace, so (2) reads as 2 and the whole document may
        // sit inside them.
        QTest::newRow("comments, line breaks and parentheses between tokens")
            << "\r\n(\t{ \"a\" /*x*/:/*y*/ [ 1 ,(2) ] }/**/)"
            << "{\"a\": [1,2]}"
            << "";
        QTest::newRow("order kept, no sorting") << "{\"z\": 1, \"a\": 2, \"m\": 3}"
                                                << "{\"z\": 1,\"a\": 2,\"m\": 3}"
                                                << "";
        QTest::newRow("empty containers") << " { \"o\": {}, \"l\": [] } "
                                          << "{\"o\": {},\"l\": []}"
                                          << "";
        QTest::newRow("literals") << "[true,false,null]"
                                  << "[true,false,null]"
                                  << "";
        // Numbers stay exact decimals. Trailing zeros, leading zeros and plus signs are dropped,
        // -0 becomes 0, and a 29-digit integer survives without rounding.
        QTest::newRow("numbers are exact decimals")
            << "[1.50, -0, 1e3, 2.5E-2, +7, 007, 0.1, 12345678901234567890123456789]"
            << "[1.5,0,1000,0.025,7,7,0.1,12345678901234567890123456789]"
            << "";
        // 1e-28 is the finest decimal place allowed; 1e-29 and 1e30 are rejected further down.
        QTest::newRow("smallest decimal place") << "[1e-28]"
                                                << "[0.0000000000000000000000000001]"
                                                << "";
        // An unknown escape such as \q keeps just its letter, \' is accepted, and / is written
        // back unescaped.
        QTest::newRow("escapes") << "[\"\\\"\\\\\\/\\'\\b\\f\\n\\r\\t\\u00e9\\uAC00\\q\"]"
                                 << "[\"\\\"\\\\/'\\b\\f\\n\\r\\t\u00e9\uAC00q\"]"
                                 << "";
        QTest::newRow("lone surrogate escapes stay escaped") << "[\"\\ud83d-\\ude00\"]"
                                                             << "[\"\\ud83d-\\ude00\"]"
                                                             << "";
        QTest::newRow("single-quoted string holding double quotes") << "['say \"hi\"']"
                                                                    << "[\"say \\\"hi\\\"\"]"
                                                                    << "";
        QTest::newRow("escaped quote inside a key") << "{\"a\\\"b\": 1, 'c\\'d': 2}"
                                                    << "{\"a\\\"b\": 1,\"c'd\": 2}"
                                                    << "";
        // Only an object or a list is accepted at the top level; anything else gives no value and
        // the bare Invalid JSON message.
        QTest::newRow("top-level number") << "42" << kNothing << "Invalid JSON\r\n";
        QTest::newRow("top-level string") << "\"x\"" << kNothing << "Invalid JSON\r\n";
        QTest::newRow("empty text") << "" << kNothing << "Invalid JSON\r\n";
        QTest::newRow("only an unterminated comment") << "/* {\"a\": 1}" << kNothing << "Invalid JSON\r\n";

        // When the text breaks off, values completed before the break are kept. The error names
        // the missing closer and quotes the whole input.
        QTest::newRow("cut short: only complete values are kept") << "{\"a\": 1, \"b\": [2"
                                                                  << "{\"a\": 1}"
                                                                  << "Missing ']': {\"a\": 1, \"b\": [2\r\n";
        QTest::newRow("object cut after the colon") << "{\"a\": 1, \"b\":"
                                                    << "{\"a\": 1}"
                                                    << "Missing '}': {\"a\": 1, \"b\":\r\n";
        QTest::newRow("comment left open inside an array") << "[1, /* 2]"
                                                           << "[1]"
                                                           << "Missing ']': [1, /* 2]\r\n";
        // Positions count from 1: the second key's opening quote is the tenth character, and the
        // message quotes the text from there to the end.
        QTest::newRow("repeated key keeps the first") << "{\"a\": 1, \"a\": 2}"
                                                      << "{\"a\": 1}"
                                                      << "Duplicate Key at position 10 : \"a\": 2}\r\n";
        QString manyKeys = QStringLiteral("{");
        for (int key = 1; key <= 20; ++key) manyKeys += QStringLiteral("\"k%1\": %1,").arg(key);
        // The duplicate's position is manyKeys.size() + 1, the one-based index of the character
        // after the last comma. The expected output drops that trailing comma.
        QTest::newRow("repeated key in a large object")
            << manyKeys + "\"k3\": 0}" << manyKeys.chopped(1) + "}"
            << QStringLiteral("Duplicate Key at position %1 : \"k3\": 0}\r\n").arg(manyKeys.size() + 1);
        // A bare key may not contain a blank; the failed entry is dropped and its object is
        // written as empty.
        QTest::newRow("bare key with a blank") << "{a b: 1}"
                                               << "{}"
                                               << "Invalid Key at position 2 : a b: 1}\r\n";
        QTest::newRow("quoted key without colon") << "{\"a\" 1}"
                                                  << "{}"
                                                  << "Invalid Key at position 2 : \"a\" 1}\r\n";
        // The failure is in an object inside a list. Only the list survives, because the
        // unfinished object is not kept.
        QTest::newRow("bare key running to the end") << "[{abc"
                                                     << "[]"
                                                     << "Invalid Key at position 3 : abc\r\n";
        QTest::newRow("misspelt boolean") << "{\"a\": tru}"
                                          << "{}"
                                          << "Invalid Boolean at position 7 : tru}\r\n";
        QTest::newRow("misspelt null") << "[1, nul]"
                                       << "[1]"
                                       << "Invalid null value at position 5 : nul]\r\n";
        QTest::newRow("not a number") << "[1-2]"
                                      << "[]"
                                      << "Invalid Number at position 2 : 1-2]\r\n";
        // A bare word where a value belongs is reported as an invalid number, not as a key or
        // literal error.
        QTest::newRow("bare word as a value") << "{\"a\": x}"
                                              << "{}"
                                              << "Invalid Number at position 7 : x}\r\n";
        QTest::newRow("number beyond the decimal range") << "[1e30]"
                                                         << "[]"
                                                         << "Invalid Number at position 2 : 1e30]\r\n";
        QTest::newRow("too many decimal places") << "[1e-29]"
                                                 << "[]"
                                                 << "Invalid Number at position 2 : 1e-29]\r\n";
        // A twenty-digit exponent is still reported as an invalid number at the number's start.
        QTest::newRow("huge exponent") << "[1e99999999999999999999]"
                                       << "[]"
                                       << "Invalid Number at position 2 : 1e99999999999999999999]\r\n";
        QTest::newRow("unterminated string") << "[\"abc"
                                             << "[]"
                                             << "Invalid String at position 2 : \"abc\r\n";
        // A double quote does not end a single-quoted string, so this string runs off the end and
        // the error points at its opening quote.
        QTest::newRow("unterminated single-quoted string") << "{'k': 'v\"}"
                                                           << "{}"
                                                           << "Invalid String at position 7 : 'v\"}\r\n";
        QTest::newRow("backslash at the very end") << "[\"ab\\"
                                                   << "[]"
                                                   << "Invalid String at position 2 : \"ab\\\r\n";
        // The position is that of the escape's backslash, while the string errors above point at
        // the opening quote.
        QTest::newRow("\\u with bad hex") << "[\"x\\u12G4\"]"
                                          << "[]"
                                          << "Invalid Unicode escape at position 4 : \\u12G4\"]\r\n";
        QTest::newRow("\\u cut short") << "[\"\\u12"
                                       << "[]"
                                       << "Invalid Unicode escape at position 3 : \\u12\r\n";
    }

    void parse() {
        QFETCH(QString, text);
        QFETCH(QString, written);
        QFETCH(QString, error);
        QCOMPARE(parsedText(text), written);
        // Checked on every row, including the empty text expected after a clean parse.
        QCOMPARE(gJsonError, error);
    }

    // A failed parse leaves gJsonError set; the next successful JsonParse must clear it, so the
    // variable reflects only the latest call.
    void errorIsClearedByTheNextParse() {
        JsonParse(QStringLiteral("42"));
        QVERIFY(!gJsonError.isEmpty());
        JsonParse(QStringLiteral("{}"));
        QCOMPARE(gJsonError, QString());
    }

    // The shapes the server-address cache is read through; a corrupt shape finds nothing.
    void lookups() {
        const std::optional<JsonValue> settings = JsonParse(QStringLiteral(
            "{\"ver\": 3, \"servers\": [{\"name\": \"A\", \"host\": \"10.0.0.1\"}, {\"name\": \"B\", \"host\": \"h\"}]}"));
        QVERIFY(settings);
        // toText gives the number 3 as the text "3".
        QCOMPARE(settings->item("ver").toText(), "3");
        const JsonList& servers = settings->item("servers").items();
        QCOMPARE(servers.size(), size_t(2));
        QCOMPARE(servers[1].item("host").toText(), "h");

        // item and items on a missing key or the wrong shape give a null value or an empty list,
        // so lookups can be chained without checks.
        QVERIFY(settings->item("missing").isNull());
        QVERIFY(settings->item("ver").item("name").isNull());
        QVERIFY(settings->item("ver").items().empty());
        // An object has no text of its own, so toText gives an empty string.
        QCOMPARE(servers[0].toText(), QString());
    }

    void nestingBound() {
        // 512 levels parse and write back unchanged. One more is refused at the 513th bracket, and
        // only a single empty list is left.
        QCOMPARE(parsedText(nested(512)), nested(512));
        QCOMPARE(gJsonError, QString());

        const QString tooDeep = nested(513);
        QCOMPARE(parsedText(tooDeep), "[]");
        QCOMPARE(gJsonError, "Nesting deeper than 512 levels at position 513 : " + tooDeep.sliced(512) + "\r\n");
    }

    // Inputs built to exhaust depth, memory or time; each must come back with an error set. The
    // deep ones run into the 512-level bound.
    void hostileTextsEndInAnError_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("100,000 brackets") << QString(100'000, u'[');
        QString objects;
        // Each piece opens an object and a key but gives no value, so nesting grows by one per
        // repetition.
        for (int i = 0; i < 100'000; ++i) objects += "{\"a\":";
        QTest::newRow("100,000 objects") << objects;
        QTest::newRow("100,000 mixed") << QString("[{'a':").repeated(50'000);
        QTest::newRow("long unterminated string") << "[\"" + QString(1'000'000, u'x');
        QTest::newRow("long unterminated comment") << "[/*" + QString(1'000'000, u'*');
        QTest::newRow("long bare key") << "{" + QString(1'000'000, u'k');
        QTest::newRow("long number") << "[" + QString(1'000'000, u'9') + "]";
    }

    void hostileTextsEndInAnError() {
        QFETCH(QString, text);
        JsonParse(text);
        QVERIFY(!gJsonError.isEmpty());
    }

    // A cache file cut short at any point must never pass for a complete document.
    void everyPrefixOfADocumentIsReportedIncomplete() {
        const QString document = QStringLiteral(
            "/* c */ {'ver': \"2024.1\", servers: [{\"name\": \"사내\\\"DB\", \"host\": "
            "\"10.0.0.1\"}, {'name': 'ftp', 'host': \"\\u0066tp\\\\x\"}], \"n\": [-1.5e2, "
            "true, false, null], \"e\": {}}");
        // length stops at size - 1, so every proper prefix, the empty one included, is parsed and
        // must leave an error.
        for (qsizetype length = 0; length < document.size(); ++length) {
            JsonParse(document.first(length));
            // QVERIFY2 prints the failing prefix, so a failure shows where the cut was.
            QVERIFY2(!gJsonError.isEmpty(), qPrintable(document.first(length)));
        }
        JsonParse(document);
        QCOMPARE(gJsonError, QString());
    }

    void stringify_data() {
        QTest::addColumn<JsonValue>("value");
        QTest::addColumn<QString>("written");
        QTest::newRow("empty dictionary") << JsonValue(JsonDictionary()) << "{}";
        QTest::newRow("empty list") << JsonValue(JsonList()) << "[]";
        QTest::newRow("quote and backslash")
            << JsonValue(QStringLiteral("C:\\dir\\\"a\"")) << "\"C:\\\\dir\\\\\\\"a\\\"\"";
        QTest::newRow("control characters") << JsonValue(QStringLiteral("a\tb\nc\x01")) << "\"a\\tb\\nc\\u0001\"";
        // Unpaired surrogates are written as escapes, while a valid pair stays a raw character, so
        // the text converts to UTF-8 without loss.
        QTest::newRow("lone surrogates, paired ones kept")
            << JsonValue(QChar(0xD800) + QString("x") + QChar(0xDC00) + QString("\U0001F600"))
            << "\"\\ud800x\\udc00\U0001F600\"";
        JsonDictionary keyed;
        keyed.insert(QStringLiteral("a\"b\\"), JsonValue(true));
        QTest::newRow("key with quote and backslash") << JsonValue(keyed) << "{\"a\\\"b\\\\\": true}";
    }

    void stringify() {
        QFETCH(JsonValue, value);
        QFETCH(QString, written);
        QCOMPARE(JsonStringify(value), written);
        // Whatever is written reads back as the same value, also through a UTF-8 file.
        const std::optional<JsonValue> wrapped =
            JsonParse(QString::fromUtf8(JsonStringify(JsonValue(JsonList{value})).toUtf8()));
        QVERIFY(wrapped);
        QCOMPARE(gJsonError, QString());
        // Uses JsonValue's own equality, so the value read back must be equal, not just written
        // the same way.
        QVERIFY(wrapped->items().front() == value);
    }

    // Documents already in the written form come back byte for byte.
    void roundTrip_data() {
        QTest::addColumn<QString>("document");
        QTest::newRow("address answer")
            << "{\"success\": true,\"data\": {\"ver\": \"17\",\"servers\": [{\"name\": \"사내메신저DB서버\",\"host\": \"192.168.0.10\"},{\"name\": \"ftp\",\"host\": \"ftp.example.test\"}]}}";
        QTest::newRow("mixed list")
            << "[1.25,-3,0,\"\",null,false,{\"x\": [[],{}]},\"tab\\there \\\"q\\\" back\\\\slash é 한글 😀\"]";
        // Depth 200 stays well inside the 512-level bound.
        QTest::newRow("deep") << nested(200);
    }

    void roundTrip() {
        QFETCH(QString, document);
        QCOMPARE(parsedText(document), document);
        QCOMPARE(gJsonError, QString());
    }

    void tenMegabyteDocument() {
        QString document = QStringLiteral("{\"ver\": \"1\",\"servers\": [");
        int count = 0;
        // Entries are added until the text reaches ten million characters; count ends as the
        // number of entries written.
        while (document.size() < 10'000'000) {
            if (count) document += u',';
            document += QStringLiteral("{\"name\": \"서버%1\",\"host\": \"10.%2.%3.1\",\"port\": %4}")
                            .arg(count)
                            .arg(count % 250)
                            .arg(count / 250 % 250)
                            .arg(count % 65536);
            ++count;
        }
        document += u"]}";

        const std::optional<JsonValue> parsed = JsonParse(document);
        QVERIFY(parsed);
        QCOMPARE(gJsonError, QString());
        QCOMPARE(parsed->item("servers").items().size(), size_t(count));
        // The last entry's name proves the final element was read in full.
        QCOMPARE(parsed->item("servers").items().back().item("name").toText(), QStringLiteral("서버%1").arg(count - 1));
        // The document was built in the written form, so writing the parsed value must reproduce
        // it exactly.
        QCOMPARE(JsonStringify(*parsed), document);
    }
};

QTEST_GUILESS_MAIN(TestJson)
#include "test_json.moc"

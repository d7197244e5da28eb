// The platform layer: INI files, the settings store and code page 949.
#include "core/platform/codepage.h"
#include "core/platform/profile_ini.h"
#include "core/platform/settings_store.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestPlatform : public QObject {
    Q_OBJECT
private slots:
    // Reading a file that does not exist returns the default. Writing creates the file together
    // with its missing folders a/b, and the later read matches section and key regardless of case.
    void iniReadsWithDefaultAndCreatesOnWrite() {
        QTemporaryDir dir;
        const QString file = dir.path() + "/a/b/config.ini";
        QCOMPARE(GetPrivateProfileText(file, "LPID", "user", "none"), QString("none"));
        QVERIFY(WritePrivateProfileText(file, "LPID", "nv_inhouse", "17"));
        QVERIFY(QFile::exists(file));
        QCOMPARE(GetPrivateProfileText(file, "lpid", "NV_INHOUSE"), QString("17"));
    }

    // Sections keep same-named keys apart, and section and key names compare without case. The raw
    // file therefore holds just two Width lines, one per section.
    void iniSectionsAndKeysIgnoreCase() {
        QTemporaryDir dir;
        const QString file = dir.path() + "/f.ini";
        QVERIFY(WritePrivateProfileText(file, "Main", "Width", "100"));
        QVERIFY(WritePrivateProfileText(file, "Other", "Width", "5"));
        QVERIFY(WritePrivateProfileText(file, "MAIN", "width", "200"));  // replaces, never duplicates
        QVERIFY(WritePrivateProfileText(file, "main", "Height", "50"));
        QCOMPARE(GetPrivateProfileText(file, "Main", "Width"), QString("200"));
        QCOMPARE(GetPrivateProfileText(file, "Main", "height"), QString("50"));
        QCOMPARE(GetPrivateProfileText(file, "Other", "WIDTH"), QString("5"));
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll().count("idth="), 2);
    }

    // Hangul names round-trip, and the value's own blanks and equals sign come back unchanged.
    void iniKeepsKoreanText() {
        QTemporaryDir dir;
        const QString file = dir.path() + "/k.ini";
        QVERIFY(WritePrivateProfileText(file, "제품", "즐겨찾기", "주문개발 = 값"));
        QCOMPARE(GetPrivateProfileText(file, "제품", "즐겨찾기"), QString("주문개발 = 값"));
    }

    // Each application name has its own store under the root set here. A value containing a quote
    // comes back as written, and a missing key yields the given default. The root is set back to
    // empty at the end so later tests are unaffected.
    void settingsStoreIsPerApplication() {
        QTemporaryDir dir;
        SetSettingsRoot(dir.path());
        SaveSetting("노르바 업무관리", "Config", "passwd", "x'1");
        SaveSetting("노르바공통", "Config", "passwd", "other");
        QCOMPARE(GetSetting("노르바 업무관리", "Config", "passwd"), QString("x'1"));
        QCOMPARE(GetSetting("노르바공통", "Config", "passwd"), QString("other"));
        QCOMPARE(GetSetting("노르바공통", "Config", "missing", "3"), QString("3"));
        SetSettingsRoot(QString());
    }

    // All 11172 syllables from U+AC00 to U+D7A3 encode to two bytes each and decode back to the
    // same text.
    void cp949RoundTripsEveryHangulSyllable() {
        QString all;
        for (char16_t c = 0xAC00; c <= 0xD7A3; ++c) all += QChar(c);
        const QByteArray bytes = ToCp949(all);
        QCOMPARE(bytes.size(), all.size() * 2);
        QCOMPARE(FromCp949(bytes), all);
    }

    // ASCII passes through as a single byte, while a syllable takes two.
    void cp949KnownBytes() {
        QCOMPARE(ToCp949("가A"), QByteArray("\xB0\xA1"
                                            "A"));
        QCOMPARE(ToCp949("똠"), QByteArray("\x8C\x63"));  // outside EUC-KR, inside code page 949
        QCOMPARE(FromCp949(QByteArray("\xB0\xA1")), QString("가"));
    }

    // A lone lead byte at the end and an invalid byte each decode to one U+FFFD, and the ASCII
    // after them still decodes. A character the code page lacks comes out as the question marks
    // shown.
    void cp949BadInputDoesNotCrash() {
        QCOMPARE(FromCp949(QByteArray("\xB0")), QString(QChar(0xFFFD)));  // lead byte at the end
        QCOMPARE(FromCp949(QByteArray("\xFF"
                                      "a")),
                 QString(QChar(0xFFFD)) + "a");
        QCOMPARE(ToCp949(QString::fromUtf8("\xF0\x9F\x98\x80")), QByteArray("??"));  // outside the code page
    }
};

QTEST_GUILESS_MAIN(TestPlatform)
#include "test_platform.moc"

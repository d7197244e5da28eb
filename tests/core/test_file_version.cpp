// File versions: the version resource of Windows executables, or the stamp beside a file.
#include "core/platform/file_version.h"
#include "support/pe_fixture.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Returns true only when the file opens for writing and every byte is written.
bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}
}  // namespace

class TestFileVersion : public QObject {
    Q_OBJECT
private slots:
    // PeFileVersion reads the four-part version from a Windows executable image. Any input without
    // a usable version resource gives "0", not an error.
    void versionFromBytes_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("version");

        PeFixture pe32;
        pe32.version = {1, 0, 0, 7};
        QTest::newRow("PE32") << pe32.bytes() << "1.0.0.7";

        PeFixture pe64;
        pe64.pe32Plus = true;
        pe64.version = {2, 5, 300, 65535};
        QTest::newRow("PE32+, every part at its widest") << pe64.bytes() << "2.5.300.65535";

        PeFixture noVersion;
        noVersion.versionResource = false;
        QTest::newRow("resources without a version") << noVersion.bytes() << "0";

        PeFixture noResources;
        noResources.resourceDirectory = false;
        QTest::newRow("no resources at all") << noResources.bytes() << "0";

        // The fixed version block is accepted only with its signature. A wrong value makes the
        // whole image report "0".
        PeFixture badSignature;
        badSignature.signature = 0x12345678;
        QTest::newRow("fixed information without its signature") << badSignature.bytes() << "0";

        // Two truncated copies of a good image. Reading has to stop at the end of the data and
        // report "0".
        const QByteArray whole = pe32.bytes();
        QTest::newRow("cut inside the version resource") << whole.left(whole.size() - 0x200 + 200) << "0";
        QTest::newRow("cut inside the headers") << whole.left(0x90) << "0";

        // Bytes 0x3C–0x3F of the DOS header hold the offset of the PE header, little-endian. Here
        // they point far beyond the 64 bytes that exist.
        QByteArray farOffset = whole.left(0x40);
        farOffset[0x3C] = '\xF0';
        farOffset[0x3D] = farOffset[0x3E] = farOffset[0x3F] = '\xFF';
        QTest::newRow("header offset far past the end") << farOffset << "0";

        QTest::newRow("shell script") << QByteArray("#!/bin/sh\necho 1.0.0.9\n") << "0";
        QTest::newRow("empty file") << QByteArray() << "0";
    }
    void versionFromBytes() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, version);
        QCOMPARE(PeFileVersion(bytes), version);
    }

    // A stamp applies only while the file's content is what was stamped. Rewriting the file drops
    // it back to "0". A version resource in the file itself wins over the stamp.
    void stampedVersionHoldsWhileTheFileIsUnchanged() {
        QTemporaryDir dir;
        const QString checker = dir.filePath("AutoVersionCheckerV1.exe");
        QVERIFY(writeFile(checker, "#!/bin/sh\n"));
        QCOMPARE(GetFileVersion(checker), QString("0"));
        QVERIFY(StampFileVersion(checker, "12"));
        QCOMPARE(GetFileVersion(checker), QString("12"));

        QVERIFY(writeFile(checker, "#!/bin/sh\nexit 1\n"));  // replaced by something else
        QCOMPARE(GetFileVersion(checker), QString("0"));

        PeFixture pe;
        pe.version = {1, 0, 0, 7};
        QVERIFY(writeFile(checker, pe.bytes()));
        QVERIFY(StampFileVersion(checker, "12"));
        QCOMPARE(GetFileVersion(checker), QString("1.0.0.7"));  // its own resource comes first
    }

    // A path that cannot be opened reports "0" as well.
    void missingFileHasVersionZero() {
        QCOMPARE(GetFileVersion("/nonexistent/AutoVersionCheckerV1.exe"), QString("0"));
    }
};

// Uses a QCoreApplication without a GUI, enough for file access and the temporary folder.
QTEST_GUILESS_MAIN(TestFileVersion)
#include "test_file_version.moc"

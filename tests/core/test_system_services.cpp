// Services of the operating system: its code, the MAC address, the single-instance lock and
// starting programs.
#include "core/platform/mac_address.h"
#include "core/platform/os_type_code.h"
#include "core/platform/process_launch.h"
#include "core/platform/single_instance.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using Platform = OsVersionInfo::Platform;
// Registering these types lets QTest::addColumn and QFETCH carry them as column types in the
// data-driven tests below.
Q_DECLARE_METATYPE(OsVersionInfo)
Q_DECLARE_METATYPE(QList<NetworkAdapter>)

class TestSystemServices : public QObject {
    Q_OBJECT
private slots:
    // The rows come in pairs on either side of each build boundary, such as 9x builds 3000/2999,
    // 1998/1997 and 1111/1110, and NT builds 6000/5999, 3500/3499 and 2500/2499, so a shifted
    // threshold breaks exactly one row.
    void osTypeCode_data() {
        QTest::addColumn<OsVersionInfo>("os");
        QTest::addColumn<int>("code");
        // The lambda builds OsVersionInfo in field order: platform, build, minor, workstation flag
        // and suite mask. It then appends the expected code.
        auto row = [](const char* name, Platform platform, int build, int minor, bool workstation, unsigned suite,
                      int code) {
            QTest::newRow(name) << OsVersionInfo{platform, build, minor, workstation, suite} << code;
        };
        row("Win32s", Platform::Win32s, 0, 0, true, 0, 1);
        row("9x build 3000", Platform::Windows9x, 3000, 90, true, 0, 30);
        row("9x build 2999", Platform::Windows9x, 2999, 10, true, 0, 20);
        row("9x build 1998", Platform::Windows9x, 1998, 10, true, 0, 20);
        row("9x build 1997", Platform::Windows9x, 1997, 0, true, 0, 15);
        row("9x build 1111", Platform::Windows9x, 1111, 0, true, 0, 15);
        row("9x build 1110", Platform::Windows9x, 1110, 0, true, 0, 10);
        // From build 6000 the server form always expects a higher code than the workstation of the
        // same build and minor: 100 against 80, and 105 against 90.
        row("NT 6000 minor 0 workstation", Platform::WindowsNT, 6000, 0, true, 0, 80);
        row("NT 6000 minor 0 server", Platform::WindowsNT, 6000, 0, false, 0, 100);
        row("NT 7600 minor 1 workstation", Platform::WindowsNT, 7600, 1, true, 0, 90);
        row("NT 7600 minor 1 server", Platform::WindowsNT, 7600, 1, false, 0, 105);
        row("NT 9200 minor 2 server", Platform::WindowsNT, 9200, 2, false, 0, 110);
        row("NT 9600 minor 3", Platform::WindowsNT, 9600, 3, true, 0, 999);
        row("NT 5999", Platform::WindowsNT, 5999, 2, true, 0, 70);
        row("NT 3500", Platform::WindowsNT, 3500, 2, true, 0, 70);
        // In this build range the suite mask decides. Any mask containing kSuitePersonal gives 62,
        // even with bit 256 also set, and a mask without it gives 64.
        row("NT 3499 personal", Platform::WindowsNT, 3499, 1, true, kSuitePersonal, 62);
        row("NT 2600 personal among others", Platform::WindowsNT, 2600, 1, true, kSuitePersonal | 256, 62);
        row("NT 2600 professional", Platform::WindowsNT, 2600, 1, true, 256, 64);
        row("NT 2500", Platform::WindowsNT, 2500, 1, true, 0, 64);
        row("NT 2499", Platform::WindowsNT, 2499, 0, true, 0, 50);
        // Below build 2500 the workstation flag does not change the result: the server at 2195
        // expects 50, as the workstation at 2499 does.
        row("NT 2195", Platform::WindowsNT, 2195, 0, false, 0, 50);
        row("NT 1999", Platform::WindowsNT, 1999, 0, true, 0, 40);
        // Platform::Other expects -1 whatever its build.
        row("other system", Platform::Other, 6000, 0, true, 0, -1);
    }
    void osTypeCode() {
        QFETCH(OsVersionInfo, os);
        QFETCH(int, code);
        QCOMPARE(OsTypeCode(os), code);
    }

    // GetOSTypeCode reads the running system, and the expected -1 is the code the table gives for
    // Platform::Other.
    void thisSystemIsOther() { QCOMPARE(GetOSTypeCode(), -1); }

    // Every accepted spelling normalises to twelve upper-case hex digits without separators. Five
    // bytes, a non-hex digit or a twenty-byte address all yield an empty string.
    void macAddressText_data() {
        QTest::addColumn<QString>("reported");
        QTest::addColumn<QString>("mac");
        QTest::newRow("colons, lower case") << "02:fc:0a:00:be:01"
                                            << "02FC0A00BE01";
        QTest::newRow("dashes, upper case") << "02-FC-0A-00-BE-01"
                                            << "02FC0A00BE01";
        QTest::newRow("no separators") << "02fc0a00be01"
                                       << "02FC0A00BE01";
        QTest::newRow("five bytes") << "02:fc:0a:00:be"
                                    << "";
        QTest::newRow("not hexadecimal") << "02:fc:0a:00:be:0g"
                                         << "";
        QTest::newRow("twenty-byte link address") << "80:00:02:08:fe:80:00:00:00:00:00:00:00:02:c9:03:00:0a:bc:de"
                                                  << "";
    }
    void macAddressText() {
        QFETCH(QString, reported);
        QFETCH(QString, mac);
        QCOMPARE(NormaliseMacAddress(reported), mac);
    }

    // Adapters are taken in list order. One is skipped when its third field is false or its fourth
    // is true, as the unplugged and loopback rows show. One with an empty address is skipped as
    // well.
    void macAddressAdapterChoice_data() {
        QTest::addColumn<QList<NetworkAdapter>>("adapters");
        QTest::addColumn<QString>("mac");
        const NetworkAdapter loopback{"lo", "00:00:00:00:00:00", true, true};
        const NetworkAdapter unplugged{"eth1", "62:c1:61:0d:bb:8c", false, false};
        const NetworkAdapter wired{"eth0", "02:fc:00:00:00:01", true, false};
        const NetworkAdapter wireless{"wlan0", "a4:5e:60:11:22:33", true, false};
        const NetworkAdapter tunnel{"tun0", "", true, false};
        QTest::newRow("loopback and unplugged skipped")
            << QList<NetworkAdapter>{loopback, unplugged, wired, wireless} << "02FC00000001";
        // Nothing ranks the adapters besides list order: the wireless one wins only because it
        // comes first.
        QTest::newRow("first with an address wins") << QList<NetworkAdapter>{wireless, wired} << "A45E60112233";
        QTest::newRow("adapter without hardware address skipped")
            << QList<NetworkAdapter>{tunnel, wireless} << "A45E60112233";
        QTest::newRow("none usable") << QList<NetworkAdapter>{loopback, unplugged, tunnel} << "";
    }
    void macAddressAdapterChoice() {
        QFETCH(QList<NetworkAdapter>, adapters);
        QFETCH(QString, mac);
        QCOMPARE(ChooseMacAddress(adapters), mac);
    }

    void macAddressOfThisComputer() {
        // The live lookup may yield nothing on a machine without a usable adapter, so the pattern
        // allows an empty string as well as twelve hex digits.
        QVERIFY(QRegularExpression("^([0-9A-F]{12})?$").match(GetMyMacAddress()).hasMatch());
        SetMacAddressOverride("0A1B2C3D4E5F");
        QCOMPARE(GetMyMacAddress(), QString("0A1B2C3D4E5F"));
        // Clearing the override with a null string keeps it out of later tests.
        SetMacAddressOverride(QString());
    }

    // The holder is a separate process, killed as a crash would end it.
    void instanceLockIsReleasedByACrashedHolder() {
        QTemporaryDir dir;
        const QString lockFile = dir.filePath("reqora.lock");
        // Pointing the lock at a temporary file keeps the test away from any real instance lock.
        SetInstanceLockPath(lockFile);

        QProcess holder;
        // The shell opens the lock path ($0, the argument after the script) on descriptor 9 and
        // takes a non-blocking flock on it. It prints "held" only when the lock was taken, then
        // execs sleep, so the same process keeps the descriptor and the lock.
        holder.start("bash", {"-c", "exec 9>\"$0\"; flock -n 9 && echo held && exec sleep 600", lockFile});
        // Waiting for the output guarantees the lock is held before AnotherInstanceRunning is
        // asked.
        QVERIFY(holder.waitForReadyRead(10000));
        QCOMPARE(holder.readAll(), QByteArray("held\n"));
        QVERIFY(AnotherInstanceRunning());

        // kill ends the holder without any cleanup, so the only thing that frees the lock is the
        // process ending.
        holder.kill();
        QVERIFY(holder.waitForFinished(10000));
        QVERIFY(!AnotherInstanceRunning());  // taken now
        QVERIFY(!AnotherInstanceRunning());  // and still ours
        // An outside flock -n on the same file must now fail with exit code 1, which shows this
        // process holds the lock.
        QCOMPARE(QProcess::execute("flock", {"-n", lockFile, "true"}), 1);
        SetInstanceLockPath(QString());
    }

    void startAndWaitGivesTheExitCode() {
        QTemporaryDir dir;
        // The argument "a;0" reaches the script as $1 and is written into the file "seen" in the
        // working directory. The semicolon arrives unsplit, and the script then exits with code 3.
        const auto code = StartAndWait("sh", {"-c", "printf '%s' \"$1\" > seen; exit 3", "sh", "a;0"}, dir.path());
        QCOMPARE(code, std::optional<int>(3));
        QFile seen(dir.filePath("seen"));
        QVERIFY(seen.open(QIODevice::ReadOnly));
        QCOMPARE(seen.readAll(), QByteArray("a;0"));

        QString error;
        // A program that cannot be started yields nullopt rather than an exit code, and it fills
        // the error text.
        QCOMPARE(StartAndWait(dir.filePath("missing"), {}, dir.path(), &error), std::nullopt);
        QVERIFY(!error.isEmpty());
    }

    void downloadedScriptRunsOnceMadeExecutable() {
        QTemporaryDir dir;
        const QString script = dir.filePath("tool");
        QFile file(script);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\nexit 7\n");
        file.close();
        // Without execute permission the script does not start, so nullopt comes back instead of
        // the 7 it would exit with.
        QCOMPARE(StartAndWait(script, {}, dir.path()), std::nullopt);
        QVERIFY(MakeExecutable(script));
        QCOMPARE(StartAndWait(script, {}, dir.path()), std::optional<int>(7));
    }
};

// QTEST_GUILESS_MAIN gives a QCoreApplication, which is enough for QProcess and QTemporaryDir.
QTEST_GUILESS_MAIN(TestSystemServices)
#include "test_system_services.moc"

// The two options that answer on the console, and where a package install's marker lies.
#include "core/startup/command_line.h"
#include "core/startup/package_install.h"

#include <QTest>

class TestCommandLine : public QObject {
    Q_OBJECT
private slots:
    void reply_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("fromPackage");
        QTest::addColumn<QString>("firstLine");  // empty: the program starts as usual
        // An empty expected first line means CommandLineReply returns nothing and startup goes on;
        // Qt's own options such as -platform draw no reply.
        QTest::newRow("no options") << QStringList{} << false << "";
        QTest::newRow("Qt's own options") << QStringList{"-platform", "offscreen"} << false << "";
        QTest::newRow("version") << QStringList{"--version"} << false << "reqora 1.2.3";
        // The version reply names the program and its version, adding (deb package) when installed
        // from a package.
        QTest::newRow("version of a package") << QStringList{"--version"} << true << "reqora 1.2.3 (deb package)";
        QTest::newRow("help") << QStringList{"--help"} << false << "reqora 1.2.3";
        // -h is recognised even after other options.
        QTest::newRow("short help after another option")
            << QStringList{"-platform", "xcb", "-h"} << false << "reqora 1.2.3";
    }
    void reply() {
        QFETCH(QStringList, arguments);
        QFETCH(bool, fromPackage);
        QFETCH(QString, firstLine);
        const std::optional<QString> reply = CommandLineReply(arguments, "1.2.3", fromPackage);
        QCOMPARE(reply.has_value(), !firstLine.isEmpty());
        // Only the reply's first line is compared; for help, that first line is the version line
        // as well.
        if (reply) QCOMPARE(reply->section('\n', 0, 0), firstLine);
    }

    // The help text must show the usage line and mention both options.
    void helpNamesBothOptions() {
        const QString help = CommandLineReply({"--help"}, "1.2.3", false).value_or(QString());
        QVERIFY(help.contains("사용법: reqora"));
        QVERIFY(help.contains("--version"));
        QVERIFY(help.contains("--help"));
    }

    void markerBesideTheShareFolder() {
        // The marker lies in share/reqora under the parent of the bin folder, and a trailing slash
        // on the bin path makes no difference.
        QCOMPARE(PackageMarkerPath("/usr/bin"), QString("/usr/share/reqora/installed-from-package"));
        QCOMPARE(PackageMarkerPath("/tmp/root/usr/bin/"), QString("/tmp/root/usr/share/reqora/installed-from-package"));
    }
};

QTEST_APPLESS_MAIN(TestCommandLine)
#include "test_command_line.moc"

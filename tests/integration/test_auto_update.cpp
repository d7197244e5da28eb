// The update step against the local HTTP server, with stand-in checker and file-changer
// scripts that write down how they were started.
#include "core/platform/program_folder.h"
#include "core/startup/auto_update.h"
#include "core/startup/server_globals.h"
#include "support/pe_fixture.h"
#include "support/scripted_prompts.h"
#include "support/served_files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {
// RunAutoUpdate is expected to show this message whenever the newest version cannot be read, in
// every row of unreadableVersionStopsTheStep.
const QString kCannotReadVersion = QStringLiteral("AutoVersionCheckerV1.exe의 최신버전 정보를 읽어올 수 없습니다!");
const QString kVersionFile = QStringLiteral("AutoVersionCheckerV1_lastver.txt");
const QString kDeadServer = QStringLiteral("127.0.0.1:1");  // nothing listens there

// Each stand-in appends "<argument count>:<arguments> in <folder>" to its log; the checker
// can also leave a new program file, as a real one does when it found a new version.
QByteArray checkerScript(bool leavesNewProgram) {
    // $# is the argument count and $* the arguments, so one argument "app;0" run in folder /f logs
    // "1:app;0 in /f". expectedLog builds that same line.
    QByteArray script = "#!/bin/sh\necho \"$#:$* in $(pwd)\" >> checker.log\n";
    // ${1%%;*} keeps the first argument up to its first semicolon. For "app;0" the script writes
    // New_app in its working folder.
    if (leavesNewProgram) script += "printf new > \"New_${1%%;*}\"\n";
    return script;
}
const QByteArray kFileChangerScript = "#!/bin/sh\necho \"$#:$* in $(pwd)\" >> changer.log\n";

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // Succeeds only when every byte was written; a short write counts as failure.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Only the last version field differs between images, so the served revision 99 and a local
// revision are compared on that field alone.
QByteArray peWithRevision(quint16 revision) {
    PeFixture pe;
    pe.version = {1, 0, 0, revision};
    return pe.bytes();
}

// A program folder of its own (holding the program's file) and an update folder of its own
// on the local server.
class UpdateSite {
public:
    // Points the global program folder and update server at this site and writes the program file
    // that ProgramFileName names. The destructor restores both globals, so later tests start from
    // the defaults.
    UpdateSite() {
        SetProgramFolder(folder_.path());
        gUpdateServer = served_.hostAndPath();
        write(local(ProgramFileName()), "program");
    }
    ~UpdateSite() {
        SetProgramFolder(QString());
        gUpdateServer = kDefaultUpdateServer;
    }
    QString folder() const { return folder_.path(); }
    QString local(const QString& name) const { return QDir(folder_.path()).filePath(name); }
    bool putLocal(const QString& name, const QByteArray& bytes) const { return write(local(name), bytes); }
    bool serve(const QString& name, const QByteArray& bytes) const {
        return served_.put(QStringLiteral("download/자동업데이트_v1/") + name, bytes);
    }
    QByteArray log(const QString& name) const { return readAll(local(name)); }
    QByteArray expectedLog(const QString& arguments) const {
        // The folder is written as its canonical path, to match what the script's pwd prints.
        return QStringLiteral("1:%1 in %2\n").arg(arguments, QDir(folder()).canonicalPath()).toUtf8();
    }

private:
    QTemporaryDir folder_;
    ServedFiles served_;
};
}  // namespace

class TestAutoUpdate : public QObject {
    Q_OBJECT
private slots:
    void baseUrl_data() {
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("base");
        QTest::newRow("host") << "10.1.2.3"
                              << "http://10.1.2.3/download/자동업데이트_v1/";
        QTest::newRow("address with scheme and port") << "http://127.0.0.1:18080"
                                                      << "http://127.0.0.1:18080/download/자동업데이트_v1/";
        QTest::newRow("trailing slash") << "update.local/"
                                        << "http://update.local/download/자동업데이트_v1/";
    }
    void baseUrl() {
        QFETCH(QString, server);
        QFETCH(QString, base);
        gUpdateServer = server;
        QCOMPARE(GetUpdateBaseUrl(), base);
        // Restores the default so that later tests do not inherit this row's server.
        gUpdateServer = kDefaultUpdateServer;
    }

    // With no local checker, both the checker and the file changer are downloaded. The checker
    // then runs once, with the program file name, a semicolon and 0 as its single argument.
    void missingCheckerIsDownloadedAndRun() {
        ScriptedPrompts door;
        UpdateSite site;
        QVERIFY(site.serve(kVersionFile, "3"));
        QVERIFY(site.serve(kCheckerFile, checkerScript(false)));
        QVERIFY(site.serve(kFileChangerFile, kFileChangerScript));

        QVERIFY(RunAutoUpdate(false));
        QCOMPARE(readAll(site.local(kCheckerFile)), checkerScript(false));
        QCOMPARE(readAll(site.local(kFileChangerFile)), kFileChangerScript);
        QCOMPARE(site.log("checker.log"), site.expectedLog(ProgramFileName() + ";0"));
        QVERIFY(door.allConsumed());
    }

    // localRevision is the installed checker's last version field and newest is the served version
    // text. As text "10" sorts before "9", but as numbers 10 > 9, so no download.
    void checkerVersionDecidesTheDownload_data() {
        QTest::addColumn<quint16>("localRevision");
        QTest::addColumn<QByteArray>("newest");
        QTest::addColumn<bool>("downloaded");
        QTest::newRow("older") << quint16(7) << QByteArray("8") << true;
        QTest::newRow("current") << quint16(7) << QByteArray("7") << false;
        QTest::newRow("compared as numbers, not text") << quint16(10) << QByteArray("9") << false;
        // After the byte-order mark and CR LF are stripped, the text reads as 8, which beats the
        // local 7 and causes a download.
        QTest::newRow("version text with byte-order mark and line end") << quint16(7)
                                                                        << QByteArray(
                                                                               "\xEF\xBB\xBF"
                                                                               "8\r\n")
                                                                        << true;
    }
    void checkerVersionDecidesTheDownload() {
        QFETCH(quint16, localRevision);
        QFETCH(QByteArray, newest);
        QFETCH(bool, downloaded);
        ScriptedPrompts door;
        UpdateSite site;
        QVERIFY(site.putLocal(kCheckerFile, peWithRevision(localRevision)));
        QVERIFY(site.serve(kVersionFile, newest));
        QVERIFY(site.serve(kCheckerFile, peWithRevision(99)));
        QVERIFY(site.serve(kFileChangerFile, kFileChangerScript));

        QVERIFY(AutoUpdaterSelfUpdate());
        // After a download the checker holds the served revision 99; otherwise the local image is
        // untouched. The file changer exists only when a download happened, so the two files
        // travel together.
        QCOMPARE(readAll(site.local(kCheckerFile)), peWithRevision(downloaded ? 99 : localRevision));
        QCOMPARE(QFile::exists(site.local(kFileChangerFile)), downloaded);
    }

    // A checker without a version resource (a native program, here a script) is fetched
    // once per version, not at every start.
    void checkerIsFetchedOncePerVersion() {
        ScriptedPrompts door;
        UpdateSite site;
        // Differs from the first script only by a shell comment, so the served content changes
        // while the script behaves the same.
        const QByteArray second = checkerScript(false) + "# build 4\n";
        QVERIFY(site.serve(kVersionFile, "3"));
        QVERIFY(site.serve(kCheckerFile, checkerScript(false)));
        QVERIFY(site.serve(kFileChangerFile, kFileChangerScript));
        // The first start has no local files, so it fetches the version 3 checker and file
        // changer.
        QVERIFY(RunAutoUpdate(false));
        QCOMPARE(readAll(site.local(kCheckerFile)), checkerScript(false));

        // the server's files change without a new version: this start keeps the local ones
        QVERIFY(site.serve(kCheckerFile, second));
        QVERIFY(site.serve(kFileChangerFile, "#!/bin/sh\n"));
        // The served version is still 3, so the changed server files are not fetched and the local
        // copies stay.
        QVERIFY(RunAutoUpdate(false));
        QCOMPARE(readAll(site.local(kCheckerFile)), checkerScript(false));
        QCOMPARE(readAll(site.local(kFileChangerFile)), kFileChangerScript);

        // Raising the served version to 4 makes the next start fetch both new files.
        QVERIFY(site.serve(kVersionFile, "4"));
        QVERIFY(RunAutoUpdate(false));
        QCOMPARE(readAll(site.local(kCheckerFile)), second);
        QCOMPARE(readAll(site.local(kFileChangerFile)), QByteArray("#!/bin/sh\n"));
        QCOMPARE(site.log("checker.log").count('\n'), 3);  // every start ran the checker
        QVERIFY(door.allConsumed());
    }

    void unreadableVersionStopsTheStep_data() {
        QTest::addColumn<bool>("serverUp");
        QTest::addColumn<QByteArray>("versionText");  // empty: no version file
        QTest::newRow("server down") << false << QByteArray();
        QTest::newRow("no version file") << true << QByteArray();
        QTest::newRow("blank version file") << true << QByteArray(" \r\n");
        QTest::newRow("not a number") << true << QByteArray("<html>moved</html>");
    }
    // In every row the step fails with the version message before the checker is started, so no
    // checker.log appears.
    void unreadableVersionStopsTheStep() {
        QFETCH(bool, serverUp);
        QFETCH(QByteArray, versionText);
        ScriptedPrompts door;
        door.expectMessage(kCannotReadVersion);
        UpdateSite site;
        QVERIFY(site.putLocal(kCheckerFile, checkerScript(false)));
        // An empty versionText serves nothing, so the request finds no version file.
        if (!versionText.isEmpty()) QVERIFY(site.serve(kVersionFile, versionText));
        if (!serverUp) gUpdateServer = kDeadServer;

        QVERIFY(!RunAutoUpdate(false));
        QCOMPARE(door.lastText(), kCannotReadVersion);
        QVERIFY(door.allConsumed());
        QVERIFY(!QFile::exists(site.local("checker.log")));
    }

    void failedDownloadSkipsTheChecker_data() {
        QTest::addColumn<bool>("checkerServed");
        QTest::addColumn<bool>("fileChangerServed");
        QTest::newRow("checker missing on the server") << false << true;
        QTest::newRow("file changer missing on the server") << true << false;
    }
    // The local checker is a script with no version resource, so it counts as 0 and the served
    // version 5 calls for a download. A missing file on the server fails the step before the
    // checker runs.
    void failedDownloadSkipsTheChecker() {
        QFETCH(bool, checkerServed);
        QFETCH(bool, fileChangerServed);
        ScriptedPrompts door;
        UpdateSite site;
        QVERIFY(site.putLocal(kCheckerFile, checkerScript(false)));  // no version: counts as 0
        QVERIFY(site.serve(kVersionFile, "5"));
        if (checkerServed) QVERIFY(site.serve(kCheckerFile, checkerScript(true)));
        if (fileChangerServed) QVERIFY(site.serve(kFileChangerFile, kFileChangerScript));

        QVERIFY(!RunAutoUpdate(false));
        // The checker file holds either the old script or the whole downloaded one. When only the
        // file changer is missing, the new checker has already been kept.
        QCOMPARE(readAll(site.local(kCheckerFile)), checkerScript(checkerServed));  // never half written
        QVERIFY(!QFile::exists(site.local("checker.log")));
        // The checker never ran, so no new program file was left.
        QVERIFY(!QFile::exists(site.local(kNewProgramPrefix + ProgramFileName())));
    }

    void secondInstanceSkipsTheSelfUpdateButRunsTheChecker() {
        ScriptedPrompts door;  // the dead server would otherwise bring up the version message
        UpdateSite site;
        gUpdateServer = kDeadServer;
        QVERIFY(site.putLocal(kCheckerFile, checkerScript(false)));  // not executable yet

        // Passing true skips the version check, so the dead server is never asked. The checker,
        // written without execute permission, is still started with "<program>;0".
        QVERIFY(RunAutoUpdate(true));
        QCOMPARE(site.log("checker.log"), site.expectedLog(ProgramFileName() + ";0"));
    }

    void withoutTheProgramFileTheCheckerIsNotRun() {
        ScriptedPrompts door;
        UpdateSite site;
        // Without the program file, RunAutoUpdate still returns true but does not start the
        // checker.
        QVERIFY(QFile::remove(site.local(ProgramFileName())));
        QVERIFY(site.putLocal(kCheckerFile, checkerScript(true)));

        QVERIFY(RunAutoUpdate(true));
        QVERIFY(!QFile::exists(site.local("checker.log")));
    }

    void missingCheckerIsReported() {
        ScriptedPrompts door;
        door.expectMessage("in procedure RunAutoUpdate of Module modAutoUpdateV1_Launcher");
        UpdateSite site;

        // With no checker in the folder, the run fails and reports an error text that names the
        // procedure and module.
        QVERIFY(!RunAutoUpdate(true));
        QVERIFY(door.lastText().startsWith("Error 53 ("));
        QVERIFY(door.allConsumed());
    }

    void newProgramHandsOverToTheFileChanger() {
        ScriptedPrompts door;
        door.expectEnd();
        UpdateSite site;
        QVERIFY(site.putLocal(kCheckerFile, checkerScript(true)));
        QVERIFY(site.putLocal(kFileChangerFile, kFileChangerScript));  // not executable yet

        // The checker leaves New_<program>, so the run ends the program, starts the file changer
        // and returns false.
        QVERIFY(!RunAutoUpdate(true));
        QVERIFY(door.programEnded());
        QVERIFY(door.allConsumed());
        const QString program = ProgramFileName();
        // QTRY_COMPARE polls, because the file changer's log may appear only after RunAutoUpdate
        // has returned. The argument pairs the program with its new file:
        // "<program>;New_<program>".
        QTRY_COMPARE(site.log("changer.log"), site.expectedLog(program + ";New_" + program));
    }

    void newProgramWithoutFileChangerOpensTheFolderAndEnds() {
        ScriptedPrompts door;
        // Without a file changer, a message is shown, the program folder is opened and the program
        // ends.
        door.expectMessage("파일교체 프로그램을 찾을 수 없습니다.").expectEnd();
        UpdateSite site;
        QVERIFY(site.putLocal(kCheckerFile, checkerScript(true)));

        QVERIFY(!RunAutoUpdate(true));
        QVERIFY(door.programEnded());
        QVERIFY(door.allConsumed());
        QCOMPARE(door.openedPaths(), QStringList{site.folder()});
    }
};

QTEST_GUILESS_MAIN(TestAutoUpdate)
#include "test_auto_update.moc"

// The running-copy check across real processes: this executable, started with
// --run-as-copy, is one copy of the program that holds on until its input closes.
#include "core/platform/single_instance.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

namespace {
const char* kRunAsCopy = "--run-as-copy";

// Checks for other copies like the program's start does, says what it found, and runs on
// until its input closes.
int runAsCopy(const char* lockPath) {
    SetInstanceLockPath(QString::fromLocal8Bit(lockPath));
    std::puts(AnotherInstanceRunning() ? "another" : "alone");
    std::fflush(stdout);
    while (std::getchar() != EOF) {
    }
    return 0;
}
}  // namespace

class TestSingleInstance : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;

    // Starts one copy and returns what its check found; the copy keeps running.
    QByteArray startCopy(QProcess& copy) {
        copy.start(QCoreApplication::applicationFilePath(), {kRunAsCopy, dir_.filePath("reqora.lock")});
        if (!copy.waitForReadyRead(10000)) return "(no answer)";
        return copy.readLine().trimmed();
    }
    static bool endCopy(QProcess& copy) {
        copy.closeWriteChannel();
        return copy.waitForFinished(10000) && copy.exitCode() == 0;
    }

private slots:
    void everyRunningCopyCounts() {
        QProcess first, second, third, fourth;
        QCOMPARE(startCopy(first), QByteArray("alone"));
        QCOMPARE(startCopy(second), QByteArray("another"));  // the user went on with "예"
        QVERIFY(endCopy(first));
        QCOMPARE(startCopy(third), QByteArray("another"));  // the second still runs
        QVERIFY(endCopy(second));
        QVERIFY(endCopy(third));
        QCOMPARE(startCopy(fourth), QByteArray("alone"));  // nothing is left behind
        QVERIFY(endCopy(fourth));
    }
};

int main(int argc, char** argv) {
    if (argc == 3 && qstrcmp(argv[1], kRunAsCopy) == 0) return runAsCopy(argv[2]);
    QCoreApplication app(argc, argv);
    TestSingleInstance test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_single_instance.moc"

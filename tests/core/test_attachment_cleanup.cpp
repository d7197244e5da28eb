// The attachment clean-up's choice of files: completed rows only, every filled slot.
#include "core/attachments/attachment_cleanup.h"

#include <QTest>

// QTest data columns need these list types registered as metatypes.
Q_DECLARE_METATYPE(QList<CleanupListRow>)
Q_DECLARE_METATYPE(QList<CleanupFile>)

class TestAttachmentCleanup : public QObject {
    Q_OBJECT
private slots:
    void completedRowFiles_data() {
        QTest::addColumn<QList<CleanupListRow>>("rows");
        QTest::addColumn<QList<CleanupFile>>("files");
        const QString done = QStringLiteral("작업완료");
        QTest::newRow("no rows") << QList<CleanupListRow>{} << QList<CleanupFile>{};
        // Empty slots are skipped, and each file keeps the slot number it came from, so slots 1
        // and 3 stay 1 and 3.
        QTest::newRow("completed, every filled slot in order")
            << QList<CleanupListRow>{{1, 10, done, {"10-1-a.txt", "", "10-3-c.png"}}}
            << QList<CleanupFile>{{1, 10, 1, "10-1-a.txt"}, {1, 10, 3, "10-3-c.png"}};
        // Any status other than the completed text, an empty one included, keeps every file of its
        // row.
        QTest::newRow("open rows keep their files")
            << QList<CleanupListRow>{{1, 11, "작업예정", {"11-1-a.txt", "", ""}},
                                     {2, 12, "작업보류", {"", "12-2-b.txt", ""}},
                                     {3, 13, "", {"13-1-x.txt", "", ""}}}
            << QList<CleanupFile>{};
        // Files come out in row order and, within a row, in slot order.
        QTest::newRow("completed among open, in row order")
            << QList<CleanupListRow>{{1, 20, done, {"", "20-2-b.txt", ""}},
                                     {2, 21, "미정", {"21-1-a.txt", "", ""}},
                                     {3, 22, done, {"22-1-a.txt", "22-2-b.txt", "22-3-c.txt"}}}
            << QList<CleanupFile>{{1, 20, 2, "20-2-b.txt"},
                                  {3, 22, 1, "22-1-a.txt"},
                                  {3, 22, 2, "22-2-b.txt"},
                                  {3, 22, 3, "22-3-c.txt"}};
        // A trailing space or a shorter prefix of the completed text does not count as completed,
        // so the match is exact.
        QTest::newRow("the status must read exactly so")
            << QList<CleanupListRow>{{1, 30, done + " ", {"30-1-a.txt", "", ""}},
                                     {2, 31, "작업", {"31-1-a.txt", "", ""}}}
            << QList<CleanupFile>{};
        // A completed row whose slots are all empty yields nothing.
        QTest::newRow("completed without files")
            << QList<CleanupListRow>{{1, 40, done, {"", "", ""}}} << QList<CleanupFile>{};
    }
    void completedRowFiles() {
        QFETCH(QList<CleanupListRow>, rows);
        QFETCH(QList<CleanupFile>, files);
        QCOMPARE(CompletedRowFiles(rows), files);
    }
};

// Runs the tests without creating an application object.
QTEST_APPLESS_MAIN(TestAttachmentCleanup)
#include "test_attachment_cleanup.moc"

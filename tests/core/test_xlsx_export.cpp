// The spreadsheet export: texts beyond a cell's limit are cut and counted, and a workbook
// that cannot be written whole never takes the place of the chosen file.
#include "core/support/xlsx_export.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The lengths of the texts of the first sheet, read back from the file.
QList<int> sheetTextLengths(const QString& path) {
    QProcess python;
    python.start("/usr/bin/python3", {"-c",
                                      "import sys, zipfile, re, html\n"
                                      "z = zipfile.ZipFile(sys.argv[1])\n"
                                      "for n in ('xl/sharedStrings.xml', 'xl/worksheets/sheet1.xml'):\n"
                                      "    if n in z.namelist():\n"
                                      "        for t in re.findall(r'<t[^>]*>(.*?)</t>', z.read(n).decode(), re.S):\n"
                                      "            print(len(html.unescape(t).encode('utf-16-le')) // 2)\n",
                                      path});
    QList<int> lengths;
    if (!python.waitForFinished(30000) || python.exitCode() != 0) return lengths;
    for (const QByteArray& line : python.readAllStandardOutput().split('\n'))
        if (!line.isEmpty()) lengths << line.toInt();
    return lengths;
}

XlsxTable oneColumn(const QStringList& texts) {
    XlsxTable table;
    table.rows = int(texts.size()) - 1;
    table.cols = 1;
    table.cell = [texts](int row, int) { return XlsxCell{texts.value(row), {}, {}, false, {}}; };
    return table;
}

}  // namespace

class TestXlsxExport : public QObject {
    Q_OBJECT
private slots:
    void longTextsAreCutAndCounted() {
        QTemporaryDir dir;
        const QString path = dir.filePath("목록.xlsx");
        const QString mixed = QString(10000, QChar(0xAC00)) + QString(30000, 'a');  // 40,000 characters
        const QString limit(kXlsxMaxCellText, 'b');
        QString pairAtTheLimit(kXlsxMaxCellText - 1, 'c');
        pairAtTheLimit += QString::fromUtf8("😀") + "tail";  // a surrogate pair across the limit
        QString error;
        int cut = -1;
        QVERIFY2(WriteXlsx(path, "Sheet1", oneColumn({"제목", mixed, limit, "짧은 글", pairAtTheLimit}), &error, &cut),
                 qPrintable(error));
        QCOMPARE(cut, 2);
        QList<int> lengths = sheetTextLengths(path);
        std::sort(lengths.begin(), lengths.end());
        QCOMPARE(lengths, (QList<int>{2, 4, kXlsxMaxCellText - 1, kXlsxMaxCellText, kXlsxMaxCellText}));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"목록.xlsx"});
    }

    // A row beyond the sheet's last one cannot be written: the export stops, says where,
    // and the file that was there stays as it was, with no half file beside it.
    void writeErrorKeepsTheOldFile() {
        QTemporaryDir dir;
        const QString path = dir.filePath("목록.xlsx");
        {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("old export");
        }
        XlsxTable table;
        table.rows = 1048576;  // the header row and 1,048,576 data rows: one row too many
        table.cols = 1;
        table.cell = [](int row, int) {
            return XlsxCell{row == 0 || row == 1048576 ? QString("x") : QString(), {}, {}, false, {}};
        };
        QString error;
        int cut = -1;
        QVERIFY(!WriteXlsx(path, "Sheet1", table, &error, &cut));
        QVERIFY2(error.contains("row 1048577"), qPrintable(error));
        QCOMPARE(cut, 0);
        QFile old(path);
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("old export"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"목록.xlsx"});
    }

    void missingFolderIsAnError() {
        QTemporaryDir dir;
        QString error;
        QVERIFY(!WriteXlsx(dir.filePath("missing/x.xlsx"), "Sheet1", oneColumn({"a"}), &error));
        QVERIFY(!error.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestXlsxExport)
#include "test_xlsx_export.moc"

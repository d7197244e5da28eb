// Every statistics sheet saved from its popup menu as an .xlsx workbook, read back: the
// same cells as the sheet, the totals row with its colour and boldness, the rates in
// their percentage format; a failed save is reported, never silent.
#include "core/platform/clock.h"
#include "core/stats/summary_sheet_export.h"
#include "core/stats/summary_sheet_layout.h"
#include "core/support/r1c1_formula.h"
#include "gui/main_window/frm_main.h"
#include "gui/widgets/spread_grid.h"
#include "gui/widgets/spread_utils.h"
#include "support/fixture_test.h"
#include "support/main_window_fixture.h"
#include "support/scripted_prompts.h"
#include "support/xlsx_read_back.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDateEdit>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Opens the grid's popup at viewport point (5, 5). sendEvent delivers it at once, so the scripted
// menu answer is used up before this returns.
void rightClick(SpreadGrid& grid) {
    QWidget* viewport = grid.viewport();
    const QPoint at(5, 5);
    QContextMenuEvent press(QContextMenuEvent::Mouse, at, viewport->mapToGlobal(at));
    QApplication::sendEvent(viewport, &press);
}

}  // namespace

// Each sheet is filled, saved through its popup into a temporary folder, then read back with
// ReadXlsxBack and compared cell by cell.
class TestFrmMainStatsExport : public FixtureTest {
    Q_OBJECT

    // Loaded but not shown: the first showing's overdue question stays out of these tests.
    std::unique_ptr<FrmMain> openWindow(const QString& user) { return fixture->OpenUnshownMainWindow(user); }

private slots:
    // The sheet index and the filling action are equal except for the waiting sheet, 6, which
    // action 7 fills.
    void sheetSavesAsWorkbook_data() {
        QTest::addColumn<int>("sheet");
        QTest::addColumn<int>("action");
        QTest::newRow("status by developer") << 0 << 0;
        QTest::newRow("status by requester") << 1 << 1;
        QTest::newRow("status by product") << 2 << 2;
        QTest::newRow("in-house tests") << 3 << 3;
        QTest::newRow("developer") << 4 << 4;
        QTest::newRow("monthly") << 5 << 5;
        QTest::newRow("waiting") << 6 << 7;
    }
    // A consultant, who may not export the request list, saves a sheet all the same.
    void sheetSavesAsWorkbook() {
        QFETCH(int, sheet);
        QFETCH(int, action);
        QTemporaryDir dir;
        ScriptedPrompts prompts;
        auto w = openWindow(QStringLiteral("tlm"));
        QVERIFY(w);
        w->dpTerm[4]->setDate(Today().addDays(-400));
        w->btnSum_Click(action);
        SpreadGrid& grid = *w->spSum[sheet];
        QVERIFY(grid.MaxRows() >= 3);

        const QString file = dir.filePath(QStringLiteral("시트.xlsx"));
        prompts.expectPopup(50).expectSaveFile(file);
        rightClick(grid);
        QVERIFY(prompts.allConsumed());
        QVERIFY(prompts.transcript().join(QLatin1Char('\n')).contains(QStringLiteral("50엑셀로 저장")));

        const XlsxReadBack book = ReadXlsxBack(file);
        QVERIFY2(book.error.isEmpty(), qPrintable(book.error));
        QCOMPARE(book.sheetName, SummarySheetTitle(sheet));
        // The book has one more row than MaxRows because grid row 0, the header, is written too.
        // Grid columns from 1 map to book columns from 0.
        QCOMPARE(book.rows, grid.MaxRows() + 1);
        QCOMPARE(book.cols, grid.MaxCols());
        const QList<int> rates = SummarySheetRateColumns(sheet);
        for (int row = 0; row <= grid.MaxRows(); ++row) {
            for (int col = 1; col <= grid.MaxCols(); ++col) {
                const XlsxReadCell cell = book.at(col - 1, row);
                const QString where = QStringLiteral("row %1 col %2").arg(row).arg(col);
                const QString text = grid.Text(col, row);
                QCOMPARE(cell.number ? FormatFormulaNumber(cell.value) : cell.text, text);
                const bool number = FormulaValue::ofCellText(text).kind == FormulaValue::Number;
                QVERIFY2(cell.number == number, qPrintable(where));
                const QColor back = grid.BackColor(col, row);
                // Data rows must carry the grid's background, with white written as no fill (an
                // empty QColor). The header row's fill is not checked.
                if (row > 0) QCOMPARE(cell.fill, back == Qt::white ? QColor() : back);
                QCOMPARE(cell.bold, row == 0 || grid.Bold(col, row));
                const bool rate = row > 0 && rates.contains(col);
                // Only rate columns in data rows carry the "0.0%" format; other numbers carry
                // none.
                if (cell.number) QCOMPARE(cell.numberFormat, rate ? QStringLiteral("0.0%") : QString());
            }
        }
        const int last = grid.MaxRows();
        // When the last row is the totals row, its label in column 1 and its colour and boldness
        // in column 2 are checked again against the shared constants.
        if (grid.RowTag(last) == kGrandTotalTag) {
            QCOMPARE(book.at(0, last).text, kSummaryTotalLabel);
            QCOMPARE(book.at(1, last).fill, kSummaryTotalColor);
            QVERIFY(book.at(1, last).bold);
        }
    }

    // Saving into a folder that does not exist must bring up the scripted warning and write
    // nothing. A cancelled dialog, given an empty path, must ask nothing further.
    void failedSaveWarns() {
        QTemporaryDir dir;
        ScriptedPrompts prompts;
        auto w = openWindow(QStringLiteral("tlm"));
        QVERIFY(w);
        w->btnSum_Click(5);
        const QString nowhere = dir.filePath(QStringLiteral("없는 폴더/월별 실적.xlsx"));
        prompts.expectPopup(50).expectSaveFile(nowhere).expectMessage(
            QStringLiteral("엑셀 파일을 저장하지 못했습니다."));
        rightClick(*w->spSum[kSheetMonthly]);
        QVERIFY(prompts.allConsumed());
        QVERIFY(!QFile::exists(nowhere));

        prompts.expectPopup(50).expectSaveFile(QString());  // the dialog cancelled: nothing more
        rightClick(*w->spSum[kSheetMonthly]);
        QVERIFY(prompts.allConsumed());
    }
};

QTEST_MAIN(TestFrmMainStatsExport)
#include "test_frm_main_stats_export.moc"

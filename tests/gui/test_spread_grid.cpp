/*
 * Drives SpreadGrid and its free helpers only through their public calls, then checks the results
 * through the grid's own getters and through its Qt model and headers. Grid rows and columns are
 * 1-based, with row 0 holding the column headers, while the Qt model and header sections are
 * 0-based, so grid cell (2, 10) is model index (9, 1). Each test builds its own grid, often with
 * fill. ModelSpies counts what the model publishes to its views, which is how the redraw switch is
 * checked.
 */
#include "gui/widgets/spread_grid.h"
#include "gui/widgets/spread_utils.h"
#include "support/scripted_prompts.h"

#include <QFile>
#include <QHeaderView>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Spies on every signal by which a model tells its views about changes.
struct ModelSpies {
    // The spies attach at construction, so only signals sent after that point count; total adds
    // all five counts, so zero means nothing at all was published.
    explicit ModelSpies(QAbstractItemModel* m)
        : dataChanged(m, &QAbstractItemModel::dataChanged),
          headerChanged(m, &QAbstractItemModel::headerDataChanged),
          reset(m, &QAbstractItemModel::modelReset),
          rowsInserted(m, &QAbstractItemModel::rowsInserted),
          layoutChanged(m, &QAbstractItemModel::layoutChanged) {}
    int total() const {
        return int(dataChanged.count() + headerChanged.count() + reset.count() + rowsInserted.count() +
                   layoutChanged.count());
    }
    QSignalSpy dataChanged, headerChanged, reset, rowsInserted, layoutChanged;
};

// Reads rows 1 through MaxRows and leaves out header row 0, so a whole column can be compared in
// one QCOMPARE.
QStringList column(const SpreadGrid& grid, int col) {
    QStringList texts;
    for (int row = 1; row <= grid.MaxRows(); ++row) texts << grid.Text(col, row);
    return texts;
}

QStringList headers(const SpreadGrid& grid) {
    QStringList texts;
    for (int col = 1; col <= grid.MaxCols(); ++col) texts << grid.Text(col, 0);
    return texts;
}

// A grid of `values` in column 1 and row-header tags by row ("" = none).
void fill(SpreadGrid& grid, const QStringList& values, const QStringList& tags = {}) {
    // The grid always gets two columns, though only column 1 is filled; if tags is shorter than
    // values, the later rows keep no tag.
    grid.SetMaxCols(2);
    grid.SetMaxRows(int(values.size()));
    for (int row = 1; row <= values.size(); ++row) {
        grid.SetText(1, row, values[row - 1]);
        if (row <= tags.size()) grid.SetRowTag(row, tags[row - 1]);
    }
}

}  // namespace

class TestSpreadGrid : public QObject {
    Q_OBJECT

private slots:
    // While redraw is off, writes land in the grid but the model keeps the state it last
    // published. Turning redraw back on must then send exactly one modelReset, after which all 300
    // rows, the colours, the hidden row and the active cell show at once.
    void redrawOffWritesSilentlyAndPublishesOnce() {
        SpreadGrid grid;
        grid.resize(500, 300);
        grid.show();
        grid.SetMaxCols(5);
        ModelSpies spies(grid.model());

        grid.SetRedraw(false);
        grid.SetMaxRows(0);
        grid.SetMaxRows(300);
        for (int row = 1; row <= 300; ++row) {
            for (int col = 1; col <= 5; ++col) grid.SetText(col, row, QStringLiteral("r%1c%2").arg(row).arg(col));
            grid.SetForeColor(2, row, Qt::blue);
            grid.SetBackColor(4, row, Qt::yellow);
        }
        grid.SetRowHidden(7, true);
        grid.SetActiveCell(3, 250);
        QCOMPARE(spies.total(), 0);
        QCOMPARE(grid.model()->rowCount(), 0);  // views still see what they were last told

        grid.SetRedraw(true);
        QCOMPARE(spies.reset.count(), 1);
        QCOMPARE(spies.total(), 1);
        QCOMPARE(grid.model()->rowCount(), 300);
        QCOMPARE(grid.model()->index(9, 1).data().toString(), QStringLiteral("r10c2"));
        QCOMPARE(grid.model()->index(9, 1).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::blue));
        QCOMPARE(grid.model()->index(9, 3).data(Qt::BackgroundRole).value<QColor>(), QColor(Qt::yellow));
        // Hidden grid row 7 is header section 6.
        QVERIFY(grid.verticalHeader()->isSectionHidden(6));
        // Active cell (3, 250) is model index (249, 2).
        QCOMPARE(grid.currentIndex(), grid.model()->index(249, 2));

        // Re-reading one row in place: one dataChanged, the active cell stays.
        grid.SetRedraw(false);
        // The arguments are first column, first row, last column, last row, so this clears columns
        // 1 to 5 of row 5 only. The later checks on cell (2, 5) show its text emptied and its
        // foreground back to black.
        grid.ClearRange(1, 5, 5, 5);
        grid.SetText(1, 5, QStringLiteral("again"));
        // The total is still the single earlier reset: nothing is published while redraw is off.
        QCOMPARE(spies.total(), 1);
        grid.SetRedraw(true);
        // A change confined to one row comes out as one dataChanged, not a second reset.
        QCOMPARE(spies.dataChanged.count(), 1);
        QCOMPARE(spies.reset.count(), 1);
        QCOMPARE(grid.Text(2, 5), QString());
        QCOMPARE(grid.ForeColor(2, 5), QColor(Qt::black));
        QCOMPARE(grid.ActiveRow(), 250);
        QVERIFY(grid.verticalHeader()->isSectionHidden(6));
    }

    // Column 3 and row 3 lie outside the 2×2 grid, and so does a whole-row colour on row 9; none
    // of these writes lands or grows the grid. FindRow gives the 1-based row of an exact match, or
    // -1 when there is none.
    void writesOutsideTheGridAreIgnored() {
        SpreadGrid grid;
        fill(grid, {"a", "b"});
        grid.SetText(3, 1, "x");
        grid.SetText(1, 3, "x");
        grid.SetBackColor(-1, 9, Qt::red);
        QCOMPARE(grid.Text(3, 1), QString());
        QCOMPARE(column(grid, 1), QStringList({"a", "b"}));
        QCOMPARE(grid.FindRow(1, "b"), 2);
        QCOMPARE(grid.FindRow(1, "zz"), -1);
    }

    void sortsByTwoKeysAndRowsKeepTheirCells() {
        SpreadGrid grid;
        grid.SetMaxCols(3);
        const QList<QStringList> rows = {
            {"B", "9", "r1"}, {"A", "10", "r2"}, {"B", "10", "r3"}, {"A", "9", "r4"}, {"", "5", "r5"}};
        grid.SetMaxRows(int(rows.size()));
        for (int r = 1; r <= rows.size(); ++r)
            for (int c = 1; c <= 3; ++c) grid.SetText(c, r, rows[r - 1][c - 1]);
        grid.SetRowTag(3, kSubtotalTag);
        grid.SetBackColor(-1, 3, Qt::green);

        // Each key is a column and an ascending flag: column 1 ascending, then column 2
        // descending, over rows 1 to MaxRows. A rows: 10 before 9 gives r2, r4; B rows: r3 (10)
        // before r1 (9).
        grid.SortRows(1, grid.MaxRows(), {{1, true}, {2, false}});
        QCOMPARE(column(grid, 3), QStringList({"r5", "r2", "r4", "r3", "r1"}));  // blank first, 10 > 9 as numbers
        // r3 started on row 3 and ends on row 4, and its tag and whole-row colour move with it.
        QCOMPARE(grid.RowTag(4), kSubtotalTag);
        QCOMPARE(grid.BackColor(2, 4), QColor(Qt::green));
    }

    void formulasFollowTheirCells() {
        SpreadGrid grid;
        grid.SetMaxCols(4);
        grid.SetMaxRows(2);
        // In R1C1 notation, a bare R or C means the cell's own row or column, so column 3 adds
        // columns 1 and 2 of its own row and column 4 divides column 2 by column 1.
        grid.SetColFormula(3, "SUM(RC1:RC2)");
        grid.SetColFormula(4, "RC2/RC1");
        grid.SetText(1, 1, "4");
        grid.SetText(2, 1, "2");
        grid.SetText(1, 2, "x");
        grid.SetText(2, 2, "3");
        QCOMPARE(column(grid, 3), QStringList({"6", "3"}));
        // Row 1: 4 + 2 = 6 and 2 / 4 = 0.5. Row 2: the text x adds nothing to the sum, giving 3,
        // but dividing by it yields #VALUE!.
        QCOMPARE(column(grid, 4), QStringList({"0.5", "#VALUE!"}));

        // Formulas recompute on each write: 0 + 2 = 2, and 2 / 0 gives #DIV/0!.
        grid.SetText(1, 1, "0");
        QCOMPARE(grid.Text(3, 1), QStringLiteral("2"));
        QCOMPARE(grid.Text(4, 1), QStringLiteral("#DIV/0!"));

        // This appends row 3 as a total row with its label in column 1. SetColSumFormula then puts
        // the sum of rows 1 and 2 of column 2 into that row: 2 + 3 = 5. After row 2 becomes 10,
        // the total reads 12.
        AddTotalRow(&grid, 1, true, QStringLiteral("[합계]"), QColor(224, 240, 224), -1);
        SetColSumFormula(&grid, 2, false, -1);
        QCOMPARE(grid.Text(2, 3), QStringLiteral("5"));
        QCOMPARE(grid.Text(3, 3), QStringLiteral("5"));  // the column formula reaches the new row too
        grid.SetText(2, 2, "10");
        QCOMPARE(grid.Text(2, 3), QStringLiteral("12"));

        grid.SetCellFormula(1, 1, "RC1+1");  // refers to itself
        QCOMPARE(grid.Text(1, 1), QStringLiteral("#CIRC!"));
    }

    // Row -1 targets the last row, which sums every row above it. An inner row sums every other
    // row, split into two ranges around itself. A row beyond MaxRows, or a grid with no rows, gets
    // no formula.
    void sumFormulaTexts_data() {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("formula");
        QTest::newRow("last row") << 5 << -1 << "SUM(R1C2:R4C2)";
        QTest::newRow("first row") << 5 << 1 << "SUM(R2C2:R5C2)";
        QTest::newRow("inner row") << 5 << 3 << "SUM(R1C2:R2C2)+SUM(R4C2:R5C2)";
        QTest::newRow("beyond the rows") << 5 << 6 << "";
        QTest::newRow("no rows") << 0 << -1 << "";
    }
    void sumFormulaTexts() {
        QFETCH(int, rows);
        QFETCH(int, row);
        QFETCH(QString, formula);
        SpreadGrid grid;
        grid.SetMaxCols(2);
        grid.SetMaxRows(rows);
        SetColSumFormula(&grid, 2, false, row);
        QString written;
        // The formulas of column 2 are joined across every row, header included, so the check also
        // proves that no other cell received a formula.
        for (int r = 0; r <= grid.MaxRows(); ++r) written += grid.CellFormula(2, r);
        QCOMPARE(written, formula);
    }

    // With true, the computed value is written instead of a formula. Row 1: 1 + 2 + 10 + 5 = 18,
    // leaving out the subtotal 3 but counting the grand total 10. Row 2: 1 + 4 = 5, skipping the
    // subtotal and grand-total rows.
    void valueTotals_data() {
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QStringList>("tags");
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("after");
        const QString sub = kSubtotalTag, grand = kGrandTotalTag;
        QTest::newRow("last row skips subtotals, counts grand totals")
            << QStringList{"1", "2", "3", "10", "5", ""} << QStringList{"", "", sub, grand, "", ""} << -1
            << QStringList{"1", "2", "3", "10", "5", "18"};
        QTest::newRow("inner row skips both")
            << QStringList{"1", "", "4", "5", "100"} << QStringList{"", grand, "", sub, grand} << 2
            << QStringList{"1", "5", "4", "5", "100"};
        QTest::newRow("untagged inner row leaves itself out")
            << QStringList{"1", "7", "4"} << QStringList{} << 2 << QStringList{"1", "5", "4"};
        QTest::newRow("texts count nothing")
            << QStringList{"a", "2.5", ""} << QStringList{} << -1 << QStringList{"a", "2.5", "2.5"};
        QTest::newRow("row beyond the count") << QStringList{"1", "2"} << QStringList{} << 3 << QStringList{"1", "2"};
    }
    void valueTotals() {
        QFETCH(QStringList, values);
        QFETCH(QStringList, tags);
        QFETCH(int, row);
        QFETCH(QStringList, after);
        SpreadGrid grid;
        fill(grid, values, tags);
        SetColSumFormula(&grid, 1, true, row);
        QCOMPARE(column(grid, 1), after);
    }

    void totalRowAppendedAndInserted() {
        SpreadGrid grid;
        fill(grid, {"a", "b", "c"});
        grid.SetRowHeight(3, 40);
        // Row 9 lies beyond the three rows, so nothing is added.
        AddTotalRow(&grid, 1, true, "[합계]", QColor(224, 240, 224), 9);
        QCOMPARE(grid.MaxRows(), 3);

        // Row -1 appends row 4 with the label in column 2, a grand-total tag, the given colour,
        // locked cells and bold on every column except 0, and the height of the row above (row 3,
        // 40).
        AddTotalRow(&grid, 2, true, "[합계]", QColor(224, 240, 224), -1);
        QCOMPARE(grid.MaxRows(), 4);
        QCOMPARE(grid.Text(2, 4), QStringLiteral("[합계]"));
        QCOMPARE(grid.RowTag(4), kGrandTotalTag);
        QCOMPARE(grid.BackColor(1, 4), QColor(224, 240, 224));
        QVERIFY(grid.Locked(2, 4) && grid.Bold(1, 4) && !grid.Bold(0, 4));
        QCOMPARE(grid.RowHeight(4), 40);  // from the row above

        // Inserting at row 2 pushes a, b, c and the earlier total row down by one, so the old row
        // 4 is now row 5. Passing false here leaves the new row without bold, and its height is
        // copied from the last row.
        AddTotalRow(&grid, 1, false, "소계", Qt::yellow, 2);
        QCOMPARE(column(grid, 1), QStringList({"a", "소계", "b", "c", ""}));
        QCOMPARE(grid.RowTag(2), kGrandTotalTag);
        QCOMPARE(grid.RowTag(5), kGrandTotalTag);
        QVERIFY(!grid.Bold(1, 2));
        QCOMPARE(grid.RowHeight(2), grid.RowHeight(5));  // from the last row
    }

    void movesColumnBlocks_data() {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<int>("dest");
        QTest::addColumn<QString>("order");
        // The block is placed before dest, which counts columns in their original order: columns 2
        // and 3 placed before column 5 give A D B C E. Dest 6 means after the last column, and a
        // block moved onto itself or past the end leaves the order as it was.
        QTest::newRow("block to the right") << 2 << 3 << 5 << "ADBCE";
        QTest::newRow("one to the left") << 4 << 4 << 2 << "ADBCE";
        QTest::newRow("block to the front") << 4 << 5 << 1 << "DEABC";
        QTest::newRow("first to the end") << 1 << 1 << 6 << "BCDEA";
        QTest::newRow("onto itself") << 3 << 3 << 3 << "ABCDE";
        QTest::newRow("past the end") << 1 << 1 << 9 << "ABCDE";
    }
    void movesColumnBlocks() {
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(int, dest);
        QFETCH(QString, order);
        SpreadGrid grid;
        grid.SetMaxCols(5);
        grid.SetMaxRows(1);
        // Every column carries three marks: its letter as the header, the lowercase letter in row
        // 1, and a width equal to its number. Together they show that a whole column moved, not
        // just its header.
        for (int col = 1; col <= 5; ++col) {
            const QString name(QChar('A' + col - 1));
            grid.SetText(col, 0, name);
            grid.SetText(col, 1, name.toLower());
            grid.SetColWidth(col, col);
        }
        SpreadMyMoveCols(&grid, first, last, dest);
        QCOMPARE(headers(grid).join(QString()), order);
        QCOMPARE(grid.MaxCols(), 5);
        // Redraw must be on again once the move is done.
        QVERIFY(grid.Redraw());
        for (int col = 1; col <= 5; ++col) {
            // This recovers the original number of the column now sitting here from its header
            // letter, for example D gives 4.
            const int was = order.at(col - 1).unicode() - 'A' + 1;
            QCOMPARE(grid.Text(col, 1), order.mid(col - 1, 1).toLower());
            QCOMPARE(grid.ColWidth(col), double(was));
        }
    }

    void hiddenRowsAndColumnsReachTheView() {
        SpreadGrid grid;
        fill(grid, {"a", "b", "c"});
        // Grid row 2 and column 2 are header section 1 of their headers.
        grid.SetRowHidden(2, true);
        grid.SetColHidden(2, true);
        QVERIFY(grid.verticalHeader()->isSectionHidden(1));
        QVERIFY(grid.horizontalHeader()->isSectionHidden(1));
        // SetMaxRows resets the model, yet the hidden row and column must still be hidden on the
        // headers afterwards.
        grid.SetMaxRows(5);  // a reset must not bring them back
        QVERIFY(grid.RowHidden(2));
        QVERIFY(grid.verticalHeader()->isSectionHidden(1));
        QVERIFY(grid.horizontalHeader()->isSectionHidden(1));
        grid.SetRowHidden(2, false);
        QVERIFY(!grid.verticalHeader()->isSectionHidden(1));
    }

    void activeCellHelpers() {
        SpreadGrid grid;
        fill(grid, {"a", "b"});
        grid.SetCellTag(1, 2, "t");
        grid.SetActiveCell(1, 2);
        // -2 stands for the active cell's column or row: with the active cell at (1, 2), this
        // reads b, and GetCellTag(1, -2) reads row 2's tag. A cell outside the grid reads as empty
        // text.
        QCOMPARE(GetCellText(&grid, -2, -2), QStringLiteral("b"));
        QCOMPARE(GetCellTag(&grid, 1, -2), QStringLiteral("t"));
        QCOMPARE(GetCellText(&grid, 1, 1), QStringLiteral("a"));
        QCOMPARE(GetCellText(&grid, 5, 5), QString());
    }

    void exportsWorkbook() {
        QTemporaryDir dir;
        SpreadGrid grid;
        fill(grid, {"가나다", "12", "007"});
        grid.SetText(1, 0, "제목");
        grid.SetBackColor(-1, 2, Qt::green);
        grid.SetRowHidden(3, true);
        const QString path = dir.filePath("grid.xlsx");
        QString error;
        QVERIFY2(grid.ExportToXlsx(path, "목록", &error), qPrintable(error));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.size() > 0);
        // An xlsx file is a zip archive, and a zip archive starts with the bytes PK.
        QCOMPARE(file.read(2), QByteArray("PK"));
        // Exporting into a folder that does not exist must return false.
        QVERIFY(!grid.ExportToXlsx(dir.filePath("missing/dir/x.xlsx"), "목록", &error));
    }
};

QTEST_MAIN(TestSpreadGrid)
#include "test_spread_grid.moc"

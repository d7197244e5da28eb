// Fills a grid of 50,000 rows x 30 columns with texts and colours the way the request
// list does (redraw off, row count set once, colours in the same pass) and prints the
// time taken and the process's peak memory.
#include "core/platform/peak_memory.h"
#include "gui/widgets/spread_grid.h"

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    constexpr int kRows = 50000, kCols = 30;
    // Taken before the grid exists, so the printed baseline shows how much of the peak the grid
    // adds.
    const long before = PeakResidentKilobytes();

    SpreadGrid grid;
    grid.resize(1200, 800);
    grid.show();
    grid.SetMaxCols(kCols);
    // The header row 0 is filled outside the timing; data rows and columns start at 1.
    for (int col = 1; col <= kCols; ++col) grid.SetText(col, 0, QStringLiteral("칼럼%1").arg(col));

    QElapsedTimer timer;
    timer.start();
    grid.SetRedraw(false);
    // Clearing to zero rows and then setting the count once means rows are never added one by one
    // during the fill.
    grid.SetMaxRows(0);
    grid.SetMaxRows(kRows);
    const QColor blue(0, 0, 255), red(255, 0, 0), silver(192, 192, 192), yellow(255, 255, 0);
    for (int row = 1; row <= kRows; ++row) {
        for (int col = 1; col <= kCols; ++col) {
            QString text;
            // The column's remainder by 5 picks the kind of text: column 10 of row 3, for example,
            // gets the number 100003.
            switch (col % 5) {
            case 0: text = QString::number(100000 + row); break;
            case 1: text = QStringLiteral("2024-03-%1 10:22:33").arg(row % 28 + 1, 2, 10, QLatin1Char('0')); break;
            case 2: text = QStringLiteral("개발자%1").arg(row % 40); break;
            case 3: text = QStringLiteral("요청 내용 %1 화면 수정 요청").arg(row); break;
            default: text = QStringLiteral("완료"); break;
            }
            grid.SetText(col, row, text);
        }
        // Column 2 is silver on every third row (row % 3 == 0) and blue on the others; column 4
        // turns yellow on every seventh row.
        grid.SetForeColor(2, row, row % 3 ? blue : silver);
        grid.SetForeColor(11, row, red);
        if (row % 7 == 0) grid.SetBackColor(4, row, yellow);
        grid.SetCellTag(5, row, QString::number(row % 3));
    }
    grid.SetActiveCell(1, 1);
    // Turning redraw back on and processing events are inside the timing, so the repaint of the
    // filled grid counts.
    grid.SetRedraw(true);
    app.processEvents();
    const qint64 ms = timer.elapsed();

    const long peak = PeakResidentKilobytes();
    std::printf("cells=%d storage_mb=%.1f peak_before_mb=%.1f\n", kRows * kCols,
                double(grid.spreadModel()->storageBytes()) / (1024 * 1024), before / 1024.0);
    std::printf("grid_fill ms=%lld peak_mb=%.1f\n", static_cast<long long>(ms), peak / 1024.0);
    return 0;
}

#pragma once
#include <QColor>
#include <QHash>
#include <QPoint>
#include <QString>

// A workbook read back the way a spreadsheet program would: the first worksheet's cells
// with their number format, fill colour and boldness. The archive is opened with
// `unzip -p`; shared and inline strings are both understood.
struct XlsxReadCell {
    QString text;  // a string cell's text; a number cell's value as written
    bool number = false;
    double value = 0;
    QString numberFormat;  // empty = General
    QColor fill;           // invalid = none
    bool bold = false;
};

struct XlsxReadBack {
    QString error;  // empty when the workbook was read
    QString sheetName;
    int rows = 0;  // rows and columns holding cells (0-based extents + 1)
    int cols = 0;
    QHash<QPoint, XlsxReadCell> cells;  // (col, row), both from 0
    XlsxReadCell at(int col, int row) const { return cells.value(QPoint(col, row)); }
};

XlsxReadBack ReadXlsxBack(const QString& path);

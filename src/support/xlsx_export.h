#pragma once
#include <QColor>
#include <QString>

#include <functional>

// One table as the spreadsheet export reads it: row 0 is the header row, rows 1..rows the
// data, columns 0..cols-1. Texts that read as plain numbers are written as numbers.
struct XlsxCell {
    QString text;
    QColor fore;   // invalid = the workbook's default
    QColor back;
    bool bold = false;
    QString numberFormat;   // an Excel number format such as "0.0%"; empty = General
};

struct XlsxTable {
    int rows = 0;
    int cols = 0;
    std::function<XlsxCell(int row, int col)> cell;
    std::function<double(int col)> widthChars;   // optional
};

bool WriteXlsx(const QString& path, const QString& sheetName, const XlsxTable& table, QString* error = nullptr);

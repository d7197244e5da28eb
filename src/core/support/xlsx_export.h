#pragma once
#include <QColor>
#include <QString>

#include <functional>

// One table as the spreadsheet export reads it: row 0 is the header row, rows 1..rows the
// data, columns 0..cols-1. Texts that read as plain numbers are written as numbers.
struct XlsxCell {
    QString text;
    QColor fore;  // invalid = the workbook's default
    QColor back;
    bool bold = false;
    QString numberFormat;  // an Excel number format such as "0.0%"; empty = General
};

struct XlsxTable {
    int rows = 0;
    int cols = 0;
    std::function<XlsxCell(int row, int col)> cell;
    std::function<double(int col)> widthChars;  // optional
};

// The longest text a spreadsheet cell holds; longer texts are written cut to it.
inline constexpr int kXlsxMaxCellText = 32767;

// Writes the workbook beside `path` under a temporary name and puts it in place only when
// it is whole, so a failed export never leaves a half file under the chosen name. The number
// of texts cut to kXlsxMaxCellText goes to `cutCells`.
bool WriteXlsx(const QString& path, const QString& sheetName, const XlsxTable& table, QString* error = nullptr,
               int* cutCells = nullptr);

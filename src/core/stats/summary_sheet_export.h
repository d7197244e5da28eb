#pragma once
#include <QString>

// A summary sheet outside the window: the title its workbook, worksheet and chart carry,
// and how each column's numbers are written (an Excel number format; empty = General).
QString SummarySheetTitle(int sheet);
QString SummarySheetNumberFormat(int sheet, int col);

#pragma once
#include <QDate>
#include <QString>
#include <array>

// The statistics' own filter controls of the main window as plain values, one field per
// control, so that every summary statement is built without a widget.
struct SummaryFilter {
    // Date pickers in (from, to) pairs: 2/3 developer sheet, 4/5 in-house tests,
    // 6/7 monthly sheet, 8/9 waiting sheet (0/1 belong to the request list).
    std::array<QDate, 10> dpTerm;
    std::array<bool, 2> chkExclude{};  // 0: leave out in-house tests, 1: active users only
    int cmbYear = 0;                   // the year chosen; 0 is the entry "YEAR" (every year)
    QString cmbUsers3;                 // developer of the monthly sheet; empty = all developers
    int cmbTestSumSect = 0;            // 0 counts in-house tests by requester, 1 by developer
    QDate today;                       // the day the counters look back from
};

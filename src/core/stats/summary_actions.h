#pragma once
#include <QList>

// Which summary actions (numbered like btnSum(0)..btnSum(7)) an event of the main window
// runs, in order. 0..2 status sheets, 3 in-house tests, 4 developer sheet, 5 monthly
// sheet, 6 counters, 7 waiting sheet.
inline constexpr int kSummaryActionCount = 8;

// Tabs of SSTab1: the request list, then the statistics pages.
enum SummaryTab { kTabList = 0, kTabDeveloper = 1, kTabMonthly = 2, kTabStatus = 3 };

// A refresh of everything: the statistics of the page shown (the status sheet by
// developer while the list or the status page is shown), then the counters and the
// waiting sheet.
QList<int> SummaryActionsOnRefresh(int tab);

// Showing a page fills its sheet the first time; `sheetEmpty` tells whether it still is.
QList<int> SummaryActionsOnTabShown(int tab, bool sheetEmpty);

// Every action; a check box leaves the in-house tally out, which ignores both boxes.
QList<int> SummaryActionsOnExcludeClick();
QList<int> SummaryActionsOnYearChoice();

/*
 * Maps main-window events to the ordered summary action numbers they run. Refresh covers the shown
 * page's sheet plus counters and waiting sheet; a tab shown fills an empty sheet; year choice and
 * exclude click run every action.
 */
#include "core/stats/summary_actions.h"

namespace {
constexpr int kInHouseTests = 3;
constexpr int kDeveloperSheet = 4;
constexpr int kMonthlySheet = 5;
constexpr int kCounters = 6;
constexpr int kWaitingSheet = 7;
}  // namespace

QList<int> SummaryActionsOnRefresh(int tab) {
    // The list and status tabs use 0, so refreshing there runs {0, 6, 7}.
    const int shown = tab == kTabDeveloper ? kDeveloperSheet : tab == kTabMonthly ? kMonthlySheet : 0;
    return {shown, kCounters, kWaitingSheet};
}

QList<int> SummaryActionsOnTabShown(int tab, bool sheetEmpty) {
    if (!sheetEmpty) return {};
    if (tab == kTabDeveloper) return {kDeveloperSheet};
    if (tab == kTabMonthly) return {kMonthlySheet};
    return {};
}

QList<int> SummaryActionsOnExcludeClick() {
    QList<int> actions = SummaryActionsOnYearChoice();
    // Removing 3 from 0 to 7 leaves {0, 1, 2, 4, 5, 6, 7}.
    actions.removeOne(kInHouseTests);
    return actions;
}

QList<int> SummaryActionsOnYearChoice() {
    QList<int> actions;
    for (int action = 0; action < kSummaryActionCount; ++action) actions << action;
    return actions;
}

#pragma once
#include <QString>
#include <array>

// The ten counters of the statistics: open work, then for each period (a month, a week,
// today) registered, completed and the completion rate.
struct SummaryCounts {
    qint64 openWork = 0;
    std::array<qint64, 3> registered{};
    std::array<qint64, 3> completed{};
};

// Completed over registered as a whole percentage ("0%" when nothing was registered);
// completions of older requests can take it above 100%.
QString CompletionRateText(qint64 completed, qint64 registered);

// lblSummary(0) .. lblSummary(9): open work, then per period p the texts of 3p+1 to 3p+3.
std::array<QString, 10> SummaryLabelTexts(const SummaryCounts& counts);

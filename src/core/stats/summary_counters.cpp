/*
 * Formats the ten statistics counters into label texts, open work first, then each period's
 * registered, completed and rounded completion rate.
 */
#include "core/stats/summary_counters.h"

#include <QtMath>

QString CompletionRateText(qint64 completed, qint64 registered) {
    if (registered <= 0) return QStringLiteral("0%");
    // Completed 3 of 8 registered is 37.5, which qRound64 makes "38%".
    return QString::number(qRound64(100.0 * double(completed) / double(registered))) + QStringLiteral("%");
}

std::array<QString, 10> SummaryLabelTexts(const SummaryCounts& counts) {
    std::array<QString, 10> texts;
    texts[0] = QString::number(counts.openWork);
    for (int p = 0; p < 3; ++p) {
        // Period p fills slots 3p+1 to 3p+3, so p = 1 gives 4, 5 and 6.
        texts[3 * p + 1] = QString::number(counts.registered[p]);
        texts[3 * p + 2] = QString::number(counts.completed[p]);
        texts[3 * p + 3] = CompletionRateText(counts.completed[p], counts.registered[p]);
    }
    return texts;
}

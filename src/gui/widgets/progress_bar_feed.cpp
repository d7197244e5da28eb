/*
 * Wraps a progress bar in a TransferProgress callback that copies each step's maximum and value to
 * the bar, touching only the parts that changed.
 */
#include "gui/widgets/progress_bar_feed.h"

#include <QPointer>
#include <QProgressBar>

TransferProgress ProgressBarFeed(QProgressBar* bar) {
    // A default-constructed TransferProgress stands for no progress reporting at all.
    if (!bar) return {};
    return [target = QPointer<QProgressBar>(bar)](const ProgressSteps& steps) {
        // The QPointer reads null once the bar is destroyed, so late callbacks do nothing.
        if (!target) return;
        if (target->maximum() != steps.maximum) target->setRange(0, steps.maximum);
        if (target->value() != steps.value) target->setValue(steps.value);
    };
}

/*
 * Picks out the stored files of rows shown as completed. Each file carries its grid row, idx and
 * slot, so the caller can delete it and clear that slot's field.
 */
#include "core/attachments/attachment_cleanup.h"

QList<CleanupFile> CompletedRowFiles(const QList<CleanupListRow>& rows) {
    QList<CleanupFile> files;
    for (const CleanupListRow& r : rows) {
        if (r.workStatus != kCompletedWorkStatusName) continue;
        for (int slot = 1; slot <= 3; ++slot) {
            // Slots are numbered from 1 and the array from 0: slot 1 reads files[0].
            const QString& name = r.files[size_t(slot - 1)];
            if (!name.isEmpty()) files.append({r.row, r.idx, slot, name});
        }
    }
    return files;
}

#pragma once
#include <QList>
#include <QString>
#include <array>

// The attachment clean-up of the main window: which files of the listed requests go.
// Only requests whose work status reads "작업완료" in the list lose their files.

inline const QString kCompletedWorkStatusName = QStringLiteral("작업완료");

// One listed row as the clean-up reads it.
struct CleanupListRow {
    int row = 0;  // grid row, for the messages
    qint32 idx = 0;
    QString workStatus;            // the shown name (column 15)
    std::array<QString, 3> files;  // columns 31..33
};

// One stored file to delete, with the slot (1..3) whose field is cleared afterwards.
struct CleanupFile {
    int row = 0;
    qint32 idx = 0;
    int slot = 0;
    QString storedName;
    bool operator==(const CleanupFile&) const = default;
};

// The files of the completed rows, in row order and slot order; empty slots are skipped.
QList<CleanupFile> CompletedRowFiles(const QList<CleanupListRow>& rows);

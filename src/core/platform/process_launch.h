#pragma once
#include <QString>
#include <QStringList>
#include <optional>

// Starting other programs. Both take the program's path, its arguments and the folder to
// run in (empty = the current folder).

// Starts the program and does not wait for it; false when it could not be started.
bool StartDetached(const QString& program, const QStringList& arguments, const QString& workingFolder,
                   QString* error = nullptr);

// Starts the program and waits until it has exited: its exit code (-1 when it crashed), or
// nothing when it could not be started.
std::optional<int> StartAndWait(const QString& program, const QStringList& arguments, const QString& workingFolder,
                                QString* error = nullptr);

// Downloaded programs arrive without the execute permission.
bool MakeExecutable(const QString& path);

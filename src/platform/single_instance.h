#pragma once
#include <QString>

// One lock per user marks the running program. The operating system drops it when the
// process ends, however it ends, so a crashed run leaves nothing behind.
//
// True when another running copy holds the lock; otherwise this process takes it (or
// already holds it) and keeps it until it ends.
bool AnotherInstanceRunning();

QString InstanceLockPath();
void SetInstanceLockPath(const QString& path);   // tests; empty = the runtime folder again

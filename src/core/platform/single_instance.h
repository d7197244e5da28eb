#pragma once
#include <QString>

// One lock file per user marks the running copies: each holds a shared lock on it until it
// ends. The operating system drops the lock when the process ends, however it ends, so a
// crashed run leaves nothing behind.
//
// True when another running copy holds the lock. Either way this process takes its own
// shared lock (or already holds it) and keeps it until it ends, so that a copy started
// later is told about it even after the first copy has closed.
bool AnotherInstanceRunning();

QString InstanceLockPath();
void SetInstanceLockPath(const QString& path);  // tests; empty = the runtime folder again

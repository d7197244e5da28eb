#pragma once
#include <QString>

// The update step of the start-up. The program never replaces itself: it keeps a version
// checker and a file changer in its folder, brings the checker up to date from the update
// server, runs it, and when the checker has left a new copy of the program, hands over to
// the file changer and ends.

inline const QString kCheckerFile = QStringLiteral("AutoVersionCheckerV1.exe");
inline const QString kFileChangerFile = QStringLiteral("filechanger.exe");
inline const QString kNewProgramPrefix = QStringLiteral("New_");

// `anotherInstance`: another copy is running (and has updated the checker already).
// False when the step failed; the start-up goes on either way.
bool RunAutoUpdate(bool anotherInstance);

// True when the local checker is current or was brought up to date.
bool AutoUpdaterSelfUpdate();

// "http://" + gUpdateServer + the update folder, ending in "/".
QString GetUpdateBaseUrl();

// The body of a 200 answer; empty text on any failure.
QString ReadUrlText(const QString& address);
bool DownloadToFile(const QString& address, const QString& localPath);

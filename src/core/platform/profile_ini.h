#pragma once
#include <QString>

// Private-profile INI files ("[section]" and "key=value" lines). Section and key names
// compare without regard to case; a write creates the file and its folder and lands on
// disk at once.
QString GetPrivateProfileText(const QString& file, const QString& section, const QString& key,
                              const QString& defaultValue = QString());
bool WritePrivateProfileText(const QString& file, const QString& section, const QString& key, const QString& value);

#pragma once
#include <QString>

// The per-user settings store: text values addressed by application, section and key,
// read with a default and written at once. Each application is one INI file under the
// settings root (by default the user's configuration folder).
QString GetSetting(const QString& app, const QString& section, const QString& key,
                   const QString& defaultValue = QString());
void SaveSetting(const QString& app, const QString& section, const QString& key, const QString& value);

QString SettingsRoot();
void SetSettingsRoot(const QString& folder);  // empty = the user's configuration folder again

/*
 * Keeps each application's settings in one INI file under the settings root, and passes reads and
 * writes on to the private-profile functions.
 */
#include "core/platform/settings_store.h"

#include "core/platform/profile_ini.h"

#include <QStandardPaths>

namespace {
QString& rootOverride() {
    static QString folder;
    return folder;
}

QString fileOf(const QString& app) {
    QString name = app;
    // Slashes, backslashes and colons become underscores, so the name stays one file directly in
    // the root: "a/b:c" becomes a_b_c.ini.
    for (QChar& ch : name)
        if (ch == QLatin1Char('/') || ch == QLatin1Char('\\') || ch == QLatin1Char(':')) ch = QLatin1Char('_');
    return SettingsRoot() + QLatin1Char('/') + name + QLatin1String(".ini");
}
}  // namespace

QString SettingsRoot() {
    if (!rootOverride().isEmpty()) return rootOverride();
    // Without an override this is the generic configuration folder plus "reqora", e.g.
    // ~/.config/reqora on Linux.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1String("/reqora");
}

void SetSettingsRoot(const QString& folder) { rootOverride() = folder; }

QString GetSetting(const QString& app, const QString& section, const QString& key, const QString& defaultValue) {
    return GetPrivateProfileText(fileOf(app), section, key, defaultValue);
}

void SaveSetting(const QString& app, const QString& section, const QString& key, const QString& value) {
    WritePrivateProfileText(fileOf(app), section, key, value);
}

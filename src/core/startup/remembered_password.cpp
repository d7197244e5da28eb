/*
 * Keeps the "save" flag in the settings and the password in the secret store.
 * LoadRememberedPassword moves a plain-text settings copy into the store and erases it from the
 * settings. Whenever the store cannot take or give the password, the flag is cleared.
 */
#include "core/startup/remembered_password.h"

#include "core/platform/secret_store.h"
#include "core/platform/settings_store.h"
#include "core/startup/login_rules.h"

namespace {

const QString kConfig = QStringLiteral("Config");
const QString kSaveKey = QStringLiteral("issave_passwd");
const QString kPasswordKey = QStringLiteral("passwd");  // the settings key, and the keyring entry's

// Clearing the flag stops later loads from asking the store again; the returned result reports
// save off and keyringMissing set.
RememberedPassword KeyringMissing() {
    SaveRememberedPasswordState(false);
    return {false, QString(), true};
}

}  // namespace

void SaveRememberedPasswordState(bool save) {
    SaveSetting(kLoginSettingsApp, kConfig, kSaveKey, save ? QStringLiteral("1") : QStringLiteral("0"));
}

RememberedPassword LoadRememberedPassword() {
    const bool save = GetSetting(kLoginSettingsApp, kConfig, kSaveKey, QStringLiteral("0")) == QLatin1String("1");
    const QString inFile = GetSetting(kLoginSettingsApp, kConfig, kPasswordKey);
    if (!inFile.isEmpty()) {
        // Whatever the keyring says, the plain-text copy does not stay.
        const bool moved = save && WriteSecret(kLoginSettingsApp, kPasswordKey, inFile) == SecretStatus::Ok;
        SaveSetting(kLoginSettingsApp, kConfig, kPasswordKey, QString());
        if (!save) return {};
        return moved ? RememberedPassword{true, inFile, false} : KeyringMissing();
    }
    if (!save) return {};
    const SecretRead stored = ReadSecret(kLoginSettingsApp, kPasswordKey);
    // Only Unavailable counts as a missing keyring; any other status returns stored.value as it
    // is, which may be empty.
    if (stored.status == SecretStatus::Unavailable) return KeyringMissing();
    return {true, stored.value, false};
}

bool StoreRememberedPassword(const QString& password) {
    // An empty password removes the stored entry instead of writing an empty one.
    const SecretStatus status = password.isEmpty() ? DeleteSecret(kLoginSettingsApp, kPasswordKey)
                                                   : WriteSecret(kLoginSettingsApp, kPasswordKey, password);
    if (status == SecretStatus::Ok) return true;
    SaveRememberedPasswordState(false);
    return false;
}

void ForgetRememberedPassword() {
    DeleteSecret(kLoginSettingsApp, kPasswordKey);
    // Clears both the store entry and any settings copy; the flag itself is left to
    // SaveRememberedPasswordState.
    SaveSetting(kLoginSettingsApp, kConfig, kPasswordKey, QString());
}

#pragma once
#include <QString>

// The login's remembered password. The "저장" state stays in the settings
// ("issave_passwd"); the password itself lives in the desktop's keyring, never in a file.
// A password an older version left in the settings ("passwd") moves into the keyring on
// the next load and leaves the file either way.
struct RememberedPassword {
    bool save = false;            // "저장" ticked
    QString password;             // empty when none is remembered
    bool keyringMissing = false;  // "저장" was cleared because no keyring answered
};

RememberedPassword LoadRememberedPassword();
// "저장" ticked or the password edited under it: the password goes into the keyring (an
// empty one takes the stored one away). False when no keyring took it; "저장" is then
// cleared in the settings.
bool StoreRememberedPassword(const QString& password);
// "저장" cleared: the stored password goes.
void ForgetRememberedPassword();
void SaveRememberedPasswordState(bool save);

// Said once when "저장" is cleared for want of a keyring.
inline const QString kNoKeyringMessage =
    QStringLiteral("암호를 보관할 키링(보안 저장소)을 찾을 수 없어 암호를 저장하지 않습니다.");

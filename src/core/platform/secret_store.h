#pragma once
#include <QString>
#include <optional>

// The desktop's secret store (Secret Service or KWallet through QtKeychain): small secrets
// addressed by service and key, kept out of the settings files. Each call waits for the
// store's answer. Nothing ever falls back to a plain-text file.
enum class SecretStatus {
    Ok,
    NotFound,     // the store answered: there is no such entry
    Unavailable,  // no store answered, or it refused (locked, denied, no session bus)
};

struct SecretRead {
    SecretStatus status = SecretStatus::Unavailable;
    QString value;  // only with Ok
};

SecretRead ReadSecret(const QString& service, const QString& key);
SecretStatus WriteSecret(const QString& service, const QString& key, const QString& value);
// Ok also when there was nothing to delete.
SecretStatus DeleteSecret(const QString& service, const QString& key);

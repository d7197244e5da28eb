#pragma once
#include "core/startup/json_value.h"

#include <QString>
#include <optional>

// Server addresses come from the address checker and are cached next to the program,
// so a start without network uses the last known list and, failing that, the built-in
// defaults. Every failure here is silent.
extern std::optional<JsonValue> gServerSettings;

inline const QString kServerAddressCacheFile = QStringLiteral("server_address_setting.json");

QString ServerAddressCheckerUrl(const QString& knownVersion, const QString& user);
// Tests point the checker elsewhere; empty = the built-in address again.
void SetServerAddressCheckerBase(const QString& url);
bool FetchServerAddresses(const QString& user);
void LoadServerSettings();
QString GetServerHost(const QString& name);

bool FileExists(const QString& path);
QString ReadUtf8File(const QString& path);
void WriteUtf8File(const QString& path, const QString& text);

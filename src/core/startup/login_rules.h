#pragma once
#include <QString>

// The statements of the login and the allowed-PC check.
QString LoginQuery(const QString& id, const QString& password);
QString AllowedPcQuery(const QString& mac);

// The application key under which the login keeps the remembered password.
inline const QString kLoginSettingsApp = QStringLiteral("노르바 업무관리");

#pragma once
#include <QString>

// The one account every attachment command logs in with; the host is gFTPServer.
inline const QString kFtpUser = QStringLiteral("inhouse_app");
inline const QString kFtpPassword = QStringLiteral("Qx7#pL2!wd");
constexpr int kFtpPort = 2121;

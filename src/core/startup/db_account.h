#pragma once
#include <QString>

// The program's own database account; the account and the schema share one name.
inline const QString kDBAccount = QStringLiteral("nv_inhouse");
inline const QString kDBPassword = QStringLiteral("pvtx4831");
inline const QString kDBCharSet = QStringLiteral("euckr");

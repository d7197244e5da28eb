#pragma once
#include <QString>

// The logged-in user as the request editor sees it: plain values, so the editor's rules
// are decided without the process-wide globals.
struct EditorUser {
    QString id;
    QString name;
    qint16 group = 0;  // 1 = development team
    qint16 dept = 0;
    bool levelZero = false;  // team leaders
};

// The head of development edits every area of every request and scores tests.
inline const QString kDevHeadUserId = QStringLiteral("pqa");
// The consulting team leader also scores tests and files requests for customers.
inline const QString kConsultLeaderUserId = QStringLiteral("tlm");

EditorUser CurrentEditorUser();  // from gUserId, gUserName, gUserGroup, gUserDept, gUserLevelZero

#pragma once
#include <QString>

// A team leader confirms the requests of their own department only. The development team
// and the consulting team leader, who files requests for every team, confirm any. The
// list's confirmation command and the editor's save both ask this.
bool LeaderConfirmsDept(int userGroup, int userDept, const QString& userId, int requesterDept);

/*
 * A leader confirms when in group 1, in the requester's department, or holding
 * kConsultLeaderUserId.
 */
#include "issues/leader_confirmation.h"

#include "issues/editor_user.h"

bool LeaderConfirmsDept(int userGroup, int userDept, const QString& userId, int requesterDept) {
    return userGroup == 1 || requesterDept == userDept || userId == kConsultLeaderUserId;
}

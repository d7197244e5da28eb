/*
 * Any one of three conditions lets a leader confirm: group 1, the requester's own department, or
 * the consulting leader's id.
 */
#include "core/editor/leader_confirmation.h"

#include "core/editor/editor_user.h"

bool LeaderConfirmsDept(int userGroup, int userDept, const QString& userId, int requesterDept) {
    return userGroup == 1 || requesterDept == userDept || userId == kConsultLeaderUserId;
}

/*
 * Turns the user and the loaded request into plain flags and area states that the window applies
 * to its controls. DecideOpenMode and DecideUserTools depend only on the request number and the
 * user. DecideLoadModes runs for each loaded record and reuses RequestAreaFor, AnswerAreaFor and
 * MyDevVisibleFor, which can also be called on their own, for example when the developer changes.
 */
#include "core/editor/issue_editor_modes.h"

#include "core/requests/issue_codes.h"

EditorOpenMode DecideOpenMode(qint32 idx, const EditorUser& user) {
    EditorOpenMode mode;
    // idx 0 is a new request: it gets its caption, and every button flag stays false.
    if (idx == 0) {
        mode.editMode = EditModeNew;
        mode.caption = kEditorCaption + QStringLiteral(" - 『신규등록』");
        return mode;
    }
    mode.editMode = EditModeEdit;
    mode.caption = kEditorCaption + QStringLiteral(" - 『수정』");
    mode.downloadAllVisible = true;
    mode.splitByDeveloperVisible = user.group == 1;
    return mode;
}

EditorUserTools DecideUserTools(const EditorUser& user) {
    EditorUserTools tools;
    // Only the two fixed ids get extra tools. Every other user keeps all the defaults except
    // testVersionVisible.
    if (user.id == kDevHeadUserId) {
        tools.bugPointVisible = true;
        tools.bugMemoEditable = true;
        tools.developerListsEnabled = true;
        tools.workPointsEnabled = true;
        tools.tallWorkPointNotes = true;
        tools.splitTemplates = true;
        tools.leaderMemoEnabled = true;
    } else if (user.id == kConsultLeaderUserId) {
        tools.bugPointVisible = true;
        tools.customerSelfVisible = true;
        tools.leaderMemoEnabled = true;
    }
    tools.testVersionVisible = user.group == 1;
    return tools;
}

QStringList SplitTemplateEntries(const QStringList& developerList) {
    QStringList entries;
    // Starting at 1 skips the list's first entry, so a list of one entry or none yields nothing.
    // Example: {"(전체)", "kim"} gives the single entry "* 담당분할(kim #)".
    for (qsizetype i = 1; i < developerList.size(); ++i)
        entries << QStringLiteral("* 담당분할(") + developerList[i] + QStringLiteral(" #)");
    return entries;
}

AreaState RequestAreaFor(const QString& requester, const EditorUser& user) {
    // The requester is compared with the user's name, not the id.
    if (user.id == kDevHeadUserId || requester == user.name) return {};
    return {false, kRequestAreaLockedMessage};
}

AreaState AnswerAreaFor(const QString& developer, int loadedAgreeSt, const EditorUser& user) {
    // The order matters. The head of development passes even for an unconfirmed request. Any other
    // user who is not the named developer gets the lock message before the confirmation check is
    // reached.
    if (user.id == kDevHeadUserId) return {};
    if (developer != user.name) return {false, kAnswerAreaLockedMessage};
    if (loadedAgreeSt == AgreeUnconfirmed) return {false, kUnconfirmedAnswerMessage};
    return {};
}

bool MyDevVisibleFor(const QString& requester, const EditorUser& user) {
    return user.group == 1 && requester != user.name;
}

// left(6) takes exactly the six characters of "사내 테스트", space included, so "사내 테스트(0)" counts as
// well.
bool IsInHouseTestCustomer(const QString& custname) { return custname.left(6) == QStringLiteral("사내 테스트"); }

EditorLoadModes DecideLoadModes(const IssueEditorRecord& record, const EditorUser& user) {
    EditorLoadModes modes;
    // The two timestamps are compared as text, so any difference between them turns on the
    // highlight.
    modes.lastEditHighlighted = record.lastEditDttm != record.rgstDttm;
    modes.requestArea = RequestAreaFor(record.rgster, user);
    modes.answerArea = AnswerAreaFor(record.worker, record.agreeSt, user);
    modes.productAndDeveloperFixed = record.workyn > FeasibilityUndecided;
    modes.inHouseTest = IsInHouseTestCustomer(record.custname);
    modes.priorityReasonVisible = record.priority == PriorityHigh;
    modes.asTagButtonsVisible = record.reqType == ReqTypeAS;
    // The list holds "정기" and "직접전달"; every value but 0 was handed over directly.
    modes.testTypeIndex = record.testverType == 0 ? 0 : 1;
    modes.bizLogHighlighted = record.bizseq != 0;
    for (int i = 0; i < 3; ++i) {
        modes.fileOnServer[i] = !record.filenames[i].isEmpty();
        // The OR runs across all three slots, so a single file on the server is enough to enable
        // download-all.
        modes.downloadAllEnabled = modes.downloadAllEnabled || modes.fileOnServer[i];
    }
    modes.myDevVisible = MyDevVisibleFor(record.rgster, user);
    return modes;
}

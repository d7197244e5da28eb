/*
 * Runs the editor's save checks on a copy of the state, tidying texts along the way, and reports
 * the first failure together with the control to focus. The request area is checked unless locked.
 * The answer area is checked only when unlocked and feasibility is past undecided. Whatever
 * tidying already ran stays in the returned state even when a later check fails. Separately,
 * IssueSaveTexts gathers the texts a save writes, and CheckEditorTexts gives each its caption and
 * column for the shared size check, then maps the failing index back to its control.
 */
#include "core/editor/issue_save_checks.h"

#include "core/editor/issue_editor_reactions.h"
#include "core/requests/issue_codes.h"

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// Checks of the request area; nothing when they pass.
std::optional<SaveCheckFailure> CheckRequestArea(IssueEditorState& s) {
    // The product is checked first, so an unselected product is reported before anything typed.
    if (s.productCode == kNoCode)
        return SaveCheckFailure{QStringLiteral("제품이 제대로 선택되지 않았습니다.") + kCrLf +
                                    QStringLiteral("제품명 입력후 방향키를 밑으로 내려주세요."),
                                EditorFocus::Product};
    if (s.requestText.isEmpty())
        return SaveCheckFailure{QStringLiteral("요청내용이 입력되지 않았습니다."), EditorFocus::RequestText};
    // Tidying runs after the empty test and before the A/S tag test reads the text. The tidied
    // text goes back to the window.
    s.requestText = RemoveBlankLinesAfterFirst(s.requestText);
    if (s.reqType == ReqTypeAS && !StartsWithASTag(s.requestText))
        return SaveCheckFailure{QStringLiteral("A/S요청은 첫줄에 [긴급] [당일] [내일] 중 하나를 입력해야 합니다."),
                                EditorFocus::RequestText};
    if (s.priority == PriorityHigh && s.priorityReason.isEmpty())
        return SaveCheckFailure{QStringLiteral("중요도가 [상]일 경우 사유를 입력해야 합니다."),
                                EditorFocus::PriorityReason};
    return std::nullopt;
}

std::optional<SaveCheckFailure> CheckDates(int progress, const IssueEditorState& s) {
    // The rules in order: a plan date only for planned or done work; an end date only for, and
    // required by, done work; an end date needs a plan date; the plan date may not fall before the
    // end date. The last two carry no focus.
    if (progress != WorkPlanned && progress != WorkDone && s.planDate)
        return SaveCheckFailure{
            QStringLiteral("진행상태가 [작업예정, 작업완료]가 아닌 경우 [완료예정일]을 입력할 수 없습니다."),
            EditorFocus::PlanDate};
    if (progress != WorkDone && s.endDate)
        return SaveCheckFailure{QStringLiteral("진행상태가 [작업완료]가 아닌 경우 [완료일자]를 입력할 수 없습니다."),
                                EditorFocus::EndDate};
    if (progress == WorkDone && !s.endDate)
        return SaveCheckFailure{QStringLiteral("진행상태가 [작업완료]인 경우 [완료일자]를 입력해야 합니다."),
                                EditorFocus::EndDate};
    if (s.endDate && !s.planDate)
        return SaveCheckFailure{QStringLiteral("[완료일자]가 입력된 경우 [배포예정일]도 입력해야 합니다.")};
    // Equal days pass; only a plan day strictly earlier than the end day is refused.
    if (s.endDate && s.planDate && *s.planDate < *s.endDate)
        return SaveCheckFailure{QStringLiteral("[배포예정일]이 [완료일자] 이전입니다.")};
    return std::nullopt;
}

// Checks of the answer area, for a request whose feasibility has been given.
std::optional<SaveCheckFailure> CheckAnswerArea(IssueEditorState& s) {
    const int progress = s.workStatus;
    if (progress == kNoCode)
        return SaveCheckFailure{QStringLiteral("진행상태가 입력되지 않았습니다."), EditorFocus::Progress};
    // An empty answer takes the progress item's text before the date checks. Since the state
    // returns even on failure, the window receives this filled answer too.
    if (s.answer.isEmpty()) s.answer = s.workStatusText;
    if (auto failure = CheckDates(progress, s)) return failure;
    // An empty helper is no helper, even while the developer is empty too.
    if (!s.helper.isEmpty() && s.worker == s.helper)
        return SaveCheckFailure{QStringLiteral("도운 개발자에 자신의 이름이 입력되었습니다.")};
    // "-1" is the unchosen point. A/S requests default to 1 point with a memo, the
    // custom-development product defaults to 0, and anything else stays unchosen.
    if (s.workPoint == QStringLiteral("-1")) {
        if (s.reqType == ReqTypeAS) {
            s.workPointMemo = QStringLiteral("-문제해결");
            s.workPoint = QStringLiteral("1");
        } else if (s.productText == QStringLiteral("주문개발")) {
            s.workPointMemo = QStringLiteral("주문개발");
            s.workPoint = QStringLiteral("0");
        }
    }
    // Marks are converted last, so an answer filled from the progress text is converted too.
    s.answer = PriorityMarksFor(progress, s.answer);
    return std::nullopt;
}

}  // namespace

QString RemoveBlankLinesAfterFirst(const QString& text) {
    const qsizetype lineEnd = text.indexOf(kCrLf);
    // Acts only when the first line break starts a blank line. "A\r\nB\r\n\r\nC" is returned
    // unchanged, as is text with no break at all.
    if (lineEnd < 0 || lineEnd != text.indexOf(kCrLf + kCrLf)) return text;
    qsizetype rest = lineEnd + 2;
    while (QStringView(text).mid(rest, 2) == kCrLf) rest += 2;
    const QString firstLine = text.left(lineEnd);
    return rest >= text.size() ? firstLine : firstLine + kCrLf + text.mid(rest);
}

QString PriorityMarksFor(int progressCode, const QString& answer) {
    QString out = answer;
    // Only levels 1 to 4 are converted, and a starred mark keeps its star ("*[우1]" becomes
    // "*(우1)"). Any other progress turns parentheses back into brackets.
    const bool notProceeding = progressCode == WorkOnHold || progressCode == WorkImpossible;
    if (notProceeding && out.contains(QStringLiteral("[우"))) {
        for (int n = 1; n <= 4; ++n) out.replace(QStringLiteral("[우%1]").arg(n), QStringLiteral("(우%1)").arg(n));
    } else if (!notProceeding && out.contains(QStringLiteral("(우"))) {
        for (int n = 1; n <= 4; ++n) out.replace(QStringLiteral("(우%1)").arg(n), QStringLiteral("[우%1]").arg(n));
    }
    return out;
}

SaveCheckOutcome CheckIssueBeforeSave(IssueEditorState state) {
    // A locked area skips both its checks and its tidying.
    if (!state.requestAreaLocked) {
        if (auto failure = CheckRequestArea(state)) return {std::move(state), failure};
    }
    if (!state.answerAreaLocked && state.workyn > FeasibilityUndecided) {
        if (auto failure = CheckAnswerArea(state)) return {std::move(state), failure};
    }
    return {std::move(state), std::nullopt};
}

TypedText EditorTypedText(EditorFocus control, const QString& text) {
    const QString issues = QStringLiteral("issues");
    // Every text maps to a column of the "issues" table. CopyRequestText shares the request text's
    // caption and column; other controls get an empty caption and column.
    auto typed = [&](const QString& caption, const QString& column) {
        return TypedText{caption, issues, column, text};
    };
    switch (control) {
    case EditorFocus::Customer: return typed(QStringLiteral("요청업체"), QStringLiteral("custname"));
    case EditorFocus::RequestText:
    case EditorFocus::CopyRequestText: return typed(QStringLiteral("요청내용"), QStringLiteral("rgst_conts"));
    case EditorFocus::PriorityReason: return typed(QStringLiteral("사유"), QStringLiteral("priority_reason"));
    case EditorFocus::Answer: return typed(QStringLiteral("답변내용"), QStringLiteral("work_conts"));
    case EditorFocus::WorkPointMemo: return typed(QStringLiteral("작업점수"), QStringLiteral("work_rate_pt_memo"));
    case EditorFocus::TestPointMemo: return typed(QStringLiteral("버그점수"), QStringLiteral("rate_pt_memo"));
    case EditorFocus::BugMemo: return typed(QStringLiteral("버그"), QStringLiteral("bug_conts"));
    case EditorFocus::LeaderMemo: return typed(QStringLiteral("총괄팀장메모"), QStringLiteral("leadermemo"));
    default: return TypedText{QString(), issues, QString(), text};
    }
}

EditorTexts IssueSaveTexts(const IssueEditorState& s) {
    EditorTexts texts;
    // A locked area's texts are left out; the leader memo is always checked.
    if (!s.requestAreaLocked)
        texts << std::pair{EditorFocus::Customer, s.customer} << std::pair{EditorFocus::RequestText, s.requestText}
              << std::pair{EditorFocus::PriorityReason, s.priorityReason};
    if (!s.answerAreaLocked)
        texts << std::pair{EditorFocus::Answer, s.answer} << std::pair{EditorFocus::WorkPointMemo, s.workPointMemo}
              << std::pair{EditorFocus::TestPointMemo, s.testPointMemo} << std::pair{EditorFocus::BugMemo, s.bugMemo};
    texts << std::pair{EditorFocus::LeaderMemo, s.leaderMemo};
    return texts;
}

std::optional<SaveCheckFailure> CheckEditorTexts(const EditorTexts& texts, const ColumnSizes& sizes) {
    QList<TypedText> typed;
    for (const auto& [control, text] : texts) typed << EditorTypedText(control, text);
    const auto refusal = CheckTypedTexts(typed, sizes);
    if (!refusal) return std::nullopt;
    // The refusal's index points into the typed list, which was built one entry per text in order,
    // so it also indexes texts.
    return SaveCheckFailure{refusal->message, texts[refusal->field].first};
}

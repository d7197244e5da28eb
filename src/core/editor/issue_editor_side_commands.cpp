/*
 * Turns what the window read from its controls (and the signed-in user) into what each helper
 * button should do: a text to write, a refusal message, or nothing. None of these functions touch
 * the controls. Refusals come back as optional texts, where nothing means the command may go
 * ahead. The requester change runs as a chain: candidates from the user list, a numbered prompt
 * built from them, then the typed number mapped back to the same list.
 */
#include "core/editor/issue_editor_side_commands.h"

#include "core/db/reference_lists.h"

namespace {
const QString kCrLf = QStringLiteral("\r\n");
const QString kFirmMarkHead = QStringLiteral("*[우");  // "*[우1]", "*[우2]": 5 characters
const QString kLooseMarkHead = QStringLiteral("[우");  // "[우3]", "[우4]": 4 characters
}  // namespace

std::optional<QString> TakeOverRefusal(const QString& developer, int feasibilityPosition, const EditorUser& user) {
    // The owner test runs first, so a request already held by this user gets that message whatever
    // its feasibility position.
    if (developer == user.name) return kAlreadyMineMessage;
    if (feasibilityPosition != 0) return kTakeOverOnlyUndecidedMessage;
    return std::nullopt;
}

// Any character in the answer refuses, including spaces or line breaks alone.
bool SelfDeveloperAllowed(const QString& answer) { return answer.isEmpty(); }

OwnRequestFill OwnRequestFor(const QString& requester, const QString& workPointMemo) {
    // The customer is always the requester; the memo is cleared only when it equals the in-house
    // test text exactly.
    return {requester, workPointMemo == kInHouseTestWorkPointMemo};
}

QString PriorityMark(int level) {
    // Zero or below gives an empty mark, which ApplyPriorityMark uses to strip an existing mark.
    // Levels 1 and 2 get the starred head ("*[우2]"); 3 and above get the plain head ("[우4]").
    if (level <= 0) return QString();
    return (level <= 2 ? kFirmMarkHead : kLooseMarkHead) + QString::number(level) + QStringLiteral("]");
}

QString ApplyPriorityMark(const QString& answer, int level) {
    const QString mark = PriorityMark(level);
    // The cut lengths assume a one-digit level. For example, "*[우2]abc" with level 3 becomes
    // "[우3]abc", and with level 0 becomes "abc".
    if (answer.startsWith(kFirmMarkHead)) return mark + answer.mid(5);
    if (answer.startsWith(kLooseMarkHead)) return mark + answer.mid(4);
    return mark + answer;
}

QString PriorityHelpText() {
    return QStringList{QStringLiteral("[우선순위]"),
                       QString(),
                       QStringLiteral("우1: 이번주에 해야 할일(긴급, 중요, 약속된 일)"),
                       QStringLiteral("우2: 우1 끝내고 해야 할일"),
                       QStringLiteral("우3: 작업이 가능해 보이지만 급하지 않은 일"),
                       QStringLiteral("우4: 중요하지 않거나 개발이 어려운 일")}
        .join(kCrLf);
}

QString WorkPointHelpText() {
    return QStringList{QStringLiteral("< 작업 점수 기준 >"),
                       QString(),
                       QStringLiteral("* 해당 업무에 익숙한 개발자의 작업시간 기준으로"),
                       QStringLiteral("  10점: 10시간 이상(하루)"),
                       QStringLiteral("   5점:  5시간 이상(반나절)"),
                       QStringLiteral("   1점:  5시간 미만"),
                       QStringLiteral("  - 자료A/S, 제품A/S는 무조건 건당 1점"),
                       QStringLiteral("  - 도운 개발자도 1점 부여"),
                       QStringLiteral("  - 신규 프로젝트는 예측개발주수 * 25점(검수기간제외)"),
                       QString(),
                       QStringLiteral("* 아래에 해당 하는 건은 점수 미부여(0점처리)"),
                       QStringLiteral(" - 사내테스트건"),
                       QStringLiteral(" - 신규프로젝트(첫구매일+4개월까지)"),
                       QStringLiteral(" - 주문개발건(퇴사자의 주문개발건은 예외)"),
                       QStringLiteral(" - 단순수정: 오타, 문구수정, 이미지교체등"),
                       QStringLiteral(" - 버그: 자신의 버그나 오류 수정건"),
                       QStringLiteral(" - 작업보완: 앞전 작업에 대한 수정작업(원요청범위내)")}
        .join(kCrLf);
}

QString TimeStampText(const QDateTime& now) { return now.toString(QStringLiteral("yyyy-MM-dd hh:mm")); }

QString CompletionTimeText(const QString& requestText, const QTime& now) {
    // The A/S tags are four characters, so only the start of the request is compared. At 14:30 an
    // urgent tag gives hour 15; any other start gets the last, fixed text.
    const QString tag = requestText.left(4);
    if (tag == QStringLiteral("[긴급]"))
        return QStringLiteral("완료예정시간: ") + QString::number(now.hour() + 1) + QStringLiteral("시까지");
    if (tag == QStringLiteral("[당일]")) return QStringLiteral("완료예정시간: 17시까지");
    if (tag == QStringLiteral("[내일]")) return QStringLiteral("완료예정시간: 내일 17시까지");
    return QStringLiteral("완료예정시간: 00시까지");
}

QStringList AnswerTemplates() {
    return {QStringLiteral("수요일 할당 예정"), QStringLiteral("개발팀장 답변:()"), QStringLiteral("논의예정"),
            QStringLiteral("이미 지원중"), QStringLiteral("요청취소")};
}

std::optional<QString> RequesterChangeRefusal(const QString& requester, const QStringList& activeUsers,
                                              const EditorUser& user) {
    // The head of development always passes. A level-zero user passes only when the requester is
    // missing from the active user list. Everyone else is refused.
    if (user.id == kDevHeadUserId) return std::nullopt;
    if (user.levelZero && !activeUsers.contains(requester)) return std::nullopt;
    return kRequesterChangeRefusal;
}

QStringList RequesterCandidates(const QStringList& userList) {
    QStringList people;
    for (const QString& entry : userList)
        if (entry != kAllEntry && entry != kUserSeparator && !entry.isEmpty()) people << entry;
    return people;
}

QString RequesterChoiceTitle() { return QStringLiteral("요청자") + QStringLiteral(" 변경"); }

QString RequesterChoicePrompt(const QStringList& candidates) {
    QString prompt = QStringLiteral("요청자") + QLatin1Char(' ') + QStringLiteral("번호를 입력하세요.");
    // Numbering starts at 1, and each entry follows a blank line (two CR LF).
    for (qsizetype i = 0; i < candidates.size(); ++i)
        prompt += kCrLf + kCrLf + QStringLiteral("  ") + QString::number(i + 1) + QStringLiteral(". ") + candidates[i];
    return prompt;
}

std::optional<QString> RequesterForNumber(const QString& typed, const QStringList& candidates) {
    bool ok = false;
    // Surrounding spaces are ignored, so " 2 " picks candidates[1]. Non-numbers, zero and numbers
    // past the list size give nothing.
    const int number = typed.trimmed().toInt(&ok);
    if (!ok || number < 1 || number > candidates.size()) return std::nullopt;
    return candidates[number - 1];
}

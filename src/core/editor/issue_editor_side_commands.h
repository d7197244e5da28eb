#pragma once
#include "core/editor/editor_user.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>

// The request editor's small commands that fill fields for the user: what each one writes,
// when it refuses, and the fixed texts it shows. The window reads its controls, asks here
// and applies the answer.

// btnMy: the development team takes an undecided request over. Why not, if it may not.
inline const QString kAlreadyMineMessage = QStringLiteral("이미 내 담당건입니다.");
inline const QString kTakeOverOnlyUndecidedMessage =
    QStringLiteral("가능여부가 [미정]인 경우만 내 담당으로 변경가능합니다.") + QStringLiteral("\r\n\r\n") +
    QStringLiteral("현 담당자에게 [미정]상태로 변경을 요청하세요.");
inline const QString kTakeOverSaveQuestion = QStringLiteral("담당이 변경되었습니다. 지금 바로 저장할까요?");
inline const QString kTakeOverSaveTitle = QStringLiteral("담당 변경완료");
std::optional<QString> TakeOverRefusal(const QString& developer, int feasibilityPosition, const EditorUser& user);

// btnMyDev: only a request nobody answered yet changes its developer.
inline const QString kSelfDeveloperQuestion = QStringLiteral("개발자를 본인 이름으로 변경하시겠습니까?");
inline const QString kSelfDeveloperRefusal = QStringLiteral("[답변내용]이 입력된 경우, 개발자를 변경 할 수 없습니다.");
bool SelfDeveloperAllowed(const QString& answer);

// btnMyName(0), btnCustomerSelf: the requester files the request for himself, so it is no
// in-house test any more.
inline const QString kInHouseTestWorkPointMemo = QStringLiteral("사내테스트");  // cmbWorkPointDesc position 1
struct OwnRequestFill {
    QString customer;
    bool clearWorkPointMemo = false;  // cmbWorkPointDesc back to its empty first entry
};
OwnRequestFill OwnRequestFor(const QString& requester, const QString& workPointMemo);

// btnBeta
inline const QString kInHouseTestCustomerText = QStringLiteral("사내 테스트");

// btnReqCancel
inline const QString kCancelRequestQuestion = QStringLiteral("정말 요청내용을 취소하시겠습니까?");
inline const QString kCancelRequestTitle = QStringLiteral("요청취소");
inline const QString kCancelledRequestText = QStringLiteral("요청취소");

// btnPrio(0..4): the mark put in front of the answer, replacing a mark already there.
QString PriorityMark(int level);
QString ApplyPriorityMark(const QString& answer, int level);
QString PriorityHelpText();
QString WorkPointHelpText();

// btnTime(0): now as inserted into the answer.
QString TimeStampText(const QDateTime& now);
// btnTime(1): when an A/S request will be done, read from its tag.
QString CompletionTimeText(const QString& requestText, const QTime& now);

// cmbTemplate: the answers every user may insert (the head of development also gets
// SplitTemplateEntries).
QStringList AnswerTemplates();

// Click on the requester: somebody who left may be replaced by a team leader, and the
// head of development may replace anybody.
inline const QString kRequesterChangeRefusal = QStringLiteral("요청자가 퇴사자인 경우만 변경가능합니다.");
std::optional<QString> RequesterChangeRefusal(const QString& requester, const QStringList& activeUsers,
                                              const EditorUser& user);
// The people of a user list (its "(전체)" entry and department separators left out).
QStringList RequesterCandidates(const QStringList& userList);
QString RequesterChoiceTitle();
QString RequesterChoicePrompt(const QStringList& candidates);
// The candidate whose number (1..n) was typed; nothing for anything else.
std::optional<QString> RequesterForNumber(const QString& typed, const QStringList& candidates);

#pragma once
#include <QDate>
#include <QString>
#include <optional>

// What the editor proposes when the user makes a choice. Each function returns the new
// values; nothing means "leave that control as it is".

inline const QString kASTagCaptions[3] = {QStringLiteral("긴급"), QStringLiteral("당일"), QStringLiteral("내일")};
constexpr int kASTagDefault = 1;  // "당일": what choosing the A/S kind puts in front

// Feasibility chosen while progress is undecided: the progress entry to select (by its
// text) and, for an estimate, the work points that go with custom development.
struct FeasibilityProposal {
    std::optional<QString> progressText;
    std::optional<QString> workPointMemo, workPoint;
};
FeasibilityProposal ProposeForFeasibility(int feasibilityCode, const QString& feasibilityText, int progressCode,
                                          const QString& workPointMemo);

// Progress chosen: a request finished by its own requester is inspected at once; the
// request status entry to select (by its text).
std::optional<QString> ProposeRequestStatus(int progressCode, const QString& requester, const QString& developer);

// The request kind chosen: the request text with the A/S tag put in front (A/S) or taken
// away (any other kind). The tag buttons are visible exactly for A/S.
QString RequestTextForKind(int reqTypeCode, const QString& requestText);
bool StartsWithASTag(const QString& requestText);
// btnASText(i): "[" + caption + "]" in front, replacing a tag already there.
QString ApplyASTag(const QString& requestText, int tagIndex);

// The developer proposed for a request whose developer was not chosen by hand: the A/S
// duty developer for A/S requests when there is one, else the product's person in charge.
std::optional<QString> ProposeDefaultWorker(bool chosenByHand, int reqTypeCode, const QString& asDutyWorker,
                                            const QString& productChargeName);

// Point lists: the points that follow a chosen note, the customer that follows test points.
QString WorkPointForNote(const QString& note, const QString& workPoint);
QString TestPointForNote(const QString& note, const QString& testPoint);
QString CustomerForTestPoint(const QString& customer, const QString& testPoint);

// Date pickers set by the user.
struct DateProposal {
    std::optional<int> feasibilityCode, progressCode;
    std::optional<QString> answer;
    std::optional<QDate> planDate;
};
DateProposal ProposeForPlanDate(int feasibilityCode, int progressCode);
DateProposal ProposeForEndDate(const QDate& endDate, int feasibilityCode, int progressCode, const QString& answer,
                               bool planDateSet);
// The release Wednesday of a completion date: this week's for Sunday to Tuesday, else next week's.
QDate ReleaseWednesdayFor(const QDate& endDate);

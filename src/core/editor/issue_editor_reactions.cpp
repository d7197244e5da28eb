/*
 * Holds the proposal rules the editor applies when a control changes. Each function takes the
 * current values and returns what to set, and returns nothing where the control should stay as it
 * is. Progress and request status are proposed by entry text, and feasibility and progress from
 * the date pickers by code. ReleaseWednesdayFor supplies the plan date when an end date is set and
 * no plan date exists.
 */
#include "core/editor/issue_editor_reactions.h"

#include "core/requests/issue_codes.h"
#include "core/support/leading_number.h"

namespace {
const QString kWorkPlanned = QStringLiteral("작업예정");
const QString kWorkDone = QStringLiteral("작업완료");
const QString kCustomDevelopment = QStringLiteral("주문개발");
const QString kInHouseTest = QStringLiteral("사내 테스트");
const QString kInHouseTestZero = QStringLiteral("사내 테스트(0)");
}  // namespace

FeasibilityProposal ProposeForFeasibility(int feasibilityCode, const QString& feasibilityText, int progressCode,
                                          const QString& workPointMemo) {
    FeasibilityProposal p;
    // Once progress has been chosen, a feasibility choice proposes nothing.
    if (progressCode != WorkUndecided) return p;
    if (feasibilityCode == FeasibilityPossible) {
        p.progressText = kWorkPlanned;
    } else if (feasibilityCode == FeasibilityEstimate) {
        p.progressText = QStringLiteral("작업보류");
        // An estimate is marked as custom development with 0 points only when no note exists yet;
        // a note already present is kept.
        if (workPointMemo.isEmpty()) {
            p.workPointMemo = kCustomDevelopment;
            p.workPoint = QStringLiteral("0");
        }
    } else {
        // Any other feasibility selects the progress entry named "작업" followed by the
        // feasibility's own text.
        p.progressText = QStringLiteral("작업") + feasibilityText;
    }
    return p;
}

std::optional<QString> ProposeRequestStatus(int progressCode, const QString& requester, const QString& developer) {
    if (progressCode == WorkDone && requester == developer) return QStringLiteral("검수완료");
    return std::nullopt;
}

bool StartsWithASTag(const QString& requestText) {
    // Four characters cover one bracketed two-character tag, such as "[긴급]".
    const QString head = requestText.left(4);
    return head == QStringLiteral("[당일]") || head == QStringLiteral("[긴급]") || head == QStringLiteral("[내일]");
}

QString ApplyASTag(const QString& requestText, int tagIndex) {
    const QString tag = QLatin1Char('[') + kASTagCaptions[tagIndex] + QLatin1Char(']');
    // An existing tag is replaced, not stacked: "[긴급]abc" with index 1 gives "[당일]abc". Only the
    // three listed tags are recognized; any other leading bracket stays, and the new tag goes in
    // front of it.
    return tag + (StartsWithASTag(requestText) ? requestText.mid(4) : requestText);
}

QString RequestTextForKind(int reqTypeCode, const QString& requestText) {
    if (reqTypeCode == ReqTypeAS) return ApplyASTag(requestText, kASTagDefault);
    // For every other kind, a leading tag is removed, and text without a tag comes back unchanged.
    return StartsWithASTag(requestText) ? requestText.mid(4) : requestText;
}

std::optional<QString> ProposeDefaultWorker(bool chosenByHand, int reqTypeCode, const QString& asDutyWorker,
                                            const QString& productChargeName) {
    // A choice made by hand blocks any proposal. An A/S request whose duty developer is empty
    // falls back to the product's person in charge, who may also be empty.
    if (chosenByHand) return std::nullopt;
    if (reqTypeCode == ReqTypeAS && !asDutyWorker.isEmpty()) return asDutyWorker;
    return productChargeName;
}

QString WorkPointForNote(const QString& note, const QString& workPoint) {
    // A note starting with "-" keeps work points of at least 1: "0" or "-1" becomes "1", and "3"
    // stays "3". Any other non-empty note forces "0". An empty note turns "0" back into "-1".
    if (note.startsWith(u'-')) return LeadingNumber(workPoint) <= 0 ? QStringLiteral("1") : workPoint;
    if (!note.isEmpty()) return QStringLiteral("0");
    return workPoint == QStringLiteral("0") ? QStringLiteral("-1") : workPoint;
}

QString TestPointForNote(const QString& note, const QString& testPoint) {
    // A note beginning "-" waits for a result: the test is not scored yet.
    if (note.startsWith(u'-')) return QStringLiteral("-1");
    // With a note present, an unscored "-1" becomes "0". With no note, "0" goes back to "-1", and
    // other scores are kept.
    if (!note.isEmpty()) return testPoint == QStringLiteral("-1") ? QStringLiteral("0") : testPoint;
    return testPoint == QStringLiteral("0") ? QStringLiteral("-1") : testPoint;
}

QString CustomerForTestPoint(const QString& customer, const QString& testPoint) {
    // Only the exact name "사내 테스트" with test points "0" gains the "(0)" suffix. A customer already
    // carrying the suffix goes back to the plain name.
    if (customer == kInHouseTest && testPoint == QStringLiteral("0")) return kInHouseTestZero;
    if (customer == kInHouseTestZero) return kInHouseTest;
    return customer;
}

DateProposal ProposeForPlanDate(int feasibilityCode, int progressCode) {
    DateProposal p;
    if (feasibilityCode == FeasibilityUndecided) p.feasibilityCode = FeasibilityPossible;
    if (progressCode == WorkUndecided) p.progressCode = WorkPlanned;
    return p;
}

DateProposal ProposeForEndDate(const QDate& endDate, int feasibilityCode, int progressCode, const QString& answer,
                               bool planDateSet) {
    DateProposal p;
    if (feasibilityCode == FeasibilityUndecided) p.feasibilityCode = FeasibilityPossible;
    // Setting an end date proposes done unless progress is already done. It changes an answer of
    // "작업예정" to "작업완료" and leaves any other answer alone.
    if (progressCode != WorkDone) p.progressCode = WorkDone;
    if (answer == kWorkPlanned) p.answer = kWorkDone;
    if (!planDateSet) p.planDate = ReleaseWednesdayFor(endDate);
    return p;
}

QDate ReleaseWednesdayFor(const QDate& endDate) {
    // dayOfWeek counts Monday as 1 through Sunday as 7, and % 7 + 1 shifts this to Sunday 1
    // through Saturday 7. Tuesday gives 3 and moves forward 1 day. Wednesday gives 4 and moves
    // forward 7 days to the next Wednesday. Sunday gives 1 and moves forward 3 days.
    const int weekday = endDate.dayOfWeek() % 7 + 1;  // Sunday = 1 .. Saturday = 7
    return weekday <= 3 ? endDate.addDays(4 - weekday) : endDate.addDays(7 + 4 - weekday);
}

/*
 * Maps the quick-search presets to the filter settings they apply. Presets are numbered 0 to 7,
 * and the list entries become 10 to 13 through EasySearchPresetForListEntry. EasySearchSettingsFor
 * starts from defaults and adds an agree choice for developers. It then sets the date mode and
 * range, the code choices and the search text. It also decides whether the user's name goes into
 * the requester box or the developer box.
 */
#include "core/requests/issue_quick_search.h"

namespace {

using By = EasyCodeChoice::By;

// cmbCode indices, named after the code group each list holds.
constexpr int kWorkynList = 1;
constexpr int kWorkStatusList = 5;
constexpr int kRgstStatusList = 6;
constexpr int kReqTypeList = 9;
constexpr int kAgreeList = 10;

constexpr int kDevelopmentGroup = 1;
constexpr int kRequesterBox = 0;
constexpr int kDeveloperBox = 1;
constexpr int kFirstListPreset = 10;

const QString kPriorityMarker = QStringLiteral("*[우");
// This account reviews priorities for everybody, so its priority search is not narrowed to itself.
const QString kPriorityReviewer = QStringLiteral("pqa");

// Weekday with Sunday as 1 and Saturday as 7.
int SundayFirstWeekday(const QDate& day) { return day.dayOfWeek() % 7 + 1; }

void SetRange(EasySearchSettings& s, int dateMode, const QDate& from, const QDate& to) {
    s.dateMode = dateMode;
    s.dateFrom = from;
    s.dateTo = to;
}

// The last working day before today: Friday when today is a Monday.
QDate PreviousWorkingDay(const QDate& today) { return today.addDays(today.dayOfWeek() == Qt::Monday ? -3 : -1); }

}  // namespace

QStringList EasySearchButtonCaptions() {
    return {QStringLiteral("작업예정 조회"), QStringLiteral(" 미확인   조회"), QStringLiteral("최근완료 조회"),
            QStringLiteral("최근변경 조회"), QStringLiteral("최근요청 조회"),  QStringLiteral("미검수 조회"),
            QStringLiteral("A/S미결 조회"),  QStringLiteral("우선미결 조회")};
}

QStringList EasySearchListEntries() {
    return {QStringLiteral(""), QStringLiteral("요청진행"), QStringLiteral("작업보류"), QStringLiteral("견적진행"),
            QStringLiteral("어제완료")};
}

// Entry 1 maps to preset 10 and entry 4 to preset 13. The blank entry 0 gives -1, which no case
// handles.
int EasySearchPresetForListEntry(int entry) { return entry >= 1 ? entry + kFirstListPreset - 1 : -1; }

EasySearchSettings EasySearchSettingsFor(int preset, const QDate& today, int userGroup, const QString& userId) {
    EasySearchSettings s;
    // Membership of kDevelopmentGroup also switches which status list case 1 uses and which name
    // box myName fills.
    const bool developer = userGroup == kDevelopmentGroup;
    // Developers look at what their team leader has already confirmed.
    if (developer) s.codes.append({kAgreeList, By::Entry, 2, false});
    bool myName = false;
    switch (preset) {
    case 0:
        // Covers plan dates from today to the Saturday of next week. On a Wednesday (weekday 4),
        // the end is today plus 10 days.
        SetRange(s, 3, today, today.addDays(14 - SundayFirstWeekday(today)));
        s.codes.append({kWorkStatusList, By::Code, 1, false});
        myName = true;
        break;
    case 1:
        SetRange(s, 1, today.addDays(-365), today);
        // Developers filter the work-status list and others the request-status list, both at entry
        // 1.
        s.codes.append({developer ? kWorkStatusList : kRgstStatusList, By::Entry, 1, false});
        myName = true;
        break;
    case 2:
        SetRange(s, 2, today.addDays(-3), today);
        myName = true;
        break;
    case 3:
        SetRange(s, 4, today.addDays(-3), today);
        myName = true;
        break;
    case 4: SetRange(s, 1, today.addDays(-3), today); break;
    case 5:
        SetRange(s, 3, today, today.addDays(7));
        s.codes.append({kWorkStatusList, By::Code, 4, false});
        s.codes.append({kRgstStatusList, By::Code, 3, true});
        s.codes.append({kReqTypeList, By::Code, 1, true});
        myName = true;
        break;
    case 6:
        SetRange(s, 1, today.addDays(-100), today);
        s.codes.append({kReqTypeList, By::Entry, 1, true});
        s.codes.append({kWorkStatusList, By::Code, 4, true});
        s.codes.append({kWorkynList, By::Code, 3, true});
        break;
    case 7:
        // Mode 0 drops the date range, so the search covers all dates.
        s.dateMode = 0;
        s.codes.append({kWorkStatusList, By::Entry, 5, true});
        s.textTarget = 1;
        s.text = kPriorityMarker;
        // Every other account gets its own name in the box, while kPriorityReviewer sees all work
        // carrying the marker.
        myName = userId != kPriorityReviewer;
        break;
    case 10:
        s.dateMode = 0;
        s.codes.append({kRgstStatusList, By::Code, 3, true});
        break;
    case 11:
        s.dateMode = 0;
        s.codes.append({kWorkStatusList, By::Entry, 3, false});
        break;
    case 12:
        s.dateMode = 0;
        s.codes.append({kWorkynList, By::Entry, 5, false});
        s.codes.append({kWorkStatusList, By::Entry, 3, false});
        break;
    case 13: {
        const QDate day = PreviousWorkingDay(today);
        // Searches the completion date of that single day; on a Monday this is the previous
        // Friday.
        SetRange(s, 2, day, day);
        s.sortByDeveloper = true;
        break;
    }
    // Presets 8, 9 and unknown numbers such as -1 keep the defaults plus the developer agree
    // choice.
    default: break;
    }
    // myName stays false for presets 4, 6 and 10 to 13, which leaves myNameUserBox untouched.
    if (myName) s.myNameUserBox = developer ? kDeveloperBox : kRequesterBox;
    return s;
}

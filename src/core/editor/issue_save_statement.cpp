/*
 * Builds the SQL text of the editor's save from one column table. BuildIssueSaveStatement picks
 * the INSERT for a new request and the UPDATE otherwise. Both walk kSavedColumns in order: the
 * INSERT uses each column's separators and OnInsert rule, and the UPDATE turns each column into an
 * assignment or nothing by its OnUpdate rule. The agreement value is computed once per statement
 * and travels with the state in SaveValues. The UPDATE then puts the product first, appends the
 * last-edit move, and is guarded by the token the editor loaded.
 */
#include "core/editor/issue_save_statement.h"

#include "core/db/session.h"
#include "core/editor/last_edit_time.h"
#include "core/editor/leader_confirmation.h"
#include "core/requests/issue_codes.h"
#include "core/support/leading_number.h"

#include <QStringList>
#include <algorithm>
#include <optional>

namespace {

// The text is escaped by SqlEscape before the quotes are added, so quotes inside the text cannot
// end the literal.
QString Quoted(const QString& text) { return QLatin1Char('\'') + SqlEscape(text) + QLatin1Char('\''); }
// Writes the value LeadingNumber reads from the text as a bare, unquoted decimal.
QString Number(const QString& text) { return QString::number(LeadingNumber(text)); }
// An absent date writes the empty literal '' rather than NULL; a set date is formatted by SqlDay.
QString Date(const std::optional<QDate>& date) {
    return QLatin1Char('\'') + (date ? SqlDay(*date) : QString()) + QLatin1Char('\'');
}

// The values a statement writes besides the editor state itself.
struct SaveValues {
    // A reference to the caller's state: a SaveValues lives only for the one statement being
    // built.
    const IssueEditorState& s;
    // The agree_st value for this statement, from AgreeForInsert or AgreeForUpdate.
    int agree;
};

enum class OnInsert { Always, IfFirstAnswer, Never };
enum class OnUpdate {
    Always,
    KnownCode,  // kept as stored when the list shows none of its entries
    IfRequesterChanged,
    IfAgreeChanged,
    IfNamed,  // a newly uploaded file's name; empty means none
    IfFirstAnswer,
    Never,  // written by the INSERT only, or by the lock's own expression
};

// One column of the request as the editor saves it. The INSERT and the UPDATE are both
// written from this one table, so a column cannot be added to one and missed in the
// other. The separators keep the INSERT's text as it has always been written.
struct SavedColumn {
    const char* name;
    const char* nameSeparator;   // before the name in the INSERT's column list
    const char* valueSeparator;  // before the value in the INSERT's VALUES
    OnInsert onInsert;
    OnUpdate onUpdate;
    // Gives the column's SQL text, already quoted where needed. The file names are the exception:
    // they are returned bare and quoted by Assignment.
    QString (*value)(const SaveValues&);
};

QString Code(int code) { return QString::number(code); }

// The table's order is the INSERT's column order. It is also the UPDATE's order, except for
// appcode, which BuildIssueUpdate moves to the front.
const SavedColumn kSavedColumns[] = {
    {"rgster", "", " ", OnInsert::Always, OnUpdate::IfRequesterChanged,
     [](const SaveValues& v) { return Quoted(v.s.requester); }},
    {"appcode", ", ", ", ", OnInsert::Always, OnUpdate::KnownCode,
     [](const SaveValues& v) { return Code(v.s.productCode); }},
    {"rgst_conts", ", ", ",", OnInsert::Always, OnUpdate::Always,
     [](const SaveValues& v) { return Quoted(v.s.requestText); }},
    {"custname", ", ", ",", OnInsert::Always, OnUpdate::Always,
     [](const SaveValues& v) { return Quoted(v.s.customer); }},
    {"req_type", ", ", ", ", OnInsert::Always, OnUpdate::KnownCode,
     [](const SaveValues& v) { return Code(v.s.reqType); }},
    {"rgst_status", ", ", ", ", OnInsert::Always, OnUpdate::KnownCode,
     [](const SaveValues& v) { return Code(v.s.rgstStatus); }},
    {"agree_st", ", ", ", ", OnInsert::Always, OnUpdate::IfAgreeChanged,
     [](const SaveValues& v) { return Code(v.agree); }},
    {"worker", ", ", ",", OnInsert::Always, OnUpdate::Always, [](const SaveValues& v) { return Quoted(v.s.worker); }},
    {"priority", ", ", ",", OnInsert::Always, OnUpdate::Always, [](const SaveValues& v) { return Code(v.s.priority); }},
    {"priority_reason", ", ", ",", OnInsert::Always, OnUpdate::Always,
     [](const SaveValues& v) { return Quoted(v.s.priorityReason); }},
    {"helper", ", ", ",", OnInsert::Always, OnUpdate::Always, [](const SaveValues& v) { return Quoted(v.s.helper); }},
    {"workyn", ", ", ", ", OnInsert::Always, OnUpdate::KnownCode, [](const SaveValues& v) { return Code(v.s.workyn); }},
    {"work_conts", ", ", ",", OnInsert::Always, OnUpdate::Always,
     [](const SaveValues& v) { return Quoted(v.s.answer); }},
    {"work_status", ", ", ", ", OnInsert::Always, OnUpdate::KnownCode,
     [](const SaveValues& v) { return Code(v.s.workStatus); }},
    {"plandate", ", ", ",", OnInsert::Always, OnUpdate::Always, [](const SaveValues& v) { return Date(v.s.planDate); }},
    {"enddate", ", ", ",", OnInsert::Always, OnUpdate::Always, [](const SaveValues& v) { return Date(v.s.endDate); }},
    {"rate_pt", ", ", ", ", OnInsert::Always, OnUpdate::Always,
     [](const SaveValues& v) { return Number(v.s.testPoint); }},
    {"rate_pt_memo", ", ", ",", OnInsert::Always, OnUpdate::Always,
     [](const SaveValues& v) { return Quoted(v.s.testPointMemo); }},
    {"work_rate_pt", ", ", ", ", OnInsert::Always, OnUpdate::Always,
     [](const SaveValues& v) { return Number(v.s.workPoint); }},
    {"work_rate_pt_memo", ", ", ",", OnInsert::Always, OnUpdate::Always,
     [](const SaveValues& v) { return Quoted(v.s.workPointMemo); }},
    {"bug_type", ", ", ", ", OnInsert::Always, OnUpdate::KnownCode,
     [](const SaveValues& v) { return Code(v.s.bugType); }},
    {"bug_conts", ", ", ",", OnInsert::Always, OnUpdate::Always,
     [](const SaveValues& v) { return Quoted(v.s.bugMemo); }},
    {"bizseq", ", ", ", ", OnInsert::Always, OnUpdate::Always, [](const SaveValues& v) { return Number(v.s.bizSeq); }},
    // The UPDATE moves the lock's time with its own expression, at the end.
    {"last_edit_dttm", ",", ",", OnInsert::Always, OnUpdate::Never,
     [](const SaveValues&) { return QStringLiteral("now()"); }},
    {"work_level", ", ", ", ", OnInsert::Always, OnUpdate::Never,
     [](const SaveValues&) { return QStringLiteral("0"); }},
    {"leadermemo", ", ", ",", OnInsert::Always, OnUpdate::Always,
     [](const SaveValues& v) { return Quoted(v.s.leaderMemo); }},
    // A new request's files are recorded once they are uploaded under its number.
    {"filename1", "", "", OnInsert::Never, OnUpdate::IfNamed,
     [](const SaveValues& v) { return v.s.newServerFiles[0]; }},
    {"filename2", "", "", OnInsert::Never, OnUpdate::IfNamed,
     [](const SaveValues& v) { return v.s.newServerFiles[1]; }},
    {"filename3", "", "", OnInsert::Never, OnUpdate::IfNamed,
     [](const SaveValues& v) { return v.s.newServerFiles[2]; }},
    {"reply_dttm", ", ", ", ", OnInsert::IfFirstAnswer, OnUpdate::IfFirstAnswer,
     [](const SaveValues&) { return QStringLiteral("now()"); }},
};

bool Inserted(const SavedColumn& c, const IssueEditorState& s) {
    return c.onInsert == OnInsert::Always || (c.onInsert == OnInsert::IfFirstAnswer && IsFirstAnswer(s));
}

// "name=value" for the UPDATE, or nothing when the column is left as stored.
std::optional<QString> Assignment(const SavedColumn& c, const SaveValues& v) {
    // The value is built before the rule is checked, even for a column the rule then drops.
    const QString name = QString::fromLatin1(c.name);
    const QString value = c.value(v);
    switch (c.onUpdate) {
    case OnUpdate::Always: break;
    case OnUpdate::KnownCode:
        // A code the list could not show writes "appcode=appcode" and the like. The column keeps
        // its stored value and still appears, so appcode always yields an assignment.
        if (value == Code(kNoCode)) return name + QLatin1Char('=') + name;
        break;
    case OnUpdate::IfRequesterChanged:
        if (!v.s.requesterChanged) return std::nullopt;
        break;
    case OnUpdate::IfAgreeChanged:
        // When AgreeForUpdate falls through to orgAgreeSt, the values are equal and agree_st is
        // left out.
        if (v.agree == v.s.orgAgreeSt) return std::nullopt;
        break;
    case OnUpdate::IfNamed:
        // An empty slot means no new upload, and the stored file name stays. A new name is quoted
        // here because the table gives it bare.
        if (value.isEmpty()) return std::nullopt;
        return name + QLatin1Char('=') + Quoted(value);
    case OnUpdate::IfFirstAnswer:
        if (!IsFirstAnswer(v.s)) return std::nullopt;
        break;
    // last_edit_dttm is moved by MoveLastEditTime at the end, and work_level is written only by
    // the INSERT.
    case OnUpdate::Never: return std::nullopt;
    }
    return name + QLatin1Char('=') + value;
}

}  // namespace

bool IsFirstAnswer(const IssueEditorState& state) {
    // True only for the save that first lifts feasibility above undecided while the loaded value
    // was still undecided. Later saves leave reply_dttm as it is.
    return state.workyn > FeasibilityUndecided && state.orgWorkYn == FeasibilityUndecided;
}

int AgreeForInsert(int reqType) {
    // A/S and new-work requests start confirmed; every other kind starts unconfirmed.
    return reqType == ReqTypeAS || reqType == ReqTypeNew ? AgreeConfirmed : AgreeUnconfirmed;
}

int AgreeForUpdate(const IssueEditorState& state, const EditorUser& user) {
    // A level-zero user of group 0 confirms when LeaderConfirmsDept allows it. Since the group is
    // 0, that needs the same department as the requester or the consulting leader's id.
    if (user.levelZero && user.group == 0 && LeaderConfirmsDept(user.group, user.dept, user.id, state.requesterDept))
        return AgreeConfirmed;
    // Only a change of kind to A/S or new work confirms; a request that already was one keeps its
    // stored value.
    if (state.reqType != state.orgReqType && (state.reqType == ReqTypeAS || state.reqType == ReqTypeNew))
        return AgreeConfirmed;
    return state.orgAgreeSt;
}

QString BuildIssueInsert(const IssueEditorState& s) {
    const SaveValues v{s, AgreeForInsert(s.reqType)};
    QString names;
    QString values;
    for (const SavedColumn& c : kSavedColumns) {
        // File columns are skipped, and reply_dttm is included only on a first answer, so the
        // column list and the VALUES list drop the same entries.
        if (!Inserted(c, s)) continue;
        names += QLatin1String(c.nameSeparator) + QLatin1String(c.name);
        values += QLatin1String(c.valueSeparator) + c.value(v);
    }
    return QStringLiteral("insert into issues (") + names + QStringLiteral(") VALUES (") + values +
           QStringLiteral(" )");
}

QString BuildIssueUpdate(const IssueEditorState& s, const EditorUser& user) {
    const SaveValues v{s, AgreeForUpdate(s, user)};
    QStringList sets;
    for (const SavedColumn& c : kSavedColumns)
        if (const auto assignment = Assignment(c, v)) sets << *assignment;
    // The product leads the list, as the statement has always been written.
    const auto product = std::find_if(sets.begin(), sets.end(),
                                      [](const QString& set) { return set.startsWith(QStringLiteral("appcode=")); });
    // For example, [rgster=…, appcode=3, …] becomes [appcode=3, rgster=…, …]. The search always
    // finds appcode because a KnownCode column always gives an assignment; when the requester is
    // unchanged, appcode is already first and the move does nothing.
    sets.move(int(product - sets.begin()), 0);
    // MoveLastEditTime begins with its own comma, so it is appended directly after the joined
    // list.
    const QString sql = QStringLiteral("update issues set ") + sets.join(QLatin1Char(',')) + MoveLastEditTime();
    // The guard follows the where clause. A row saved by anybody since the load carries a newer
    // time, so the statement then changes nothing.
    return GuardedByLastEdit(sql + QStringLiteral(" where idx = ") + QString::number(s.curIdx), s.lastEditToken);
}

QString BuildIssueSaveStatement(const IssueEditorState& state, const EditorUser& user) {
    return state.editMode == EditModeNew ? BuildIssueInsert(state) : BuildIssueUpdate(state, user);
}

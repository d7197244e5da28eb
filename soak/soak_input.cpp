// Hostile typed texts through every typed text that reaches a statement. For each text
// and field: the statement keeps its shape and touches only what it should, and what the
// program accepts reads back exactly; what it cannot store it must refuse before saving.
#include "core/db/column_sizes.h"
#include "core/db/session.h"
#include "core/db/typed_text_fit.h"
#include "core/diary/diary_entry.h"
#include "core/editor/editor_state_from_record.h"
#include "core/editor/issue_editor_record.h"
#include "core/editor/issue_save.h"
#include "core/editor/issue_save_checks.h"
#include "core/editor/issue_save_statement.h"
#include "core/editor/issue_side_statements.h"
#include "core/platform/clock.h"
#include "core/requests/issue_list_query.h"
#include "core/stats/summary_queries.h"
#include "soak/recording_prompts.h"
#include "soak/soak_parts.h"
#include "soak/statement_shape.h"

#include <QList>
#include <cstdio>
#include <functional>

namespace {

// One hostile input; its name appears only in the detail lines written to stderr.
struct HostileText {
    QString name;
    QString text;
};

// Repeats unit until the string is long enough, then cuts it to exactly size characters: a
// 16-character unit and size 65535 give 4096 copies cut back by one.
QString Repeated(const QString& unit, qsizetype size) {
    QString out;
    while (out.size() < size) out += unit;
    return out.left(size);
}

// The zero character is joined in with QChar(0) instead of being written inside a literal. The
// list covers quotes, backslashes, the LIKE wildcards, line breaks, two lengths around 64 KB,
// Hangul, emoji, a ligature, CJK characters, injection attempts and the list's " && " separator.
QList<HostileText> HostileTexts() {
    const QString nul = QStringLiteral("앞") + QChar(0) + QStringLiteral("뒤");
    return {
        {QStringLiteral("quote"), QStringLiteral("O'Brien's '")},
        {QStringLiteral("double quote"), QStringLiteral("say \"hi\" \"")},
        {QStringLiteral("backslash"), QStringLiteral("C:\\temp\\ \\' \\")},
        {QStringLiteral("percent"), QStringLiteral("100% 완료")},
        {QStringLiteral("underscore"), QStringLiteral("file_name_1")},
        {QStringLiteral("zero character"), nul},
        {QStringLiteral("CR LF"), QStringLiteral("첫 줄\r\n둘째 줄\r\n셋째")},
        {QStringLiteral("64 KB"), Repeated(QStringLiteral("0123456789abcdef"), 65536)},
        {QStringLiteral("64 KB less one byte"), Repeated(QStringLiteral("0123456789abcdef"), 65535)},
        {QStringLiteral("Hangul"), QStringLiteral("개발요청 한글 확인")},
        {QStringLiteral("emoji"), QStringLiteral("좋아요 😀")},
        {QStringLiteral("ligature"), QStringLiteral("ﬀ 합자")},
        {QStringLiteral("CJK outside KS X 1001"), QStringLiteral("丟 한자")},
        {QStringLiteral("code page 949 syllable"), QStringLiteral("똠방각하 햏")},
        {QStringLiteral("quote injection"), QStringLiteral("x' OR '1'='1")},
        {QStringLiteral("backslash injection"), QStringLiteral("x\\' OR 1=1 -- -")},
        {QStringLiteral("and search"), QStringLiteral("요청 && 확인")},
    };
}

// Each check builds one statement from the typed text and one from this plain form, then compares
// their shapes.
QString Plain(const QString& text) { return PlainSearchText(text); }

// altered counts statements that changed shape, failed, touched other rows or were refused by the
// server; losses counts texts accepted but read back different; told counts refusals before
// saving. Only altered and losses decide the exit code.
struct Figures {
    qint64 altered = 0, losses = 0, told = 0, stored = 0, searched = 0;
};

void Detail(const QString& field, const HostileText& t, const QString& what) {
    std::fprintf(stderr, "  soak_input: %s / %s: %s\n", qPrintable(field), qPrintable(t.name), qPrintable(what));
}

// Everything outside the request under test, as one checksum: a statement that touched
// it changed its meaning.
QString OthersChecksum(qint32 idx) {
    // Joins the number of other requests, a CRC32 sum over their text columns and last edit time,
    // and the row counts of diary and diary_part. COALESCE keeps the sum at 0 when there are no
    // other rows, so any change to another request or any added diary row changes the string.
    return SqlGetValue(
        QStringLiteral("SELECT CONCAT(COUNT(*), '/', COALESCE(SUM(CRC32(CONCAT_WS('|', idx, rgster, rgst_conts,"
                       " custname, priority_reason, work_conts, rate_pt_memo, work_rate_pt_memo, bug_conts,"
                       " leadermemo, last_edit_dttm))), 0), '/', (SELECT COUNT(*) FROM diary), '/',"
                       " (SELECT COUNT(*) FROM diary_part)) FROM issues WHERE idx <> ") +
        QString::number(idx));
}

// One editor field: where its text lives in the state and in the loaded record.
struct EditorField {
    QString name;
    EditorFocus focus;
    // Returns a reference, so the same accessor writes the hostile text into both the test state
    // and the plain state.
    std::function<QString&(IssueEditorState&)> inState;
    std::function<QString(const IssueEditorRecord&)> inRecord;
};

// Each field pairs the focus CheckEditorTexts checks with the record member the saved text comes
// back in; for example, the answer is read back from workConts. The leader memo must stay last,
// because RunSoakInput passes editorFields.last() for the memo-button run.
QList<EditorField> EditorFields() {
    return {
        {QStringLiteral("customer"), EditorFocus::Customer, [](IssueEditorState& s) -> QString& { return s.customer; },
         [](const IssueEditorRecord& r) { return r.custname; }},
        {QStringLiteral("request text"), EditorFocus::RequestText,
         [](IssueEditorState& s) -> QString& { return s.requestText; },
         [](const IssueEditorRecord& r) { return r.rgstConts; }},
        {QStringLiteral("priority reason"), EditorFocus::PriorityReason,
         [](IssueEditorState& s) -> QString& { return s.priorityReason; },
         [](const IssueEditorRecord& r) { return r.priorityReason; }},
        {QStringLiteral("answer"), EditorFocus::Answer, [](IssueEditorState& s) -> QString& { return s.answer; },
         [](const IssueEditorRecord& r) { return r.workConts; }},
        {QStringLiteral("work point memo"), EditorFocus::WorkPointMemo,
         [](IssueEditorState& s) -> QString& { return s.workPointMemo; },
         [](const IssueEditorRecord& r) { return r.workRatePtMemo; }},
        {QStringLiteral("test point memo"), EditorFocus::TestPointMemo,
         [](IssueEditorState& s) -> QString& { return s.testPointMemo; },
         [](const IssueEditorRecord& r) { return r.ratePtMemo; }},
        {QStringLiteral("bug memo"), EditorFocus::BugMemo, [](IssueEditorState& s) -> QString& { return s.bugMemo; },
         [](const IssueEditorRecord& r) { return r.bugConts; }},
        {QStringLiteral("leader memo"), EditorFocus::LeaderMemo,
         [](IssueEditorState& s) -> QString& { return s.leaderMemo; },
         [](const IssueEditorRecord& r) { return r.leaderMemo; }},
    };
}

class InputRun {
public:
    // idx is the request RunSoakInput created, and every save and search works on that one row.
    InputRun(RecordingPrompts& door, qint32 idx) : door_(door), idx_(idx) {}
    Figures figures;

    // The editor's save of one field (the leader memo also through its own button).
    void editorField(const EditorField& field, const HostileText& t, bool memoButton) {
        const QString name = memoButton ? QStringLiteral("leader memo button") : field.name;
        // A text the column check refuses counts as told and never reaches a statement or the
        // server.
        if (const auto refusal = CheckEditorTexts({{field.focus, t.text}}, SessionColumnSizes())) {
            ++figures.told;
            return;
        }
        const auto record = LoadIssueEditorRecord(idx_);
        if (!record) {
            ++figures.altered;
            Detail(name, t, QStringLiteral("the request could not be loaded"));
            return;
        }
        IssueEditorState state = EditorStateFromRecord(*record);
        // The two states differ only in the field under test, so a shape difference can come only
        // from that field's text.
        IssueEditorState plain = state;
        field.inState(state) = t.text;
        field.inState(plain) = Plain(t.text);
        const auto statement = [&](const IssueEditorState& s) {
            return memoButton ? LeaderMemoStatement(idx_, s.leaderMemo) : BuildIssueUpdate(s, SoakEditorUser());
        };
        if (StatementShape(statement(state)) != StatementShape(statement(plain))) {
            ++figures.altered;
            Detail(name, t, QStringLiteral("the statement changed shape"));
            return;
        }
        // The memo button writes only the memo, which the save just wrote: it first writes
        // something else, so that its own write changes the row.
        if (memoButton) SqlExecute(statement(plain));
        // The checksum is taken after the preparatory memo write, so only the hostile statement is
        // judged.
        const QString before = OthersChecksum(idx_);
        // Clears messages left by earlier steps, so shown holds only what this save produced.
        door_.take();
        // A save has run when SaveIssueRecord returns this request's idx, or when the memo
        // statement affects exactly one row.
        const bool ran =
            memoButton ? SqlExecute(statement(state)) == 1 : SaveIssueRecord(state, SoakEditorUser()) == idx_;
        const QStringList shown = door_.take();
        if (!ran || OthersChecksum(idx_) != before) {
            ++figures.altered;
            Detail(
                name, t,
                QStringLiteral("the statement did not do what it should: ") + shown.join(QLatin1Char(' ')).left(200));
            return;
        }
        const auto back = LoadIssueEditorRecord(idx_);
        // The text is compared exactly; any change the program made without refusing the text
        // counts as a silent loss.
        if (!back || field.inRecord(*back) != t.text) {
            ++figures.losses;
            Detail(name, t, QStringLiteral("stored as something else without a word"));
            return;
        }
        ++figures.stored;
    }

    // The work diary's save, as its window runs it.
    void diary(const HostileText& t) {
        DiaryEntry entry;
        entry.writedate = Today();
        entry.memo = t.text;
        // The diary is checked with the general typed-text check against the same session column
        // sizes the editor uses.
        if (CheckTypedTexts({DiaryTypedText(entry)}, SessionColumnSizes())) {
            ++figures.told;
            return;
        }
        DiaryEntry plain = entry;
        plain.memo = Plain(t.text);
        if (StatementShape(DiaryInsertSql(entry, SoakEditorUser().id)) !=
            StatementShape(DiaryInsertSql(plain, SoakEditorUser().id))) {
            ++figures.altered;
            Detail(QStringLiteral("diary"), t, QStringLiteral("the statement changed shape"));
            return;
        }
        // Counts diary rows before the insert; afterwards the count must be exactly one higher, so
        // a statement that inserted several rows, or none, is caught.
        const QString others = SqlGetValue(QStringLiteral("SELECT COUNT(*) FROM diary"));
        if (SqlExecute(DiaryInsertSql(entry, SoakEditorUser().id)) != 1 ||
            SqlGetValue(QStringLiteral("SELECT COUNT(*) FROM diary")).toLongLong() != others.toLongLong() + 1) {
            ++figures.altered;
            Detail(QStringLiteral("diary"), t, QStringLiteral("the insert did not add exactly one entry"));
            return;
        }
        const qint32 seq = SqlInsertId();
        // Writes the product row the way the diary window does; its result is not checked here.
        SqlExecute(DiaryPartInsertSql(seq, 1));
        // The expected note is DiaryNoteText of the typed text, not the typed text itself.
        if (SqlGetValue(QStringLiteral("SELECT note FROM diary WHERE seq=") + QString::number(seq)) !=
            DiaryNoteText(t.text)) {
            ++figures.losses;
            Detail(QStringLiteral("diary"), t, QStringLiteral("stored as something else without a word"));
            return;
        }
        ++figures.stored;
    }

    // A search box of the list: the typed words are found where they are stored, and
    // nothing else widens or breaks the statement.
    void listSearch(const QString& name, const HostileText& t, int target) {
        IssueFilter filter;
        QString caption = target == 2 ? QStringLiteral("업체명") : QStringLiteral("요청내용");
        // Target 2 is the customer box; targets 0 and 1 set textTarget, which column maps to the
        // request text and the answer respectively.
        if (target == 2)
            filter.customer = t.text;
        else {
            filter.textTarget = target;
            filter.text = t.text;
        }
        // A text the search box refuses counts as told, and no statement is built from it.
        if (SearchTextRefusal(caption, t.text)) {
            ++figures.told;
            return;
        }
        IssueFilter plain = filter;
        (target == 2 ? plain.customer : plain.text) = Plain(t.text);
        const QString sql = BuildIssueListQuery(filter, 0, 0);
        if (StatementShape(sql) != StatementShape(BuildIssueListQuery(plain, 0, 0))) {
            ++figures.altered;
            Detail(name, t, QStringLiteral("the statement changed shape"));
            return;
        }
        // The text where the search looks, if the program lets it be stored there.
        const auto record = LoadIssueEditorRecord(idx_);
        if (!record) return;
        IssueEditorState state = EditorStateFromRecord(*record);
        QString& column = target == 2 ? state.customer : target == 1 ? state.answer : state.requestText;
        column = t.text;
        const EditorFocus focus = target == 2   ? EditorFocus::Customer
                                  : target == 1 ? EditorFocus::Answer
                                                : EditorFocus::RequestText;
        const bool stored = !CheckEditorTexts({{focus, t.text}}, SessionColumnSizes()) &&
                            SaveIssueRecord(state, SoakEditorUser()) == idx_;
        // Discards the save's messages, so only the search's own messages decide whether the
        // server refused it.
        door_.take();
        std::unique_ptr<ClientRecordset> rs;
        const qint32 rows = SqlOpen(rs, sql);
        const QStringList shown = door_.take();
        if (!rs || !shown.isEmpty()) {
            ++figures.altered;
            Detail(name, t, QStringLiteral("the server refused the search: ") + shown.join(QLatin1Char(' ')).left(200));
            CloseRecordset(rs);
            return;
        }
        bool found = false, foreign = false;
        // With % or _ in the text, LIKE can match rows that lack the literal text, so the check
        // for rows without it is skipped.
        const bool wildcards = t.text.contains(u'%') || t.text.contains(u'_');
        const QString columnName = target == 2   ? QStringLiteral("custname")
                                   : target == 1 ? QStringLiteral("work_conts")
                                                 : QStringLiteral("rgst_conts");
        // Request-text and answer searches split on " && ", ignoring case, and each piece must
        // appear in the column; "요청 && 확인" gives the pieces 요청 and 확인. The customer box is matched
        // as one whole text.
        const QStringList pieces = target == 2
                                       ? QStringList{t.text}
                                       : t.text.split(QStringLiteral(" && "), Qt::KeepEmptyParts, Qt::CaseInsensitive);
        for (; !rs->Eof(); rs->MoveNext()) {
            if (rs->Value(QStringLiteral("idx")).toInt() == idx_) found = true;
            const QString value = rs->Value(columnName);
            for (const QString& piece : pieces)
                if (!wildcards && !value.contains(piece, Qt::CaseInsensitive)) foreign = true;
        }
        CloseRecordset(rs);
        // The search fails if it missed the stored request or returned a row that lacks any of the
        // pieces.
        if ((stored && !found) || foreign) {
            ++figures.altered;
            Detail(name, t,
                   QStringLiteral("the search found %1 rows, %2the request holding the text%3")
                       .arg(rows)
                       .arg(found ? QString() : QStringLiteral("not "))
                       .arg(foreign ? QStringLiteral(", and rows without it") : QString()));
            return;
        }
        ++figures.searched;
    }

    // The monthly sheet's developer filter: the one typed-or-picked text of the statistics.
    void statistics(const HostileText& t) {
        SummaryFilter filter;
        filter.today = Today();
        // The filter sets dpTerm slots 6 and 7 to a window from one year ago to today.
        filter.dpTerm[6] = Today().addYears(-1);
        filter.dpTerm[7] = Today();
        filter.cmbUsers3 = t.text;
        SummaryFilter plain = filter;
        plain.cmbUsers3 = Plain(t.text);
        const QString sql = MonthlySheetQuery(filter);
        if (StatementShape(sql) != StatementShape(MonthlySheetQuery(plain))) {
            ++figures.altered;
            Detail(QStringLiteral("statistics developer"), t, QStringLiteral("the statement changed shape"));
            return;
        }
        door_.take();
        std::unique_ptr<ClientRecordset> rs;
        SqlOpen(rs, sql);
        const QStringList shown = door_.take();
        // SqlOpen's row count is not used; only whether a recordset came back and whether anything
        // was shown.
        const bool ran = rs != nullptr;
        CloseRecordset(rs);
        if (!ran || !shown.isEmpty()) {
            ++figures.altered;
            Detail(QStringLiteral("statistics developer"), t, QStringLiteral("the server refused the statement"));
            return;
        }
        ++figures.searched;
    }

private:
    RecordingPrompts& door_;
    qint32 idx_;
};

}  // namespace

int RunSoakInput(const SoakOptions& o) {
    RecordingPrompts door;
    setPrompts(&door);
    if (!OpenSoakSession(o)) return 2;
    IssueEditorState s;
    s.editMode = EditModeNew;
    s.requester = SoakEditorUser().name;
    s.productCode = 1;
    s.requestText = QStringLiteral("입력 시험");
    s.reqType = s.rgstStatus = s.workyn = s.workStatus = s.bugType = 0;
    // A fresh request is saved to work on; idx 0 means the save failed, and the run exits with 2
    // like any other setup failure.
    const qint32 idx = SaveIssueRecord(s, SoakEditorUser());
    if (idx == 0) return 2;

    InputRun run(door, idx);
    const QList<HostileText> texts = HostileTexts();
    const QList<EditorField> editorFields = EditorFields();
    // fields is reset for each text, so the printed count is the per-text total: 8 editor fields
    // plus 6 further runs, 14 in all.
    int fields = 0;
    // The deadline is checked only after a whole text has gone through every field, so a run can
    // overrun it by one text.
    const quint64 deadline = TickCount() + quint64(o.seconds) * 1000;
    for (const HostileText& t : texts) {
        fields = 0;
        for (const EditorField& field : editorFields) {
            run.editorField(field, t, false);
            ++fields;
        }
        run.editorField(editorFields.last(), t, true);
        run.diary(t);
        run.listSearch(QStringLiteral("request text search"), t, 0);
        run.listSearch(QStringLiteral("answer search"), t, 1);
        run.listSearch(QStringLiteral("customer search"), t, 2);
        run.statistics(t);
        fields += 6;
        if (TickCount() > deadline) break;
    }
    const Figures& f = run.figures;
    std::fprintf(stderr, "  soak_input: %lld stored and read back, %lld searches ran, %lld refused before the save\n",
                 f.stored, f.searched, f.told);
    std::printf("soak_input texts=%lld fields=%d altered_statements=%lld silent_losses=%lld\n", qint64(texts.size()),
                fields, f.altered, f.losses);
    std::fflush(stdout);
    // Refusals before saving do not fail the run; only altered statements or silent losses do.
    return f.altered == 0 && f.losses == 0 ? 0 : 1;
}

// One editing client: its own process, so its own session (gDB is process-wide). It
// loads a request the way the editor does, appends a marker to the answer, and saves
// through the program's save statement; in the kills run it also writes a work-diary
// entry per round. Every outcome goes to its report file for the parent to check.
#include "core/db/column_sizes.h"
#include "core/db/session.h"
#include "core/diary/diary_entry.h"
#include "core/editor/editor_state_from_record.h"
#include "core/editor/editor_user.h"
#include "core/editor/issue_editor_record.h"
#include "core/editor/issue_save.h"
#include "core/editor/issue_save_checks.h"
#include "core/editor/issue_save_statement.h"
#include "core/platform/clock.h"
#include "soak/recording_prompts.h"
#include "soak/soak_parts.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTextStream>
#include <cstdio>

EditorUser SoakEditorUser() {
    EditorUser user;
    user.id = QStringLiteral("kimcs");
    user.name = QStringLiteral("김철수");
    user.group = 1;
    user.dept = 2;
    return user;
}

QString SoakKoreanText() { return QStringLiteral("한글 확인 똠햏"); }

namespace {

// The diary's product row: any product will do.
constexpr qint32 kDiaryPart = 1;

struct Tally {
    qint64 statements = 0;
    qint64 reported = 0;
    qint64 silent = 0;
    // One call of the program that ran `statementsRun` statements: a call that showed a
    // message reported its failure; one that failed and showed nothing failed silently.
    void add(int statementsRun, bool failed, const QStringList& shown) {
        statements += statementsRun;
        if (!shown.isEmpty())
            ++reported;
        else if (failed)
            ++silent;
    }
};

}  // namespace

int RunSoakClient(const SoakOptions& o) {
    RecordingPrompts door;
    setPrompts(&door);
    QFile out(o.outFile);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 2;
    QTextStream report(&out);
    if (!OpenSoakSession(o) || o.pool.isEmpty()) {
        report << "E could not open the session\n";
        return 2;
    }
    door.take();
    const bool kills = o.mode == QStringLiteral("kills");
    const bool korean = kills || o.mode == QStringLiteral("failover");
    const EditorUser user = SoakEditorUser();
    const quint64 deadline = TickCount() + quint64(o.seconds) * 1000;
    Tally tally;
    qint64 round = 0;
    while (TickCount() < deadline) {
        ++round;
        const qint32 idx = o.pool[int(QRandomGenerator::global()->bounded(qsizetype(o.pool.size())))];
        const QString marker = QStringLiteral("<c%1.%2>").arg(o.clientId).arg(round);

        std::optional<DbError> loadFailure;
        const auto record = LoadIssueEditorRecord(idx, &loadFailure);
        const QStringList loadShown = door.take();
        tally.add(record ? 2 : 1, !record, loadShown);
        if (!record && loadShown.isEmpty())
            report << "X load " << (loadFailure ? loadFailure->number : 0) << ' '
                   << (loadFailure ? loadFailure->description : QString()).simplified() << '\n';
        if (!record) continue;

        IssueEditorState state = EditorStateFromRecord(*record);
        state.answer += (korean ? SoakKoreanText() : QString()) + marker;
        // The editor's own refusal of a text its column cannot hold counts as telling.
        if (const auto refusal = CheckEditorTexts(IssueSaveTexts(state), SessionColumnSizes())) {
            report << "T " << idx << ' ' << marker << '\n';
            continue;
        }
        const bool saved = SaveIssueRecord(state, user) > 0;
        const QStringList shown = door.take();
        tally.add(1, !saved, shown);
        if (saved)
            report << "S " << idx << ' ' << marker << '\n';
        else if (shown == QStringList{kIssueSaveFailedMessage})
            report << "T " << idx << ' ' << marker << '\n';
        else if (!shown.isEmpty()) {
            // Told, but not as a lost race is told: a raw error box, say.
            report << "E " << idx << ' ' << marker << '\n';
            std::fprintf(stderr, "  client %d: a save was refused with: %s\n", o.clientId,
                         qPrintable(shown.join(QLatin1Char('|')).simplified()));
        } else
            report << "Q " << idx << ' ' << marker << '\n';  // failed without a word
        // A notice that the session went over to another server: what the user saw of it.
        for (const QString& notice : door.takeNotices()) report << "M " << idx << ' ' << notice.simplified() << '\n';

        if (!kills) continue;
        // The diary window's save: the entry, then its product row; an entry whose product
        // row failed is taken back and the save reported failed.
        DiaryEntry entry;
        entry.writedate = Today();
        entry.memo = SoakKoreanText() + QStringLiteral(" 일지") + marker;
        const QString failedText = QStringLiteral("저장중 오류가 발생하였습니다.");
        if (SqlExecute(DiaryInsertSql(entry, user.id)) < 1) {
            MsgError(failedText);
            tally.add(1, true, door.take());
            report << "F " << marker << '\n';
            continue;
        }
        tally.add(1, false, door.take());
        const qint32 seq = SqlInsertId();
        if (SqlExecute(DiaryPartInsertSql(seq, kDiaryPart)) < 1) {
            SqlExecute(DiaryDeleteSql(seq));
            MsgError(failedText);
            tally.add(2, true, door.take());
            report << "F " << marker << '\n';
            continue;
        }
        tally.add(1, false, door.take());
        report << "D " << seq << ' ' << marker << '\n';
    }
    report << "N " << tally.statements << ' ' << tally.reported << ' ' << tally.silent << '\n';
    return 0;
}

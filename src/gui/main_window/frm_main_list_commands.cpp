// The main window's commands that act on listed requests without the editor: delete, the
// team leader's confirmation, the attachment clean-up, the bulk close of long-held
// estimates, copying the request number and the two help texts.
#include "gui/main_window/frm_main.h"

#include "core/attachments/attachment_cleanup.h"
#include "core/attachments/attachment_ftp.h"
#include "core/attachments/attachment_rules.h"
#include "core/db/session.h"
#include "core/platform/clock.h"
#include "core/platform/user_prompts.h"
#include "core/requests/list_commands.h"
#include "core/requests/request_number_copy.h"
#include "core/startup/identity.h"
#include "gui/widgets/spread_grid.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>

namespace {

// Returns the request number from the Idx column. toInt gives 0 for empty or non-numeric text,
// which btnDel_Click treats as no selection.
qint32 rowNumber(const SpreadGrid* grid, int row) { return grid->Text(ListColumn::Idx, row).toInt(); }

}  // namespace

void FrmMain::btnDel_Click() {
    // Any other user id returns here without a message.
    if (gUserId != QLatin1String("pqa")) return;
    const int row = spList->ActiveRow();
    const qint32 number = row >= 1 && row <= spList->MaxRows() ? rowNumber(spList, row) : 0;
    if (number == 0) {
        MsgInfo(QStringLiteral("먼저 삭제할 자료를 선택하세요."));
        return;
    }
    // The message asks the user to first enter '요청취소' in the request text.
    if (!RequestMayBeDeleted(spList->Text(ListColumn::RgstConts, row))) {
        MsgInfo(QStringLiteral(
            "요청내용에 '요청취소'를 입력한 자료만 삭제가능합니다.(실수방지) 먼저 요청내용에 '요청취소'를 입력해 주세요."));
        return;
    }
    if (MsgQuestion(QStringLiteral("정말 삭제하시겠습니까?")) != MsgYes) return;
    // The database row is deleted before the attachments. A failed file deletion is reported per
    // file, but the request stays deleted and the loop goes on.
    if (SqlExecute(DeleteIssueStatement(number)) < 1) {
        MsgInfo(QStringLiteral("삭제도중 오류가 발생했습니다."));
        return;
    }
    // The file names are read from the row before DeleteRows removes it.
    for (int column : {ListColumn::File1, ListColumn::File2, ListColumn::File3}) {
        const QString file = spList->Text(column, row);
        if (!file.isEmpty() && !DeleteAttachmentOf(number, file))
            MsgInfo(QStringLiteral("첨부파일 삭제 도중 오류가 발생했습니다. Row=%1").arg(row));
    }
    spList->DeleteRows(row, 1);
    prompts().floatMessage(QStringLiteral("자료를 삭제하였습니다."), 500, true);
    // After DeleteRows the active row may lie past the end, and then the detail is cleared.
    const int active = spList->ActiveRow();
    if (active >= 1 && active <= spList->MaxRows())
        ShowDetail(active);
    else
        ClearDetail();
}

void FrmMain::ConfirmByLeader(int row) {
    // Moves the cursor to the Agree cell and shows its detail before asking, so the user sees
    // which request is being confirmed.
    spList->SetActiveCell(ListColumn::Agree, row);
    ShowDetail(row);
    const LeaderConfirmRow facts{gUserGroup,
                                 gUserDept,
                                 gUserId,
                                 spList->Text(ListColumn::DeptCode, row).toInt(),
                                 spList->CellTag(ListColumn::ReqType, row).toInt(),
                                 spList->Text(ListColumn::WorkConts, row)};
    if (const auto refusal = LeaderConfirmRefusal(facts)) {
        MsgInfo(*refusal);
        return;
    }
    // The choices are the agree list's entries from its third on, numbered from 1.
    QStringList entries;
    // Entries start at combo index 2: index 2 becomes "01" plus its text, index 3 becomes "02"
    // plus its text.
    for (int i = 2; i < cmbCode[10]->count(); ++i)
        entries << QStringLiteral("%1").arg(i - 1, 2, 10, QLatin1Char('0')) + cmbCode[10]->itemText(i);
    const int chosen = prompts().popupMenu(this, entries);
    if (chosen <= 0) return;
    // Maps the menu choice back to the combo index, so choice 1 is index 2. A result of 0 or less
    // means the menu was cancelled.
    const int entry = chosen + 1;
    if (cmbCode[10]->itemText(entry) == spList->Text(ListColumn::Agree, row)) {
        MsgInfo(QStringLiteral("이전값과 동일합니다."));
        return;
    }
    const qint32 number = rowNumber(spList, row);
    // The LastEdit tag goes into the statement. The failure message treats a count below 1 as a
    // possible concurrent edit.
    const QString sql = LeaderConfirmStatement(number, cmbCode[10]->itemData(entry).toInt(),
                                               spList->CellTag(ListColumn::LastEdit, row));
    if (SqlExecute(sql) < 1) {
        MsgInfo(QStringLiteral("수정된 내용이 없거나, 자료저장을 실패하였습니다.") + QStringLiteral("\r\n\r\n") +
                QStringLiteral("다른 사람이 동시에 수정한 경우일 수도 있습니다."));
        return;
    }
    // Re-reads only this row.
    RefreshSheet(row, number, 0);
}

void FrmMain::btnDelAllFiles_Click() {
    if (MsgQuestion(QStringLiteral("정말 첨부파일 전체삭제를 하시겠습니까?") + QStringLiteral("\r\n\r\n") +
                    QStringLiteral("(※ 현재 화면내의 작업완료건만 삭제합니다.)")) != MsgYes)
        return;
    QList<CleanupListRow> rows;
    for (int row = 1; row <= spList->MaxRows(); ++row)
        rows.append({row,
                     rowNumber(spList, row),
                     spList->Text(ListColumn::WorkStatus, row),
                     {spList->Text(ListColumn::File1, row), spList->Text(ListColumn::File2, row),
                      spList->Text(ListColumn::File3, row)}});
    // Every row on screen is collected, and CompletedRowFiles picks the files to remove.
    const QList<CleanupFile> files = CompletedRowFiles(rows);

    ProgressBar1->setValue(0);
    // The maximum is the row count, at least 1, so an empty grid still gives a valid range. The
    // value is set to each file's row, so the bar tracks the position in the grid.
    ProgressBar1->setMaximum(qMax(spList->MaxRows(), 1));
    ProgressBar1->show();
    int deleted = 0;
    {
        // The block scope ends the run before the result message.
        AttachmentDeletionRun run;  // one FTP session for every file
        for (const CleanupFile& file : files) {
            // Once the session has failed, the remaining files are skipped.
            if (run.sessionFailed()) break;
            ProgressBar1->setValue(file.row);
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);  // keep the bar painted
            // If removing the file fails, its field is not cleared and still names the file.
            if (!run.remove(file.idx, file.storedName)) {
                MsgInfo(QStringLiteral("파일 삭제 도중 오류가 발생했습니다. Row=%1").arg(file.row));
                continue;
            }
            // deleted counts only files that were both removed and cleared.
            if (SqlExecute(ClearAttachmentStatement(file.idx, file.slot)) > 0)
                ++deleted;
            else
                MsgInfo(QStringLiteral("첨부파일 필드값을 지우는 중 오류가 발생했습니다. Row=%1").arg(file.row));
        }
    }
    ProgressBar1->setValue(0);
    MsgInfo(QString::number(deleted) + QStringLiteral("개의 파일을 삭제하였습니다."));
    // Reloads the list so the cleared attachment columns show.
    btnRefresh_Click();
}

void FrmMain::btnDevOnly_Click() {
    if (MsgQuestion(QStringLiteral("정말 견적 장기보류건을 일괄완료 처리할까요?")) != MsgYes) return;
    // The default answer is the last day of the previous year.
    const auto typed =
        prompts().input(QStringLiteral("완료일자?"), QString(), QStringLiteral("%1-12-31").arg(Today().year() - 1));
    // Cancelling or leaving the box empty does nothing.
    if (!typed || typed->isEmpty()) return;
    const auto completion = ParseBulkCloseDate(*typed);
    if (!completion) {
        MsgInfo(*typed + QStringLiteral("\r\n") + QStringLiteral("날짜형식이 맞지 않습니다."));
        return;
    }
    // Reports the count that SqlExecute returns for the statement.
    MsgInfo(QString::number(SqlExecute(BulkCloseStatement(*completion))) + QStringLiteral("건 처리완료!"));
}

void FrmMain::lblSEQ_Click() { CopyRequestNumber(lblSEQ->text()); }

// Index 0 shows the score help; any other index shows the bug help.
void FrmMain::btnHelp_Click(int index) { MsgInfo(index == 0 ? ScoreHelpText() : BugHelpText()); }

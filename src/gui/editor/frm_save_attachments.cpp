// The request editor's three attachment slots: choosing or dropping a file, the upload
// that goes with a save, deleting, and downloading them all.
#include "gui/editor/frm_save.h"

#include "core/attachments/attachment_ftp.h"
#include "core/attachments/attachment_rules.h"
#include "core/attachments/transfer_run.h"
#include "core/db/session.h"
#include "core/platform/program_folder.h"
#include "core/platform/user_prompts.h"
#include "gui/widgets/progress_bar_feed.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLineEdit>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>

void frmSave::connectAttachments() {
    for (int i = 0; i < 3; ++i) {
        connect(btnSelectFile[i], &QPushButton::clicked, this, [this, i] { btnSelectFile_Click(i); });
        connect(btnDelFile[i], &QPushButton::clicked, this, [this, i] { btnDelFile_Click(i); });
        connect(txtFilePath[i], &QLineEdit::textChanged, this,
                [this, i](const QString& text) { btnDelFile[i]->setEnabled(!text.isEmpty()); });
        txtFilePath[i]->installEventFilter(this);
    }
    connect(btnFileDownloadAll, &QPushButton::clicked, this, &frmSave::btnFileDownloadAll_Click);
    connect(btnCancelTransfer, &QPushButton::clicked, this, [] { CancelTransfer(); });
}

// The progress bar over `over`, the cancel button at its right end; while a transfer runs
// only the cancel button takes input.
void frmSave::showTransfer(const QRect& over) {
    const int buttonWidth = btnCancelTransfer->sizeHint().width();
    ProgressBar1->setGeometry(over.adjusted(0, 0, -buttonWidth, 0));
    btnCancelTransfer->setGeometry(over.right() - buttonWidth + 1, over.top(), buttonWidth, over.height());
    ProgressBar1->setValue(0);
    ProgressBar1->raise();
    btnCancelTransfer->raise();
    ProgressBar1->show();
    btnCancelTransfer->show();
}

void frmSave::hideTransfer() {
    ProgressBar1->hide();
    btnCancelTransfer->hide();
}

void frmSave::setSlot(int i, const QString& text, const QString& tag) {
    txtFilePath[i]->setText(text);
    fileTag_[i] = tag;
}

void frmSave::btnSelectFile_Click(int i) {
    if (fileTag_[i] == kSlotTagOnServer) {
        MsgInfo(kAttachAlreadyOnServerMessage);
        return;
    }
    const QString previousFolder = QFileInfo(lastChosenFile_).absolutePath();
    const QString start =
        !lastChosenFile_.isEmpty() && QFileInfo(previousFolder).isDir() ? previousFolder : ProgramFolder();
    const QString path = prompts().openFile(QStringLiteral("첨부파일 선택"), QStringLiteral("모든파일 (*)"), start);
    if (path.isEmpty()) return;
    if (const auto refusal = AttachChoiceRefusal(path)) {
        MsgInfo(*refusal);
        return;
    }
    lastChosenFile_ = path;
    setSlot(i, QDir::toNativeSeparators(path), QString());
    IsDirty = true;
}

void frmSave::DropFileOnSlot(int i, const QString& path) {
    if (fileTag_[i] == kSlotTagOnServer) {
        MsgInfo(kAttachAlreadyOnServerMessage);
        return;
    }
    setSlot(i, QDir::toNativeSeparators(path), QString());
    IsDirty = true;
}

// Files dragged onto a slot: the copy pointer while over it, the first file on dropping.
bool frmSave::slotAcceptsDrop(QObject* watched, QEvent* event) {
    const auto slot = std::find(txtFilePath.begin(), txtFilePath.end(), watched);
    if (slot == txtFilePath.end()) return false;
    if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
        auto* drag = static_cast<QDragMoveEvent*>(event);
        if (!drag->mimeData()->hasUrls()) return false;
        drag->setDropAction(Qt::CopyAction);
        drag->accept();
        return true;
    }
    if (event->type() == QEvent::Drop) {
        auto* drop = static_cast<QDropEvent*>(event);
        const QList<QUrl> urls = drop->mimeData()->urls();
        if (urls.isEmpty() || !urls.first().isLocalFile()) return false;
        drop->setDropAction(Qt::CopyAction);
        drop->accept();
        DropFileOnSlot(int(slot - txtFilePath.begin()), urls.first().toLocalFile());
        return true;
    }
    return false;
}

void frmSave::btnDelFile_Click(int i) {
    if (MsgQuestion(kAttachDeleteQuestion) != MsgYes) return;
    if (!fileTag_[i].isEmpty()) {
        if (!DeleteAttachmentOf(CurIdx, txtFilePath[i]->text())) {
            MsgInfo(kAttachDeleteFailedMessage);
            return;
        }
        // A file sent by a save that then failed was never recorded in the row.
        const bool recorded = fileTag_[i] == kSlotTagOnServer;
        fileTag_[i].clear();
        if (recorded && ExecuteAtOnce(ClearAttachmentStatement(CurIdx, i + 1)) < 1) MsgInfo(kAttachClearFailedMessage);
    }
    setSlot(i, QString(), QString());
    btnSelectFile[i]->setEnabled(true);
}

void frmSave::UploadFiles(bool isNew) {
    std::array<QString, 3> recorded;
    for (int i = 0; i < 3; ++i) {
        const QString local = txtFilePath[i]->text();
        if (local.isEmpty() || !fileTag_[i].isEmpty()) continue;
        showTransfer(txtFilePath[i]->geometry());
        const TransferCancelControl cancel(btnCancelTransfer);
        const QString stored = AttachStoredName(CurIdx, i + 1, local);
        bool uploaded = false;
        while (!(uploaded = UploadOneFile(local, stored, ProgressBarFeed(ProgressBar1)))) {
            // A cancelled upload is the user's "no" already: the slot keeps its local file.
            if (TransferCancelled() || MsgQuestion(AttachUploadRetryQuestion(i + 1)) != MsgYes) break;
        }
        hideTransfer();
        if (!uploaded) continue;
        if (isNew) recorded[i] = stored;
        setSlot(i, stored, kSlotTagNewOnServer);
        btnSelectFile[i]->setEnabled(false);
    }
    if (!isNew) return;  // the UPDATE of the save records them
    const QString statement = RecordUploadedNamesStatement(CurIdx, recorded);
    if (!statement.isEmpty() && SqlExecute(statement) < 1) MsgInfo(kAttachRecordFailedMessage);
}

void frmSave::btnFileDownloadAll_Click() {
    // Only files on the server can be fetched; a path chosen here is still on this computer.
    QStringList names;
    for (int i = 0; i < 3; ++i) names << (fileTag_[i].isEmpty() ? QString() : txtFilePath[i]->text());
    showTransfer(btnFileDownloadAll->geometry());
    const TransferCancelControl cancel(btnCancelTransfer);
    DownloadAllAttachFiles(names, ProgressBarFeed(ProgressBar1));
    hideTransfer();
}

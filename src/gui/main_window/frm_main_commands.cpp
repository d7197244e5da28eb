// The main window's commands on the listed requests: adding and editing a request in the
// editor, and downloading the current request's attachments.
#include "gui/main_window/frm_main.h"

#include "core/attachments/attachment_ftp.h"
#include "core/platform/user_prompts.h"
#include "core/support/leading_number.h"
#include "gui/editor/frm_save.h"
#include "gui/widgets/progress_bar_feed.h"
#include "gui/widgets/spread_grid.h"

#include <QKeyEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <functional>

namespace {

// Enter on the list itself opens the current request; Enter typed elsewhere is not its own.
class EnterOnList : public QObject {
public:
    // The action is kept and run on every key press the filter catches; the filter is a child of
    // the given parent, so it is deleted with it.
    EnterOnList(QObject* parent, std::function<void()> action) : QObject(parent), action_(std::move(action)) {}

protected:
    // Only a plain Return or keypad Enter is consumed, and returning true keeps the watched list
    // from handling that key as well. Any modifier held, or any other key or event, passes on
    // unchanged.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && key->modifiers() == Qt::NoModifier) {
                action_();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> action_;
};

}  // namespace

// Must run after the window is built, as it uses spList, btnAdd, btnEdit and the download buttons.
// F2 and F3 are window-wide shortcuts, made the same way as the ones in buildShortcuts.
void FrmMain::connectCommands() {
    auto bind = [this](Qt::Key key, auto action) {
        auto* shortcut = new QShortcut(QKeySequence(key), this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, action);
    };
    bind(Qt::Key_F2, [this] { btnAdd_Click(); });
    bind(Qt::Key_F3, [this] { btnEdit_Click(); });
    // The filter is parented to the window, not to spList, and reacts only to key presses that
    // reach spList itself.
    spList->installEventFilter(new EnterOnList(this, [this] { btnEdit_Click(); }));
    connect(btnAdd, &QPushButton::clicked, this, &FrmMain::btnAdd_Click);
    connect(btnEdit, &QPushButton::clicked, this, &FrmMain::btnEdit_Click);
    // Rows start at 1; a double click reported with a row below 1 opens nothing.
    connect(spList, &SpreadGrid::CellDoubleClicked, this, [this](int, int row) {
        if (row >= 1) btnEdit_Click();
    });
    for (int i = 0; i < 3; ++i)
        connect(btnFileDownload[i], &QPushButton::clicked, this, [this, i] { btnFileDownload_Click(i); });
    connect(btnFileDownloadAll, &QPushButton::clicked, this, &FrmMain::btnFileDownloadAll_Click);
}

// A new request fills a new bottom row, whatever the sort order.
void FrmMain::btnAdd_Click() {
    frmSave editor(this);
    // A false from OpenRec ends here without showing the editor; 0 is the number passed for a new
    // request.
    if (!editor.OpenRec(0)) return;
    prompts().runModal(editor);
    // Nothing changes in the list unless param is set once the modal editor has closed.
    if (!editor.param) return;
    // With 120 rows, row 121 is added and made current, then RefreshSheet fills it from
    // editor.CurIdx, the number the editor reports.
    const int row = spList->MaxRows() + 1;
    spList->SetMaxRows(row);
    spList->SetActiveCell(1, row);
    RefreshSheet(row, editor.CurIdx, 0);
}

void FrmMain::btnEdit_Click() {
    const int row = spList->ActiveRow();
    // The request number is the leading number of column 1 in the active row. An active row
    // outside 1..MaxRows, or a cell whose leading number is 0, counts as nothing selected, e.g.
    // any row in an empty list.
    const qint32 number = row >= 1 && row <= spList->MaxRows() ? qint32(LeadingNumber(spList->Text(1, row))) : 0;
    if (number == 0) {
        MsgInfo(QStringLiteral("먼저 그리드에서 수정할 자료를 선택하세요."));
        spList->setFocus();
        return;
    }
    OpenEditor(number, row);
}

// row -1: the request is looked up in the list after the save.
void FrmMain::OpenEditor(qint32 number, int row) {
    frmSave editor(this);
    if (!editor.OpenRec(number)) return;
    prompts().runModal(editor);
    if (!editor.param) return;
    // With a known row only that row is rewritten; with -1, as the desk notices pass, Refresh_Row
    // finds the request by its number.
    if (row != -1)
        RefreshSheet(row, number, 0);
    else
        Refresh_Row(number);
    reloadOpenViewer(number);
}

void FrmMain::btnFileDownload_Click(int i) {
    // The button's caption is the file name handed to the download; the progress bar is reset
    // afterwards whatever the download did.
    DownloadAttachFile(btnFileDownload[i]->text(), ProgressBarFeed(ProgressBar1));
    ProgressBar1->reset();
}

void FrmMain::btnFileDownloadAll_Click() {
    QStringList names;
    // Only enabled buttons give a name, so an empty slot adds nothing to the batch.
    for (QPushButton* file : btnFileDownload)
        if (file->isEnabled()) names << file->text();
    DownloadAllAttachFiles(names, ProgressBarFeed(ProgressBar1));
    ProgressBar1->reset();
}

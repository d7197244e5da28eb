// The main window's way to the request viewer: the view buttons, finding a request by its
// number (with the recent numbers), and one viewer per request.
#include "gui/main_window/frm_main.h"

#include "core/platform/user_prompts.h"
#include "core/requests/list_commands.h"
#include "gui/editor/frm_cont_view.h"
#include "gui/widgets/spread_grid.h"

#include <QApplication>
#include <QPushButton>

namespace {

// The viewer of a request is found by its caption, the request number.
FrmContView* openViewerFor(qint32 number) {
    // Only visible viewers count, and the first one whose caption equals the number in decimal is
    // returned.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* viewer = qobject_cast<FrmContView*>(window);
        if (viewer && viewer->isVisible() && viewer->windowTitle() == QString::number(number)) return viewer;
    }
    return nullptr;
}

}  // namespace

void FrmMain::OpenViewer(qint32 number) {
    // Zero and negative numbers open nothing. A request already open is brought forward, so no
    // second viewer is made for it.
    if (number <= 0) return;
    if (FrmContView* open = openViewerFor(number)) {
        if (open->isMinimized()) open->showNormal();
        open->raise();
        open->activateWindow();
        return;
    }
    auto* viewer = new FrmContView(this);
    // A viewer that cannot show the request is deleted before it is ever shown.
    if (!viewer->ShowRec(number)) {
        delete viewer;
        return;
    }
    // After an edit, the viewer refreshes that request's row in the list.
    viewer->onEdited = [this](qint32 idx) { Refresh_Row(idx); };
    viewer->show();
}

void FrmMain::reloadOpenViewer(qint32 number) {
    // Only an open, visible viewer is reloaded; otherwise nothing happens.
    if (FrmContView* open = openViewerFor(number)) open->DispRec();
}

void FrmMain::btnView_Click() {
    const int row = spList->ActiveRow();
    // A row outside 1 to MaxRows does nothing. A number column that is not a number gives 0, which
    // OpenViewer ignores.
    if (row >= 1 && row <= spList->MaxRows()) OpenViewer(spList->Text(ListColumn::Idx, row).toInt());
}

void FrmMain::btnFindNum_Click() {
    // The flag is read and cleared first, so it applies to this call only, even when the user
    // cancels.
    const bool editor = findNumOpensEditor_;
    findNumOpensEditor_ = false;
    std::optional<qint32> number;
    // The prompt repeats until the text parses. Cancelling or entering empty text returns without
    // opening anything.
    while (!number) {
        const auto typed = prompts().input(QStringLiteral("글번호를 입력하세요.(입력예: 1234, #1234)"),
                                           QStringLiteral("글번호 새창검색"), QString());
        if (!typed || typed->isEmpty()) return;
        number = ParseFindNumber(*typed);
        if (!number) MsgInfo(QStringLiteral("글번호 형식이 잘못되었습니다."));
    }
    if (editor)
        OpenEditor(*number, -1);
    else
        OpenViewer(*number);
    // The number joins the recent list after it has been opened.
    recentNumbers_ = PushRecentNumber(recentNumbers_, *number);
}

void FrmMain::btnFindNum_RightClick() {
    const bool editor = findNumOpensEditor_;
    findNumOpensEditor_ = false;
    if (recentNumbers_.isEmpty()) {
        MsgInfo(QStringLiteral("최근 검색한 글번호가 없습니다."));
        return;
    }
    QStringList entries;
    for (int i = 0; i < recentNumbers_.size(); ++i)
        entries << QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0')) + QString::number(recentNumbers_[i]);
    const int chosen = prompts().popupMenu(this, entries);
    // A dismissed menu, or a value outside the list, opens nothing.
    if (chosen < 1 || chosen > recentNumbers_.size()) return;
    const qint32 number = recentNumbers_[chosen - 1];
    if (editor)
        OpenEditor(number, -1);
    else
        OpenViewer(number);
    recentNumbers_ = PushRecentNumber(recentNumbers_, number);
}

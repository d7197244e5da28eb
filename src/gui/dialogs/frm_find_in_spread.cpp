/*
 * Searches one SpreadGrid for a word, row-wise or column-wise, matching either whole cells or
 * parts of cells. Each press of 다음 찾기 wraps the grid in a SpreadSearchGrid of callbacks and asks
 * FindInSpreadGrid for the next match from the active cell. A match becomes the active cell and
 * its row is scrolled to the top. ShowFindInSpread keeps the last settings in a function-level
 * static, so the next opening starts with them.
 */
#include "gui/dialogs/frm_find_in_spread.h"

#include "core/platform/user_prompts.h"
#include "gui/widgets/spread_grid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

FrmFindInSpread::FrmFindInSpread(SpreadGrid* grid, const FindInSpreadSettings& last, QWidget* parent)
    : QDialog(parent), grid_(grid) {
    setObjectName(QStringLiteral("FrmFindInSpread"));
    setWindowTitle(QStringLiteral("찾기"));

    txtFindWd = new QLineEdit(this);
    cboFindDir = new QComboBox(this);
    cboFindDir->addItems({QStringLiteral("행(가로방향)"), QStringLiteral("열(세로방향)")});
    chkSameAll = new QCheckBox(QStringLiteral("완전일치(&A)"), this);
    cmdFind = new QPushButton(QStringLiteral("다음 찾기(&N)"), this);
    cmdClose = new QPushButton(QStringLiteral("닫기(&C)"), this);
    cmdFind->setDefault(true);

    auto* lblFindWd = new QLabel(QStringLiteral("찾을 내용(&F):"), this);
    lblFindWd->setBuddy(txtFindWd);
    auto* lblFindDir = new QLabel(QStringLiteral("검색 방향(&D):"), this);
    lblFindDir->setBuddy(cboFindDir);

    auto* fields = new QGridLayout;
    fields->addWidget(lblFindWd, 0, 0);
    fields->addWidget(txtFindWd, 0, 1, 1, 2);
    fields->addWidget(lblFindDir, 1, 0);
    fields->addWidget(cboFindDir, 1, 1);
    fields->addWidget(chkSameAll, 1, 2);
    fields->setColumnStretch(1, 1);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(cmdFind);
    buttons->addWidget(cmdClose);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(fields, 1);
    layout->addLayout(buttons);
    setMinimumWidth(420);

    cboFindDir->setCurrentIndex(int(SpreadSearchDirection::DownColumns));
    txtFindWd->setText(last.text);
    cboFindDir->setCurrentIndex(int(last.direction));
    chkSameAll->setChecked(last.wholeCell);
    txtFindWd->installEventFilter(this);

    connect(cmdFind, &QPushButton::clicked, this, &FrmFindInSpread::cmdFind_Click);
    // Close accepts rather than rejects. ShowFindInSpread reads the settings whatever the result.
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);
}

FindInSpreadSettings FrmFindInSpread::settings() const {
    // The combo index is cast straight to SpreadSearchDirection, so the order of the two items
    // must match the enum's values.
    return {txtFindWd->text(), SpreadSearchDirection(cboFindDir->currentIndex()), chkSameAll->isChecked()};
}

bool FrmFindInSpread::eventFilter(QObject* watched, QEvent* event) {
    // After the click that focused it, so the click does not undo the selection.
    if (watched == txtFindWd && event->type() == QEvent::FocusIn)
        QTimer::singleShot(0, txtFindWd, &QLineEdit::selectAll);
    return QDialog::eventFilter(watched, event);
}

void FrmFindInSpread::cmdFind_Click() {
    SpreadSearchGrid texts;
    texts.rows = grid_->MaxRows();
    texts.cols = grid_->MaxCols();
    // The callbacks read the grid live during the search, taking the column first and the row
    // second.
    texts.text = [this](int col, int row) { return grid_->Text(col, row); };
    texts.colHidden = [this](int col) { return grid_->ColHidden(col); };
    const FindInSpreadSettings wanted = settings();
    // The search starts at the active cell, and the point it returns holds the column in x and the
    // row in y.
    const std::optional<QPoint> found = FindInSpreadGrid(texts, wanted.text, wanted.direction, wanted.wholeCell,
                                                         grid_->ActiveCol(), grid_->ActiveRow());
    if (!found) {
        MsgInfo(QStringLiteral("일치하는 데이터가 없습니다."), QStringLiteral("검색실패"));
        return;
    }
    grid_->SetActiveCell(found->x(), found->y());
    grid_->ShowRowAtTop(found->y());
}

void ShowFindInSpread(SpreadGrid* grid) {
    // One static serves every grid for the whole run.
    static FindInSpreadSettings last;
    FrmFindInSpread dialog(grid, last, grid->window());
    prompts().runModal(dialog);
    // The settings are kept even when no search was run or the dialog was closed with Escape.
    last = dialog.settings();
}

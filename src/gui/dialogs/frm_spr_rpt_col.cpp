/*
 * Lets the user tick a grid's columns in a list and writes each tick as "1" or "0" to the window's
 * layout ini file, under a section made of the grid's name plus a suffix chosen by the mode. The
 * constructor builds the controls, fills the list from the grid through fill, and only then wires
 * the signals. cmdSave_Click writes every entry and accepts, while reject asks before dropping
 * changes. modified_ is set by any item change after filling and cleared by a successful save.
 * ShowSprRPTCol builds the dialog on the stack and runs it modally.
 */
#include "gui/dialogs/frm_spr_rpt_col.h"

#include "core/platform/profile_ini.h"
#include "core/platform/user_prompts.h"
#include "core/support/form_layout_rules.h"
#include "gui/widgets/spread_grid.h"
#include "gui/widgets/spread_layout_ini.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

FrmSprRPTCol::FrmSprRPTCol(QWidget* form, SpreadGrid* grid, SprRptColMode mode, const QString& suffix, bool indexed)
    : QDialog(form),
      mode_(mode),
      iniPath_(FormIniPath(form->objectName(), suffix)),
      gridName_(SpreadIniGridName(*grid, indexed)) {
    setObjectName(QStringLiteral("FrmSprRPTCol"));
    setWindowTitle(mode == SprRptColMode::ReportColumns ? QStringLiteral("보고서용 컬럼설정")
                                                        : QStringLiteral("컬럼 [보기/숨김] 설정"));

    List1 = new QListWidget(this);
    chkAll = new QCheckBox(QStringLiteral("전체선택"), this);
    cmdSave = new QPushButton(QStringLiteral("저장"), this);
    cmdClose = new QPushButton(QStringLiteral("닫기"), this);

    auto* layout = new QVBoxLayout(this);
    if (mode == SprRptColMode::ShowHide) {
        // The note says that ticked columns are hidden in the grid; it exists only in show/hide
        // mode, so lblNote stays null otherwise.
        lblNote = new QLabel(QStringLiteral("- 체크된 컬럼은 그리드에서 숨겨집니다."), this);
        layout->addWidget(lblNote);
    }
    layout->addWidget(List1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(chkAll);
    buttons->addStretch();
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdClose);
    layout->addLayout(buttons);
    resize(300, 420);

    // fill runs before the itemChanged connection, so adding and ticking the entries does not set
    // modified_.
    fill(grid);

    connect(List1, &QListWidget::itemChanged, this, [this] { modified_ = true; });
    // Setting every entry emits itemChanged for each entry whose state changes, so the bulk action
    // also marks the dialog modified.
    connect(chkAll, &QCheckBox::clicked, this, [this](bool checked) {
        for (int i = 0; i < List1->count(); ++i) List1->item(i)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    });
    connect(cmdSave, &QPushButton::clicked, this, &FrmSprRPTCol::cmdSave_Click);
    connect(cmdClose, &QPushButton::clicked, this, &FrmSprRPTCol::reject);
}

QString FrmSprRPTCol::stored(const QString& sectionEnd, const QString& key, const QString& defaultValue) const {
    return GetPrivateProfileText(iniPath_, gridName_ + sectionEnd, key, defaultValue);
}

void FrmSprRPTCol::fill(SpreadGrid* grid) {
    bool allTicked = true;
    // Columns count from 1; row 0 holds the header texts used as the entry captions.
    for (int col = 1; col <= grid->MaxCols(); ++col) {
        const QString key = SpreadIniColKey(*grid, col);
        bool ticked = false;
        if (mode_ == SprRptColMode::ReportColumns) {
            // Report mode offers only columns that are shown now; a column with no stored value
            // defaults to "1" and starts ticked.
            if (grid->ColHidden(col)) continue;
            ticked = StoredFlagOn(stored(kReportColSection, key, QStringLiteral("1")));
        } else {
            // Show/hide mode leaves out columns whose flag in the init section is on; a missing
            // value there reads as "0", so the column is offered.
            if (StoredFlagOn(stored(kFieldHideInitSection, key, QStringLiteral("0")))) continue;
            // Without a stored choice the entry shows how the grid stands now.
            const QString hide = stored(kFieldHideSection, key, QString());
            ticked = hide.isEmpty() ? grid->ColHidden(col) : StoredFlagOn(hide);
        }
        auto* entry = new QListWidgetItem(grid->Text(col, 0), List1);
        entry->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        entry->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
        // The key, not the caption, is written on save, so two columns with the same caption still
        // save under their own keys.
        entry->setData(Qt::UserRole, key);
        allTicked = allTicked && ticked;
    }
    // Example: three offered columns ticked on, on, off leave allTicked false; an empty list also
    // leaves the box unticked.
    chkAll->setChecked(allTicked && List1->count() > 0);
}

void FrmSprRPTCol::cmdSave_Click() {
    const QString section = gridName_ + (mode_ == SprRptColMode::ReportColumns ? kReportColSection : kFieldHideSection);
    for (int i = 0; i < List1->count(); ++i) {
        const QListWidgetItem* entry = List1->item(i);
        const QString value = entry->checkState() == Qt::Checked ? QStringLiteral("1") : QStringLiteral("0");
        // Saving stops at the first failed write; entries before it are already written and
        // modified_ stays set.
        if (!WritePrivateProfileText(iniPath_, section, entry->data(Qt::UserRole).toString(), value)) {
            ShowFormIniAccessError(QStringLiteral("cmdSave_Click"), QStringLiteral("FrmSprRPTCol"),
                                   QStringLiteral("Form"));
            return;
        }
    }
    MsgInfo(QStringLiteral("저장을 완료하였습니다."));
    modified_ = false;
    accept();
}

void FrmSprRPTCol::reject() {
    // Closing with no changes skips the question; any answer other than MsgYes keeps the dialog
    // open.
    if (modified_ && MsgQuestion(QStringLiteral("수정된 내용이 저장되지 않았습니다. 그래도, 닫으시겠습니까?"),
                                 QString(), false) != MsgYes)
        return;
    QDialog::reject();
}

void ShowSprRPTCol(QWidget* form, SpreadGrid* grid, SprRptColMode mode, const QString& suffix, bool indexed) {
    // The dialog lives on the stack, so it is destroyed as soon as runModal returns.
    FrmSprRPTCol dialog(form, grid, mode, suffix, indexed);
    prompts().runModal(dialog);
}

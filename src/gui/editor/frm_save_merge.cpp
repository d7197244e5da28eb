/*
 * Builds the dialog that lists, one grid row per MergeRow, a field's caption, its loaded, stored
 * and own values, and either a fixed decision text or radio buttons for a choice. Each checked
 * radio button calls choose, which writes the choice into that row of rows_ and enables "다시 저장"
 * only while MergeComplete accepts all rows. After accept the caller can read the updated rows
 * back through rows().
 */
#include "gui/editor/frm_save_merge.h"

#include "core/editor/issue_save_merge_text.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// A value cell: long texts scroll in a small read-only box, the rest is a label.
QWidget* ValueCell(MergeField field, const QString& value, QWidget* parent) {
    // The same MergeAllowsBoth test that offers "둘 다" below decides whether a value is shown in a
    // scrolling box or as a label.
    const QString shown = MergeValueText(field, value);
    if (MergeAllowsBoth(field)) {
        auto* box = new QPlainTextEdit(parent);
        // QString::replace changes the string in place, so a copy is needed because shown is
        // const. CR LF line breaks are turned into plain LF before the text is set.
        QString plain = shown;
        box->setPlainText(plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        box->setReadOnly(true);
        box->setFixedHeight(72);
        box->setMinimumWidth(180);
        return box;
    }
    auto* label = new QLabel(shown, parent);
    label->setWordWrap(true);
    // Mouse selection lets the user copy a value shown as a label.
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setMinimumWidth(120);
    return label;
}

}  // namespace

// The rows are moved in, and the dialog then works on its own copy. storedLastEdit is only shown
// in the info text.
frmSaveMerge::frmSaveMerge(std::vector<MergeRow> rows, const QString& storedLastEdit, QWidget* parent)
    : QDialog(parent), rows_(std::move(rows)) {
    setObjectName(QStringLiteral("frmSaveMerge"));
    setWindowTitle(QStringLiteral("개발요청 동시 수정"));

    lblInfo = new QLabel(
        QStringLiteral("불러온 뒤에 다른 사람이 이 개발요청을 저장했습니다. (수정일시: ") + storedLastEdit +
            QStringLiteral(")") + QStringLiteral("\n") +
            QStringLiteral("한쪽만 고친 항목은 그 값을 그대로 두고, 양쪽이 모두 고친 항목은 남길 값을 골라 주세요."),
        this);
    lblInfo->setWordWrap(true);

    auto* sheet = new QWidget;
    auto* grid = new QGridLayout(sheet);
    const QStringList headers{QStringLiteral("항목"), QStringLiteral("불러온 값"), QStringLiteral("저장된 값"),
                              QStringLiteral("내 값"), QStringLiteral("반영")};
    // The headers take grid row 0, so MergeRow i goes to grid row i + 1; the third row (i = 2)
    // lands on grid row 3.
    for (int c = 0; c < headers.size(); ++c) {
        auto* header = new QLabel(QStringLiteral("<b>") + headers[c] + QStringLiteral("</b>"), sheet);
        grid->addWidget(header, 0, c);
    }
    // Sizes optChoice to one entry per row, with every button pointer starting as null.
    optChoice.assign(rows_.size(), {});
    for (size_t i = 0; i < rows_.size(); ++i) {
        const MergeRow& row = rows_[i];
        const int r = int(i) + 1;
        grid->addWidget(new QLabel(MergeFieldCaption(row.field), sheet), r, 0, Qt::AlignTop);
        grid->addWidget(ValueCell(row.field, row.loaded, sheet), r, 1);
        grid->addWidget(ValueCell(row.field, row.theirs, sheet), r, 2);
        grid->addWidget(ValueCell(row.field, row.mine, sheet), r, 3);
        // A row whose decision is not Ask shows the decision text and gets no buttons, so its
        // optChoice entry stays all null.
        if (row.decision != MergeDecision::Ask) {
            grid->addWidget(new QLabel(MergeDecisionText(row.decision), sheet), r, 4, Qt::AlignTop);
            continue;
        }
        // Asked fields start with no answer: nothing is dropped without a choice.
        auto* cell = new QWidget(sheet);
        auto* choices = new QVBoxLayout(cell);
        choices->setContentsMargins(0, 0, 0, 0);
        auto* group = new QButtonGroup(cell);
        const std::pair<MergeChoice, QString> options[] = {{MergeChoice::Mine, QStringLiteral("내 값")},
                                                           {MergeChoice::Theirs, QStringLiteral("저장된 값")},
                                                           {MergeChoice::Both, QStringLiteral("둘 다")}};
        // Index k follows the options array, not the number of buttons made. When "둘 다" is
        // skipped, optChoice[i][2] stays null.
        for (int k = 0; k < 3; ++k) {
            if (options[k].first == MergeChoice::Both && !MergeAllowsBoth(row.field)) continue;
            auto* option = new QRadioButton(options[k].second, cell);
            group->addButton(option);
            choices->addWidget(option);
            optChoice[i][k] = option;
            // i and the choice are captured by value for each button. The group is exclusive, so
            // checking one button unchecks the other, and toggled(false) from that button is
            // ignored.
            connect(option, &QRadioButton::toggled, this, [this, i, choice = options[k].first](bool on) {
                if (on) choose(i, choice);
            });
        }
        grid->addWidget(cell, r, 4, Qt::AlignTop);
    }
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 1);
    grid->setColumnStretch(3, 1);
    // Stretch on the row after the last one keeps the rows packed at the top when the sheet is
    // taller than they need.
    grid->setRowStretch(int(rows_.size()) + 1, 1);

    auto* scroll = new QScrollArea(this);
    scroll->setWidget(sheet);
    scroll->setWidgetResizable(true);

    btnSaveAgain = new QPushButton(QStringLiteral("다시 저장"), this);
    btnSaveAgain->setObjectName(QStringLiteral("btnSaveAgain"));
    btnCancel = new QPushButton(QStringLiteral("취소"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    // No radio button is checked at start, so whether saving is possible at first depends only on
    // MergeComplete for the rows as they came in.
    btnSaveAgain->setEnabled(MergeComplete(rows_));
    connect(btnSaveAgain, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnSaveAgain);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblInfo);
    layout->addWidget(scroll, 1);
    layout->addLayout(buttons);
    // As tall as the rows need, up to a size that still fits beside the editor.
    resize(860, qBound(240, sheet->sizeHint().height() + 120, 560));
}

// Called only for a button turning on. The save button is rechecked after every choice, so it
// turns on as soon as the last asked row is answered.
void frmSaveMerge::choose(size_t row, MergeChoice choice) {
    rows_[row].choice = choice;
    btnSaveAgain->setEnabled(MergeComplete(rows_));
}

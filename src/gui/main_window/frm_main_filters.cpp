// The main window's quick searches and filters: building the two top frames, reading
// them into an IssueFilter, quick searches, the reset, and what a change of a filter does.
#include "gui/main_window/frm_main.h"

#include "core/db/reference_lists.h"
#include "core/db/typed_text_fit.h"
#include "core/platform/app_title.h"
#include "core/platform/clock.h"
#include "core/platform/user_prompts.h"
#include "core/requests/issue_filter_entries.h"
#include "core/requests/issue_filter_rules.h"
#include "core/requests/issue_number_range.h"
#include "core/requests/issue_quick_search.h"
#include "core/startup/identity.h"
#include "gui/dialogs/frm_easy_date.h"
#include "gui/dialogs/frm_product_find.h"
#include "gui/widgets/combo_fill.h"
#include "gui/widgets/flow_layout.h"
#include "gui/widgets/spread_grid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFocusEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// The code lists that exist: cmbCode and chkNotCond are made only at these indices and stay null
// elsewhere, so every loop over them goes through this table.
const int kCodeLists[] = {1, 5, 6, 9, 10};
// Style sheet of a control whose filter is in force; updateFilterHighlights sets it or clears it.
const QString kYellow = QStringLiteral("background-color: rgb(255, 255, 0);");

// Creates a combo box owned by parent, with the given object name and the entries in order;
// without entries it starts empty.
QComboBox* combo(QWidget* parent, const QString& name, const QStringList& entries = {}) {
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->addItems(entries);
    return box;
}

// Auto-default is switched off so none of these buttons is taken as a default button for Enter.
QPushButton* button(QWidget* parent, const QString& name, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

QLabel* label(QWidget* parent, const QString& caption) { return new QLabel(caption, parent); }

}  // namespace

// Builds fraTop1 in one FlowLayout: the eight quick-search buttons first, then the lists and
// commands, and wires their clicks; the size limits are set once all the buttons exist.
QFrame* FrmMain::buildTopFrame() {
    fraTop1 = new QFrame(this);
    fraTop1->setObjectName(QStringLiteral("fraTop1"));
    fraTop1->setFrameShape(QFrame::StyledPanel);
    // The rows wrap in a narrow window rather than squeeze their captions.
    auto* row = new FlowLayout(fraTop1, 3, 2);
    row->setContentsMargins(4, 2, 4, 2);
    const QStringList captions = EasySearchButtonCaptions();
    for (int i = 0; i < 8; ++i) {
        // value(i) gives an empty caption when fewer than eight captions are returned.
        btnEasySearch[i] = button(fraTop1, QStringLiteral("btnEasySearch_%1").arg(i), captions.value(i));
        row->addWidget(btnEasySearch[i]);
        connect(btnEasySearch[i], &QPushButton::clicked, this, [this, i] { btnEasySearch_Click(i); });
    }
    cmbEasySearch = combo(fraTop1, QStringLiteral("cmbEasySearch"), EasySearchListEntries());
    cmbPriority = combo(fraTop1, QStringLiteral("cmbPriority"), PriorityEntries());
    cmbPointCond[0] = combo(fraTop1, QStringLiteral("cmbPointCond_0"), TestScoreEntries());
    chkAutoRefresh = new QCheckBox(QStringLiteral("자동조회"), fraTop1);
    chkAutoRefresh->setObjectName(QStringLiteral("chkAutoRefresh"));
    btnRefresh = button(fraTop1, QStringLiteral("btnRefresh"), QStringLiteral("조회 F5"));
    cmbSort = combo(fraTop1, QStringLiteral("cmbSort"), SortEntries());
    btnAdd = button(fraTop1, QStringLiteral("btnAdd"), QStringLiteral("추가 F2"));
    btnEdit = button(fraTop1, QStringLiteral("btnEdit"), QStringLiteral("수정/답변 F3"));
    btnDel = button(fraTop1, QStringLiteral("btnDel"), QStringLiteral("삭제 F4"));
    btnDelAllFiles = button(fraTop1, QStringLiteral("btnDelAllFiles"), QStringLiteral("첨부파일전체삭제"));
    btnDevOnly = button(fraTop1, QStringLiteral("btnDevOnly"), QStringLiteral("장기보류일괄완료"));
    btnClose = button(fraTop1, QStringLiteral("btnClose"), QStringLiteral("닫기(&C)"));
    for (QWidget* w :
         std::initializer_list<QWidget*>{cmbEasySearch, cmbPriority, cmbPointCond[0], chkAutoRefresh, btnRefresh,
                                         cmbSort, btnAdd, btnEdit, btnDel, btnDelAllFiles, btnDevOnly, btnClose})
        row->addWidget(w);
    // Buttons only as wide as their captions need, so the toolbar keeps to one line at the
    // opening width.
    for (QPushButton* b : fraTop1->findChildren<QPushButton*>()) {
        const QStyle* style = b->style();
        // Width is the caption without its '&' mnemonic mark plus 16 plus the style's button
        // margin and two frame widths, e.g. "닫기(&C)" is measured as "닫기(C)".
        b->setMaximumWidth(b->fontMetrics().horizontalAdvance(QString(b->text()).remove(QLatin1Char('&'))) + 16 +
                           style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b) +
                           2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, b));
    }
    for (QComboBox* box : {cmbEasySearch, cmbPriority, cmbPointCond[0], cmbSort})
        box->setSizeAdjustPolicy(QComboBox::AdjustToContents);

    // The modifier state is read when the click arrives: Ctrl+click runs RefreshAll instead of
    // btnRefresh_Click.
    connect(btnRefresh, &QPushButton::clicked, this, [this] {
        if (QGuiApplication::keyboardModifiers() & Qt::ControlModifier)
            RefreshAll();
        else
            btnRefresh_Click();
    });
    connect(btnClose, &QPushButton::clicked, this, &QWidget::close);
    connect(btnDel, &QPushButton::clicked, this, &FrmMain::btnDel_Click);
    connect(btnDelAllFiles, &QPushButton::clicked, this, &FrmMain::btnDelAllFiles_Click);
    connect(btnDevOnly, &QPushButton::clicked, this, &FrmMain::btnDevOnly_Click);
    // activated fires only on a user's choice, so setting the index from code, as Form_Load does,
    // applies no preset by itself.
    connect(cmbEasySearch, &QComboBox::activated, this, [this] { cmbEasySearch_Click(); });
    // clicked, not toggled, so the checked state restored in loadSettings neither stores the
    // setting again nor refreshes.
    connect(chkAutoRefresh, &QCheckBox::clicked, this, [this] { chkAutoRefresh_Click(); });
    // This also fires when loadSettings restores the index; storeSetting writes nothing while the
    // window is hidden, and MarkConditionsChanged decides whether a change counts.
    connect(cmbSort, &QComboBox::currentIndexChanged, this, [this](int index) {
        storeSetting(QStringLiteral("SortType"), QString::number(index));
        MarkConditionsChanged();
    });
    return fraTop1;
}

// Builds fraTop2 as three stacked FlowLayouts of groups: period and people, code conditions, text
// and number searches. Change signals are connected later, in connectFilterSignals.
QFrame* FrmMain::buildFilterFrame() {
    fraTop2 = new QFrame(this);
    fraTop2->setObjectName(QStringLiteral("fraTop2"));
    fraTop2->setFrameShape(QFrame::StyledPanel);
    // Three rows of groups (a caption with its controls); a row wraps between groups in a
    // narrow window.
    auto* rows = new QVBoxLayout(fraTop2);
    rows->setContentsMargins(4, 2, 4, 2);
    rows->setSpacing(2);
    auto group = [](std::initializer_list<QWidget*> widgets) {
        auto* line = new QHBoxLayout;
        line->setSpacing(3);
        for (QWidget* w : widgets) line->addWidget(w);
        return line;
    };
    // Created without a parent; it becomes part of fraTop2's layout when added to rows below.
    auto* period = new FlowLayout(nullptr, 8, 2);

    // Row 0: period, product, people, department
    cmbTerm = combo(fraTop2, QStringLiteral("cmbTerm"), TermEntries());
    for (int i = 0; i < 2; ++i) {
        dpTerm[i] = new QDateEdit(fraTop2);
        dpTerm[i]->setObjectName(QStringLiteral("dpTerm_%1").arg(i));
        dpTerm[i]->setCalendarPopup(true);
        dpTerm[i]->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
        // 1900-01-01 is the earliest date, the one Form_Activate uses as the open start of the
        // period.
        dpTerm[i]->setMinimumDate(QDate(1900, 1, 1));
    }
    cmdAdvn[0] = button(fraTop2, QStringLiteral("cmdAdvn_0"), QStringLiteral("▼"));
    cmdAdvn[0]->setFixedWidth(24);
    btnProductFind = button(fraTop2, QStringLiteral("btnProductFind"), QStringLiteral("제품명(&P):"));
    cmbProducts = combo(fraTop2, QStringLiteral("cmbProducts"));
    const QString userCaptions[3] = {QStringLiteral("요청자:"), QStringLiteral("개발자:"), QStringLiteral("도운자:")};
    cmbDept = combo(fraTop2, QStringLiteral("cmbDept"));
    period->addLayout(group({cmbTerm, dpTerm[0], label(fraTop2, QStringLiteral("~")), dpTerm[1], cmdAdvn[0]}));
    period->addLayout(group({btnProductFind, cmbProducts}));
    for (int i = 0; i < 3; ++i) {
        cmbUsers[i] = combo(fraTop2, QStringLiteral("cmbUsers_%1").arg(i));
        btnMyName[i] = button(fraTop2, QStringLiteral("btnMyName_%1").arg(i), QStringLiteral("Me"));
        btnMyName[i]->setFixedWidth(32);
        period->addLayout(group({label(fraTop2, userCaptions[i]), cmbUsers[i], btnMyName[i]}));
        // Button i selects the user's own name in cmbUsers[i]; nothing changes if that name is not
        // listed.
        connect(btnMyName[i], &QPushButton::clicked, this, [this, i] { selectMyName(i); });
    }
    period->addWidget(cmbDept);
    rows->addLayout(period);
    // These lists take typed text but never add it as an entry (NoInsert); checkTypedEntry, called
    // from eventFilter when focus leaves, turns the text into an existing entry.
    for (QComboBox* typed : {cmbProducts, cmbUsers[0], cmbUsers[1], cmbUsers[2]}) {
        typed->setEditable(true);
        typed->setInsertPolicy(QComboBox::NoInsert);
        typed->installEventFilter(this);  // the list keeps the focus for its line edit
        typed->setMinimumContentsLength(8);
        typed->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    }
    cmbProducts->setMinimumContentsLength(16);

    // Row 1: code conditions and check boxes
    const QString codeCaptions[11] = {{},
                                      QStringLiteral("가능:"),
                                      {},
                                      {},
                                      {},
                                      QStringLiteral("진행상태:"),
                                      QStringLiteral("요청상태:"),
                                      {},
                                      {},
                                      QStringLiteral("요청구분:"),
                                      QStringLiteral("팀장확인:")};
    auto* codes = new FlowLayout(nullptr, 9, 2);
    // Each group is a caption, the list, and its "≠" box; the captions array is indexed like
    // cmbCode, so only these five slots are filled.
    for (int i : kCodeLists) {
        cmbCode[i] = combo(fraTop2, QStringLiteral("cmbCode_%1").arg(i));
        cmbCode[i]->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        chkNotCond[i] = new QCheckBox(QStringLiteral("≠"), fraTop2);
        chkNotCond[i]->setObjectName(QStringLiteral("chkNotCond_%1").arg(i));
        codes->addLayout(group({label(fraTop2, codeCaptions[i]), cmbCode[i], chkNotCond[i]}));
    }
    const QString checkCaptions[4] = {
        {}, QStringLiteral("사내테스트 제외"), QStringLiteral("첨부파일만"), QStringLiteral("미진행건만 보기")};
    // Check1[0] is never created.
    for (int i = 1; i <= 3; ++i) {
        Check1[i] = new QCheckBox(checkCaptions[i], fraTop2);
        Check1[i]->setObjectName(QStringLiteral("Check1_%1").arg(i));
        codes->addWidget(Check1[i]);
    }
    rows->addLayout(codes);

    // Row 2: text searches, scores, request numbers
    cmbType = combo(fraTop2, QStringLiteral("cmbType"), SearchTargetEntries());
    for (int i = 0; i < 4; ++i) {
        txtSearch[i] = new QLineEdit(fraTop2);
        txtSearch[i]->setObjectName(QStringLiteral("txtSearch_%1").arg(i));
        // Enter in any box runs the search. A text change only updates the highlights; it never
        // marks the conditions as changed.
        connect(txtSearch[i], &QLineEdit::returnPressed, this, &FrmMain::btnRefresh_Click);
        connect(txtSearch[i], &QLineEdit::textChanged, this, &FrmMain::updateFilterHighlights);
    }
    txtSearch[0]->setToolTip(SearchTextTip());
    txtSearch[0]->setMinimumWidth(220);
    txtSearch[2]->setFixedWidth(70);
    txtSearch[3]->setFixedWidth(70);
    cmbPointCond[1] = combo(fraTop2, QStringLiteral("cmbPointCond_1"), WorkScoreEntries());
    btnFindNum = button(fraTop2, QStringLiteral("btnFindNum"), QStringLiteral("글번호:"));
    btnFindNum->setToolTip(QStringLiteral("우클릭: 최근 글번호, Ctrl+클릭:수정창"));
    // The filter catches presses on btnFindNum to record Ctrl and take the right button.
    btnFindNum->installEventFilter(this);
    connect(btnFindNum, &QPushButton::clicked, this, &FrmMain::btnFindNum_Click);
    txtSearch[1]->setMinimumWidth(140);
    auto* texts = new FlowLayout(nullptr, 8, 2);
    texts->addLayout(group({cmbType, txtSearch[0]}));
    texts->addLayout(group({label(fraTop2, QStringLiteral("업체명:")), txtSearch[1]}));
    texts->addWidget(cmbPointCond[1]);
    texts->addLayout(group({btnFindNum, txtSearch[2], label(fraTop2, QStringLiteral("~")), txtSearch[3]}));
    const QString helpCaptions[2] = {QStringLiteral("점수기준?"), QStringLiteral("?")};
    for (int i = 0; i < 2; ++i) {
        btnHelp[i] = button(fraTop2, QStringLiteral("btnHelp_%1").arg(i), helpCaptions[i]);
        texts->addWidget(btnHelp[i]);
        connect(btnHelp[i], &QPushButton::clicked, this, [this, i] { btnHelp_Click(i); });
    }
    rows->addLayout(texts);
    for (QComboBox* box : {cmbTerm, cmbDept, cmbType, cmbPointCond[1]})
        box->setSizeAdjustPolicy(QComboBox::AdjustToContents);

    connect(cmdAdvn[0], &QPushButton::clicked, this, &FrmMain::cmdAdvn_Click);
    connect(btnProductFind, &QPushButton::clicked, this, &FrmMain::btnProductFind_Click);
    connect(txtSearch[2], &QLineEdit::textChanged, this, &FrmMain::txtSearch2_Change);
    // The upper request number starts disabled; txtSearch2_Change enables it once a lower number
    // is typed.
    txtSearch[3]->setEnabled(false);
    return fraTop2;
}

// Runs after the lists are filled, so that filling them does not count as a change.
void FrmMain::connectFilterSignals() {
    // Connected only after the lists are filled (see fillFilterLists); each change first updates
    // the highlights, then lets MarkConditionsChanged decide between ignoring, clearing the list
    // and refreshing.
    auto changed = [this] {
        updateFilterHighlights();
        MarkConditionsChanged();
    };
    for (int i : kCodeLists) {
        connect(cmbCode[i], &QComboBox::currentIndexChanged, this, [this, i, changed](int index) {
            // "≠" is usable only while an entry past the first is chosen; list 10 also runs its
            // own handler before the change is counted.
            chkNotCond[i]->setEnabled(index >= 1);
            if (i == 10) cmbCode10_Click();
            changed();
        });
        connect(chkNotCond[i], &QCheckBox::toggled, this, changed);
        // The lists were filled before this connection, so the enabled state of "≠" is set here
        // once by hand.
        chkNotCond[i]->setEnabled(cmbCode[i]->currentIndex() >= 1);
    }
    for (int i = 1; i <= 3; ++i) connect(Check1[i], &QCheckBox::toggled, this, changed);
    for (QComboBox* box :
         {cmbDept, cmbPriority, cmbProducts, cmbType, cmbUsers[0], cmbUsers[1], cmbUsers[2], cmbPointCond[1]})
        connect(box, &QComboBox::currentIndexChanged, this, changed);
    // cmbPointCond0_Click rewrites the customer box first, so the highlight and the change both
    // see the new text.
    connect(cmbPointCond[0], &QComboBox::currentIndexChanged, this, [this, changed] {
        cmbPointCond0_Click();
        changed();
    });
    connect(cmbTerm, &QComboBox::currentIndexChanged, this, [this, changed] {
        cmbTerm_Click();
        changed();
    });
    // Only the list's two dates count here; dpTerm 2..9 belong to the statistics.
    for (int i = 0; i < 2; ++i) connect(dpTerm[i], &QDateEdit::dateChanged, this, changed);  // the list's pair
}

// Fills every list, then connects the change signals so filling is not taken as a change.
// cmbTerm_Click runs by hand because Form_Load sets cmbTerm's index before any signal is
// connected.
void FrmMain::fillFilterLists() {
    FillCombo(cmbDept, DepartmentEntries(), 0);
    FillPartCombo(cmbProducts, true, 0);
    for (int i : kCodeLists)
        FillIssueCodeCombo(cmbCode[i], QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0')), true, 0);
    FillUserCombo(cmbUsers[0], -1, true, false);
    // The developer entries are read once and used for the developer and the helper list.
    const QList<ComboEntry> developers = UserComboEntries(2, true, false);  // one list for both
    FillCombo(cmbUsers[1], developers, 0);
    FillCombo(cmbUsers[2], developers, 0);
    connectFilterSignals();
    cmbTerm_Click();
}

// Product and department are set only when an entry past the first is chosen; otherwise the filter
// keeps its defaults. The dates are read even when cmbTerm has disabled them.
IssueFilter FrmMain::ReadFilter() const {
    IssueFilter f;
    f.dateMode = cmbTerm->currentIndex();
    f.dateFrom = dpTerm[0]->date();
    f.dateTo = dpTerm[1]->date();
    if (cmbProducts->currentIndex() >= 1) f.product = cmbProducts->currentData().toInt();
    auto person = [](const QComboBox* box) {
        // The chosen entry, not text still being typed over it.
        const QString name = box->currentIndex() >= 1 ? box->itemText(box->currentIndex()) : QString();
        return name == kUserSeparator ? QString() : name;  // a separator restricts nothing
    };
    f.requester = person(cmbUsers[0]);
    f.developer = person(cmbUsers[1]);
    f.helper = person(cmbUsers[2]);
    if (cmbDept->currentIndex() >= 1) f.department = cmbDept->currentData().toInt();
    auto code = [this](int i) {
        CodeCondition c;
        c.active = cmbCode[i]->currentIndex() >= 1;
        // The code is read even from an inactive list, but "≠" counts only while the list is
        // active.
        c.code = cmbCode[i]->currentData().toInt();
        c.notEqual = c.active && chkNotCond[i]->isChecked();
        return c;
    };
    f.workynCond = code(1);
    f.workStatusCond = code(5);
    f.rgstStatusCond = code(6);
    f.reqTypeCond = code(9);
    f.agreeCond = code(10);
    f.excludeInHouseTest = Check1[1]->isChecked();
    f.attachmentsOnly = Check1[2]->isChecked();
    f.notProceedingOnly = Check1[3]->isChecked();
    f.textTarget = cmbType->currentIndex();
    f.text = txtSearch[0]->text();
    f.customer = txtSearch[1]->text();
    f.testScoreCond = cmbPointCond[0]->currentIndex();
    f.workScoreCond = cmbPointCond[1]->currentIndex();
    f.priority = cmbPriority->currentIndex();
    f.sortOrder = cmbSort->currentIndex();
    return f;
}

// The target name is the search target's caption without a trailing ':'. The text box is checked
// first and its refusal wins; the customer box is checked only when the text box passes.
std::optional<QString> FrmMain::SearchTextRefusal() const {
    QString target = cmbType->currentText();
    if (target.endsWith(QLatin1Char(':'))) target.chop(1);
    if (auto refusal = ::SearchTextRefusal(target, txtSearch[0]->text())) return refusal;
    return ::SearchTextRefusal(QStringLiteral("업체명"), txtSearch[1]->text());
}

// easySearchBusy_ is set so the many changes below count as none. Period, dates and sort order are
// not reset.
void FrmMain::ResetFilters() {
    easySearchBusy_ = true;
    for (QComboBox* box : {cmbProducts, cmbUsers[0], cmbUsers[1], cmbUsers[2], cmbType, cmbDept})
        box->setCurrentIndex(0);
    for (int i : kCodeLists) {
        cmbCode[i]->setCurrentIndex(0);
        chkNotCond[i]->setChecked(false);
    }
    for (QLineEdit* box : txtSearch) box->clear();
    for (int i = 1; i <= 3; ++i) Check1[i]->setChecked(false);
    cmbPointCond[0]->setCurrentIndex(0);
    cmbPointCond[1]->setCurrentIndex(0);
    cmbPriority->setCurrentIndex(0);
    // The flag is cleared, not restored, so a caller that needs it kept set, as Form_Activate
    // does, must set it again after this call.
    easySearchBusy_ = false;
}

// Resets the filters, applies preset n with changes held back, refreshes once, then optionally
// sorts by developer and shows the current row's detail.
void FrmMain::ApplyEasySearch(int n) {
    ResetFilters();
    easySearchBusy_ = true;
    // For group 1 users list 10 starts at entry 2; a preset choice for list 10 below can still
    // override it.
    if (gUserGroup == 1) cmbCode[10]->setCurrentIndex(2);
    const EasySearchSettings preset = EasySearchSettingsFor(n, Today(), gUserGroup, gUserId);
    if (preset.dateMode) cmbTerm->setCurrentIndex(*preset.dateMode);
    if (preset.dateFrom) dpTerm[0]->setDate(*preset.dateFrom);
    if (preset.dateTo) dpTerm[1]->setDate(*preset.dateTo);
    for (const EasyCodeChoice& choice : preset.codes) {
        QComboBox* list = cmbCode[choice.list];
        // A choice by code selects the entry whose data equals the value; any other choice takes
        // the value as the entry index.
        list->setCurrentIndex(choice.by == EasyCodeChoice::By::Code ? list->findData(choice.value) : choice.value);
        chkNotCond[choice.list]->setChecked(choice.notEqual);
    }
    if (preset.textTarget) cmbType->setCurrentIndex(*preset.textTarget);
    if (!preset.text.isEmpty()) txtSearch[0]->setText(preset.text);
    // A negative myNameUserBox means the preset chooses no user list.
    if (preset.myNameUserBox >= 0) selectUserName(cmbUsers[preset.myNameUserBox], gUserName);
    easySearchBusy_ = false;
    btnRefresh_Click();
    // Sorts every row on the developer column after the refresh, then makes the first row current.
    if (preset.sortByDeveloper && spList->MaxRows() > 0) {
        spList->SortRows(1, spList->MaxRows(), {SpreadSortKey{ListColumn::Worker, true}});
        spList->SetActiveCell(1, 1);
    }
    if (spList->ActiveRow() >= 1 && spList->MaxRows() >= 1) ShowDetail(spList->ActiveRow());
}

// Ignored until the window is shown. The list of presets is set back to its first entry with its
// signals blocked, so that reset triggers nothing.
void FrmMain::btnEasySearch_Click(int n) {
    if (!isVisible()) return;
    const QSignalBlocker quiet(cmbEasySearch);
    cmbEasySearch->setCurrentIndex(0);
    ApplyEasySearch(n);
}

void FrmMain::cmbEasySearch_Click() {
    if (!isVisible()) return;
    // A negative preset means the chosen entry applies nothing.
    const int preset = EasySearchPresetForListEntry(cmbEasySearch->currentIndex());
    if (preset >= 0) ApplyEasySearch(preset);
}

void FrmMain::MarkConditionsChanged() {
    // The action depends on three inputs: whether the window is shown and loaded, whether auto
    // refresh is on, and whether a batch of changes is in progress. A stale list is emptied, its
    // detail cleared, and panel 0 shown in place of panel 1.
    switch (FilterChangeActionFor(isVisible() && loaded_, chkAutoRefresh->isChecked(), easySearchBusy_)) {
    case FilterChangeAction::Ignore: return;
    case FilterChangeAction::MarkStale:
        spList->SetMaxRows(0);
        ClearDetail();
        pnlResult[0]->show();
        pnlResult[1]->hide();
        return;
    case FilterChangeAction::Refresh: btnRefresh_Click(); return;
    }
}

// Marks each active filter yellow: a combo past its first entry, a checked box, or an enabled
// search box with text. A disabled txtSearch[3] is never marked.
void FrmMain::updateFilterHighlights() {
    auto mark = [](QWidget* w, bool active) { w->setStyleSheet(active ? kYellow : QString()); };
    for (int i : kCodeLists) {
        mark(cmbCode[i], cmbCode[i]->currentIndex() >= 1);
        mark(chkNotCond[i], chkNotCond[i]->isChecked());
    }
    for (QComboBox* box : {cmbProducts, cmbUsers[0], cmbUsers[1], cmbUsers[2], cmbDept, cmbPriority, cmbPointCond[0],
                           cmbPointCond[1], cmbType, cmbTerm})
        mark(box, box->currentIndex() >= 1);
    for (int i = 1; i <= 3; ++i) mark(Check1[i], Check1[i]->isChecked());
    for (QLineEdit* box : txtSearch) mark(box, box->isEnabled() && !box->text().isEmpty());
}

// Exact text match only; a name not in the list leaves the current choice as it is.
void FrmMain::selectUserName(QComboBox* combo, const QString& name) {
    const int index = combo->findText(name, Qt::MatchExactly);
    if (index >= 0) combo->setCurrentIndex(index);
}

void FrmMain::selectMyName(int box) { selectUserName(cmbUsers[box], gUserName); }

void FrmMain::cmbPointCond0_Click() {
    txtSearch[1]->setText(CustomerForTestScoreChoice(cmbPointCond[0]->currentIndex()));
}

void FrmMain::cmbCode10_Click() {
    // Acts only when AgreeChoiceSelectsOwnDepartment allows it for this choice and user; then the
    // requester is cleared and the user's department chosen, if that department is listed.
    if (!AgreeChoiceSelectsOwnDepartment(cmbCode[10]->currentIndex(), gUserGroup, gUserLevelZero)) return;
    cmbUsers[0]->setCurrentIndex(0);
    const int dept = cmbDept->findData(gUserDept);
    if (dept >= 0) cmbDept->setCurrentIndex(dept);
}

void FrmMain::cmbTerm_Click() {
    // Entry 0 disables both dates; any other entry enables them.
    const bool limited = cmbTerm->currentIndex() != 0;
    dpTerm[0]->setEnabled(limited);
    dpTerm[1]->setEnabled(limited);
}

void FrmMain::chkAutoRefresh_Click() {
    storeSetting(QStringLiteral("AutoRefresh"),
                 chkAutoRefresh->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    // storeSetting writes only while the window is shown; turning auto refresh on also runs one
    // search at once.
    if (chkAutoRefresh->isChecked()) btnRefresh_Click();
}

void FrmMain::cmdAdvn_Click() {
    FrmEasyDate picker(dpTerm[0]->date().toString(QStringLiteral("yyyy-MM-dd")),
                       dpTerm[1]->date().toString(QStringLiteral("yyyy-MM-dd")), this);
    prompts().runModal(picker);
    if (!picker.Confirmed) return;
    easySearchBusy_ = true;  // one change for the pair, not one per date
    dpTerm[0]->setDate(QDate::fromString(picker.DateFrom, QStringLiteral("yyyy-MM-dd")));
    dpTerm[1]->setDate(QDate::fromString(picker.DateTo, QStringLiteral("yyyy-MM-dd")));
    easySearchBusy_ = false;
    // One change is counted for the pair once both dates are set.
    MarkConditionsChanged();
}

void FrmMain::btnProductFind_Click() { ShowProductFind(this, cmbProducts, btnProductFind); }

// A name typed into a list must be one of its entries; an empty text means "(전체)".
void FrmMain::checkTypedEntry(QComboBox* combo) {
    // Example: the current entry's text is typed unchanged → nothing to do. The text is cleared →
    // entry 0. A different case of an entry (MatchFixedString ignores case) → that entry with its
    // own spelling. No match → a message, and the current entry's text comes back.
    const QString typed = combo->currentText();
    if (combo->currentIndex() >= 0 && combo->itemText(combo->currentIndex()) == typed) return;
    if (typed.isEmpty()) {
        combo->setCurrentIndex(0);
        combo->setEditText(combo->itemText(0));
        return;
    }
    const int index = combo->findText(typed, Qt::MatchFixedString);
    if (index >= 0) {
        combo->setCurrentIndex(index);
        combo->setEditText(combo->itemText(index));
        return;
    }
    MsgInfo(QStringLiteral("입력한 내용과 일치하는 항목을 찾을수 없습니다."));
    combo->setEditText(combo->itemText(combo->currentIndex()));
}

void FrmMain::txtSearch2_Change() {
    // Clearing the lower number also clears and disables the upper one, e.g. "120" → "" empties
    // txtSearch[3].
    const bool hasFrom = !txtSearch[2]->text().isEmpty();
    if (!hasFrom) txtSearch[3]->clear();
    txtSearch[3]->setEnabled(hasFrom);
}

// Leaving a list for another control checks what was typed; opening its own drop-down or
// switching to another window is not leaving it.
bool FrmMain::eventFilter(QObject* watched, QEvent* event) {
    // A release on lblSEQ runs its click but is not consumed.
    if (watched == lblSEQ && event->type() == QEvent::MouseButtonRelease) lblSEQ_Click();
    // A right press on either view button is handled here and consumed, so the button never sees
    // it.
    for (int i = 0; i < 2; ++i)
        if (watched == btnView[i] && event->type() == QEvent::MouseButtonPress &&
            static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
            btnView_RightPress(i);
            return true;
        }
    if (watched == btnFindNum && event->type() == QEvent::MouseButtonPress) {
        // Any press marks where the number opens, the right one's recent numbers included.
        const auto* press = static_cast<QMouseEvent*>(event);
        // Ctrl is recorded on every press, left or right; only the right press is consumed, and it
        // opens the recent numbers.
        findNumOpensEditor_ = press->modifiers() & Qt::ControlModifier;
        if (press->button() == Qt::RightButton) {
            btnFindNum_RightClick();
            return true;
        }
    }
    if (event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // Focus lost to the list's own popup or to another window does not count as leaving; any
        // other loss checks the typed text of the four typed lists.
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
            for (QComboBox* box : {cmbProducts, cmbUsers[0], cmbUsers[1], cmbUsers[2]})
                if (watched == box) checkTypedEntry(box);
    }
    return QWidget::eventFilter(watched, event);
}

// The main window's request list: filling it from the list statement, re-reading one
// row, and the detail area that follows the current row.
#include "gui/main_window/frm_main.h"

#include "core/db/session.h"
#include "core/platform/app_title.h"
#include "core/platform/clock.h"
#include "core/platform/program_folder.h"
#include "core/platform/settings_store.h"
#include "core/platform/user_prompts.h"
#include "core/requests/issue_number_range.h"
#include "core/startup/identity.h"
#include "gui/widgets/attachment_button.h"
#include "gui/widgets/elided_label.h"
#include "gui/widgets/spread_design.h"
#include "gui/widgets/spread_grid.h"
#include "gui/widgets/spread_layout_ini.h"
#include "gui/widgets/spread_popup_menu.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

// Builds the list tab, top to bottom: the grid, then the detail frame. Grid row 0 holds the
// headers and columns 1..kListColumnCount hold the data. Two hidden notice labels are parented to
// the grid so they float over it. The grid's signals are connected last, once every widget their
// handlers touch exists.
QWidget* FrmMain::buildListPage() {
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(2, 2, 2, 2);
    spList = new SpreadGrid(page);
    spList->setObjectName(QStringLiteral("spList"));
    spList->SetMaxCols(kListColumnCount);
    const QStringList headers = IssueListHeaders();
    // headers is zero-based and grid columns start at 1, hence c - 1.
    for (int c = 1; c <= kListColumnCount; ++c) spList->SetText(c, 0, headers[c - 1]);
    CommonSpreadDesign(spList, true, true, true, true, true);
    // Widths in characters until the user's own layout is stored.
    const double widths[kListColumnCount + 1] = {0, 6,  17, 2.5, 3,  7,  7, 12, 12, 40, 12, 7,  7, 5,  30, 7,  10, 10,
                                                 8, 17, 17, 9,   17, 12, 6, 12, 7,  6,  12, 12, 6, 12, 12, 12, 6};
    // The array has a leading pad so it can be indexed by grid column; widths[0] is never read.
    for (int c = 1; c <= kListColumnCount; ++c) spList->SetColWidth(c, widths[c]);
    layout->addWidget(spList, 1);

    // pnlResult[0] asks for a new query after the conditions change, and pnlResult[1] says nothing
    // matched. RefreshSheet and fillWholeList choose which one shows.
    const QString panelTexts[2] = {QStringLiteral("검색조건이 변경되었습니다. 조회버튼을 눌러주세요."),
                                   QStringLiteral("조건에 해당되는 결과가  한건도 없습니다.")};
    for (int i = 0; i < 2; ++i) {
        // The label's parent is spList rather than the page layout, so it is drawn over the grid.
        // placeResultPanels centres it there.
        pnlResult[i] = new QLabel(panelTexts[i], spList);
        pnlResult[i]->setObjectName(QStringLiteral("pnlResult_%1").arg(i));
        pnlResult[i]->setAlignment(Qt::AlignCenter);
        pnlResult[i]->setFrameShape(QFrame::Box);
        pnlResult[i]->setStyleSheet(QStringLiteral("background: rgb(255, 255, 225); padding: 12px;"));
        QFont font = pnlResult[i]->font();
        font.setPointSize(font.pointSize() + 2);
        font.setBold(true);
        pnlResult[i]->setFont(font);
        pnlResult[i]->hide();
    }
    layout->addWidget(buildBottomFrame());

    connect(spList, &SpreadGrid::ActiveCellChanged, this, &FrmMain::spList_ActiveCellChanged);
    connect(spList, &SpreadGrid::AfterUserSort, this, &FrmMain::spList_AfterUserSort);
    connect(spList, &SpreadGrid::ColWidthChangedByUser, this,
            [this](int col) { SaveSpreadColWidth(*this, *spList, col); });
    connect(spList, &SpreadGrid::RightClicked, this, &FrmMain::spList_RightClicked);
    return page;
}

// Builds the detail area that ShowDetail fills and ClearDetail empties. It has a header line with
// the request number, six field labels and the font size box. Below are two read-only text boxes
// for the request and the answer, each with a view button. The last line holds three attachment
// buttons, download-all, open-folder and a progress bar.
QFrame* FrmMain::buildBottomFrame() {
    fraBottom = new QFrame(this);
    fraBottom->setObjectName(QStringLiteral("fraBottom"));
    fraBottom->setFrameShape(QFrame::StyledPanel);
    auto* layout = new QVBoxLayout(fraBottom);
    layout->setContentsMargins(4, 2, 4, 2);

    auto* header = new QHBoxLayout;
    header->setSpacing(0);
    lblSEQ = new QLabel(fraBottom);
    lblSEQ->setObjectName(QStringLiteral("lblSEQ"));
    QFont bold = lblSEQ->font();
    bold.setBold(true);
    lblSEQ->setFont(bold);
    lblSEQ->setCursor(Qt::PointingHandCursor);
    // Installing the filter sends this label's events through FrmMain's eventFilter before the
    // label sees them.
    lblSEQ->installEventFilter(this);
    header->addWidget(lblSEQ);
    header->addSpacing(4);  // 60 twips after the number
    // Only these six lblField slots are created. ClearDetail and ShowDetail use the same set, so
    // adding a field means changing all three lists.
    for (int i : {0, 1, 2, 3, 6, 8}) {
        lblField[i] = new ElidedLabel(fraBottom);  // a long customer name must not push 글자크기 away
        lblField[i]->setObjectName(QStringLiteral("lblField_%1").arg(i));
        lblField[i]->setAutoFillBackground(true);
        // Puts a wider gap before field 6, which ShowDetail fills with the worker.
        if (i == 6) header->addSpacing(16);
        header->addWidget(lblField[i]);
    }
    header->addStretch();
    cmbFont = new QComboBox(fraBottom);
    cmbFont->setObjectName(QStringLiteral("cmbFont"));
    // The entries are point sizes; cmbFont_Click parses the current text as an int.
    cmbFont->addItems(
        {QStringLiteral("10"), QStringLiteral("12"), QStringLiteral("14"), QStringLiteral("16"), QStringLiteral("18")});
    header->addWidget(new QLabel(QStringLiteral("글자크기:"), fraBottom));
    header->addWidget(cmbFont);
    layout->addLayout(header);

    auto* texts = new QHBoxLayout;
    for (int i = 0; i < 2; ++i) {
        auto* column = new QVBoxLayout;
        txtDetail[i] = new QTextEdit(fraBottom);
        txtDetail[i]->setObjectName(QStringLiteral("txtDetail_%1").arg(i));
        txtDetail[i]->setReadOnly(true);
        txtDetail[i]->setMinimumHeight(90);
        btnView[i] = new QPushButton(QStringLiteral("□"), fraBottom);
        btnView[i]->setObjectName(QStringLiteral("btnView_%1").arg(i));
        btnView[i]->setFixedWidth(28);
        connect(btnView[i], &QPushButton::clicked, this, &FrmMain::btnView_Click);
        btnView[i]->installEventFilter(this);
        auto* top = new QHBoxLayout;
        top->addWidget(new QLabel(i == 0 ? QStringLiteral("요청내용") : QStringLiteral("답변내용"), fraBottom));
        top->addStretch();
        top->addWidget(btnView[i]);
        auto* bottom = new QHBoxLayout;
        bottom->addStretch();
        // Stores the two layouts the button can sit in, so btnView_RightPress can move it between
        // them.
        viewButtonEdges_[i] = {top, bottom};
        column->addLayout(top);
        column->addWidget(txtDetail[i]);
        column->addLayout(bottom);
        texts->addLayout(column);
    }
    layout->addLayout(texts, 1);

    auto* files = new QHBoxLayout;
    for (int i = 0; i < 3; ++i) {
        btnFileDownload[i] = new QPushButton(fraBottom);
        btnFileDownload[i]->setObjectName(QStringLiteral("btnFileDownload_%1").arg(i));
        files->addWidget(btnFileDownload[i], 1);
    }
    btnFileDownloadAll = new QPushButton(QStringLiteral("다운로드 All"), fraBottom);
    btnFileDownloadAll->setObjectName(QStringLiteral("btnFileDownloadAll"));
    btnOpenDownloadFolder = new QPushButton(QStringLiteral("폴더열기"), fraBottom);
    btnOpenDownloadFolder->setObjectName(QStringLiteral("btnOpenDownloadFolder"));
    ProgressBar1 = new QProgressBar(fraBottom);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setMaximumHeight(14);
    files->addWidget(btnFileDownloadAll);
    files->addWidget(btnOpenDownloadFolder);
    files->addWidget(ProgressBar1, 1);
    layout->addLayout(files);

    // Applies the chosen size first, then stores the text under the key cmbFont.Text.
    connect(cmbFont, &QComboBox::currentIndexChanged, this, [this] {
        cmbFont_Click();
        storeSetting(QStringLiteral("cmbFont.Text"), cmbFont->currentText());
    });
    connect(btnOpenDownloadFolder, &QPushButton::clicked, this,
            [] { prompts().openPath(ProgramFolder() + QStringLiteral("/download")); });
    return fraBottom;
}

// A right press moves the view button between the top and the bottom edge of its box.
void FrmMain::btnView_RightPress(int i) {
    // The button is always in exactly one of the two layouts, and indexOf returns -1 when it is
    // absent. It starts in top, so the first right press moves it to bottom and the second moves
    // it back.
    auto [top, bottom] = viewButtonEdges_[i];
    const bool atTop = top->indexOf(btnView[i]) >= 0;
    (atTop ? top : bottom)->removeWidget(btnView[i]);
    (atTop ? bottom : top)->addWidget(btnView[i]);
}

void FrmMain::cmbFont_Click() {
    const int size = cmbFont->currentText().toInt();
    // toInt returns 0 for text that is not a number, so the fonts are left as they are.
    if (size == 0) return;
    for (QTextEdit* box : txtDetail) {
        QFont font = box->font();
        font.setPointSize(size);
        box->setFont(font);
    }
}

// adjustSize runs first so width and height fit the current text. With a grid of 800x400 and a
// panel of 300x60, the panel lands at (250, 170). raise keeps it above the grid's own child
// widgets.
void FrmMain::placeResultPanels() {
    // Returns when the grid is still null, because this can be called before buildListPage has
    // created it.
    if (!spList) return;
    for (QLabel* panel : pnlResult) {
        panel->adjustSize();
        panel->move((spList->width() - panel->width()) / 2, (spList->height() - panel->height()) / 2);
        panel->raise();
    }
}

void FrmMain::btnRefresh_Click() {
    // Normalises the two issue-number search boxes and writes back only those that are not empty.
    // An empty box stays empty, and the whole list is then reloaded within idxFrom..idxTo.
    const IssueNumberBoxes numbers = ReadIssueNumberBoxes(txtSearch[2]->text(), txtSearch[3]->text());
    if (!txtSearch[2]->text().isEmpty()) txtSearch[2]->setText(numbers.fromText);
    if (!txtSearch[3]->text().isEmpty()) txtSearch[3]->setText(numbers.toText);
    RefreshSheet(0, numbers.idxFrom, numbers.idxTo);
}

// The list is reloaded before the statistics.
void FrmMain::RefreshAll() {
    btnRefresh_Click();
    RefreshStatistics();
}

// cells is indexed from 1, like the grid columns. Empty text, an empty tag and absent colours are
// skipped, so those cells keep their old content. Callers therefore empty the grid or the row
// first: SetMaxRows(0) in fillWholeList, ClearRange in RefreshSheet.
void FrmMain::writeRow(int row, const ListRow& cells) {
    for (int c = 1; c <= kListColumnCount; ++c) {
        const ListCell& cell = cells[c];
        if (!cell.text.isEmpty()) spList->SetText(c, row, cell.text);
        if (!cell.tag.isEmpty()) spList->SetCellTag(c, row, cell.tag);
        if (cell.fore) spList->SetForeColor(c, row, *cell.fore);
        if (cell.back) spList->SetBackColor(c, row, *cell.back);
    }
}

// Returns the number of rows written when SqlOpenStream reports a count, or nullopt when it does
// not.
std::optional<int> FrmMain::fillWholeList(const QString& sql, const ListRowContext& context) {
    // The rows go into the grid while they arrive, so neither a stored result nor a
    // result set ever holds the whole list beside the grid. The list keeps what it showed
    // until the first rows are there: a statement refused or a server that cannot be
    // reached leaves it as it was.
    std::optional<ListFieldIndex> fields;
    int filled = 0;
    const std::optional<qint32> count = SqlOpenStream(sql, [&](const ClientRecordset& rows) {
        // Runs on the first batch only. The field index built from its columns is reused for every
        // later batch. Redraw is stopped and the old rows and detail are dropped only once data
        // has arrived.
        if (!fields) {
            fields.emplace(rows);
            spList->SetRedraw(false);
            spList->SetMaxRows(0);
            ClearDetail();
        }
        // The grid grows by each batch before that batch is written. filled is both the row count
        // and the last row written, and the first row lands on 1. Batches of 500 and 200 leave
        // filled at 700.
        spList->SetMaxRows(filled + int(rows.RecordCount()));
        for (qsizetype r = 0; r < rows.RecordCount(); ++r)
            writeRow(++filled, BuildIssueListRow(rows, r, *fields, context));
    });
    if (count) return filled;
    // When fields is still unset, no batch arrived and the grid was never touched, so its rows and
    // redraw state are as they were.
    if (fields) {
        // Lost while the rows came: what arrived is not the list, and an empty grid would
        // read as "nothing matches"; the grid is emptied and asks for a new query.
        spList->SetMaxRows(0);
        // The first batch turned redraw off, so it must be turned back on here.
        spList->SetRedraw(true);
        pnlResult[1]->hide();
        pnlResult[0]->show();
        placeResultPanels();
    }
    return std::nullopt;
}

// rowMode 0 reloads the whole list. A positive rowMode is the grid row to re-read in place, with
// idxFrom naming the request (see Refresh_Row and ConfirmByLeader). The wait cursor set below is
// restored on every path after it.
void FrmMain::RefreshSheet(qint32 rowMode, qint32 idxFrom, qint32 idxTo) {
    // A character the database lacks would be searched for as '?', matching other texts.
    if (const auto refusal = SearchTextRefusal()) {
        MsgInfo(*refusal);
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const IssueFilter filter = ReadFilter();
    const QString sql = BuildIssueListQuery(filter, idxFrom, idxTo);
    // Each *All flag is true when its filter field is empty. singleRow is true only for a one-row
    // re-read.
    const ListRowContext context{.today = Today(),
                                 .userName = gUserName,
                                 .requesterAll = filter.requester.isEmpty(),
                                 .developerAll = filter.developer.isEmpty(),
                                 .helperAll = filter.helper.isEmpty(),
                                 .singleRow = rowMode >= 1};
    bool wrote = false;
    if (rowMode == 0) {
        const std::optional<int> filled = fillWholeList(sql, context);
        if (!filled) {
            // The session has told the user why.
            QApplication::restoreOverrideCursor();
            return;
        }
        // Redraw is off only if rows arrived, so it is switched off here as well before the active
        // cell moves.
        spList->SetRedraw(false);
        wrote = *filled >= 1;
        if (wrote) {
            // Sort order 0 puts the cursor on the first row and any other order on the last. With
            // 120 rows and sortOrder 1, that is row 120.
            spList->SetActiveCell(1, filter.sortOrder == 0 ? 1 : spList->MaxRows());
        } else {
            spList->SetMaxRows(0);
            ClearDetail();
        }
    } else {
        std::unique_ptr<ClientRecordset> rs;
        const qint32 count = SqlOpen(rs, sql);
        if (!rs) {
            // The session has told the user why; an emptied row would read as a deleted
            // request, so the row keeps what it showed.
            QApplication::restoreOverrideCursor();
            return;
        }
        spList->SetRedraw(false);
        ClearDetail();
        // The row is blanked first because writeRow skips empty cells. If the request no longer
        // matches (count 0), the row stays blank.
        spList->ClearRange(1, rowMode, kListColumnCount, rowMode);
        wrote = count >= 1;
        // Only record 0 is written into the row.
        if (wrote) writeRow(rowMode, BuildIssueListRow(*rs, 0, ListFieldIndex(*rs), context));
        CloseRecordset(rs);
    }
    // Shows the detail for whichever row is active after the rewrite. The bounds check skips an
    // active row that lies past the end.
    if (wrote && spList->ActiveRow() >= 1 && spList->ActiveRow() <= spList->MaxRows()) ShowDetail(spList->ActiveRow());
    spList->SetRedraw(true);
    QApplication::restoreOverrideCursor();
    pnlResult[0]->hide();
    // After a successful read the 'conditions changed' panel is always hidden. The no-result panel
    // shows only for an empty grid.
    pnlResult[1]->setVisible(spList->MaxRows() == 0);
    placeResultPanels();
    // Focus is taken only while the window is visible.
    if (isVisible()) spList->setFocus();
}

void FrmMain::Refresh_Row(qint32 idx) {
    // Finds the grid row that shows request idx by its Idx column text. A request not on screen
    // (row below 1) is not read.
    const int row = spList->FindRow(ListColumn::Idx, QString::number(idx));
    if (row >= 1) RefreshSheet(row, idx, 0);
}

// Resets the texts, the style sheets and the attachment buttons. Download-all stays disabled until
// ShowDetail finds a file name.
void FrmMain::ClearDetail() {
    lblSEQ->clear();
    for (int i : {0, 1, 2, 3, 6, 8}) {
        lblField[i]->clear();
        lblField[i]->setStyleSheet(QString());
    }
    lblSEQ->setStyleSheet(QString());
    for (QTextEdit* box : txtDetail) box->clear();
    for (int i = 0; i < 3; ++i) ShowAttachmentButton(btnFileDownload[i], i, QString());
    btnFileDownloadAll->setEnabled(false);
}

// Reads everything from the grid's cells, not from the database, so the detail shows the same text
// and colours as the row.
void FrmMain::ShowDetail(int row) {
    ClearDetail();
    auto text = [this, row](int col) { return spList->Text(col, row); };
    // Turns a cell's text colour into a style-sheet fragment, so each label matches its grid cell.
    auto fore = [this, row](int col) { return TextColourStyle(spList->ForeColor(col, row)); };
    lblSEQ->setText(text(ListColumn::Idx));
    lblField[0]->setText(QStringLiteral("(") + text(ListColumn::ReqType) + QStringLiteral(")"));
    lblField[1]->setText(QStringLiteral(" | ") + text(ListColumn::Requester) + QStringLiteral(" | "));
    lblField[2]->setText(text(ListColumn::Product));
    lblField[3]->setText(QStringLiteral(" | ") + text(ListColumn::Customer));
    lblField[6]->setText(text(ListColumn::Worker));
    lblField[8]->setText(QStringLiteral(" | ") + text(ListColumn::WorkStatus));

    lblSEQ->setStyleSheet(fore(ListColumn::RgstDttm));
    // A/S requests also get a red background, appended after the colour fragment.
    lblField[0]->setStyleSheet(fore(ListColumn::ReqType) + (text(ListColumn::ReqType) == QLatin1String("A/S")
                                                                ? QStringLiteral("background-color: rgb(255, 0, 0);")
                                                                : QString()));
    lblField[2]->setStyleSheet(fore(ListColumn::Product));
    lblField[6]->setStyleSheet(fore(ListColumn::Worker));
    lblField[8]->setStyleSheet(fore(ListColumn::WorkStatus));

    txtDetail[0]->setPlainText(text(ListColumn::RgstConts));
    txtDetail[1]->setPlainText(text(ListColumn::WorkConts));
    // File1, File1+1 and File1+2 are consecutive columns. Download-all is enabled if any of the
    // three names is not empty.
    for (int i = 0; i < 3; ++i) {
        const QString name = text(ListColumn::File1 + i);
        ShowAttachmentButton(btnFileDownload[i], i, name);
        if (!name.isEmpty()) btnFileDownloadAll->setEnabled(true);
    }
}

void FrmMain::spList_ActiveCellChanged(int, int row, int, int previousRow) {
    // Ignores the header row, rows past the end and column moves within the same row.
    if (row >= 1 && row != previousRow && row <= spList->MaxRows()) ShowDetail(row);
}

void FrmMain::spList_AfterUserSort() {
    // A user sort reorders the rows, so the detail is re-read for whatever row is active now.
    if (spList->ActiveRow() >= 1 && spList->ActiveRow() <= spList->MaxRows())
        ShowDetail(spList->ActiveRow());
    else
        ClearDetail();
}

// On 팀장확인 a team leader gets the confirmation choices instead of the grid menu.
void FrmMain::spList_RightClicked(int col, int row) {
    // Only for gUserLevelZero on a data row in the Agree column; every other click opens the
    // grid's popup menu.
    if (col == ListColumn::Agree && row >= 1 && row <= spList->MaxRows() && gUserLevelZero) {
        ConfirmByLeader(row);
        return;
    }
    ShowSpreadPopupMenu(this, spList);
}

/*
 * Shows one request from the issues table read-only, in its own window that deletes itself when
 * closed. The constructor builds the header grid, the request and answer panes, the attachment row
 * and the command row, then Form_Load restores the saved font size. ShowRec stores the request
 * number as idx_ and as the caption and calls DispRec. DispRec queries the row, formats it with
 * the list's row rules and fills the labels, texts and attachment buttons; the refresh button
 * re-runs it with the same number. Editing opens frmSave modally and, when it reports a save,
 * reloads and calls onEdited.
 */
#include "gui/editor/frm_cont_view.h"

#include "core/attachments/attachment_ftp.h"
#include "core/db/reference_lists.h"
#include "core/db/session.h"
#include "core/platform/app_title.h"
#include "core/platform/clock.h"
#include "core/platform/program_folder.h"
#include "core/platform/settings_store.h"
#include "core/platform/user_prompts.h"
#include "core/requests/issue_list_row.h"
#include "core/requests/request_number_copy.h"
#include "core/startup/identity.h"
#include "gui/editor/frm_save.h"
#include "gui/widgets/attachment_button.h"
#include "gui/widgets/progress_bar_feed.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

// Settings key for the panes' font size, shared by every open view.
const QString kFontKey = QStringLiteral("TextZoom_FontSize");

}  // namespace

FrmContView::FrmContView(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("FrmContView"));
    setWindowTitle(QStringLiteral("내용보기"));
    // Closing, the 닫기 button included, destroys the window and its widgets.
    setAttribute(Qt::WA_DeleteOnClose);

    auto label = [this](const QString& text) { return new QLabel(text, this); };
    lblSEQ = new QLabel(this);
    lblSEQ->setObjectName(QStringLiteral("lblSEQ"));
    lblSEQ->setCursor(Qt::PointingHandCursor);
    // Clicks on the number are caught in eventFilter, since a label has no clicked signal.
    lblSEQ->installEventFilter(this);
    QFont bold = lblSEQ->font();
    bold.setBold(true);
    lblSEQ->setFont(bold);
    // lblField indices: 0-3 and 6-11 are header values, 4 and 5 the edit and registration times,
    // 12 the request type beside the number.
    for (int i = 0; i < 13; ++i) {
        lblField[i] = new QLabel(this);
        lblField[i]->setObjectName(QStringLiteral("lblField_%1").arg(i));
        lblField[i]->setTextInteractionFlags(Qt::TextSelectableByMouse);
    }
    // Placeholder shown until DispRec writes the loaded request type.
    lblField[12]->setText(QStringLiteral("(개선)"));

    auto* header = new QGridLayout;
    auto* number = new QHBoxLayout;
    number->addWidget(label(QStringLiteral("글번호:")));
    number->addWidget(lblSEQ);
    number->addWidget(lblField[12]);
    number->addStretch();
    header->addLayout(number, 0, 0, 1, 2);
    header->addWidget(label(QStringLiteral("등록/수정일시:")), 0, 2);
    auto* times = new QHBoxLayout;
    times->addWidget(lblField[5]);
    times->addWidget(label(QStringLiteral("/")));
    times->addWidget(lblField[4]);
    times->addStretch();
    header->addLayout(times, 0, 3, 1, 3);
    const std::pair<int, QString> fields[] = {{0, QStringLiteral("요청상태:")},  {1, QStringLiteral("요청자:")},
                                              {2, QStringLiteral("제품명")},     {3, QStringLiteral("요청업체:")},
                                              {6, QStringLiteral("개발자:")},    {7, QStringLiteral("가능여부:")},
                                              {8, QStringLiteral("진행상태:")},  {9, QStringLiteral("배포예정:")},
                                              {10, QStringLiteral("완료일자:")}, {11, QStringLiteral("작업점수:")}};
    // Each caption and value pair takes two grid columns, three pairs to a row, from row 1.
    // Example: at 4 (개발자) gives row 1 + 4/3 = 2 and columns 2 and 3; the ten pairs fill rows 1 to
    // 3 and the first pair of row 4.
    int at = 0;
    for (const auto& [index, caption] : fields) {
        header->addWidget(label(caption), 1 + at / 3, (at % 3) * 2);
        header->addWidget(lblField[index], 1 + at / 3, (at % 3) * 2 + 1);
        ++at;
    }

    auto* texts = new QHBoxLayout;
    for (int i = 0; i < 2; ++i) {
        txtDetail[i] = new QTextEdit(this);
        txtDetail[i]->setObjectName(QStringLiteral("txtDetail_%1").arg(i));
        txtDetail[i]->setReadOnly(true);
        auto* column = new QVBoxLayout;
        column->addWidget(label(i == 0 ? QStringLiteral("요청내용") : QStringLiteral("답변내용")));
        column->addWidget(txtDetail[i], 1);
        texts->addLayout(column, 1);
    }

    auto* files = new QHBoxLayout;
    for (int i = 0; i < 3; ++i) {
        btnFileDownload[i] = new QPushButton(this);
        btnFileDownload[i]->setObjectName(QStringLiteral("btnFileDownload_%1").arg(i));
        files->addWidget(btnFileDownload[i], 1);
        // Capturing i gives each button its own slot index for the download.
        connect(btnFileDownload[i], &QPushButton::clicked, this, [this, i] { btnFileDownload_Click(i); });
    }
    btnFileDownloadAll = new QPushButton(QStringLiteral("다운로드 All"), this);
    btnOpenDownloadFolder = new QPushButton(QStringLiteral("폴더열기"), this);
    btnOpenDownloadFolder->setObjectName(QStringLiteral("btnOpenDownloadFolder"));
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setMaximumHeight(14);
    files->addWidget(btnFileDownloadAll);
    files->addWidget(btnOpenDownloadFolder);
    files->addWidget(ProgressBar1, 1);

    auto* commands = new QHBoxLayout;
    cmbFontSize = new QComboBox(this);
    cmbFontSize->setObjectName(QStringLiteral("cmbFontSize"));
    btnRefresh = new QPushButton(QStringLiteral("재조회"), this);
    btnEdit = new QPushButton(QStringLiteral("수정/답변"), this);
    btnClose = new QPushButton(QStringLiteral("닫기(&C)"), this);
    commands->addWidget(label(QStringLiteral("글자크기:")));
    commands->addWidget(cmbFontSize);
    commands->addStretch();
    commands->addWidget(btnRefresh);
    commands->addWidget(btnEdit);
    commands->addWidget(btnClose);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(header);
    layout->addLayout(texts, 1);
    layout->addLayout(files);
    layout->addLayout(commands);
    resize(900, 640);

    connect(btnFileDownloadAll, &QPushButton::clicked, this, &FrmContView::btnFileDownloadAll_Click);
    connect(btnOpenDownloadFolder, &QPushButton::clicked, this, [] { prompts().openPath(AttachDownloadFolder()); });
    connect(btnRefresh, &QPushButton::clicked, this, &FrmContView::DispRec);
    connect(btnEdit, &QPushButton::clicked, this, &FrmContView::btnEdit_Click);
    connect(btnClose, &QPushButton::clicked, this, &QWidget::close);
    // Runs last, since it fills cmbFontSize and resizes txtDetail, which must already exist.
    Form_Load();
}

void FrmContView::Form_Load() {
    for (int size = 1; size <= 24; ++size) cmbFontSize->addItem(QString::number(size));
    // With no stored value the default is the panes' current size rounded, e.g. 9.75pt gives "10".
    const QString stored = GetSetting(gAppTitle, QStringLiteral("Config"), kFontKey,
                                      QString::number(qRound(txtDetail[0]->font().pointSizeF())));
    const int index = cmbFontSize->findText(stored);
    // When the stored text is not among 1 to 24, the selection is left where adding the items put
    // it.
    if (index >= 0) cmbFontSize->setCurrentIndex(index);
    cmbFontSize_Click();
    // Connected only after the first selection, so restoring the size does not write the setting
    // back; each later change applies the size and saves it.
    connect(cmbFontSize, &QComboBox::currentIndexChanged, this, [this] {
        cmbFontSize_Click();
        SaveSetting(gAppTitle, QStringLiteral("Config"), kFontKey, cmbFontSize->currentText());
    });
}

void FrmContView::cmbFontSize_Click() {
    const int size = cmbFontSize->currentText().toInt();
    // An empty or non-numeric entry converts to 0 and changes nothing.
    if (size <= 0) return;
    for (QTextEdit* box : txtDetail) {
        QFont font = box->font();
        font.setPointSize(size);
        box->setFont(font);
    }
}

bool FrmContView::ShowRec(qint32 idx) {
    idx_ = idx;
    // The caption is the bare request number.
    setWindowTitle(QString::number(idx));
    return DispRec();
}

void FrmContView::clearFields() {
    for (QLabel* field : lblField) {
        field->clear();
        field->setStyleSheet(QString());
    }
    lblSEQ->clear();
    for (QTextEdit* box : txtDetail) box->clear();
}

bool FrmContView::DispRec() {
    std::unique_ptr<ClientRecordset> rs;
    // No rows or no recordset both count as a missing request; the fields keep what they showed,
    // because clearFields runs only after a successful query.
    if (SqlOpen(rs, QStringLiteral("SELECT *") + QStringLiteral(" FROM issues") + QStringLiteral(" WHERE idx=") +
                        QString::number(idx_)) < 1 ||
        !rs) {
        CloseRecordset(rs);
        MsgInfo(QStringLiteral("개발요청번호: ") + QString::number(idx_) + QStringLiteral("\r\n\r\n") +
                QStringLiteral("존재하지 않는 개발요청 번호입니다."));
        return false;
    }
    clearFields();
    // The list's own row rules give the code names and most colours.
    const ListRow cells = BuildIssueListRow(*rs, 0, ListFieldIndex(*rs), ListRowContext{Today(), gUserName});
    using namespace ListColumn;
    // Reads raw columns by name for what the row rules do not cover: the request type code and the
    // work points.
    auto value = [&rs](const char* name) { return rs->Value(QLatin1String(name)); };

    lblSEQ->setText(cells[Idx].text);
    const QString reqType = value("req_type");
    lblField[12]->setText(QStringLiteral("(") + cells[ReqType].text + QStringLiteral(")"));
    // Request types "1" and "2" show the type in red.
    if (reqType == QLatin1String("1") || reqType == QLatin1String("2"))
        lblField[12]->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
    lblField[5]->setText(cells[RgstDttm].text);
    lblField[5]->setStyleSheet(TextColourStyle(cells[RgstDttm].fore));
    lblField[4]->setText(cells[LastEdit].text);
    lblField[0]->setText(cells[RgstStatus].text);
    lblField[1]->setText(cells[Requester].text);
    lblField[2]->setText(cells[Product].text);
    lblField[2]->setStyleSheet(TextColourStyle(cells[Product].fore));
    lblField[3]->setText(cells[Customer].text);
    lblField[6]->setText(cells[Worker].text);
    lblField[7]->setText(cells[Workyn].text);
    lblField[7]->setStyleSheet(TextColourStyle(cells[Workyn].fore));
    lblField[8]->setText(cells[WorkStatus].text);
    lblField[8]->setStyleSheet(TextColourStyle(cells[WorkStatus].fore));
    lblField[9]->setText(cells[PlanDate].text);
    lblField[10]->setText(cells[EndDate].text);
    // Example: points "3" with note "quick" give "3 (quick)"; empty columns give " ()".
    lblField[11]->setText(value("work_rate_pt") + QStringLiteral(" (") + value("work_rate_pt_memo") +
                          QStringLiteral(")"));
    txtDetail[0]->setPlainText(cells[RgstConts].text);
    txtDetail[1]->setPlainText(cells[WorkConts].text);

    bool anyFile = false;
    for (int i = 0; i < 3; ++i) {
        ShowAttachmentButton(btnFileDownload[i], i, cells[File1 + i].text);
        // Download-all is enabled when any of the three file texts is non-empty.
        anyFile = anyFile || !cells[File1 + i].text.isEmpty();
    }
    btnFileDownloadAll->setEnabled(anyFile);
    CloseRecordset(rs);
    return true;
}

void FrmContView::btnEdit_Click() {
    frmSave editor(this);
    // A request the editor cannot open ends here without showing the editor.
    if (!editor.OpenRec(idx_)) return;
    prompts().runModal(editor);
    // param is false after frmSave's Form_Load and stays so unless the editor sets it; only then
    // does the view reload and run onEdited.
    if (!editor.param) return;
    DispRec();
    if (onEdited) onEdited(idx_);
}

void FrmContView::btnFileDownload_Click(int i) {
    // The button caption is the file name passed to the download, with progress fed to the shared
    // bar.
    DownloadAttachFile(btnFileDownload[i]->text(), ProgressBarFeed(ProgressBar1));
}

void FrmContView::btnFileDownloadAll_Click() {
    QStringList names;
    // Only enabled buttons contribute; ShowAttachmentButton decides which ones are enabled.
    for (QPushButton* file : btnFileDownload)
        if (file->isEnabled()) names << file->text();
    DownloadAllAttachFiles(names, ProgressBarFeed(ProgressBar1));
}

void FrmContView::lblSEQ_Click() { CopyRequestNumber(lblSEQ->text()); }

bool FrmContView::eventFilter(QObject* watched, QEvent* event) {
    // The release is not consumed; the label still receives it.
    if (watched == lblSEQ && event->type() == QEvent::MouseButtonRelease) lblSEQ_Click();
    return QWidget::eventFilter(watched, event);
}

#pragma once
#include <QWidget>
#include <array>
#include <functional>

class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTextEdit;

// One request read-only: header fields with code names, the request and answer texts at
// a chosen font size, and the attachments. Several may be open at once, one per request;
// the main window finds them by their caption, the request number.
class FrmContView : public QWidget {
    Q_OBJECT
public:
    explicit FrmContView(QWidget* parent = nullptr);  // runs Form_Load

    bool ShowRec(qint32 idx);
    bool DispRec();
    qint32 idx() const { return idx_; }

    QLabel* lblSEQ = nullptr;
    std::array<QLabel*, 13> lblField{};
    std::array<QTextEdit*, 2> txtDetail{};
    std::array<QPushButton*, 3> btnFileDownload{};
    QPushButton* btnFileDownloadAll = nullptr;
    QPushButton* btnOpenDownloadFolder = nullptr;
    QComboBox* cmbFontSize = nullptr;
    QPushButton* btnRefresh = nullptr;
    QPushButton* btnEdit = nullptr;
    QPushButton* btnClose = nullptr;
    QProgressBar* ProgressBar1 = nullptr;

    // Run after the editor saved this request from here, so the list can follow.
    std::function<void(qint32)> onEdited;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    void cmbFontSize_Click();
    void btnEdit_Click();
    void btnFileDownload_Click(int i);
    void btnFileDownloadAll_Click();
    void lblSEQ_Click();
    void clearFields();

    qint32 idx_ = 0;
};

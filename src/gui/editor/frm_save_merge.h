#pragma once
#include "core/editor/issue_save_merge.h"

#include <QDialog>
#include <array>
#include <vector>

class QLabel;
class QPushButton;
class QRadioButton;

// The panel a refused save opens: the fields that differ between the request as loaded,
// as stored now and as the user left it. A field only one side changed is taken from that
// side; where both changed it the user picks "내 값" or "저장된 값" (long texts also
// "둘 다"). "다시 저장" is offered once every such field has its answer; "취소" leaves the
// editor as it was.
class frmSaveMerge : public QDialog {
    Q_OBJECT
public:
    frmSaveMerge(std::vector<MergeRow> rows, const QString& storedLastEdit, QWidget* parent = nullptr);

    const std::vector<MergeRow>& rows() const { return rows_; }

    QLabel* lblInfo = nullptr;
    // One per row; the buttons of a row nobody is asked about stay null.
    // Index 0 "내 값", 1 "저장된 값", 2 "둘 다" (long texts only).
    std::vector<std::array<QRadioButton*, 3>> optChoice;
    QPushButton* btnSaveAgain = nullptr;  // "다시 저장"
    QPushButton* btnCancel = nullptr;     // "취소"

private:
    void choose(size_t row, MergeChoice choice);

    std::vector<MergeRow> rows_;
};

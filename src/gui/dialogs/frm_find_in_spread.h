#pragma once
#include "gui/widgets/spread_search.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class SpreadGrid;

// What the find dialog remembers between openings.
struct FindInSpreadSettings {
    QString text;
    SpreadSearchDirection direction = SpreadSearchDirection::DownColumns;
    bool wholeCell = false;
};

// Find in one grid: each "다음 찾기" moves the active cell to the next match and scrolls
// its row to the top.
class FrmFindInSpread : public QDialog {
    Q_OBJECT
public:
    FrmFindInSpread(SpreadGrid* grid, const FindInSpreadSettings& last, QWidget* parent = nullptr);
    FindInSpreadSettings settings() const;

    QLineEdit* txtFindWd = nullptr;
    QComboBox* cboFindDir = nullptr;
    QCheckBox* chkSameAll = nullptr;
    QPushButton* cmdFind = nullptr;
    QPushButton* cmdClose = nullptr;

    void cmdFind_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    SpreadGrid* grid_;
};

// Opens the dialog for `grid` with the settings of its last use in this run.
void ShowFindInSpread(SpreadGrid* grid);

#pragma once
#include <QDialog>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class SpreadGrid;

enum class SprRptColMode {
    ReportColumns,  // which shown columns go into report output ("_RPTCOL")
    ShowHide,       // which columns the user hides ("_FILEDHIDE"); always-hidden ones are not offered
};

// The column choices of one grid, stored in its window's layout file. The grid itself is
// left as it is: the choice takes effect when the window's layout is next loaded.
class FrmSprRPTCol : public QDialog {
    Q_OBJECT
public:
    FrmSprRPTCol(QWidget* form, SpreadGrid* grid, SprRptColMode mode, const QString& suffix = QString(),
                 bool indexed = false);

    QListWidget* List1 = nullptr;  // one checkable entry per column; the entry's data is the column key
    QCheckBox* chkAll = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdClose = nullptr;
    QLabel* lblNote = nullptr;  // show/hide mode only

    void cmdSave_Click();
    // Esc, 닫기 and the title bar's close: unsaved ticks are given up only on Yes.
    void reject() override;

private:
    void fill(SpreadGrid* grid);
    QString stored(const QString& sectionEnd, const QString& key, const QString& defaultValue) const;

    SprRptColMode mode_;
    QString iniPath_;
    QString gridName_;
    bool modified_ = false;
};

// Opens the dialog modally through the prompt door.
void ShowSprRPTCol(QWidget* form, SpreadGrid* grid, SprRptColMode mode, const QString& suffix = QString(),
                   bool indexed = false);

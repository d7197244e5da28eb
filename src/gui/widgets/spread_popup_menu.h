#pragma once
#include <QString>
#include <QStringList>

class QWidget;
class SpreadGrid;

// What a window's grid offers in its right-button menu.
struct SpreadPopupOptions {
    bool shortcuts = false;              // "05": only together with the report-column entry
    bool subtotals = false;              // "06" and "07"
    SpreadGrid* companion = nullptr;     // gets every change made to the grid
    QString iniSuffix;                   // suffix of the window's layout file
    bool useControlIndex = false;        // section names carry the grid's control index
    bool rememberSubtotalState = false;  // "06" toggles instead of always hiding
    bool reportColumns = false;          // "04": the window's report-column dialog
};

QStringList SpreadPopupEntries(const SpreadGrid& grid, const SpreadPopupOptions& options);
// Shows the menu through the prompt door and carries out the chosen command. The owner's
// object name is the window name of its layout file.
void ShowSpreadPopupMenu(QWidget* owner, SpreadGrid* grid, const SpreadPopupOptions& options = {});
void RunSpreadPopupCommand(int command, QWidget* owner, SpreadGrid* grid, const SpreadPopupOptions& options);

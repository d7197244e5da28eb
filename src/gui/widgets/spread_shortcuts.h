#pragma once

class QKeyEvent;
class SpreadGrid;

// The keys every grid answers to, the ones its popup menu's shortcut list names:
// Ctrl+H the list itself, Ctrl+F the find dialog, Ctrl+E hides rows, Ctrl+W shows the
// hidden rows next to the active one again.
bool IsSpreadShortcut(const QKeyEvent& event);
// Carries out the key's command; false when the key is not one of them.
bool RunSpreadShortcut(SpreadGrid* grid, const QKeyEvent& event);

// The information box that lists the keys; the grid gets the focus back.
void ShowSpreadShortcuts(SpreadGrid* grid);
// Hides the rows of the selection (at least the active row) and moves the active cell to
// the nearest shown row, below them when there is one.
void HideSelectedRows(SpreadGrid* grid);
// Shows the hidden rows right below and right above the active row.
void ShowHiddenRowsAround(SpreadGrid* grid);

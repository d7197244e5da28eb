#pragma once
#include "gui/widgets/form_ini.h"

#include <QString>

class QWidget;
class SpreadGrid;

// A grid's layout lives in its window's layout file, in sections named after the grid:
// G + "_ColsWidth", "_General", "_ColsLocation", "_FILEDHIDE", "_FILEDHIDE_INIT", "_RPTCOL".
inline const QString kColsWidthSection = QStringLiteral("_ColsWidth");
inline const QString kGeneralSection = QStringLiteral("_General");
inline const QString kColsLocationSection = QStringLiteral("_ColsLocation");
inline const QString kFieldHideSection = QStringLiteral("_FILEDHIDE");
inline const QString kFieldHideInitSection = QStringLiteral("_FILEDHIDE_INIT");
inline const QString kReportColSection = QStringLiteral("_RPTCOL");

// G: the grid's name, "_" and its index when it belongs to a control array and the caller
// asks for indexed names.
QString SpreadIniGridName(const SpreadGrid& grid, bool indexed);
// The key of a column's stored choices: its id, or its number when it has none.
QString SpreadIniColKey(const SpreadGrid& grid, int col);

// Writes one key of the grid's "_General" section (FontSize, RowHeight); a file that
// cannot be written is reported.
bool SaveSpreadIni_Gn(const QWidget& form, const SpreadGrid& grid, const QString& key, const QString& value,
                      const QString& suffix = QString(), bool indexed = false);
// Stores the width of column `col` under its number, for the grid and its companion.
// Only a visible grid stores: a width set while building a window is not the user's.
bool SaveSpreadColWidth(const QWidget& form, const SpreadGrid& grid, int col, const QString& suffix = QString(),
                        bool indexed = false, const SpreadGrid* companion = nullptr);

// Applies the layout stored for grid name `gridName` in file `iniPath` (see LoadFormIni).
void LoadSpreadLayout(SpreadGrid* grid, const QString& iniPath, const QString& gridName, bool fullLayout);

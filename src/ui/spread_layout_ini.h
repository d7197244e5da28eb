#pragma once
#include <QString>

class SpreadGrid;

// A window's layout file: ProgramFolder() + "/FormIni/" + window name + suffix + ".ini".
QString FormIniPath(const QString& formName, const QString& suffix = QString());
// The grid part of the file's section names: the grid's name, "_" and its index when it
// belongs to a control array and the caller asks for indexed names.
QString SpreadIniGridName(const SpreadGrid& grid, bool indexed);
// Writes one key of the grid's "_General" section.
bool SaveSpreadIni_Gn(const QString& formName, const QString& gridName, const QString& key, const QString& value,
                      const QString& suffix = QString());
// Deletes the layout file of window name + suffix, if there is one.
bool DelFormIni(const QString& formNameWithSuffix);

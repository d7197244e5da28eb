/*
 * Builds a window's layout-file path under the FormIni folder of the program folder. Also names a
 * grid's sections, writes one key of a grid's _General section, and deletes a layout file.
 */
#include "ui/spread_layout_ini.h"

#include "platform/profile_ini.h"
#include "platform/program_folder.h"
#include "ui/spread_grid.h"

#include <QFile>

QString FormIniPath(const QString& formName, const QString& suffix) {
    return ProgramFolder() + QLatin1String("/FormIni/") + formName + suffix + QLatin1String(".ini");
}

QString SpreadIniGridName(const SpreadGrid& grid, bool indexed) {
    if (indexed && grid.ControlIndex() >= 0) return grid.objectName() + QLatin1Char('_') + QString::number(grid.ControlIndex());
    return grid.objectName();
}

bool SaveSpreadIni_Gn(const QString& formName, const QString& gridName, const QString& key, const QString& value,
                      const QString& suffix) {
    return WritePrivateProfileText(FormIniPath(formName, suffix), gridName + QLatin1String("_General"), key, value);
}

bool DelFormIni(const QString& formNameWithSuffix) {
    const QString path = FormIniPath(formNameWithSuffix);
    // A file that does not exist counts as deleted; otherwise the result is whether removal
    // worked.
    return !QFile::exists(path) || QFile::remove(path);
}

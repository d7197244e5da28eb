/*
 * Reads and writes a grid's stored layout in its window's layout file. LoadSpreadLayout turns
 * redraw off and applies either the column widths keyed by column number or, for a full layout,
 * widths, hidden state and column order keyed by SpreadIniColKey. It then applies the general font
 * size and row height, and finally restores the caller's redraw setting so the whole load is
 * published once. The save functions each write single keys under the section name
 * SpreadIniGridName builds, and column widths are always saved under the column number.
 */
#include "gui/widgets/spread_layout_ini.h"

#include "core/platform/profile_ini.h"
#include "core/support/form_layout_rules.h"
#include "gui/widgets/spread_grid.h"
#include "gui/widgets/spread_utils.h"

#include <QWidget>

namespace {

// Only columns that exist now are read; a key with no usable stored width leaves that column's
// width as it is.
void loadWidthsByNumber(SpreadGrid* grid, const QString& path, const QString& gridName) {
    const QString section = gridName + kColsWidthSection;
    for (int col = 1; col <= grid->MaxCols(); ++col)
        if (const auto width = StoredColWidth(GetPrivateProfileText(path, section, QString::number(col))))
            grid->SetColWidth(col, *width);
}

// Widths and shown/hidden by column key, then the stored column order.
void loadColumnsByKey(SpreadGrid* grid, const QString& path, const QString& gridName) {
    // keys holds each column's key in current column order; the order pass below uses it to map
    // keys back to original column numbers.
    QStringList keys;
    for (int col = 1; col <= grid->MaxCols(); ++col) {
        const QString key = SpreadIniColKey(*grid, col);
        keys << key;
        if (const auto width = StoredColWidth(GetPrivateProfileText(path, gridName + kColsWidthSection, key)))
            grid->SetColWidth(col, *width);
        // Without a stored choice the column keeps its design state: a column the window
        // hides for itself must not appear because some other value was stored.
        const QString hide = GetPrivateProfileText(path, gridName + kFieldHideSection, key);
        // An empty value means no stored choice, so the column keeps its design state; a
        // "_FILEDHIDE_INIT" flag is checked after this and hides the column whatever was read
        // here.
        if (!hide.isEmpty()) grid->SetColHidden(col, StoredFlagOn(hide));
        if (StoredFlagOn(GetPrivateProfileText(path, gridName + kFieldHideInitSection, key)))
            grid->SetColHidden(col, true);
    }

    // Only keys whose stored location StoredColLocation accepts for the current column count take
    // part in reordering; with none, the order is left alone.
    QHash<QString, int> locations;
    for (const QString& key : keys)
        if (const auto at =
                StoredColLocation(GetPrivateProfileText(path, gridName + kColsLocationSection, key), grid->MaxCols()))
            locations.insert(key, *at);
    if (locations.isEmpty()) return;
    // current[i] is the original number of the column now at position i+1, so each pass finds
    // where a wanted column sits after the earlier moves.
    QList<int> current;  // original column numbers as they stand now
    for (int col = 1; col <= grid->MaxCols(); ++col) current << col;
    const QList<int> wanted = StoredColumnOrder(keys, locations);
    // Each pass brings one wanted column to its target position and mirrors that move in current.
    // With wanted [3,1,2], column 3 moves from position 3 to 1 and current becomes [3,1,2], so
    // targets 2 and 3 already match.
    for (int target = 1; target <= wanted.size(); ++target) {
        const int now = int(current.indexOf(wanted[target - 1])) + 1;
        if (now == target) continue;
        SpreadMyMoveCols(grid, now, now, target);
        current.move(now - 1, target - 1);
    }
}

// One stored font size serves both data cells and headers.
void loadGeneral(SpreadGrid* grid, const QString& path, const QString& gridName) {
    const QString section = gridName + kGeneralSection;
    if (const auto size = StoredFontSize(GetPrivateProfileText(path, section, QStringLiteral("FontSize")))) {
        grid->SetFontSize(*size);
        grid->SetHeaderFontSize(*size);
    }
    if (const auto height = StoredRowHeight(GetPrivateProfileText(path, section, QStringLiteral("RowHeight")))) {
        // The header row gets 2 pixels more than data rows: a stored 18 gives data rows 18 and the
        // header 20.
        grid->SetRowHeight(-1, *height);
        grid->SetRowHeight(0, *height + 2);
    }
}

}  // namespace

// Example: a grid named "grid" with control index 2 gives "grid_2" only when indexed is true;
// otherwise, or with index -1, it gives "grid".
QString SpreadIniGridName(const SpreadGrid& grid, bool indexed) {
    if (indexed && grid.ControlIndex() >= 0)
        return grid.objectName() + QLatin1Char('_') + QString::number(grid.ControlIndex());
    return grid.objectName();
}

// The id is trimmed, so an id of only spaces counts as none: column 4 then keys as "4".
QString SpreadIniColKey(const SpreadGrid& grid, int col) {
    const QString id = grid.ColId(col).trimmed();
    return id.isEmpty() ? QString::number(col) : id;
}

bool SaveSpreadIni_Gn(const QWidget& form, const SpreadGrid& grid, const QString& key, const QString& value,
                      const QString& suffix, bool indexed) {
    // On success nothing is reported; a failed write is reported once and the caller gets false.
    if (WritePrivateProfileText(FormIniPath(form.objectName(), suffix),
                                SpreadIniGridName(grid, indexed) + kGeneralSection, key, value))
        return true;
    ShowFormIniAccessError(QStringLiteral("SaveSpreadIni_Gn"));
    return false;
}

bool SaveSpreadColWidth(const QWidget& form, const SpreadGrid& grid, int col, const QString& suffix, bool indexed,
                        const SpreadGrid* companion) {
    // A hidden grid or an out-of-range column writes nothing and returns false.
    if (!grid.isVisible() || col < 1 || col > grid.MaxCols()) return false;
    const QString path = FormIniPath(form.objectName(), suffix);
    // The width is written in the grid's character units as ColWidth returns them.
    const QString key = QString::number(col), width = QString::number(grid.ColWidth(col));
    bool stored = WritePrivateProfileText(path, SpreadIniGridName(grid, indexed) + kColsWidthSection, key, width);
    // The companion is written under the same column number with the same width. Its write runs
    // even when the first one failed, and the result is true only when both succeeded.
    if (companion)
        stored =
            WritePrivateProfileText(path, SpreadIniGridName(*companion, indexed) + kColsWidthSection, key, width) &&
            stored;
    return stored;
}

void LoadSpreadLayout(SpreadGrid* grid, const QString& iniPath, const QString& gridName, bool fullLayout) {
    // The caller's redraw setting is saved so that a caller who had already turned redraw off
    // keeps it off; otherwise SetRedraw(redraw) publishes all the changes at once.
    const bool redraw = grid->Redraw();
    grid->SetRedraw(false);
    if (fullLayout) {
        loadColumnsByKey(grid, iniPath, gridName);
    } else {
        loadWidthsByNumber(grid, iniPath, gridName);
    }
    loadGeneral(grid, iniPath, gridName);
    grid->SetRedraw(redraw);
}

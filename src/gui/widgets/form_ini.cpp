/*
 * Stores and restores a window's placement in a file of its own and loads its grids' layouts.
 * LoadFormIni reads the raw position texts and lets RestoreFormPosition decide the geometry
 * against the available screens. It then applies the stored layout of each grid. SaveFormPosition
 * writes the window state first and the normal geometry only when not maximised. DelFormIni
 * removes the file, reporting a failure through ShowFormIniAccessError.
 */
#include "gui/widgets/form_ini.h"

#include "core/platform/profile_ini.h"
#include "core/platform/program_folder.h"
#include "core/platform/user_prompts.h"
#include "core/support/form_layout_rules.h"
#include "gui/widgets/spread_grid.h"
#include "gui/widgets/spread_layout_ini.h"

#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {

const QString kPositionSection = QStringLiteral("FormPosition");

// Collects the usable area of every screen, which RestoreFormPosition judges the stored position
// against.
QList<QRect> availableScreens() {
    QList<QRect> screens;
    for (const QScreen* screen : QGuiApplication::screens()) screens << screen->availableGeometry();
    return screens;
}

void restorePosition(QWidget* form, const QString& path, bool keepSize, bool allowNegativeLeft) {
    // Reads the values as raw texts and passes the current geometry along; how missing or bad
    // values are treated is left to RestoreFormPosition.
    auto stored = [&](const char* key) { return GetPrivateProfileText(path, kPositionSection, QLatin1String(key)); };
    const StoredFormPosition values{stored("Left"), stored("Top"), stored("Width"), stored("Height"),
                                    stored("WindowState")};
    const RestoredFormPosition restored =
        RestoreFormPosition(values, QRect(form->pos(), form->size()), keepSize, allowNegativeLeft, availableScreens());
    form->move(restored.geometry.topLeft());
    form->resize(restored.geometry.size());
    // Maximises only after the normal geometry is set, so that geometry is the one the window
    // returns to.
    if (restored.maximised && !form->isMaximized()) form->setWindowState(form->windowState() | Qt::WindowMaximized);
}

}  // namespace

QString FormIniPath(const QString& formName, const QString& suffix) {
    return ProgramFolder() + QLatin1String("/FormIni/") + formName + suffix + QLatin1String(".ini");
}

void LoadFormIni(QWidget* form, bool keepSize, const QString& suffix, bool allowNegativeLeft, bool fullLayout) {
    const QString path = FormIniPath(form->objectName(), suffix);
    // Without a file, the window keeps its design position and grid layouts.
    if (!QFile::exists(path)) return;
    restorePosition(form, path, keepSize, allowNegativeLeft);
    for (SpreadGrid* grid : form->findChildren<SpreadGrid*>())
        LoadSpreadLayout(grid, path, SpreadIniGridName(*grid, true), fullLayout);
}

bool SaveFormPosition(const QWidget& form, const QString& suffix) {
    // A hidden or minimised window writes nothing and gives false.
    if (!form.isVisible() || form.isMinimized()) return false;
    const QString path = FormIniPath(form.objectName(), suffix);
    auto store = [&](const char* key, int value) {
        return WritePrivateProfileText(path, kPositionSection, QLatin1String(key), QString::number(value));
    };
    // Writes state 2 when maximised and 0 otherwise; a maximised window keeps the normal position
    // and size stored before.
    if (!store("WindowState", form.isMaximized() ? 2 : 0)) return false;
    if (form.isMaximized()) return true;
    // Stops at the first write that fails and gives false.
    return store("Left", form.x()) && store("Top", form.y()) && store("Width", form.width()) &&
           store("Height", form.height());
}

bool DelFormIni(const QString& formNameWithSuffix) {
    const QString path = FormIniPath(formNameWithSuffix);
    // A file that does not exist counts as deleted.
    if (!QFile::exists(path) || QFile::remove(path)) return true;
    ShowFormIniAccessError(QStringLiteral("DelFormIni"));
    return false;
}

FormPlacement CurrentFormPlacement(const QWidget& form) { return {QRect(form.pos(), form.size()), form.isMaximized()}; }

void ShowFormIniAccessError(const QString& procedure, const QString& module, const QString& kind) {
    // Every access failure goes out under the same number, 75, with the same description.
    ShowError(75, QStringLiteral("Path/File access error"), procedure, module, kind);
}

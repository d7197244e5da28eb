#pragma once
#include <QRect>
#include <QString>

class QWidget;

// Each window keeps its position and its grids' layout in a file of its own:
// ProgramFolder() + "/FormIni/" + window name + suffix + ".ini". The window name is the
// window's object name.
QString FormIniPath(const QString& formName, const QString& suffix = QString());

// Restores the window's stored position and size (the size only without keepSize; a
// negative left only with allowNegativeLeft) and the layout of each of its grids: with
// fullLayout widths, hidden columns and column order by column id, else widths by column
// number; then font size and row height. A missing file changes nothing, and a value that
// cannot be used leaves the design value in place.
void LoadFormIni(QWidget* form, bool keepSize = false, const QString& suffix = QString(),
                 bool allowNegativeLeft = false, bool fullLayout = false);

// Stores the window state and, unless maximised, position and size, so the normal size
// survives working maximised. Nothing is stored for a hidden or minimised window.
bool SaveFormPosition(const QWidget& form, const QString& suffix = QString());

// Deletes the layout file of window name + suffix; the design layout returns when the
// window next opens. A file that cannot be deleted is reported and gives false.
bool DelFormIni(const QString& formNameWithSuffix);

// Where a window stands; compared at closing to tell whether its position needs storing.
struct FormPlacement {
    QRect geometry;  // frame position, inner size
    bool maximised = false;
    bool operator==(const FormPlacement&) const = default;
};
FormPlacement CurrentFormPlacement(const QWidget& form);

// A layout file that cannot be written or deleted, reported in the one error form as the
// run-time error 75 of `procedure`.
void ShowFormIniAccessError(const QString& procedure, const QString& module = QStringLiteral("modFormIni"),
                            const QString& kind = QStringLiteral("Module"));

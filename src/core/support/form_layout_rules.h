#pragma once
#include <QHash>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

#include <optional>

// A window's layout file is as often edited by hand as written by the program, so every
// stored value is checked here: anything unusable yields nullopt and the window keeps its
// design value for it.

// A decimal number, blanks around it allowed.
std::optional<double> StoredNumber(const QString& text);
// The "1"/"0" flags: only the first character counts.
bool StoredFlagOn(const QString& text);

inline constexpr double kMaxStoredColWidth = 500;  // units of 8 px
inline constexpr int kMaxFormCoordinate = 32767;   // what the window system can place

// Column width above 0 up to kMaxStoredColWidth.
std::optional<double> StoredColWidth(const QString& text);
// The popup menu's ranges: font size 8..60, row height 8..300 (whole pixels); 0 stands for
// the design value and so yields nullopt like anything out of range.
std::optional<double> StoredFontSize(const QString& text);
std::optional<int> StoredRowHeight(const QString& text);
// A whole column position 1..colCount.
std::optional<int> StoredColLocation(const QString& text, int colCount);

// The texts of the "FormPosition" section.
struct StoredFormPosition {
    QString left, top, width, height, windowState;
};

struct RestoredFormPosition {
    QRect geometry;  // frame position, inner size
    bool maximised = false;
    bool operator==(const RestoredFormPosition&) const = default;
};

// The geometry a window opens with: `design` changed by the stored values. Left of 0 or
// less is ignored (only 0 with allowNegativeLeft, for monitors left of the primary one),
// Top of 0 or less likewise; with keepSize the design size stays. Sizes of 0 or less and
// coordinates beyond kMaxFormCoordinate are ignored. When the result would leave no grip
// of its title bar on any of `screens`, the design geometry is kept (no screens: no check).
// WindowState 2 asks for a maximised window.
RestoredFormPosition RestoreFormPosition(const StoredFormPosition& stored, const QRect& design, bool keepSize,
                                         bool allowNegativeLeft, const QList<QRect>& screens);

// The order of a grid's columns after the stored moves: for each id of `ids` (the columns'
// ids from column 1 on) that has a location t, the column now holding that id moves to
// position t. Returns the original column numbers (from 1) in their new order.
QList<int> StoredColumnOrder(const QStringList& ids, const QHash<QString, int>& locations);

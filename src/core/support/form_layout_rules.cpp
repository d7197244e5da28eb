/*
 * Turns the hand-editable texts of a window's layout file into usable values. Every validator is
 * built on StoredNumber, so unparsable or non-finite text yields nullopt. RestoreFormPosition lays
 * the stored left, top and size over the design rectangle, then checks that the title bar can
 * still be grabbed on some screen. StoredColumnOrder replays the stored column moves one id at a
 * time. No state is kept between calls.
 */
#include "core/support/form_layout_rules.h"

#include <cmath>

namespace {

// Enough of the title bar to grab the window by.
constexpr int kGripWidth = 32;
constexpr int kGripHeight = 16;

// The range check comes before rounding, so 12.6 becomes 13 and 40000 becomes nullopt instead of
// an int the window system cannot place.
std::optional<int> coordinate(const QString& text) {
    const std::optional<double> value = StoredNumber(text);
    if (!value || std::abs(*value) > kMaxFormCoordinate) return std::nullopt;
    return int(std::lround(*value));
}

// The strip tested is the top kGripHeight pixels of the frame across its full width, and one
// screen must hold at least kGripWidth by kGripHeight of it. Example: a window starting 20 px
// before a screen's right edge, with no screen further right, fails.
bool grippable(const QRect& geometry, const QList<QRect>& screens) {
    if (screens.isEmpty()) return true;
    const QRect titleBar(geometry.left(), geometry.top(), geometry.width(), kGripHeight);
    for (const QRect& screen : screens) {
        const QRect onScreen = screen.intersected(titleBar);
        if (onScreen.width() >= kGripWidth && onScreen.height() >= kGripHeight) return true;
    }
    return false;
}

}  // namespace

std::optional<double> StoredNumber(const QString& text) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value)) return std::nullopt;
    return value;
}

bool StoredFlagOn(const QString& text) { return text.trimmed().startsWith(QLatin1Char('1')); }

std::optional<double> StoredColWidth(const QString& text) {
    const std::optional<double> width = StoredNumber(text);
    if (!width || *width <= 0 || *width > kMaxStoredColWidth) return std::nullopt;
    return width;
}

std::optional<double> StoredFontSize(const QString& text) {
    const std::optional<double> size = StoredNumber(text);
    if (!size || *size < 8 || *size > 60) return std::nullopt;
    return size;
}

std::optional<int> StoredRowHeight(const QString& text) {
    const std::optional<double> height = StoredNumber(text);
    if (!height || *height < 8 || *height > 300) return std::nullopt;
    return int(std::lround(*height));
}

std::optional<int> StoredColLocation(const QString& text, int colCount) {
    const std::optional<double> position = StoredNumber(text);
    // Fractions are rejected by the floor test: 2.5 fails, while 3.0 passes and becomes 3.
    if (!position || *position != std::floor(*position) || *position < 1 || *position > colCount) return std::nullopt;
    return int(*position);
}

RestoredFormPosition RestoreFormPosition(const StoredFormPosition& stored, const QRect& design, bool keepSize,
                                         bool allowNegativeLeft, const QList<QRect>& screens) {
    QRect geometry = design;
    // With allowNegativeLeft any nonzero left such as -1920 is taken; without it only positive
    // values are. A left of 0 always keeps the design left.
    if (const std::optional<int> left = coordinate(stored.left); left && (allowNegativeLeft ? *left != 0 : *left > 0))
        geometry.moveLeft(*left);
    if (const std::optional<int> top = coordinate(stored.top); top && *top > 0) geometry.moveTop(*top);
    if (!keepSize) {
        if (const std::optional<int> width = coordinate(stored.width); width && *width > 0) geometry.setWidth(*width);
        if (const std::optional<int> height = coordinate(stored.height); height && *height > 0)
            geometry.setHeight(*height);
    }
    // The check looks at the combined result, so a valid size with an unusable position falls back
    // entirely to the design geometry, size included.
    if (!grippable(geometry, screens)) geometry = design;
    const std::optional<double> state = StoredNumber(stored.windowState);
    // Any text parsing to exactly 2, such as "2.0", maximises; every other value gives a normal
    // window.
    return {geometry, state && *state == 2};
}

QList<int> StoredColumnOrder(const QStringList& ids, const QHash<QString, int>& locations) {
    QList<int> order;
    // Starts from the identity order 1..n; each move then acts on the order left by the earlier
    // moves.
    for (int col = 1; col <= ids.size(); ++col) order << col;
    for (const QString& id : ids) {
        const auto location = locations.constFind(id);
        // Locations below 1 or past the column count are skipped, and that column keeps its place.
        if (location == locations.cend() || *location < 1 || *location > order.size()) continue;
        qsizetype now = 0;
        while (ids[order[now] - 1] != id) ++now;  // the first column holding the id
        // QList::move shifts the columns in between. Example: ids a,b,c with c at 1 gives now = 2,
        // and move(2, 0) turns 1,2,3 into 3,1,2.
        order.move(now, *location - 1);
    }
    return order;
}

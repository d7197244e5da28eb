/*
 * Computes the top-left corner of a popup below an anchor using plain arithmetic on the three
 * rectangles.
 */
#include "core/support/window_placement.h"

#include <algorithm>

QPoint PlaceBelowAnchor(const QRect& anchor, const QSize& size, const QRect& screen) {
    int x = anchor.left();
    // QRect::bottom is the anchor's last row, so +1 starts just below it.
    int y = anchor.bottom() + 1;
    const int right = screen.left() + screen.width();
    const int bottom = screen.top() + screen.height();
    if (x + size.width() > right) x = right - size.width();
    if (y + size.height() > bottom)
        y = anchor.top() - size.height() >= screen.top() ? anchor.top() - size.height() : bottom - size.height();
    return {std::max(x, screen.left()), std::max(y, screen.top())};
}

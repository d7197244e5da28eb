#pragma once
#include <QPoint>
#include <QRect>
#include <QSize>

// Where a window of `size` opens just below `anchor` (both in screen coordinates), kept
// on `screen`: it moves left when it would leave the right edge, goes above the anchor when
// there is no room below but room above, and otherwise sticks to the bottom edge; it never
// starts left of or above the screen.
QPoint PlaceBelowAnchor(const QRect& anchor, const QSize& size, const QRect& screen);

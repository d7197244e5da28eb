/*
 * Places items in their stored order, wrapping to new lines, through one routine, arrange.
 * heightForWidth calls it to measure only, and setGeometry calls it to place items as well.
 * sizeHint asks for everything on one line, while minimumSize asks only for the widest single
 * item, since wrapping can give each item its own line. Empty items are skipped in every measure.
 */
#include "gui/widgets/flow_layout.h"

#include <QWidget>

FlowLayout::FlowLayout(QWidget* parent, int hSpacing, int vSpacing)
    : QLayout(parent), hSpacing_(hSpacing), vSpacing_(vSpacing) {}

FlowLayout::~FlowLayout() {
    while (QLayoutItem* item = takeAt(0)) delete item;
}

void FlowLayout::addItem(QLayoutItem* item) { items_.append(item); }

void FlowLayout::addLayout(QLayout* group) {
    // Registers the group as a child layout so it is managed with this one, then stores it as a
    // single item so its parts never wrap apart.
    addChildLayout(group);
    addItem(group);
}

QLayoutItem* FlowLayout::takeAt(int index) {
    if (index < 0 || index >= items_.size()) return nullptr;
    return items_.takeAt(index);
}

// Each item counts at its hint, bounded by its maximum and raised to its minimum; the largest of
// these plus the margins is the minimum.
QSize FlowLayout::minimumSize() const {
    QSize size;
    for (const QLayoutItem* item : items_)
        if (!item->isEmpty())
            size = size.expandedTo(item->minimumSize().expandedTo(item->sizeHint().boundedTo(item->maximumSize())));
    const QMargins m = contentsMargins();
    return size + QSize(m.left() + m.right(), m.top() + m.bottom());
}

// One line: every item side by side.
QSize FlowLayout::sizeHint() const {
    int width = 0;
    int height = 0;
    int shown = 0;
    for (const QLayoutItem* item : items_) {
        if (item->isEmpty()) continue;
        const QSize hint = item->sizeHint();
        // Adds spacing only between shown items: hints of 40 and 60 with spacing 4 give 104.
        width += hint.width() + (shown++ ? hSpacing_ : 0);
        height = qMax(height, hint.height());
    }
    const QMargins m = contentsMargins();
    return QSize(width + m.left() + m.right(), height + m.top() + m.bottom());
}

void FlowLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

// Returns the height the items take in rect's width; with place, puts them there, each
// line's items centred on the line.
int FlowLayout::arrange(const QRect& rect, bool place) const {
    const QRect area = rect.marginsRemoved(contentsMargins());
    const QMargins m = contentsMargins();
    int y = area.y();
    int lineStart = 0;
    QList<QLayoutItem*> shown;
    for (QLayoutItem* item : items_)
        if (!item->isEmpty()) shown.append(item);

    auto itemSize = [](const QLayoutItem* item) {
        return item->sizeHint().expandedTo(item->minimumSize()).boundedTo(item->maximumSize());
    };
    // Each pass of the outer loop fills one line.
    while (lineStart < shown.size()) {
        int lineEnd = lineStart;
        int width = 0;
        int lineHeight = 0;
        while (lineEnd < shown.size()) {
            const QSize size = itemSize(shown[lineEnd]);
            const int next = width + (lineEnd > lineStart ? hSpacing_ : 0) + size.width();
            // The first item of a line is taken even if wider than the area, so an over-wide item
            // gets its own line and the loop always advances.
            if (lineEnd > lineStart && next > area.width()) break;
            width = next;
            lineHeight = qMax(lineHeight, size.height());
            ++lineEnd;
        }
        if (place) {
            int x = area.x();
            for (int i = lineStart; i < lineEnd; ++i) {
                const QSize size = itemSize(shown[i]);
                // Centres each item vertically in its line: a 20-pixel item on a 24-pixel line
                // sits 2 pixels down.
                shown[i]->setGeometry(QRect(QPoint(x, y + (lineHeight - size.height()) / 2), size));
                x += size.width() + hSpacing_;
            }
        }
        y += lineHeight + vSpacing_;
        lineStart = lineEnd;
    }
    // Takes back the spacing added after the last line.
    if (!shown.isEmpty()) y -= vSpacing_;
    // With the zero-height rect from heightForWidth, two lines of 20 with spacing 2 and no margins
    // give 42.
    return y - area.y() + m.top() + m.bottom();
}

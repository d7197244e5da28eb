/*
 * Reads the two request-number boxes into normalised texts and numbers for the list refresh.
 */
#include "core/requests/issue_number_range.h"

#include <algorithm>
#include <limits>

QString NormaliseIssueNumberText(const QString& box) {
    QString text = box;
    text.remove(u'#');
    return text.trimmed();
}

qint32 IssueNumberValue(const QString& normalised) {
    constexpr qint64 kLargest = std::numeric_limits<qint32>::max();
    qint64 value = 0;
    for (const QChar c : normalised) {
        if (c < u'0' || c > u'9') break;
        // Clamping at each step keeps value at most 2147483647, so value*10+9 never overflows
        // qint64; "99999999999" gives 2147483647.
        value = std::min(value * 10 + (c.unicode() - u'0'), kLargest);
    }
    return static_cast<qint32>(value);
}

IssueNumberBoxes ReadIssueNumberBoxes(const QString& fromBox, const QString& toBox) {
    IssueNumberBoxes boxes;
    boxes.fromText = NormaliseIssueNumberText(fromBox);
    boxes.toText = NormaliseIssueNumberText(toBox);
    // A box holding only '#' or blanks normalises to empty and gives 0.
    boxes.idxFrom = IssueNumberValue(boxes.fromText);
    boxes.idxTo = IssueNumberValue(boxes.toText);
    return boxes;
}

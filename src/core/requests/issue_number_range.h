#pragma once
#include <QString>

// The two request-number boxes beside "글번호:" as the refresh reads them.
struct IssueNumberBoxes {
    QString fromText, toText;  // the boxes' texts after normalising, to be shown back
    qint32 idxFrom = 0;        // 0: no number, the filters decide
    qint32 idxTo = 0;          // 0: only idxFrom
    bool operator==(const IssueNumberBoxes&) const = default;
};

// Drops every '#' and the blanks around the number ("  #12 " -> "12").
QString NormaliseIssueNumberText(const QString& box);
// The leading decimal digits of a normalised box ("12a" -> 12); 0 when there are none.
// A number too long for a request number becomes the largest one, which matches nothing.
qint32 IssueNumberValue(const QString& normalised);
IssueNumberBoxes ReadIssueNumberBoxes(const QString& fromBox, const QString& toBox);

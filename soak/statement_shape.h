#pragma once
#include <QString>

// A statement with every quoted string literal replaced by '?', read the way the server
// reads it (a backslash escapes the next character, '' is a quote inside the literal).
// Typed text that changes this shape changed what the statement means. An unterminated
// literal leaves the shape ending in "'?<unterminated>".
QString StatementShape(const QString& sql);

// A search text of the same shape: each " && " piece becomes "x" (an empty text stays
// empty), so its statement differs from the typed one's only inside the literals.
QString PlainSearchText(const QString& typed);

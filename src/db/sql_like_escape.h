#pragma once
#include <QString>

// Typed text placed inside a quoted LIKE pattern so that it matches literally: the
// pattern's own wildcards and escape character lose their meaning, then the text is
// escaped for the string literal (SqlEscape). Without the first step a backslash in a
// search word would escape the next pattern character and the word would never match.
QString SqlLikeEscape(const QString& text);

#pragma once
#include <QString>

// Typed text placed inside a quoted LIKE pattern. A backslash is the pattern's escape
// character, so it is doubled for the pattern before the text is escaped for the string
// literal (SqlEscape); without that a search for "C:\temp" would look for "C:temp".
// "%" and "_" keep their wildcard meaning: users type them on purpose.
QString SqlLikeEscape(const QString& text);

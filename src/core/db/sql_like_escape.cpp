/*
 * Escapes a backslash for LIKE, then the whole text for quoting.
 */
#include "core/db/sql_like_escape.h"

#include "core/db/session.h"

QString SqlLikeEscape(const QString& text) {
    QString pattern;
    pattern.reserve(text.size() + 4);
    for (const QChar c : text) {
        if (c == u'\\') pattern += u'\\';
        pattern += c;
    }
    return SqlEscape(pattern);
}

/*
 * Reduces SQL text to its shape by replacing each single-quoted literal with '?', e.g. "a='it''s'"
 * becomes "a='?'"; a literal with no closing quote ends the shape with "'?<unterminated>". Typed
 * search text becomes one "x" per " && " piece.
 */
#include "soak/statement_shape.h"

#include <QStringList>

QString StatementShape(const QString& sql) {
    QString shape;
    shape.reserve(sql.size());
    qsizetype i = 0;
    const qsizetype n = sql.size();
    while (i < n) {
        const QChar c = sql[i];
        if (c != u'\'') {
            shape += c;
            ++i;
            continue;
        }
        ++i;  // opening quote
        bool closed = false;
        while (i < n) {
            const QChar d = sql[i];
            // A backslash skips the character after it, so an escaped quote does not close the
            // literal.
            if (d == u'\\') {
                i += 2;
            } else if (d == u'\'') {
                if (i + 1 < n && sql[i + 1] == u'\'') {
                    i += 2;
                } else {
                    ++i;
                    closed = true;
                    break;
                }
            } else {
                ++i;
            }
        }
        shape += closed ? QStringLiteral("'?'") : QStringLiteral("'?<unterminated>");
    }
    return shape;
}

QString PlainSearchText(const QString& typed) {
    if (typed.isEmpty()) return {};
    // Case-insensitive and keeping empty pieces, so "a AND b" stays one piece while "a && && b"
    // gives "x && x && x".
    const qsizetype pieces = typed.split(QStringLiteral(" && "), Qt::KeepEmptyParts, Qt::CaseInsensitive).size();
    return QStringList(pieces, QStringLiteral("x")).join(QStringLiteral(" && "));
}

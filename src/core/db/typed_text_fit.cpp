/*
 * Checks typed text before it is saved or searched: for characters that code page 949 cannot hold,
 * and for lengths beyond a column's size as read from information_schema. ColumnSizesQuery builds
 * the schema query, and ColumnSizeFromSchema turns each row into a ColumnSize stored under
 * ColumnSizeKey. CheckTypedTexts walks the texts in order and returns the first refusal, with the
 * text's index and a Korean message. SearchTextRefusal applies only the character check, for
 * search terms.
 */
#include "core/db/typed_text_fit.h"

#include "core/platform/codepage.h"

#include <QLocale>

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// Each character with its code, so that one the screen's font cannot draw is still named.
QString CharacterList(const QStringList& characters) {
    QStringList shown;
    for (const QString& ch : characters) {
        const char32_t code = ch.toUcs4().value(0);
        // A control character shows as nothing (or cuts the message): its code alone.
        shown << (code < 0x20 ? QString() : ch) + QStringLiteral("(U+%1)").arg(code, 4, 16, QLatin1Char('0')).toUpper();
    }
    return QStringLiteral("문자: ") + shown.join(QLatin1Char(' '));
}

// Thousands grouped by commas, whatever the machine's locale.
QString Grouped(qint64 n) { return QLocale(QLocale::English, QLocale::UnitedStates).toString(n); }

QString TooLongMessage(const QString& caption, const ColumnSize& size, qint64 length) {
    if (size.unit == ColumnSize::Unit::Characters)
        return QStringLiteral("[%1]에는 %2자까지 입력할 수 있습니다. 지금은 %3자입니다.")
            .arg(caption, Grouped(size.limit), Grouped(length));
    // For byte-sized columns, Hangul is counted at two bytes each. For example, a limit of 255
    // reads "255바이트(한글 127자)".
    return QStringLiteral("[%1]에는 %2바이트(한글 %3자)까지 입력할 수 있습니다. 지금은 %4바이트입니다.")
        .arg(caption, Grouped(size.limit), Grouped(size.limit / 2), Grouped(length));
}

}  // namespace

QStringList UnstorableCharacters(const QString& text) {
    QStringList found;
    // Code points are walked, so a surrogate pair counts as one character. Each offender is listed
    // once, in order of first appearance.
    for (char32_t ch : text.toUcs4()) {
        // A zero character ends the text for the statement (SqlEscape cuts there), so
        // whatever follows it would be lost.
        if (ch != 0 && Cp949Holds(ch)) continue;
        const QString one = QString::fromUcs4(&ch, 1);
        if (!found.contains(one)) found << one;
    }
    return found;
}

std::optional<ColumnSize> ColumnSizeFromSchema(const QString& dataType, const QString& maxChars,
                                               const QString& maxBytes) {
    // char and varchar are measured in characters from maxChars; any type ending in "text" is
    // measured in bytes from maxBytes. Any other type, or a missing or non-positive size, gives
    // nullopt, and that column's length is not checked.
    const QString type = dataType.toLower();
    bool ok = false;
    if (type == QStringLiteral("char") || type == QStringLiteral("varchar")) {
        const qint64 chars = maxChars.toLongLong(&ok);
        if (ok && chars > 0) return ColumnSize{ColumnSize::Unit::Characters, chars};
    } else if (type.endsWith(QStringLiteral("text"))) {
        const qint64 bytes = maxBytes.toLongLong(&ok);
        if (ok && bytes > 0) return ColumnSize{ColumnSize::Unit::Bytes, bytes};
    }
    return std::nullopt;
}

qint64 StoredLength(const QString& text, const ColumnSize& size) {
    // Characters count code points; bytes count the text's length in code page 949.
    return size.unit == ColumnSize::Unit::Characters ? text.toUcs4().size() : Cp949ByteLength(text);
}

QString ColumnSizeKey(const QString& table, const QString& column) {
    // Lower-cased so that keys built from schema rows and keys built from callers' names match
    // regardless of case.
    return table.toLower() + QLatin1Char('.') + column.toLower();
}

QString ColumnSizesQuery(const QStringList& tables) {
    QStringList quoted;
    // Each table name goes between single quotes exactly as given.
    for (const QString& table : tables) quoted << QLatin1Char('\'') + table + QLatin1Char('\'');
    return QStringLiteral(
               "SELECT TABLE_NAME, COLUMN_NAME, DATA_TYPE, CHARACTER_MAXIMUM_LENGTH, CHARACTER_OCTET_LENGTH") +
           QStringLiteral(" FROM information_schema.COLUMNS") +
           QStringLiteral(" WHERE TABLE_SCHEMA = DATABASE() AND CHARACTER_OCTET_LENGTH IS NOT NULL") +
           QStringLiteral(" AND TABLE_NAME IN (") + quoted.join(QLatin1Char(',')) + QLatin1Char(')');
}

std::optional<TypedTextRefusal> CheckTypedTexts(const QList<TypedText>& texts, const ColumnSizes& sizes) {
    // The walk stops at the first failing text. Within one text, the character check comes before
    // the length check.
    for (int i = 0; i < texts.size(); ++i) {
        const TypedText& t = texts[i];
        const QStringList unstorable = UnstorableCharacters(t.text);
        if (!unstorable.isEmpty())
            return TypedTextRefusal{i, QStringLiteral("[%1]에 저장할 수 없는 문자가 있습니다.").arg(t.caption) + kCrLf +
                                           kCrLf + CharacterList(unstorable) + kCrLf + kCrLf +
                                           QStringLiteral("이 문자를 지운 후 다시 저장해야 합니다.")};
        const auto size = sizes.constFind(ColumnSizeKey(t.table, t.column));
        // A column with no known size gets no length check.
        if (size == sizes.constEnd()) continue;
        const qint64 length = StoredLength(t.text, *size);
        // Example: a varchar(10) column holding 12 characters gives "…10자까지 입력할 수 있습니다. 지금은
        // 12자입니다."
        if (length > size->limit) return TypedTextRefusal{i, TooLongMessage(t.caption, *size, length)};
    }
    return std::nullopt;
}

// Search text only has to be representable; its length is not checked.
std::optional<QString> SearchTextRefusal(const QString& caption, const QString& text) {
    const QStringList unstorable = UnstorableCharacters(text);
    if (unstorable.isEmpty()) return std::nullopt;
    return QStringLiteral("[%1] 검색어에 저장될 수 없는 문자가 있어 찾을 수 없습니다.").arg(caption) + kCrLf + kCrLf +
           CharacterList(unstorable) + kCrLf + kCrLf + QStringLiteral("이 문자를 지운 후 다시 조회해야 합니다.");
}

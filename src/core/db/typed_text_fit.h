#pragma once
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// Whether typed text reaches the database as typed: every character must exist in code
// page 949 (anything else is written as '?'), and the text must fit its column as the
// server measures it (a server without strict mode cuts the rest off without a word).

// The characters code page 949 does not hold, each once, in the order they first occur;
// a character outside the BMP stays one entry.
QStringList UnstorableCharacters(const QString& text);

// A text column's size as the server counts it: CHAR and VARCHAR in characters, the TEXT
// kinds in bytes.
struct ColumnSize {
    enum class Unit { Characters, Bytes };
    Unit unit = Unit::Characters;
    qint64 limit = 0;
    bool operator==(const ColumnSize&) const = default;
};
// From a row of ColumnSizesQuery: DATA_TYPE, CHARACTER_MAXIMUM_LENGTH,
// CHARACTER_OCTET_LENGTH. Nothing for a column that holds no text.
std::optional<ColumnSize> ColumnSizeFromSchema(const QString& dataType, const QString& maxChars,
                                               const QString& maxBytes);
// The text's length in the column's unit.
qint64 StoredLength(const QString& text, const ColumnSize& size);

// Sizes by ColumnSizeKey.
using ColumnSizes = QHash<QString, ColumnSize>;
QString ColumnSizeKey(const QString& table, const QString& column);
// Reads TABLE_NAME, COLUMN_NAME, DATA_TYPE, CHARACTER_MAXIMUM_LENGTH, CHARACTER_OCTET_LENGTH
// of the text columns of `tables` in the connection's database.
QString ColumnSizesQuery(const QStringList& tables);

// One typed text about to be written: the caption it has on screen, and its column.
struct TypedText {
    QString caption;
    QString table;
    QString column;
    QString text;
};
struct TypedTextRefusal {
    int field = -1;  // index into the texts checked
    QString message;
};
// The first text that cannot be stored as typed, with the message that names its field
// and what is wrong; a column whose size is unknown is not measured.
std::optional<TypedTextRefusal> CheckTypedTexts(const QList<TypedText>& texts, const ColumnSizes& sizes);

// A search text with characters the database cannot hold would look for '?'.
std::optional<QString> SearchTextRefusal(const QString& caption, const QString& text);

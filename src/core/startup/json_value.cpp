/*
 * Holds JSON values in a variant whose alternatives follow Kind, and turns number literals into
 * exact plain decimal text. Dictionaries keep members in insertion order, with a hash index built
 * once they reach a set size. insert refuses duplicate keys, so each key has at most one position.
 * The accessors return a function-local static empty value when the held kind differs, so a
 * chained lookup such as item(a).item(b) always yields a reference and ends in null.
 */
#include "core/startup/json_value.h"

#include <algorithm>

namespace {
// Member count at which insert builds the hash index; below it find scans the vector.
constexpr qsizetype kIndexFrom = 8;
// Most digits allowed before the decimal point once the exponent is applied.
constexpr qint64 kMaxIntegerDigits = 29;
// Most digits allowed after the decimal point once trailing zeros are dropped.
constexpr qint64 kMaxDecimalPlaces = 28;

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

qsizetype skipDigits(QStringView text, qsizetype at) {
    while (at < text.size() && isDigit(text[at])) ++at;
    return at;
}
}  // namespace

const JsonValue* JsonDictionary::find(const QString& key) const {
    if (!m_index.isEmpty()) {
        const auto hit = m_index.constFind(key);
        // The index maps each key to its position in m_members; the shown code only appends
        // members, so a stored position stays valid.
        return hit == m_index.cend() ? nullptr : &m_members[size_t(*hit)].second;
    }
    for (const Member& member : m_members)
        if (member.first == key) return &member.second;
    return nullptr;
}

bool JsonDictionary::operator==(const JsonDictionary& other) const { return m_members == other.m_members; }

bool JsonDictionary::insert(const QString& key, JsonValue value) {
    // The duplicate check comes before the append, which keeps every key unique and its index
    // entry unambiguous.
    if (find(key)) return false;
    m_members.emplace_back(key, std::move(value));
    const qsizetype count = qsizetype(m_members.size());
    // On reaching the eighth member every member, the new one included, is indexed; each later
    // insert adds only its own key, at position count - 1.
    if (count == kIndexFrom) {
        for (qsizetype at = 0; at < count; ++at) m_index.insert(m_members[size_t(at)].first, at);
    } else if (count > kIndexFrom) {
        m_index.insert(key, count - 1);
    }
    return true;
}

std::optional<JsonValue> JsonValue::fromNumberText(QStringView literal) {
    const qsizetype size = literal.size();
    qsizetype at = 0;
    bool negative = false;
    // A leading '+' is accepted and leaves negative false.
    if (at < size && (literal[at] == u'-' || literal[at] == u'+')) negative = literal[at++] == u'-';
    const qsizetype integerEnd = skipDigits(literal, at);
    // The integer and fraction digits are joined without the point, which `point` tracks
    // separately.
    QString digits = literal.sliced(at, integerEnd - at).toString();
    // Where the decimal point sits within `digits`; the exponent moves it.
    qint64 point = digits.size();
    at = integerEnd;
    if (at < size && literal[at] == u'.') {
        const qsizetype fractionEnd = skipDigits(literal, at + 1);
        digits += literal.sliced(at + 1, fractionEnd - at - 1);
        at = fractionEnd;
    }
    // A sign or point with no digits at all, such as "-" or ".", is rejected, while ".5" and "5."
    // are accepted.
    if (digits.isEmpty()) return std::nullopt;
    if (at < size && (literal[at] == u'e' || literal[at] == u'E')) {
        ++at;
        bool negativeExponent = false;
        if (at < size && (literal[at] == u'-' || literal[at] == u'+')) negativeExponent = literal[at++] == u'-';
        const qsizetype exponentEnd = skipDigits(literal, at);
        // An exponent marker with no digits after it, as in "1e" or "1e+", is rejected.
        if (exponentEnd == at) return std::nullopt;
        // Saturated: anything this large is out of range anyway.
        qint64 exponent = 0;
        for (; at < exponentEnd; ++at)
            exponent = std::min<qint64>(exponent * 10 + literal[at].digitValue(), 1'000'000'000);
        point += negativeExponent ? -exponent : exponent;
    }
    // Any leftover character, such as the x in "1x", rejects the whole literal.
    if (at != size) return std::nullopt;

    // Leading zeros move the point left, trailing zeros are dropped. For "0.0025": digits "00025",
    // point 1, first 3, significant "25", point -2, giving "0.00" + "25".
    qsizetype first = 0;
    while (first < digits.size() && digits[first] == u'0') ++first;
    qsizetype last = digits.size();
    while (last > first && digits[last - 1] == u'0') --last;
    JsonValue number;
    // All zeros give "0" whatever the sign, so "-0.0" becomes "0".
    if (first == last) {
        number.m_data = JsonDecimal{QStringLiteral("0")};
        return number;
    }
    const QStringView significant = QStringView(digits).sliced(first, last - first);
    point -= first;
    const qint64 count = significant.size();
    // `point` is now the count of integer digits and count - point the count of decimal places.
    // "1e28" passes with point 29; "1e29" fails with point 30.
    if (point > kMaxIntegerDigits || count - point > kMaxDecimalPlaces) return std::nullopt;

    QString plain;
    if (negative) plain += u'-';
    if (point <= 0) {
        plain += QStringLiteral("0.");
        plain += QString(qsizetype(-point), u'0');
        plain += significant;
    } else if (point >= count) {
        plain += significant;
        plain += QString(qsizetype(point - count), u'0');
    } else {
        plain += significant.first(qsizetype(point));
        plain += u'.';
        plain += significant.sliced(qsizetype(point));
    }
    number.m_data = JsonDecimal{plain};
    return number;
}

bool JsonValue::toBool() const {
    const bool* value = std::get_if<bool>(&m_data);
    return value && *value;
}

QString JsonValue::toText() const {
    if (const QString* text = std::get_if<QString>(&m_data)) return *text;
    if (const JsonDecimal* number = std::get_if<JsonDecimal>(&m_data)) return number->plain;
    return {};
}

const JsonList& JsonValue::items() const {
    // A function-local static lets the returned reference outlive the call.
    static const JsonList none;
    const JsonList* list = std::get_if<JsonList>(&m_data);
    return list ? *list : none;
}

const JsonDictionary& JsonValue::members() const {
    static const JsonDictionary none;
    const JsonDictionary* dictionary = std::get_if<JsonDictionary>(&m_data);
    return dictionary ? *dictionary : none;
}

const JsonValue& JsonValue::item(const QString& key) const {
    static const JsonValue none;
    // Going through members() means a value that is not a dictionary finds nothing and yields
    // null.
    const JsonValue* value = members().find(key);
    return value ? *value : none;
}

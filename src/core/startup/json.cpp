/*
 * Parses lenient JSON text into JsonValue trees and writes trees back as compact JSON. JsonParse
 * clears gJsonError and hands the text to a Reader, a recursive descent parser whose position m_at
 * only moves forward. object and array call value for each item, value calls back into them, and
 * m_depth bounds that recursion. Any failure sets m_failed, which stops every enclosing loop, so
 * the partial tree read so far comes back up. JsonStringify walks a tree with write and writeText.
 */
#include "core/startup/json.h"

#include <algorithm>

// Errors accumulate over one parse, and JsonParse clears them at its start.
QString gJsonError;

namespace {
// Deeper documents are refused rather than let the recursion exhaust the stack.
constexpr int kMaxDepth = 512;

bool isHexDigit(QChar c) { return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F'); }

// These are the blanks that end a bare key; unlike in skipBlanks, parentheses do not count here.
bool isKeyBlank(QChar c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; }

class Reader {
public:
    explicit Reader(const QString& text) : m_text(text) {}

    // Only an object or array may open the document, so a lone string or number at the top gives
    // nothing. Text after the closing bracket is not examined.
    std::optional<JsonValue> document() {
        skipBlanks();
        if (!atEnd() && current() == u'{') return object();
        if (!atEnd() && current() == u'[') return array();
        gJsonError += QStringLiteral("Invalid JSON\r\n");
        return std::nullopt;
    }

private:
    bool atEnd() const { return m_at >= m_text.size(); }
    // Valid only while not atEnd; every caller checks that first.
    QChar current() const { return m_text[m_at]; }

    void skipBlanks() {
        while (!atEnd()) {
            const QChar c = current();
            // Parentheses are skipped like blanks, so "({"a":1})" reads as the object alone.
            if (c == u'\r' || c == u'\n' || c == u'\t' || c == u' ' || c == u'(' || c == u')') {
                ++m_at;
            } else if (c == u'/' && m_at + 1 < m_text.size() && m_text[m_at + 1] == u'*') {
                const qsizetype close = m_text.indexOf(QStringLiteral("*/"), m_at + 2);
                m_at = close < 0 ? m_text.size() : close + 2;  // an open comment runs to the end
            } else {
                return;
            }
        }
    }

    // The message gives the position counted from 1 and the rest of the text from there, so a
    // problem at index 0 reads "at position 1".
    void failAt(QStringView problem, qsizetype at) {
        gJsonError += problem;
        gJsonError += QStringLiteral(" at position %1 : ").arg(at + 1);
        gJsonError += QStringView(m_text).sliced(at);
        gJsonError += QStringLiteral("\r\n");
        m_failed = true;
    }

    // The problem lies at the end of the text, so the message shows the text read so far, up to
    // m_at.
    void failMissing(QChar closer) {
        gJsonError += QStringLiteral("Missing '%1': ").arg(closer);
        gJsonError += QStringView(m_text).first(m_at);
        gJsonError += QStringLiteral("\r\n");
        m_failed = true;
    }

    // Steps over the opening bracket or brace, unless that would nest too deep.
    bool enter() {
        // m_depth counts the open containers. The opener that would make it 513 fails, and m_at
        // stays on that bracket.
        if (m_depth == kMaxDepth) {
            failAt(u"Nesting deeper than 512 levels", m_at);
            return false;
        }
        ++m_depth;
        ++m_at;
        return true;
    }

    JsonValue value() {
        // Dispatches on the first character; any character not listed is read as a number.
        switch (current().unicode()) {
        case u'{': return object();
        case u'[': return array();
        case u'"':
        case u'\'': {
            std::optional<QString> text = quoted();
            // A failed string gives a null value; m_failed is already set, so the caller drops it.
            return text ? JsonValue(std::move(*text)) : JsonValue();
        }
        // Only the prefix is compared, so "trueX" reads as true and leaves "X" for the enclosing
        // loop to handle.
        case u't': return word(u"true", JsonValue(true), u"Invalid Boolean");
        case u'f': return word(u"false", JsonValue(false), u"Invalid Boolean");
        case u'n': return word(u"null", JsonValue(), u"Invalid null value");
        default: return number();
        }
    }

    // Commas are skipped wherever they stand, so "{,"a":1,,}" reads as one member, and members
    // with no comma between them are accepted too.
    JsonValue object() {
        JsonDictionary members;
        if (!enter()) return JsonValue(std::move(members));
        while (!m_failed) {
            skipBlanks();
            if (atEnd()) {
                failMissing(u'}');
                break;
            }
            if (current() == u'}') {
                ++m_at;
                break;
            }
            if (current() == u',') {
                ++m_at;
                continue;
            }
            // The key's start is kept so that "Invalid Key" and "Duplicate Key" both point at it.
            const qsizetype keyAt = m_at;
            std::optional<QString> name = key();
            if (!name) break;
            skipBlanks();
            if (atEnd()) {
                failMissing(u'}');
                break;
            }
            if (current() != u':') {
                failAt(u"Invalid Key", keyAt);
                break;
            }
            ++m_at;
            skipBlanks();
            if (atEnd()) {
                failMissing(u'}');
                break;
            }
            JsonValue item = value();
            // A value whose read failed is dropped, not inserted.
            if (m_failed) break;
            // When insert refuses a repeated key, the parse fails at that key.
            if (!members.insert(*name, std::move(item))) failAt(u"Duplicate Key", keyAt);
        }
        // The depth goes back down on every way out of the loop, including failures, since enter
        // raised it.
        --m_depth;
        return JsonValue(std::move(members));
    }

    // Arrays follow the same comma rules as objects, so "[1,,2]" gives two items.
    JsonValue array() {
        JsonList items;
        if (!enter()) return JsonValue(std::move(items));
        while (!m_failed) {
            skipBlanks();
            if (atEnd()) {
                failMissing(u']');
                break;
            }
            if (current() == u']') {
                ++m_at;
                break;
            }
            if (current() == u',') {
                ++m_at;
                continue;
            }
            JsonValue item = value();
            if (m_failed) break;
            items.push_back(std::move(item));
        }
        --m_depth;
        return JsonValue(std::move(items));
    }

    // Quoted keys read like strings; a bare key runs up to the colon, without blanks.
    std::optional<QString> key() {
        if (current() == u'"' || current() == u'\'') return quoted();
        qsizetype end = m_at;
        while (end < m_text.size() && m_text[end] != u':' && !isKeyBlank(m_text[end])) ++end;
        // A bare key needs at least one character and a colon right after it; "a b:1" fails
        // because the blank ends the key before the colon.
        if (end == m_at || end == m_text.size() || m_text[end] != u':') {
            failAt(u"Invalid Key", m_at);
            return std::nullopt;
        }
        QString name = m_text.sliced(m_at, end - m_at);
        m_at = end;
        return name;
    }

    // From the opening quote to the next unescaped quote of the same kind.
    std::optional<QString> quoted() {
        // The start is kept so that "Invalid String" points at the opening quote.
        const qsizetype start = m_at;
        const QChar quote = m_text[m_at++];
        QString text;
        while (true) {
            qsizetype runEnd = m_at;
            while (runEnd < m_text.size() && m_text[runEnd] != quote && m_text[runEnd] != u'\\') ++runEnd;
            text += QStringView(m_text).sliced(m_at, runEnd - m_at);
            m_at = runEnd;
            if (!atEnd() && current() == quote) {
                ++m_at;
                return text;
            }
            if (m_at + 1 >= m_text.size()) {  // no closing quote, or a backslash at the very end
                failAt(u"Invalid String", start);
                return std::nullopt;
            }
            const QChar escaped = m_text[m_at + 1];
            m_at += 2;
            switch (escaped.unicode()) {
            case u'b': text += QChar(u'\b'); break;
            case u'f': text += QChar(u'\f'); break;
            case u'n': text += QChar(u'\n'); break;
            case u'r': text += QChar(u'\r'); break;
            case u't': text += QChar(u'\t'); break;
            case u'u': {
                const QStringView hex =
                    QStringView(m_text).sliced(m_at).first(std::min<qsizetype>(4, m_text.size() - m_at));
                if (hex.size() < 4 || !std::all_of(hex.begin(), hex.end(), isHexDigit)) {
                    failAt(u"Invalid Unicode escape", m_at - 2);
                    return std::nullopt;
                }
                text += QChar(char16_t(hex.toUShort(nullptr, 16)));
                m_at += 4;
                break;
            }
            default: text += escaped; break;  // \" \\ \/ \' and anything unknown: as it stands
            }
        }
    }

    JsonValue word(QStringView expected, JsonValue result, QStringView problem) {
        if (QStringView(m_text).sliced(m_at).startsWith(expected)) {
            m_at += expected.size();
            return result;
        }
        failAt(problem, m_at);
        return {};
    }

    // Takes the longest run of signs, digits, dots and exponent letters and lets fromNumberText
    // judge it; an empty run, as for a stray letter, is judged too.
    JsonValue number() {
        const qsizetype start = m_at;
        while (!atEnd() && QStringView(u"+-0123456789.eE").contains(current())) ++m_at;
        std::optional<JsonValue> number = JsonValue::fromNumberText(QStringView(m_text).sliced(start, m_at - start));
        if (!number) {
            failAt(u"Invalid Number", start);
            return {};
        }
        return std::move(*number);
    }

    // A reference to the caller's text, so a Reader must not outlive that text.
    const QString& m_text;
    qsizetype m_at = 0;
    int m_depth = 0;
    // Set by every failure and checked by every loop, so the parse unwinds at the first problem.
    bool m_failed = false;
};

// Quotes and backslashes get a leading backslash, and a well-formed surrogate pair is copied
// unchanged.
void writeText(const QString& text, QString& out) {
    out += u'"';
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar c = text[at];
        if (c == u'"' || c == u'\\') {
            out += u'\\';
            out += c;
        } else if (c.isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate()) {
            out += c;
            out += text[++at];
        } else if (c.unicode() < 0x20 || c.isSurrogate()) {
            // Control characters and lone surrogates are escaped so the file stays valid
            // JSON and valid UTF-8, and reads back to the same text.
            switch (c.unicode()) {
            case u'\b': out += QStringLiteral("\\b"); break;
            case u'\f': out += QStringLiteral("\\f"); break;
            case u'\n': out += QStringLiteral("\\n"); break;
            case u'\r': out += QStringLiteral("\\r"); break;
            case u'\t': out += QStringLiteral("\\t"); break;
            default: out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QChar(u'0'));
            }
        } else {
            out += c;
        }
    }
    out += u'"';
}

void write(const JsonValue& value, QString& out) {
    switch (value.kind()) {
    case JsonValue::Kind::Null: out += QStringLiteral("null"); break;
    case JsonValue::Kind::Boolean: out += value.toBool() ? QStringLiteral("true") : QStringLiteral("false"); break;
    // A number is written as the text it holds.
    case JsonValue::Kind::Number: out += value.toText(); break;
    case JsonValue::Kind::Text: writeText(value.toText(), out); break;
    case JsonValue::Kind::List: {
        out += u'[';
        // The separator is empty before the first item and a comma after it, so no trailing comma
        // is written.
        const char16_t* separator = u"";
        for (const JsonValue& item : value.items()) {
            out += separator;
            write(item, out);
            separator = u",";
        }
        out += u']';
        break;
    }
    case JsonValue::Kind::Dictionary: {
        out += u'{';
        const char16_t* separator = u"";
        for (const auto& [key, item] : value.members().members()) {
            out += separator;
            writeText(key, out);
            out += QStringLiteral(": ");
            write(item, out);
            separator = u",";
        }
        out += u'}';
        break;
    }
    }
}
}  // namespace

// The previous errors are cleared first, so gJsonError describes only this text.
std::optional<JsonValue> JsonParse(const QString& text) {
    gJsonError.clear();
    return Reader(text).document();
}

QString JsonStringify(const JsonValue& value) {
    QString out;
    write(value, out);
    return out;
}

#pragma once
#include <QHash>
#include <QString>
#include <QStringView>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

class JsonValue;

// A JSON number kept exactly as written, in plain decimal form ("-12.5", "300", "0").
struct JsonDecimal {
    QString plain;
    bool operator==(const JsonDecimal&) const = default;
};

using JsonList = std::vector<JsonValue>;

// Object members in the order they were added; keys are compared exactly.
class JsonDictionary {
public:
    using Member = std::pair<QString, JsonValue>;

    const std::vector<Member>& members() const { return m_members; }
    const JsonValue* find(const QString& key) const;
    // False, leaving the dictionary as it was, when the key is already there.
    bool insert(const QString& key, JsonValue value);

    bool operator==(const JsonDictionary& other) const;

private:
    std::vector<Member> m_members;
    // Built only once a dictionary grows past a few members: most objects hold two or
    // three keys, where a scan is cheaper than a hash per object.
    QHash<QString, qsizetype> m_index;
};

class JsonValue {
public:
    enum class Kind { Null, Boolean, Number, Text, List, Dictionary };

    JsonValue() = default;  // null
    explicit JsonValue(bool value) : m_data(value) {}
    JsonValue(const char*) = delete;  // would silently become the boolean true
    explicit JsonValue(QString text) : m_data(std::move(text)) {}
    explicit JsonValue(JsonList items) : m_data(std::move(items)) {}
    explicit JsonValue(JsonDictionary members) : m_data(std::move(members)) {}
    // Nothing when the literal is not a number or lies outside the exact decimal range
    // (29 integer digits, 28 decimal places).
    static std::optional<JsonValue> fromNumberText(QStringView literal);

    Kind kind() const { return Kind(m_data.index()); }
    bool isNull() const { return kind() == Kind::Null; }

    bool toBool() const;                              // false unless a true boolean
    QString toText() const;                           // a text, or a number's plain decimal form; empty otherwise
    const JsonList& items() const;                    // empty unless a list
    const JsonDictionary& members() const;            // empty unless a dictionary
    const JsonValue& item(const QString& key) const;  // null when absent or not a dictionary

    bool operator==(const JsonValue& other) const { return m_data == other.m_data; }

private:
    // The alternatives follow the order of Kind.
    std::variant<std::monostate, bool, JsonDecimal, QString, JsonList, JsonDictionary> m_data;
};

#pragma once
#include "core/startup/json_value.h"

#include <QString>
#include <optional>

// What went wrong in the last JsonParse, one line per problem ending in CR LF; empty
// when the text read cleanly.
extern QString gJsonError;

// Reads a top-level object or array. Lenient beyond standard JSON: single-quoted
// strings and keys, bare keys, block comments, and parentheses count as blanks.
// Never throws: at the first problem it notes the message in gJsonError, drops the
// value it was reading and returns what it had read up to there. Nothing when the text
// does not open with an object or an array.
std::optional<JsonValue> JsonParse(const QString& text);

// Compact text: members as "key": value, no other blanks or line breaks.
QString JsonStringify(const JsonValue& value);

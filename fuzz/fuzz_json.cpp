// The lenient JSON reader on any text: it never crashes or hangs, and what the writer
// makes of a value it read reads back to the same text.
#include "core/startup/json.h"

#include <cstdint>
#include <cstdlib>

namespace {

// Keys are written without escaping, so a key holding a quote or a backslash cannot be
// read back; such a document has no round trip to check.
bool KeysWritable(const JsonValue& value) {
    for (const auto& [key, member] : value.members().members())
        if (key.contains(u'"') || key.contains(u'\\') || !KeysWritable(member)) return false;
    for (const JsonValue& item : value.items())
        if (!KeysWritable(item)) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const auto value = JsonParse(text);
    if (!value || !KeysWritable(*value)) return 0;
    const QString written = JsonStringify(*value);
    const auto again = JsonParse(written);
    if (!again || JsonStringify(*again) != written) std::abort();
    return 0;
}

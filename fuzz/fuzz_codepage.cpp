// Code page 949 both ways. Any bytes decode without a crash, and bytes that decoded
// cleanly encode back to themselves; any UTF-16 text whose characters the code page
// holds comes back unchanged, and the byte length the column checks use is the
// length of the encoding.
#include "core/platform/codepage.h"

#include <QList>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const char* bytes = reinterpret_cast<const char*>(data);
    const QByteArray raw(bytes, qsizetype(size));
    const QString decoded = FromCp949(raw);
    if (!decoded.contains(QChar(0xFFFD)) && ToCp949(decoded) != raw) std::abort();

    const QString text(reinterpret_cast<const QChar*>(data), qsizetype(size / 2));
    const QByteArray encoded = ToCp949(text);
    if (Cp949ByteLength(text) != encoded.size()) std::abort();
    bool holds = true;
    for (char32_t ch : text.toUcs4()) holds = holds && Cp949Holds(ch);
    if (holds && FromCp949(encoded) != text) std::abort();
    return 0;
}

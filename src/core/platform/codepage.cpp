#include "core/platform/codepage.h"

#include <iconv.h>

#include <array>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// Conversion tables built once from iconv: decoding every lead/trail byte pair by table
// lookup is many times faster than one iconv call per database field.
struct Cp949Tables {
    std::vector<char16_t> decode;  // (lead - 0x81) * 256 + trail -> UTF-16, 0 = invalid
    std::vector<quint16> encode;   // UTF-16 code unit -> cp949 pair (lead << 8 | trail), 0 = none

    Cp949Tables() : decode(126 * 256, 0), encode(65536, 0) {
        iconv_t cd = iconv_open("UTF-16LE", "CP949");
        if (cd == reinterpret_cast<iconv_t>(-1)) return;
        for (int lead = 0x81; lead <= 0xFE; ++lead) {
            for (int trail = 0x41; trail <= 0xFE; ++trail) {
                char in[2] = {char(lead), char(trail)};
                char out[8];
                char* inPtr = in;
                char* outPtr = out;
                size_t inLeft = 2, outLeft = sizeof out;
                iconv(cd, nullptr, nullptr, nullptr, nullptr);
                if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == size_t(-1) || inLeft != 0) continue;
                if (sizeof out - outLeft != 2) continue;  // pairs that decode outside the BMP do not occur
                const char16_t unit = char16_t(quint8(out[0]) | (quint8(out[1]) << 8));
                decode[size_t(lead - 0x81) * 256 + trail] = unit;
                if (encode[unit] == 0) encode[unit] = quint16((lead << 8) | trail);
            }
        }
        iconv_close(cd);
    }
};

const Cp949Tables& tables() {
    static const Cp949Tables instance;
    return instance;
}

}  // namespace

QByteArray ToCp949(const QString& text) {
    QByteArray out;
    out.reserve(text.size() * 2);
    const auto& map = tables().encode;
    for (QChar ch : text) {
        const char16_t unit = ch.unicode();
        if (unit < 0x80) {
            out.append(char(unit));
        } else if (const quint16 pair = map[unit]) {
            out.append(char(pair >> 8));
            out.append(char(pair & 0xFF));
        } else {
            out.append('?');  // what the Windows conversion writes for an unmappable character
        }
    }
    return out;
}

bool Cp949Holds(char32_t ch) {
    if (ch < 0x80) return true;
    if (ch > 0xFFFF) return false;
    return tables().encode[ch] != 0;
}

qsizetype Cp949ByteLength(const QString& text) { return ToCp949(text).size(); }

qsizetype DecodeCp949Into(const char* bytes, qsizetype length, char16_t* dst) {
    const auto& map = tables().decode;
    qsizetype n = 0;
    qsizetype i = 0;
    while (i < length) {
        // Runs of ASCII (numbers, dates, codes: most of a row) eight bytes at a time.
        while (i + 8 <= length) {
            quint64 chunk;
            std::memcpy(&chunk, bytes + i, sizeof chunk);
            if (chunk & 0x8080808080808080ull) break;
            for (int k = 0; k < 8; ++k) dst[n + k] = char16_t(quint8(bytes[i + k]));
            n += 8;
            i += 8;
        }
        if (i >= length) break;
        const quint8 lead = quint8(bytes[i]);
        if (lead < 0x80) {
            dst[n++] = lead;
            ++i;
            continue;
        }
        if (lead >= 0x81 && lead <= 0xFE && i + 1 < length) {
            const char16_t unit = map[size_t(lead - 0x81) * 256 + quint8(bytes[i + 1])];
            if (unit) {
                dst[n++] = unit;
                i += 2;
                continue;
            }
        }
        dst[n++] = 0xFFFD;
        ++i;
    }
    return n;
}

QString FromCp949(const char* bytes, qsizetype length) {
    QString out(length, Qt::Uninitialized);
    out.truncate(DecodeCp949Into(bytes, length, reinterpret_cast<char16_t*>(out.data())));
    return out;
}

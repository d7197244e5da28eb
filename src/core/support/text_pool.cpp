/*
 * Stores texts in one growable byte vector. add appends a 4-byte header holding the length and a
 * wide flag, then the characters, and returns the entry's offset; text and equals read an entry
 * back from that offset. release only counts bytes, and the space comes back when compact copies
 * every entry named by the holders into a fresh vector and rewrites their offsets. Offsets from
 * before a compact or clear no longer name their text, so every live reference must be among the
 * holders passed to compact.
 */
#include "core/support/text_pool.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace {
constexpr size_t kMinGrowth = 8192;
constexpr size_t kCompactAbove = 128 * 1024;

bool isLatin1(QStringView text) {
    return std::all_of(text.begin(), text.end(), [](QChar ch) { return ch.unicode() < 0x100; });
}
}  // namespace

TextPool::TextPool() { clear(); }

void TextPool::clear() {
    // No entry can start at offset 0, so 0 is free to mean the empty text.
    bytes_.assign(1, '\0');  // offset 0 stays the empty text
    bytes_.shrink_to_fit();
    released_ = 0;
}

uint32_t TextPool::header(uint32_t ref) const {
    // memcpy is used because entries start at any byte offset, not only aligned ones.
    uint32_t h;
    std::memcpy(&h, bytes_.data() + ref, sizeof h);
    return h;
}

uint32_t TextPool::add(QStringView text) {
    if (text.isEmpty()) return 0;
    const bool wide = !isLatin1(text);
    // Example: "abc" gets header 3 and takes 4+3 = 7 bytes; "€" gets 1|kWide and takes 4+2 = 6
    // bytes.
    const uint32_t h = uint32_t(text.size()) | (wide ? kWide : 0);
    const size_t need = entryBytes(h);
    // Offsets must fit in 32 bits and the length must stay below the flag bit; otherwise
    // length_error is thrown before anything is written.
    if (bytes_.size() + need > UINT32_MAX || text.size() >= qsizetype(kWide)) throw std::length_error("text pool full");
    // Grow by a quarter instead of doubling: a full grid holds dozens of pools, and
    // doubling would leave up to half of each one unused.
    if (bytes_.size() + need > bytes_.capacity())
        bytes_.reserve(bytes_.capacity() + std::max({need, bytes_.capacity() / 4, kMinGrowth}));
    const uint32_t ref = uint32_t(bytes_.size());
    bytes_.resize(bytes_.size() + need);
    char* out = bytes_.data() + ref;
    std::memcpy(out, &h, sizeof h);
    out += kHeader;
    if (wide) {
        std::memcpy(out, text.utf16(), size_t(text.size()) * 2);
    } else {
        // Every character passed the Latin-1 test, so each fits in one byte.
        for (QChar ch : text) *out++ = char(ch.unicode());
    }
    return ref;
}

QString TextPool::text(uint32_t ref) const {
    if (ref == 0) return QString();
    const uint32_t h = header(ref);
    const qsizetype length = qsizetype(h & ~kWide);
    const char* data = bytes_.data() + ref + kHeader;
    if (!(h & kWide)) return QString::fromLatin1(data, length);
    QString result(length, Qt::Uninitialized);
    std::memcpy(result.data(), data, size_t(length) * 2);
    return result;
}

bool TextPool::equals(uint32_t ref, QStringView text) const {
    if (ref == 0) return text.isEmpty();
    const uint32_t h = header(ref);
    if (qsizetype(h & ~kWide) != text.size()) return false;
    const char* data = bytes_.data() + ref + kHeader;
    if (h & kWide) return std::memcmp(data, text.utf16(), size_t(text.size()) * 2) == 0;
    return QLatin1StringView(data, text.size()) == text;
}

void TextPool::release(uint32_t ref) {
    // Only a tally: the bytes stay in place until compact.
    if (ref != 0) released_ += entryBytes(header(ref));
}

// Example: 200 KiB released out of 300 KiB gives true, while 100 KiB released never does.
bool TextPool::wantsCompaction() const { return released_ > kCompactAbove && released_ * 2 > bytes_.size(); }

void TextPool::compact(std::initializer_list<std::vector<uint32_t>*> holders) {
    std::vector<char> old;
    old.swap(bytes_);
    auto sizeAt = [&](uint32_t ref) {
        uint32_t h;
        std::memcpy(&h, old.data() + ref, sizeof h);
        return entryBytes(h);
    };
    // The first pass sizes the new arena exactly, counting the reserved byte at offset 0.
    size_t live = 1;
    for (const std::vector<uint32_t>* refs : holders)
        for (uint32_t ref : *refs)
            if (ref != 0) live += sizeAt(ref);
    bytes_.reserve(live);
    bytes_.push_back('\0');
    for (std::vector<uint32_t>* refs : holders) {
        for (uint32_t& ref : *refs) {
            if (ref == 0) continue;
            const uint32_t moved = uint32_t(bytes_.size());
            // Entries are copied in holder order, and each reference is set to its new offset.
            bytes_.insert(bytes_.end(), old.begin() + ref, old.begin() + ref + sizeAt(ref));
            ref = moved;
        }
    }
    released_ = 0;
}

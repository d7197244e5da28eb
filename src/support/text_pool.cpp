/*
 * Implements the length-prefixed UTF-16 arena. add appends a two-unit length header and the
 * characters, then returns the entry's offset; view reads them back. release only counts freed
 * units. compact copies the entries still referenced by the given holders into a fresh arena and
 * rewrites those references.
 */
#include "support/text_pool.h"

#include <algorithm>
#include <stdexcept>

namespace {
constexpr size_t kMinGrowth = 4096;
constexpr size_t kCompactAbove = 64 * 1024;
}  // namespace

TextPool::TextPool() { clear(); }

void TextPool::clear() {
    units_.assign(1, u'\0');   // offset 0 stays the empty text
    units_.shrink_to_fit();
    released_ = 0;
}

uint32_t TextPool::add(QStringView text) {
    if (text.isEmpty()) return 0;
    const size_t need = kHeader + size_t(text.size());
    // References are uint32_t offsets, so the arena may not pass UINT32_MAX units; the check comes
    // before any growth.
    if (units_.size() + need > UINT32_MAX) throw std::length_error("text pool full");
    // Grow by a quarter instead of doubling: a full grid holds dozens of pools, and
    // doubling would leave up to half of each one unused.
    if (units_.size() + need > units_.capacity())
        units_.reserve(units_.capacity() + std::max({need, units_.capacity() / 4, kMinGrowth}));
    const uint32_t ref = uint32_t(units_.size());
    const uint32_t len = uint32_t(text.size());
    // A length is split into its high and low 16 bits: 70000 units are stored as 1 and 4464.
    units_.push_back(char16_t(len >> 16));
    units_.push_back(char16_t(len & 0xFFFF));
    units_.insert(units_.end(), text.utf16(), text.utf16() + text.size());
    return ref;
}

QStringView TextPool::view(uint32_t ref) const {
    if (ref == 0) return {};
    return QStringView(units_.data() + ref + kHeader, qsizetype(length(ref)));
}

void TextPool::release(uint32_t ref) {
    if (ref != 0) released_ += entryUnits(ref);
}

// Compaction is wanted only past 64K released units and when they exceed half the arena: 70000
// released of 120000 qualifies, while 70000 of 150000 does not.
bool TextPool::wantsCompaction() const { return released_ > kCompactAbove && released_ * 2 > units_.size(); }

void TextPool::compact(std::initializer_list<std::vector<uint32_t>*> holders) {
    std::vector<char16_t> old;
    old.swap(units_);
    size_t live = 1;
    for (const std::vector<uint32_t>* refs : holders)
        for (uint32_t ref : *refs)
            if (ref != 0) live += kHeader + ((uint32_t(old[ref]) << 16) | old[ref + 1]);
    units_.reserve(live);
    units_.push_back(u'\0');
    for (std::vector<uint32_t>* refs : holders) {
        for (uint32_t& ref : *refs) {
            if (ref == 0) continue;
            const uint32_t n = kHeader + ((uint32_t(old[ref]) << 16) | old[ref + 1]);
            const uint32_t moved = uint32_t(units_.size());
            units_.insert(units_.end(), old.begin() + ref, old.begin() + ref + n);
            ref = moved;
        }
    }
    released_ = 0;
}

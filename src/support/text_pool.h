#pragma once
#include <QStringView>

#include <cstdint>
#include <initializer_list>
#include <vector>

// Many short texts in one UTF-16 arena, each entry prefixed by its length. A reference is
// the entry's offset; 0 is the empty text. An entry belongs to exactly one holder: a
// replaced or dropped text is released, and the arena is rewritten once released entries
// make up most of it. This keeps a cell's text at 4 bytes plus its characters, where a
// QString per cell would cost 24 bytes plus a separate heap block.
class TextPool {
public:
    TextPool();

    uint32_t add(QStringView text);   // 0 for the empty text
    QStringView view(uint32_t ref) const;
    void release(uint32_t ref);

    bool wantsCompaction() const;
    // Rewrites the arena with only the entries named by `holders`, updating them in place.
    void compact(std::initializer_list<std::vector<uint32_t>*> holders);
    void clear();
    size_t bytes() const { return units_.capacity() * sizeof(char16_t); }

private:
    static constexpr uint32_t kHeader = 2;   // two units of length
    uint32_t entryUnits(uint32_t ref) const { return kHeader + length(ref); }
    uint32_t length(uint32_t ref) const { return (uint32_t(units_[ref]) << 16) | units_[ref + 1]; }

    std::vector<char16_t> units_;
    size_t released_ = 0;
};

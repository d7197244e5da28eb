#pragma once
#include <QString>
#include <QStringView>

#include <cstdint>
#include <initializer_list>
#include <vector>

// Many short texts in one byte arena, each entry prefixed by its length. Texts of
// Latin-1 characters only (numbers, dates, codes) take one byte a character, others two.
// A reference is the entry's offset; 0 is the empty text. An entry belongs to exactly one
// holder: a replaced or dropped text is released, and the arena is rewritten once
// released entries make up most of it. A cell's text thus costs 4 bytes plus its
// characters, where a QString per cell would cost 24 bytes plus a separate heap block.
class TextPool {
public:
    TextPool();

    uint32_t add(QStringView text);  // 0 for the empty text
    QString text(uint32_t ref) const;
    bool isEmpty(uint32_t ref) const { return ref == 0; }
    bool equals(uint32_t ref, QStringView text) const;
    void release(uint32_t ref);

    bool wantsCompaction() const;
    // Rewrites the arena with only the entries named by `holders`, updating them in place.
    void compact(std::initializer_list<std::vector<uint32_t>*> holders);
    void clear();
    size_t bytes() const { return bytes_.capacity(); }

private:
    static constexpr uint32_t kHeader = 4;
    static constexpr uint32_t kWide = 0x80000000u;  // length flag: UTF-16 characters follow
    uint32_t header(uint32_t ref) const;
    static uint32_t entryBytes(uint32_t header) { return kHeader + (header & ~kWide) * ((header & kWide) ? 2 : 1); }

    std::vector<char> bytes_;
    size_t released_ = 0;
};

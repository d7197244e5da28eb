/*
 * Lays out a minimal PE image byte by byte: DOS header, COFF and optional headers, .text and .rsrc
 * section headers, then the resource section appended at file offset 0x400. The flags pick the
 * header form and can drop the resource directory or the version entry. Every field is written
 * little-endian into zero-filled buffers, so unset fields read as zero.
 */
#include "support/pe_fixture.h"

#include <QtEndian>

namespace {
constexpr quint32 kPeOffset = 0x80;
constexpr quint32 kResourceRva = 0x3000;  // deliberately not equal to its file offset
constexpr quint32 kResourceFileOffset = 0x400;
// High bit of an entry's target: the entry points to another directory rather than to a data
// entry.
constexpr quint32 kSubdirectory = 0x80000000u;

void put16(QByteArray& b, qsizetype at, quint16 v) { qToLittleEndian(v, b.data() + at); }
void put32(QByteArray& b, qsizetype at, quint32 v) { qToLittleEndian(v, b.data() + at); }

// A resource directory with numbered entries only: {id, target}.
void putDirectory(QByteArray& b, qsizetype at, std::initializer_list<std::pair<quint32, quint32>> entries) {
    put16(b, at + 14, quint16(entries.size()));
    qsizetype entry = at + 16;
    for (const auto& [id, target] : entries) {
        put32(b, entry, id);
        put32(b, entry + 4, target);
        entry += 8;
    }
}

QByteArray versionInfo(const PeFixture& f) {
    QByteArray b(92, '\0');
    put16(b, 0, quint16(b.size()));
    put16(b, 2, 52);
    const QString key = QStringLiteral("VS_VERSION_INFO");
    for (qsizetype i = 0; i < key.size(); ++i) put16(b, 6 + 2 * i, key[i].unicode());
    // The 15-character key plus its terminator ends at byte 38 and is padded to 40, where the
    // 52-byte fixed information starts and fills the 92 bytes.
    const qsizetype fixed = 40;
    put32(b, fixed, f.signature);
    put32(b, fixed + 4, 0x00010000);
    // Two version parts go into each dword: {1, 2, 3, 4} gives 0x00010002 here and 0x00030004
    // below, and the product version repeats them.
    put32(b, fixed + 8, quint32(f.version[0]) << 16 | f.version[1]);
    put32(b, fixed + 12, quint32(f.version[2]) << 16 | f.version[3]);
    put32(b, fixed + 16, quint32(f.version[0]) << 16 | f.version[1]);
    put32(b, fixed + 20, quint32(f.version[2]) << 16 | f.version[3]);
    put32(b, fixed + 32, 0x00040004);  // NT, 32-bit Windows
    put32(b, fixed + 36, 1);           // an application
    return b;
}

// Resource tree: an icon-type entry whose data is not a version, and the version entry.
// Both go type -> name 1 -> language 0x409 -> data.
QByteArray resourceSection(const PeFixture& f) {
    QByteArray b(0x200, '\0');
    if (f.versionResource)
        putDirectory(b, 0, {{3, kSubdirectory | 32}, {16, kSubdirectory | 56}});
    else
        putDirectory(b, 0, {{3, kSubdirectory | 32}});
    // Each directory is 16 bytes plus 8 per entry, so the two-entry root ends at 32, the
    // subdirectories sit at 32, 56, 80 and 104, and the data entries at 128 and 144.
    putDirectory(b, 32, {{1, kSubdirectory | 80}});
    putDirectory(b, 56, {{1, kSubdirectory | 104}});
    putDirectory(b, 80, {{0x409, 128}});
    putDirectory(b, 104, {{0x409, 144}});
    // Data entries hold RVAs, so a reader must map them through the .rsrc header: the version data
    // at RVA 0x30B0 lies at file offset 0x400 + 0xB0.
    put32(b, 128, kResourceRva + 160);
    put32(b, 132, 16);
    b.replace(160, 16, QByteArray(16, '\x5A'));
    const QByteArray info = versionInfo(f);
    put32(b, 144, kResourceRva + 176);
    put32(b, 148, quint32(info.size()));
    b.replace(176, info.size(), info);
    return b;
}
}  // namespace

QByteArray PeFixture::bytes() const {
    QByteArray b(kResourceFileOffset, '\0');
    b[0] = 'M';
    b[1] = 'Z';
    put32(b, 0x3C, kPeOffset);
    b.replace(kPeOffset, 4, QByteArray("PE\0\0", 4));

    const qsizetype coff = kPeOffset + 4;
    const quint16 optionalSize = pe32Plus ? 240 : 224;
    put16(b, coff, pe32Plus ? 0x8664 : 0x14C);
    put16(b, coff + 2, 2);  // sections
    put16(b, coff + 16, optionalSize);
    put16(b, coff + 18, 0x0102);

    const qsizetype optional = coff + 20;
    put16(b, optional, pe32Plus ? 0x20B : 0x10B);
    // The data directories begin 96 or 112 bytes into the optional header, right after their
    // count; the resource entry is the third, at 8 bytes each.
    const qsizetype directories = optional + (pe32Plus ? 112 : 96);
    put32(b, directories - 4, 16);
    const QByteArray resources = resourceSection(*this);
    if (resourceDirectory) {
        put32(b, directories + 16, kResourceRva);
        put32(b, directories + 20, quint32(resources.size()));
    }

    const qsizetype sections = optional + optionalSize;
    b.replace(sections, 5, ".text");
    put32(b, sections + 8, 0x100);
    put32(b, sections + 12, 0x1000);
    put32(b, sections + 16, 0x200);
    put32(b, sections + 20, 0x200);
    b.replace(sections + 40, 5, ".rsrc");
    put32(b, sections + 48, quint32(resources.size()));
    put32(b, sections + 52, kResourceRva);
    put32(b, sections + 56, quint32(resources.size()));
    put32(b, sections + 60, kResourceFileOffset);

    return b + resources;
}

/*
 * Reads a Windows executable's file version by walking its headers: readHeaders finds the section
 * table and the resource directory's address, versionResource follows the resource tree from type
 * to name to language down to the first version data entry, and PeFileVersion checks the
 * VS_VERSION_INFO key and the signature before formatting two words of the fixed information.
 * Every read goes through Bytes, so a truncated or malformed file yields "0" instead of a read
 * past the end. For a file without a version resource, GetFileVersion falls back to a stamp file
 * beside it that holds the version and the SHA-256 hex digest of the content; once the content
 * changes, the digest no longer matches.
 */
#include "core/platform/file_version.h"

#include <QCryptographicHash>
#include <QFile>
#include <QSaveFile>
#include <optional>

namespace {
// The resource table is the third data directory, so the directory count must be above 2.
constexpr quint32 kResourceTableIndex = 2;
constexpr quint32 kVersionResourceType = 16;
constexpr quint32 kFixedInfoSignature = 0xFEEF04BD;
// On a name, the high bit marks a string name; on a target, it marks another directory instead of
// a data entry.
constexpr quint32 kSubdirectoryBit = 0x80000000u;
const QString kNoVersion = QStringLiteral("0");

// Little-endian reads that fail instead of running past the end; the bytes come from a
// download and may be anything.
class Bytes {
public:
    explicit Bytes(const QByteArray& data) : data_(data) {}
    std::optional<quint32> u16(qint64 at) const { return read(at, 2); }
    std::optional<quint32> u32(qint64 at) const { return read(at, 4); }
    qint64 size() const { return data_.size(); }

private:
    std::optional<quint32> read(qint64 at, int width) const {
        if (at < 0 || at + width > data_.size()) return std::nullopt;
        quint32 value = 0;
        // Bytes are combined from the highest address down, so bytes 34 12 at `at` give 0x1234.
        for (int i = width - 1; i >= 0; --i) value = (value << 8) | quint8(data_[at + i]);
        return value;
    }
    // Holds a reference, so the QByteArray must outlive this Bytes.
    const QByteArray& data_;
};

struct Section {
    quint32 virtualAddress;
    quint32 virtualSize;
    quint32 rawOffset;
    quint32 rawSize;
};

struct PeImage {
    QList<Section> sections;
    quint32 resourceRva = 0;

    std::optional<qint64> fileOffset(quint32 rva) const {
        for (const Section& s : sections) {
            // Memory and file sizes of a section can differ, so the match uses the larger one.
            // With address 0x1000, virtual size 0x2000, raw size 0x800 at 0x400, RVA 0x1100 maps
            // to 0x500, while RVA 0x1900 is in the section but has no file bytes.
            const quint32 extent = qMax(s.virtualSize, s.rawSize);
            if (rva >= s.virtualAddress && rva - s.virtualAddress < extent) {
                const quint32 inSection = rva - s.virtualAddress;
                if (inSection >= s.rawSize) return std::nullopt;  // not stored in the file
                return qint64(s.rawOffset) + inSection;
            }
        }
        return std::nullopt;
    }
};

std::optional<PeImage> readHeaders(const Bytes& b) {
    if (b.u16(0) != 0x5A4Du) return std::nullopt;  // "MZ"
    const auto peOffset = b.u32(0x3C);
    if (!peOffset || b.u32(*peOffset) != 0x00004550u) return std::nullopt;  // "PE\0\0"
    // The COFF header follows the 4-byte signature: the section count sits at +2, the optional
    // header size at +16, and the optional header begins 20 bytes in.
    const qint64 coff = qint64(*peOffset) + 4;
    const auto sectionCount = b.u16(coff + 2);
    const auto optionalSize = b.u16(coff + 16);
    const qint64 optional = coff + 20;
    const auto magic = b.u16(optional);
    if (!sectionCount || !optionalSize || !magic) return std::nullopt;
    qint64 directories = 0;
    qint64 directoryCountAt = 0;
    // The directories start 16 bytes later in PE32+ because of its wider fields, and the count
    // always sits just before them.
    if (*magic == 0x10B) {  // PE32
        directoryCountAt = optional + 92;
        directories = optional + 96;
    } else if (*magic == 0x20B) {  // PE32+
        directoryCountAt = optional + 108;
        directories = optional + 112;
    } else {
        return std::nullopt;
    }
    const auto directoryCount = b.u32(directoryCountAt);
    if (!directoryCount || *directoryCount <= kResourceTableIndex) return std::nullopt;
    const qint64 resourceEntry = directories + 8 * kResourceTableIndex;
    // The resource entry must lie inside the optional header as the file sizes it.
    if (resourceEntry + 8 > optional + *optionalSize) return std::nullopt;
    PeImage image;
    const auto resourceRva = b.u32(resourceEntry);
    if (!resourceRva || *resourceRva == 0) return std::nullopt;
    image.resourceRva = *resourceRva;

    // The section table follows the optional header by its declared size, at 40 bytes per section.
    const qint64 table = optional + *optionalSize;
    for (quint32 i = 0; i < *sectionCount; ++i) {
        const qint64 at = table + 40 * qint64(i);
        const auto virtualSize = b.u32(at + 8);
        const auto virtualAddress = b.u32(at + 12);
        const auto rawSize = b.u32(at + 16);
        const auto rawOffset = b.u32(at + 20);
        // A section header that runs past the end of the file ends the whole parse.
        if (!virtualSize || !virtualAddress || !rawSize || !rawOffset) return std::nullopt;
        image.sections.append({*virtualAddress, *virtualSize, *rawOffset, *rawSize});
    }
    return image;
}

// The entry of a resource directory whose id is `id`, or the first entry when `id` is
// empty (any name, any language). Returns the entry's target as stored.
std::optional<quint32> directoryEntry(const Bytes& b, qint64 directory, std::optional<quint32> id) {
    // The named and numbered counts sit at +12 and +14, and the 8-byte entries start at +16.
    const auto named = b.u16(directory + 12);
    const auto numbered = b.u16(directory + 14);
    if (!named || !numbered) return std::nullopt;
    const quint32 total = *named + *numbered;
    for (quint32 i = 0; i < total; ++i) {
        const qint64 entry = directory + 16 + 8 * qint64(i);
        const auto name = b.u32(entry);
        const auto target = b.u32(entry + 4);
        if (!name || !target) return std::nullopt;
        const bool isNamed = (*name & kSubdirectoryBit) != 0;
        // With no id, the first entry wins whatever it is; with an id, entries with string names
        // are skipped.
        if (!id || (!isNamed && *name == *id)) return target;
    }
    return std::nullopt;
}

// The file offset and size of the first version resource.
std::optional<std::pair<qint64, quint32>> versionResource(const Bytes& b, const PeImage& image) {
    const auto root = image.fileOffset(image.resourceRva);
    if (!root) return std::nullopt;
    std::optional<quint32> target = directoryEntry(b, *root, kVersionResourceType);
    // The name and language levels must each be a subdirectory. Offsets inside the tree are
    // relative to the root, not RVAs.
    for (int level = 0; level < 2 && target; ++level) {  // type -> name -> language
        if (!(*target & kSubdirectoryBit)) return std::nullopt;
        target = directoryEntry(b, *root + (*target & ~kSubdirectoryBit), std::nullopt);
    }
    // The leaf is a data entry: an RVA, which is mapped through the sections again, followed by a
    // size.
    if (!target || (*target & kSubdirectoryBit)) return std::nullopt;
    const qint64 dataEntry = *root + *target;
    const auto dataRva = b.u32(dataEntry);
    const auto dataSize = b.u32(dataEntry + 4);
    if (!dataRva || !dataSize) return std::nullopt;
    const auto offset = image.fileOffset(*dataRva);
    // The whole resource must lie within the file's bytes.
    if (!offset || *offset + *dataSize > b.size()) return std::nullopt;
    return std::make_pair(*offset, *dataSize);
}

// The stamp of a file without a version resource: its version and the digest of the
// content it was given for.
QString stampPath(const QString& path) { return path + QStringLiteral(".version"); }

QByteArray contentDigest(const QByteArray& bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

QByteArray readWhole(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool hasVersionInfoKey(const QByteArray& bytes, qint64 at) {
    static const QString key = QStringLiteral("VS_VERSION_INFO");
    // Compares UTF-16LE units, two bytes each, up to and including the terminating zero.
    for (qsizetype i = 0; i <= key.size(); ++i) {  // including the terminating zero
        const qint64 pos = at + 2 * i;
        if (pos + 2 > bytes.size()) return false;
        const char16_t unit = char16_t(quint8(bytes[pos]) | (quint8(bytes[pos + 1]) << 8));
        if (unit != (i < key.size() ? key[i].unicode() : 0)) return false;
    }
    return true;
}
}  // namespace

QString PeFileVersion(const QByteArray& fileBytes) {
    const Bytes b(fileBytes);
    const auto image = readHeaders(b);
    if (!image) return kNoVersion;
    const auto resource = versionResource(b, *image);
    if (!resource) return kNoVersion;
    const auto [start, size] = *resource;
    // VS_VERSIONINFO: length, value length, type, the key, padding to 32 bits, then the
    // fixed file information.
    const auto valueLength = b.u16(start + 2);
    // 52 bytes is the size of the fixed information, so a shorter value cannot hold it.
    if (!valueLength || *valueLength < 52 || !hasVersionInfoKey(fileBytes, start + 6)) return kNoVersion;
    // The key starts at 6 and takes 32 bytes with its terminator, which gives 38; rounding up to
    // 32 bits gives 40.
    const qint64 fixed = start + ((6 + 2 * 16 + 3) & ~3);
    if (fixed + 52 > start + size) return kNoVersion;
    const auto signature = b.u32(fixed);
    const auto high = b.u32(fixed + 8);
    const auto low = b.u32(fixed + 12);
    if (signature != kFixedInfoSignature || !high || !low) return kNoVersion;
    return QStringLiteral("%1.%2.%3.%4").arg(*high >> 16).arg(*high & 0xFFFF).arg(*low >> 16).arg(*low & 0xFFFF);
}

QString GetFileVersion(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return kNoVersion;
    const QByteArray bytes = file.readAll();
    // A version resource takes precedence over any stamp.
    const QString own = PeFileVersion(bytes);
    if (own != kNoVersion) return own;
    const QList<QByteArray> stamp = readWhole(stampPath(path)).split('\n');
    // The stamp counts only if its first line is not empty and its second line matches the digest
    // of the bytes just read.
    if (stamp.size() < 2 || stamp[0].isEmpty() || stamp[1] != contentDigest(bytes)) return kNoVersion;
    return QString::fromUtf8(stamp[0]);
}

bool StampFileVersion(const QString& path, const QString& version) {
    QFile file(path);
    // A newline would break the stamp's two-line layout. The digest is taken from the file's
    // current content.
    if (version.isEmpty() || version.contains(QLatin1Char('\n')) || !file.open(QIODevice::ReadOnly)) return false;
    QSaveFile stamp(stampPath(path));
    if (!stamp.open(QIODevice::WriteOnly)) return false;
    // QSaveFile writes to a temporary file and commit swaps it in, so a reader never sees a
    // partial stamp.
    stamp.write(version.toUtf8() + '\n' + contentDigest(file.readAll()) + '\n');
    return stamp.commit();
}

/*
 * Holds a query result as one flat UTF-16 buffer with an end offset per cell. Fields are appended
 * first, then BeginRows, then values row by row in field order, then FinishRows. Each row must
 * supply one value per field, because RecordCount divides the number of ends by the field count.
 */
#include "core/db/client_recordset.h"

#include "core/platform/codepage.h"

void ClientRecordset::AppendField(const QString& name, int definedSize) {
    const QString key = name.toLower();
    if (!byName_.contains(key)) byName_.insert(key, int(fields_.size()));  // the first of a name wins
    fields_.append({name, definedSize});
}

void ClientRecordset::BeginRows(qsizetype expectedRows, qsizetype expectedBytes) {
    // The reserve uses the field count, so every field must be appended before this call.
    ends_.reserve(size_t(expectedRows * fields_.size()));
    text_.reserve(size_t(expectedBytes));
}

void ClientRecordset::AppendCp949Value(const char* bytes, qsizetype length) {
    const size_t start = text_.size();
    if (bytes && length > 0) {
        // Room for one unit per input byte comes first, then is cut to what was decoded less
        // trailing blanks.
        text_.resize(start + size_t(length));
        const qsizetype written = DecodeCp949Into(bytes, length, text_.data() + start);
        size_t end = start + size_t(written);
        while (end > start && text_[end - 1] == u' ') --end;
        text_.resize(end);
    }
    // An end is recorded even for a null value, so each cell keeps its slot.
    ends_.push_back(quint32(text_.size()));
}

void ClientRecordset::AppendValue(const QString& value) {
    qsizetype length = value.size();
    while (length > 0 && value[length - 1] == QLatin1Char(' ')) --length;
    const char16_t* data = reinterpret_cast<const char16_t*>(value.constData());
    text_.insert(text_.end(), data, data + length);
    ends_.push_back(quint32(text_.size()));
}

void ClientRecordset::FinishRows() {
    text_.shrink_to_fit();
    ends_.shrink_to_fit();
    cursor_ = 0;
}

void ClientRecordset::ClearRows() {
    text_.clear();
    ends_.clear();
    cursor_ = 0;
}

QString ClientRecordset::Cell(qsizetype row, int index) const {
    if (index < 0 || index >= fields_.size() || row < 0 || row >= RecordCount()) return QString();
    const size_t cell = size_t(row * fields_.size() + index);
    // With 2 fields, row 1 index 0 is cell 2: it starts at ends_[1] and stops at ends_[2].
    const quint32 begin = cell == 0 ? 0 : ends_[cell - 1];
    return QString(reinterpret_cast<const QChar*>(text_.data() + begin), qsizetype(ends_[cell] - begin));
}

int ClientRecordset::FieldIndex(const QString& name) const { return byName_.value(name.toLower(), -1); }

QStringList ClientRecordset::FieldNames() const {
    QStringList names;
    for (const Field& f : fields_) names << f.name;
    return names;
}

void ClientRecordset::Close() {
    open_ = false;
    text_ = {};
    ends_ = {};
    cursor_ = 0;
}

qsizetype ClientRecordset::MemoryBytes() const {
    return qsizetype(text_.capacity() * sizeof(char16_t) + ends_.capacity() * sizeof(quint32));
}

#pragma once
#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

// An in-memory, forward-read result set whose fields are all text. Values are kept in
// one UTF-16 buffer with an end offset per cell, so a row costs its text plus four bytes
// a field instead of a heap string per cell.
class ClientRecordset {
public:
    struct Field {
        QString name;
        int definedSize = 0;
    };

    // Building
    void AppendField(const QString& name, int definedSize);
    void BeginRows(qsizetype expectedRows, qsizetype expectedBytes);
    // Appends one value converted from code page 949 with trailing blanks removed; a null
    // pointer (SQL NULL) is the empty text.
    void AppendCp949Value(const char* bytes, qsizetype length);
    void AppendValue(const QString& value);
    void FinishRows();  // cursor to the first row
    void ClearRows();   // the values go, the fields and the memory for the next rows stay

    // Walking
    bool Eof() const { return cursor_ >= RecordCount(); }
    void MoveNext() {
        if (!Eof()) ++cursor_;
    }
    void MoveFirst() { cursor_ = 0; }
    qsizetype RecordCount() const { return fields_.isEmpty() ? 0 : qsizetype(ends_.size()) / fields_.size(); }
    qsizetype AbsolutePosition() const { return cursor_; }

    // Reading the current row; an unknown name or index reads as the empty text.
    QString Value(int index) const { return Cell(cursor_, index); }
    QString Value(const QString& name) const { return Value(FieldIndex(name)); }
    QString operator[](int index) const { return Value(index); }
    QString operator[](const QString& name) const { return Value(name); }

    // Random access for bulk readers such as the list grid (row and index from 0).
    QString Cell(qsizetype row, int index) const;
    int FieldIndex(const QString& name) const;  // -1 when there is no such field
    int FieldCount() const { return int(fields_.size()); }
    const Field& FieldAt(int index) const { return fields_[index]; }
    QStringList FieldNames() const;

    int State() const { return open_ ? 1 : 0; }
    void Close();

    qsizetype MemoryBytes() const;  // what the values occupy, for measuring

private:
    QList<Field> fields_;
    QHash<QString, int> byName_;  // lower-case name -> first index
    std::vector<char16_t> text_;
    std::vector<quint32> ends_;  // end offset of each cell in text_, row-major
    qsizetype cursor_ = 0;
    bool open_ = true;
};

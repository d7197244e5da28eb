#pragma once
#include "core/db/typed_text_fit.h"

#include <QDate>
#include <QString>
#include <QStringList>

class ClientRecordset;

// One work-diary entry as the diary window reads it from its controls. The memo is the
// text box's text, line feeds only; the database keeps CR LF like every other text.
struct DiaryEntry {
    QDate writedate;
    QString memo;
    int grade = 0;  // index into DiaryGradeNames(), stored as diary.secret
};

// The grades in list order; an entry stores the index of its grade.
QStringList DiaryGradeNames();
// What a new entry's memo starts as.
QString DiaryMemoTemplate();
// The request's three texts as inserted into a new entry's memo, each on a line of its own.
QString DiaryRequestText(const QString& text0, const QString& text1, const QString& text2);

// The memo as stored: trimmed of blanks and line breaks, with CR LF line breaks. Empty
// means there is nothing to save.
QString DiaryNoteText(const QString& memo);
// The memo as a typed text to be written, named by its caption.
TypedText DiaryTypedText(const DiaryEntry& entry);
// A stored note as the text box shows it.
QString DiaryMemoFromNote(const QString& note);

// The entry a row of DiaryLoadSql's result stands for.
DiaryEntry DiaryEntryFromRow(const ClientRecordset& row);

// Reads writedate, note and secret of entry `seq`; only entries that have their product row.
QString DiaryLoadSql(qint32 seq);
QString DiaryInsertSql(const DiaryEntry& entry, const QString& writerId);
QString DiaryPartInsertSql(qint32 seq, qint32 partCode);
QString DiaryUpdateSql(qint32 seq, const DiaryEntry& entry);
// Takes back an entry whose product row could not be written.
QString DiaryDeleteSql(qint32 seq);

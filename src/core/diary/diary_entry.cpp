/*
 * Builds the diary window's SQL statements and converts memos between the text box's line-feed
 * form and the stored CR LF form. DiaryNoteText is the one path from memo to stored note. The
 * insert statement, the update statement and the typed-text check all go through it, so the text
 * that is measured is the text that is written. DiaryMemoFromNote changes only the line breaks
 * back; the trimming is not undone.
 */
#include "core/diary/diary_entry.h"

#include "core/db/client_recordset.h"
#include "core/db/session.h"

namespace {
const QString kCrLf = QStringLiteral("\r\n");
const QString kLf = QStringLiteral("\n");

}  // namespace

QStringList DiaryGradeNames() {
    return {QStringLiteral("0-대외"), QStringLiteral("1-사내"), QStringLiteral("2-개발"), QStringLiteral("3-개인")};
}

QString DiaryMemoTemplate() {
    return QStringList{QStringLiteral("[신규]"), QStringLiteral("  1."), QStringLiteral("[개선]"),
                       QStringLiteral("  1."),   QStringLiteral("  2."), QStringLiteral("[기타]"),
                       QStringLiteral("  1.")}
        .join(kLf);
}

QString DiaryRequestText(const QString& text0, const QString& text1, const QString& text2) {
    return text0 + kLf + text1 + kLf + text2 + kLf;
}

QString DiaryNoteText(const QString& memo) {
    QString note = memo;
    // Folding every CR LF to LF first means a memo with either form, or a mix, ends up with
    // exactly one CR per break. Replacing LF directly would turn an existing CR LF into CR CR LF.
    // Example: "a\r\nb\n " becomes "a\nb\n ", trims to "a\nb", and is stored as "a\r\nb".
    note.replace(kCrLf, kLf);
    return note.trimmed().replace(kLf, kCrLf);
}

TypedText DiaryTypedText(const DiaryEntry& entry) {
    return {QStringLiteral("업무내용"), QStringLiteral("diary"), QStringLiteral("note"), DiaryNoteText(entry.memo)};
}

QString DiaryMemoFromNote(const QString& note) {
    QString memo = note;
    return memo.replace(kCrLf, kLf);
}

DiaryEntry DiaryEntryFromRow(const ClientRecordset& row) {
    // A writedate not in yyyy-MM-dd form gives an invalid QDate, and a secret value that does not
    // parse as a number becomes grade 0 through toInt.
    return {QDate::fromString(row.Value(QStringLiteral("writedate")), QStringLiteral("yyyy-MM-dd")),
            DiaryMemoFromNote(row.Value(QStringLiteral("note"))), row.Value(QStringLiteral("secret")).toInt()};
}

QString DiaryLoadSql(qint32 seq) {
    // Because of the inner join, an entry with no diary_part row returns no row at all.
    return QStringLiteral("SELECT writedate, note, secret") + QStringLiteral(" FROM diary AS b") +
           QStringLiteral(" INNER JOIN diary_part AS p ON b.seq = p.diaryseq") + QStringLiteral(" WHERE seq = ") +
           QString::number(seq);
}

QString DiaryInsertSql(const DiaryEntry& entry, const QString& writerId) {
    // writerId and the note pass through SqlEscape inside single quotes. The date comes from
    // SqlDay, and the grade is written as a bare number.
    return QStringLiteral("INSERT INTO diary (writedate, writer, note, secret)") + QStringLiteral(" VALUES (") +
           QStringLiteral(" '") + SqlDay(entry.writedate) + QStringLiteral("'") + QStringLiteral(",'") +
           SqlEscape(writerId) + QStringLiteral("'") + QStringLiteral(",'") + SqlEscape(DiaryNoteText(entry.memo)) +
           QStringLiteral("'") + QStringLiteral(", ") + QString::number(entry.grade) + QStringLiteral(")");
}

QString DiaryPartInsertSql(qint32 seq, qint32 partCode) {
    return QStringLiteral("INSERT INTO diary_part (diaryseq, partcode)") + QStringLiteral(" VALUES (") +
           QString::number(seq) + QStringLiteral(", ") + QString::number(partCode) + QStringLiteral(")");
}

QString DiaryUpdateSql(qint32 seq, const DiaryEntry& entry) {
    return QStringLiteral("UPDATE diary") + QStringLiteral(" SET writedate = '") + SqlDay(entry.writedate) +
           QStringLiteral("'") + QStringLiteral(",note = '") + SqlEscape(DiaryNoteText(entry.memo)) +
           QStringLiteral("'") + QStringLiteral(",secret = ") + QString::number(entry.grade) +
           QStringLiteral(" WHERE seq = ") + QString::number(seq);
}

QString DiaryDeleteSql(qint32 seq) {
    return QStringLiteral("DELETE FROM diary") + QStringLiteral(" WHERE seq = ") + QString::number(seq);
}

/*
 * Builds the names, refusals and SQL texts for request attachments. These are stored names
 * prefixed with idx and slot, UPDATE statements on filename1..3 that also move the last-edit time,
 * and the condition that finds other requests naming a file. Names enter the SQL through
 * SqlEscape, inside single quotes.
 */
#include "core/attachments/attachment_rules.h"

#include "core/attachments/ftp_transfer_paths.h"
#include "core/db/session.h"
#include "core/editor/last_edit_time.h"

QString AttachStoredName(qint32 idx, int slot, const QString& localPath) {
    // Example: idx 120, slot 2 and C:\docs\plan.pdf give 120-2-plan.pdf; a path without any
    // separator gives an empty own name, so the result ends in the dash.
    return QString::number(idx) + QLatin1Char('-') + QString::number(slot) + QLatin1Char('-') +
           TransferFileName(localPath);
}

QString AttachRemotePath(const QString& storedName) { return RemoteFilePath(kAttachRemoteDir, storedName); }

std::optional<QString> AttachChoiceRefusal(const QString& path) {
    // The last four characters, lower-cased, so PHOTO.BMP is refused as well.
    const QString extension = path.right(4).toLower();
    if (extension == QStringLiteral(".bmp"))
        return QStringLiteral("BMP파일은 용량이 크기 때문에 PNG나 JPG로 변환후 첨부바랍니다.");
    if (extension == QStringLiteral(".mdb"))
        return QStringLiteral("MDB파일은 용량이 크기 때문에 ZIP파일로 압축후 첨부바랍니다.");
    return std::nullopt;
}

// Exactly 104857600 bytes still passes; one byte more is refused.
bool AttachTooLarge(qint64 bytes) { return bytes > kMaxAttachBytes; }

QString RecordUploadedNamesStatement(qint32 idx, const std::array<QString, 3>& names) {
    QString assignments;
    for (int i = 0; i < 3; ++i)
        if (!names[i].isEmpty())
            assignments += QStringLiteral(",filename%1='").arg(i + 1) + SqlEscape(names[i]) + QLatin1Char('\'');
    if (assignments.isEmpty()) return {};
    return QStringLiteral("update issues set ") + assignments.mid(1) + MoveLastEditTime() +
           QStringLiteral(" where idx = ") + QString::number(idx);
}

QString ClearAttachmentStatement(qint32 idx, int slot) {
    // The slot goes straight into the column name unchecked, so it must be 1..3.
    return QStringLiteral("update issues set") + QStringLiteral(" filename%1=''").arg(slot) + MoveLastEditTime() +
           QStringLiteral(" where idx = ") + QString::number(idx);
}

QString OtherRequestsNamingCondition(const QString& storedName, qint32 idx) {
    const QString name = QLatin1Char('\'') + SqlEscape(storedName) + QLatin1Char('\'');
    // Example: idx 7 gives idx <> 7 and (filename1 = N or filename2 = N or filename3 = N), N being
    // the quoted, escaped name.
    return QStringLiteral("idx <> ") + QString::number(idx) + QStringLiteral(" and (filename1 = ") + name +
           QStringLiteral(" or filename2 = ") + name + QStringLiteral(" or filename3 = ") + name + QLatin1Char(')');
}

QString AttachUploadRetryQuestion(int slot) {
    return QStringLiteral("첨부파일%1 업로드 실패!").arg(slot) + QStringLiteral("\r\n\r\n") +
           QStringLiteral("다시 시도하시겠습니까?");
}

QString AttachDownloadFailedMessage(int slot) {
    return QStringLiteral("첨부파일%1 다운로드중 오류가 발생했습니다.").arg(slot);
}

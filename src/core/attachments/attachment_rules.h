#pragma once
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

// Attachments of a request: up to three files kept flat in one folder of the FTP server,
// the request row naming them in filename1..3.

inline const QString kAttachRemoteDir = QStringLiteral("inhouse_downloads/issues_attachfiles");
// Larger files are refused before any transfer starts.
constexpr qint64 kMaxAttachBytes = 104857600;  // 100 MB

// A slot of the editor: free, a local file chosen in this session, a file loaded from the
// row (on the server), or a file uploaded by the current save whose name the UPDATE still
// has to record.
enum class AttachSlotState { Free, Local, OnServer, NewOnServer };
inline const QString kSlotTagOnServer = QStringLiteral("FTP");
inline const QString kSlotTagNewOnServer = QStringLiteral("NEWFTP");

// Stored name of the file in slot n (1..3) of request idx: idx-n-<own name>, so it is
// unique per request and slot.
QString AttachStoredName(qint32 idx, int slot, const QString& localPath);
QString AttachRemotePath(const QString& storedName);

// Why a chosen file is refused (.bmp and .mdb are too big to keep), nothing when accepted.
std::optional<QString> AttachChoiceRefusal(const QString& path);
bool AttachTooLarge(qint64 bytes);

// The names a new request's uploads recorded, as one UPDATE; empty when nothing went up.
// names[i] is the stored name of slot i + 1, empty when that slot uploaded nothing.
QString RecordUploadedNamesStatement(qint32 idx, const std::array<QString, 3>& names);
// Forgets the file of slot n (1..3) at once.
QString ClearAttachmentStatement(qint32 idx, int slot);
// Requests other than idx whose slots name the stored file (a copied request names its
// source's files).
QString OtherRequestsNamingCondition(const QString& storedName, qint32 idx);

inline const QString kAttachAlreadyOnServerMessage =
    QStringLiteral("이미 서버에 올라간 파일이기 때문에, 삭제후(X버튼클릭) 첨부 가능합니다.");
inline const QString kAttachTooLargeMessage = QStringLiteral("파일용량이 너무 큽니다.(최대 100 MB)");
inline const QString kAttachDeleteQuestion = QStringLiteral("정말 첨부파일을 삭제할까요?");
inline const QString kAttachDeleteFailedMessage = QStringLiteral("파일 삭제 도중 오류가 발생했습니다.");
inline const QString kAttachClearFailedMessage = QStringLiteral("첨부파일 필드값을 지우는 중 오류가 발생했습니다.");
inline const QString kAttachRecordFailedMessage =
    QStringLiteral("파일 업로드 완료후 결과를 DB에 저장중 오류가 발생했습니다.");
inline const QString kAttachDownloadFailedMessage = QStringLiteral("다운로드중 오류가 발생했습니다.");
QString AttachUploadRetryQuestion(int slot);    // slot 1..3
QString AttachDownloadFailedMessage(int slot);  // slot 1..3, for the download of all files

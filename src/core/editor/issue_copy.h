#pragma once
#include "core/editor/editor_user.h"

#include <QString>
#include <array>

// Copying the request shown into a new request from the editor's copy area: "요청분할"
// splits a request in two (head of development), "담당분할" hands a part of it to another
// developer (development team). The copy refers to the source's attachments.

enum CopyKind : int { CopySplitRequest = 0, CopySplitDeveloper = 1 };
QString CopyCaption(int kind);  // btnCopy(kind), also the copy area's caption
bool CopyAllowed(int kind, const EditorUser& user);
QString CopyRefusedForNewMessage(const QString& caption);
// The copy's request text names the request it came from.
QString CopyRequestText(qint32 sourceIdx, const QString& sourceText);

struct IssueCopy {
    QString requester;
    int productCode = -1;  // cmbProducts(1)
    int reqType = 0;       // the source's
    QString requestText;   // txtField(4)
    QString customer;
    QString worker;                    // cmbUsers(2)
    int workyn = 0;                    // cmbField(3)
    int workStatus = 0;                // cmbField(4)
    std::array<QString, 3> filenames;  // stored names of the source's attachments
};
inline const QString kCopyProductMessage = QStringLiteral("제품이 제대로 선택되지 않았습니다.") +
                                           QStringLiteral("\r\n") +
                                           QStringLiteral("제품명 입력후 방향키를 밑으로 내려주세요.");
// A new, confirmed request without answer, dates or points.
QString BuildIssueCopyInsert(const IssueCopy& copy);
inline const QString kCopiedNotice = QStringLiteral("자료를 복사하였습니다.");
inline const QString kCopyFailedMessage = QStringLiteral("수정된 내용이 없거나, 자료저장을 실패하였습니다.");

/*
 * Copies a shown request number to the clipboard and confirms it with a message, ignoring an empty
 * label or "0".
 */
#include "core/requests/request_number_copy.h"

#include "core/platform/user_prompts.h"

void CopyRequestNumber(const QString& number) {
    if (number.isEmpty() || number == QLatin1String("0")) return;
    prompts().setClipboardText(number);
    MsgInfo(QStringLiteral("글번호(") + number + QStringLiteral(")를 클립보드에 복사했습니다."));
}

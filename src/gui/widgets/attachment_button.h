#pragma once
#include <QColor>
#include <QString>
#include <optional>

class QPushButton;

// The detail areas show a request's attachment slots the same way: the stored name on a
// yellow, enabled button, or "첨부파일" + slot number on a disabled one.
void ShowAttachmentButton(QPushButton* button, int slot, const QString& storedName);  // slot from 0

// A label's text colour as a style sheet; nothing leaves the default colour.
QString TextColourStyle(const std::optional<QColor>& colour);

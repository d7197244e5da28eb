/*
 * Shows one attachment slot on a button, enabled and highlighted only when a stored name exists,
 * and turns an optional colour into a label style sheet.
 */
#include "gui/widgets/attachment_button.h"

#include <QPushButton>

void ShowAttachmentButton(QPushButton* button, int slot, const QString& storedName) {
    const bool present = !storedName.isEmpty();
    // The slot is 0-based but labelled from 1: slot 0 shows number 1.
    button->setText(present ? storedName : QStringLiteral("첨부파일%1").arg(slot + 1));
    button->setEnabled(present);
    button->setStyleSheet(present ? QStringLiteral("background-color: rgb(255, 255, 0);") : QString());
}

QString TextColourStyle(const std::optional<QColor>& colour) {
    return colour ? QStringLiteral("color: %1;").arg(colour->name()) : QString();
}

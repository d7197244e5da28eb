#pragma once
#include "core/platform/user_prompts.h"

// The door as users meet it: Qt message boxes, dialogs and menus. Focus returns to the
// control that had it before a box opened.
class QtPrompts final : public UserPrompts {
public:
    void message(MsgKind kind, const QString& text, const QString& title) override;
    bool question(const QString& text, const QString& title, bool defaultYes) override;
    std::optional<QString> input(const QString& prompt, const QString& title, const QString& preset) override;
    QString openFile(const QString& title, const QString& filter, const QString& dir) override;
    QString saveFile(const QString& title, const QString& filter, const QString& suggested) override;
    std::optional<QColor> color(const QString& title, const QColor& start) override;
    int popupMenu(QWidget* owner, const QStringList& entries) override;
    void floatMessage(const QString& text, int milliseconds, bool modal) override;
    int runModal(QDialog& window) override;
    void setClipboardText(const QString& text) override;
    void openPath(const QString& path) override;
    void revealFile(const QString& path) override;
    void endProgram(int exitCode) override;
    bool programEnded() const override { return false; }
};

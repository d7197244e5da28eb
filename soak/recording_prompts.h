#pragma once
#include "core/platform/user_prompts.h"

#include <QStringList>
#include <utility>

// The prompt door of a soak process: nobody is there to answer, so every message is
// recorded (that the user would have been told is what the soak counts) and every
// question takes its default answer.
class RecordingPrompts final : public UserPrompts {
public:
    void message(MsgKind kind, const QString& text, const QString& title) override;
    bool question(const QString& text, const QString& title, bool defaultYes) override;
    std::optional<QString> input(const QString&, const QString&, const QString&) override { return std::nullopt; }
    QString openFile(const QString&, const QString&, const QString&) override { return {}; }
    QString saveFile(const QString&, const QString&, const QString&) override { return {}; }
    std::optional<QColor> color(const QString&, const QColor&) override { return std::nullopt; }
    int popupMenu(QWidget*, const QStringList&) override { return 0; }
    void floatMessage(const QString& text, int, bool) override { notices_ << text; }
    int runModal(QDialog&) override { return 0; }
    void setClipboardText(const QString&) override {}
    void openPath(const QString&) override {}
    void revealFile(const QString&) override {}
    void endProgram(int) override { ended_ = true; }
    bool programEnded() const override { return ended_; }

    // The messages shown since the last take.
    QStringList take();
    // The notices that closed by themselves since the last look.
    QStringList takeNotices() { return std::exchange(notices_, {}); }

private:
    QStringList shown_, notices_;
    bool ended_ = false;
};

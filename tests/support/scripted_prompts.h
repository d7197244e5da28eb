#pragma once
#include "core/platform/user_prompts.h"

#include <QList>
#include <functional>

// The door as a test meets it: every prompt must have been expected, in order, with its
// answer; every text shown is recorded in the transcript. A prompt nobody expected fails
// the running test and is answered with the default (No, cancel, dismissed); so does an
// expectation still waiting when the door goes (its texts are named in the failure).
// Keep the door inside the test function, or release it in cleanup().
class ScriptedPrompts final : public UserPrompts {
public:
    enum class Kind { Message, Question, Input, OpenFile, SaveFile, Color, Popup, Float, Modal, End };

    ScriptedPrompts();            // installs itself as the door
    ~ScriptedPrompts() override;  // puts the previous door back; fails the test on leftovers

    // Expectations match when the shown text contains `contains` (empty matches anything).
    ScriptedPrompts& expectMessage(const QString& contains = QString());
    ScriptedPrompts& expectQuestion(const QString& contains, bool answerYes);
    ScriptedPrompts& expectInput(const QString& contains, std::optional<QString> answer);
    ScriptedPrompts& expectOpenFile(const QString& answer);
    ScriptedPrompts& expectSaveFile(const QString& answer);
    ScriptedPrompts& expectColor(std::optional<QColor> answer);
    ScriptedPrompts& expectPopup(int command);
    ScriptedPrompts& expectFloat(const QString& contains = QString());
    // The window is handed to `drive`, whose return value is the window's result.
    ScriptedPrompts& expectModal(std::function<int(QDialog&)> drive);
    ScriptedPrompts& expectEnd();  // endProgram is recorded and returns

    QStringList transcript() const { return transcript_; }  // "kind: title | text"
    QString lastText() const { return lastText_; }
    QStringList clipboard() const { return clipboard_; }
    QStringList openedPaths() const { return opened_; }
    bool allConsumed() const { return expected_.isEmpty(); }
    int pending() const { return int(expected_.size()); }
    QStringList pendingTexts() const;  // "kind containing \"text\"" of each expectation left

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
    bool programEnded() const override { return exitCode_.has_value(); }
    std::optional<int> exitCode() const { return exitCode_; }

private:
    struct Expected {
        Expected(Kind k, QString c) : kind(k), contains(std::move(c)) {}
        Kind kind;
        QString contains;
        bool yes = false;
        std::optional<QString> text;
        std::optional<QColor> color;
        int number = 0;
        std::function<int(QDialog&)> drive;
    };
    // Takes the next expectation if it is of this kind and matches, else fails the test.
    std::optional<Expected> take(Kind kind, const QString& title, const QString& text);
    void failOnLeftovers() const;

    QList<Expected> expected_;
    QStringList transcript_;
    QStringList clipboard_;
    QStringList opened_;
    QString lastText_;
    std::optional<int> exitCode_;
    UserPrompts* previous_ = nullptr;
};

/*
 * Holds the program's current UserPrompts door and the message helpers built on it. prompts()
 * returns the door set by setPrompts, or a console door when none is set. The Msg functions fill
 * an empty title with gAppTitle and pass the call on. ShowError formats a trapped error as one
 * text for MsgError.
 */
#include "core/platform/user_prompts.h"

#include "core/platform/app_title.h"

#include <cstdio>
#include <cstdlib>

// The title used by every message whose own title is empty.
QString gAppTitle = QStringLiteral("개발요청 관리");

namespace {

// Without a window system (benchmarks, tools) prompts go to standard error and take
// their default answers.
class ConsolePrompts final : public UserPrompts {
public:
    void message(MsgKind, const QString& text, const QString& title) override { print(title, text); }
    bool question(const QString& text, const QString& title, bool defaultYes) override {
        print(title, text);
        return defaultYes;
    }
    // Every answer is the default: input counts as cancelled, file and colour choices come back
    // empty, and menus count as dismissed.
    std::optional<QString> input(const QString& prompt, const QString& title, const QString&) override {
        print(title, prompt);
        return std::nullopt;
    }
    QString openFile(const QString&, const QString&, const QString&) override { return {}; }
    QString saveFile(const QString&, const QString&, const QString&) override { return {}; }
    std::optional<QColor> color(const QString&, const QColor&) override { return std::nullopt; }
    int popupMenu(QWidget*, const QStringList&) override { return 0; }
    void floatMessage(const QString& text, int, bool) override { print(QString(), text); }
    int runModal(QDialog&) override { return 0; }
    void setClipboardText(const QString&) override {}
    void openPath(const QString&) override {}
    void revealFile(const QString&) override {}
    // This door really ends the process, so programEnded never turns true here.
    void endProgram(int exitCode) override { std::exit(exitCode); }
    bool programEnded() const override { return false; }

private:
    static void print(const QString& title, const QString& text) {
        std::fprintf(stderr, "[%s] %s\n", qPrintable(title), qPrintable(text));
    }
};

UserPrompts*& current() {
    static UserPrompts* door = nullptr;
    return door;
}

QString titleOr(const QString& title) { return title.isEmpty() ? gAppTitle : title; }

}  // namespace

UserPrompts& prompts() {
    static ConsolePrompts console;
    // A null door falls back to the console door, a static that lives for the rest of the program.
    return current() ? *current() : console;
}

void setPrompts(UserPrompts* door) { current() = door; }

void MsgInfo(const QString& text, const QString& title) { prompts().message(MsgKind::Info, text, titleOr(title)); }
void MsgWarn(const QString& text, const QString& title) { prompts().message(MsgKind::Warning, text, titleOr(title)); }
void MsgError(const QString& text, const QString& title) { prompts().message(MsgKind::Error, text, titleOr(title)); }

int MsgQuestion(const QString& text, const QString& title, bool defaultYes) {
    // Maps the yes/no answer to MsgYes (6) or MsgNo (7).
    return prompts().question(text, titleOr(title), defaultYes) ? MsgYes : MsgNo;
}

QString ErrorText(int number, const QString& description, const QString& procedure, const QString& module,
                  const QString& kind) {
    // arg(number) fills %1 first, and the multi-argument arg then fills %2 to %5 in order. For
    // example, 9, "Subscript", "Load", "Main" gives "Error 9 (Subscript) in procedure Load of
    // Module Main".
    return QStringLiteral("Error %1 (%2) in procedure %3 of %4 %5")
        .arg(number)
        .arg(description, procedure, kind, module);
}

void ShowError(int number, const QString& description, const QString& procedure, const QString& module,
               const QString& kind) {
    MsgError(ErrorText(number, description, procedure, module, kind));
}

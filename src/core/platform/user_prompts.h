#pragma once
#include <QColor>
#include <QString>
#include <QStringList>
#include <optional>

class QWidget;
class QDialog;

enum class MsgKind { Info, Warning, Error, Plain };

// The one door through which the program talks to the user. Windows and modules never
// open a box of their own: they ask the door, so tests can answer from a script and read
// back the exact texts that were shown.
class UserPrompts {
public:
    virtual ~UserPrompts() = default;
    virtual void message(MsgKind kind, const QString& text, const QString& title) = 0;
    // Yes/No; the default button is No unless defaultYes.
    virtual bool question(const QString& text, const QString& title, bool defaultYes) = 0;
    // nullopt when cancelled
    virtual std::optional<QString> input(const QString& prompt, const QString& title, const QString& preset) = 0;
    virtual QString openFile(const QString& title, const QString& filter, const QString& dir) = 0;
    virtual QString saveFile(const QString& title, const QString& filter, const QString& suggested) = 0;
    virtual std::optional<QColor> color(const QString& title, const QColor& start) = 0;
    // Entries as the popup menu builds them; returns the chosen command number, 0 = dismissed.
    virtual int popupMenu(QWidget* owner, const QStringList& entries) = 0;
    // The self-closing notice; modal blocks until it closes.
    virtual void floatMessage(const QString& text, int milliseconds, bool modal) = 0;
    virtual int runModal(QDialog& window) = 0;
    virtual void setClipboardText(const QString& text) = 0;
    virtual void openPath(const QString& path) = 0;    // open a file or folder with its default handler
    virtual void revealFile(const QString& path) = 0;  // show a file in the file manager
    // Ends the program. The real door never returns; a test's door records the end and
    // returns, so callers leave their procedure right after calling it.
    virtual void endProgram(int exitCode) = 0;
    // True once endProgram ran (only ever seen by a test's door).
    virtual bool programEnded() const = 0;
};

UserPrompts& prompts();
void setPrompts(UserPrompts* door);  // the door in use; null = the console door

// Message boxes of every window. An empty title means the application title.
enum MsgAnswer { MsgYes = 6, MsgNo = 7 };
void MsgInfo(const QString& text, const QString& title = QString());
void MsgWarn(const QString& text, const QString& title = QString());
void MsgError(const QString& text, const QString& title = QString());
int MsgQuestion(const QString& text, const QString& title = QString(), bool defaultYes = false);

// The one form of a trapped run-time error:
// "Error N (description) in procedure P of Module M" (kind "Module", "Form", "Class Module").
QString ErrorText(int number, const QString& description, const QString& procedure, const QString& module,
                  const QString& kind = QStringLiteral("Module"));
void ShowError(int number, const QString& description, const QString& procedure, const QString& module,
               const QString& kind = QStringLiteral("Module"));

#include "support/scripted_prompts.h"

#include <QDialog>
#include <QTest>

namespace {
// The door most recently installed by a ScriptedPrompts, so a nested instance can save it and
// later restore it.
UserPrompts* installedDoor = nullptr;

const char* kindName(ScriptedPrompts::Kind kind) {
    switch (kind) {
    case ScriptedPrompts::Kind::Message: return "message";
    case ScriptedPrompts::Kind::Question: return "question";
    case ScriptedPrompts::Kind::Input: return "input";
    case ScriptedPrompts::Kind::OpenFile: return "open-file";
    case ScriptedPrompts::Kind::SaveFile: return "save-file";
    case ScriptedPrompts::Kind::Color: return "color";
    case ScriptedPrompts::Kind::Popup: return "popup";
    case ScriptedPrompts::Kind::Float: return "float";
    case ScriptedPrompts::Kind::Modal: return "modal";
    case ScriptedPrompts::Kind::End: return "end";
    }
    return "?";
}
}  // namespace

ScriptedPrompts::ScriptedPrompts() : previous_(installedDoor) {
    installedDoor = this;
    setPrompts(this);
}

ScriptedPrompts::~ScriptedPrompts() {
    // Restoring comes before the leftover check, so the previous door is back in place whatever
    // that check does.
    installedDoor = previous_;
    setPrompts(previous_);
    failOnLeftovers();
}

QStringList ScriptedPrompts::pendingTexts() const {
    QStringList texts;
    for (const Expected& e : expected_)
        texts << QStringLiteral("%1 containing \"%2\"").arg(QLatin1String(kindName(e.kind)), e.contains);
    return texts;
}

// A prompt the test waited for and never saw is as much a failure as one it did not
// expect. The door dies at the end of the test function (or in its cleanup), where
// recording the failure still marks that test; a test that already failed keeps its
// first message.
void ScriptedPrompts::failOnLeftovers() const {
    if (expected_.isEmpty()) return;
    const QString message = QStringLiteral("%1 expected prompt(s) never came: %2")
                                .arg(expected_.size())
                                .arg(pendingTexts().join(QStringLiteral("; ")));
    // Without a running test function there is no test to mark, so the process is stopped.
    if (!QTest::currentTestFunction()) qFatal("%s (outside any test function)", qPrintable(message));
    if (!QTest::currentTestFailed()) QTest::qFail(qPrintable(message), __FILE__, __LINE__);
}

ScriptedPrompts& ScriptedPrompts::expectMessage(const QString& contains) {
    expected_.append({Kind::Message, contains});
    return *this;
}
ScriptedPrompts& ScriptedPrompts::expectQuestion(const QString& contains, bool answerYes) {
    Expected e{Kind::Question, contains};
    e.yes = answerYes;
    expected_.append(e);
    return *this;
}
ScriptedPrompts& ScriptedPrompts::expectInput(const QString& contains, std::optional<QString> answer) {
    Expected e{Kind::Input, contains};
    e.text = std::move(answer);
    expected_.append(e);
    return *this;
}
ScriptedPrompts& ScriptedPrompts::expectOpenFile(const QString& answer) {
    Expected e{Kind::OpenFile, QString()};
    e.text = answer;
    expected_.append(e);
    return *this;
}
ScriptedPrompts& ScriptedPrompts::expectSaveFile(const QString& answer) {
    Expected e{Kind::SaveFile, QString()};
    e.text = answer;
    expected_.append(e);
    return *this;
}
ScriptedPrompts& ScriptedPrompts::expectColor(std::optional<QColor> answer) {
    Expected e{Kind::Color, QString()};
    e.color = answer;
    expected_.append(e);
    return *this;
}
ScriptedPrompts& ScriptedPrompts::expectPopup(int command) {
    Expected e{Kind::Popup, QString()};
    e.number = command;
    expected_.append(e);
    return *this;
}
ScriptedPrompts& ScriptedPrompts::expectFloat(const QString& contains) {
    expected_.append({Kind::Float, contains});
    return *this;
}
ScriptedPrompts& ScriptedPrompts::expectModal(std::function<int(QDialog&)> drive) {
    Expected e{Kind::Modal, QString()};
    e.drive = std::move(drive);
    expected_.append(e);
    return *this;
}
ScriptedPrompts& ScriptedPrompts::expectEnd() {
    expected_.append({Kind::End, QString()});
    return *this;
}

std::optional<ScriptedPrompts::Expected> ScriptedPrompts::take(Kind kind, const QString& title, const QString& text) {
    // Every prompt is recorded before matching, so unexpected prompts also show in the transcript
    // and in lastText.
    transcript_ << QStringLiteral("%1: %2 | %3").arg(QLatin1String(kindName(kind)), title, text);
    lastText_ = text;
    // Only the front of the queue is considered; a matching expectation further back does not
    // count. An empty contains matches any text.
    if (!expected_.isEmpty() && expected_.first().kind == kind &&
        (expected_.first().contains.isEmpty() || text.contains(expected_.first().contains))) {
        return expected_.takeFirst();
    }
    // On a mismatch the front expectation stays queued, so later prompts are judged against it as
    // well.
    const QString wanted = expected_.isEmpty()
                               ? QStringLiteral("nothing")
                               : QStringLiteral("%1 containing \"%2\"")
                                     .arg(QLatin1String(kindName(expected_.first().kind)), expected_.first().contains);
    QTest::qFail(qPrintable(QStringLiteral("unexpected %1 \"%2\" (title \"%3\"), expected %4")
                                .arg(QLatin1String(kindName(kind)), text, title, wanted)),
                 __FILE__, __LINE__);
    return std::nullopt;
}

void ScriptedPrompts::message(MsgKind, const QString& text, const QString& title) { take(Kind::Message, title, text); }

// defaultYes is ignored: an unmatched question answers No, and a matched one gives the scripted
// answer.
bool ScriptedPrompts::question(const QString& text, const QString& title, bool) {
    const auto e = take(Kind::Question, title, text);
    return e && e->yes;
}

std::optional<QString> ScriptedPrompts::input(const QString& prompt, const QString& title, const QString& preset) {
    // The preset is appended in brackets, so contains may match the prompt or the preset; prompt
    // "Name" with preset "x" is matched as "Name [x]".
    const auto e = take(Kind::Input, title, prompt + QStringLiteral(" [") + preset + QLatin1Char(']'));
    // An unmatched input and a matched one scripted without an answer both read as cancelled.
    return e ? e->text : std::nullopt;
}

QString ScriptedPrompts::openFile(const QString& title, const QString& filter, const QString&) {
    // The filter is the matched text; expectOpenFile queues an empty contains, so any filter
    // matches.
    const auto e = take(Kind::OpenFile, title, filter);
    return e && e->text ? *e->text : QString();
}

QString ScriptedPrompts::saveFile(const QString& title, const QString&, const QString& suggested) {
    const auto e = take(Kind::SaveFile, title, suggested);
    return e && e->text ? *e->text : QString();
}

std::optional<QColor> ScriptedPrompts::color(const QString& title, const QColor& start) {
    const auto e = take(Kind::Color, title, start.name());
    return e ? e->color : std::nullopt;
}

int ScriptedPrompts::popupMenu(QWidget*, const QStringList& entries) {
    // The entries are matched joined by '|'; an unmatched menu returns command 0.
    const auto e = take(Kind::Popup, QString(), entries.join(QLatin1Char('|')));
    return e ? e->number : 0;
}

void ScriptedPrompts::floatMessage(const QString& text, int, bool) { take(Kind::Float, QString(), text); }

int ScriptedPrompts::runModal(QDialog& window) {
    // The dialog's objectName is the matched text; an unmatched dialog, or one expected without a
    // drive, gets Rejected without being driven.
    const auto e = take(Kind::Modal, window.windowTitle(), window.objectName());
    if (!e || !e->drive) return QDialog::Rejected;
    return e->drive(window);
}

void ScriptedPrompts::setClipboardText(const QString& text) { clipboard_ << text; }
void ScriptedPrompts::openPath(const QString& path) { opened_ << path; }
void ScriptedPrompts::revealFile(const QString& path) { opened_ << QStringLiteral("reveal:") + path; }

void ScriptedPrompts::endProgram(int exitCode) {
    take(Kind::End, QString(), QString::number(exitCode));
    // The program is not stopped; only the first exit code is kept, and programEnded stays true
    // from then on.
    if (!exitCode_) exitCode_ = exitCode;
}

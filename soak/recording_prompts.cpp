/*
 * Records every message and question text until take(), and answers each question with its
 * default.
 */
#include "soak/recording_prompts.h"

void RecordingPrompts::message(MsgKind, const QString& text, const QString&) { shown_ << text; }

bool RecordingPrompts::question(const QString& text, const QString&, bool defaultYes) {
    shown_ << text;
    return defaultYes;
}

QStringList RecordingPrompts::take() {
    QStringList shown;
    shown.swap(shown_);
    return shown;
}

#pragma once
#include "issues/issue_editor_state.h"

#include <QString>
#include <optional>

// The save's checks in their fixed order, with the tidying of texts between them.

enum class EditorFocus { None, Product, RequestText, PriorityReason, Progress, PlanDate, EndDate };

struct SaveCheckFailure {
    QString message;
    EditorFocus focus = EditorFocus::None;
};

struct SaveCheckOutcome {
    // The state with the texts tidied by the steps that ran; the window writes them back
    // even when a check failed.
    IssueEditorState state;
    std::optional<SaveCheckFailure> failure;   // the first failing check; nothing = save
};
SaveCheckOutcome CheckIssueBeforeSave(IssueEditorState state);

// The tidying steps on their own.
// Blank lines right after the first line go.
QString RemoveBlankLinesAfterFirst(const QString& text);
// Priority marks "[우n]" (n = 1..4) read "(우n)" while the work is on hold or impossible.
QString PriorityMarksFor(int progressCode, const QString& answer);

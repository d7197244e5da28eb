#pragma once
#include "core/db/typed_text_fit.h"
#include "core/editor/issue_editor_state.h"

#include <QList>
#include <QString>
#include <optional>
#include <utility>

// The save's checks in their fixed order, with the tidying of texts between them.

enum class EditorFocus {
    None,
    Product,
    RequestText,
    PriorityReason,
    Progress,
    PlanDate,
    EndDate,
    Customer,
    Answer,
    WorkPointMemo,
    TestPointMemo,
    BugMemo,
    LeaderMemo,
    CopyRequestText
};

struct SaveCheckFailure {
    QString message;
    EditorFocus focus = EditorFocus::None;
};

struct SaveCheckOutcome {
    // The state with the texts tidied by the steps that ran; the window writes them back
    // even when a check failed.
    IssueEditorState state;
    std::optional<SaveCheckFailure> failure;  // the first failing check; nothing = save
};
SaveCheckOutcome CheckIssueBeforeSave(IssueEditorState state);

// The tidying steps on their own.
// Blank lines right after the first line go.
QString RemoveBlankLinesAfterFirst(const QString& text);
// Priority marks "[우n]" (n = 1..4) read "(우n)" while the work is on hold or impossible.
QString PriorityMarksFor(int progressCode, const QString& answer);

// Typed texts, each named by the control it was typed into.
using EditorTexts = QList<std::pair<EditorFocus, QString>>;
// The control's caption on screen and the column its text is written to.
TypedText EditorTypedText(EditorFocus control, const QString& text);
// The typed texts the save writes, in screen order; a locked area's texts are as loaded.
EditorTexts IssueSaveTexts(const IssueEditorState& state);
// The first text the database could not hold as typed, with the control to focus.
std::optional<SaveCheckFailure> CheckEditorTexts(const EditorTexts& texts, const ColumnSizes& sizes);

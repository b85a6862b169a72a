// The code text view as the target of keyboard-macro replays.
#include "Editor/CodeTextView.h"

#include <QSet>

#include "Editor/CompletionController.h"
#include "Editor/EditorDocument.h"
#include "Text/TextStorage.h"

void CodeTextView::macroInsertText(const QString &text) { insertText(text); }

bool CodeTextView::macroKnowsCommand(const QString &selector) const
{
    static const QSet<QString> known(commandNames().begin(), commandNames().end());
    return known.contains(selector);
}

void CodeTextView::macroDoCommand(const QString &selector) { doCommand(selector); }

UndoManager *CodeTextView::macroUndoManager() const { return undoManager(); }

qint64 CodeTextView::macroSelectionStart() const { return selectedRange().location; }

qint64 CodeTextView::macroTextLength() const { return textStorage()->length(); }

quint64 CodeTextView::macroRefusedEdits() const { return refusedEdits(); }

void CodeTextView::macroReplayWillBegin()
{
    replayingMacro_ = true;
    holdScrolling();
    if (isCompletionShown())
        completion().dismiss();
}

void CodeTextView::macroReplayDidEnd()
{
    replayingMacro_ = false;
    releaseScrolling();
}

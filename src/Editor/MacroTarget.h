#pragma once
// What a keyboard-macro replay needs of the text view it acts on. The code text view
// implements it; the recorder sends each step through it as if the user had typed or pressed
// the key, so the view's typing behaviours apply on replay too.
#include <QString>
#include <QtGlobal>

class UndoManager;

class MacroTarget
{
public:
    virtual ~MacroTarget() = default;

    // Typed text, inserted at the selection with no explicit replacement range.
    virtual void macroInsertText(const QString &text) = 0;
    // Whether the view's command table knows the selector ("moveDown:", "complete:"). The
    // recorder sends nothing else to macroDoCommand(): names come from files too.
    virtual bool macroKnowsCommand(const QString &selector) const = 0;
    // Runs a known selector exactly as its key binding would.
    virtual void macroDoCommand(const QString &selector) = 0;
    // The undo manager the view's edits register with.
    virtual UndoManager *macroUndoManager() const = 0;
    // The start of the primary selection and the length of the text, in UTF-16 units.
    virtual qint64 macroSelectionStart() const = 0;
    virtual qint64 macroTextLength() const = 0;
    // How many edits the view has refused so far (read-only text, a gate saying no); each
    // refusal has already beeped. The recorder compares it around every step.
    virtual quint64 macroRefusedEdits() const = 0;
    // Around a whole replay, so the view can hold back per-edit work it repeats anyway.
    virtual void macroReplayWillBegin() {}
    virtual void macroReplayDidEnd() {}
};

#pragma once
// Replay targets for macro tests: a base text view driven the way the code view drives it,
// and a scripted double for what no text view shows easily (a caret that never stops).
#include <functional>

#include "Editor/BaseTextView.h"
#include "Editor/MacroTarget.h"
#include "Text/TextStorage.h"
#include "Text/UndoManager.h"

class ViewTarget : public MacroTarget
{
public:
    explicit ViewTarget(BaseTextView &view) : view(view) {}
    void macroInsertText(const QString &text) override { view.insertText(text); }
    bool macroKnowsCommand(const QString &selector) const override
    {
        return BaseTextView::commandNames().contains(selector);
    }
    void macroDoCommand(const QString &selector) override { view.doCommand(selector); }
    UndoManager *macroUndoManager() const override { return view.undoManager(); }
    qint64 macroSelectionStart() const override { return view.selectedRange().location; }
    qint64 macroTextLength() const override { return view.textStorage()->length(); }
    quint64 macroRefusedEdits() const override { return view.refusedEdits(); }

    BaseTextView &view;
};

// A view over its own storage and undo manager, with a replay target.
struct ViewFixture {
    explicit ViewFixture(const QString &text = {}) : storage(text)
    {
        storage.setUndoManager(&undo);
        view = std::make_unique<BaseTextView>(&storage, nullptr, &undo);
        view->resize(400, 300);
        target = std::make_unique<ViewTarget>(*view);
    }
    QString text() const { return storage.string(); }

    TextStorage storage;
    UndoManager undo;
    std::unique_ptr<BaseTextView> view;
    std::unique_ptr<ViewTarget> target;
};

// Counts what reaches it; the caret and the text length are whatever the test says.
class ScriptedTarget : public MacroTarget
{
public:
    void macroInsertText(const QString &text) override
    {
        log << QStringLiteral("insert ") + text;
        if (onStep)
            onStep();
    }
    bool macroKnowsCommand(const QString &selector) const override { return known.contains(selector); }
    void macroDoCommand(const QString &selector) override
    {
        log << selector;
        if (onStep)
            onStep();
    }
    UndoManager *macroUndoManager() const override { return undo; }
    qint64 macroSelectionStart() const override { return caret; }
    qint64 macroTextLength() const override { return length; }
    quint64 macroRefusedEdits() const override { return refused; }
    void macroReplayWillBegin() override { log << QStringLiteral("begin"); }
    void macroReplayDidEnd() override { log << QStringLiteral("end"); }

    QStringList known = {QStringLiteral("moveDown:"), QStringLiteral("complete:")};
    QStringList log;
    std::function<void()> onStep;
    UndoManager *undo = nullptr;
    qint64 caret = 0;
    qint64 length = 0;
    quint64 refused = 0;
};

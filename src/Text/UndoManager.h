#pragma once
// Undo and redo as stacks of named steps, each a list of actions run in reverse order.
// Semantics follow the platform undo manager the editor was designed around:
// - unlimited levels by default (levelsOfUndo 0);
// - groups nest, and only the outermost group becomes one step;
// - an action registered outside any group is a step of its own;
// - while undoing, registered actions form the redo step (and the other way round);
// - a new step made outside undo/redo clears the redo stack;
// - registration can be switched off (counted) during changes that must not be undoable.
// Steps carry ids so that their maker can come back to the step it closed: to continue a run
// of typing in the same step, or to add the selection that followed the change.
// What a step keeps that takes room (a large text in a file) is named by its maker with a key,
// so that the maker can drop the step again to keep its history within bounds: a step dropped
// takes every step farther from the present with it (undo stops, or redo ends, where it was),
// so no step left relies on a text it put back.
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "Text/TextSnapshot.h"

class UndoManager : public QObject
{
    Q_OBJECT
public:
    using Action = std::function<void()>;

    explicit UndoManager(QObject *parent = nullptr);
    ~UndoManager() override;

    int levelsOfUndo() const { return levels_; }
    void setLevelsOfUndo(int levels); // 0: unlimited

    void registerUndo(Action action);
    // What an action that puts a text it keeps back whole would put back, asked before it runs.
    struct WholeTextOf {
        qint64 length = 0;
        // The text, which may have to be read back from a file: any thread, taking a while;
        // nothing when it cannot be.
        std::function<std::optional<TextSnapshot>()> read;
        // Main thread, just before the action runs: it puts back `text` (what `read` gave) as
        // it is, instead of reading it again.
        std::function<void(const TextSnapshot &text)> use;
        // Who keeps the text, to tell whether a later answer is about the same one.
        const void *source = nullptr;
    };
    // Its whole text, when the action would put one back whole (none otherwise).
    using WholeText = std::function<std::optional<WholeTextOf>()>;
    void registerUndo(Action action, WholeText wholeText);
    // The same, the step keeping something its maker knows by `kept` (see dropThrough).
    void registerUndo(Action action, WholeText wholeText, const void *kept);

    void beginUndoGrouping();
    void endUndoGrouping();
    int groupingLevel() const { return level_; }

    // Names the open group, or else the last undo step.
    void setActionName(const QString &name);
    QString undoActionName() const;
    QString redoActionName() const;

    bool canUndo() const;
    bool canRedo() const;
    // Both close any group left open first.
    void undo();
    void redo();
    bool isUndoing() const { return undoing_; }
    bool isRedoing() const { return redoing_; }

    void removeAllActions();

    void disableUndoRegistration() { ++disabled_; }
    void enableUndoRegistration();
    bool isUndoRegistrationEnabled() const { return disabled_ == 0; }

    // Id of the step on top of the undo stack (0 when empty).
    quint64 lastStepId() const;
    // Reopens the top undo step as the open group when it is `id`, no group is open and the
    // step is not sealed; the caller closes it again with endUndoGrouping().
    bool reopenStep(quint64 id);
    // Seals the step on top (or the open group): it is never reopened, so the next change makes
    // a step of its own. A save does this, so that undo stops at the text it wrote.
    void sealLastStep();
    // Adds an action to the top undo step when it is `id`.
    bool appendToStep(quint64 id, Action action);

    // The whole text undo() (redo()) would leave, when its step is one action that puts a text
    // back whole, beside any that change no text (its selections): a caller may prepare for
    // that text before it asks.
    std::optional<WholeTextOf> undoWholeText() const;
    std::optional<WholeTextOf> redoWholeText() const;

    // The keys of what the closed steps keep, the step farthest from the present first: the
    // oldest undo step or the redo step furthest ahead, whichever is more steps away (the redo
    // step on a tie).
    std::vector<const void *> keptFarthestFirst() const;
    // Whether a closed step or the open group keeps `kept`: while a step is undone or redone,
    // what its actions have registered so far is kept by the group that becomes its twin.
    bool keeps(const void *kept) const;
    // Drops the closed step that keeps `kept` and every step farther from the present than it;
    // false when no closed step keeps it.
    bool dropThrough(const void *kept);

    int undoCount() const { return int(undoStack_.size()); }
    int redoCount() const { return int(redoStack_.size()); }

Q_SIGNALS:
    // The stacks or their names changed (menus re-read canUndo and the names).
    void changed();

private:
    struct Step {
        quint64 id = 0;
        QString name;
        std::vector<Action> actions;
        WholeText wholeText; // of its one action that puts a text back whole
        int wholeTextActions = 0;
        std::vector<const void *> kept;
    };
    static std::optional<WholeTextOf> wholeTextOf(const std::vector<std::unique_ptr<Step>> &stack);
    void push(std::unique_ptr<Step> step);
    void run(std::vector<std::unique_ptr<Step>> &from, bool undoing);

    std::vector<std::unique_ptr<Step>> undoStack_, redoStack_;
    std::unique_ptr<Step> open_;
    int level_ = 0;
    int disabled_ = 0;
    int levels_ = 0;
    bool undoing_ = false;
    bool redoing_ = false;
    quint64 nextId_ = 1;
    quint64 sealed_ = 0;
};

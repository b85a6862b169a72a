/*
 * Gathers registered actions in an open group and files that group as a step on one of two stacks.
 * Undoing or redoing runs a step's actions inside a new group, so whatever they register becomes
 * the opposite step. Two flags, set while a step runs, tell push() which stack receives it and
 * whether the redo stack survives. open_ holds a step exactly while level_ is above zero, and the
 * other methods lean on that.
 */
#include "Text/UndoManager.h"

#include <algorithm>

UndoManager::UndoManager(QObject *parent) : QObject(parent) {}
UndoManager::~UndoManager() = default;

void UndoManager::setLevelsOfUndo(int levels)
{
    levels_ = std::max(0, levels);
    // A limit of 3 with 5 steps erases the first 2, which are the oldest. Zero or a negative
    // argument means no limit, so nothing is trimmed.
    if (levels_ > 0 && int(undoStack_.size()) > levels_)
        undoStack_.erase(undoStack_.begin(), undoStack_.end() - levels_);
}

void UndoManager::registerUndo(Action action)
{
    registerUndo(std::move(action), nullptr);
}

void UndoManager::registerUndo(Action action, WholeText wholeText)
{
    registerUndo(std::move(action), std::move(wholeText), nullptr);
}

void UndoManager::registerUndo(Action action, WholeText wholeText, const void *kept)
{
    if (!isUndoRegistrationEnabled() || !action)
        return;
    const bool alone = level_ == 0;
    if (alone)
        beginUndoGrouping();
    open_->actions.push_back(std::move(action));
    if (kept)
        open_->kept.push_back(kept);
    if (wholeText) {
        // The last answer replaces earlier ones, so the count beside it lets wholeTextOf() refuse
        // a step with two or more.
        open_->wholeText = std::move(wholeText);
        ++open_->wholeTextActions;
    }
    if (alone)
        endUndoGrouping();
}

std::optional<UndoManager::WholeTextOf> UndoManager::wholeTextOf(const std::vector<std::unique_ptr<Step>> &stack)
{
    if (stack.empty() || stack.back()->wholeTextActions != 1)
        return std::nullopt;
    return stack.back()->wholeText();
}

std::optional<UndoManager::WholeTextOf> UndoManager::undoWholeText() const
{
    return wholeTextOf(undoStack_);
}

std::optional<UndoManager::WholeTextOf> UndoManager::redoWholeText() const
{
    return wholeTextOf(redoStack_);
}

void UndoManager::beginUndoGrouping()
{
    // Ids start at 1, which leaves 0 free to mean no step in lastStepId() and sealed_.
    if (level_++ == 0) {
        open_ = std::make_unique<Step>();
        open_->id = nextId_++;
    }
}

void UndoManager::endUndoGrouping()
{
    if (level_ == 0) {
        qWarning("UndoManager: endUndoGrouping without an open group");
        return;
    }
    if (--level_ > 0)
        return;
    std::unique_ptr<Step> step = std::move(open_);
    if (step->actions.empty())
        return; // an empty group leaves no step behind
    push(std::move(step));
    Q_EMIT changed();
}

void UndoManager::push(std::unique_ptr<Step> step)
{
    if (undoing_) {
        redoStack_.push_back(std::move(step));
        return;
    }
    // While redoing, the remaining redo steps still follow on from the step just redone, so they
    // must stay.
    if (!redoing_)
        redoStack_.clear();
    undoStack_.push_back(std::move(step));
    if (levels_ > 0 && int(undoStack_.size()) > levels_)
        undoStack_.erase(undoStack_.begin());
}

void UndoManager::setActionName(const QString &name)
{
    if (level_ > 0)
        open_->name = name;
    else if (!undoStack_.empty()) {
        undoStack_.back()->name = name;
        Q_EMIT changed();
    }
}

QString UndoManager::undoActionName() const { return undoStack_.empty() ? QString() : undoStack_.back()->name; }
QString UndoManager::redoActionName() const { return redoStack_.empty() ? QString() : redoStack_.back()->name; }
bool UndoManager::canUndo() const { return !undoStack_.empty() || (level_ > 0 && !open_->actions.empty()); }
bool UndoManager::canRedo() const { return !redoStack_.empty(); }

void UndoManager::run(std::vector<std::unique_ptr<Step>> &from, bool undoing)
{
    // Closing comes before the empty check because it can change both stacks: an open group with
    // actions becomes the newest undo step and clears redo, leaving redo() nothing to run.
    while (level_ > 0)
        endUndoGrouping();
    if (from.empty())
        return;
    // Taking the step off the stack into a local owner keeps its actions alive while they run,
    // whatever they do to the stacks.
    std::unique_ptr<Step> step = std::move(from.back());
    from.pop_back();
    (undoing ? undoing_ : redoing_) = true;
    beginUndoGrouping();
    open_->name = step->name;
    // Actions registered as A, B, C run as C, B, A, so the latest change is taken back first.
    for (auto it = step->actions.rbegin(); it != step->actions.rend(); ++it)
        (*it)();
    // The actions may have registered nothing (registration off): the step is gone then.
    endUndoGrouping();
    (undoing ? undoing_ : redoing_) = false;
    // endUndoGrouping() signals only for a group with actions, and with the flag still set; this
    // signal covers the empty case and comes once the flag is down.
    Q_EMIT changed();
}

void UndoManager::undo() { run(undoStack_, true); }
void UndoManager::redo() { run(redoStack_, false); }

void UndoManager::removeAllActions()
{
    undoStack_.clear();
    redoStack_.clear();
    if (open_)
        open_->actions.clear();
    Q_EMIT changed();
}

void UndoManager::enableUndoRegistration()
{
    if (disabled_ == 0) {
        qWarning("UndoManager: enableUndoRegistration without a matching disable");
        return;
    }
    --disabled_;
}

quint64 UndoManager::lastStepId() const { return undoStack_.empty() ? 0 : undoStack_.back()->id; }

bool UndoManager::reopenStep(quint64 id)
{
    if (level_ != 0 || undoStack_.empty() || undoStack_.back()->id != id || id == sealed_ || undoing_ || redoing_)
        return false;
    // The step leaves the stack while it is open and returns through push() with the same id.
    open_ = std::move(undoStack_.back());
    undoStack_.pop_back();
    level_ = 1;
    return true;
}

void UndoManager::sealLastStep()
{
    sealed_ = level_ > 0 ? open_->id : lastStepId();
}

bool UndoManager::appendToStep(quint64 id, Action action)
{
    if (!isUndoRegistrationEnabled() || undoStack_.empty() || undoStack_.back()->id != id)
        return false;
    undoStack_.back()->actions.push_back(std::move(action));
    return true;
}

std::vector<const void *> UndoManager::keptFarthestFirst() const
{
    std::vector<const void *> keys;
    // Both stacks end at the present: their first steps are the farthest from it. On a tie the
    // redo step goes first: undoing, the user is heading the other way.
    size_t u = 0, r = 0;
    while (u < undoStack_.size() || r < redoStack_.size()) {
        // The steps left in each stack are the distance from the present: 3 undo and 2 redo steps
        // come out as undo, redo, undo, redo, undo.
        const bool undoFirst = r == redoStack_.size() || (u < undoStack_.size() && undoStack_.size() - u > redoStack_.size() - r);
        const Step &step = undoFirst ? *undoStack_[u++] : *redoStack_[r++];
        keys.insert(keys.end(), step.kept.begin(), step.kept.end());
    }
    return keys;
}

bool UndoManager::keeps(const void *kept) const
{
    const auto keptBy = [kept](const Step &step) { return std::find(step.kept.begin(), step.kept.end(), kept) != step.kept.end(); };
    if (kept == nullptr)
        return false;
    if (level_ > 0 && open_ && keptBy(*open_))
        return true;
    for (const auto *stack : {&undoStack_, &redoStack_})
        if (std::any_of(stack->begin(), stack->end(), [&keptBy](const std::unique_ptr<Step> &step) { return keptBy(*step); }))
            return true;
    return false;
}

bool UndoManager::dropThrough(const void *kept)
{
    if (!kept)
        return false;
    for (auto *stack : {&undoStack_, &redoStack_}) {
        const auto keeps = [kept](const std::unique_ptr<Step> &step) {
            return std::find(step->kept.begin(), step->kept.end(), kept) != step->kept.end();
        };
        // The one nearest the present that keeps it: nothing left may rely on it.
        const auto at = std::find_if(stack->rbegin(), stack->rend(), keeps);
        if (at == stack->rend())
            continue;
        // at.base() is one past the step found: a match at index 1 of 4 erases indexes 0 and 1 and
        // leaves the two nearest the present.
        stack->erase(stack->begin(), at.base());
        Q_EMIT changed();
        return true;
    }
    return false;
}

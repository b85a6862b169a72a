#include "Text/UndoManager.h"

UndoManager::UndoManager(QObject *parent) : QObject(parent) {}
UndoManager::~UndoManager() = default;

void UndoManager::setLevelsOfUndo(int levels)
{
    levels_ = std::max(0, levels);
    if (levels_ > 0 && int(undoStack_.size()) > levels_)
        undoStack_.erase(undoStack_.begin(), undoStack_.end() - levels_);
}

void UndoManager::registerUndo(Action action)
{
    registerUndo(std::move(action), nullptr);
}

void UndoManager::registerUndo(Action action, WholeText wholeText)
{
    if (!isUndoRegistrationEnabled() || !action)
        return;
    const bool alone = level_ == 0;
    if (alone)
        beginUndoGrouping();
    open_->actions.push_back(std::move(action));
    if (wholeText) {
        open_->wholeText = std::move(wholeText);
        ++open_->wholeTextActions;
    }
    if (alone)
        endUndoGrouping();
}

std::optional<TextSnapshot> UndoManager::wholeTextOf(const std::vector<std::unique_ptr<Step>> &stack)
{
    if (stack.empty() || stack.back()->wholeTextActions != 1)
        return std::nullopt;
    return stack.back()->wholeText();
}

std::optional<TextSnapshot> UndoManager::undoWholeText() const
{
    return wholeTextOf(undoStack_);
}

std::optional<TextSnapshot> UndoManager::redoWholeText() const
{
    return wholeTextOf(redoStack_);
}

void UndoManager::beginUndoGrouping()
{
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
    while (level_ > 0)
        endUndoGrouping();
    if (from.empty())
        return;
    std::unique_ptr<Step> step = std::move(from.back());
    from.pop_back();
    (undoing ? undoing_ : redoing_) = true;
    beginUndoGrouping();
    open_->name = step->name;
    for (auto it = step->actions.rbegin(); it != step->actions.rend(); ++it)
        (*it)();
    // The actions may have registered nothing (registration off): the step is gone then.
    endUndoGrouping();
    (undoing ? undoing_ : redoing_) = false;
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
    if (level_ != 0 || undoStack_.empty() || undoStack_.back()->id != id || undoing_ || redoing_)
        return false;
    open_ = std::move(undoStack_.back());
    undoStack_.pop_back();
    level_ = 1;
    return true;
}

bool UndoManager::appendToStep(quint64 id, Action action)
{
    if (!isUndoRegistrationEnabled() || undoStack_.empty() || undoStack_.back()->id != id)
        return false;
    undoStack_.back()->actions.push_back(std::move(action));
    return true;
}

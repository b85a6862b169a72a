#include "Editor/BaseTextView.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

#include "Editor/BaseTextViewLayout.h"
#include "Text/TextStorage.h"
#include "Text/UndoManager.h"
#include "Platform/Beep.h"
#include "Platform/LargeBlocks.h"
#include "Platform/Localization.h"
#include "Syntax/LineIndex.h"

using namespace BaseTextViewDetail;

namespace BaseTextViewDetail {

qint64 mapOffset(qint64 p, qint64 location, qint64 removed, qint64 inserted)
{
    if (p < location)
        return p;
    if (p >= location + removed)
        return p + inserted - removed;
    return location + inserted;
}

} // namespace BaseTextViewDetail


BaseTextView::BaseTextView(TextStorage *storage, LineIndex *lines, UndoManager *undo, QWidget *parent)
    : QAbstractScrollArea(parent), storage_(storage), storageAlive_(storage), lines_(lines)
{
    if (!lines_) {
        ownLines_ = std::make_unique<LineIndex>();
        ownLines_->rebuild(storage_->content());
        lines_ = ownLines_.get();
    }
    undo_ = undo ? undo : storage_->undoManager();
    if (!undo_) {
        ownUndo_ = std::make_unique<UndoManager>();
        undo_ = ownUndo_.get();
        storage_->setUndoManager(undo_);
    }
    knownLineCount_ = lines_->count();
    connect(storage_, &TextStorage::replaced, this, &BaseTextView::onReplaced);
    connect(storage_, &TextStorage::replacedAll, this, &BaseTextView::onReplacedAll);
    connect(storage_, &TextStorage::batchEnded, this, &BaseTextView::onBatchEnded);
    connect(storage_, &TextStorage::edited, this, &BaseTextView::onEdited);

    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled, true);
    viewport()->setCursor(Qt::IBeamCursor);
    viewport()->setAutoFillBackground(false);
    const QPalette pal = palette();
    background_ = pal.color(QPalette::Base);
    foreground_ = pal.color(QPalette::Text);
    selection_ = pal.color(QPalette::Highlight);
    selection_.setAlpha(110);
    caret_ = pal.color(QPalette::Text);
    setTextFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));

    const int flash = QApplication::cursorFlashTime();
    if (flash > 0) {
        blink_.setInterval(flash / 2);
        connect(&blink_, &QTimer::timeout, this, [this] {
            caretOn_ = !caretOn_;
            updateCarets();
        });
    }
    autoScroll_.setInterval(50);
    connect(&autoScroll_, &QTimer::timeout, this, &BaseTextView::autoScroll);
    updateScrollBars();
}

BaseTextView::~BaseTextView()
{
    withdrawPrimarySelection();
    if (!storageAlive_)
        return;
    if (changeOpen_) {
        storage_->endEditing();
        if (undo_)
            undo_->endUndoGrouping();
    }
    if (ownUndo_ && storage_->undoManager() == ownUndo_.get())
        storage_->setUndoManager(nullptr);
}

// ---------------------------------------------------------------------------------------------
// The change protocol

std::function<void()> BaseTextView::selectionMarker(const TextRanges &ranges, bool apply)
{
    QPointer<BaseTextView> self(this);
    // Undone steps run their actions in reverse: the marker made before the change runs last
    // on undo and restores the selection before it; the one made after runs last on redo.
    return [self, ranges, apply] {
        if (!self)
            return;
        if (apply)
            self->setSelectedRanges(ranges);
        if (self->undo_)
            self->undo_->registerUndo(self->selectionMarker(ranges, !apply));
    };
}

void BaseTextView::closePendingSelection()
{
    if (stepAwaitingSelection_ && undo_)
        undo_->appendToStep(stepAwaitingSelection_, selectionMarker(selectedRanges(), false));
    stepAwaitingSelection_ = 0;
}

bool BaseTextView::shouldChangeText(const TextRanges &ranges, const QStringList &replacements)
{
    if (!isEditable() || (changeGate && !changeGate(ranges, replacements))) {
        refuse();
        return false;
    }
    if (changeOpen_)
        return true;
    closePendingSelection();
    const bool typing = nextChangeIsTyping_;
    stepBeforeChange_ = undo_->lastStepId();
    continuedTyping_ = typing && typingStep_ && selectedRanges() == typingSelection_ && undo_->reopenStep(typingStep_);
    if (!continuedTyping_) {
        typingStep_ = 0;
        undo_->beginUndoGrouping();
        undo_->registerUndo(selectionMarker(selectedRanges(), true));
    }
    changeIsTyping_ = typing;
    changeOpen_ = true;
    storage_->beginEditing();
    // A caller that asked and then never announced would hold the storage's batch open for
    // good: like the platform's per-event undo grouping, the change closes with this event.
    const quint64 generation = ++changeGeneration_;
    QMetaObject::invokeMethod(this, [this, generation] {
        if (changeOpen_ && changeGeneration_ == generation) {
            qWarning("BaseTextView: a change was never announced; closing it");
            didChangeText();
        }
    }, Qt::QueuedConnection);
    return true;
}

void BaseTextView::refuse()
{
    ++refusedEdits_;
    Beep::play();
}

void BaseTextView::didChangeText()
{
    if (changeOpen_) {
        changeOpen_ = false;
        storage_->endEditing(); // the edit notification goes out here, once
        undo_->endUndoGrouping();
        const quint64 id = undo_->lastStepId();
        lastChangeStep_ = (continuedTyping_ || id != stepBeforeChange_) ? id : 0;
        stepAwaitingSelection_ = lastChangeStep_;
        if (changeIsTyping_ && lastChangeStep_ && !continuedTyping_)
            undo_->setActionName(L("Escritura"));
    }
    Q_EMIT textDidChange();
}

namespace {
constexpr size_t manyRanges = 10000;
struct Order {
    TextRange range;
    QString text;
};
std::vector<Order> ordered(const TextRanges &ranges, const QStringList &replacements)
{
    std::vector<Order> o;
    o.reserve(size_t(ranges.size()));
    for (qsizetype i = 0; i < ranges.size(); ++i)
        o.push_back({ranges[i], i < replacements.size() ? replacements[i] : QString()});
    std::stable_sort(o.begin(), o.end(), [](const Order &a, const Order &b) { return a.range.location < b.range.location; });
    return o;
}
}

bool BaseTextView::applyChange(const TextRanges &ranges, const QStringList &replacements, const QString &actionName,
                               std::optional<TextRanges> selectionAfter, bool typing)
{
    nextChangeIsTyping_ = typing;
    const bool allowed = shouldChangeText(ranges, replacements);
    nextChangeIsTyping_ = false;
    if (!allowed)
        return false;
    // Carets and selections are kept in order: then the lists are passed on as they are, and
    // a key at a hundred thousand carets builds no sorted copy of them first.
    const bool inOrder = replacements.size() == ranges.size()
                         && std::is_sorted(ranges.begin(), ranges.end(),
                                           [](const TextRange &a, const TextRange &b) { return a.location < b.location; });
    TextRanges carets;
    carets.reserve(ranges.size());
    if (inOrder) {
        storage_->replace(ranges, replacements);
        qint64 shift = 0;
        for (qsizetype i = 0; i < ranges.size(); ++i) {
            const qint64 inserted = replacements[i].size();
            carets.append(TextRange(ranges[i].location + shift + inserted, 0));
            shift += inserted - ranges[i].length;
        }
    } else {
        const std::vector<Order> o = ordered(ranges, replacements);
        TextRanges sortedRanges;
        QStringList texts;
        sortedRanges.reserve(qsizetype(o.size()));
        texts.reserve(qsizetype(o.size()));
        for (const Order &c : o) {
            sortedRanges.append(c.range);
            texts.append(c.text);
        }
        storage_->replace(sortedRanges, texts);
        qint64 shift = 0;
        for (const Order &c : o) {
            carets.append(TextRange(c.range.location + shift + c.text.size(), 0));
            shift += c.text.size() - c.range.length;
        }
    }
    finishChange(actionName, selectionAfter.value_or(carets), typing);
    // A key at many carets builds and drops lists of them, which the allocator keeps otherwise.
    if (size_t(ranges.size()) >= manyRanges)
        giveBackFreedPagesSoon();
    return true;
}

bool BaseTextView::applyChange(TextRange range, const TextSnapshot &units, const QString &actionName,
                               std::optional<TextRanges> selectionAfter)
{
    // The gate gets the text when it is one string already; pieces are not joined to ask.
    if (!shouldChangeText(TextRanges{range}, QStringList{units.sharedString(TextRange(0, units.length())).value_or(QString())}))
        return false;
    storage_->replace(range, units);
    finishChange(actionName, selectionAfter.value_or(TextRanges{TextRange(range.location + units.length(), 0)}), false);
    return true;
}

void BaseTextView::finishChange(const QString &actionName, const TextRanges &selectionAfter, bool typing)
{
    didChangeText();
    if (!actionName.isEmpty())
        undo_->setActionName(actionName);
    std::vector<Selection> next;
    next.reserve(size_t(selectionAfter.size()));
    for (const TextRange &r : selectionAfter)
        next.push_back(Selection{r.location, r.end(), -1});
    setSelections(std::move(next), typing);
    ensureCaretVisible();
}

bool BaseTextView::replaceText(const TextRanges &ranges, const QStringList &replacements, const QString &actionName,
                               std::optional<TextRanges> selectionAfter)
{
    return applyChange(ranges, replacements, actionName, std::move(selectionAfter), false);
}

bool BaseTextView::replaceUnits(TextRange range, const TextSnapshot &units, const QString &actionName, std::optional<TextRanges> selectionAfter)
{
    return applyChange(range, units, actionName, std::move(selectionAfter));
}

// ---------------------------------------------------------------------------------------------
// Text changes seen by this view (made by it or by another view of the storage)

void BaseTextView::onReplaced(qint64 location, qint64 removed, qint64 inserted)
{
    if (storage_->isEditing()) {
        // Several replacements in one batch: the line numbers of cached layouts can no longer
        // be followed edit by edit. (One replacement, as every keystroke makes, still can.)
        batchChanges_.push_back({location, removed, inserted});
        if (batchChanges_.size() > 1)
            layoutsStale_ = true;
        return;
    }
    mapChange({location, removed, inserted});
}

void BaseTextView::onReplacedAll(const PackedChanges &changes)
{
    if (storage_->isEditing()) {
        layoutsStale_ = true;
        // From the last to the first, each change is still where it says when the earlier ones
        // are made after it: a sequence the batch's mapping takes in one pass.
        if (!batchChanges_.empty()) {
            const std::vector<TextChange> list = changes.unpacked();
            batchChanges_.insert(batchChanges_.end(), list.rbegin(), list.rend());
            return;
        }
        // Nothing of the batch waits: mapped now, as the batch's end would map them with what
        // follows (replacements mapped one after another compose), without copying a list
        // that trimming a long text makes millions long.
    }
    // The storage sends them ascending and apart, already made at once.
    if (changes.size() > 1)
        mapSimultaneous(changes);
    else if (!changes.empty())
        mapChange(changes.front());
}

void BaseTextView::mapChange(const TextChange &change)
{
    const qint64 location = change.location, removed = change.removed, inserted = change.inserted;
    for (Selection &s : sels_) {
        s.anchor = mapOffset(s.anchor, location, removed, inserted);
        s.head = mapOffset(s.head, location, removed, inserted);
    }
    for (int k = 0; k < 3; ++k) {
        if (k == int(TemporaryAttribute::Foreground)) {
            if (!runs_[k].empty() || !runs_[k].keptWithin().isEmpty())
                runs_[k].cut(PackedChanges(std::vector<TextChange>{change}));
        } else
            runs_[k].shift(location, removed, inserted);
    }
    topOffset_ = mapOffset(topOffset_, location, removed, inserted);
    // A hidden range that the edit touches is shown again; later ones move with the text.
    if (!hidden_.empty() && hidden_.edited(location, removed, inserted))
        layoutsStale_ = true; // lines far from the edit may show again
}

namespace {

// Replacements made one after another, as replacements of the text before them all (ascending,
// without overlaps): possible when they came from the last to the first, each ending where or
// before the previous one starts, or from the first to the last.
template <typename C>
std::optional<std::vector<C>> asSimultaneous(const std::vector<C> &sequence)
{
    bool descending = true, ascending = true;
    for (size_t i = 1; i < sequence.size(); ++i) {
        const C &a = sequence[i - 1], &b = sequence[i];
        descending = descending && b.location + b.removed <= a.location;
        ascending = ascending && b.location >= a.location + a.inserted;
    }
    if (descending)
        return std::vector<C>(sequence.rbegin(), sequence.rend());
    if (!ascending)
        return std::nullopt;
    std::vector<C> out;
    qint64 delta = 0;
    for (const C &c : sequence) {
        out.push_back({c.location - delta, c.removed, c.inserted});
        delta += c.inserted - c.removed;
    }
    return out;
}

// A place in a list of changes made at once (ascending, apart) and the change in length of
// those before it. Points asked for in about ascending order cost one pass over the list in
// all. The list is read packed, forwards only: a step back goes to the nearest place noted on
// the way (one every `markEvery` changes) and reads on from there.
class ChangeWalk
{
public:
    explicit ChangeWalk(const PackedChanges &changes) : here_(changes.cursor()) { marks_.push_back(Mark{here_, {}}); }
    // Moves to the first change for which `lies` (true for a prefix of the list) is false.
    template <class Lies> void seek(const Lies &lies)
    {
        if (here_.index() > 0 && !lies(before_)) {
            // The last mark at or before here whose change before it still lies.
            auto m = std::upper_bound(marks_.begin(), marks_.end(), here_.index(),
                                      [](size_t index, const Mark &mark) { return index < mark.here.index(); });
            do
                --m;
            while (m->here.index() > 0 && !lies(m->before));
            here_ = m->here;
            before_ = m->before;
        }
        while (!here_.atEnd() && lies(*here_)) {
            before_ = *here_;
            here_.next();
            if (here_.index() % markEvery == 0 && here_.index() > marks_.back().here.index())
                marks_.push_back(Mark{here_, before_});
        }
    }
    // The current change; none past the last.
    const TextChange *change() const { return here_.atEnd() ? nullptr : &*here_; }
    // The change in length of the changes before the current one.
    qint64 delta() const { return here_.delta(); }

private:
    static constexpr size_t markEvery = 1024;
    struct Mark {
        PackedChanges::Cursor here;
        TextChange before; // the change before `here`, when there is one
    };
    PackedChanges::Cursor here_;
    TextChange before_;
    std::vector<Mark> marks_;
};

} // namespace

void BaseTextView::mapChanges(const std::vector<TextChange> &sequence)
{
    const std::optional<std::vector<TextChange>> together = sequence.size() > 1 ? asSimultaneous(sequence) : std::nullopt;
    if (!together) {
        for (const TextChange &c : sequence)
            mapChange(c);
        return;
    }
    mapSimultaneous(PackedChanges(*together));
}

void BaseTextView::mapSimultaneous(const PackedChanges &changes)
{
    ChangeWalk walk(changes);
    // A point: inside a replaced range it goes to the end of the new text; an insertion at p
    // lies before it.
    const auto point = [&](qint64 p) {
        walk.seek([p](const TextChange &c) { return c.location + c.removed <= p; });
        if (const TextChange *c = walk.change(); c && c->location <= p)
            return c->location + walk.delta() + c->inserted;
        return p + walk.delta();
    };
    // The end of a colour run: it grows over nothing typed at it, and a removed end goes to
    // where the removal was. (Made one by one, replacements that touch each other can leave
    // a run end a few units apart from this; colours are redrawn from the next scan anyway.)
    const auto runEnd = [&](qint64 b) {
        walk.seek([b](const TextChange &c) { return c.location + c.removed < b; });
        if (const TextChange *c = walk.change(); c && c->removed > 0 && c->location < b)
            return c->location + walk.delta();
        return b + walk.delta();
    };
    for (Selection &s : sels_) {
        s.anchor = point(s.anchor);
        s.head = point(s.head);
    }
    runs_[int(TemporaryAttribute::Foreground)].cut(changes);
    for (int k = 0; k < 3; ++k)
        if (k != int(TemporaryAttribute::Foreground))
            runs_[k].mapEach(point, runEnd);
    topOffset_ = point(topOffset_);
    // (Spans that follow the document's folds move with them.)
    if (!hidden_.empty() && !hidden_.followsFolds()) {
        // A hidden range that a replacement touches is shown again.
        TextRanges kept;
        for (const TextRange &h : hidden_.toList()) {
            const qint64 p = h.location;
            walk.seek([p](const TextChange &c) { return c.location + c.removed <= p; });
            if (const TextChange *c = walk.change(); c && c->location < h.end())
                continue;
            kept.append(TextRange(p + walk.delta(), h.length));
        }
        hidden_.assign(kept);
    }
}

void BaseTextView::onBatchEnded()
{
    if (batchChanges_.empty())
        return;
    const std::vector<TextChange> changes = std::move(batchChanges_);
    batchChanges_.clear();
    mapChanges(changes);
}

void BaseTextView::onEdited(int mask, TextRange range, qint64 delta)
{
    if (mask & TextStorage::EditedCharacters)
        followPrimarySelection();
    if ((mask & TextStorage::EditedCharacters) && ownLines_)
        ownLines_->update(range, delta, storage_->content());
    const qint64 count = lines_->count();
    if (layoutsStale_ || !(mask & TextStorage::EditedCharacters)) {
        invalidateLayout();
    } else {
        // Only the edited lines need a new layout; the cached ones after them move with the
        // text (their offsets by delta, their numbers by the change in line count).
        const qint64 first = lines_->line(range.location);
        const qint64 lastNew = lines_->line(range.end());
        const qint64 lineDelta = count - knownLineCount_;
        const qint64 lastOld = lastNew - lineDelta;
        std::unordered_map<PieceKey, std::unique_ptr<LineLayout>, PieceKeyHash> kept;
        for (auto &[key, layout] : layouts_) {
            if (key.line < first) {
                kept.emplace(key, std::move(layout));
            } else if (key.line > lastOld) {
                layout->start += delta;
                layout->lineStart += delta;
                layout->line += lineDelta;
                kept.emplace(PieceKey{key.line + lineDelta, key.slice}, std::move(layout));
            }
        }
        layouts_.swap(kept);
    }
    layoutsStale_ = false;
    knownLineCount_ = count;
    topLine_ = std::min(topLine_, count - 1);
    updateScrollBars();
    viewport()->update();
}

// ---------------------------------------------------------------------------------------------
// Display settings

void BaseTextView::setTextFont(const QFont &font)
{
    font_ = font;
    const QFontMetricsF fm(font_);
    spaceWidth_ = fm.horizontalAdvance(QLatin1Char(' '));
    lineHeight_ = std::ceil(fm.height() * lineHeightMultiple_);
    ascent_ = fm.ascent();
    invalidateLayout();
    widest_ = 0;
    updateScrollBars();
    viewport()->update();
}

void BaseTextView::setTabWidth(int spaces)
{
    tabWidth_ = std::max(1, spaces);
    invalidateLayout();
    viewport()->update();
}

void BaseTextView::setLineHeightMultiple(qreal multiple)
{
    lineHeightMultiple_ = multiple > 0 ? multiple : 1.0;
    setTextFont(font_);
}

void BaseTextView::setWrapsLines(bool wraps)
{
    if (wraps == wraps_)
        return;
    wraps_ = wraps;
    setHorizontalScrollBarPolicy(wraps ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    invalidateLayout();
    updateScrollBars();
    viewport()->update();
}

void BaseTextView::setScrollsPastEnd(bool past)
{
    scrollsPastEnd_ = past;
    updateScrollBars();
}

void BaseTextView::setTextInsets(int horizontal, int vertical)
{
    insetX_ = std::max(0, horizontal);
    insetY_ = std::max(0, vertical);
    invalidateLayout();
    updateScrollBars();
    viewport()->update();
}

void BaseTextView::setColors(const QColor &background, const QColor &foreground, const QColor &selection, const QColor &caret)
{
    background_ = background;
    foreground_ = foreground;
    selection_ = selection;
    caret_ = caret;
    invalidateLayout();
    viewport()->update();
}

#include "Editor/BaseTextView.h"

#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QInputMethodEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextBoundaryFinder>
#include <QTextLayout>

#include <unicode/brkiter.h>
#include <unicode/rbbi.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cmath>

#include "Editor/TextStorage.h"
#include "Editor/UndoManager.h"
#include "Platform/Beep.h"
#include "Platform/Localization.h"
#include "Syntax/LineIndex.h"

namespace {

// Lines longer than this are laid out only up to here: QTextLayout over megabytes of one line
// would freeze the view.
constexpr qint64 layoutLimit = 50000;
// How far word moves look around the caret on one line.
constexpr qint64 wordWindow = 2000;

icu::BreakIterator *wordBreaker()
{
    thread_local std::unique_ptr<icu::BreakIterator> it = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> b(icu::BreakIterator::createWordInstance(icu::Locale::getRoot(), status));
        if (U_FAILURE(status))
            b.reset();
        return b;
    }();
    return it.get();
}

TextRanges normalized(TextRanges ranges, qint64 length)
{
    for (TextRange &r : ranges)
        r = r.clamped(length);
    std::stable_sort(ranges.begin(), ranges.end(), [](const TextRange &a, const TextRange &b) { return a.location < b.location; });
    TextRanges out;
    for (const TextRange &r : ranges) {
        if (!out.isEmpty()) {
            TextRange &last = out.last();
            // Overlapping selections merge; carets at one place become one.
            if (r.location < last.end() || (r.location == last.end() && (r.isEmpty() || last.isEmpty()) && r.location == last.location)
                || (r == last)) {
                last = last.united(r);
                continue;
            }
        }
        out.append(r);
    }
    if (out.isEmpty())
        out.append(TextRange(0, 0));
    return out;
}

qint64 mapOffset(qint64 p, qint64 location, qint64 removed, qint64 inserted)
{
    if (p < location)
        return p;
    if (p >= location + removed)
        return p + inserted - removed;
    return location + inserted;
}

struct Binding {
    int key;
    Qt::KeyboardModifiers modifiers;
    const char *selector;
};

// Ctrl stands for Command and Alt for Option; word moves take Ctrl, as Linux users expect.
const Binding bindings[] = {
    {Qt::Key_Left, Qt::NoModifier, "moveLeft:"},
    {Qt::Key_Left, Qt::ShiftModifier, "moveLeftAndModifySelection:"},
    {Qt::Key_Left, Qt::ControlModifier, "moveWordLeft:"},
    {Qt::Key_Left, Qt::AltModifier, "moveWordLeft:"},
    {Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier, "moveWordLeftAndModifySelection:"},
    {Qt::Key_Left, Qt::AltModifier | Qt::ShiftModifier, "moveWordLeftAndModifySelection:"},
    {Qt::Key_Right, Qt::NoModifier, "moveRight:"},
    {Qt::Key_Right, Qt::ShiftModifier, "moveRightAndModifySelection:"},
    {Qt::Key_Right, Qt::ControlModifier, "moveWordRight:"},
    {Qt::Key_Right, Qt::AltModifier, "moveWordRight:"},
    {Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier, "moveWordRightAndModifySelection:"},
    {Qt::Key_Right, Qt::AltModifier | Qt::ShiftModifier, "moveWordRightAndModifySelection:"},
    {Qt::Key_Up, Qt::NoModifier, "moveUp:"},
    {Qt::Key_Up, Qt::ShiftModifier, "moveUpAndModifySelection:"},
    {Qt::Key_Up, Qt::ControlModifier, "scrollLineUp:"},
    {Qt::Key_Down, Qt::NoModifier, "moveDown:"},
    {Qt::Key_Down, Qt::ShiftModifier, "moveDownAndModifySelection:"},
    {Qt::Key_Down, Qt::ControlModifier, "scrollLineDown:"},
    {Qt::Key_Home, Qt::NoModifier, "moveToBeginningOfLine:"},
    {Qt::Key_Home, Qt::ShiftModifier, "moveToBeginningOfLineAndModifySelection:"},
    {Qt::Key_Home, Qt::ControlModifier, "moveToBeginningOfDocument:"},
    {Qt::Key_Home, Qt::ControlModifier | Qt::ShiftModifier, "moveToBeginningOfDocumentAndModifySelection:"},
    {Qt::Key_End, Qt::NoModifier, "moveToEndOfLine:"},
    {Qt::Key_End, Qt::ShiftModifier, "moveToEndOfLineAndModifySelection:"},
    {Qt::Key_End, Qt::ControlModifier, "moveToEndOfDocument:"},
    {Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier, "moveToEndOfDocumentAndModifySelection:"},
    {Qt::Key_PageUp, Qt::NoModifier, "pageUp:"},
    {Qt::Key_PageUp, Qt::ShiftModifier, "pageUpAndModifySelection:"},
    {Qt::Key_PageDown, Qt::NoModifier, "pageDown:"},
    {Qt::Key_PageDown, Qt::ShiftModifier, "pageDownAndModifySelection:"},
    {Qt::Key_Return, Qt::NoModifier, "insertNewline:"},
    {Qt::Key_Return, Qt::ShiftModifier, "insertNewline:"},
    {Qt::Key_Enter, Qt::KeypadModifier, "insertNewline:"},
    {Qt::Key_Enter, Qt::NoModifier, "insertNewline:"},
    {Qt::Key_Tab, Qt::NoModifier, "insertTab:"},
    {Qt::Key_Backtab, Qt::ShiftModifier, "insertBacktab:"},
    {Qt::Key_Backtab, Qt::NoModifier, "insertBacktab:"},
    {Qt::Key_Backspace, Qt::NoModifier, "deleteBackward:"},
    {Qt::Key_Backspace, Qt::ShiftModifier, "deleteBackward:"},
    {Qt::Key_Backspace, Qt::ControlModifier, "deleteWordBackward:"},
    {Qt::Key_Backspace, Qt::AltModifier, "deleteWordBackward:"},
    {Qt::Key_Delete, Qt::NoModifier, "deleteForward:"},
    {Qt::Key_Delete, Qt::ControlModifier, "deleteWordForward:"},
    {Qt::Key_Delete, Qt::ShiftModifier, "cut:"},
    {Qt::Key_Escape, Qt::NoModifier, "cancelOperation:"},
    {Qt::Key_A, Qt::ControlModifier, "selectAll:"},
    {Qt::Key_C, Qt::ControlModifier, "copy:"},
    {Qt::Key_Insert, Qt::ControlModifier, "copy:"},
    {Qt::Key_X, Qt::ControlModifier, "cut:"},
    {Qt::Key_V, Qt::ControlModifier, "paste:"},
    {Qt::Key_Insert, Qt::ShiftModifier, "paste:"},
    {Qt::Key_Z, Qt::ControlModifier, "undo:"},
    {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, "redo:"},
    {Qt::Key_Y, Qt::ControlModifier, "redo:"},
};

const char *selectorFor(const QKeyEvent *e)
{
    const Qt::KeyboardModifiers mods = e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier | Qt::KeypadModifier);
    for (const Binding &b : bindings) {
        if (b.key != e->key())
            continue;
        Qt::KeyboardModifiers m = mods;
        if (!(b.modifiers & Qt::KeypadModifier))
            m &= ~Qt::KeypadModifier;
        if (m == b.modifiers)
            return b.selector;
    }
    return nullptr;
}

} // namespace

struct BaseTextView::LineLayout {
    struct Segment {
        qint64 docStart; // relative to the line start
        int displayStart;
        int length;
    };
    qint64 start = 0;
    qint64 length = 0; // without the line feed
    bool hasLineFeed = false;
    std::vector<Segment> segments; // empty: the line shows every character as it is
    int displayLength = 0;
    QTextLayout layout;
    qreal height = 0;
    qreal width = 0;
    bool preedit = false;
};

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
            viewport()->update();
        });
    }
    autoScroll_.setInterval(50);
    connect(&autoScroll_, &QTimer::timeout, this, &BaseTextView::autoScroll);
    updateScrollBars();
}

BaseTextView::~BaseTextView()
{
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
// Selection

TextRanges BaseTextView::selectedRanges() const
{
    TextRanges out;
    out.reserve(qsizetype(sels_.size()));
    for (const Selection &s : sels_)
        out.append(s.range());
    return out;
}

TextRange BaseTextView::selectedRange() const { return sels_.front().range(); }

void BaseTextView::setSelections(std::vector<Selection> sels, bool fromTyping)
{
    TextRanges ranges;
    for (const Selection &s : sels)
        ranges.append(s.range());
    // Keep the direction (anchor and head) of each range when the ranges come through as given.
    pendingSelections_ = std::move(sels);
    settingTypingSelection_ = fromTyping;
    setSelectedRanges(ranges, dragging_);
    settingTypingSelection_ = false;
    pendingSelections_.reset();
}

void BaseTextView::setSelectedRanges(const TextRanges &ranges, bool stillSelecting)
{
    Q_UNUSED(stillSelecting);
    const TextRanges norm = normalized(ranges, storage_->length());
    std::vector<Selection> next;
    if (pendingSelections_) {
        for (const Selection &s : *pendingSelections_) {
            Selection c = s;
            c.anchor = std::clamp<qint64>(c.anchor, 0, storage_->length());
            c.head = std::clamp<qint64>(c.head, 0, storage_->length());
            next.push_back(c);
        }
        std::stable_sort(next.begin(), next.end(), [](const Selection &a, const Selection &b) { return a.range().location < b.range().location; });
        TextRanges got;
        for (const Selection &s : next)
            got.append(s.range());
        if (got != norm)
            next.clear();
    }
    if (next.empty())
        for (const TextRange &r : norm)
            next.push_back(Selection{r.location, r.end(), -1});
    const bool changed = selectedRanges() != norm;
    sels_ = std::move(next);

    if (stepAwaitingSelection_ && undo_) {
        undo_->appendToStep(stepAwaitingSelection_, selectionMarker(norm, false));
        stepAwaitingSelection_ = 0;
    }
    if (settingTypingSelection_) {
        typingStep_ = lastChangeStep_;
        typingSelection_ = norm;
    } else {
        typingStep_ = 0;
    }
    caretOn_ = true;
    if (blink_.interval() > 0 && hasFocus())
        blink_.start();
    if (!preedit_.isEmpty())
        invalidateLayout();
    viewport()->update();
    if (changed)
        Q_EMIT selectionChanged();
}

void BaseTextView::scrollRangeToVisible(TextRange range)
{
    const qint64 line = lineOf(range.location);
    if (isLineHidden(line))
        return;
    const qint64 vi = visibleIndexOf(line);
    const int top = verticalScrollBar()->value();
    const int rows = rowsPerPage();
    if (vi < top)
        verticalScrollBar()->setValue(int(vi));
    else if (vi >= top + rows)
        verticalScrollBar()->setValue(int(vi - rows + 1));
    if (wraps_ && vi >= verticalScrollBar()->value()) {
        // Wrapped lines take several rows: the top line is the first one from which the
        // caret's line still fits on the screen.
        const qreal room = viewport()->height() - insetY_;
        qreal used = layoutFor(line).height;
        qint64 first = line;
        for (qint64 prev = previousVisibleLine(first); prev >= 0; prev = previousVisibleLine(first)) {
            const qreal h = layoutFor(prev).height;
            if (used + h > room)
                break;
            used += h;
            first = prev;
        }
        if (verticalScrollBar()->value() < visibleIndexOf(first))
            verticalScrollBar()->setValue(int(visibleIndexOf(first)));
    }
    if (!wraps_) {
        const LineLayout &l = layoutFor(line);
        const int d = displayIndex(l, range.location);
        const QTextLine tl = l.layout.lineForTextPosition(d);
        if (tl.isValid()) {
            const int x = int(tl.cursorToX(d));
            const int left = horizontalScrollBar()->value();
            const int width = viewport()->width() - 2 * insetX_;
            if (x < left)
                horizontalScrollBar()->setValue(std::max(0, x - width / 4));
            else if (x > left + width)
                horizontalScrollBar()->setValue(x - width + width / 4);
        }
    }
}

void BaseTextView::ensureCaretVisible()
{
    const Selection &p = sels_.front();
    scrollRangeToVisible(TextRange(p.head, 0));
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
        Beep::play();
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
struct Order {
    TextRange range;
    QString text;
};
std::vector<Order> ordered(const TextRanges &ranges, const QStringList &replacements)
{
    std::vector<Order> o;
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
    const std::vector<Order> o = ordered(ranges, replacements);
    // From the last range to the first, so that every range still means what it meant.
    for (auto it = o.rbegin(); it != o.rend(); ++it)
        storage_->replace(it->range, it->text);
    TextRanges carets;
    qint64 shift = 0;
    for (const Order &c : o) {
        carets.append(TextRange(c.range.location + shift + c.text.size(), 0));
        shift += c.text.size() - c.range.length;
    }
    didChangeText();
    if (!actionName.isEmpty())
        undo_->setActionName(actionName);
    std::vector<Selection> next;
    for (const TextRange &r : selectionAfter.value_or(carets))
        next.push_back(Selection{r.location, r.end(), -1});
    setSelections(std::move(next), typing);
    ensureCaretVisible();
    return true;
}

bool BaseTextView::replaceText(const TextRanges &ranges, const QStringList &replacements, const QString &actionName,
                               std::optional<TextRanges> selectionAfter)
{
    return applyChange(ranges, replacements, actionName, std::move(selectionAfter), false);
}

// ---------------------------------------------------------------------------------------------
// Actions

namespace {
using Command = void (*)(BaseTextView *);
}

const QStringList &BaseTextView::commandNames()
{
    static const QStringList names = [] {
        QStringList n = {"insertNewline:", "insertTab:", "insertBacktab:", "deleteBackward:", "deleteForward:",
                         "deleteWordBackward:", "deleteWordForward:", "copy:", "cut:", "paste:", "selectAll:",
                         "undo:", "redo:", "cancelOperation:", "scrollLineUp:", "scrollLineDown:", "scrollPageUp:",
                         "scrollPageDown:", "scrollToBeginningOfDocument:", "scrollToEndOfDocument:"};
        for (const char *m : {"moveLeft", "moveRight", "moveUp", "moveDown", "moveWordLeft", "moveWordRight",
                              "moveToBeginningOfLine", "moveToEndOfLine", "moveToBeginningOfDocument",
                              "moveToEndOfDocument", "pageUp", "pageDown"}) {
            n << QString::fromLatin1(m) + QLatin1Char(':');
            n << QString::fromLatin1(m) + QStringLiteral("AndModifySelection:");
        }
        return n;
    }();
    return names;
}

void BaseTextView::doCommand(const QString &selector)
{
    static const QHash<QString, std::pair<Move, bool>> moves = [] {
        QHash<QString, std::pair<Move, bool>> h;
        const std::pair<const char *, Move> table[] = {
            {"moveLeft", Move::Left}, {"moveRight", Move::Right}, {"moveUp", Move::Up}, {"moveDown", Move::Down},
            {"moveWordLeft", Move::WordLeft}, {"moveWordRight", Move::WordRight},
            {"moveToBeginningOfLine", Move::LineStart}, {"moveToEndOfLine", Move::LineEnd},
            {"moveToBeginningOfDocument", Move::DocStart}, {"moveToEndOfDocument", Move::DocEnd},
            {"pageUp", Move::PageUp}, {"pageDown", Move::PageDown}};
        for (const auto &[name, m] : table) {
            h.insert(QString::fromLatin1(name) + QLatin1Char(':'), {m, false});
            h.insert(QString::fromLatin1(name) + QStringLiteral("AndModifySelection:"), {m, true});
        }
        return h;
    }();
    static const QHash<QString, Command> actions = {
        {"insertNewline:", [](BaseTextView *v) { v->insertNewline(); }},
        {"insertTab:", [](BaseTextView *v) { v->insertTab(); }},
        {"insertBacktab:", [](BaseTextView *v) { v->insertBacktab(); }},
        {"deleteBackward:", [](BaseTextView *v) { v->deleteBackward(); }},
        {"deleteForward:", [](BaseTextView *v) { v->deleteForward(); }},
        {"deleteWordBackward:", [](BaseTextView *v) { v->deleteInDirection(false, true); }},
        {"deleteWordForward:", [](BaseTextView *v) { v->deleteInDirection(true, true); }},
        {"copy:", [](BaseTextView *v) { v->copy(); }},
        {"cut:", [](BaseTextView *v) { v->cut(); }},
        {"paste:", [](BaseTextView *v) { v->paste(); }},
        {"selectAll:", [](BaseTextView *v) { v->selectAll(); }},
        {"undo:", [](BaseTextView *v) { v->undo(); }},
        {"redo:", [](BaseTextView *v) { v->redo(); }},
        {"cancelOperation:", [](BaseTextView *v) { v->cancelOperation(); }},
        {"scrollLineUp:", [](BaseTextView *v) { v->verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub); }},
        {"scrollLineDown:", [](BaseTextView *v) { v->verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd); }},
        {"scrollPageUp:", [](BaseTextView *v) { v->verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepSub); }},
        {"scrollPageDown:", [](BaseTextView *v) { v->verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd); }},
        {"scrollToBeginningOfDocument:", [](BaseTextView *v) { v->verticalScrollBar()->setValue(0); }},
        {"scrollToEndOfDocument:", [](BaseTextView *v) { v->verticalScrollBar()->setValue(v->verticalScrollBar()->maximum()); }},
    };
    static const QSet<QString> typingCommands = {"insertNewline:", "insertTab:", "deleteBackward:", "deleteForward:"};
    if (!typingCommands.contains(selector))
        typingStep_ = 0; // another command ends the run of typing that undo takes as one step
    if (auto m = moves.constFind(selector); m != moves.constEnd()) {
        move(m->first, m->second);
        return;
    }
    if (auto a = actions.constFind(selector); a != actions.constEnd()) {
        (*a)(this);
        return;
    }
    Beep::play(); // no such action
}

void BaseTextView::insertText(const QString &text, std::optional<TextRange> replacementRange)
{
    TextRanges ranges;
    if (replacementRange)
        ranges = {*replacementRange};
    else
        ranges = selectedRanges();
    QStringList reps;
    for (qsizetype i = 0; i < ranges.size(); ++i)
        reps << text;
    applyChange(ranges, reps, QString(), std::nullopt, true);
}

void BaseTextView::insertNewline() { insertText(QStringLiteral("\n")); }
void BaseTextView::insertTab() { insertText(QStringLiteral("\t")); }
void BaseTextView::insertBacktab() {}
void BaseTextView::deleteBackward() { deleteInDirection(false, false); }
void BaseTextView::deleteForward() { deleteInDirection(true, false); }

void BaseTextView::deleteInDirection(bool forward, bool byWord)
{
    TextRanges ranges;
    for (const Selection &s : sels_) {
        TextRange r = s.range();
        if (r.isEmpty()) {
            const qint64 p = r.location;
            const qint64 q = forward ? (byWord ? wordRight(p) : nextCharacter(p)) : (byWord ? wordLeft(p) : previousCharacter(p));
            r = TextRange::fromBounds(std::min(p, q), std::max(p, q));
        }
        ranges.append(r);
    }
    bool any = false;
    for (const TextRange &r : ranges)
        any = any || !r.isEmpty();
    if (!any)
        return;
    QStringList reps;
    for (qsizetype i = 0; i < ranges.size(); ++i)
        reps << QString();
    // Ranges may now touch or overlap (two carets deleting towards each other).
    const TextRanges merged = normalized(ranges, storage_->length());
    reps = QStringList();
    for (qsizetype i = 0; i < merged.size(); ++i)
        reps << QString();
    applyChange(merged, reps, QString(), std::nullopt, !byWord);
}

void BaseTextView::copy()
{
    QStringList parts;
    for (const Selection &s : sels_)
        if (!s.range().isEmpty())
            parts << storage_->text(s.range());
    if (parts.isEmpty())
        return;
    QApplication::clipboard()->setText(parts.join(QLatin1Char('\n')));
}

void BaseTextView::cut()
{
    TextRanges ranges;
    for (const Selection &s : sels_)
        if (!s.range().isEmpty())
            ranges.append(s.range());
    if (ranges.isEmpty())
        return;
    if (!isEditable() || (changeGate && !changeGate(ranges, QStringList(ranges.size(), QString())))) {
        Beep::play();
        return;
    }
    copy();
    replaceText(ranges, QStringList(ranges.size(), QString()), L("Cortar"));
}

void BaseTextView::paste()
{
    QString text = QApplication::clipboard()->text();
    if (text.isEmpty())
        return;
    // Text in memory separates lines with "\n" only.
    if (text.contains(QLatin1Char('\r'))) {
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    }
    const TextRanges ranges = selectedRanges();
    replaceText(ranges, QStringList(ranges.size(), text), L("Pegar"));
}

void BaseTextView::selectAll() { setSelectedRange(TextRange(0, storage_->length())); }

void BaseTextView::undo()
{
    if (!isEditable() || !undo_->canUndo()) {
        Beep::play();
        return;
    }
    closePendingSelection();
    typingStep_ = 0;
    storage_->beginEditing();
    undo_->undo();
    storage_->endEditing();
    Q_EMIT textDidChange();
    ensureCaretVisible();
}

void BaseTextView::redo()
{
    if (!isEditable() || !undo_->canRedo()) {
        Beep::play();
        return;
    }
    closePendingSelection();
    typingStep_ = 0;
    storage_->beginEditing();
    undo_->redo();
    storage_->endEditing();
    Q_EMIT textDidChange();
    ensureCaretVisible();
}

void BaseTextView::cancelOperation()
{
    if (sels_.size() > 1)
        setSelectedRanges({sels_.front().range()});
}

// ---------------------------------------------------------------------------------------------
// Text changes seen by this view (made by it or by another view of the storage)

void BaseTextView::onReplaced(qint64 location, qint64 removed, qint64 inserted)
{
    for (Selection &s : sels_) {
        s.anchor = mapOffset(s.anchor, location, removed, inserted);
        s.head = mapOffset(s.head, location, removed, inserted);
    }
    for (RunList &runs : runs_)
        shiftRuns(runs, location, removed, inserted);
    if (!hidden_.isEmpty()) {
        // A hidden range that the edit touches is shown again; later ones move with the text.
        const qint64 oldEnd = location + removed;
        TextRanges kept;
        for (const TextRange &h : hidden_) {
            if (location >= h.end())
                kept.append(h);
            else if (h.location < oldEnd || (removed == 0 && h.location < location))
                continue;
            else
                kept.append(TextRange(h.location + inserted - removed, h.length));
        }
        if (kept.size() != hidden_.size())
            layoutsStale_ = true; // lines far from the edit may show again
        hidden_ = kept;
        hiddenLinesDirty_ = true;
    }
    // Several replacements in one batch: the line numbers of cached layouts can no longer be
    // followed edit by edit.
    if (storage_->isEditing())
        layoutsStale_ = true;
}

void BaseTextView::onEdited(int mask, TextRange range, qint64 delta)
{
    if ((mask & TextStorage::EditedCharacters) && ownLines_)
        ownLines_->update(range, delta, storage_->content());
    hiddenLinesDirty_ = true;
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
        std::unordered_map<qint64, std::unique_ptr<LineLayout>> kept;
        for (auto &[line, layout] : layouts_) {
            if (line < first) {
                kept.emplace(line, std::move(layout));
            } else if (line > lastOld) {
                layout->start += delta;
                kept.emplace(line + lineDelta, std::move(layout));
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
// Temporary attributes and hidden ranges

void BaseTextView::applyRun(RunList &runs, TextRange range, const std::optional<QColor> &value)
{
    const qint64 s = range.location, e = range.end();
    if (s >= e)
        return;
    // A run that starts before s and reaches into the range is cut at s (and its part after
    // e kept).
    auto it = runs.lower_bound(s);
    if (it != runs.begin()) {
        auto p = std::prev(it);
        if (p->second.end > s) {
            const Run whole = p->second;
            p->second.end = s;
            if (whole.end > e)
                runs[e] = Run{whole.end, whole.value};
        }
    }
    it = runs.lower_bound(s);
    while (it != runs.end() && it->first < e) {
        if (it->second.end > e) {
            const Run tail{it->second.end, it->second.value};
            runs.erase(it);
            runs[e] = tail;
            break;
        }
        it = runs.erase(it);
    }
    if (value)
        runs[s] = Run{e, *value};
}

void BaseTextView::shiftRuns(RunList &runs, qint64 location, qint64 removed, qint64 inserted)
{
    if (runs.empty())
        return;
    auto it = runs.upper_bound(location);
    if (it != runs.begin() && std::prev(it)->second.end > location)
        --it;
    std::vector<std::pair<qint64, Run>> moved;
    while (it != runs.end()) {
        const qint64 a = it->first, b = it->second.end;
        // A run grows over text typed inside it, not over text typed at its ends.
        const qint64 na = (a == location && removed == 0) ? a + inserted : mapOffset(a, location, removed, inserted);
        qint64 nb = (b == location) ? b : mapOffset(b, location, removed, inserted);
        if (b > location && b <= location + removed)
            nb = location; // the end was removed with the text
        if (nb > na)
            moved.push_back({na, Run{nb, it->second.value}});
        it = runs.erase(it);
    }
    for (auto &[start, run] : moved)
        runs[start] = run;
}

void BaseTextView::addTemporaryAttribute(TemporaryAttribute kind, const QColor &value, TextRange range)
{
    applyRun(runs_[int(kind)], range.clamped(storage_->length()), value);
    invalidateLayout();
    viewport()->update();
}

void BaseTextView::removeTemporaryAttribute(TemporaryAttribute kind, TextRange range)
{
    applyRun(runs_[int(kind)], range.clamped(storage_->length()), std::nullopt);
    invalidateLayout();
    viewport()->update();
}

void BaseTextView::removeAllTemporaryAttributes()
{
    for (RunList &r : runs_)
        r.clear();
    invalidateLayout();
    viewport()->update();
}

std::optional<QColor> BaseTextView::temporaryAttribute(TemporaryAttribute kind, qint64 offset) const
{
    const RunList &runs = runs_[int(kind)];
    auto it = runs.upper_bound(offset);
    if (it == runs.begin())
        return std::nullopt;
    --it;
    if (offset < it->second.end)
        return it->second.value;
    return std::nullopt;
}

void BaseTextView::setHiddenRanges(const TextRanges &ranges)
{
    TextRanges sorted;
    for (const TextRange &r : ranges) {
        const TextRange c = r.clamped(storage_->length());
        if (!c.isEmpty())
            sorted.append(c);
    }
    std::sort(sorted.begin(), sorted.end(), [](const TextRange &a, const TextRange &b) { return a.location < b.location; });
    TextRanges merged;
    for (const TextRange &r : sorted) {
        if (!merged.isEmpty() && r.location <= merged.last().end())
            merged.last() = merged.last().united(r);
        else
            merged.append(r);
    }
    hidden_ = merged;
    hiddenLinesDirty_ = true;
    invalidateLayout();
    updateScrollBars();
    viewport()->update();
    Q_EMIT viewportChanged();
}

std::optional<TextRange> BaseTextView::hiddenRangeContaining(qint64 offset) const
{
    auto it = std::upper_bound(hidden_.begin(), hidden_.end(), offset, [](qint64 o, const TextRange &r) { return o < r.end(); });
    if (it != hidden_.end() && it->location <= offset)
        return *it;
    return std::nullopt;
}

void BaseTextView::recomputeHiddenLines()
{
    if (!hiddenLinesDirty_)
        return;
    hiddenLinesDirty_ = false;
    hiddenLines_.clear();
    hiddenBefore_.clear();
    const qint64 len = storage_->length();
    const qint64 count = lines_->count();
    for (const TextRange &h : hidden_) {
        const qint64 a = h.location, b = h.end();
        qint64 first = lines_->line(a);
        if (lines_->start(first) < a)
            ++first;
        qint64 last;
        if (b >= len) {
            last = count - 1;
            const qint64 s = lines_->start(last);
            // The empty line after a final line feed hides only with that line feed.
            if (s < a || (s == len && !(a < s)))
                --last;
        } else {
            last = lines_->line(b) - 1;
        }
        if (first > last)
            continue;
        if (!hiddenLines_.empty() && first <= hiddenLines_.back().second + 1)
            hiddenLines_.back().second = std::max(hiddenLines_.back().second, last);
        else
            hiddenLines_.push_back({first, last});
    }
    qint64 sum = 0;
    for (const auto &iv : hiddenLines_) {
        hiddenBefore_.push_back(sum);
        sum += iv.second - iv.first + 1;
    }
}

bool BaseTextView::isLineHidden(qint64 line) const
{
    const_cast<BaseTextView *>(this)->recomputeHiddenLines();
    auto it = std::upper_bound(hiddenLines_.begin(), hiddenLines_.end(), line, [](qint64 l, const std::pair<qint64, qint64> &iv) { return l < iv.first; });
    if (it == hiddenLines_.begin())
        return false;
    --it;
    return line <= it->second;
}

qint64 BaseTextView::visibleLineCount() const
{
    const_cast<BaseTextView *>(this)->recomputeHiddenLines();
    qint64 hidden = hiddenLines_.empty() ? 0 : hiddenBefore_.back() + hiddenLines_.back().second - hiddenLines_.back().first + 1;
    return lines_->count() - hidden;
}

qint64 BaseTextView::visibleIndexOf(qint64 line) const
{
    const_cast<BaseTextView *>(this)->recomputeHiddenLines();
    auto it = std::upper_bound(hiddenLines_.begin(), hiddenLines_.end(), line, [](qint64 l, const std::pair<qint64, qint64> &iv) { return l < iv.first; });
    if (it == hiddenLines_.begin())
        return line;
    --it;
    const size_t i = size_t(it - hiddenLines_.begin());
    if (line <= it->second)
        return it->first - hiddenBefore_[i]; // a hidden line counts as the next visible one
    return line - hiddenBefore_[i] - (it->second - it->first + 1);
}

qint64 BaseTextView::lineAtVisibleIndex(qint64 index) const
{
    const_cast<BaseTextView *>(this)->recomputeHiddenLines();
    // The last interval whose first line sits at a visible index <= index.
    qint64 lo = 0, hi = qint64(hiddenLines_.size());
    while (lo < hi) {
        const qint64 mid = (lo + hi) / 2;
        if (hiddenLines_[size_t(mid)].first - hiddenBefore_[size_t(mid)] <= index)
            lo = mid + 1;
        else
            hi = mid;
    }
    if (lo == 0)
        return std::min(index, lines_->count() - 1);
    const auto &iv = hiddenLines_[size_t(lo - 1)];
    return std::min(index + hiddenBefore_[size_t(lo - 1)] + (iv.second - iv.first + 1), lines_->count() - 1);
}

qint64 BaseTextView::nextVisibleLine(qint64 line) const
{
    qint64 next = line + 1;
    if (next >= lines_->count())
        return -1;
    const_cast<BaseTextView *>(this)->recomputeHiddenLines();
    auto it = std::upper_bound(hiddenLines_.begin(), hiddenLines_.end(), next, [](qint64 l, const std::pair<qint64, qint64> &iv) { return l < iv.first; });
    if (it != hiddenLines_.begin() && next <= std::prev(it)->second)
        next = std::prev(it)->second + 1;
    return next < lines_->count() ? next : -1;
}

qint64 BaseTextView::previousVisibleLine(qint64 line) const
{
    qint64 prev = line - 1;
    if (prev < 0)
        return -1;
    const_cast<BaseTextView *>(this)->recomputeHiddenLines();
    auto it = std::upper_bound(hiddenLines_.begin(), hiddenLines_.end(), prev, [](qint64 l, const std::pair<qint64, qint64> &iv) { return l < iv.first; });
    if (it != hiddenLines_.begin() && prev <= std::prev(it)->second)
        prev = std::prev(it)->first - 1;
    return prev;
}

// ---------------------------------------------------------------------------------------------
// Layout

qint64 BaseTextView::lineStart(qint64 line) const { return lines_->range(line, storage_->length()).location; }
qint64 BaseTextView::lineEnd(qint64 line) const { return lines_->range(line, storage_->length()).end(); }
qint64 BaseTextView::lineOf(qint64 offset) const { return lines_->line(offset); }

void BaseTextView::invalidateLayout()
{
    layouts_.clear();
    layoutsStale_ = false;
}

qreal BaseTextView::textWidth() const { return std::max<qreal>(20, viewport()->width() - 2 * insetX_); }

BaseTextView::LineLayout &BaseTextView::layoutFor(qint64 line) const
{
    auto found = layouts_.find(line);
    if (found != layouts_.end())
        return *found->second;
    auto made = std::make_unique<LineLayout>();
    LineLayout &l = *made;
    const TextRange r = lines_->range(line, storage_->length());
    l.start = r.location;
    l.length = std::min(r.length, layoutLimit);
    l.hasLineFeed = line + 1 < lines_->count();

    // Visible pieces of the line: hidden characters take no space.
    QString display;
    auto it = std::upper_bound(hidden_.begin(), hidden_.end(), l.start, [](qint64 o, const TextRange &h) { return o < h.end(); });
    if (it != hidden_.end() && it->location < l.start + l.length) {
        qint64 pos = l.start;
        int disp = 0;
        for (; it != hidden_.end() && it->location < l.start + l.length; ++it) {
            if (it->location > pos) {
                const qint64 n = it->location - pos;
                l.segments.push_back({pos - l.start, disp, int(n)});
                display += storage_->text(TextRange(pos, n));
                disp += int(n);
            }
            pos = std::max(pos, it->end());
        }
        if (pos < l.start + l.length) {
            const qint64 n = l.start + l.length - pos;
            l.segments.push_back({pos - l.start, disp, int(n)});
            display += storage_->text(TextRange(pos, n));
        }
        if (l.segments.empty())
            l.segments.push_back({l.length, 0, 0});
    } else {
        display = storage_->text(TextRange(l.start, l.length));
    }
    l.displayLength = int(display.size());

    l.layout.setText(display);
    l.layout.setFont(font_);
    QTextOption opt;
    opt.setTabStopDistance(spaceWidth_ * std::max(1, tabWidth_));
    opt.setWrapMode(wraps_ ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    l.layout.setTextOption(opt);
    l.layout.setCacheEnabled(true);

    // Colours of this view over the line.
    QList<QTextLayout::FormatRange> formats;
    const qint64 ls = l.start, le = l.start + l.length;
    for (int k = 0; k < 3; ++k) {
        const RunList &runs = runs_[k];
        auto ri = runs.upper_bound(ls);
        if (ri != runs.begin() && std::prev(ri)->second.end > ls)
            --ri;
        for (; ri != runs.end() && ri->first < le; ++ri) {
            const int a = displayIndex(l, std::max(ri->first, ls));
            const int b = displayIndex(l, std::min(ri->second.end, le));
            if (b <= a)
                continue;
            QTextLayout::FormatRange f;
            f.start = a;
            f.length = b - a;
            if (k == int(TemporaryAttribute::Foreground))
                f.format.setForeground(ri->second.value);
            else if (k == int(TemporaryAttribute::Background))
                f.format.setBackground(ri->second.value);
            else {
                f.format.setUnderlineStyle(QTextCharFormat::SingleUnderline);
                f.format.setUnderlineColor(ri->second.value);
            }
            formats.append(f);
        }
    }
    l.layout.setFormats(formats);

    // The pre-edit text of an input method shows at the primary caret without entering the text.
    const qint64 head = sels_.front().head;
    if (!preedit_.isEmpty() && head >= l.start && head <= l.start + l.length) {
        l.layout.setPreeditArea(displayIndex(l, head), preedit_);
        l.preedit = true;
    }

    const qreal leading = (lineHeight_ - QFontMetricsF(font_).height()) / 2;
    l.layout.beginLayout();
    int rows = 0;
    for (;;) {
        QTextLine tl = l.layout.createLine();
        if (!tl.isValid())
            break;
        tl.setLineWidth(wraps_ ? textWidth() : 1e9);
        tl.setPosition(QPointF(0, rows * lineHeight_ + leading));
        l.width = std::max(l.width, tl.naturalTextWidth());
        ++rows;
    }
    l.layout.endLayout();
    l.height = std::max(1, rows) * lineHeight_;
    widest_ = std::max(widest_, l.width + spaceWidth_);
    return *layouts_.emplace(line, std::move(made)).first->second;
}

int BaseTextView::displayIndex(const LineLayout &l, qint64 offset) const
{
    const qint64 rel = std::clamp<qint64>(offset - l.start, 0, l.length);
    if (l.segments.empty())
        return int(rel);
    int result = 0;
    for (const LineLayout::Segment &s : l.segments) {
        if (s.docStart > rel)
            break;
        result = s.displayStart + int(std::min<qint64>(rel - s.docStart, s.length));
    }
    return result;
}

qint64 BaseTextView::documentOffset(const LineLayout &l, int displayIndex) const
{
    const int d = std::clamp(displayIndex, 0, l.displayLength);
    if (l.segments.empty())
        return l.start + d;
    const LineLayout::Segment *hit = &l.segments.front();
    for (const LineLayout::Segment &s : l.segments) {
        if (s.displayStart > d || (s.displayStart == d && s.length == 0 && &s != &l.segments.front()))
            break;
        hit = &s;
        if (d < s.displayStart + s.length)
            break;
    }
    return l.start + hit->docStart + std::min(d - hit->displayStart, hit->length);
}

std::vector<BaseTextView::VisibleLine> BaseTextView::visibleLines() const
{
    std::vector<VisibleLine> out;
    qint64 line = topLine_;
    if (line < 0 || line >= lines_->count())
        return out;
    if (isLineHidden(line))
        line = nextVisibleLine(line);
    qreal y = insetY_;
    const qreal bottom = viewport()->height();
    while (line >= 0 && y < bottom) {
        const LineLayout &l = layoutFor(line);
        out.push_back({line, y, l.height});
        y += l.height;
        line = nextVisibleLine(line);
    }
    return out;
}

qint64 BaseTextView::firstVisibleLine() const { return topLine_; }

QPointF BaseTextView::lineOrigin(const VisibleLine &v) const
{
    return QPointF(insetX_ - (wraps_ ? 0 : horizontalScrollBar()->value()), v.y);
}

int BaseTextView::rowsPerPage() const { return std::max(1, int((viewport()->height() - insetY_) / lineHeight_)); }

void BaseTextView::updateScrollBars()
{
    const qint64 count = visibleLineCount();
    const qint64 max = scrollsPastEnd_ ? count - 1 : count - rowsPerPage();
    QScrollBar *v = verticalScrollBar();
    v->setRange(0, int(std::clamp<qint64>(max, 0, INT_MAX)));
    v->setPageStep(rowsPerPage());
    v->setSingleStep(1);
    QScrollBar *h = horizontalScrollBar();
    if (wraps_) {
        h->setRange(0, 0);
    } else {
        h->setRange(0, std::max(0, int(widest_) + 2 * insetX_ - viewport()->width()));
        h->setPageStep(viewport()->width());
        h->setSingleStep(int(spaceWidth_ * 2));
    }
    topLine_ = lineAtVisibleIndex(v->value());
}

void BaseTextView::scrollContentsBy(int, int)
{
    topLine_ = lineAtVisibleIndex(verticalScrollBar()->value());
    viewport()->update();
    Q_EMIT viewportChanged();
}

void BaseTextView::scrollToLine(qint64 line)
{
    verticalScrollBar()->setValue(int(visibleIndexOf(std::clamp<qint64>(line, 0, lines_->count() - 1))));
    topLine_ = lineAtVisibleIndex(verticalScrollBar()->value());
}

qint64 BaseTextView::offsetAt(const QPointF &point) const
{
    const std::vector<VisibleLine> vis = visibleLines();
    if (vis.empty())
        return 0;
    const VisibleLine *v = &vis.back();
    for (const VisibleLine &c : vis)
        if (point.y() < c.y + c.height) {
            v = &c;
            break;
        }
    const LineLayout &l = layoutFor(v->line);
    const QPointF local = point - lineOrigin(*v);
    QTextLine tl = l.layout.lineAt(0);
    for (int i = 0; i < l.layout.lineCount(); ++i) {
        tl = l.layout.lineAt(i);
        if (local.y() < (i + 1) * lineHeight_)
            break;
    }
    return documentOffset(l, tl.xToCursor(local.x()));
}

std::optional<QRectF> BaseTextView::caretRect(qint64 offset) const
{
    const qint64 line = lineOf(offset);
    for (const VisibleLine &v : visibleLines()) {
        if (v.line != line)
            continue;
        const LineLayout &l = layoutFor(line);
        int d = displayIndex(l, offset);
        if (l.preedit && offset == sels_.front().head)
            d += preeditCursor_;
        const QTextLine tl = l.layout.lineForTextPosition(d);
        if (!tl.isValid())
            return std::nullopt;
        const QPointF o = lineOrigin(v);
        return QRectF(o.x() + tl.cursorToX(d), o.y() + tl.lineNumber() * lineHeight_, 2, lineHeight_);
    }
    return std::nullopt;
}

void BaseTextView::paintText(QPainter &painter, const QRect &clip)
{
    painter.fillRect(clip, background_);
    painter.setPen(foreground_);
    const bool showCarets = caretOn_ && (hasFocus() || !isVisible());
    for (const VisibleLine &v : visibleLines()) {
        if (v.y > clip.bottom() || v.y + v.height < clip.top())
            continue;
        const LineLayout &l = layoutFor(v.line);
        const QPointF origin = lineOrigin(v);
        QList<QTextLayout::FormatRange> selections;
        const qint64 ls = l.start, le = l.start + l.length;
        for (const Selection &s : sels_) {
            const TextRange r = s.range();
            if (r.isEmpty() || r.end() < ls || r.location > le)
                continue;
            const int a = displayIndex(l, std::max(r.location, ls));
            const int b = displayIndex(l, std::min(r.end(), le));
            if (b > a) {
                QTextLayout::FormatRange f;
                f.start = a;
                f.length = b - a;
                f.format.setBackground(selection_);
                selections.append(f);
            }
            if (l.hasLineFeed && r.location <= le && r.end() > le) {
                // The selected line feed: a space-wide mark after the line's text.
                const QTextLine last = l.layout.lineAt(l.layout.lineCount() - 1);
                painter.fillRect(QRectF(origin.x() + last.naturalTextWidth(), origin.y() + (l.layout.lineCount() - 1) * lineHeight_,
                                        spaceWidth_, lineHeight_),
                                 selection_);
            }
        }
        l.layout.draw(&painter, origin, selections);
        if (!showCarets)
            continue;
        for (size_t i = 0; i < sels_.size(); ++i) {
            const qint64 h = sels_[i].head;
            if (h < ls || h > le || (i > 0 && h == sels_[i - 1].head))
                continue;
            if (auto rect = caretRect(h))
                painter.fillRect(*rect, caret_);
        }
    }
    if (widest_ > horizontalScrollBar()->maximum() + viewport()->width() - 2 * insetX_ && !wraps_)
        QMetaObject::invokeMethod(this, [this] { updateScrollBars(); }, Qt::QueuedConnection);
}

void BaseTextView::paintEvent(QPaintEvent *event)
{
    if (layouts_.size() > 4000)
        layouts_.clear();
    QPainter painter(viewport());
    paintText(painter, event->rect());
}

void BaseTextView::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    if (wraps_)
        invalidateLayout();
    updateScrollBars();
    Q_EMIT viewportChanged();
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

// ---------------------------------------------------------------------------------------------
// Movement

qint64 BaseTextView::skipHidden(qint64 pos, bool forward) const
{
    if (auto h = hiddenRangeContaining(pos); h && pos != h->location)
        return forward ? h->end() : h->location;
    return pos;
}

qint64 BaseTextView::nextCharacter(qint64 pos) const
{
    const qint64 len = storage_->length();
    if (pos >= len)
        return len;
    // One grapheme: a surrogate pair or a character with its combining marks stays whole.
    const qint64 from = pos, to = std::min(len, pos + 64);
    const QString window = storage_->text(TextRange::fromBounds(from, to));
    QTextBoundaryFinder f(QTextBoundaryFinder::Grapheme, window);
    f.setPosition(0);
    const qsizetype n = f.toNextBoundary();
    return skipHidden(from + (n > 0 ? n : 1), true);
}

qint64 BaseTextView::previousCharacter(qint64 pos) const
{
    if (pos <= 0)
        return 0;
    const qint64 from = std::max<qint64>(0, pos - 64);
    const QString window = storage_->text(TextRange::fromBounds(from, pos));
    QTextBoundaryFinder f(QTextBoundaryFinder::Grapheme, window);
    f.setPosition(window.size());
    const qsizetype n = f.toPreviousBoundary();
    const qint64 p = from + (n >= 0 ? n : window.size() - 1);
    if (auto h = hiddenRangeContaining(p); h && p > h->location)
        return h->location;
    return p;
}

qint64 BaseTextView::wordRight(qint64 pos) const
{
    icu::BreakIterator *bi = wordBreaker();
    const qint64 len = storage_->length();
    for (int guard = 0; guard < 10000 && pos < len; ++guard) {
        const qint64 line = lineOf(pos);
        const qint64 le = lineEnd(line);
        if (pos >= le) {
            pos = le + 1; // over the line feed, on to the next line's first word
            continue;
        }
        const qint64 we = std::min(le, pos + wordWindow);
        const QString text = storage_->text(TextRange::fromBounds(pos, we));
        if (!bi)
            return we;
        icu::UnicodeString u(false, reinterpret_cast<const UChar *>(text.utf16()), int32_t(text.size()));
        bi->setText(u);
        for (int32_t b = bi->following(0); b != icu::BreakIterator::DONE; b = bi->next())
            if (bi->getRuleStatus() != UBRK_WORD_NONE)
                return pos + b;
        pos = we;
    }
    return std::min(pos, len);
}

qint64 BaseTextView::wordLeft(qint64 pos) const
{
    icu::BreakIterator *bi = wordBreaker();
    for (int guard = 0; guard < 10000 && pos > 0; ++guard) {
        const qint64 line = lineOf(pos);
        const qint64 ls = lineStart(line);
        if (pos <= ls) {
            pos = ls - 1;
            continue;
        }
        const qint64 ws = std::max(ls, pos - wordWindow);
        const QString text = storage_->text(TextRange::fromBounds(ws, pos));
        if (!bi)
            return ws;
        icu::UnicodeString u(false, reinterpret_cast<const UChar *>(text.utf16()), int32_t(text.size()));
        bi->setText(u);
        int32_t found = -1;
        int32_t prev = bi->first();
        for (int32_t b = bi->next(); b != icu::BreakIterator::DONE; b = bi->next()) {
            if (bi->getRuleStatus() != UBRK_WORD_NONE)
                found = prev;
            prev = b;
        }
        if (found >= 0)
            return ws + found;
        pos = ws;
    }
    return std::max<qint64>(pos, 0);
}

TextRange BaseTextView::wordRangeAt(qint64 offset) const
{
    const qint64 len = storage_->length();
    if (len == 0)
        return TextRange(0, 0);
    offset = std::clamp<qint64>(offset, 0, len);
    const qint64 line = lineOf(offset);
    const qint64 ls = lineStart(line), le = lineEnd(line);
    if (ls == le)
        return TextRange(offset, 0);
    if (offset >= le)
        offset = le - 1;
    const qint64 ws = std::max(ls, offset - wordWindow), we = std::min(le, offset + wordWindow);
    const QString text = storage_->text(TextRange::fromBounds(ws, we));
    icu::BreakIterator *bi = wordBreaker();
    if (!bi)
        return TextRange(offset, 1);
    icu::UnicodeString u(false, reinterpret_cast<const UChar *>(text.utf16()), int32_t(text.size()));
    bi->setText(u);
    const int32_t rel = int32_t(offset - ws);
    int32_t e = bi->following(rel);
    int32_t s = bi->preceding(rel + 1);
    if (s == icu::BreakIterator::DONE)
        s = 0;
    if (e == icu::BreakIterator::DONE)
        e = int32_t(text.size());
    return TextRange::fromBounds(ws + s, ws + e);
}

qint64 BaseTextView::verticalMove(qint64 pos, int rows, qreal *goalX) const
{
    qint64 line = lineOf(pos);
    if (isLineHidden(line)) {
        const qint64 next = nextVisibleLine(line);
        line = next >= 0 ? next : std::max<qint64>(0, previousVisibleLine(line));
    }
    const LineLayout *l = &layoutFor(line);
    int d = displayIndex(*l, pos);
    QTextLine tl = l->layout.lineForTextPosition(d);
    int row = tl.isValid() ? tl.lineNumber() : 0;
    if (*goalX < 0)
        *goalX = tl.isValid() ? tl.cursorToX(d) : 0;
    while (rows != 0) {
        if (rows < 0) {
            if (row > 0) {
                --row;
            } else {
                const qint64 prev = previousVisibleLine(line);
                if (prev < 0)
                    return 0;
                line = prev;
                l = &layoutFor(line);
                row = l->layout.lineCount() - 1;
            }
            ++rows;
        } else {
            if (row < l->layout.lineCount() - 1) {
                ++row;
            } else {
                const qint64 next = nextVisibleLine(line);
                if (next < 0)
                    return storage_->length();
                line = next;
                l = &layoutFor(line);
                row = 0;
            }
            --rows;
        }
    }
    const QTextLine target = l->layout.lineAt(std::max(0, row));
    return documentOffset(*l, target.isValid() ? target.xToCursor(*goalX) : 0);
}

qint64 BaseTextView::moved(qint64 pos, Move how, qreal *goalX) const
{
    switch (how) {
    case Move::Left: return previousCharacter(pos);
    case Move::Right: return nextCharacter(pos);
    case Move::WordLeft: return wordLeft(pos);
    case Move::WordRight: return wordRight(pos);
    case Move::Up: return verticalMove(pos, -1, goalX);
    case Move::Down: return verticalMove(pos, 1, goalX);
    case Move::PageUp: return verticalMove(pos, -(rowsPerPage() - 1), goalX);
    case Move::PageDown: return verticalMove(pos, rowsPerPage() - 1, goalX);
    case Move::DocStart: return 0;
    case Move::DocEnd: return storage_->length();
    case Move::LineStart:
    case Move::LineEnd: {
        // The visual row with wrapping, the line without.
        const qint64 line = lineOf(pos);
        const LineLayout &l = layoutFor(line);
        const QTextLine tl = l.layout.lineForTextPosition(displayIndex(l, pos));
        if (!tl.isValid())
            return how == Move::LineStart ? lineStart(line) : lineEnd(line);
        if (how == Move::LineStart)
            return documentOffset(l, tl.textStart());
        const int end = tl.textStart() + tl.textLength();
        const bool lastRow = tl.lineNumber() == l.layout.lineCount() - 1;
        return lastRow ? lineEnd(line) : documentOffset(l, std::max(tl.textStart(), end - 1));
    }
    }
    return pos;
}

void BaseTextView::move(Move how, bool extend)
{
    const bool vertical = how == Move::Up || how == Move::Down || how == Move::PageUp || how == Move::PageDown;
    const int scrollBefore = verticalScrollBar()->value();
    std::vector<Selection> next;
    for (Selection s : sels_) {
        const TextRange r = s.range();
        qreal goal = vertical ? s.goalX : -1;
        qint64 head;
        if (!extend && !r.isEmpty() && (how == Move::Left || how == Move::Right))
            head = how == Move::Left ? r.location : r.end(); // collapse
        else
            head = moved(extend ? s.head : ((how == Move::Up || how == Move::PageUp) ? r.location : (vertical ? r.end() : s.head)), how, &goal);
        next.push_back(Selection{extend ? s.anchor : head, head, vertical ? goal : -1});
    }
    // Carets that met become one.
    std::stable_sort(next.begin(), next.end(), [](const Selection &a, const Selection &b) { return a.range().location < b.range().location; });
    std::vector<Selection> merged;
    for (const Selection &s : next) {
        if (!merged.empty()) {
            Selection &m = merged.back();
            const TextRange a = m.range(), b = s.range();
            if (b.location < a.end() || b == a) {
                const TextRange u = a.united(b);
                const bool forward = s.head >= s.anchor;
                m.anchor = forward ? u.location : u.end();
                m.head = forward ? u.end() : u.location;
                continue;
            }
        }
        merged.push_back(s);
    }
    setSelections(std::move(merged));
    if (how == Move::PageUp || how == Move::PageDown) {
        const int rows = rowsPerPage() - 1;
        verticalScrollBar()->setValue(scrollBefore + (how == Move::PageUp ? -rows : rows));
    }
    ensureCaretVisible();
}

// ---------------------------------------------------------------------------------------------
// Keyboard and input methods

bool BaseTextView::event(QEvent *event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        // Editing and movement keys belong to the text, not to window shortcuts.
        auto *ke = static_cast<QKeyEvent *>(event);
        const char *sel = selectorFor(ke);
        const bool typed = !ke->text().isEmpty() && ke->text().at(0).isPrint()
                           && !(ke->modifiers() & (Qt::ControlModifier | Qt::MetaModifier));
        const bool standard = sel && (ke->modifiers() & Qt::ControlModifier) && QByteArray(sel).indexOf("move") != 0
                              && QByteArray(sel).indexOf("delete") != 0 && QByteArray(sel).indexOf("scroll") != 0;
        if ((sel && !standard) || typed) {
            event->accept();
            return true;
        }
    }
    if (event->type() == QEvent::KeyPress) {
        auto *ke = static_cast<QKeyEvent *>(event);
        if ((ke->key() == Qt::Key_Tab || ke->key() == Qt::Key_Backtab) && !(ke->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
            keyPressEvent(ke); // Tab is text here, not a focus move
            return true;
        }
    }
    return QAbstractScrollArea::event(event);
}

void BaseTextView::keyPressEvent(QKeyEvent *event)
{
    if (const char *sel = selectorFor(event)) {
        doCommand(QString::fromLatin1(sel));
        event->accept();
        return;
    }
    const QString text = event->text();
    if (!text.isEmpty() && !(event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))) {
        bool printable = true;
        for (QChar c : text)
            printable = printable && (c.isPrint() || c.isSurrogate());
        if (printable) {
            insertText(text);
            event->accept();
            return;
        }
    }
    event->ignore();
}

void BaseTextView::inputMethodEvent(QInputMethodEvent *event)
{
    const QString commit = event->commitString();
    if (!commit.isEmpty() || event->replacementLength() > 0) {
        const qint64 head = sels_.front().head;
        preedit_.clear();
        if (event->replacementLength() > 0 || event->replacementStart() != 0) {
            const qint64 s = head + event->replacementStart();
            insertText(commit, TextRange(s, event->replacementLength()).clamped(storage_->length()));
        } else {
            insertText(commit);
        }
    }
    preedit_ = event->preeditString();
    preeditCursor_ = int(preedit_.size());
    for (const QInputMethodEvent::Attribute &a : event->attributes())
        if (a.type == QInputMethodEvent::Cursor)
            preeditCursor_ = std::clamp(a.start, 0, int(preedit_.size()));
    invalidateLayout();
    viewport()->update();
    event->accept();
}

QVariant BaseTextView::inputMethodQuery(Qt::InputMethodQuery query) const
{
    const Selection &p = sels_.front();
    const qint64 line = lineOf(p.head);
    const qint64 ls = lineStart(line);
    switch (query) {
    case Qt::ImEnabled: return isEditable();
    case Qt::ImFont: return font_;
    case Qt::ImCursorRectangle: {
        const QRectF r = caretRect(p.head).value_or(QRectF(insetX_, insetY_, 2, lineHeight_));
        return r.translated(viewport()->pos());
    }
    case Qt::ImCursorPosition: return int(std::min<qint64>(p.head - ls, layoutLimit));
    case Qt::ImAnchorPosition: return int(std::clamp<qint64>(p.anchor - ls, 0, layoutLimit));
    case Qt::ImSurroundingText: return storage_->text(TextRange(ls, std::min(lineEnd(line) - ls, layoutLimit)));
    case Qt::ImCurrentSelection: return storage_->text(p.range());
    case Qt::ImHints: return int(Qt::ImhMultiLine | Qt::ImhNoAutoUppercase);
    default: return QAbstractScrollArea::inputMethodQuery(query);
    }
}

void BaseTextView::focusInEvent(QFocusEvent *event)
{
    caretOn_ = true;
    if (blink_.interval() > 0)
        blink_.start();
    viewport()->update();
    QAbstractScrollArea::focusInEvent(event);
}

void BaseTextView::focusOutEvent(QFocusEvent *event)
{
    blink_.stop();
    viewport()->update();
    QAbstractScrollArea::focusOutEvent(event);
}

// ---------------------------------------------------------------------------------------------
// Mouse

void BaseTextView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    setFocus(Qt::MouseFocusReason);
    const QPointF p = event->position();
    const qint64 now = qint64(event->timestamp());
    const bool near = (p - lastClickPoint_).manhattanLength() < QApplication::startDragDistance() * 2;
    clickCount_ = (clickCount_ == 2 && near && now - lastClickTime_ < QApplication::doubleClickInterval()) ? 3 : 1;
    lastClickPoint_ = p;
    lastClickTime_ = now;
    const qint64 pos = offsetAt(p);
    dragging_ = true;
    if (clickCount_ == 3) {
        const qint64 line = lineOf(pos);
        const qint64 end = line + 1 < lines_->count() ? lineStart(line + 1) : storage_->length();
        dragOrigin_ = TextRange::fromBounds(lineStart(line), end);
        setSelections({Selection{dragOrigin_.location, dragOrigin_.end(), -1}});
    } else if (event->modifiers() & Qt::ShiftModifier) {
        const Selection primary = sels_.front();
        dragOrigin_ = TextRange(primary.anchor, 0);
        setSelections({Selection{primary.anchor, pos, -1}});
    } else {
        dragOrigin_ = TextRange(pos, 0);
        setSelections({Selection{pos, pos, -1}});
    }
}

void BaseTextView::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mouseDoubleClickEvent(event);
        return;
    }
    clickCount_ = 2;
    lastClickPoint_ = event->position();
    lastClickTime_ = qint64(event->timestamp());
    dragging_ = true;
    dragOrigin_ = wordRangeAt(offsetAt(event->position()));
    setSelections({Selection{dragOrigin_.location, dragOrigin_.end(), -1}});
}

void BaseTextView::extendDragTo(const QPointF &point)
{
    const qint64 pos = offsetAt(point);
    TextRange piece(pos, 0);
    if (clickCount_ == 2) {
        piece = wordRangeAt(pos);
    } else if (clickCount_ == 3) {
        const qint64 line = lineOf(pos);
        piece = TextRange::fromBounds(lineStart(line), line + 1 < lines_->count() ? lineStart(line + 1) : storage_->length());
    }
    Selection s;
    if (piece.location < dragOrigin_.location) {
        s = Selection{dragOrigin_.end(), piece.location, -1};
    } else {
        s = Selection{dragOrigin_.location, std::max(piece.end(), dragOrigin_.end()), -1};
    }
    setSelections({s});
}

void BaseTextView::mouseMoveEvent(QMouseEvent *event)
{
    if (!dragging_ || !(event->buttons() & Qt::LeftButton)) {
        QAbstractScrollArea::mouseMoveEvent(event);
        return;
    }
    dragPoint_ = event->position();
    extendDragTo(dragPoint_);
    const bool outside = dragPoint_.y() < 0 || dragPoint_.y() > viewport()->height();
    if (outside && !autoScroll_.isActive())
        autoScroll_.start();
    else if (!outside)
        autoScroll_.stop();
}

void BaseTextView::autoScroll()
{
    if (!dragging_) {
        autoScroll_.stop();
        return;
    }
    QScrollBar *v = verticalScrollBar();
    if (dragPoint_.y() < 0)
        v->setValue(v->value() - 1);
    else if (dragPoint_.y() > viewport()->height())
        v->setValue(v->value() + 1);
    extendDragTo(QPointF(dragPoint_.x(), std::clamp<qreal>(dragPoint_.y(), 0, viewport()->height() - 1)));
}

void BaseTextView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        dragging_ = false;
        autoScroll_.stop();
        // Clicking must not leave a drag flag behind that marks later selections "still selecting".
        setSelections(sels_);
    }
    QAbstractScrollArea::mouseReleaseEvent(event);
}


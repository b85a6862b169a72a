/*
 * Keeps the view's selections and carets, moves them, scrolls to them and offers them as the
 * primary selection. Movement computes a new head for each selection and passes the results
 * through setSelections to setSelectedRanges, which normalizes them, replaces sels_, updates the
 * undo and typing state and announces the change. sels_ is left sorted by location, without
 * overlaps and with at least one entry, and the binary searches and calls to front() here depend
 * on that. Announcing a change queues an offer to the clipboard, while followPrimarySelection
 * keeps an existing offer in step with edits.
 */
#include "Editor/BaseTextView.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QScrollBar>
#include <QTextBoundaryFinder>

#include <unicode/brkiter.h>
#include <unicode/rbbi.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <utility>

#include "Editor/BaseTextViewLayout.h"
#include "Editor/ClipboardText.h"
#include "Platform/ReleaseElsewhere.h"
#include "Syntax/LineIndex.h"
#include "Text/TextSnapshot.h"
#include "Text/TextStorage.h"

using namespace BaseTextViewDetail;

namespace {

// From this many units on, the primary selection shares the text's pieces rather than copying
// them; a shorter one is copied, so that it keeps no buffer of the text alive (a word selected
// in a file as opened would hold all of its text).
constexpr qint64 sharedPrimaryUnits = 64 * 1024;

// One iterator per thread, made on first use; null when ICU cannot create it, so callers need a
// fallback. It refers to the text of the last setText, which is a local of the caller, so each use
// must set its own text first.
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

} // namespace

namespace BaseTextViewDetail {

// Ranges that only touch stay apart: 0 to 3 and 3 to 5 remain two, while 0 to 3 and 2 to 6 become
// 0 to 6. A caret at 3 joins a range starting at 3, but not one ending there.
TextRanges normalized(TextRanges ranges, qint64 length)
{
    for (TextRange &r : ranges)
        r = r.clamped(length);
    sortByLocation(ranges);
    TextRanges out;
    out.reserve(ranges.size());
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

} // namespace BaseTextViewDetail

// ---------------------------------------------------------------------------------------------
// Selection

TextRanges BaseTextView::selectedRanges() const
{
    // Asked in the middle of a batch: the replacements so far are mapped first.
    const_cast<BaseTextView *>(this)->onBatchEnded();
    TextRanges out;
    out.reserve(qsizetype(sels_.size()));
    for (const Selection &s : sels_)
        out.append(s.range());
    return out;
}

// Returns a half-open pair of indexes into sels_, counting selections that touch either bound. For
// 0 to 2, a caret at 5 and 9 to 12, asking for 5 to 9 gives {1, 3}. Both searches need locations
// and ends in ascending order. Replacements of a running batch are not mapped here, unlike in
// selectedRangesMeeting.
std::pair<size_t, size_t> BaseTextView::selectionsMeeting(qint64 from, qint64 to) const
{
    const auto first = std::partition_point(sels_.begin(), sels_.end(), [from](const Selection &s) { return s.range().end() < from; });
    const auto last = std::partition_point(first, sels_.end(), [to](const Selection &s) { return s.range().location <= to; });
    return {size_t(first - sels_.begin()), size_t(last - sels_.begin())};
}

TextRanges BaseTextView::selectedRangesMeeting(qint64 from, qint64 to) const
{
    const_cast<BaseTextView *>(this)->onBatchEnded();
    const auto [first, last] = selectionsMeeting(from, to);
    TextRanges out;
    out.reserve(qsizetype(last - first));
    for (size_t i = first; i < last; ++i)
        out.append(sels_[i].range());
    return out;
}

// The first selection in document order, which need not be the one made last.
TextRange BaseTextView::selectedRange() const
{
    const_cast<BaseTextView *>(this)->onBatchEnded();
    return sels_.front().range();
}

// The ranges alone cannot carry direction or goal column, so the full selections travel beside
// them in pendingSelections_. Both members are reset afterwards, so that a later plain
// setSelectedRanges does not pick them up.
void BaseTextView::setSelections(std::vector<Selection> sels, bool fromTyping)
{
    TextRanges ranges;
    ranges.reserve(qsizetype(sels.size()));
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
    onBatchEnded(); // the new ranges are in the current text: earlier replacements map no more
    TextRanges norm = normalized(ranges, storage_->length());
    // A lone caret never rests in hidden text: moving forward it goes past the hidden span,
    // moving back to the unit before it.
    if (norm.size() == 1 && norm.front().isEmpty() && !hidden_.empty()) {
        // Direction is judged against the start of the first old selection. With 10 to 20 hidden,
        // a caret set to 12 goes to 20 when coming from 9, and to 9 when coming from 20.
        const qint64 caret = norm.front().location;
        if (const std::optional<TextRange> h = hiddenRangeContaining(caret))
            norm.front().location = caret < sels_.front().range().location ? std::max<qint64>(h->location - 1, 0) : h->end();
    }
    std::vector<Selection> next;
    // The pending selections are used only if, clamped and sorted, their ranges equal the
    // normalized ones. Any merge or shift out of hidden text drops them all, and the fallback
    // below puts each anchor at the start and each head at the end: a selection from 8 back to 3
    // would then have its head at 8.
    if (pendingSelections_) {
        next.reserve(pendingSelections_->size());
        for (const Selection &s : *pendingSelections_) {
            Selection c = s;
            c.anchor = std::clamp<qint64>(c.anchor, 0, storage_->length());
            c.head = std::clamp<qint64>(c.head, 0, storage_->length());
            next.push_back(c);
        }
        const auto before = [](const Selection &a, const Selection &b) { return a.range().location < b.range().location; };
        if (!std::is_sorted(next.begin(), next.end(), before))
            std::stable_sort(next.begin(), next.end(), before);
        TextRanges got;
        got.reserve(qsizetype(next.size()));
        for (const Selection &s : next)
            got.append(s.range());
        if (got != norm)
            next.clear();
    }
    if (next.empty()) {
        next.reserve(size_t(norm.size()));
        for (const TextRange &r : norm)
            next.push_back(Selection{r.location, r.end(), -1});
    }
    sels_ = std::move(next);

    // The first selection set after an edit is stored with that edit's undo step; zeroing the step
    // keeps later caret moves out of it.
    if (stepAwaitingSelection_ && undo_) {
        undo_->appendToStep(stepAwaitingSelection_, selectionMarker(norm, false));
        stepAwaitingSelection_ = 0;
    }
    // Records which change this selection came from and where typing left it; a selection set any
    // other way clears the step.
    if (settingTypingSelection_) {
        typingStep_ = lastChangeStep_;
        typingSelection_ = norm;
    } else {
        typingStep_ = 0;
    }
    // Turned on and the timer restarted, so a caret that moves is shown for a full interval
    // instead of vanishing mid-blink.
    caretOn_ = true;
    if (blink_.interval() > 0 && hasFocus())
        blink_.start();
    if (!preedit_.isEmpty())
        invalidateLayout();
    viewport()->update();
    announceSelection(norm);
}

// Compares ranges, not directions: swapping anchor and head of the same range emits nothing.
// announced_ is updated before the signal, so a slot that sets the same ranges again does not
// cause another one.
void BaseTextView::announceSelection(const TextRanges &ranges)
{
    if (ranges == announced_)
        return;
    announced_ = ranges;
    offerPrimarySelectionSoon();
    Q_EMIT selectionChanged();
}

// Many changes in one turn of the event loop, as in a drag, lead to one offer. The flag is cleared
// before offering, so a change arriving after that can queue another.
void BaseTextView::offerPrimarySelectionSoon()
{
    if (primaryPending_ || !QGuiApplication::clipboard()->supportsSelection())
        return;
    primaryPending_ = true;
    QMetaObject::invokeMethod(this, [this] {
        primaryPending_ = false;
        offerPrimarySelection();
    }, Qt::QueuedConnection);
}

void BaseTextView::offerPrimarySelection()
{
    // Only the user's own selection, in the view they work in; a caret alone leaves the
    // selection as it was, as in other programs.
    if (!hasFocus() || !storageAlive_)
        return;
    putPrimarySelection();
}

// Returns false and leaves the clipboard untouched when there are only carets; callers decide what
// becomes of the old offer.
bool BaseTextView::putPrimarySelection()
{
    std::vector<TextRange> ranges;
    for (const Selection &s : sels_)
        if (!s.range().isEmpty())
            ranges.push_back(s.range());
    if (ranges.empty())
        return false;
    TextSnapshot units = ClipboardText::joined(storage_->content(), ranges);
    const bool shares = units.length() >= sharedPrimaryUnits;
    // Going through a string gives the short text a buffer of its own. At 65536 units and above,
    // the snapshot is kept as it is.
    if (!shares)
        units = TextSnapshot(units.toString());
    // The clipboard takes ownership of this object and may delete it when the selection changes
    // hands, so the two members only watch it. sharedPrimary_ is set just for an offer that holds
    // on to the document's text.
    auto *offered = new ClipboardText(std::move(units));
    QGuiApplication::clipboard()->setMimeData(offered, QClipboard::Selection);
    sharedPrimary_ = shares ? offered : nullptr;
    offeredPrimary_ = offered;
    return true;
}

// Takes back an offer that shares the text, provided the clipboard still holds this very object; a
// short copy is left in place.
void BaseTextView::withdrawPrimarySelection()
{
    const auto *held = qobject_cast<const ClipboardText *>(sharedPrimary_.data());
    if (!held || QCoreApplication::closingDown())
        return;
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (clipboard->mimeData(QClipboard::Selection) != held)
        return;
    // It may be the last hold on that text: it goes elsewhere, not here.
    TextSnapshot units = held->units();
    // The units were taken out first, because clearing the clipboard can delete the object that
    // held points to.
    sharedPrimary_ = nullptr;
    clipboard->clear(QClipboard::Selection);
    ReleaseElsewhere::release(std::move(units));
}

// Works in two steps. At once, a shared offer is replaced by what is selected now, or cleared and
// noted in primaryLetGo_; then a queued call offers the final selection. Unlike
// offerPrimarySelection, it does not ask for focus.
void BaseTextView::followPrimarySelection()
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    // A short offer is a copy of its own: it keeps nothing alive, but what is selected after the
    // edit (the same ranges over a converted text, say) is what a middle click should paste.
    const auto stillOffered = [this, clipboard] {
        return offeredPrimary_ && clipboard->mimeData(QClipboard::Selection) == offeredPrimary_.data();
    };
    if (!sharedPrimary_ && !primaryLetGo_ && !stillOffered())
        return;
    // At once, so that a text the edit replaced is not kept for the rest of this turn beside the
    // new one: what is selected now is offered, or, with nothing selected (the selection may be
    // set only once the edit is in), the offer goes and the selection is owed.
    if (const auto *held = qobject_cast<const ClipboardText *>(sharedPrimary_.data())) {
        // Another owner has taken the primary selection since, so there is nothing of this view's
        // to replace or clear.
        if (clipboard->mimeData(QClipboard::Selection) != held) {
            sharedPrimary_ = nullptr;
        } else {
            // It may be the last hold on that text: it goes elsewhere, not here.
            TextSnapshot units = held->units();
            if (!putPrimarySelection()) {
                sharedPrimary_ = nullptr;
                primaryLetGo_ = true;
                clipboard->clear(QClipboard::Selection);
            }
            ReleaseElsewhere::release(std::move(units));
        }
    }
    // One queued call serves several edits in the same turn, as it reads the selection when it
    // runs.
    if ((!sharedPrimary_ && !primaryLetGo_ && !stillOffered()) || primaryFollowPending_)
        return;
    // On a later turn, once the edit's own selection is set: that is offered, or nothing.
    primaryFollowPending_ = true;
    QMetaObject::invokeMethod(this, [this, stillOffered] {
        primaryFollowPending_ = false;
        // An owed offer is made even though the clipboard holds nothing of this view's any more;
        // taking the flag here means it is honoured once.
        const bool owed = std::exchange(primaryLetGo_, false);
        QClipboard *clipboard = QGuiApplication::clipboard();
        if (sharedPrimary_ && clipboard->mimeData(QClipboard::Selection) != sharedPrimary_.data())
            sharedPrimary_ = nullptr; // someone else's since
        if (!storageAlive_ || (!sharedPrimary_ && !owed && !stillOffered()))
            return;
        if (!putPrimarySelection()) {
            // A caret alone: a short copy stays as it was; a shared text goes.
            offeredPrimary_ = nullptr;
            if (sharedPrimary_) {
                sharedPrimary_ = nullptr;
                clipboard->clear(QClipboard::Selection);
            }
        }
    }, Qt::QueuedConnection);
}

// Holds nest: the scroll happens when the last one is released, and goes to the latest range asked
// for. heldScroll_ is emptied before the call, and a release without a hold does nothing.
void BaseTextView::releaseScrolling()
{
    if (scrollHolds_ == 0 || --scrollHolds_ > 0 || !heldScroll_)
        return;
    scrollRangeToVisible(*std::exchange(heldScroll_, std::nullopt));
}

// Scrolls no further than needed to show the start of the range; its length plays no part. A start
// inside a hidden line scrolls nothing.
void BaseTextView::scrollRangeToVisible(TextRange range)
{
    if (scrollHolds_ > 0) {
        heldScroll_ = range;
        return;
    }
    const qint64 pos = std::clamp<qint64>(range.location, 0, storage_->length());
    const qint64 line = lineOf(pos);
    if (isLineHidden(line))
        return;
    const Row caret = rowAt(line, pos);
    const Row top = topRow();
    // A row above the screen becomes the top row.
    if (rowBefore(caret, top)) {
        setTop(line, rowStart(caret));
    } else {
        // The highest top from which the caret's row still fits on the screen.
        const qreal room = viewport()->height() - insetY_;
        // Walks up from the caret's row while whole rows fit. With room for 100 and rows of 30,
        // used goes 30, 60, 90 and stops, so the caret's row ends up third from the top.
        qreal used = lineHeight_;
        Row first = caret;
        while (const auto prev = previousRow(first)) {
            if (used + lineHeight_ > room)
                break;
            used += lineHeight_;
            first = *prev;
        }
        // If the current top is not before this row, the caret's row already fits on the screen
        // and nothing moves.
        if (rowBefore(top, first))
            setTop(first.line, rowStart(first));
    }
    if (!wraps_) {
        const qreal x = contentX(pieceAt(line, pos), pos);
        if (x > horizontalScrollBar()->maximum())
            updateScrollBars(); // the line may be wider than any laid out so far
        const qreal left = horizontalScrollBar()->value();
        // A caret outside the width is brought in with a quarter of the width to spare. With width
        // 800 and left 0, x 1000 scrolls to 1000 - 800 + 200 = 400, which puts the caret 600 from
        // the left.
        const qreal width = viewport()->width() - 2 * insetX_;
        if (x < left)
            horizontalScrollBar()->setValue(int(std::clamp<qreal>(x - width / 4, 0, INT_MAX)));
        else if (x > left + width)
            horizontalScrollBar()->setValue(int(std::clamp<qreal>(x - width + width / 4, 0, INT_MAX)));
    }
}

void BaseTextView::ensureCaretVisible()
{
    // Uses the head, not the range's start, so that extending a selection follows the end that
    // moves.
    const Selection &p = sels_.front();
    scrollRangeToVisible(TextRange(p.head, 0));
}

// ---------------------------------------------------------------------------------------------
// Movement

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
    // An "e" with a combining accent at 10 leads to 12. If no boundary is found, one unit is still
    // crossed, so the caret cannot get stuck.
    return from + (n > 0 ? n : 1);
}

qint64 BaseTextView::previousCharacter(qint64 pos) const
{
    if (pos <= 0)
        return 0;
    // Only the 64 units before the caret are read, so the cost does not grow with the line.
    const qint64 from = std::max<qint64>(0, pos - 64);
    const QString window = storage_->text(TextRange::fromBounds(from, pos));
    QTextBoundaryFinder f(QTextBoundaryFinder::Grapheme, window);
    f.setPosition(window.size());
    const qsizetype n = f.toPreviousBoundary();
    return from + (n >= 0 ? n : window.size() - 1);
}

// Goes to the end of the next word. In "foo bar", 0 leads to 3, and 3 leads to 7, because the
// space between is a segment with status UBRK_WORD_NONE and is passed over.
qint64 BaseTextView::wordRight(qint64 pos) const
{
    icu::BreakIterator *bi = wordBreaker();
    const qint64 len = storage_->length();
    // Each turn crosses a line feed or a window without words, so the guard limits the work over
    // long blank stretches; when it runs out, the position reached so far is the answer.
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
        // This constructor aliases the QString's buffer without copying it, so text has to outlive
        // the use of the iterator.
        icu::UnicodeString u(false, reinterpret_cast<const UChar *>(text.utf16()), int32_t(text.size()));
        bi->setText(u);
        for (int32_t b = bi->following(0); b != icu::BreakIterator::DONE; b = bi->next())
            if (bi->getRuleStatus() != UBRK_WORD_NONE)
                return pos + b;
        pos = we;
    }
    return std::min(pos, len);
}

// Goes to the start of the last word before the caret: in "foo bar", 7 leads to 4 and 4 leads to
// 0. ICU is run forwards over the window and the last word seen wins.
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
            // The rule status describes the segment that ends at b, so the word's start is the
            // boundary before it.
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

// Gives the segment around the offset whatever its kind, so on a space it is the space and not a
// word. An empty line gives an empty range.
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
    // At the line's end the last character is taken, so the range never includes the line feed.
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
    // Asking from rel + 1 lets a boundary at rel itself count as the start. In "foo bar", offset 4
    // gives 4 to 7 and offset 3 gives 3 to 4.
    int32_t s = bi->preceding(rel + 1);
    if (s == icu::BreakIterator::DONE)
        s = 0;
    if (e == icu::BreakIterator::DONE)
        e = int32_t(text.size());
    return TextRange::fromBounds(ws + s, ws + e);
}

// A negative *goalX means no goal yet: it is filled from the starting position and handed back, so
// that repeated moves return to the same column after passing a short line. Running out of rows
// ends at the start or end of the document.
qint64 BaseTextView::verticalMove(qint64 pos, int rows, qreal *goalX) const
{
    qint64 line = lineOf(pos);
    // From a hidden line the move starts at the beginning of the next visible line, or of the
    // previous one when none follows.
    if (isLineHidden(line)) {
        const qint64 next = nextVisibleLine(line);
        line = next >= 0 ? next : std::max<qint64>(0, previousVisibleLine(line));
        pos = lineStart(line);
    }
    if (*goalX < 0)
        *goalX = contentX(pieceAt(line, pos), pos);
    Row row = rowAt(line, pos);
    for (; rows < 0; ++rows) {
        const auto prev = previousRow(row);
        if (!prev)
            return 0;
        row = *prev;
    }
    for (; rows > 0; --rows) {
        const auto next = nextRow(row);
        if (!next)
            return storage_->length();
        row = *next;
    }
    // Wrapped, the row names its slice; unwrapped, the goal x decides which piece of a long line
    // is needed. The x is then made relative to that piece.
    const LineLayout &l = wraps_ ? piece(row.line, row.slice) : pieceForX(row.line, *goalX);
    const QTextLine target = l.layout.lineAt(std::clamp(row.row, 0, l.rows() - 1));
    return documentOffset(l, target.isValid() ? target.xToCursor(*goalX - l.x) : 0);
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
    // A page moves one row less than fits, so one row of the old page stays in sight.
    case Move::PageUp: return verticalMove(pos, -(rowsPerPage() - 1), goalX);
    case Move::PageDown: return verticalMove(pos, rowsPerPage() - 1, goalX);
    case Move::DocStart: return 0;
    case Move::DocEnd: return storage_->length();
    case Move::LineStart:
    case Move::LineEnd: {
        // The visual row with wrapping, the line without.
        const qint64 line = lineOf(pos);
        if (!wraps_) {
            if (how == Move::LineEnd)
                return lineEnd(line);
            const LineLayout &first = piece(line, 0);
            return documentOffset(first, 0);
        }
        const LineLayout &l = pieceAt(line, pos);
        const QTextLine tl = l.layout.lineForTextPosition(displayIndex(l, pos));
        if (!tl.isValid())
            return how == Move::LineStart ? lineStart(line) : lineEnd(line);
        if (how == Move::LineStart)
            return documentOffset(l, tl.textStart());
        // The offset at a wrapped row's end is also the start of the next row, so End stops one
        // short: a row of 40 from 0 gives 39. The last row of the line has no such clash and goes
        // to the line's end.
        const int end = tl.textStart() + tl.textLength();
        const bool lastRow = tl.lineNumber() == l.layout.lineCount() - 1 && l.endsLine();
        return lastRow ? lineEnd(line) : documentOffset(l, std::max(tl.textStart(), end - 1));
    }
    }
    return pos;
}

void BaseTextView::move(Move how, bool extend)
{
    const bool vertical = how == Move::Up || how == Move::Down || how == Move::PageUp || how == Move::PageDown;
    std::vector<Selection> next;
    for (Selection s : sels_) {
        const TextRange r = s.range();
        // The goal column survives from one vertical move to the next; any other move resets it to
        // -1.
        qreal goal = vertical ? s.goalX : -1;
        qint64 head;
        // With 3 to 8 selected and no extending, Left gives 3 and Right gives 8 without a further
        // step. Up and PageUp start from 3, Down and PageDown from 8, and the rest from the head.
        // When extending, the head moves and the anchor stays.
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
            // Merged here, before setSelections, so that the direction survives: left to
            // normalized, a merge would drop the directions of all selections. The later
            // selection's direction wins, so 0 to 5 and 4 to 9, both forward, become anchor 0 and
            // head 9.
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
    // The view scrolls by as many rows as the caret moved, which keeps the caret at about the same
    // height; the call after it corrects what is left.
    if (how == Move::PageUp || how == Move::PageDown) {
        const int rows = rowsPerPage() - 1;
        scrollByRows(how == Move::PageUp ? -rows : rows);
    }
    ensureCaretVisible();
}

/*
 * Keeps a document's selections up to date while no editor shows it, and brackets changes made
 * meanwhile in one undo group and one storage batch. The storage's replaced signal drives
 * follow(), which shifts the stored ranges; readers get copies clamped to the current text. The
 * document is held weakly, so each use locks it first and copes with its being gone.
 */
#include "Editor/ParkedTextView.h"

#include <algorithm>
#include <utility>

#include "Editor/EditorDocument.h"

ParkedTextView::ParkedTextView(const std::shared_ptr<EditorDocument> &document, TextRanges selection, qint64 firstLine)
    : document_(document), selection_(std::move(selection)), firstLine_(std::max<qint64>(firstLine, 0))
{
    // The list is never left empty, because selectedRange() takes its first element unchecked.
    if (selection_.isEmpty())
        selection_.append(TextRange(0, 0));
    edits_ = connect(&document->storage(), &TextStorage::replaced, this,
                     [this](qint64 location, qint64 removed, qint64 inserted) { follow(location, removed, inserted); });
}

ParkedTextView::~ParkedTextView()
{
    // A change left open would hold the storage's batch and the undo group for good.
    if (changeOpen_)
        didChangeText();
}

TextStorage *ParkedTextView::textStorage() const
{
    const auto doc = document_.lock();
    return doc ? &doc->storage() : nullptr;
}

bool ParkedTextView::shouldChangeText(TextRange, const QString &)
{
    const auto doc = document_.lock();
    if (!doc)
        return false;
    // A further call before didChangeText() joins the open change; opening again would leave a
    // group without its end.
    if (changeOpen_)
        return true;
    changeOpen_ = true;
    doc->undoManager().beginUndoGrouping();
    doc->storage().beginEditing();
    return true;
}

void ParkedTextView::didChangeText()
{
    // Clearing the flag first makes an unmatched call do nothing. The batch then closes before the
    // group, the reverse of the opening order.
    if (!std::exchange(changeOpen_, false))
        return;
    if (const auto doc = document_.lock()) {
        doc->storage().endEditing();
        doc->undoManager().endUndoGrouping();
    }
}

void ParkedTextView::follow(qint64 location, qint64 removed, qint64 inserted)
{
    const qint64 end = location + removed;
    // Replacing 3 units at 5 with 5 moves an offset of 10 to 12. Replacing 10 units at 10 with 4
    // pulls 15 back to 14. An insertion exactly at an offset leaves it in front of the new text.
    const auto moved = [&](qint64 at) {
        if (at <= location)
            return at;
        if (at >= end)
            return at + inserted - removed;
        return std::min(at, location + inserted); // inside what was replaced: where it was, within what came
    };
    for (TextRange &range : selection_) {
        const qint64 from = moved(range.location), to = moved(range.end());
        range = TextRange(from, std::max<qint64>(to - from, 0));
    }
}

TextRanges ParkedTextView::selectedRanges() const
{
    const auto doc = document_.lock();
    // With the document gone the length is 0, so every range collapses to an empty one at 0.
    const qint64 length = doc ? doc->storage().length() : 0;
    TextRanges ranges;
    ranges.reserve(selection_.size());
    for (const TextRange &range : selection_) {
        const qint64 at = std::clamp<qint64>(range.location, 0, length);
        ranges.append(TextRange(at, std::clamp<qint64>(range.length, 0, length - at)));
    }
    return ranges;
}

TextRange ParkedTextView::selectedRange() const
{
    return selectedRanges().constFirst();
}

void ParkedTextView::setSelectedRange(TextRange range)
{
    selection_ = TextRanges{range};
}

void ParkedTextView::setSelectedRanges(const TextRanges &ranges)
{
    selection_ = ranges.isEmpty() ? TextRanges{TextRange(0, 0)} : ranges;
}

#include "Editor/BaseTextView.h"

#include <vector>

#include "Editor/BaseTextViewLayout.h"
#include "Text/TextStorage.h"

using namespace BaseTextViewDetail;

// Colours this view lays over its text (syntax colours, highlights, underlines), as runs
// that follow the text through edits (ColourRuns).

void BaseTextView::addTemporaryAttribute(TemporaryAttribute kind, const QColor &value, TextRange range)
{
    onBatchEnded(); // ranges are in the current text
    const TextRange r = range.clamped(storage_->length());
    runs_[int(kind)].set(r, value);
    invalidateLayoutIn(r);
    updateRange(r);
}

void BaseTextView::removeTemporaryAttribute(TemporaryAttribute kind, TextRange range)
{
    onBatchEnded(); // ranges are in the current text
    const TextRange r = range.clamped(storage_->length());
    runs_[int(kind)].set(r, std::nullopt);
    invalidateLayoutIn(r);
    updateRange(r);
}

void BaseTextView::setTemporaryAttributes(TemporaryAttribute kind, TextRange range,
                                          const std::vector<std::pair<TextRange, QColor>> &runs)
{
    // A recolouring mostly repeats the colours already there (the screen refreshed after a
    // scroll): only the lines between the first and the last difference lose their layout.
    const TextRange changed = runs_[int(kind)].replace(range.clamped(storage_->length()), runs);
    if (changed.isEmpty())
        return;
    invalidateLayoutIn(changed);
    updateRange(changed);
}

void BaseTextView::keepTemporaryAttributesWithin(TemporaryAttribute kind, const TextRanges &ranges)
{
    // What goes lies off screen: the layouts cached there keep the colours they were made with.
    runs_[int(kind)].keepWithin(ranges);
}

const TextRanges &BaseTextView::temporaryAttributesKeptWithin(TemporaryAttribute kind)
{
    onBatchEnded(); // in the current text
    return runs_[int(kind)].keptWithin();
}

void BaseTextView::forgetTemporaryAttributesKeptIn(TemporaryAttribute kind, TextRange range)
{
    onBatchEnded(); // in the current text
    runs_[int(kind)].unkeep(range);
}

void BaseTextView::removeAllTemporaryAttributes()
{
    onBatchEnded(); // ranges are in the current text
    for (ColourRuns &r : runs_)
        r.clear();
    invalidateLayout();
    viewport()->update();
}

std::optional<QColor> BaseTextView::temporaryAttribute(TemporaryAttribute kind, qint64 offset) const
{
    return runs_[int(kind)].at(offset);
}

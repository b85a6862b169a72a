#include "Text/TextStorage.h"

#include <cstring>

#include "Text/UndoManager.h"

namespace {
constexpr qint64 appendCapacity = 64 * 1024;
// Longer insertions get a buffer of their own (a shared QString when there is one).
constexpr qint64 largeInsert = 4096;
}

TextStorage::TextStorage(QObject *parent) : QObject(parent) {}

TextStorage::TextStorage(const QString &text, QObject *parent) : QObject(parent), text_(text) {}

TextStorage::~TextStorage() = default;

UndoManager *TextStorage::undoManager() const { return undo_; }
void TextStorage::setUndoManager(UndoManager *undo) { undo_ = undo; }

QChar TextStorage::characterAt(qint64 offset) const
{
    if (!reader_)
        reader_.emplace(text_);
    return reader_->at(offset);
}

TextSnapshot TextStorage::makeInsert(QStringView text)
{
    const qint64 n = text.size();
    if (n == 0)
        return TextSnapshot();
    if (n > largeInsert)
        return TextSnapshot(text.toString());
    if (!append_ || appendUsed_ + n > appendCapacity) {
        append_ = TextRope::newAppendBuffer(appendCapacity, &appendUnits_);
        appendUsed_ = 0;
    }
    char16_t *dest = appendUnits_ + appendUsed_;
    std::memcpy(dest, text.utf16(), size_t(n) * sizeof(char16_t));
    appendUsed_ += n;
    return TextSnapshot::fromPiece(TextRope::Piece{append_, dest, n});
}

void TextStorage::replace(TextRange range, QStringView text)
{
    const TextRange r = range.clamped(length());
    if (r != range)
        qWarning("TextStorage::replace: range %lld+%lld outside the text (%lld units)", range.location, range.length, length());
    const qint64 n = text.size();
    if (r.isEmpty() && n == 0)
        return;
    // Typing: grow the piece that ends at the caret when it ends where the append buffer does.
    if (r.isEmpty() && n <= largeInsert && append_ && appendUsed_ + n <= appendCapacity
        && text_.pieceEndAt(r.location) == appendUnits_ + appendUsed_) {
        std::memcpy(appendUnits_ + appendUsed_, text.utf16(), size_t(n) * sizeof(char16_t));
        appendUsed_ += n;
        applyReplacement(r, text_.withPieceEndingAtGrown(r.location, n), n);
        return;
    }
    applyReplacement(r, text_.replaced(r, makeInsert(text)), n);
}

void TextStorage::replace(TextRange range, const QString &text)
{
    const TextRange r = range.clamped(length());
    if (text.size() > largeInsert) {
        if (r != range)
            qWarning("TextStorage::replace: range %lld+%lld outside the text (%lld units)", range.location, range.length, length());
        applyReplacement(r, text_.replaced(r, TextSnapshot(text)), text.size()); // shares the string
        return;
    }
    replace(range, QStringView(text));
}

void TextStorage::replace(TextRange range, const TextSnapshot &text)
{
    const TextRange r = range.clamped(length());
    if (r.isEmpty() && text.isEmpty())
        return;
    applyReplacement(r, text_.replaced(r, text), text.length());
}

void TextStorage::replace(const TextRanges &ranges, const QStringList &texts)
{
    const qint64 n = ranges.size();
    const auto textAt = [&texts](qint64 i) { return i < texts.size() ? texts[i] : QString(); };
    bool apart = true;
    for (qint64 i = 1; i < n && apart; ++i)
        apart = ranges[i].location >= ranges[i - 1].end();
    if (!apart) {
        for (qint64 i = n - 1; i >= 0; --i)
            replace(ranges[i], textAt(i));
        return;
    }
    // The replacements that change something, clamped; every new text goes into one buffer.
    std::vector<qint64> kept;
    kept.reserve(size_t(n));
    qint64 total = 0;
    for (qint64 i = 0; i < n; ++i) {
        if (ranges[i].clamped(length()).isEmpty() && textAt(i).isEmpty())
            continue;
        kept.push_back(i);
        total += textAt(i).size();
    }
    if (kept.size() < 2) {
        for (qint64 i : kept)
            replace(ranges[i], textAt(i));
        return;
    }
    QString joined(total, Qt::Uninitialized);
    std::vector<TextRange> clamped, sourceRanges;
    clamped.reserve(kept.size());
    sourceRanges.reserve(kept.size());
    qint64 at = 0;
    for (qint64 i : kept) {
        clamped.push_back(ranges[i].clamped(length()));
        if (clamped.back() != ranges[i])
            qWarning("TextStorage::replace: range %lld+%lld outside the text (%lld units)", ranges[i].location, ranges[i].length, length());
        const QString text = textAt(i);
        if (!text.isEmpty())
            std::memcpy(joined.data() + at, text.constData(), size_t(text.size()) * sizeof(QChar));
        sourceRanges.emplace_back(at, text.size());
        at += text.size();
    }
    replaceAll(clamped, std::make_shared<const Units>(Units{TextSnapshot(joined), std::move(sourceRanges)}));
}

void TextStorage::replaceAll(const std::vector<TextRange> &ranges, std::shared_ptr<const Units> with, std::shared_ptr<const Units> removed)
{
    std::vector<TextChange> changes;
    changes.reserve(ranges.size());
    std::vector<TextRange> after; // the new texts' ranges in the new text
    after.reserve(ranges.size());
    qint64 delta = 0;
    for (size_t i = 0; i < ranges.size(); ++i) {
        const qint64 inserted = with->ranges[i].length;
        changes.push_back(TextChange{ranges[i].location, ranges[i].length, inserted});
        after.emplace_back(ranges[i].location + delta, inserted);
        delta += inserted - ranges[i].length;
    }
    const TextSnapshot before = text_;
    if (undo_ && undo_->isUndoRegistrationEnabled()) {
        // Undoing puts the removed units back in the same one pass, and its redo takes the new
        // ones from where they came from now.
        if (!removed)
            removed = std::make_shared<const Units>(Units{before, ranges});
        auto where = std::make_shared<const std::vector<TextRange>>(std::move(after));
        QPointer<TextStorage> self(this);
        undo_->registerUndo([self, where, removed, with] {
            if (self)
                self->replaceAll(*where, removed, with);
        });
    }
    text_ = text_.replacedAll(ranges, with->text, with->ranges);
    reader_.reset();
    ++version_;
    Q_EMIT replacedAll(changes, before);
    const TextChange &first = changes.front(), &last = changes.back();
    const qint64 end = last.location + last.removed;
    notePending(EditedCharacters, first.location, end - first.location, end - first.location + delta);
}

void TextStorage::setText(const QString &text)
{
    applyReplacement(TextRange(0, length()), TextSnapshot(text), text.size());
}

void TextStorage::applyReplacement(TextRange range, TextSnapshot newText, qint64 insertedLength)
{
    if (undo_ && undo_->isUndoRegistrationEnabled()) {
        const TextSnapshot removed = text_.slice(range);
        const TextRange after(range.location, insertedLength);
        QPointer<TextStorage> self(this);
        undo_->registerUndo([self, after, removed] {
            if (self)
                self->replace(after, removed);
        });
    }
    text_ = std::move(newText);
    reader_.reset();
    ++version_;
    noteEdit(EditedCharacters, range.location, range.length, insertedLength);
}

void TextStorage::noteAttributesChanged(TextRange range)
{
    const TextRange r = range.clamped(length());
    noteEdit(EditedAttributes, r.location, r.length, r.length);
}

void TextStorage::noteEdit(int mask, qint64 location, qint64 removed, qint64 inserted)
{
    if (mask & EditedCharacters)
        Q_EMIT replaced(location, removed, inserted);
    notePending(mask, location, removed, inserted);
}

// Unites an edit into the pending notification, sending it at once outside a batch.
void TextStorage::notePending(int mask, qint64 location, qint64 removed, qint64 inserted)
{
    const qint64 delta = inserted - removed;
    if (pendingMask_ == 0) {
        pendingRange_ = TextRange(location, inserted);
        pendingDelta_ = delta;
    } else {
        // Map the end of the range edited so far through this edit, then unite.
        qint64 end = pendingRange_.end();
        if (end >= location + removed)
            end += delta;
        else if (end > location)
            end = location + inserted;
        qint64 start = pendingRange_.location;
        if (start >= location + removed)
            start += delta;
        else if (start > location)
            start = location;
        pendingRange_ = TextRange::fromBounds(std::min(start, location), std::max(end, location + inserted));
        pendingDelta_ += delta;
    }
    pendingMask_ |= mask;
    if (batchLevel_ == 0)
        flush();
}

void TextStorage::beginEditing() { ++batchLevel_; }

void TextStorage::endEditing()
{
    if (batchLevel_ == 0) {
        qWarning("TextStorage::endEditing without beginEditing");
        return;
    }
    if (--batchLevel_ == 0) {
        Q_EMIT batchEnded();
        flush();
    }
}

void TextStorage::flush()
{
    if (pendingMask_ == 0)
        return;
    const int mask = pendingMask_;
    const TextRange range = pendingRange_;
    const qint64 delta = pendingDelta_;
    pendingMask_ = 0;
    pendingDelta_ = 0;
    Q_EMIT edited(mask, range, delta);
}

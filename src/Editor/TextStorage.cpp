#include "Editor/TextStorage.h"

#include <cstring>

#include "Editor/UndoManager.h"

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

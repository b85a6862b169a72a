#include "Text/TextStorage.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "Platform/ReleaseElsewhere.h"
#include "Text/PackedChanges.h"
#include "Text/StowedText.h"
#include "Text/UndoManager.h"

namespace {
constexpr qint64 appendCapacity = 64 * 1024;
// Longer insertions get a buffer of their own (a shared QString when there is one).
constexpr qint64 largeInsert = 4096;
// From this many units replaced on, what the text was is let go of on another thread.
constexpr qint64 releasedElsewhere = qint64(1) << 22;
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
    apply(prepare(text_, ranges, texts));
}

TextStorage::Prepared TextStorage::prepare(const TextSnapshot &text, TextRanges ranges, const QStringList &texts)
{
    const qint64 n = ranges.size();
    const qint64 length = text.length();
    const auto textAt = [&texts](qint64 i) { return i < texts.size() ? texts[i] : QString(); };
    const auto oneByOne = [&](auto indices) {
        Prepared p;
        p.before_ = text;
        for (qint64 i : indices) {
            p.oneByOne_.emplace_back(ranges[i], textAt(i));
            p.span_ = p.oneByOne_.size() == 1 ? ranges[i] : p.span_.united(ranges[i]);
        }
        return p;
    };
    bool apart = true;
    for (qint64 i = 1; i < n && apart; ++i)
        apart = ranges[i].location >= ranges[i - 1].end();
    if (!apart) {
        std::vector<qint64> all(static_cast<size_t>(n));
        for (qint64 i = 0; i < n; ++i)
            all[size_t(i)] = i;
        return oneByOne(all);
    }
    // The replacements that change something, clamped; every new text goes into one buffer.
    const auto changes = [&](qint64 i) { return !(ranges[i].clamped(length).isEmpty() && textAt(i).isEmpty()); };
    qint64 count = 0, total = 0, last = -1;
    for (qint64 i = 0; i < n; ++i)
        if (changes(i)) {
            ++count;
            total += textAt(i).size();
            last = i;
        }
    if (count < 2)
        return oneByOne(last < 0 ? std::vector<qint64>() : std::vector<qint64>{last});
    QString joined(total, Qt::Uninitialized);
    std::vector<TextChange> list;
    std::vector<TextRange> sourceRanges;
    list.reserve(size_t(count));
    // Removals only (as trimming makes) need no list of what comes in.
    if (total > 0)
        sourceRanges.reserve(size_t(count));
    qint64 at = 0;
    for (qint64 i = 0; i < n; ++i) {
        if (!changes(i))
            continue;
        const TextRange r = ranges[i].clamped(length);
        if (r != ranges[i])
            qWarning("TextStorage::replace: range %lld+%lld outside the text (%lld units)", ranges[i].location, ranges[i].length, length);
        list.push_back(TextChange{r.location, r.length, textAt(i).size()});
        if (total == 0)
            continue;
        const QString piece = textAt(i);
        if (!piece.isEmpty())
            std::memcpy(joined.data() + at, piece.constData(), size_t(piece.size()) * sizeof(QChar));
        sourceRanges.emplace_back(at, piece.size());
        at += piece.size();
    }
    // The changes say all the ranges said: a list handed over goes before the new text is made.
    ranges = TextRanges();
    return prepareAll(text, std::move(list), TextSnapshot(joined), sourceRanges);
}

TextStorage::Prepared TextStorage::prepareAll(const TextSnapshot &text, std::vector<TextChange> changes, const TextSnapshot &source,
                                              const std::vector<TextRange> &sourceRanges, std::shared_ptr<const PackedChanges> packed)
{
    Prepared p;
    p.before_ = text;
    if (!changes.empty())
        p.span_ = TextRange::fromBounds(changes.front().location, changes.back().location + changes.back().removed);
    p.after_ = text.replacedAll(changes, source, sourceRanges);
    p.changes_ = packed ? std::move(packed) : std::make_shared<const PackedChanges>(changes);
    return p;
}

TextStorage::Removal::Removal(const TextSnapshot &text, size_t partChanges)
    : text_(text), partChanges_(std::max<size_t>(partChanges, 1)), changes_(std::make_shared<PackedChanges>())
{
}

void TextStorage::Removal::remove(TextRange range)
{
    const TextRange r = range.clamped(text_.length());
    if (r.isEmpty())
        return;
    if (r != range)
        qWarning("TextStorage::replace: range %lld+%lld outside the text (%lld units)", range.location, range.length, text_.length());
    if (!changes_->empty() && r.location < changes_->lastEnd()) {
        qWarning("TextStorage::Removal: range %lld+%lld overlaps or precedes the one before; left out", r.location, r.length);
        return;
    }
    // A part ends where a removal starts: the kept units on either side of the cut are never
    // neighbours, so the parts' pieces are those one pass over the whole text would make.
    if (part_.size() >= partChanges_)
        endPart(r.location);
    changes_->append(TextChange{r.location, r.length, 0});
    part_.push_back(TextChange{r.location - partStart_, r.length, 0});
}

void TextStorage::Removal::endPart(qint64 end)
{
    const TextSnapshot part = text_.slice(TextRange::fromBounds(partStart_, end)).replacedAll(part_, TextSnapshot(), {});
    made_ = made_.replaced(TextRange(made_.length(), 0), part);
    part_.clear();
    partStart_ = end;
}

TextStorage::Prepared TextStorage::Removal::finish()
{
    Prepared p;
    p.before_ = text_;
    if (changes_->size() < 2) {
        // As prepare() does: a single removal goes as a plain replacement.
        if (!changes_->empty()) {
            const TextChange c = changes_->front();
            p.span_ = TextRange(c.location, c.removed);
            p.oneByOne_.emplace_back(p.span_, QString());
        }
        return p;
    }
    endPart(text_.length());
    part_ = std::vector<TextChange>();
    changes_->squeeze();
    p.after_ = std::exchange(made_, TextSnapshot());
    p.span_ = TextRange::fromBounds(changes_->front().location, changes_->lastEnd());
    p.changes_ = std::move(changes_);
    return p;
}

TextStorage::Prepared TextStorage::undoing(const TextSnapshot &now, bool nowIsMade, const TextSnapshot &restored,
                                           const PackedChanges &changes)
{
    // Each change undone, where it lies in the text the changes made.
    PackedChanges::Reader read = changes.reader();
    qint64 delta = 0;
    auto nextUndone = [&read, &delta](TextChange *done) {
        *done = read.next();
        const TextChange inverse{done->location + delta, done->inserted, done->removed};
        delta += done->inserted - done->removed;
        return inverse;
    };
    TextChange done;
    if (!nowIsMade) {
        // Edited since, with registration off (so not known to be the text it made): the replaced
        // units go back in one pass, taken from the text they came from.
        std::vector<TextChange> back;
        std::vector<TextRange> sourceRanges;
        back.reserve(changes.size());
        sourceRanges.reserve(changes.size());
        for (size_t i = 0; i < changes.size(); ++i) {
            back.push_back(nextUndone(&done));
            sourceRanges.emplace_back(done.location, done.removed);
        }
        return prepareAll(now, std::move(back), restored, sourceRanges, std::make_shared<const PackedChanges>(changes.inverted()));
    }
    // The same bytes read the other way: nothing unpacked, nothing copied.
    auto inverse = std::make_shared<const PackedChanges>(changes.inverted());
    Prepared p;
    p.before_ = now;
    p.after_ = restored;
    p.span_ = TextRange::fromBounds(inverse->front().location, inverse->lastEnd());
    p.changes_ = std::move(inverse);
    return p;
}

bool TextStorage::apply(const Prepared &p)
{
    if (!canApply(p))
        return false;
    for (auto it = p.oneByOne_.rbegin(); it != p.oneByOne_.rend(); ++it)
        replace(it->first, it->second);
    if (!p.changes_)
        return true;
    const quint64 madeId = takeNextId();
    if (undo_ && undo_->isUndoRegistrationEnabled()) {
        QPointer<TextStorage> self(this);
        // Shared, packed: a long list stays with the step for as long as the history holds it.
        const std::shared_ptr<KeptText> restored = keep(p.before_, p.after_, true);
        undo_->registerUndo(
            // The id alone tells the text it made (every text given to text_ takes its own): the
            // step holds no snapshot of it, which would keep its buffers (a loaded file's whole
            // string) for as long as the history keeps the step.
            [self, restored, changes = p.changes_, madeId, restoredId = textId_] {
                if (!self)
                    return;
                // Read first: a text that cannot be read back must leave no id marked as restoring.
                QString error;
                const std::optional<TextSnapshot> text = textOf(*restored, &error);
                if (!text)
                    return self->historyUnreadable(error);
                const bool same = self->textId_ == madeId;
                self->restoringId_ = same ? restoredId : 0;
                self->apply(undoing(self->text_, same, *text, *changes));
                self->restoringId_ = 0;
            },
            // On the text it made, the step puts `restored` back whole.
            [self, restored, madeId]() -> std::optional<UndoManager::WholeTextOf> {
                if (self && self->textId_ == madeId)
                    return wholeTextOf(restored);
                return std::nullopt;
            },
            restored.get());
    }
    textId_ = madeId;
    text_ = p.after_;
    reader_.reset();
    ++version_;
    Q_EMIT replacedAll(*p.changes_, p.before_);
    const qint64 delta = p.after_.length() - p.before_.length();
    notePending(EditedCharacters, p.span_.location, p.span_.length, p.span_.length + delta);
    return true;
}

void TextStorage::stowAhead()
{
    ahead_.reset();
    if (text_.length() < StowedText::threshold() || StowedText::isStowed(text_))
        return;
    ahead_ = std::make_shared<KeptText>(KeptText{text_});
    aheadId_ = textId_;
    // Still shown, the text stays in memory through the document until it is replaced.
    stowKept(ahead_, TextSnapshot(), false);
}

void TextStorage::stowKept(const std::shared_ptr<KeptText> &kept, const TextSnapshot &made, bool unlessShown)
{
    // Packed, as most texts can be, until the file says otherwise.
    const qint64 bytes = kept->length();
    // Stowed ahead, the text is still the document's, and the step that will keep it (an undo
    // or redo, say, whose own text is then the document's) not made yet: it makes room then.
    if (unlessShown)
        makeRoomFor(kept.get(), bytes, made);
    kept->diskBytes = bytes;
    kept->stowFailed = false;
    const auto isKept = [&kept](const std::weak_ptr<KeptText> &k) { return k.lock() == kept; };
    if (std::none_of(onDisk_.begin(), onDisk_.end(), isKept))
        onDisk_.push_back(kept);
    std::weak_ptr<KeptText> step = kept;
    StowedText::stowLater(
        kept->text, made, [step] { return step.expired(); },
        [self = QPointer<TextStorage>(this), step, unlessShown, bytes](const TextSnapshot &original, const std::optional<StowedText::Stowed> &stowed,
                                                                const QString &error) {
            const std::shared_ptr<KeptText> k = step.lock();
            if (!k)
                return;
            if (stowed && k->text.isCopyOf(original) && !(unlessShown && self && self->text_.isCopyOf(original))) {
                k->packed = stowed->packed;
                k->text = TextSnapshot();
                k->diskBytes = stowed->diskBytes();
                // Its wide runs take more room than was made for it.
                if (self && k->diskBytes > bytes && self->ahead_ != k)
                    self->makeRoomFor(k.get(), k->diskBytes, self->text_);
                // Its units in memory go now: parts of other steps may point into buffers that
                // nothing else holds any more.
                if (self && !self->text_.isCopyOf(original))
                    self->letGoOfBuffers(self->text_);
                return;
            }
            k->diskBytes = k->packed ? k->packed->bytes() : 0;
            if (!stowed && !error.isEmpty() && self)
                self->stowRefused(k);
        });
}

std::optional<TextSnapshot> TextStorage::textOf(const KeptText &kept, QString *error)
{
    error->clear();
    if (!kept.packed || !kept.text.isEmpty())
        return kept.text;
    return kept.packed->unpack(kept.packed, error);
}

UndoManager::WholeTextOf TextStorage::wholeTextOf(const std::shared_ptr<KeptText> &kept)
{
    UndoManager::WholeTextOf whole;
    whole.length = kept->length();
    whole.source = kept.get();
    if (kept->packed && kept->text.isEmpty())
        whole.read = [packed = kept->packed]() -> std::optional<TextSnapshot> {
            QString error;
            return packed->unpack(packed, &error);
        };
    else
        whole.read = [text = kept->text]() -> std::optional<TextSnapshot> { return text; };
    whole.use = [step = std::weak_ptr<KeptText>(kept)](const TextSnapshot &text) {
        if (const std::shared_ptr<KeptText> k = step.lock(); k && k->length() == text.length())
            k->text = text;
    };
    return whole;
}

void TextStorage::historyUnreadable(const QString &error)
{
    // Nothing can be put back, and the steps before this one would undo a text that is not
    // there: the history goes.
    qCritical("The undo history could not be read back: %s", qPrintable(error));
    if (undo_)
        undo_->removeAllActions();
    Q_EMIT historyShortened(HistoryCut::Unreadable);
}

void TextStorage::stowRefused(const std::shared_ptr<KeptText> &kept)
{
    // Kept in memory, a text this large would hold the document's size again for as long as the
    // step lives: the step goes instead.
    if (undo_ && undo_->dropThrough(kept.get()))
        Q_EMIT historyShortened(HistoryCut::DiskRefused);
    else
        kept->stowFailed = true;
}

qint64 TextStorage::historyDiskBytes() const { return historyDiskBytes(nullptr, text_); }

qint64 TextStorage::historyDiskBytes(const KeptText *except, const TextSnapshot &shown) const
{
    std::erase_if(onDisk_, [](const std::weak_ptr<KeptText> &k) { return k.expired(); });
    // Every unnamed file counts once, the document's own text's among them (a long result lands
    // as a file, and a text read back lies in one beside the packed file it came from): two
    // steps may keep one file (a text put back and left again), or a step the document's.
    qint64 used = 0;
    std::vector<const void *> files;
    const auto add = [&](const void *file, qint64 bytes) {
        if (std::find(files.begin(), files.end(), file) != files.end())
            return;
        files.push_back(file);
        used += bytes;
    };
    StowedText::forEachFile(shown, add);
    used += resultBytes_;
    // A step that runs (undone, say) holds its texts until its actions end, though no step
    // keeps them then: only what a closed step, the step its actions are making (what an
    // earlier action of it registered) or the text stowed ahead keeps counts meanwhile.
    const bool running = undo_ && (undo_->isUndoing() || undo_->isRedoing());
    for (const std::weak_ptr<KeptText> &weak : onDisk_) {
        const std::shared_ptr<KeptText> k = weak.lock();
        if (!k || k.get() == except)
            continue;
        if (running && k != ahead_ && !undo_->keeps(k.get()))
            continue;
        std::vector<std::pair<const void *, qint64>> own;
        qint64 ownBytes = 0;
        StowedText::forEachFile(k->text, [&own, &ownBytes](const void *file, qint64 bytes) {
            own.emplace_back(file, bytes);
            ownBytes += bytes;
        });
        // Its write is under way (from memory, or from a result's file it will be packed from):
        // what it will take.
        if (!k->packed && k->diskBytes > 0 && ownBytes != k->diskBytes) {
            used += k->diskBytes;
            continue;
        }
        if (k->packed)
            add(k->packed.get(), k->packed->bytes());
        for (const auto &[file, bytes] : own)
            add(file, bytes);
    }
    return used;
}

qint64 TextStorage::historyBudget(qint64 longest) const
{
    const qint64 file = fileBytes_ ? fileBytes_() : -1;
    return historyDiskFactor * (file >= 0 ? file : longest);
}

void TextStorage::makeRoomForResult(qint64 bytes, qint64 units)
{
    resultBytes_ = std::max<qint64>(bytes, 0);
    // Counted as the text it will be: `bytes` are in the count already.
    const KeptText none{TextSnapshot()};
    makeRoomFor(&none, 0, text_, units);
}

void TextStorage::makeRoomFor(const KeptText *kept, qint64 bytes, const TextSnapshot &made, qint64 longer)
{
    if (!undo_)
        return;
    const qint64 budget = historyBudget(std::max({made.length(), kept->length(), longer}));
    // A text read back keeps the packed file it came from only to spare a write: that goes
    // before any step.
    if (historyDiskBytes(kept, made) + bytes > budget)
        StowedText::letGoOfPackedFiles(made);
    bool dropped = false;
    while (historyDiskBytes(kept, made) + bytes > budget) {
        const void *farthest = nullptr;
        for (const void *key : undo_->keptFarthestFirst()) {
            const auto onDisk = [key](const std::weak_ptr<KeptText> &weak) {
                const std::shared_ptr<KeptText> k = weak.lock();
                return k && k.get() == key && k->diskBytes > 0;
            };
            // The step a job is about to run stays, and so do those nearer the present.
            if (key == heldStep_)
                break;
            if (key != kept && std::any_of(onDisk_.begin(), onDisk_.end(), onDisk)) {
                farthest = key;
                break;
            }
        }
        if (!farthest || !undo_->dropThrough(farthest))
            break;
        dropped = true;
    }
    if (dropped)
        Q_EMIT historyShortened(HistoryCut::OverBudget);
}

std::shared_ptr<TextStorage::KeptText> TextStorage::keep(TextSnapshot text, const TextSnapshot &made, bool whole)
{
    // The text stowed ahead of this step, or being stowed: the step takes it as it is, or
    // writes it again when that failed.
    if (std::shared_ptr<KeptText> ahead = std::exchange(ahead_, nullptr);
        ahead && whole && aheadId_ == textId_ && ahead->length() == text.length()) {
        if (ahead->stowFailed)
            stowKept(ahead, made, true);
        else
            makeRoomFor(ahead.get(), ahead->diskBytes, made);
        // Written already: what only it held goes as `made` replaces it (else once written).
        if (ahead->packed || StowedText::isStowed(ahead->text))
            letGoOfBuffers(made);
        return ahead;
    }
    auto kept = std::make_shared<KeptText>(KeptText{std::move(text)});
    if (kept->text.length() < StowedText::threshold()) {
        // A whole text this short holds its buffers anyway.
        if (!whole && !kept->text.isEmpty())
            follow(kept);
        return kept;
    }
    if (const std::optional<StowedText::Stowed> file = StowedText::fileOf(kept->text)) {
        // Put back by an undo or redo (or a long result made in a file) and left again: it goes
        // back to its file, and the pages of a mapping read meanwhile need not stay.
        kept->packed = file->packed;
        kept->text = TextSnapshot();
        kept->diskBytes = file->diskBytes();
        makeRoomFor(kept.get(), kept->diskBytes, made);
        onDisk_.push_back(kept);
        return kept;
    }
    // Shown again by the time it is written (undone meanwhile, say): the document holds it anyway.
    stowKept(kept, made, true);
    // Left in memory when it shares a buffer with `made`.
    follow(kept);
    return kept;
}

void TextStorage::follow(const std::shared_ptr<KeptText> &kept)
{
    if (followed_.size() >= followedSweep_) {
        std::erase_if(followed_, [](const std::weak_ptr<KeptText> &k) { return k.expired(); });
        followedSweep_ = std::max<size_t>(64, 2 * followed_.size());
    }
    followed_.push_back(kept);
}

void TextStorage::letGoOfBuffers(const TextSnapshot &shown)
{
    // On disk, or read back from its file (which it then holds alone): nothing to let go.
    const auto inOwnMemory = [](const KeptText &k) { return !k.text.isEmpty() && !StowedText::isStowed(k.text); };
    std::erase_if(followed_, [&](const std::weak_ptr<KeptText> &weak) {
        const std::shared_ptr<KeptText> k = weak.lock();
        return !k || !inOwnMemory(*k);
    });
    if (followed_.empty())
        return;
    const TextSnapshot::Buffers held = shown.buffers();
    std::erase_if(followed_, [&](const std::weak_ptr<KeptText> &weak) {
        // A step dropped to make room for another's file takes its texts with it.
        const std::shared_ptr<KeptText> k = weak.lock();
        if (!k)
            return true;
        if (k->text.liesIn(held))
            return false;
        if (k->text.length() < StowedText::threshold()) {
            // Its own units, in a buffer of their own.
            k->text = TextSnapshot(k->text.toString());
            return true;
        }
        // Written unless its write is under way, or a part of it lies in a buffer `shown` holds
        // (it would free little, and the write would not be made): followed still, for later.
        if (k->diskBytes == 0 && k->text.liesOutside(held))
            stowKept(k, shown, true);
        return false;
    });
}

quint64 TextStorage::takeNextId()
{
    if (restoringId_)
        return std::exchange(restoringId_, 0);
    return ++lastId_;
}

void TextStorage::setText(const QString &text)
{
    applyReplacement(TextRange(0, length()), TextSnapshot(text), text.size());
}

void TextStorage::setText(const TextSnapshot &text)
{
    applyReplacement(TextRange(0, length()), text, text.length());
}

void TextStorage::applyReplacement(TextRange range, TextSnapshot newText, qint64 insertedLength)
{
    const quint64 madeId = takeNextId();
    if (undo_ && undo_->isUndoRegistrationEnabled()) {
        const bool whole = range == TextRange(0, length());
        const std::shared_ptr<KeptText> removed = keep(text_.slice(range), newText, whole);
        const TextRange after(range.location, insertedLength);
        QPointer<TextStorage> self(this);
        UndoManager::WholeText wholeText;
        // A whole text replaced: while it stands, the step puts the kept one back whole.
        if (whole)
            wholeText = [self, after, removed]() -> std::optional<UndoManager::WholeTextOf> {
                if (self && after == TextRange(0, self->length()))
                    return wholeTextOf(removed);
                return std::nullopt;
            };
        undo_->registerUndo(
            [self, after, removed, madeId, restoredId = textId_] {
                if (!self)
                    return;
                QString error;
                const std::optional<TextSnapshot> text = textOf(*removed, &error);
                if (!text)
                    return self->historyUnreadable(error);
                self->restoringId_ = self->textId_ == madeId ? restoredId : 0;
                self->replace(after, *text);
                self->restoringId_ = 0;
            },
            std::move(wholeText), removed.get());
    }
    textId_ = madeId;
    // A long stretch replaced (a whole text sorted, say) may leave this the last hold on its
    // buffers: they are given back elsewhere, not while the window waits.
    if (range.length >= releasedElsewhere)
        ReleaseElsewhere::release(std::exchange(text_, std::move(newText)));
    else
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

#include "Syntax/SyntaxHighlighter.h"

#include <QCoreApplication>

#include "Text/LineFeeds.h"
#include "Text/TextSnapshot.h"
#include "Text/TextStorage.h"
#include "Text/UndoManager.h" // TextStorage holds a QPointer to it
#include "Platform/LargeBlocks.h"
#include "Platform/MainQueue.h"
#include "Platform/ReleaseElsewhere.h"
#include "Platform/SerialQueue.h"
#include "Platform/TaskEnd.h"
#include "Syntax/Language.h"
#include "Syntax/LineIndex.h"
#include "Syntax/Rescan.h"
#include "Syntax/SyntaxScanner.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <tuple>
#include <utility>

namespace {

// From this long a text on, what describes it is let go of on the release thread.
constexpr qint64 releasedElsewhereUnits = qint64(1) << 22;

// The line numbers of one contiguous text, with the answers of LineIndex, from the number of
// line feeds before each block of 256 units: a few megabytes for the largest file, where a
// list of line starts would take dozens.
class LineCounter
{
public:
    LineCounter(const char16_t *units, qsizetype length) : s_(units), n_(length)
    {
        const qsizetype blocks = (length + block - 1) / block;
        before_.resize(size_t(blocks) + 1);
        qint64 total = 0;
        for (qsizetype b = 0; b < blocks; ++b) {
            before_[size_t(b)] = total;
            total += countLineFeeds(s_ + b * block, std::min(block, length - b * block));
        }
        before_[size_t(blocks)] = total;
    }
    qint64 count() const { return before_.back() + 1; }
    // The line holding `offset`: the line feeds before it.
    qint64 line(qint64 offset) const
    {
        const qsizetype o = qsizetype(std::clamp<qint64>(offset, 0, n_));
        const qsizetype b = o / block;
        return before_[size_t(b)] + countLineFeeds(s_ + b * block, o - b * block);
    }

private:
    static constexpr qsizetype block = 256;
    const char16_t *s_;
    qsizetype n_;
    std::vector<qint64> before_; // one entry per block, and the total at the end
};

// Indentation folds of a text fed in order, a stretch at a time. Every line that is not blank
// closes the open lines indented at least as deep (each hiding from its end to the end of the
// last line before this one that is not blank) and opens itself.
class IndentFolder
{
public:
    // `base`: the offset in the text of the first unit fed, the start of a line.
    explicit IndentFolder(qint64 base = 0) : at_(base) {}

    void feed(const char16_t *units, qsizetype count)
    {
        for (qsizetype k = 0; k < count; ++k) {
            const char16_t u = units[k];
            if (u == u'\n') {
                endLine(at_ + k);
            } else if (inIndent_) {
                if (u == u' ')
                    ++width_;
                else if (u == u'\t')
                    width_ += 4;
                else
                    inIndent_ = false;
            }
        }
        at_ += count;
    }

    std::vector<FoldRegion> finish()
    {
        endLine(at_);
        while (!open_.empty()) {
            close(open_.back());
            open_.pop_back();
        }
        return std::move(regions_);
    }

private:
    struct Open {
        qint64 end;
        int width;
    };

    void endLine(qint64 end)
    {
        if (!inIndent_) {
            while (!open_.empty() && open_.back().width >= width_) {
                close(open_.back());
                open_.pop_back();
            }
            open_.push_back({end, width_});
            lastEnd_ = end;
        }
        width_ = 0;
        inIndent_ = true;
    }

    void close(const Open &line)
    {
        if (line.end < lastEnd_)
            regions_.push_back({std::int32_t(line.end), std::int32_t(lastEnd_)});
    }

    std::vector<Open> open_;
    std::vector<FoldRegion> regions_;
    qint64 at_;
    qint64 lastEnd_ = -1; // the end of the last line that is not blank
    int width_ = 0; // of the current line's indentation so far
    bool inIndent_ = true; // nothing but spaces and tabs yet on the current line
};

}

SyntaxHighlighter::SyntaxHighlighter(TextStorage *storage, LineIndex &lines, const Language &language, Worker worker)
    : storage_(storage)
    , lines_(lines)
    , language_(&language)
    , worker_(std::move(worker))
{
    length_ = tokensLength_ = textLength();
    if (!worker_)
        worker_ = [](std::function<void()> job) { sharedQueue().async(std::move(job)); };
}

SyntaxHighlighter::~SyntaxHighlighter() = default;

SerialQueue &SyntaxHighlighter::sharedQueue()
{
    // The markup and Markdown scanners recurse into embedded languages; the stack is reserved
    // address space, touched only as deep as a scan goes. Never destroyed: a scan may still be
    // running while the process exits. The scans read word lists and specifications that are
    // destroyed with the program's other statics, so the application waits for the queued scans
    // as it ends, before those go.
    static SerialQueue *queue = [] {
        auto *q = new SerialQueue(QStringLiteral("zudezar.highlight"), size_t(256) << 20);
        qAddPostRoutine([] { sharedQueue().drain(); });
        return q;
    }();
    return *queue;
}

// Indentation folds found again after edits: those starting in [from, oldTo) of the old text
// (`oldLength` units; all of them from `from` on when `toEnd`) give way to `folds`, ascending;
// those after move with the text.
struct IndentSplice {
    qint64 from = 0;
    qint64 oldTo = 0;
    qint64 oldLength = 0;
    bool toEnd = false;
    std::vector<FoldRegion> folds;
};

namespace {

// Whether a line starting with `u` is indented by nothing and not blank: every indentation fold
// open before it ends before it.
bool startsAtMargin(QChar u)
{
    return u != u' ' && u != u'\t' && u != u'\n';
}

// The indentation folds of the lines an edit of `text` can have changed: from the last line
// before the edit that starts at the margin to the first such line after it, whose own line
// feed comes after the edit too. Lines before the first keep their folds (the first line ends
// them all, before itself), and so do lines from the second on, moved (it ends every fold
// before it, and what follows is the old text).
IndentSplice indentSpliceAfter(const TextSnapshot &text, qint64 prefix, qint64 suffix, qint64 oldLength)
{
    TextReader reader(text);
    const qint64 length = text.length();
    qint64 from = 0;
    for (qint64 p = std::min(prefix, length) - 1; p > 0; --p) {
        if (reader.at(p - 1) == u'\n' && startsAtMargin(reader.at(p))) {
            from = p;
            break;
        }
    }
    qint64 to = length;
    for (qint64 p = length - suffix; p + 1 < length; ++p) {
        if (reader.at(p) == u'\n' && startsAtMargin(reader.at(p + 1))) {
            to = p + 1;
            break;
        }
    }
    IndentSplice splice;
    splice.from = from;
    splice.oldTo = to - (length - oldLength);
    splice.oldLength = oldLength;
    IndentFolder folder(from);
    text.forEachChunk(TextRange(from, to - from), [&](QStringView chunk) {
        folder.feed(reinterpret_cast<const char16_t *>(chunk.utf16()), chunk.size());
        return true;
    });
    splice.folds = folder.finish();
    sortFolds(splice.folds);
    return splice;
}

// The indentation folds of the whole text, to replace every one.
IndentSplice wholeIndentSplice(const TextSnapshot &text)
{
    IndentSplice splice = indentSpliceAfter(text, 0, 0, text.length());
    splice.toEnd = true;
    return splice;
}

// `folds` describe a text of `length` units that agrees with the splice's old text and with the
// scanned one (`scannedLength` units) outside the stretch the splice covers.
void spliceIndentFolds(FoldList &folds, const IndentSplice &splice, qint64 length, qint64 scannedLength)
{
    const qint64 oldTo = splice.toEnd ? std::numeric_limits<qint64>::max() : splice.oldTo + length - splice.oldLength;
    const qint64 delta = scannedLength - length;
    const FoldList::Iterator first = folds.lowerBound(splice.from);
    const FoldList::Iterator last = folds.partitionPoint(first, [oldTo](qint64 start) { return start < oldTo; });
    folds.rebuild([&](FoldList::Rebuild &r) {
        r.keepUpTo(first.block());
        std::vector<FoldRegion> block;
        bool added = false;
        const auto addSplice = [&] {
            for (const FoldRegion &f : splice.folds)
                r.add(f);
            added = true;
        };
        // The blocks from the first fold that goes to the first that stays: what lies before
        // the one and from the other on stays, the latter moved.
        while (r.next() < r.blockCount() && r.next() <= last.block()) {
            const size_t b = r.next();
            block.clear();
            r.take(block);
            for (size_t k = 0; k < block.size(); ++k) {
                const bool beforeFirst = b < first.block() || (b == first.block() && k < first.index());
                const bool fromLast = b > last.block() || (b == last.block() && k >= last.index());
                if (!beforeFirst && !added)
                    addSplice();
                if (beforeFirst)
                    r.add(block[k]);
                else if (fromLast)
                    r.add(FoldRegion{std::int32_t(block[k].hideStart + delta), std::int32_t(block[k].hideEnd + delta)});
            }
        }
        if (!added)
            addSplice();
        r.keepRest(delta);
    });
}

}

struct SyntaxHighlighter::Tail {
    // A scan from a checkpoint (or the start) to the end of the text, or to where it was stopped,
    // and the indentation folds of the lines the edits since the last scan can have changed
    // (also when it was stopped: what it found lands, and its edits with it).
    ScanOutcome outcome;
    std::optional<IndentSplice> indent;
};

struct SyntaxHighlighter::Result {
    const Language *language = nullptr;
    // What a rescan went on from.
    std::shared_ptr<const ScanCheckpoints> base;
    // A whole scan of a language without checkpoints: its tokens (those after the last handed
    // over early) and folds;
    bool whole = false;
    TokenList tokens;
    FoldList folds;
    FoldList indentFolds;
    // or a rescan of the stretch after edits;
    std::optional<Rescan> rescan;
    std::optional<IndentSplice> indentSplice;
    // or a scan from a checkpoint to the end.
    std::optional<Tail> tail;
};

namespace {
constexpr qint64 allKept = std::numeric_limits<qint64>::max();

}

void SyntaxHighlighter::record(qint64 location, qint64 removed, qint64 inserted)
{
    ++textVersion_;
    length_ += inserted - removed;
    edits_.push_back(LoggedEdit{textVersion_, location, removed, inserted, length_});
    sinceTokens_.add(location, removed, inserted);
    // The stretches changed so far follow the text; one the edit reaches into takes it in.
    for (Changed &c : changed_) {
        c.from = c.from < location ? c.from : c.from >= location + removed ? c.from + inserted - removed : location;
        c.to = c.to < location ? c.to : c.to >= location + removed ? c.to + inserted - removed : location + inserted;
    }
}

void SyntaxHighlighter::noteChanged(qint64 from, qint64 to)
{
    // The edits left in the log are those made after the scanned text.
    for (const LoggedEdit &e : edits_) {
        from = from < e.location ? from : from >= e.location + e.removed ? from + e.inserted - e.removed : e.location;
        to = to < e.location ? to : to >= e.location + e.removed ? to + e.inserted - e.removed : e.location + e.inserted;
    }
    changed_.push_back(Changed{version_ + 1, from, std::max(from, to)});
    // A view that many results went by recolours what it shows whole.
    constexpr size_t kept = 64;
    if (changed_.size() > kept) {
        unknownThrough_ = changed_.front().version;
        changed_.erase(changed_.begin());
    }
}

void SyntaxHighlighter::noteChangedUnknown()
{
    changed_.clear();
    unknownThrough_ = version_ + 1;
}

std::optional<TextRange> SyntaxHighlighter::changedSince(qint64 version) const
{
    if (version < unknownThrough_)
        return std::nullopt;
    qint64 from = std::numeric_limits<qint64>::max(), to = 0;
    for (const Changed &c : changed_)
        if (c.version > version) {
            from = std::min(from, c.from);
            to = std::max(to, c.to);
        }
    if (from > to)
        return TextRange(0, 0);
    const qint64 length = textLength();
    return TextRange::fromBounds(std::min(from, length), std::clamp(to, std::min(from, length), length));
}

void SyntaxHighlighter::invalidate()
{
    record(0, length_, textLength());
    forgetAll();
    schedule();
}

void SyntaxHighlighter::invalidate(TextRange edited, qint64 changeInLength)
{
    // An edit that replaced the whole text (replace all, undo of it, select all and paste).
    if (edited.location == 0 && length_ > 0 && edited.length - changeInLength == length_) {
        record(0, length_, edited.length);
        forgetAll();
        schedule();
        return;
    }
    keptPrefix_ = std::min(keptPrefix_, edited.location);
    keptSuffix_ = std::min(keptSuffix_, std::max<qint64>(0, textLength() - edited.end()));
    record(edited.location, edited.length - changeInLength, edited.length);
    schedule();
}

void SyntaxHighlighter::noteTextChanged()
{
    record(0, length_, textLength());
    forgetAll();
}

void SyntaxHighlighter::forgetAll()
{
    // The text the tokens describe: about as long as the one replaced.
    const qint64 replacedLength = tokensLength_;
    // Read through the edit they would all read as plain text; let go of now, they are not held
    // beside the new scan's while it builds them. Those of a large text are freed on the release
    // thread: millions of tokens and folds take the main thread tens of milliseconds to free.
    if (replacedLength >= releasedElsewhereUnits) {
        using Held = std::tuple<TokenList, FoldList, FoldList, std::vector<FoldRegion>, std::shared_ptr<const ScanCheckpoints>>;
        ReleaseElsewhere::release(std::make_shared<Held>(std::exchange(tokens_, TokenList()), std::exchange(rawFolds_, FoldList()),
                                                         std::exchange(indentFolds_, FoldList()), std::exchange(folds_, {}),
                                                         std::exchange(checkpoints_, {})));
    } else {
        tokens_ = TokenList();
        rawFolds_.clear();
        indentFolds_.clear();
        std::vector<FoldRegion>().swap(folds_);
    }
    foldsFor_ = -1;
    forgetBase();
    noteChangedUnknown();
    // They describe the current text now; a running scan of an older one hands in nothing.
    edits_.clear();
    sinceTokens_.clear();
    tokensVersion_ = textVersion_;
    tokensLength_ = length_;
    deliveredVersion_ = -1;
    keptPrefix_ = 0;
    keptSuffix_ = 0;
    wholeChange_ = true;
    // Their blocks, and those of the line index the edit replaced, stay with the allocator
    // otherwise, resident while the new text's are made. Worth it for a large text only.
    if (replacedLength >= releasedElsewhereUnits)
        giveBackFreedPagesElsewhere();
}

void SyntaxHighlighter::setVisibleEnd(qint64 offset)
{
    visibleEnd_->store(offset, std::memory_order_relaxed);
}

void SyntaxHighlighter::setLanguage(const Language &language)
{
    const bool changed = language.id != language_->id;
    language_ = &language;
    if (changed) {
        forgetBase();
        noteChangedUnknown();
        wholeChange_ = true;
        // The colours of another language say nothing of this text.
        record(0, length_, length_);
        schedule();
    }
}

void SyntaxHighlighter::forgetBase()
{
    checkpoints_.reset();
    baseTo_ = 0;
    forgetShown();
}

void SyntaxHighlighter::forgetShown()
{
    shownFrom_ = allKept;
    shownTo_ = 0;
}

qint64 SyntaxHighlighter::lengthAt(qint64 version) const
{
    qint64 length = tokensLength_;
    for (const LoggedEdit &e : edits_) {
        if (e.version > version)
            break;
        length = e.lengthAfter;
    }
    return length;
}

EditMap SyntaxHighlighter::editsUpTo(qint64 version) const
{
    EditMap edits;
    for (const LoggedEdit &e : edits_) {
        if (e.version > version)
            break;
        edits.add(e.location, e.removed, e.inserted);
    }
    return edits;
}

std::pair<qint64, qint64> SyntaxHighlighter::keptSince(qint64 version) const
{
    qint64 prefix = allKept;
    qint64 suffix = allKept;
    for (const LoggedEdit &e : edits_) {
        if (e.version <= version)
            continue;
        prefix = std::min(prefix, e.location);
        suffix = std::min(suffix, std::max<qint64>(0, e.lengthAfter - e.location - e.inserted));
    }
    return {prefix, suffix};
}

void SyntaxHighlighter::advanceTo(qint64 version)
{
    tokensLength_ = lengthAt(version);
    tokensVersion_ = version;
    std::erase_if(edits_, [version](const LoggedEdit &e) { return e.version <= version; });
    sinceTokens_.clear();
    for (const LoggedEdit &e : edits_)
        sinceTokens_.add(e.location, e.removed, e.inserted);
}

void SyntaxHighlighter::spliceRescan(Rescan &r, qint64 scannedVersion)
{
    // The tokens and folds describe a text between the checkpoints' and the scanned one: their
    // stretch ends as far from the end as it does in the checkpoints' text, and what follows
    // moves to where the scanned text has it.
    r.oldTo += tokensLength_ - checkpoints_->textLength;
    r.delta = lengthAt(scannedVersion) - tokensLength_;
    tokens_.splice(r.from, r.oldTo, r.tokens, r.delta);
    spliceFolds(rawFolds_, r);
}

void SyntaxHighlighter::addObserver(const QUuid &id, std::function<void()> callback)
{
    onUpdate_[id] = std::move(callback);
}

void SyntaxHighlighter::removeObserver(const QUuid &id)
{
    onUpdate_.erase(id);
}

void SyntaxHighlighter::schedule()
{
    if (!storage_)
        return;
    if (scanning_) {
        pending_ = true;
        // The running scan is of an older text: a rescan goes again from the same checkpoints
        // with this change too; a scan to the end hands in what it has and goes on from there.
        if (stop_)
            stop_->store(true, std::memory_order_relaxed);
        return;
    }
    scanning_ = true;
    // The snapshot is a constant-time reference to the current text.
    const TextSnapshot text = storage_->snapshot();
    const Language *language = language_;
    const qint64 scannedVersion = textVersion_;
    const Tuning tuning = tuning_;
    // Languages whose scanners report their state go on from the last scan's checkpoints: a
    // rescan of what the edits changed when they hold for the whole text, else a scan from
    // before the edits to the end.
    const bool checkpointed = hasCheckpoints(*language);
    std::shared_ptr<const ScanCheckpoints> base;
    qint64 prefix = 0;
    std::optional<TextEdit> edit;
    // What the edits since the last scan can have changed, also where no rescan goes on from it.
    std::optional<TextEdit> changed;
    if (checkpointed && checkpoints_) {
        const qint64 oldLength = checkpoints_->textLength;
        // After a stretch shown ahead the edit reaches back to its start: what that splice moved
        // and what it left cannot be told apart by offset there.
        prefix = std::min({keptPrefix_, oldLength, text.length(), shownFrom_, baseTo_});
        const qint64 suffix = std::min({keptSuffix_, oldLength - prefix, text.length() - prefix});
        changed = TextEdit{prefix, suffix, oldLength, 0};
        // An edit at the very start goes on from the start's own state: only a change of the
        // whole text keeps nothing.
        if (prefix > 0 || suffix > 0) {
            base = checkpoints_;
            if (baseTo_ >= oldLength)
                edit = TextEdit{prefix, suffix, oldLength, shownTo_};
        }
    }
    stop_ = checkpointed ? std::make_shared<std::atomic<bool>>(false) : nullptr;
    // Without checkpoints, tokens go ahead of the scan's end only when there are none of this
    // text to show.
    const bool early = wholeChange_;
    QPointer<SyntaxHighlighter> self(this);
    // The text goes before the result is handed back (Platform/TaskEnd.h).
    worker_(TaskEnd::handingBack([text, language, scannedVersion, tuning, checkpointed, early, base, prefix, edit, changed,
                                  visible = visibleEnd_, stop = stop_, self]() -> TaskEnd::Landing {
        auto result = std::make_shared<Result>();
        result->language = language;
        result->base = base;
        // Plain text has no tokens to find.
        const bool plain = language->kind.tag == LanguageKind::Case::plain && !language->indentFolding;
        const auto handOver = [self, scannedVersion](qint64 from) -> TokenDelivery {
            return [self, scannedVersion, from](TokenList tokens, qint64) {
                auto part = std::make_shared<TokenList>(std::move(tokens));
                MainQueue::async([self, scannedVersion, from, part] {
                    if (self)
                        self->deliver(scannedVersion, from, std::move(*part));
                });
            };
        };
        if (plain) {
            result->whole = true;
        } else if (!checkpointed) {
            ScanOutcome outcome = scanWithCheckpoints(text, *language, early ? visible.get() : nullptr, handOver(0), 4096,
                                                      nullptr, qsizetype(1) << 20, ScanStart(), true);
            result->whole = true;
            result->tokens = std::move(outcome.tokens);
            result->folds = std::move(outcome.packed);
            if (language->indentFolding) {
                std::vector<FoldRegion> indent = indentFolds(text);
                sortFolds(indent);
                result->indentFolds = FoldList(indent);
            }
        } else {
            // A window past an eighth of the text (a comment opened near the top, say) costs more
            // than a scan to the end, whose tokens go to the compact list as it finds them; and
            // past a few million units its copy and loose tokens, held beside the old ones, cost
            // more memory.
            // A rescan stops only after it has shown the screen: it gave nothing then, and the
            // next one goes on, so no scan to the end follows it.
            bool shown = false;
            if (edit) {
                const RescanDelivery show = [self, scannedVersion, base, &shown](Rescan part) {
                    shown = true;
                    auto stretch = std::make_shared<Rescan>(std::move(part));
                    MainQueue::async([self, scannedVersion, base, stretch] {
                        if (self)
                            self->show(scannedVersion, base, std::move(*stretch));
                    });
                };
                const qsizetype limit =
                    std::clamp<qsizetype>(text.length() / 8, tuning.minLimit, std::max(tuning.minLimit, qsizetype(1) << 22));
                result->rescan = rescan(text, *base, *edit, *language, limit, tuning.spacing, visible.get(), show, stop.get());
                if (result->rescan && language->indentFolding)
                    result->indentSplice = indentSpliceAfter(text, edit->prefix, edit->suffix, edit->oldLength);
            }
            if (!result->rescan && !(shown && stop->load(std::memory_order_relaxed))) {
                // From the checkpoint before the edits to the end: the screen's tokens go first, and
                // the previous ones past the start go with them, so that two token lists of the
                // rest of the text are not held while the scan runs.
                const ScanCheckpoint *point = base ? startBefore(text, *base, prefix, *language) : nullptr;
                Tail tail;
                tail.outcome = scanWithCheckpoints(text, *language, visible.get(), handOver(point ? point->pos : 0),
                                                   tuning.spacing, stop.get(), tuning.window,
                                                   ScanStart{base.get(), point}, true);
                if (language->indentFolding)
                    tail.indent = changed ? indentSpliceAfter(text, changed->prefix, changed->suffix, changed->oldLength)
                                          : wholeIndentSplice(text);
                result->tail = std::move(tail);
            }
        }
        return [self, scannedVersion, result] {
            if (self)
                self->apply(scannedVersion, std::move(*result));
        };
    }));
}

void SyntaxHighlighter::deliver(qint64 scannedVersion, qint64 from, TokenList tokens)
{
    // Handed over by a scan of a text since replaced whole.
    if (scannedVersion < tokensVersion_)
        return;
    if (deliveredVersion_ == scannedVersion) {
        tokens_.append(std::move(tokens));
    } else {
        // The tokens from the scan's start on give way to those it hands over; those before lie
        // before every edit it saw. The folds stand, moved, until it ends.
        const EditMap edits = editsUpTo(scannedVersion);
        edits.moveFolds(rawFolds_);
        edits.moveFolds(indentFolds_);
        tokens_.truncate(from);
        tokens_.append(std::move(tokens));
        advanceTo(scannedVersion);
        deliveredVersion_ = scannedVersion;
        // Past the start the checkpoints no longer have their tokens.
        baseTo_ = std::min(baseTo_, from);
    }
    noteChangedUnknown();
    ++version_;
    publish();
}

void SyntaxHighlighter::show(qint64 scannedVersion, const std::shared_ptr<const ScanCheckpoints> &base, Rescan shown)
{
    if (base != checkpoints_ || scannedVersion < tokensVersion_)
        return;
    const qint64 from = shown.from;
    const qint64 oldTo = shown.oldTo;
    editsUpTo(scannedVersion).moveFolds(indentFolds_);
    spliceRescan(shown, scannedVersion);
    shownFrom_ = std::min(shownFrom_, from);
    shownTo_ = oldTo;
    advanceTo(scannedVersion);
    noteChanged(from, shown.oldTo + shown.delta);
    ++version_;
    publish();
}

bool SyntaxHighlighter::applyTail(qint64 scannedVersion, Tail &tail)
{
    ScanOutcome &o = tail.outcome;
    const qint64 length = lengthAt(scannedVersion);
    const EditMap edits = editsUpTo(scannedVersion);
    if (deliveredVersion_ == scannedVersion) {
        // Its tokens from its start up to what it handed over are in place already.
        tokens_.append(std::move(o.tokens));
    } else {
        // What a stopped scan found is worth keeping only past the edits it saw: before them it
        // found what the tokens hold.
        if (!o.complete && !edits.empty() && o.coveredTo < edits.stretches().back().newTo)
            return false;
        if (o.complete) {
            tokens_.truncate(o.from);
            tokens_.append(std::move(o.tokens));
        } else {
            const qint64 delta = length - tokensLength_;
            tokens_.replace(o.from, o.coveredTo - delta, std::move(o.tokens), delta);
        }
        edits.moveFolds(rawFolds_);
        edits.moveFolds(indentFolds_);
    }
    Rescan folds;
    folds.from = o.from;
    folds.oldTo = o.complete ? length : o.coveredTo;
    folds.toEnd = o.complete;
    folds.editPrefix = o.from;
    // A scan of the whole text gives all the folds.
    if (o.from == 0 && o.complete)
        rawFolds_ = std::move(o.packed);
    else
        spliceFolds(rawFolds_, folds, o.packed);
    o.packed.clear();
    // The indentation folds are in the scanned text now.
    if (tail.indent)
        spliceIndentFolds(indentFolds_, *tail.indent, length, length);
    checkpoints_ = std::move(o.checkpoints);
    baseTo_ = o.complete ? length : o.coveredTo;
    advanceTo(scannedVersion);
    return true;
}

void SyntaxHighlighter::apply(qint64 scannedVersion, Result result)
{
    scanning_ = false;
    bool applied = false;
    // A result of another language, or of checkpoints since forgotten, says nothing now.
    const bool usable = result.language == language_ && scannedVersion >= tokensVersion_;
    if (usable && result.rescan) {
        if (result.base == checkpoints_) {
            Rescan &r = *result.rescan;
            if (result.indentSplice)
                spliceIndentFolds(indentFolds_, *result.indentSplice, tokensLength_, lengthAt(scannedVersion));
            spliceRescan(r, scannedVersion);
            checkpoints_ = r.checkpoints;
            baseTo_ = checkpoints_->textLength;
            advanceTo(scannedVersion);
            noteChanged(r.from, r.oldTo + r.delta);
            applied = true;
        }
    } else if (usable && result.tail) {
        applied = applyTail(scannedVersion, *result.tail);
        if (applied)
            noteChangedUnknown();
    } else if (usable && result.whole) {
        noteChangedUnknown();
        if (deliveredVersion_ == scannedVersion)
            tokens_.append(std::move(result.tokens));
        else
            tokens_ = std::move(result.tokens);
        rawFolds_ = std::move(result.folds);
        indentFolds_ = std::move(result.indentFolds);
        checkpoints_.reset();
        baseTo_ = 0;
        advanceTo(scannedVersion);
        applied = true;
    }
    if (applied) {
        std::tie(keptPrefix_, keptSuffix_) = keptSince(scannedVersion);
        forgetShown();
        wholeChange_ = wholeChange_ && !edits_.empty() && keptPrefix_ == 0;
        ++version_;
        publish();
    }
    deliveredVersion_ = -1;
    // The result's memory goes back before the next scan needs some.
    result = Result();
    if (pending_ || scannedVersion != textVersion_) {
        pending_ = false;
        schedule();
    }
}

void SyntaxHighlighter::publish()
{
    foldsFor_ = -1;
    // A callback may register or remove observers.
    const std::map<QUuid, std::function<void()>> observers = onUpdate_;
    for (const auto &[id, callback] : observers)
        if (callback)
            callback();
    Q_EMIT updated();
}

qint64 SyntaxHighlighter::textLength() const
{
    return storage_ ? storage_->length() : 0;
}

std::optional<Token> SyntaxHighlighter::token(qint64 offset) const
{
    const qint64 length = textLength();
    if (offset < 0 || offset >= length)
        return std::nullopt;
    const TokenCursor c = tokensFrom(offset);
    if (!c || c->start > offset)
        return std::nullopt;
    Token t = *c;
    t.length = std::int32_t(std::min<qint64>(t.end(), length) - t.start);
    return t;
}

bool SyntaxHighlighter::isInsideLiteral(qint64 offset) const
{
    const std::optional<Token> t = token(offset);
    return t && TokenKinds::isLiteral(t->kind);
}

std::optional<FoldRegion> SyntaxHighlighter::current(const FoldRegion &f) const
{
    return sinceTokens_.empty() ? std::optional<FoldRegion>(f) : sinceTokens_.fold(f);
}

namespace {

using FoldIt = FoldList::Iterator;

// The next of two lists of folds ordered by start, the scanners' before indentation's at one
// start; none once both are done.
std::optional<FoldRegion> nextOfBoth(FoldIt &a, FoldIt aEnd, FoldIt &b, FoldIt bEnd)
{
    const bool inA = a != aEnd;
    const bool inB = b != bEnd;
    if (!inA && !inB)
        return std::nullopt;
    return inA && (!inB || a->hideStart <= b->hideStart) ? *a++ : *b++;
}

// Whether a fold starting on line `s` hides at least one whole line, as filterFolds measures
// it, read from the starts of the two lines after s: `startOf(line)` gives a line's start, and
// length + 1 past the last line.
template <class StartOf>
bool fitsFrom(const FoldRegion &f, qint64 s, qint64 length, qint64 lineCount, StartOf &&startOf)
{
    if (f.hideStart >= f.hideEnd || f.hideStart < 0 || f.hideEnd > length)
        return false;
    if (s + 2 < lineCount && f.hideEnd >= startOf(s + 2))
        return true; // two lines on at least, and not the text's last
    qint64 e = s + 1 < lineCount && f.hideEnd >= startOf(s + 1) ? s + 1 : s;
    // A line feed at hideEnd: the next offset starts another line.
    if (f.hideEnd >= length || (e + 1 < lineCount && startOf(e + 1) == f.hideEnd + 1))
        ++e;
    // The empty line after a final line feed does not count as hidden (asked only there).
    return e - s >= 2 && !(e == lineCount && s + 2 == lineCount && length > 0 && startOf(lineCount - 1) == length);
}

}

bool SyntaxHighlighter::fits(const FoldRegion &f) const
{
    const qint64 length = textLength();
    const qint64 lineCount = lines_.count();
    return fitsFrom(f, lines_.line(f.hideStart), length, lineCount,
                    [&](qint64 line) { return line < lineCount ? lines_.start(line) : length + 1; });
}

std::optional<FoldRegion> SyntaxHighlighter::fold(qint64 line) const
{
    if ((rawFolds_.empty() && indentFolds_.empty()) || lines_.count() == 0 || line < 0 || line >= lines_.count())
        return std::nullopt;
    const qint64 lineStart = lines_.start(line);
    const qint64 lineEnd = line + 1 < lines_.count() ? lines_.start(line + 1) : textLength() + 1;
    // The folds found in the text of the tokens whose starts lie on the line in the current one.
    const qint64 from = sinceTokens_.toOld(lineStart);
    const auto first = [from](const FoldList &folds) { return folds.lowerBound(from); };
    // The longest that fits, the first on a tie, the scanners' before indentation's at one start.
    auto a = first(rawFolds_);
    auto b = first(indentFolds_);
    std::optional<FoldRegion> best;
    // Only a fold that ends past the line counts: blocks of folds that all end before it, even
    // once moved as far right as the edits since the scan move anything (a line of millions of
    // short ones, such as one-line JSON), are passed whole.
    const qint64 reaching = lineEnd - sinceTokens_.maxShift();
    for (;;) {
        a = rawFolds_.skipEndingBefore(a, reaching);
        b = indentFolds_.skipEndingBefore(b, reaching);
        const std::optional<FoldRegion> next = nextOfBoth(a, rawFolds_.end(), b, indentFolds_.end());
        if (!next)
            break;
        const FoldRegion found = *next;
        const std::optional<FoldRegion> f = current(found);
        if (!f) {
            // Every fold starting inside a replaced stretch is gone: past them in one search
            // (after a replace all the stretch can hold most of the text).
            const EditMap::Stretch *s = sinceTokens_.holding(found.hideStart, found.hideStart);
            if (s && s->oldFrom < found.hideStart) {
                const auto inside = [s](qint64 start) { return start < s->oldTo; };
                a = rawFolds_.partitionPoint(a, inside);
                b = indentFolds_.partitionPoint(b, inside);
            }
            continue;
        }
        if (f->hideStart < lineStart)
            continue;
        if (f->hideStart >= lineEnd)
            break;
        if (f->hideEnd >= lineEnd && fits(*f) && (!best || f->hideEnd - f->hideStart > best->hideEnd - best->hideStart))
            best = f;
    }
    return best;
}

const std::vector<FoldRegion> &SyntaxHighlighter::folds() const
{
    if (foldsFor_ == textVersion_)
        return folds_;
    folds_.clear();
    // At most one a fold scanned: room for millions given once, not grown by copying them.
    folds_.reserve(rawFolds_.size() + indentFolds_.size());
    const qint64 lineCount = lines_.count();
    if (sinceTokens_.empty() && lineCount > 0) {
        wholeScanFolds(rawFolds_, indentFolds_, lines_, textLength(), folds_);
    } else {
        const auto start = [this](qint64 at) { return sinceTokens_.empty() ? at : sinceTokens_.moved(at); };
        auto a = rawFolds_.begin();
        auto b = indentFolds_.begin();
        while (a != rawFolds_.end() || b != indentFolds_.end()) {
            const bool takeA = b == indentFolds_.end() || (a != rawFolds_.end() && a->hideStart <= b->hideStart);
            const qint64 line = lines_.line(start(takeA ? a->hideStart : b->hideStart));
            if (line >= lineCount)
                break;
            const qint64 next = line + 1 < lineCount ? lines_.start(line + 1) : textLength() + 1;
            if (const std::optional<FoldRegion> f = fold(line))
                folds_.push_back(*f);
            // Past every fold that starts on this line; where the text moved, starts only grow.
            const auto before = [&](qint64 at) { return start(at) < next; };
            a = rawFolds_.partitionPoint(a, before);
            b = indentFolds_.partitionPoint(b, before);
        }
    }
    if (folds_.size() < folds_.capacity() / 2)
        folds_.shrink_to_fit();
    foldsFor_ = textVersion_;
    return folds_;
}

std::optional<SyntaxHighlighter::FoldSource> SyntaxHighlighter::foldSource() const
{
    if (!sinceTokens_.empty() || lines_.count() == 0 || !storage_)
        return std::nullopt;
    return FoldSource{rawFolds_, indentFolds_, std::make_shared<const TextSnapshot>(storage_->snapshot())};
}

void SyntaxHighlighter::foldsOf(const FoldSource &source, const LineIndex &lines, std::vector<FoldRegion> &out)
{
    out.reserve(source.raw.size() + source.indent.size());
    wholeScanFolds(source.raw, source.indent, lines, source.text->length(), out);
    if (out.size() < out.capacity() / 2)
        out.shrink_to_fit();
}

template <typename Visit>
void SyntaxHighlighter::walkWholeScanFolds(const FoldList &raw, const FoldList &indent, const LineIndex &lines, qint64 length,
                                           Visit &&visit)
{
    // What fold(line) gives for every line, in one walk: with no edit since the scan the folds
    // are where it found them, in the order of their starts, so the walk goes down the lines
    // once instead of searching for each fold's (millions of folds: "Plegar todo" on a 200 MB
    // file).
    const qint64 lineCount = lines.count();
    LineIndex::Walker walker(lines);
    const auto startOf = [&](qint64 line) { return line < lineCount ? walker.start(line) : length + 1; };
    FoldIt a = raw.begin();
    FoldIt b = indent.begin();
    const auto next = [&] { return nextOfBoth(a, raw.end(), b, indent.end()); };
    std::optional<FoldRegion> f = next();
    while (f && f->hideStart < 0)
        f = next();
    qint64 line = 0;
    qint64 lineEnd = startOf(1);
    while (f) {
        // To the fold's line by a look-up, not line by line: a few thousand folds among
        // millions of lines would walk them all.
        if (f->hideStart >= lineEnd && line < lineCount) {
            line = walker.line(f->hideStart);
            lineEnd = startOf(line + 1);
            if (f->hideStart >= lineEnd)
                line = lineCount; // past the text
        }
        if (line >= lineCount)
            break;
        // The longest that fits among those starting on the line, the first on a tie.
        std::optional<FoldRegion> best;
        for (; f && f->hideStart < lineEnd; f = next())
            if (f->hideEnd >= lineEnd && fitsFrom(*f, line, length, lineCount, startOf)
                && (!best || f->hideEnd - f->hideStart > best->hideEnd - best->hideStart))
                best = *f;
        if (best)
            visit(*best);
    }
}

void SyntaxHighlighter::foldsOf(const FoldSource &source, const LineIndex &lines,
                                const std::function<void(const FoldRegion &)> &visit)
{
    walkWholeScanFolds(source.raw, source.indent, lines, source.text->length(), visit);
}

void SyntaxHighlighter::wholeScanFolds(const FoldList &raw, const FoldList &indent, const LineIndex &lines, qint64 length,
                                       std::vector<FoldRegion> &out)
{
    walkWholeScanFolds(raw, indent, lines, length, [&out](const FoldRegion &f) { out.push_back(f); });
}

std::vector<FoldRegion> SyntaxHighlighter::filterFolds(std::vector<FoldRegion> raw, const char16_t *units,
                                                       qsizetype length)
{
    if (raw.empty())
        return raw;
    const LineCounter lines(units, length);
    const qint64 lineCount = lines.count();
    const bool endsWithLineFeed = length > 0 && units[length - 1] == u'\n';
    // The regions that hide a whole line, with their place in the scanner's order for ties.
    struct Candidate {
        FoldRegion region;
        std::uint32_t order;
    };
    std::vector<Candidate> candidates;
    candidates.reserve(raw.size());
    for (size_t i = 0; i < raw.size(); ++i) {
        const FoldRegion &f = raw[i];
        // Regions of another text that do not fit this one are dropped.
        if (f.hideStart >= f.hideEnd || f.hideStart < 0 || f.hideEnd > length)
            continue;
        const qint64 s = lines.line(f.hideStart);
        qint64 e = lines.line(std::min<qint64>(f.hideEnd, length));
        if (f.hideEnd >= length || units[f.hideEnd] == u'\n')
            ++e;
        if (e - s < 2)
            continue;
        // The line after s must start before line e (the end of the text past the last line).
        // With e at least s + 2 that fails only when e is past the last line and line s + 1 is
        // the empty line after a final line feed.
        if (e == lineCount && s + 2 == lineCount && endsWithLineFeed)
            continue;
        candidates.push_back({f, std::uint32_t(i)});
    }
    // Ordered by start, the regions of one line lie together: the longest of each run stays,
    // the first in the scanner's order on a tie. The kept regions go to the front of `raw`.
    std::sort(candidates.begin(), candidates.end(), [](const Candidate &a, const Candidate &b) {
        return a.region.hideStart != b.region.hideStart ? a.region.hideStart < b.region.hideStart : a.order < b.order;
    });
    const auto better = [](const Candidate &c, const Candidate &than) {
        const qint64 a = qint64(c.region.hideEnd) - c.region.hideStart;
        const qint64 b = qint64(than.region.hideEnd) - than.region.hideStart;
        return a > b || (a == b && c.order < than.order);
    };
    size_t kept = 0;
    qint64 runLine = -1;
    const Candidate *best = nullptr;
    for (const Candidate &c : candidates) {
        const qint64 line = lines.line(c.region.hideStart);
        if (line != runLine) {
            if (best)
                raw[kept++] = best->region;
            runLine = line;
            best = &c;
        } else if (better(c, *best)) {
            best = &c;
        }
    }
    if (best)
        raw[kept++] = best->region;
    raw.resize(kept);
    return raw;
}

std::vector<FoldRegion> SyntaxHighlighter::indentFolds(const char16_t *units, qsizetype count)
{
    IndentFolder folder;
    folder.feed(units, count);
    return folder.finish();
}

std::vector<FoldRegion> SyntaxHighlighter::indentFolds(const TextSnapshot &text)
{
    IndentFolder folder;
    text.forEachChunk(TextRange(0, text.length()), [&](QStringView chunk) {
        folder.feed(reinterpret_cast<const char16_t *>(chunk.utf16()), chunk.size());
        return true;
    });
    return folder.finish();
}

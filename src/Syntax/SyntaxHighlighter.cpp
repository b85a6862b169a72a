#include "Syntax/SyntaxHighlighter.h"

#include <QCoreApplication>

#include "Text/LineFeeds.h"
#include "Text/TextSnapshot.h"
#include "Text/TextStorage.h"
#include "Text/UndoManager.h" // TextStorage holds a QPointer to it
#include "Platform/MainQueue.h"
#include "Platform/SerialQueue.h"
#include "Syntax/Language.h"
#include "Syntax/LineIndex.h"
#include "Syntax/Rescan.h"
#include "Syntax/SyntaxScanner.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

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
// give way to `folds`; those after move by `delta`.
struct IndentSplice {
    qint64 from = 0;
    qint64 oldTo = 0;
    qint64 delta = 0;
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
    splice.delta = length - oldLength;
    splice.oldTo = to - splice.delta;
    IndentFolder folder(from);
    text.forEachChunk(TextRange(from, to - from), [&](QStringView chunk) {
        folder.feed(reinterpret_cast<const char16_t *>(chunk.utf16()), chunk.size());
        return true;
    });
    splice.folds = folder.finish();
    sortFolds(splice.folds);
    return splice;
}

void spliceIndentFolds(std::vector<FoldRegion> &folds, const IndentSplice &splice)
{
    const auto startsBefore = [](qint64 at) { return [at](const FoldRegion &f) { return f.hideStart < at; }; };
    const auto first = std::partition_point(folds.begin(), folds.end(), startsBefore(splice.from)) - folds.begin();
    const auto last = std::partition_point(folds.begin(), folds.end(), startsBefore(splice.oldTo)) - folds.begin();
    for (auto f = folds.begin() + last; f != folds.end(); ++f) {
        f->hideStart = std::int32_t(f->hideStart + splice.delta);
        f->hideEnd = std::int32_t(f->hideEnd + splice.delta);
    }
    folds.erase(folds.begin() + first, folds.begin() + last);
    folds.insert(folds.begin() + first, splice.folds.begin(), splice.folds.end());
}

}

struct SyntaxHighlighter::Result {
    // A whole scan: its tokens (those after the last handed over early) and folds.
    TokenList tokens;
    std::vector<FoldRegion> folds;
    std::vector<FoldRegion> indentFolds;
    std::shared_ptr<const ScanCheckpoints> checkpoints;
    // Or a rescan of the stretch after edits.
    std::optional<Rescan> rescan;
    std::optional<IndentSplice> indentSplice;
};

namespace {
constexpr qint64 allKept = std::numeric_limits<qint64>::max();
}

void SyntaxHighlighter::invalidate()
{
    keptPrefix_ = 0;
    keptSuffix_ = 0;
    wholeChange_ = true;
    ++textVersion_;
    schedule();
}

void SyntaxHighlighter::invalidate(TextRange edited, qint64 changeInLength)
{
    Q_UNUSED(changeInLength);
    keptPrefix_ = std::min(keptPrefix_, edited.location);
    keptSuffix_ = std::min(keptSuffix_, std::max<qint64>(0, textLength() - edited.end()));
    ++textVersion_;
    schedule();
}

void SyntaxHighlighter::noteTextChanged()
{
    keptPrefix_ = 0;
    keptSuffix_ = 0;
    wholeChange_ = true;
    ++textVersion_;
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
        wholeChange_ = true;
        ++textVersion_;
        schedule();
    }
}

void SyntaxHighlighter::forgetBase()
{
    checkpoints_.reset();
    forgetShown();
}

void SyntaxHighlighter::forgetShown()
{
    shownFrom_ = allKept;
    shownTo_ = 0;
    shownDelta_ = 0;
}

void SyntaxHighlighter::spliceShown(Rescan &r)
{
    // Tokens and folds from the stretch shown ahead on stand moved by its delta already.
    r.oldTo += shownDelta_;
    r.delta -= shownDelta_;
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
        // A rescan, or the whole scan after one, is of no use now: the next one goes on from
        // the same checkpoints with this change too.
        if (stop_)
            stop_->store(true, std::memory_order_relaxed);
        return;
    }
    scanning_ = true;
    // The snapshot is a constant-time reference to the current text.
    const TextSnapshot text = storage_->snapshot();
    const Language *language = language_;
    const qint64 scannedVersion = textVersion_;
    // Languages whose scanners report their state are scanned with checkpoints, and rescanned
    // from them after edits.
    const bool checkpointed = hasCheckpoints(*language);
    std::optional<TextEdit> edit;
    if (checkpointed && checkpoints_) {
        const qint64 oldLength = checkpoints_->textLength;
        // After a stretch shown ahead the edit reaches back to its start: what that splice moved
        // and what it left cannot be told apart by offset there.
        const qint64 prefix = std::min({keptPrefix_, oldLength, text.length(), shownFrom_});
        const qint64 suffix = std::min({keptSuffix_, oldLength - prefix, text.length() - prefix});
        if (prefix > 0)
            edit = TextEdit{prefix, suffix, oldLength, shownTo_};
    }
    stop_ = edit ? std::make_shared<std::atomic<bool>>(false) : nullptr;
    // Tokens go ahead of the scan's end only when there are none of this text to show; after
    // an edit the previous tokens, moved, stand until the scan ends, unless its rescan gives up.
    const bool early = wholeChange_ || (checkpointed && !checkpoints_);
    QPointer<SyntaxHighlighter> self(this);
    worker_([text, language, scannedVersion, checkpointed, early, edit, base = checkpoints_, visible = visibleEnd_,
             stop = stop_, self]() {
        auto result = std::make_shared<Result>();
        // A window past an eighth of the text (a comment opened near the top, say) costs more
        // than a whole scan, whose tokens go to the compact list as it finds them; and past a few
        // million units its copy and loose tokens, held beside the old ones, cost more memory.
        if (edit) {
            const RescanDelivery show = [self, scannedVersion](Rescan shown) {
                auto part = std::make_shared<Rescan>(std::move(shown));
                MainQueue::async([self, scannedVersion, part] {
                    if (self)
                        self->show(scannedVersion, std::move(*part));
                });
            };
            result->rescan = rescan(text, *base, *edit, *language, std::clamp<qsizetype>(text.length() / 8, 1 << 20, 1 << 22),
                                    4096, visible.get(), show, stop.get());
            if (result->rescan && language->indentFolding)
                result->indentSplice = indentSpliceAfter(text, edit->prefix, edit->suffix, edit->oldLength);
        }
        const bool stopped = stop && stop->load(std::memory_order_relaxed);
        // Plain text has no tokens to find.
        const bool plain = language->kind.tag == LanguageKind::Case::plain && !language->indentFolding;
        if (!result->rescan && !plain && !stopped) {
            // After an edit here the rescan gave up: the tokens past the edit are wrong (a comment
            // opened) or about to be replaced, so the screen's go first and the previous ones go,
            // and two token lists of the whole text are not held while the scan runs.
            const bool showFirst = early || edit.has_value();
            const TokenDelivery deliver = [self, scannedVersion](TokenList tokens, qint64 covered) {
                auto part = std::make_shared<TokenList>(std::move(tokens));
                MainQueue::async([self, scannedVersion, part, covered] {
                    if (self)
                        self->deliver(scannedVersion, std::move(*part), covered);
                });
            };
            ScanOutcome outcome =
                scanWithCheckpoints(text, *language, showFirst ? visible.get() : nullptr, deliver, 4096, stop.get());
            result->tokens = std::move(outcome.tokens);
            result->folds = std::move(outcome.folds);
            if (checkpointed)
                result->checkpoints = std::move(outcome.checkpoints);
            // Room for the folds later edits add: growing a list of millions on the main thread
            // in a keystroke costs more than the rescan.
            sortFolds(result->folds, result->folds.size() / 16 + 1024);
            if (language->indentFolding) {
                result->indentFolds = indentFolds(text);
                sortFolds(result->indentFolds, result->indentFolds.size() / 16 + 1024);
            }
        }
        MainQueue::async([self, scannedVersion, result] {
            if (self)
                self->apply(scannedVersion, std::move(*result));
        });
    });
}void SyntaxHighlighter::deliver(qint64 scannedVersion, TokenList tokens, qint64 covered)
{
    Q_UNUSED(covered);
    if (scannedVersion != textVersion_)
        return;
    if (deliveredVersion_ == scannedVersion) {
        tokens_.append(std::move(tokens));
    } else {
        // The tokens no longer match the checkpoints: until this scan ends, nothing to go on from.
        tokens_ = std::move(tokens);
        deliveredVersion_ = scannedVersion;
        forgetBase();
    }
    ++version_;
    publish();
}

void SyntaxHighlighter::show(qint64 scannedVersion, Rescan shown)
{
    if (scannedVersion != textVersion_)
        return;
    const qint64 from = shown.from;
    const qint64 oldTo = shown.oldTo;
    const qint64 delta = shown.delta;
    spliceShown(shown);
    shownFrom_ = std::min(shownFrom_, from);
    shownTo_ = oldTo;
    shownDelta_ = delta;
    ++version_;
    publish();
}

void SyntaxHighlighter::apply(qint64 scannedVersion, Result result)
{
    scanning_ = false;
    const bool current = scannedVersion == textVersion_;
    if (current) {
        if (result.rescan) {
            Rescan &r = *result.rescan;
            spliceShown(r);
            if (result.indentSplice)
                spliceIndentFolds(indentFolds_, *result.indentSplice);
            checkpoints_ = r.checkpoints;
            forgetShown();
        } else {
            if (deliveredVersion_ == scannedVersion)
                tokens_.append(std::move(result.tokens));
            else
                tokens_ = std::move(result.tokens);
            rawFolds_ = std::move(result.folds);
            indentFolds_ = std::move(result.indentFolds);
            checkpoints_ = std::move(result.checkpoints);
            forgetShown();
        }
        keptPrefix_ = allKept;
        keptSuffix_ = allKept;
        wholeChange_ = false;
        ++version_;
        publish();
    } else if (deliveredVersion_ == scannedVersion) {
        // Part of this scan's tokens stand in for the whole: the next scan starts afresh.
        forgetBase();
    }
    deliveredVersion_ = -1;
    // A stale result's memory goes back before the next scan needs some.
    result = Result();
    if (pending_ || !current) {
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
    std::optional<Token> t = tokens_.covering(offset);
    if (t)
        t->length = std::int32_t(std::min<qint64>(t->end(), length) - t->start);
    return t;
}

bool SyntaxHighlighter::isInsideLiteral(qint64 offset) const
{
    const std::optional<Token> t = token(offset);
    return t && TokenKinds::isLiteral(t->kind);
}

bool SyntaxHighlighter::fits(const FoldRegion &f) const
{
    // As filterFolds measures it, against the current text through the line index.
    const qint64 length = textLength();
    if (f.hideStart >= f.hideEnd || f.hideStart < 0 || f.hideEnd > length)
        return false;
    const qint64 lineCount = lines_.count();
    const qint64 s = lines_.line(f.hideStart);
    qint64 e = lines_.line(f.hideEnd);
    // A line feed at hideEnd: the next offset starts another line.
    if (f.hideEnd >= length || lines_.line(f.hideEnd + 1) > e)
        ++e;
    if (e - s < 2)
        return false;
    const bool endsWithLineFeed = length > 0 && lines_.line(length) > lines_.line(length - 1);
    return !(e == lineCount && s + 2 == lineCount && endsWithLineFeed);
}

std::optional<FoldRegion> SyntaxHighlighter::fold(qint64 line) const
{
    if ((rawFolds_.empty() && indentFolds_.empty()) || lines_.count() == 0 || line < 0 || line >= lines_.count())
        return std::nullopt;
    const qint64 lineStart = lines_.start(line);
    const qint64 lineEnd = line + 1 < lines_.count() ? lines_.start(line + 1) : textLength() + 1;
    const auto from = [lineStart](const std::vector<FoldRegion> &folds) {
        return std::partition_point(folds.begin(), folds.end(),
                                    [lineStart](const FoldRegion &f) { return f.hideStart < lineStart; });
    };
    // The longest that fits, the first on a tie, the scanners' before indentation's at one start.
    auto a = from(rawFolds_);
    auto b = from(indentFolds_);
    std::optional<FoldRegion> best;
    while (true) {
        const bool inA = a != rawFolds_.end() && a->hideStart < lineEnd;
        const bool inB = b != indentFolds_.end() && b->hideStart < lineEnd;
        if (!inA && !inB)
            break;
        const FoldRegion f = inA && (!inB || a->hideStart <= b->hideStart) ? *a++ : *b++;
        if (f.hideEnd >= lineEnd && fits(f) && (!best || f.hideEnd - f.hideStart > best->hideEnd - best->hideStart))
            best = f;
    }
    return best;
}

const std::vector<FoldRegion> &SyntaxHighlighter::folds() const
{
    if (foldsFor_ == textVersion_)
        return folds_;
    folds_.clear();
    const qint64 lineCount = lines_.count();
    auto a = rawFolds_.begin();
    auto b = indentFolds_.begin();
    while (a != rawFolds_.end() || b != indentFolds_.end()) {
        const qint64 start = b == indentFolds_.end() || (a != rawFolds_.end() && a->hideStart <= b->hideStart)
                                 ? a->hideStart
                                 : b->hideStart;
        const qint64 line = lines_.line(start);
        if (line >= lineCount)
            break;
        const qint64 next = line + 1 < lineCount ? lines_.start(line + 1) : textLength() + 1;
        if (const std::optional<FoldRegion> f = fold(line))
            folds_.push_back(*f);
        const auto before = [next](const FoldRegion &f) { return f.hideStart < next; };
        a = std::partition_point(a, rawFolds_.end(), before);
        b = std::partition_point(b, indentFolds_.end(), before);
    }
    foldsFor_ = textVersion_;
    return folds_;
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

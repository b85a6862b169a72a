#include "Tools/LineDiff.h"

#include "Tools/DiffLines.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>
#include <unicode/utext.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <deque>
#include <limits>
#include <memory>
#include <type_traits>

namespace LineDiff {

namespace {

// The walk over the removed and inserted flags of both sides, as runs.
class Walk
{
public:
    explicit Walk(Rows &out) : out_(out) {}

    void block(qsizetype removedFrom, qsizetype removedCount, qsizetype insertedFrom, qsizetype insertedCount)
    {
        add({0, std::int32_t(removedFrom), std::int32_t(insertedFrom), std::int32_t(removedCount),
             std::int32_t(insertedCount), false});
    }

    // `count` same rows from lines i and j on.
    void same(qsizetype i, qsizetype j, qsizetype count)
    {
        if (!out_.runs.empty()) {
            Run &last = out_.runs.back();
            if (last.same && last.left + last.leftCount == i && last.right + last.rightCount == j) {
                last.leftCount += std::int32_t(count);
                last.rightCount += std::int32_t(count);
                next_ += std::int32_t(count);
                return;
            }
        }
        add({0, std::int32_t(i), std::int32_t(j), std::int32_t(count), std::int32_t(count), true});
    }

    // The walk over a whole script of n left and m right lines, whose indexes are `offset` lines
    // short of theirs. Both lists ascend, so the next index of each is the only one to look at.
    void script(const MyersDiff::Script &script, qsizetype offset, qsizetype n, qsizetype m)
    {
        const std::vector<int> &removed = script.removed, &inserted = script.inserted;
        size_t r = 0, s = 0;
        qsizetype i = 0, j = 0;
        while (i < n || j < m) {
            const qsizetype removedFrom = i, insertedFrom = j;
            while (i < n && r < removed.size() && removed[r] + offset == i)
                ++i, ++r;
            while (j < m && s < inserted.size() && inserted[s] + offset == j)
                ++j, ++s;
            if (i > removedFrom || j > insertedFrom) {
                block(removedFrom, i - removedFrom, insertedFrom, j - insertedFrom);
            } else if (i < n && j < m) {
                // Up to the next line either side removes or inserts.
                qsizetype count = std::min(n - i, m - j);
                if (r < removed.size())
                    count = std::min(count, removed[r] + offset - i);
                if (s < inserted.size())
                    count = std::min(count, inserted[s] + offset - j);
                same(i, j, count);
                i += count;
                j += count;
            } else if (i < n) {
                block(i++, 1, j, 0);
            } else {
                block(i, 0, j++, 1);
            }
        }
    }

private:
    void add(Run run)
    {
        if (run.rowCount() == 0)
            return;
        run.row = next_;
        next_ += run.rowCount();
        out_.runs.push_back(run);
    }

    Rows &out_;
    std::int32_t next_ = 0;
};

// Lines of a long common end kept at first when the rest of it is searched without.
constexpr qsizetype trimmedEndMargin = 64;

// The most steps the search of two sequences (the shorter `shorter` lines long) whose script
// removes or inserts `differences` lines can take, whatever their lines: a sweep follows equal
// lines along a diagonal at most once, and the sweeps are four within D/2 + 2 diagonals of the
// first (from either end, over the lines both sides have and over all of them) and the forward
// band within D; plus a step per diagonal of each pass and the band's estimate.
std::uint64_t searchBound(std::uint64_t differences, std::uint64_t shorter)
{
    const std::uint64_t half = differences / 2 + 2;
    const std::uint64_t diagonals = 4 * (2 * half + 1) + 2 * differences + 1;
    return diagonals * (shorter + 1) + 4 * (half + 1) * (half + 1) + 2 * (differences + 1) * (differences + 1);
}

// The character breaks of one line; the iterator is made once per thread.
class Clusters
{
public:
    explicit Clusters(QStringView line) : line_(line)
    {
        bounds_.push_back(0);
        if (line.isEmpty())
            return;
        bool simple = true;
        for (QChar c : line)
            if (c.unicode() >= 0x80 || c == u'\r') {
                simple = false;
                break;
            }
        if (simple) {
            for (qsizetype i = 1; i <= line.size(); ++i)
                bounds_.push_back(i);
            return;
        }
        icu::BreakIterator *breaker = iterator();
        const icu::UnicodeString text(false, reinterpret_cast<const UChar *>(line.utf16()), int32_t(line.size()));
        breaker->setText(text);
        for (int32_t at = breaker->next(); at != icu::BreakIterator::DONE; at = breaker->next())
            bounds_.push_back(at);
        breaker->setText(icu::UnicodeString());
    }

    qsizetype count() const { return qsizetype(bounds_.size()) - 1; }
    qsizetype offset(qsizetype index) const { return bounds_[size_t(index)]; }
    QStringView at(qsizetype index) const { return line_.mid(offset(index), offset(index + 1) - offset(index)); }

private:
    static icu::BreakIterator *iterator()
    {
        thread_local std::unique_ptr<icu::BreakIterator> breaker;
        if (!breaker) {
            UErrorCode status = U_ZERO_ERROR;
            breaker.reset(icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
        }
        return breaker.get();
    }

    QStringView line_;
    std::vector<qsizetype> bounds_;
};

// Random access to a line's units where they lie, the piece last read kept at hand.
class Units
{
public:
    explicit Units(const LineText &line) : line_(line)
    {
        qsizetype at = 0;
        line.forEachRun([&](QStringView run) {
            runs_.push_back(run);
            starts_.push_back(at);
            at += run.size();
            return true;
        });
    }

    qsizetype size() const { return line_.size(); }
    const LineText &line() const { return line_; }
    const std::vector<QStringView> &runs() const { return runs_; }
    const std::vector<qsizetype> &starts() const { return starts_; }

    char16_t operator[](qsizetype at) { return runAt(at)[at - start_].unicode(); }
    // The units from `at` (< size()) to the end of the piece holding it.
    QStringView from(qsizetype at) { return runAt(at).sliced(at - start_); }
    // The units before `at` (> 0) back to the start of the piece holding unit at - 1.
    QStringView before(qsizetype at) { return runAt(at - 1).first(at - start_); }
    QString mid(qsizetype at, qsizetype count) const { return line_.mid(at, count); }
    qsizetype count(QChar c, qsizetype at, qsizetype to) const { return line_.sliced(at, to - at).count(c); }

private:
    QStringView runAt(qsizetype at)
    {
        if (quint64(at - start_) >= quint64(run_.size())) {
            const size_t k = size_t(std::upper_bound(starts_.begin(), starts_.end(), at) - starts_.begin()) - 1;
            run_ = runs_[k];
            start_ = starts_[k];
        }
        return run_;
    }

    LineText line_;
    std::vector<QStringView> runs_;
    std::vector<qsizetype> starts_;
    QStringView run_;
    qsizetype start_ = 0;
};

// ICU's view of a line's units where they lie: each piece a chunk of its own. A chunk must not
// end inside a surrogate pair, so a pair that a piece's end splits gets a chunk of its two units.
class PiecesText
{
public:
    explicit PiecesText(const Units &units)
    {
        for (QStringView run : units.runs()) {
            if (run.isEmpty())
                continue;
            if (!chunks_.empty() && QChar::isHighSurrogate(chunks_.back().units[chunks_.back().length - 1])
                && QChar::isLowSurrogate(run[0].unicode())) {
                Chunk &last = chunks_.back();
                pairs_.push_back({last.units[last.length - 1], run[0].unicode()});
                if (--last.length == 0)
                    chunks_.pop_back();
                add(pairs_.back().data(), 2);
                run = run.sliced(1);
            }
            // ICU counts a chunk's units in 32 bits.
            constexpr qsizetype most = qsizetype(1) << 30;
            while (run.size() > most) {
                const qsizetype cut = QChar::isHighSurrogate(run[most - 1].unicode()) ? most - 1 : most;
                add(run.utf16(), cut);
                run = run.sliced(cut);
            }
            if (!run.isEmpty())
                add(run.utf16(), run.size());
        }
    }
    PiecesText(const PiecesText &) = delete;
    PiecesText &operator=(const PiecesText &) = delete;

    // A text for ICU's iterators, which reads this object: it must outlive the text and its clones.
    UText *open(UErrorCode &status) const
    {
        UText *text = utext_setup(nullptr, 0, &status);
        if (U_FAILURE(status))
            return text;
        text->pFuncs = &functions;
        text->context = this;
        text->providerProperties = int32_t(1) << UTEXT_PROVIDER_STABLE_CHUNKS;
        access(text, 0, true);
        return text;
    }

private:
    struct Chunk {
        const char16_t *units;
        int64_t start;
        int32_t length;
    };

    void add(const char16_t *units, qsizetype length)
    {
        const int64_t start = chunks_.empty() ? 0 : chunks_.back().start + chunks_.back().length;
        chunks_.push_back({units, start, int32_t(length)});
    }
    int64_t length() const { return chunks_.empty() ? 0 : chunks_.back().start + chunks_.back().length; }

    static const PiecesText &of(const UText *text) { return *static_cast<const PiecesText *>(text->context); }

    static void show(UText *text, const Chunk &chunk, int64_t index)
    {
        text->chunkContents = reinterpret_cast<const UChar *>(chunk.units);
        text->chunkNativeStart = chunk.start;
        text->chunkNativeLimit = chunk.start + chunk.length;
        text->chunkLength = chunk.length;
        text->nativeIndexingLimit = chunk.length;
        text->chunkOffset = int32_t(index - chunk.start);
    }

    static UBool access(UText *text, int64_t index, UBool forward)
    {
        const PiecesText &self = of(text);
        const std::vector<Chunk> &chunks = self.chunks_;
        if (chunks.empty()) {
            text->chunkContents = nullptr;
            text->chunkNativeStart = text->chunkNativeLimit = 0;
            text->chunkLength = text->nativeIndexingLimit = text->chunkOffset = 0;
            return false;
        }
        const int64_t length = self.length();
        index = std::clamp<int64_t>(index, 0, length);
        if (forward ? index >= length : index <= 0) {
            show(text, forward ? chunks.back() : chunks.front(), index);
            return false;
        }
        // Forward, the chunk holding the unit at index; backward, the one holding the unit before it.
        const int64_t unit = forward ? index : index - 1;
        const auto chunk = std::prev(std::upper_bound(chunks.begin(), chunks.end(), unit,
                                                      [](int64_t at, const Chunk &c) { return at < c.start; }));
        show(text, *chunk, index);
        return true;
    }

    static UText *clone(UText *dest, const UText *source, UBool deep, UErrorCode *status)
    {
        if (U_FAILURE(*status))
            return dest;
        if (deep) {
            *status = U_UNSUPPORTED_ERROR;
            return dest;
        }
        dest = utext_setup(dest, 0, status);
        if (U_FAILURE(*status))
            return dest;
        dest->pFuncs = source->pFuncs;
        dest->context = source->context;
        dest->providerProperties = source->providerProperties;
        dest->chunkContents = source->chunkContents;
        dest->chunkNativeStart = source->chunkNativeStart;
        dest->chunkNativeLimit = source->chunkNativeLimit;
        dest->chunkLength = source->chunkLength;
        dest->nativeIndexingLimit = source->nativeIndexingLimit;
        dest->chunkOffset = source->chunkOffset;
        return dest;
    }

    static int64_t nativeLength(UText *text) { return of(text).length(); }

    static int32_t extract(UText *text, int64_t start, int64_t limit, UChar *dest, int32_t capacity, UErrorCode *status)
    {
        if (U_FAILURE(*status))
            return 0;
        if (capacity < 0 || (dest == nullptr && capacity > 0) || start > limit) {
            *status = U_ILLEGAL_ARGUMENT_ERROR;
            return 0;
        }
        const PiecesText &self = of(text);
        start = std::clamp<int64_t>(start, 0, self.length());
        limit = std::clamp<int64_t>(limit, start, self.length());
        int32_t written = 0;
        for (const Chunk &chunk : self.chunks_) {
            const int64_t from = std::max(start, chunk.start), to = std::min(limit, chunk.start + chunk.length);
            for (int64_t at = from; at < to; ++at, ++written)
                if (written < capacity)
                    dest[written] = chunk.units[at - chunk.start];
        }
        if (written < capacity)
            dest[written] = 0;
        else
            *status = written == capacity ? U_STRING_NOT_TERMINATED_WARNING : U_BUFFER_OVERFLOW_ERROR;
        return written;
    }

    static int64_t mapOffsetToNative(const UText *text) { return text->chunkNativeStart + text->chunkOffset; }
    static int32_t mapNativeIndexToUTF16(const UText *text, int64_t index) { return int32_t(index - text->chunkNativeStart); }
    static void close(UText *) {}

    static constexpr UTextFuncs functions = {
        sizeof(UTextFuncs), 0, 0, 0, clone, nativeLength, access, extract, nullptr, nullptr,
        mapOffsetToNative, mapNativeIndexToUTF16, close, nullptr, nullptr, nullptr,
    };

    std::vector<Chunk> chunks_;
    std::deque<std::array<char16_t, 2>> pairs_;
};

// The character breaks of one line, found where they are asked for and never stored: between
// two ASCII units the answer is known (a break, but for CR LF); elsewhere an ICU iterator of
// its own, made when first needed, reads the line where its pieces lie.
class Graphemes
{
public:
    explicit Graphemes(Units &line) : line_(line) {}
    ~Graphemes()
    {
        breaker_.reset();
        if (text_)
            utext_close(text_);
    }
    Graphemes(const Graphemes &) = delete;
    Graphemes &operator=(const Graphemes &) = delete;

    qsizetype size() const { return line_.size(); }

    bool isBoundary(qsizetype at)
    {
        if (at <= 0 || at >= line_.size())
            return true;
        const char16_t before = line_[at - 1], after = line_[at];
        if (before < 0x80 && after < 0x80)
            return !(before == u'\r' && after == u'\n');
        return breaker()->isBoundary(int32_t(at));
    }
    // The last break at or before `at`.
    qsizetype floor(qsizetype at)
    {
        if (isBoundary(at))
            return std::clamp<qsizetype>(at, 0, line_.size());
        // Inside a surrogate pair the iterator starts from the pair's start, and `preceding`
        // gives the break before that one.
        qsizetype found = breaker()->preceding(int32_t(at));
        for (qsizetype after = breaker()->following(int32_t(found)); after <= at; after = breaker()->following(int32_t(found)))
            found = after;
        return found;
    }
    // The first break at or after `at`.
    qsizetype ceil(qsizetype at)
    {
        if (isBoundary(at))
            return std::clamp<qsizetype>(at, 0, line_.size());
        return breaker()->following(int32_t(at));
    }
    // The break after the character starting at break `at` < size().
    qsizetype next(qsizetype at)
    {
        const char16_t unit = line_[at];
        if (unit < 0x80) {
            if (at + 1 == line_.size())
                return at + 1;
            const char16_t after = line_[at + 1];
            if (after < 0x80)
                return unit == u'\r' && after == u'\n' ? at + 2 : at + 1;
        }
        return breaker()->following(int32_t(at));
    }
    // The break before the character ending at break `at` > 0.
    qsizetype previous(qsizetype at) { return floor(at - 1); }

private:
    icu::BreakIterator *breaker()
    {
        if (!breaker_) {
            thread_local std::unique_ptr<icu::BreakIterator> prototype;
            if (!prototype) {
                UErrorCode status = U_ZERO_ERROR;
                prototype.reset(icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
            }
            breaker_.reset(prototype->clone());
            pieces_.emplace(line_);
            UErrorCode status = U_ZERO_ERROR;
            text_ = pieces_->open(status);
            breaker_->setText(text_, status);
        }
        return breaker_.get();
    }

    Units &line_;
    std::optional<PiecesText> pieces_; // outlives the iterator, which reads it
    std::unique_ptr<icu::BreakIterator> breaker_;
    UText *text_ = nullptr;
};

// The units both views start with, compared a block at a time.
qsizetype commonPrefix(QStringView a, QStringView b)
{
    constexpr qsizetype block = 4096;
    const qsizetype size = std::min(a.size(), b.size());
    qsizetype at = 0;
    while (at + block <= size && std::memcmp(a.utf16() + at, b.utf16() + at, block * sizeof(char16_t)) == 0)
        at += block;
    while (at < size && a[at] == b[at])
        ++at;
    return at;
}

// The units both views end with.
qsizetype commonSuffix(QStringView a, QStringView b)
{
    constexpr qsizetype block = 4096;
    const qsizetype size = std::min(a.size(), b.size());
    const char16_t *endA = a.utf16() + a.size(), *endB = b.utf16() + b.size();
    qsizetype at = 0;
    while (at + block <= size && std::memcmp(endA - at - block, endB - at - block, block * sizeof(char16_t)) == 0)
        at += block;
    while (at < size && endA[-at - 1] == endB[-at - 1])
        ++at;
    return at;
}

// The units two lines have alike from units i and j on, a piece of each at a time.
qsizetype commonPrefix(Units &a, qsizetype i, Units &b, qsizetype j)
{
    const qsizetype limit = std::min(a.size() - i, b.size() - j);
    qsizetype k = 0;
    while (k < limit) {
        const QStringView ra = a.from(i + k), rb = b.from(j + k);
        const qsizetype n = std::min({ra.size(), rb.size(), limit - k});
        const qsizetype alike = commonPrefix(ra.first(n), rb.first(n));
        k += alike;
        if (alike < n)
            break;
    }
    return k;
}

// The units two lines have alike before units ea and eb, back to i and j at most.
qsizetype commonSuffix(Units &a, qsizetype i, qsizetype ea, Units &b, qsizetype j, qsizetype eb)
{
    const qsizetype limit = std::min(ea - i, eb - j);
    qsizetype k = 0;
    while (k < limit) {
        const QStringView ra = a.before(ea - k), rb = b.before(eb - k);
        const qsizetype n = std::min({ra.size(), rb.size(), limit - k});
        const qsizetype alike = commonSuffix(ra.last(n), rb.last(n));
        k += alike;
        if (alike < n)
            break;
    }
    return k;
}

bool equivalent(QStringView a, QStringView b)
{
    if (a == b)
        return true;
    return a.toString().normalized(QString::NormalizationForm_C) == b.toString().normalized(QString::NormalizationForm_C);
}

}

DiffRow Rows::row(int id) const
{
    const auto run = std::prev(std::upper_bound(runs.begin(), runs.end(), id, [](int at, const Run &r) { return at < r.row; }));
    const std::int32_t k = id - run->row;
    const auto left = [&](std::int32_t i) { return DiffLine{i + 1, this->left.line(i)}; };
    const auto right = [&](std::int32_t j) { return DiffLine{j + 1, this->right.line(j)}; };
    if (run->same)
        return {id, left(run->left + k), right(run->right + k), DiffRow::Kind::same};
    if (k < std::min(run->leftCount, run->rightCount))
        return {id, left(run->left + k), right(run->right + k), DiffRow::Kind::changed};
    if (k < run->leftCount)
        return {id, left(run->left + k), std::nullopt, DiffRow::Kind::removed};
    return {id, std::nullopt, right(run->right + k), DiffRow::Kind::added};
}

Rows rows(const TextSnapshot &left, const TextSnapshot &right, bool ignoreWhitespace, std::uint64_t budget)
{
    return rows(DiffText(left), DiffText(right), ignoreWhitespace, budget);
}

Rows rows(const DiffText &left, const DiffText &right, bool ignoreWhitespace, std::uint64_t budget)
{
    Rows out;
    out.left = left;
    out.right = right;
    const qsizetype n = out.left.lineCount(), m = out.right.lineCount();
    // Keys are read from the lines as they are interned; the composed ones go before the full
    // search needs its room.
    std::optional<LineKeys> keysA(std::in_place, out.left, ignoreWhitespace), keysB(std::in_place, out.right, ignoreWhitespace);
    const LineKeys &a = *keysA, &b = *keysB;
    // The lines both sides start with are the first stretch of every script, which from there on
    // is the one of the lines after them: they get no keys, so two versions of a large text
    // intern only what follows their first difference.
    qsizetype prefix = 0;
    while (prefix < std::min(n, m) && a.key(prefix) == b.key(prefix))
        ++prefix;
    qsizetype suffix = 0;
    while (suffix < std::min(n, m) - prefix && a.key(n - 1 - suffix) == b.key(m - 1 - suffix))
        ++suffix;
    // The keys of the lines after the first ones, without the last `cut` lines of each side.
    const auto intern = [&](qsizetype cut) {
        const size_t restA = size_t(n - prefix - cut);
        return MyersDiff::intern(restA, size_t(m - prefix - cut), [&](size_t index) {
            return index < restA ? a.key(prefix + qsizetype(index)) : b.key(prefix + qsizetype(index - restA));
        });
    };
    Walk walk(out);
    // A long common end (most of two versions of a large text after one edit) is searched
    // without most of its lines, which then need no keys: a few of them are kept, more when a pass
    // before the last reached them, which is when they could change the script. The rows are
    // those of the whole search, which follows the kept lines' equal ones to the end; taken only
    // when that search is sure to stay within the budget too, and tried only when the lines cut
    // are at least as many as those left, with a small part of the budget.
    for (qsizetype kept = trimmedEndMargin; kept < suffix; kept *= 8) {
        const qsizetype cut = suffix - kept;
        if (2 * cut < (n - prefix - cut) + (m - prefix - cut))
            break;
        const MyersDiff::Keys keys = intern(cut);
        bool reachedEnd = false;
        const auto script = MyersDiff::diff(keys.a, keys.b, budget / 16, MyersDiff::Instructions::best, &reachedEnd);
        if (!script)
            break;
        if (reachedEnd)
            continue;
        const auto differences = std::uint64_t(script->removed.size() + script->inserted.size());
        if (searchBound(differences, std::uint64_t(std::min(n, m) - prefix)) > budget)
            break;
        walk.script(*script, prefix, n, m);
        return out;
    }
    const MyersDiff::Keys keys = intern(0);
    keysA.reset();
    keysB.reset();
    if (const auto script = MyersDiff::diff(keys.a, keys.b, budget)) {
        walk.script(*script, prefix, n, m);
        return out;
    }
    // Too costly: the common first and last lines, and everything between as one block.
    out.coarse = true;
    auto ends = MyersDiff::commonEnds(keys.a, keys.b);
    ends.prefix += prefix;
    walk.same(0, 0, ends.prefix);
    walk.block(ends.prefix, n - ends.prefix - ends.suffix, ends.prefix, m - ends.prefix - ends.suffix);
    walk.same(n - ends.suffix, m - ends.suffix, ends.suffix);
    return out;
}

std::pair<Range, Range> changedUnits(const LineText &leftLine, const LineText &rightLine, qsizetype equivalentSteps)
{
    Units left(leftLine), right(rightLine);
    Graphemes a(left), b(right);
    const qsizetype n = left.size(), m = right.size();
    // Characters compared as they are told apart: a copy of each, a character long.
    const auto equivalentAt = [&](qsizetype i, qsizetype ei, qsizetype j, qsizetype ej) {
        return equivalent(left.mid(i, ei - i), right.mid(j, ej - j));
    };
    qsizetype steps = 0;
    // The common start: past the identical units, back to the last break both sides share,
    // then a character at a time while the characters are equivalent.
    qsizetype i = 0, j = 0;
    for (;;) {
        const qsizetype k = commonPrefix(left, i, right, j);
        if (i + k == n && j + k == m)
            return {{n, n}, {m, m}};
        qsizetype t = k;
        for (;;) {
            const qsizetype ta = a.floor(i + t) - i, tb = b.floor(j + t) - j;
            t = std::min(ta, tb);
            if (ta == tb)
                break;
        }
        i += t;
        j += t;
        if (i == n || j == m || ++steps > equivalentSteps)
            break;
        const qsizetype ea = a.next(i), eb = b.next(j);
        if (!equivalentAt(i, ea, j, eb))
            break;
        i = ea;
        j = eb;
    }
    // The common end, likewise, never into the common start.
    qsizetype ea = n, eb = m;
    steps = 0;
    while (i < n && ea > i && eb > j) {
        const qsizetype k = commonSuffix(left, i, ea, right, j, eb);
        qsizetype t = k;
        for (;;) {
            const qsizetype ta = ea - a.ceil(ea - t), tb = eb - b.ceil(eb - t);
            t = std::min(ta, tb);
            if (ta == tb)
                break;
        }
        ea -= t;
        eb -= t;
        if (ea == i || eb == j || ++steps > equivalentSteps)
            break;
        const qsizetype sa = a.previous(ea), sb = b.previous(eb);
        if (!equivalentAt(sa, ea, sb, eb))
            break;
        ea = sa;
        eb = sb;
    }
    return {{i, ea}, {j, eb}};
}

QString displayed(QStringView line)
{
    QString text = line.toString();
    text.replace(u'\t', QStringLiteral("    "));
    return text;
}

QString displayedMid(const LineText &line, qsizetype from, qsizetype to)
{
    QString out;
    out.reserve(std::clamp<qsizetype>(to - from, 0, line.size()));
    qsizetype at = 0; // the displayed units before the run
    line.forEachRun([&](QStringView run) {
        qsizetype i = 0;
        while (i < run.size() && at < to) {
            const qsizetype tab = run.indexOf(u'\t', i);
            const qsizetype plain = (tab < 0 ? run.size() : tab) - i;
            if (const qsizetype low = std::max(from, at), high = std::min(to, at + plain); low < high)
                out.append(run.sliced(i + (low - at), high - low));
            at += plain;
            i += plain;
            if (tab >= 0) {
                if (const qsizetype low = std::max(from, at), high = std::min(to, at + 4); low < high)
                    out.append(QString(high - low, u' '));
                at += 4;
                ++i;
            }
        }
        return at < to;
    });
    return out;
}

std::pair<Range, Range> changedDisplayUnits(const LineText &left, const LineText &right)
{
    if (left.size() <= longLine && right.size() <= longLine)
        return changedUnits(displayed(left.toString()), displayed(right.toString()));
    const bool tabs = left.contains(u'\t') || right.contains(u'\t');
    auto spans = changedUnits(left, right);
    if (!tabs)
        return spans;
    // Each tab before a unit moves it three units on.
    const auto shown = [](const LineText &line, Range units) {
        const qsizetype before = line.sliced(0, units.start).count(u'\t');
        const qsizetype within = line.sliced(units.start, units.end - units.start).count(u'\t');
        return Range{units.start + 3 * before, units.end + 3 * (before + within)};
    };
    return {shown(left, spans.first), shown(right, spans.second)};
}

std::pair<Range, Range> changedSpan(QStringView left, QStringView right)
{
    if (left.size() > longLine || right.size() > longLine) {
        // Counted once the span is known, a character at a time, nothing kept.
        const auto [l, r] = changedUnits(left, right);
        const auto count = [](QStringView line, qsizetype to, qsizetype from = 0, qsizetype counted = 0) {
            Units units(line);
            Graphemes g(units);
            for (qsizetype at = from; at < to; at = g.next(at))
                ++counted;
            return counted;
        };
        const qsizetype lp = count(left, l.start), rp = count(right, r.start);
        return {{lp, count(left, l.end, l.start, lp)}, {rp, count(right, r.end, r.start, rp)}};
    }
    const Clusters a(left), b(right);
    const qsizetype n = a.count(), m = b.count();
    qsizetype p = 0;
    while (p < n && p < m && equivalent(a.at(p), b.at(p)))
        ++p;
    qsizetype s = 0;
    if (p < n)
        while (s < m - p && s < n - p && equivalent(a.at(n - 1 - s), b.at(m - 1 - s)))
            ++s;
    return {{p, n - s}, {p, m - s}};
}

Range utf16Range(QStringView line, Range characters)
{
    // Each end clamped to the line's characters, found in one walk from the start.
    Units units(line);
    Graphemes g(units);
    const qsizetype low = std::max<qsizetype>(0, std::min(characters.start, characters.end));
    const qsizetype high = std::max<qsizetype>(0, std::max(characters.start, characters.end));
    qsizetype at = 0, index = 0;
    for (; index < low && at < line.size(); ++index)
        at = g.next(at);
    const qsizetype lowAt = at;
    for (; index < high && at < line.size(); ++index)
        at = g.next(at);
    return characters.start <= characters.end ? Range{lowAt, at} : Range{at, lowAt};
}

}

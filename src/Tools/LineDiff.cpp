#include "Tools/LineDiff.h"

#include "Tools/DiffLines.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>
#include <unicode/utext.h>

#include <algorithm>
#include <cstring>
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

// The character breaks of one line, found where they are asked for and never stored: between
// two ASCII units the answer is known (a break, but for CR LF); elsewhere an ICU iterator of
// its own, made when first needed, reads the line where it lies.
class Graphemes
{
public:
    explicit Graphemes(QStringView line) : line_(line) {}
    ~Graphemes()
    {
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
        const char16_t before = line_[at - 1].unicode(), after = line_[at].unicode();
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
        const char16_t unit = line_[at].unicode();
        if (unit < 0x80) {
            if (at + 1 == line_.size())
                return at + 1;
            const char16_t after = line_[at + 1].unicode();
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
            UErrorCode status = U_ZERO_ERROR;
            text_ = utext_openUChars(nullptr, reinterpret_cast<const UChar *>(line_.utf16()), line_.size(), &status);
            breaker_->setText(text_, status);
        }
        return breaker_.get();
    }

    QStringView line_;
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

std::pair<Range, Range> changedUnits(QStringView left, QStringView right, qsizetype equivalentSteps)
{
    Graphemes a(left), b(right);
    const qsizetype n = left.size(), m = right.size();
    qsizetype steps = 0;
    // The common start: past the identical units, back to the last break both sides share,
    // then a character at a time while the characters are equivalent.
    qsizetype i = 0, j = 0;
    for (;;) {
        const qsizetype k = commonPrefix(left.sliced(i), right.sliced(j));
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
        if (!equivalent(left.sliced(i, ea - i), right.sliced(j, eb - j)))
            break;
        i = ea;
        j = eb;
    }
    // The common end, likewise, never into the common start.
    qsizetype ea = n, eb = m;
    steps = 0;
    while (i < n && ea > i && eb > j) {
        const qsizetype k = commonSuffix(left.sliced(i, ea - i), right.sliced(j, eb - j));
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
        if (!equivalent(left.sliced(sa, ea - sa), right.sliced(sb, eb - sb)))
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

std::pair<Range, Range> changedDisplayUnits(QStringView left, QStringView right)
{
    if (left.size() <= longLine && right.size() <= longLine)
        return changedUnits(displayed(left), displayed(right));
    const bool tabs = left.contains(u'\t') || right.contains(u'\t');
    auto spans = changedUnits(left, right);
    if (!tabs)
        return spans;
    // Each tab before a unit moves it three units on.
    const auto shown = [](QStringView line, Range units) {
        const qsizetype before = line.first(units.start).count(u'\t');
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
            Graphemes g(line);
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
    Graphemes g(line);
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

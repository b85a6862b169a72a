#include "Tools/LineDiff.h"

#include "Tools/DiffLines.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>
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

    // The walk over a whole script of n left and m right lines.
    void script(const MyersDiff::Script &script, qsizetype n, qsizetype m)
    {
        std::vector<char> isRemoved(size_t(n), 0), isInserted(size_t(m), 0);
        for (int r : script.removed)
            isRemoved[size_t(r)] = 1;
        for (int s : script.inserted)
            isInserted[size_t(s)] = 1;
        qsizetype i = 0, j = 0;
        while (i < n || j < m) {
            const qsizetype removedFrom = i, insertedFrom = j;
            while (i < n && isRemoved[size_t(i)])
                ++i;
            while (j < m && isInserted[size_t(j)])
                ++j;
            if (i > removedFrom || j > insertedFrom) {
                block(removedFrom, i - removedFrom, insertedFrom, j - insertedFrom);
            } else if (i < n && j < m) {
                same(i++, j++, 1);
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
    MyersDiff::Keys keys;
    const qsizetype n = out.left.lineCount(), m = out.right.lineCount();
    // The lines both sides start with are the first stretch of every script, which from there on
    // is the one of the lines after them: they get no keys, so two versions of a large text
    // intern only what follows their first difference.
    qsizetype prefix = 0;
    {
        // Keys are read from the lines as they are interned; the composed ones go before the
        // search needs its room.
        const LineKeys a(out.left, ignoreWhitespace), b(out.right, ignoreWhitespace);
        while (prefix < std::min(n, m) && a.key(prefix) == b.key(prefix))
            ++prefix;
        const size_t restA = size_t(n - prefix);
        keys = MyersDiff::intern(restA, size_t(m - prefix), [&](size_t index) {
            return index < restA ? a.key(prefix + qsizetype(index)) : b.key(prefix + qsizetype(index - restA));
        });
    }
    Walk walk(out);
    if (auto script = MyersDiff::diff(keys.a, keys.b, budget)) {
        for (int &r : script->removed)
            r += int(prefix);
        for (int &s : script->inserted)
            s += int(prefix);
        walk.script(*script, n, m);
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

std::pair<Range, Range> changedSpan(QStringView left, QStringView right)
{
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
    const Clusters clusters(line);
    const auto offset = [&](qsizetype index) { return clusters.offset(std::clamp<qsizetype>(index, 0, clusters.count())); };
    return {offset(characters.start), offset(characters.end)};
}

}

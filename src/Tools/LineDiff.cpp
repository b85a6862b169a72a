#include "Tools/LineDiff.h"

#include "Tools/DiffLines.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <memory>

namespace LineDiff {

namespace {

// The walk over the removed and inserted flags of both sides.
class Walk
{
public:
    Walk(const DiffLines &a, const DiffLines &b, Rows &out) : a_(a), b_(b), out_(out) {}

    // Rows the walk would add, none added: the rows are allocated once, at their size.
    explicit Walk(const DiffLines &a, const DiffLines &b, Rows &out, bool counting) : Walk(a, b, out) { counting_ = counting; }
    qsizetype counted() const { return counted_; }

    void block(qsizetype removedFrom, qsizetype removedCount, qsizetype insertedFrom, qsizetype insertedCount)
    {
        if (counting_) {
            counted_ += std::max(removedCount, insertedCount);
            return;
        }
        const qsizetype paired = std::min(removedCount, insertedCount);
        for (qsizetype k = 0; k < paired; ++k)
            add(left(removedFrom + k), right(insertedFrom + k), DiffRow::Kind::changed);
        for (qsizetype k = paired; k < removedCount; ++k)
            add(left(removedFrom + k), std::nullopt, DiffRow::Kind::removed);
        for (qsizetype k = paired; k < insertedCount; ++k)
            add(std::nullopt, right(insertedFrom + k), DiffRow::Kind::added);
    }

    void same(qsizetype i, qsizetype j) { add(left(i), right(j), DiffRow::Kind::same); }
    void removed(qsizetype i) { add(left(i), std::nullopt, DiffRow::Kind::removed); }
    void added(qsizetype j) { add(std::nullopt, right(j), DiffRow::Kind::added); }

    // The walk over a whole script.
    void script(const MyersDiff::Script &script)
    {
        const qsizetype n = qsizetype(a_.views.size()), m = qsizetype(b_.views.size());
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
                same(i++, j++);
            } else if (i < n) {
                removed(i++);
            } else {
                added(j++);
            }
        }
    }

private:
    DiffLine left(qsizetype i) const { return {int(i + 1), a_.views[size_t(i)]}; }
    DiffLine right(qsizetype j) const { return {int(j + 1), b_.views[size_t(j)]}; }

    void add(std::optional<DiffLine> l, std::optional<DiffLine> r, DiffRow::Kind kind)
    {
        if (counting_)
            ++counted_;
        else
            out_.rows.push_back({int(out_.rows.size()), l, r, kind});
    }

    const DiffLines &a_;
    const DiffLines &b_;
    Rows &out_;
    bool counting_ = false;
    qsizetype counted_ = 0;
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

Rows rows(const QString &left, const QString &right, bool ignoreWhitespace, std::uint64_t budget)
{
    Rows out;
    out.leftText = left;
    out.rightText = right;
    DiffLines a(out.leftText), b(out.rightText);
    a.makeKeys(ignoreWhitespace);
    b.makeKeys(ignoreWhitespace);
    const MyersDiff::Keys keys = MyersDiff::intern(a.keys, b.keys);
    // The keys are interned: their views and composed lines go before the rows come.
    for (DiffLines *lines : {&a, &b}) {
        lines->keys = {};
        lines->composed = {};
    }
    Walk walk(a, b, out);
    if (const auto script = MyersDiff::diff(keys.a, keys.b, budget)) {
        Walk counting(a, b, out, true);
        counting.script(*script);
        out.rows.reserve(size_t(counting.counted()));
        walk.script(*script);
        return out;
    }
    out.rows.reserve(std::max(a.views.size(), b.views.size()));
    // Too costly: the common first and last lines, and everything between as one block.
    out.coarse = true;
    const auto ends = MyersDiff::commonEnds(keys.a, keys.b);
    const qsizetype n = qsizetype(a.views.size()), m = qsizetype(b.views.size());
    for (qsizetype i = 0; i < ends.prefix; ++i)
        walk.same(i, i);
    walk.block(ends.prefix, n - ends.prefix - ends.suffix, ends.prefix, m - ends.prefix - ends.suffix);
    for (qsizetype k = ends.suffix; k > 0; --k)
        walk.same(n - k, m - k);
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

#pragma once
// A line of a compared text read where its units lie: one view, or a stretch across several
// pieces of a text in pieces (an edited document's snapshot), never laid flat. Comparing,
// hashing and counting go a piece at a time; only what a caller asks for (the start a row draws,
// a selection, a window around a difference) is copied.
//
// Holds views, as QStringView does: the pieces (and the array listing them) must outlive it.
// Equal units give equal lines and equal hashes wherever the pieces part.
#include <QHash>
#include <QString>
#include <QStringView>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <type_traits>

class LineText
{
public:
    LineText() = default;
    LineText(QStringView units) : head_(units), size_(units.size()) {}
    // Anything a QStringView is made from (a QString, a u"" literal).
    template <typename S>
        requires(std::is_constructible_v<QStringView, const S &> && !std::is_same_v<S, QStringView>
                 && !std::is_same_v<S, LineText>)
    LineText(const S &units) : LineText(QStringView(units))
    {
    }
    // `size` units from unit `from` of pieces[0] on, running on into pieces[1], pieces[2]…
    LineText(const QStringView *pieces, qsizetype from, qsizetype size)
        : head_(pieces[0].sliced(from, std::min(size, pieces[0].size() - from))), rest_(pieces + 1), size_(size)
    {
        if (head_.size() == size_)
            rest_ = nullptr;
    }

    qsizetype size() const { return size_; }
    bool isEmpty() const { return size_ == 0; }
    // The units as one view, when they lie in one piece.
    std::optional<QStringView> whole() const
    {
        return rest_ ? std::nullopt : std::optional<QStringView>(head_);
    }

    // Calls `f` with each run of units that lie together, in order, while it returns true;
    // whether it ran to the end.
    template <typename F>
    bool forEachRun(F &&f) const
    {
        if (!head_.isEmpty() && !f(head_))
            return false;
        qsizetype left = size_ - head_.size();
        for (const QStringView *piece = rest_; left > 0; ++piece) {
            const QStringView run = piece->first(std::min(left, piece->size()));
            left -= run.size();
            if (!run.isEmpty() && !f(run))
                return false;
        }
        return true;
    }
    // The same, last run first.
    template <typename F>
    bool forEachRunBackward(F &&f) const;

    QChar at(qsizetype index) const;
    LineText sliced(qsizetype from) const { return sliced(from, size_ - from); }
    LineText sliced(qsizetype from, qsizetype count) const;
    // A copy of `count` units from `from` (clamped to the line).
    QString mid(qsizetype from, qsizetype count) const;
    QString toString() const { return mid(0, size_); }
    void appendTo(QString &out) const;
    qsizetype count(QChar c) const;
    bool contains(QChar c) const;
    // Without the units `blank` holds for at either end.
    template <typename Blank>
    LineText trimmed(Blank &&blank) const;

    // The same for every split into pieces; that of a view of up to 4,096 units is qHash's.
    size_t hash(size_t seed = 0) const
    {
        return !rest_ && size_ <= hashBlock ? qHash(head_, seed) : hashRuns(seed);
    }
    friend size_t qHash(const LineText &line, size_t seed = 0) { return line.hash(seed); }
    friend bool operator==(const LineText &a, const LineText &b)
    {
        if (a.size_ != b.size_)
            return false;
        return !a.rest_ && !b.rest_ ? a.head_ == b.head_ : equalRuns(a, b);
    }

    static constexpr qsizetype hashBlock = 4096;

private:
    size_t hashRuns(size_t seed) const;
    static bool equalRuns(const LineText &a, const LineText &b);

    QStringView head_;                  // the units in the first piece
    const QStringView *rest_ = nullptr; // the pieces after it; none when head_ is all
    qsizetype size_ = 0;
};

template <typename F>
bool LineText::forEachRunBackward(F &&f) const
{
    if (!rest_)
        return head_.isEmpty() || f(head_);
    // The pieces are counted first: only a line across pieces comes here, and they are few.
    qsizetype left = size_ - head_.size();
    const QStringView *last = rest_;
    for (; left > last->size(); ++last)
        left -= last->size();
    if (left > 0 && !f(last->first(left)))
        return false;
    for (const QStringView *piece = last; piece-- != rest_;)
        if (!piece->isEmpty() && !f(*piece))
            return false;
    return head_.isEmpty() || f(head_);
}

template <typename Blank>
LineText LineText::trimmed(Blank &&blank) const
{
    qsizetype start = 0;
    forEachRun([&](QStringView run) {
        for (QChar c : run) {
            if (!blank(c))
                return false;
            ++start;
        }
        return true;
    });
    if (start == size_)
        return sliced(size_, 0);
    qsizetype end = size_;
    forEachRunBackward([&](QStringView run) {
        for (qsizetype i = run.size(); i-- > 0;) {
            if (!blank(run[i]))
                return false;
            --end;
        }
        return true;
    });
    return sliced(start, end - start);
}

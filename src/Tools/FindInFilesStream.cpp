#include "Tools/FindInFilesStream.h"

#include <algorithm>

#include "Editor/ByteSource.h"

namespace FindInFilesStream {

namespace {

bool isLineBreak(QChar c) { return c == u'\n' || c == u'\r'; }

bool isAsciiLetterOrDigit(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

// What follows a backslash outside a class: punctuation (itself), a back reference (what a group
// that stays in lines took), or an escape that never matches a line feed and reads a run of
// lines as the whole text.
bool safeEscape(QChar c, bool inClass)
{
    if (!isAsciiLetterOrDigit(c))
        return !isLineBreak(c) && c.unicode() >= 0x20;
    if (inClass) // no "\t" here: "[\t-z]" would hold a line feed
        return c == u'd' || c == u'w' || c == u'S' || c == u'h';
    return c == u'd' || c == u'w' || c == u'S' || c == u'h' || c == u't' || c == u'b' || c == u'B'
        || (c >= u'1' && c <= u'9');
}

// A class from just after its "[" to its "]": plain characters (a range between two of them
// cannot reach U+000A), and safe escapes. A negated class, a nested one, a set operation or a
// property does not stay.
bool safeClass(QStringView p, qsizetype &i)
{
    if (i >= p.size() || p[i] == u'^' || p[i] == u']')
        return false;
    for (; i < p.size(); ++i) {
        const QChar c = p[i];
        if (c == u']')
            return true;
        if (c == u'[' || isLineBreak(c) || c.unicode() < 0x20)
            return false;
        if (c == u'\\') {
            if (++i >= p.size() || !safeEscape(p[i], true))
                return false;
        }
    }
    return false;
}

bool expressionStaysInLines(QStringView p)
{
    for (qsizetype i = 0; i < p.size(); ++i) {
        const QChar c = p[i];
        if (isLineBreak(c))
            return false;
        if (c == u'\\') {
            if (++i >= p.size() || !safeEscape(p[i], false))
                return false;
        } else if (c == u'[') {
            ++i;
            if (!safeClass(p, i))
                return false;
        } else if (c == u'(' && i + 1 < p.size() && p[i + 1] == u'?') {
            // A group that does not capture, or a named one; look-around and flags do not stay.
            const bool plain = i + 2 < p.size() && p[i + 2] == u':';
            const bool named = i + 3 < p.size() && p[i + 2] == u'<' && p[i + 3].isLetter();
            if (!plain && !named)
                return false;
            i += 2;
        }
    }
    return true;
}

// Takes the decoded text a slice at a time and searches it whenever whole lines of about
// `window` units have come, the last run at the end.
class LineRuns final : public TextSlices
{
public:
    LineRuns(RegexMatcher &matcher, int limit, const std::atomic<bool> *cancelled, qsizetype window)
        : matcher_(matcher), limit_(limit), cancelled_(cancelled), window_(std::max<qsizetype>(window, 1))
    {
    }

    void restart() override
    {
        lines_.clear();
        firstLine_ = 0;
        result_ = Result();
        done_ = false;
    }

    void take(QStringView slice) override
    {
        if (done_)
            return;
        if (cancelled_ && cancelled_->load(std::memory_order_relaxed)) {
            done_ = true;
            return;
        }
        lines_.append(slice);
        if (lines_.size() >= window_)
            searchLines(false);
    }

    Result finish()
    {
        if (!done_ && !(cancelled_ && cancelled_->load(std::memory_order_relaxed)))
            searchLines(true);
        return std::move(result_);
    }

private:
    void searchLines(bool last)
    {
        const qsizetype end = last ? lines_.size() : lines_.lastIndexOf(u'\n') + 1;
        if (end == 0)
            return; // inside a long line: it is searched once whole
        bool timedOut = false;
        // Once the list is full, the runs after are only counted.
        FindInFiles::Beyond beyond;
        QList<LineMatch> found = FindInFiles::search(QStringView(lines_).first(end), matcher_,
                                                     limit_ - int(result_.matches.size()), &timedOut, &beyond);
        for (LineMatch &match : found) {
            match.line += firstLine_;
            result_.matches.push_back(std::move(match));
        }
        result_.beyond.count += beyond.count;
        if (timedOut)
            result_.timedOut = true;
        if (beyond.stopped)
            result_.beyond.stopped = true;
        if (timedOut || beyond.stopped)
            done_ = true;
        firstLine_ += std::count(lines_.cbegin(), lines_.cbegin() + end, u'\n');
        lines_.remove(0, end);
    }

    RegexMatcher &matcher_;
    const int limit_;
    const std::atomic<bool> *cancelled_;
    const qsizetype window_;
    QString lines_;       // decoded units not searched yet, from a line's start
    qint64 firstLine_ = 0; // the line `lines_` starts
    Result result_;
    bool done_ = false;
};

}

bool staysInLines(const SearchQuery &query)
{
    if (!query.useRegex)
        return std::none_of(query.query.cbegin(), query.query.cend(), isLineBreak);
    return expressionStaysInLines(query.query);
}

Result search(ByteSource &source, const TextCodec::Settings &codec, RegexMatcher &matcher, int limit,
              const std::atomic<bool> *cancelled, qsizetype window)
{
    // A binary file is told as the open tells it, mostly from its first bytes without decoding.
    LineRuns runs(matcher, limit, cancelled, window);
    if (decodeSourceInSlices(source, std::nullopt, codec, runs, DecodeFor::textOnly).looksBinary) {
        Result out;
        out.binary = true;
        return out;
    }
    return runs.finish();
}

}

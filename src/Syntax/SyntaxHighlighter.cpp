#include "Syntax/SyntaxHighlighter.h"

#include <QCoreApplication>

#include "Editor/TextSnapshot.h"
#include "Editor/TextStorage.h"
#include "Editor/UndoManager.h" // TextStorage holds a QPointer to it
#include "Platform/MainQueue.h"
#include "Platform/SerialQueue.h"
#include "Syntax/Language.h"
#include "Syntax/LineIndex.h"
#include "Syntax/SyntaxScanner.h"

#include <algorithm>
#include <cstdint>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

// The line feeds in [s, s + n).
qint64 countLineFeeds(const char16_t *s, qsizetype n)
{
    qint64 count = 0;
    qsizetype i = 0;
#ifdef __SSE2__
    const __m128i lf = _mm_set1_epi16(0x000A);
    for (; i + 8 <= n; i += 8) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(s + i));
        count += __builtin_popcount(unsigned(_mm_movemask_epi8(_mm_cmpeq_epi16(v, lf)))) / 2;
    }
#endif
    for (; i < n; ++i)
        count += s[i] == u'\n';
    return count;
}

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

void SyntaxHighlighter::invalidate()
{
    ++textVersion_;
    schedule();
}

void SyntaxHighlighter::setLanguage(const Language &language)
{
    const bool changed = language.id != language_->id;
    language_ = &language;
    if (changed) {
        ++textVersion_;
        schedule();
    }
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
        return;
    }
    scanning_ = true;
    // The snapshot is a constant-time reference to the current text.
    const TextSnapshot text = storage_->snapshot();
    const Language *language = language_;
    const qint64 scannedVersion = textVersion_;
    const SyntaxScanner::SizeHint hint{lastTokens_, lastRawFolds_};
    QPointer<SyntaxHighlighter> self(this);
    worker_([text, language, scannedVersion, hint, copy = copy_, self]() {
        const QStringView view = copy->units(text);
        const char16_t *units = reinterpret_cast<const char16_t *>(view.utf16());
        SyntaxScanner scanner;
        SyntaxScanner::Result result = scanner.run(units, view.size(), *language, hint);
        if (language->indentFolding) {
            std::vector<FoldRegion> more = indentFolds(units, view.size());
            result.folds.insert(result.folds.end(), more.begin(), more.end());
        }
        const size_t rawFolds = result.folds.size();
        std::vector<FoldRegion> folds = filterFolds(std::move(result.folds), units, view.size());
        MainQueue::async([self, scannedVersion, tokens = std::move(result.tokens), folds = std::move(folds),
                          rawFolds]() mutable {
            if (self)
                self->apply(scannedVersion, std::move(tokens), std::move(folds), rawFolds);
        });
    });
}

void SyntaxHighlighter::apply(qint64 scannedVersion, std::vector<Token> tokens, std::vector<FoldRegion> folds,
                              size_t rawFolds)
{
    scanning_ = false;
    lastTokens_ = tokens.size();
    lastRawFolds_ = rawFolds;
    if (scannedVersion == textVersion_) {
        // The previous result's memory goes back here, before anything else runs.
        tokens_ = std::move(tokens);
        folds_ = std::move(folds);
        ++version_;
        // A callback may register or remove observers.
        const std::map<QUuid, std::function<void()>> observers = onUpdate_;
        for (const auto &[id, callback] : observers)
            if (callback)
                callback();
        Q_EMIT updated();
    } else {
        // Stale: its memory goes back before the next scan needs some.
        tokens = {};
        folds = {};
    }
    if (pending_ || scannedVersion != textVersion_) {
        pending_ = false;
        schedule();
    } else {
        // Idle: a copy of a large text is not worth keeping until the next pause in typing.
        copy_->release();
    }
}

QStringView SyntaxHighlighter::ScanCopy::units(const TextSnapshot &text)
{
    if (const std::optional<QStringView> whole = text.contiguous()) {
        release();
        return *whole;
    }
    const qsizetype n = text.length();
    if (capacity_ < n || capacity_ > 2 * n) {
        // The old buffer goes first, so that two never coexist; a new one has room for typing.
        release();
        const qsizetype size = n + n / 16 + 4096;
        buffer_ = std::make_unique_for_overwrite<char16_t[]>(size_t(size));
        capacity_ = size;
    }
    text.copy(TextRange(0, n), reinterpret_cast<QChar *>(buffer_.get()));
    return QStringView(buffer_.get(), n);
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
    const auto it = std::partition_point(tokens_.begin(), tokens_.end(),
                                         [offset](const Token &t) { return t.end() <= offset; });
    if (it == tokens_.end() || it->start > offset)
        return std::nullopt;
    Token t = *it;
    t.length = std::int32_t(std::min<qint64>(t.end(), length) - t.start);
    return t;
}

qsizetype SyntaxHighlighter::tokenLimit() const
{
    const qint64 length = textLength();
    return std::partition_point(tokens_.begin(), tokens_.end(), [length](const Token &t) { return t.start < length; })
           - tokens_.begin();
}

qsizetype SyntaxHighlighter::firstToken(qint64 offset) const
{
    const qsizetype index = std::partition_point(tokens_.begin(), tokens_.end(),
                                                 [offset](const Token &t) { return t.end() <= offset; })
                            - tokens_.begin();
    return std::min(index, tokenLimit());
}

bool SyntaxHighlighter::isInsideLiteral(qint64 offset) const
{
    const std::optional<Token> t = token(offset);
    return t && TokenKinds::isLiteral(t->kind);
}

std::optional<FoldRegion> SyntaxHighlighter::fold(qint64 line) const
{
    if (folds_.empty() || lines_.count() == 0)
        return std::nullopt;
    const qint64 lineStart = lines_.start(std::clamp<qint64>(line, 0, lines_.count() - 1));
    const auto it = std::partition_point(folds_.begin(), folds_.end(),
                                         [lineStart](const FoldRegion &f) { return f.hideStart < lineStart; });
    if (it == folds_.end() || it->hideEnd > textLength() || lines_.line(it->hideStart) != line)
        return std::nullopt;
    return *it;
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
    struct Line {
        qsizetype start, end;
        int width;
        bool blank;
    };
    std::vector<Line> lines;
    qsizetype start = 0;
    while (true) {
        qsizetype end = start;
        while (end < count && units[end] != u'\n')
            ++end;
        int width = 0;
        qsizetype p = start;
        for (; p < end && (units[p] == u' ' || units[p] == u'\t'); ++p)
            width += units[p] == u'\t' ? 4 : 1;
        lines.push_back({start, end, width, p == end});
        if (end >= count)
            break;
        start = end + 1;
    }
    std::vector<FoldRegion> regions;
    std::vector<size_t> stack;
    size_t last = 0;
    const auto emit = [&](size_t t) {
        if (t < last)
            regions.push_back({std::int32_t(lines[t].end), std::int32_t(lines[last].end)});
    };
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].blank)
            continue;
        while (!stack.empty() && lines[stack.back()].width >= lines[i].width) {
            emit(stack.back());
            stack.pop_back();
        }
        stack.push_back(i);
        last = i;
    }
    while (!stack.empty()) {
        emit(stack.back());
        stack.pop_back();
    }
    return regions;
}

#include "Syntax/SyntaxHighlighter.h"

#include "Editor/TextStorage.h"
#include "Editor/UndoManager.h" // TextStorage holds a QPointer to it
#include "Platform/MainQueue.h"
#include "Platform/SerialQueue.h"
#include "Syntax/Language.h"
#include "Syntax/LineIndex.h"
#include "Syntax/SyntaxScanner.h"

#include <algorithm>
#include <unordered_map>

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
    // running while the process exits.
    static SerialQueue *queue = new SerialQueue(QStringLiteral("zudezar.highlight"), size_t(256) << 20);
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
    // The snapshot is a constant-time reference to the current text; the worker flattens it.
    const TextSnapshot text = storage_->snapshot();
    const Language *language = language_;
    const qint64 scannedVersion = textVersion_;
    QPointer<SyntaxHighlighter> self(this);
    worker_([text, language, scannedVersion, self]() mutable {
        const QString units = text.toString();
        SyntaxScanner scanner;
        SyntaxScanner::Result result = scanner.run(units, *language);
        if (language->indentFolding) {
            std::vector<FoldRegion> more =
                indentFolds(reinterpret_cast<const char16_t *>(units.utf16()), units.size());
            result.folds.insert(result.folds.end(), more.begin(), more.end());
        }
        MainQueue::async([self, scannedVersion, tokens = std::move(result.tokens),
                          folds = std::move(result.folds)]() mutable {
            if (self)
                self->apply(scannedVersion, std::move(tokens), std::move(folds));
        });
    });
}

void SyntaxHighlighter::apply(qint64 scannedVersion, std::vector<Token> tokens, std::vector<FoldRegion> folds)
{
    scanning_ = false;
    if (scannedVersion == textVersion_) {
        tokens_ = std::move(tokens);
        folds_ = filterFolds(folds);
        ++version_;
        // A callback may register or remove observers.
        const std::map<QUuid, std::function<void()>> observers = onUpdate_;
        for (const auto &[id, callback] : observers)
            if (callback)
                callback();
        Q_EMIT updated();
    }
    if (pending_ || scannedVersion != textVersion_) {
        pending_ = false;
        schedule();
    }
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

std::vector<FoldRegion> SyntaxHighlighter::filterFolds(const std::vector<FoldRegion> &raw) const
{
    const qint64 length = textLength();
    const qint64 lineCount = lines_.count();
    if (lineCount == 0)
        return {};
    const auto startOf = [&](qint64 line) { return line < lineCount ? lines_.start(line) : length; };
    std::unordered_map<qint64, FoldRegion> byLine;
    for (const FoldRegion &f : raw) {
        // Regions of an older or foreign text that do not fit the current one are dropped.
        if (f.hideStart >= f.hideEnd || f.hideStart < 0 || f.hideEnd > length)
            continue;
        const qint64 s = lines_.line(f.hideStart);
        qint64 e = lines_.line(std::min<qint64>(f.hideEnd, length));
        if (f.hideEnd >= length || storage_->characterAt(f.hideEnd) == QChar(u'\n'))
            ++e;
        if (e - s < 2)
            continue;
        if (!(startOf(std::min(s + 1, lineCount - 1)) < startOf(e)))
            continue;
        const auto [it, inserted] = byLine.try_emplace(s, f);
        if (!inserted && qint64(f.hideEnd) - f.hideStart > qint64(it->second.hideEnd) - it->second.hideStart)
            it->second = f;
    }
    std::vector<FoldRegion> kept;
    kept.reserve(byLine.size());
    for (const auto &[line, f] : byLine)
        kept.push_back(f);
    std::sort(kept.begin(), kept.end(), [](const FoldRegion &a, const FoldRegion &b) { return a.hideStart < b.hideStart; });
    return kept;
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

// The document's symbol list: the names its language's symbol patterns capture.
#include "Editor/EditorDocument.h"

#include <QChar>
#include <QThreadPool>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <future>
#include <memory>
#include <utility>

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include "Platform/LiteralText.h"

namespace {

constexpr int maxNameCharacters = int(DocSymbols::maxNameCharacters);

bool isHorizontalSpace(QChar c)
{
    return c == QLatin1Char('\t') || c.category() == QChar::Separator_Space;
}

QStringView trimmedHorizontally(QStringView s)
{
    qsizetype b = 0, e = s.size();
    while (b < e && isHorizontalSpace(s[b]))
        ++b;
    while (e > b && isHorizontalSpace(s[e - 1]))
        --e;
    return s.mid(b, e - b);
}

// Where the identifier a capture ends with really ends. A pattern's word characters stop at a
// format or direction character (funci<U+202E>on_mala), which the token goes on past: the name
// is the whole token, shown literally by the lists, never the part before the character.
qint64 tokenEnd(TextReader &reader, qint64 end)
{
    constexpr qint64 longestTail = 256;
    const auto isWord = [](QChar c) {
        return c.isLetterOrNumber() || c.isMark() || c == QLatin1Char('_') || c == QLatin1Char('$');
    };
    const auto isFormat = [](QChar c) {
        return LiteralText::isInvisible(c.unicode()) || LiteralText::isBidiControl(c.unicode());
    };
    if (end == 0 || end >= reader.length() || !isWord(reader.at(end - 1)) || !isFormat(reader.at(end)))
        return end;
    qint64 at = end;
    while (at < reader.length() && at - end < longestTail && (isFormat(reader.at(at)) || isWord(reader.at(at))))
        ++at;
    return at;
}

// Cuts a name longer than 90 user-perceived characters to 90 and an ellipsis.
class NameShortener
{
public:
    QString operator()(QStringView name)
    {
        // A name of at most 90 units has at most 90 characters: no need to count.
        if (name.size() <= maxNameCharacters)
            return name.toString();
        if (!breaker_) {
            UErrorCode status = U_ZERO_ERROR;
            breaker_.reset(icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
            if (U_FAILURE(status))
                breaker_.reset();
        }
        if (!breaker_)
            return name.toString();
        const icu::UnicodeString text(false, reinterpret_cast<const UChar *>(name.utf16()), int32_t(name.size()));
        breaker_->setText(text);
        int32_t cut = breaker_->first();
        int count = 0;
        for (int32_t next = breaker_->next(); next != icu::BreakIterator::DONE; next = breaker_->next()) {
            if (++count == maxNameCharacters)
                cut = next;
            if (count > maxNameCharacters)
                return name.first(cut).toString() + QChar(0x2026);
        }
        return name.toString();
    }

private:
    std::unique_ptr<icu::BreakIterator> breaker_;
};

}

namespace {

struct Capture {
    qsizetype start;
    qsizetype end;
};

// One pattern's captures in match order (those of matches without its group left out),
// packed: each start as its difference from the one before, and the length. A few bytes a
// capture where 16 would hold millions of them at once.
class Captures
{
public:
    void append(Capture capture)
    {
        ordered_ = ordered_ && capture.start >= last_;
        bytes_.pushDifference(std::uint64_t(capture.start) - std::uint64_t(last_));
        bytes_.pushNumber(std::uint64_t(capture.end) - std::uint64_t(capture.start));
        last_ = capture.start;
        ++count_;
    }

    // Sorts by start, keeping the order of equal ones. Matches come in order; a group in a
    // look-behind may not, and only then are the captures unpacked.
    void order()
    {
        if (ordered_)
            return;
        std::vector<Capture> all;
        all.reserve(count_);
        for (Cursor c(*this); !c.done(); c.next())
            all.push_back(c.capture());
        std::stable_sort(all.begin(), all.end(), [](const Capture &a, const Capture &b) { return a.start < b.start; });
        *this = Captures();
        for (const Capture &capture : all)
            append(capture);
    }

    void finish() { bytes_.finish(); }

    // Reads the captures in their order.
    class Cursor
    {
    public:
        explicit Cursor(const Captures &list) : reader_(list.bytes_, 0), left_(list.count_) { next(); }
        bool done() const { return done_; }
        const Capture &capture() const { return current_; }
        void next()
        {
            if (left_ == 0) {
                done_ = true;
                return;
            }
            --left_;
            const auto start = std::uint64_t(current_.start) + reader_.difference();
            current_.start = qsizetype(start);
            current_.end = qsizetype(start + reader_.number());
        }

    private:
        PackedBytes::Reader reader_;
        size_t left_;
        Capture current_{0, 0};
        bool done_ = false;
    };

private:
    PackedBytes bytes_;
    size_t count_ = 0;
    qsizetype last_ = 0;
    bool ordered_ = true;
};

Captures capturesOf(const SymbolPattern &pattern, const TextSnapshot &text)
{
    Captures out;
    pattern.forEachMatch(text, [&](const SymbolMatch &match) {
        if (pattern.group > match.groupCount())
            return true;
        if (const auto capture = match.group(pattern.group))
            out.append({capture->first, capture->second});
        return true;
    });
    out.order();
    out.finish();
    return out;
}

}

DocSymbols DocSymbol::extract(const TextSnapshot &text, const std::vector<SymbolPattern> &patterns)
{
    if (patterns.empty())
        return DocSymbols(text, {});

    // Each pattern walks the whole text: on a long text they walk it at the same time, and
    // their captures are then taken in the language's order as before.
    constexpr qsizetype parallelFrom = qsizetype(1) << 18;
    std::vector<Captures> captures(patterns.size());
    if (patterns.size() > 1 && text.length() >= parallelFrom) {
        std::vector<std::future<Captures>> jobs;
        for (const SymbolPattern &pattern : patterns)
            jobs.push_back(std::async(std::launch::async, [&pattern, &text] { return capturesOf(pattern, text); }));
        for (size_t k = 0; k < jobs.size(); ++k)
            captures[k] = jobs[k].get();
    } else {
        for (size_t k = 0; k < patterns.size(); ++k)
            captures[k] = capturesOf(patterns[k], text);
    }

    // The lists merge by start; an offset names one symbol: that of the earliest pattern
    // capturing there, and of its first match there. A merge rather than a set of taken offsets
    // and a sort afterwards, which held as much again as the list for a million symbols.
    std::vector<Captures::Cursor> next;
    next.reserve(captures.size());
    for (const Captures &list : captures)
        next.emplace_back(list);
    DocSymbols::Builder result;
    TextReader reader(text);
    // Lines are counted on the way, the captures coming in order of their starts, so that any
    // thread may read them: the line feeds before `counted`, and the start of the last line.
    qint64 counted = 0, line = 0, lineStart = 0;
    qint64 last = -1;
    while (true) {
        size_t k = patterns.size();
        for (size_t j = 0; j < patterns.size(); ++j)
            if (!next[j].done() && (k == patterns.size() || next[j].capture().start < next[k].capture().start))
                k = j;
        if (k == patterns.size())
            break;
        const Capture capture = next[k].capture();
        next[k].next();
        const qint64 start = capture.start;
        if (start == last)
            continue;
        last = start;
        DocSymbol symbol;
        const QString captured = text.text(TextRange(start, tokenEnd(reader, capture.end) - start));
        const QStringView name = trimmedHorizontally(captured);
        symbol.nameStart = start + (name.data() - captured.constData());
        symbol.nameLength = std::uint32_t(std::min<qsizetype>(name.size(), std::numeric_limits<std::uint32_t>::max()));
        symbol.kind = patterns[k].kind;
        text.forEachChunk(TextRange(counted, start - counted), [&](QStringView chunk) {
            for (qsizetype feed = chunk.indexOf(u'\n'); feed >= 0; feed = chunk.indexOf(u'\n', feed + 1)) {
                ++line;
                lineStart = counted + feed + 1;
            }
            counted += chunk.size();
            return true;
        });
        counted = start;
        symbol.line = line;
        symbol.location = start;
        int indent = 0;
        for (qint64 offset = lineStart; offset < start; ++offset) {
            const QChar c = reader.at(offset);
            if (c == QLatin1Char('\t'))
                indent += 4;
            else if (c == QLatin1Char(' '))
                indent += 1;
            else
                break;
        }
        symbol.indent = std::min(indent, DocSymbol::maxIndent);
        result.append(symbol);
    }
    captures.clear();
    return std::move(result).build(text);
}

DocSymbols DocSymbol::extract(const TextSnapshot &text, const Language &language)
{
    return extract(text, language.symbols);
}

DocSymbols DocSymbol::extract(const QString &text, const Language &language)
{
    return extract(TextSnapshot(text), language.symbols);
}

QStringView DocSymbols::name(const DocSymbol &symbol, QString &scratch) const
{
    const TextRange range(symbol.nameStart, symbol.nameLength);
    if (range.length > maxNameCharacters) {
        thread_local NameShortener shorten;
        scratch = shorten(text_.text(range));
        return scratch;
    }
    if (range.length == 0)
        return {};
    qint64 pieceStart = 0;
    TextSnapshot::Window window;
    const QStringView piece = text_.pieceAt(range.location, &pieceStart, window);
    // A view into the window would not outlive this call.
    if (piece.utf16() != window.data && range.location - pieceStart + range.length <= piece.size())
        return piece.mid(range.location - pieceStart, range.length);
    scratch = text_.text(range);
    return scratch;
}

QString DocSymbols::name(const DocSymbol &symbol) const
{
    QString scratch;
    const QStringView view = name(symbol, scratch);
    return view.data() == scratch.constData() && view.size() == scratch.size() ? scratch : view.toString();
}

std::shared_ptr<const DocSymbols> EditorDocument::currentSymbols() const
{
    return symbolsVersion_ == editVersion_ ? symbolsCache_ : nullptr;
}

void EditorDocument::adoptSymbols(std::shared_ptr<const DocSymbols> symbols, qint64 version,
                                  const Language &language)
{
    if (symbols && version == editVersion_ && &language == language_) {
        symbolsCache_ = std::move(symbols);
        symbolsVersion_ = version;
    }
}

void EditorDocument::readSymbols()
{
    if (currentSymbols())
        return;
    if (symbolsReading_) {
        symbolsWanted_ = true;
        return;
    }
    symbolsReading_ = true;
    // The worker gets a snapshot and the language, which lives as long as the program; it
    // touches nothing shared.
    const Language *language = language_;
    QThreadPool::globalInstance()->start([self = QPointer<EditorDocument>(this), text = storage_.snapshot(), language,
                                          version = editVersion_]() mutable {
        auto list = std::make_shared<const DocSymbols>(DocSymbol::extract(text, *language));
        text = TextSnapshot(); // the pieces an edit replaced go here, not on the main thread
        MainQueue::async([self, list = std::move(list), version, language] {
            if (!self)
                return;
            self->symbolsReading_ = false;
            const bool again = std::exchange(self->symbolsWanted_, false);
            self->adoptSymbols(list, version, *language);
            Q_EMIT self->symbolsRead(list, version, language);
            if (self && again)
                self->readSymbols();
        });
    });
}

const DocSymbols &EditorDocument::symbols()
{
    if (symbolsVersion_ != editVersion_ || !symbolsCache_) {
        symbolsCache_ = std::make_shared<const DocSymbols>(DocSymbol::extract(storage_.snapshot(), *language_));
        symbolsVersion_ = editVersion_;
    }
    return *symbolsCache_;
}

// The markup scanner: HTML, XML and PHP documents. Tags, attributes, entities, comments, CDATA
// and declarations are coloured here; PHP blocks go to the code scanner with the PHP
// specification, script content to the code scanner (JavaScript or JSON) or back to this
// scanner (templates), style content to the style-sheet scanner.
#include "Syntax/Languages.h"
#include "Syntax/SyntaxScanner.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <utility>

namespace {
using T = TokenKind;

struct OpenElement {
    std::u16string name; // lower case
    qsizetype openEnd = 0;
};
using ElementStack = std::vector<OpenElement>;

// Fold regions are only made for end tags that close one of the innermost 24 open elements, so
// that a stray end tag in a long document does not unwind everything.
constexpr qsizetype maxEndTagReach = 24;

constexpr bool isAsciiLetter(char16_t u)
{
    return (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z');
}

constexpr bool isNameStart(char16_t u)
{
    return isAsciiLetter(u) || u == u'_' || u > 127;
}

constexpr bool isNameChar(char16_t u)
{
    return isNameStart(u) || (u >= u'0' && u <= u'9') || u == u'-' || u == u'.' || u == u':';
}

constexpr bool isTagBlank(char16_t u)
{
    return u == u'\t' || u == u'\n' || u == u'\f' || u == u'\r' || u == u' ';
}

constexpr char16_t foldCase(char16_t u)
{
    return (u >= u'A' && u <= u'Z') ? char16_t(u | 0x20) : u;
}

// The units from p, ASCII letters folded, equal `lower` (all of it inside the buffer). What it
// compared goes into the lookahead.
bool matchesFolded(const SyntaxScanner &sc, qsizetype p, std::u16string_view lower)
{
    const auto len = qsizetype(lower.size());
    if (p < 0)
        return false;
    qsizetype k = 0;
    while (k < len && p + k < sc.n && foldCase(sc.s[p + k]) == lower[size_t(k)])
        ++k;
    sc.readTo(std::min(k == len ? p + len - 1 : p + k, sc.n));
    return k == len;
}

// "<?" that opens a PHP block: anything but an XML declaration.
bool isPHPOpen(const SyntaxScanner &sc, qsizetype p)
{
    if (sc.at(p) != u'<')
        return false;
    sc.readTo(p + 1);
    return p + 1 < sc.n && sc.s[p + 1] == u'?' && !matchesFolded(sc, p, u"<?xml");
}

// The end of a construct closed by `closer`, searched from `from`: just after the closer, or `to`
// when there is none. Never past `to`.
qsizetype endAfter(const SyntaxScanner &sc, std::u16string_view closer, qsizetype from, qsizetype to)
{
    const auto found = sc.find(closer, from, to, false);
    return found ? std::min(*found + qsizetype(closer.size()), to) : to;
}

QString lowerText(const SyntaxScanner &sc, qsizetype a, qsizetype b)
{
    if (b <= a)
        return {};
    return QString::fromUtf16(sc.s + a, b - a).toLower();
}

// An element name in lower case. Names are nearly always ASCII and short enough for the
// string's inline buffer; others take the full Unicode lower-casing.
std::u16string lowerName(const SyntaxScanner &sc, qsizetype a, qsizetype b)
{
    std::u16string name;
    if (b <= a)
        return name;
    name.reserve(size_t(b - a));
    for (qsizetype p = a; p < b; ++p) {
        const char16_t u = sc.s[p];
        if (u > 127) {
            const QString lower = lowerText(sc, a, b);
            return std::u16string(reinterpret_cast<const char16_t *>(lower.utf16()), size_t(lower.size()));
        }
        name.push_back(foldCase(u));
    }
    return name;
}

bool isVoidElement(std::u16string_view name)
{
    static const WordSet set(Languages::voidElements());
    return set.contains(name);
}

// The blocks of another language at the top level of the outermost markup scan.
enum class Block : std::uint8_t { none, php, javascript, json, style };

// The open elements, then what a block at their top level holds open.
class ElementsOpen final : public OpenStack
{
public:
    explicit ElementsOpen(const ElementStack &elements, const OpenStack *inner = nullptr)
        : elements_(elements), inner_(inner)
    {
    }
    size_t size() const override { return elements_.size() + (inner_ ? inner_->size() : 0); }
    qsizetype offset(size_t depth) const override
    {
        return depth < elements_.size() ? elements_[depth].openEnd : inner_->offset(depth - elements_.size());
    }
    std::optional<std::u16string_view> name(size_t depth) const override
    {
        if (depth < elements_.size())
            return std::u16string_view(elements_[depth].name);
        return std::nullopt;
    }

private:
    const ElementStack &elements_;
    const OpenStack *inner_;
};

// Carries the outermost markup scan's observer into a block at its top level: the block's
// scanner reports its state, to which the open elements and the kind of block are added
// (flags above the block scanner's own, offsets after the elements').
class Embedded final : public ScanObserver
{
public:
    Embedded(ScanObserver &outer, const ElementStack &stack) : outer_(outer), stack_(stack) {}

    // Hands the observer to the next scan of a block of this kind.
    void enter(SyntaxScanner &sc, Block block)
    {
        block_ = block;
        next = outer_.next;
        sc.observer = this;
    }

    bool reached(SyntaxScanner &frame, qsizetype pos, const ScanView &inner) override
    {
        const ElementsOpen open(stack_, &inner.open);
        ended = outer_.reached(frame, pos, ScanView{std::uint8_t(inner.flags | std::uint8_t(block_) << 4), inner.keyword, open});
        next = outer_.next;
        return ended;
    }

    bool ended = false;

private:
    ScanObserver &outer_;
    const ElementStack &stack_;
    Block block_ = Block::none;
};

// A PHP block's code from `codeStart`, in `resume` when given, and its "?>".
qsizetype scanPHPCode(SyntaxScanner &sc, qsizetype codeStart, qsizetype to, const ScanState *resume,
                      Embedded *embedded)
{
    static const std::shared_ptr<const CompiledSpec> spec = CompiledSpec::cached("php-code", Languages::phpCode());
    static constexpr std::array<ScanStop, 1> stops{ScanStop::phpClose};
    if (embedded)
        embedded->enter(sc, Block::php);
    sc.resumeState = resume;
    const CodeScanResult r = sc.scanCode(*spec, codeStart, to, stops, std::nullopt);
    if (!r.stop)
        return to;
    const qsizetype end = std::min(r.end + 2, to);
    sc.append(r.end, end, T::meta);
    return end;
}

qsizetype scanPHPBlock(SyntaxScanner &sc, qsizetype p, qsizetype to, Embedded *embedded = nullptr)
{
    qsizetype codeStart = p + 2;
    if (matchesFolded(sc, p + 2, u"php"))
        codeStart = p + 5;
    else if (sc.at(p + 2) == u'=')
        codeStart = p + 3;
    codeStart = std::min(codeStart, to);
    sc.append(p, codeStart, T::meta);
    return scanPHPCode(sc, codeStart, to, nullptr, embedded);
}

qsizetype scanAttrValue(SyntaxScanner &sc, qsizetype q, qsizetype to, char16_t quote, bool php)
{
    qsizetype v = q;
    qsizetype i = q + 1;
    while (i < to) {
        if (php && isPHPOpen(sc, i)) {
            sc.append(v, i, T::string);
            i = v = scanPHPBlock(sc, i, to);
            continue;
        }
        const char16_t u = sc.s[i];
        if (u == quote) {
            ++i;
            break;
        }
        if (u == u'<' && !php)
            break; // unterminated: the next tag starts here
        ++i;
    }
    sc.append(v, i, T::string);
    return i;
}

// Script code from `from` (in `state` when given), JavaScript or JSON, interleaved with PHP
// blocks in PHP documents (a string broken by a block goes on after it).
qsizetype scanScriptCode(SyntaxScanner &sc, qsizetype from, qsizetype to, bool php, Block block,
                         const ScanState *state, Embedded *embedded)
{
    const Language &language = block == Block::json ? Languages::json() : Languages::javascript();
    if (!language.kind.code || from >= to)
        return from;
    const std::shared_ptr<const CompiledSpec> spec = CompiledSpec::cached(language.id, *language.kind.code);
    static constexpr std::array<ScanStop, 2> stops{ScanStop::scriptEnd, ScanStop::phpOpen};
    const ScanStops used(stops.data(), php ? 2 : 1);

    qsizetype pos = from;
    std::optional<int> resume;
    for (;;) {
        if (embedded)
            embedded->enter(sc, block);
        sc.resumeState = std::exchange(state, nullptr);
        const CodeScanResult r = sc.scanCode(*spec, pos, to, used, resume);
        if (!r.stop || *r.stop == 0)
            return r.end;
        pos = scanPHPBlock(sc, r.end, to);
        if (pos >= to)
            return to;
        resume = r.resumeString;
    }
}

// Script content: markup for templates, otherwise JavaScript or JSON.
qsizetype scanScriptContent(SyntaxScanner &sc, qsizetype openEnd, qsizetype to, bool php, const QString &type,
                            Embedded *embedded)
{
    if (type.contains(QLatin1String("template")) || type.contains(QLatin1String("html"))) {
        const qsizetype end = sc.find(u"</script", openEnd, to, true).value_or(to);
        if (sc.nesting < SyntaxScanner::maxNesting) {
            ++sc.nesting;
            sc.scanMarkup(openEnd, end, php, false);
            --sc.nesting;
        }
        return end;
    }
    const Block block = type.contains(QLatin1String("json")) ? Block::json : Block::javascript;
    return scanScriptCode(sc, openEnd, to, php, block, nullptr, embedded);
}

// Style content from `from` (in `state` when given), interleaved with PHP blocks in PHP documents.
qsizetype scanStyleContent(SyntaxScanner &sc, qsizetype from, qsizetype to, bool php, const ScanState *state,
                           Embedded *embedded)
{
    static constexpr std::array<ScanStop, 2> stops{ScanStop::styleEnd, ScanStop::phpOpen};
    const ScanStops used(stops.data(), php ? 2 : 1);
    if (from >= to)
        return from;
    qsizetype pos = from;
    for (;;) {
        if (embedded)
            embedded->enter(sc, Block::style);
        sc.resumeState = std::exchange(state, nullptr);
        const CodeScanResult r = sc.scanCSS(false, pos, to, used);
        if (!r.stop || *r.stop == 0)
            return r.end;
        pos = scanPHPBlock(sc, r.end, to);
        if (pos >= to)
            return to;
    }
}

qsizetype scanTag(SyntaxScanner &sc, qsizetype p, qsizetype to, bool php, bool xml, ElementStack &stack,
                  Embedded *embedded)
{
    qsizetype u = p + 1;
    while (u < to && isNameChar(sc.s[u]))
        ++u;
    std::u16string name = lowerName(sc, p + 1, u);
    sc.append(p, u, T::tag);

    bool attributeIsType = false;
    QString type;
    qsizetype openEnd = -1;
    while (u < to) {
        const char16_t c = sc.s[u];
        if (isTagBlank(c)) {
            ++u;
            continue;
        }
        if (php && isPHPOpen(sc, u)) {
            u = scanPHPBlock(sc, u, to);
            continue;
        }
        if (c == u'"' || c == u'\'') {
            u = scanAttrValue(sc, u, to, c, php);
            continue;
        }
        if (c == u'/' && sc.at(u + 1) == u'>') {
            sc.append(u, std::min(u + 2, to), T::tag);
            return std::min(u + 2, to);
        }
        if (c == u'<') {
            sc.readTo(u);
            return u; // unterminated tag
        }
        if (c == u'>') {
            sc.append(u, u + 1, T::tag);
            openEnd = u + 1;
            break;
        }

        // An attribute name.
        qsizetype k = u;
        while (k < to) {
            const char16_t d = sc.s[k];
            if (isTagBlank(d) || d == u'"' || d == u'\'' || d == u'=' || d == u'>' ||
                (d == u'/' && sc.at(k + 1) == u'>') || (php && isPHPOpen(sc, k)))
                break;
            ++k;
        }
        if (k == u) {
            ++u;
            continue;
        }
        sc.append(u, k, T::attribute);
        attributeIsType = matchesFolded(sc, u, u"type") && k - u == 4;
        u = k;
        if (u >= to)
            break;
        while (u < to && (sc.s[u] == u' ' || sc.s[u] == u'\t'))
            ++u;
        if (u >= to || sc.s[u] != u'=')
            continue;
        ++u;
        while (u < to && isTagBlank(sc.s[u]))
            ++u;
        if (u >= to)
            break;
        const char16_t v = sc.s[u];
        if (v == u'"' || v == u'\'') {
            const qsizetype end = scanAttrValue(sc, u, to, v, php);
            if (attributeIsType)
                type = lowerText(sc, u + 1, end - 1);
            u = end;
        } else if (php && isPHPOpen(sc, u)) {
            // The PHP block is the value; the loop turns it into one.
        } else {
            // A PHP block ends an unquoted value as it ends a name or a quoted value's text;
            // otherwise its "?>" would be taken for the end of the tag.
            qsizetype end = u;
            while (end < to && !isTagBlank(sc.s[end]) && sc.s[end] != u'>' && !(php && isPHPOpen(sc, end)))
                ++end;
            sc.append(u, end, T::string);
            if (attributeIsType)
                type = lowerText(sc, u, end);
            u = end;
        }
    }
    if (openEnd < 0)
        return to; // the range ended inside the tag

    if (xml) {
        stack.push_back({std::move(name), openEnd});
        return openEnd;
    }
    if (name == u"script")
        return scanScriptContent(sc, openEnd, to, php, type, embedded);
    if (name == u"style")
        return scanStyleContent(sc, openEnd, to, php, nullptr, embedded);
    if (isVoidElement(name))
        return openEnd;
    stack.push_back({std::move(name), openEnd});
    return openEnd;
}

qsizetype scanEndTag(SyntaxScanner &sc, qsizetype p, qsizetype to, ElementStack &stack)
{
    qsizetype u = std::min(p + 2, to);
    while (u < to && isNameChar(sc.s[u]))
        ++u;
    sc.append(p, u, T::tag);
    const std::u16string name = lowerName(sc, p + 2, u);
    while (u < to && sc.s[u] != u'<' && sc.s[u] != u'>')
        ++u;
    // A "<" the tag stops at is read but left to the next decision.
    sc.readTo(u);
    if (u < to && sc.s[u] == u'>') {
        sc.append(u, u + 1, T::tag);
        ++u;
    }

    // A match deeper than the reach changes nothing, so the walk need not go further: a long run
    // of unmatched end tags over a deep stack stays linear.
    const qsizetype lowest = std::max<qsizetype>(0, qsizetype(stack.size()) - maxEndTagReach);
    for (qsizetype i = qsizetype(stack.size()) - 1; i >= lowest; --i) {
        if (stack[size_t(i)].name != name)
            continue;
        if (stack[size_t(i)].openEnd < p)
            sc.addFold(stack[size_t(i)].openEnd, p);
        stack.resize(size_t(i));
        break;
    }
    return u;
}
}

void SyntaxScanner::scanMarkup(qsizetype from, qsizetype to, bool php, bool xml)
{
    ElementStack stack;
    ScanObserver *const watcher = std::exchange(observer, nullptr);
    std::optional<Embedded> embedded;
    if (watcher)
        embedded.emplace(*watcher, stack);
    Embedded *const inBlocks = embedded ? &*embedded : nullptr;
    qsizetype p = from;
    if (const ScanState *resume = std::exchange(resumeState, nullptr)) {
        // Each element's name ends with a 0 unit; the offsets after the elements' are the block's.
        size_t at = 0;
        size_t k = 0;
        for (; at < resume->names.size() && k < resume->open.size(); ++k) {
            const size_t end = resume->names.find(u'\0', at);
            stack.push_back({resume->names.substr(at, end - at), resume->open[k]});
            at = end + 1;
        }
        ScanState inner;
        inner.flags = resume->flags & 0x0F;
        inner.keyword = resume->keyword;
        inner.open.assign(resume->open.begin() + qsizetype(k), resume->open.end());
        switch (Block(resume->flags >> 4)) {
        case Block::none: break;
        case Block::php: p = scanPHPCode(*this, p, to, &inner, inBlocks); break;
        case Block::javascript:
        case Block::json: p = scanScriptCode(*this, p, to, php, Block(resume->flags >> 4), &inner, inBlocks); break;
        case Block::style: p = scanStyleContent(*this, p, to, php, &inner, inBlocks); break;
        }
    }
    const ElementsOpen open(stack);
    while (p < to) {
        if (embedded && embedded->ended)
            return;
        if (watcher && p >= watcher->next && watcher->reached(*this, p, ScanView{0, 0, open}))
            return;
        const char16_t c = s[p];
        if (c == u'&') {
            const qsizetype limit = std::min(p + 32, to);
            qsizetype q = p + 1;
            while (q < limit && (isAsciiLetter(s[q]) || (s[q] >= u'0' && s[q] <= u'9') || s[q] == u'#'))
                ++q;
            if (q > p + 1 && q < to && s[q] == u';') {
                append(p, q + 1, T::entity);
                p = q + 1;
            } else {
                readTo(q);
                ++p;
            }
            continue;
        }
        if (c != u'<') {
            ++p;
            continue;
        }

        if (php && isPHPOpen(*this, p)) {
            p = scanPHPBlock(*this, p, to, inBlocks);
        } else if (matchesAt(p, u"<!--")) {
            const qsizetype end = endAfter(*this, u"-->", p + 4, to);
            append(p, end, T::comment);
            if (end - p > 8)
                addFold(p + 4, std::max(p + 4, end - 3));
            p = end;
        } else if (matchesAt(p, u"<![CDATA[")) {
            const qsizetype end = endAfter(*this, u"]]>", p + 9, to);
            const qsizetype open = std::min(p + 9, end);
            append(p, open, T::meta);
            const qsizetype close = std::max(open, end - 3);
            append(open, close, T::string);
            append(close, end, T::meta);
            p = end;
        } else if (p + 1 < n) {
            const char16_t second = s[p + 1];
            if (second == u'!') {
                const qsizetype end = endAfter(*this, u">", p + 2, to);
                append(p, end, T::meta);
                p = end;
            } else if (second == u'?') {
                const qsizetype end = endAfter(*this, u"?>", p + 2, to);
                append(p, end, T::meta);
                p = end;
            } else if (second == u'/' && p + 2 < n && isNameStart(s[p + 2])) {
                p = scanEndTag(*this, p, to, stack);
            } else if (isNameStart(second)) {
                p = scanTag(*this, p, to, php, xml, stack, inBlocks);
            } else {
                readTo(second == u'/' ? p + 2 : p + 1);
                ++p;
            }
        } else {
            ++p;
        }
    }
}

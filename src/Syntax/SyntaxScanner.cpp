/*
 * Turns a buffer of UTF-16 units into tokens and fold regions, one language at a time. A
 * language's word lists and delimiters are first converted to unit strings and sets, built once
 * per language id and shared from then on. A run points the scanner at the buffer, lets the
 * scanner for the language's kind fill the token and fold lists, and moves both out. The matching
 * helpers at the end read the same buffer and report through `readTo` how far they looked, failed
 * comparisons included, because a result also depends on the units that ruled a match out.
 */
#include "Syntax/SyntaxScanner.h"

#include "Platform/PageRelease.h"

#include <QHash>

#include <algorithm>
#include <limits>
#include <mutex>

namespace {
// The length is passed along, so a null unit inside the string does not cut it short.
std::u16string units(const QString &s)
{
    return std::u16string(reinterpret_cast<const char16_t *>(s.utf16()), size_t(s.size()));
}

// Folds only A to Z ('A', 65, becomes 97); other units pass unchanged, so a comparison stays one
// unit against one unit.
constexpr char16_t lowerASCII(char16_t u)
{
    return (u >= u'A' && u <= u'Z') ? char16_t(u + 32) : u;
}
}

// ---- WordSet / UnitSet ----

WordSet::WordSet(const QSet<QString> &words, bool lowerCase)
{
    words_.reserve(size_t(words.size()));
    for (const QString &word : words)
        words_.insert(units(lowerCase ? word.toLower() : word));
}

UnitSet::UnitSet(const QSet<QChar> &chars)
{
    for (QChar c : chars)
        insert(c.unicode());
}

UnitSet::UnitSet(std::u16string_view chars)
{
    for (char16_t u : chars)
        insert(u);
}

// Units below 128 are one bit each in two 64-bit words: '_' is 95, so word 1, bit 31. The early
// return for a unit already present keeps `count_` the number of distinct units.
void UnitSet::insert(char16_t u)
{
    if (contains(u))
        return;
    if (u < 128)
        ascii_[u >> 6] |= std::uint64_t(1) << (u & 63);
    else
        others_.insert(u);
    ++count_;
}

// `state` is built from `open`, and `open` from `none`; all three are static so that the returned
// reference stays valid for the whole process.
const ScanView &nothingOpen()
{
    static const std::vector<qsizetype> none;
    static const OffsetStack open(none);
    static const ScanView state{0, 0, open};
    return state;
}

// ---- CompiledSpec ----

CompiledSpec::CompiledSpec(const CodeSpec &source)
    : spec(source)
{
    // For a case-insensitive language the sets hold lower-case words, so a word has to be lowered
    // before it is looked up in them.
    const bool lower = spec.caseInsensitive;
    keywords = WordSet(spec.keywords, lower);
    types = WordSet(spec.types, lower);
    builtins = WordSet(spec.builtins, lower);
    constants = WordSet(spec.constants, lower);
    declaration = WordSet(spec.declarationKeywords, lower);
    typeDeclaration = WordSet(spec.typeDeclarationKeywords, lower);
    for (const QString &marker : spec.lineComments)
        lineComments.push_back(units(marker));
    for (const auto &[open, close] : spec.blockComments)
        blockComments.emplace_back(units(open), units(close));
    for (const StringDelimiter &d : spec.strings) {
        Delimiter c;
        c.open = units(d.open);
        c.close = units(d.close);
        if (d.escape)
            c.escape = d.escape->unicode();
        c.multiline = d.multiline;
        c.interpolates = d.interpolates;
        c.kind = d.kind;
        strings.push_back(std::move(c));
    }
    stringPrefixes = UnitSet(spec.stringPrefixes);
    variablePrefixes = UnitSet(spec.variablePrefixes);
    identExtra = UnitSet(spec.identifierExtra);
    tables = CodeScanTables(spec);
}

const UnitSet &CompiledSpec::operatorChars()
{
    static const UnitSet set(u"+-*/%=&|<>!?^~:");
    return set;
}

const WordSet &CompiledSpec::regexAfter()
{
    static const WordSet set = [] {
        QSet<QString> words;
        for (const char *w : regexAfterWords)
            words.insert(QString::fromLatin1(w));
        return WordSet(words);
    }();
    return set;
}

// The key alone decides: once an entry exists, `spec` is ignored, so different specs need
// different keys. The lock is held while building, so two threads asking for the same key get one
// shared object.
std::shared_ptr<const CompiledSpec> CompiledSpec::cached(const QString &key, const CodeSpec &spec)
{
    // Leaked on purpose: scans on the highlight queue may outlive static destruction.
    static std::mutex *lock = new std::mutex;
    static auto *entries = new QHash<QString, std::shared_ptr<const CompiledSpec>>;
    std::lock_guard guard(*lock);
    auto it = entries->constFind(key);
    if (it != entries->constEnd())
        return *it;
    auto built = std::make_shared<const CompiledSpec>(spec);
    entries->insert(key, built);
    return built;
}

// ---- SyntaxScanner ----

SyntaxScanner::Result SyntaxScanner::run(const char16_t *buffer, qsizetype count, const Language &language,
                                         SizeHint hint)
{
    tokens.clear();
    folds.clear();
    lookahead = -1;
    if (buffer == nullptr || count <= 0 || count > std::numeric_limits<std::int32_t>::max())
        return {};
    // An edit seldom changes the counts much; an eighth more leaves room for typing and pastes.
    const auto withMargin = [](size_t n) { return n == 0 ? 0 : n + n / 8 + 64; };
    // A hint of 800 tokens reserves 800 + 100 + 64 = 964; a hint of 0 reserves nothing.
    tokens.reserve(withMargin(hint.tokens));
    folds.reserve(withMargin(hint.folds));
    s = buffer;
    n = count;
    scan(language, 0, n);
    // The buffer belongs to the caller, so no pointer to it is kept after the run.
    s = nullptr;
    n = 0;
    Result result{std::move(tokens), std::move(folds)};
    tokens = {};
    folds = {};
    return result;
}

// Doubling keeps the number of moves small as the list grows; the floor of 256 gives an empty list
// a size to start from.
void SyntaxScanner::growTokens()
{
    reserveGivingBack(tokens, std::max<size_t>(256, 2 * tokens.size()));
}

void SyntaxScanner::growFolds()
{
    reserveGivingBack(folds, std::max<size_t>(256, 2 * folds.size()));
}

SyntaxScanner::Result SyntaxScanner::run(const QString &text, const Language &language)
{
    return run(reinterpret_cast<const char16_t *>(text.utf16()), text.size(), language);
}

void SyntaxScanner::scan(const Language &language, qsizetype from, qsizetype to)
{
    const LanguageKind &kind = language.kind;
    switch (kind.tag) {
    case LanguageKind::Case::code:
        if (kind.code) {
            // The lock is released before scanning starts.
            const std::shared_ptr<const CompiledSpec> spec = CompiledSpec::cached(language.id, *kind.code);
            scanCode(*spec, from, to, {}, std::nullopt);
        }
        break;
    case LanguageKind::Case::markup: scanMarkup(from, to, kind.php, kind.xml); break;
    case LanguageKind::Case::css: (void)scanCSS(kind.scss, from, to, {}); break;
    case LanguageKind::Case::plain: break;
    case LanguageKind::Case::markdown: scanMarkdown(from, to); break;
    case LanguageKind::Case::ini: scanINI(from, to); break;
    case LanguageKind::Case::yaml: scanYAML(from, to); break;
    case LanguageKind::Case::diff: scanDiff(from, to); break;
    }
}

bool SyntaxScanner::matchesAt(qsizetype p, std::u16string_view text) const
{
    const qsizetype len = qsizetype(text.size());
    if (p < 0 || len == 0)
        return false;
    qsizetype k = 0;
    while (k < len && p + k < n && s[p + k] == text[size_t(k)])
        ++k;
    readTo(std::min(k == len ? p + len - 1 : p + k, n));
    return k == len;
}

bool SyntaxScanner::stopMatches(qsizetype p, const ScanStop &stop) const
{
    const qsizetype len = qsizetype(stop.pattern.size());
    if (len == 0 || p < 0 || p >= n)
        return false;
    // Unit by unit, so that a stop cut by the end of the buffer counts as having read it.
    const auto equal = [&](qsizetype k, char16_t b) {
        char16_t a = s[p + k];
        if (stop.caseInsensitive) {
            a = lowerASCII(a);
            b = lowerASCII(b);
        }
        return a == b;
    };
    if (!equal(0, stop.pattern[0]))
        return false;
    qsizetype k = 1;
    while (k < len && p + k < n && equal(k, stop.pattern[size_t(k)]))
        ++k;
    if (k < len) {
        readTo(p + k);
        return false;
    }
    // An XML declaration inside a PHP document is not a PHP block.
    if (stop.pattern == ScanStop::phpOpen.pattern) {
        static constexpr char16_t xmlDecl[] = u"<?xml";
        // Goes on from the units the stop has already matched, ignoring case whatever the stop
        // says. At "<?XML" k reaches 5 and the stop is refused; at "<?xm" followed by the end of
        // the buffer k is 4 and it stands.
        while (k < 5 && p + k < n && lowerASCII(s[p + k]) == xmlDecl[k])
            ++k;
        readTo(k == 5 ? p + 4 : p + k);
        return k < 5;
    }
    readTo(p + len - 1);
    return true;
}

// The first stop in the list that matches wins, so where two can match at one place their order
// decides. Code considers every stop; strings and comments only those flagged for them.
std::optional<int> SyntaxScanner::stopIndex(qsizetype p, ScanStops stops, ScanContext context) const
{
    for (size_t i = 0; i < stops.size(); ++i) {
        const ScanStop &stop = stops[i];
        bool considered = false;
        switch (context) {
        case ScanContext::code: considered = true; break;
        case ScanContext::string: considered = stop.inStrings; break;
        case ScanContext::lineComment: considered = stop.inLineComments; break;
        case ScanContext::blockComment: considered = stop.inBlockComments; break;
        }
        if (considered && stopMatches(p, stop))
            return int(i);
    }
    return std::nullopt;
}

std::optional<qsizetype> SyntaxScanner::find(std::u16string_view pattern, qsizetype from, qsizetype to, bool ci) const
{
    const qsizetype len = qsizetype(pattern.size());
    if (len == 0 || from >= to)
        return std::nullopt;
    const qsizetype last = std::min(to, n);
    const char16_t first = ci ? lowerASCII(pattern[0]) : pattern[0];
    // Not found, the search read to the end of its range, and as far as a partial match went.
    qsizetype far = last;
    for (qsizetype p = std::max<qsizetype>(from, 0); p < last; ++p) {
        const char16_t u = ci ? lowerASCII(s[p]) : s[p];
        if (u != first)
            continue;
        qsizetype k = 1;
        for (; k < len && p + k < n; ++k) {
            char16_t a = s[p + k];
            char16_t b = pattern[size_t(k)];
            if (ci) {
                a = lowerASCII(a);
                b = lowerASCII(b);
            }
            if (a != b)
                break;
        }
        if (k == len) {
            // Earlier partial matches need no report here: they began before `p` and stopped
            // within the pattern's length, so none read further than this one.
            readTo(p + len - 1);
            return p;
        }
        // A partial match can pass the range: with `last` 5, a start at 4 that fails at k = 3
        // moves `far` to 7.
        far = std::max(far, p + k);
    }
    readTo(far);
    return std::nullopt;
}

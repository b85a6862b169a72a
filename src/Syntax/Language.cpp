/*
 * Turns the plain records of the language tables into ready-to-use languages and runs their symbol
 * patterns over text. buildLanguage is the entry point: it cuts word texts into sets with w(), has
 * buildCodeSpec and buildSymbols make the nested parts, and derives the completion list last,
 * because that reads the finished code spec. Strings are copied out of the records, so a built
 * language does not depend on them afterwards. Searching goes through SymbolPattern::forEachMatch,
 * which makes a matcher per call over a shared compiled pattern and reports matches until the
 * callback, an error or the time limit stops it.
 */
#include "Syntax/Language.h"

#include "Platform/Localization.h"
#include "Text/SnapshotUText.h"

#include <unicode/regex.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <limits>

namespace {
// Engine steps allowed to one search (a step is on the order of 0.1 ms): a pattern that
// backtracks without end gives up instead of freezing the symbol list. A search that merely
// walks a long text needs about one step per several thousand units, so the allowance grows
// with the text, with a wide margin.
int32_t matchTimeLimit(qsizetype textLength)
{
    // A text of 1,000,000 units gets 1000 + 4000 = 5000 steps. The cap is applied before
    // narrowing, so the cast cannot overflow.
    return int32_t(std::min<qsizetype>(1000 + textLength / 250, std::numeric_limits<int32_t>::max()));
}

// Both tables are indexed by the numeric value of SymbolKind, so their entries must stay in the
// order of that enum, one per kind.
const char *const symbolKindNames[] = {"function", "method", "type", "heading", "selector", "variable", "section"};
const char *const symbolKindImages[] = {"f.cursive", "m.circle", "c.square", "number", "number.square", "v.circle", "square.stack"};
}

// ---- SymbolKind ----

QString SymbolKinds::rawValue(SymbolKind k)
{
    return QString::fromLatin1(symbolKindNames[int(k)]);
}

std::optional<SymbolKind> SymbolKinds::fromRawValue(const QString &raw)
{
    // The position in the name table is the kind: "type" sits at index 2 and gives
    // SymbolKind::type. The comparison is case-sensitive.
    for (int i = 0; i < int(std::size(symbolKindNames)); ++i)
        if (raw == QLatin1String(symbolKindNames[i]))
            return SymbolKind(i);
    return std::nullopt;
}

QString SymbolKinds::imageName(SymbolKind k)
{
    return QString::fromLatin1(symbolKindImages[int(k)]);
}

// ---- SymbolPattern ----

std::optional<std::pair<qsizetype, qsizetype>> SymbolMatch::group(int g) const
{
    if (g == 0)
        return std::make_pair(start, end);
    // The range tests must come before the lookup, since group g is stored at g - 1. With two
    // groups, 1 and 2 read entries 0 and 1, while 3 gives nullopt.
    if (g < 0 || g > groupCount() || groups[size_t(g - 1)].first < 0)
        return std::nullopt;
    return groups[size_t(g - 1)];
}

// The group number is not compared with the pattern's own groups here; SymbolMatch::group answers
// nullopt for one the pattern lacks.
std::optional<SymbolPattern> SymbolPattern::compile(const QString &pattern, SymbolKind kind, int group)
{
    const icu::UnicodeString source(reinterpret_cast<const UChar *>(pattern.utf16()), int32_t(pattern.size()));
    UParseError parseError{};
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::RegexPattern> compiled(icu::RegexPattern::compile(source, UREGEX_MULTILINE, parseError, status));
    if (U_FAILURE(status) || !compiled)
        return std::nullopt;
    // Copies of a SymbolPattern share this one compiled object, which is freed with the last of
    // them.
    return SymbolPattern{std::shared_ptr<const icu::RegexPattern>(std::move(compiled)), kind, group};
}

void SymbolPattern::forEachMatch(const TextSnapshot &text, const std::function<bool(const SymbolMatch &)> &found) const
{
    // Lengths are handed to ICU as int32_t below, so a longer text is skipped whole rather than
    // cut short.
    if (!regex || text.length() > std::numeric_limits<int32_t>::max())
        return;
    // A text in one piece is read in place through ICU's own fast path; one in several pieces
    // through a UText over them. Neither is copied.
    icu::UnicodeString whole;
    // Both text holders must outlive the matcher, which reads through them; being declared before
    // it, they are destroyed after it.
    std::optional<SnapshotUText> pieces;
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::RegexMatcher> matcher(regex->matcher(status));
    if (U_FAILURE(status) || !matcher)
        return;
    if (const auto view = text.contiguous()) {
        // The false says that no terminating zero is promised after the units. The string only
        // points at them, so they must stay in place until the loop is done.
        whole.setTo(false, reinterpret_cast<const UChar *>(view->utf16()), int32_t(view->size()));
        matcher->reset(whole);
    } else {
        pieces.emplace(text);
        matcher->reset(pieces->get());
    }
    // When the allowance runs out, find() reports it through status, which ends the loop; matches
    // already handed to the callback stand.
    matcher->setTimeLimit(matchTimeLimit(text.length()), status);
    const int32_t groupCount = matcher->groupCount();
    // One object is refilled for every match, so a callback that wants to keep it must copy it, as
    // matches() does.
    SymbolMatch match;
    while (U_SUCCESS(status) && matcher->find(status)) {
        if (U_FAILURE(status))
            break;
        match.start = matcher->start64(status);
        match.end = matcher->end64(status);
        match.groups.clear();
        // Absent groups are stored too, which keeps entry g - 1 tied to group g. For (a)|(b) on
        // "b" the entries are {-1, -1} and {0, 1}.
        for (int32_t g = 1; g <= groupCount; ++g)
            match.groups.emplace_back(matcher->start64(g, status), matcher->end64(g, status));
        if (U_FAILURE(status) || !found(match))
            break;
    }
}

void SymbolPattern::forEachMatch(const QString &text, const std::function<bool(const SymbolMatch &)> &found) const
{
    forEachMatch(TextSnapshot(text), found);
}

std::vector<SymbolMatch> SymbolPattern::matches(const QString &text) const
{
    std::vector<SymbolMatch> out;
    forEachMatch(text, [&](const SymbolMatch &m) {
        out.push_back(m);
        return true;
    });
    return out;
}

// ---- Language ----

QString Language::displayName() const
{
    if (!localizedName)
        return name;
    // The stored name is the lookup key, and translate() returns it unchanged when no translation
    // is found.
    return QCoreApplication::translate("ZudeZAR", name.toUtf8().constData());
}

// ---- Builders ----

QSet<QString> w(const char *text)
{
    QSet<QString> words;
    if (text == nullptr)
        return words;
    const char *p = text;
    // Each round skips separators, then takes the run up to the next one. "if  else\nif " gives
    // the set {if, else}; a tab is no separator and stays inside its word.
    while (*p) {
        while (*p == ' ' || *p == '\n')
            ++p;
        const char *start = p;
        while (*p && *p != ' ' && *p != '\n')
            ++p;
        // After trailing separators start already stands on the terminator, and this test keeps an
        // empty word out.
        if (p > start)
            words.insert(QString::fromUtf8(start, p - start));
    }
    return words;
}

QSet<QString> w(const WordTexts &texts)
{
    QSet<QString> words;
    for (const char *text : texts)
        words.unite(w(text));
    return words;
}

namespace {
QStringList strings(const std::vector<const char *> &list)
{
    QStringList out;
    out.reserve(qsizetype(list.size()));
    for (const char *s : list)
        out << QString::fromUtf8(s);
    return out;
}

QSet<QChar> characters(const char *text)
{
    // The text is split into UTF-16 units, so a character outside the Basic Multilingual Plane
    // would be entered as two surrogates.
    QSet<QChar> out;
    for (QChar c : QString::fromUtf8(text))
        out.insert(c);
    return out;
}
}

std::shared_ptr<const CodeSpec> buildCodeSpec(const CodeSpecRecord &r)
{
    auto spec = std::make_shared<CodeSpec>();
    spec->keywords = w(r.keywords);
    spec->types = w(r.types);
    spec->builtins = w(r.builtins);
    spec->constants = w(r.constants);
    spec->caseInsensitive = r.caseInsensitive;
    spec->lineComments = strings(r.lineComments);
    for (const auto &[open, close] : r.blockComments)
        spec->blockComments.emplace_back(QString::fromUtf8(open), QString::fromUtf8(close));
    spec->nestedComments = r.nestedComments;
    for (const StringDelimiterRecord &d : r.strings) {
        StringDelimiter s;
        s.open = QString::fromUtf8(d.open);
        s.close = QString::fromUtf8(d.close);
        // Zero has to leave the optional empty; storing it would make U+0000 an escape character.
        if (d.escape != 0)
            s.escape = QChar::fromLatin1(d.escape);
        s.multiline = d.multiline;
        s.interpolates = d.interpolates;
        s.kind = d.kind;
        spec->strings.push_back(std::move(s));
    }
    spec->stringPrefixes = characters(r.stringPrefixes);
    spec->variablePrefixes = characters(r.variablePrefixes);
    spec->identifierExtra = characters(r.identifierExtra);
    spec->preprocessor = r.preprocessor;
    spec->annotations = r.annotations;
    spec->functionCalls = r.functionCalls;
    spec->capitalizedTypes = r.capitalizedTypes;
    spec->regexLiterals = r.regexLiterals;
    spec->jsonKeys = r.jsonKeys;
    spec->heredoc = r.heredoc;
    spec->hashAttributes = r.hashAttributes;
    spec->arrowMembers = r.arrowMembers;
    spec->declarationKeywords = w(r.declarationKeywords);
    spec->typeDeclarationKeywords = w(r.typeDeclarationKeywords);
    spec->operators = r.operators;
    return spec;
}

// Keeps the order of the records, which is the priority order of the symbols, but a dropped
// pattern shifts the later ones forward.
std::vector<SymbolPattern> buildSymbols(const std::vector<SymbolRecord> &records)
{
    std::vector<SymbolPattern> out;
    for (const SymbolRecord &r : records)
        if (auto compiled = SymbolPattern::compile(QString::fromUtf8(r.pattern), r.kind, r.group))
            out.push_back(std::move(*compiled)); // a pattern that does not compile is left out
    return out;
}

std::shared_ptr<const Language> buildLanguage(const LanguageRecord &r)
{
    auto lang = std::make_shared<Language>();
    lang->id = QString::fromUtf8(r.id);
    lang->name = QString::fromUtf8(r.name);
    lang->localizedName = r.localizedName;
    lang->extensions = strings(r.extensions);
    lang->fileNames = strings(r.fileNames);
    lang->shebangs = strings(r.shebangs);
    // Only the flags of the chosen family are carried over; php set on a css record, for instance,
    // has no effect.
    switch (r.kind) {
    case LanguageKind::Case::code:
        // A code record without a spec gets an empty one, so codeSpec() is not null for this kind.
        lang->kind = LanguageKind::makeCode(buildCodeSpec(r.code.value_or(CodeSpecRecord{})));
        break;
    case LanguageKind::Case::markup: lang->kind = LanguageKind::makeMarkup(r.php, r.xml); break;
    case LanguageKind::Case::css: lang->kind = LanguageKind::makeCSS(r.scss); break;
    default: lang->kind = LanguageKind::make(r.kind); break;
    }
    if (r.lineComment)
        lang->lineComment = QString::fromUtf8(r.lineComment);
    // Both halves are needed; with just one of them blockComment stays empty.
    if (r.blockCommentOpen && r.blockCommentClose)
        lang->blockComment = std::make_pair(QString::fromUtf8(r.blockCommentOpen), QString::fromUtf8(r.blockCommentClose));
    lang->symbols = buildSymbols(r.symbols);
    lang->indentFolding = r.indentFolding;

    QSet<QString> words = w(r.completions);
    // Relies on kind having been set above. For the other families the pointer is null and only
    // the record's own completion texts count; a word found in several lists is kept once.
    if (const CodeSpec *spec = lang->kind.code.get())
        words.unite(spec->keywords).unite(spec->types).unite(spec->builtins).unite(spec->constants);
    lang->completions = QStringList(words.begin(), words.end());
    // A QSet has no defined order, so this sort is what makes the list ascending and the same on
    // each run.
    std::sort(lang->completions.begin(), lang->completions.end());
    return lang;
}

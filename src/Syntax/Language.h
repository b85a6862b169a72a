#pragma once
// Language definitions: the record a language table is written in, the built `Language`, its
// scanner family (`LanguageKind`), the lexical description of code languages (`CodeSpec`) and
// the symbol patterns of the document's symbol list.
#include "Syntax/Token.h"

#include <QChar>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include <unicode/uversion.h>

class TextSnapshot;
U_NAMESPACE_BEGIN
class RegexPattern;
U_NAMESPACE_END

// ---------------------------------------------------------------------------------------------
// Built values

enum class SymbolKind : std::uint8_t { function, method, type, heading, selector, variable, section };

namespace SymbolKinds {
QString rawValue(SymbolKind k);
std::optional<SymbolKind> fromRawValue(const QString &raw);
// The name of the symbol image that lists of symbols show for a kind.
QString imageName(SymbolKind k);
}

// One way of writing a string literal.
struct StringDelimiter {
    QString open;
    QString close;
    std::optional<QChar> escape;   // it and the unit after it never end the string
    bool multiline = false;        // may run over line feeds
    bool interpolates = false;     // "$name" and "${...}" inside are variables
    TokenKind kind = TokenKind::string;
};

// The lexical description a code language hands to the code scanner.
struct CodeSpec {
    QSet<QString> keywords;
    QSet<QString> types;
    QSet<QString> builtins;
    QSet<QString> constants;
    bool caseInsensitive = false;
    QStringList lineComments;
    std::vector<std::pair<QString, QString>> blockComments;
    bool nestedComments = false;
    std::vector<StringDelimiter> strings;
    QSet<QChar> stringPrefixes;
    QSet<QChar> variablePrefixes;
    QSet<QChar> identifierExtra;
    bool preprocessor = false;
    bool annotations = false;
    bool functionCalls = false;
    bool capitalizedTypes = false;
    bool regexLiterals = false;
    bool jsonKeys = false;
    bool heredoc = false;
    bool hashAttributes = false;
    bool arrowMembers = false;
    QSet<QString> declarationKeywords;
    QSet<QString> typeDeclarationKeywords;
    bool operators = false;
};

// The scanner family of a language.
struct LanguageKind {
    enum class Case : std::uint8_t { code, markup, css, plain, markdown, ini, yaml, diff };

    Case tag = Case::plain;
    std::shared_ptr<const CodeSpec> code{}; // set for `code` only
    bool php = false;                     // markup: PHP blocks on
    bool xml = false;                     // markup: XML rules instead of HTML ones
    bool scss = false;                    // css: SCSS rules

    static LanguageKind makeCode(std::shared_ptr<const CodeSpec> spec) { return {Case::code, std::move(spec), false, false, false}; }
    static LanguageKind makeMarkup(bool php, bool xml) { return {Case::markup, nullptr, php, xml, false}; }
    static LanguageKind makeCSS(bool scss) { return {Case::css, nullptr, false, false, scss}; }
    static LanguageKind make(Case c) { return {c, nullptr, false, false, false}; }
};

// One match of a symbol pattern: the whole match and the capture groups, as UTF-16 offsets.
struct SymbolMatch {
    qsizetype start = 0;
    qsizetype end = 0;
    // Ranges of the groups 1...groupCount(); a group that took no part has start -1.
    std::vector<std::pair<qsizetype, qsizetype>> groups;

    int groupCount() const { return int(groups.size()); }
    // The range of group g (0 is the whole match); nullopt when the group is absent.
    std::optional<std::pair<qsizetype, qsizetype>> group(int g) const;
};

// A compiled regular expression ("^" and "$" match at every line), its kind and the capture
// group that holds the symbol's name.
struct SymbolPattern {
    std::shared_ptr<const icu::RegexPattern> regex;
    SymbolKind kind = SymbolKind::function;
    int group = 1;

    // Compiles `pattern` with anchors matching lines; nullopt when it does not compile.
    static std::optional<SymbolPattern> compile(const QString &pattern, SymbolKind kind, int group);

    // Calls `found` for each match in `text`, in order, until it returns false. A search that
    // runs into the engine's time limit (runaway backtracking) ends the enumeration there. A
    // text in pieces is read where it lies, not copied.
    void forEachMatch(const TextSnapshot &text, const std::function<bool(const SymbolMatch &)> &found) const;
    void forEachMatch(const QString &text, const std::function<bool(const SymbolMatch &)> &found) const;
    // Convenience for tests and small texts.
    std::vector<SymbolMatch> matches(const QString &text) const;
};

// One language definition: a shared, immutable record, identified by its id.
class Language {
public:
    QString id;
    QString name;             // the stored (Spanish) name; see displayName()
    bool localizedName = false;
    QStringList extensions;   // lower case, without the dot, most usual first
    QStringList fileNames;    // whole file names, compared without regard to case
    QStringList shebangs;     // words looked for in a "#!" first line
    LanguageKind kind;
    std::optional<QString> lineComment;
    std::optional<std::pair<QString, QString>> blockComment;
    std::vector<SymbolPattern> symbols; // in priority order
    bool indentFolding = false;
    QStringList completions;  // sorted ascending by UTF-16 code units

    // The name shown in menus and the status bar (passed through localisation when flagged).
    QString displayName() const;
    const CodeSpec *codeSpec() const { return kind.code.get(); }

    friend bool operator==(const Language &a, const Language &b) { return a.id == b.id; }
};

inline size_t qHash(const Language &l, size_t seed = 0) noexcept { return qHash(l.id, seed); }

// ---------------------------------------------------------------------------------------------
// The record format of the language tables (src/Syntax/Languages/*.cpp).
//
// A table is pure data written with designated initialisers. Texts are UTF-8 literals. A word
// list is `WordTexts`: one or more texts, each cut into words at spaces and line feeds by w();
// a list that the reference writes over several lines is written as several texts, and a list
// that extends a shared one names the shared text first (e.g. {cKeywordsText, "class new"}).
// Character sets are written as one text holding the characters ("rRbB").

using WordTexts = std::vector<const char *>;

struct StringDelimiterRecord {
    const char *open = "";
    const char *close = "";
    char escape = 0;           // 0: no escape character
    bool multiline = false;
    bool interpolates = false;
    TokenKind kind = TokenKind::string;
};

struct CodeSpecRecord {
    WordTexts keywords{};
    WordTexts types{};
    WordTexts builtins{};
    WordTexts constants{};
    bool caseInsensitive = false;
    std::vector<const char *> lineComments{};
    std::vector<std::pair<const char *, const char *>> blockComments{};
    bool nestedComments = false;
    std::vector<StringDelimiterRecord> strings{};
    const char *stringPrefixes = "";   // characters
    const char *variablePrefixes = ""; // characters
    const char *identifierExtra = "";  // characters
    bool preprocessor = false;
    bool annotations = false;
    bool functionCalls = false;
    bool capitalizedTypes = false;
    bool regexLiterals = false;
    bool jsonKeys = false;
    bool heredoc = false;
    bool hashAttributes = false;
    bool arrowMembers = false;
    WordTexts declarationKeywords{};
    WordTexts typeDeclarationKeywords{};
    bool operators = false;
};

struct SymbolRecord {
    const char *pattern = "";  // ICU syntax, exactly as the definition gives it
    SymbolKind kind = SymbolKind::function;
    int group = 1;
};

struct LanguageRecord {
    const char *id = "";
    const char *name = "";
    bool localizedName = false;            // name goes through the localisation lookup
    std::vector<const char *> extensions{};
    std::vector<const char *> fileNames{};
    std::vector<const char *> shebangs{};
    LanguageKind::Case kind = LanguageKind::Case::plain;
    bool php = false;                      // markup
    bool xml = false;                      // markup
    bool scss = false;                     // css
    std::optional<CodeSpecRecord> code{};    // required when kind is code
    const char *lineComment = nullptr;     // nullptr: none
    const char *blockCommentOpen = nullptr;
    const char *blockCommentClose = nullptr;
    std::vector<SymbolRecord> symbols{};
    bool indentFolding = false;
    // Completion words: for a code language the union of its four word lists, plus the words
    // of these texts; the result is sorted by UTF-16 code units.
    WordTexts completions{};
};

// The word-list function: cuts at spaces (U+0020) and line feeds only, drops empty pieces.
QSet<QString> w(const char *text);
QSet<QString> w(const WordTexts &texts);

// The one builder for all tables.
std::shared_ptr<const CodeSpec> buildCodeSpec(const CodeSpecRecord &record);
std::vector<SymbolPattern> buildSymbols(const std::vector<SymbolRecord> &records);
std::shared_ptr<const Language> buildLanguage(const LanguageRecord &record);

// The per-group tables; the registry puts their records in its fixed order.
namespace LanguageTables {
std::vector<LanguageRecord> web();        // Languages/WebLanguages.cpp
std::vector<LanguageRecord> compiled();   // Languages/CompiledLanguages.cpp
std::vector<LanguageRecord> scripting();  // Languages/ScriptingLanguages.cpp
std::vector<LanguageRecord> config();     // Languages/ConfigLanguages.cpp
}

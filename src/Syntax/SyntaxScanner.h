#pragma once
// The scanner frame: one instance per scan, holding the UTF-16 buffer and collecting tokens and
// fold regions. It dispatches a language to its scanner by kind and offers what all scanners
// share: the append rule, the stop texts of embedded scans, `stopIndex` and `find`.
//
// The scanners themselves are member functions defined in their own files:
//   CodeScanner.cpp     scanCode and its routines
//   MarkupScanner.cpp   scanMarkup
//   StyleScanner.cpp    scanCSS
//   MarkdownScanner.cpp scanMarkdown
//   ConfigScanners.cpp  scanINI, scanYAML, scanDiff
// A scanner's private helpers live in its file as free functions taking the frame.
#include "Platform/GrowingArray.h"
#include "Syntax/CodeScanTables.h"
#include "Syntax/Language.h"
#include "Syntax/Token.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

// A set of words looked up by a view of UTF-16 units, so scanners need not build strings.
class WordSet {
public:
    WordSet() = default;
    explicit WordSet(const QSet<QString> &words, bool lowerCase = false);

    bool contains(std::u16string_view word) const { return words_.find(word) != words_.end(); }
    bool contains(const QString &word) const
    {
        return contains(std::u16string_view(reinterpret_cast<const char16_t *>(word.utf16()), size_t(word.size())));
    }
    size_t size() const { return words_.size(); }
    bool empty() const { return words_.empty(); }

private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::u16string_view v) const noexcept { return std::hash<std::u16string_view>{}(v); }
    };
    struct Equal {
        using is_transparent = void;
        bool operator()(std::u16string_view a, std::u16string_view b) const noexcept { return a == b; }
    };
    std::unordered_set<std::u16string, Hash, Equal> words_;
};

// A set of single UTF-16 units.
class UnitSet {
public:
    UnitSet() = default;
    explicit UnitSet(const QSet<QChar> &chars);
    explicit UnitSet(std::u16string_view units);

    bool contains(char16_t u) const { return u < 128 ? ((ascii_[u >> 6] >> (u & 63)) & 1u) : others_.count(u) != 0; }
    bool empty() const { return count_ == 0; }
    size_t size() const { return count_; }

private:
    void insert(char16_t u);
    std::uint64_t ascii_[2] = {0, 0};
    std::unordered_set<char16_t> others_;
    size_t count_ = 0;
};

// A stop text at which an embedded scan hands control back.
struct ScanStop {
    std::u16string_view pattern;
    bool caseInsensitive = false; // ASCII letters match regardless of case
    bool inStrings = false;
    bool inLineComments = false;
    bool inBlockComments = false;

    static const ScanStop phpOpen;   // "<?", everywhere (but never at "<?xml")
    static const ScanStop phpClose;  // "?>", code and line comments
    static const ScanStop scriptEnd; // "</script", everywhere, any case
    static const ScanStop styleEnd;  // "</style", everywhere, any case
};

inline constexpr ScanStop ScanStop::phpOpen{u"<?", false, true, true, true};
inline constexpr ScanStop ScanStop::phpClose{u"?>", false, false, true, false};
inline constexpr ScanStop ScanStop::scriptEnd{u"</script", true, true, true, true};
inline constexpr ScanStop ScanStop::styleEnd{u"</style", true, true, true, true};

using ScanStops = std::span<const ScanStop>;

enum class ScanContext : std::uint8_t { code, string, lineComment, blockComment };

// A CodeSpec turned into unit arrays and sets for fast matching. Immutable once built and
// shared by concurrent scans.
class CompiledSpec {
public:
    struct Delimiter {
        std::u16string open;
        std::u16string close;
        std::optional<char16_t> escape;
        bool multiline = false;
        bool interpolates = false;
        TokenKind kind = TokenKind::string;
    };

    explicit CompiledSpec(const CodeSpec &spec);

    CodeSpec spec;
    WordSet keywords, types, builtins, constants; // lower case when spec.caseInsensitive
    WordSet declaration, typeDeclaration;
    std::vector<std::u16string> lineComments;
    std::vector<std::pair<std::u16string, std::u16string>> blockComments;
    std::vector<Delimiter> strings;
    UnitSet stringPrefixes, variablePrefixes, identExtra;
    // The code scanner's word and unit tables, derived once.
    CodeScanTables tables;

    // "+-*/%=&|<>!?^~:"
    static const UnitSet &operatorChars();
    // Words after which "/" may open a regular-expression literal.
    static const WordSet &regexAfter();

    // The process-wide cache: the entry for `key`, built from `spec` on first use. Keys are
    // language ids, and "php-code" for PHP inside markup. One lock guards every lookup and
    // insertion; entries are never removed.
    static std::shared_ptr<const CompiledSpec> cached(const QString &key, const CodeSpec &spec);
};

// What a code or style-sheet scan reports back to an embedding scanner.
struct CodeScanResult {
    qsizetype end = 0;                 // `to`, or where the stop was found
    std::optional<int> stop;           // index in the stops of the stop found
    std::optional<int> resumeString;   // index in CompiledSpec::strings of the string open at the stop
};

// The code scanner's state at the top of its loop: all a scan needs to go on from there.
struct CodeScanState {
    bool lineStart = true;
    bool regexAllowed = true;
    bool afterMember = false;
    std::uint8_t previousKeyword = 0; // flags of the last keyword; 0 when emptied
    // Positions of the open braces, outermost first. A frame's buffer never goes past 32-bit
    // offsets (nor do its tokens); a nest as deep as a sorted file is long grows without copies.
    GrowingArray<std::int32_t> braceStack;
};

// Any scanner's state at the top of its outermost loop, as a scan resumes from it: its flags,
// the offsets of what it holds open (braces, elements), outermost first, and the names of open
// elements, each followed by a 0 unit. Line scanners need none of it.
struct ScanState {
    std::uint8_t flags = 0;
    std::uint8_t keyword = 0;
    std::vector<qsizetype> open;
    std::u16string names;
};

// What a scanner holds open, read where the scanner keeps it, so that looking at a deep nest
// copies nothing. Entries are outermost first; each is where its brace or element opened, so
// offsets ascend and an offset is never pushed twice in one scan: an entry found at the same
// depth at two moments of a scan was open all along, and so were those below it.
class OpenStack {
public:
    virtual ~OpenStack() = default;
    virtual size_t size() const = 0;
    virtual qsizetype offset(size_t depth) const = 0;
    // An element's name; none for a brace.
    virtual std::optional<std::u16string_view> name(size_t depth) const = 0;
};

// Braces: offsets only, in any list of them.
template <typename Offsets>
class OffsetStack final : public OpenStack {
public:
    explicit OffsetStack(const Offsets &offsets) : offsets_(offsets) {}
    size_t size() const override { return offsets_.size(); }
    qsizetype offset(size_t depth) const override { return qsizetype(offsets_[depth]); }
    std::optional<std::u16string_view> name(size_t) const override { return std::nullopt; }

private:
    const Offsets &offsets_;
};

// The state as an observer sees it.
struct ScanView {
    std::uint8_t flags = 0;
    std::uint8_t keyword = 0;
    const OpenStack &open;
};

// The state of a scanner that holds nothing open (the line scanners).
const ScanView &nothingOpen();

class SyntaxScanner;

// Watches an outermost scan: it is called at the top of the scan's loop, outside every token,
// once the position reaches `next`, with the scan's state, and may end the scan there.
class ScanObserver {
public:
    virtual ~ScanObserver() = default;
    // True ends the scan at `pos`, as if the range ended there.
    virtual bool reached(SyntaxScanner &frame, qsizetype pos, const ScanView &state) = 0;
    qsizetype next = 0;
};

class SyntaxScanner {
public:
    struct Result {
        std::vector<Token> tokens;
        std::vector<FoldRegion> folds;
    };

    // What a scan expects to find, from an earlier scan of the same document; zero: unknown.
    struct SizeHint {
        size_t tokens = 0;
        size_t folds = 0;
    };

    // Scans a whole buffer for a language. A buffer whose offsets would not fit a token
    // yields nothing. The lists are reserved from `hint` with a margin, else they grow as the
    // scan finds tokens and folds.
    Result run(const char16_t *buffer, qsizetype count, const Language &language, SizeHint hint);
    Result run(const char16_t *buffer, qsizetype count, const Language &language)
    {
        return run(buffer, count, language, SizeHint());
    }
    Result run(const QString &text, const Language &language);

    // Scans [from, to) of the current buffer with the language's scanner (also used for
    // embedded languages, e.g. fenced code in Markdown).
    void scan(const Language &language, qsizetype from, qsizetype to);

    // The append rule: [start, end) of kind k is added only when end > start; it lengthens the
    // last token when that has kind k and ends exactly at start.
    void append(qsizetype start, qsizetype end, TokenKind k)
    {
        if (end <= start)
            return;
        if (!tokens.empty()) {
            Token &last = tokens.back();
            if (last.kind == k && last.end() == start) {
                last.length = std::int32_t(end - last.start);
                return;
            }
        }
        if (tokens.size() == tokens.capacity())
            growTokens();
        tokens.push_back(Token{std::int32_t(start), std::int32_t(end - start), k});
    }
    // Doubles the room of `tokens`. A large list moves slice by slice, each slice's old pages
    // given back once copied, so that growing never holds the list twice.
    void growTokens();
    void addFold(qsizetype hideStart, qsizetype hideEnd)
    {
        if (folds.size() == folds.capacity())
            growFolds();
        folds.push_back(FoldRegion{std::int32_t(hideStart), std::int32_t(hideEnd)});
    }
    // The same for `folds`, which a whole scan keeps to its end: millions in a large file.
    void growFolds();

    // These four record in `lookahead` the units they compared past the first (and the end of
    // the buffer or range when they ran into it), so that a test that fails does not go unseen.
    // Index of the first stop matching at p in this context, or none.
    std::optional<int> stopIndex(qsizetype p, ScanStops stops, ScanContext context) const;
    // Whether one stop's pattern matches at p (its case rule and the "<?xml" exception).
    bool stopMatches(qsizetype p, const ScanStop &stop) const;
    // The first position in [from, to) where pattern starts (ASCII case folded with ci).
    std::optional<qsizetype> find(std::u16string_view pattern, qsizetype from, qsizetype to, bool ci) const;
    // Whether `text` lies inside the buffer at p and equals the units there.
    bool matchesAt(qsizetype p, std::u16string_view text) const;

    // Unit at p, or 0 outside the buffer.
    char16_t at(qsizetype p) const { return p >= 0 && p < n ? s[p] : char16_t(0); }
    // A scan decision read unit p (p == n: it met the end of the buffer).
    void readTo(qsizetype p) const
    {
        if (p > lookahead)
            lookahead = p;
    }

    // ---- The scanners (each defined in its own file) ----

    // Code scanner.
    CodeScanResult scanCode(const CompiledSpec &spec, qsizetype from, qsizetype to, ScanStops stops,
                            std::optional<int> resumeString);
    // Body of the string opened by spec.strings[index]; returns (end, stop index).
    std::pair<qsizetype, std::optional<int>> scanStringBody(const CompiledSpec &spec, int index, qsizetype from,
                                                            qsizetype to, ScanStops stops, qsizetype tokenStart);
    qsizetype scanNumber(qsizetype start, qsizetype to);
    std::optional<qsizetype> scanHeredoc(qsizetype start, qsizetype to);
    std::optional<qsizetype> scanRegex(qsizetype start, qsizetype to);
    void retag(qsizetype from, qsizetype to, TokenKind kind);
    bool isAllCaps(qsizetype start, qsizetype end) const;
    void scanTrailingComment(qsizetype start, qsizetype end);

    // Markup with embedded PHP, script and style.
    void scanMarkup(qsizetype from, qsizetype to, bool php, bool xml);
    // CSS and SCSS.
    CodeScanResult scanCSS(bool scss, qsizetype from, qsizetype to, ScanStops stops);
    // Markdown.
    void scanMarkdown(qsizetype from, qsizetype to);
    // INI, YAML and diff.
    void scanINI(qsizetype from, qsizetype to);
    void scanYAML(qsizetype from, qsizetype to);
    void scanDiff(qsizetype from, qsizetype to);

    // For the next outermost scan only (each is taken by the scanner it dispatches to): the
    // state to start in, and an observer of the scan loop.
    const ScanState *resumeState = nullptr;
    ScanObserver *observer = nullptr;
    // The farthest unit a scan decision read past the position it was taken at without making
    // it part of a token it ended (a "/" that opens no regular expression reads on to the end
    // of its line, a word looks past blanks for "("); a decision that met the end of the
    // buffer or of its range counts as reading that end. -1 when none did. Reads only, so
    // const tests keep it too.
    mutable qsizetype lookahead = -1;

    // ---- The frame's state ----
    const char16_t *s = nullptr; // the buffer (not owned)
    qsizetype n = 0;
    std::vector<Token> tokens;
    std::vector<FoldRegion> folds;

    // Embedded scans that recurse (markup inside a template script, fenced Markdown inside
    // Markdown) count their depth here; past maxNesting the embedded text is left plain, so
    // deeply nested input cannot exhaust the highlight thread's stack.
    int nesting = 0;
    static constexpr int maxNesting = 16;
};

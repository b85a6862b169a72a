#pragma once
// Lookup tables the code scanner derives once from a code language's specification:
// - CodeWordTable: every word of the word sets with the sets it belongs to, so a word is
//   classified with a single probe instead of one lookup per set. The scanner hashes a word's
//   units while it walks over them; the table never builds a string.
// - CodeUnitClasses: for each ASCII unit, what may begin there (word, comment, string,
//   variable, operator), so most units are dispatched by one table read.
#include <QSet>
#include <QString>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

struct CodeSpec;

// The words after which "/" may open a regular-expression literal.
inline constexpr const char *regexAfterWords[] = {
    "return", "typeof", "case", "do", "else", "in", "of", "new", "delete", "void", "throw", "yield", "await", "instanceof",
};

class CodeWordTable {
public:
    enum Flag : std::uint8_t {
        keyword = 1,
        constant = 2,
        type = 4,
        builtin = 8,
        declaration = 16,     // a keyword after which the next word is a function name
        typeDeclaration = 32, // a keyword after which the next word is a type name
        regexAfter = 64,      // "/" after this keyword may open a regular expression
    };

    CodeWordTable() = default;
    // Words are stored lower-cased when the specification is case-insensitive.
    explicit CodeWordTable(const CodeSpec &spec);

    static constexpr std::uint32_t seed = 2166136261u;
    static constexpr std::uint32_t step(std::uint32_t h, char16_t u) { return (h ^ u) * 16777619u; }
    static std::uint32_t hash(const char16_t *word, size_t length);

    // The flags of a word whose hash (from `step`, starting at `seed`) is given; 0 when absent.
    std::uint8_t find(const char16_t *word, size_t length, std::uint32_t h) const
    {
        if (length > maxLength_ || slots_.empty())
            return 0;
        for (std::uint32_t i = mix(h) & mask_;; i = (i + 1) & mask_) {
            const Slot &slot = slots_[i];
            if (slot.length == 0)
                return 0;
            if (slot.hash == h && slot.length == length
                && std::char_traits<char16_t>::compare(pool_.data() + slot.offset, word, length) == 0)
                return slot.flags;
        }
    }
    size_t maxLength() const { return maxLength_; }
    bool empty() const { return slots_.empty(); }

private:
    struct Slot {
        std::uint32_t hash = 0;
        std::uint32_t offset = 0;
        std::uint32_t length = 0; // 0: empty slot
        std::uint8_t flags = 0;
    };
    static constexpr std::uint32_t mix(std::uint32_t h) { return (h ^ (h >> 16)) * 0x45d9f3bu; }
    void add(const QString &word, std::uint8_t flag);
    void rehash();

    std::vector<Slot> slots_;
    std::uint32_t mask_ = 0;
    size_t count_ = 0;
    size_t maxLength_ = 0;
    std::u16string pool_;
};

class CodeUnitClasses {
public:
    enum Flag : std::uint8_t {
        identStart = 1,
        identUnit = 2,
        lineCommentStart = 4,
        blockCommentStart = 8,
        stringStart = 16,
        variableStart = 32,
        loosePrefix = 64, // a string prefix that is no identifier start (C#'s "@" and "$")
        operatorUnit = 128,
    };

    CodeUnitClasses() = default;
    explicit CodeUnitClasses(const CodeSpec &spec);

    std::uint8_t of(char16_t u) const
    {
        if (u < 128)
            return ascii_[u];
        std::uint8_t k = identStart | identUnit;
        for (const auto &[unit, flag] : wide_)
            if (unit == u)
                k |= flag;
        return k;
    }
    bool isIdentStart(char16_t u) const { return u >= 128 || (ascii_[u] & identStart); }
    bool isIdentUnit(char16_t u) const { return u >= 128 || (ascii_[u] & identUnit); }
    bool isLoosePrefix(char16_t u) const { return u < 128 && (ascii_[u] & loosePrefix); }

    // A line-comment marker is also the beginning of a longer block-comment opener (Lua's "--"
    // and "--[["): the scanner then tries the longer opener first.
    bool blockShadowedByLine = false;
    // PHP's here-documents open with "<<<" ("<<" is a shift) and need a name that starts with a
    // letter or "_". The PHP code specification is the here-document language with member
    // arrows; the shell's "<<" form is the other.
    bool phpHeredoc = false;

private:
    std::uint8_t ascii_[128] = {};
    // Units above 127 that start something besides a word (rare), with their extra classes.
    std::vector<std::pair<char16_t, std::uint8_t>> wide_;
};

struct CodeScanTables {
    CodeScanTables() = default;
    explicit CodeScanTables(const CodeSpec &spec) : words(spec), units(spec) {}
    CodeWordTable words;
    CodeUnitClasses units;
};

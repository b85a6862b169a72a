#pragma once
// Tokens and fold regions: what every scanner produces.
//
// Offsets are UTF-16 code units stored in 32 bits: the editor refuses files over 200 MiB, so
// a document's offsets stay far below 2^31, and a token costs 12 bytes instead of 24. The
// scanner frame refuses to scan a buffer that would not fit (it yields no tokens).
#include <QHashFunctions>
#include <QtGlobal>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>

// The 24 token classes; the raw value is the position in this list.
enum class TokenKind : std::uint8_t {
    plain,
    keyword,
    type,
    builtin,
    string,
    number,
    comment,
    variable,
    function,
    tag,
    attribute,
    property,
    operatorSym,
    preprocessor,
    regex,
    constant,
    heading,
    emphasis,
    link,
    entity,
    inserted,
    deleted,
    meta,
    punctuation,
};

namespace TokenKinds {
inline constexpr int count = 24;

// A raw value of 24 or more yields no kind.
constexpr std::optional<TokenKind> fromRaw(int raw)
{
    if (raw < 0 || raw >= count)
        return std::nullopt;
    return TokenKind(raw);
}

constexpr int raw(TokenKind k) { return int(k); }

// string, comment and regex: the kinds that bracket pairing, matching and completion treat as
// literal text. As a bit set over the raw values: 0x4050.
inline constexpr std::uint32_t literalMask = (1u << 4) | (1u << 6) | (1u << 14);

constexpr bool isLiteral(TokenKind k) { return (literalMask >> raw(k)) & 1u; }
}

inline size_t qHash(TokenKind k, size_t seed = 0) noexcept { return qHash(int(k), seed); }

// A highlighted span. A token list of one scan is sorted by start and free of overlaps.
struct Token {
    std::int32_t start = 0;
    std::int32_t length = 0;
    TokenKind kind = TokenKind::plain;

    constexpr qsizetype end() const { return qsizetype(start) + length; }
    constexpr bool contains(qsizetype offset) const { return start <= offset && offset < end(); }
    friend constexpr bool operator==(const Token &, const Token &) = default;
};
static_assert(sizeof(Token) == 12, "a token must stay compact");

// The text a folded region hides: [hideStart, hideEnd). hideStart lies on the header line.
struct FoldRegion {
    std::int32_t hideStart = 0;
    std::int32_t hideEnd = 0;

    // Whether `inner` lies within this region (itself included).
    constexpr bool contains(const FoldRegion &inner) const { return hideStart <= inner.hideStart && inner.hideEnd <= hideEnd; }
    friend constexpr bool operator==(const FoldRegion &, const FoldRegion &) = default;
};

inline size_t qHash(const FoldRegion &f, size_t seed = 0) noexcept
{
    return qHashMulti(seed, f.hideStart, f.hideEnd);
}

template <>
struct std::hash<FoldRegion> {
    size_t operator()(const FoldRegion &f) const noexcept { return qHash(f); }
};

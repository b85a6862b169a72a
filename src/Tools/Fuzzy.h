#pragma once
// The palette's fuzzy scorer. Both texts are lower-cased (full Unicode mapping, root locale),
// stripped of their accents (canonical decomposition, nonspacing marks dropped, composed
// again) and split into user-perceived characters; the candidate is walked once from the
// left and each query character takes the first fitting position after the previous one.
// A match directly after the previous match earns 8, any other 1; a match at the start or
// after one of " /._-" earns 6 more. The score is that sum × 10 − the first match's position
// − (the candidate's length div 4), all in signed 64-bit arithmetic; no value when some
// query character finds no place. An empty query scores 0 against anything.
//
// Prepared texts do the folding once: each character becomes one integer (its code point
// when it is a single code point, an interned number above the code-point range otherwise),
// so scoring many candidates against one query compares integers only. Pure; any thread.
#include <QString>

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace Fuzzy {

// One user-perceived character of a folded text.
using Cluster = char32_t;

// CR LF, the one character of two ASCII units.
inline constexpr Cluster crLf = 0x110000;

// A folded text.
struct Prepared {
    std::vector<Cluster> clusters;
    // The text was empty before folding (a non-empty text can fold to nothing).
    bool empty = true;
};

// The score of `candidate` for `query`, folding both on each call.
std::optional<qint64> score(const QString &query, const QString &candidate);

// Folds `text` once.
Prepared prepare(const QString &text);
// Appends the folded characters of `text` to `out`; returns how many were appended.
size_t prepareInto(QStringView text, std::vector<Cluster> &out);

// The same score over prepared texts.
std::optional<qint64> score(const Prepared &query, std::span<const Cluster> candidate);
// A prepared candidate whose characters all lie below 0x100, a byte each.
std::optional<qint64> score(const Prepared &query, std::span<const std::uint8_t> candidate);
// A candidate of ASCII units without CR, where each unit is a character and only A-Z fold,
// folded as it is read: the score of its prepared form, with nothing prepared.
std::optional<qint64> scoreAscii(const Prepared &query, QStringView candidate);
inline std::optional<qint64> score(const Prepared &query, const Prepared &candidate)
{
    return score(query, std::span<const Cluster>(candidate.clusters));
}

}

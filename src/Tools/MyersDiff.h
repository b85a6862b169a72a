#pragma once
// The shortest edit script between two sequences by Myers' greedy O(ND) algorithm, exactly as
// published: no common lines are stripped first, the diagonals of a pass are visited in
// ascending order, and when both neighbours reach equally far the step right (a removal) wins.
// Line comparisons (Git change marks, the comparison windows) depend on this exact script.
//
// The published read-back keeps a copy of V for every pass, D² entries in all: billions for
// two different 30,000-line texts. Here V is kept only at checkpoints about √D passes apart,
// and the passes between two checkpoints are computed again from the earlier one while the
// script is read back, only on the diagonals the path can still reach, so memory stays
// O(D·√D), the read-back costs O(D·√D) steps and the script is the same. The forward search
// itself visits only the diagonals that can still lead to the end once D is known, eight
// diagonals at a time where the processor has the vector instructions for it; every V it
// keeps equals the published one. D comes from the lines both sides have (the others are
// removed or inserted by any script), or from a search from the ends that meets the forward
// one halfway. Past a work budget the search gives up, and callers fall back to a coarse
// answer.
//
// Sequences are integer keys, 0 or more: equal lines share a key (see intern). Pure; any thread.
#include <QStringView>

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace MyersDiff {

struct Script {
    std::vector<int> removed;  // indexes of a, ascending
    std::vector<int> inserted; // indexes of b, ascending
    friend bool operator==(const Script &, const Script &) = default;
};

// Steps of the searches (diagonals visited plus equal lines followed) allowed before giving
// up; the read-back costs much less. Well under a tenth of a second.
inline constexpr std::uint64_t defaultBudget = 40'000'000;

// The processor's vector instructions where it has them, or plain code (tests compare the two).
enum class Instructions { best, portable };

// The script from a to b; none when the search needs more than `budget` steps.
std::optional<Script> diff(std::span<const int> a, std::span<const int> b, std::uint64_t budget = defaultBudget,
                           Instructions instructions = Instructions::best);

// Equal texts get equal keys, numbered from 0 in order of first appearance (a, then b).
struct Keys {
    std::vector<int> a;
    std::vector<int> b;
};
Keys intern(std::span<const QStringView> a, std::span<const QStringView> b);

// The lengths of the common start and of the common end that does not overlap it.
struct CommonEnds {
    qsizetype prefix = 0;
    qsizetype suffix = 0;
};
CommonEnds commonEnds(std::span<const int> a, std::span<const int> b);

}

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
#include <QHash>
#include <QStringView>

#include <algorithm>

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

// The script from a to b; none when the search needs more than `budget` steps. With
// `reachedEnd`, also whether a pass before the last reached the end of a or of b: when none did,
// lines appended to both sides alike (a common end made longer) leave the script as it is but
// for their own, so a caller may search without them.
std::optional<Script> diff(std::span<const int> a, std::span<const int> b, std::uint64_t budget = defaultBudget,
                           Instructions instructions = Instructions::best, bool *reachedEnd = nullptr);

// Equal texts get equal keys, numbered from 0 in order of first appearance (a, then b).
struct Keys {
    std::vector<int> a;
    std::vector<int> b;
};
// The texts given one at a time: `line(index)` is a's line `index` below `countA`, and b's line
// `index - countA` from there on (any text with qHash and ==); it is asked again for the first
// line of a key when a later one hashes alike. Beside the keys, only the table (a slot per
// distinct text and as many free) is held.
template <typename Line>
Keys intern(size_t countA, size_t countB, const Line &line);
inline Keys intern(std::span<const QStringView> a, std::span<const QStringView> b)
{
    return intern(a.size(), b.size(), [&](size_t index) { return index < a.size() ? a[index] : b[index - a.size()]; });
}

// The lengths of the common start and of the common end that does not overlap it.
struct CommonEnds {
    qsizetype prefix = 0;
    qsizetype suffix = 0;
};
CommonEnds commonEnds(std::span<const int> a, std::span<const int> b);


template <typename Line>
Keys intern(size_t countA, size_t countB, const Line &line)
{
    // Open addressing over the hashes of the lines: one probe sequence per line, equal texts
    // compared only when their hashes match. The table grows as distinct texts come, kept at most
    // half full. It outgrows the processor's caches on large texts, so each line's slot is fetched
    // a few lines ahead, its hash kept in a small ring until then.
    struct Slot {
        std::uint32_t hash = 0;
        int id = -1;
    };
    const size_t total = countA + countB;
    size_t capacity = 1024;
    while (capacity < std::max<size_t>(countA, countB))
        capacity *= 2;
    std::vector<Slot> slots(capacity);
    size_t mask = capacity - 1;
    // The first line of each id, by id: an index takes a quarter of a view's room.
    std::vector<std::uint32_t> first;
    constexpr size_t ahead = 16;
    std::uint32_t hashes[ahead];
    const auto hashOf = [&](size_t index) { return std::uint32_t(qHash(line(index), 0)); };
    for (size_t index = 0; index < std::min(ahead, total); ++index)
        hashes[index] = hashOf(index);
    Keys keys;
    keys.a.reserve(countA);
    keys.b.reserve(countB);
    for (size_t index = 0; index < total; ++index) {
        const std::uint32_t hash = hashes[index % ahead];
        if (index + ahead < total) {
            const std::uint32_t later = hashOf(index + ahead);
            hashes[index % ahead] = later;
            __builtin_prefetch(&slots[later & mask]);
        }
        const auto text = line(index);
        int id = -1;
        for (size_t i = hash & mask;; i = (i + 1) & mask) {
            Slot &slot = slots[i];
            if (slot.id < 0) {
                slot = {hash, int(first.size())};
                first.push_back(std::uint32_t(index));
                id = slot.id;
                break;
            }
            if (slot.hash == hash && line(first[size_t(slot.id)]) == text) {
                id = slot.id;
                break;
            }
        }
        (index < countA ? keys.a : keys.b).push_back(id);
        if (2 * first.size() > capacity) {
            // Twice the room; the slots move by their hashes, no line is read again.
            std::vector<Slot> grown(capacity * 2);
            const size_t grownMask = grown.size() - 1;
            for (const Slot &slot : slots) {
                if (slot.id < 0)
                    continue;
                size_t i = slot.hash & grownMask;
                while (grown[i].id >= 0)
                    i = (i + 1) & grownMask;
                grown[i] = slot;
            }
            slots = std::move(grown);
            capacity = slots.size();
            mask = grownMask;
        }
    }
    return keys;
}

}

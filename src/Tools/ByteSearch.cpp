#include "Tools/ByteSearch.h"

#include <QByteArray>

#include <cstdint>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace ByteSearch {

namespace {

constexpr uint64_t highBits = 0x8080808080808080ULL;
constexpr uint64_t lowBits = 0x0101010101010101ULL;

inline char lower(char c) { return c >= 'A' && c <= 'Z' ? char(c | 0x20) : c; }

bool equalIgnoringCase(const char *text, const char *lowerNeedle, qsizetype length)
{
    for (qsizetype i = 0; i < length; ++i)
        if (lower(text[i]) != lowerNeedle[i])
            return false;
    return true;
}

}

bool isPlainAscii(QByteArrayView bytes)
{
    const char *p = bytes.data();
    qsizetype n = bytes.size();
    // A block at a time: the loop has no early exit, so the compiler vectorises it; a bad byte
    // ends the test at the end of its block.
    constexpr qsizetype block = 4096;
    while (n >= 8) {
        const qsizetype words = std::min(n, block) / 8;
        uint64_t any = 0, zero = 0;
        for (qsizetype i = 0; i < words; ++i) {
            uint64_t w;
            std::memcpy(&w, p + i * 8, 8);
            any |= w;
            zero |= (w - lowBits) & ~w & highBits; // non-zero exactly when some byte is 0
        }
        if ((any & highBits) || zero)
            return false;
        p += words * 8;
        n -= words * 8;
    }
    for (qsizetype i = 0; i < n; ++i)
        if (p[i] == 0 || (p[i] & 0x80))
            return false;
    return true;
}

bool contains(QByteArrayView haystack, QByteArrayView needle, bool caseSensitive)
{
    const qsizetype m = needle.size(), n = haystack.size();
    if (m == 0)
        return true;
    if (m > n)
        return false;
    if (caseSensitive)
        return ::memmem(haystack.data(), size_t(n), needle.data(), size_t(m)) != nullptr;

    const QByteArray folded = needle.toByteArray().toLower();
    const char *h = haystack.data();
    const char *f = folded.constData();
    const char first = f[0];
    const bool letter = first >= 'a' && first <= 'z';
    const qsizetype last = n - m; // the last place a match may start
    qsizetype i = 0;
#ifdef __SSE2__
    // Candidates by their first byte, sixteen places at a time; a letter in either case.
    const __m128i target = _mm_set1_epi8(first);
    const __m128i fold = _mm_set1_epi8(letter ? 0x20 : 0);
    for (; i + 16 <= n && i <= last; i += 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i *>(h + i));
        unsigned bits = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_or_si128(block, fold), target)));
        while (bits) {
            const qsizetype at = i + __builtin_ctz(bits);
            if (at > last)
                return false;
            if (equalIgnoringCase(h + at + 1, f + 1, m - 1))
                return true;
            bits &= bits - 1;
        }
    }
#endif
    for (; i <= last; ++i)
        if (lower(h[i]) == first && equalIgnoringCase(h + i + 1, f + 1, m - 1))
            return true;
    return false;
}

}

#pragma once
// Line feeds in UTF-16 text, eight units at a time where SSE2 is there: finding every one (line
// indexes, cutting text into lines) and counting them (to size a list before filling it).
#include <QStringView>

#include <algorithm>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

// Calls found(p) for the absolute offset p of every line feed in `chunk`, which starts at `base`,
// in order.
template <class Found> void findLineFeeds(QStringView chunk, qint64 base, Found &&found)
{
    const char16_t *s = chunk.utf16();
    const qint64 n = chunk.size();
    qint64 i = 0;
#ifdef __SSE2__
    const __m128i lf = _mm_set1_epi16(0x000A);
    const auto matches = [&](qint64 at) { return _mm_cmpeq_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i *>(s + at)), lf); };
    // Lines are mostly longer than 32 units: one test skips a run of them without any.
    for (; i + 32 <= n; i += 32) {
        // Two compares packed into one byte a unit: a bit of the mask per unit.
        const unsigned low = unsigned(_mm_movemask_epi8(_mm_packs_epi16(matches(i), matches(i + 8))));
        const unsigned high = unsigned(_mm_movemask_epi8(_mm_packs_epi16(matches(i + 16), matches(i + 24))));
        for (unsigned mask = low | (high << 16); mask; mask &= mask - 1)
            found(base + i + __builtin_ctz(mask));
    }
    for (; i + 8 <= n; i += 8) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(s + i));
        unsigned mask = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi16(v, lf)));
        while (mask) {
            const int bit = __builtin_ctz(mask);
            found(base + i + bit / 2);
            mask &= ~(3u << bit);
        }
    }
#endif
    for (; i < n; ++i)
        if (s[i] == u'\n')
            found(base + i);
}

// The line feeds in [s, s + n).
inline qint64 countLineFeeds(const char16_t *s, qsizetype n)
{
    qint64 count = 0;
    qsizetype i = 0;
#ifdef __SSE2__
    // Each lane counts its own matches (a match compares as -1), added up before any can wrap.
    const __m128i lf = _mm_set1_epi16(0x000A), ones = _mm_set1_epi16(1);
    while (i + 8 <= n) {
        __m128i lanes = _mm_setzero_si128();
        const qsizetype stop = i + 8 * std::min<qsizetype>((n - i) / 8, 0x7FFF);
        for (; i < stop; i += 8)
            lanes = _mm_sub_epi16(lanes, _mm_cmpeq_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i *>(s + i)), lf));
        alignas(16) qint32 sums[4];
        _mm_store_si128(reinterpret_cast<__m128i *>(sums), _mm_madd_epi16(lanes, ones));
        count += qint64(sums[0]) + sums[1] + sums[2] + sums[3];
    }
#endif
    for (; i < n; ++i)
        count += s[i] == u'\n';
    return count;
}

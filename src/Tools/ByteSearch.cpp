#include "Tools/ByteSearch.h"

#include <QByteArray>

#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace ByteSearch {

namespace {

inline char lower(char c) { return c >= 'A' && c <= 'Z' ? char(c | 0x20) : c; }
inline bool isLetter(char c) { return c >= 'a' && c <= 'z'; }
inline bool plain(char c) { return c != 0 && !(c & 0x80); }

}

bool absentFromPlainAscii(QByteArrayView haystack, QByteArrayView needle, bool caseSensitive)
{
    const qsizetype n = haystack.size(), m = needle.size();
    if (m == 0)
        return false;
    const QByteArray folded = caseSensitive ? needle.toByteArray() : needle.toByteArray().toLower();
    const char *h = haystack.data();
    const char *f = folded.constData();
    const auto occursAt = [&](qsizetype at) {
        if (caseSensitive)
            return std::memcmp(h + at, f, size_t(m)) == 0;
        for (qsizetype k = 0; k < m; ++k)
            if (lower(h[at + k]) != f[k])
                return false;
        return true;
    };
    qsizetype i = 0;
#ifdef __SSE2__
    // Sixteen places at a time: a place is a candidate when its byte is the needle's first and
    // the byte m - 1 further is its last (letters in either case without `caseSensitive`).
    const __m128i first = _mm_set1_epi8(f[0]), last = _mm_set1_epi8(f[m - 1]), zero = _mm_setzero_si128();
    const __m128i foldFirst = _mm_set1_epi8(!caseSensitive && isLetter(f[0]) ? 0x20 : 0);
    const __m128i foldLast = _mm_set1_epi8(!caseSensitive && isLetter(f[m - 1]) ? 0x20 : 0);
    for (; i + m - 1 + 16 <= n; i += 16) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i *>(h + i));
        // A NUL or a byte at or above 0x80: not plain, the file is decoded.
        if (_mm_movemask_epi8(_mm_or_si128(a, _mm_cmpeq_epi8(a, zero))))
            return false;
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i *>(h + i + m - 1));
        unsigned bits = unsigned(_mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(_mm_or_si128(a, foldFirst), first),
                                                                 _mm_cmpeq_epi8(_mm_or_si128(b, foldLast), last))));
        while (bits) {
            if (occursAt(i + __builtin_ctz(bits)))
                return false;
            bits &= bits - 1;
        }
    }
#endif
    // The rest one byte at a time: every byte is tested, every place a match may start tried.
    for (qsizetype k = i; k < n; ++k)
        if (!plain(h[k]))
            return false;
    for (; i + m <= n; ++i)
        if (occursAt(i))
            return false;
    return true;
}

}

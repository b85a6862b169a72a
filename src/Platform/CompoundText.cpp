#include "Platform/CompoundText.h"

#include <algorithm>

namespace CompoundText {
namespace {

constexpr char16_t replacement = 0xFFFD;
constexpr char esc = 0x1B;
constexpr unsigned char csi = 0x9B;

// What a half (GL: bytes 0x20–0x7F, GR: 0xA0–0xFF) reads its bytes as.
enum class Set {
    ascii,     // GL's start
    latin1,    // GR's start: Latin-1's right half
    other94,   // a set of 94 letters, one byte each
    other96,   // of 96
    otherWide, // of 94², two bytes each
};

// A final byte of an escape: 0x30–0x7E.
bool isFinal(unsigned char c) { return c >= 0x30 && c <= 0x7E; }

}

QString decoded(const QByteArray &bytes)
{
    QString out;
    out.reserve(bytes.size());
    Set gl = Set::ascii, gr = Set::latin1;
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.constData());
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    while (i < n) {
        const unsigned char c = p[i];
        if (c == esc) {
            // ESC, intermediates (0x20–0x2F), a final byte.
            qsizetype j = i + 1;
            while (j < n && p[j] >= 0x20 && p[j] <= 0x2F)
                ++j;
            if (j >= n || !isFinal(p[j])) {
                out += replacement;
                i = j; // what follows is read as it comes
                continue;
            }
            const QByteArray middle = bytes.mid(i + 1, j - i - 1);
            const unsigned char last = p[j];
            i = j + 1;
            if (middle == "(") {
                gl = last == 'B' || last == 'J' ? Set::ascii : Set::other94;
            } else if (middle == ")") {
                gr = Set::other94;
            } else if (middle == "-") {
                gr = last == 'A' ? Set::latin1 : Set::other96;
            } else if (middle == "$(") {
                gl = Set::otherWide;
            } else if (middle == "$)") {
                gr = Set::otherWide;
            } else if (middle == "%" && last == 'G') {
                // UTF-8 up to ESC % @ (or the end).
                qsizetype k = i;
                while (k < n && !(p[k] == esc && k + 2 < n && p[k + 1] == '%' && p[k + 2] == '@'))
                    ++k;
                out += QString::fromUtf8(bytes.mid(i, k - i));
                i = k < n ? k + 3 : n;
            } else if (middle == "%/" && last >= '0' && last <= '4') {
                // An extended segment: two bytes of length (each with the high bit), the encoding's
                // name up to STX, then its bytes.
                if (n - i < 2 || p[i] < 0x80 || p[i + 1] < 0x80) {
                    out += replacement;
                    continue;
                }
                const qsizetype length = qsizetype(p[i] - 0x80) * 128 + (p[i + 1] - 0x80);
                i += 2;
                const qsizetype end = std::min(n, i + length);
                const qsizetype stx = bytes.indexOf('\x02', i);
                if (stx < 0 || stx >= end) {
                    out += replacement;
                    i = end;
                    continue;
                }
                const QByteArray name = bytes.mid(i, stx - i).toLower();
                if (name == "utf-8")
                    out += QString::fromUtf8(bytes.mid(stx + 1, end - stx - 1));
                else
                    out += replacement;
                i = end;
            } else {
                // An escape of something else (ESC % @ alone, another standard's): nothing to show.
            }
            continue;
        }
        if (c == csi) {
            // A mark of direction: CSI, parameters, ']'.
            qsizetype j = i + 1;
            while (j < n && p[j] >= 0x20 && p[j] <= 0x3F)
                ++j;
            if (j < n && p[j] == ']')
                ++j;
            i = j;
            continue;
        }
        const bool right = c >= 0xA0;
        const bool left = c >= 0x21 && c <= 0x7E;
        if (!left && !right) {
            // Controls and the space pass as they are.
            out += QChar(char16_t(c));
            ++i;
            continue;
        }
        switch (right ? gr : gl) {
        case Set::ascii:
        case Set::latin1:
            out += QChar(char16_t(c));
            ++i;
            break;
        case Set::other94:
        case Set::other96:
            out += replacement;
            ++i;
            break;
        case Set::otherWide:
            out += replacement;
            i += i + 1 < n ? 2 : 1;
            break;
        }
    }
    return out;
}

}

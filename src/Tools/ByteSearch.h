#pragma once
// A byte-level test that lets a literal search skip decoding a file: plain ASCII bytes (no NUL,
// nothing at or above 0x80) without an ASCII literal. On such bytes it gives the answer a
// decoded search with full case folding would give.
#include <QByteArrayView>

namespace ByteSearch {

// Whether `haystack` is plain ASCII and `needle` (ASCII, not empty) does not occur in it;
// without `caseSensitive` ASCII letters match either case. One pass, ending at the first byte
// that is not plain or at the first occurrence.
bool absentFromPlainAscii(QByteArrayView haystack, QByteArrayView needle, bool caseSensitive);

}

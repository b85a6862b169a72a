#pragma once
// Byte-level tests that let a literal search skip decoding a file: whether its bytes are plain
// ASCII text (no NUL, nothing at or above 0x80), and whether an ASCII literal occurs in them.
// On such bytes these give the same answer a decoded search with full case folding would.
#include <QByteArrayView>

namespace ByteSearch {

// No NUL byte and no byte at or above 0x80.
bool isPlainAscii(QByteArrayView bytes);

// Whether `needle` (ASCII) occurs in `haystack`; without `caseSensitive` ASCII letters match
// either case.
bool contains(QByteArrayView haystack, QByteArrayView needle, bool caseSensitive);

}

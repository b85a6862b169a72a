#pragma once
// The plain order of the line sorts: by code point of each line's canonical decomposition, every
// run of ASCII digits one token that compares by value (file9 before file10). It is the order
// memcmp gives the lines' keys in bytes: code points in UTF-8 (a lone surrogate as if it were a
// code point), a run as a "0", the count of its significant digits (its byte count, then the
// count big-endian) and those digits.
//
// The keys are read where the lines lie, a few bytes at a time, instead of being written out:
// only a line that needs the decomposition of the whole line (a combining mark, a surrogate
// and the like) has its key made in full.
#include <QtGlobal>

#include <vector>

namespace TextTransforms::Support {

class LineList;

// The line numbers in the plain order; equal lines keep their order.
std::vector<quint32> plainOrder(const LineList &lines);

// The furthest offset into a line (or a key made in full) at which a cursor marks where it
// stands: 4 Mi units less one, unless a test lowered it so that lines past it show on small
// texts. Past it a group is refilled from its lines' starts, and one whose lines share many key
// bytes is sorted by comparing them from their starts.
qint64 markRange();
void setMarkRange(qint64 units);

}

#pragma once
// A read-only ICU UText over a TextSnapshot, so that ICU (regular expressions above all) reads a
// text in pieces where it lies instead of from a flat copy. Native indexes are UTF-16 offsets.
// A chunk is the piece that holds the index asked for (a window of it, for a piece past a
// gigaunit), or, where that piece is small, a copy of a few thousand units around the index, so
// that a text after many small edits is not read a few units per chunk. ICU wants no code point
// across a chunk boundary: a surrogate pair split between two pieces is served as a chunk of two
// units of its own, copied into the UText, and a copied window never ends inside a pair.
//
// The UText holds its own reference to the snapshot, and so does each clone (ICU's matchers
// clone their input); a clone may be read on another thread, as a snapshot may.
#include <unicode/utext.h>

#include "Text/TextSnapshot.h"

class SnapshotUText
{
public:
    explicit SnapshotUText(const TextSnapshot &text);
    ~SnapshotUText();
    SnapshotUText(const SnapshotUText &) = delete;
    SnapshotUText &operator=(const SnapshotUText &) = delete;

    UText *get() const { return text_; }

private:
    UText *text_ = nullptr;
};

#pragma once
// The relocation tables of the libraries loaded in the process, and their pages given back.
//
// The dynamic loader reads a library's relocation table once, as it loads it, and never again:
// the web engine's alone is 10.6 MiB, kept resident beside its code for as long as the process
// runs. Giving back those pages unmaps them from this process (they stay in the page cache, and
// a later read, none expected, maps them again from the file).
//
// Only whole pages wholly inside a table are given back, only in a read-only segment loaded
// from the file that the loader never made writable (no text relocations, outside the segment
// it protects after relocating): a page given back holds nothing but what the file holds. The
// lazily bound calls' table (the PLT's) is kept: it is read at each first call.
#include <QByteArray>
#include <QList>

#include <cstddef>
#include <cstdint>

namespace RelocationTables {

struct Span {
    // The object's path as the loader names it (empty for the program itself).
    QByteArray object;
    std::uintptr_t start = 0;
    size_t bytes = 0;
};

// The whole pages of every loaded object's relocation tables that may be given back.
QList<Span> releasable();
// Gives them back; answers how many bytes that was (resident or not).
size_t release();

}

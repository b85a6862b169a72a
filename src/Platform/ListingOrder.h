#pragma once
// The order every file list shows a folder in, local or remote: folders first, then the rest;
// each group by name the way a file browser orders names (digit runs by value, case ignored,
// the user's locale); names that compare equal keep the order they came in.
//
// Names compare by the collator's sort keys, written for a whole list into one buffer. Keys of
// names met before come from a cache shared by all threads (dropped when the locale changes,
// emptied when it would pass its bound), so listing a folder again computes none.
#include <QString>

#include <algorithm>
#include <vector>

namespace ListingOrder {

struct Entry {
    QString name;
    bool directory = false;
};

// The listing order of `entries`: the index of the first entry shown, then of the second, …
std::vector<quint32> order(const std::vector<Entry> &entries);

// Forgets every cached key (for benchmarks of a first listing).
void clearCache();

// Sorts `items` stably; `isDirectory(item)` and `name(item)` read an item. The items are moved
// into place along the order's cycles, never into a second vector: a list of 50,000 entries
// would fault in and copy a fresh block as large as itself.
template <class T, class IsDirectory, class Name>
void sort(std::vector<T> &items, IsDirectory isDirectory, Name name)
{
    std::vector<quint32> sorted;
    {
        std::vector<Entry> entries;
        entries.reserve(items.size());
        for (const T &item : items)
            entries.push_back({name(item), bool(isDirectory(item))});
        sorted = order(entries);
    }
    // Position p takes items[sorted[p]]; each placed position is marked by sorted[p] = p.
    for (size_t start = 0; start < sorted.size(); ++start) {
        if (sorted[start] == start)
            continue;
        T held = std::move(items[start]);
        size_t p = start;
        while (sorted[p] != start) {
            const size_t from = sorted[p];
            items[p] = std::move(items[from]);
            sorted[p] = quint32(p);
            p = from;
        }
        items[p] = std::move(held);
        sorted[p] = quint32(p);
    }
}

}

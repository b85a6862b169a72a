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

// Sorts `items` stably; `isDirectory(item)` and `name(item)` read an item.
template <class T, class IsDirectory, class Name>
void sort(std::vector<T> &items, IsDirectory isDirectory, Name name)
{
    std::vector<Entry> entries;
    entries.reserve(items.size());
    for (const T &item : items)
        entries.push_back({name(item), bool(isDirectory(item))});
    const std::vector<quint32> sorted = order(entries);
    std::vector<T> out;
    out.reserve(items.size());
    for (const quint32 i : sorted)
        out.push_back(std::move(items[i]));
    items = std::move(out);
}

}

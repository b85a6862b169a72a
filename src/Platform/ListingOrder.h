#pragma once
// The order every file list shows a folder in, local or remote: folders first, then the rest;
// each group by name the way a file browser orders names (digit runs by value, case ignored,
// the user's locale); names that compare equal keep the order they came in.
#include <QCollator>
#include <QCollatorSortKey>
#include <QString>

#include <algorithm>
#include <vector>

namespace ListingOrder {

// A collator for names. The C locale would compare code points, so it borrows English rules.
QCollator collator();

// Sorts `items` stably; `isDirectory(item)` and `name(item)` read an item.
template <class T, class IsDirectory, class Name>
void sort(std::vector<T> &items, IsDirectory isDirectory, Name name)
{
    const QCollator c = collator();
    struct Key {
        size_t index;
        bool directory;
        QCollatorSortKey key;
    };
    std::vector<Key> keys;
    keys.reserve(items.size());
    for (size_t i = 0; i < items.size(); ++i)
        keys.push_back({i, bool(isDirectory(items[i])), c.sortKey(name(items[i]))});
    std::stable_sort(keys.begin(), keys.end(), [](const Key &a, const Key &b) {
        if (a.directory != b.directory)
            return a.directory;
        return a.key.compare(b.key) < 0;
    });
    std::vector<T> sorted;
    sorted.reserve(items.size());
    for (const Key &k : keys)
        sorted.push_back(std::move(items[k.index]));
    items = std::move(sorted);
}

}

#include "Platform/ListingOrder.h"

#include <QHash>
#include <QLocale>
#include <QMutex>

#include <cstring>
#include <memory>
#include <vector>

#include <unicode/ucol.h>

#include "Platform/ByteKeys.h"

namespace ListingOrder {

namespace {

// The rules QCollator follows for a numeric, case-insensitive collator, so the order is the one
// the file lists always showed. The C locale would compare code points, so it borrows English.
QByteArray localeName()
{
    QLocale locale;
    if (locale.language() == QLocale::C)
        locale = QLocale(QLocale::English, QLocale::UnitedStates);
    return locale.bcp47Name().replace(u'-', u'_').toLatin1();
}

struct CollatorCloser {
    void operator()(UCollator *c) const { ucol_close(c); }
};
using Collator = std::unique_ptr<UCollator, CollatorCloser>;

Collator openCollator(const QByteArray &locale)
{
    UErrorCode status = U_ZERO_ERROR;
    Collator c(ucol_open(locale.constData(), &status));
    if (U_FAILURE(status))
        return nullptr;
    const std::pair<UColAttribute, UColAttributeValue> settings[] = {
        {UCOL_NORMALIZATION_MODE, UCOL_ON},
        {UCOL_STRENGTH, UCOL_SECONDARY},
        {UCOL_NUMERIC_COLLATION, UCOL_ON},
        {UCOL_ALTERNATE_HANDLING, UCOL_NON_IGNORABLE},
    };
    for (const auto &[attribute, value] : settings) {
        status = U_ZERO_ERROR;
        ucol_setAttribute(c.get(), attribute, value, &status);
    }
    return c;
}

// Keys by name for one locale. A folder listed again (a refresh, the tree's next visit) finds
// all its names here; past the bound it starts over rather than grow.
struct KeyCache {
    QMutex lock;
    QByteArray locale;
    QHash<QString, QByteArray> keys;
};
constexpr qsizetype cacheBound = 100000;

KeyCache &keyCache()
{
    // Never destroyed: a worker may still list while the program exits.
    static auto *cache = new KeyCache;
    return *cache;
}

}

void clearCache()
{
    KeyCache &cache = keyCache();
    const QMutexLocker locker(&cache.lock);
    cache.keys.clear();
}

std::vector<quint32> order(const std::vector<Entry> &entries)
{
    const QByteArray locale = localeName();
    KeyCache &cache = keyCache();
    // Each key: 1 for a folder or 2 for the rest, then the collator's key without its final NUL.
    std::vector<QByteArray> found(entries.size());
    std::vector<quint32> misses;
    {
        const QMutexLocker locker(&cache.lock);
        if (cache.locale != locale) {
            cache.keys.clear();
            cache.locale = locale;
        }
        for (size_t i = 0; i < entries.size(); ++i) {
            const auto hit = cache.keys.constFind(entries[i].name);
            if (hit == cache.keys.constEnd())
                misses.push_back(quint32(i));
            else
                found[i] = *hit;
        }
    }
    if (!misses.empty()) {
        // Without a collator every key is empty and the names keep their order, as QCollator did.
        const Collator collator = openCollator(locale);
        std::vector<uint8_t> room(256);
        for (const quint32 i : misses) {
            const QString &name = entries[i].name;
            qint32 length = 0;
            if (collator) {
                const auto text = reinterpret_cast<const UChar *>(name.utf16());
                length = ucol_getSortKey(collator.get(), text, qint32(name.size()), room.data(), qint32(room.size()));
                if (size_t(length) > room.size()) {
                    room.resize(size_t(length));
                    length = ucol_getSortKey(collator.get(), text, qint32(name.size()), room.data(), qint32(room.size()));
                }
            }
            // No byte of a key but its last is zero.
            found[i] = QByteArray(reinterpret_cast<const char *>(room.data()), length > 0 ? length - 1 : 0);
        }
        const QMutexLocker locker(&cache.lock);
        if (cache.locale == locale && qsizetype(misses.size()) <= cacheBound) {
            if (cache.keys.size() + qsizetype(misses.size()) > cacheBound)
                cache.keys.clear();
            for (const quint32 i : misses)
                cache.keys.insert(entries[i].name, found[i]);
        }
    }

    size_t total = 0;
    for (const QByteArray &key : found)
        total += size_t(key.size()) + 1;
    ByteKeys keys(entries.size(), total);
    KeyBytes &bytes = keys.buffer();
    for (size_t i = 0; i < entries.size(); ++i) {
        const size_t start = bytes.size();
        unsigned char *at = bytes.room(size_t(found[i].size()) + 1);
        *at = entries[i].directory ? 1 : 2;
        std::memcpy(at + 1, found[i].constData(), size_t(found[i].size()));
        bytes.end(at + 1 + found[i].size());
        keys.finish(start);
    }
    return keys.sorted();
}

}

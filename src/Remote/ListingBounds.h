#pragma once
// What bounds a folder listing, so that a server that never ends a line or a listing cannot eat
// the memory or hold the caller: caps far above any real folder on its entries, on one entry
// (a listing line) and on its bytes, and the stops of the listings in progress, which a
// client's close() pulls.
//
// A listing past a cap ends with ListingTooLarge, worded for the user; a stopped one with
// RemoteCancelled.
#include <QString>

#include <functional>
#include <map>
#include <mutex>
#include <stop_token>

#include "Remote/RemoteFileSystem.h"

struct ListingLimits {
    static constexpr qsizetype defaultEntries = 1'000'000;
    static constexpr qsizetype defaultEntryBytes = 64 * 1024;
    // A million entries of about 250 bytes: well above what a real folder of that size sends.
    static constexpr qint64 defaultBytes = qint64(256) << 20;

    qsizetype entries = defaultEntries;
    qsizetype entryBytes = defaultEntryBytes;
    qint64 bytes = defaultBytes;
};

class ListingTooLarge : public RemoteError
{
public:
    using RemoteError::RemoteError;
};

// One listing counted against the limits; each call throws ListingTooLarge once one is passed.
class ListingBudget
{
public:
    ListingBudget(const ListingLimits &limits, const QString &path) : limits_(limits), path_(path) {}

    // Listing text as it arrives: a line ends at LF or CR, and every line that is not empty
    // counts as an entry.
    void text(const char *data, qsizetype size);
    // Bytes of a reply that carries entries.
    void received(qint64 size);
    // One entry whose names take `size` bytes.
    void entry(qsizetype size);

private:
    [[noreturn]] void tooMany() const;
    [[noreturn]] void tooLong() const;

    const ListingLimits limits_;
    const QString path_;
    qsizetype entries_ = 0;
    qsizetype lineBytes_ = 0;
    qint64 bytes_ = 0;
};

// The listings in progress on one client.
class ListingStops
{
public:
    // One listing: its token stops when the caller's does or when stopAll() runs.
    class Scope
    {
    public:
        Scope(ListingStops &stops, std::stop_token caller);
        ~Scope();
        Scope(const Scope &) = delete;
        Scope &operator=(const Scope &) = delete;
        std::stop_token token() const { return source_.get_token(); }

    private:
        ListingStops &stops_;
        std::stop_source source_;
        std::stop_callback<std::function<void()>> relay_;
        quint64 id_;
    };

    void stopAll();

private:
    std::mutex lock_;
    quint64 nextID_ = 0;
    std::map<quint64, std::stop_source> running_;
};

/*
 * Counts a folder listing against its caps as it arrives, and keeps a locked map of stop sources
 * so one call can end the listings in progress. Counts rise before they are compared: a total
 * equal to its cap passes, the next one throws. The budget itself takes no lock.
 */
#include "Remote/ListingBounds.h"

#include <QLocale>

#include <vector>

#include "Platform/ByteSize.h"
#include "Platform/LiteralText.h"
#include "Platform/Localization.h"

namespace {

QString shown(const QString &path)
{
    return LiteralText::isolatedLine(RemotePath::displayName(RemotePath::toBytes(path)));
}

}

void ListingBudget::tooMany() const
{
    throw ListingTooLarge(L("El listado de %1 se detuvo: tiene más de %2 elementos.")
                              .arg(shown(path_), QLocale().toString(qlonglong(limits_.entries))));
}

void ListingBudget::tooLong() const
{
    throw ListingTooLarge(L("El listado de %1 se detuvo: el servidor envió una entrada de más de %2 KiB.")
                              .arg(shown(path_), QString::number(limits_.entryBytes / 1024)));
}

void ListingBudget::received(qint64 size)
{
    bytes_ += size;
    if (bytes_ > limits_.bytes)
        throw ListingTooLarge(
            L("El listado de %1 se detuvo: supera los %2.").arg(shown(path_), ByteSize::text(limits_.bytes)));
}

void ListingBudget::text(const char *data, qsizetype size)
{
    received(size);
    for (qsizetype i = 0; i < size; ++i) {
        if (data[i] == '\n' || data[i] == '\r') {
            lineBytes_ = 0;
            continue;
        }
        // The line length carries over between calls, so a line split across two chunks counts
        // once; "a\r\nb" makes two entries, since the LF finds the length already at 0.
        if (lineBytes_ == 0 && ++entries_ > limits_.entries)
            tooMany();
        if (++lineBytes_ > limits_.entryBytes)
            tooLong();
    }
}

void ListingBudget::entry(qsizetype size)
{
    if (++entries_ > limits_.entries)
        tooMany();
    if (size > limits_.entryBytes)
        tooLong();
}

// A caller already stopped runs the relay right here, so the listing is registered with its token
// stopped.
ListingStops::Scope::Scope(ListingStops &stops, std::stop_token caller)
    : stops_(stops), relay_(std::move(caller), [source = source_]() mutable { source.request_stop(); })
{
    std::lock_guard lock(stops_.lock_);
    id_ = stops_.nextID_++;
    stops_.running_.emplace(id_, source_);
}

ListingStops::Scope::~Scope()
{
    std::lock_guard lock(stops_.lock_);
    stops_.running_.erase(id_);
}

void ListingStops::stopAll()
{
    std::vector<std::stop_source> running;
    {
        std::lock_guard lock(lock_);
        for (const auto &[id, source] : running_)
            running.push_back(source);
    }
    // Stopped outside the lock: callbacks run on this thread, and one that ended a Scope would
    // lock the mutex again. The copies share their stop state.
    for (std::stop_source &source : running)
        source.request_stop();
}

/*
 * Opens a short list at once when nothing waits, and otherwise queues it for slices run by
 * zero-delay timers. Each slice schedules the next while entries remain, and two flags keep a
 * single timer pending and stop slices from nesting.
 */
#include "Workspace/FileHandOver.h"

#include <QElapsedTimer>
#include <QTimer>

#include "Platform/LiteralText.h"
#include "Platform/Localization.h"
#include "Platform/SafeFile.h"
#include "Workspace/Alerts.h"

namespace {
// Slices that share the listings of their files' folders.
constexpr int listingSlices = 64;
}

FileHandOver::FileHandOver(QObject *parent) : QObject(parent) {}

FileHandOver::~FileHandOver() = default;

// A name of 200 units becomes its first 60, the ellipsis and its last 59, 120 in all; a pair at
// either cut costs one unit more.
QString FileHandOver::elided(const QString &name)
{
    constexpr qsizetype kept = 120;
    if (name.size() <= kept)
        return name;
    // Never between the two halves of a surrogate pair.
    qsizetype head = kept / 2, tail = kept / 2 - 1;
    if (name.at(head - 1).isHighSurrogate())
        --head;
    if (name.at(name.size() - tail).isLowSurrogate())
        --tail;
    return name.left(head) + QChar(0x2026) + name.right(tail);
}

bool FileHandOver::open(const QStringList &paths, std::function<void(const QString &path)> open)
{
    if (paths.isEmpty() || !open)
        return true;
    // A short list still queues while others wait or a slice runs, or it would jump ahead of them.
    if (queue_.empty() && !slicing_ && paths.size() <= sliceFiles) {
        SafeFile::ListingScope listing;
        for (const QString &path : paths)
            open(path);
        return true;
    }
    if (paths.size() > manyFiles
        && Alerts::choose(L("¿Abrir %1 archivos?").arg(paths.size()),
                          L("Se abren de a poco y podés seguir trabajando mientras tanto. El primero es «%1» y el "
                            "último, «%2».")
                              .arg(LiteralText::isolatedLine(elided(paths.first())), LiteralText::isolatedLine(elided(paths.last()))),
                          {L("Abrir"), L("Cancelar")})
               != 0)
        return false;
    auto shared = std::make_shared<std::function<void(const QString &)>>(std::move(open));
    for (const QString &path : paths)
        queue_.push_back({path, shared});
    scheduleSlice();
    return true;
}

QStringList FileHandOver::waiting() const
{
    QStringList out;
    out.reserve(qsizetype(queue_.size()));
    for (const Entry &entry : queue_)
        out << entry.path;
    return out;
}

void FileHandOver::dropWaiting()
{
    queue_.clear();
    listing_.reset();
}

void FileHandOver::scheduleSlice()
{
    if (sliceScheduled_ || slicing_ || queue_.empty())
        return;
    sliceScheduled_ = true;
    QTimer::singleShot(0, this, [this] { openSlice(); });
}

void FileHandOver::openSlice()
{
    // Cleared before the empty check, so a timer that fires after dropWaiting doesn't block later
    // scheduling.
    sliceScheduled_ = false;
    if (queue_.empty())
        return;
    slicing_ = true;
    // The files of one folder share one listing of it: a folder of thousands is read once for
    // many slices, not once for each.
    if (!listing_ || ++slicesListed_ >= listingSlices) {
        // Ends the old scope before the new one is built; the assignment alone would overlap them.
        listing_.reset();
        listing_ = std::make_unique<SafeFile::ListingScope>();
        slicesListed_ = 0;
    }
    QElapsedTimer clock;
    clock.start();
    // The clock is read between files, so one slow file can overrun sliceMs.
    for (qsizetype opened = 0; !queue_.empty() && opened < sliceFiles && clock.elapsed() < sliceMs; ++opened) {
        // Taken off the queue before the call, since the callback may append to the queue or clear
        // it.
        const Entry entry = std::move(queue_.front());
        queue_.pop_front();
        (*entry.open)(entry.path);
    }
    if (queue_.empty())
        listing_.reset();
    // Cleared first, or scheduleSlice would return and strand the rest.
    slicing_ = false;
    scheduleSlice();
}

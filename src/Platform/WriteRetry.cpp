/*
 * Keeps failed writes by key and calls their `again` from a timer on the main thread, with growing
 * waits. failed() notes an entry and has the timer armed; fire() takes what is due, calls it and
 * arms the next; landed() or forget() removes the entry. The mutex guards the shared state and is
 * released before an `again` runs, since that may come back into failed() or landed().
 */
#include "Platform/WriteRetry.h"

#include <QElapsedTimer>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <map>
#include <mutex>
#include <vector>

#include "Platform/MainQueue.h"

namespace {

struct Entry {
    std::function<void()> again;
    int waitMs = WriteRetry::firstDelayMs;
    qint64 dueAt = 0;
};

struct State {
    std::mutex mutex;
    std::map<QString, Entry> entries;
    // The size of `entries`, changed under the lock but read without it by landed().
    std::atomic<int> count{0};
    qint64 armedFor = -1; // when the timer set last comes due; -1: none set
    quint64 generation = 0;
    QElapsedTimer clock;
};

// Never destroyed: writers on other threads may note a write until the process ends.
State &state()
{
    static State *s = [] {
        auto *made = new State;
        made->clock.start();
        return made;
    }();
    return *s;
}

void fire(quint64 generation);

// Sets the timer for the earliest try due, unless one set already comes by then. Main thread.
void arm()
{
    State &s = state();
    std::unique_lock lock(s.mutex);
    if (s.entries.empty())
        return;
    qint64 earliest = s.entries.begin()->second.dueAt;
    for (const auto &[key, entry] : s.entries)
        earliest = std::min(earliest, entry.dueAt);
    // With a timer set for 1250 ms, an entry due at 1350 waits for fire() to arm again; one due at
    // 1100 gets a timer of its own, and the new generation makes the older one do nothing.
    if (s.armedFor >= 0 && s.armedFor <= earliest)
        return;
    s.armedFor = earliest;
    const quint64 generation = ++s.generation;
    const int wait = int(std::max<qint64>(0, earliest - s.clock.elapsed()));
    lock.unlock();
    MainQueue::after(wait, [generation] { fire(generation); });
}

// Takes the `again` of every write due (all with `everything`), each with its next wait.
std::vector<std::function<void()>> takeDue(bool everything)
{
    State &s = state();
    const qint64 now = s.clock.elapsed();
    std::vector<std::function<void()>> due;
    for (auto &[key, entry] : s.entries) {
        if (!everything && entry.dueAt > now)
            continue;
        due.push_back(entry.again);
        // The entry stays until its write lands. From 250 ms the wait becomes 500, 1000 and 2000,
        // then stays there.
        entry.waitMs = std::min(entry.waitMs * 2, WriteRetry::longestDelayMs);
        entry.dueAt = now + entry.waitMs;
    }
    return due;
}

void fire(quint64 generation)
{
    State &s = state();
    std::vector<std::function<void()>> due;
    {
        const std::lock_guard lock(s.mutex);
        if (generation != s.generation)
            return; // a sooner timer took its place
        // Left at the old time, it would look sooner than the next try due and keep arm() from
        // setting another timer.
        s.armedFor = -1;
        due = takeDue(false);
    }
    for (const auto &again : due)
        if (again)
            again();
    arm();
}

}

namespace WriteRetry {

bool mayPass(int error)
{
    switch (error) {
    case EILSEQ:
    case ENAMETOOLONG:
    case EFBIG:
    case EINVAL:
        return false;
    default:
        return true;
    }
}

bool failed(const QString &key, int error, std::function<void()> again)
{
    State &s = state();
    bool begins = false;
    {
        const std::lock_guard lock(s.mutex);
        const auto it = s.entries.find(key);
        begins = it == s.entries.end();
        if (!mayPass(error)) {
            // An error that waiting cannot mend also ends the tries already going on for the key.
            // The answer is true even then, so the writer tells of it.
            if (!begins) {
                s.entries.erase(it);
                --s.count;
            }
            return true;
        }
        if (begins) {
            Entry &entry = s.entries[key];
            entry.again = std::move(again);
            entry.dueAt = s.clock.elapsed() + entry.waitMs;
            ++s.count;
        } else {
            // The newest knows what is current; the wait goes on from where it was.
            it->second.again = std::move(again);
        }
    }
    if (begins)
        MainQueue::isMainThread() ? arm() : MainQueue::async(arm);
    return begins;
}

bool landed(const QString &key)
{
    State &s = state();
    if (s.count.load() == 0)
        return false;
    const std::lock_guard lock(s.mutex);
    if (s.entries.erase(key) == 0)
        return false;
    --s.count;
    return true;
}

void forget(const QString &key)
{
    // A try already copied out by takeDue() may still run after this.
    landed(key);
}

QStringList waiting()
{
    State &s = state();
    const std::lock_guard lock(s.mutex);
    QStringList keys;
    for (const auto &[key, entry] : s.entries)
        keys << key;
    return keys;
}

void tryNow()
{
    State &s = state();
    std::vector<std::function<void()>> due;
    {
        const std::lock_guard lock(s.mutex);
        // Entries not yet due are taken too, and their waits double as after a timed try.
        due = takeDue(true);
    }
    for (const auto &again : due)
        if (again)
            again();
    arm();
}

}

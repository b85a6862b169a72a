/*
 * Turns inotify events into callbacks, one per interested watch, and those into batches of changed
 * folders. Each read is cut into events; dispatch looks up the subscriptions behind an event's
 * descriptor and calls those that asked for its kind. Several subscriptions can share one kernel
 * descriptor, so the mask set there is the union of what they ask, and the tables by id and by
 * descriptor must change together. The folder watcher only notes paths in its callback and emits
 * them once reading is done, at a pace set by a single-shot timer.
 */
#include "Platform/DirectoryWatcher.h"

#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <sys/inotify.h>
#include <unistd.h>

#include "Platform/PathBytes.h"

namespace {

struct KindBit {
    unsigned kind;
    uint32_t mask;
};

// Both conversions below read this one table, so a new row works in either direction. gone and
// overflow have no row: they are not asked of the kernel, and dispatch adds them itself.
constexpr KindBit kindBits[] = {
    {InotifyWatcher::written, IN_MODIFY},
    {InotifyWatcher::attributesChanged, IN_ATTRIB},
    {InotifyWatcher::deleted, IN_DELETE_SELF},
    {InotifyWatcher::renamed, IN_MOVE_SELF},
    {InotifyWatcher::entryCreated, IN_CREATE},
    {InotifyWatcher::entryDeleted, IN_DELETE},
    {InotifyWatcher::entryMovedOut, IN_MOVED_FROM},
    {InotifyWatcher::entryMovedIn, IN_MOVED_TO},
    {InotifyWatcher::entryWritten, IN_CLOSE_WRITE},
};

uint32_t maskOf(unsigned kinds)
{
    uint32_t mask = 0;
    for (const KindBit &b : kindBits)
        if (kinds & b.kind)
            mask |= b.mask;
    return mask;
}

unsigned kindsOf(uint32_t mask)
{
    unsigned kinds = 0;
    for (const KindBit &b : kindBits)
        if (mask & b.mask)
            kinds |= b.kind;
    return kinds;
}

QString parentOf(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    // "/a/b" gives "/a"; for "/a" the slash is at 0 and left(0) would be empty, so the root is
    // named outright.
    if (slash <= 0)
        return QStringLiteral("/");
    return path.left(slash);
}

}

InotifyWatcher &InotifyWatcher::shared()
{
    // Made at first use and never deleted, so nothing tears it down while the program's statics
    // are destroyed.
    static InotifyWatcher *watcher = new InotifyWatcher;
    return *watcher;
}

InotifyWatcher::InotifyWatcher(QObject *parent) : QObject(parent)
{
    // readPending reads until the queue is empty, so without IN_NONBLOCK its last read would hang
    // the main thread.
    fd_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (fd_ < 0)
        return;
    notifier_ = new QSocketNotifier(fd_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] { readPending(); });
}

InotifyWatcher::~InotifyWatcher()
{
    // The notifier goes before the descriptor is closed, or it would still be registered for a
    // dead number.
    delete notifier_;
    if (fd_ >= 0)
        ::close(fd_);
}

// The union of what the subscriptions on `wd` ask now; removeWatch takes its id out of both tables
// first, so the ended watch no longer counts. An unknown descriptor gives 0.
unsigned InotifyWatcher::maskFor(int wd) const
{
    unsigned kinds = 0;
    for (int id : byDescriptor_.value(wd))
        kinds |= subscriptions_.value(id).kinds;
    return maskOf(kinds);
}

// True when the path still leads to the item behind `wd`. When it does not, or the call fails, the
// kernel's mask for `wd` stays as it was.
bool InotifyWatcher::rearm(int wd, const Subscription &by)
{
    // Without IN_MASK_ADD the mask replaces the old one: the union of what is still asked.
    const uint32_t mask = maskFor(wd) | (by.followLinks ? 0 : IN_DONT_FOLLOW);
    const int again = inotify_add_watch(fd_, PathBytes::toBytes(by.path).constData(), mask);
    if (again >= 0 && again != wd && !byDescriptor_.contains(again))
        inotify_rm_watch(fd_, again); // the path names another item now: no stray watch
    return again == wd;
}

int InotifyWatcher::addWatch(const QString &path, unsigned kinds, Callback callback, bool followLinks)
{
    if (fd_ < 0) {
        errno = EBADF;
        return -1;
    }
    uint32_t mask = maskOf(kinds);
    if (!followLinks)
        mask |= IN_DONT_FOLLOW;
    // The same item watched twice gets the same descriptor: keep what the others asked for.
    const int wd = inotify_add_watch(fd_, PathBytes::toBytes(path).constData(), mask | IN_MASK_ADD);
    if (wd < 0)
        return -1;
    // An id of our own, not the kernel's descriptor: two watches on one item share a descriptor
    // and must still end separately.
    const int id = nextId_++;
    subscriptions_.insert(id, {id, wd, path, kinds, followLinks, std::make_shared<Callback>(std::move(callback))});
    byDescriptor_[wd].push_back(id);
    return id;
}

void InotifyWatcher::removeWatch(int watchId)
{
    const auto it = subscriptions_.constFind(watchId);
    if (it == subscriptions_.constEnd())
        return;
    // Copied out because erasing the entry ends the iterator.
    const int wd = it->wd;
    subscriptions_.erase(it);
    std::vector<int> &ids = byDescriptor_[wd];
    std::erase(ids, watchId);
    // The last watch on the item ends the kernel's too. The IN_IGNORED that the kernel then queues
    // finds no ids under `wd` and is dropped in dispatch.
    if (ids.empty()) {
        byDescriptor_.remove(wd);
        inotify_rm_watch(fd_, wd);
        return;
    }
    // Narrow the mask to what the remaining watches ask; if the path now names another
    // item, leave the wider mask: extra events are filtered out in dispatch.
    rearm(wd, subscriptions_.value(ids.front()));
}

void InotifyWatcher::dispatch(int wd, unsigned mask, const QString &name)
{
    unsigned kinds = kindsOf(mask);
    const bool ended = mask & IN_IGNORED;
    if (ended)
        kinds |= gone;
    std::vector<int> ids;
    // An overflow event belongs to no descriptor (its wd is -1), so it goes to the subscriptions
    // of all descriptors.
    if (mask & IN_Q_OVERFLOW) {
        kinds |= overflow;
        ids.reserve(subscriptions_.size());
        for (auto it = subscriptions_.cbegin(); it != subscriptions_.cend(); ++it)
            ids.push_back(it.key());
    } else {
        ids = byDescriptor_.value(wd);
    }
    if (ids.empty())
        return;
    // Filled with copies before the first callback runs, since a callback may add or remove
    // watches and so change both tables. The shared pointer in each copy keeps a callback alive
    // even while it removes its own watch.
    std::vector<std::pair<Subscription, unsigned>> targets;
    for (int id : ids) {
        const Subscription s = subscriptions_.value(id);
        // A watch asking written and deleted (1 | 4 = 5) gets 1 from an IN_MODIFY event; one on
        // the same item asking only renamed (8) gets 0 and is not called.
        const unsigned wanted = (s.kinds & kinds) | (kinds & (gone | overflow));
        if (wanted)
            targets.push_back({s, wanted});
    }
    // Cleared before the callbacks, so a callback that watches the path again gets a new
    // subscription this cleanup cannot take away.
    if (ended) {
        for (int id : ids)
            subscriptions_.remove(id);
        byDescriptor_.remove(wd);
    }
    for (const auto &[s, wanted] : targets) {
        // A callback may have removed a later watch; a removed watch hears nothing more.
        if (!ended && !subscriptions_.contains(s.id))
            continue;
        (*s.callback)(Event{s.id, s.path, name, wanted});
    }
}

void InotifyWatcher::readPending()
{
    if (fd_ < 0)
        return;
    alignas(struct inotify_event) char buffer[64 * 1024];
    bool any = false;
    for (;;) {
        const ssize_t n = ::read(fd_, buffer, sizeof buffer);
        if (n <= 0) {
            if (n < 0 && errno == EINTR)
                continue;
            // Normally EAGAIN: the queue has been drained.
            break;
        }
        any = true;
        for (ssize_t offset = 0; offset < n;) {
            const auto *e = reinterpret_cast<const struct inotify_event *>(buffer + offset);
            // The name is padded with NULs up to len.
            const QString name = e->len ? PathBytes::fromBytes(QByteArrayView(e->name, qstrnlen(e->name, e->len))) : QString();
            dispatch(e->wd, e->mask, name);
            // Records vary in length: a 16-byte header plus `len`, so a name padded to 16 bytes
            // makes a step of 32.
            offset += ssize_t(sizeof(struct inotify_event) + e->len);
        }
    }
    // Sent once, after the queue is drained, so a listener sees a burst as one batch.
    if (any)
        Q_EMIT batchFinished();
}

// ---------------------------------------------------------------------------------------

DirectoryWatcher::DirectoryWatcher(int latencyMs, QObject *parent) : QObject(parent), latency_(new QTimer(this))
{
    latency_->setSingleShot(true);
    latency_->setInterval(latencyMs);
    // The first change after a quiet spell goes out at once and opens a window of `latencyMs`;
    // what arrives within it goes out when it ends, and opens the next one.
    const auto deliver = [this] {
        if (pending_.isEmpty())
            return;
        // Started and swapped before emitting, so changes noted while the slots run belong to the
        // next batch. With 400 ms, changes at 0, 100 and 300 ms go out at 0 and at 400; a window
        // that ends with nothing pending leaves the timer off, and the next change goes out at
        // once.
        latency_->start();
        QSet<QString> batch;
        batch.swap(pending_);
        Q_EMIT foldersChanged(batch);
    };
    connect(latency_, &QTimer::timeout, this, deliver);
    connect(&inotify_, &InotifyWatcher::batchFinished, this, [this, deliver] {
        if (!latency_->isActive())
            deliver();
    });
}

DirectoryWatcher::~DirectoryWatcher() = default;

void DirectoryWatcher::setFolders(const QStringList &folders)
{
    const QSet<QString> wanted(folders.cbegin(), folders.cend());
    for (auto it = watches_.begin(); it != watches_.end();) {
        if (wanted.contains(it.key())) {
            ++it;
            continue;
        }
        inotify_.removeWatch(it.value());
        it = watches_.erase(it);
    }
    // Without InotifyWatcher::written: a file being filled counts when it is closed, not at each
    // write.
    constexpr unsigned kinds = InotifyWatcher::entryCreated | InotifyWatcher::entryDeleted
        | InotifyWatcher::entryMovedOut | InotifyWatcher::entryMovedIn | InotifyWatcher::entryWritten
        | InotifyWatcher::deleted | InotifyWatcher::renamed;
    for (const QString &folder : folders) {
        if (watches_.contains(folder))
            continue;
        // A folder that cannot be watched (gone, no permission, watch limit reached) is
        // simply not kept current.
        const int id = inotify_.addWatch(folder, kinds, [this](const InotifyWatcher::Event &e) { note(e); });
        // A failed folder gets no entry, so the next setFolders call tries it again.
        if (id >= 0)
            watches_.insert(folder, id);
    }
}

QStringList DirectoryWatcher::folders() const
{
    // Only folders whose watch was made and has not ended, in no particular order.
    return watches_.keys();
}

void DirectoryWatcher::note(const InotifyWatcher::Event &event)
{
    // With events lost, no folder can be ruled out, so each watched one is reported.
    if (event.kinds & InotifyWatcher::overflow) {
        for (auto it = watches_.cbegin(); it != watches_.cend(); ++it)
            pending_.insert(it.key());
        return;
    }
    pending_.insert(event.path);
    // The folder's own entry in its parent changed too: losing "/p/src" reports "/p/src" and "/p".
    if (event.kinds & (InotifyWatcher::deleted | InotifyWatcher::renamed | InotifyWatcher::gone))
        pending_.insert(parentOf(event.path));
    // The subscription is already dead, so only our entry goes, which lets setFolders watch the
    // path anew. Comparing ids spares an entry that belongs to a newer watch on the same path.
    if (event.kinds & InotifyWatcher::gone) {
        const auto it = watches_.constFind(event.path);
        if (it != watches_.constEnd() && it.value() == event.watchId)
            watches_.erase(it);
    }
}

// Stopping the timer also closes the window, so the next change is reported at once.
void DirectoryWatcher::flush()
{
    latency_->stop();
    if (pending_.isEmpty())
        return;
    QSet<QString> batch;
    batch.swap(pending_);
    Q_EMIT foldersChanged(batch);
}

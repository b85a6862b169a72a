#pragma once
// File-system change notification over inotify, delivered on the main thread.
//
// InotifyWatcher is the general layer: any number of watches on files or folders, each with
// its own callback that is told what happened (a file's contents written, its attributes,
// the item deleted or renamed, an entry of a folder created, deleted or moved). A document's
// file watcher uses it for one file; DirectoryWatcher uses it for the folders of the project
// tree and reports batches of changed folders.
#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QSocketNotifier;
class QTimer;

class InotifyWatcher : public QObject
{
    Q_OBJECT
public:
    // What a watch asks for and what an event reports; several kinds may come together.
    enum Kind : unsigned {
        written = 1u << 0,        // the watched file's contents changed
        attributesChanged = 1u << 1,
        deleted = 1u << 2,        // the watched item itself was removed
        renamed = 1u << 3,        // the watched item itself was moved or renamed
        entryCreated = 1u << 4,   // folder watches: an entry appeared
        entryDeleted = 1u << 5,   // folder watches: an entry was removed
        entryMovedOut = 1u << 6,  // folder watches: an entry was moved away or renamed
        entryMovedIn = 1u << 7,   // folder watches: an entry was moved or renamed in
        entryWritten = 1u << 8,   // folder watches: an entry was written and closed
        // Delivered whatever was asked:
        gone = 1u << 9,           // the watch ended (item deleted, file system unmounted); its id is dead
        overflow = 1u << 10,      // events were lost; every watch hears it
    };

    struct Event {
        int watchId = -1;
        QString path;      // the path the watch was made with
        QString entryName; // for entry events, the entry's name inside the folder
        unsigned kinds = 0;
    };
    using Callback = std::function<void(const Event &)>;

    // Each instance holds one inotify descriptor, of which a user has few (128 by default):
    // watchers of single files (open documents) share this one. Main thread only.
    static InotifyWatcher &shared();

    explicit InotifyWatcher(QObject *parent = nullptr);
    ~InotifyWatcher() override;

    // False when the kernel refused an inotify instance; every watch then fails.
    bool isValid() const { return fd_ >= 0; }

    // Starts a watch; returns its id, or -1 with errno set when the item cannot be watched.
    // `followLinks` false watches a symbolic link itself.
    int addWatch(const QString &path, unsigned kinds, Callback callback, bool followLinks = true);
    // Ends a watch; an unknown or dead id is ignored.
    void removeWatch(int watchId);
    int watchCount() const { return int(subscriptions_.size()); }

    // Reads and delivers the pending events now (the socket notifier does this by itself).
    void readPending();

Q_SIGNALS:
    // After the events of one read have all been delivered.
    void batchFinished();

private:
    struct Subscription {
        int id;
        int wd;
        QString path;
        unsigned kinds;
        bool followLinks;
        std::shared_ptr<Callback> callback;
    };
    unsigned maskFor(int wd) const;
    bool rearm(int wd, const Subscription &by);
    void dispatch(int wd, unsigned mask, const QString &name);

    int fd_ = -1;
    QSocketNotifier *notifier_ = nullptr;
    int nextId_ = 1;
    QHash<int, Subscription> subscriptions_;   // by id
    QHash<int, std::vector<int>> byDescriptor_; // inotify descriptor -> subscription ids
};

// Watches a set of folders (not their subfolders) and reports, on the main thread, the set of
// folders whose entries changed. The first change after a quiet spell is reported at once;
// the changes that follow are gathered for `latencyMs`, so a burst arrives in few batches.
class DirectoryWatcher : public QObject
{
    Q_OBJECT
public:
    explicit DirectoryWatcher(int latencyMs = 400, QObject *parent = nullptr);
    ~DirectoryWatcher() override;

    // Watches exactly these folders: new ones are added, missing ones dropped.
    void setFolders(const QStringList &folders);
    QStringList folders() const;
    bool isWatching(const QString &folder) const { return watches_.contains(folder); }

    // Delivers the gathered folders now instead of at the end of the latency.
    void flush();

Q_SIGNALS:
    void foldersChanged(const QSet<QString> &folders);

private:
    void note(const InotifyWatcher::Event &event);

    InotifyWatcher inotify_;
    QTimer *latency_;
    QHash<QString, int> watches_; // folder -> watch id
    QSet<QString> pending_;
};

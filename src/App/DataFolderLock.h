#pragma once
// One program per data folder. The socket of SingleInstance lives in the runtime folder, which
// another login of the same user (ssh, su, a home shared over NFS) may not share; two programs
// on one data folder restore the same documents and delete each other's backups. So the
// program that runs on a data folder holds an flock on its "instance.lock" for its whole life
// and writes there the host it runs on and the socket it listens on. A launch that finds the
// lock held hands its files over through that socket when the holder runs on the same host;
// otherwise it is refused, before it has touched anything in the folder.
//
// The descriptor is closed on exec, so no child (a terminal's shell, a relaunch) keeps the
// lock after the program has ended. A folder where no lock can be taken at all (a file system
// without locks) does not stop a launch: it runs as it did before such locks.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

class DataFolderLock
{
public:
    explicit DataFolderLock(QString folder);
    ~DataFolderLock(); // releases the lock
    DataFolderLock(const DataFolderLock &) = delete;
    DataFolderLock &operator=(const DataFolderLock &) = delete;

    const QString &folder() const { return folder_; }
    const QString &path() const { return path_; }

    // Takes the lock; false only when another program holds it.
    bool tryLock();
    // Records where this program can be reached (its socket, or none).
    void publish(const QString &socketPath);
    // Removes what writes cut short left in `folders` (the data folder and those in it): with
    // the lock held no other program writes there, so nothing older than the lock is still
    // being written. Nothing without the lock. Answers how many went.
    int removeLeftovers(const QStringList &folders) const;

    // What the holder recorded; empty fields while it has not yet, or when it is not readable.
    struct Holder {
        QByteArray host;
        QString socketPath;
    };
    Holder holder() const;
    static QByteArray hostName();

    enum class Claim {
        own,        // this program holds the lock now
        handedOver, // the program holding it took the arguments
        refused,    // it holds the lock and could not be reached within the wait
    };
    // Takes the lock, or hands the arguments to the holder through the socket it recorded, for
    // up to `waitMs` (a holder that is starting has not recorded it yet, one that is ending
    // has stopped listening), counted again after waiting for a holder that answered it was
    // ending. `ownSocket` was already tried by this launch and is skipped.
    Claim claim(const QString &ownSocket, const QList<QByteArray> &arguments, const QByteArray &workingFolder,
                int waitMs = 3000);

private:
    QString folder_;
    QString path_;
    int fd_ = -1;
    bool locked_ = false;
    qint64 lockedAt_ = 0; // nanoseconds since the epoch
};

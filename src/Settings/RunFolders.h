#pragma once
// The private folders a run works in when the user's data or cache folder cannot be used
// (AppPaths): "zudezar-data-<uid>-XXXXXX" in the runtime folder when it is private, else in the
// temporary folder. A run holds an flock on its folder for its whole life, taken before anything
// goes in, so that a later start tells the folders of runs that have ended from those of runs
// still going (another login of the same user, a copy started with other XDG folders): it
// brings back what an ended run left there and removes the folder; one still in use is never
// touched.
//
// A start that finds a folder just made and not yet locked takes it for an ended run's, finds it
// empty and removes it; the run that made it sees its folder gone once it has the lock, and makes
// another. The lock's descriptor is closed on exec: no child keeps it after the run has ended.
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace RunFolders {

// The folders a run folder holds in place of the refused ones: the data folder, the cache folder.
inline constexpr char dataName[] = "ZudeZAR";
inline constexpr char cacheName[] = "cache";

// Where run folders are made, the one a new folder goes to first: the runtime folder when it is
// a private folder of this user's, and the temporary folder (TempFolder::path()).
QStringList bases();
// Makes a new run folder in `base`, private, locked for the rest of this process's life. Empty
// when none can be made.
QString make(const QString &base);

// The run folder of an ended run, locked by this process while the object lives.
class Held
{
public:
    Held(QString path, int fd) : path_(std::move(path)), fd_(fd) {}
    Held(Held &&other) noexcept : path_(std::move(other.path_)), fd_(std::exchange(other.fd_, -1)) {}
    Held &operator=(Held &&other) noexcept;
    ~Held();
    Held(const Held &) = delete;
    Held &operator=(const Held &) = delete;

    const QString &path() const { return path_; }
    // Removes the folder and everything in it; a link inside is removed, never followed.
    // Answers whether it is gone.
    bool remove();

private:
    QString path_;
    int fd_ = -1;
};

// The run folders in `bases` that this user's ended runs left: named as make() names them, real
// folders of this user's that nobody else may enter (OwnerCheck::privateFolderRefusal()), whose
// lock no running program holds. `except` (this run's own) is left out. Each comes locked.
std::vector<Held> ended(const QStringList &bases, const QString &except = {});

}

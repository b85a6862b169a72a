#pragma once
// At start, what runs that had to work in a private folder of their own (the user's data folder
// refused: RunFolders) left there comes into the data folder this run holds, and the folders of
// those runs go once nothing in them is needed: the text they did not save comes back with the
// session this run restores.
//
// From an ended run's data folder ("ZudeZAR" in its run folder) come:
//   - its backups, each with its journal applied, and the entries of its session that name
//     them, added to this data folder's session with a tab at the end of the pane they were in
//     (with no session here, its session as it stands); a backup of the same name here that is
//     newer stays;
//   - what a save in place or a replace in files cut short left for a start to settle
//     ("Originals/", "replacing-*.log"), with their modification times, copies before records;
//   - the sites and macros this data folder does not have (by identifier).
// Each file is written whole and synced before the next step, and the folder is removed only once
// everything is here, so a kill in the middle leaves it for the next start, which brings it
// again (nothing twice). The rest (its lock, the askpass script, its cache folder) goes with the
// folder. A folder a running program holds (an earlier version that locked only its data folder)
// is left alone; one whose content cannot be brought (a full disk, a session here that cannot be
// read) stays, and the user is told.
#include <QString>
#include <QStringList>

#include <functional>

namespace EarlierRunFolders {

struct Outcome {
    int documents = 0;    // unsaved documents brought into the session
    int foldersRemoved = 0;
    QStringList problems; // for the user, one a folder that stays
};

// Brings into `dataFolder` (held by this run) what the ended runs' folders in `bases` left, and
// removes them; `except` is this run's own run folder.
Outcome bringBack(const QString &dataFolder, const QStringList &bases, const QString &except = {});

// The start's bring-back: bringBack() on a worker of its own ("zudezar.earlier"), so that the
// window shows and takes keys while tens of folders are read, written and removed. `landed` gets
// the outcome on the main thread once it is done. Called once, on the main thread.
void bringBackSoon(const QString &dataFolder, const QStringList &bases, const QString &except,
                   std::function<void(const Outcome &)> landed);
// `then` on the main thread once the bring-back started by bringBackSoon() has landed (after its
// `landed`); on this turn when it has, or none was started. The session is restored only then:
// its file and backups are what the bring-back writes.
void whenBroughtBack(std::function<void()> then);

}

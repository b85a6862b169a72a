#pragma once
// The per-user folders and files of the application, computed once and created on first use,
// private to their owner (0700), and the folders its resources are read from.
//
// The data and cache folders hold unsaved text, secrets handed to git and ssh and the script
// they run: one that is not a folder of the user's alone (another user's, one with a folder
// above that others may change, a link of someone else's or one leading to such a folder or
// nowhere) is never used; the run gets a private folder of its own instead (RunFolders), and
// refusedFolders() tells why. A link the user made at their name (a dotfile manager's, a folder
// on another disk) is followed by the rule that holds for folders above
// (OwnerCheck::privateFolderRefusal()), and the folder it leads to is the one used. The folders
// the program keeps inside them are real folders of the user's: a link at their name is
// replaced, never followed.
//
// An installed program reads its resources (js/, translations/) only from its own install
// folder, found from where the program itself is (PREFIX/share/zudezar beside PREFIX/bin). A
// program of a build tree (the editor before it is installed, the tests, the benchmarks) is told
// where its build's resources are by a file the build writes beside it, buildMarkerName(): the
// resources folder on its first line, the compiled translations on its second, the preview's
// web engine module on its third. The program holds no path into the source or build tree.
// Every folder named so, and the marker, must pass OwnerCheck; one that does not is not read.
#include <QString>

#include <functional>
#include <vector>
#include <sys/types.h>

namespace AppPaths {
// $XDG_DATA_HOME/ZudeZAR (default ~/.local/share/ZudeZAR).
QString support();
// support()/Backups.
QString backups();
// support()/Originals, where a file written in place keeps its old content meanwhile; made by
// the write that needs it.
QString originals();
// $XDG_CACHE_HOME/dev.quorsoft.zudezar.
QString cache();
// cache()/Remote.
QString remoteCache();
// Makes `path`, a folder inside support() or cache(), a real private folder of the user's
// (SafeFile::makeOwnFolder()) and answers it; a failure is left to the callers to report.
QString ownSubfolder(const QString &path);

// A data or cache folder not used, why, and the folder used instead for this run (empty when
// none could be made: then the program does not start).
struct RefusedFolder {
    QString folder, reason, instead;
};
// Those of support() and cache(), computed first when not yet.
std::vector<RefusedFolder> refusedFolders();
// support() when it is the private folder of this run alone, the user's refused; else empty.
QString provisionalSupport();
// The private folder of this run alone that holds the folders used instead of refused ones;
// empty when none was needed.
QString ownRunFolder();
// What the user is told of them: why each was not used and what can be done. Empty for none.
QString refusalMessage(const std::vector<RefusedFolder> &refused);
// Makes `path` when missing (never through a link at its name) and answers it when it is a
// folder of this user's alone (OwnerCheck::privateFolderRefusal()), or the folder it leads to
// when it is a link of the user's to such a folder; else sets `refusal` and answers the private
// folder `instead` makes, or empty when it makes none. A folder of the user's that others may
// enter but not change is made private (0700) first, as the folder itself or the one its link
// leads to (a dotfile repository cloned with umask 022 that GNU Stow links in): `madePrivate`
// (when given) then gets the folder a link led to, which the user is told of.
QString usablePrivateFolder(const QString &path, const std::function<QString()> &instead, QString &refusal,
                            QString *madePrivate = nullptr);
// A data or cache folder reached through the user's link that this start made private.
struct MadePrivate {
    QString folder, target;
};
// Those of support() and cache(), computed first when not yet.
std::vector<MadePrivate> madePrivateFolders();
// What the user is told of them, once (the next start finds them private). Empty for none.
QString madePrivateMessage(const std::vector<MadePrivate> &made);
// support()/askpass.sh, written from the copy built into the program with the helper program it
// hands over to (support()/askpass-helper); only their owner may use them.
QString askpass();
// Where askpass() puts the script, without installing it: for an environment made where the
// install's write must not be waited for (the window), handed to a child started after askpass().
QString askpassPath();

// The file beside a build tree's program that names the build's resources, translations and
// preview module.
QString buildMarkerName();
struct BuildMarker {
    enum class State {
        absent,  // no marker: an installed program
        refused, // a marker others could have written, or one that cannot be read
        read,
    };
    State state = State::absent;
    QString resources, translations, module; // its lines, trimmed; empty when missing
    QString refusal; // why it was refused, for the user
};
// The marker beside a program in `programFolder`, trusted by `user`.
BuildMarker buildMarker(const QString &programFolder, uid_t user);
struct ResourceFolders {
    QString resources;    // js/ and the other files shipped beside the program; empty: none
    QString translations; // the compiled interface texts; empty: none
    // Why resources are missing that the program was told where to find (a refused marker or
    // folder), for the user; empty when nothing was refused.
    QString refusal;
};
// The folders a program in `programFolder` reads, trusted by `user`: "ZUDEZAR_RESOURCES" when
// set, else the build marker's, else the install folder's.
ResourceFolders resourceFolders(const QString &programFolder, uid_t user);
// The folder that holds the application's resources (js/), or empty.
QString resourcesDir();
// The folder of the compiled translations, or empty.
QString translationsDir();
// Why this program reads no resources, or fewer than it was told of (ResourceFolders::refusal).
QString resourcesRefusal();
// What a message about a missing resource adds: a space and resourcesRefusal(), or nothing.
QString missingResourceReason();
// The script `file` of the resources folder `folder` (resourcesDir() or a test's): the one in
// its "js" folder, else the one at its top. Empty when there is neither, or when the one found
// is a file others could change: the program runs it.
QString trustedScript(const QString &folder, const QString &file);
// Installs `resource` as `destination` when missing or different, then sets 0700. A link at
// `destination` is replaced, never followed. Failures are ignored; answers the destination. A
// missing resource installs nothing.
QString installAskpass(const QString &resource, const QString &destination);
}

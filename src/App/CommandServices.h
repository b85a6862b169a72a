#pragma once
// What the command table needs of subsystems built around it. Each hook is empty until its
// subsystem fills it when it starts; a command whose hook is empty is disabled, so every
// command has its title, shortcut and menu place from the start and none pretends to work.
//
// Two kinds of hook:
// - `actions`: the whole action of a row whose work another subsystem owns, by command id
//   (CommandServices::shared().actions["git.push"] = [] { ... }). The row's enabling rule still
//   comes from the table; the action runs only when it holds.
// - Named operations and facts that the table's own actions and rules call (the find models,
//   the macro recorder, the remote browser). An empty fact reads as false.
// Views, windows, terminals, the preview, the local server and the Git and remote state come
// through WindowServices, which the window frame shares.
#include <QString>
#include <QUuid>

#include <functional>
#include <map>
#include <vector>

class PaneEditor;

struct CommandServices {
    static CommandServices &shared();

    // Row actions by command id.
    std::map<QString, std::function<void()>> actions;

    // ---- Facts the enabling rules read.
    // The remote browser shows a site, the store knows it, and it speaks SFTP.
    std::function<bool()> browsingSftpSite;

    // ---- The find bar's model.
    struct Find {
        std::function<void(bool forward, bool fromStart)> find;
        std::function<void()> markAll;
        std::function<void()> clearHighlights;
        // Setting a different query runs the live search again.
        std::function<void(const QString &query)> setQuery;
        std::function<void(bool on)> setUseRegex;
        // Drops the find-in-selection range.
        std::function<void()> clearSearchScope;
        // Schedules the live search.
        std::function<void()> liveUpdate;
    } find;

    // ---- Find in files.
    struct FindInFiles {
        std::function<void(const QString &query)> setQuery;
        std::function<void(bool on)> setUseRegex;
        std::function<void(bool on)> setCaseSensitive;
        std::function<void(bool on)> setWholeWord;
        // Starts a search with the current query and options (asynchronous).
        std::function<void()> run;
    } findInFiles;

    // ---- The macro recorder.
    struct SavedMacro {
        QUuid id;
        QString name;
    };
    struct Macros {
        std::function<bool()> isRecording;
        std::function<void(bool on)> setRecording;
        // Empties the current recording.
        std::function<void()> clearCurrent;
        // Steps in the current recording.
        std::function<int()> stepCount;
        // Replays the current recording on the editor's text view as one undo step.
        std::function<void(PaneEditor &editor, int times)> play;
        std::function<void(PaneEditor &editor)> playToEnd;
        // The saved macros, in the order added.
        std::function<std::vector<SavedMacro>()> saved;
        // Appends the current recording under a name and writes the saved list.
        std::function<void(const QString &name)> saveCurrent;
        // Replays a saved macro once; nothing for an identifier no macro has.
        std::function<void(const QUuid &id, PaneEditor &editor)> playSaved;
        // Drops the last saved macro (when there is one) and writes the list.
        std::function<void()> deleteLastSaved;
    } macros;

    // ---- Remote sites: shows a site in the remote sidebar and connects when needed (returns
    // at once); nothing for an identifier no site has.
    std::function<void(const QUuid &siteID)> openSite;
};

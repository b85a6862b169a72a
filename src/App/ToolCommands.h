#pragma once
// The tool and comparison commands: running the active file in a terminal, opening it in the
// browser, stopping the PHP server, the document summary, and the four comparisons.
#include <QString>

#include <optional>

class CommandRegistry;
class CompareController;
class Workspace;
struct RunServices;

namespace ToolCommands {

// Gives the rows their actions; the terminal and server rows only when their hooks are filled.
void install(CommandRegistry &registry, CompareController &compare, RunServices &run);

// A path for the shell: in single quotes, each quote inside written as '\''.
QString shellQuoted(const QString &path);
// The command line that runs a file of the language with the quoted path; none for a language
// without one. `buildFolder` is where C and C++ programs are built (quoted here).
std::optional<QString> runCommandLine(const QString &languageID, const QString &quotedPath, const QString &phpPath,
                                      const QString &buildFolder);

// Private folders of C and C++ builds: removed when their terminal session ends and at quit.
// Main thread only.
namespace RunFolders {
// A new folder "zudezar-run-XXXXXX" in the temporary folder, mode 0700, with room for the
// program's path in it; none on failure, with what the user is told in `error`.
std::optional<QString> make(QString *error = nullptr);
// A folder make() made, and not removed yet, is forgotten and removed with everything in it on
// the files queue (FileWrites): gone once the writes queued so far have run. A link inside is
// removed, never followed. Any other folder is left alone.
void remove(const QString &folder);
// The quit's: every folder still made is removed, and each one removed so far is gone when it
// returns.
void removeAll();
}

}

namespace Actions {
// Saves the active document when it needs it, then runs its file in a new terminal tab with the
// interpreter or compiler of its language, or opens HTML and Markdown in the browser.
void runFile(Workspace &workspace, RunServices &run, const CommandRegistry &registry);
// The summary alert of the active document (and of the selection).
void stats(Workspace &workspace);
}

#pragma once
// The Git and GitHub commands: push, pull, fetch, branch, switching branches, stash, init, pull request, the web
// page, blame, the comparison with HEAD and the GitHub windows; and the source-control panel
// the sidebar shows. Each starts one operation of the model, which reports its own outcome.
struct CommandServices;
class GitManager;
class Workspace;

namespace GitCommands {

// Fills the rows' actions and registers the source-control panel of the sidebar.
void install(CommandServices &services, GitManager &git, Workspace &workspace);

// Who last changed the line of the active editor's caret: a toast and an output line. An edited
// document is blamed with its unsaved text, so the line is the one the user sees.
void blameLine(GitManager &git, Workspace &workspace);
// The web page of the active local file at the caret's line, or of the repository.
void openOnWeb(GitManager &git, Workspace &workspace);
// "Cambiar de rama…": the branches in a list over the active window, filtered as typed; the
// one chosen is checked out.
void showBranchPicker(GitManager &git);

}

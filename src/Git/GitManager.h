#pragma once
// The program's one model of the Git repository that holds the project: its root, the current
// branch and how it stands against its upstream, the changed files, the local branches and the
// recent history; the change marks of the open documents; and the user's Git operations.
//
// Everything runs git as a child process (GitManager::run) on the threads of the pool
// "zudezar.git", one thread per child, so a git that hangs keeps `busy` on but blocks nothing
// else. Results come back to the main thread through callbacks; the model is read and changed
// on the main thread only.
#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "Editor/EditorDocument.h"
#include "Git/GitStatus.h"
#include "Git/StagedLines.h"
#include "Platform/ChildProcess.h"
#include "Platform/SafeFile.h"
#include "Workspace/GitStatusSource.h"

class QFile;

class GitWatcher;
class Preferences;
class Workspace;

// The outcome of one git child process.
struct GitResult {
    // The exit status; -1 when git could not be started or there is no repository.
    int status = -1;
    QByteArray outData;
    QByteArray errData;
    // A read that ran past its time limit: git was killed with its process group.
    bool timedOut = false;
    // Decoded as UTF-8, invalid bytes replaced by U+FFFD.
    QString out() const { return QString::fromUtf8(outData); }
    QString err() const { return QString::fromUtf8(errData); }
    // The answer naming one path, its bytes kept, without the line feed that ends it (only
    // that: a folder's name may end in a space).
    QString path() const;
};

class GitManager : public GitStatusSource
{
    Q_OBJECT
public:
    static GitManager &shared();

    static inline const QString defaultGitPath = QStringLiteral("/usr/bin/git");
    static constexpr int gutterDelayMs = 600;
    static constexpr int indexFreshMs = 30 * 1000;
    static constexpr int logLength = 60;
    static constexpr int maxMarkedLines = 29999;
    // How long a read the program starts by itself may run before git is stopped with its
    // process group (a FIFO where git expects a file would block it for ever).
    static constexpr int defaultReadTimeLimitMs = 60 * 1000;
    static int readTimeLimit();
    static void setReadTimeLimit(int milliseconds);

    // A model over a workspace and its settings; `watch` false leaves the repository's folders
    // unwatched (tests drive refreshes by hand).
    GitManager(Workspace &workspace, Preferences &preferences, bool watch = true, QObject *parent = nullptr);
    ~GitManager() override;

    // Fills the hooks of the workspace, the file services, the project tree and the window.
    void install();

    // ---- Runner.
    // The git executable every run starts; tests point it elsewhere.
    static QString gitPath();
    static void setGitPath(const QString &path);
    using ResultHandler = std::function<void(const GitResult &result)>;
    // The child's environment: ours without any inherited "ZUDEZAR_ASKPASS_*", git's prompts
    // sent to the askpass script, English messages, then `extraEnv`. Git's values in it
    // ("ZUDEZAR_ASKPASS_SECRET", "_USER", "_URL") are taken out as git starts and served through
    // an AskpassPipe, to the askpass of git's own remote helper for https alone.
    static ChildEnvironment environment(const QMap<QString, QString> &extraEnv = {});
    // Runs git with `args` in `folder` on the calling thread.
    static GitResult runNow(const QStringList &args, const QString &folder, const QByteArray &input = {},
                            const QMap<QString, QString> &extraEnv = {});
    // Runs git on the pool and hands the result to `done` on the main thread, unless
    // `context` is gone by then.
    static void run(const QStringList &args, const QString &folder, const QByteArray &input,
                    const QMap<QString, QString> &extraEnv, QObject *context, ResultHandler done);
    // Runs git in the repository root, with `extraEnv` and, when `network`, the credentials of
    // the address it really talks to (a push's push remote and URL), and echoes the command and its outcome into the output panel. Status -1 and
    // "No hay repositorio" without a root.
    void git(const QStringList &args, const QByteArray &input, bool network, ResultHandler done,
             const QMap<QString, QString> &extraEnv = {});
    // A user's operation: `busy` while git runs, the alert titled `title` when it fails, then
    // a refresh; `done` learns whether git succeeded.
    void perform(const QString &title, const QStringList &args, bool network = false, const QByteArray &input = {},
                 std::function<void(bool ok)> done = {}, const QMap<QString, QString> &extraEnv = {});
    // The environment that makes git take every pathspec as a literal path, for the commands
    // that hand it file names.
    static QMap<QString, QString> literalPathspecs();

    // ---- Published state.
    std::optional<QString> root() const override { return root_; }
    const std::vector<GitChange> &changes() const override { return changes_; }
    QString branch() const override { return branch_; }
    QString upstream() const { return upstream_; }
    int ahead() const override { return ahead_; }
    int behind() const override { return behind_; }
    QStringList branches() const override { return branches_; }
    bool hasStash() const override { return hasStash_; }
    const std::vector<GitCommit> &log() const { return log_; }
    bool busy() const { return busy_; }
    void setBusy(bool busy);
    const QString &message() const { return message_; }
    void setMessage(const QString &message);
    const std::optional<QString> &lastError() const { return lastError_; }
    void setLastError(const std::optional<QString> &error);
    // Why the repository cannot be read now, for the user: git did not answer in time, the
    // status read failed, or (with no root) the folder's repository cannot be used. While one
    // stands, changes on disk refresh nothing; retry() reads again.
    const std::optional<QString> &problem() const { return problem_; }
    // Whether git was executable when the model was made.
    bool available() const { return available_; }
    // What an alert says of git's failure `gitText`: for the failures users commonly meet (a
    // pull that cannot fast-forward, no stash to recover, a commit with conflicts left), what
    // happened and what can be done in Spanish, then git's text; else git's text alone.
    static QString failureText(const QString &gitText);
    // What the source-control view shows instead of the repository when git is missing.
    static QString unavailableNotice();

    // ---- The repository.
    // Re-reads status, branches and history, then asks for new change marks of every open
    // document. Requests while one runs are served together by one more refresh.
    void refresh(std::function<void()> done = {});
    // Detects the repository root again (the active file's folder first, then the project
    // folders), then refreshes.
    void repositoryChanged(std::function<void()> done = {});
    // The user asks to read again: a refresh still waiting for git is left behind, the root is
    // detected again and refreshed.
    void retry(std::function<void()> done = {});
    // A refresh for a change on disk (the watcher, the project tree): none while a problem
    // stands, so a repository git cannot read is not read again and again.
    void refreshForChange();
    // The path relative to the root (symbolic links resolved); none outside it.
    std::optional<QString> relativePath(const QString &path) const;
    bool refreshing() const { return refreshing_; }
    // What keeps the model current while other programs change the files; none unwatched.
    const GitWatcher *watcher() const { return watcher_.get(); }

    // ---- Change marks.
    // The marks of `current` against `old` by line: added, modified, or deleted above. Either
    // text beyond maxMarkedLines lines gives none; past the difference's work budget the
    // marks are coarse.
    static QHash<qint64, GitLineChange> lineChanges(QStringView old, QStringView current,
                                                    std::uint64_t budget = 40'000'000);
    // The same from the lines' keys (StagedLines): equal keys are equal lines.
    static QHash<qint64, GitLineChange> lineChanges(std::span<const std::uint64_t> old,
                                                    std::span<const std::uint64_t> current,
                                                    std::uint64_t budget = 40'000'000);
    // Asks for new marks of a document 0.6 s from now (a newer request replaces it), or
    // clears them when it is not a file of the repository.
    void refreshGutter(EditorDocument &document);
    // The file's staged text decoded with `encoding`, read anew; none when it has none.
    void indexText(const QString &path, const TextEncodingOption &encoding,
                   std::function<void(std::optional<QString>)> done);
    // What the marks compare with: the keys of the staged text's lines, read from git as they
    // come (never the whole text past the line limit) and reused for 30 s; none when the file
    // has no staged text.
    void stagedLines(const QString &path, const TextEncodingOption &encoding,
                     std::function<void(std::shared_ptr<const StagedLines>)> done);
    // A local file was written: its staged text is dropped, the remote manager is told, and a
    // file of the repository refreshes the model.
    void fileSaved(const QString &path);
    // Runs the pending mark requests now (tests).
    void fireGutterWork();

    // ---- Local operations.
    void stage(const QStringList &paths, std::function<void(bool)> done = {});
    void stageAll(std::function<void(bool)> done = {});
    void unstage(const QStringList &paths, std::function<void(bool)> done = {});
    // Commits `message` (amending the last commit); `done` learns whether it committed.
    void commit(bool amend, std::function<void(bool)> done = {});
    void checkout(const QString &branch) override { checkout(branch, {}); }
    void checkout(const QString &branch, std::function<void(bool)> done);
    void createBranch() override { createBranch({}); }
    // Asks for the name; a name git would refuse is refused in the question, and one git
    // refuses all the same (or a failure of the creation) asks again with the name and why.
    void createBranch(std::function<void(bool)> done);
    // Why git takes no branch of `name`, in the user's words (the rules of
    // "git check-ref-format --branch"); empty when it takes it.
    static QString branchNameProblem(const QString &name);
    void stash(std::function<void(bool)> done = {});
    void stashPop(std::function<void(bool)> done = {});
    void initRepository(std::function<void(bool)> done = {});
    // Clones into a new folder inside `parent`; `done` gets that folder, or none.
    void clone(const QString &url, const QString &parent, std::function<void(std::optional<QString>)> done = {});
    // The file's text at HEAD, decoded with `encoding` (line breaks become "\n") or, without
    // one, as UTF-8 exactly as git gave it; none when it has none.
    void headText(const QString &path, const std::optional<TextEncodingOption> &encoding,
                  std::function<void(std::optional<QString>)> done);
    // The file's bytes at HEAD written into `into` (open for writing) as git hands them on, on
    // the pool: a large file's bytes are never whole in memory. `done` gets whether git had
    // them and they were all written.
    void headToFile(const QString &path, std::shared_ptr<QFile> into, std::function<void(bool)> done);
    // The whole message of the commit `hash` (from the history), its final line feed dropped;
    // none when git fails or there is no repository.
    void commitMessage(const QString &hash, std::function<void(std::optional<QString>)> done);
    // One line for a toast about the 0-based `line`, blamed against the bytes of the file
    // `contents` (the editor's text, encoded as the file is, written there a slice at a time so
    // it is never whole in memory) when given, else against the committed file; none when git
    // knows nothing. `contents` is kept open until `done` has run.
    void blame(const QString &path, qint64 line, std::shared_ptr<QFile> contents,
               std::function<void(std::optional<QString>)> done);
    // Throws away the change of one file after asking: an untracked file goes to the trash,
    // anything else is checked out from the index.
    void discard(const GitChange &change, std::function<void()> done = {});

    // ---- Remote operations and web pages.
    void push(std::function<void(bool)> done = {});
    void pull(std::function<void(bool)> done = {});
    void fetch(std::function<void(bool)> done = {});
    // The web address of the "origin" remote, or none.
    void webURL(std::function<void(std::optional<QUrl>)> done);
    // The page of a file (at the 0-based line), or of the repository.
    void openOnWeb(const std::optional<QString> &file, std::optional<qint64> line, std::function<void()> done = {});
    void openPullRequest(std::function<void()> done = {});

    // The web address of a remote address: user information and SSH ports dropped, scp-like
    // "user@host:path" accepted, a final ".git" removed; none unless it becomes http(s).
    static std::optional<QUrl> webAddress(const QString &remote);
    // The folder a clone of `url` goes to: the text after the last "/" or ":" once trailing
    // "/" and a final "/.git" are dropped, without one trailing ".git"; empty when unusable.
    static QString cloneName(const QString &url);
    // "ZudeZAR 2024-05-01 12:34:56 +0000" for that instant.
    static QString stashMessage(const QDateTime &now);

Q_SIGNALS:
    void logChanged();
    void busyChanged();
    void messageChanged();
    void lastErrorChanged();
    void problemChanged();

private:
    void startRefresh();
    void finishRefresh();
    void applyRefresh(const GitResult &status, const GitResult &branches, const GitResult &log);
    // What the refresh learns from git's folder itself: whether the index was replaced (the
    // staged texts kept for the change marks are then dropped), whether a stash exists, and
    // the message git prepared for a merge, cherry-pick or revert left to commit.
    void readGitFolder(const QString &gitFolder);
    void takeMergeMessage(const QString &gitFolder);
    void setRoot(const std::optional<QString> &root);
    void askBranch(std::function<void(bool)> done, const QString &value, const QString &refusal);
    void setProblem(const std::optional<QString> &problem);
    // Leaves a running refresh behind: its results are dropped, and whoever waits for it is
    // served by the next one.
    void abandonRefresh();
    static QString timeoutProblem();
    // One root detection: the folders still to try, and why the first refused one was refused.
    struct Detection {
        QStringList candidates;
        std::optional<QString> problem;
    };
    void detectNext(std::shared_ptr<Detection> detection, quint64 generation, std::function<void()> done);
    // Whether the user takes the work tree `top` that the repository of `opened` names outside
    // it; asked once a run for each pair.
    bool useWorkTree(const QString &opened, const QString &top);
    void takeOutsideWorkTree(std::shared_ptr<Detection> detection, quint64 generation, std::function<void()> done,
                             const QString &folder, const QString &top);
    // `top` becomes the root; `gitDirectory` names its repository when git would not find it there.
    void takeRoot(const QString &top, const std::optional<QString> &gitDirectory, std::function<void()> done);
    void computeMarks(const QPointer<EditorDocument> &document, const QString &path);
    // ---- Reads the program starts by itself (GitReads.cpp): they start no program the
    // configuration of the repository or of its submodules names.
    // The clean and process filter drivers defined by the repository's configuration and the
    // files it includes and, with `submodules`, by those of its checked-out submodules, nested
    // ones too (a status looks into them); on the calling thread.
    struct Filters {
        QList<QByteArray> drivers;
        bool timedOut = false; // a read ran past its limit; the rest were not tried
    };
    static Filters repositoryFilters(const QString &program, const QString &root, const ChildEnvironment &env,
                                     bool submodules);
    // One read with `filters` emptied, `input` on its standard input, on the calling thread;
    // with `output`, the standard output goes to it as it comes instead of into the result.
    static GitResult readNow(const QString &program, const QStringList &args, const QString &folder,
                             ChildEnvironment env, const QList<QByteArray> &filters, const QByteArray &input = {},
                             std::function<void(QByteArrayView)> output = {});
    // The same with the repository's own drivers emptied (not its submodules': the read does
    // not look into them).
    static GitResult readInRepository(const QString &program, const QStringList &args, const QString &root,
                                      const ChildEnvironment &env, const QByteArray &input = {},
                                      std::function<void(QByteArrayView)> output = {});
    // The same on the pool, results on the main thread; the drivers include the submodules'.
    void readFilters(const QString &root, std::function<void(Filters)> done);
    void read(const QStringList &args, const QString &folder, QList<QByteArray> filters, ResultHandler done);
    // "git show OBJECT" in the root, decoded with `encoding` or as UTF-8; none when git fails.
    void showText(const QString &object, const std::optional<TextEncodingOption> &encoding,
                  std::function<void(std::optional<QString>)> done);
    // A command rewrote files of the work tree (`only`: that file alone). After a success a
    // document with no unsaved text reads its file again; one with unsaved text keeps it and
    // shows that its file changed (the banner, the question at its save), and after a failure
    // every document follows the program's rule for changes made elsewhere: the user's text
    // never goes with the file's change.
    void followChangedFiles(bool succeeded, const std::optional<QString> &only = std::nullopt);
    // `done` (may be empty) of a command that rewrites the work tree's files: the documents
    // follow their files first.
    std::function<void(bool)> followingChangedFiles(std::function<void(bool)> done);
    // Writes the unsaved documents whose files lie in the repository, before a commit or a
    // switch of branch; false when one was not written (the user cancelled, or it failed).
    bool saveRepositoryDocuments();
    void echo(const QStringList &args, const GitResult &result, bool network);
    // The remote a push, pull or fetch as this program writes them names: the first word after
    // the command that is no option; none when it names none.
    static std::optional<QString> namedRemote(const QStringList &args);
    // The commit's choice once the status read after the implicit save is in: commit what is
    // staged, ask to stage everything, or tell there is nothing.
    void commitChanges(bool amend, const QStringList &args, const QByteArray &input, std::function<void(bool)> done);
    void performCommit(const QStringList &args, const QByteArray &input, std::function<void(bool)> done);
    void openComparePage(const QUrl &base, std::function<void()> done);

    Workspace &workspace_;
    Preferences &preferences_;
    std::unique_ptr<GitWatcher> watcher_;

    std::optional<QString> root_;
    std::vector<GitChange> changes_;
    QString branch_;
    QString upstream_;
    int ahead_ = 0;
    int behind_ = 0;
    QStringList branches_;
    std::vector<GitCommit> log_;
    bool busy_ = false;
    QString message_;
    std::optional<QString> lastError_;
    std::optional<QString> problem_;
    bool available_ = false;
    bool hasStash_ = false;
    std::optional<SafeFile::Stamp> indexStamp_; // of the index the staged texts were read from
    std::optional<QString> mergeMessage_;       // the prepared message last put in the box

    bool refreshing_ = false;
    bool refreshAgain_ = false;
    quint64 refreshRun_ = 0; // the running refresh's number; an abandoned one's results are dropped
    std::vector<std::function<void()>> refreshWaiters_; // served by the running refresh
    std::vector<std::function<void()>> nextWaiters_;    // served by the one after it
    quint64 detectGeneration_ = 0;
    QHash<QString, bool> workTreeAnswers_; // "folder\0work tree" -> taken
    std::optional<QString> gitDirectory_;  // the repository of a work tree taken outside its folder

    struct CachedLines {
        std::shared_ptr<const StagedLines> lines;
        QString encodingID;
        qint64 readAt = 0; // milliseconds since the epoch
    };
    QHash<QString, CachedLines> indexCache_;
    std::map<QUuid, std::unique_ptr<DelayedCall>> gutterWork_;
    QHash<QUuid, quint64> gutterSequence_;
};

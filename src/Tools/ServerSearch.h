#pragma once
// The server scope of find in files: one grep on the SFTP site the remote browser shows, run on
// the server through the system's ssh (an argument vector; the grep command is ssh's last
// argument, its texts quoted for the remote shell). The output is read to at most `maxLines`
// lines, then ssh is ended; its error output is read too (bounded) to tell a failure from a
// search without matches. A newer search or a cancel ends the child and drops what it found.
#include <QObject>
#include <QPointer>

#include "Remote/RemoteSite.h"
#include "Remote/SSHCommand.h"
#include "Tools/FindInFiles.h"

class QProcess;
class Regex;
class RemoteManager;
class RemoteSiteStore;

class ServerSearch : public QObject
{
    Q_OBJECT
public:
    static constexpr int maxLines = 5000;
    // grep lists at most this many lines of a file (-m).
    static constexpr int maxLinesPerFile = 200;
    static constexpr qsizetype maxErrorBytes = 64 * 1024;

    // The search of the shared find-in-files model, manager and site store.
    static ServerSearch &shared();
    ServerSearch(FindInFiles &find, RemoteManager &manager, RemoteSiteStore &store, QObject *parent = nullptr);
    ~ServerSearch() override;

    // Fills FindInFiles::runRemote with this search.
    void install();
    // The ssh program and leading options (tests).
    void setLauncher(SSHCommand::Launcher launcher) { launcher_ = std::move(launcher); }
    // Whether an ssh child runs now.
    bool isRunning() const;
    // The ssh child's process id while it runs, else 0.
    qint64 processId() const;

    // A text in single quotes for the remote shell.
    static QString quoted(const QString &text);
    // The grep command for `search` below `root`.
    static QString command(const FindInFiles::RemoteSearch &search, const QString &root);
    // grep's "path:line:text" lines as results; other lines are skipped. A file with as many
    // lines as grep gives one counts at least those (grep stopped there), as does the last file
    // of an output cut at maxLines (`cut`).
    static QList<FileMatches> parse(const QByteArray &output, const Regex &regex, const QString &root,
                                    const RemoteSite &site, bool cut = false);

    // How a finished ssh reads: a failure message, or the results with a note for the summary.
    struct Ending {
        bool failed = false;
        QString message;
    };
    // `status`: ssh's exit status (grep's on the server, 255 for ssh's own failures);
    // `stopped`: we ended it after maxLines lines.
    static Ending ending(int status, bool hasOutput, bool stopped, const QByteArray &errorOutput,
                         const RemoteSite &site);

    void start(const FindInFiles::RemoteSearch &search);

private:
    void stop();
    void readOutput(QProcess *process);
    void readErrors(QProcess *process);
    void finished(int status);

    FindInFiles &find_;
    RemoteManager &manager_;
    RemoteSiteStore &store_;
    SSHCommand::Launcher launcher_;
    QPointer<QProcess> process_;
    quint64 run_ = 0;
    RemoteSite site_;
    QString root_;
    std::optional<Regex> regex_;
    QByteArray output_;
    QByteArray errors_;
    int lines_ = 0;
    bool stopped_ = false;
};

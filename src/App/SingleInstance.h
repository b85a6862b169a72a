#pragma once
// One running program per user. A launch first offers its arguments to the running instance
// over a local socket in $XDG_RUNTIME_DIR and ends when that instance took them; otherwise it
// becomes the running instance and listens for later launches. A socket that nobody answers
// (left by a program that was killed) is taken over.
//
// The socket is the user's own: its folder is private (0700), the socket file too, and the
// running instance accepts messages only from processes of the same user. A launch offers its
// arguments only through a socket whose folder is the user's and private.
//
// A program whose quit is under way takes no launch (its files would open in a window about to
// go, or not at all): it answers that it is ending, and the launch waits until that program has
// ended and then runs on its own, or is taken after all when the quit was cancelled.
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>

class QThread;

class SingleInstance : public QObject
{
    Q_OBJECT
public:
    using Received = std::function<void(const QList<QByteArray> &arguments, const QByteArray &workingFolder)>;

    // "$XDG_RUNTIME_DIR/zudezar-<uid>.sock"; empty without a usable runtime folder: a fixed
    // name elsewhere (/tmp) could be taken first by another user. The program then listens in
    // a folder of its own (usePrivateFolder()), which launches learn from the data folder's lock.
    static QString defaultSocketPath();
    // A new folder only this user may enter, in the temporary folder (TempFolder; /tmp where
    // the socket's path would not fit from there) with a name nobody can
    // guess ("zudezar-<uid>-XXXXXX", mkdtemp), and the socket's path in it; empty when none
    // could be made. The folder goes when the program stops listening.
    bool usePrivateFolder();

    explicit SingleInstance(QString socketPath = defaultSocketPath(), QObject *parent = nullptr);
    ~SingleInstance() override;

    const QString &socketPath() const { return socketPath_; }

    // Offers the arguments (and the folder relative names start from) to the running instance.
    // True when it took them: this launch has nothing more to do. False when no instance
    // answered within `timeoutMs`; this process is then the one to listen, and launches that
    // come meanwhile wait until it does. While the instance answers that it is ending, offers
    // again every `retryMs`. Needs no application object.
    bool handOver(const QList<QByteArray> &arguments, const QByteArray &workingFolder, int timeoutMs = 5000,
                  int retryMs = 100);
    // The last handOver() found an instance that was ending (it still holds the data folder for
    // the last steps of its quit); may be read while the handOver() waits, from any thread.
    bool metEnding() const { return metEnding_; }

    // Listens for later launches; `received` runs on the main thread for each. Answering is
    // done on a thread of its own, so a launch is answered even while the main thread is busy.
    bool listen(Received received);
    bool isListening() const { return thread_ != nullptr; }
    // Stops listening and removes the socket: a launch from now on runs on its own.
    void close();
    // A quit has begun: launches from now on are answered that this program is ending. Those
    // taken before and not yet handed to `received` are handed now, on this (the main) thread,
    // so that the quit counts them.
    void stopTaking();
    // The quit was cancelled: launches are taken again.
    void resumeTaking();

    // The message a launch sends, and reading one back (none while incomplete or invalid).
    static QByteArray encode(const QList<QByteArray> &arguments, const QByteArray &workingFolder);
    enum class Parse { incomplete, invalid, complete };
    static Parse decode(const QByteArray &message, QList<QByteArray> *arguments, QByteArray *workingFolder);

    struct Intake; // launches taken and not yet handed on, shared with the listener's thread

private:
    // What the running instance answered an offer.
    enum class Answer { taken, ending, none };

    bool takeLock(std::chrono::steady_clock::time_point deadline);
    Answer offer(const QByteArray &message, int timeoutMs) const;
    void releaseLock();
    void removeOwnFolder();

    QString socketPath_;
    QString ownFolder_; // made by usePrivateFolder(), removed by close()
    int lockFd_ = -1;
    std::atomic<bool> metEnding_{false};
    QThread *thread_ = nullptr;
    QObject *listener_ = nullptr; // lives in thread_
    std::shared_ptr<Intake> intake_;
};

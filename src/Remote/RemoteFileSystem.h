#pragma once
// The one interface through which the program works on a remote server, whatever its
// protocol, with what travels through it: entries, errors, path arithmetic and the codec of
// file names that are not UTF-8.
//
// Every operation blocks its caller and is called from a worker thread, never the main thread;
// a client takes calls from several threads at once. Failures are thrown as RemoteError, whose
// message is worded for the user; a transfer stopped through its stop token throws
// RemoteCancelled instead, so callers can tell a cancelled transfer from a failed one.
#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <vector>

// One entry of a remote folder.
struct RemoteFileInfo {
    // The last component as the server reports it, for showing.
    QString name;
    // The full "/"-separated path, for every operation (see RemotePath::fromBytes).
    QString path;
    // For a symbolic link: whether its target is a folder, as far as the client can tell.
    bool isDirectory = false;
    bool isSymlink = false;
    quint64 size = 0;
    std::optional<QDateTime> modified;
    std::optional<quint32> permissions;
    // A pipe, device or socket (for a link, its target, as far as the client can tell): no
    // bytes to transfer, and opening one may wait for good.
    bool isSpecial = false;
    // The names the file has (hard links), and its owner's and group's names, where the server
    // lists them; a file renamed over it would have one name and the login's owner.
    std::optional<quint32> links = std::nullopt;
    QString owner = {};
    QString group = {};

    // "drwxr-xr-x": the type letter and the nine permission bits; empty without permissions.
    QString permissionsString() const;

    friend bool operator==(const RemoteFileInfo &, const RemoteFileInfo &) = default;
};

size_t qHash(const RemoteFileInfo &info, size_t seed = 0);

// A failure worded for the user; show message() unchanged.
class RemoteError : public std::exception
{
public:
    explicit RemoteError(QString message) : message_(std::move(message)), utf8_(message_.toUtf8()) {}
    const QString &message() const { return message_; }
    const char *what() const noexcept override { return utf8_.constData(); }

    // The temporary file, holding what was being written, that the failed call left on the
    // server because it could not be removed; the message says where it is.
    const std::optional<QString> &leftCopy() const { return leftCopy_; }
    void setLeftCopy(const QString &temporary);
    // The sentence that tells the user where such a copy was left.
    static QString leftCopyNote(const QString &temporary);

private:
    QString message_;
    QByteArray utf8_;
    std::optional<QString> leftCopy_;
};

// An upload that could not go through a temporary file and would have to write over the
// existing file in place, where a cut leaves it cut short: thrown where the caller asked to be
// told first (Source::wholeOrNothing) and for a full disk, with the file left as it was.
class RemoteInPlaceNeeded : public RemoteError
{
public:
    using RemoteError::RemoteError;
};

// A transfer that was asked to stop.
class RemoteCancelled : public std::exception
{
public:
    const char *what() const noexcept override { return "cancelled"; }
};

namespace RemotePath {
// `dir` + "/" + `name` ("" + name is name; no doubled slash after a trailing one).
QString join(const QString &dir, const QString &name);
// The folder holding `path`; "/" for top-level items, relative single names and "".
QString parent(const QString &path);
// The last component, trailing slashes ignored; "/" for the root, "" for "".
QString lastComponent(const QString &path);
// A hidden name beside `path`, new each time, for a file written whole before it takes the
// path's place (".name.zudezar-" and a random suffix).
QString temporaryBeside(const QString &path);

// Names on the wire are bytes. A path keeps every byte through PathBytes, the one mapping that
// local paths use too: valid UTF-8 is decoded, each byte of an invalid sequence becomes a lone
// surrogate and goes back out as that byte. So a file with a name in another encoding can
// still be opened, renamed and deleted.
QString fromBytes(const QByteArray &bytes);
QByteArray toBytes(const QString &path);
// A name for showing: UTF-8, else read as ISO Latin-1.
QString displayName(const QByteArray &bytes);
}

class TemporaryNotes;

// The running total of bytes moved for one call; called off the main thread.
using RemoteProgress = std::function<void(quint64)>;

class RemoteFileSystem
{
public:
    virtual ~RemoteFileSystem();

    // Whether the connection is usable now; false before connect(), after close() and after a
    // lost connection. Never blocks.
    virtual bool isConnected() const = 0;
    // Opens the connection and logs in. Stopping ends it with RemoteCancelled: a connection not
    // begun by then never begins, and one under way is ended.
    virtual void connect(std::stop_token stop = {}) = 0;
    // The absolute path of the folder the login starts in.
    virtual QString home() = 0;
    // The folder's entries without "." and "..", in ListingOrder. Stopping, or close(), ends a
    // listing in progress with RemoteCancelled or the error of the closed connection.
    virtual std::vector<RemoteFileInfo> list(const QString &path, std::stop_token stop = {}) = 0;
    // The whole file. Stopping throws RemoteCancelled.
    virtual QByteArray read(const QString &path, const RemoteProgress &progress = {}, std::stop_token stop = {}) = 0;
    // Creates or replaces the file with exactly `data`. Stopping throws RemoteCancelled.
    virtual void write(const QByteArray &data, const QString &path, const RemoteProgress &progress = {},
                       std::stop_token stop = {}) = 0;
    // None when nothing is at the path.
    virtual std::optional<RemoteFileInfo> stat(const QString &path) = 0;
    // One folder; its parent must exist.
    virtual void mkdir(const QString &path) = 0;
    virtual void rename(const QString &from, const QString &to) = 0;
    // A file, or an empty folder when `isDirectory`.
    virtual void remove(const QString &path, bool isDirectory) = 0;
    virtual void chmod(const QString &path, quint32 mode) = 0;
    // Ends the connection; never throws and never waits for the server.
    virtual void close() = 0;
    // Whether calls have waited `quiet` or longer on a connection that said nothing meanwhile: a
    // new call would wait behind them. False for a client whose calls each have a connection of
    // their own.
    virtual bool stalled(std::chrono::milliseconds quiet) const;

    // Receives a download's bytes in file order; may throw to end the download.
    using Sink = std::function<void(const char *data, qsizetype size)>;
    // Gives an upload's next bytes, at most `max`; empty at the end. A source that can start over
    // sets `rewind` (true when it is back at its first byte), so a client may send a file twice.
    // A caller that made the file's folder itself a moment ago sets `intoNewFolder`: nothing
    // stands at the path, so a client need not ask what does, nor keep what arrives under
    // another name until it is whole. A source may also set `readInto`: the same bytes, at most
    // `max`, put straight where the client wants them (0 at the end), which spares large files
    // a copy; a client uses one or the other for a whole upload.
    // A caller that must know before an existing file is written over in place (the server
    // refuses the temporary file or the rename, or the rename would lose the file's owner or
    // mode) sets `wholeOrNothing`: the client then throws RemoteInPlaceNeeded instead, the file
    // untouched. Links are written through in place all the same. `beforeReplace`, when set,
    // runs right before a whole temporary file takes an existing file's place (off the main
    // thread, on the upload's thread); it throws to stop there: the temporary file goes and the
    // file stays as it was. `onStanding`, when set, is told what stands at the path (a file, a
    // link or a folder) as soon as the client learns that something does, before any byte goes
    // (never with `intoNewFolder`); it throws to stop there, with nothing changed on the server.
    struct Source : std::function<QByteArray(qsizetype max)> {
        using std::function<QByteArray(qsizetype max)>::function;
        std::function<bool()> rewind;
        std::function<qsizetype(char *into, qsizetype max)> readInto;
        bool intoNewFolder = false;
        bool wholeOrNothing = false;
        std::function<void()> beforeReplace;
        std::function<void(const RemoteFileInfo &standing)> onStanding;

        // Whether a client may send the file again in place after a try that took some of it:
        // the caller allows a write in place and the source went back to its first byte.
        bool sendAgainInPlace() const { return !wholeOrNothing && rewind && rewind(); }
    };
    // A rewindable source over `data`, which must outlive it.
    static Source sourceOf(const QByteArray &data);
    // Why this client cannot transfer or list `path` (a name its protocol cannot carry); none
    // when it can. Folder jobs skip such entries and report them.
    virtual std::optional<QString> untransferable(const QString &path) const;
    // The file's bytes into `sink`; answers how many. Clients that cannot stream read the whole
    // file first. Stopping throws RemoteCancelled.
    virtual quint64 download(const QString &path, const Sink &sink, const RemoteProgress &progress = {},
                             std::stop_token stop = {});
    // Creates or replaces the file with the source's bytes; answers how many. Clients that
    // cannot stream collect the whole file first. Stopping throws RemoteCancelled.
    virtual quint64 upload(const QString &path, const Source &source, const RemoteProgress &progress = {},
                           std::stop_token stop = {});

    // The folder and everything below it, links removed as links; stops at the first failure.
    void deleteRecursively(const QString &path);
    // Every missing folder along the path (always from "/"); failures are swallowed.
    void mkdirs(const QString &path);
    // Every entry below `path`, depth first, parents before their contents, at most `limit`
    // entries; folders deeper than 29 levels, links and untransferable folders are not descended.
    // Stopping ends it as it ends a listing.
    std::vector<RemoteFileInfo> walk(const QString &path, int depth, int limit, std::stop_token stop = {});

    // Where the temporary files this client makes beside files are noted until they are
    // renamed or removed (set before the first upload); none: nowhere.
    void setTemporaryNotes(std::shared_ptr<TemporaryNotes> notes) { temporaryNotes_ = std::move(notes); }

protected:
    // Why a file with other names (hard links) is not replaced by a new file, which would have
    // one name while the others kept the old text.
    static QString otherNamesReason();
    // A new temporary name beside `path` (RemotePath::temporaryBeside), noted before the file is
    // made; settleTemporary() says whether it is gone once its upload ends.
    QString noteTemporary(const QString &path);
    void settleTemporary(const QString &temporary, bool gone);

private:
    std::shared_ptr<TemporaryNotes> temporaryNotes_;
};

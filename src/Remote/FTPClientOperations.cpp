// The remote operations, each one or two transfers of the engine.
#include "Remote/FTPClient.h"
#include "Remote/FTPClientPrivate.h"

#include "Platform/LiteralText.h"
#include "Platform/Localization.h"

#include <QScopeGuard>

#include <curl/curl.h>

#include <algorithm>

namespace {

// A line break in a path would end the raw command early and start another one.
void checkPath(const QString &path)
{
    if (path.contains(u'\r') || path.contains(u'\n') || path.contains(QChar(0)))
        throw RemoteError(L("La ruta tiene caracteres no válidos (saltos de línea o caracteres nulos)."));
}

QByteArray command(const char *verb, const QString &path)
{
    return QByteArray(verb) + ' ' + RemotePath::toBytes(path);
}

QByteArray chmodCommand(quint32 mode, const QString &path)
{
    return "SITE CHMOD " + QByteArray::number(mode, 8) + ' ' + RemotePath::toBytes(path);
}

}

QString FTPClient::homeFromReplies(const QStringList &headers)
{
    std::optional<QString> found;
    for (const QString &line : headers) {
        if (!line.startsWith(QLatin1String("257")))
            continue;
        const qsizetype open = line.indexOf(u'"');
        const qsizetype close = open < 0 ? -1 : line.indexOf(u'"', open + 1);
        if (close > open)
            found = line.mid(open + 1, close - open - 1);
    }
    return found.value_or(QStringLiteral("/"));
}

std::optional<std::optional<RemoteFileInfo>> FTPClient::standingFromReplies(const QStringList &headers,
                                                                            const QString &path)
{
    // The lines between "213-Status of …" (or "211-") and the reply's closing "213 ".
    QString listing;
    QString end;
    bool closed = false;
    int lines = 0;
    for (const QString &line : headers) {
        if (end.isEmpty()) {
            if (line.size() > 4 && line.startsWith(QLatin1String("21")) && line[3] == u'-')
                end = line.left(3) + u' ';
        } else if (line.startsWith(end)) {
            closed = true;
            break;
        } else if (!line.isEmpty() && !line.startsWith(QLatin1String("total "))) {
            listing += line + u'\n';
            ++lines;
        }
    }
    std::vector<RemoteFileInfo> entries = parseLIST(listing, RemotePath::parent(path));
    for (RemoteFileInfo &entry : entries)
        if (entry.path == path)
            return std::move(entry);
    // A file is listed alone, though not every server names it as it was asked for (some give
    // the whole path): the one file listed under the path's name is the one at the path. One of
    // another name is what a folder standing there holds.
    const QString name = RemotePath::lastComponent(path);
    const auto namesPath = [&](const QString &listed) {
        return listed == name || listed == path || listed.endsWith(u'/' + name);
    };
    if (lines == 1 && entries.size() == 1 && !entries.front().isDirectory && namesPath(entries.front().name)) {
        RemoteFileInfo file = std::move(entries.front());
        file.path = path;
        file.name = name;
        return file;
    }
    // A line of a form we cannot read may be the file itself: nothing is known.
    if (qsizetype(entries.size()) < lines)
        return std::nullopt;
    // Entries of other names: the listing of a folder standing at the path.
    if (!entries.empty()) {
        RemoteFileInfo folder;
        folder.path = path;
        folder.name = name;
        folder.isDirectory = true;
        return folder;
    }
    // Only a server that answered the STAT (a status listing without the file, or "no such
    // file") says nothing is there; one that knows no STAT says nothing at all.
    if (closed)
        return std::optional<RemoteFileInfo>();
    for (const QString &line : headers)
        if (line.startsWith(QLatin1String("211 ")) || line.startsWith(QLatin1String("213 "))
            || line.startsWith(QLatin1String("550")))
            return std::optional<RemoteFileInfo>();
    return std::nullopt;
}

void FTPClient::connect(std::stop_token stop)
{
    if (isConnected())
        return;
    findHome(std::move(stop));
}

QString FTPClient::home()
{
    return findHome({});
}

QString FTPClient::findHome(std::stop_token stop)
{
    {
        std::lock_guard lock(stateLock_);
        if (homeDir_)
            return *homeDir_;
    }
    // libcurl asks for the current folder right after the login: its answer is the home.
    Options options;
    options.url = rootURL(site_);
    options.noBody = true;
    const Result result = perform(options, {}, std::move(stop));
    const QString found =
        result.entryPath.isEmpty() ? homeFromReplies(result.headers) : RemotePath::fromBytes(result.entryPath);
    std::lock_guard lock(stateLock_);
    if (!homeDir_)
        homeDir_ = found;
    return *homeDir_;
}

std::optional<QString> FTPClient::untransferable(const QString &path) const
{
    for (const QChar c : path)
        if (c.unicode() < 0x20)
            return L("El nombre tiene caracteres de control, que FTP no puede transferir.");
    return std::nullopt;
}

std::vector<RemoteFileInfo> FTPClient::list(const QString &path, std::stop_token stop)
{
    checkPath(path);
    if (const auto why = untransferable(path))
        throw RemoteError(*why + ftpAbout(path));
    ListingStops::Scope running(listings_, std::move(stop));
    Options options;
    options.url = url(site_, path, true);
    options.subject = path;
    options.listing = true;
    // The text is counted as it arrives, so an endless listing stops at a cap.
    const auto fetch = [&](const QString &command) {
        QByteArray text;
        ListingBudget budget(listingLimits_, path);
        const Sink sink = [&](const char *data, qsizetype size) {
            budget.text(data, size);
            text.append(data, size);
        };
        options.customRequest = command;
        options.sink = &sink;
        // The permission bits, which downloads keep, are a fact some servers give only when asked.
        options.quote = command == QLatin1String("MLSD") ? QList<QByteArray>{QByteArrayLiteral("*OPTS MLST type;size;modify;unix.mode;")}
                                                           : QList<QByteArray>();
        perform(options, {}, running.token());
        return text;
    };
    // MLSD first; any failure of the server's means LIST from now on.
    std::optional<QByteArray> mlsd;
    if (mlsdSupported_.load()) {
        try {
            mlsd = fetch(QStringLiteral("MLSD"));
        } catch (const ListingTooLarge &) {
            throw;
        } catch (const ListingStalled &) {
            throw;
        } catch (const RemoteError &) {
            mlsdSupported_ = false;
        }
    }
    std::vector<RemoteFileInfo> entries;
    if (mlsd)
        entries = parseMLSD(RemotePath::fromBytes(*mlsd), path);
    else
        entries = parseLIST(RemotePath::fromBytes(fetch(QStringLiteral("LIST -a"))), path);
    filterAndSort(entries);
    return entries;
}

FTPClient::Options FTPClient::fileRequest(const QString &path) const
{
    checkPath(path);
    if (const auto why = untransferable(path))
        throw RemoteError(*why + ftpAbout(path));
    Options options;
    options.url = url(site_, path, false);
    options.subject = path;
    return options;
}

QByteArray FTPClient::read(const QString &path, const RemoteProgress &progress, std::stop_token stop)
{
    Options options = fileRequest(path);
    return perform(options, progress, std::move(stop)).data;
}

void FTPClient::write(const QByteArray &data, const QString &path, const RemoteProgress &progress,
                      std::stop_token stop)
{
    upload(path, sourceOf(data), progress, std::move(stop));
}

quint64 FTPClient::download(const QString &path, const Sink &sink, const RemoteProgress &progress,
                            std::stop_token stop)
{
    Options options = fileRequest(path);
    options.sink = &sink;
    return perform(options, progress, std::move(stop)).transferred;
}

quint64 FTPClient::upload(const QString &path, const Source &source, const RemoteProgress &progress,
                          std::stop_token stop)
{
    fileRequest(path); // a path no request could carry fails before anything is sent
    // Nothing to replace in a folder the caller has just made: the file goes under its own name
    // and is removed again when its upload fails.
    if (source.intoNewFolder)
        return uploadInPlace(path, source, progress, std::move(stop), std::optional<RemoteFileInfo>());
    bool inPlace;
    {
        std::lock_guard lock(stateLock_);
        inPlace = inPlaceFolders_.contains(RemotePath::parent(path));
    }
    const auto target = standing(path);
    if (target && *target && source.onStanding)
        source.onStanding(**target);
    // Only a file that replaces one goes through a temporary name: a new one needs no rename,
    // a rename would put a file where a link was (in place, the link's target gets it), and a
    // folder there refuses the file at once in place, where nothing is sent twice.
    const bool replaces = !target || (*target && !(*target)->isSymlink && !(*target)->isDirectory);
    std::optional<QString> refusal;
    if (!inPlace && replaces) {
        try {
            if (const auto sent = uploadBeside(path, source, progress, stop, target.value_or(std::nullopt), &refusal))
                return *sent;
        } catch (const RemoteInPlaceNeeded &) {
            // No room for a second copy: in place, where the caller allows it.
            if (!source.sendAgainInPlace())
                throw;
            return uploadInPlace(path, source, progress, std::move(stop), target);
        }
    }
    // A file that may be there, written over in place: a cut would leave it cut short.
    if (replaces && source.wholeOrNothing)
        throw RemoteInPlaceNeeded(
            refusal.value_or(L("El servidor no deja reemplazar archivos en esta carpeta a través de un archivo temporal.")) +
            ftpAbout(path));
    return uploadInPlace(path, source, progress, std::move(stop), target);
}

std::optional<std::optional<RemoteFileInfo>> FTPClient::standing(const QString &path)
{
    Options options;
    options.url = url(site_, RemotePath::parent(path), true);
    options.quote = {'*' + command("STAT", path)};
    options.noBody = true;
    options.subject = path;
    const QStringList replies = perform(options).headers;
    auto found = standingFromReplies(replies, path);
    const auto refused = [](const QStringList &lines) {
        return std::any_of(lines.begin(), lines.end(), [](const QString &line) { return line.startsWith(QLatin1String("550")); });
    };
    if (!found || *found || !refused(replies))
        return found;
    // "550" is "no such file" on most servers, but some refuse every STAT with it: a file MDTM
    // finds is replaced through a temporary name, never cut short in place (nor removed when
    // its upload fails). MDTM rather than SIZE, which some servers refuse in ASCII mode.
    options.quote = {'*' + command("MDTM", path)};
    const QStringList dated = perform(options).headers;
    for (const QString &line : dated) {
        if (line.startsWith(QLatin1String("213 "))) {
            RemoteFileInfo file;
            file.path = path;
            file.name = RemotePath::lastComponent(path);
            return file;
        }
    }
    if (refused(dated))
        return found;
    return std::nullopt;
}

std::optional<quint64> FTPClient::uploadBeside(const QString &path, const Source &source,
                                               const RemoteProgress &progress, std::stop_token stop,
                                               const std::optional<RemoteFileInfo> &target,
                                               std::optional<QString> *refusal)
{
    const QString temporary = noteTemporary(path);
    bool gone = false;
    const auto settle = qScopeGuard([&] { settleTemporary(temporary, gone); });
    const QByteArray chmod =
        target && target->permissions ? chmodCommand(*target->permissions & 07777, temporary) : QByteArray();
    const QString refusedTemporary = L("El servidor no deja crear un archivo temporal junto al archivo.");
    const auto noRoom = [&] {
        return L("No hay lugar en el servidor para una copia entera del archivo al lado del original: el disco o la "
                 "cuota están llenos.") +
               ftpAbout(path);
    };
    // A file that group or others may not read gets a temporary file of its mode before any
    // byte goes: made empty, given the mode, then written. A server that will not give it
    // the mode gets nothing of the file under that name.
    // A caller that must know before a write in place is also told where a new file would lose
    // what the old one has: its other names, its owner or its group.
    const bool careful = source.beforeReplace || source.wholeOrNothing;
    if (careful && target && target->links && *target->links > 1) {
        gone = true; // never made
        *refusal = otherNamesReason();
        return std::nullopt;
    }
    // A listing that gives every file the same stand-in owner tells nothing of the file's: a
    // new file might take another owner or group, and nothing would show it.
    if (careful && target && ownersHidden(*target)) {
        gone = true; // never made
        *refusal = L("El servidor no muestra el dueño ni el grupo de los archivos: un archivo nuevo en su lugar podría "
                     "cambiarlos sin que se note.");
        return std::nullopt;
    }
    // Where a temporary file holding part or all of the text could not be removed, the message
    // says so, so the copy is not left unseen beside the file.
    const auto kept = [&] { return !discard(temporary); };
    const auto discardOrNote = [&](RemoteError &e) {
        if (kept())
            e.setLeftCopy(temporary);
    };
    const bool modeFirst = target && target->permissions && (*target->permissions & 0044) != 0044;
    // Written by its owner meanwhile, whatever the file's own mode says of that.
    const bool writableFirst = !modeFirst || (*target->permissions & 0200);
    if (modeFirst) {
        Options empty = fileRequest(temporary);
        const QByteArray none;
        const Source nothing = sourceOf(none);
        empty.source = &nothing;
        empty.postQuote = {writableFirst ? chmod : chmodCommand((*target->permissions & 07777) | 0200, temporary)};
        try {
            perform(empty, {}, stop);
        } catch (const CodedError &e) {
            discard(temporary);
            if (e.code == CURLE_QUOTE_ERROR) {
                *refusal = L("El servidor no deja dar al archivo temporal los permisos del archivo (%1): reemplazarlo "
                             "lo dejaría a la vista de más usuarios.")
                               .arg(QString::number(*target->permissions & 07777, 8));
                return std::nullopt;
            }
            if (e.code == CURLE_UPLOAD_FAILED && !e.diskFull) {
                *refusal = refusedTemporary;
                return std::nullopt;
            }
            if (e.diskFull)
                throw RemoteInPlaceNeeded(noRoom());
            throw;
        }
    }
    Options store = fileRequest(temporary);
    store.append = modeFirst;
    // After the upload, on the same connection: the stored size (a short file ends the request
    // before the rename), the old file's mode, the rename over the target. A server that knows
    // no SIZE or SITE CHMOD just says less. A caller that checks the target last gets the
    // rename once it has.
    store.storedSizeOf = path;
    store.postQuote = {'*' + command("SIZE", temporary)};
    if (!chmod.isEmpty() && (!modeFirst || !writableFirst))
        store.postQuote << '*' + chmod;
    if (!careful)
        store.postQuote << command("RNFR", temporary) << command("RNTO", path);
    else if (target && !target->owner.isEmpty())
        store.postQuote << '*' + command("STAT", temporary);
    bool started = modeFirst;
    Source counted = [&](qsizetype max) {
        started = true;
        return source(max);
    };
    if (source.readInto)
        counted.readInto = [&](char *into, qsizetype max) {
            started = true;
            return source.readInto(into, max);
        };
    store.source = &counted;
    // Sent whole, yet not to take the file's place: the caller learns why, and the file goes
    // again in place only where the caller allows it.
    const auto notReplaced = [&](const QString &why, bool left) -> std::optional<quint64> {
        *refusal = left ? why + u' ' + RemoteError::leftCopyNote(temporary) : why;
        if (!source.wholeOrNothing && !source.sendAgainInPlace()) {
            RemoteError failed(L("Falló la subida.") + ftpAbout(path));
            if (left)
                failed.setLeftCopy(temporary);
            throw failed;
        }
        return std::nullopt;
    };
    // The server renames nothing over a file here: later uploads to this folder go in place,
    // where the caller allows it.
    const auto renameRefused = [&](bool left) {
        {
            std::lock_guard lock(stateLock_);
            inPlaceFolders_.insert(RemotePath::parent(path));
        }
        return notReplaced(L("El servidor no deja renombrar un archivo temporal sobre el archivo."), left);
    };
    quint64 sent = 0;
    QStringList replies;
    try {
        Result stored = perform(store, progress, stop);
        sent = stored.transferred;
        replies = std::move(stored.headers);
    } catch (CodedError &e) {
        // Refused before any byte was read (a server that keeps names with a dot from being
        // written): the file goes in place.
        if (!started && e.code == CURLE_UPLOAD_FAILED && !e.diskFull) {
            gone = true; // never made
            *refusal = refusedTemporary;
            return std::nullopt;
        }
        const bool left = started && kept();
        // No room for a whole copy beside the file; in place, the old file's room is the new's.
        if (e.diskFull && target) {
            RemoteInPlaceNeeded noRoomBeside(noRoom());
            if (left)
                noRoomBeside.setLeftCopy(temporary);
            throw noRoomBeside;
        }
        if (!started || e.code != CURLE_QUOTE_ERROR) {
            if (left)
                e.setLeftCopy(temporary);
            throw;
        }
        return renameRefused(left);
    } catch (RemoteError &e) {
        if (started)
            discardOrNote(e);
        throw;
    } catch (...) {
        if (started)
            discard(temporary);
        throw;
    }
    gone = !careful;
    if (!careful)
        return sent;
    if (target && !target->owner.isEmpty()) {
        const auto made = standingFromReplies(replies, temporary);
        if (made && *made && !(*made)->owner.isEmpty()
            && ((*made)->owner != target->owner || (*made)->group != target->group)) {
            return notReplaced(L("Un archivo nuevo en su lugar cambiaría su dueño o su grupo (%1:%2 → %3:%4).")
                                   .arg(LiteralText::isolatedLine(target->owner), LiteralText::isolatedLine(target->group),
                                        LiteralText::isolatedLine((*made)->owner), LiteralText::isolatedLine((*made)->group)),
                               kept());
        }
    }
    try {
        if (source.beforeReplace)
            source.beforeReplace();
        quote({command("RNFR", temporary), command("RNTO", path)}, path, RemotePath::parent(path));
    } catch (CodedError &e) {
        if (e.code != CURLE_QUOTE_ERROR) {
            discardOrNote(e);
            throw;
        }
        return renameRefused(kept());
    } catch (RemoteError &e) {
        discardOrNote(e);
        throw;
    } catch (...) {
        discard(temporary);
        throw;
    }
    gone = true;
    return sent;
}

quint64 FTPClient::uploadInPlace(const QString &path, const Source &source, const RemoteProgress &progress,
                                 std::stop_token stop, std::optional<std::optional<RemoteFileInfo>> target)
{
    Options options = fileRequest(path);
    options.source = &source;
    // libcurl can report success for an upload over TLS that the server stored only in part
    // (its close of a TLS 1.3 data connection may reach the server as a reset, which drops what
    // the server had not read yet); the stored size tells. A server that gives no size passes.
    // A new file over plain FTP, whose data connection ends in order after the last byte, takes
    // the server's word: its size would cost a round trip a file, which a folder of small files
    // over a distant link feels most.
    const bool tls = site_.proto == RemoteProtocol::ftps || site_.proto == RemoteProtocol::ftpsImplicit;
    const bool wasThere = !target || *target;
    if (tls || wasThere) {
        options.postQuote = {'*' + command("SIZE", path)};
        options.storedSizeOf = path;
    }
    try {
        return perform(options, progress, std::move(stop)).transferred;
    } catch (...) {
        // A file this upload made holds only part of what it was to hold: it goes.
        if (target && !*target)
            discard(path);
        throw;
    }
}

bool FTPClient::discard(const QString &temporary)
{
    Options options;
    options.url = url(site_, RemotePath::parent(temporary), true);
    options.quote = {command("DELE", temporary)};
    options.noBody = true;
    options.brief = true;
    try {
        perform(options);
    } catch (const CodedError &e) {
        // Refused, the copy stays; gone with the connection, the next connection removes it.
        return e.code != CURLE_QUOTE_ERROR;
    } catch (const RemoteError &) {
    } catch (const RemoteCancelled &) {
    }
    return true;
}

bool FTPClient::ownersHidden(const RemoteFileInfo &entry)
{
    // vsftpd's hide_ids and ProFTPD's DirFakeUser/DirFakeGroup list "ftp" for every owner and
    // group; IIS's UNIX-style listing says "owner" and "group".
    return (entry.owner == QLatin1String("ftp") && entry.group == QLatin1String("ftp"))
           || (entry.owner == QLatin1String("owner") && entry.group == QLatin1String("group"));
}

std::optional<RemoteFileInfo> FTPClient::stat(const QString &path)
{
    try {
        checkPath(path);
    } catch (const RemoteError &) {
        return std::nullopt;
    }
    RemoteFileInfo info;
    info.name = RemotePath::lastComponent(path);
    info.path = path;
    // A path that names no file ("/", "a/") would pass the file probe as an empty name.
    if (!path.endsWith(u'/')) {
        Options file;
        file.url = url(site_, path, false);
        file.noBody = true;
        file.fileTime = true;
        try {
            const Result result = perform(file);
            info.size = result.size >= 1 ? quint64(result.size) : 0;
            if (result.fileTime >= 1)
                info.modified = QDateTime::fromSecsSinceEpoch(result.fileTime, Qt::UTC);
            return info;
        } catch (const RemoteError &) {
        }
    }
    Options directory;
    directory.url = url(site_, path, true);
    directory.noBody = true;
    try {
        perform(directory);
    } catch (const RemoteError &) {
        return std::nullopt;
    }
    info.isDirectory = true;
    return info;
}

void FTPClient::quote(const QList<QByteArray> &commands, const QString &path, const QString &folder)
{
    Options options;
    options.url = url(site_, folder, true);
    options.quote = commands;
    options.noBody = true;
    options.subject = path;
    perform(options);
}

void FTPClient::mkdir(const QString &path)
{
    checkPath(path);
    quote({command("MKD", path)}, path);
}

void FTPClient::rename(const QString &from, const QString &to)
{
    checkPath(from);
    checkPath(to);
    quote({command("RNFR", from), command("RNTO", to)}, from);
}

void FTPClient::remove(const QString &path, bool isDirectory)
{
    checkPath(path);
    quote({command(isDirectory ? "RMD" : "DELE", path)}, path);
}

void FTPClient::chmod(const QString &path, quint32 mode)
{
    checkPath(path);
    quote({chmodCommand(mode, path)}, path);
}

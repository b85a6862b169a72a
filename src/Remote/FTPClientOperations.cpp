// The remote operations, each one or two transfers of the engine.
#include "Remote/FTPClient.h"
#include "Remote/FTPClientPrivate.h"

#include "Platform/Localization.h"

#include <curl/curl.h>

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

// " (path)", naming what a message is about.
QString about(const QString &path)
{
    return QStringLiteral(" (%1)").arg(RemotePath::displayName(RemotePath::toBytes(path)));
}

// The size a SIZE reply gave ("213 1234"), among a request's reply lines.
std::optional<quint64> sizeReply(const QStringList &headers)
{
    for (auto it = headers.crbegin(); it != headers.crend(); ++it) {
        if (!it->startsWith(QLatin1String("213 ")))
            continue;
        bool ok = false;
        const quint64 size = QStringView(*it).mid(4).toULongLong(&ok);
        if (ok)
            return size;
    }
    return std::nullopt;
}

// The message of an upload whose stored size (when the server told it) is not what was sent.
std::optional<QString> shortfall(const QStringList &headers, quint64 sent, const QString &path)
{
    const auto size = sizeReply(headers);
    if (!size || *size == sent)
        return std::nullopt;
    return L("Falló la subida: el servidor guardó %1 de %2 bytes.").arg(*size).arg(sent) + about(path);
}

// The entry of `path` in the listing a "STAT path" reply carries on the control connection
// ("213-Status of …", LIST lines, "213 End of status.").
std::optional<RemoteFileInfo> statReply(const QStringList &headers, const QString &path)
{
    QString lines;
    QString end;
    for (const QString &line : headers) {
        if (end.isEmpty()) {
            if (line.size() > 4 && line.startsWith(QLatin1String("21")) && line[3] == u'-')
                end = line.left(3) + u' ';
        } else if (line.startsWith(end)) {
            break;
        } else {
            lines += line + u'\n';
        }
    }
    for (RemoteFileInfo &entry : FTPClient::parseLIST(lines, RemotePath::parent(path)))
        if (entry.path == path)
            return std::move(entry);
    return std::nullopt;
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

void FTPClient::connect()
{
    if (isConnected())
        return;
    home();
}

QString FTPClient::home()
{
    {
        std::lock_guard lock(stateLock_);
        if (homeDir_)
            return *homeDir_;
    }
    Options options;
    options.url = rootURL(site_);
    options.quote = {QByteArrayLiteral("PWD")};
    options.noBody = true;
    const QString found = homeFromReplies(perform(options).headers);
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
        throw RemoteError(*why + about(path));
    ListingStops::Scope running(listings_, std::move(stop));
    Options options;
    options.url = url(site_, path, true);
    options.subject = path;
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
        throw RemoteError(*why + about(path));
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
    // (two commands fewer) and is removed again when its upload fails.
    if (source.intoNewFolder)
        return uploadInPlace(path, source, progress, std::move(stop), std::optional<RemoteFileInfo>());
    bool inPlace;
    {
        std::lock_guard lock(stateLock_);
        inPlace = inPlaceFolders_.contains(RemotePath::parent(path));
    }
    if (!inPlace)
        if (const auto sent = uploadBeside(path, source, progress, stop))
            return *sent;
    return uploadInPlace(path, source, progress, std::move(stop), std::nullopt);
}

std::optional<std::optional<RemoteFileInfo>> FTPClient::standing(const QString &path)
{
    Options options;
    options.url = url(site_, RemotePath::parent(path), true);
    options.quote = {'*' + command("STAT", path)};
    options.noBody = true;
    const QStringList headers = perform(options).headers;
    if (auto entry = statReply(headers, path))
        return entry;
    // Only a server that answered the STAT (a status listing without the file, or "no such
    // file") says nothing is there; one that knows no STAT says nothing at all.
    for (const QString &line : headers)
        if (line.startsWith(QLatin1String("211")) || line.startsWith(QLatin1String("213"))
            || line.startsWith(QLatin1String("550")))
            return std::optional<RemoteFileInfo>();
    return std::nullopt;
}

std::optional<quint64> FTPClient::uploadBeside(const QString &path, const Source &source,
                                               const RemoteProgress &progress, std::stop_token stop)
{
    const QString temporary = RemotePath::temporaryBeside(path);
    Options store = fileRequest(temporary);
    // What stands at the target now (STAT lists it on the control connection), and what the
    // server stored, in the same request; a server that knows neither command just says less.
    store.quote = {'*' + command("STAT", path)};
    store.postQuote = {'*' + command("SIZE", temporary)};
    bool started = false;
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
    const auto startOver = [&] {
        if (!source.rewind || !source.rewind())
            throw RemoteError(L("Falló la subida.") + about(path));
        return std::nullopt;
    };
    Result stored;
    try {
        stored = perform(store, progress, stop);
    } catch (const CodedError &e) {
        // Refused before any byte was read (a server that keeps names with a dot from being
        // written): the file goes in place.
        if (!started && e.code == CURLE_UPLOAD_FAILED)
            return std::nullopt;
        if (started)
            discard(temporary);
        throw;
    } catch (...) {
        if (started)
            discard(temporary);
        throw;
    }
    const std::optional<RemoteFileInfo> target = statReply(stored.headers, path);
    if (target && target->isSymlink) {
        // A rename would put a file where the link was; in place, the link's target gets it.
        discard(temporary);
        startOver();
        return uploadInPlace(path, source, progress, std::move(stop), target);
    }
    if (const auto error = shortfall(stored.headers, stored.transferred, path)) {
        discard(temporary);
        throw RemoteError(*error);
    }
    QList<QByteArray> commands;
    if (target && target->permissions)
        commands << '*' + QByteArray("SITE CHMOD ") + QByteArray::number(*target->permissions, 8) + ' ' +
                        RemotePath::toBytes(temporary);
    commands << command("RNFR", temporary) << command("RNTO", path);
    try {
        // In the file's folder, where the connection already is: no change of folder before
        // or after.
        quote(commands, path, RemotePath::parent(path));
    } catch (const CodedError &e) {
        discard(temporary);
        if (e.code != CURLE_QUOTE_ERROR)
            throw;
        // The server renames nothing over a file here: later uploads to this folder go in place.
        std::lock_guard lock(stateLock_);
        inPlaceFolders_.insert(RemotePath::parent(path));
        return startOver();
    }
    return stored.transferred;
}

quint64 FTPClient::uploadInPlace(const QString &path, const Source &source, const RemoteProgress &progress,
                                 std::stop_token stop, std::optional<std::optional<RemoteFileInfo>> target)
{
    Options options = fileRequest(path);
    if (!target)
        target = standing(path);
    options.source = &source;
    // libcurl can report success for an upload over TLS that the server stored only in part
    // (its close of a TLS 1.3 data connection may reach the server as a reset, which drops what
    // the server had not read yet); the stored size tells. A server that gives no size passes.
    options.postQuote = {'*' + command("SIZE", path)};
    try {
        const Result stored = perform(options, progress, std::move(stop));
        if (const auto error = shortfall(stored.headers, stored.transferred, path))
            throw RemoteError(*error);
        return stored.transferred;
    } catch (...) {
        // A file this upload made holds only part of what it was to hold: it goes.
        if (target && !*target)
            discard(path);
        throw;
    }
}

void FTPClient::discard(const QString &temporary)
{
    Options options;
    options.url = url(site_, RemotePath::parent(temporary), true);
    options.quote = {command("DELE", temporary)};
    options.noBody = true;
    options.brief = true;
    try {
        perform(options);
    } catch (const RemoteError &) {
        // Gone with the connection: nothing more to do.
    } catch (const RemoteCancelled &) {
    }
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
    quote({QByteArray("SITE CHMOD ") + QByteArray::number(mode, 8) + ' ' + RemotePath::toBytes(path)}, path);
}

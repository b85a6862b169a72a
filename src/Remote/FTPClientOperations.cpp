// The remote operations, each one or two transfers of the engine.
#include "Remote/FTPClient.h"
#include "Remote/FTPClientPrivate.h"

#include "Platform/Localization.h"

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

std::vector<RemoteFileInfo> FTPClient::list(const QString &path)
{
    checkPath(path);
    Options options;
    options.url = url(site_, path, true);
    options.subject = path;
    // MLSD first; any failure means LIST from now on.
    std::optional<QByteArray> mlsd;
    if (mlsdSupported_.load()) {
        options.customRequest = QStringLiteral("MLSD");
        try {
            mlsd = perform(options).data;
        } catch (const RemoteError &) {
            mlsdSupported_ = false;
        }
    }
    std::vector<RemoteFileInfo> entries;
    if (mlsd) {
        entries = parseMLSD(RemotePath::fromBytes(*mlsd), path);
    } else {
        options.customRequest = QStringLiteral("LIST -a");
        entries = parseLIST(RemotePath::fromBytes(perform(options).data), path);
    }
    filterAndSort(entries);
    return entries;
}

FTPClient::Options FTPClient::fileRequest(const QString &path) const
{
    checkPath(path);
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
    Options options = fileRequest(path);
    options.upload = data;
    perform(options, progress, std::move(stop));
    checkStoredSize(path, quint64(data.size()));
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
    Options options = fileRequest(path);
    options.source = &source;
    const quint64 sent = perform(options, progress, std::move(stop)).transferred;
    checkStoredSize(path, sent);
    return sent;
}

void FTPClient::checkStoredSize(const QString &path, quint64 sent)
{
    if (site_.proto == RemoteProtocol::ftp)
        return;
    // libcurl can report success for an upload over TLS that the server stored only in part
    // (its close of a TLS 1.3 data connection may reach the server as a reset, which drops what
    // the server had not read yet); the stored size tells. A server that gives no size passes.
    Options probe;
    probe.url = url(site_, path, false);
    probe.noBody = true;
    qint64 stored = -1;
    try {
        stored = perform(probe).size;
    } catch (const RemoteError &) {
    }
    if (stored >= 0 && quint64(stored) != sent)
        throw RemoteError(L("Falló la subida: el servidor guardó %1 de %2 bytes.").arg(stored).arg(sent) +
                          QStringLiteral(" (%1)").arg(RemotePath::displayName(RemotePath::toBytes(path))));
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

void FTPClient::quote(const QList<QByteArray> &commands, const QString &path)
{
    Options options;
    options.url = url(site_, QStringLiteral("/"), true);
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

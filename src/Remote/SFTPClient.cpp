#include "Remote/SFTPClient.h"

#include "Platform/Keychain.h"
#include "Platform/ListingOrder.h"
#include "Platform/Localization.h"
#include "Platform/MainQueue.h"

#include <QFileInfo>
#include <QScopeGuard>

using namespace SFTPWire;

SFTPClient::SFTPClient(RemoteSite site, SSH ssh) : site_(std::move(site)), ssh_(std::move(ssh)) {}

SFTPClient::~SFTPClient()
{
    close();
}

bool SFTPClient::isConnected() const
{
    return session_.isConnected();
}

void SFTPClient::setPassword(const QString &password)
{
    QMutexLocker lock(&passwordLock_);
    password_ = password;
}

void SFTPClient::connect(std::stop_token stop)
{
    Q_ASSERT(!MainQueue::isMainThread());
    if (session_.isConnected())
        return;
    session_.close();
    if (stop.stop_requested())
        throw RemoteCancelled();
    // Checked before anything reaches ssh's arguments.
    if (const QString error = site_.validationError(); !error.isEmpty())
        throw RemoteError(error);
    // A password login's password, or a key's passphrase.
    std::optional<QString> secret;
    {
        QMutexLocker lock(&passwordLock_);
        secret = site_.auth == RemoteAuth::password ? password_ : std::nullopt;
    }
    if (!secret && site_.auth != RemoteAuth::agent)
        secret = Keychain::get(site_.keychainAccount());
    SSHCommand::Login login = SSHCommand::login(site_, ssh_, secret, SSHCommand::Asking::dialog);
    // English resolver and system texts, which the messages for the user are chosen from.
    login.environment.set("LC_MESSAGES", "C");
    login.environment.unset("LC_ALL");
    // Through a jump host or a proxy the connect limit is ours, and the user's time on a
    // question never counts against it (SSHCommand::arguments).
    const int limit = connectLimit_.load();
    const std::optional<SSHCommand::Resolved> resolved = SSHCommand::resolve(site_, ssh_);
    const bool relayed = resolved && resolved->relayed;
    ChildSpec spec{ssh_.program, ssh_.leadingOptions + SSHCommand::arguments(site_, true, relayed ? 0 : limit),
                   std::move(login.environment), {}};
    SFTPSession::GiveUp giveUp;
    if (relayed) {
        using Clock = std::chrono::steady_clock;
        giveUp = [asking = login.asking, limit, host = site_.host, counted = Clock::duration(),
                  last = Clock::now()]() mutable -> std::optional<QString> {
            const Clock::time_point now = Clock::now();
            if (asking->load() == 0)
                counted += now - last;
            last = now;
            if (counted < std::chrono::seconds(limit))
                return std::nullopt;
            return L("Tiempo de espera agotado al conectar con %1.").arg(host);
        };
    }
    // However the login ends, a question of its ssh still open closes.
    const auto closeQuestions = qScopeGuard([ended = login.ended] () mutable { ended.request_stop(); });
    const auto asking = login.asking;
    const QString host = site_.host;
    const int port = site_.port;
    const QString program = ssh_.program;
    {
        // What a file was like on another connection may have changed since.
        QMutexLocker lock(&linksLock_);
        singleLinks_.clear();
        foldersRead_.clear();
    }
    session_.open(
        spec,
        [host, port, asking](const QString &errors, int status) {
            const QString message = SSHCommand::friendly(errors, host, port, status);
            // ssh ended while the user had its question in front of them: it closes now.
            return asking->load() > 0 ? message + QLatin1Char(' ') + L("Su pregunta quedó sin respuesta y se cerró.") : message;
        },
        [askpass = login.askpass](pid_t pid) {
            // Only the askpass this ssh starts gets the secret, and the socket ends with it.
            if (askpass)
                askpass->attach(pid);
        },
        [program](const QString &error) {
            if (!QFileInfo::exists(program))
                return L("No se pudo ejecutar %1: no está instalado. Instalalo con «sudo apt install openssh-client».")
                    .arg(program);
            return L("No se pudo ejecutar %1: ").arg(program) + error;
        },
        giveUp, std::move(stop));
    // OpenSSH tells the lengths it takes; larger requests move big files with fewer round trips.
    if (session_.extension("limits@openssh.com")) {
        try {
            const Packet p = request(T::extended, [](Writer &w) { w.str(QStringLiteral("limits@openssh.com")); });
            if (p.is(T::extendedReply)) {
                Reader r(p.body);
                r.u64(); // packet length
                const quint64 readLength = r.u64();
                const quint64 writeLength = r.u64();
                // Within our own frame limit, with room for the reply's header.
                constexpr quint64 most = maxFrame - 1024;
                if (readLength > 0)
                    readChunk_ = quint32(std::clamp<quint64>(readLength, 1024, most));
                if (writeLength > 0)
                    writeChunk_ = quint32(std::clamp<quint64>(writeLength, 1024, most));
            }
        } catch (const RemoteError &) {
            // The default lengths work with every server.
        }
    }
}

void SFTPClient::close()
{
    listings_.stopAll();
    // Taken out, so an upload finishing now knows its file is to go.
    QSet<QString> temporaries;
    {
        QMutexLocker lock(&temporariesLock_);
        temporaries.swap(temporaries_);
    }
    // The removals are the last requests; ssh gets a moment to deliver them.
    std::vector<std::pair<T, SFTPSession::Build>> removals;
    for (const QString &path : std::as_const(temporaries))
        removals.emplace_back(T::remove, [path](Writer &w) { w.str(path); });
    session_.close(std::chrono::seconds(5), std::move(removals));
}

Packet SFTPClient::request(T type, const SFTPSession::Build &build, std::stop_token stop)
{
    Q_ASSERT(!MainQueue::isMainThread());
    return session_.request(type, build, std::move(stop));
}

void SFTPClient::statusOnly(T type, const SFTPSession::Build &build, const QString &path)
{
    expectOK(request(type, build), path);
}

void SFTPClient::closeHandle(const QByteArray &handle)
{
    try {
        request(T::close, [&](Writer &w) { w.bytes(handle); });
    } catch (const RemoteError &) {
        // Its reply changes nothing.
    }
}

void SFTPClient::closeHandleLater(const QByteArray &handle)
{
    session_.submit(T::close, [&](Writer &w) { w.bytes(handle); }, [](SFTPSession::Reply &&) {});
}

QString SFTPClient::home()
{
    const Packet p = request(T::realpath, [](Writer &w) { w.str(QStringLiteral(".")); });
    if (auto error = statusError(p, std::nullopt))
        throw *error;
    if (p.is(T::status))
        return QStringLiteral("/");
    if (!p.is(T::name))
        unexpected();
    Reader r(p.body);
    if (r.u32() == 0)
        return QStringLiteral("/");
    return RemotePath::fromBytes(r.bytes());
}

namespace {

// A name that could leave the folder or means nothing there.
bool usableName(const QByteArray &name)
{
    return !name.isEmpty() && name != "." && name != ".." && !name.contains('/') && !name.contains('\0');
}

} // namespace

std::vector<RemoteFileInfo> SFTPClient::list(const QString &path, std::stop_token stop)
{
    ListingStops::Scope running(listings_, std::move(stop));
    const std::stop_token token = running.token();
    const QByteArray handle =
        SFTPWire::handle(request(T::opendir, [&](Writer &w) { w.str(path); }, token), path);
    ListingBudget budget(listingLimits_, path);
    std::vector<RemoteFileInfo> entries;
    std::vector<size_t> links;
    try {
        for (;;) {
            const Packet p = request(T::readdir, [&](Writer &w) { w.bytes(handle); }, token);
            budget.received(p.body.size());
            if (p.is(T::status)) {
                if (p.body.size() >= 4 && Reader(p.body).u32() == Status::eof)
                    break;
                if (auto error = statusError(p, path))
                    throw *error;
                break;
            }
            if (!p.is(T::name))
                unexpected();
            Reader r(p.body);
            const quint32 count = r.u32();
            r.need(count, 12); // two empty strings and attribute flags at the least
            for (quint32 i = 0; i < count; ++i) {
                const QByteArray name = r.bytes();
                const QByteArray longName = r.bytes();
                const Attrs attrs = readAttrs(r);
                budget.entry(name.size() + longName.size());
                if (!usableName(name))
                    continue;
                RemoteFileInfo info =
                    infoOf(RemotePath::displayName(name), RemotePath::join(path, RemotePath::fromBytes(name)), attrs);
                info.isSymlink = attrs.permissions ? (*attrs.permissions & fileTypeMask) == typeLink
                                                   : longName.startsWith('l');
                if (info.isSymlink)
                    info.isDirectory = false;
                else if (!attrs.permissions) {
                    info.isDirectory = longName.startsWith('d');
                    const char type = longName.isEmpty() ? '-' : longName.front();
                    info.isSpecial = type == 'p' || type == 'c' || type == 'b' || type == 's';
                }
                if (info.isSymlink)
                    links.push_back(entries.size());
                entries.push_back(std::move(info));
            }
        }
    } catch (const RemoteCancelled &) {
        // The server may not answer soon, if ever: nobody waits for the close.
        closeHandleLater(handle);
        throw;
    } catch (...) {
        closeHandle(handle);
        throw;
    }
    closeHandle(handle);

    // A link counts as a folder when its target is one; one request each, for the first 200.
    for (size_t i = 0; i < links.size() && i < 200; ++i) {
        RemoteFileInfo &link = entries[links[i]];
        try {
            if (auto target = statFollow(link.path, token)) {
                link.isDirectory = target->isDirectory;
                link.isSpecial = target->isSpecial;
            }
        } catch (const RemoteError &) {
        }
    }
    ListingOrder::sort(entries, [](const RemoteFileInfo &e) { return e.isDirectory; },
                       [](const RemoteFileInfo &e) { return e.name; });
    return entries;
}

std::optional<RemoteFileInfo> SFTPClient::stat(const QString &path)
{
    return statFollow(path, {});
}

std::optional<RemoteFileInfo> SFTPClient::statFollow(const QString &path, std::stop_token stop)
{
    const Packet p = request(T::stat, [&](Writer &w) { w.str(path); }, std::move(stop));
    if (p.is(T::status))
        return std::nullopt;
    if (!p.is(T::attrs))
        unexpected();
    Reader r(p.body);
    return infoOf(RemotePath::displayName(RemotePath::toBytes(RemotePath::lastComponent(path))), path, readAttrs(r));
}

void SFTPClient::mkdir(const QString &path)
{
    statusOnly(T::mkdir, [&](Writer &w) { w.str(path), w.u32(0); }, path);
}

void SFTPClient::rename(const QString &from, const QString &to)
{
    statusOnly(T::rename, [&](Writer &w) { w.str(from), w.str(to); }, from);
}

void SFTPClient::remove(const QString &path, bool isDirectory)
{
    statusOnly(isDirectory ? T::rmdir : T::remove, [&](Writer &w) { w.str(path); }, path);
}

void SFTPClient::chmod(const QString &path, quint32 mode)
{
    statusOnly(T::setstat, [&](Writer &w) { w.str(path), w.u32(Flag::permissions), w.u32(mode); }, path);
}

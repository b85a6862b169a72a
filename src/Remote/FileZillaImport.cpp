// Importing FileZilla's "sitemanager.xml" into the site store.
#include "Remote/RemoteSiteStore.h"

#include "Platform/ByteSize.h"
#include "Platform/FileOperations.h"
#include "Platform/Keychain.h"
#include "Platform/LiteralText.h"
#include "Platform/Localization.h"
#include "Platform/MainQueue.h"
#include "Platform/OwnFiles.h"
#include "Platform/SafeFile.h"
#include "Remote/RemoteFileSystem.h"

#include <QPointer>
#include <QStringDecoder>
#include <QXmlStreamReader>

#include <atomic>
#include <cerrno>
#include <vector>

namespace {

std::optional<int> decimal(const QString &text)
{
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok ? std::optional<int>(value) : std::nullopt;
}

RemoteProtocol protocolOf(std::optional<int> code)
{
    switch (code.value_or(-1)) {
    case 1: return RemoteProtocol::sftp;
    case 3: return RemoteProtocol::ftpsImplicit;
    case 4: return RemoteProtocol::ftps;
    default: return RemoteProtocol::ftp;
    }
}

// FileZilla writes a remote folder as its server type, the length of a prefix and the prefix,
// then one "length name" pair per folder: "1 0 4 home 4 user 6 public" is /home/user/public.
// Names are taken by their length, so a name may hold spaces. Anything malformed gives the
// empty path (the login's home folder).
QString fileZillaPath(const QString &raw)
{
    qsizetype i = 0;
    const qsizetype n = raw.size();
    auto skipSpaces = [&] {
        while (i < n && raw[i] == u' ')
            ++i;
    };
    auto number = [&]() -> std::optional<qsizetype> {
        skipSpaces();
        const qsizetype start = i;
        while (i < n && raw[i].isDigit() && raw[i].unicode() < 128)
            ++i;
        bool ok = false;
        const qsizetype value = raw.mid(start, i - start).toLongLong(&ok);
        return ok ? std::optional<qsizetype>(value) : std::nullopt;
    };
    // After a length: exactly one space, then that many characters.
    auto text = [&](qsizetype length) -> std::optional<QString> {
        if (i >= n || raw[i] != u' ' || length > n - i - 1)
            return std::nullopt;
        QString t = raw.mid(i + 1, length);
        i += 1 + length;
        return t;
    };
    if (!number())
        return {};
    const auto prefixLength = number();
    if (!prefixLength)
        return {};
    if (*prefixLength > 0 && !text(*prefixLength))
        return {};
    QStringList names;
    for (skipSpaces(); i < n; skipSpaces()) {
        const auto length = number();
        if (!length || *length == 0)
            return {};
        const auto name = text(*length);
        if (!name)
            return {};
        names.push_back(*name);
    }
    return u'/' + names.join(u'/');
}

// Only a plain or Base64 password is one; "crypt" (FileZilla's master password) and other
// encodings give none. Base64 must be strict: padded, nothing outside the alphabet.
std::optional<QString> passwordOf(const std::optional<QString> &encoding, const QString &text)
{
    if (text.isEmpty())
        return std::nullopt;
    if (!encoding)
        return text;
    if (*encoding != QStringLiteral("base64"))
        return std::nullopt;
    if (text.size() % 4 != 0)
        return std::nullopt;
    const auto decoded = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    for (QChar c : text)
        if (c.unicode() > 127)
            return std::nullopt;
    if (!decoded)
        return std::nullopt;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString password = utf8(*decoded);
    if (utf8.hasError())
        return std::nullopt;
    return password;
}

// What the import keeps of a "Server" element: the text of its first direct child of each
// name below, each within its cap. A host name is at most 255 characters; names and local
// paths a few KiB; FileZilla's remote folders and Base64 passwords take more room.
enum Field { nameField, hostField, protocolField, portField, userField, remoteDirField, localDirField, pasvModeField,
             logontypeField, keyfileField, passField, fieldCount };

struct FieldSpec {
    QLatin1StringView element;
    qsizetype cap;
};

constexpr qsizetype nameCap = 4096;
const FieldSpec fields[fieldCount] = {
    {QLatin1StringView("Name"), nameCap},       {QLatin1StringView("Host"), 255},
    {QLatin1StringView("Protocol"), nameCap},   {QLatin1StringView("Port"), nameCap},
    {QLatin1StringView("User"), nameCap},       {QLatin1StringView("RemoteDir"), 2 * nameCap},
    {QLatin1StringView("LocalDir"), nameCap},   {QLatin1StringView("PasvMode"), nameCap},
    {QLatin1StringView("Logontype"), nameCap},  {QLatin1StringView("Keyfile"), nameCap},
    {QLatin1StringView("Pass"), 2 * nameCap},
};
// FileZilla nests a server in a handful of elements and folders; a few dozen folders deep is
// already no one's site list.
constexpr int depthCap = 100;

struct ServerEntry {
    QString text[fieldCount];
    bool seen[fieldCount] = {};
    std::optional<QString> passEncoding;
    int folder = -1; // the folder that holds it directly, or none
    qint64 line = 0;
};

struct FolderEntry {
    int parent = -1; // the folder that holds it directly, or none
    QString name;
    bool named = false;
};

struct Open {
    enum Kind { other, folder, server, field } kind = other;
    int index = -1; // into the folders or the servers
    Field which = nameField; // of a field
};

struct Parsed {
    QList<RemoteSite> sites;
    QList<std::optional<QString>> passwords; // one per site
};

[[noreturn]] void tooLong(QLatin1StringView element, qsizetype cap, qint64 line)
{
    throw RemoteError(L("El archivo tiene un texto demasiado largo en «%1» (línea %2): pasa de %3 caracteres.")
                          .arg(element)
                          .arg(line)
                          .arg(cap));
}

// Reads the document as a stream, keeping only the servers' fields and the folders' names, in
// the order and with the texts a document tree would give: a field's text is all the text
// inside it, a folder's name its first direct text that is not only white space.
Parsed parse(const QByteArray &bytes, const std::atomic<bool> &stop)
{
    QXmlStreamReader reader(bytes);
    reader.setNamespaceProcessing(false);
    std::vector<Open> open;
    std::vector<int> fieldsOpen; // indexes into `open` of the fields the text goes to
    std::vector<ServerEntry> servers;
    std::vector<FolderEntry> folders;
    quint32 tokens = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if ((++tokens & 0xfff) == 0 && stop.load(std::memory_order_relaxed))
            throw RemoteError(L("Se canceló la importación."));
        switch (token) {
        case QXmlStreamReader::DTD:
            // Entities expand a small file into gigabytes; FileZilla never declares any.
            if (!reader.entityDeclarations().isEmpty())
                throw RemoteError(L("El archivo declara entidades XML (línea %1); no se importa un archivo así.")
                                      .arg(reader.lineNumber()));
            break;
        case QXmlStreamReader::StartElement: {
            if (open.size() >= size_t(depthCap))
                throw RemoteError(L("El archivo anida más de %1 elementos (línea %2); no se importa un archivo así.")
                                      .arg(depthCap)
                                      .arg(reader.lineNumber()));
            const QStringView name = reader.qualifiedName();
            const Open *parent = open.empty() ? nullptr : &open.back();
            Open element;
            if (name == QLatin1StringView("Server")) {
                element.kind = Open::server;
                element.index = int(servers.size());
                ServerEntry &server = servers.emplace_back();
                server.folder = parent && parent->kind == Open::folder ? parent->index : -1;
                server.line = reader.lineNumber();
            } else if (name == QLatin1StringView("Folder")) {
                element.kind = Open::folder;
                element.index = int(folders.size());
                folders.emplace_back().parent = parent && parent->kind == Open::folder ? parent->index : -1;
            } else if (parent && parent->kind == Open::server) {
                ServerEntry &server = servers[size_t(parent->index)];
                for (int f = 0; f < fieldCount; ++f) {
                    if (name != fields[f].element || server.seen[f])
                        continue;
                    server.seen[f] = true;
                    element.kind = Open::field;
                    element.index = parent->index;
                    element.which = Field(f);
                    if (f == passField && reader.attributes().hasAttribute(QStringLiteral("encoding")))
                        server.passEncoding = reader.attributes().value(QStringLiteral("encoding")).toString();
                    fieldsOpen.push_back(int(open.size()));
                    break;
                }
            }
            open.push_back(element);
            break;
        }
        case QXmlStreamReader::EndElement:
            if (!open.empty()) {
                if (!fieldsOpen.empty() && fieldsOpen.back() == int(open.size()) - 1)
                    fieldsOpen.pop_back();
                open.pop_back();
            }
            break;
        case QXmlStreamReader::Characters: {
            // A tree drops the text nodes that are only white space.
            if (reader.isWhitespace() && !reader.isCDATA())
                break;
            const QStringView text = reader.text();
            for (int at : fieldsOpen) {
                const Open &field = open[size_t(at)];
                QString &value = servers[size_t(field.index)].text[field.which];
                if (value.size() + text.size() > fields[field.which].cap)
                    tooLong(fields[field.which].element, fields[field.which].cap, reader.lineNumber());
                value += text;
            }
            if (!open.empty() && open.back().kind == Open::folder) {
                FolderEntry &folder = folders[size_t(open.back().index)];
                if (!folder.named) {
                    folder.named = true;
                    const QStringView name = text.trimmed();
                    if (name.size() > nameCap)
                        tooLong(QLatin1StringView("Folder"), nameCap, reader.lineNumber());
                    folder.name = name.toString();
                }
            }
            break;
        }
        default:
            break;
        }
    }
    if (reader.hasError())
        throw RemoteError(
            L("El archivo no es un XML válido (línea %1): %2").arg(reader.lineNumber()).arg(reader.errorString()));

    Parsed parsed;
    for (const ServerEntry &server : servers) {
        const QString &host = server.text[hostField];
        // A server without a host is dropped before anything reaches the keyring.
        if (host.isEmpty())
            continue;
        RemoteSite site;
        site.name = server.text[nameField].isEmpty() ? host : server.text[nameField];
        site.host = host;
        const auto code = decimal(server.text[protocolField]);
        site.proto = protocolOf(code);
        const auto port = decimal(server.text[portField]);
        site.port = port && *port >= 1 && *port <= 65535 ? *port : RemoteProtocols::defaultPort(site.proto);
        site.user = server.text[userField];
        site.remotePath = fileZillaPath(server.text[remoteDirField]);
        site.localPath = server.text[localDirField];
        site.passive = server.text[pasvModeField] != QStringLiteral("MODE_ACTIVE");
        if (code == 1 && decimal(server.text[logontypeField]) == 5) {
            site.auth = RemoteAuth::key;
            site.keyPath = server.text[keyfileField];
        }
        QStringList names;
        for (int f = server.folder; f >= 0; f = folders[size_t(f)].parent)
            if (!folders[size_t(f)].name.isEmpty())
                names.prepend(folders[size_t(f)].name);
        site.group = names.join(QStringLiteral(" / "));
        if (site.group.size() > nameCap)
            tooLong(QLatin1StringView("Folder"), nameCap, server.line);
        parsed.passwords.push_back(server.seen[passField] ? passwordOf(server.passEncoding, server.text[passField])
                                                          : std::nullopt);
        parsed.sites.push_back(std::move(site));
    }
    return parsed;
}

} // namespace

RemoteSiteStore::Imported RemoteSiteStore::readFileZilla(const QString &path, const QList<RemoteSite> &besides)
{
    static const std::atomic<bool> never{false};
    return readFileZilla(path, besides, never);
}

RemoteSiteStore::Imported RemoteSiteStore::readFileZilla(const QString &path, const QList<RemoteSite> &besides,
                                                         const std::atomic<bool> &stop)
{
    // Only a regular file within the limit: a pipe would never end the read.
    const SafeFile::ReadResult read = SafeFile::readSettled(path, OwnFiles::maxConfigSize);
    switch (read.status) {
    case SafeFile::ReadStatus::ok:
        break;
    case SafeFile::ReadStatus::notRegular:
        throw RemoteError(L("%1 no es un archivo común.").arg(LiteralText::isolatedLine(path)));
    case SafeFile::ReadStatus::tooLarge:
        throw RemoteError(L("%1 pesa más de %2.").arg(LiteralText::isolatedLine(path), ByteSize::text(OwnFiles::maxConfigSize)));
    case SafeFile::ReadStatus::missing:
    case SafeFile::ReadStatus::unreadable:
    case SafeFile::ReadStatus::changing:
        throw RemoteError(L("No se pudo leer el archivo: ") + FileOperations::errorText(read.error ? read.error : EIO));
    }
    Parsed parsed = parse(read.bytes, stop);
    // The store would not write a list it could not read back; better refused here, before
    // any password is kept.
    if (!parsed.sites.isEmpty() && encode(besides + parsed.sites).size() > OwnFiles::maxConfigSize)
        throw RemoteError(L("Con estos %1 servidores la lista de sitios pasaría de %2, más de lo que el programa "
                            "puede guardar; no se importó ninguno.")
                              .arg(parsed.sites.size())
                              .arg(ByteSize::text(OwnFiles::maxConfigSize)));
    Imported imported;
    imported.passwordsNotKept =
        keepPasswords(parsed.sites, parsed.passwords, [&stop] { return stop.load(std::memory_order_relaxed); });
    imported.sites = std::move(parsed.sites);
    return imported;
}

int RemoteSiteStore::keepPasswords(const QList<RemoteSite> &sites, const QList<std::optional<QString>> &passwords,
                                   const std::function<bool()> &stopped)
{
    // A keyring that asks for each password, or none at all: after its first refusal no
    // other is asked, and the user is told how many were not kept.
    QStringList kept;
    auto cancelled = [&] {
        for (const QString &account : kept)
            Keychain::set(std::nullopt, account);
        return RemoteError(L("Se canceló la importación."));
    };
    int notKept = 0;
    bool refused = false;
    for (qsizetype i = 0; i < sites.size(); ++i) {
        if (stopped())
            throw cancelled();
        if (i >= passwords.size() || !passwords[i] || passwords[i]->isEmpty())
            continue;
        // The one refused stays for this session only: not kept in the keyring, as counted.
        if (!refused && !Keychain::set(passwords[i], sites[i].keychainAccount()))
            refused = true;
        if (refused)
            ++notKept;
        else
            kept << sites[i].keychainAccount();
    }
    // Stopped as the last one went in: the sites will not land.
    if (stopped())
        throw cancelled();
    return notKept;
}

QString RemoteSiteStore::importedMessage(int added, int passwordsNotKept)
{
    if (passwordsNotKept == 0)
        return L("Se importaron %1 servidores (con sus contraseñas, si estaban guardadas).").arg(added);
    if (passwordsNotKept == 1)
        return L("Se importaron %1 servidores, pero 1 contraseña no se guardó: el llavero del sistema no la aceptó o "
                 "no está disponible. Se va a pedir al conectar.")
            .arg(added);
    return L("Se importaron %1 servidores, pero %2 contraseñas no se guardaron: el llavero del sistema no las aceptó "
             "o no está disponible. Se van a pedir al conectar.")
        .arg(added)
        .arg(passwordsNotKept);
}

int RemoteSiteStore::importFileZilla(const QString &path)
{
    const QList<RemoteSite> sites = readFileZilla(path, sites_).sites;
    add(sites);
    return int(sites.size());
}

void RemoteSiteStore::importFileZillaInBackground(const QString &path, ImportDone done)
{
    // The keyring's calls block on its service, a few milliseconds each: thousands of servers
    // would hold the window for seconds. Its own queue: a quit waits for the writes, not this.
    importQueue_.async([path, besides = sites_, stop = importStop_, done = std::move(done),
                        self = QPointer<RemoteSiteStore>(this)] {
        std::optional<Imported> imported;
        std::optional<QString> error;
        try {
            imported = readFileZilla(path, besides, *stop);
        } catch (const RemoteError &e) {
            error = e.message();
        }
        MainQueue::async([imported = std::move(imported), error = std::move(error), done, self] {
            if (imported && self) {
                self->add(imported->sites);
                done(int(imported->sites.size()), imported->passwordsNotKept, error);
                return;
            }
            // The store went after the passwords went in: its sites never land, nor do they.
            if (imported) {
                for (const RemoteSite &site : imported->sites)
                    Keychain::set(std::nullopt, site.keychainAccount());
            }
            done(0, 0, error);
        });
    });
}

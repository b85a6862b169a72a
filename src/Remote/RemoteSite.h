#pragma once
// One configured remote server: how to reach it, which folders it maps, a few presentation
// settings. Passwords are never part of it: they live in the keyring under keychainAccount().
// Also the site id text, and the one validation of host, user and port that every connection
// (SFTP, FTP, quick connect) passes before anything reaches a child process or a library.
#include <QJsonObject>
#include <QString>
#include <QUuid>

#include <optional>

enum class RemoteProtocol { sftp, ftp, ftps, ftpsImplicit };
enum class RemoteAuth { password, key, agent };

namespace RemoteProtocols {
// In picker order.
inline constexpr RemoteProtocol allCases[] = {RemoteProtocol::sftp, RemoteProtocol::ftp, RemoteProtocol::ftps,
                                              RemoteProtocol::ftpsImplicit};
QString rawValue(RemoteProtocol p);
std::optional<RemoteProtocol> fromRawValue(const QString &raw);
QString label(RemoteProtocol p);
int defaultPort(RemoteProtocol p);
}

namespace RemoteAuths {
inline constexpr RemoteAuth allCases[] = {RemoteAuth::password, RemoteAuth::key, RemoteAuth::agent};
QString rawValue(RemoteAuth a);
std::optional<RemoteAuth> fromRawValue(const QString &raw);
QString label(RemoteAuth a);
}

// A site id as text: upper case, without braces ("3F2504E0-4F89-11D3-9A0C-0305E82C3301"), for
// "sites.json", keychain accounts, cache folders and queue labels.
QString siteIDText(const QUuid &id);
// Reads a site id written in either case, with or without braces; none when it is no UUID.
std::optional<QUuid> parseSiteID(const QString &text);

// The validation messages; each check answers an empty text when the value is fine.
namespace RemoteValidation {
// Not empty, not starting with "-", only ASCII letters, digits, ".", "-", "_" and ":".
QString hostError(const QString &host);
// No leading "-", no white space or control characters (empty is fine: no user).
QString userError(const QString &user);
// 1 to 65535.
QString portError(qint64 port);
}

struct RemoteSite {
    QUuid id;
    QString name;
    QString group;
    RemoteProtocol proto = RemoteProtocol::sftp;
    QString host;
    int port = 22;
    QString user;
    RemoteAuth auth = RemoteAuth::password;
    QString keyPath;
    QString remotePath;
    QString localPath;
    bool passive = true;
    bool ignoreCertificate = false;
    bool savePassword = true;
    QString colorHex;
    QString notes;
    QString webURL;
    bool autoUploadLocal = false;

    // A new site: fresh id, name "Nuevo servidor", SFTP on port 22, password login.
    RemoteSite();

    // "user@host" with ":port" only when the port is not the protocol's default.
    QString label() const;
    // "site." + the upper-case id: where the password is kept.
    QString keychainAccount() const;
    // The first problem of host, user and port, or an empty text.
    QString validationError() const;

    // All 18 keys, always.
    QJsonObject toJson() const;
    // Strict: a key of the wrong JSON type, an unknown protocol or login kind, or an id that is
    // no UUID fails the whole site (none). Missing keys and nulls take their defaults.
    static std::optional<RemoteSite> fromJson(const QJsonObject &object);

    // Texts compare by canonical equivalence.
    friend bool operator==(const RemoteSite &a, const RemoteSite &b);
};

size_t qHash(const RemoteSite &site, size_t seed = 0);

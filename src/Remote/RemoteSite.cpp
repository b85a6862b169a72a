/*
 * Turns a remote site into the forms the rest of the program needs: display text, a keychain
 * account name, JSON and back, a hash and a validation message. The stored names of the two enums
 * and the site id text are the shared base, since the JSON, the hash and the keychain account are
 * built from them. Reading starts from a default site and lets a small decoder overwrite the
 * fields whose keys are present, while one flag gathers failures until the end. Validation is a
 * separate step that decoding does not run, so a site with an empty host still loads.
 */
#include "Remote/RemoteSite.h"

#include "Platform/Localization.h"
#include "Platform/RawValue.h"

#include <QHash>
#include <QJsonValue>

#include <cmath>

namespace RemoteProtocols {

// These strings are what toJson() stores, so changing one makes fromJson() reject sites saved
// before, and the store's decoder drops the whole list when one site fails. The empty text at the
// end is reached only by a value outside the enumerators.
QString rawValue(RemoteProtocol p)
{
    switch (p) {
    case RemoteProtocol::sftp: return QStringLiteral("sftp");
    case RemoteProtocol::ftp: return QStringLiteral("ftp");
    case RemoteProtocol::ftps: return QStringLiteral("ftps");
    case RemoteProtocol::ftpsImplicit: return QStringLiteral("ftpsImplicit");
    }
    return {};
}

// The lookup runs over allCases with rawValue() as the only spelling table, so a new protocol must
// be added to both or its saved sites will not read back.
std::optional<RemoteProtocol> fromRawValue(const QString &raw)
{
    return caseForRawValue(allCases, raw, [](RemoteProtocol p) { return rawValue(p); });
}

QString label(RemoteProtocol p)
{
    switch (p) {
    case RemoteProtocol::sftp: return L("SFTP (SSH)");
    case RemoteProtocol::ftp: return QStringLiteral("FTP");
    case RemoteProtocol::ftps: return L("FTPS explícito (TLS)");
    case RemoteProtocol::ftpsImplicit: return L("FTPS implícito");
    }
    return {};
}

// Explicit FTPS shares 21 with plain FTP because TLS is negotiated on the ordinary control
// connection, while implicit FTPS expects TLS from the first byte on 990. RemoteSite::label() and
// fromJson() both rely on these numbers.
int defaultPort(RemoteProtocol p)
{
    switch (p) {
    case RemoteProtocol::sftp: return 22;
    case RemoteProtocol::ftp:
    case RemoteProtocol::ftps: return 21;
    case RemoteProtocol::ftpsImplicit: return 990;
    }
    return 22;
}

}

namespace RemoteAuths {

QString rawValue(RemoteAuth a)
{
    switch (a) {
    case RemoteAuth::password: return QStringLiteral("password");
    case RemoteAuth::key: return QStringLiteral("key");
    case RemoteAuth::agent: return QStringLiteral("agent");
    }
    return {};
}

std::optional<RemoteAuth> fromRawValue(const QString &raw)
{
    return caseForRawValue(allCases, raw, [](RemoteAuth a) { return rawValue(a); });
}

QString label(RemoteAuth a)
{
    switch (a) {
    case RemoteAuth::password: return L("Contraseña");
    case RemoteAuth::key: return L("Clave privada");
    case RemoteAuth::agent: return L("Agente SSH / ~/.ssh/config");
    }
    return {};
}

}

// QUuid writes lower case, so the upper-casing is what fixes the spelling. Keychain account names
// are built from this text: another spelling would no longer match the passwords already stored.
QString siteIDText(const QUuid &id)
{
    return id.toString(QUuid::WithoutBraces).toUpper();
}

std::optional<QUuid> parseSiteID(const QString &text)
{
    const QUuid id = QUuid::fromString(text);
    // A null QUuid is the answer both for text that does not parse and for the nil id itself.
    // Comparing with the written-out nil id tells them apart, so that one text is accepted and
    // "abc" is not.
    if (id.isNull() && text.compare(QStringLiteral("00000000-0000-0000-0000-000000000000")) != 0)
        return std::nullopt;
    return id;
}

namespace RemoteValidation {

QString hostError(const QString &host)
{
    // An empty host has to fail here, because the loop below has no characters to refuse. A
    // leading "-" could be taken for an option on a command line.
    bool ok = !host.isEmpty() && !host.startsWith(u'-');
    for (QChar c : host) {
        const char16_t u = c.unicode();
        // Written as ASCII ranges because QChar::isLetter() would also admit letters such as "ñ".
        // The colon lets IPv6 addresses like "::1" through, but "[::1]" fails on its brackets.
        const bool allowed = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '.'
                             || u == '-' || u == '_' || u == ':';
        ok = ok && allowed;
    }
    return ok ? QString()
              : L("El nombre del servidor no es válido: usá letras, números, puntos y guiones, o una dirección IP.");
}

QString userError(const QString &user)
{
    // An empty user passes: it has no leading "-" and the loop never runs.
    bool ok = !user.startsWith(u'-');
    for (QChar c : user)
        ok = ok && !c.isSpace() && c.category() != QChar::Other_Control;
    return ok ? QString() : L("El nombre de usuario no es válido.");
}

QString portError(qint64 port)
{
    return port >= 1 && port <= 65535 ? QString() : L("El puerto tiene que estar entre 1 y 65535.");
}

}

RemoteSite::RemoteSite() : id(QUuid::createUuid()), name(L("Nuevo servidor")) {}

// With SFTP, user "ana", host "srv" and port 2222 this gives "ana@srv:2222". Port 22 gives
// "ana@srv", and port 21 is shown because it is not the default of SFTP.
QString RemoteSite::label() const
{
    QString text;
    if (!user.isEmpty())
        text = user + u'@';
    text += host;
    if (port != RemoteProtocols::defaultPort(proto))
        text += u':' + QString::number(port);
    return text;
}

QString RemoteSite::keychainAccount() const
{
    return QStringLiteral("site.") + siteIDText(id);
}

// Checks run in the order host, user, port and stop at the first message, so a new site, whose
// host is empty, reports the host.
QString RemoteSite::validationError() const
{
    QString error = RemoteValidation::hostError(host);
    if (error.isEmpty())
        error = RemoteValidation::userError(user);
    if (error.isEmpty())
        error = RemoteValidation::portError(port);
    return error;
}

QJsonObject RemoteSite::toJson() const
{
    QJsonObject o;
    o.insert(QStringLiteral("id"), siteIDText(id));
    o.insert(QStringLiteral("name"), name);
    o.insert(QStringLiteral("group"), group);
    o.insert(QStringLiteral("proto"), RemoteProtocols::rawValue(proto));
    o.insert(QStringLiteral("host"), host);
    o.insert(QStringLiteral("port"), port);
    o.insert(QStringLiteral("user"), user);
    o.insert(QStringLiteral("auth"), RemoteAuths::rawValue(auth));
    o.insert(QStringLiteral("keyPath"), keyPath);
    o.insert(QStringLiteral("remotePath"), remotePath);
    o.insert(QStringLiteral("localPath"), localPath);
    o.insert(QStringLiteral("passive"), passive);
    o.insert(QStringLiteral("ignoreCertificate"), ignoreCertificate);
    o.insert(QStringLiteral("savePassword"), savePassword);
    o.insert(QStringLiteral("colorHex"), colorHex);
    o.insert(QStringLiteral("notes"), notes);
    o.insert(QStringLiteral("webURL"), webURL);
    o.insert(QStringLiteral("autoUploadLocal"), autoUploadLocal);
    return o;
}

namespace {

// Reads one key: missing or null keeps `field`; a value of another type fails.
class Decoder
{
public:
    explicit Decoder(const QJsonObject &o) : o_(o) {}
    // Once false it stays false. The readers carry on after a failure and leave the field as it
    // was, so the caller must test this after the last read and before using any field.
    bool ok = true;

    std::optional<QJsonValue> value(const char *key)
    {
        const QJsonValue v = o_.value(QLatin1String(key));
        if (v.isUndefined() || v.isNull())
            return std::nullopt;
        return v;
    }
    void text(const char *key, QString &field)
    {
        if (auto v = value(key)) {
            if (v->isString())
                field = v->toString();
            else
                ok = false;
        }
    }
    void flag(const char *key, bool &field)
    {
        if (auto v = value(key)) {
            if (v->isBool())
                field = v->toBool();
            else
                ok = false;
        }
    }
    void integer(const char *key, int &field)
    {
        if (auto v = value(key)) {
            const double d = v->toDouble();
            // A number with a fraction, or one no int holds, is of the wrong type.
            if (v->isDouble() && std::isfinite(d) && d == std::trunc(d) && d >= INT_MIN && d <= INT_MAX)
                field = int(d);
            else
                ok = false;
        }
    }
    template <class Enum, class Parse>
    void choice(const char *key, Enum &field, Parse parse)
    {
        QString raw;
        bool present = false;
        if (auto v = value(key)) {
            present = true;
            if (!v->isString()) {
                ok = false;
                return;
            }
            raw = v->toString();
        }
        // A missing key leaves here, before parsing, since the empty raw text would otherwise
        // count as an unknown case and fail the site.
        if (!present)
            return;
        if (auto c = parse(raw))
            field = *c;
        else
            ok = false;
    }

private:
    // Held by reference, so the JSON object must outlive the decoder.
    const QJsonObject &o_;
};

} // namespace

std::optional<RemoteSite> RemoteSite::fromJson(const QJsonObject &object)
{
    RemoteSite s;
    s.name = L("Servidor");
    Decoder d(object);
    // A missing or null id keeps the random one from the constructor, so decoding the same object
    // twice then gives two different sites.
    if (auto v = d.value("id")) {
        if (!v->isString())
            return std::nullopt;
        auto parsed = parseSiteID(v->toString());
        if (!parsed)
            return std::nullopt;
        s.id = *parsed;
    }
    d.text("name", s.name);
    d.text("group", s.group);
    d.choice("proto", s.proto, RemoteProtocols::fromRawValue);
    // Must stay between reading the protocol and reading the port: a site with "ftpsImplicit" and
    // no port gets 990 instead of the struct's 22, and a stored port still overrides it.
    s.port = RemoteProtocols::defaultPort(s.proto);
    d.integer("port", s.port);
    d.text("host", s.host);
    d.text("user", s.user);
    d.choice("auth", s.auth, RemoteAuths::fromRawValue);
    d.text("keyPath", s.keyPath);
    d.text("remotePath", s.remotePath);
    d.text("localPath", s.localPath);
    d.flag("passive", s.passive);
    d.flag("ignoreCertificate", s.ignoreCertificate);
    d.flag("savePassword", s.savePassword);
    d.text("colorHex", s.colorHex);
    d.text("notes", s.notes);
    d.text("webURL", s.webURL);
    d.flag("autoUploadLocal", s.autoUploadLocal);
    if (!d.ok)
        return std::nullopt;
    return s;
}

namespace {
// Decomposes the text so that "é" as one code point and "e" followed by a combining accent become
// the same string. Equality and hash both go through it.
QString canonical(const QString &s)
{
    return s.normalized(QString::NormalizationForm_D);
}
}

bool operator==(const RemoteSite &a, const RemoteSite &b)
{
    // The plain comparison comes first and spares identical texts the cost of normalizing.
    auto same = [](const QString &x, const QString &y) { return x == y || canonical(x) == canonical(y); };
    return a.id == b.id && same(a.name, b.name) && same(a.group, b.group) && a.proto == b.proto
           && same(a.host, b.host) && a.port == b.port && same(a.user, b.user) && a.auth == b.auth
           && same(a.keyPath, b.keyPath) && same(a.remotePath, b.remotePath) && same(a.localPath, b.localPath)
           && a.passive == b.passive && a.ignoreCertificate == b.ignoreCertificate
           && a.savePassword == b.savePassword && same(a.colorHex, b.colorHex) && same(a.notes, b.notes)
           && same(a.webURL, b.webURL) && a.autoUploadLocal == b.autoUploadLocal;
}

// Equal sites must hash alike, so texts are hashed in canonical form, never as stored. A field
// added here must also be compared in operator==, or two equal sites could land in different
// buckets of a QHash or QSet.
size_t qHash(const RemoteSite &s, size_t seed)
{
    QtPrivate::QHashCombine combine;
    seed = combine(seed, s.id);
    for (const QString *t : {&s.name, &s.group})
        seed = combine(seed, canonical(*t));
    seed = combine(seed, RemoteProtocols::rawValue(s.proto));
    seed = combine(seed, canonical(s.host));
    seed = combine(seed, s.port);
    seed = combine(seed, canonical(s.user));
    seed = combine(seed, RemoteAuths::rawValue(s.auth));
    for (const QString *t : {&s.keyPath, &s.remotePath, &s.localPath})
        seed = combine(seed, canonical(*t));
    for (bool b : {s.passive, s.ignoreCertificate, s.savePassword})
        seed = combine(seed, b);
    for (const QString *t : {&s.colorHex, &s.notes, &s.webURL})
        seed = combine(seed, canonical(*t));
    return combine(seed, s.autoUploadLocal);
}

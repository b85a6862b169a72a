// Site records: defaults, JSON decoding, labels, ids and the validation every connection uses.
#include <gtest/gtest.h>

#include <QJsonDocument>

#include "Remote/RemoteSite.h"

namespace {

// Pins down how a RemoteSite is read from JSON, written back, labelled and checked for validity.
// The decoding cases go through decode, which parses a literal and passes its top-level object to
// RemoteSite::fromJson, where an empty optional means the record was refused. The other tests fill
// a RemoteSite directly, and tables pair inputs with the expected result.
std::optional<RemoteSite> decode(const char *json)
{
    // A literal that does not parse gives a null document whose object() is empty, so a typo in a
    // test literal would decode like {} and not count as a refusal.
    return RemoteSite::fromJson(QJsonDocument::fromJson(json).object());
}

TEST(RemoteSite, DecodesMissingKeysToDefaultsAndRefusesWrongTypes)
{
    const auto empty = decode("{}");
    ASSERT_TRUE(empty);
    EXPECT_FALSE(empty->id.isNull());
    // Not the name of a freshly constructed RemoteSite, which the next test expects to be "Nuevo
    // servidor".
    EXPECT_EQ(empty->name, QStringLiteral("Servidor"));
    EXPECT_EQ(empty->proto, RemoteProtocol::sftp);
    EXPECT_EQ(empty->port, 22);
    EXPECT_EQ(empty->auth, RemoteAuth::password);
    EXPECT_TRUE(empty->passive);
    EXPECT_TRUE(empty->savePassword);
    EXPECT_FALSE(empty->ignoreCertificate);
    EXPECT_FALSE(empty->autoUploadLocal);
    EXPECT_TRUE(empty->host.isEmpty() && empty->user.isEmpty() && empty->group.isEmpty());

    const struct {
        const char *json;
        bool ok;
        // Compared only where ok is true; refused rows hold 0 as filler. Without a usable port the
        // protocol decides: ftpsImplicit gives 990. In the last row "Port" is not the key "port",
        // so it is ignored and sftp's 22 remains.
        int port;
    } cases[] = {
        {R"({"proto":"ftpsImplicit"})", true, 990},
        {R"({"proto":"ftp","port":2121})", true, 2121},
        {R"({"proto":"ftp","port":null})", true, 21}, // null counts as missing
        {R"({"port":2121.0})", true, 2121},
        {R"({"port":21.5})", false, 0},
        {R"({"port":"22"})", false, 0},
        {R"({"proto":"scp"})", false, 0},
        {R"({"proto":"SFTP"})", false, 0}, // raw values are matched exactly
        {R"({"auth":"token"})", false, 0},
        {R"({"id":"not-a-uuid"})", false, 0},
        {R"({"id":7})", false, 0},
        {R"({"passive":"yes"})", false, 0},
        {R"({"name":5})", false, 0},
        {R"({"Port":"ignored","extra":[1]})", true, 22},
    };
    for (const auto &c : cases) {
        const auto site = decode(c.json);
        EXPECT_EQ(site.has_value(), c.ok) << c.json;
        // A failed EXPECT does not leave the loop, so the optional is tested again before it is
        // dereferenced.
        if (site && c.ok) {
            EXPECT_EQ(site->port, c.port) << c.json;
        }
    }
    // Ids are read in either case and written in upper case.
    const auto lower = decode(R"({"id":"3f2504e0-4f89-11d3-9a0c-0305e82c3301"})");
    ASSERT_TRUE(lower);
    EXPECT_EQ(lower->toJson().value("id").toString(), QStringLiteral("3F2504E0-4F89-11D3-9A0C-0305E82C3301"));
    // The account name is built from the upper-case id, so the case in which an id was stored does
    // not change it.
    EXPECT_EQ(lower->keychainAccount(), QStringLiteral("site.3F2504E0-4F89-11D3-9A0C-0305E82C3301"));
}

TEST(RemoteSite, EncodesEveryFieldAndReadsItBack)
{
    RemoteSite s;
    EXPECT_EQ(s.name, QStringLiteral("Nuevo servidor"));
    s.group = QStringLiteral("Clientes / Web");
    s.proto = RemoteProtocol::ftps;
    s.host = QStringLiteral("example.org");
    s.port = 2121;
    s.user = QStringLiteral("ana");
    s.auth = RemoteAuth::agent;
    s.keyPath = QStringLiteral("~/.ssh/id");
    s.remotePath = QStringLiteral("/srv/www");
    s.localPath = QStringLiteral("~/web");
    // Each flag is the opposite of what an empty record decodes to, so one lost on the way through
    // JSON breaks the comparison below.
    s.passive = false;
    s.ignoreCertificate = true;
    s.savePassword = false;
    s.colorHex = QStringLiteral("FF0000");
    s.notes = QStringLiteral("notas");
    s.webURL = QStringLiteral("https://example.org/");
    s.autoUploadLocal = true;
    const QJsonObject json = s.toJson();
    // The sixteen fields set above plus id and name. A new key changes this count, and its field
    // should then be set above too.
    EXPECT_EQ(json.size(), 18);
    EXPECT_EQ(json.value("proto").toString(), QStringLiteral("ftps"));
    EXPECT_EQ(json.value("auth").toString(), QStringLiteral("agent"));
    const auto back = RemoteSite::fromJson(json);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, s);
    EXPECT_EQ(qHash(*back), qHash(s));
    // Texts compare by canonical equivalence: a precomposed and a decomposed "é" are equal.
    RemoteSite composed = s, decomposed = s;
    composed.name = QStringLiteral("Caf\u00e9");
    decomposed.name = QStringLiteral("Cafe\u0301");
    EXPECT_EQ(composed, decomposed);
    // Values that compare equal must hash alike, or hashed containers would miss them. The two
    // names have 4 and 5 code units, so hashing the raw text would tell them apart.
    EXPECT_EQ(qHash(composed), qHash(decomposed));
    decomposed.port = 2122;
    EXPECT_FALSE(composed == decomposed);
}

// A label is user@host:port without the empty user and without the protocol's own port. Port 21 is
// dropped for ftp but shown for ftpsImplicit, whose default is 990.
TEST(RemoteSite, LabelsShowThePortOnlyWhenItIsNotTheDefault)
{
    const struct {
        RemoteProtocol proto;
        const char *user;
        int port;
        const char *label;
    } cases[] = {
        {RemoteProtocol::ftp, "", 2121, "h:2121"},
        {RemoteProtocol::ftp, "", 21, "h"},
        {RemoteProtocol::ftpsImplicit, "", 990, "h"},
        {RemoteProtocol::ftpsImplicit, "", 21, "h:21"},
        {RemoteProtocol::sftp, "ana", 22, "ana@h"},
    };
    for (const auto &c : cases) {
        RemoteSite s;
        s.host = QStringLiteral("h");
        s.proto = c.proto;
        s.user = QString::fromLatin1(c.user);
        s.port = c.port;
        EXPECT_EQ(s.label(), QString::fromLatin1(c.label));
    }
    EXPECT_EQ(RemoteProtocols::label(RemoteProtocol::ftp), QStringLiteral("FTP"));
    EXPECT_EQ(RemoteProtocols::label(RemoteProtocol::ftpsImplicit), QStringLiteral("FTPS implícito"));
    EXPECT_EQ(RemoteAuths::label(RemoteAuth::agent), QStringLiteral("Agente SSH / ~/.ssh/config"));
}

TEST(RemoteSite, ValidationRefusesWhatCouldBecomeAnOption)
{
    const QString badHost =
        QStringLiteral("El nombre del servidor no es válido: usá letras, números, puntos y guiones, o una dirección IP.");
    const QString badUser = QStringLiteral("El nombre de usuario no es válido.");
    const QString badPort = QStringLiteral("El puerto tiene que estar entre 1 y 65535.");
    const struct {
        const char *host;
        const char *user;
        int port;
        // Empty for an accepted site. Each refused row has a single bad part, so the table does
        // not fix which error wins when several apply. The user may be empty but the host may not,
        // and ports 1 and 65535 pass while 0 and 65536 fail.
        QString error;
    } cases[] = {
        {"example.org", "ana", 22, {}},
        {"192.168.0.10", "", 1, {}},
        {"::1", "web_user.1", 65535, {}},
        {"my_host-2", "ana maría", 22, badUser},
        {"", "ana", 22, badHost},
        {"-oProxyCommand=touch /tmp/x", "ana", 22, badHost},
        {"host name", "ana", 22, badHost},
        {"host;rm", "ana", 22, badHost},
        {"[::1]", "ana", 22, badHost},
        {"host", "-oProxyCommand=x", 22, badUser},
        {"host", "ana\tx", 22, badUser},
        {"host", "ana\x01", 22, badUser},
        {"host", "ana", 0, badPort},
        {"host", "ana", 65536, badPort},
    };
    for (const auto &c : cases) {
        RemoteSite s;
        s.host = QString::fromUtf8(c.host);
        s.user = QString::fromUtf8(c.user);
        s.port = c.port;
        EXPECT_EQ(s.validationError(), c.error) << c.host << " / " << c.user << " / " << c.port;
    }
    // The host check can also be called alone. An é is refused, although the message speaks of
    // letters.
    EXPECT_EQ(RemoteValidation::hostError(QStringLiteral("h\u00e9")), badHost);
}

}

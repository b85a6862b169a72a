// Quick connection: the site a typed address describes, and what is stored and opened.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "App/RemoteCommands.h"
#include "Remote/RemoteSiteStore.h"
#include "App/CommandServices.h"
#include "support/EventLoop.h"
#include "support/TestEnvironment.h"

using TestSupport::ScriptedAlerts;

namespace {

TEST(QuickConnectTest, AddressesMakeSites)
{
    struct Case {
        QString address;
        RemoteProtocol proto;
        QString user, host;
        int port;
        QString folder;
    };
    const Case cases[] = {
        {"ftp://ana@example.org:2121/www/site", RemoteProtocol::ftp, "ana", "example.org", 2121, "/www/site"},
        {"  example.org ", RemoteProtocol::sftp, "", "example.org", 22, ""},
        {"FTPSI://h", RemoteProtocol::ftpsImplicit, "", "h", 990, ""},
        {"ftps://h", RemoteProtocol::ftps, "", "h", 21, ""},
        {"gopher://h", RemoteProtocol::sftp, "", "h", 22, ""},
        {"h:abc", RemoteProtocol::sftp, "", "h:abc", 22, ""},
        {"h/a:99", RemoteProtocol::sftp, "", "h", 22, "/a:99"},
        {"a@b@h:+2222", RemoteProtocol::sftp, "a@b", "h", 2222, ""},
        {"h:", RemoteProtocol::sftp, "", "h:", 22, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.address.toStdString());
        const auto site = RemoteCommands::quickSite(c.address);
        ASSERT_TRUE(site.has_value());
        EXPECT_EQ(site->proto, c.proto);
        EXPECT_EQ(site->user, c.user);
        EXPECT_EQ(site->host, c.host);
        EXPECT_EQ(site->name, c.host);
        EXPECT_EQ(site->port, c.port);
        EXPECT_EQ(site->remotePath, c.folder);
        EXPECT_EQ(site->auth, c.proto == RemoteProtocol::sftp ? RemoteAuth::agent : RemoteAuth::password);
        EXPECT_FALSE(site->savePassword);
    }
    for (const QString address : {"ana@", "ana@:22", "ftp://", ":22/x"})
        EXPECT_FALSE(RemoteCommands::quickSite(address).has_value()) << address.toStdString();
}

TEST(QuickConnectTest, StoresAndOpensValidAddressesOnly)
{
    QTemporaryDir dir;
    RemoteSiteStore store(dir.filePath("sites.json"));
    std::vector<QUuid> opened;
    CommandServices::shared().openSite = [&](const QUuid &id) { opened.push_back(id); };

    {
        ScriptedAlerts script;
        script.answer(0, "ftp://ana@example.org:2121/www");
        RemoteCommands::quickConnect(store);
        ASSERT_EQ(script.asked().size(), 1u);
        EXPECT_EQ(script.asked()[0].title, QStringLiteral("Conexión rápida"));
        EXPECT_EQ(script.asked()[0].message,
                  QStringLiteral("sftp://usuario@servidor:22/ruta  ·  ftp://usuario@servidor  ·  ftps://…"));
    }
    TestSupport::flushEvents();
    ASSERT_EQ(store.sites().size(), 1);
    EXPECT_EQ(opened, std::vector<QUuid>{store.sites()[0].id});

    // Addresses that would reach ssh as options, a bad port, an empty host or a cancelled
    // question store nothing.
    struct Refused {
        QString address;
        QString message; // empty: nothing shown
    };
    const Refused refused[] = {
        {"-oProxyCommand=x", "El nombre del servidor no es válido: usá letras, números, puntos y guiones, o una dirección IP."},
        {"-l@h", "El nombre de usuario no es válido."},
        {"h:70000", "El puerto tiene que estar entre 1 y 65535."},
        {"h:0", "El puerto tiene que estar entre 1 y 65535."},
        {"ana@", ""},
        {"   ", ""},
    };
    for (const Refused &r : refused) {
        SCOPED_TRACE(r.address.toStdString());
        ScriptedAlerts script;
        script.answer(0, r.address);
        if (!r.message.isEmpty())
            script.answer(0);
        RemoteCommands::quickConnect(store);
        ASSERT_EQ(script.asked().size(), r.message.isEmpty() ? 1u : 2u);
        if (!r.message.isEmpty()) {
            EXPECT_EQ(script.asked()[1].title, QStringLiteral("Dirección no válida"));
            EXPECT_EQ(script.asked()[1].message, r.message);
        }
    }
    {
        ScriptedAlerts script;
        script.answer(1); // Cancelar
        RemoteCommands::quickConnect(store);
    }
    TestSupport::flushEvents();
    EXPECT_EQ(store.sites().size(), 1);
    EXPECT_EQ(opened.size(), 1u);
    CommandServices::shared().openSite = nullptr;
}

}

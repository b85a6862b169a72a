// The site manager's record: loading, saving with the keyring, the protocol rule and the
// connection test with a temporary client.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "Platform/Keychain.h"
#include "Remote/FTPClient.h"
#include "Remote/RemoteSiteStore.h"
#include "Remote/SFTPClient.h"
#include "Remote/SiteManagerModel.h"
#include "support/EventLoop.h"
#include "support/MemoryFileSystem.h"
#include "support/TestEnvironment.h"

namespace {

class SiteManagerModelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        model.setDisconnect([this](const QUuid &id) { disconnected << id; });
    }
    void TearDown() override
    {
        for (const RemoteSite &s : store.sites())
            Keychain::set(std::nullopt, s.keychainAccount());
        Keychain::set(std::nullopt, model.draft().keychainAccount());
    }
    RemoteSite stored(const QString &name, const QString &password = {})
    {
        RemoteSite s;
        s.name = name;
        s.host = QStringLiteral("example.org");
        store.save(s);
        Keychain::set(password, s.keychainAccount());
        return s;
    }
    void runTest()
    {
        model.test();
        ASSERT_TRUE(model.testing());
        ASSERT_TRUE(TestSupport::waitUntil([&] { return !model.testing(); }));
    }

    QTemporaryDir dir;
    RemoteSiteStore store{dir.filePath(QStringLiteral("sites.json"))};
    SiteManagerModel model{store};
    QList<QUuid> disconnected;
};

TEST_F(SiteManagerModelTest, LoadsTheSelectedSiteWithItsPasswordAndStartsNewOnes)
{
    EXPECT_FALSE(model.dirty());
    const RemoteSite web = stored(QStringLiteral("Web"), QStringLiteral("pw"));
    model.setSelectedID(web.id);
    model.loadSelected();
    EXPECT_EQ(model.draft(), web);
    EXPECT_EQ(model.password(), QStringLiteral("pw"));
    EXPECT_FALSE(model.dirty());

    model.edit([](RemoteSite &d) { d.user = QStringLiteral("ana"); });
    EXPECT_TRUE(model.dirty());
    model.setSelectedID(QUuid::createUuid());
    model.loadSelected();
    EXPECT_EQ(model.draft().user, QStringLiteral("ana")) << "a vanished site changes nothing";
    EXPECT_TRUE(model.dirty());

    model.newSite();
    EXPECT_FALSE(model.selectedID());
    EXPECT_EQ(model.draft().name, QStringLiteral("Nuevo servidor"));
    EXPECT_EQ(model.password(), QString());
    EXPECT_TRUE(model.dirty());
}

TEST_F(SiteManagerModelTest, SavesTheRecordAndItsPasswordAndDisconnects)
{
    const struct {
        const char *what;
        QString name;
        RemoteAuth auth;
        bool savePassword;
        QString password;
        QString storedName;
        std::optional<QString> keychain;
    } cases[] = {
        {"blank name takes the host", QStringLiteral(" \t "), RemoteAuth::password, true, QStringLiteral("pw"),
         QStringLiteral("example.org"), QStringLiteral("pw")},
        {"blanks around a name stay", QStringLiteral(" Web "), RemoteAuth::password, true, QStringLiteral("pw"),
         QStringLiteral(" Web "), QStringLiteral("pw")},
        {"not saving the password drops the stored one", QStringLiteral("W"), RemoteAuth::password, false,
         QStringLiteral("pw"), QStringLiteral("W"), std::nullopt},
        {"an empty password leaves no item", QStringLiteral("W"), RemoteAuth::password, true, QString(),
         QStringLiteral("W"), std::nullopt},
        {"a key login keeps no password", QStringLiteral("W"), RemoteAuth::key, true, QStringLiteral("pw"),
         QStringLiteral("W"), std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const RemoteSite site = stored(QStringLiteral("old"), QStringLiteral("old password"));
        model.setSelectedID(site.id);
        model.loadSelected();
        model.edit([&](RemoteSite &d) {
            d.name = c.name;
            d.auth = c.auth;
            d.savePassword = c.savePassword;
        });
        model.editPassword(c.password);
        disconnected.clear();
        model.save();
        EXPECT_EQ(store.site(site.id)->name, c.storedName);
        EXPECT_EQ(Keychain::get(site.keychainAccount()), c.keychain);
        EXPECT_EQ(disconnected, QList<QUuid>{site.id});
        EXPECT_EQ(model.selectedID(), site.id);
        EXPECT_FALSE(model.dirty());
    }

    model.newSite();
    model.edit([](RemoteSite &d) { d.host = QStringLiteral("new.example.org"); });
    model.save();
    EXPECT_EQ(model.selectedID(), model.draft().id);
    EXPECT_EQ(store.sites().last().host, QStringLiteral("new.example.org"));
}

TEST_F(SiteManagerModelTest, WithoutAKeyringThePasswordServesThisSessionAndTheUserIsTold)
{
    const RemoteSite site = stored(QStringLiteral("old"));
    TestSupport::WithoutKeyring none;
    TestSupport::ScriptedAlerts alerts;
    alerts.answer(0);
    model.setSelectedID(site.id);
    model.loadSelected();
    model.editPassword(QStringLiteral("secreta"));
    model.save();
    ASSERT_EQ(alerts.asked().size(), 1u);
    EXPECT_EQ(alerts.asked()[0].title, QStringLiteral("El llavero del sistema no está disponible"));
    EXPECT_EQ(alerts.asked()[0].message, QStringLiteral("La contraseña se guardó solo para esta sesión."));
    model.loadSelected();
    EXPECT_EQ(model.password(), QStringLiteral("secreta"));
}

TEST_F(SiteManagerModelTest, DeletesAndDuplicatesTheStoredSite)
{
    const RemoteSite a = stored(QStringLiteral("A"), QStringLiteral("pa"));
    const RemoteSite b = stored(QStringLiteral("B"));
    model.setSelectedID(b.id);
    model.loadSelected();
    model.edit([](RemoteSite &d) { d.name = QStringLiteral("unsaved"); });
    model.duplicateSelected();
    ASSERT_EQ(store.sites().size(), 3);
    EXPECT_EQ(store.sites()[2].name, QStringLiteral("B (copia)")) << "the stored site, not the record";
    EXPECT_EQ(model.selectedID(), b.id);

    model.removeSelected();
    EXPECT_EQ(disconnected, QList<QUuid>{b.id});
    EXPECT_FALSE(store.site(b.id));
    EXPECT_EQ(model.selectedID(), a.id);
    EXPECT_EQ(model.password(), QStringLiteral("pa"));

    model.removeSelected();
    model.setSelectedID(store.sites()[0].id);
    model.removeSelected();
    EXPECT_TRUE(store.sites().isEmpty());
    EXPECT_FALSE(model.selectedID());
    EXPECT_EQ(model.draft().name, QStringLiteral("B (copia)")) << "the form keeps the deleted record";
    model.save();
    EXPECT_EQ(store.sites().size(), 1) << "saving stores it again under the same id";
}

TEST_F(SiteManagerModelTest, ProtocolRule)
{
    const struct {
        RemoteProtocol from;
        int port;
        RemoteAuth auth;
        RemoteProtocol to;
        int wantPort;
        RemoteAuth wantAuth;
    } cases[] = {
        {RemoteProtocol::sftp, 22, RemoteAuth::password, RemoteProtocol::ftps, 21, RemoteAuth::password},
        {RemoteProtocol::ftp, 21, RemoteAuth::password, RemoteProtocol::ftpsImplicit, 990, RemoteAuth::password},
        {RemoteProtocol::sftp, 2222, RemoteAuth::password, RemoteProtocol::ftpsImplicit, 2222, RemoteAuth::password},
        {RemoteProtocol::sftp, 22, RemoteAuth::key, RemoteProtocol::ftp, 21, RemoteAuth::password},
        {RemoteProtocol::ftpsImplicit, 990, RemoteAuth::password, RemoteProtocol::sftp, 22, RemoteAuth::password},
        {RemoteProtocol::sftp, 22, RemoteAuth::agent, RemoteProtocol::sftp, 22, RemoteAuth::agent},
    };
    for (const auto &c : cases) {
        model.edit([&](RemoteSite &d) {
            d.proto = c.from;
            d.port = c.port;
            d.auth = c.auth;
        });
        model.chooseProtocol(c.to);
        EXPECT_EQ(model.draft().proto, c.to);
        EXPECT_EQ(model.draft().port, c.wantPort) << int(c.from) << "→" << int(c.to);
        EXPECT_EQ(model.draft().auth, c.wantAuth) << int(c.from) << "→" << int(c.to);
    }
}

TEST_F(SiteManagerModelTest, SubmitsOnlyWhatCouldConnect)
{
    EXPECT_FALSE(model.canSubmit());
    EXPECT_EQ(model.validationMessage(), QString()) << "an empty host is no message";
    model.edit([](RemoteSite &d) { d.host = QStringLiteral("-oProxyCommand=x"); });
    EXPECT_FALSE(model.canSubmit());
    EXPECT_EQ(model.validationMessage(), RemoteValidation::hostError(QStringLiteral("-oProxyCommand=x")));
    model.edit([](RemoteSite &d) {
        d.host = QStringLiteral("example.org");
        d.user = QStringLiteral("-l");
    });
    EXPECT_FALSE(model.canSubmit());
    EXPECT_FALSE(model.validationMessage().isEmpty());
    model.edit([](RemoteSite &d) { d.user = QStringLiteral("ana"); });
    EXPECT_TRUE(model.canSubmit());
    EXPECT_EQ(model.validationMessage(), QString());
}

// Why a record cannot be saved: no host, or one that could not connect; a new record left as
// it started holds no edits, whatever its dirty flag says.
TEST_F(SiteManagerModelTest, TellsEditsFromAFreshRecordAndWhyOneCannotBeSaved)
{
    model.newSite();
    EXPECT_TRUE(model.dirty());
    EXPECT_FALSE(model.hasEdits()) << "nothing typed yet";
    EXPECT_EQ(model.unsavableReason(), QStringLiteral("Falta completar el campo «Servidor»."));
    model.editPassword(QStringLiteral("pw"));
    EXPECT_TRUE(model.hasEdits());
    model.edit([](RemoteSite &d) { d.host = QStringLiteral("a b"); });
    EXPECT_EQ(model.unsavableReason(), RemoteValidation::hostError(QStringLiteral("a b")));
    model.edit([](RemoteSite &d) { d.host = QStringLiteral("example.org"); });
    EXPECT_EQ(model.unsavableReason(), QString());
    model.save();
    EXPECT_FALSE(model.hasEdits());
    model.newSite();
    model.edit([](RemoteSite &d) { d.name = QStringLiteral("otro"); });
    EXPECT_TRUE(model.hasEdits());
}

// Dropping the record's edits never writes: the stored site and its password come back, or the
// first stored site when the record is no stored site's, or a blank record when none is stored.
TEST_F(SiteManagerModelTest, DiscardingEditsBringsBackWhatIsStoredAndWritesNothing)
{
    const struct {
        const char *what;
        bool newRecord;     // a new record rather than the stored B
        bool deleteB;       // B deleted elsewhere while edited
        bool keepA;         // A stays stored
        const char *shown;  // the record's name afterwards
    } cases[] = {
        {"a stored site", false, false, true, "B"},
        {"a stored site deleted meanwhile", false, true, true, "A"},
        {"a stored site deleted meanwhile, none left", false, true, false, "Nuevo servidor"},
        {"a new record", true, false, true, "A"},
        {"a new record, nothing stored", true, true, false, "Nuevo servidor"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        for (const RemoteSite &s : QList<RemoteSite>(store.sites()))
            store.remove(s);
        const RemoteSite a = stored(QStringLiteral("A"), QStringLiteral("pa"));
        const RemoteSite b = stored(QStringLiteral("B"), QStringLiteral("pb"));
        if (c.newRecord) {
            model.newSite();
        } else {
            model.setSelectedID(b.id);
            model.loadSelected();
        }
        model.edit([](RemoteSite &d) {
            d.name = QStringLiteral("editado");
            d.host = QStringLiteral("otro.example.org");
            d.savePassword = true;
        });
        model.editPassword(QStringLiteral("tecleada"));
        const QString account = model.draft().keychainAccount();
        if (c.deleteB)
            store.remove(b);
        if (!c.keepA)
            store.remove(a);
        const QByteArray before = RemoteSiteStore::encode(store.sites());
        ASSERT_TRUE(model.hasEdits());
        model.discardEdits();
        EXPECT_FALSE(model.dirty());
        EXPECT_FALSE(model.hasEdits());
        EXPECT_EQ(model.draft().name, QString::fromUtf8(c.shown));
        EXPECT_EQ(RemoteSiteStore::encode(store.sites()), before) << "the store is as it was";
        EXPECT_NE(Keychain::get(account), std::optional<QString>(QStringLiteral("tecleada"))) << "nor the keyring";
        if (model.selectedID()) {
            EXPECT_EQ(model.draft(), *store.site(*model.selectedID()));
            EXPECT_EQ(model.password(), Keychain::get(model.draft().keychainAccount()).value_or(QString()));
        } else {
            EXPECT_EQ(model.password(), QString());
        }
    }
}

// The record follows sites changed or deleted elsewhere (the sidebar): without edits it shows
// what is stored; with edits it keeps them, as a record no stored site holds any more.
TEST_F(SiteManagerModelTest, FollowsTheStoreUnlessItHoldsEdits)
{
    const struct {
        const char *what;
        bool edited;
        bool remove; // deleted elsewhere, else renamed elsewhere
        std::optional<int> selected; // index of the selected site afterwards (A 0, B 1), none
        const char *shown;
    } cases[] = {
        {"renamed, no edits", false, false, 1, "B renombrado"},
        {"renamed, edits", true, false, 1, "editado"},
        {"deleted, no edits", false, true, 0, "A"},
        {"deleted, edits", true, true, std::nullopt, "editado"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        for (const RemoteSite &s : QList<RemoteSite>(store.sites()))
            store.remove(s);
        const RemoteSite a = stored(QStringLiteral("A"), QStringLiteral("pa"));
        const RemoteSite b = stored(QStringLiteral("B"), QStringLiteral("pb"));
        const QUuid ids[] = {a.id, b.id};
        model.setSelectedID(b.id);
        model.loadSelected();
        if (c.edited)
            model.edit([](RemoteSite &d) { d.name = QStringLiteral("editado"); });
        if (c.remove) {
            store.remove(b);
        } else {
            RemoteSite renamed = b;
            renamed.name = QStringLiteral("B renombrado");
            store.save(renamed);
        }
        EXPECT_EQ(model.selectedID(), c.selected ? std::optional<QUuid>(ids[*c.selected]) : std::nullopt);
        EXPECT_EQ(model.draft().name, QString::fromUtf8(c.shown));
        EXPECT_EQ(model.dirty(), c.edited);
        if (c.edited && c.remove) {
            model.save();
            EXPECT_EQ(store.site(b.id)->name, QStringLiteral("editado")) << "saving the edits stores the record again";
            EXPECT_EQ(Keychain::get(b.keychainAccount()), std::optional<QString>(QStringLiteral("pb")))
                << "with the password it was loaded with";
        }
    }
}

class FailingClient : public TestSupport::MemoryFileSystem
{
public:
    void connect(std::stop_token = {}) override { throw RemoteError(QStringLiteral("Conexión rechazada por example.org.")); }
};

TEST_F(SiteManagerModelTest, TestsWithATemporaryClientAndNeverTheKeyring)
{
    const RemoteSite site = stored(QStringLiteral("Web"), QStringLiteral("stored"));
    model.setSelectedID(site.id);
    model.loadSelected();
    model.editPassword(QStringLiteral("typed"));
    model.edit([](RemoteSite &d) { d.savePassword = false; });

    auto fs = std::make_shared<TestSupport::MemoryFileSystem>();
    fs->addFolder(QStringLiteral("/var"));
    fs->addFolder(QStringLiteral("/var/www"));
    fs->addFile(QStringLiteral("/var/www/index.php"), "<?php");
    fs->addFile(QStringLiteral("/a.txt"), "a");
    QStringList passwords;
    std::shared_ptr<RemoteFileSystem> next = fs;
    model.setClientFactory([&](const RemoteSite &, const QString &password) {
        passwords << password;
        return next;
    });

    runTest();
    ASSERT_TRUE(model.testResult());
    EXPECT_TRUE(model.testResult()->ok);
    EXPECT_EQ(model.testResult()->message, "Conexión correcta. " + TestSupport::named("/") + " tiene 2 elementos.") << "the home";
    EXPECT_FALSE(fs->isConnected()) << "closed after the test";

    model.edit([](RemoteSite &d) { d.remotePath = QStringLiteral("/var/www"); });
    runTest();
    EXPECT_EQ(model.testResult()->message, "Conexión correcta. " + TestSupport::named("/var/www") + " tiene 1 elementos.");
    model.edit([](RemoteSite &d) { d.name = QStringLiteral("edited"); });
    EXPECT_TRUE(model.testResult()) << "edits keep the result";

    next = std::make_shared<FailingClient>();
    runTest();
    EXPECT_FALSE(model.testResult()->ok);
    EXPECT_EQ(model.testResult()->message, QStringLiteral("Conexión rechazada por example.org."));

    EXPECT_EQ(passwords, QStringList({"typed", "typed", "typed"}));
    EXPECT_EQ(Keychain::get(site.keychainAccount()), QStringLiteral("stored")) << "the stored password is untouched";
    model.newSite();
    model.edit([](RemoteSite &d) { d.host = QStringLiteral("new.example.org"); });
    model.editPassword(QStringLiteral("typed"));
    runTest();
    EXPECT_FALSE(Keychain::get(model.draft().keychainAccount())) << "a new site's test stores nothing";
}

TEST(SiteManagerClient, MakesAClientOfTheRecordsProtocol)
{
    RemoteSite site;
    site.host = QStringLiteral("example.org");
    EXPECT_TRUE(std::dynamic_pointer_cast<SFTPClient>(SiteManagerModel::makeClient(site, QStringLiteral("pw"))));
    for (RemoteProtocol p : {RemoteProtocol::ftp, RemoteProtocol::ftps, RemoteProtocol::ftpsImplicit}) {
        site.proto = p;
        EXPECT_TRUE(std::dynamic_pointer_cast<FTPClient>(SiteManagerModel::makeClient(site, QStringLiteral("pw"))));
    }
}

}

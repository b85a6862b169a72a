// Sites read from an ssh client configuration and added to the store.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/stat.h>

#include "Remote/RemoteSiteStore.h"
#include "Remote/SSHConfigImport.h"
#include "support/FileWrites.h"

namespace {

// Checks how ssh client configuration text becomes sites, how these are added to a
// RemoteSiteStore, and how the user's own config file is read. Table texts go through read, which
// reduces each site to a Host, and expectHosts compares the results in order. The store test keeps
// its sites.json in a temporary directory and imports the same hosts twice. The last test deletes
// and recreates .ssh under the home directory, so it must run with a home set aside for tests.
struct Host {
    Host(const QString &name, const QString &host, int port = 22, const QString &user = {}, const QString &keyPath = {})
        : name(name), host(host), port(port), user(user), keyPath(keyPath)
    {
    }
    QString name, host;
    int port;
    QString user, keyPath;
};

std::vector<Host> read(const QString &text)
{
    std::vector<Host> out;
    for (const RemoteSite &s : SSHConfigImport::hosts(text)) {
        // These three values are the same for every imported host, so they are checked here and
        // left out of Host.
        EXPECT_EQ(s.proto, RemoteProtocol::sftp);
        EXPECT_EQ(s.auth, RemoteAuth::agent);
        EXPECT_EQ(s.group, QStringLiteral("~/.ssh/config"));
        out.push_back({s.name, s.host, s.port, s.user, s.keyPath});
    }
    return out;
}

void expectHosts(const std::vector<Host> &got, const std::vector<Host> &want)
{
    // Ends only this helper, before unequal lengths could lead to an index past the end; the
    // caller goes on with its next case.
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(got[i].name, want[i].name);
        EXPECT_EQ(got[i].host, want[i].host);
        EXPECT_EQ(got[i].port, want[i].port);
        EXPECT_EQ(got[i].user, want[i].user);
        EXPECT_EQ(got[i].keyPath, want[i].keyPath);
    }
}

TEST(SSHConfigImport, ReadsHostBlocks)
{
    const struct {
        const char *what;
        const char *text;
        // One Host line gives one site: "web1 web2" is the whole name and web1, its first word,
        // the host. Only lines that begin with # are comments, so a later # stays in the name.
        // Port +2022 is read as 2022, while 70000, 0 and -22 fall back to 22.
        std::vector<Host> want;
    } cases[] = {
        {"several names, HostName ignored",
         "Host web1 web2\n  HostName 10.0.0.5\n  User deploy\n  Port 2222\n",
         {{"web1 web2", "web1", 2222, "deploy", ""}}},
        {"keyword=value, tabs, capitals, key as written",
         "HOST=db\n\tuser\tadmin\nPORT=2200\nIdentityFile ~/.ssh/id_db\n",
         {{"db", "db", 2200, "admin", "~/.ssh/id_db"}}},
        {"blanks around =",
         "Host = api\nUser = ana\nPort = 2201\nIdentityFile =  ~/k\n",
         {{"api", "api", 2201, "ana", "~/k"}}},
        {"ports that are no usable number give 22",
         "Host a\nPort ssh\nHost b\nPort 70000\nHost c\nPort 0\nHost d\nPort +2022\nHost e\nPort -22\nHost f\nPort 99999999999999999999\n",
         {{"a", "a"}, {"b", "b"}, {"c", "c"}, {"d", "d", 2022}, {"e", "e"}, {"f", "f"}}},
        {"lines before the first Host, comments, values missing, CR LF",
         "User root\r\n# Host hidden\r\n\r\nHost x # not a comment\r\nUser\r\nPort\r\n",
         {{"x # not a comment", "x"}}},
        {"a tab does not separate host words", "Host a\tb\n", {{"a\tb", "a\tb"}}},
        {"repeated lines: the last wins", "Host r\nUser one\nUser two\n", {{"r", "r", 22, "two"}}},
        {"empty", "", {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        expectHosts(read(QString::fromUtf8(c.text)), c.want);
    }
}

class SSHConfigStoreTest : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    // Declared after dir because its path comes from dir, and so destroyed before the directory is
    // removed.
    RemoteSiteStore store{dir.filePath(QStringLiteral("sites.json"))};
};

TEST_F(SSHConfigStoreTest, AddsOnlyNewHostsThatCanConnect)
{
    RemoteSite stored;
    stored.host = QStringLiteral("old.example.org");
    stored.user = QStringLiteral("ana");
    store.save(stored);
    // The first save must reach the disk before the watcher starts, or it would be counted as a
    // write of the import.
    store.waitForWrites();
    // The whole import is one change and one write of the file, not one per host.
    TestSupport::FileWrites writes(dir.path());
    ASSERT_TRUE(writes.watching());
    int changes = 0;
    QObject::connect(&store, &RemoteSiteStore::sitesChanged, [&] { ++changes; });
    // Of nine blocks three are added. The two patterns, the host starting with a dash and the user
    // -oX are left out, the second web/deploy is a repeat, and old.example.org with ana is already
    // stored. The same host with another user counts as new.
    const QString config = QStringLiteral(
        "Host *\n  User everyone\n"
        "Host *.internal\n  Port 2222\n"
        "Host -oProxyCommand=evil\n"
        "Host bad-user\n  User -oX\n"
        "Host web\n  User deploy\n"
        "Host web\n  User deploy\n"           // the same again: once
        "Host web\n  User other\n"            // another user: added
        "Host old.example.org\n  User ana\n"  // already stored
        "Host old.example.org\n  User bob\n");
    const auto hosts = SSHConfigImport::hosts(config);
    EXPECT_EQ(SSHConfigImport::addNew(store, hosts), 3);
    store.waitForWrites();
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(writes.of("sites.json"), 1);
    // Guards the indexing below. The stored site stays first and the new ones follow in the order
    // of the text.
    ASSERT_EQ(store.sites().size(), 4);
    const QStringList added{store.sites()[1].host + "/" + store.sites()[1].user,
                            store.sites()[2].host + "/" + store.sites()[2].user,
                            store.sites()[3].host + "/" + store.sites()[3].user};
    EXPECT_EQ(added, QStringList({"web/deploy", "web/other", "old.example.org/bob"}));
    EXPECT_EQ(store.sites()[1].auth, RemoteAuth::agent);
    EXPECT_EQ(SSHConfigImport::addNew(store, hosts), 0) << "a second import adds nothing";
    store.waitForWrites();
    EXPECT_EQ(changes, 1);
    // The earlier call reported 1, so this one counts only writes made since then. Waiting first
    // gives a stray write time to appear.
    EXPECT_EQ(writes.of("sites.json"), 0);
    // A second store opened on the same file shows that the sites reached the disk and not just
    // memory.
    EXPECT_EQ(RemoteSiteStore(dir.filePath(QStringLiteral("sites.json"))).sites(), store.sites());
}

TEST(SSHConfigImport, ReadsTheUserConfigOnlyAsUTF8)
{
    const QString ssh = QDir::homePath() + QStringLiteral("/.ssh");
    QDir(ssh).removeRecursively();
    EXPECT_FALSE(SSHConfigImport::readUserConfig()) << "missing";
    ASSERT_TRUE(QDir().mkpath(ssh));
    QFile file(ssh + QStringLiteral("/config"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // In UTF-8 the byte E9 opens a three-byte sequence, so the line break after it makes the text
    // invalid.
    file.write("Host caf\xe9\n");
    file.close();
    EXPECT_FALSE(SSHConfigImport::readUserConfig()) << "Latin-1";
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("Host caf\xc3\xa9\n");
    file.close();
    EXPECT_EQ(SSHConfigImport::readUserConfig(), QStringLiteral("Host café\n"));
    // mkfifo fails if the path already exists, so the regular file has to go first.
    ASSERT_TRUE(file.remove());
    ASSERT_EQ(::mkfifo(QFile::encodeName(file.fileName()).constData(), 0600), 0);
    // Opening a pipe for reading normally blocks until a writer appears. None does here, so a
    // plain blocking open would hang the test.
    EXPECT_FALSE(SSHConfigImport::readUserConfig()) << "a pipe, not waited on";
    EXPECT_TRUE(QFileInfo(file.fileName()).exists()) << "the user's own file stays where it is";
    QDir(ssh).removeRecursively();
}

}

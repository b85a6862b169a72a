// The site store over a private "sites.json", and the FileZilla import into it.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <sys/stat.h>

#include "Platform/Keychain.h"
#include "Platform/OwnFiles.h"
#include "Platform/ProblemReports.h"
#include "Remote/RemoteFileSystem.h"
#include "Remote/RemoteSiteStore.h"
#include "support/EventLoop.h"
#include "support/FileWrites.h"
#include "support/TestEnvironment.h"

namespace {

// Checks that a RemoteSiteStore keeps its list in memory and in one JSON file in step, and that a
// FileZilla import either comes in whole or leaves nothing. Tests change the store, call
// waitForWrites(), then read the file directly or open a second store on it, since a save can
// return before its write is done. Passwords go a separate way, through Keychain under an account
// name taken from the site, so the tests that create them also clear them. Tests that install a
// ProblemReports handler remove it at their end, because it captures a local list.
class SiteStoreTest : public ::testing::Test
{
protected:
    QString file() const { return dir.filePath(QStringLiteral("sites.json")); }
    // WriteOnly truncates, so earlier content does not linger. The bytes are sure to be on disk
    // only once f is destroyed at the end, so a store has to be opened after this returns. A
    // failed ASSERT leaves just this helper, not the calling test.
    void writeFile(const QByteArray &bytes)
    {
        QFile f(file());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // A file that cannot be opened reads as an empty array, the same as an empty file. Callers
    // that must tell the two apart need QFileInfo::exists().
    QByteArray readFile() const
    {
        QFile f(file());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Leaves the id alone: tests save several of these and expect separate entries, so a new
    // RemoteSite has to arrive with an id of its own.
    static RemoteSite site(const char *name, const char *group = "")
    {
        RemoteSite s;
        s.name = QString::fromUtf8(name);
        s.group = QString::fromUtf8(group);
        s.host = QStringLiteral("example.org");
        return s;
    }
    // GoogleTest builds a new fixture for each test, so a test starts with an empty directory,
    // which goes away with the fixture.
    QTemporaryDir dir;
};

TEST_F(SiteStoreTest, SavesInOrderAndReadsTheFileBack)
{
    RemoteSiteStore store(file());
    EXPECT_TRUE(store.sites().isEmpty());
    int changed = 0;
    QObject::connect(&store, &RemoteSiteStore::sitesChanged, [&] { ++changed; });
    RemoteSite a = site("A"), b = site("B");
    b.webURL = QStringLiteral("https://example.org/a/b");
    store.save(a);
    store.save(b);
    // The id stays the same, and that is what save() matches on: the renamed site takes over index
    // 0 instead of being appended as a third entry.
    a.name = QStringLiteral("A2");
    store.save(a); // replaces in place
    EXPECT_EQ(changed, 3);
    ASSERT_EQ(store.sites().size(), 2);
    EXPECT_EQ(store.sites()[0].name, QStringLiteral("A2"));
    EXPECT_EQ(store.site(b.id), b);
    EXPECT_FALSE(store.site(QUuid::createUuid()));

    // Without this the file could still be missing the latest save when it is read below.
    store.waitForWrites();
    const QByteArray bytes = readFile();
    EXPECT_TRUE(bytes.contains("\"id\": \"" + siteIDText(a.id).toLatin1() + "\""));
    EXPECT_TRUE(bytes.contains("https:\\/\\/example.org\\/a\\/b")) << "slashes are escaped";
    // The constructor loads the file, so a second store on the same path shows what was really
    // written, not what the first one holds in memory.
    RemoteSiteStore reloaded(file());
    EXPECT_EQ(reloaded.sites(), store.sites());
}

TEST_F(SiteStoreTest, DuplicatesDeletesAndGroupsWithTheirPasswords)
{
    RemoteSiteStore store(file());
    const RemoteSite web = site("Web", "b");
    store.save(web);
    // The password is not a field of the site. It is stored apart under keychainAccount(), so
    // duplicate() has to copy it to the new site's account as a separate step.
    Keychain::set(QStringLiteral("s3cret"), web.keychainAccount());
    store.duplicate(web);
    ASSERT_EQ(store.sites().size(), 2);
    const RemoteSite copy = store.sites()[1];
    EXPECT_EQ(copy.name, QStringLiteral("Web (copia)"));
    EXPECT_NE(copy.id, web.id);
    EXPECT_EQ(Keychain::get(copy.keychainAccount()), QStringLiteral("s3cret"));
    // The suffix is added to whatever the name is, with no numbering: duplicating "Web (copia)"
    // gives "Web (copia) (copia)".
    store.duplicate(copy);
    EXPECT_EQ(store.sites()[2].name, QStringLiteral("Web (copia) (copia)"));

    RemoteSite noPassword = site("Bare", "");
    store.save(noPassword);
    // Duplicating a site without a password must not create an entry for the copy, not even an
    // empty one. The copy is appended, so last() finds it.
    store.duplicate(noPassword);
    EXPECT_FALSE(Keychain::get(store.sites().last().keychainAccount()));
    store.save(site("x", "B"));
    store.save(site("y", "b"));
    // Groups are distinct, case-sensitive and sorted, not in order of appearance: the sites came
    // in as "b", "", "B", "b", and the ungrouped "" still leads.
    EXPECT_EQ(store.groups(), QStringList({"", "B", "b"}));

    store.remove(copy);
    EXPECT_FALSE(store.site(copy.id));
    EXPECT_FALSE(Keychain::get(copy.keychainAccount()));
    store.remove(web);
    EXPECT_FALSE(Keychain::get(web.keychainAccount()));
    // Setting nullopt clears an account. The copy of the copy is still in the store here, so its
    // password would otherwise stay behind.
    for (const RemoteSite &s : store.sites())
        Keychain::set(std::nullopt, s.keychainAccount());
}

TEST_F(SiteStoreTest, TwoSitesWithOneIdAreBothLoadedAndBothDeleted)
{
    const QByteArray id = "3F2504E0-4F89-11D3-9A0C-0305E82C3301";
    // The two ids differ only in letter case, so they parse to the same QUuid and the file holds a
    // real duplicate.
    writeFile("[{\"id\":\"" + id + "\",\"name\":\"one\"},{\"id\":\"" + id.toLower() + "\",\"name\":\"two\"}]");
    RemoteSiteStore store(file());
    ASSERT_EQ(store.sites().size(), 2);
    // Takes the second entry, but save() writes to the first one with that id: "one" becomes
    // "first" and "two" is untouched. remove() differs, taking out both entries, since one left
    // over would come back as a site the user had deleted.
    RemoteSite changed = store.sites()[1];
    changed.name = QStringLiteral("first");
    store.save(changed);
    EXPECT_EQ(store.sites()[0].name, QStringLiteral("first"));
    EXPECT_EQ(store.sites()[1].name, QStringLiteral("two"));
    store.remove(changed);
    EXPECT_TRUE(store.sites().isEmpty());
}

TEST_F(SiteStoreTest, AFileThatDoesNotLoadIsSetAsideAtOnceAndReported)
{
    QStringList reports;
    ProblemReports::install([&](const QString &m) { reports << m; });
    // One bad entry condemns the whole list. The valid "fine" before it must not be loaded alone,
    // or the next save would write a list lacking the other entry.
    const QByteArray bad = R"([{"name":"fine"},{"proto":"gopher"}])";
    const QByteArray wrongType = R"([{"name":"fine"},{"port":"22"}])";
    struct Case {
        const char *what;
        QByteArray bytes;
        bool pipe = false;
        bool huge = false;
    };
    const Case cases[] = {
        {"an unknown protocol", bad}, {"a field of the wrong type", wrongType}, {"no JSON", "not json"},
        {"no list", R"({"not":"a list"})"}, {"a pipe", {}, true}, {"past the limit", "[]", false, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Cases share one directory, so it is emptied each time. A file set aside by the previous
        // case would otherwise spoil the count of exactly one below.
        QDir(dir.path()).removeRecursively();
        QDir().mkpath(dir.path());
        if (c.pipe) {
            // Opening a FIFO for reading normally blocks until a writer appears, and none does
            // here: a store that simply opened the path would hang the test.
            ASSERT_EQ(::mkfifo(QFile::encodeName(file()).constData(), 0600), 0);
        } else {
            writeFile(c.bytes);
        }
        if (c.huge) {
            // One byte past the limit is enough, so the boundary itself is tested and not just
            // some very large size.
            ASSERT_TRUE(QFile(file()).resize(OwnFiles::maxConfigSize + 1));
        }
        reports.clear();
        RemoteSiteStore store(file());
        EXPECT_TRUE(store.sites().isEmpty());
        EXPECT_FALSE(QFileInfo::exists(file())) << "moved before anything can write over it";
        // QDir::System is needed for the pipe case: on Unix, Qt lists FIFOs under that filter and
        // AllEntries alone would miss it.
        const QStringList aside = QDir(dir.path()).entryList({QStringLiteral("sites.json.unreadable-*")}, QDir::AllEntries | QDir::System);
        ASSERT_EQ(aside.size(), 1);
        // Reading the pipe back would block, and the enlarged file no longer equals c.bytes, so
        // the content is compared just for the ordinary files.
        if (!c.pipe && !c.huge) {
            QFile kept(dir.filePath(aside[0]));
            ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
            EXPECT_EQ(kept.readAll(), c.bytes);
        }
        ASSERT_EQ(reports.size(), 1);
        EXPECT_EQ(reports[0], "No se pudieron leer los sitios guardados; quedaron aparte en «" + TestSupport::named(dir.filePath(aside[0])) + "».");
        // After setting a file aside the store must work as a fresh one. Two saves show that the
        // second does not treat the newly written file as unreadable too, so the count of files
        // aside stays at one.
        store.save(site("new"));
        store.save(site("newer"));
        store.waitForWrites();
        EXPECT_EQ(RemoteSiteStore(file()).sites().size(), 2);
        EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral("sites.json.unreadable-*")}, QDir::AllEntries | QDir::System).size(), 1);
    }
    // The handler holds a reference to the local reports, so it has to go before this function
    // returns.
    ProblemReports::install({});
}

TEST_F(SiteStoreTest, ImportsFileZillaServersWithGroupsPathsAndPasswords)
{
    RemoteSiteStore store(file());
    const int added = store.importFileZilla(QStringLiteral(ZUDEZAR_TEST_DATA "/Remote/sitemanager.xml"));
    EXPECT_EQ(added, 5);
    ASSERT_EQ(store.sites().size(), 5);
    // These are references into the store's list, good for reading until the list changes. The
    // second import below grows it, which is why the first id is copied beforehand.
    const RemoteSite &ftp = store.sites()[0];
    EXPECT_EQ(ftp.name, QStringLiteral("Plain FTP"));
    EXPECT_EQ(ftp.proto, RemoteProtocol::ftp);
    EXPECT_EQ(ftp.port, 2121);
    EXPECT_EQ(ftp.user, QStringLiteral("ana"));
    EXPECT_FALSE(ftp.passive);
    EXPECT_EQ(ftp.remotePath, QStringLiteral("/home/ana/public"));
    EXPECT_EQ(ftp.localPath, QStringLiteral("/home/ana/web"));
    EXPECT_EQ(ftp.group, QString());
    EXPECT_EQ(Keychain::get(ftp.keychainAccount()), QStringLiteral("contraseña"));

    const RemoteSite &sftp = store.sites()[1];
    EXPECT_EQ(sftp.name, QStringLiteral("sftp.example.org")) << "no name: the host";
    EXPECT_EQ(sftp.proto, RemoteProtocol::sftp);
    EXPECT_EQ(sftp.port, 22);
    EXPECT_EQ(sftp.auth, RemoteAuth::key);
    EXPECT_EQ(sftp.keyPath, QStringLiteral("/home/ana/.ssh/id_ed25519"));
    EXPECT_EQ(sftp.group, QStringLiteral("Clientes / Web"));
    // FileZilla writes a remote path as pieces with a length in front, such as "7 my site".
    // Splitting at spaces would cut that piece in two.
    EXPECT_EQ(sftp.remotePath, QStringLiteral("/var/my site/docs")) << "names are read by their length";
    EXPECT_TRUE(sftp.passive);
    EXPECT_EQ(Keychain::get(sftp.keychainAccount()), QStringLiteral("plain secret"));

    const RemoteSite &implicit = store.sites()[2];
    EXPECT_EQ(implicit.proto, RemoteProtocol::ftpsImplicit);
    EXPECT_EQ(implicit.port, 990) << "a port out of range takes the default";
    EXPECT_EQ(implicit.auth, RemoteAuth::password) << "key login is for SFTP only";
    EXPECT_EQ(implicit.keyPath, QString());
    EXPECT_EQ(implicit.group, QStringLiteral("Clientes")) << "an empty folder name adds nothing";
    EXPECT_EQ(implicit.remotePath, QStringLiteral("/"));
    EXPECT_FALSE(Keychain::get(implicit.keychainAccount())) << "a master-password secret is no password";

    const RemoteSite &odd = store.sites()[3];
    EXPECT_EQ(odd.proto, RemoteProtocol::ftp);
    EXPECT_EQ(odd.port, 21);
    EXPECT_EQ(odd.remotePath, QString()) << "a length past the end is malformed";
    EXPECT_FALSE(Keychain::get(odd.keychainAccount()));
    const RemoteSite &explicitTLS = store.sites()[4];
    EXPECT_EQ(explicitTLS.proto, RemoteProtocol::ftps);
    EXPECT_EQ(explicitTLS.port, 21);
    EXPECT_FALSE(Keychain::get(explicitTLS.keychainAccount())) << "an unknown encoding is no password";
    // The server without a host left nothing, not even a password.
    store.waitForWrites();
    EXPECT_EQ(RemoteSiteStore(file()).sites().size(), 5);

    // Importing again adds everything again, under new ids.
    const QUuid firstID = ftp.id;
    EXPECT_EQ(store.importFileZilla(QStringLiteral(ZUDEZAR_TEST_DATA "/Remote/sitemanager.xml")), 5);
    EXPECT_EQ(store.sites().size(), 10);
    EXPECT_NE(store.sites()[5].id, firstID);
    for (const RemoteSite &s : store.sites())
        Keychain::set(std::nullopt, s.keychainAccount());
}

// An import stopped (the quit, the store's end) between two passwords or after the last leaves
// none of them in the keyring: its sites never reach the store.
TEST_F(SiteStoreTest, AStoppedImportKeepsNoPasswordOfItsSites)
{
    QList<RemoteSite> sites(4);
    // Matched to sites by index. The gap at index 1 checks that a site without a password neither
    // shifts the later ones nor counts as one not kept.
    const QList<std::optional<QString>> passwords{QStringLiteral("p0"), std::nullopt, QStringLiteral("p2"), QStringLiteral("p3")};
    // The question comes before each of the four sites and once after the last.
    for (const int stopAt : {1, 2, 4, 5, 0}) {
        SCOPED_TRACE(stopAt);
        // asked goes up before the comparison, so stopAt 1 stops before any password is written, 2
        // after p0, 4 after p0 and p2, and 5 once the last is in. With 0 the two are never equal
        // and the run completes.
        int asked = 0;
        const auto stopped = [&] { return ++asked == stopAt; };
        if (stopAt == 0) {
            EXPECT_EQ(RemoteSiteStore::keepPasswords(sites, passwords, stopped), 0);
        } else {
            try {
                RemoteSiteStore::keepPasswords(sites, passwords, stopped);
                ADD_FAILURE() << "not cancelled";
            } catch (const RemoteError &e) {
                EXPECT_EQ(e.message(), QStringLiteral("Se canceló la importación."));
            }
        }
        // After a stop, passwords already written must have been taken back. Clearing the accounts
        // here matters as well, because the next round uses the same four sites and would
        // otherwise find leftovers.
        for (qsizetype i = 0; i < sites.size(); ++i) {
            EXPECT_EQ(Keychain::get(sites[i].keychainAccount()), stopAt == 0 ? passwords[i] : std::nullopt) << i;
            Keychain::set(std::nullopt, sites[i].keychainAccount());
        }
    }
}

TEST_F(SiteStoreTest, ImportRefusesUnreadableAndMalformedFiles)
{
    RemoteSiteStore store(file());
    const QString broken = dir.filePath(QStringLiteral("broken.xml"));
    QFile f(broken);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The closing FileZilla3 tag is missing, so the error comes after a complete server. That
    // server must not be added: the checks below expect no sites and no file.
    f.write("<FileZilla3><Servers><Server><Host>h</Host></Servers>");
    f.close();
    EXPECT_THROW(store.importFileZilla(broken), RemoteError);
    EXPECT_THROW(store.importFileZilla(dir.filePath(QStringLiteral("missing.xml"))), RemoteError);
    const QString pipe = dir.filePath(QStringLiteral("pipe.xml"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    EXPECT_THROW(store.importFileZilla(pipe), RemoteError) << "a pipe is refused, not waited on";
    EXPECT_TRUE(store.sites().isEmpty());
    EXPECT_FALSE(QFile::exists(file()));

    // The same path now holds a well-formed file without servers. That is not an error: the import
    // returns 0 instead of throwing.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("<FileZilla3><Servers/></FileZilla3>");
    f.close();
    EXPECT_EQ(store.importFileZilla(broken), 0);
}

// Thousands of servers once took minutes: the file was rewritten after each of them.
TEST_F(SiteStoreTest, AnImportIsOneChangeAndOneWrite)
{
    QByteArray xml = "<FileZilla3><Servers>";
    for (int i = 0; i < 400; ++i) {
        xml += "<Server><Host>h" + QByteArray::number(i) + ".example.org</Host><Protocol>1</Protocol>";
        // Passwords go to servers 0, 100, 200 and 300 alone, which is enough to show that they
        // land on the right sites.
        if (i % 100 == 0)
            xml += "<Pass>clave" + QByteArray::number(i) + "</Pass>";
        xml += "</Server>";
    }
    xml += "</Servers></FileZilla3>";
    const QString source = dir.filePath(QStringLiteral("sitemanager.xml"));
    {
        QFile f(source);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(xml);
    }
    RemoteSiteStore store(file());
    // This site takes index 0, so server i of the import ends up at i + 1: h399 at 400, and
    // clave100 at 101. Its write has to finish before the watcher starts, or it would be counted
    // as a second one.
    store.save(site("before"));
    store.waitForWrites();
    int changes = 0;
    QObject::connect(&store, &RemoteSiteStore::sitesChanged, [&] { ++changes; });
    TestSupport::FileWrites writes(dir.path());
    ASSERT_TRUE(writes.watching());

    // Empty until the callback has run, so the wait can tell "not finished" from "finished with 0
    // added".
    std::optional<int> added;
    std::optional<QString> error;
    store.importFileZillaInBackground(source, [&](int count, int notKept, const std::optional<QString> &e) {
        added = count;
        EXPECT_EQ(notKept, 0);
        error = e;
    });
    ASSERT_TRUE(TestSupport::waitUntil([&] { return added.has_value(); }));
    EXPECT_EQ(*added, 400);
    EXPECT_FALSE(error);
    // The callback reports that the sites are in, not that the file is written, so the write count
    // is read after this.
    store.waitForWrites();
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(writes.of("sites.json"), 1);
    ASSERT_EQ(store.sites().size(), 401);
    EXPECT_EQ(store.sites()[400].host, QStringLiteral("h399.example.org"));
    EXPECT_EQ(Keychain::get(store.sites()[101].keychainAccount()), QStringLiteral("clave100"));
    EXPECT_EQ(RemoteSiteStore(file()).sites(), store.sites());

    // A file that does not read adds nothing and says why.
    added.reset();
    // added was emptied first; with the 400 still in it the wait below would end at once and check
    // the old result.
    store.importFileZillaInBackground(dir.filePath(QStringLiteral("missing.xml")), [&](int count, int, const std::optional<QString> &e) {
        added = count;
        error = e;
    });
    ASSERT_TRUE(TestSupport::waitUntil([&] { return added.has_value(); }));
    EXPECT_EQ(*added, 0);
    ASSERT_TRUE(error);
    EXPECT_TRUE(error->startsWith(QStringLiteral("No se pudo leer el archivo: "))) << error->toStdString();
    EXPECT_EQ(store.sites().size(), 401);
    EXPECT_EQ(changes, 1);
    for (int i = 1; i < 401; i += 100)
        Keychain::set(std::nullopt, store.sites()[i].keychainAccount());
}

}

namespace {

// Uses EXPECT because ASSERT returns without a value and does not compile in a function that
// returns a QString. Truncation matters, as cases reuse the path and a shorter file would keep the
// tail of a longer one.
QString writeXml(const QTemporaryDir &dir, const QByteArray &xml)
{
    const QString path = dir.filePath(QStringLiteral("sitemanager.xml"));
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(xml);
    return path;
}

QByteArray servers(const QByteArray &inner)
{
    return "<FileZilla3><Servers>" + inner + "</Servers></FileZilla3>";
}

}

// The import reads the file as a stream: what each server gets must stay what a document tree
// of the file gave.
TEST_F(SiteStoreTest, ImportTakesTheTextsADocumentTreeWouldGive)
{
    struct Expected {
        QString host, name, group;
    };
    struct Case {
        const char *what;
        QByteArray xml;
        QList<Expected> sites;
    };
    // The longest host accepted; the test for refused files uses 256 characters to hold the other
    // side of the limit.
    const QString longHost(255, u'h');
    // Two cases need text that arrives late. A folder's name may follow its subfolder, so the
    // group "out / in" is not known when the inner server closes. A server nested in another's
    // Host counts twice over: its text belongs to the outer host, giving "outerinner", and it is a
    // site itself, listed after the outer one although it closes first.
    const Case cases[] = {
        {"a folder name with an entity and CDATA",
         servers("<Folder>A&amp;B<Server><Host>h</Host></Server></Folder>"), {{"h", "h", "A&B"}}},
        {"a folder named after its subfolder",
         servers("<Folder>\n  <Folder>in<Server><Host>h</Host></Server></Folder>out</Folder>"), {{"h", "h", "out / in"}}},
        {"a field's text spans its children",
         servers("<Server><Host>a<b>c</b><![CDATA[d]]></Host><Name>&lt;n&gt;</Name></Server>"), {{"acd", "<n>", ""}}},
        {"the first of two fields", servers("<Server><Host>first</Host><Host>second</Host></Server>"), {{"first", "first", ""}}},
        {"a name only of spaces", servers("<Server><Host>h</Host><Name>   </Name></Server>"), {{"h", "h", ""}}},
        {"a server inside another's field",
         servers("<Server><Host>outer<Server><Host>inner</Host></Server></Host></Server>"),
         {{"outerinner", "outerinner", ""}, {"inner", "inner", ""}}},
        {"a prefixed element is another element", servers("<x:Server xmlns:x=\"u\"><Host>h</Host></x:Server>"), {}},
        {"a host of 255 characters", servers("<Server><Host>" + longHost.toLatin1() + "</Host></Server>"),
         {{longHost, longHost, ""}}},
        {"a document type without entities",
         "<?xml version=\"1.0\"?><!DOCTYPE FileZilla3 SYSTEM \"filezilla.dtd\">" + servers("<Server><Host>h</Host></Server>"), {{"h", "h", ""}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        RemoteSiteStore store(file());
        ASSERT_NO_THROW(store.importFileZilla(writeXml(dir, c.xml)));
        ASSERT_EQ(store.sites().size(), c.sites.size());
        for (qsizetype i = 0; i < c.sites.size(); ++i) {
            EXPECT_EQ(store.sites()[i].host, c.sites[i].host);
            EXPECT_EQ(store.sites()[i].name, c.sites[i].name);
            EXPECT_EQ(store.sites()[i].group, c.sites[i].group);
        }
        // A copy, since remove() changes the store's list while the loop runs. Emptying the store
        // and waiting for the write lets the next case open the same file and find no sites.
        const QList<RemoteSite> imported = store.sites();
        for (const RemoteSite &s : imported)
            store.remove(s);
        store.waitForWrites();
    }
}

// A small file once froze the window for minutes (deep nesting, entities expanding to gigabytes)
// and wrote a sites.json the next start set aside.
TEST_F(SiteStoreTest, ImportRefusesAHostileFileWholeWithAReason)
{
    const int depth = 100000;
    QByteArray deep = "<Server><Host>h</Host><Pass>secreto</Pass></Server>";
    deep = servers(QByteArray("<Folder>").repeated(depth) + deep + QByteArray("</Folder>").repeated(depth));
    // Each entity is ten of the one before: l1 is 10 times "lol", and l9 is 10^9 times, about 3 GB
    // of text from a file of under a kilobyte.
    QByteArray nested = "<!DOCTYPE l [<!ENTITY l0 \"lol\">";
    for (int i = 1; i < 10; ++i)
        nested += "<!ENTITY l" + QByteArray::number(i) + " \"" + ("&l" + QByteArray::number(i - 1) + ";").repeated(10) + "\">";
    nested += "]>" + servers("<Server><Host>h</Host><Name>&l9;</Name></Server>");
    // No nesting here, so a check on depth alone would miss it: 4,000 characters used 20,000 times
    // make 80 million, from a file of some 64 KB.
    const QByteArray repeated = "<!DOCTYPE l [<!ENTITY a \"" + QByteArray(4000, 'a') + "\">]>"
        + servers("<Server><Host>h</Host><Name>" + QByteArray("&a;").repeated(20000) + "</Name></Server>");
    struct Case {
        const char *what;
        QByteArray xml;
        const char *reason;
    };
    // Several cases pass a limit only in sum. The name in pieces is 1,025 times 4 characters,
    // 4,100 in total. The group is five folder names of 1,000, each fine by itself, that join to
    // over 5,000. The remote folder has short pieces that build a path of 6,000 characters. The
    // reason names the field, so the user can find it.
    const Case cases[] = {
        {"folders nested 100,000 deep", deep, "anida más de 100 elementos"},
        {"entities within entities", nested, "declara entidades XML"},
        {"one entity repeated", repeated, "declara entidades XML"},
        {"a parameter entity",
         "<!DOCTYPE l [<!ENTITY % p \"<!ENTITY x 'y'>\"> %p;]>" + servers("<Server><Host>&x;</Host></Server>"),
         "declara entidades XML"},
        {"a host past 255", servers("<Server><Host>" + QByteArray(256, 'h') + "</Host></Server>"), "«Host»"},
        {"a name past its cap", servers("<Server><Host>h</Host><Name>" + QByteArray(4097, 'n') + "</Name></Server>"),
         "«Name»"},
        {"a name past its cap in pieces",
         servers("<Server><Host>h</Host><Name>" + QByteArray("<i>nnnn</i>").repeated(1025) + "</Name></Server>"),
         "«Name»"},
        {"a folder name past its cap",
         servers("<Folder>" + QByteArray(4097, 'f') + "<Server><Host>h</Host></Server></Folder>"), "«Folder»"},
        {"a group past its cap",
         servers(QByteArray("<Folder>" + QByteArray(1000, 'f')).repeated(5) + "<Server><Host>h</Host></Server>"
                 + QByteArray("</Folder>").repeated(5)),
         "«Folder»"},
        {"a remote folder past its cap",
         servers("<Server><Host>h</Host><RemoteDir>1 0 " + QByteArray("4 abcd ").repeated(1200) + "</RemoteDir></Server>"),
         "«RemoteDir»"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = writeXml(dir, c.xml);
        RemoteSiteStore store(file());
        try {
            store.importFileZilla(path);
            ADD_FAILURE() << "imported";
        } catch (const RemoteError &e) {
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.reason))) << e.message().toStdString();
        }
        // The same through the window's path, off the main thread.
        std::optional<QString> error;
        store.importFileZillaInBackground(path, [&](int added, int, const std::optional<QString> &e) {
            EXPECT_EQ(added, 0);
            error = e ? *e : QStringLiteral("ninguno");
        });
        ASSERT_TRUE(TestSupport::waitUntil([&] { return error.has_value(); }));
        EXPECT_TRUE(error->contains(QString::fromUtf8(c.reason))) << error->toStdString();
        EXPECT_TRUE(store.sites().isEmpty());
        store.waitForWrites();
        EXPECT_FALSE(QFileInfo::exists(file()));
    }
}

// Without a keyring the first password refused ends the writing: the sites still come, and
// the user is told how many passwords were not kept, never that they came along.
TEST_F(SiteStoreTest, AnImportWithoutAKeyringAddsTheSitesAndCountsThePasswordsNotKept)
{
    const QString path = writeXml(dir, servers("<Server><Host>a.example.org</Host><Pass>uno</Pass></Server>"
                                               "<Server><Host>b.example.org</Host></Server>"
                                               "<Server><Host>c.example.org</Host><Pass>dos</Pass></Server>"
                                               "<Server><Host>d.example.org</Host><Pass>tres</Pass></Server>"));
    RemoteSiteStore store(file());
    std::optional<int> added;
    // Starts at a value no count can have, so a result the callback did not set cannot pass for a
    // real one.
    int notKept = -1;
    {
        // The wait has to stay inside this block: the import runs in the background, and the
        // keyring must be missing for as long as it works.
        TestSupport::WithoutKeyring none;
        store.importFileZillaInBackground(path, [&](int count, int passwords, const std::optional<QString> &e) {
            EXPECT_FALSE(e);
            added = count;
            notKept = passwords;
        });
        ASSERT_TRUE(TestSupport::waitUntil([&] { return added.has_value(); }));
    }
    EXPECT_EQ(*added, 4);
    // All three passwords count, the one refused and the two not tried after it. The server
    // without a password adds nothing to the figure.
    EXPECT_EQ(notKept, 3);
    ASSERT_EQ(store.sites().size(), 4);
    // Only the first reached the keyring's door; the others were never asked for.
    EXPECT_EQ(Keychain::get(store.sites()[2].keychainAccount()), std::nullopt);
    EXPECT_EQ(Keychain::get(store.sites()[3].keychainAccount()), std::nullopt);

    // One and several passwords need their own wording, since noun, verb and pronoun all change in
    // Spanish. The phrase saying that the passwords came along may appear only when notKept is 0.
    const struct {
        int added, notKept;
        const char *message;
    } messages[] = {
        {4, 0, "Se importaron 4 servidores (con sus contraseñas, si estaban guardadas)."},
        {4, 1, "Se importaron 4 servidores, pero 1 contraseña no se guardó: el llavero del sistema no la aceptó o "
               "no está disponible. Se va a pedir al conectar."},
        {4, 3, "Se importaron 4 servidores, pero 3 contraseñas no se guardaron: el llavero del sistema no las aceptó "
               "o no está disponible. Se van a pedir al conectar."},
    };
    for (const auto &m : messages) {
        const QString text = RemoteSiteStore::importedMessage(m.added, m.notKept);
        EXPECT_EQ(text, QString::fromUtf8(m.message));
        EXPECT_EQ(text.contains(QStringLiteral("con sus contraseñas")), m.notKept == 0);
    }
}

// A list past what the reader takes would be set aside, with every site, at the next start.
TEST_F(SiteStoreTest, NeverWritesAFileItWouldNotReadBack)
{
    QStringList reports;
    ProblemReports::install([&](const QString &m) { reports << m; });
    RemoteSite big = site("grande");
    // The bytes left once the site is encoded with empty notes. A plain "x" takes one byte in
    // JSON, so notes of room - 1000 characters leave the file exactly 1,000 bytes short of the
    // limit.
    const qsizetype room = OwnFiles::maxConfigSize - RemoteSiteStore::encode({big}).size();
    big.notes = QString(room - 1000, u'x');
    {
        RemoteSiteStore store(file());
        store.save(big);
        store.waitForWrites();
        ASSERT_EQ(QFileInfo(file()).size(), OwnFiles::maxConfigSize - 1000);
    }
    RemoteSiteStore store(file());
    ASSERT_EQ(store.sites().size(), 1) << "a file just within the limit reads back";

    try {
        // Five more sites do not fit in the 1,000 bytes left. An import can be refused as a whole,
        // so it throws and the list stays as it was.
        store.importFileZilla(QStringLiteral(ZUDEZAR_TEST_DATA "/Remote/sitemanager.xml"));
        ADD_FAILURE() << "imported";
    } catch (const RemoteError &e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("pasaría de 16 MiB"))) << e.message().toStdString();
    }
    EXPECT_EQ(store.sites().size(), 1);

    RemoteSite more = site("otro");
    more.notes = QString(2000, u'y');
    // Unlike the import, save() does not throw. The 2,000 characters of notes push the list past
    // the limit, so the write is skipped, the old file stays and the user is told through a
    // report.
    store.save(more);
    store.waitForWrites();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !reports.isEmpty(); }));
    EXPECT_TRUE(reports[0].startsWith(QStringLiteral("No se guardaron los cambios de los sitios"))) << reports[0].toStdString();
    EXPECT_EQ(RemoteSiteStore(file()).sites(), QList<RemoteSite>{big}) << "the file keeps the last list that fits";

    // With the large entry gone the list fits again, and the store must go on from there with a
    // file that still reads back.
    store.remove(more);
    store.waitForWrites();
    EXPECT_EQ(RemoteSiteStore(file()).sites(), QList<RemoteSite>{big});
    ProblemReports::install({});
}

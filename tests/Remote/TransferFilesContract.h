#pragma once
// What the transfer queue writes keeps what the file was, with every real client, as typed
// tests: a downloaded file gets the server's permission bits under the file mode mask (what any
// new file gets when the server gives none), and a file that stands where a transferred one goes
// is replaced only when it is the same (a local file with the same bytes, a server file still as
// the user last saw it) or once the user said so, one answer covering the rest of a folder when
// asked to. A test program instantiates them with its backends:
//
//   INSTANTIATE_TYPED_TEST_SUITE_P(Sftp, TransferFilesContract, ::testing::Types<MyBackend>);
//
// A backend offers:
//   RemoteSite site();                                   a site of the server, not yet stored
//   std::shared_ptr<RemoteFileSystem> client(site);      a new, unconnected client of it
//   QString root();                                      an empty scratch folder (absolute path)
//   QString local(QString remotePath);                   where the server keeps that path here
//
// The test of permissions changes the file mode mask: it runs in a process of its own.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <map>

#include <sys/stat.h>

#include "Remote/RemoteDocumentTransfer.h"
#include "Remote/RemoteManager.h"
#include "Remote/RemoteSiteStore.h"
#include "Workspace/Alerts.h"
#include "Workspace/WorkspaceFixture.h"
#include "support/TestEnvironment.h"

namespace RemoteTesting {

// A client that hides the permissions of the entries whose names hold "sin-modo", as a server
// that gives none.
class ModeHidingClient : public RemoteFileSystem
{
public:
    explicit ModeHidingClient(std::shared_ptr<RemoteFileSystem> inner) : inner_(std::move(inner)) {}

    bool isConnected() const override { return inner_->isConnected(); }
    void connect(std::stop_token stop = {}) override { inner_->connect(std::move(stop)); }
    QString home() override { return inner_->home(); }
    std::vector<RemoteFileInfo> list(const QString &path, std::stop_token stop = {}) override
    {
        auto entries = inner_->list(path, stop);
        for (RemoteFileInfo &entry : entries)
            hide(entry);
        return entries;
    }
    QByteArray read(const QString &path, const RemoteProgress &progress = {}, std::stop_token stop = {}) override
    {
        return inner_->read(path, progress, stop);
    }
    void write(const QByteArray &data, const QString &path, const RemoteProgress &progress = {},
               std::stop_token stop = {}) override
    {
        inner_->write(data, path, progress, stop);
    }
    std::optional<RemoteFileInfo> stat(const QString &path) override
    {
        auto found = inner_->stat(path);
        if (found)
            hide(*found);
        return found;
    }
    void mkdir(const QString &path) override { inner_->mkdir(path); }
    void rename(const QString &from, const QString &to) override { inner_->rename(from, to); }
    void remove(const QString &path, bool isDirectory) override { inner_->remove(path, isDirectory); }
    void chmod(const QString &path, quint32 mode) override { inner_->chmod(path, mode); }
    void close() override { inner_->close(); }
    quint64 download(const QString &path, const Sink &sink, const RemoteProgress &progress = {},
                     std::stop_token stop = {}) override
    {
        return inner_->download(path, sink, progress, stop);
    }
    quint64 upload(const QString &path, const Source &source, const RemoteProgress &progress = {},
                   std::stop_token stop = {}) override
    {
        return inner_->upload(path, source, progress, stop);
    }
    std::optional<QString> untransferable(const QString &path) const override { return inner_->untransferable(path); }

private:
    static void hide(RemoteFileInfo &entry)
    {
        if (entry.name.contains(QStringLiteral("sin-modo")))
            entry.permissions.reset();
    }
    std::shared_ptr<RemoteFileSystem> inner_;
};

}

template <class Backend>
class TransferFilesContract : public WorkspaceTesting::WorkspaceFixture
{
protected:
    TransferFilesContract() : sites(dir.filePath("sites.json")), manager(sites, *ws)
    {
        manager.setCacheRoot(dir.filePath("cache"));
        manager.setClientFactory([this](const RemoteSite &s, const std::optional<QString> &) {
            return std::make_shared<RemoteTesting::ModeHidingClient>(backend.client(s));
        });
        site = backend.site();
        sites.save(site);
        Alerts::setResponder([this](const Alerts::Request &request) {
            // A login's password is the backend's.
            if (request.kind == Alerts::Kind::secretPrompt)
                return Alerts::Response{0, QStringLiteral("-")};
            asked.push_back(request);
            return Alerts::Response{answer, {}, forTheRest};
        });
    }
    ~TransferFilesContract() override
    {
        Alerts::setResponder(nullptr);
        manager.disconnectAll();
        TestSupport::flushEvents();
    }

    QString at(const QString &name) { return RemotePath::join(backend.root(), name); }
    void serve(const QString &remotePath, const QByteArray &bytes, mode_t mode = 0644)
    {
        const QString path = backend.local(remotePath);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        file.close();
        ::chmod(QFile::encodeName(path).constData(), mode);
    }
    QByteArray served(const QString &remotePath) { return contents(backend.local(remotePath)); }
    static QByteArray contents(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
    }
    static void put(const QString &path, const QByteArray &bytes)
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    static mode_t modeOf(const QString &path)
    {
        struct stat st;
        return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 07777;
    }

    // The entries of a remote folder as the client lists them.
    std::vector<RemoteFileInfo> listed(const QString &folder)
    {
        std::vector<RemoteFileInfo> entries;
        bool ended = false;
        manager.run(
            site, [&entries, folder](RemoteFileSystem &client) { entries = client.list(folder); },
            [&ended](const std::optional<QString> &) { ended = true; });
        EXPECT_TRUE(TestSupport::waitUntil([&] { return ended; }));
        return entries;
    }
    RemoteFileInfo entry(const QString &folder, const QString &name)
    {
        for (const RemoteFileInfo &e : listed(folder))
            if (e.name == name)
                return e;
        ADD_FAILURE() << "no " << name.toStdString() << " in " << folder.toStdString();
        return {};
    }
    // The stamps of a listing, as the remote tree hands them to an upload.
    TransferJobs::Clashes::Seen seen(const QString &folder)
    {
        TransferJobs::Clashes::Seen stamps;
        for (const RemoteFileInfo &e : listed(folder))
            if (!e.isDirectory)
                stamps.insert(e.path, RemoteDocumentTransfer::stampOf(e, e.size));
        return stamps;
    }
    std::shared_ptr<Transfer> ended(size_t before)
    {
        EXPECT_TRUE(TestSupport::waitUntil([&] {
            return manager.transfers().size() > before && manager.transfers().front()->state() != Transfer::State::running;
        }));
        return manager.transfers().front();
    }
    std::shared_ptr<Transfer> download(const RemoteFileInfo &what, const QString &into)
    {
        const size_t before = manager.transfers().size();
        manager.download({what}, site, into);
        return ended(before);
    }
    std::shared_ptr<Transfer> upload(const QString &what, const QString &into, const TransferJobs::Clashes::Seen &stamps)
    {
        const size_t before = manager.transfers().size();
        manager.upload({what}, site, into, {}, stamps);
        return ended(before);
    }

    Backend backend;
    RemoteSiteStore sites;
    RemoteManager manager;
    RemoteSite site;
    std::vector<Alerts::Request> asked;
    int answer = 0;
    bool forTheRest = false;
};

TYPED_TEST_SUITE_P(TransferFilesContract);

TYPED_TEST_P(TransferFilesContract, DownloadsKeepTheServersPermissionsUnderTheFileModeMask)
{
    const mode_t mask = ::umask(027);
    struct Case {
        const char *name;
        mode_t server;
        mode_t expected; // under the mask 027
    } cases[] = {
        {"secreto.env", 0600, 0600},
        {"grupo.txt", 0640, 0640},
        {"run.sh", 0755, 0750},
        // No mode from the server: what a new file gets, never more.
        {"sin-modo.txt", 0600, 0640},
    };
    for (const Case &c : cases) {
        this->serve(this->at(c.name), "contenido", c.server);
        this->serve(this->at(QStringLiteral("sitio/") + c.name), "contenido", c.server);
    }
    ::chmod(QFile::encodeName(this->backend.local(this->at("sitio"))).constData(), 0750);
    QTemporaryDir down;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto t = this->download(this->entry(this->backend.root(), c.name), down.path());
        EXPECT_EQ(t->state(), Transfer::State::done) << t->failure().toStdString();
        EXPECT_EQ(this->modeOf(down.filePath(c.name)), c.expected);
    }
    // A folder: its files as above, the folder itself as the server's.
    const auto t = this->download(this->entry(this->backend.root(), "sitio"), down.filePath("copia"));
    EXPECT_EQ(t->state(), Transfer::State::done) << t->failure().toStdString();
    EXPECT_EQ(this->modeOf(down.filePath("copia/sitio")), mode_t(0750));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(this->modeOf(down.filePath(QStringLiteral("copia/sitio/") + c.name)), c.expected);
    }
    EXPECT_TRUE(this->asked.empty());

    // Over a local file: what was private here is never widened, by a replace or by the same
    // bytes; the server's narrower bits and the owner's execute bit are taken.
    struct Over {
        const char *name;
        mode_t local, server;
        bool sameBytes;
        mode_t expected; // under the mask 027
    } overs[] = {
        {"privado-reemplazado.env", 0600, 0644, false, 0600},
        {"reemplazado.sh", 0644, 0755, false, 0740},
        {"estrechado.txt", 0640, 0600, false, 0600},
        {"igual-estrechado.txt", 0644, 0600, true, 0600},
        {"igual-privado.txt", 0600, 0644, true, 0600},
    };
    this->answer = 1; // replace
    QTemporaryDir over;
    for (const Over &o : overs) {
        SCOPED_TRACE(o.name);
        this->serve(this->at(o.name), "del servidor", o.server);
        const QString path = over.filePath(o.name);
        this->put(path, o.sameBytes ? "del servidor" : "local");
        ::chmod(QFile::encodeName(path).constData(), o.local);
        const auto t = this->download(this->entry(this->backend.root(), o.name), over.path());
        EXPECT_EQ(t->state(), Transfer::State::done) << t->failure().toStdString();
        EXPECT_EQ(this->contents(path), "del servidor");
        EXPECT_EQ(this->modeOf(path), o.expected);
    }
    ::umask(mask);
}

TYPED_TEST_P(TransferFilesContract, AFileInTheWayIsReplacedOnlyWhenItIsTheSameOrTheUserSaysSo)
{
    // The buttons of the question: both kept (the default), replaced, the one there kept.
    enum Answer { keepBoth = 0, replace = 1, keep = 2 };
    enum Standing { absent, same, differs };
    const QByteArray server = "del servidor\n";
    const QByteArray local = "el de esta máquina, más largo\n";
    struct Case {
        bool upload;
        Standing standing;
        Answer answer;
        // What the file in the way holds after, and the copy kept beside it ("" for none).
        QByteArray after;
        QByteArray apart;
        QString summary;
    } cases[] = {
        {false, absent, replace, server, "", ""},
        {false, same, keep, server, "", ""},
        {false, differs, replace, server, "", "reemplazó «" + TestSupport::named("doc.txt") + "»"},
        {false, differs, keep, local, "", "dejó como estaban «" + TestSupport::named("doc.txt") + "»"},
        {false, differs, keepBoth, local, server, "guardó aparte «" + TestSupport::named("doc copia.txt") + "»"},
        // Uploads: the server's file is the same when it is still what its listing showed.
        {true, absent, keep, local, "", ""},
        {true, same, keep, local, "", ""},
        {true, differs, replace, local, "", "reemplazó en el servidor «" + TestSupport::named("doc.txt") + "»"},
        {true, differs, keep, server + "cambiado\n", "",
         "dejó como estaban en el servidor «" + TestSupport::named("doc.txt") + "»"},
        {true, differs, keepBoth, server + "cambiado\n", local, "guardó aparte «" + TestSupport::named("doc copia.txt") + "»"},
    };
    int number = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(::testing::Message() << (c.upload ? "upload" : "download") << " standing " << c.standing
                                          << " answer " << c.answer);
        const QString folder = this->at(QStringLiteral("caso%1").arg(++number));
        const QString remote = RemotePath::join(folder, "doc.txt");
        QTemporaryDir here;
        this->asked.clear();
        this->answer = c.answer;
        std::shared_ptr<Transfer> t;
        if (!c.upload) {
            this->serve(remote, server);
            if (c.standing != absent)
                this->put(here.filePath("doc.txt"), c.standing == same ? server : local);
            t = this->download(this->entry(folder, "doc.txt"), here.path());
            EXPECT_EQ(this->contents(here.filePath("doc.txt")), c.after);
            EXPECT_EQ(this->contents(here.filePath("doc copia.txt")), c.apart.isEmpty() ? "(missing)" : c.apart);
        } else {
            this->serve(RemotePath::join(folder, "otro.txt"), "x");
            if (c.standing != absent)
                this->serve(remote, server);
            const auto stamps = this->seen(folder);
            // Changed on the server after it was listed.
            if (c.standing == differs)
                this->serve(remote, server + "cambiado\n");
            this->put(here.filePath("doc.txt"), local);
            t = this->upload(here.filePath("doc.txt"), folder, stamps);
            EXPECT_EQ(this->served(remote), c.after);
            EXPECT_EQ(this->served(RemotePath::join(folder, "doc copia.txt")), c.apart.isEmpty() ? "(missing)" : c.apart);
        }
        EXPECT_EQ(t->state(), Transfer::State::done) << t->failure().toStdString();
        EXPECT_EQ(this->asked.size(), c.standing == differs ? 1u : 0u);
        EXPECT_EQ(t->summary(), c.summary);
    }
}

TYPED_TEST_P(TransferFilesContract, OneAnswerCoversTheRestOfAFolderWhenAskedTo)
{
    const QString folder = this->at("carpeta");
    for (const char *name : {"a.txt", "b.txt", "c.txt"})
        this->serve(RemotePath::join(folder, name), "del servidor\n");
    QTemporaryDir here;
    for (const char *name : {"a.txt", "b.txt", "c.txt"})
        this->put(here.filePath(QStringLiteral("carpeta/") + name), "local, distinto\n");
    this->answer = 1; // replace
    this->forTheRest = true;
    auto t = this->download(this->entry(this->backend.root(), "carpeta"), here.path());
    EXPECT_EQ(t->state(), Transfer::State::done) << t->failure().toStdString();
    ASSERT_EQ(this->asked.size(), 1u);
    EXPECT_EQ(this->asked.front().checkBox, QStringLiteral("Hacer lo mismo con los demás"));
    for (const char *name : {"a.txt", "b.txt", "c.txt"})
        EXPECT_EQ(this->contents(here.filePath(QStringLiteral("carpeta/") + name)), "del servidor\n") << name;
    EXPECT_EQ(t->summary(), "reemplazó «" + TestSupport::named("a.txt") + "», «" + TestSupport::named("b.txt") + "», «"
                                + TestSupport::named("c.txt") + "»");

    // Up again, over files nobody listed: asked once, kept as they are on the server.
    this->asked.clear();
    this->answer = 2;
    for (const char *name : {"a.txt", "b.txt", "c.txt"})
        this->put(here.filePath(QStringLiteral("carpeta/") + name), "local otra vez\n");
    t = this->upload(here.filePath("carpeta"), this->backend.root(), {});
    EXPECT_EQ(t->state(), Transfer::State::done) << t->failure().toStdString();
    EXPECT_EQ(this->asked.size(), 1u);
    EXPECT_EQ(t->summary(), "dejó como estaban en el servidor «" + TestSupport::named("a.txt") + "», «"
                                + TestSupport::named("b.txt") + "», «" + TestSupport::named("c.txt") + "»");
    for (const char *name : {"a.txt", "b.txt", "c.txt"})
        EXPECT_EQ(this->served(RemotePath::join(folder, name)), "del servidor\n") << name;
}

REGISTER_TYPED_TEST_SUITE_P(TransferFilesContract, DownloadsKeepTheServersPermissionsUnderTheFileModeMask,
                            AFileInTheWayIsReplacedOnlyWhenItIsTheSameOrTheUserSaysSo,
                            OneAnswerCoversTheRestOfAFolderWhenAskedTo);

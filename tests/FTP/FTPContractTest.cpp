// The contract of every remote client, against the real servers: FTP with MLSD, FTP that only
// lists with LIST, and explicit FTPS; remote documents' transfers against the first; what
// transfers write against the first two; servers that stop answering against the one that stalls.
#include "Remote/DocumentTransferContract.h"
#include "Remote/RemoteContract.h"
#include "Remote/StalledServerContract.h"
#include "Remote/TransferFilesContract.h"

#include "FTPServer.h"
#include "Remote/FTPClient.h"

namespace {

template <FTPTesting::Server kind>
class Backend
{
public:
    Backend()
        : client_(FTPTesting::site(kind)), reader_(FTPTesting::site(kind, QStringLiteral("lector"))),
          root_(FTPTesting::scratchFolder())
    {
        client_.setPassword(FTPTesting::password);
        reader_.setPassword(FTPTesting::readerPassword);
        RemoteTesting::offMain([this] {
            client_.connect();
            reader_.connect();
        });
    }
    RemoteFileSystem &fs() { return client_; }
    RemoteFileSystem &readOnly() { return reader_; }
    QString root() const { return root_; }
    QString local(const QString &remotePath) const { return FTPTesting::servedRoot() + remotePath; }

private:
    FTPClient client_;
    FTPClient reader_;
    QString root_;
};

using Plain = Backend<FTPTesting::Server::plain>;
using ListOnly = Backend<FTPTesting::Server::noMLSD>;
using ExplicitTLS = Backend<FTPTesting::Server::explicitTLS>;

// Sites of a server for the connection manager; the one that stalls stops sending or taking the
// data of anything named "stalling…".
template <FTPTesting::Server kind>
class SiteBackend
{
public:
    static constexpr qsizetype uploadBytes = 1 << 20;

    SiteBackend() : root_(FTPTesting::scratchFolder()) {}
    RemoteSite site() const
    {
        RemoteSite s = FTPTesting::site(kind);
        s.name = QStringLiteral("prueba");
        return s;
    }
    std::shared_ptr<RemoteFileSystem> client(const RemoteSite &s)
    {
        auto made = std::make_shared<FTPClient>(s);
        made->setPassword(FTPTesting::password);
        made->setStallMs(200);
        return made;
    }
    QString root() const { return root_; }
    QString local(const QString &remotePath) const { return FTPTesting::servedRoot() + remotePath; }
    void stall() { log_.emplace(); }
    // A listing goes into its folder first (CWD), then lists it there.
    bool holding(int waits, std::chrono::milliseconds) const
    {
        const QStringList held = log_->commands(QStringLiteral("stalls"), {"CWD", "RETR", "STOR"})
                                     .filter(QStringLiteral("stalling"));
        const int listings = int(log_->commands(QStringLiteral("stalls"), {"MLSD", "LIST"}).size());
        return held.size() >= waits && (held.filter(QStringLiteral("CWD")).isEmpty() || listings >= waits);
    }
    void resume() {}

private:
    QString root_;
    std::optional<FTPTesting::CommandLog> log_;
};

using Servers = ::testing::Types<Plain, ListOnly, ExplicitTLS>;
INSTANTIATE_TYPED_TEST_SUITE_P(Ftp, RemoteContract, Servers);
INSTANTIATE_TYPED_TEST_SUITE_P(Ftp, DocumentTransferContract, ::testing::Types<Plain>);
using SiteServers = ::testing::Types<SiteBackend<FTPTesting::Server::plain>, SiteBackend<FTPTesting::Server::noMLSD>>;
INSTANTIATE_TYPED_TEST_SUITE_P(Ftp, TransferFilesContract, SiteServers);
INSTANTIATE_TYPED_TEST_SUITE_P(Ftp, StalledServerContract, ::testing::Types<SiteBackend<FTPTesting::Server::stalls>>);

}

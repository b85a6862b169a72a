// The remote contract, remote documents' transfers, what transfers write and servers that stop
// answering, against a real OpenSSH server on 127.0.0.1 (one that stops: its connections'
// processes stopped).
#include "Remote/DocumentTransferContract.h"
#include "Remote/RemoteContract.h"
#include "Remote/StalledServerContract.h"
#include "Remote/TransferFilesContract.h"

#include "SSHServer.h"

namespace {

using SFTPTesting::SSHServer;

// Runs the shared typed contract suites against SFTPClient and the shared OpenSSH server by giving
// them two backends. SFTPBackend connects two clients while it is built, one for each port, and
// lends them out through fs() and readOnly(). SFTPSiteBackend hands out a site and clients it does
// not connect itself; holding() later asks those still alive whether one has stalled, while
// stall() and resume() pass the stopped processes through stopped_. Both work in a scratch folder
// under the server's folder, where a remote path is also the local path.
class SFTPBackend
{
public:
    SFTPBackend()
        : dir_(SSHServer::shared().folder() + QStringLiteral("/scratch-XXXXXX")),
          client_(SSHServer::shared().site(SSHServer::shared().port()), SSHServer::shared().ssh()),
          readOnly_(SSHServer::shared().site(SSHServer::shared().readOnlyPort()), SSHServer::shared().ssh())
    {
        RemoteTesting::offMain([&] {
            client_.connect();
            readOnly_.connect();
        });
    }
    RemoteFileSystem &fs() { return client_; }
    RemoteFileSystem &readOnly() { return readOnly_; }
    QString root() const { return dir_.path(); }
    // The server runs on this machine as this user.
    QString local(const QString &remotePath) const { return remotePath; }

private:
    // Declared before the clients, so it is destroyed after them and the folder goes only once
    // both are gone.
    QTemporaryDir dir_;
    SFTPClient client_;
    SFTPClient readOnly_;
};

// Sites of the server for the connection manager, and a server that stops answering.
class SFTPSiteBackend
{
public:
    static constexpr qsizetype uploadBytes = 1 << 20;

    SFTPSiteBackend() : dir_(SSHServer::shared().folder() + QStringLiteral("/sites-XXXXXX")) {}
    // A test that ends while the server is stalled must not leave its processes stopped, since
    // other tests share that server.
    ~SFTPSiteBackend() { resume(); }
    RemoteSite site() const
    {
        RemoteSite s = SSHServer::shared().site(SSHServer::shared().port());
        s.name = QStringLiteral("prueba");
        return s;
    }
    std::shared_ptr<RemoteFileSystem> client(const RemoteSite &s)
    {
        auto made = std::make_shared<SFTPClient>(s, SSHServer::shared().ssh());
        // Kept weakly, so that the backend does not prolong a client's life; holding() skips those
        // already destroyed.
        made_.push_back(made);
        return made;
    }
    QString root() const { return dir_.path(); }
    QString local(const QString &remotePath) const { return remotePath; }
    void stall() { stopped_ = SSHServer::shared().stopSessions(); }
    bool holding(int, std::chrono::milliseconds quiet) const
    {
        return std::any_of(made_.begin(), made_.end(), [&](const std::weak_ptr<SFTPClient> &client) {
            const auto alive = client.lock();
            return alive && alive->stalled(quiet);
        });
    }
    // Empties the list as it hands it over, so the destructor's call after a test's own resume()
    // passes no process twice.
    void resume() { SSHServer::resume(std::exchange(stopped_, {})); }

private:
    QTemporaryDir dir_;
    std::vector<std::weak_ptr<SFTPClient>> made_;
    std::vector<pid_t> stopped_;
};

INSTANTIATE_TYPED_TEST_SUITE_P(Sftp, RemoteContract, ::testing::Types<SFTPBackend>);
INSTANTIATE_TYPED_TEST_SUITE_P(Sftp, DocumentTransferContract, ::testing::Types<SFTPBackend>);
INSTANTIATE_TYPED_TEST_SUITE_P(Sftp, TransferFilesContract, ::testing::Types<SFTPSiteBackend>);
INSTANTIATE_TYPED_TEST_SUITE_P(Sftp, StalledServerContract, ::testing::Types<SFTPSiteBackend>);

}

// The remote contract and remote documents' transfers against a real OpenSSH server on
// 127.0.0.1.
#include "Remote/DocumentTransferContract.h"
#include "Remote/RemoteContract.h"

#include "SSHServer.h"

namespace {

using SFTPTesting::SSHServer;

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
    QTemporaryDir dir_;
    SFTPClient client_;
    SFTPClient readOnly_;
};

INSTANTIATE_TYPED_TEST_SUITE_P(Sftp, RemoteContract, ::testing::Types<SFTPBackend>);
INSTANTIATE_TYPED_TEST_SUITE_P(Sftp, DocumentTransferContract, ::testing::Types<SFTPBackend>);

}

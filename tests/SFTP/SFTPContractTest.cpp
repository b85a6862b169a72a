// The remote contract against a real OpenSSH server on 127.0.0.1.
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

private:
    QTemporaryDir dir_;
    SFTPClient client_;
    SFTPClient readOnly_;
};

INSTANTIATE_TYPED_TEST_SUITE_P(Sftp, RemoteContract, ::testing::Types<SFTPBackend>);

}

// The contract of every remote client, against the real servers: FTP with MLSD, FTP that only
// lists with LIST, and explicit FTPS; remote documents' transfers against the first.
#include "Remote/DocumentTransferContract.h"
#include "Remote/RemoteContract.h"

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

using Servers = ::testing::Types<Plain, ListOnly, ExplicitTLS>;
INSTANTIATE_TYPED_TEST_SUITE_P(Ftp, RemoteContract, Servers);
INSTANTIATE_TYPED_TEST_SUITE_P(Ftp, DocumentTransferContract, ::testing::Types<Plain>);

}

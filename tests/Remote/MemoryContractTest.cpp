// The contract every remote client keeps, run against the in-memory client the tests of the
// layers above use, so the double behaves like the real ones.
#include "Remote/RemoteContract.h"

#include "support/MemoryFileSystem.h"

namespace {

class MemoryBackend
{
public:
    MemoryBackend() : readOnly_(client_.tree(), true)
    {
        client_.connect();
        readOnly_.connect();
        client_.addFolder(QStringLiteral("/scratch"));
    }
    RemoteFileSystem &fs() { return client_; }
    RemoteFileSystem &readOnly() { return readOnly_; }
    QString root() const { return QStringLiteral("/scratch"); }

private:
    TestSupport::MemoryFileSystem client_;
    TestSupport::MemoryFileSystem readOnly_;
};

INSTANTIATE_TYPED_TEST_SUITE_P(Memory, RemoteContract, ::testing::Types<MemoryBackend>);

}

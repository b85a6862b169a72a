/*
 * Makes Unix stream sockets at a filesystem path, either to leave a bound one abandoned or to
 * probe for a listener.
 */
#include "support/LocalSockets.h"

#include <QFile>

#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace TestSupport {

namespace {
// A socket and the address of `path`; -1 when the path is too long for one.
int socketFor(const QString &path, sockaddr_un *address)
{
    const QByteArray name = QFile::encodeName(path);
    *address = {};
    // The >= keeps room for the terminating null: with a 108-byte sun_path, 107 bytes fit and 108
    // are refused.
    if (size_t(name.size()) >= sizeof address->sun_path)
        return -1;
    address->sun_family = AF_UNIX;
    std::memcpy(address->sun_path, name.constData(), size_t(name.size()));
    return ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
}
}

bool leaveDeadSocket(const QString &path)
{
    sockaddr_un address;
    const int fd = socketFor(path, &address);
    if (fd < 0)
        return false;
    // bind() creates the socket file and fails if the path already exists; close() does not unlink
    // it.
    const bool bound = ::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    ::close(fd);
    return bound;
}

bool acceptsConnections(const QString &path)
{
    sockaddr_un address;
    const int fd = socketFor(path, &address);
    if (fd < 0)
        return false;
    const bool connected = ::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    ::close(fd);
    return connected;
}

}

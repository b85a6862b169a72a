#pragma once
// Unix-domain sockets as a running program leaves them, for the single-instance tests.
#include <QString>

namespace TestSupport {
// Binds a socket at `path` and closes it without removing the file: what a program that was
// killed leaves behind. False when the socket could not be made.
bool leaveDeadSocket(const QString &path);
// Whether something listens at `path` and accepts a connection.
bool acceptsConnections(const QString &path);
}

#pragma once

// The line a test server started as a child writes when it listens (its ports), read a byte at a
// time so that nothing after it is taken from the pipe.

#include <QByteArray>

#include <poll.h>
#include <stdexcept>
#include <string>
#include <unistd.h>

#include "Platform/ChildProcess.h"

namespace TestSupport {

// Waits up to `waitMs` for each byte; throws `notStarted` when none comes, `ended` when the
// server ends before the line does.
inline QByteArray serverLine(ChildProcess &process, int waitMs, const std::string &notStarted, const std::string &ended)
{
    QByteArray line;
    while (!line.endsWith('\n')) {
        pollfd p{process.stdoutFd(), POLLIN, 0};
        if (::poll(&p, 1, waitMs) <= 0)
            throw std::runtime_error(notStarted);
        char c;
        if (::read(process.stdoutFd(), &c, 1) != 1)
            throw std::runtime_error(ended);
        line += c;
    }
    return line;
}

}

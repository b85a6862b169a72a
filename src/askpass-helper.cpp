// The askpass helper: ssh and git run the askpass script with a prompt as its only argument and
// read the answer from its standard output; the script executes this program in its own place, so
// the process that asks is the very one ssh or git started. It decides nothing and keeps nothing:
// it asks the program over the socket named in ZUDEZAR_ASKPASS_SOCKET, which learns from the
// kernel who is asking (the socket's peer, its parent and descriptors) and answers with a value,
// nothing, or "ask on the terminal". Without a socket to ask, a prompt is asked on the terminal
// when ssh runs in one, else it gets nothing. Links only the C library.
#include "Settings/AskpassWire.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <termios.h>
#include <unistd.h>

namespace {

bool writeAll(int fd, const char *data, std::size_t size)
{
    while (size > 0) {
        const ssize_t n = ::send(fd, data, size, MSG_NOSIGNAL);
        if (n < 0 && errno == ENOTSOCK) {
            const ssize_t w = ::write(fd, data, size);
            if (w < 0 && errno == EINTR)
                continue;
            if (w <= 0)
                return false;
            data += w;
            size -= std::size_t(w);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        size -= std::size_t(n);
    }
    return true;
}

void wipe(std::string &text)
{
    volatile char *p = text.data();
    for (std::size_t i = 0; i < text.size(); ++i)
        p[i] = 0;
    text.clear();
}

// A question answered in the clear (ssh's "(yes/no/[fingerprint])?"), not a secret.
bool isQuestion(const char *prompt)
{
    std::size_t n = std::strlen(prompt);
    while (n > 0 && prompt[n - 1] == ' ')
        --n;
    return n > 0 && prompt[n - 1] == '?';
}

// Asks `prompt` on the controlling terminal, as ssh itself would: the answer is not echoed
// unless it is a question. Prints the line typed.
int askOnTerminal(const char *prompt)
{
    const int tty = ::open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (tty < 0)
        return 0;
    const bool echo = isQuestion(prompt);
    termios saved{};
    const bool hidden = !echo && ::tcgetattr(tty, &saved) == 0;
    // Typed ahead of the prompt is no answer to it: dropped, as ssh drops it.
    if (hidden) {
        termios quiet = saved;
        quiet.c_lflag &= ~tcflag_t(ECHO);
        quiet.c_lflag |= ECHONL;
        ::tcsetattr(tty, TCSAFLUSH, &quiet);
    }
    writeAll(tty, prompt, std::strlen(prompt));
    std::string line;
    for (;;) {
        char c;
        const ssize_t n = ::read(tty, &c, 1);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0 || c == '\n' || c == '\r' || line.size() >= AskpassWire::maxMessage)
            break;
        line.push_back(c);
    }
    // What was typed after the line stays for the program that reads the terminal next.
    if (hidden)
        ::tcsetattr(tty, TCSADRAIN, &saved);
    ::close(tty);
    line.push_back('\n');
    writeAll(STDOUT_FILENO, line.data(), line.size());
    wipe(line);
    return 0;
}

// Without the program to ask: the terminal ssh runs in, if any.
int withoutTheProgram(const char *prompt)
{
    if (::isatty(STDIN_FILENO) && ::isatty(STDERR_FILENO))
        return askOnTerminal(prompt);
    return 0;
}

// Connects to the socket at `path`. A path longer than an address holds is reached from its
// folder (this program has no other use for its working folder).
int connectTo(const std::string &path)
{
    const std::size_t slash = path.rfind('/');
    std::string name = path;
    if (slash != std::string::npos) {
        const std::string folder = slash == 0 ? std::string("/") : path.substr(0, slash);
        if (::chdir(folder.c_str()) != 0)
            return -1;
        name = path.substr(slash + 1);
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (name.empty() || name.size() >= sizeof address.sun_path)
        return -1;
    std::memcpy(address.sun_path, name.data(), name.size());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    while (::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0) {
        if (errno != EINTR) {
            ::close(fd);
            return -1;
        }
    }
    return fd;
}

}

int main(int argc, char **argv)
{
    const char *prompt = argc > 1 ? argv[1] : "";
    const char *socketPath = std::getenv(AskpassWire::socketVariable);
    if (!socketPath || !*socketPath)
        return withoutTheProgram(prompt);
    const int fd = connectTo(socketPath);
    if (fd < 0)
        return 0;
    const char *hint = std::getenv("SSH_ASKPASS_PROMPT");
    std::string request(prompt);
    request.push_back('\0');
    request += hint ? hint : "";
    request.push_back('\0');
    if (request.size() > AskpassWire::maxMessage || !writeAll(fd, request.data(), request.size())) {
        ::close(fd);
        return 0;
    }
    ::shutdown(fd, SHUT_WR);
    std::string answer;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0 || answer.size() + std::size_t(n) > AskpassWire::maxMessage)
            break;
        answer.append(buffer, std::size_t(n));
    }
    std::memset(buffer, 0, sizeof buffer);
    ::close(fd);
    int status = 0;
    if (!answer.empty() && answer[0] == AskpassWire::value) {
        answer.push_back('\n');
        writeAll(STDOUT_FILENO, answer.data() + 1, answer.size() - 1);
    } else if (answer.size() == 1 && answer[0] == AskpassWire::onTerminal) {
        status = askOnTerminal(prompt);
    }
    wipe(answer);
    return status;
}

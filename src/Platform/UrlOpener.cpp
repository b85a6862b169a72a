#include "Platform/UrlOpener.h"

#include <QDesktopServices>
#include <QStandardPaths>

#include <thread>

#include <unistd.h>

#include "Platform/ChildProcess.h"
#include "Platform/MainQueue.h"
#include "Platform/SafeFile.h"

namespace UrlOpener {

namespace {
Opener &installed()
{
    static Opener opener;
    return opener;
}

std::function<void(const QUrl &)> &refused()
{
    static std::function<void(const QUrl &)> hook;
    return hook;
}

std::function<void(const QUrl &, int)> &launcherFailed()
{
    static std::function<void(const QUrl &, int)> hook;
    return hook;
}

bool isWeb(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

// Application lists are small; a larger file is no list of ours to read.
constexpr qint64 maxListBytes = 4 << 20;
}

bool open(const QUrl &url)
{
    bool taken = false;
    if (const Opener &opener = installed())
        taken = opener(url);
    else if (!isWeb(url) || desktopOpensWeb())
        taken = handToDesktop(url);
    if (!taken && refused())
        refused()(url);
    return taken;
}

bool handToDesktop(const QUrl &url)
{
    // The launcher Qt's desktop services would start, with the environment every child gets
    // instead of ours.
    const QString launcher = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (!launcher.isEmpty()) {
        ChildSpec spec;
        spec.program = launcher;
        spec.arguments = {QString::fromLatin1(url.toEncoded())};
        // The launcher answers only by its exit, which may come once the program it starts
        // ends (a browser started in the foreground): it is waited for on a thread of its own,
        // never on a queue others wait behind, and what it writes is dropped.
        std::unique_ptr<ChildProcess> child = ChildProcess::start(spec);
        if (!child)
            return false;
        std::thread([child = std::move(child), url]() mutable {
            child->closeStdin();
            std::thread drain([fd = child->stderrFd()] {
                char buffer[4096];
                while (::read(fd, buffer, sizeof buffer) > 0) {
                }
            });
            char buffer[4096];
            while (::read(child->stdoutFd(), buffer, sizeof buffer) > 0) {
            }
            drain.join();
            const int status = child->wait();
            child.reset();
            if (status != 0)
                MainQueue::async([url, status] {
                    if (launcherFailed())
                        launcherFailed()(url, status);
                });
        }).detach();
        return true;
    }
    return QDesktopServices::openUrl(url);
}

void setLauncherFailure(std::function<void(const QUrl &url, int status)> failure)
{
    launcherFailed() = std::move(failure);
}

void setOpener(Opener opener)
{
    installed() = std::move(opener);
}

bool hasOpener()
{
    return bool(installed());
}

void setRefusal(std::function<void(const QUrl &url)> refusal)
{
    refused() = std::move(refusal);
}

bool listsWebHandler(const QStringList &listFiles, const QString &browserVariable)
{
    if (!browserVariable.trimmed().isEmpty())
        return true;
    for (const QString &path : listFiles) {
        const SafeFile::ReadResult file = SafeFile::read(path, maxListBytes);
        if (!file.ok())
            continue;
        bool removed = false; // associations a user took away name no handler
        for (const QByteArray &raw : file.bytes.split('\n')) {
            const QByteArray line = raw.trimmed();
            if (line.startsWith('[')) {
                removed = line == "[Removed Associations]";
                continue;
            }
            if (removed || (!line.startsWith("x-scheme-handler/http=") && !line.startsWith("x-scheme-handler/https=")))
                continue;
            const QByteArray apps = line.mid(line.indexOf('=') + 1).trimmed();
            for (const QByteArray &app : apps.split(';'))
                if (!app.trimmed().isEmpty())
                    return true;
        }
    }
    return false;
}

bool desktopOpensWeb()
{
    QStringList lists;
    for (const QString &folder : QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation))
        lists << folder + QStringLiteral("/mimeapps.list");
    for (const QString &folder : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        for (const char *name : {"mimeapps.list", "defaults.list", "mimeinfo.cache"})
            lists << folder + QStringLiteral("/applications/") + QLatin1String(name);
    return listsWebHandler(lists, qEnvironmentVariable("BROWSER"));
}

}

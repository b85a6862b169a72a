// The set-up and helpers every fuzz target shares.
#include "fuzz/FuzzTarget.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>

#include "Platform/MainQueue.h"

namespace Fuzz {

namespace {
std::map<std::string, Entry> &registry()
{
    static std::map<std::string, Entry> map;
    return map;
}
}

const std::map<std::string, Entry> &targets()
{
    return registry();
}

bool registerTarget(const char *name, Entry entry)
{
    registry()[name] = entry;
    return true;
}

void setUp()
{
    if (QCoreApplication::instance())
        return;
    std::signal(SIGPIPE, SIG_IGN);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Nothing a target writes (settings, sites, keyring look-ups) reaches the user's files.
    static QTemporaryDir home(QDir::tempPath() + QStringLiteral("/zudezar-fuzz-XXXXXX"));
    const QString root = home.path();
    for (const char *name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"}) {
        const QString path = std::string_view(name) == "HOME" ? root : root + QLatin1Char('/') + QLatin1String(name);
        QDir().mkpath(path);
        qputenv(name, path.toUtf8());
    }
    const QString runtime = root + QStringLiteral("/runtime");
    QDir().mkpath(runtime);
    ::chmod(runtime.toLocal8Bit().constData(), 0700);
    qputenv("XDG_RUNTIME_DIR", runtime.toUtf8());
    // No keyring: what an import would store there fails at once instead of reaching the user's.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    static int argc = 1;
    static char name[] = "zudezar-fuzz";
    static char *argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("ZudeZAR"));
    QApplication::setApplicationName(QStringLiteral("ZudeZAR"));
}

void flushEvents()
{
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

QString scratchFile(const QString &name, QByteArrayView bytes)
{
    static QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/zudezar-fuzz-files-XXXXXX"));
    const QString path = folder.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        check(false, "the scratch file can be written");
    file.write(bytes.data(), bytes.size());
    return path;
}

void check(bool ok, const char *what)
{
    if (ok)
        return;
    std::fprintf(stderr, "fuzz invariant broken: %s\n", what);
    std::abort();
}

Input::Input(const std::uint8_t *data, std::size_t size)
{
    const QByteArray all = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    for (const QByteArray &part : all.split('\xff'))
        parts_.push_back(QByteArray(part.constData(), part.size()));
}

std::uint8_t Input::byte(int i, int at) const
{
    if (i >= count() || at >= parts_[i].size())
        return 0;
    return std::uint8_t(parts_[i][at]);
}

}

// The reads the program starts by itself: root detection, status, branches, history, staged and
// committed text, and blame. A repository unpacked from an archive brings its own configuration,
// and so do its submodules, which may name programs git would start along the way: a
// file-system monitor hook (any command that reads the index), a gpg.program for signed commits
// in the history, clean and process filters for files whose timestamps make git look at their
// content (status looks into every checked-out submodule by running git there, which reads that
// submodule's own configuration), textconv drivers for blame, and, in a partial clone, the ssh
// command, upload-pack or remote helper of the promisor remote that a missing object is fetched
// from. Opening a folder must not run them, so these reads turn them off; the child gits a
// status starts inherit the environment and the "-c" options. The user's own commands keep
// git's normal behaviour.
#include "Git/GitManager.h"

#include "Git/GitPool.h"
#include "Git/GitStatus.h"
#include "Platform/SafeFile.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <atomic>
#include <mutex>

namespace {

// Options placed before every read's subcommand.
QStringList readOptions()
{
    return {QStringLiteral("-c"), QStringLiteral("core.fsmonitor=false"), QStringLiteral("-c"),
            QStringLiteral("log.showSignature=false")};
}

GitResult execute(const QString &program, const QStringList &args, const QString &folder, ChildEnvironment env,
                  const QByteArray &input = {}, std::function<void(QByteArrayView)> output = {})
{
    // Background reads never take the index lock from the user's own git commands.
    env.set("GIT_OPTIONAL_LOCKS", "0");
    // No transport is allowed: a missing object is never fetched.
    env.set("GIT_ALLOW_PROTOCOL", "");
    return GitPool::execute(program, readOptions() + args, folder, input, env, GitManager::readTimeLimit(),
                            std::move(output));
}

void addUnique(QList<QByteArray> &into, const QList<QByteArray> &names)
{
    for (const QByteArray &name : names)
        if (!into.contains(name))
            into << name;
}

// The clean and process drivers of the configuration of the repository git finds from
// `folder`, and the files it includes. "git config" only reads files.
QList<QByteArray> configuredFilters(const QString &program, const QString &folder, const ChildEnvironment &env,
                                    bool &timedOut)
{
    const GitResult result =
        execute(program,
                {QStringLiteral("config"), QStringLiteral("--show-scope"), QStringLiteral("--includes"),
                 QStringLiteral("--null"), QStringLiteral("--get-regexp"), QStringLiteral("^filter\\..+\\.(clean|process)$")},
                folder, env);
    timedOut |= result.timedOut;
    return result.status == 0 ? GitStatus::parseFilterDrivers(result.outData) : QList<QByteArray>();
}

// The submodules of index files by path, with each file's stamp when it was listed: listing a
// large index takes a good part of a status, and its submodules change only with it (git
// replaces the file on every write).
struct ListedIndex {
    SafeFile::Stamp stamp;
    QStringList gitlinks;
};
std::mutex listedMutex;
QHash<QString, ListedIndex> &listedIndexes()
{
    static QHash<QString, ListedIndex> listed;
    return listed;
}

// The paths of the submodules in the index of the repository git finds from `folder`,
// relative to its work tree's top.
QStringList gitlinks(const QString &program, const QString &folder, const ChildEnvironment &env, bool &timedOut)
{
    const GitResult where = execute(program, {QStringLiteral("rev-parse"), QStringLiteral("--git-path"), QStringLiteral("index")},
                                    folder, env);
    if (where.timedOut) {
        timedOut = true;
        return {};
    }
    const QString index = where.status == 0 ? QDir(folder).absoluteFilePath(where.path()) : QString();
    // Taken before the listing: a change meanwhile makes the next read list it again.
    const std::optional<SafeFile::Stamp> stamp = index.isEmpty() ? std::nullopt : SafeFile::stampOf(index);
    if (stamp) {
        std::lock_guard lock(listedMutex);
        const auto found = listedIndexes().constFind(index);
        if (found != listedIndexes().constEnd() && found->stamp == *stamp)
            return found->gitlinks;
    }
    const GitResult result = execute(program,
                                     {QStringLiteral("ls-files"), QStringLiteral("--stage"), QStringLiteral("-z"),
                                      QStringLiteral("--full-name"), QStringLiteral("--"), QStringLiteral(":/")},
                                     folder, env);
    timedOut |= result.timedOut;
    if (result.status != 0)
        return {};
    QStringList paths = GitStatus::parseGitlinks(result.outData);
    if (stamp) {
        std::lock_guard lock(listedMutex);
        if (listedIndexes().size() >= 256)
            listedIndexes().clear();
        listedIndexes().insert(index, {*stamp, paths});
    }
    return paths;
}

// Whether git would look into `top`/`relative` as a submodule's folder: every part of the path
// is a folder of its own, none reached through a symbolic link.
bool realFolderBelow(const QString &top, const QString &relative)
{
    QString path = top;
    for (const QString &part : relative.split(QLatin1Char('/'))) {
        if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String(".."))
            return false;
        path += QLatin1Char('/') + part;
        const QFileInfo info(path);
        if (info.isSymLink() || !info.isDir())
            return false;
    }
    return true;
}

// Adds the drivers of every checked-out submodule below the repository whose work tree's top is
// `top`, nested ones too, as the gits a status starts there would read them: each in the
// submodule's folder with GIT_DIR=.git.
void addSubmoduleFilters(const QString &program, const QString &top, const QString &folder,
                         const ChildEnvironment &env, QList<QByteArray> &drivers, QSet<QString> &seen, bool &timedOut)
{
    for (const QString &path : gitlinks(program, folder, env, timedOut)) {
        if (timedOut)
            return;
        const QString sub = top + QLatin1Char('/') + path;
        if (!realFolderBelow(top, path) || !QFileInfo::exists(sub + QStringLiteral("/.git")))
            continue;
        // A configuration may point a work tree back up the folders; each is read once.
        const QString canonical = QFileInfo(sub).canonicalFilePath();
        if (seen.contains(canonical))
            continue;
        seen.insert(canonical);
        ChildEnvironment subEnv = env;
        subEnv.set("GIT_DIR", ".git");
        addUnique(drivers, configuredFilters(program, sub, subEnv, timedOut));
        if (timedOut)
            return;
        const GitResult subTop = execute(program, {QStringLiteral("rev-parse"), QStringLiteral("--show-toplevel")}, sub, subEnv);
        timedOut |= subTop.timedOut;
        if (subTop.status == 0)
            addSubmoduleFilters(program, subTop.path(), sub, subEnv, drivers, seen, timedOut);
    }
}

}

GitManager::Filters GitManager::repositoryFilters(const QString &program, const QString &root, const ChildEnvironment &env,
                                                  bool submodules)
{
    Filters filters;
    filters.drivers = configuredFilters(program, root, env, filters.timedOut);
    if (submodules && !filters.timedOut) {
        QSet<QString> seen{QFileInfo(root).canonicalFilePath()};
        addSubmoduleFilters(program, root, root, env, filters.drivers, seen, filters.timedOut);
    }
    return filters;
}

GitResult GitManager::readNow(const QString &program, const QStringList &args, const QString &folder,
                              ChildEnvironment env, const QList<QByteArray> &filters, const QByteArray &input,
                              std::function<void(QByteArrayView)> output)
{
    // The drivers are emptied through the environment rather than "-c", whose names end at the
    // first "=": a driver's name may hold one, or bytes that are not UTF-8. An emptied driver
    // does nothing, and one marked required would otherwise stop the read.
    int count = env.value("GIT_CONFIG_COUNT").value_or("0").toInt();
    const auto add = [&env, &count](const QByteArray &key, const QByteArray &value) {
        const QByteArray n = QByteArray::number(count++);
        env.set("GIT_CONFIG_KEY_" + n, key);
        env.set("GIT_CONFIG_VALUE_" + n, value);
    };
    for (const QByteArray &name : filters) {
        add("filter." + name + ".clean", {});
        add("filter." + name + ".process", {});
        add("filter." + name + ".required", "false");
    }
    if (count > 0)
        env.set("GIT_CONFIG_COUNT", QByteArray::number(count));
    return execute(program, args, folder, env, input, std::move(output));
}

GitResult GitManager::readInRepository(const QString &program, const QStringList &args, const QString &root,
                                       const ChildEnvironment &env, const QByteArray &input,
                                       std::function<void(QByteArrayView)> output)
{
    const Filters filters = repositoryFilters(program, root, env, false);
    if (filters.timedOut) {
        // What blocked the configuration's read would block this one too.
        GitResult none;
        none.timedOut = true;
        return none;
    }
    return readNow(program, args, root, env, filters.drivers, input, std::move(output));
}

void GitManager::read(const QStringList &args, const QString &folder, QList<QByteArray> filters, ResultHandler done)
{
    std::function<GitResult()> work = [program = gitPath(), args, folder, env = environment(),
                                       filters = std::move(filters)] {
        return readNow(program, args, folder, env, filters);
    };
    GitPool::async<GitResult>(this, std::move(work), std::move(done));
}

void GitManager::readFilters(const QString &root, std::function<void(Filters)> done)
{
    std::function<Filters()> work = [program = gitPath(), root, env = environment()] {
        return repositoryFilters(program, root, env, true);
    };
    GitPool::async<Filters>(this, std::move(work), std::move(done));
}

namespace {
std::atomic<int> readLimitMs{GitManager::defaultReadTimeLimitMs};
}

int GitManager::readTimeLimit()
{
    return readLimitMs.load();
}

void GitManager::setReadTimeLimit(int milliseconds)
{
    readLimitMs.store(milliseconds);
}

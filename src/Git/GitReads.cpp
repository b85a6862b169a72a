// The reads the program starts by itself: root detection, status, branches, history and staged
// text. A repository unpacked from an archive brings its own configuration, which may name
// programs git would start along the way: a file-system monitor hook (any command that reads
// the index), a gpg.program for signed commits in the history, clean and process filters for
// files whose timestamps make git look at their content. Opening a folder must not run them,
// so these reads turn them off; the user's own commands keep git's normal behaviour.
#include "Git/GitManager.h"

#include "Git/GitPool.h"

namespace {

// Options placed before every read's subcommand.
QStringList readOptions()
{
    return {QStringLiteral("-c"), QStringLiteral("core.fsmonitor=false"), QStringLiteral("-c"),
            QStringLiteral("log.showSignature=false")};
}

}

QList<QByteArray> GitManager::repositoryFilters(const QString &program, const QString &root, const ChildEnvironment &env)
{
    // "git config" only reads files. The user's own (global, system) drivers stay: they are
    // the user's choice, as git-lfs is.
    const GitResult result = GitPool::execute(
        program,
        readOptions()
            + QStringList{QStringLiteral("config"), QStringLiteral("--show-scope"), QStringLiteral("--includes"),
                          QStringLiteral("--null"), QStringLiteral("--get-regexp"),
                          QStringLiteral("^filter\\..+\\.(clean|process)$")},
        root, {}, env);
    QList<QByteArray> drivers;
    if (result.status != 0)
        return drivers;
    // "SCOPE\0KEY\nVALUE\0" per entry; a key without a value has no "\nVALUE".
    const QList<QByteArray> fields = result.outData.split('\0');
    for (qsizetype i = 0; i + 1 < fields.size(); i += 2) {
        const QByteArray &scope = fields[i];
        if (scope != "local" && scope != "worktree")
            continue;
        QByteArray key = fields[i + 1];
        if (const qsizetype end = key.indexOf('\n'); end >= 0)
            key.truncate(end);
        const qsizetype dot = key.lastIndexOf('.');
        if (!key.startsWith("filter.") || dot < 7)
            continue;
        const QByteArray name = key.mid(7, dot - 7);
        if (!drivers.contains(name))
            drivers << name;
    }
    return drivers;
}

GitResult GitManager::readNow(const QString &program, const QStringList &args, const QString &folder,
                              ChildEnvironment env, const QList<QByteArray> &filters)
{
    // Background reads never take the index lock from the user's own git commands.
    env.set("GIT_OPTIONAL_LOCKS", "0");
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
    return GitPool::execute(program, readOptions() + args, folder, {}, env);
}

void GitManager::read(const QStringList &args, const QString &folder, QList<QByteArray> filters, ResultHandler done)
{
    std::function<GitResult()> work = [program = gitPath(), args, folder, env = environment(),
                                       filters = std::move(filters)] {
        return readNow(program, args, folder, env, filters);
    };
    GitPool::async<GitResult>(this, std::move(work), std::move(done));
}

void GitManager::readFilters(const QString &root, std::function<void(QList<QByteArray>)> done)
{
    std::function<QList<QByteArray>()> work = [program = gitPath(), root, env = environment()] {
        return repositoryFilters(program, root, env);
    };
    GitPool::async<QList<QByteArray>>(this, std::move(work), std::move(done));
}

// The git runner: the child's environment, running git on the pool, the echo into the output
// panel and the user's operations with their failure alert.
#include "Git/GitManager.h"

#include "Git/GitPool.h"
#include "Git/GitServices.h"
#include "Platform/LiteralText.h"
#include "Platform/Localization.h"
#include "Platform/PathBytes.h"
#include "Settings/AppPaths.h"
#include "Settings/AskpassPipe.h"
#include "Workspace/Alerts.h"
#include "Workspace/Workspace.h"

#include <QFile>
#include <QHash>

#include <mutex>

namespace {
std::mutex pathMutex;
QString &configuredPath()
{
    static QString path = GitManager::defaultGitPath;
    return path;
}
}

GitServices &GitServices::shared()
{
    static GitServices services;
    return services;
}

namespace GitPool {

namespace {

// git's remote helpers for http and https, and git as it runs itself: where `program` (with
// `env`) keeps its own programs. Asked of git once a run for each program and exec path.
AskpassPipe::GitPrograms gitPrograms(const QString &program, const ChildEnvironment &env)
{
    static std::mutex mutex;
    static QHash<QByteArray, AskpassPipe::GitPrograms> known;
    const QByteArray key = QFile::encodeName(program) + '\0' + env.value("GIT_EXEC_PATH").value_or(QByteArray());
    {
        std::lock_guard lock(mutex);
        if (const auto found = known.constFind(key); found != known.constEnd())
            return *found;
    }
    ChildEnvironment plain = env;
    plain.unsetPrefixed("ZUDEZAR_ASKPASS_");
    ChildSpec spec{program, {QStringLiteral("--exec-path")}, std::move(plain), {}};
    spec.timeLimitMs = 20000;
    const ChildResult result = ChildProcess::run(spec);
    AskpassPipe::GitPrograms programs;
    const QByteArray folder = result.out.trimmed();
    if (result.status == 0 && folder.startsWith('/') && !folder.contains('\n')) {
        programs.remoteHelpers = {folder + "/git-remote-http", folder + "/git-remote-https"};
        programs.git = {folder + "/git"};
    }
    std::lock_guard lock(mutex);
    known.insert(key, programs);
    return programs;
}

}

WorkerPool &pool()
{
    // Kept for the whole run: a child may still be running when the program quits.
    static WorkerPool *threads = new WorkerPool(QStringLiteral("zudezar.git"));
    return *threads;
}

namespace {
std::mutex gitDirectoryMutex;
QHash<QString, QString> &gitDirectories()
{
    static QHash<QString, QString> directories;
    return directories;
}
}

void setGitDirectory(const QString &workTree, const std::optional<QString> &gitDirectory)
{
    std::lock_guard lock(gitDirectoryMutex);
    if (gitDirectory)
        gitDirectories().insert(workTree, *gitDirectory);
    else
        gitDirectories().remove(workTree);
}

GitResult execute(const QString &program, const QStringList &args, const QString &folder, const QByteArray &input,
                  const ChildEnvironment &env, int timeLimitMs, std::function<void(QByteArrayView)> output)
{
    // The secret goes to the askpass helper through a socket, never into the environment every
    // program git starts (hooks, ssh, helpers) would inherit, and only to the askpass git's own
    // remote helper starts for git's own prompts: a hook that asks in git's words gets nothing.
    ChildEnvironment childEnv = env;
    AskpassPipe::Rules rules;
    rules.asker = AskpassPipe::Asker::gitRemoteHelper;
    rules.gitPrograms = [program, env] { return gitPrograms(program, env); };
    const std::shared_ptr<AskpassPipe> secret = AskpassPipe::handOver(childEnv, std::move(rules));
    // The script the environment names is there before git may run it (installed at launch on
    // the files' queue; here, on git's thread, when that has not come yet).
    (void)AppPaths::askpass();
    ChildSpec spec{program, args, std::move(childEnv), folder};
    if (!env.contains("GIT_DIR")) {
        std::lock_guard lock(gitDirectoryMutex);
        if (const auto found = gitDirectories().constFind(folder); found != gitDirectories().constEnd())
            spec.environment->set("GIT_DIR", PathBytes::toBytes(*found));
    }
    spec.timeLimitMs = timeLimitMs;
    spec.output = std::move(output);
    if (secret)
        spec.started = [&secret](pid_t pid) { secret->attach(pid); };
    const ChildResult child = ChildProcess::run(spec, input);
    if (secret)
        secret->stop();
    GitResult result;
    result.status = child.status;
    result.timedOut = child.timedOut;
    if (child.status == -1 && child.startErrno != 0) {
        result.errData = child.startError.toUtf8();
        return result;
    }
    result.outData = child.out;
    result.errData = child.err;
    return result;
}

}

QString GitManager::gitPath()
{
    std::lock_guard lock(pathMutex);
    return configuredPath();
}

void GitManager::setGitPath(const QString &path)
{
    std::lock_guard lock(pathMutex);
    configuredPath() = path;
}

ChildEnvironment GitManager::environment(const QMap<QString, QString> &extraEnv)
{
    ChildEnvironment env = ChildEnvironment::inherited();
    // Credentials reach git only when this run was given them.
    env.unsetPrefixed("ZUDEZAR_ASKPASS_");
    // Made where git is asked for (the window): the script's install is not waited for here.
    const QByteArray askpass = QFile::encodeName(AppPaths::askpassPath());
    env.set("GIT_TERMINAL_PROMPT", "0");
    // C.UTF-8 exists on every glibc system and keeps git's messages English.
    env.set("LC_ALL", "C.UTF-8");
    env.set("SSH_ASKPASS", askpass);
    env.set("SSH_ASKPASS_REQUIRE", "force");
    env.set("GIT_ASKPASS", askpass);
    if (!env.contains("DISPLAY"))
        env.set("DISPLAY", ":0");
    for (auto it = extraEnv.begin(); it != extraEnv.end(); ++it)
        env.set(it.key().toUtf8(), it.value().toUtf8());
    return env;
}

GitResult GitManager::runNow(const QStringList &args, const QString &folder, const QByteArray &input,
                             const QMap<QString, QString> &extraEnv)
{
    return GitPool::execute(gitPath(), args, folder, input, environment(extraEnv));
}

void GitManager::run(const QStringList &args, const QString &folder, const QByteArray &input,
                     const QMap<QString, QString> &extraEnv, QObject *context, ResultHandler done)
{
    std::function<GitResult()> work = [program = gitPath(), args, folder, input, env = environment(extraEnv)] {
        return GitPool::execute(program, args, folder, input, env);
    };
    GitPool::async<GitResult>(context, std::move(work), std::move(done));
}

void GitManager::git(const QStringList &args, const QByteArray &input, bool network, ResultHandler done,
                     const QMap<QString, QString> &extraEnv)
{
    if (!root_) {
        GitResult none;
        none.errData = L("No hay repositorio").toUtf8();
        done(none);
        return;
    }
    const QString root = *root_;
    const auto start = [this, args, input, network, root, done, extraEnv](const QMap<QString, QString> &credentials) {
        QStringList full = args;
        // With a token in the environment no credential helper of the user may store it.
        if (!credentials.isEmpty())
            full = QStringList{QStringLiteral("-c"), QStringLiteral("credential.helper=")} + args;
        QMap<QString, QString> env = extraEnv;
        env.insert(credentials);
        run(full, root, input, env, this, [this, args, network, done](const GitResult &result) {
            echo(args, result, network);
            done(result);
        });
    };
    if (!network || !GitServices::shared().credentialEnvironment) {
        start({});
        return;
    }
    // Credentials go only with the addresses the command really talks to: those of the remote it
    // names, else of the remote git picks for the branch (a push's: branch.<b>.pushRemote, then
    // remote.pushDefault, then branch.<b>.remote; a fetch's or pull's: branch.<b>.remote), else
    // of "origin". A push takes the remote's push addresses (pushurl, pushInsteadOf).
    const bool push = args.value(0) == QLatin1String("push");
    const auto fromRemote = [this, root, push, start](const QString &remote) {
        QStringList addresses{QStringLiteral("remote"), QStringLiteral("get-url"), QStringLiteral("--all")};
        if (push)
            addresses << QStringLiteral("--push");
        addresses << QStringLiteral("--end-of-options") << remote;
        run(addresses, root, {}, {}, this, [start](const GitResult &urls) {
            QMap<QString, QString> credentials;
            const auto &forURL = GitServices::shared().credentialEnvironment;
            const QStringList lines = urls.status == 0 ? urls.out().split(u'\n', Qt::SkipEmptyParts) : QStringList();
            for (const QString &url : lines) {
                if (forURL)
                    credentials = forURL(url);
                if (!credentials.isEmpty())
                    break;
            }
            start(credentials);
        });
    };
    if (const std::optional<QString> named = namedRemote(args)) {
        fromRemote(*named);
        return;
    }
    if (branch_.isEmpty()) {
        fromRemote(QStringLiteral("origin"));
        return;
    }
    const QString format = push ? QStringLiteral("--format=%(push:remotename)") : QStringLiteral("--format=%(upstream:remotename)");
    run({QStringLiteral("for-each-ref"), format, QStringLiteral("refs/heads/") + branch_}, root, {}, {}, this,
        [fromRemote](const GitResult &picked) {
            const QString remote = picked.status == 0 ? picked.out().section(u'\n', 0, 0).trimmed() : QString();
            fromRemote(remote.isEmpty() ? QStringLiteral("origin") : remote);
        });
}

std::optional<QString> GitManager::namedRemote(const QStringList &args)
{
    // The first word after the command that is not an option; "--end-of-options" ends the search
    // only after it: what follows it is a refspec or, when none came before, the remote.
    for (qsizetype i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--end-of-options"))
            return i + 1 < args.size() ? std::optional<QString>(args[i + 1]) : std::nullopt;
        if (!args[i].startsWith(u'-'))
            return args[i];
    }
    return std::nullopt;
}

void GitManager::echo(const QStringList &args, const GitResult &result, bool network)
{
    const bool failed = result.status != 0;
    // One row, literal: a name or a message among the arguments cannot write a row of its own.
    QString line = LiteralText::line(QStringLiteral("$ git ") + args.join(QLatin1Char(' ')));
    if (failed)
        line += QStringLiteral("  → ") + L("código") + QLatin1Char(' ') + QString::number(result.status);
    workspace_.log(line, failed);
    const QString text = (result.out() + result.err()).trimmed();
    if (!text.isEmpty() && (failed || network))
        workspace_.log(text, failed);
}

void GitManager::perform(const QString &title, const QStringList &args, bool network, const QByteArray &input,
                         std::function<void(bool)> done, const QMap<QString, QString> &extraEnv)
{
    setBusy(true);
    const auto finish = [this, title, done](const GitResult &result) {
        const bool ok = result.status == 0;
        if (!ok) {
            const QString text = (result.errData.isEmpty() ? result.out() : result.err()).trimmed();
            setLastError(text);
            Alerts::error(title, failureText(text));
        } else {
            setLastError(std::nullopt);
        }
        refresh([this, ok, done] {
            setBusy(false);
            if (done)
                done(ok);
        });
    };
    git(args, input, network, finish, extraEnv);
}

QString GitManager::failureText(const QString &gitText)
{
    // git speaks English here (the environment asks it to): the failures a user meets in a
    // normal day are told in the interface's words, with what can be done, and git's own
    // text apart below, under a line that says whose words they are.
    static const struct {
        const char *git;
        const char *explanation;
    } known[] = {
        {"Not possible to fast-forward",
         QT_TRANSLATE_NOOP("ZudeZAR", "Tu rama y la remota tienen cada una commits que la otra no tiene, así que no "
                                      "se puede traer avanzando sin más (fast-forward). Uní las dos con un merge o "
                                      "poné tus commits encima de los remotos con un rebase; por ejemplo, desde la "
                                      "terminal: «git pull --no-rebase» o «git pull --rebase».")},
        {"No stash entries found",
         QT_TRANSLATE_NOOP("ZudeZAR", "No hay cambios guardados en el stash. Guardá cambios con «Guardar cambios en "
                                      "stash» para recuperarlos después.")},
        {"you have unmerged files",
         QT_TRANSLATE_NOOP("ZudeZAR", "Hay archivos en conflicto. Resolvé cada conflicto, prepará esos archivos y "
                                      "volvé a confirmar.")},
        {"is not a valid branch name",
         QT_TRANSLATE_NOOP("ZudeZAR", "Git no acepta ese nombre de rama. Un nombre de rama no puede tener espacios, "
                                      "caracteres de control ni ~ ^ : ? * [ \\, ni «..» o «@{», ni empezar con "
                                      "«-» o «.», ni terminar en «/», «.» o «.lock».")},
        {"a branch named",
         QT_TRANSLATE_NOOP("ZudeZAR", "Ya existe una rama con ese nombre. Elegí otro.")},
        {"The stash entry is kept",
         QT_TRANSLATE_NOOP("ZudeZAR", "Los cambios del stash chocan con los del árbol de trabajo. Resolvé los "
                                      "conflictos; el stash se conserva hasta que lo borres.")},
        {"Please tell me who you are",
         QT_TRANSLATE_NOOP("ZudeZAR", "Git no sabe quién firma el commit. Poné tu nombre y tu correo, por ejemplo "
                                      "desde la terminal: «git config --global user.name \"Tu Nombre\"» y «git config "
                                      "--global user.email tu@correo»; después volvé a confirmar.")},
    };
    for (const auto &entry : known)
        if (gitText.contains(QLatin1String(entry.git), Qt::CaseInsensitive))
            return L(entry.explanation) + QStringLiteral("\n\n") + L("Lo que respondió git:") + QLatin1Char('\n')
                + gitText;
    return gitText;
}

QString GitManager::unavailableNotice()
{
    return L("No se encontró git. Instalalo con «sudo apt install git».");
}

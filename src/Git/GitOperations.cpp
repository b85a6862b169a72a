// The user's local Git operations, the HEAD text and blame of a file, and discarding a change.
#include "Git/GitManager.h"

#include "Git/GitPool.h"
#include "Git/GitServices.h"
#include "Platform/FileOperations.h"
#include "Platform/LiteralText.h"
#include "Platform/Localization.h"
#include "Settings/AppLanguage.h"
#include "Workspace/Alerts.h"
#include "Workspace/Workspace.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

namespace {

// Lets the methods below call done without testing it, since calling an empty std::function
// throws.
std::function<void(bool)> orNothing(std::function<void(bool)> done)
{
    return done ? std::move(done) : [](bool) {};
}

}

void GitManager::followChangedFiles(bool succeeded, const std::optional<QString> &only)
{
    // The loop walks a copy of the list, so a reload or a question to the user that changes the
    // workspace's documents cannot upset it. Without a path in only, each document with a local
    // file is visited.
    for (const auto &document : std::vector(workspace_.documents())) {
        const std::optional<QString> path = document->origin().localPath();
        if (!path || (only && *path != *only))
            continue;
        // A document with unsaved edits is never reloaded here, only checked. After a failure even
        // the unedited ones are just checked, since git may have changed some files or none.
        if (succeeded && !document->isDirty())
            document->reloadFromDisk();
        else
            document->checkExternalChange();
    }
}

std::function<void(bool)> GitManager::followingChangedFiles(std::function<void(bool)> done)
{
    // The documents are brought up to date before the caller hears of the result, so done already
    // finds them following the disk.
    return [this, done = orNothing(std::move(done))](bool ok) {
        followChangedFiles(ok);
        done(ok);
    };
}

bool GitManager::saveRepositoryDocuments()
{
    // Only documents inside the repository are saved. commit() and checkout() give up when this
    // returns false, before git has been run.
    return workspace_.saveAllImplicitly([this](const QString &path) { return relativePath(path).has_value(); });
}

QMap<QString, QString> GitManager::literalPathspecs()
{
    // "w*" names the file "w*", not every file it matches; set against the user's own choice of
    // glob or case-blind pathspecs too. Only the commands that carry the program's paths get
    // it: the user's hooks keep their own patterns.
    return {{QStringLiteral("GIT_LITERAL_PATHSPECS"), QStringLiteral("1")},
            {QStringLiteral("GIT_GLOB_PATHSPECS"), QStringLiteral("0")},
            {QStringLiteral("GIT_NOGLOB_PATHSPECS"), QStringLiteral("0")},
            {QStringLiteral("GIT_ICASE_PATHSPECS"), QStringLiteral("0")}};
}

void GitManager::stage(const QStringList &paths, std::function<void(bool)> done)
{
    // The "--" ends the options, so a file named "-A" is staged as a file. The literal pathspecs
    // do the rest, for names with wildcards in them.
    perform(L("Git: no se pudo preparar los cambios"), QStringList{QStringLiteral("add"), QStringLiteral("--")} + paths,
            false, {}, std::move(done), literalPathspecs());
}

void GitManager::stageAll(std::function<void(bool)> done)
{
    // "-A" takes in new and deleted files as well as edited ones. No path is passed, so the
    // literal pathspecs are not needed.
    perform(L("Git: no se pudo preparar los cambios"), {QStringLiteral("add"), QStringLiteral("-A")}, false, {},
            std::move(done));
}

void GitManager::unstage(const QStringList &paths, std::function<void(bool)> done)
{
    // With paths after "--", reset only puts the index entries back to what HEAD has; the files on
    // disk keep their edits.
    perform(L("Git: no se pudo quitar del índice"),
            QStringList{QStringLiteral("reset"), QStringLiteral("-q"), QStringLiteral("HEAD"), QStringLiteral("--")} + paths,
            false, {}, std::move(done), literalPathspecs());
}

void GitManager::commit(bool amend, std::function<void(bool)> done)
{
    // The steps run in a fixed order: check the message, save the documents, refresh the status,
    // then commitChanges() decides and performCommit() runs git. Each early exit reports false
    // through done.
    done = orNothing(std::move(done));
    const QString text = message_.trimmed();
    if (text.isEmpty() && !amend) {
        Alerts::error(L("Falta el mensaje"), L("Escribí un mensaje para el commit."));
        done(false);
        return;
    }
    if (!saveRepositoryDocuments()) {
        done(false);
        return;
    }
    QStringList args{QStringLiteral("commit")};
    if (amend)
        args << QStringLiteral("--amend");
    // Amending without a message keeps the last one; "-F -" with nothing on its input would
    // make git give up.
    if (amend && text.isEmpty())
        args << QStringLiteral("--no-edit");
    else
        args << QStringLiteral("-F") << QStringLiteral("-");
    // The message goes to git on its standard input, which "-F -" reads, so its length, its line
    // breaks or a leading dash play no part in the command line.
    const QByteArray input = text.toUtf8();

    // What is staged is decided on a status read after the save: the last refresh predates it
    // and knows nothing of the edits it just wrote.
    setBusy(true);
    refresh([this, amend, args, input, done] {
        setBusy(false);
        commitChanges(amend, args, input, done);
    });
}

void GitManager::commitChanges(bool amend, const QStringList &args, const QByteArray &input,
                               std::function<void(bool)> done)
{
    // An index column of a space means that nothing is staged for the file, and "?" that it is
    // untracked. One entry with any other letter is enough to commit without asking.
    const bool staged = std::any_of(changes_.begin(), changes_.end(),
                                    [](const GitChange &c) { return c.index != u' ' && c.index != u'?'; });
    // An amend with nothing to stage still rewrites the last commit.
    if (staged || (amend && changes_.empty())) {
        performCommit(args, input, done);
        return;
    }
    // Amending with only unstaged changes also passes this test and gets the question below: the
    // list is not empty, yet nothing in it is staged. An empty list can only be a plain commit
    // here, since an amend has already gone ahead.
    if (changes_.empty()) {
        Alerts::info(L("No hay cambios"), L("No hay nada para confirmar."));
        done(false);
        return;
    }
    // The answer is the index of the button, so 0 is the first one, which stages everything. Any
    // other answer leaves the index as it was.
    if (Alerts::choose(L("No hay cambios preparados"), L("¿Preparar todos los cambios y confirmarlos?"),
                       {L("Preparar todo y confirmar"), L("Cancelar")})
        != 0) {
        done(false);
        return;
    }
    git({QStringLiteral("add"), QStringLiteral("-A")}, {}, false,
        [this, args, input, done](const GitResult &) { performCommit(args, input, done); });
}

void GitManager::performCommit(const QStringList &args, const QByteArray &input, std::function<void(bool)> done)
{
    perform(L("Git: no se pudo confirmar (commit)"), args, false, input, [this, done](bool ok) {
        // The message box is emptied only after a commit that worked, so a hook that refuses the
        // commit does not cost the user the text.
        if (ok)
            setMessage(QString());
        done(ok);
    });
}

void GitManager::checkout(const QString &branch, std::function<void(bool)> done)
{
    done = orNothing(std::move(done));
    // git reads a lone "-" as the branch checked out before, whatever follows; a branch of
    // that name cannot be reached by name.
    if (branch == QLatin1String("-")) {
        Alerts::error(L("Git: no se pudo cambiar de rama"),
                      L("Git toma el nombre «-» como la rama anterior; no se puede cambiar a una rama que se llame así."));
        done(false);
        return;
    }
    // Saving first lets git see the edits and refuse a switch that would overwrite them. It also
    // leaves the repository's documents unedited, so that after the switch they can be reloaded
    // rather than only checked.
    if (!saveRepositoryDocuments()) {
        done(false);
        return;
    }
    // A name such as "-f" or "--orphan=x" stays a name: "switch" honours "--end-of-options"
    // ("checkout" does not) and takes nothing but a branch, never a path.
    perform(L("Git: no se pudo cambiar de rama"), {QStringLiteral("switch"), QStringLiteral("--end-of-options"), branch},
            false, {}, followingChangedFiles(std::move(done)));
}

// Returns the reason to show the user, or an empty string if there is none. An empty name also
// gives no reason: askBranch() treats it as a cancelled question.
QString GitManager::branchNameProblem(const QString &name)
{
    const auto refused = [&name](const QString &why) { return L("«%1» no sirve como nombre de rama: %2").arg(LiteralText::isolatedLine(name), why); };
    if (name.isEmpty())
        return {};
    if (name == QLatin1String("HEAD"))
        return refused(L("«HEAD» es un nombre que git se reserva."));
    if (name.startsWith(QLatin1Char('-')))
        return refused(L("no puede empezar con «-»."));
    // The whole name is read before anything is reported, so the reason does not depend on which
    // character comes first: "a~b c" is refused for its space, which gets its own advice.
    bool space = false, control = false, special = false;
    for (const QChar c : name) {
        if (c == u' ')
            space = true;
        else if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            control = true;
        else if (QStringView(u"~^:?*[\\").contains(c))
            special = true;
    }
    if (space)
        return refused(L("no puede tener espacios (podés usar «-» o «_», como en «mi-rama»)."));
    if (control || special)
        return refused(L("no puede tener caracteres de control ni ninguno de estos: ~ ^ : ? * [ \\"));
    if (name.contains(QLatin1String("..")))
        return refused(L("no puede tener dos puntos seguidos («..»)."));
    if (name.contains(QLatin1String("@{")))
        return refused(L("no puede tener «@{»."));
    if (name.startsWith(QLatin1Char('/')) || name.endsWith(QLatin1Char('/')) || name.contains(QLatin1String("//")))
        return refused(L("no puede empezar ni terminar con «/», ni tener dos «/» seguidas."));
    if (name.endsWith(QLatin1Char('.')))
        return refused(L("no puede terminar en «.»."));
    // These two rules hold for each part, not just for the whole name: "fix/.tmp" and "a.lock/b"
    // are both refused. The test for a final dot above looks only at the end of the name.
    for (const QStringView part : QStringView(name).split(QLatin1Char('/'))) {
        if (part.startsWith(QLatin1Char('.')))
            return refused(L("ninguna de sus partes entre «/» puede empezar con «.»."));
        if (part.endsWith(QLatin1String(".lock")))
            return refused(L("ninguna de sus partes entre «/» puede terminar en «.lock»."));
    }
    return {};
}

void GitManager::createBranch(std::function<void(bool)> done)
{
    askBranch(orNothing(std::move(done)), {}, {});
}

// Asks, tries, and on a refusal by git calls itself again with the name typed and git's reason,
// until the branch exists or the user gives up. The first call passes both empty.
void GitManager::askBranch(std::function<void(bool)> done, const QString &value, const QString &refusal)
{
    Alerts::NameQuestion question{L("Nueva rama"), L("Nombre de la rama (se crea desde %1):").arg(LiteralText::isolatedLine(branch_)), value};
    // An empty answer from this function accepts the name. The list of branches is the one known
    // from the last refresh, so git may still refuse a name that passes here.
    question.refuse = [this](const QString &name) {
        if (const QString problem = branchNameProblem(name); !problem.isEmpty())
            return problem;
        if (branches_.contains(name))
            return L("Ya existe una rama «%1».").arg(LiteralText::isolatedLine(name));
        return QString();
    };
    question.refusal = refusal;
    const auto name = Alerts::askName(question);
    if (!name || name->isEmpty()) {
        done(false);
        return;
    }
    // The name cannot be taken for an option by "-b", because branchNameProblem() refuses a
    // leading dash.
    setBusy(true);
    // As perform() does, save that a refusal asks again instead of alerting.
    git({QStringLiteral("checkout"), QStringLiteral("-b"), *name}, {}, false,
        [this, done, typed = *name](const GitResult &result) {
            const bool ok = result.status == 0;
            // The error output is preferred; the normal output stands in only when git wrote
            // nothing there.
            const QString text = (result.errData.isEmpty() ? result.out() : result.err()).trimmed();
            setLastError(ok ? std::nullopt : std::optional<QString>(text));
            // The refresh comes before the answer, so the caller finds the new branch already
            // listed. Busy is switched off before asking again, or it would stay on for as long as
            // the question is open.
            refresh([this, ok, done, typed, text] {
                setBusy(false);
                if (ok)
                    done(true);
                else
                    askBranch(done, typed, failureText(text));
            });
        });
}

QString GitManager::stashMessage(const QDateTime &now)
{
    // The time is converted to UTC first, which is what makes the fixed "+0000" true: 14:05 at
    // three hours behind UTC is written as 17:05:00 +0000.
    return QStringLiteral("ZudeZAR ") + now.toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
           + QStringLiteral(" +0000");
}

void GitManager::stash(std::function<void(bool)> done)
{
    // "-u" puts untracked files away too. The stash takes changes out of the files on disk, so the
    // open documents have to follow.
    perform(L("Git: no se pudo guardar en stash"),
            {QStringLiteral("stash"), QStringLiteral("push"), QStringLiteral("-u"), QStringLiteral("-m"),
             stashMessage(QDateTime::currentDateTimeUtc())},
            false, {}, followingChangedFiles(std::move(done)));
}

void GitManager::stashPop(std::function<void(bool)> done)
{
    if (!hasStash_) {
        Alerts::info(L("No hay nada en el stash"),
                     L("No hay cambios guardados en el stash. Guardá cambios con «Guardar cambios en stash» para "
                       "recuperarlos después."));
        // done may still be empty here: it is replaced by a harmless one only inside
        // followingChangedFiles(), which this path does not reach.
        if (done)
            done(false);
        return;
    }
    // A pop that ends in conflicts fails and yet has written to files, which is why the documents
    // are looked at after a failure too. Git keeps the stash entry in that case.
    perform(L("Git: no se pudo recuperar el stash"), {QStringLiteral("stash"), QStringLiteral("pop")}, false, {},
            followingChangedFiles(std::move(done)));
}

void GitManager::initRepository(std::function<void(bool)> done)
{
    done = orNothing(std::move(done));
    if (workspace_.projectFolders().isEmpty()) {
        Alerts::info(L("Abrí una carpeta primero"), L("Git trabaja sobre una carpeta de proyecto."));
        done(false);
        return;
    }
    // With several project folders open, the repository is created in the first.
    const QString folder = workspace_.projectFolders().first();
    // A repository git would not open (another owner, a stuck read) is still a repository:
    // "init" there would rewrite its configuration.
    if (FileOperations::exists(folder + QStringLiteral("/.git"))) {
        Alerts::error(L("No se pudo crear el repositorio"), L("La carpeta ya tiene un repositorio Git."));
        done(false);
        return;
    }
    // The folder is passed outright because there may be no repository root yet. What the manager
    // knows is renewed by repositoryChanged(), and only then is success reported.
    run({QStringLiteral("init")}, folder, {}, {}, this,
        [this, done](const GitResult &result) {
            if (result.status != 0) {
                Alerts::error(L("No se pudo crear el repositorio"), result.err());
                done(false);
                return;
            }
            repositoryChanged([done] { done(true); });
        });
}

// Gives the folder name for a clone, or an empty string if the address has none, which clone()
// refuses.
QString GitManager::cloneName(const QString &url)
{
    QString text = url.trimmed();
    while (text.endsWith(QLatin1Char('/')))
        text.chop(1);
    // The address may be the repository folder itself: "/srv/app/.git/" loses its slash, then
    // "/.git", and gives "app". Without this step the last part would be ".git" and the name would
    // come out empty.
    if (text.endsWith(QLatin1String("/.git")))
        text.chop(5);
    // The colon counts as a separator for the short form without slashes: "srv:app.git" gives
    // "app". With neither sign both searches return -1, so the cut is -1 and the whole text is the
    // name.
    const qsizetype cut = std::max(text.lastIndexOf(QLatin1Char('/')), text.lastIndexOf(QLatin1Char(':')));
    QString name = text.mid(cut + 1);
    if (name.endsWith(QLatin1String(".git")))
        name.chop(4);
    // Either name would make the destination the parent folder itself or the one above it.
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        return {};
    return name;
}

void GitManager::clone(const QString &url, const QString &parent, std::function<void(std::optional<QString>)> done)
{
    if (!done)
        done = [](std::optional<QString>) {};
    const QString name = cloneName(url);
    if (name.isEmpty()) {
        Alerts::error(L("No se pudo clonar"), L("La dirección no nombra un repositorio."));
        done(std::nullopt);
        return;
    }
    const QString destination = QDir(parent).filePath(name);
    setBusy(true);
    workspace_.log(LiteralText::line(QStringLiteral("$ git clone ") + url), false, true);
    QMap<QString, QString> credentials;
    // The hook is optional. What it returns is handed to git through the environment, so it
    // appears neither in the arguments nor in the command line logged above.
    if (const auto &hook = GitServices::shared().credentialEnvironment)
        credentials = hook(url);
    // After "--" an address that starts with a dash is still read as an address. "--progress" is
    // asked for because git otherwise reports progress only to a terminal.
    QStringList args{QStringLiteral("clone"), QStringLiteral("--progress"), QStringLiteral("--"), url, destination};
    // "-c" is an option of git itself, not of clone, so it has to stand before the subcommand.
    if (!credentials.isEmpty())
        args = QStringList{QStringLiteral("-c"), QStringLiteral("credential.helper=")} + args;
    run(args, parent, {}, credentials, this, [this, destination, done](const GitResult &result) {
        const bool failed = result.status != 0;
        // Git writes its progress to the error output even when all goes well, so both outputs are
        // logged and only the exit status tells a failure.
        const QString text = (result.out() + result.err()).trimmed();
        if (!text.isEmpty())
            workspace_.log(text, failed);
        if (failed) {
            Alerts::error(L("No se pudo clonar"), result.err());
            setBusy(false);
            done(std::nullopt);
            return;
        }
        // The folder joins the workspace before done is called, so the caller can already rely on
        // it being there.
        workspace_.addProjectFolder(destination);
        setBusy(false);
        done(destination);
    });
}

// Needs root_ to be set: it is dereferenced at once, so callers test it first. The object is any
// name that "git show" takes, such as ":0:src/a.cpp" or "HEAD:src/a.cpp".
void GitManager::showText(const QString &object, const std::optional<TextEncodingOption> &encoding,
                          std::function<void(std::optional<QString>)> done)
{
    std::function<std::optional<QString>()> read = [program = gitPath(), root = *root_, object, env = environment(),
                                                     encoding, settings = TextCodec::Settings::current()]()
        -> std::optional<QString> {
        const GitResult result = readInRepository(program, {QStringLiteral("show"), object}, root, env);
        // A file absent from HEAD or from the index makes git fail, and so ends as no text, which
        // is not the same as the empty text of an empty file.
        if (result.status != 0)
            return std::nullopt;
        // The bytes are in the file's own encoding; decoding also turns line breaks into "\n".
        if (encoding)
            return TextCodec::decode(result.outData, encoding, settings).text;
        return result.out();
    };
    GitPool::async<std::optional<QString>>(this, std::move(read), std::move(done));
}

void GitManager::commitMessage(const QString &hash, std::function<void(std::optional<QString>)> done)
{
    if (!root_ || hash.isEmpty()) {
        done(std::nullopt);
        return;
    }
    // The hash came from git, but it stays a revision, never an option.
    read({QStringLiteral("log"), QStringLiteral("-1"), QStringLiteral("--format=%B"), QStringLiteral("--end-of-options"),
          hash, QStringLiteral("--")},
         *root_, {}, [done](const GitResult &result) {
             if (result.status != 0) {
                 done(std::nullopt);
                 return;
             }
             QString text = result.out();
             // The log ends its output with line breaks of its own, so those at the end are cut.
             // Breaks inside the message stay.
             while (text.endsWith(QLatin1Char('\n')))
                 text.chop(1);
             done(text);
         });
}

void GitManager::headText(const QString &path, const std::optional<TextEncodingOption> &encoding,
                          std::function<void(std::optional<QString>)> done)
{
    const auto relative = relativePath(path);
    if (!root_ || !relative) {
        done(std::nullopt);
        return;
    }
    // The path after "HEAD:" is counted from the root of the repository, hence the relative one. A
    // file that is new since the last commit gives no text.
    showText(QStringLiteral("HEAD:") + *relative, encoding, std::move(done));
}

void GitManager::headToFile(const QString &path, std::shared_ptr<QFile> into, std::function<void(bool)> done)
{
    const auto relative = relativePath(path);
    if (!root_ || !relative || !into) {
        done(false);
        return;
    }
    // The bytes go to the file as git gives them, without decoding. The worker shares ownership of
    // the file, so it stays alive while being written; the caller should leave it alone until done
    // is called.
    std::function<bool()> read = [program = gitPath(), root = *root_, object = QStringLiteral("HEAD:") + *relative,
                                  env = environment(), into]() {
        bool written = true;
        const GitResult result = readInRepository(program, {QStringLiteral("show"), object}, root, env, {},
                                                  [&](QByteArrayView piece) {
                                                      // After the first short write the test stops at
                                                      // written, so later pieces are skipped and no text
                                                      // with a hole in it is built up. Git's output is
                                                      // still read to its end.
                                                      written = written && into->write(piece.data(), piece.size()) == piece.size();
                                                  });
        // write() may only have filled a buffer, so a full disk can first show up in flush(). All
        // three have to hold for the copy to count as whole.
        return result.status == 0 && written && into->flush();
    };
    GitPool::async<bool>(this, std::move(read), std::move(done));
}

void GitManager::blame(const QString &path, qint64 line, std::shared_ptr<QFile> contents,
                       std::function<void(std::optional<QString>)> done)
{
    const auto relative = relativePath(path);
    if (!root_ || !relative) {
        done(std::nullopt);
        return;
    }
    const qint64 number = line + 1;
    // Without textconv the lines are the file's own, as the editor shows them.
    QStringList args{QStringLiteral("blame"), QStringLiteral("-L"), QStringLiteral("%1,%1").arg(number),
                     QStringLiteral("--porcelain"), QStringLiteral("--no-textconv")};
    // The editor's text, so the line asked about is the line the user sees: read by git from
    // its file (the option's value, never taken for an option itself), not piped in whole.
    if (contents)
        args << QStringLiteral("--contents") << QFileInfo(contents->fileName()).absoluteFilePath();
    args << QStringLiteral("--") << *relative;
    // The path comes from the program, so it is taken literally here too, as in stage() and
    // unstage().
    std::function<GitResult()> work = [program = gitPath(), args, root = *root_, env = environment(literalPathspecs())] {
        return readInRepository(program, args, root, env, {});
    };
    // The completion holds contents although it never reads it: the worker knows only the file's
    // name, and a temporary file would vanish if its last owner let go before git had read it.
    GitPool::async<GitResult>(this, std::move(work), [number, done, contents](const GitResult &result) {
        if (result.status != 0) {
            done(std::nullopt);
            return;
        }
        const QString out = result.out();
        QString author, summary, date;
        // The space after each key matters: "author " does not match "author-mail" or
        // "author-time". The source line itself starts with a tab in this format, so its text
        // cannot be mistaken for a key.
        for (QStringView piece : QStringView(out).split(u'\n', Qt::SkipEmptyParts)) {
            // Cut as the history cuts them: a subject may be megabytes long.
            if (piece.startsWith(u"author "))
                author = GitStatus::shortened(piece.mid(7), GitStatus::maxNameLength);
            else if (piece.startsWith(u"summary "))
                summary = GitStatus::shortened(piece.mid(8), GitStatus::maxSubjectLength);
            else if (piece.startsWith(u"author-time ")) {
                bool ok = false;
                // The value counts seconds since 1970. If it cannot be read the date stays empty
                // and the rest is still shown.
                const qint64 seconds = piece.mid(12).toLongLong(&ok);
                if (ok)
                    date = AppLanguage::locale().toString(QDateTime::fromSecsSinceEpoch(seconds), QLocale::ShortFormat);
            }
        }
        // The output starts with the commit's hash. Git uses a hash of zeros for a line that
        // belongs to no commit, which includes edits that are only in the contents file.
        const QString hash = out.left(8);
        if (hash.isEmpty() || std::all_of(hash.begin(), hash.end(), [](QChar c) { return c == u'0'; })) {
            done(L("Línea %1: sin confirmar todavía").arg(number));
            return;
        }
        done(hash + QStringLiteral(" · ") + author + QStringLiteral(" · ") + date + QStringLiteral(" — ") + summary);
    });
}

// Untracked files go to the trash, since git has no copy to bring back; tracked ones are restored
// by git. Both ways end in the same reload step.
void GitManager::discard(const GitChange &change, std::function<void()> done)
{
    if (!done)
        done = [] {};
    if (!root_) {
        done();
        return;
    }
    // The full path is needed by the trash and again by followChangedFiles(), which compares it
    // with the documents' own local paths.
    const QString file = *root_ + QLatin1Char('/') + change.path;
    const bool untracked = change.index == u'?';
    Alerts::Request ask{Alerts::Kind::choose,
                        Alerts::Style::critical,
                        L("¿Descartar los cambios de %1?").arg(LiteralText::isolatedLine(change.path)),
                        untracked ? L("El archivo se moverá a la papelera.") : L("Se perderán los cambios sin confirmar."),
                        {L("Descartar"), L("Cancelar")},
                        {},
                        {}};
    // Button 0 is the one that discards; any other answer ends here with the file untouched.
    if (Alerts::run(ask).button != 0) {
        done();
        return;
    }
    // The open copy is read again only when the discard really happened, and never over text
    // the user has not saved.
    const auto reload = [this, file, done](bool discarded) {
        followChangedFiles(discarded, file);
        done();
    };
    if (untracked) {
        const bool trashed = FileOperations::moveToTrash(file, nullptr);
        // The result is kept while the status is read again, so that a file that could not be
        // moved is only checked, not reloaded.
        refresh([reload, trashed] { reload(trashed); });
        return;
    }
    // Without a commit named, checkout takes the file from the index, so what was staged for it
    // stays and only the later edits are lost.
    perform(L("Git: no se pudo descartar los cambios"), {QStringLiteral("checkout"), QStringLiteral("--"), change.path},
            false, {}, reload, literalPathspecs());
}

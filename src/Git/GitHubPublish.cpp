// Publishing the project folder as a new GitHub repository, and posting gists.
#include "Git/GitHub.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QRegularExpression>

#include "Git/GitManager.h"
#include "Platform/LiteralText.h"
#include "Platform/Localization.h"
#include "Platform/UrlOpener.h"
#include "Workspace/Alerts.h"
#include "Workspace/Workspace.h"

bool GitHub::openWebPage(const QString &address)
{
    // Strict parsing makes a malformed address invalid; the tolerant default would repair it and
    // open something other than the text that came in.
    const QUrl url(address, QUrl::StrictMode);
    const bool web = url.isValid() && (url.scheme() == QStringLiteral("https") || url.scheme() == QStringLiteral("http")) &&
                     !url.host().isEmpty();
    return web && UrlOpener::open(url);
}

bool GitHub::isCloneAddress(const QString &address)
{
    // The host as configured, the path a repository's: letters, digits and "._~/-", never
    // starting with "/" or "-" after the "git@" form's colon.
    const QString host = QRegularExpression::escape(webHost());
    const QRegularExpression shape(
        QRegularExpression::anchoredPattern(QStringLiteral("(?:https://%1/|git@%1:)[A-Za-z0-9_][A-Za-z0-9._~/-]*").arg(host)),
        QRegularExpression::CaseInsensitiveOption);
    return shape.match(address).hasMatch();
}

QString GitHub::refusedCloneAddress(const QString &address)
{
    // The address comes from the network and may be very long; past 300 UTF-16 units it is cut,
    // and the "…" tells the reader so.
    constexpr qsizetype shown = 300;
    const QString text = address.size() > shown ? address.left(shown) + QStringLiteral("…") : address;
    // Both values go in through one arg() call, which replaces in a single pass: a "%1" inside the
    // address stays text.
    return L("GitHub respondió una dirección para clonar que no es de %1: «%2». No se usó: no se envió ni se "
             "guardó nada.")
        .arg(webHost(), LiteralText::isolatedLine(text));
}

// Asks first, then creates: nothing reaches GitHub until the folder is known and the question
// about "origin" is settled. `done` carries no result and is also called on each early exit, so a
// caller can't take it as a sign of success.
void GitHub::publishCurrentProject(const QString &name, bool isPrivate, const QString &description,
                                   std::function<void()> done)
{
    std::optional<QString> folder = git_.root();
    if (!folder && !workspace_.projectFolders().isEmpty())
        folder = workspace_.projectFolders().front();
    if (!folder) {
        Alerts::info(L("Abrí una carpeta primero"), L("Se publica la carpeta del proyecto."));
        if (done)
            done();
        return;
    }
    // An existing "origin" is replaced only when the user agrees, before anything is sent.
    GitManager::run({QStringLiteral("remote"), QStringLiteral("get-url"), QStringLiteral("origin")}, *folder, {}, {},
                    this, [=, this](const GitResult &origin) {
                        // Status 0 means "origin" has an address. Any other status, be it no such
                        // remote or no repository at all, goes on without a question.
                        if (origin.status == 0) {
                            Alerts::Request question;
                            question.kind = Alerts::Kind::choose;
                            question.style = Alerts::Style::warning;
                            question.title = L("El repositorio ya tiene un remoto «origin»");
                            question.message =
                                L("Apunta a %1. Si seguís, se reemplaza por el repositorio nuevo de GitHub.")
                                    .arg(origin.out().trimmed());
                            question.buttons = {L("Reemplazar «origin»"), L("Cancelar")};
                            // Button 0 is the replacement; any other answer leaves the remote as
                            // it is and creates nothing.
                            if (Alerts::run(question).button != 0) {
                                if (done)
                                    done();
                                return;
                            }
                        }
                        publishTo(*folder, name, isPrivate, description, done);
                    });
}

// Creates the repository on GitHub, checks the answer, and only then touches the local folder. The
// folder must be a repository before finishPublish() can set its remote, hence the init on the way
// there.
void GitHub::publishTo(const QString &folder, const QString &name, bool isPrivate, const QString &description,
                       std::function<void()> done)
{
    const QJsonObject body{{QStringLiteral("name"), name},
                           {QStringLiteral("private"), isPrivate},
                           {QStringLiteral("description"), description}};
    request(QStringLiteral("/user/repos"), "POST", body, [=, this](const Answer &answer) {
        // A failed request and an undecodable answer end up in the same QString alternative, so
        // one branch below reports both.
        std::variant<GitHubRepo, QString> created = answer.error ? std::variant<GitHubRepo, QString>(*answer.error)
                                                                 : GitHubRepo::decodeOne(answer.data);
        if (auto *message = std::get_if<QString>(&created)) {
            Alerts::error(L("No se pudo publicar en GitHub"), *message);
            if (done)
                done();
            return;
        }
        const GitHubRepo repo = std::get<GitHubRepo>(created);
        // The address becomes "origin" and is pushed to: only GitHub's own is taken.
        if (!isCloneAddress(repo.clone_url)) {
            Alerts::error(L("No se pudo publicar en GitHub"), refusedCloneAddress(repo.clone_url));
            if (done)
                done();
            return;
        }
        if (git_.root()) {
            finishPublish(folder, repo, done);
            return;
        }
        // "-b main" fixes the first branch's name whatever the user's git configuration says.
        GitManager::run({QStringLiteral("init"), QStringLiteral("-b"), QStringLiteral("main")}, folder, {}, {}, this,
                        [=, this](const GitResult &) {
                            // Detection has to run again after the init, since the model had no
                            // root until now; finishPublish() starts once that detection and its
                            // refresh have ended.
                            git_.repositoryChanged([=, this] { finishPublish(folder, repo, done); });
                        });
    });
}

// The order is: drop "origin", add the new one, commit if there is no commit yet, push. The steps
// run asynchronously after this method has returned, so the lambdas hold copies of the folder, the
// repository and `step` itself; captures by reference would dangle.
void GitHub::finishPublish(const QString &folder, const GitHubRepo &repo, std::function<void()> done)
{
    // Each step waits for the one before; only whether HEAD exists is looked at.
    auto step = [this, folder](QStringList args, std::function<void(const GitResult &)> next) {
        GitManager::run(args, folder, {}, {}, this, std::move(next));
    };
    // The model is refreshed before the push because the steps above changed the repository behind
    // its back. The push's result is not looked at: the repository exists on GitHub either way, so
    // its page opens and the list reloads, and loadRepos() takes over `done`.
    auto push = [=, this] {
        git_.repositoryChanged([=, this] {
            git_.push([=, this](bool) {
                openWebPage(repo.html_url);
                loadRepos(done);
            });
        });
    };
    // Removing fails when there is no "origin", which is fine here: the add follows in both cases.
    step({QStringLiteral("remote"), QStringLiteral("remove"), QStringLiteral("origin")}, [=](const GitResult &) {
        // Checked as GitHub's own; still kept from being read as an option.
        step({QStringLiteral("remote"), QStringLiteral("add"), QStringLiteral("--end-of-options"), QStringLiteral("origin"),
              repo.clone_url},
             [=](const GitResult &) {
                 // In a repository without commits HEAD resolves to nothing and the status is not
                 // 0, so everything not ignored is staged and committed first. With a commit
                 // present the push comes at once, and uncommitted changes stay uncommitted.
                 step({QStringLiteral("rev-parse"), QStringLiteral("HEAD")}, [=](const GitResult &head) {
                     if (head.status == 0) {
                         push();
                         return;
                     }
                     step({QStringLiteral("add"), QStringLiteral("-A")}, [=](const GitResult &) {
                         step({QStringLiteral("commit"), QStringLiteral("-m"), L("Primer commit")},
                              [=](const GitResult &) { push(); });
                     });
                 });
             });
    });
}

void GitHub::createGist(const QString &fileName, const QString &content, bool isPublic, std::function<void()> done)
{
    // The file's name is itself a key: "a.txt" holding "hi" becomes
    // {"public":false,"files":{"a.txt":{"content":"hi"}}}.
    const QJsonObject body{{QStringLiteral("public"), isPublic},
                           {QStringLiteral("files"),
                            QJsonObject{{fileName, QJsonObject{{QStringLiteral("content"), content}}}}}};
    // The answer may arrive after the workspace is gone; the QPointer is null then and only the
    // toast is skipped.
    QPointer<Workspace> workspace(&workspace_);
    request(QStringLiteral("/gists"), "POST", body, [workspace, done](const Answer &answer) {
        const auto finish = [&done] {
            if (done)
                done();
        };
        if (answer.error) {
            Alerts::error(L("No se pudo crear el gist"), *answer.error);
            return finish();
        }
        QJsonParseError parse{};
        const QJsonDocument document = QJsonDocument::fromJson(answer.data, &parse);
        if (parse.error != QJsonParseError::NoError) {
            Alerts::error(L("No se pudo crear el gist"), parse.errorString());
            return finish();
        }
        // On an answer that is not an object, object() is empty and the value undefined, so
        // reading it before the check below does no harm.
        const QJsonValue address = document.object().value(QStringLiteral("html_url"));
        if (!document.isObject() || !address.isString())
            return finish();
        QClipboard *clipboard = QGuiApplication::clipboard();
        clipboard->clear();
        clipboard->setText(address.toString());
        if (workspace)
            workspace->showToast(L("Gist creado — URL copiada"));
        openWebPage(address.toString());
        finish();
    });
}

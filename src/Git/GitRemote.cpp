// Push, pull and fetch, and the web pages of the "origin" remote.
#include "Git/GitManager.h"

#include "Platform/LiteralText.h"
#include "Platform/Localization.h"
#include "Platform/UrlOpener.h"
#include "Workspace/Alerts.h"
#include "Workspace/Workspace.h"

#include <QUrlQuery>

namespace {

// The base with path components appended, each "/" of them kept and anything a path cannot
// hold percent-encoded.
QUrl withPath(const QUrl &base, const QStringList &components)
{
    // The path is read decoded and written back in decoded mode, so QUrl does the encoding once:
    // components "blob", "main" and "docs/a#b.md" on a base path "/team/app" give
    // "/team/app/blob/main/docs/a%23b.md". Joined as plain text, the "#" would start a fragment.
    QString path = base.path(QUrl::FullyDecoded);
    for (const QString &component : components) {
        if (!path.endsWith(QLatin1Char('/')))
            path += QLatin1Char('/');
        path += component;
    }
    QUrl url = base;
    url.setPath(path, QUrl::DecodedMode);
    return url;
}

void showNoRemote()
{
    Alerts::info(L("Sin remoto"), L("El repositorio no tiene un remoto «origin»."));
}

}

// Runs through perform, which refreshes the repository's state before it calls back, so `done`
// already sees the new state.
void GitManager::push(std::function<void(bool)> done)
{
    // The branch goes as a full refspec after "--end-of-options": a branch named "--mirror" or
    // "-f" is pushed under its name, not taken as an option.
    const QString ref = QStringLiteral("refs/heads/") + branch_;
    // Without an upstream the branch goes to "origin" under its own name, and "-u" records that as
    // its upstream, so the next push takes the plain form and leaves the destination to git's
    // configuration.
    const QStringList args = upstream_.isEmpty()
                                 ? QStringList{QStringLiteral("push"), QStringLiteral("-u"), QStringLiteral("origin"),
                                               QStringLiteral("--end-of-options"), ref + QLatin1Char(':') + ref}
                                 : QStringList{QStringLiteral("push")};
    perform(L("Git: no se pudo enviar (push)"), args, true, {}, [this, done](bool ok) {
        if (ok)
            workspace_.showToast(L("Push completado"));
        if (done)
            done(ok);
    });
}

void GitManager::pull(std::function<void(bool)> done)
{
    // With "--ff-only" a branch that has diverged makes the pull fail instead of creating a merge
    // commit; failureText then explains git's "Not possible to fast-forward".
    perform(L("Git: no se pudo traer (pull)"), {QStringLiteral("pull"), QStringLiteral("--ff-only")}, true, {},
            followingChangedFiles([this, done](bool ok) {
                if (ok)
                    workspace_.showToast(L("Pull completado"));
                if (done)
                    done(ok);
            }));
}

void GitManager::fetch(std::function<void(bool)> done)
{
    // No remote is named here, so git() looks up credentials for the branch's upstream remote, or
    // for "origin" when there is none.
    perform(L("Git: no se pudo actualizar (fetch)"),
            {QStringLiteral("fetch"), QStringLiteral("--all"), QStringLiteral("--prune")}, true, {}, std::move(done));
}

// Rebuilds the address from scheme, host, port and path alone, so a user name or password in the
// remote never reaches the browser. "git@host:team/app.git" becomes https on "host" with the path
// "/team/app".
std::optional<QUrl> GitManager::webAddress(const QString &remote)
{
    const QString text = remote.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    QString scheme, host, path;
    // -1 is also what QUrl::port() returns when the address names no port, so one test below
    // covers both cases.
    int port = -1;
    if (text.contains(QLatin1String("://"))) {
        const QUrl url(text, QUrl::StrictMode);
        if (!url.isValid())
            return std::nullopt;
        scheme = url.scheme().toLower();
        host = url.host();
        path = url.path(QUrl::FullyDecoded);
        if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
            port = url.port();
        else if (scheme == QLatin1String("ssh") || scheme == QLatin1String("git") || scheme == QLatin1String("git+ssh")
                 || scheme == QLatin1String("ssh+git"))
            scheme = QStringLiteral("https"); // the SSH port says nothing about the web server
        else
            return std::nullopt; // file:// and the like have no web page
    } else {
        // scp-like "user@host:path": a ":" before any "/" and a host before it.
        const qsizetype colon = text.indexOf(QLatin1Char(':'));
        const qsizetype slash = text.indexOf(QLatin1Char('/'));
        // A missing colon (-1) and an empty host (0) both end here, as does a local path such as
        // "./dir:x", whose slash comes first.
        if (colon <= 0 || (slash >= 0 && slash < colon))
            return std::nullopt;
        QString authority = text.left(colon);
        // With no "@" lastIndexOf gives -1, so the text is taken from 0: the whole of it is the
        // host.
        host = authority.mid(authority.lastIndexOf(QLatin1Char('@')) + 1);
        scheme = QStringLiteral("https");
        path = text.mid(colon + 1);
    }
    if (host.isEmpty())
        return std::nullopt;
    while (path.startsWith(QLatin1Char('/')))
        path.remove(0, 1);
    // Trailing slashes go before the suffix test, or "team/app.git/" would keep its ".git".
    while (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    if (path.endsWith(QLatin1String(".git")))
        path.chop(4);
    QUrl url;
    url.setScheme(scheme);
    url.setHost(host);
    if (port >= 0)
        url.setPort(port);
    if (!path.isEmpty())
        url.setPath(QLatin1Char('/') + path, QUrl::DecodedMode);
    if (!url.isValid() || url.host().isEmpty())
        return std::nullopt;
    return url;
}

// Without a repository `done` runs at once, inside this call; otherwise it runs later on the main
// thread, once git has answered.
void GitManager::webURL(std::function<void(std::optional<QUrl>)> done)
{
    if (!root_) {
        done(std::nullopt);
        return;
    }
    run({QStringLiteral("remote"), QStringLiteral("get-url"), QStringLiteral("origin")}, *root_, {}, {}, this,
        [done](const GitResult &result) { done(webAddress(result.out())); });
}

void GitManager::openOnWeb(const std::optional<QString> &file, std::optional<qint64> line, std::function<void()> done)
{
    webURL([this, file, line, done](std::optional<QUrl> base) {
        if (!base) {
            showNoRemote();
        } else {
            QUrl address = *base;
            // With no file, or one that relativePath gives nothing for, the repository's own page
            // opens.
            if (const auto relative = file ? relativePath(*file) : std::nullopt) {
                address = withPath(*base, {QStringLiteral("blob"), branch_.isEmpty() ? QStringLiteral("HEAD") : branch_,
                                           *relative});
                if (line)
                    address.setFragment(QLatin1Char('L') + QString::number(*line + 1));
            }
            UrlOpener::open(address);
        }
        if (done)
            done();
    });
}

void GitManager::openPullRequest(std::function<void()> done)
{
    // An empty callback is replaced once, so each path below can call it untested, as
    // openComparePage does.
    if (!done)
        done = [] {};
    webURL([this, done](std::optional<QUrl> base) {
        if (!base) {
            showNoRemote();
            done();
            return;
        }
        if (ahead_ > 0 || upstream_.isEmpty()) {
            // The answer is the button's index: anything but 0, the push, gives up without opening
            // a page, yet still calls `done`.
            if (Alerts::choose(L("La rama %1 tiene commits sin enviar").arg(LiteralText::isolatedLine(branch_)),
                               L("¿Hacer push antes de abrir el pull request?"), {L("Push y continuar"), L("Cancelar")})
                != 0) {
                done();
                return;
            }
            // The page opens even when the push failed: that alert has been shown.
            push([this, base = *base, done](bool) {
                openComparePage(base, done);
            });
            return;
        }
        openComparePage(*base, done);
    });
}

void GitManager::openComparePage(const QUrl &base, std::function<void()> done)
{
    // A branch such as "feature/x" keeps its slash and becomes "compare/feature/x".
    QUrl page = withPath(base, {QStringLiteral("compare"), branch_});
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("expand"), QStringLiteral("1"));
    page.setQuery(query);
    UrlOpener::open(page);
    done();
}

#include "Git/GitHub.h"

#include <QHostAddress>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>

#include <algorithm>

#include "Git/GitManager.h"
#include "Platform/ByteSize.h"
#include "Platform/Keychain.h"
#include "Platform/Localization.h"
#include "Platform/MainQueue.h"
#include "Platform/SerialQueue.h"
#include "Platform/UserDefaults.h"
#include "Workspace/Alerts.h"
#include "Workspace/Workspace.h"

namespace {

struct Endpoints {
    QUrl api = GitHub::defaultAPI;
    QString webHost = GitHub::defaultWebHost;
};

Endpoints &endpoints()
{
    static Endpoints current;
    return current;
}

constexpr int pageSize = 100;
constexpr int maxPages = 5;

qint64 &answerLimitBytes()
{
    static qint64 limit = GitHub::defaultAnswerLimit;
    return limit;
}

bool isLoopback(const QString &host)
{
    if (host.compare(QStringLiteral("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

QString transportMessage(QNetworkReply::NetworkError error)
{
    switch (error) {
    case QNetworkReply::TimeoutError:
    case QNetworkReply::OperationCanceledError:
        return L("Tiempo de espera agotado al conectar con GitHub.");
    case QNetworkReply::SslHandshakeFailedError:
        return L("Falló la conexión segura (TLS) con GitHub.");
    default:
        return L("No se pudo conectar con GitHub. Revisá tu conexión a internet.");
    }
}

QString statusMessage(int status, const QByteArray &body)
{
    if (status == 401)
        return L("El token de GitHub no es válido o expiró.");
    QString detail = QStringLiteral("HTTP %1").arg(status);
    const QJsonDocument document = QJsonDocument::fromJson(body);
    if (document.isObject()) {
        const QJsonValue message = document.object().value(QStringLiteral("message"));
        if (message.isString())
            detail = message.toString();
    }
    return QStringLiteral("GitHub: ") + detail;
}

}

GitHub &GitHub::shared()
{
    static GitHub *client = new GitHub(GitManager::shared(), Workspace::shared(), UserDefaults::standard());
    return *client;
}

GitHub::GitHub(GitManager &git, Workspace &workspace, UserDefaults &defaults, QObject *parent)
    : QObject(parent), git_(git), workspace_(workspace), defaults_(defaults), network_(new QNetworkAccessManager(this)),
      keychain_(std::make_unique<SerialQueue>(QStringLiteral("zudezar.github.keychain")))
{
    login_ = defaults_.string(loginKey);
    readToken([this](const std::optional<QString> &token) { setHasToken(token.has_value()); });
}

GitHub::~GitHub()
{
    keychain_.reset(); // finishes queued keyring work before the object goes
}

bool GitHub::setEndpoints(const QUrl &api, const QString &webHost)
{
    const QString scheme = api.scheme();
    const bool secure = scheme == QStringLiteral("https");
    const bool local = scheme == QStringLiteral("http") && isLoopback(api.host());
    if (!api.isValid() || (!secure && !local) || webHost.isEmpty() || webHost.contains(u'/'))
        return false;
    endpoints() = {api, webHost};
    return true;
}

qint64 GitHub::answerLimit()
{
    return answerLimitBytes();
}

void GitHub::setAnswerLimit(qint64 bytes)
{
    answerLimitBytes() = bytes;
}

QUrl GitHub::apiBase()
{
    return endpoints().api;
}

QString GitHub::webHost()
{
    return endpoints().webHost;
}

QUrl GitHub::tokenPage()
{
    return QUrl(QStringLiteral("https://%1/settings/tokens/new?scopes=repo,gist,read:user&description=ZudeZAR")
                    .arg(webHost()));
}

// ---- Published state.

void GitHub::setLogin(const std::optional<QString> &login)
{
    if (login_ == login)
        return;
    login_ = login;
    Q_EMIT loginChanged();
}

void GitHub::setName(const std::optional<QString> &name)
{
    if (name_ == name)
        return;
    name_ = name;
    Q_EMIT nameChanged();
}

void GitHub::setRepos(std::vector<GitHubRepo> repos)
{
    if (repos_ == repos)
        return;
    repos_ = std::move(repos);
    Q_EMIT reposChanged();
}

void GitHub::setLoading(bool loading)
{
    if (loading_ == loading)
        return;
    loading_ = loading;
    Q_EMIT loadingChanged();
}

void GitHub::setError(const std::optional<QString> &error)
{
    if (error_ == error)
        return;
    error_ = error;
    Q_EMIT errorChanged();
}

void GitHub::setHasToken(bool hasToken)
{
    if (hasToken_ == hasToken)
        return;
    hasToken_ = hasToken;
    Q_EMIT hasTokenChanged();
}

// ---- The keyring, off the main thread.

void GitHub::readToken(std::function<void(std::optional<QString>)> done)
{
    QPointer<GitHub> self(this);
    keychain_->async([self, done = std::move(done)] {
        std::optional<QString> token = Keychain::get(tokenAccount);
        MainQueue::async([self, done, token] {
            if (self)
                done(token);
        });
    });
}

void GitHub::writeToken(const std::optional<QString> &token, std::function<void(bool)> done)
{
    QPointer<GitHub> self(this);
    keychain_->async([self, token, done = std::move(done)] {
        const bool stored = Keychain::set(token, tokenAccount);
        MainQueue::async([self, done, stored] {
            if (self && done)
                done(stored);
        });
    });
}

// ---- Requests.

void GitHub::request(const QString &path, const QByteArray &method, const std::optional<QJsonObject> &body,
                     std::function<void(const Answer &)> done)
{
    const QByteArray bytes = body ? QJsonDocument(*body).toJson(QJsonDocument::Compact) : QByteArray();
    readToken([this, path, method, bytes, hasBody = body.has_value(), done = std::move(done)](
                  const std::optional<QString> &token) {
        if (!token) {
            done({{}, L("Falta el token de GitHub")});
            return;
        }
        send(*token, path, method, bytes, hasBody, done);
    });
}

void GitHub::send(const QString &token, const QString &path, const QByteArray &method, const QByteArray &body,
                  bool hasBody, std::function<void(const Answer &)> done)
{
    QNetworkRequest request(QUrl(apiBase().toString(QUrl::StripTrailingSlash) + path));
    request.setTransferTimeout(60000);
    // The token must never follow a redirect to another origin.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
    request.setRawHeader("Accept", "application/vnd.github+json");
    request.setRawHeader("X-GitHub-Api-Version", "2022-11-28");
    request.setRawHeader("User-Agent", "ZudeZAR");
    if (hasBody)
        request.setRawHeader("Content-Type", "application/json");
    QNetworkReply *reply = network_->sendCustomRequest(request, method, body);
    // A server that never stops sending must not fill the memory: past the limit the answer goes.
    const qint64 limit = answerLimit();
    auto tooLong = std::make_shared<bool>(false);
    connect(reply, &QNetworkReply::downloadProgress, this, [reply, tooLong, limit](qint64 received, qint64 total) {
        if (!*tooLong && (received > limit || total > limit)) {
            *tooLong = true;
            reply->abort();
        }
    });
    connect(reply, &QNetworkReply::finished, this, [reply, tooLong, limit, done = std::move(done)] {
        reply->deleteLater();
        if (*tooLong) {
            done({{}, L("La respuesta de GitHub pasó de %1 y se descartó. Probá de nuevo más tarde.")
                          .arg(ByteSize::text(limit))});
            return;
        }
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        const QByteArray data = reply->readAll();
        if (!status.isValid()) {
            done({{}, transportMessage(reply->error())});
            return;
        }
        const int code = status.toInt();
        if (code >= 200 && code <= 299)
            done({data, std::nullopt});
        else
            done({{}, statusMessage(code, data)});
    });
}

// ---- Account.

void GitHub::signIn(const QString &token, std::function<void(bool)> done)
{
    ++generation_;
    const QString trimmed = token.trimmed();
    const std::optional<QString> stored = trimmed.isEmpty() ? std::nullopt : std::optional<QString>(trimmed);
    QPointer<GitHub> self(this);
    writeToken(stored, [this, self, stored, done = std::move(done)](bool inKeyring) {
        setHasToken(stored.has_value());
        request(QStringLiteral("/user"), "GET", std::nullopt, [this, self, done, inKeyring](const Answer &answer) {
            std::optional<QString> failure = answer.error;
            QJsonParseError parse{};
            const QJsonDocument document =
                failure ? QJsonDocument() : QJsonDocument::fromJson(answer.data, &parse);
            if (!failure && parse.error != QJsonParseError::NoError)
                failure = L("La respuesta de GitHub no es JSON válido (%1).").arg(parse.errorString());
            if (failure) {
                writeToken(std::nullopt);
                setHasToken(false);
                setLogin(std::nullopt);
                setError(failure);
                if (done)
                    done(false);
                return;
            }
            std::optional<QString> login, name;
            if (document.isObject() && !document.object().isEmpty()) {
                const QJsonObject object = document.object();
                if (object.value(QStringLiteral("login")).isString())
                    login = object.value(QStringLiteral("login")).toString();
                if (object.value(QStringLiteral("name")).isString())
                    name = object.value(QStringLiteral("name")).toString();
            }
            setLogin(login);
            setName(name);
            if (login)
                defaults_.set(loginKey, *login);
            else
                defaults_.remove(loginKey);
            setError(std::nullopt);
            if (!inKeyring)
                Alerts::info(Keychain::sessionOnlyTitle(), L("El token de GitHub se guardó solo para esta sesión."));
            loadRepos([self, done] {
                if (self && done)
                    done(true);
            });
        });
    });
}

void GitHub::signOut()
{
    ++generation_;
    writeToken(std::nullopt);
    setHasToken(false);
    setLogin(std::nullopt);
    setName(std::nullopt);
    setRepos({});
    defaults_.remove(loginKey);
}

void GitHub::loadRepos(std::function<void()> done)
{
    const quint64 generation = generation_;
    readToken([this, generation, done = std::move(done)](const std::optional<QString> &token) {
        if (!token || generation != generation_) {
            if (done)
                done();
            return;
        }
        const quint64 load = ++newestLoad_;
        setLoading(true);
        loadPage(1, std::make_shared<std::vector<GitHubRepo>>(), generation, load, done);
    });
}

void GitHub::loadPage(int page, std::shared_ptr<std::vector<GitHubRepo>> found, quint64 generation, quint64 load,
                      std::function<void()> done)
{
    const QString path = QStringLiteral("/user/repos?per_page=%1&sort=updated&page=%2").arg(pageSize).arg(page);
    request(path, "GET", std::nullopt, [=, this](const Answer &answer) {
        const bool current = generation == generation_;
        std::optional<QString> failure = answer.error;
        std::size_t count = 0;
        if (!failure) {
            auto decoded = GitHubRepo::decodeList(answer.data);
            if (auto *message = std::get_if<QString>(&decoded)) {
                failure = *message;
            } else {
                auto &repos = std::get<std::vector<GitHubRepo>>(decoded);
                count = repos.size();
                found->insert(found->end(), std::make_move_iterator(repos.begin()), std::make_move_iterator(repos.end()));
            }
        }
        if (failure) {
            if (current)
                setError(failure);
            finishLoad(load, done);
            return;
        }
        if (count >= std::size_t(pageSize) && page < maxPages && current) {
            loadPage(page + 1, found, generation, load, done);
            return;
        }
        if (current) {
            setRepos(std::move(*found));
            setError(std::nullopt);
        }
        finishLoad(load, done);
    });
}

void GitHub::finishLoad(quint64 load, std::function<void()> done)
{
    if (load == newestLoad_)
        setLoading(false);
    if (done)
        done();
}

// ---- Git's credentials.

std::optional<QString> GitHub::credentialAddress(const QString &url, const QString &webHost)
{
    static const QRegularExpression shape(
        QStringLiteral("^https://(?:([A-Za-z0-9._~-]+)@)?([^/@:?#\\s]+)(?::(\\d+))?(?:[/?#]|$)"));
    const QRegularExpressionMatch match = shape.match(url);
    if (!match.hasMatch())
        return std::nullopt;
    const QString host = match.captured(2);
    const QString port = match.captured(3);
    if (host.compare(webHost, Qt::CaseInsensitive) != 0 || (!port.isEmpty() && port != QStringLiteral("443")))
        return std::nullopt;
    // As git writes it in its prompt: the scheme, then the host and port as the address has them.
    return url.left(8) + (port.isEmpty() ? host : host + u':' + port);
}

QMap<QString, QString> GitHub::credentialEnvironment(const QString &url) const
{
    const std::optional<QString> address = credentialAddress(url, webHost());
    if (!address)
        return {};
    const std::optional<QString> token = Keychain::get(tokenAccount);
    if (!token)
        return {};
    return {{QStringLiteral("ZUDEZAR_ASKPASS_USER"), login_.value_or(QStringLiteral("x-access-token"))},
            {QStringLiteral("ZUDEZAR_ASKPASS_SECRET"), *token},
            {QStringLiteral("ZUDEZAR_ASKPASS_URL"), *address}};
}

#pragma once
// The program's one connection to the GitHub REST API: the signed-in account, its repositories,
// a loading flag and an error text for the views, and every API call through `request`, which
// adds the token and turns failures into one Spanish message. Main thread only; the network
// runs on Qt's own threads and keyring reads on a worker, each result coming back to the main
// thread.
//
// The token lives only in the keyring (account "github.token"): it is read again for each
// request and never kept here, logged, shown or put on a command line.
#include <QByteArray>
#include <QJsonObject>
#include <QMap>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "Git/GitHubRepo.h"

class GitManager;
class QNetworkAccessManager;
class QNetworkReply;
class SerialQueue;
class UserDefaults;
class Workspace;

class GitHub : public QObject
{
    Q_OBJECT
public:
    static GitHub &shared();
    GitHub(GitManager &git, Workspace &workspace, UserDefaults &defaults, QObject *parent = nullptr);
    ~GitHub() override;

    static inline const QString tokenAccount = QStringLiteral("github.token");
    static inline const QString loginKey = QStringLiteral("githubLogin");
    static inline const QUrl defaultAPI = QUrl(QStringLiteral("https://api.github.com"));
    static inline const QString defaultWebHost = QStringLiteral("github.com");

    // Where the API and the web pages are: https, or http to a loopback address (tests' stand-in).
    // Answers false and changes nothing for any other address.
    static bool setEndpoints(const QUrl &api, const QString &webHost);
    static QUrl apiBase();
    static QString webHost();
    // The page that creates a token with the scopes the program needs.
    static QUrl tokenPage();
    // Opens a web page the API named; anything but an http(s) address opens nothing.
    static bool openWebPage(const QString &address);
    // Whether an address the API gave is one to clone from or push to: "https://<web host>/…"
    // or "git@<web host>:…", nothing else (no other scheme, port, user or host, no local path).
    static bool isCloneAddress(const QString &address);
    // The message for a clone address the API gave that isCloneAddress() refuses.
    static QString refusedCloneAddress(const QString &address);

    // The most bytes one answer may bring; a longer one is dropped and reported. Tests lower it.
    static constexpr qint64 defaultAnswerLimit = qint64(32) << 20;
    static qint64 answerLimit();
    static void setAnswerLimit(qint64 bytes);

    // ---- Published state.
    const std::optional<QString> &login() const { return login_; }
    const std::optional<QString> &name() const { return name_; }
    const std::vector<GitHubRepo> &repos() const { return repos_; }
    bool loading() const { return loading_; }
    const std::optional<QString> &error() const { return error_; }
    // Whether a token is stored: read once at start, then kept by sign-in and sign-out.
    bool hasToken() const { return hasToken_; }

    // ---- Account.
    // Trims and stores the token, checks it with "/user", fills the account and loads the
    // repositories; `done` learns whether the account answer was read. A failure removes the
    // token and publishes the error.
    void signIn(const QString &token, std::function<void(bool)> done = {});
    // Reloads the repositories (at most five pages of 100); nothing without a token. A load
    // begun before a later sign-in or sign-out changes nothing when it ends.
    void loadRepos(std::function<void()> done = {});
    // Forgets the token, the account and the repositories.
    void signOut();

    // ---- One API call: `path` follows the API base ("/user"); `body` is sent as compact JSON.
    // `done` gets the answer's bytes on a 2xx status, else the message for the user; an answer
    // past answerLimit() is cut off and gets a message.
    struct Answer {
        QByteArray data;
        std::optional<QString> error;
    };
    void request(const QString &path, const QByteArray &method, const std::optional<QJsonObject> &body,
                 std::function<void(const Answer &)> done);

    // ---- Publishing and gists.
    // Creates the repository `name` on the account and makes the project folder (the
    // repository's root, else the first project folder) a clone of it: init when needed,
    // "origin" pointed at it (after asking when one exists), a first commit when there is none,
    // and a push; then its page opens and the list reloads.
    void publishCurrentProject(const QString &name, bool isPrivate, const QString &description,
                               std::function<void()> done = {});
    // Posts a gist of one file; its address goes to the clipboard and the browser.
    void createGist(const QString &fileName, const QString &content, bool isPublic, std::function<void()> done = {});

    // ---- Git's credentials: the askpass variables for the remote at `url`, only for https on
    // the web host (no other port than 443, at most a plain user name) with a stored token.
    QMap<QString, QString> credentialEnvironment(const QString &url) const;
    // The askpass address of `url` ("https://" + host as written) when it gets credentials.
    static std::optional<QString> credentialAddress(const QString &url, const QString &webHost);

Q_SIGNALS:
    void loginChanged();
    void nameChanged();
    void reposChanged();
    void loadingChanged();
    void errorChanged();
    void hasTokenChanged();

private:
    void setLogin(const std::optional<QString> &login);
    void setName(const std::optional<QString> &name);
    void setRepos(std::vector<GitHubRepo> repos);
    void setLoading(bool loading);
    void setError(const std::optional<QString> &error);
    void setHasToken(bool hasToken);
    // Reads or writes the token on the keyring's worker, then continues on the main thread;
    // a write learns whether the keyring took it (else it is kept for this session only).
    void readToken(std::function<void(std::optional<QString>)> done);
    void writeToken(const std::optional<QString> &token, std::function<void(bool stored)> done = {});
    void send(const QString &token, const QString &path, const QByteArray &method, const QByteArray &body,
              bool hasBody, std::function<void(const Answer &)> done);
    void loadPage(int page, std::shared_ptr<std::vector<GitHubRepo>> found, quint64 generation, quint64 load,
                  std::function<void()> done);
    void finishLoad(quint64 load, std::function<void()> done);
    void publishTo(const QString &folder, const QString &name, bool isPrivate, const QString &description,
                   std::function<void()> done);
    void finishPublish(const QString &folder, const GitHubRepo &repo, std::function<void()> done);

    GitManager &git_;
    Workspace &workspace_;
    UserDefaults &defaults_;
    QNetworkAccessManager *network_;
    std::unique_ptr<SerialQueue> keychain_;

    std::optional<QString> login_;
    std::optional<QString> name_;
    std::vector<GitHubRepo> repos_;
    bool loading_ = false;
    std::optional<QString> error_;
    bool hasToken_ = false;
    quint64 generation_ = 0; // raised by sign-in and sign-out: older loads are dropped
    quint64 newestLoad_ = 0;
};

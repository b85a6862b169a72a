#pragma once
// What the window's views read of the remote subsystem: the configured sites, which of them
// are connected, the site and folder the remote browser shows, a site's start folder and the
// upload of local files. The connection manager implements it; until then the inert source
// knows no site, connects nothing and uploads nothing. Main thread only.
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <functional>
#include <optional>
#include <vector>

// A configured site as the views list it.
struct RemoteSiteSummary {
    QUuid id;
    QString name;  // shown verbatim
    QString label; // protocol, user and host, for menus
    friend bool operator==(const RemoteSiteSummary &, const RemoteSiteSummary &) = default;
};

class RemoteStatusSource : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Identifiers of the sites with an open connection.
    virtual QSet<QUuid> connected() const { return {}; }
    // Every configured site, in stored order.
    virtual std::vector<RemoteSiteSummary> sites() const { return {}; }
    // The site the remote browser shows and the folder at its top; none while it lists sites.
    virtual std::optional<QUuid> browserSite() const { return std::nullopt; }
    virtual QString browserRoot() const { return {}; }

    // The answer of a start-folder lookup: the folder, or the user-facing error.
    struct HomeResult {
        std::optional<QString> folder;
        QString error;
    };
    // The site's start folder (its configured folder, else the server's home, connecting when
    // needed); `done` runs once on the main thread, possibly later.
    virtual void home(const QUuid &siteID, std::function<void(const HomeResult &)> done);
    // Queues uploads of local files and folders, under their own names, into a remote folder.
    virtual void upload(const QStringList &localPaths, const QUuid &siteID, const QString &remoteFolder)
    {
        Q_UNUSED(localPaths);
        Q_UNUSED(siteID);
        Q_UNUSED(remoteFolder);
    }

    // A source that knows no site.
    static RemoteStatusSource &inert();

Q_SIGNALS:
    void connectedChanged();
    void sitesChanged();
    void browserChanged();
};

#pragma once
// The one list of configured sites, in the user's order, kept in "sites.json" in the
// application-support folder. Loaded on first use, written whole after every change; the
// keychain item of a site follows it on delete and duplicate. Main thread only.
//
// The file is read only when it is a regular file within OwnFiles::maxConfigSize, so a pipe in
// its place cannot hang the launch. One that exists but cannot be read or decoded loads as an
// empty list and is moved aside at once ("sites.json.unreadable-<UTC time>"), reported through
// ProblemReports, so a save never replaces the user's only copy of their sites; when it cannot
// be moved, nothing is written over it.
//
// The writes run in order on the store's own queue, from a copy of the list; of several that
// wait only the newest is written. One the disk refuses (full, read-only) is told and tried
// again on its own with the list as it is then, until it lands (WriteRetry), which is told too. A list whose file would pass OwnFiles::maxConfigSize is not
// written (the reader would set that file aside): the file keeps its last good list and the
// user is told.
//
// A FileZilla import reads on a queue of its own, which no quit waits for.
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

#include "Platform/SerialQueue.h"
#include "Remote/RemoteSite.h"

class RemoteSiteStore : public QObject
{
    Q_OBJECT
public:
    // The store of AppPaths::support()/sites.json, built and loaded on first use.
    static RemoteSiteStore &shared();
    // A store over any file, loaded at once (tests).
    explicit RemoteSiteStore(const QString &url, QObject *parent = nullptr);
    // Stops an import still reading; its result is dropped.
    ~RemoteSiteStore() override;

    const QList<RemoteSite> &sites() const { return sites_; }
    const QString &url() const { return url_; }

    // The first site with this id.
    std::optional<RemoteSite> site(const QUuid &id) const;
    // Replaces the first site with the same id, or appends; then writes the file.
    void save(const RemoteSite &site);
    // Removes every site with its id and its keychain item (also when it is not listed).
    void remove(const RemoteSite &site);
    // Stores a copy under a new id, named "<name> (copia)", with the same password.
    void duplicate(const RemoteSite &site);
    // Every distinct group, the empty one included, in code-point order.
    QStringList groups() const;

    // Appends sites in one change: one write, one sitesChanged.
    void add(const QList<RemoteSite> &sites);

    // The sites of an import, and how many of their passwords the keyring did not keep.
    struct Imported {
        QList<RemoteSite> sites;
        int passwordsNotKept = 0;
    };
    // The servers of a FileZilla "sitemanager.xml" as new sites, their passwords moved into the
    // keyring; runs on any thread. The first password the keyring refuses (or fails to take)
    // ends the writing: that one and the rest are not kept, the sites still come. Throws
    // RemoteError when the file cannot be read, is not well-formed XML, declares entities, nests
    // too deep or holds a field past its length cap, or when `besides` and the new sites would
    // not fit in one sites.json (nothing reaches the keyring then).
    static Imported readFileZilla(const QString &path, const QList<RemoteSite> &besides = {});
    // Puts the passwords of an import's sites (one per site, none for a site without) into the
    // keyring, until the first refusal; answers how many were not kept. When `stopped` answers
    // true (asked before each password and after the last), the passwords it put there go again
    // and RemoteError says the import was cancelled: no site the store never gets keeps one.
    static int keepPasswords(const QList<RemoteSite> &sites, const QList<std::optional<QString>> &passwords,
                             const std::function<bool()> &stopped);
    // Reads the file and adds its sites; answers how many were added. Throws as readFileZilla.
    int importFileZilla(const QString &path);
    // The same with the reading and the keyring on the import queue; `done` runs here with the
    // number added and the passwords not kept, or with the reader's error and nothing added. An
    // import the store's end (or the quit) stops keeps no password of its sites.
    using ImportDone = std::function<void(int added, int passwordsNotKept, const std::optional<QString> &error)>;
    // What the user is told after an import that added `added` sites.
    static QString importedMessage(int added, int passwordsNotKept);
    void importFileZillaInBackground(const QString &path, ImportDone done);

    // Blocks until every write asked for so far has ended (at quit, in tests); never waits for
    // an import.
    void waitForWrites();

    // The bytes of sites.json for `sites`.
    static QByteArray encode(const QList<RemoteSite> &sites);

Q_SIGNALS:
    void sitesChanged();

private:
    void load();
    void persist();
    static Imported readFileZilla(const QString &path, const QList<RemoteSite> &besides,
                                  const std::atomic<bool> &stop);

    QString url_;
    QList<RemoteSite> sites_;
    // The file did not load and could not be moved aside: it still is before the next write.
    bool keepAside_ = false;
    // The number of the newest write asked for: an older one still waiting is skipped.
    std::shared_ptr<std::atomic<quint64>> lastWrite_ = std::make_shared<std::atomic<quint64>>(0);
    // Set when the store goes: an import still reading stops.
    std::shared_ptr<std::atomic<bool>> importStop_ = std::make_shared<std::atomic<bool>>(false);
    SerialQueue importQueue_{QStringLiteral("zudezar.siteimport")};
    // Last: it finishes its writes before the rest goes.
    SerialQueue queue_{QStringLiteral("zudezar.sites")};
};

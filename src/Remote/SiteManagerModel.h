#pragma once
// What the site manager window edits: which stored site is selected, the record being edited
// (a copy: nothing reaches the store before save()), the password field, the connection test
// and whether there are unsaved changes. Main thread only.
//
// Only the form's user edits (edit, editPassword, chooseProtocol) mark the record dirty and run
// the protocol rule; loading or starting a record never does.
//
// The model follows the store: a selected site deleted elsewhere (the sidebar) leaves the
// record's edits as an unsaved record of their own, or, with none, selects the first remaining
// site; a selected site changed elsewhere is shown as stored when the record holds no edits.
#include <QObject>
#include <QString>
#include <QUuid>

#include <functional>
#include <memory>
#include <optional>

#include "Remote/RemoteSite.h"

class RemoteFileSystem;
class RemoteSiteStore;
class WorkerPool;

class SiteManagerModel : public QObject
{
    Q_OBJECT
public:
    struct TestResult {
        bool ok = false;
        QString message;
        friend bool operator==(const TestResult &, const TestResult &) = default;
    };
    // The temporary client of a connection test, with the typed password held in memory.
    using ClientFactory =
        std::function<std::shared_ptr<RemoteFileSystem>(const RemoteSite &site, const QString &password)>;

    explicit SiteManagerModel(RemoteSiteStore &store, QObject *parent = nullptr);
    ~SiteManagerModel() override;

    RemoteSiteStore &store() const { return store_; }
    const std::optional<QUuid> &selectedID() const { return selectedID_; }
    const RemoteSite &draft() const { return draft_; }
    const QString &password() const { return password_; }
    bool testing() const { return testing_; }
    const std::optional<TestResult> &testResult() const { return testResult_; }
    bool dirty() const { return dirty_; }

    void setSelectedID(const std::optional<QUuid> &id);

    // ---- User edits of the form.
    // Changes the record; marks it dirty when something changed.
    void edit(const std::function<void(RemoteSite &draft)> &change);
    void editPassword(const QString &password);
    // A new protocol: a port left at the old protocol's default follows to the new one's, and
    // the FTP protocols log in with a password.
    void chooseProtocol(RemoteProtocol proto);

    // ---- Whole records.
    // A fresh record named "Nuevo servidor", nothing selected, dirty. Edits are dropped.
    void newSite();
    // The selected stored site and its stored password, not dirty; nothing when it is gone.
    void loadSelected();
    // Stores the record (a blank name becomes the host), its password when a password login
    // keeps it (else the stored one goes), and disconnects the site.
    void save();
    // Drops the record's edits: the selected stored site again, else the first stored site, else
    // a blank record; nothing reaches the store or the keyring.
    void discardEdits();
    // The selected stored site, if it still exists.
    std::optional<RemoteSite> selectedSite() const;
    // Disconnects and deletes the selected stored site (its password too), then selects the
    // first remaining site; the form keeps the deleted record when none remains.
    void removeSelected();
    // Stores a copy of the selected stored site (not of the unsaved record); the selection
    // stays.
    void duplicateSelected();
    // Connects a temporary client to the record as it is now, lists its start folder and
    // closes again; the outcome goes to testResult(). The keyring is never touched: the typed
    // password stays in the client's memory.
    void test();

    // Whether the record can be tested, saved and connected: a host, and a host, user and port
    // the connection would accept.
    bool canSubmit() const;
    // Why a record with a host cannot be submitted; empty otherwise.
    QString validationMessage() const;
    // Whether the record holds edits the user made and has not saved: dirty, and not a new
    // record left as it started.
    bool hasEdits() const { return dirty_ && !untouchedNew_; }
    // Why the record cannot be saved as it stands (no host, or one that could not connect);
    // empty when it can.
    QString unsavableReason() const;

    // ---- Seams.
    void setClientFactory(ClientFactory factory) { factory_ = std::move(factory); }
    // Closes a site's open connection (the connection manager's; nothing when unset).
    void setDisconnect(std::function<void(const QUuid &)> disconnect) { disconnect_ = std::move(disconnect); }
    static std::shared_ptr<RemoteFileSystem> makeClient(const RemoteSite &site, const QString &password);

Q_SIGNALS:
    void selectedIDChanged();
    void draftChanged();
    void passwordChanged();
    void testingChanged();
    void testResultChanged();
    void dirtyChanged();

private:
    void setDraft(const RemoteSite &draft);
    void setPassword(const QString &password);
    void setTesting(bool testing);
    void setTestResult(const std::optional<TestResult> &result);
    void setDirty(bool dirty);
    // The record holds `site` and its password as stored: no edits, no test result.
    void showStored(const RemoteSite &site, const QString &password);
    void followStore();

    RemoteSiteStore &store_;
    std::optional<QUuid> selectedID_;
    RemoteSite draft_;
    QString password_;
    bool testing_ = false;
    std::optional<TestResult> testResult_;
    bool dirty_ = false;
    bool untouchedNew_ = false; // newSite() and no edit since
    ClientFactory factory_;
    std::function<void(const QUuid &)> disconnect_;
    std::unique_ptr<WorkerPool> pool_;
};

#include "Remote/SiteManagerModel.h"

#include <QPointer>

#include "Platform/Keychain.h"
#include "Platform/LiteralText.h"
#include "Platform/Localization.h"
#include "Platform/MainQueue.h"
#include "Platform/WorkerPool.h"
#include "Remote/FTPClient.h"
#include "Remote/RemoteFileSystem.h"
#include "Remote/RemoteSiteStore.h"
#include "Remote/SFTPClient.h"
#include "Workspace/Alerts.h"

namespace {

// Exactly the same text in every field (operator== treats canonically equal texts as equal,
// which would swallow an edit that only changes the normal form).
bool identical(const RemoteSite &a, const RemoteSite &b)
{
    return a.toJson() == b.toJson();
}

// Sets a published field and announces a change.
template <class T>
void assign(SiteManagerModel *model, T &field, const T &value, void (SiteManagerModel::*changed)())
{
    if (field == value)
        return;
    field = value;
    Q_EMIT(model->*changed)();
}

}

SiteManagerModel::SiteManagerModel(RemoteSiteStore &store, QObject *parent)
    : QObject(parent), store_(store), pool_(std::make_unique<WorkerPool>(QStringLiteral("zudezar.sitetest")))
{
    connect(&store_, &RemoteSiteStore::sitesChanged, this, &SiteManagerModel::followStore);
}

SiteManagerModel::~SiteManagerModel() = default;

void SiteManagerModel::setSelectedID(const std::optional<QUuid> &id)
{
    assign(this, selectedID_, id, &SiteManagerModel::selectedIDChanged);
}

void SiteManagerModel::setDraft(const RemoteSite &draft)
{
    // A reload of the same record announces nothing.
    if (identical(draft_, draft))
        return;
    draft_ = draft;
    Q_EMIT draftChanged();
}

void SiteManagerModel::setPassword(const QString &password)
{
    assign(this, password_, password, &SiteManagerModel::passwordChanged);
}

void SiteManagerModel::setTesting(bool testing)
{
    assign(this, testing_, testing, &SiteManagerModel::testingChanged);
}

void SiteManagerModel::setTestResult(const std::optional<TestResult> &result)
{
    assign(this, testResult_, result, &SiteManagerModel::testResultChanged);
}

void SiteManagerModel::setDirty(bool dirty)
{
    assign(this, dirty_, dirty, &SiteManagerModel::dirtyChanged);
}

void SiteManagerModel::edit(const std::function<void(RemoteSite &)> &change)
{
    RemoteSite changed = draft_;
    change(changed);
    if (identical(changed, draft_))
        return;
    setDraft(changed);
    untouchedNew_ = false;
    setDirty(true);
}

void SiteManagerModel::editPassword(const QString &password)
{
    if (password == password_)
        return;
    setPassword(password);
    untouchedNew_ = false;
    setDirty(true);
}

void SiteManagerModel::chooseProtocol(RemoteProtocol proto)
{
    edit([proto](RemoteSite &d) {
        if (d.proto == proto)
            return;
        if (d.port == RemoteProtocols::defaultPort(d.proto))
            d.port = RemoteProtocols::defaultPort(proto);
        if (proto != RemoteProtocol::sftp && d.auth != RemoteAuth::password)
            d.auth = RemoteAuth::password;
        d.proto = proto;
    });
}

void SiteManagerModel::newSite()
{
    RemoteSite site;
    site.name = L("Nuevo servidor");
    setDraft(site);
    setPassword(QString());
    setSelectedID(std::nullopt);
    setTestResult(std::nullopt);
    untouchedNew_ = true;
    setDirty(true);
}

void SiteManagerModel::loadSelected()
{
    if (!selectedID_)
        return;
    const auto site = store_.site(*selectedID_);
    if (!site)
        return;
    showStored(*site, Keychain::get(site->keychainAccount()).value_or(QString()));
}

void SiteManagerModel::showStored(const RemoteSite &site, const QString &password)
{
    setDraft(site);
    setPassword(password);
    setTestResult(std::nullopt);
    untouchedNew_ = false;
    setDirty(false);
}

void SiteManagerModel::discardEdits()
{
    if (!selectedSite()) {
        const auto &sites = store_.sites();
        setSelectedID(sites.isEmpty() ? std::nullopt : std::optional<QUuid>(sites.first().id));
    }
    if (selectedID_) {
        loadSelected();
        return;
    }
    showStored(RemoteSite(), QString());
}

void SiteManagerModel::followStore()
{
    if (!selectedID_)
        return;
    const auto site = store_.site(*selectedID_);
    if (site) {
        // Changed elsewhere: a record without edits shows it as stored. (A save of ours
        // announces the store while the record is still dirty.)
        if (!dirty_ && !identical(*site, draft_))
            loadSelected();
        return;
    }
    if (hasEdits()) {
        // The edits are no stored site's any more: saving them stores the record again.
        setSelectedID(std::nullopt);
        return;
    }
    const auto &sites = store_.sites();
    setSelectedID(sites.isEmpty() ? std::nullopt : std::optional<QUuid>(sites.first().id));
    loadSelected();
}

void SiteManagerModel::save()
{
    RemoteSite site = draft_;
    // Only spaces and tabs count as blank here; any other name is kept as typed.
    const bool blank = std::all_of(site.name.begin(), site.name.end(), [](QChar c) { return c == u' ' || c == u'\t'; });
    if (blank)
        site.name = site.host;
    setDraft(site);
    store_.save(site);
    const bool keep = site.savePassword && site.auth == RemoteAuth::password;
    const bool stored = Keychain::set(keep ? std::optional<QString>(password_) : std::nullopt, site.keychainAccount());
    if (disconnect_)
        disconnect_(site.id);
    setSelectedID(site.id);
    untouchedNew_ = false;
    setDirty(false);
    if (!stored)
        Alerts::info(Keychain::sessionOnlyTitle(), L("La contraseña se guardó solo para esta sesión."));
}

std::optional<RemoteSite> SiteManagerModel::selectedSite() const
{
    return selectedID_ ? store_.site(*selectedID_) : std::nullopt;
}

void SiteManagerModel::removeSelected()
{
    const auto site = selectedSite();
    if (!site)
        return;
    if (disconnect_)
        disconnect_(site->id);
    store_.remove(*site);
    const auto &sites = store_.sites();
    setSelectedID(sites.isEmpty() ? std::nullopt : std::optional<QUuid>(sites.first().id));
    loadSelected();
}

void SiteManagerModel::duplicateSelected()
{
    if (const auto site = selectedSite())
        store_.duplicate(*site);
}

std::shared_ptr<RemoteFileSystem> SiteManagerModel::makeClient(const RemoteSite &site, const QString &password)
{
    if (site.proto == RemoteProtocol::sftp) {
        auto sftp = std::make_shared<SFTPClient>(site);
        if (site.auth == RemoteAuth::password)
            sftp->setPassword(password);
        return sftp;
    }
    auto ftp = std::make_shared<FTPClient>(site);
    ftp->setPassword(password);
    return ftp;
}

void SiteManagerModel::test()
{
    if (testing_)
        return;
    setTesting(true);
    setTestResult(std::nullopt);
    const RemoteSite site = draft_;
    const QString password = password_;
    const ClientFactory factory = factory_ ? factory_ : ClientFactory(&SiteManagerModel::makeClient);
    QPointer<SiteManagerModel> self(this);
    pool_->async([self, site, password, factory] {
        TestResult result;
        std::shared_ptr<RemoteFileSystem> client;
        try {
            client = factory(site, password);
            client->connect();
            const QString folder = site.remotePath.isEmpty() ? client->home() : site.remotePath;
            const auto entries = client->list(folder);
            result = {true, L("Conexión correcta. %1 tiene %2 elementos.").arg(LiteralText::isolatedLine(folder), QString::number(entries.size()))};
        } catch (const RemoteError &e) {
            result = {false, e.message()};
        } catch (const std::exception &e) {
            result = {false, QString::fromLocal8Bit(e.what())};
        }
        if (client)
            client->close();
        MainQueue::async([self, result] {
            if (!self)
                return;
            self->setTestResult(result);
            self->setTesting(false);
        });
    });
}

bool SiteManagerModel::canSubmit() const
{
    return !draft_.host.isEmpty() && draft_.validationError().isEmpty();
}

QString SiteManagerModel::validationMessage() const
{
    return draft_.host.isEmpty() ? QString() : draft_.validationError();
}

QString SiteManagerModel::unsavableReason() const
{
    return draft_.host.isEmpty() ? L("Falta completar el campo «Servidor».") : draft_.validationError();
}

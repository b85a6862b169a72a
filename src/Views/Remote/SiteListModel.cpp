#include "Views/Remote/SiteListModel.h"

#include <QCollator>

#include <algorithm>

#include "Platform/Localization.h"
#include "Remote/RemoteManager.h"
#include "Remote/RemoteSiteStore.h"

std::vector<SiteSection> siteSections(const QList<RemoteSite> &sites)
{
    std::vector<SiteSection> sections;
    for (const RemoteSite &site : sites) {
        auto found = std::find_if(sections.begin(), sections.end(), [&](const SiteSection &s) { return s.group == site.group; });
        if (found == sections.end()) {
            sections.push_back({site.group, site.group.isEmpty() ? L("Servidores") : site.group, {}});
            found = sections.end() - 1;
        }
        found->sites.push_back(site);
    }
    // Case-sensitive code-point order of the canonical forms: upper case before lower case.
    std::stable_sort(sections.begin(), sections.end(), [](const SiteSection &a, const SiteSection &b) {
        return a.group.normalized(QString::NormalizationForm_C).toUcs4() < b.group.normalized(QString::NormalizationForm_C).toUcs4();
    });
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    for (SiteSection &section : sections)
        std::stable_sort(section.sites.begin(), section.sites.end(), [&](const RemoteSite &a, const RemoteSite &b) {
            return collator.compare(a.name, b.name) < 0;
        });
    return sections;
}

SiteListModel::SiteListModel(RemoteSiteStore &store, RemoteManager &manager, QObject *parent)
    : QAbstractListModel(parent), store_(store), manager_(manager)
{
    connect(&store_, &RemoteSiteStore::sitesChanged, this, &SiteListModel::rebuild);
    connect(&manager_, &RemoteStatusSource::connectedChanged, this, &SiteListModel::rebuild);
    connect(&manager_, &RemoteManager::busyChanged, this, &SiteListModel::rebuild);
    rebuild();
}

void SiteListModel::rebuild()
{
    const QSet<QUuid> connected = manager_.connected();
    const QSet<QUuid> busy = manager_.busy();
    std::vector<Row> rows;
    for (const SiteSection &section : siteSections(store_.sites())) {
        rows.push_back({true, section.title, {}, false, false});
        for (const RemoteSite &site : section.sites)
            rows.push_back({false, {}, site, connected.contains(site.id), busy.contains(site.id)});
    }
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

int SiteListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(rows_.size());
}

QVariant SiteListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const Row &r = rows_[size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        return r.header ? r.title : r.site.name;
    case isHeaderRole:
        return r.header;
    case connectedRole:
        return r.connected;
    case busyRole:
        return r.busy;
    case siteIDRole:
        return r.header ? QVariant() : QVariant::fromValue(r.site.id);
    default:
        return {};
    }
}

Qt::ItemFlags SiteListModel::flags(const QModelIndex &index) const
{
    if (!index.isValid() || rows_[size_t(index.row())].header)
        return Qt::ItemIsEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

bool SiteListModel::anyBusy() const
{
    return std::any_of(rows_.begin(), rows_.end(), [](const Row &r) { return r.busy; });
}

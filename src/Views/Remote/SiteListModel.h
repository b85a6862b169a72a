#pragma once
// The remote sidebar's list of sites: one section per group (the sites without a group first,
// under "Servidores"), groups in code-point order after NFC normalisation, the sites of a
// section by name (locale, case-insensitive, stable), each with its connected and busy flags.
#include <QAbstractListModel>
#include <QList>
#include <QSet>
#include <QUuid>

#include <vector>

#include "Remote/RemoteSite.h"

class RemoteSiteStore;
class RemoteStatusSource;
class RemoteManager;

struct SiteSection {
    QString group; // the section's identity
    QString title; // the group, or "Servidores" for the empty group
    QList<RemoteSite> sites;
};

// The sections of `sites` in display order.
std::vector<SiteSection> siteSections(const QList<RemoteSite> &sites);

class SiteListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role {
        isHeaderRole = Qt::UserRole + 1, // bool
        connectedRole,                   // bool
        busyRole,                        // bool
        siteIDRole,                      // QUuid
    };
    struct Row {
        bool header = false;
        QString title;   // a header's text
        RemoteSite site; // a site row's site
        bool connected = false;
        bool busy = false;
    };

    SiteListModel(RemoteSiteStore &store, RemoteManager &manager, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    const Row &row(int index) const { return rows_[size_t(index)]; }
    // Whether any site is connecting (the view animates its spinners meanwhile).
    bool anyBusy() const;

private:
    void rebuild();

    RemoteSiteStore &store_;
    RemoteManager &manager_;
    std::vector<Row> rows_;
};

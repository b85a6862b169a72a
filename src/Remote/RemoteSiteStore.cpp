#include "Remote/RemoteSiteStore.h"

#include "App/AppPaths.h"
#include "Platform/Keychain.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>

#include <algorithm>

RemoteSiteStore &RemoteSiteStore::shared()
{
    static RemoteSiteStore *store = new RemoteSiteStore(AppPaths::support() + QStringLiteral("/sites.json"));
    return *store;
}

RemoteSiteStore::RemoteSiteStore(const QString &url, QObject *parent) : QObject(parent), url_(url)
{
    load();
}

void RemoteSiteStore::load()
{
    QFile file(url_);
    if (!file.exists())
        return;
    keepAside_ = true;
    if (!file.open(QIODevice::ReadOnly))
        return;
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isArray())
        return;
    QList<RemoteSite> sites;
    for (const QJsonValue &v : doc.array()) {
        if (!v.isObject())
            return;
        auto site = RemoteSite::fromJson(v.toObject());
        if (!site)
            return;
        sites.push_back(std::move(*site));
    }
    sites_ = std::move(sites);
    keepAside_ = false;
}

void RemoteSiteStore::persist()
{
    if (keepAside_) {
        const QString stamp = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
        QString aside = url_ + QStringLiteral(".unreadable-") + stamp;
        for (int n = 2; QFileInfo::exists(aside); ++n)
            aside = url_ + QStringLiteral(".unreadable-") + stamp + u'-' + QString::number(n);
        // A file we cannot move aside is not replaced either.
        if (!QFile::rename(url_, aside) && QFileInfo::exists(url_))
            return;
        keepAside_ = false;
    }
    QJsonArray array;
    for (const RemoteSite &s : sites_)
        array.append(s.toJson());
    QByteArray bytes = QJsonDocument(array).toJson(QJsonDocument::Indented);
    // Qt writes "/" bare; the file has always escaped it. Outside strings JSON has no "/".
    bytes.replace("/", "\\/");
    QSaveFile out(url_);
    if (out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size())
        out.commit();
    else
        out.cancelWriting();
}

std::optional<RemoteSite> RemoteSiteStore::site(const QUuid &id) const
{
    for (const RemoteSite &s : sites_)
        if (s.id == id)
            return s;
    return std::nullopt;
}

void RemoteSiteStore::save(const RemoteSite &site)
{
    auto it = std::find_if(sites_.begin(), sites_.end(), [&](const RemoteSite &s) { return s.id == site.id; });
    if (it != sites_.end())
        *it = site;
    else
        sites_.push_back(site);
    persist();
    Q_EMIT sitesChanged();
}

void RemoteSiteStore::remove(const RemoteSite &site)
{
    sites_.removeIf([&](const RemoteSite &s) { return s.id == site.id; });
    Keychain::set(std::nullopt, site.keychainAccount());
    persist();
    Q_EMIT sitesChanged();
}

void RemoteSiteStore::duplicate(const RemoteSite &site)
{
    RemoteSite copy = site;
    copy.id = QUuid::createUuid();
    copy.name = site.name + QStringLiteral(" (copia)");
    if (auto password = Keychain::get(site.keychainAccount()))
        Keychain::set(password, copy.keychainAccount());
    save(copy);
}

QStringList RemoteSiteStore::groups() const
{
    QStringList groups;
    for (const RemoteSite &s : sites_)
        if (!groups.contains(s.group))
            groups.push_back(s.group);
    std::sort(groups.begin(), groups.end(), [](const QString &a, const QString &b) { return a.compare(b) < 0; });
    return groups;
}

#include "Remote/RemoteSiteStore.h"

#include "Platform/ByteSize.h"
#include "Platform/FileOperations.h"
#include "Platform/Keychain.h"
#include "Platform/LiteralText.h"
#include "Platform/Localization.h"
#include "Platform/MainQueue.h"
#include "Platform/OwnFiles.h"
#include "Platform/ProblemReports.h"
#include "Platform/SafeFile.h"
#include "Platform/WriteRetry.h"
#include "Settings/AppPaths.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>

#include <algorithm>

namespace {
// What the writes of a store's file are tried again under (WriteRetry).
QString retryKey(const QString &url)
{
    return QStringLiteral("sites ") + url;
}
}

RemoteSiteStore &RemoteSiteStore::shared()
{
    static RemoteSiteStore *store = [] {
        auto *created = new RemoteSiteStore(AppPaths::support() + QStringLiteral("/sites.json"));
        // Never destroyed: an import still reading at quit stops there, and nobody waits for it.
        if (auto *app = QCoreApplication::instance())
            QObject::connect(app, &QCoreApplication::aboutToQuit, created, [stop = created->importStop_] { stop->store(true); });
        return created;
    }();
    return *store;
}

RemoteSiteStore::RemoteSiteStore(const QString &url, QObject *parent) : QObject(parent), url_(url)
{
    load();
}

RemoteSiteStore::~RemoteSiteStore()
{
    importStop_->store(true);
    WriteRetry::forget(retryKey(url_));
}

QByteArray RemoteSiteStore::encode(const QList<RemoteSite> &sites)
{
    QJsonArray array;
    for (const RemoteSite &s : sites)
        array.append(s.toJson());
    QByteArray bytes = QJsonDocument(array).toJson(QJsonDocument::Indented);
    // Qt writes "/" bare; the file has always escaped it. Outside strings JSON has no "/".
    bytes.replace("/", "\\/");
    return bytes;
}

namespace {

// The sites of the file's bytes; none when any of them does not decode.
std::optional<QList<RemoteSite>> decode(const QByteArray &bytes)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !doc.isArray())
        return std::nullopt;
    QList<RemoteSite> sites;
    for (const QJsonValue &v : doc.array()) {
        auto site = v.isObject() ? RemoteSite::fromJson(v.toObject()) : std::nullopt;
        if (!site)
            return std::nullopt;
        sites.push_back(std::move(*site));
    }
    return sites;
}

// Answers the errno of the write, or 0.
int write(const QString &url, const QList<RemoteSite> &sites)
{
    const QByteArray bytes = RemoteSiteStore::encode(sites);
    // The next start would not read it back and would set every site aside.
    if (bytes.size() > OwnFiles::maxConfigSize) {
        MainQueue::async([url] {
            ProblemReports::report(L("No se guardaron los cambios de los sitios: «%1» pasaría de %2, más de lo que "
                                     "el programa puede volver a leer. El archivo conserva la lista anterior.")
                                       .arg(LiteralText::isolatedLine(url), ByteSize::text(OwnFiles::maxConfigSize)));
        });
        return 0;
    }
    // A link at the name is replaced, never followed: the program's own file is its own.
    return SafeFile::writeAtomically(url, bytes, 0600);
}

}

void RemoteSiteStore::load()
{
    const SafeFile::ReadResult read = SafeFile::readSettled(url_, OwnFiles::maxConfigSize);
    if (read.status == SafeFile::ReadStatus::missing)
        return;
    if (read.ok()) {
        if (auto sites = decode(read.bytes)) {
            sites_ = std::move(*sites);
            return;
        }
    }
    // The next save would replace the user's only copy of their sites.
    const QString aside = OwnFiles::setAside(url_, QFileInfo(url_).fileName(), QString());
    if (aside.isEmpty()) {
        keepAside_ = true;
        ProblemReports::report(L("No se pudieron leer los sitios guardados en «%1» ni apartarlos; no se escribirá sobre "
                                 "ellos.")
                                   .arg(LiteralText::isolatedLine(url_)));
        return;
    }
    ProblemReports::report(L("No se pudieron leer los sitios guardados; quedaron aparte en «%1».").arg(LiteralText::isolatedLine(aside)));
}

void RemoteSiteStore::persist()
{
    // A file we cannot move aside is not replaced either.
    if (keepAside_) {
        if (OwnFiles::setAside(url_, QFileInfo(url_).fileName(), QString()).isEmpty() && QFileInfo::exists(url_))
            return;
        keepAside_ = false;
    }
    const quint64 number = ++*lastWrite_;
    queue_.async([url = url_, sites = sites_, number, last = lastWrite_, self = QPointer<RemoteSiteStore>(this)] {
        if (number != last->load())
            return;
        // A write the disk refused is tried again on its own, with the list as it is then.
        const QString key = retryKey(url);
        if (const int error = write(url, sites)) {
            const bool begins = WriteRetry::failed(key, error, [self] {
                if (self)
                    self->persist();
            });
            if (begins)
                MainQueue::async([url, error] {
                    ProblemReports::report(L("No se pudo guardar la lista de sitios en «%1» — %2 ZudeZAR lo vuelve a "
                                             "intentar solo.")
                                               .arg(LiteralText::isolatedLine(url), FileOperations::errorText(error)));
                });
        } else if (WriteRetry::landed(key)) {
            MainQueue::async([url] { ProblemReports::settled(L("La lista de sitios quedó guardada en «%1».").arg(LiteralText::isolatedLine(url))); });
        }
    });
}

void RemoteSiteStore::waitForWrites()
{
    queue_.drain();
}

void RemoteSiteStore::add(const QList<RemoteSite> &sites)
{
    if (sites.isEmpty())
        return;
    sites_ += sites;
    persist();
    Q_EMIT sitesChanged();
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

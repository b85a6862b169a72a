#include "Views/Shared/WatchedDocuments.h"

#include <QObject>

#include "Editor/EditorDocument.h"

WatchedDocuments::WatchedDocuments(Watch watch) : watch_(std::move(watch)) {}

WatchedDocuments::~WatchedDocuments()
{
    clear();
}

QList<QUuid> WatchedDocuments::set(const std::vector<std::shared_ptr<EditorDocument>> &documents)
{
    std::vector<EditorDocument *> listed;
    listed.reserve(documents.size());
    for (const auto &document : documents)
        listed.push_back(document.get());
    return set(listed);
}

QList<QUuid> WatchedDocuments::set(const std::vector<EditorDocument *> &documents)
{
    // Those listed are marked with this round; the rest, unmarked, are dropped after.
    const quint64 round = ++round_;
    QList<QUuid> joined;
    qsizetype listed = 0;
    for (EditorDocument *document : documents) {
        if (!document)
            continue;
        const QUuid id = document->id();
        const auto found = watched_.find(id);
        if (found != watched_.end()) {
            if (found->round != round) {
                found->round = round;
                ++listed;
            }
            continue;
        }
        watched_.insert(id, {watch_(*document), round});
        joined << id;
        ++listed;
    }
    if (listed < watched_.size()) {
        for (auto it = watched_.begin(); it != watched_.end();) {
            if (it->round == round) {
                ++it;
                continue;
            }
            for (const QMetaObject::Connection &connection : std::as_const(it->connections))
                QObject::disconnect(connection);
            it = watched_.erase(it);
        }
    }
    return joined;
}

void WatchedDocuments::clear()
{
    for (const Watched &watched : std::as_const(watched_))
        for (const QMetaObject::Connection &connection : watched.connections)
            QObject::disconnect(connection);
    watched_.clear();
}

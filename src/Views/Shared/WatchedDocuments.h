#pragma once
// The connections a view keeps to each document of a set it shows (a pane's tabs, every open
// document): a document's are made when it joins the set and dropped when it leaves, never
// made again for those that stay. The view hands the set over once a turn of the event loop
// (after a burst of changes, not at each), so that opening many documents in a row costs each
// the same however many are watched already. Main thread only.
#include <QHash>
#include <QList>
#include <QMetaObject>
#include <QUuid>

#include <functional>
#include <memory>
#include <vector>

class EditorDocument;

class WatchedDocuments
{
public:
    // Connects one document; what it returns is disconnected when the document leaves.
    using Watch = std::function<QList<QMetaObject::Connection>(EditorDocument &document)>;

    explicit WatchedDocuments(Watch watch);
    ~WatchedDocuments();
    WatchedDocuments(const WatchedDocuments &) = delete;
    WatchedDocuments &operator=(const WatchedDocuments &) = delete;

    // Watches exactly `documents` from now on (one listed twice is watched once); gives the
    // identifiers of those that joined, whose state the view may have read before it watched.
    QList<QUuid> set(const std::vector<EditorDocument *> &documents);
    // The same for the workspace's list of documents.
    QList<QUuid> set(const std::vector<std::shared_ptr<EditorDocument>> &documents);
    // Drops every watch.
    void clear();

    bool watches(const QUuid &id) const { return watched_.contains(id); }
    qsizetype size() const { return watched_.size(); }

private:
    struct Watched {
        QList<QMetaObject::Connection> connections;
        quint64 round = 0;
    };
    Watch watch_;
    QHash<QUuid, Watched> watched_;
    quint64 round_ = 0;
};

#include "Views/Sidebar/LoadURLs.h"

#include <QDropEvent>
#include <QMimeData>

#include "Platform/MainQueue.h"
#include "Platform/OutsideData.h"

QStringList localPaths(const QMimeData &data) { return OutsideData::fromMimeData(data).localFiles(); }

void loadURLs(const QMimeData &data, std::function<void(const QStringList &paths)> completion)
{
    if (!completion)
        return;
    MainQueue::async([paths = localPaths(data), completion = std::move(completion)] { completion(paths); });
}

void loadDroppedURLs(const QDropEvent &event, std::function<void(const QStringList &paths)> completion)
{
    if (!completion)
        return;
    MainQueue::async([paths = OutsideData::dropped(event).localFiles(), completion = std::move(completion)] {
        completion(paths);
    });
}

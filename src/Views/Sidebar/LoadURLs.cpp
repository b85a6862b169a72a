#include "Views/Sidebar/LoadURLs.h"

#include <QMimeData>
#include <QUrl>

#include "Platform/MainQueue.h"

QStringList localPaths(const QMimeData &data)
{
    QStringList paths;
    if (!data.hasUrls())
        return paths;
    for (QUrl url : data.urls())
        if (url.isLocalFile()) {
            // file://otherhost/x names another machine's file, not /otherhost/x here.
            if (url.host() == QLatin1String("localhost"))
                url.setHost(QString());
            else if (!url.host().isEmpty())
                continue;
            const QString path = url.toLocalFile();
            if (!path.isEmpty())
                paths << path;
        }
    return paths;
}

void loadURLs(const QMimeData &data, std::function<void(const QStringList &paths)> completion)
{
    if (!completion)
        return;
    MainQueue::async([paths = localPaths(data), completion = std::move(completion)] { completion(paths); });
}

#include "Workspace/WorkspaceExplorerHost.h"

#include "Editor/EditorDocument.h"
#include "Workspace/Workspace.h"

QStringList WorkspaceExplorerHost::projectFolders() const
{
    return workspace_.projectFolders();
}

void WorkspaceExplorerHost::openDocument(const QString &path)
{
    workspace_.openSoon(path);
}

QStringList WorkspaceExplorerHost::localDocumentPaths() const
{
    QStringList paths;
    for (const auto &doc : workspace_.documents())
        if (const auto path = doc->fileURL())
            paths << *path;
    return paths;
}

void WorkspaceExplorerHost::relocateDocument(const QString &oldPath, const QString &newPath)
{
    for (const auto &doc : workspace_.documents()) {
        if (doc->fileURL() == oldPath) {
            doc->setOrigin(DocOrigin::local(newPath));
            doc->startWatching();
        }
    }
}

std::optional<QString> WorkspaceExplorerHost::projectRoot(const QString &path) const
{
    return workspace_.projectRoot(path);
}

#include "Workspace/WorkspaceExplorerHost.h"

#include <optional>

#include "Editor/EditorDocument.h"
#include "Platform/SafeFile.h"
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
            // A rename keeps the file: the version its text stems from stays the baseline, so
            // what another program wrote before the rename is still told, never taken as read.
            const std::optional<SafeFile::Stamp> known = doc->fileStamp();
            doc->setOrigin(DocOrigin::local(newPath));
            if (known)
                doc->startWatching(*known);
            else
                doc->startWatching();
        }
    }
}

std::optional<QString> WorkspaceExplorerHost::projectRoot(const QString &path) const
{
    return workspace_.projectRoot(path);
}

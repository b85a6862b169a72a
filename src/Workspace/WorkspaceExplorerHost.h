#pragma once
// The workspace as the project tree sees it: folders to list, documents to open and to follow
// when the tree renames or moves their files.
#include "Workspace/FileExplorer.h"

class Workspace;

class WorkspaceExplorerHost : public FileExplorerHost
{
public:
    explicit WorkspaceExplorerHost(Workspace &workspace) : workspace_(workspace) {}

    QStringList projectFolders() const override;
    void openDocument(const QString &path) override;
    QStringList localDocumentPaths() const override;
    void relocateDocument(const QString &oldPath, const QString &newPath) override;
    std::optional<QString> projectRoot(const QString &path) const override;

private:
    Workspace &workspace_;
};

#include "FilesFixture.h"

#include "Editor/EditorDocument.h"
#include "Workspace/WorkspaceExplorerHost.h"

using FilesTesting::FilesFixture;

using ExplorerHost = FilesFixture;

// A rename in the project tree must carry the open document to the new file, or the next
// save would recreate the old name.
TEST_F(ExplorerHost, FollowsRenamedDocumentsAndListsOpenFiles)
{
    const QString a = write("a.txt", "uno\n");
    const QString b = write("b.txt", "dos\n");
    WorkspaceExplorerHost host(*ws);
    host.openDocument(a);
    ws->open(b);
    EXPECT_EQ(host.localDocumentPaths(), (QStringList{a, b}));

    const QString renamed = path("c.txt");
    ASSERT_TRUE(QFile::rename(a, renamed));
    host.relocateDocument(a, renamed);
    EXPECT_EQ(host.localDocumentPaths(), (QStringList{renamed, b}));
    EditorDocument &doc = *ws->documents().front();
    EXPECT_EQ(doc.title(), "c.txt");
    EXPECT_TRUE(doc.isWatching());

    ws->addProjectFolder(dir.path());
    EXPECT_EQ(host.projectFolders(), QStringList{dir.path()});
    EXPECT_EQ(host.projectRoot(renamed), dir.path());
}

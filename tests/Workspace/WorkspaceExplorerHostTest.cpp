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

    // Another program's change made before the rename is still the change it was.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !doc.fileChangedElsewhere(); }));
    type(doc, "mío\n");
    {
        QFile f(renamed);
        ASSERT_TRUE(f.open(QIODevice::Append));
        f.write("de otro programa\n");
    }
    const QString again = path("d.txt");
    ASSERT_TRUE(QFile::rename(renamed, again));
    host.relocateDocument(renamed, again);
    EXPECT_TRUE(doc.fileChangedElsewhere());
    ASSERT_TRUE(TestSupport::waitUntil([&] { return doc.externalChange(); }));
    EXPECT_EQ(read(again), "uno\nde otro programa\n");

    ws->addProjectFolder(dir.path());
    EXPECT_EQ(host.projectFolders(), QStringList{dir.path()});
    EXPECT_EQ(host.projectRoot(again), dir.path());
}

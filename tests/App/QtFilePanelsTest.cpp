// The program's own open panel, driven as a user would: choose an item and press the accept
// button.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QListView>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>

#include "Workspace/WorkspaceFiles.h"
#include "support/EventLoop.h"

namespace {

// Chooses `path` in the modal panel once it shows and accepts; closes the panel if it is still
// open after that, so that a panel that refuses the choice cannot hang the test.
void chooseWhenShown(const QString &path)
{
    // Must be called before the panel opens: chooseToOpen blocks, and the zero timer fires from
    // the event loop that the modal panel runs.
    QTimer::singleShot(0, [path] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        dialog->selectFile(path);
        // accept is protected in QFileDialog, but as a slot it can be called by name through the
        // meta-object.
        QMetaObject::invokeMethod(dialog, "accept");
        // Queued after the accept so that it sees its outcome. The QPointer is null if the dialog
        // was destroyed meanwhile, and a dialog that closed is no longer visible, so only a
        // refused choice is rejected.
        QTimer::singleShot(0, [still = QPointer<QFileDialog>(dialog)] {
            if (still && still->isVisible())
                still->reject();
        });
    });
}

}

TEST(QtFilePanels, OpenPanelReturnsAChosenFileOrFolder)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkpath("proj");
    QFile file(dir.filePath("a.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    // The helper looks for a QFileDialog as the active modal widget, so the panel that shared()
    // gives after this has to be one.
    FilePanels::setShared(nullptr);
    FilePanels::OpenOptions options;
    options.files = true;
    options.folders = true;
    for (const QString &chosen : {dir.filePath("a.txt"), dir.filePath("proj")}) {
        SCOPED_TRACE(chosen.toStdString());
        chooseWhenShown(chosen);
        EXPECT_EQ(FilePanels::shared().chooseToOpen(options), QStringList{chosen});
    }

    // A panel for files only still enters a chosen folder instead of returning it.
    options.folders = false;
    // Accepting proj here only moves the panel into that folder and leaves it open; the helper's
    // second timer then rejects it, which gives the empty list.
    chooseWhenShown(dir.filePath("proj"));
    EXPECT_EQ(FilePanels::shared().chooseToOpen(options), QStringList{});
}

TEST(QtFilePanels, TheFolderPanelChoosesSeveralFolders)
{
    QTemporaryDir dir;
    for (const char *name : {"uno", "dos", "tres"})
        QDir(dir.path()).mkpath(name);
    FilePanels::setShared(nullptr);
    FilePanels::OpenOptions options;
    options.files = false;
    options.folders = true;
    options.multiple = true;
    // Capturing by reference holds because chooseToOpen below does not return until the panel
    // closes, so the locals outlive the callback.
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->setDirectory(dir.path());
        // The list is found by the object name Qt gives it inside its own dialog, which needs the
        // widget-based dialog rather than the platform's native one.
        auto *view = dialog->findChild<QListView *>("listView");
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->selectionMode(), QAbstractItemView::ExtendedSelection);
        // The folder's entries arrive from a worker.
        TestSupport::waitUntil([&] { return view->model()->rowCount(view->rootIndex()) == 3; }, 10000);
        // Rows are counted under the view's root index, the folder on show, since the file system
        // model is a tree. Of the three folders, uno and dos are selected and tres is left out, so
        // a panel that returned everything would fail.
        for (int row = 0; row < view->model()->rowCount(view->rootIndex()); ++row) {
            const QModelIndex index = view->model()->index(row, 0, view->rootIndex());
            if (index.data().toString() != "tres")
                view->selectionModel()->select(index, QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
        QMetaObject::invokeMethod(dialog, "accept");
        QTimer::singleShot(0, [still = QPointer<QFileDialog>(dialog)] {
            if (still && still->isVisible())
                still->reject();
        });
    });
    QStringList chosen = FilePanels::shared().chooseToOpen(options);
    // Rows come in the view's order, not the test's, so the result is sorted before it is
    // compared: dos, then uno.
    chosen.sort();
    EXPECT_EQ(chosen, (QStringList{dir.filePath("dos"), dir.filePath("uno")}));
}

TEST(QtFilePanels, TheOpenPanelStartsInTheGivenFolderWithItsButtonAndFilter)
{
    QTemporaryDir dir;
    for (const char *name : {"sitios.xml", "notas.txt"}) {
        QFile file(dir.filePath(name));
        // Opening for writing is enough to create the empty file, and the destructor closes it at
        // the end of each turn.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    FilePanels::setShared(nullptr);
    FilePanels::OpenOptions options;
    options.multiple = false;
    options.directory = dir.path();
    options.acceptLabel = "Importar";
    options.nameFilter = "XML (*.xml)";
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        // Both sides are made canonical because the temporary folder may be reached through a
        // link, which would give two spellings of the same place.
        EXPECT_EQ(QDir(dialog->directory()).canonicalPath(), QDir(dir.path()).canonicalPath());
        EXPECT_EQ(dialog->labelText(QFileDialog::Accept), "Importar");
        EXPECT_EQ(dialog->nameFilters(), QStringList{"XML (*.xml)"});
        // A bare name is taken from the start folder.
        dialog->selectFile("sitios.xml");
        QMetaObject::invokeMethod(dialog, "accept");
        QTimer::singleShot(0, [still = QPointer<QFileDialog>(dialog)] {
            if (still && still->isVisible())
                still->reject();
        });
    });
    // The name chosen was bare, but the result is the full path inside the start folder.
    EXPECT_EQ(FilePanels::shared().chooseToOpen(options), QStringList{dir.filePath("sitios.xml")});
}

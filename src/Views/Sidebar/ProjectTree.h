#pragma once
// The project tree: a list over the explorer's flattened rows, painted by FileRowDelegate with
// no widget per row. The selection is the explorer's, both ways; a selection made elsewhere
// scrolls its row into view. The selection moves when the button goes down; the single-click
// action (toggle a folder, open a file) waits for the double-click interval and is dropped
// when a second click comes (a double click opens a file and does nothing on a folder). The keys
// are an outline's (TreeKeys), Return acting at once as a click does; what a row opens takes the
// keyboard (ListOpening). A row drags its
// file; files dropped on a row are copied into its folder, elsewhere into the first project
// folder, after the drop has returned.
#include <QListView>
#include <QPointer>

#include "Platform/MainQueue.h"
#include "Workspace/FileExplorer.h"

class FileRowDelegate;
class ProjectTreeModel;
class QMenu;
class Workspace;
struct WindowServices;

class ProjectTree : public QListView
{
    Q_OBJECT
public:
    ProjectTree(Workspace &workspace, FileExplorer &explorer, WindowServices &services, QWidget *parent = nullptr);
    ~ProjectTree() override;

    ProjectTreeModel *treeModel() const { return model_; }
    // The row at a point of the viewport; none on empty space.
    FileNodePtr nodeAt(const QPoint &viewportPos) const;
    // The context menu of a row (the caller owns it).
    QMenu *menuFor(const FileNodePtr &node);

    // The single-click action waiting for the double-click interval to pass.
    bool hasPendingClick() const { return pendingClick_.isPending(); }
    void firePendingClick() { pendingClick_.fire(); }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;

private:
    void showSelection(bool scroll);
    void rememberTopRow();
    void restoreTopRow();
    void singleClick(const FileNodePtr &node);
    void startDrag(const FileNodePtr &node);

    Workspace &workspace_;
    QPointer<FileExplorer> explorer_;
    WindowServices &services_;
    ProjectTreeModel *model_;
    FileRowDelegate *delegate_;
    bool syncing_ = false;
    // The first visible row before a reset and how far its top was scrolled past.
    QString topPath_;
    int topOffset_ = 0;
    // The press that may become a click or a drag.
    FileNodePtr pressed_;
    QPoint pressPos_;
    bool afterDoubleClick_ = false;
    DelayedCall pendingClick_;
};

#include "Views/Sidebar/ProjectTree.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDrag>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QScrollBar>

#include "Platform/OutsideData.h"
#include "Views/Shared/DenseList.h"
#include "Views/Shared/ListOpening.h"
#include "Views/Sidebar/FileRow.h"
#include "Views/Sidebar/FileRowMenu.h"
#include "Views/Sidebar/LoadURLs.h"
#include "Views/Sidebar/ProjectTreeModel.h"
#include "Views/Shared/TreeKeys.h"
#include "Workspace/WindowServices.h"
#include "Workspace/Workspace.h"

ProjectTree::ProjectTree(Workspace &workspace, FileExplorer &explorer, WindowServices &services, QWidget *parent)
    : QListView(parent), workspace_(workspace), explorer_(&explorer), services_(services),
      model_(new ProjectTreeModel(explorer, *services.git, this)), delegate_(new FileRowDelegate(this))
{
    denseList(this);
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDropIndicatorShown(false);
    setAcceptDrops(true);
    setMouseTracking(false);
    setItemDelegate(delegate_);
    setModel(model_);

    ListOpening::install(this, workspace);
    connect(model_, &QAbstractItemModel::modelAboutToBeReset, this, &ProjectTree::rememberTopRow);
    connect(model_, &QAbstractItemModel::modelReset, this, &ProjectTree::restoreTopRow);
    connect(&explorer, &FileExplorer::selectionChanged, this, [this] { showSelection(true); });
    showSelection(true);
}

ProjectTree::~ProjectTree() = default;

FileNodePtr ProjectTree::nodeAt(const QPoint &viewportPos) const
{
    return model_->node(indexAt(viewportPos));
}

QMenu *ProjectTree::menuFor(const FileNodePtr &node)
{
    return FileRowMenu::build(node, workspace_, *explorer_, services_, this);
}

// ---- Selection

void ProjectTree::showSelection(bool scroll)
{
    if (!explorer_)
        return;
    const std::optional<QString> &path = explorer_->selection();
    const int row = path ? model_->row(*path) : -1;
    syncing_ = true;
    if (row < 0) {
        selectionModel()->clearSelection();
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    } else {
        const QModelIndex index = model_->index(row);
        selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
        if (scroll)
            scrollTo(index, QAbstractItemView::EnsureVisible);
    }
    syncing_ = false;
}

void ProjectTree::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QListView::currentChanged(current, previous);
    if (syncing_ || !explorer_ || !current.isValid())
        return;
    // A keyboard move: the explorer takes the row's path.
    if (const FileNodePtr node = model_->node(current))
        explorer_->setSelection(node->path());
}

void ProjectTree::rememberTopRow()
{
    topPath_.clear();
    topOffset_ = 0;
    const QModelIndex top = indexAt(QPoint(0, 0));
    if (const FileNodePtr node = model_->node(top)) {
        topPath_ = node->path();
        topOffset_ = -visualRect(top).top();
    }
}

void ProjectTree::restoreTopRow()
{
    executeDelayedItemsLayout();
    if (!topPath_.isEmpty()) {
        const int row = model_->row(topPath_);
        if (row >= 0) {
            scrollTo(model_->index(row), QAbstractItemView::PositionAtTop);
            verticalScrollBar()->setValue(verticalScrollBar()->value() + topOffset_);
        }
    }
    showSelection(false);
}

// ---- Clicks and drags

void ProjectTree::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->accept();
        return;
    }
    setFocus(Qt::MouseFocusReason);
    afterDoubleClick_ = false;
    pressPos_ = event->position().toPoint();
    pressed_ = nodeAt(pressPos_);
    if (pressed_ && explorer_)
        explorer_->setSelection(pressed_->path());
    event->accept();
}

void ProjectTree::mouseMoveEvent(QMouseEvent *event)
{
    if (!pressed_ || !(event->buttons() & Qt::LeftButton))
        return;
    if ((event->position().toPoint() - pressPos_).manhattanLength() < QApplication::startDragDistance())
        return;
    const FileNodePtr node = std::exchange(pressed_, nullptr);
    pendingClick_.cancel();
    startDrag(node);
}

void ProjectTree::mouseReleaseEvent(QMouseEvent *event)
{
    const FileNodePtr node = std::exchange(pressed_, nullptr);
    event->accept();
    if (event->button() != Qt::LeftButton || !node || afterDoubleClick_)
        return;
    if (nodeAt(event->position().toPoint()) != node)
        return;
    pendingClick_.schedule(QApplication::doubleClickInterval(), [this, node] { singleClick(node); });
}

void ProjectTree::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    pendingClick_.cancel();
    afterDoubleClick_ = true;
    pressed_ = nullptr;
    const FileNodePtr node = nodeAt(event->position().toPoint());
    if (!node)
        return;
    if (explorer_)
        explorer_->setSelection(node->path());
    if (!node->isDirectory()) {
        ListOpening::opening(this);
        workspace_.openSoon(node->path());
    }
}

void ProjectTree::keyPressEvent(QKeyEvent *event)
{
    const int row = currentIndex().row();
    const FileNodePtr node = model_->node(row);
    const FileNodePtr next = node ? model_->node(row + 1) : nullptr;
    const FileNodePtr parent = node ? node->parent() : nullptr;
    const auto action = node && explorer_ ? TreeKeys::actionFor(*event, {node->isDirectory(), node->expanded(),
                                                                         next && next->parent() == node, parent != nullptr})
                                          : std::nullopt;
    if (!action) {
        QListView::keyPressEvent(event);
        return;
    }
    event->accept();
    pendingClick_.cancel();
    switch (*action) {
    case TreeKeys::Action::expand:
    case TreeKeys::Action::collapse:
        explorer_->toggle(node);
        break;
    case TreeKeys::Action::firstChild:
        explorer_->setSelection(next->path());
        break;
    case TreeKeys::Action::parent:
        explorer_->setSelection(parent->path());
        break;
    case TreeKeys::Action::activate:
        singleClick(node);
        break;
    case TreeKeys::Action::none:
        break;
    }
}

void ProjectTree::singleClick(const FileNodePtr &node)
{
    if (node->isDirectory()) {
        if (explorer_)
            explorer_->toggle(node);
    } else {
        ListOpening::opening(this);
        workspace_.openSoon(node->path());
    }
}

void ProjectTree::startDrag(const FileNodePtr &node)
{
    auto *drag = new QDrag(this);
    auto *data = new QMimeData;
    data->setUrls({node->url()});
    drag->setMimeData(data);
    drag->exec(Qt::CopyAction, Qt::CopyAction);
}

void ProjectTree::contextMenuEvent(QContextMenuEvent *event)
{
    const FileNodePtr node = nodeAt(event->pos());
    if (!node)
        return;
    pendingClick_.cancel();
    std::unique_ptr<QMenu> menu(menuFor(node));
    menu->exec(event->globalPos());
}

// ---- Drops

void ProjectTree::dragEnterEvent(QDragEnterEvent *event)
{
    if (!OutsideData::mayCarryFiles(*event)) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

void ProjectTree::dragMoveEvent(QDragMoveEvent *event)
{
    if (!OutsideData::mayCarryFiles(*event)) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

void ProjectTree::dragLeaveEvent(QDragLeaveEvent *event)
{
    event->accept();
}

void ProjectTree::dropEvent(QDropEvent *event)
{
    // No node: the explorer copies into the first project folder.
    const FileNodePtr node = nodeAt(event->position().toPoint());
    event->setDropAction(Qt::CopyAction);
    event->accept();
    loadDroppedURLs(*event, [explorer = explorer_, node](const QStringList &paths) {
        if (explorer && !paths.isEmpty())
            explorer->copyInto(paths, node);
    });
}

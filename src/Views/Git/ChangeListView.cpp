#include "Views/Git/ChangeListView.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QWheelEvent>

#include "Views/Git/ChangeListModel.h"
#include "Views/Git/ChangeRow.h"
#include "Views/Git/ChangeRowDelegate.h"
#include "Views/Shared/DenseList.h"
#include "Views/Shared/ListOpening.h"

ChangeListView::ChangeListView(bool staged, GitManager &git, Workspace &workspace, QWidget *parent)
    : QListView(parent), git_(git), workspace_(workspace), model_(new ChangeListModel(staged, this)),
      delegate_(new ChangeRowDelegate(this))
{
    denseList(this);
    setModel(model_);
    setItemDelegate(delegate_);
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    ListOpening::install(this, workspace);
    connect(model_, &QAbstractItemModel::modelReset, this, &ChangeListView::fitRows);
    fitRows();
}

void ChangeListView::setChanges(std::vector<GitChange> changes)
{
    model_->setChanges(std::move(changes));
}

ChangeRow ChangeListView::row(int row) const
{
    return ChangeRow(model_->changes().at(size_t(row)), model_->staged(), git_, workspace_);
}

void ChangeListView::fitRows()
{
    pressedRow_ = -1;
    setFixedHeight(model_->rowCount() * delegate_->rowHeight());
}

QSize ChangeListView::sizeHint() const
{
    return {0, model_->rowCount() * delegate_->rowHeight()};
}

QSize ChangeListView::minimumSizeHint() const
{
    return sizeHint();
}

void ChangeListView::mousePressEvent(QMouseEvent *event)
{
    // The whole row takes the click, gaps included; a list without a selection needs nothing else.
    if (event->button() == Qt::LeftButton)
        pressedRow_ = indexAt(event->position().toPoint()).row();
    event->accept();
}

void ChangeListView::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
}

void ChangeListView::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    const int pressed = std::exchange(pressedRow_, -1);
    const int released = indexAt(event->position().toPoint()).row();
    if (pressed >= 0 && pressed == released) {
        ListOpening::opening(this);
        row(released).open(true);
    }
}

void ChangeListView::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second click of a double click is a click like the first.
    mousePressEvent(event);
}

void ChangeListView::contextMenuEvent(QContextMenuEvent *event)
{
    const QModelIndex index = indexAt(event->pos());
    if (!index.isValid())
        return;
    QMenu *menu = row(index.row()).makeMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void ChangeListView::wheelEvent(QWheelEvent *event)
{
    // Nothing to scroll here: the sidebar's list takes the wheel.
    event->ignore();
}

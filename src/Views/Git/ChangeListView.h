#pragma once
// One list of the source-control sidebar (conflicts, staged changes, or changes not staged),
// painted row by row from a model so that tens of thousands of changes build and refresh at
// once. It is as tall as its rows and does not scroll itself: the sidebar's list scrolls it
// together with the section headers and the history. A left click on a row opens its file and compares it with
// HEAD; the context menu holds the row's actions.
#include <QListView>

#include <vector>

#include "Workspace/GitStatusSource.h"

class ChangeListModel;
class ChangeRow;
class ChangeRowDelegate;
class GitManager;
class Workspace;

class ChangeListView : public QListView
{
    Q_OBJECT
public:
    ChangeListView(bool staged, GitManager &git, Workspace &workspace, QWidget *parent = nullptr);

    ChangeListModel *changeModel() const { return model_; }
    ChangeRowDelegate *rowDelegate() const { return delegate_; }
    void setChanges(std::vector<GitChange> changes);
    // The row's change with what it does.
    ChangeRow row(int row) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    void fitRows();

    GitManager &git_;
    Workspace &workspace_;
    ChangeListModel *model_;
    ChangeRowDelegate *delegate_;
    int pressedRow_ = -1;
};

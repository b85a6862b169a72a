#include "Views/Sidebar/ProjectTreeModel.h"

#include "Workspace/GitStatusSource.h"

ProjectTreeModel::ProjectTreeModel(FileExplorer &explorer, GitStatusSource &git, QObject *parent)
    : QAbstractListModel(parent), explorer_(explorer), git_(&git), rows_(explorer.rows())
{
    marks_.rebuild(git.root(), git.changes());
    connect(&explorer_, &FileExplorer::rowsChanged, this, &ProjectTreeModel::reload);
    connect(&git, &GitStatusSource::changesChanged, this, &ProjectTreeModel::refreshMarks);
    connect(&git, &GitStatusSource::rootChanged, this, &ProjectTreeModel::refreshMarks);
}

int ProjectTreeModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(rows_.size());
}

FileNodePtr ProjectTreeModel::node(int row) const
{
    if (row < 0 || row >= int(rows_.size()))
        return nullptr;
    return rows_[size_t(row)];
}

FileNodePtr ProjectTreeModel::node(const QModelIndex &index) const
{
    return index.isValid() ? node(index.row()) : nullptr;
}

int ProjectTreeModel::row(const QString &path) const
{
    if (rowOfPath_.isEmpty() && !rows_.empty()) {
        rowOfPath_.reserve(qsizetype(rows_.size()));
        for (size_t i = 0; i < rows_.size(); ++i)
            rowOfPath_.insert(rows_[i]->path(), int(i));
    }
    return rowOfPath_.value(path, -1);
}

std::optional<QChar> ProjectTreeModel::gitMark(const FileNode &node) const
{
    return marks_.mark(node.path(), node.isDirectory());
}

QVariant ProjectTreeModel::data(const QModelIndex &index, int role) const
{
    const FileNodePtr n = node(index);
    if (!n)
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole: return n->name();
    case Qt::ToolTipRole: return {};
    case PathRole: return n->path();
    case DepthRole: return n->depth();
    case IsDirectoryRole: return n->isDirectory();
    case ExpandedRole: return n->expanded();
    case GitMarkRole:
        if (const auto mark = gitMark(*n))
            return *mark;
        return {};
    default: return {};
    }
}

Qt::ItemFlags ProjectTreeModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::ItemIsDropEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled
           | Qt::ItemNeverHasChildren;
}

void ProjectTreeModel::reload()
{
    beginResetModel();
    rows_ = explorer_.rows();
    rowOfPath_.clear();
    endResetModel();
}

void ProjectTreeModel::refreshMarks()
{
    if (!git_)
        return;
    marks_.rebuild(git_->root(), git_->changes());
    if (!rows_.empty())
        Q_EMIT dataChanged(index(0), index(int(rows_.size()) - 1), {GitMarkRole});
}

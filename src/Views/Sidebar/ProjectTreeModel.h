#pragma once
// The project tree's rows as a flat list model: a copy of FileExplorer::rows() taken when the
// explorer publishes new rows (the model resets), and each row's Git mark from an index that
// is rebuilt only when the repository's root or status changes (one dataChanged over all rows).
#include <QAbstractListModel>
#include <QHash>
#include <QPointer>

#include <optional>
#include <vector>

#include "Views/Sidebar/GitMarks.h"
#include "Workspace/FileExplorer.h"

class GitStatusSource;

class ProjectTreeModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role {
        PathRole = Qt::UserRole + 1, // QString, the row's identity
        DepthRole,                   // int
        IsDirectoryRole,             // bool
        ExpandedRole,                // bool
        GitMarkRole,                 // QChar, or an invalid QVariant without a mark
    };

    ProjectTreeModel(FileExplorer &explorer, GitStatusSource &git, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    FileNodePtr node(const QModelIndex &index) const;
    FileNodePtr node(int row) const;
    // The row showing `path`; -1 when none does.
    int row(const QString &path) const;
    std::optional<QChar> gitMark(const FileNode &node) const;

private:
    void reload();
    void refreshMarks();

    FileExplorer &explorer_;
    QPointer<GitStatusSource> git_;
    std::vector<FileNodePtr> rows_;
    mutable QHash<QString, int> rowOfPath_; // built on the first lookup after a reset
    GitMarks marks_;
};

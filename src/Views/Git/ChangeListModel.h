#pragma once
// The rows of one list of the source-control sidebar: the staged changes or the changes not
// staged, in the Git model's order. A refresh that brings the same list leaves the rows alone;
// any other replaces them in one reset, however many thousands there are.
#include <QAbstractListModel>

#include <vector>

#include "Workspace/GitStatusSource.h"

class ChangeListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role {
        FolderRole = Qt::UserRole + 1, // the path without its last component
        LetterRole,                    // the displayed status letter, a one-character string
        SymbolRole,                    // the file icon's symbol name
        PathRole,                      // the repository-relative path
    };

    explicit ChangeListModel(bool staged, QObject *parent = nullptr);

    bool staged() const { return staged_; }
    const std::vector<GitChange> &changes() const { return changes_; }
    void setChanges(std::vector<GitChange> changes);

    int rowCount(const QModelIndex &parent = {}) const override;
    // Display: the file name; tooltip: the word of the status letter.
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    bool staged_;
    std::vector<GitChange> changes_;
};

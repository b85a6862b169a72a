#include "Views/Git/ChangeListModel.h"

#include "Views/Git/ChangeRow.h"
#include "Platform/PathBytes.h"
#include "Views/Shared/FileIcon.h"
#include "Views/Shared/ViewText.h"

ChangeListModel::ChangeListModel(bool staged, QObject *parent) : QAbstractListModel(parent), staged_(staged)
{
}

void ChangeListModel::setChanges(std::vector<GitChange> changes)
{
    if (changes == changes_)
        return;
    beginResetModel();
    changes_ = std::move(changes);
    endResetModel();
}

int ChangeListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(changes_.size());
}

QVariant ChangeListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= int(changes_.size()))
        return {};
    const GitChange &change = changes_[size_t(index.row())];
    switch (role) {
    // A name that is not UTF-8 shows its bytes escaped, so no two rows look alike, and marks
    // that reorder text show as what they are.
    case Qt::DisplayRole: return ViewText::literalLine(PathBytes::escaped(ChangeRow::fileName(change.path)));
    case FolderRole: return ViewText::literalLine(PathBytes::escaped(ChangeRow::folder(change.path)));
    case LetterRole: return QString(ChangeRow::displayedLetter(change, staged_));
    case SymbolRole: return FileIcon::symbol(change.path, false).symbol;
    case PathRole: return change.path;
    case Qt::ToolTipRole: return GitChange::label(ChangeRow::statusLetter(change, staged_));
    default: return {};
    }
}

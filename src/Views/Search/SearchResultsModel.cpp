#include "Views/Search/SearchResultsModel.h"

#include "Platform/LiteralText.h"
#include "Views/Shared/PlainText.h"
#include "Tools/FindInFiles.h"

SearchResultsModel::SearchResultsModel(FindInFiles &search, QObject *parent)
    : QAbstractItemModel(parent), search_(search), files_(int(search.results().size()))
{
    connect(&search_, &FindInFiles::resultsReset, this, [this] {
        beginResetModel();
        files_ = int(search_.results().size());
        endResetModel();
    });
    connect(&search_, &FindInFiles::resultsAppended, this, [this](int first, int count) {
        if (count <= 0 || first != files_)
            return;
        beginInsertRows({}, first, first + count - 1);
        files_ = first + count;
        endInsertRows();
    });
}

const FileMatches *SearchResultsModel::file(const QModelIndex &index) const
{
    if (!index.isValid())
        return nullptr;
    const qsizetype row = isFileRow(index) ? index.row() : qsizetype(index.internalId()) - 1;
    return row >= 0 && row < files_ && row < search_.results().size() ? &search_.results().at(row) : nullptr;
}

const LineMatch *SearchResultsModel::match(const QModelIndex &index) const
{
    if (isFileRow(index))
        return nullptr;
    const FileMatches *owner = file(index);
    if (!owner || index.row() < 0 || index.row() >= owner->matches.size())
        return nullptr;
    return &owner->matches.at(index.row());
}

QModelIndex SearchResultsModel::index(int row, int column, const QModelIndex &parent) const
{
    if (column != 0 || row < 0)
        return {};
    if (!parent.isValid())
        return row < files_ ? createIndex(row, 0, quintptr(0)) : QModelIndex();
    if (!isFileRow(parent))
        return {};
    const FileMatches *owner = file(parent);
    if (!owner || row >= owner->matches.size())
        return {};
    return createIndex(row, 0, quintptr(parent.row()) + 1);
}

QModelIndex SearchResultsModel::parent(const QModelIndex &child) const
{
    if (!child.isValid() || isFileRow(child))
        return {};
    return createIndex(int(child.internalId()) - 1, 0, quintptr(0));
}

int SearchResultsModel::rowCount(const QModelIndex &parent) const
{
    if (!parent.isValid())
        return files_;
    if (!isFileRow(parent))
        return 0;
    const FileMatches *owner = file(parent);
    return owner ? int(owner->matches.size()) : 0;
}

int SearchResultsModel::columnCount(const QModelIndex &) const
{
    return 1;
}

QVariant SearchResultsModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
        return {};
    if (isFileRow(index)) {
        const FileMatches *owner = file(index);
        if (!owner)
            return {};
        return role == Qt::ToolTipRole ? plainToolTip(owner->display) : LiteralText::line(owner->display);
    }
    const LineMatch *found = match(index);
    return found && role == Qt::DisplayRole ? QVariant(found->text) : QVariant();
}

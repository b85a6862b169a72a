#include "Views/Remote/TransferRows.h"

void TransferRows::setTransfers(const Transfers &transfers)
{
    beginResetModel();
    for (const auto &connection : watched_)
        disconnect(connection);
    watched_.clear();
    transfers_ = transfers;
    for (const auto &transfer : transfers_) {
        Transfer *watched = transfer.get();
        watched_.push_back(connect(watched, &Transfer::changed, this, [this, watched] {
            for (size_t row = 0; row < transfers_.size(); ++row)
                if (transfers_[row].get() == watched) {
                    const QModelIndex at = index(int(row));
                    Q_EMIT dataChanged(at, at);
                    return;
                }
        }));
    }
    endResetModel();
}

Transfer *TransferRows::transferAt(int row) const
{
    return row >= 0 && size_t(row) < transfers_.size() ? transfers_[size_t(row)].get() : nullptr;
}

int TransferRows::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(transfers_.size());
}

QVariant TransferRows::data(const QModelIndex &index, int role) const
{
    const Transfer *transfer = transferAt(index.row());
    if (!transfer || role != Qt::DisplayRole)
        return {};
    return transfer->name;
}

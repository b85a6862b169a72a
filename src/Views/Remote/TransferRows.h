#pragma once
// The transfers of the connection manager as list rows, one per Transfer in the manager's
// order; a change of one transfer redraws its row only.
#include <QAbstractListModel>

#include <memory>
#include <vector>

#include "Remote/Transfer.h"

class TransferRows : public QAbstractListModel
{
    Q_OBJECT
public:
    using Transfers = std::vector<std::shared_ptr<Transfer>>;
    using QAbstractListModel::QAbstractListModel;

    void setTransfers(const Transfers &transfers);
    Transfer *transferAt(int row) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    // DisplayRole: the name, for accessibility and tests; the delegate draws the rest.
    QVariant data(const QModelIndex &index, int role) const override;

private:
    Transfers transfers_;
    std::vector<QMetaObject::Connection> watched_;
};

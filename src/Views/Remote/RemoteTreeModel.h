#pragma once
// The rows of the remote tree as a list model: one reset per recomputation of the browser's
// rows, a change of every row's data when the same rows only draw differently, the node behind
// each row, its tooltip.
#include <QAbstractListModel>

class RemoteBrowser;
class RemoteNode;
struct RemoteFileInfo;

class RemoteTreeModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role {
        pathRole = Qt::UserRole + 1, // QString
    };

    explicit RemoteTreeModel(RemoteBrowser &browser, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    // The node of a row; valid until the next reset.
    RemoteNode *node(const QModelIndex &index) const;
    // The row showing `path`.
    QModelIndex indexOf(const QString &path) const;

    // The name a row shows: the last component of the entry's path, through the literal
    // rendering, so a byte that is not UTF-8 shows escaped and no two names read alike.
    static QString shownName(const RemoteFileInfo &info);
    // The path (literal), then "Modificado: " and the date, then "Permisos: " and the letters,
    // each known part on a line of its own.
    static QString helpText(const RemoteFileInfo &info);
    // A size as the file panels show it ("1,2 MB").
    static QString sizeText(quint64 size);

private:
    RemoteBrowser &browser_;
};

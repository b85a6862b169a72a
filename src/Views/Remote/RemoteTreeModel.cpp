#include "Views/Remote/RemoteTreeModel.h"

#include <QLocale>

#include <limits>

#include "Platform/LiteralText.h"
#include "Platform/Localization.h"
#include "Remote/RemoteBrowser.h"
#include "Remote/RemoteFileSystem.h"
#include "Settings/AppLanguage.h"
#include "Views/Shared/PlainText.h"

RemoteTreeModel::RemoteTreeModel(RemoteBrowser &browser, QObject *parent) : QAbstractListModel(parent), browser_(browser)
{
    // The browser recomputes its rows in one pass; the list follows in one reset.
    connect(&browser_, &RemoteBrowser::rowsChanged, this, [this] {
        beginResetModel();
        endResetModel();
    });
    // The same rows: redrawn, with no new layout and the selection where it is.
    connect(&browser_, &RemoteBrowser::rowsUpdated, this, [this] {
        if (const int rows = rowCount(); rows > 0)
            Q_EMIT dataChanged(index(0), index(rows - 1));
    });
}

int RemoteTreeModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(browser_.rows().size());
}

RemoteNode *RemoteTreeModel::node(const QModelIndex &index) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return nullptr;
    return browser_.rows()[size_t(index.row())];
}

QModelIndex RemoteTreeModel::indexOf(const QString &path) const
{
    const auto &rows = browser_.rows();
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i]->info.path == path)
            return index(int(i));
    return {};
}

QVariant RemoteTreeModel::data(const QModelIndex &index, int role) const
{
    const RemoteNode *n = node(index);
    if (!n)
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return shownName(n->info);
    case Qt::ToolTipRole:
        return plainToolTipLines(helpText(n->info));
    case pathRole:
        return n->info.path;
    default:
        return {};
    }
}

QString RemoteTreeModel::shownName(const RemoteFileInfo &info)
{
    return LiteralText::line(RemotePath::lastComponent(info.path));
}

QString RemoteTreeModel::helpText(const RemoteFileInfo &info)
{
    QString text = LiteralText::line(info.path);
    if (info.modified)
        text += QLatin1Char('\n') + L("Modificado: ")
                + AppLanguage::locale().toString(info.modified->toLocalTime().date(), QLocale::ShortFormat)
                + QLatin1Char(' ') + AppLanguage::locale().toString(info.modified->toLocalTime().time(), QLocale::ShortFormat);
    if (info.permissions)
        text += QLatin1Char('\n') + L("Permisos: ") + info.permissionsString();
    return text;
}

QString RemoteTreeModel::sizeText(quint64 size)
{
    // The formatter counts in signed 64 bits; a larger size shows as the largest it can.
    const qint64 shown = size > quint64(std::numeric_limits<qint64>::max()) ? std::numeric_limits<qint64>::max() : qint64(size);
    return QLocale().formattedDataSize(shown, 1, QLocale::DataSizeSIFormat);
}

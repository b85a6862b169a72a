#pragma once
// Draws one transfer: its direction, name and site, then by state a progress bar with the byte
// counts and the file in transit, "Completado" with the destination, "Cancelado" or the
// failure; a cancel button while it runs.
#include <QLocale>
#include <QStyledItemDelegate>

class Transfer;

class TransferRowDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The line under the name: "1,00 MB de 2,00 MB · css/a.css", "Completado · /srv", …
    static QString statusText(const Transfer &transfer, const QLocale &locale = QLocale());
    // Where a row's cancel button sits.
    static QRect cancelRect(const QRect &row);

    static constexpr int rowHeight = 50;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;
};

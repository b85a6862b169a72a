#pragma once
// How the source-control lists paint a change: the file's icon, its name, its folder cut at
// the start so the deepest part stays visible, and the status letter at the trailing edge in
// its colour. The status word shows as a tooltip over the letter only.
#include <QFont>

#include "Views/Shared/DenseList.h"

class ChangeRowDelegate : public DenseRowDelegate
{
    Q_OBJECT
public:
    static constexpr int iconSize = 12;
    static constexpr int spacing = 6;

    explicit ChangeRowDelegate(QObject *parent = nullptr);

    // Where each part of the row goes inside `row`.
    struct Parts {
        QRect icon, name, folder, letter;
    };
    Parts parts(const QRect &row, const QModelIndex &index) const;
    // Every row's height.
    int rowHeight() const;

    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;

protected:
    int contentHeight(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void paintContent(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index,
                      const QRect &content) const override;

private:
    QFont nameFont_;
    QFont folderFont_;
    QFont letterFont_;
};

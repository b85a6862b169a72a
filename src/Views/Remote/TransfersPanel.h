#pragma once
// The bottom panel's transfers view: one row per transfer of the connection manager, newest
// first, or a hint when there are none.
#include <QWidget>

class QLabel;
class QListView;
class QStackedLayout;
class RemoteManager;
class TransferRows;

class TransfersPanel : public QWidget
{
    Q_OBJECT
public:
    explicit TransfersPanel(RemoteManager &manager, QWidget *parent = nullptr);

    QListView *list() const { return list_; }
    QLabel *placeholder() const { return placeholder_; }
    TransferRows *rows() const { return rows_; }

private:
    void refresh();

    RemoteManager &manager_;
    TransferRows *rows_;
    QListView *list_;
    QLabel *placeholder_;
    QStackedLayout *stack_;
};

#include "Views/Remote/TransfersPanel.h"

#include <QLabel>
#include <QListView>
#include <QStackedLayout>

#include "Platform/Localization.h"
#include "Remote/RemoteManager.h"
#include "Views/Remote/TransferRowDelegate.h"
#include "Views/Remote/TransferRows.h"
#include "Views/Shared/SecondaryText.h"
#include "Views/Shared/ViewStyle.h"

TransfersPanel::TransfersPanel(RemoteManager &manager, QWidget *parent)
    : QWidget(parent), manager_(manager), rows_(new TransferRows(this)), list_(new QListView(this)),
      placeholder_(new QLabel(L("No hay transferencias. Arrastrá archivos al explorador del servidor para subirlos."), this)),
      stack_(new QStackedLayout(this))
{
    list_->setModel(rows_);
    list_->setItemDelegate(new TransferRowDelegate(list_));
    list_->setSelectionMode(QAbstractItemView::NoSelection);
    list_->setMouseTracking(true);
    list_->setUniformItemSizes(true);
    list_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    placeholder_->setAlignment(Qt::AlignCenter);
    placeholder_->setWordWrap(true);
    placeholder_->setFont(ViewStyle::font(ViewStyle::TextStyle::body));
    ViewStyle::setSecondaryTextColor(placeholder_);
    stack_->addWidget(list_);
    stack_->addWidget(placeholder_);
    connect(&manager_, &RemoteManager::transfersChanged, this, &TransfersPanel::refresh);
    refresh();
}

void TransfersPanel::refresh()
{
    rows_->setTransfers(manager_.transfers());
    stack_->setCurrentWidget(manager_.transfers().empty() ? static_cast<QWidget *>(placeholder_) : list_);
}

#include "Views/Shared/BranchList.h"

#include "Platform/Localization.h"
#include "Platform/MainQueue.h"
#include "Views/Shared/ViewText.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QVBoxLayout>
#include <QWidgetAction>

#include <algorithm>
#include <numeric>

BranchListModel::BranchListModel(QStringList names, QObject *parent)
    : QAbstractListModel(parent), names_(std::move(names)), shown_(size_t(names_.size()))
{
    std::iota(shown_.begin(), shown_.end(), 0);
}

void BranchListModel::setFilter(const QString &text)
{
    if (text == filter_)
        return;
    // A longer text only narrows what is shown.
    const bool narrows = !filter_.isEmpty() && text.contains(filter_, Qt::CaseInsensitive);
    filter_ = text;
    beginResetModel();
    std::vector<int> shown;
    if (narrows) {
        for (const int i : shown_)
            if (names_[i].contains(text, Qt::CaseInsensitive))
                shown.push_back(i);
    } else {
        shown.reserve(size_t(names_.size()));
        for (int i = 0; i < int(names_.size()); ++i)
            if (text.isEmpty() || names_[i].contains(text, Qt::CaseInsensitive))
                shown.push_back(i);
    }
    shown_ = std::move(shown);
    endResetModel();
}

QString BranchListModel::name(int row) const
{
    return row >= 0 && row < int(shown_.size()) ? names_[shown_[size_t(row)]] : QString();
}

int BranchListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(shown_.size());
}

QVariant BranchListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= int(shown_.size()))
        return {};
    if (role == Qt::DisplayRole)
        return ViewText::literalLine(names_[shown_[size_t(index.row())]]);
    return {};
}

BranchList::BranchList(const QStringList &names, std::function<void(const QString &)> onChoose, QWidget *parent)
    : QWidget(parent), model_(new BranchListModel(names, this)), field_(new QLineEdit(this)), list_(new QListView(this)),
      choose_(std::move(onChoose))
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(6, 4, 6, 4);
    column->setSpacing(4);
    field_->setPlaceholderText(L("Filtrar ramas"));
    field_->setClearButtonEnabled(true);
    field_->installEventFilter(this);
    column->addWidget(field_);

    list_->setModel(model_);
    list_->setUniformItemSizes(true);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setTextElideMode(Qt::ElideMiddle);
    list_->setFocusPolicy(Qt::NoFocus);
    const int row = list_->fontMetrics().height() + 4;
    list_->setFixedHeight(row * std::clamp(int(names.size()), 1, visibleRows) + 2 * list_->frameWidth());
    list_->setMinimumWidth(240);
    column->addWidget(list_);

    connect(field_, &QLineEdit::textChanged, this, [this](const QString &text) {
        model_->setFilter(text);
        if (model_->rowCount() > 0)
            list_->setCurrentIndex(model_->index(0));
    });
    connect(list_, &QListView::clicked, this, [this](const QModelIndex &index) { choose(index.row()); });
    if (model_->rowCount() > 0)
        list_->setCurrentIndex(model_->index(0));
}

BranchList *BranchList::addTo(QMenu &menu, const QStringList &names, std::function<void(const QString &)> onChoose)
{
    auto *list = new BranchList(names, std::move(onChoose));
    auto *entry = new QWidgetAction(&menu);
    entry->setDefaultWidget(list);
    menu.addAction(entry);
    return list;
}

QStringList BranchList::shownNames() const
{
    QStringList names;
    for (int row = 0; row < model_->rowCount(); ++row)
        names << model_->name(row);
    return names;
}

void BranchList::choose(int row)
{
    const QString name = model_->name(row);
    if (name.isNull())
        return;
    // Every menu this one opened from closes first; the choice may save files and ask.
    for (QWidget *w = parentWidget(); w; w = w->parentWidget())
        if (auto *menu = qobject_cast<QMenu *>(w))
            menu->close();
    MainQueue::async([choose = choose_, name] { choose(name); });
}

void BranchList::moveCurrent(int step)
{
    const int rows = model_->rowCount();
    if (rows == 0)
        return;
    const int row = std::clamp(list_->currentIndex().row() + step, 0, rows - 1);
    list_->setCurrentIndex(model_->index(row));
    list_->scrollTo(list_->currentIndex());
}

bool BranchList::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == field_ && event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent *>(event)->key()) {
        case Qt::Key_Down: moveCurrent(1); return true;
        case Qt::Key_Up: moveCurrent(-1); return true;
        case Qt::Key_PageDown: moveCurrent(visibleRows); return true;
        case Qt::Key_PageUp: moveCurrent(-visibleRows); return true;
        case Qt::Key_Return:
        case Qt::Key_Enter: choose(list_->currentIndex().row()); return true;
        default: break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void BranchList::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    field_->setFocus(Qt::PopupFocusReason);
}

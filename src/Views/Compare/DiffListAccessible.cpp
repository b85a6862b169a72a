#include "Views/Compare/DiffListAccessible.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <QWindow>

#include <deque>
#include <map>

#include "Platform/Localization.h"
#include "Tools/CompareModel.h"
#include "Views/Compare/DiffRowView.h"

namespace {

QString sideText(const std::optional<DiffLine> &line)
{
    if (!line)
        return {};
    const QString number = QString::number(line->number);
    if (line->text.isEmpty())
        return number;
    // A name is read aloud, not a copy of the file: a long line gives its start and an ellipsis.
    const LineText &text = line->text;
    qsizetype take = std::min(text.size(), DiffListAccessible::nameUnits);
    if (take < text.size() && text.at(take - 1).isHighSurrogate())
        --take;
    QString name = number + u' ' + DiffRowView::displayed(text.mid(0, take));
    if (take < text.size())
        name += u'…';
    return name;
}

QString kindText(DiffRow::Kind kind)
{
    switch (kind) {
    case DiffRow::Kind::same: return {};
    case DiffRow::Kind::changed: return L("Línea modificada");
    case DiffRow::Kind::added: return L("Línea añadida");
    case DiffRow::Kind::removed: return L("Línea eliminada");
    }
    return {};
}

class RowItem : public QAccessibleInterface
{
public:
    RowItem(DiffList *list, int row, quint64 generation) : list_(list), row_(row), generation_(generation) {}

    int row() const { return row_; }
    const DiffList *list() const { return list_; }

    bool isValid() const override
    {
        return list_ && list_->rowsGeneration() == generation_ && row_ < list_->rowCount();
    }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return list_ ? list_->window()->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override
    {
        return list_ ? QAccessible::queryAccessibleInterface(list_.data()) : nullptr;
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *focusChild() const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    void setText(QAccessible::Text, const QString &) override {}

    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return {};
        const DiffRow row = list_->model().rows().row(row_);
        switch (t) {
        case QAccessible::Name: {
            QStringList sides;
            for (const auto *line : {&row.left, &row.right})
                if (*line)
                    sides << sideText(*line);
            return sides.join(QStringLiteral(" — "));
        }
        case QAccessible::Description:
            return kindText(row.kind);
        default:
            return {};
        }
    }

    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect local = list_->rowRect(row_);
        return {list_->viewport()->mapToGlobal(local.topLeft()), local.size()};
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        state.selectable = true;
        state.focusable = true;
        state.selected = list_->model().focusRow() == row_;
        state.focused = state.selected && list_->hasFocus();
        if (!list_->rowRect(row_).intersects(list_->viewport()->rect()))
            state.offscreen = true;
        return state;
    }

private:
    QPointer<DiffList> list_;
    int row_;
    quint64 generation_;
};

class ListInterface : public QAccessibleWidget
{
public:
    explicit ListInterface(DiffList *list) : QAccessibleWidget(list, QAccessible::List) {}

    ~ListInterface() override { forget(); }

    int childCount() const override { return list()->rowCount(); }

    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        if (generation_ != list()->rowsGeneration()) {
            forget();
            generation_ = list()->rowsGeneration();
        }
        if (const auto it = items_.find(index); it != items_.end())
            return QAccessible::accessibleInterface(it->second);
        auto *item = new RowItem(list(), index, generation_);
        items_[index] = QAccessible::registerAccessibleInterface(item);
        made_.push_back(index);
        while (made_.size() > size_t(DiffListAccessible::keptRows)) {
            QAccessible::deleteAccessibleInterface(items_.at(made_.front()));
            items_.erase(made_.front());
            made_.pop_front();
        }
        return item;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        const auto *item = dynamic_cast<const RowItem *>(child);
        return item && item->list() == list() && item->isValid() ? item->row() : -1;
    }

    QAccessibleInterface *childAt(int x, int y) const override
    {
        const int row = list()->rowAt(list()->viewport()->mapFromGlobal(QPoint(x, y)));
        return row < 0 ? nullptr : child(row);
    }

    QAccessibleInterface *focusChild() const override
    {
        if (const auto row = list()->model().focusRow(); row && list()->hasFocus())
            return child(*row);
        return QAccessibleWidget::focusChild();
    }

private:
    DiffList *list() const { return static_cast<DiffList *>(widget()); }

    void forget() const
    {
        for (const auto &[row, id] : items_)
            QAccessible::deleteAccessibleInterface(id);
        items_.clear();
        made_.clear();
    }

    mutable quint64 generation_ = 0;
    // Row → id of the items alive, and their rows oldest first.
    mutable std::map<int, QAccessible::Id> items_;
    mutable std::deque<int> made_;
};

QAccessibleInterface *factory(const QString &className, QObject *object)
{
    if (className == QLatin1String("DiffList") && object && object->isWidgetType())
        return new ListInterface(static_cast<DiffList *>(object));
    return nullptr;
}

DiffListAccessible::EventSink sink = nullptr;

void send(QAccessibleEvent &event)
{
    if (sink)
        sink(&event);
    else
        QAccessible::updateAccessibility(&event);
}

}

void DiffListAccessible::install()
{
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    (void)installed;
}

bool DiffListAccessible::listening()
{
    return QAccessible::isActive() || sink;
}

void DiffListAccessible::setEventSink(EventSink eventSink)
{
    sink = eventSink;
}

void DiffListAccessible::rowsReplaced(DiffList *list)
{
    if (!listening())
        return;
    QAccessibleTableModelChangeEvent reset(list, QAccessibleTableModelChangeEvent::ModelReset);
    send(reset);
}

void DiffListAccessible::focusRowChanged(DiffList *list, bool selection)
{
    const auto row = list->model().focusRow();
    if (!row || *row >= list->rowCount() || !listening())
        return;
    if (selection) {
        QAccessibleEvent selected(list, QAccessible::Selection);
        selected.setChild(*row);
        send(selected);
    }
    if (list->hasFocus()) {
        QAccessibleEvent focused(list, QAccessible::Focus);
        focused.setChild(*row);
        send(focused);
    }
}

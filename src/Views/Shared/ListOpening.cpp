#include "Views/Shared/ListOpening.h"

#include <QAbstractScrollArea>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include "Views/Shared/KeyboardReturn.h"
#include "Workspace/Workspace.h"

ListOpening::ListOpening(QWidget *list, Workspace &workspace, std::function<void()> onReturn)
    : QObject(list), list_(list), workspace_(&workspace), onReturn_(std::move(onReturn))
{
}

ListOpening *ListOpening::install(QWidget *list, Workspace &workspace, std::function<void()> onReturn)
{
    if (!list)
        return nullptr;
    auto *guard = new ListOpening(list, workspace, std::move(onReturn));
    list->installEventFilter(guard);
    if (auto *area = qobject_cast<QAbstractScrollArea *>(list))
        area->viewport()->installEventFilter(guard);
    return guard;
}

void ListOpening::opening(QWidget *list)
{
    auto *guard = list ? list->findChild<ListOpening *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    if (!guard || !guard->workspace_)
        return;
    guard->asked_ = true;
    guard->askedAtPress_ = guard->presses_;
    guard->activationsAsked_ = guard->workspace_->activations();
}

bool ListOpening::opensRow(const QKeyEvent &event)
{
    return (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter)
           && (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

bool ListOpening::eventFilter(QObject *, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
            ++presses_;
            doubleClick_ = false;
        }
        break;
    case QEvent::MouseButtonDblClick:
        if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
            doubleClick_ = true;
        break;
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton && doubleClick_)
            ended();
        break;
    case QEvent::KeyPress:
        if (onReturn_ && opensRow(*static_cast<QKeyEvent *>(event))) {
            event->accept();
            onReturn_();
            return true;
        }
        break;
    default:
        break;
    }
    return false;
}

void ListOpening::ended()
{
    doubleClick_ = false;
    // Asked by this double click (its first click or its second), and something came to the
    // front since: the keyboard goes to it, wherever the presses put it.
    const bool askedByIt = asked_ && presses_ - askedAtPress_ <= 1;
    asked_ = false;
    if (!askedByIt || !workspace_ || workspace_->activations() == activationsAsked_)
        return;
    if (!KeyboardReturn::hasKeyboard(list_) && list_->window()->focusWidget())
        return;
    KeyboardReturn::current(*workspace_).giveBack(*workspace_);
}

#include "App/EarlyKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>

#include <utility>

#include "Editor/PaneEditor.h"
#include "Workspace/Workspace.h"

EarlyKeys::EarlyKeys(QWidget &window, Workspace &workspace, QObject *parent)
    : QObject(parent), window_(&window), workspace_(workspace)
{
    qApp->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, [this] { check(); });
    for (auto signal : {&Workspace::changed, &Workspace::activePaneIDChanged})
        connect(&workspace_, signal, this, [this] { check(); });
}

EarlyKeys::~EarlyKeys()
{
    if (holding_)
        qApp->removeEventFilter(this);
}

void EarlyKeys::launchFinished(int graceMs)
{
    finished_ = true;
    check();
    if (!holding_)
        return;
    if (!workspace_.activeDocument()) {
        release(window_ ? window_->focusWidget() : nullptr); // no editor is coming
        return;
    }
    QTimer::singleShot(graceMs, this, [this] { giveUp(); });
}

void EarlyKeys::whenReleased(std::function<void()> then)
{
    if (holding_)
        afterRelease_.push_back(std::move(then));
    else
        then();
}

QWidget *EarlyKeys::focusInEditor() const
{
    PaneEditor *editor = workspace_.activeEditor();
    QWidget *host = editor ? editor->widget() : nullptr;
    QWidget *focus = window_ ? window_->focusWidget() : nullptr;
    if (!host || !focus || (focus != host && !host->isAncestorOf(focus)))
        return nullptr;
    return focus;
}

void EarlyKeys::check()
{
    if (!holding_)
        return;
    if (QWidget *focus = focusInEditor())
        release(focus);
    else if (finished_ && !workspace_.activeDocument())
        release(window_ ? window_->focusWidget() : nullptr);
}

void EarlyKeys::giveUp()
{
    if (!holding_)
        return;
    if (PaneEditor *editor = workspace_.activeEditor())
        editor->focusTextView();
    if (QWidget *focus = focusInEditor()) {
        release(focus);
        return;
    }
    release(window_ ? window_->focusWidget() : nullptr);
}

bool EarlyKeys::eventFilter(QObject *watched, QEvent *event)
{
    if (!holding_ || (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease))
        return false;
    const auto *widget = qobject_cast<const QWidget *>(watched);
    if (!widget || !window_ || widget->window() != window_)
        return false;
    // The editor may have taken the focus in this very turn: what waited goes first.
    if (QWidget *focus = focusInEditor()) {
        release(focus);
        return false;
    }
    held_.emplace_back(static_cast<QKeyEvent *>(event)->clone());
    return true;
}

void EarlyKeys::release(QWidget *target)
{
    holding_ = false;
    qApp->removeEventFilter(this);
    const auto events = std::move(held_);
    held_.clear();
    QPointer<QWidget> to = target ? target : window_.data();
    for (const auto &event : events) {
        if (!to)
            break;
        QCoreApplication::sendEvent(to, event.get());
    }
    for (const auto &then : std::exchange(afterRelease_, {}))
        then();
}

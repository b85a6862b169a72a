#include "Views/Shared/KeyboardReturn.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <utility>
#include <vector>

#include "Editor/EditorDocument.h"
#include "Editor/PaneEditor.h"
#include "Platform/MainQueue.h"
#include "Workspace/Workspace.h"

namespace {

// Keys typed into one window while a box is on its way, in the order typed.
class KeyHold : public QObject
{
public:
    static KeyHold &shared()
    {
        static KeyHold *hold = new KeyHold; // lives as long as the application's filters
        return *hold;
    }

    void start(QWidget *window)
    {
        if (!window)
            return;
        if (window_ && window_ != window)
            release(QApplication::focusWidget());
        if (!window_)
            qApp->installEventFilter(this);
        window_ = window;
        // Each command restarts the wait: the box it shows is the one the keys are for.
        timer_.start(KeyboardReturn::holdMs);
    }

    bool active() const { return bool(window_); }

    // Ends the hold and hands what waited to `target` (dropped when there is none).
    void release(QWidget *target)
    {
        if (!window_ && held_.empty())
            return;
        timer_.stop();
        if (window_)
            qApp->removeEventFilter(this);
        window_ = nullptr;
        const auto events = std::exchange(held_, {});
        QPointer<QWidget> to(target);
        for (const auto &event : events) {
            if (!to)
                break;
            QCoreApplication::sendEvent(to, event.get());
        }
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const auto type = event->type();
        if (type != QEvent::KeyPress && type != QEvent::KeyRelease)
            return false;
        const auto *widget = qobject_cast<const QWidget *>(watched);
        if (!widget || !window_ || widget->window() != window_)
            return false;
        held_.emplace_back(static_cast<QKeyEvent *>(event)->clone());
        return true;
    }

private:
    KeyHold()
    {
        timer_.setSingleShot(true);
        connect(&timer_, &QTimer::timeout, this, [this] { release(QApplication::focusWidget()); });
    }

    QPointer<QWidget> window_;
    std::vector<std::unique_ptr<QKeyEvent>> held_;
    QTimer timer_;
};

// Watches the keyboard for one floating box: once it has been inside, its going to another
// widget of the box's window closes the box.
class LeftWatch : public QObject
{
public:
    LeftWatch(QWidget *box, std::function<void()> close) : QObject(box), box_(box), close_(std::move(close))
    {
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) { focusMoved(now); });
        had_ = KeyboardReturn::hasKeyboard(box);
    }

private:
    void focusMoved(QWidget *now)
    {
        if (!box_ || !now || !close_)
            return;
        if (now == box_ || box_->isAncestorOf(now)) {
            had_ = true;
            return;
        }
        if (!had_ || !box_->isVisible() || now->window() != box_->window())
            return;
        // Once: closing may itself move the keyboard again.
        const std::function<void()> close = std::exchange(close_, nullptr);
        close();
    }

    QPointer<QWidget> box_;
    std::function<void()> close_;
    bool had_ = false;
};

}

KeyboardReturn KeyboardReturn::current(Workspace &workspace)
{
    KeyboardReturn origin;
    const Pane &pane = workspace.activePane();
    origin.pane_ = pane.id();
    origin.document_ = pane.activeID();
    return origin;
}

PaneEditor *KeyboardReturn::giveBack(Workspace &workspace) const
{
    PaneEditor *editor = nullptr;
    if (const Pane *pane = workspace.pane(pane_); pane && document_ && pane->activeID() == document_)
        editor = workspace.cachedEditor(*document_, pane_);
    if (editor)
        workspace.setActivePaneID(pane_);
    else
        editor = workspace.activeEditor();
    if (!editor)
        return nullptr;
    editor->focusTextView();
    if (EditorDocument *document = editor->document())
        document->setLastTextView(editor->textLink());
    return editor;
}

PaneEditor *KeyboardReturn::giveBackFrom(Workspace &workspace, const QWidget *box) const
{
    const QWidget *focus = box ? box->window()->focusWidget() : QApplication::focusWidget();
    if (focus && box && focus != box && !box->isAncestorOf(focus))
        return nullptr;
    return giveBack(workspace);
}

void KeyboardReturn::holdKeys(QWidget *window)
{
    KeyHold::shared().start(window ? window->window() : nullptr);
}

void KeyboardReturn::take(QWidget *target)
{
    if (!target || !target->isVisible())
        return;
    target->setFocus(Qt::OtherFocusReason);
    if (!KeyHold::shared().active())
        return;
    // The held keys go once the box's showing is over (a held Return may close it), and keys
    // typed meanwhile still join them, so the order stays the one typed.
    MainQueue::async([target = QPointer<QWidget>(target)] {
        if (target && target->isVisible())
            KeyHold::shared().release(target);
    });
}

bool KeyboardReturn::holding()
{
    return KeyHold::shared().active();
}

void KeyboardReturn::closeWhenLeft(QWidget *box, std::function<void()> close)
{
    if (box && close)
        new LeftWatch(box, std::move(close));
}

bool KeyboardReturn::hasKeyboard(const QWidget *widget)
{
    if (!widget)
        return false;
    const QWidget *focus = widget->window()->focusWidget();
    return focus && (focus == widget || widget->isAncestorOf(focus));
}

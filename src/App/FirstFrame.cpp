#include "App/FirstFrame.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include "Platform/MainQueue.h"

namespace {

// Watches every paint while it waits: the window's own widget may never get one of its own
// when its children cover it.
class Waiter : public QObject
{
public:
    Waiter(QWidget *window, std::function<void()> work, int patienceMs) : window_(window), work_(std::move(work))
    {
        QCoreApplication::instance()->installEventFilter(this);
        QTimer::singleShot(patienceMs, this, [this] { finish(); });
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && window_) {
            const auto *widget = qobject_cast<const QWidget *>(watched);
            if (widget && widget->window() == window_)
                finish();
        }
        return false;
    }

private:
    void finish()
    {
        if (!work_)
            return;
        QCoreApplication::instance()->removeEventFilter(this);
        // Queued, so that it runs once the frame being painted has reached the screen.
        MainQueue::async(std::move(work_));
        work_ = nullptr;
        deleteLater();
    }

    QPointer<QWidget> window_;
    std::function<void()> work_;
};

}

void FirstFrame::whenPainted(QWidget *window, std::function<void()> work, int patienceMs)
{
    new Waiter(window, std::move(work), patienceMs);
}

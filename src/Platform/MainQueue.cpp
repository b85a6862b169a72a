/*
 * Work reaches the main thread as a queued call on the application object, and is dropped when
 * there is none. DelayedCall keeps one timer and one piece of work; the timeout and a direct call
 * both go through fire().
 */
#include "Platform/MainQueue.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>
#include <QTimer>

namespace MainQueue {

void async(std::function<void()> work)
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return;
    QMetaObject::invokeMethod(app, std::move(work), Qt::QueuedConnection);
}

void after(int ms, std::function<void()> work)
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return;
    // A timer needs the event loop of the thread that starts it, so other threads go through
    // async() first; their delay counts from when the main thread takes the call.
    if (QThread::currentThread() == app->thread()) {
        QTimer::singleShot(ms, Qt::PreciseTimer, app, std::move(work));
    } else {
        async([ms, w = std::move(work)]() mutable { QTimer::singleShot(ms, Qt::PreciseTimer, QCoreApplication::instance(), std::move(w)); });
    }
}

bool isMainThread()
{
    QCoreApplication *app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

} // namespace MainQueue

DelayedCall::DelayedCall() : timer_(new QTimer)
{
    timer_->setSingleShot(true);
    timer_->setTimerType(Qt::PreciseTimer);
    QObject::connect(timer_, &QTimer::timeout, [this] { fire(); });
}

DelayedCall::~DelayedCall()
{
    delete timer_;
}

void DelayedCall::schedule(int ms, std::function<void()> work)
{
    work_ = std::move(work);
    timer_->start(ms);
}

void DelayedCall::cancel()
{
    timer_->stop();
    work_ = nullptr;
}

bool DelayedCall::isPending() const
{
    return timer_->isActive();
}

void DelayedCall::fire()
{
    timer_->stop();
    // Taken out before it runs, so work that calls schedule() does not have its new work cleared.
    auto work = std::move(work_);
    work_ = nullptr;
    if (work)
        work();
}

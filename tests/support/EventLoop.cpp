/*
 * Spins the calling thread's Qt event loop in short passes, with an elapsed-time clock or a fixed
 * number of rounds deciding when to stop.
 */
#include "support/EventLoop.h"

#include <QCoreApplication>
#include <QElapsedTimer>

namespace TestSupport {

bool waitUntil(const std::function<bool()> &done, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

void flushEvents()
{
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
        // processEvents() does not deliver DeferredDelete events, so deleteLater() objects are
        // destroyed only by this explicit send.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void settle(int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

}

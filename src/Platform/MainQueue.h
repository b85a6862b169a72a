#pragma once
// The main thread's queue: run work on the next turn of the Qt event loop, now or after a
// delay. DelayedCall is the one-shot delay that replaces its pending predecessor. A delay never
// ends early (Qt's default timers for two seconds and more may fire up to 5% before their time),
// since callers rely on a time having passed.
#include <QObject>

#include <functional>

class QTimer;

namespace MainQueue {
// Runs `work` on the main thread on a later turn of the event loop (also from other threads).
void async(std::function<void()> work);
// Runs `work` on the main thread after `ms` milliseconds.
void after(int ms, std::function<void()> work);
bool isMainThread();
}

// One pending call at a time: scheduling again replaces the pending work and restarts the delay.
class DelayedCall
{
public:
    DelayedCall();
    ~DelayedCall();
    DelayedCall(const DelayedCall &) = delete;
    DelayedCall &operator=(const DelayedCall &) = delete;

    void schedule(int ms, std::function<void()> work);
    void cancel();
    bool isPending() const;
    // Runs the pending work now, if any (used at quit and by tests).
    void fire();

private:
    QTimer *timer_;
    std::function<void()> work_;
};

#pragma once
// SIGTERM, SIGHUP (the terminal closed) and SIGINT turned into a call on the main thread, so
// that the program can write what it must keep before it ends. The handler itself only writes
// the signal's number to a pipe that the event loop watches.
#include <QObject>

#include <functional>

class QSocketNotifier;

class QuitSignals : public QObject
{
    Q_OBJECT
public:
    // Installs the handlers; `onSignal` runs on the main thread with the signal's number. Only
    // one instance may exist at a time; the previous handlers come back when it goes.
    explicit QuitSignals(std::function<void(int signal)> onSignal, QObject *parent = nullptr);
    ~QuitSignals() override;

    bool isInstalled() const { return notifier_ != nullptr; }

private:
    void deliver();

    std::function<void(int)> onSignal_;
    QSocketNotifier *notifier_ = nullptr;
};

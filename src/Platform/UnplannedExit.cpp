#include "Platform/UnplannedExit.h"

#include <QGuiApplication>

#include <xcb/xcb.h>

#include <cstdlib>
#include <utility>

#include "Platform/MainQueue.h"
#include "Platform/QtX11Connection.h"

namespace UnplannedExit {

namespace {

std::function<void()> &lastStep()
{
    // Never destroyed: exit's handlers may run after static objects made later have gone.
    static auto *step = new std::function<void()>;
    return *step;
}

xcb_connection_t *display = nullptr;
QtMessageHandler previousHandler = nullptr;

void onMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (previousHandler)
        previousHandler(type, context, message);
    // Asking the connection, not reading the words: any warning with it broken will do.
    if (type != QtDebugMsg && type != QtInfoMsg && display && xcb_connection_has_error(display))
        runLastStep();
}

}

void setLastStep(std::function<void()> step)
{
    static const bool registered = std::atexit([] { runLastStep(); }) == 0;
    (void)registered;
    lastStep() = std::move(step);
}

void watchDisplay()
{
    if (display || !(display = qtX11Connection()))
        return;
    previousHandler = qInstallMessageHandler(onMessage);
}

void runLastStep()
{
    if (!MainQueue::isMainThread())
        return;
    // Taken first: a warning or an exit from inside the step does not run it again.
    const std::function<void()> step = std::exchange(lastStep(), nullptr);
    if (step)
        step();
}

}

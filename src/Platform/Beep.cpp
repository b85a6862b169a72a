/*
 * Counts each request to beep, and sounds it only when a QApplication exists.
 */
#include "Platform/Beep.h"

#include <QApplication>

#include <atomic>

namespace {
std::atomic<int> beeps{0};
}

namespace Beep {
void play()
{
    ++beeps;
    if (qobject_cast<QApplication *>(QCoreApplication::instance()))
        QApplication::beep();
}
int count() { return beeps.load(); }
}

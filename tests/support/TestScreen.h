#pragma once
// The screen every test program's windows go on. Qt's offscreen platform would give one of its
// own choosing (800 x 800 on Qt 6.4) and never cuts a window larger than it, so a test could
// pass there and fail wherever windows must fit; the test main gives that platform this screen
// instead, and the X servers the tests start are of the same size. The logical DPI is fixed so
// that fonts measure the same on every machine. A fixture's window fits in `screenSize`.
#include <QSize>
#include <QString>

namespace TestSupport {

inline constexpr QSize screenSize{1600, 1000};
inline constexpr int screenDpi = 96;

// The platform to ask Qt for: `current` (QT_QPA_PLATFORM as the environment gives it) when it
// names a platform or options of its own, else the offscreen platform with a configuration file
// for the screen above, written into `folder`. Empty, with `error` set, when that file cannot be
// written or its path cannot be given (Qt splits the platform's options at colons).
QString platformWithTestScreen(const QString &current, const QString &folder, QString &error);

// From now on, a window that shows, or moves or grows while shown, beyond its screen fails the
// running test there: a platform or a window manager may cut or move such a window, and a test
// should not read geometry it does not own. Once per window.
void failWindowsBeyondTheScreen();

}

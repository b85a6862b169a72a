#pragma once
// Tests that need what only a real X server does (keyboard layouts, pixels as the server holds
// them) rerun their own program's DISABLED_ tests there, on a server of their own: no window of
// another test covers theirs, and nothing they change reaches another test.
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

#include <functional>

namespace TestSupport {

// Starts an Xvfb in `server` and answers its display (":N"), or fails the calling test.
void startOwnXServer(QProcess &server, QString &display);
// `env` made to reach the display through Qt's xcb platform, with the strict string checks off
// (libxkbcommon-x11 hands strndup buffers without a terminator, which strndup allows).
void useXServer(QProcessEnvironment &env, const QString &display);

// Starts an Xvfb, runs this test program's disabled tests matching `filter` on it through Qt's
// xcb platform (`adjust` may change the child's environment) and stops the server. Fails the
// calling test unless the child ran exactly one test and it passed.
void runDisabledTestOnOwnXServer(const QString &filter,
                                 const std::function<void(QProcessEnvironment &)> &adjust = {});

}

#include "support/OwnXServer.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>

#include "support/EventLoop.h"
#include "support/TestScreen.h"

namespace TestSupport {

void startOwnXServer(QProcess &server, QString &display)
{
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    ASSERT_FALSE(xvfb.isEmpty()) << "Xvfb is missing (deps/debian-packages.txt)";
    // The screen the offscreen platform gets (TestScreen.h). It tells its display number when
    // it is ready.
    const QString screen = QStringLiteral("%1x%2x24").arg(screenSize.width()).arg(screenSize.height());
    server.start(xvfb, {"-displayfd", "1", "-screen", "0", screen, "-dpi", QString::number(screenDpi), "-nolisten", "tcp"});
    ASSERT_TRUE(server.waitForStarted(10000));
    QByteArray number;
    ASSERT_TRUE(waitUntil([&] {
        server.waitForReadyRead(100);
        number += server.readAllStandardOutput();
        return number.contains('\n');
    }, 30000)) << "Xvfb gave no display number";
    display = ":" + QString::fromLatin1(number.trimmed());
}

void useXServer(QProcessEnvironment &env, const QString &display)
{
    env.insert("DISPLAY", display);
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.remove("WAYLAND_DISPLAY");
    // The strict string checks report what libxkbcommon-x11 does; the X11 platform plugin
    // cannot start under them.
    QString asan = env.value("ASAN_OPTIONS");
    asan.replace("strict_string_checks=1", "strict_string_checks=0");
    env.insert("ASAN_OPTIONS", asan);
}

void runDisabledTestOnOwnXServer(const QString &filter, const std::function<void(QProcessEnvironment &)> &adjust)
{
    QProcess server;
    QString display;
    startOwnXServer(server, display);
    if (display.isEmpty())
        return;

    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    useXServer(env, display);
    // The child needs no D-Bus; with a display and no bus, libdbus would start one through X11
    // and keep that connection's buffers past the end of the program.
    env.insert("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    if (adjust)
        adjust(env);
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {"--gtest_also_run_disabled_tests", "--gtest_filter=" + filter});
    const bool finished = child.waitForFinished(240000);
    const QByteArray output = child.readAll();
    server.terminate();
    server.waitForFinished(5000);
    ASSERT_TRUE(finished) << output.toStdString();
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
}

}

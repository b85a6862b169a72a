// Test entry point shared by every test program.
// Each process gets its own HOME and XDG folders under the build tree, Qt runs offscreen on a
// screen of a known size (support/TestScreen.h) unless the test environment names a platform of
// its own, a window shown beyond its screen fails the test that shows it, and every dialog must
// be answered by a scripted responder: one that nobody scripted fails the test instead of
// waiting for a click; likewise a page handed to the desktop fails the test unless a recorder
// takes it. Keyring items go under a service of the process's own.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <csignal>
#include <cstdlib>
#include <memory>
#include <sys/stat.h>

#include "Platform/Keychain.h"
#include "Platform/WorkersAtExit.h"
#include "Views/Preview/PreviewScheme.h"
#include "support/TestEnvironment.h"
#include "support/TestGroups.h"
#include "support/TestScreen.h"

int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (!TestSupport::selectTestGroup(argc, argv))
        return 2;
    if (TestSupport::runningAGroup())
        TestSupport::installProcessStateGuard();
    // As in the program: a child that stops reading its input gives EPIPE, not a dead process.
    std::signal(SIGPIPE, SIG_IGN);

    // The web engine draws in software and makes no OpenGL context; should anything make one,
    // Mesa in software would start rendering and shader-cache threads for it. One thread only:
    // a child forked by runUnprivileged could otherwise hang on a lock such a thread held at the
    // fork.
    if (qEnvironmentVariableIsEmpty("LP_NUM_THREADS"))
        qputenv("LP_NUM_THREADS", "0");
    if (qEnvironmentVariableIsEmpty("MESA_SHADER_CACHE_DISABLE"))
        qputenv("MESA_SHADER_CACHE_DISABLE", "true");

    QString root = qEnvironmentVariable("ZUDEZAR_TEST_ROOT");
    if (root.isEmpty())
        root = QDir::tempPath();
    QDir().mkpath(root);
    auto home = std::make_unique<QTemporaryDir>(root + "/home-XXXXXX");
    if (!home->isValid()) {
        fprintf(stderr, "cannot create a private HOME under %s\n", qPrintable(root));
        return 2;
    }
    TestSupport::setUpPrivateHome(home->path());
    QString screenError;
    const QString platform = TestSupport::platformWithTestScreen(qEnvironmentVariable("QT_QPA_PLATFORM"), home->path(), screenError);
    if (platform.isEmpty()) {
        fprintf(stderr, "cannot give the offscreen platform its screen: %s\n", qPrintable(screenError));
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", QFile::encodeName(platform));

    PreviewScheme::prepareBeforeApplication();
    QApplication app(argc, argv);
    PreviewScheme::prepareAfterApplication();
    QApplication::setOrganizationName(QStringLiteral("ZudeZAR"));
    QApplication::setApplicationName(QStringLiteral("ZudeZAR"));
    TestSupport::installFailingAlertResponder();
    TestSupport::installFailingUrlOpener();
    TestSupport::failWindowsBeyondTheScreen();
    // Test programs share one keyring: each files its items under a service of its own.
    Keychain::setService(QStringLiteral("dev.quorsoft.zudezar.test-%1").arg(QCoreApplication::applicationPid()));

    const int rc = RUN_ALL_TESTS();
    // As the program does: no task a test left behind runs on while exit destroys what it reads.
    WorkersAtExit::settle();
    TestSupport::removeAlertResponder();
    const QString changed = TestSupport::processStateChanges();
    if (!changed.isEmpty()) {
        fprintf(stderr, "These tests changed state the whole process shares; run them in a process of their own "
                        "(tests/CMakeLists.txt):\n%s\n", qPrintable(changed));
        return 1;
    }
    return rc;
}

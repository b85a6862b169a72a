/*
 * Compares open documents with their text in the last commit, using real git and real compare
 * windows. The controller asks for HEAD's bytes through its headFile callback, which the fixture
 * ties to the git model; the model fills a file and reports back, and then a window or an alert
 * follows. The single test runs in sequence over shared state: the active document, the count of
 * open windows and a private temporary folder that must end up empty after each comparison.
 */
#include "Git/GitFixture.h"

#include <QScopeGuard>

#include "Platform/Beep.h"
#include "Tools/CompareModel.h"
#include "Views/Compare/CompareController.h"
#include "Views/Compare/CompareView.h"

namespace {

class CompareHead : public GitTesting::GitFixture
{
protected:
    CompareHead() : controller(*ws, prefs)
    {
        controller.headFile = [this](const QString &path, std::shared_ptr<QFile> into, std::function<void(bool)> done) {
            git->headToFile(path, std::move(into), std::move(done));
        };
    }
    // Runs before the controller, the git model and the workspace are destroyed, so closing
    // windows and their pending events still find them alive.
    ~CompareHead() override
    {
        for (QWidget *w : controller.windows())
            w->close();
        TestSupport::flushEvents();
    }
    CompareController controller;
};

}

TEST_F(CompareHead, ATextCommittedWithCrLfComparesWithItsLfDocument)
{
    const QString root = makeRepository(QStringLiteral("repo"), {{QStringLiteral("a.txt"), "uno\r\ndos\r\n"},
                                                                 {QStringLiteral("b.txt"), "b\n"}});
    openRepository(root);
    auto a = openDocument(root + QStringLiteral("/a.txt"), QStringLiteral("uno\ndos\n"));
    auto b = openDocument(root + QStringLiteral("/b.txt"), QStringLiteral("b\nmás\n"));
    ws->activate(b);

    // HEAD's bytes go through a file of their own, removed once read.
    const QString temporary = path(QStringLiteral("tmp"));
    // The folder must exist before TMPDIR names it, as Qt creates its temporary files there.
    QDir().mkpath(temporary);
    const QByteArray tmpdir = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(temporary));
    // A guard, because a failed ASSERT leaves the test early. A null saved value means TMPDIR was
    // not set, so it is removed again.
    const auto restore = qScopeGuard([&] { tmpdir.isNull() ? qunsetenv("TMPDIR") : qputenv("TMPDIR", tmpdir); });
    const auto leftBehind = [&] { return QDir(temporary).entryList(QDir::Files | QDir::Hidden).size(); };

    // The document given, not the active one.
    controller.compareWithGitHead(a.get());
    ASSERT_TRUE(GitTesting::waitUntil([&] { return controller.windows().size() == 1; }));
    CompareView *view = controller.windows().front()->findChild<CompareView *>();
    ASSERT_NE(view, nullptr);
    // Empty state means no differences: "uno\r\ndos\r\n" in HEAD equals "uno\ndos\n" in the
    // document.
    EXPECT_TRUE(view->showsEmptyState());
    EXPECT_EQ(controller.windows().front()->windowTitle(), QStringLiteral("Comparar: \u2068a.txt\u2069 (HEAD) ↔ \u2068a.txt\u2069 (editor)"));
    // Waited for, since the window may appear before the file is released.
    EXPECT_TRUE(GitTesting::waitUntil([&] { return leftBehind() == 0; }));

    // The active one, edited since: a line added.
    controller.compareWithGitHead();
    ASSERT_TRUE(GitTesting::waitUntil([&] { return controller.windows().size() == 2; }));
    view = controller.windows().back()->findChild<CompareView *>();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->showsEmptyState());
    EXPECT_EQ(controller.windows().back()->windowTitle(), QStringLiteral("Comparar: \u2068b.txt\u2069 (HEAD) ↔ \u2068b.txt\u2069 (editor)"));
    EXPECT_TRUE(GitTesting::waitUntil([&] { return leftBehind() == 0; }));
    // Leaves one window, the count checked at the end to show that neither the alert nor the beep
    // case opened another.
    controller.windows().back()->close();
    TestSupport::flushEvents();

    // A file git does not know: the information alert.
    auto c = openDocument(root + QStringLiteral("/new.txt"), QStringLiteral("x"));
    TestSupport::ScriptedAlerts alerts;
    alerts.answer(0);
    controller.compareWithGitHead(c.get());
    ASSERT_TRUE(GitTesting::waitUntil([&] { return alerts.remaining() == 0; }));
    EXPECT_EQ(alerts.asked().front().title, QStringLiteral("Sin versión en Git"));
    EXPECT_EQ(alerts.asked().front().message, QStringLiteral("El archivo no está en el último commit (HEAD) o no hay repositorio."));
    EXPECT_TRUE(GitTesting::waitUntil([&] { return leftBehind() == 0; }));

    // An untitled document: a beep.
    auto untitled = std::make_shared<EditorDocument>(QString(), DocOrigin::untitled(), Languages::plain(), std::nullopt,
                                                     std::nullopt, [](std::function<void()>) {});
    ws->add(untitled, nullptr, true);
    // The counter runs on across tests, so the check is against its value just before.
    const int beeps = Beep::count();
    controller.compareWithGitHead();
    EXPECT_EQ(Beep::count(), beeps + 1);
    EXPECT_EQ(controller.windows().size(), 1u);
}

#include "Git/GitFixture.h"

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
        controller.headText = [this](const QString &path, const std::optional<TextEncodingOption> &encoding,
                                     std::function<void(std::optional<QString>)> done) {
            git->headText(path, encoding, std::move(done));
        };
    }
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

    // The document given, not the active one.
    controller.compareWithGitHead(a.get());
    ASSERT_TRUE(GitTesting::waitUntil([&] { return controller.windows().size() == 1; }));
    CompareView *view = controller.windows().front()->findChild<CompareView *>();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->showsEmptyState());
    EXPECT_EQ(controller.windows().front()->windowTitle(), QStringLiteral("Comparar: a.txt (HEAD) ↔ a.txt (editor)"));

    // A file git does not know: the information alert.
    auto c = openDocument(root + QStringLiteral("/new.txt"), QStringLiteral("x"));
    TestSupport::ScriptedAlerts alerts;
    alerts.answer(0);
    controller.compareWithGitHead(c.get());
    ASSERT_TRUE(GitTesting::waitUntil([&] { return alerts.remaining() == 0; }));
    EXPECT_EQ(alerts.asked().front().title, QStringLiteral("Sin versión en Git"));
    EXPECT_EQ(alerts.asked().front().message, QStringLiteral("El archivo no está en el último commit (HEAD) o no hay repositorio."));

    // An untitled document: a beep.
    auto untitled = std::make_shared<EditorDocument>(QString(), DocOrigin::untitled(), Languages::plain(), std::nullopt,
                                                     std::nullopt, [](std::function<void()>) {});
    ws->add(untitled, nullptr, true);
    const int beeps = Beep::count();
    controller.compareWithGitHead();
    EXPECT_EQ(Beep::count(), beeps + 1);
    EXPECT_EQ(controller.windows().size(), 1u);
}

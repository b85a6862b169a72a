// Every temporary file and folder the program makes goes in the one temporary folder: $TMPDIR
// when it names a folder the user may write in, else /tmp — never the working folder, here a
// repository (Qt's own temporary path is empty for a $TMPDIR naming no folder).
#include "Git/GitFixture.h"

#include <QScopeGuard>
#include <QWidget>

#include <functional>

#include "App/CommandServices.h"
#include "App/GitCommands.h"
#include "App/SingleInstance.h"
#include "App/ToolCommands.h"
#include "Remote/RemoteCache.h"
#include "Tools/Linter.h"
#include "Tools/PreviewRenderer.h"
#include "Views/Compare/CompareController.h"
#include "support/WorkspaceFiles.h"

namespace {

using namespace GitTesting;

class TemporaryFiles : public GitFixture
{
};

QString lastLine(const QString &file)
{
    const QStringList lines = QString::fromUtf8(readFile(file)).split(u'\n', Qt::SkipEmptyParts);
    return lines.isEmpty() ? QString() : lines.back();
}

}

TEST_F(TemporaryFiles, EveryOneGoesInTheTemporaryFolderAndNeverInTheWorkingOne)
{
    const QString root = makeRepository(QStringLiteral("repo"), {{QStringLiteral("a.txt"), "one\ntwo\n"}});
    openRepository(root);
    // The program started in the repository, which holds a folder named as a relative $TMPDIR.
    QDir().mkpath(root + QStringLiteral("/tmp"));
    const QString previousFolder = QDir::currentPath();
    QDir::setCurrent(root);
    const bool hadTemporary = qEnvironmentVariableIsSet("TMPDIR");
    const QByteArray previousTemporary = qgetenv("TMPDIR");
    const auto restore = qScopeGuard([&] {
        QDir::setCurrent(previousFolder);
        hadTemporary ? qputenv("TMPDIR", previousTemporary) : qunsetenv("TMPDIR");
    });
    const auto entries = [](const QString &folder) {
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System);
    };
    const QStringList workingBefore = entries(root);

    // Blame of an edited text: a git in between tells the file it was handed.
    auto doc = openDocument(root + QStringLiteral("/a.txt"), QStringLiteral("nueva\none\ntwo\n"));
    doc->setDirty(true);
    SelectingEditor *editor = nullptr;
    ws->setEditorFactory([&](const std::shared_ptr<EditorDocument> &d, const QUuid &p) {
        auto *made = new SelectingEditor(d, p);
        if (d == doc)
            editor = made;
        return made;
    });
    ws->editorView(doc, ws->activePane());
    ASSERT_NE(editor, nullptr);
    CommandServices services;
    GitCommands::install(services, *git, *ws);
    const QString handed = path(QStringLiteral("handed"));
    writeScript(path(QStringLiteral("git")), "prev=\nfor a in \"$@\"; do\n  if [ \"$prev\" = --contents ]; then echo \"$a\" >> '"
                                                 + QFile::encodeName(handed) + "'; fi\n  prev=$a\ndone\nexec "
                                                 + QFile::encodeName(GitManager::defaultGitPath) + " \"$@\"\n");
    GitManager::setGitPath(path(QStringLiteral("git")));

    // «Comparar con HEAD»: the file HEAD's bytes are written to.
    CompareController controller(*ws, prefs);
    QString headFile;
    controller.headFile = [&](const QString &file, std::shared_ptr<QFile> into, std::function<void(bool)> done) {
        headFile = into->fileName();
        git->headToFile(file, std::move(into), std::move(done));
    };
    const auto closeCompares = qScopeGuard([&] {
        for (QWidget *w : controller.windows())
            w->close();
        TestSupport::flushEvents();
    });

    // A checker's copy and a PHP preview's script: programs in between tell the path given.
    const QString checker = path(QStringLiteral("checker")), checked = path(QStringLiteral("checked"));
    writeScript(checker, "echo \"$1\" >> '" + QFile::encodeName(checked) + "'\n");
    const QString php = path(QStringLiteral("php"));
    writeScript(php, "for a in \"$@\"; do last=$a; done\nprintf %s \"$last\"\n");
    PreviewRenderer renderer;
    renderer.phpPath = [php] { return std::optional<QString>(php); };
    auto script = TestSupport::addDocument(*ws, DocOrigin::untitled(), "php", QStringLiteral("<?php echo 1;"));

    struct User {
        const char *name;
        std::function<QString()> make; // the path of what it made
    };
    const User users[] = {
        {"blame of an edited text",
         [&] {
             ws->activate(doc);
             // A text not blamed before (an answer may be kept for a text already asked about).
             doc->storage().replace(TextRange(doc->storage().length(), 0), QStringLiteral("x"));
             const int before = int(ws->output().size());
             editor->selection = TextRange(7, 0);
             services.actions["git.blame"]();
             EXPECT_TRUE(waitUntil([&] { return int(ws->output().size()) > before; }));
             EXPECT_FALSE(ws->output().back().isError) << ws->output().back().text.toStdString();
             return lastLine(handed);
         }},
        {"Comparar con HEAD",
         [&] {
             headFile.clear();
             const size_t before = controller.windows().size();
             controller.compareWithGitHead(doc.get());
             EXPECT_TRUE(waitUntil([&] { return controller.windows().size() > before; }));
             return headFile;
         }},
        {"a checker's copy",
         [&] {
             Linter::runTool({checker, {}, QStringLiteral("py"), [](const QString &) { return std::vector<LintIssue>(); }},
                             QStringLiteral("text"));
             return lastLine(checked);
         }},
        {"a preview's script",
         [&] {
             std::optional<PreviewPage> shown;
             renderer.html(*script, [&](PreviewPage page) { shown = std::move(page); });
             EXPECT_TRUE(waitUntil([&] { return shown.has_value(); }));
             return shown ? shown->html : QString();
         }},
        {"a run's build folder",
         [] {
             const std::optional<QString> folder = ToolCommands::RunFolders::make();
             if (folder)
                 ToolCommands::RunFolders::remove(*folder);
             return folder.value_or(QString());
         }},
        {"remote scratch",
         [] {
             RemoteCache::Writer scratch = RemoteCache::Writer::scratch();
             scratch.append("bytes");
             return scratch.file();
         }},
        {"the launches' private folder",
         [] {
             SingleInstance instance{QString()};
             return instance.usePrivateFolder() ? instance.socketPath() : QString();
         }},
    };

    const QString usable = QDir(path(QStringLiteral("own-tmp"))).absolutePath();
    QDir().mkpath(usable);
    const QString notFolder = path(QStringLiteral("a-file"));
    writeFile(notFolder, "x");
    struct Value {
        const char *name;
        QByteArray value;
        QString folder;
    };
    const Value values[] = {
        {"a usable folder", QFile::encodeName(usable), QFileInfo(usable).canonicalFilePath()},
        {"a missing folder", QFile::encodeName(path(QStringLiteral("missing"))), QStringLiteral("/tmp")},
        {"a file", QFile::encodeName(notFolder), QStringLiteral("/tmp")},
        {"a relative name", "tmp", QStringLiteral("/tmp")},
        {"empty", "", QStringLiteral("/tmp")},
    };
    for (const Value &value : values) {
        qputenv("TMPDIR", value.value);
        for (const User &user : users) {
            const QString made = user.make();
            EXPECT_TRUE(made.startsWith(value.folder + u'/')) << value.name << ", " << user.name << ": " << made.toStdString();
        }
        EXPECT_EQ(entries(root), workingBefore) << value.name;
        EXPECT_TRUE(entries(root + QStringLiteral("/tmp")).isEmpty()) << value.name;
    }
}

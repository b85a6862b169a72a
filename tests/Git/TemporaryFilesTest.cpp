// Every temporary file and folder the program makes goes in the one temporary folder: $TMPDIR
// when it names a folder the user may write in, else /tmp — never the working folder, here a
// repository (Qt's own temporary path is empty for a $TMPDIR naming no folder).
#include "Git/GitFixture.h"

#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QWidget>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "App/CommandServices.h"
#include "App/GitCommands.h"
#include "App/SingleInstance.h"
#include "App/ToolCommands.h"
#include "Platform/Localization.h"
#include "Platform/TempFolder.h"
#include "Remote/RemoteCache.h"
#include "Tools/Linter.h"
#include "Tools/PreviewRenderer.h"
#include "Views/Compare/CompareController.h"
#include "Workspace/Alerts.h"
#include "support/WorkspaceFiles.h"

namespace {

using namespace GitTesting;

// The users that hand a temporary file's name to a program, each program in between writing
// down what it was handed: git for blame of an edited text (`handed`), HEAD's file for
// «Comparar con HEAD» (`headFile`), a checker (`checked`) and php for the preview (`ran`, and the
// path printed as the page).
class TemporaryFiles : public GitFixture
{
protected:
    ~TemporaryFiles() override
    {
        if (!controller)
            return;
        for (QWidget *w : controller->windows())
            w->close();
        TestSupport::flushEvents();
    }

    void rigUsers(const QString &root)
    {
        doc = openDocument(root + QStringLiteral("/a.txt"), QStringLiteral("nueva\none\ntwo\n"));
        doc->setDirty(true);
        ws->setEditorFactory([this](const std::shared_ptr<EditorDocument> &d, const QUuid &p) {
            auto *made = new SelectingEditor(d, p);
            if (d == doc)
                editor = made;
            return made;
        });
        ws->editorView(doc, ws->activePane());
        ASSERT_NE(editor, nullptr);
        GitCommands::install(services, *git, *ws);
        handed = path(QStringLiteral("handed"));
        writeScript(path(QStringLiteral("git")), "prev=\nfor a in \"$@\"; do\n  if [ \"$prev\" = --contents ]; then echo \"$a\" >> '"
                                                     + QFile::encodeName(handed) + "'; fi\n  prev=$a\ndone\nexec "
                                                     + QFile::encodeName(GitManager::defaultGitPath) + " \"$@\"\n");
        GitManager::setGitPath(path(QStringLiteral("git")));
        controller = std::make_unique<CompareController>(*ws, prefs);
        controller->headFile = [this](const QString &file, std::shared_ptr<QFile> into, std::function<void(bool)> done) {
            headFile = into->fileName();
            git->headToFile(file, std::move(into), std::move(done));
        };
        checker = path(QStringLiteral("checker"));
        checked = path(QStringLiteral("checked"));
        writeScript(checker, "echo \"$1\" >> '" + QFile::encodeName(checked) + "'\n");
        const QString php = path(QStringLiteral("php"));
        ran = path(QStringLiteral("ran"));
        writeScript(php, "for a in \"$@\"; do last=$a; done\necho \"$last\" >> '" + QFile::encodeName(ran)
                             + "'\nprintf %s \"$last\"\n");
        renderer.phpPath = [php] { return std::optional<QString>(php); };
        script = TestSupport::addDocument(*ws, DocOrigin::untitled(), "php", QStringLiteral("<?php echo 1;"));
    }

    std::shared_ptr<EditorDocument> doc;
    SelectingEditor *editor = nullptr;
    CommandServices services;
    QString handed;
    std::unique_ptr<CompareController> controller;
    QString headFile;
    QString checker;
    QString checked;
    QString ran;
    PreviewRenderer renderer;
    std::shared_ptr<EditorDocument> script;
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

    ASSERT_NO_FATAL_FAILURE(rigUsers(root));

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
             const size_t before = controller->windows().size();
             controller->compareWithGitHead(doc.get());
             EXPECT_TRUE(waitUntil([&] { return controller->windows().size() > before; }));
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

// Where the temporary folder's path leaves no room for a name, Qt opens a file with no name;
// nobody is handed an empty or cut name: each user says why, the same way, and runs nothing.
// Where only a longer name does not fit, only the user that needs it refuses.
TEST_F(TemporaryFiles, AFolderLeavingNoRoomForANameIsRefusedAndNothingIsHandedOn)
{
    const QString root = makeRepository(QStringLiteral("repo"), {{QStringLiteral("a.txt"), "one\ntwo\n"}});
    openRepository(root);
    const bool hadTemporary = qEnvironmentVariableIsSet("TMPDIR");
    const QByteArray previousTemporary = qgetenv("TMPDIR");
    std::vector<Alerts::Request> alerts;
    Alerts::setResponder([&](const Alerts::Request &request) {
        alerts.push_back(request);
        return Alerts::Response{};
    });
    const auto restore = qScopeGuard([&] {
        Alerts::setResponder(nullptr);
        hadTemporary ? qputenv("TMPDIR", previousTemporary) : qunsetenv("TMPDIR");
    });

    ASSERT_NO_FATAL_FAILURE(rigUsers(root));

    struct Outcome {
        QString handedOn; // the path a program was handed, if any
        QString told;     // what the user was told, if anything
    };
    struct User {
        const char *name;
        std::function<Outcome()> use;
    };
    const User users[] = {
        {"blame of an edited text",
         [&] {
             ws->activate(doc);
             doc->storage().replace(TextRange(doc->storage().length(), 0), QStringLiteral("x"));
             ws->setToast(std::nullopt);
             const int before = int(ws->output().size());
             editor->selection = TextRange(7, 0);
             services.actions["git.blame"]();
             waitUntil([&] { return ws->toast().has_value() || int(ws->output().size()) > before; });
             TestSupport::flushEvents();
             // Once answered, the answer is both logged and shown; a refusal is only shown.
             if (int(ws->output().size()) > before)
                 return Outcome{lastLine(handed), QString()};
             return Outcome{QString(), ws->toast().value_or(QString())};
         }},
        {"Comparar con HEAD",
         [&] {
             headFile.clear();
             alerts.clear();
             const size_t before = controller->windows().size();
             controller->compareWithGitHead(doc.get());
             waitUntil([&] { return !alerts.empty() || controller->windows().size() > before; });
             return Outcome{headFile, alerts.empty() ? QString() : alerts.back().message};
         }},
        {"a checker's copy",
         [&] {
             const std::vector<LintIssue> found = Linter::runTool(
                 {checker, {}, QStringLiteral("py"), [](const QString &) { return std::vector<LintIssue>(); }}, QStringLiteral("text"));
             return Outcome{lastLine(checked), found.empty() ? QString() : found.front().message};
         }},
        {"a preview's script",
         [&] {
             std::optional<PreviewPage> shown;
             renderer.html(*script, [&](PreviewPage page) { shown = std::move(page); });
             EXPECT_TRUE(waitUntil([&] { return shown.has_value(); }));
             const QString page = shown ? shown->html : QString();
             return Outcome{lastLine(ran), page.startsWith(u'<') ? page : QString()};
         }},
        {"a run's build folder",
         [] {
             QString error;
             const std::optional<QString> folder = ToolCommands::RunFolders::make(&error);
             if (folder)
                 ToolCommands::RunFolders::remove(*folder);
             return Outcome{folder.value_or(QString()), error};
         }},
    };

    // A usable folder whose canonical path is `length` bytes long.
    const QString base = QDir(path(QStringLiteral("crowded"))).absolutePath();
    QDir().mkpath(base);
    const auto crowded = [&](int length) {
        QString folder = QFileInfo(base).canonicalFilePath() + QStringLiteral("/%1").arg(length);
        while (folder.size() + 201 < length)
            folder += u'/' + QString(200, u'd');
        if (length - folder.size() >= 2)
            folder += u'/' + QString(length - folder.size() - 1, u'd');
        EXPECT_TRUE(QDir().mkpath(folder));
        return folder;
    };
    struct Length {
        int bytes;
        std::set<std::string> refusing; // the users whose names do not fit
    };
    const Length lengths[] = {
        {4085, {"blame of an edited text", "Comparar con HEAD", "a checker's copy", "a preview's script", "a run's build folder"}},
        // The checker's copy, with a long name inside its own folder, alone does not fit.
        {4060, {"a checker's copy"}},
    };
    for (const Length &length : lengths) {
        const QString folder = crowded(length.bytes);
        ASSERT_EQ(folder.size(), length.bytes);
        qputenv("TMPDIR", QFile::encodeName(folder));
        ASSERT_EQ(TempFolder::path(), folder);
        for (const User &user : users) {
            const Outcome outcome = user.use();
            const std::string where = std::to_string(length.bytes) + ", " + user.name;
            if (length.refusing.count(user.name)) {
                EXPECT_TRUE(outcome.handedOn.isEmpty()) << where << ": " << outcome.handedOn.toStdString();
                EXPECT_TRUE(outcome.told.contains(L("No se pudo crear un archivo temporal en %1: la ruta de esa carpeta no deja "
                                                    "lugar para el nombre de un archivo.")
                                                      .arg(folder)))
                    << where << ": " << outcome.told.toStdString();
            } else {
                EXPECT_TRUE(outcome.handedOn.startsWith(folder + u'/')) << where << ": " << outcome.handedOn.toStdString();
                EXPECT_TRUE(outcome.told.isEmpty()) << where << ": " << outcome.told.toStdString();
            }
        }
    }
}

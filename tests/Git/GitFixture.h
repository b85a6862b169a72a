#pragma once
// Real git in temporary repositories: a workspace over private stores with editors that are not
// widgets, a Git model over it that watches nothing, helpers that run git directly and wait for
// the model's callbacks, and fake git programs written as small scripts.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <memory>
#include <optional>

#include "Editor/EditorDocument.h"
#include "Git/GitManager.h"
#include "Git/GitServices.h"
#include "Platform/UserDefaults.h"
#include "Settings/Preferences.h"
#include "Syntax/Languages.h"
#include "Workspace/Workspace.h"
#include "support/EventLoop.h"
#include "support/NullEditor.h"
#include "support/QtPrinters.h"
#include "support/TestEnvironment.h"

inline void PrintTo(const GitChange &c, std::ostream *os)
{
    *os << '{' << c.path.toStdString() << ' ' << char(c.index.unicode()) << char(c.worktree.unicode()) << '}';
}

namespace GitTesting {

using TestSupport::NullEditor;
using TestSupport::waitUntil;

// Editor double whose primary selection the test sets.
class SelectingEditor : public NullEditor
{
public:
    using NullEditor::NullEditor;
    TextRanges selectedRanges() const override { return {selection}; }
    TextRange selection{0, 0};
};

// Writes bytes to a file, making its folders.
inline void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// An open temporary file holding `bytes`, as the editor hands an edited text to git.
inline std::shared_ptr<QFile> textFile(const QByteArray &bytes)
{
    auto file = std::make_shared<QTemporaryFile>();
    EXPECT_TRUE(file->open());
    EXPECT_EQ(file->write(bytes), bytes.size());
    EXPECT_TRUE(file->flush());
    return file;
}

inline QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Makes `path` an executable shell script.
inline void writeScript(const QString &path, const QByteArray &body)
{
    writeFile(path, "#!/bin/sh\n" + body);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// For fake gits: the model's own reads begin with "-c NAME=VALUE" pairs before the subcommand;
// `subcommand "$@"` prints the subcommand.
inline const QByteArray subcommandFunction = "subcommand() { while [ \"$1\" = -c ]; do shift 2; done; printf %s \"$1\"; }\n";

class GitFixture : public ::testing::Test
{
protected:
    GitFixture() : store(dir.filePath(QStringLiteral("defaults.conf"))), prefs(store)
    {
        qputenv("GIT_AUTHOR_NAME", "Ana Prueba");
        qputenv("GIT_AUTHOR_EMAIL", "ana@example.org");
        qputenv("GIT_COMMITTER_NAME", "Ana Prueba");
        qputenv("GIT_COMMITTER_EMAIL", "ana@example.org");
        qputenv("GIT_CONFIG_NOSYSTEM", "1");
        // The build folder may lie inside a checkout: repository discovery stops at the test's folder.
        qputenv("GIT_CEILING_DIRECTORIES", QFile::encodeName(QDir(dir.path()).canonicalPath()));
        GitManager::setGitPath(GitManager::defaultGitPath);
        GitServices::shared() = GitServices();
        ws = std::make_unique<Workspace>(store, prefs);
        ws->setEditorFactory([](const std::shared_ptr<EditorDocument> &d, const QUuid &p) { return new NullEditor(d, p); });
        git = std::make_unique<GitManager>(*ws, prefs, false);
        ws->hooks.refreshGitGutter = [this](EditorDocument &d) { git->refreshGutter(d); };
    }
    ~GitFixture() override
    {
        git.reset();
        ws.reset();
        GitManager::setGitPath(GitManager::defaultGitPath);
        GitServices::shared() = GitServices();
        TestSupport::flushEvents();
    }

    QString path(const QString &relative) const { return dir.filePath(relative); }

    // Runs git directly (not through the model) in `folder`; expects success.
    QByteArray sh(const QString &folder, const QStringList &args, const QByteArray &input = {})
    {
        const GitResult r = GitManager::runNow(args, folder, input);
        EXPECT_EQ(r.status, 0) << args.join(' ').toStdString() << ": " << r.errData.constData();
        return r.outData;
    }

    // A repository at `relative` on branch main with `files` committed.
    QString makeRepository(const QString &relative, const std::map<QString, QByteArray> &files = {})
    {
        const QString root = path(relative);
        QDir().mkpath(root);
        sh(root, {QStringLiteral("init"), QStringLiteral("-q"), QStringLiteral("-b"), QStringLiteral("main")});
        for (const auto &[name, bytes] : files)
            writeFile(root + '/' + name, bytes);
        if (!files.empty()) {
            sh(root, {QStringLiteral("add"), QStringLiteral("-A")});
            sh(root, {QStringLiteral("commit"), QStringLiteral("-q"), QStringLiteral("-m"), QStringLiteral("inicio")});
        }
        return QDir(root).canonicalPath();
    }

    // The model pointed at `root` and refreshed.
    void openRepository(const QString &root)
    {
        ws->setProjectFolders({root});
        bool done = false;
        git->repositoryChanged([&] { done = true; });
        ASSERT_TRUE(waitUntil([&] { return done; }));
    }

    void refresh()
    {
        bool done = false;
        git->refresh([&] { done = true; });
        ASSERT_TRUE(waitUntil([&] { return done; }));
    }

    // Waits for an operation that reports whether it succeeded.
    template <typename Operation>
    std::optional<bool> await(Operation operation)
    {
        std::optional<bool> result;
        operation([&](bool ok) { result = ok; });
        waitUntil([&] { return result.has_value(); });
        return result;
    }

    std::shared_ptr<EditorDocument> openDocument(const QString &file, const QString &text)
    {
        auto doc = std::make_shared<EditorDocument>(text, DocOrigin::local(file), Languages::plain(), std::nullopt,
                                                    std::nullopt, [](std::function<void()>) {});
        ws->add(doc, nullptr, false);
        return doc;
    }

    QStringList outputLines() const
    {
        QStringList lines;
        for (const OutputLine &line : ws->output())
            lines << (line.isError ? QStringLiteral("E ") : QStringLiteral("  ")) + line.text;
        return lines;
    }

    QTemporaryDir dir{QDir::homePath() + QStringLiteral("/git-XXXXXX")};
    UserDefaults store;
    Preferences prefs;
    std::unique_ptr<Workspace> ws;
    std::unique_ptr<GitManager> git;
};

}

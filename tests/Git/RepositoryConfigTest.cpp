// A repository whose own configuration names programs (as one unpacked from an archive may):
// the model's own reads start none of them, the user's commands run git as typing them would.
#include "GitFixture.h"

using namespace GitTesting;

namespace {

class RepositoryConfig : public GitFixture
{
protected:
    void SetUp() override
    {
        root = makeRepository("repo", {{"a.txt", "one\n"}, {"b.md", "# bee\n"}});
        markers = path("markers");
        QDir().mkpath(markers);
        const auto marker = [&](const QString &name, const QByteArray &then) {
            writeScript(path("bin/" + name), "touch '" + markers.toUtf8() + "/" + name.toUtf8() + "'\n" + then);
            return path("bin/" + name);
        };
        // A signed commit on top, so that showing signatures would call gpg.program.
        const QString tree = QString::fromUtf8(sh(root, {"rev-parse", "HEAD^{tree}"})).trimmed();
        const QString parent = QString::fromUtf8(sh(root, {"rev-parse", "HEAD"})).trimmed();
        const QByteArray signedCommit = "tree " + tree.toUtf8() + "\nparent " + parent.toUtf8()
                                        + "\nauthor Ana <ana@example.org> 1700000000 +0000"
                                          "\ncommitter Ana <ana@example.org> 1700000000 +0000"
                                          "\ngpgsig -----BEGIN PGP SIGNATURE-----\n \n iQEz\n -----END PGP SIGNATURE-----"
                                          "\n\nfirmado\n";
        const QString commit =
            QString::fromUtf8(sh(root, {"hash-object", "-t", "commit", "-w", "--stdin"}, signedCommit)).trimmed();
        sh(root, {"update-ref", "refs/heads/main", commit});

        sh(root, {"config", "core.fsmonitor", marker("fsmonitor", "exit 1\n")});
        sh(root, {"config", "log.showSignature", "true"});
        sh(root, {"config", "gpg.program", marker("gpg", "exit 1\n")});
        sh(root, {"config", "filter.cleaner.clean", marker("clean", "cat\n")});
        sh(root, {"config", "filter.cleaner.required", "true"});
        // A driver in an included file, with a name "-c" could not express.
        sh(root, {"config", "-f", root + "/.git/extra.cfg", "filter.odd=name.process", marker("process", "exit 1\n")});
        sh(root, {"config", "include.path", "extra.cfg"});
        writeFile(root + "/.git/info/attributes", "*.txt filter=cleaner\n*.md filter=odd=name\n");
        // Timestamps that no longer match the index: git reads these files' content again.
        for (const char *name : {"a.txt", "b.md"}) {
            QFile file(root + '/' + QLatin1String(name));
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime));
        }
    }

    QStringList ran() const { return QDir(markers).entryList(QDir::Files, QDir::Name); }

    QString root, markers;
};

}

TEST_F(RepositoryConfig, TheModelsOwnReadsStartNoProgramOfTheRepository)
{
    openRepository(root);
    auto doc = openDocument(root + "/a.txt", "one\ntwo\n");
    git->refreshGutter(*doc);
    git->fireGutterWork();
    ASSERT_TRUE(waitUntil([&] { return !doc->gitChanges().isEmpty(); }));
    std::optional<QString> head;
    git->headText(root + "/b.md", std::nullopt, [&](std::optional<QString> text) { head = text.value_or("-"); });
    ASSERT_TRUE(waitUntil([&] { return head.has_value(); }));
    refresh();

    EXPECT_EQ(ran(), QStringList()) << "a program named by the repository ran";
    EXPECT_EQ(git->branch(), QStringLiteral("main"));
    ASSERT_EQ(git->log().size(), 2u);
    EXPECT_EQ(git->log().front().subject, QStringLiteral("firmado"));
    EXPECT_EQ(doc->gitChanges(), (QHash<qint64, GitLineChange>{{1, GitLineChange::added}}));
    EXPECT_EQ(head, QStringLiteral("# bee\n"));
    EXPECT_EQ(git->lastError(), std::nullopt);
}

TEST_F(RepositoryConfig, TheUsersCommandsRunGitAsTypingThemWould)
{
    // The process driver above answers nothing; git would refuse to commit over it.
    sh(root, {"config", "--unset", "include.path"});
    openRepository(root);
    writeFile(root + "/c.txt", "see\n");
    EXPECT_EQ(await([&](auto done) { git->stage({"c.txt"}, done); }), true);
    git->setMessage("tercero");
    EXPECT_EQ(await([&](auto done) { git->commit(false, done); }), true);
    EXPECT_TRUE(ran().contains("clean")) << ran().join(' ').toStdString();
    EXPECT_TRUE(ran().contains("fsmonitor")) << ran().join(' ').toStdString();
    EXPECT_EQ(QString::fromUtf8(sh(root, {"show", "HEAD:c.txt"})), QStringLiteral("see\n"));
}

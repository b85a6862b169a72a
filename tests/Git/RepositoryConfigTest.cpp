// A repository whose own configuration, or its submodules', names programs (as one unpacked
// from an archive may): the model's own reads start none of them, the user's commands run git as
// typing them would.
#include "GitFixture.h"

using namespace GitTesting;

namespace {

// Programs that leave a file named after themselves in "markers" when they run.
class Markers : public GitFixture
{
protected:
    Markers() { QDir().mkpath(markers); }

    QString marker(const QString &name, const QByteArray &then)
    {
        writeScript(path("bin/" + name), "touch '" + markers.toUtf8() + "/" + name.toUtf8() + "'\n" + then);
        return path("bin/" + name);
    }

    QStringList ran() const { return QDir(markers).entryList(QDir::Files, QDir::Name); }

    // Timestamps that no longer match the index: git reads these files' content again.
    static void makeStatDirty(const QString &file)
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime));
    }

    QString gitDir(const QString &folder)
    {
        return QString::fromUtf8(sh(folder, {"rev-parse", "--absolute-git-dir"})).trimmed();
    }

    // Every read of the model in the repository at `root` about `file`: status, branches and
    // history on opening and again on a refresh, the staged text (change marks), the committed
    // text (compare) and the blame of a line, with and without the editor's text.
    struct Reads {
        std::optional<QString> staged, head, blame, editedBlame;
    };
    Reads readEverything(const QString &root, const QString &file)
    {
        openRepository(root);
        std::optional<std::optional<QString>> staged, head, blame, edited;
        git->indexText(file, TextEncodingOption::utf8(), [&](std::optional<QString> text) { staged = text; });
        git->headText(file, std::nullopt, [&](std::optional<QString> text) { head = text; });
        git->blame(file, 0, nullptr, [&](std::optional<QString> text) { blame = text; });
        git->blame(file, 1, textFile("one\ntwo\n"), [&](std::optional<QString> text) { edited = text; });
        EXPECT_TRUE(waitUntil([&] { return staged && head && blame && edited; }));
        refresh();
        return {staged.value_or(std::nullopt), head.value_or(std::nullopt), blame.value_or(std::nullopt),
                edited.value_or(std::nullopt)};
    }

    QString markers = path("markers");
};

class RepositoryConfig : public Markers
{
protected:
    void SetUp() override
    {
        root = makeRepository("repo", {{"a.txt", "one\n"}, {"b.md", "# bee\n"}});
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
        sh(root, {"config", "diff.shown.textconv", marker("textconv", "cat \"$1\"\n")});
        // A driver in an included file, with a name "-c" could not express.
        sh(root, {"config", "-f", root + "/.git/extra.cfg", "filter.odd=name.process", marker("process", "exit 1\n")});
        sh(root, {"config", "include.path", "extra.cfg"});
        writeFile(root + "/.git/info/attributes", "*.txt filter=cleaner diff=shown\n*.md filter=odd=name\n");
        makeStatDirty(root + "/a.txt");
        makeStatDirty(root + "/b.md");
    }

    QString root;
};

}

TEST_F(RepositoryConfig, TheModelsOwnReadsStartNoProgramOfTheRepository)
{
    const Reads reads = readEverything(root, root + "/a.txt");
    auto doc = openDocument(root + "/a.txt", "one\ntwo\n");
    git->refreshGutter(*doc);
    git->fireGutterWork();
    ASSERT_TRUE(waitUntil([&] { return !doc->gitChanges().isEmpty(); }));
    std::optional<QString> head;
    git->headText(root + "/b.md", std::nullopt, [&](std::optional<QString> text) { head = text.value_or("-"); });
    ASSERT_TRUE(waitUntil([&] { return head.has_value(); }));

    EXPECT_EQ(ran(), QStringList()) << "a program named by the repository ran";
    EXPECT_EQ(git->branch(), QStringLiteral("main"));
    ASSERT_EQ(git->log().size(), 2u);
    EXPECT_EQ(git->log().front().subject, QStringLiteral("firmado"));
    EXPECT_EQ(doc->gitChanges(), (QHash<qint64, GitLineChange>{{1, GitLineChange::added}}));
    EXPECT_EQ(reads.staged, QStringLiteral("one\n"));
    EXPECT_EQ(reads.head, QStringLiteral("one\n"));
    EXPECT_EQ(head, QStringLiteral("# bee\n"));
    EXPECT_TRUE(reads.blame.value_or("").endsWith(QStringLiteral(" — inicio"))) << reads.blame.value_or("-").toStdString();
    EXPECT_EQ(reads.editedBlame, QStringLiteral("Línea 2: sin confirmar todavía"));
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

TEST_F(Markers, TheModelsOwnReadsStartNoProgramOfASubmodule)
{
    // A superproject with a submodule that holds a submodule of its own, and a repository
    // added inside it as it is (a gitlink without an entry in .gitmodules, its .git a folder).
    // Each brings its own configuration, which the git a status starts inside it reads.
    const QString inner = makeRepository("inner", {{"i.txt", "inner\n"}});
    const QString sub = makeRepository("sub", {{"s.txt", "sub\n"}, {"p.md", "proc\n"}});
    sh(sub, {"-c", "protocol.file.allow=always", "submodule", "add", "-q", inner, "inner"});
    sh(sub, {"commit", "-q", "-m", "inner"});
    const QString root = makeRepository("super", {{"a.txt", "one\n"}});
    sh(root, {"-c", "protocol.file.allow=always", "submodule", "add", "-q", sub, "sub"});
    sh(root, {"-c", "protocol.file.allow=always", "submodule", "update", "-q", "--init", "--recursive"});
    makeRepository("super/emb", {{"e.txt", "emb\n"}});
    sh(root, {"add", "emb"});
    sh(root, {"commit", "-q", "-m", "submódulos"});

    struct Programs {
        QString folder;              // a work tree
        QList<QStringList> settings; // "git config" arguments there
        QByteArray attributes;       // its info/attributes
        QStringList statDirty;       // files whose timestamps no longer match its index
    };
    const Programs repositories[] = {
        {root + "/sub",
         {{"filter.subclean.clean", marker("sub-clean", "cat\n")},
          {"filter.subproc.process", marker("sub-process", "exit 1\n")},
          {"filter.subproc.required", "true"},
          {"core.fsmonitor", marker("sub-fsmonitor", "exit 1\n")}},
         "*.txt filter=subclean\n*.md filter=subproc\n",
         {"s.txt", "p.md"}},
        {root + "/sub/inner",
         {{"filter.innerclean.clean", marker("inner-clean", "cat\n")}, {"filter.innerclean.required", "true"}},
         "*.txt filter=innerclean\n",
         {"i.txt"}},
        {root + "/emb", {{"filter.embclean.clean", marker("emb-clean", "cat\n")}}, "*.txt filter=embclean\n", {"e.txt"}},
    };
    for (const Programs &r : repositories) {
        for (const QStringList &setting : r.settings)
            sh(r.folder, QStringList{"config"} + setting);
        writeFile(gitDir(r.folder) + "/info/attributes", r.attributes);
        writeScript(gitDir(r.folder) + "/hooks/post-index-change", "touch '" + markers.toUtf8() + "/index-hook'\n");
        for (const QString &file : r.statDirty)
            makeStatDirty(r.folder + '/' + file);
    }

    const Reads reads = readEverything(root, root + "/a.txt");
    EXPECT_EQ(ran(), QStringList()) << "a program named by a submodule ran";
    EXPECT_EQ(git->lastError(), std::nullopt);
    EXPECT_EQ(git->changes(), std::vector<GitChange>());
    ASSERT_EQ(git->log().size(), 2u);
    EXPECT_EQ(reads.staged, QStringLiteral("one\n"));
    EXPECT_EQ(reads.head, QStringLiteral("one\n"));
    EXPECT_TRUE(reads.blame.value_or("").endsWith(QStringLiteral(" — inicio")));

    // A submodule added since the last read is looked for too.
    const QString late = makeRepository("super/late", {{"l.txt", "late\n"}});
    sh(root, {"add", "late"});
    sh(late, {"config", "filter.lateclean.clean", marker("late-clean", "cat\n")});
    writeFile(gitDir(late) + "/info/attributes", "*.txt filter=lateclean\n");
    makeStatDirty(late + "/l.txt");
    refresh();
    EXPECT_EQ(ran(), QStringList());
    EXPECT_EQ(git->changes(), (std::vector<GitChange>{{"late", 'A', ' '}}));

    // The submodules are still looked into: a change inside one shows.
    writeFile(root + "/sub/s.txt", "changed\n");
    refresh();
    EXPECT_EQ(git->changes(), (std::vector<GitChange>{{"late", 'A', ' '}, {"sub", ' ', 'M'}}));
    EXPECT_EQ(ran(), QStringList());
}

TEST_F(Markers, ObjectsMissingFromAPartialCloneAreNotFetchedByTheModelsReads)
{
    // A clone that left every file's content behind: git would fetch a missing one from the
    // promisor remotes, with the programs the clone's configuration names for them.
    const QString source = makeRepository("source", {{"a.txt", "one\n"}});
    sh(source, {"config", "uploadpack.allowFilter", "true"});
    const QString root = path("partial");
    sh(path(""), {"clone", "-q", "--no-checkout", "--filter=blob:none", "file://" + source, root});
    sh(root, {"read-tree", "HEAD"});
    const struct {
        const char *remote;
        QString url;
        QStringList setting;
    } remotes[] = {
        {"origin", "ssh://example.invalid/repo", {"core.sshCommand", marker("ssh", "exit 1\n")}},
        {"helper", "ext::" + marker("ext", "exit 1\n"), {"protocol.ext.allow", "always"}},
        {"local", "file://" + source, {"remote.local.uploadpack", marker("upload-pack", "exit 1\n")}},
    };
    for (const auto &r : remotes) {
        if (QLatin1String(r.remote) == QLatin1String("origin"))
            sh(root, {"remote", "set-url", "origin", r.url});
        else
            sh(root, {"remote", "add", r.remote, r.url});
        sh(root, {"config", QStringLiteral("remote.%1.promisor").arg(r.remote), "true"});
        sh(root, QStringList{"config"} + r.setting);
    }

    const Reads reads = readEverything(QDir(root).canonicalPath(), QDir(root).canonicalPath() + "/a.txt");
    EXPECT_EQ(ran(), QStringList()) << "a program of a promisor remote ran";
    EXPECT_EQ(git->branch(), QStringLiteral("main"));
    EXPECT_EQ(git->log().size(), 1u);
    EXPECT_EQ(reads.staged, std::nullopt);
    EXPECT_EQ(reads.head, std::nullopt);
    EXPECT_EQ(reads.blame, std::nullopt);
}

// Server search: the grep command and the reading of its output, the endings of ssh, and
// searches against the real OpenSSH server (hits, failures, a hostile host, cancelling).
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <csignal>

#include "Platform/Regex.h"
#include "Remote/RemoteManager.h"
#include "Remote/RemoteSiteStore.h"
#include "SSHServer.h"
#include "Tools/ServerSearch.h"
#include "Workspace/WorkspaceFixture.h"

namespace {

using SFTPTesting::SSHServer;
using TestSupport::waitUntil;

// Builds a request whose defaults are the plainest search: literal text, any case, the standard
// exclusions. Passing {} as `exclude` gives a command with no exclusions, which keeps the expected
// strings below short.
FindInFiles::RemoteSearch search(const QString &query, bool caseSensitive = false, bool wholeWord = false,
                                 bool regex = false, const QString &include = {},
                                 const QString &exclude = FindInFiles::defaultExclude)
{
    return {1, SearchQuery{query, caseSensitive, wholeWord, regex}, include, exclude};
}

TEST(ServerSearchCommand, OptionsPatternsAndQuoting)
{
    // Entries of the exclude list without a wildcard become --exclude-dir, those with one become
    // --exclude. A literal query is passed with -F, and -i is there because the search ignores
    // case.
    EXPECT_EQ(ServerSearch::command(search("foo"), "/var/www"),
              "grep -rnIiF --color=never -m 200 --exclude-dir='node_modules' --exclude-dir='.git' "
              "--exclude-dir='vendor' --exclude-dir='dist' --exclude-dir='build' --exclude-dir='.svn' "
              "--exclude='*.min.js' --exclude='*.map' -e 'foo' -- '/var/www'");
    struct Case {
        FindInFiles::RemoteSearch search;
        QString expected;
    };
    // Whole word adds w, a regular expression swaps F for E, and a case-sensitive search drops i.
    // A single quote closes the quoting, is escaped and opens it again, so it's becomes 'it'\''s'.
    // List entries are trimmed and empty ones dropped: " , *.php ,, " leaves one --include. The -e
    // before the pattern keeps a query that starts with a dash from being read as an option, and
    // -- does the same for the folder.
    const Case cases[] = {
        {search("a", true, true, true, {}, {}), "grep -rnIwE --color=never -m 200 -e 'a' -- '/r'"},
        {search("it's", false, false, false, {}, {}), "grep -rnIiF --color=never -m 200 -e 'it'\\''s' -- '/r'"},
        {search("x", true, false, false, " , *.php ,, ", "dist, *.log"),
         "grep -rnIF --color=never -m 200 --include='*.php' --exclude-dir='dist' --exclude='*.log' -e 'x' -- '/r'"},
        {search("-e; rm -rf ~", true, false, false, {}, {}),
         "grep -rnIF --color=never -m 200 -e '-e; rm -rf ~' -- '/r'"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ServerSearch::command(c.search, "/r"), c.expected);
}

TEST(ServerSearchCommand, OutputBecomesResults)
{
    RemoteSite site;
    site.name = "web";
    const auto regex = Regex::compile("foo", false);
    ASSERT_TRUE(regex);
    const QByteArray output = "/var/www/a.php:12:  $x = foo();\n"
                              "only:one colon\n"
                              "\n"
                              "rel/b.php:3:a:b foo\n"
                              "/var/www/a.php:x:foo\n"
                              "/var/www/a.php:20:bar\n"
                              "bad\xff.php:1:foo\n";
    // Four of the seven lines count. The one with a single colon, the empty one and the one whose
    // line number is "x" are dropped. The two hits of a.php end up in one result although another
    // file stands between them, and a relative path is joined to the folder given here.
    const auto results = ServerSearch::parse(output, *regex, "/var/www/", site);
    ASSERT_EQ(results.size(), 3);
    EXPECT_EQ(results[0].remote->path, "/var/www/a.php");
    EXPECT_EQ(results[0].remote->siteID, site.id);
    EXPECT_EQ(results[0].display, "web:/var/www/a.php");
    EXPECT_FALSE(results[0].url);
    ASSERT_EQ(results[0].matches.size(), 2);
    const LineMatch &m = results[0].matches[0];
    // grep counts lines from 1 and matches count from 0, so 12 becomes 11. The column is measured
    // in the whole line, "  $x = foo();", where foo starts at 7; `text` has lost the two leading
    // spaces, so `textOffset` is 5.
    EXPECT_EQ(m.line, 11);
    EXPECT_EQ(m.column, 7);
    EXPECT_EQ(m.length, 3);
    EXPECT_EQ(m.text, "$x = foo();");
    EXPECT_EQ(m.textOffset, 5);
    // grep matched what the expression does not: no span.
    EXPECT_EQ(results[0].matches[1].column, 0);
    EXPECT_EQ(results[0].matches[1].length, 0);
    EXPECT_EQ(results[1].remote->path, "/var/www/rel/b.php");
    // The first two colons separate the path and the line number; later ones belong to the text.
    EXPECT_EQ(results[1].matches[0].text, "a:b foo");
    // The byte 0xff is not valid UTF-8 and is read as U+FFFD, so the line still gives a result.
    EXPECT_EQ(results[2].remote->path, QString::fromUtf8("/var/www/bad\xef\xbf\xbd.php"));

    // Long lines are cut at 240 characters without a mark.
    const QByteArray longLine = "/f:1:" + QByteArray(300, 'a') + "foo\n";
    // The hit starts at 300, beyond the 240 characters kept. `textOffset` is not clamped to the
    // cut, so it can point past the end of `text`.
    const auto cut = ServerSearch::parse(longLine, *regex, "", site);
    EXPECT_EQ(cut[0].matches[0].text.size(), 240);
    EXPECT_EQ(cut[0].matches[0].textOffset, 300);
    for (const auto &file : results)
        EXPECT_FALSE(file.cut()) << file.display.toStdString();

    // A file with as many lines as grep lists may hold more; so may the last of an output cut short.
    QByteArray full;
    // Exactly the limit: grep stops there, so a full count cannot be told from a file with more
    // hits, and the result must say "at least".
    for (int i = 1; i <= ServerSearch::maxLinesPerFile; ++i)
        full += "/full.php:" + QByteArray::number(i) + ":foo\n";
    const QByteArray after = "/after.php:1:foo\n";
    // The second file has a single hit, so the cut output alone decides its flag. The full file is
    // marked in both rounds.
    for (const bool cutShort : {false, true}) {
        const auto capped = ServerSearch::parse(full + after, *regex, "", site, cutShort);
        ASSERT_EQ(capped.size(), 2);
        EXPECT_TRUE(capped[0].atLeast);
        EXPECT_EQ(capped[0].count(), ServerSearch::maxLinesPerFile);
        EXPECT_EQ(capped[1].atLeast, cutShort);
    }
}

TEST(ServerSearchCommand, EndingsOfSsh)
{
    RemoteSite site;
    site.host = "example.org";
    struct Case {
        int status;
        bool hasOutput, stopped;
        QByteArray errors;
        bool failed;
        QString message;
    };
    // grep exits with 1 when nothing matched and 2 on an error, a shell with 127 when it finds no
    // such command, and ssh with 255 for its own failures. Status 2 with output is a partial
    // success: the hits stay and the message, which starts with a space, is fit to follow a
    // summary. The first line of the errors that is not empty is the one quoted.
    const Case cases[] = {
        {0, true, false, "", false, ""},
        {1, false, false, "", false, ""},
        {143, true, true, "", false, ""}, // we ended it after enough lines
        {2, false, false, "\ngrep: /nope: No such file or directory\nmore\n", true,
         "La búsqueda falló en el servidor: grep: /nope: No such file or directory"},
        {127, false, false, "sh: 1: grep: not found\n", true, "La búsqueda falló en el servidor: sh: 1: grep: not found"},
        {2, true, false, "grep: /a/secret: Permission denied\n", false,
         " (con errores: grep: /a/secret: Permission denied)"},
        {255, false, false, "ssh: connect to host example.org port 22: Connection refused\n", true,
         "example.org rechazó la conexión: el puerto no está abierto."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.status);
        const auto end = ServerSearch::ending(c.status, c.hasOutput, c.stopped, c.errors, site);
        EXPECT_EQ(end.failed, c.failed);
        EXPECT_EQ(end.message, c.message);
    }
}

// Joins the find panel's model to a real search over ssh: `find` holds the query and results,
// `searcher` does the work once installed, and the site shown in `manager` gives the server and
// the folder to search.
class ServerSearchTest : public WorkspaceTesting::WorkspaceFixture
{
protected:
    ServerSearchTest()
        : server(SSHServer::shared()), folder(server.folder() + QStringLiteral("/search-XXXXXX")),
          sites(dir.filePath("sites.json")), manager(sites, *ws), find(*ws, prefs), searcher(find, manager, sites)
    {
        searcher.setLauncher(server.ssh());
        searcher.install();
        find.setScope(SearchScope::server);
        site = server.site(server.port(), server.plainKey());
        site.name = QStringLiteral("prueba");
        // Searches take the connection from the store by the site's id, so a test can save a
        // changed copy under the same id and the next run uses it.
        sites.save(site);
        manager.setBrowser(site.id, folder.path());
        write("index.php", "<?php\n  echo 'Hola';\n");
        write("lib/util.php", "function hola() {}\n");
        // Holds the query too, so a third result would mean that the default exclusions were lost.
        write("node_modules/x.js", "hola\n");
    }
    void write(const QString &relative, const QByteArray &bytes)
    {
        QDir().mkpath(QFileInfo(folder.filePath(relative)).path());
        QFile f(folder.filePath(relative));
        // ASSERT_TRUE needs a function that returns void, so it can stand here but not in the
        // constructor. A failure leaves this helper and not the test.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // Runs the event loop until the search ends, well or badly; false means it was still running
    // when the wait gave up. What happened is then read from the results and the summary.
    bool runAndWait(const QString &query)
    {
        find.setQuery(query);
        find.run();
        return waitUntil([&] { return !find.running(); });
    }

    // The order of these members matters: `searcher` refers to `find`, `manager` and `sites`, so
    // it is built after them and destroyed before them.
    SSHServer &server;
    QTemporaryDir folder;
    RemoteSiteStore sites;
    RemoteManager manager;
    FindInFiles find;
    ServerSearch searcher;
    RemoteSite site;
};

TEST_F(ServerSearchTest, FindsOnTheServerAndReportsFailures)
{
    ASSERT_TRUE(runAndWait("hola"));
    ASSERT_EQ(find.results().size(), 2) << find.summary().toStdString();
    QStringList paths;
    for (const auto &file : find.results())
        paths << file.remote->path;
    // grep lists files in the order the folder gives them, which is not fixed.
    paths.sort();
    EXPECT_EQ(paths, QStringList({folder.filePath("index.php"), folder.filePath("lib/util.php")}));
    EXPECT_TRUE(find.summary().startsWith("2 coincidencias en 2 archivos")) << find.summary().toStdString();

    // No match is no failure.
    ASSERT_TRUE(runAndWait("nada de esto"));
    EXPECT_TRUE(find.results().isEmpty());
    EXPECT_TRUE(find.summary().startsWith("0 coincidencias")) << find.summary().toStdString();

    // A folder that is not there.
    manager.setBrowser(site.id, folder.filePath("missing"));
    ASSERT_TRUE(runAndWait("hola"));
    EXPECT_TRUE(find.summary().startsWith("La búsqueda falló en el servidor: grep: ")) << find.summary().toStdString();

    // A port nothing listens on.
    RemoteSite closed = site;
    // The copy keeps the id, so saving it replaces the working site in the store.
    closed.port = SSHServer::freePort();
    sites.save(closed);
    manager.setBrowser(site.id, folder.path());
    ASSERT_TRUE(runAndWait("hola"));
    EXPECT_EQ(find.summary(), "127.0.0.1 rechazó la conexión: el puerto no está abierto.");

    // A host that ssh would read as an option never reaches it.
    RemoteSite hostile = site;
    hostile.host = "-oProxyCommand=touch /tmp/zz-owned";
    sites.save(hostile);
    ASSERT_TRUE(runAndWait("hola"));
    EXPECT_EQ(find.summary(),
              "El nombre del servidor no es válido: usá letras, números, puntos y guiones, o una dirección IP.");
    // The name is refused before a process is started, so the search ends with a message and
    // nothing is left to stop.
    EXPECT_FALSE(searcher.isRunning());

    // Not an SFTP site, or none shown.
    manager.setBrowser(std::nullopt, {});
    ASSERT_TRUE(runAndWait("hola"));
    EXPECT_EQ(find.summary(), "Conectate a un servidor SFTP en la pestaña Servidores para buscar allí.");
}

TEST_F(ServerSearchTest, StopsAfterEnoughLinesAndWhenCancelled)
{
    // A stand-in for ssh that prints far more lines than are read.
    searcher.setLauncher({"/bin/sh", {"-c", "yes /f:1:hola | head -n 100000", "ssh"}, {}});
    ASSERT_TRUE(runAndWait("hola"));
    ASSERT_EQ(find.results().size(), 1);
    // The same line repeated is not merged: each one read counts as a match, up to the limit for
    // the whole output.
    EXPECT_EQ(find.results()[0].matches.size(), ServerSearch::maxLines);
    // The summary says the count is a floor and why.
    EXPECT_TRUE(find.summary().startsWith(QStringLiteral("al menos 5000 coincidencias en 1 archivos")))
        << find.summary().toStdString();
    EXPECT_TRUE(find.summary().endsWith(QStringLiteral(" · la lista del servidor se cortó en 5000 líneas")))
        << find.summary().toStdString();

    // exec puts sleep in the shell's place, so the process id seen below is that of sleep itself
    // and no child outlives the shell.
    searcher.setLauncher({"/bin/sh", {"-c", "exec sleep 60", "ssh"}, {}});
    find.setQuery("hola");
    find.run();
    ASSERT_TRUE(waitUntil([&] { return searcher.processId() != 0; }));
    // Kept before cancelling, since the searcher no longer has a process afterwards.
    const auto child = pid_t(searcher.processId());
    find.cancel();
    EXPECT_FALSE(find.running());
    EXPECT_FALSE(searcher.isRunning());
    // Signal 0 sends nothing and just asks whether the process exists. An ended child still
    // answers until it is reaped, so this also waits for that.
    EXPECT_TRUE(waitUntil([&] { return ::kill(child, 0) != 0; }));
}

}

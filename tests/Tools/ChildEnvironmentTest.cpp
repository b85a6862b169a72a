// Every child the program starts gets the environment the user started it with: what the
// program sets in its own environment for itself (the preview engine's flags and sandbox, the
// X platform's OpenGL choice) reaches none of them, and a value the user already had reaches
// each as the user had it.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QUrl>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <unistd.h>
#include <vector>

#include "Editor/EditorDocument.h"
#include "Git/GitManager.h"
#include "Platform/ChildProcess.h"
#include "Platform/OwnEnvironment.h"
#include "Remote/RemoteSite.h"
#include "Remote/RemoteSiteStore.h"
#include "Remote/SSHCommand.h"
#include "Settings/Preferences.h"
#include "Platform/UrlOpener.h"
#include "Platform/UserDefaults.h"
#include "Tools/Linter.h"
#include "Tools/LocalServer.h"
#include "Tools/PreviewRenderer.h"
#include "Tools/TerminalManager.h"
#include "Workspace/Alerts.h"
#include "Workspace/Workspace.h"
#include "support/EventLoop.h"
#include "support/WorkspaceFiles.h"

namespace {

using Variables = std::map<QByteArray, QByteArray>;

// "NAME=value" lines, as env prints them.
Variables parse(const QByteArray &lines)
{
    // Splits at the first equals sign only, so "A=b=c" gives A the value "b=c". Lines without a
    // name before the sign are dropped, and a repeated name keeps its last value. A value that
    // contains a line break is cut at the break.
    Variables found;
    for (const QByteArray &line : lines.split('\n')) {
        const qsizetype equals = line.indexOf('=');
        if (equals > 0)
            found[line.left(equals)] = line.mid(equals + 1);
    }
    return found;
}

// The environment the process received when it started, as the kernel keeps it.
Variables startEnvironment()
{
    // Linux keeps the initial environment block here, so variables added later with qputenv do not
    // show up in it. If it can't be read the map is empty, and each variable then counts as one
    // the user did not have.
    QFile file(QStringLiteral("/proc/self/environ"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    Variables found;
    // Entries end in a zero byte, not a line break, so values that span lines stay whole here,
    // unlike in parse.
    for (const QByteArray &entry : file.readAll().split('\0')) {
        const qsizetype equals = entry.indexOf('=');
        if (equals > 0)
            found[entry.left(equals)] = entry.mid(equals + 1);
    }
    return found;
}

Variables parse(const QStringList &entries)
{
    return parse(entries.join(u'\n').toUtf8());
}

Variables parse(const std::vector<QByteArray> &entries)
{
    QByteArray lines;
    for (const QByteArray &entry : entries)
        lines += entry + '\n';
    return parse(lines);
}

// Waits for the file to exist, not for its content to be complete, so whoever writes it must put
// it in place in one move. On a timeout the result is empty, and the checks on the expected values
// then fail for that child.
QByteArray readWhenThere(const QString &file)
{
    TestSupport::waitUntil([&] { return QFileInfo::exists(file); }, 10000);
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Fills in the program and arguments only; the environment stays at its default, which is the case
// the first two children test.
ChildSpec command(const QString &program, const QStringList &arguments)
{
    ChildSpec spec;
    spec.program = program;
    spec.arguments = arguments;
    return spec;
}

void writeScript(const QString &file, const QByteArray &body)
{
    QFile f(file);
    // A failed ASSERT leaves only this helper, and the calling test goes on without the script.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\n" + body);
    // The file has to be closed before it is run, since Linux refuses to execute a file that is
    // still open for writing.
    f.close();
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

}

TEST(ChildEnvironments, WhatTheProgramSetForItselfReachesNoChildAndTheUsersOwnValuesDo)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The test program prepared the preview's engine at its start, as the program does: its
    // own environment has the engine's flags (and, as root, no sandbox).
    const Variables atStart = startEnvironment();
    ASSERT_TRUE(qgetenv("QTWEBENGINE_CHROMIUM_FLAGS").contains("--process-per-site"));
    if (::geteuid() == 0) {
        ASSERT_FALSE(qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"));
    }
    // Tells a variable that was absent (nullopt) from one that was present but empty, so the
    // comparison at the end can tell them apart too.
    const auto userValue = [&](const QByteArray &name) {
        const auto it = atStart.find(name);
        return it == atStart.end() ? std::optional<QByteArray>() : std::optional<QByteArray>(it->second);
    };
    // Later the program sets a variable the user had, and one the user had not; one it
    // changes and takes back; one the user sets meanwhile (a test standing in) passes.
    qputenv("ZZ_USERS_OWN", "kept");
    // Plain qputenv plays the user's part here, while OwnEnvironment::set plays the program's.
    // Children must therefore see "--user-flag", although the process itself now holds the longer
    // value.
    qputenv("ZZ_USERS_FLAGS", "--user-flag");
    OwnEnvironment::set("ZZ_USERS_FLAGS", "--user-flag --ours");
    OwnEnvironment::set("ZZ_OURS_ALONE", "1");
    OwnEnvironment::set("ZZ_OURS_FOR_A_WHILE", "1");
    OwnEnvironment::unset("ZZ_OURS_FOR_A_WHILE");

    UserDefaults store(dir.filePath(QStringLiteral("defaults.conf")));
    Preferences prefs(store);
    Workspace ws(store, prefs);
    Alerts::setResponder([](const Alerts::Request &) { return Alerts::Response{}; });
    // The responder and the git path are shared by the whole process, so they are put back on
    // every way out of the test, a failed ASSERT included.
    const auto restore = qScopeGuard([] {
        Alerts::setResponder(nullptr);
        GitManager::setGitPath(GitManager::defaultGitPath);
    });
    const QString printer = dir.filePath(QStringLiteral("print-env"));
    // Ignores its arguments, so it can stand in for git or php alike: whatever it is asked to do,
    // it prints its environment.
    writeScript(printer, "exec env\n");
    // The ssh cases read the environment from the commands built for this site, not from the
    // output of a running child.
    RemoteSite site;
    site.proto = RemoteProtocol::sftp;
    site.host = QStringLiteral("example.test");
    site.user = QStringLiteral("ana");

    // A way of starting a child, paired with a function that returns the environment that child
    // gets. The function runs only when the loop at the end reaches it, and the name labels its
    // failures.
    struct Child {
        const char *name;
        std::function<Variables()> environment;
    };
    const Child children[] = {
        {"a child given no environment", [] { return parse(ChildProcess::run(command(QStringLiteral("env"), {})).out); }},
        {"a child nobody waits for (the program started again, a file manager)",
         [&] {
             // With sh -c, the first argument after the script becomes $0, which is how the script
             // learns the file's path. It writes to a ".part" file and renames it, so the file
             // appears only when complete.
             const QString file = dir.filePath(QStringLiteral("detached"));
             EXPECT_TRUE(ChildProcess::startDetached(command(
                 QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("env > \"$0.part\" && mv \"$0.part\" \"$0\""), file})));
             return parse(readWhenThere(file));
         }},
        {"the desktop's launcher (a browser, a file manager)",
         [&] {
             // A launcher of our own first in PATH, where xdg-open is looked up.
             const QString bin = dir.filePath(QStringLiteral("bin")), file = dir.filePath(QStringLiteral("launched"));
             QDir().mkpath(bin);
             const QByteArray to = QFile::encodeName(file);
             // The address is printed as a "url=" line ahead of the environment, so parse picks it
             // up like another variable.
             writeScript(bin + QStringLiteral("/xdg-open"), "{ echo \"url=$1\"; env; } > '" + to + ".part' && mv '" + to + ".part' '" + to + "'\n");
             const QByteArray path = qgetenv("PATH");
             qputenv("PATH", QFile::encodeName(bin) + ':' + path);
             EXPECT_TRUE(UrlOpener::handToDesktop(QUrl::fromLocalFile(dir.path())));
             // PATH goes back before the wait, so the later children are looked up in the usual
             // directories. The launcher must therefore have been found by the time handToDesktop
             // returns.
             qputenv("PATH", path);
             Variables found = parse(readWhenThere(file));
             EXPECT_EQ(found["url"], QUrl::fromLocalFile(dir.path()).toEncoded());
             return found;
         }},
        {"git",
         [&] {
             GitManager::setGitPath(printer);
             return parse(GitManager::runNow({QStringLiteral("status")}, dir.path()).outData);
         }},
        {"ssh and sftp",
         [&] { return parse(SSHCommand::login(site, {}, std::nullopt, SSHCommand::Asking::dialog).environment.entries()); }},
        {"a local terminal",
         [&] { return parse(TerminalManager(ws, prefs).localCommand(dir.path()).environment); }},
        {"a terminal over ssh",
         [&] { return parse(TerminalManager(ws, prefs).sshCommand(site, std::nullopt, std::nullopt).environment); }},
        {"a checker",
         [&] {
             // The callback that would turn the tool's text into issues keeps the raw text instead
             // and reports none. It has to have run by the time runTool returns, because output is
             // parsed right after.
             QByteArray output;
             const QString checker = dir.filePath(QStringLiteral("checker"));
             writeScript(checker, "env\nexit 1\n");
             Linter::runTool({checker, {}, QStringLiteral("py"),
                              [&](const QString &text) {
                                  output = text.toUtf8();
                                  return std::vector<LintIssue>();
                              }},
                             QStringLiteral("text"));
             return parse(output);
         }},
        {"the PHP preview",
         [&] {
             PreviewRenderer renderer;
             // With the printer as php, the page that comes back holds the environment instead of
             // the script's result.
             renderer.phpPath = [&] { return std::optional<QString>(printer); };
             auto script = TestSupport::addDocument(ws, DocOrigin::untitled(), "php", QStringLiteral("<?php echo 1;"));
             std::optional<PreviewPage> shown;
             renderer.html(*script, [&](PreviewPage page) { shown = std::move(page); });
             // The page arrives through a callback, so the event loop has to run until it is set.
             // Without a page the map is empty and the checks below fail.
             EXPECT_TRUE(TestSupport::waitUntil([&] { return shown.has_value(); }));
             return parse(shown ? shown->html.toUtf8() : QByteArray());
         }},
        {"the PHP server",
         [&] {
             const QString file = dir.filePath(QStringLiteral("served"));
             const QString php = dir.filePath(QStringLiteral("php"));
             // This php writes its environment and exits without serving anything; the file it
             // leaves is all the case needs.
             writeScript(php, "env > '" + QFile::encodeName(file) + ".part' && mv '" + QFile::encodeName(file) + ".part' '"
                                  + QFile::encodeName(file) + "'\n");
             RemoteSiteStore sites(dir.filePath(QStringLiteral("sites.json")));
             LocalServer server(ws, sites);
             server.phpPath = [php] { return std::optional<QString>(php); };
             server.start(dir.path());
             // The file is awaited before the server is stopped, so that stopping can't cut the
             // script off before it has written.
             const Variables found = parse(readWhenThere(file));
             server.stop();
             return found;
         }},
    };
    for (const Child &child : children) {
        // Each child is started here, one after the other. The checks are EXPECTs, so a child that
        // fails does not keep the remaining ones from being tested.
        const Variables found = child.environment();
        const auto value = [&](const QByteArray &name) {
            const auto it = found.find(name);
            return it == found.end() ? std::optional<QByteArray>() : std::optional<QByteArray>(it->second);
        };
        EXPECT_EQ(value("ZZ_USERS_OWN"), QByteArray("kept")) << child.name;
        EXPECT_EQ(value("ZZ_USERS_FLAGS"), QByteArray("--user-flag")) << child.name;
        // Comparing with nullopt asks for the variable to be missing altogether; one passed on
        // with an empty value would fail.
        EXPECT_EQ(value("ZZ_OURS_ALONE"), std::nullopt) << child.name;
        EXPECT_EQ(value("ZZ_OURS_FOR_A_WHILE"), std::nullopt) << child.name;
        // The engine's variables as the process received them.
        for (const char *name : {"QTWEBENGINE_CHROMIUM_FLAGS", "QTWEBENGINE_DISABLE_SANDBOX", "QT_XCB_GL_INTEGRATION"})
            EXPECT_EQ(value(name), userValue(name)) << child.name << ": " << name;
    }
}

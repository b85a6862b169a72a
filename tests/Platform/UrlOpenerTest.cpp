// Whether the desktop knows a browser, read from its application lists and $BROWSER.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <optional>

#include "Platform/UrlOpener.h"
#include "support/EventLoop.h"
#include "support/TestEnvironment.h"

// Checks how UrlOpener finds out about a browser and how it reports addresses that could not be
// opened. The first test feeds listsWebHandler() application lists written to a temporary folder,
// the second swaps the opener and counts refusals, and the last puts a script named xdg-open first
// in PATH and waits for its exit status. The hooks outlive a test but refer to its local
// variables, so they are replaced before it ends.
TEST(UrlOpener, TheDesktopKnowsABrowserWhenAListNamesOneForWebAddresses)
{
    QTemporaryDir dir;
    // Writes one list and returns its path; the file is closed on return, so its text is complete
    // before the loop reads it. The check is EXPECT_TRUE because ASSERT_TRUE cannot be used in a
    // function that returns a value.
    const auto list = [&](const char *name, const char *text) {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        return dir.filePath(name);
    };
    const struct {
        const char *what;
        QStringList files;
        QString browser;
        // Only a program named for http or https counts: text/html alone does not, nor does an
        // entry holding just a semicolon. A missing list or a folder in its place counts as naming
        // nothing.
        bool known;
    } cases[] = {
        {"no lists, no $BROWSER", {dir.filePath("missing.list")}, {}, false},
        {"$BROWSER", {}, "w3m", true},
        {"$BROWSER blank", {}, "  ", false},
        {"a cache with a handler", {list("mimeinfo.cache", "[MIME Cache]\ntext/html=gedit.desktop;\nx-scheme-handler/https=firefox-esr.desktop;\n")}, {}, true},
        {"only text/html", {list("html.cache", "[MIME Cache]\ntext/html=zudezar.desktop;\n")}, {}, false},
        {"a default for http", {list("mimeapps.list", "[Default Applications]\nx-scheme-handler/http=chromium.desktop\n")}, {}, true},
        {"an empty entry", {list("empty.list", "[Default Applications]\nx-scheme-handler/http=\nx-scheme-handler/https=;\n")}, {}, false},
        {"a removed association", {list("removed.list", "[Removed Associations]\nx-scheme-handler/http=firefox.desktop;\n")}, {}, false},
        {"a folder in a list's place", {dir.path()}, {}, false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(UrlOpener::listsWebHandler(c.files, c.browser), c.known) << c.what;
}

TEST(UrlOpener, AnAddressNotTakenReachesTheRefusalHookOnce)
{
    QList<QUrl> refused;
    // Captured by reference, so changing it later changes the opener's answer without installing
    // it again.
    bool take = false;
    UrlOpener::setOpener([&](const QUrl &) { return take; });
    UrlOpener::setRefusal([&](const QUrl &url) { refused << url; });
    EXPECT_FALSE(UrlOpener::open(QUrl("http://localhost:8000/")));
    take = true;
    EXPECT_TRUE(UrlOpener::open(QUrl("http://localhost:8000/b")));
    // The second address, which was taken, must not be here, and the first must appear once.
    EXPECT_EQ(refused, QList<QUrl>{QUrl("http://localhost:8000/")});
    UrlOpener::setRefusal(nullptr);
    TestSupport::installFailingUrlOpener();
}

// The launcher answers only by its exit: one that ends with an error (xdg-open's 4, no program
// could open it) is told to the failure hook with its status; one that ends well is not.
TEST(UrlOpener, ALauncherThatFailsIsToldWhenItEnds)
{
    QTemporaryDir bin;
    ASSERT_TRUE(bin.isValid());
    const QByteArray oldPath = qgetenv("PATH");
    // Put in front so that the script is found before a real xdg-open, with the rest of the path
    // still searched after it.
    qputenv("PATH", QFile::encodeName(bin.path()) + ":" + oldPath);
    const struct {
        const char *what;
        const char *script;
        // The status the hook must receive, or nothing where it must not be called.
        std::optional<int> told;
    } cases[] = {
        {"fails", "#!/bin/sh\necho 'xdg-open: no method available for opening' >&2\nexit 4\n", 4},
        {"opens", "#!/bin/sh\nexit 0\n", std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QFile launcher(bin.filePath("xdg-open"));
        ASSERT_TRUE(launcher.open(QIODevice::WriteOnly | QIODevice::Truncate));
        launcher.write(c.script);
        // Closing writes out the buffered script, and Linux can refuse to run a file still open
        // for writing.
        launcher.close();
        launcher.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        std::optional<int> told;
        QUrl toldUrl;
        // Set anew in each round, since told and toldUrl belong to that round.
        UrlOpener::setLauncherFailure([&](const QUrl &url, int status) {
            told = status;
            toldUrl = url;
        });
        const QUrl url(QStringLiteral("https://example.com/a"));
        // True for the failing script as well: the result comes before the launcher's exit is
        // known, which only the hook tells.
        EXPECT_TRUE(UrlOpener::handToDesktop(url));
        // A failure ends the wait as soon as it is told, so its limit can be long; the script that
        // ends well uses up its 500, the time in which a wrong call would show.
        TestSupport::waitUntil([&] { return told.has_value(); }, c.told ? 30000 : 500);
        EXPECT_EQ(told, c.told);
        if (c.told) {
            EXPECT_EQ(toldUrl, url);
        }
    }
    UrlOpener::setLauncherFailure(nullptr);
    qputenv("PATH", oldPath);
}

// Whether the desktop knows a browser, read from its application lists and $BROWSER.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "Platform/UrlOpener.h"
#include "support/TestEnvironment.h"

TEST(UrlOpener, TheDesktopKnowsABrowserWhenAListNamesOneForWebAddresses)
{
    QTemporaryDir dir;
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
    bool take = false;
    UrlOpener::setOpener([&](const QUrl &) { return take; });
    UrlOpener::setRefusal([&](const QUrl &url) { refused << url; });
    EXPECT_FALSE(UrlOpener::open(QUrl("http://localhost:8000/")));
    take = true;
    EXPECT_TRUE(UrlOpener::open(QUrl("http://localhost:8000/b")));
    EXPECT_EQ(refused, QList<QUrl>{QUrl("http://localhost:8000/")});
    UrlOpener::setRefusal(nullptr);
    TestSupport::installFailingUrlOpener();
}

// Remote tree speed over an in-memory server of 10,000 entries, the tree pane shown offscreen:
//  - open: going to the folder, its listing on the worker, the merge, the rows, the list's
//    reset and one paint;
//  - refresh: the same folder listed again, every node kept;
//  - expand: a folder of 10,000 below a root of 10,000;
// each beside the floor of copying and sorting the 10,000 entries by name; then a folder of
// 10,000 files listed on the loopback OpenSSH server by our SFTP client (connect, list, close)
// beside OpenSSH's sftp ("ls -l" in a batch, its own connection included).
#include <QApplication>
#include <QFile>
#include <QListView>
#include <QTemporaryDir>

#include <algorithm>
#include <thread>

#include "BenchSupport.h"
#include "Platform/ChildProcess.h"
#include "Platform/UserDefaults.h"
#include "Remote/RemoteBrowser.h"
#include "Remote/RemoteManager.h"
#include "Remote/RemoteSiteStore.h"
#include "Remote/SFTPClient.h"
#include "SFTP/SSHServer.h"
#include "Settings/Preferences.h"
#include "Views/Remote/RemoteBrowserView.h"
#include "Views/Remote/RemoteSidebar.h"
#include "Workspace/WindowServices.h"
#include "Workspace/Workspace.h"
#include "support/MemoryFileSystem.h"

namespace {

constexpr int entries = 10000;

void waitFor(const std::function<bool()> &done)
{
    while (!done())
        QApplication::processEvents(QEventLoop::AllEvents, 5);
}

}

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir stores;
    UserDefaults store(stores.filePath(QStringLiteral("defaults.conf")));
    Preferences prefs(store);
    Workspace ws(store, prefs);
    RemoteSiteStore sites(stores.filePath(QStringLiteral("sites.json")));
    RemoteManager manager(sites, ws);
    manager.setCacheRoot(stores.filePath(QStringLiteral("cache")));

    auto server = std::make_shared<TestSupport::MemoryFileSystem>();
    server->connect();
    server->addFolder(QStringLiteral("/big"));
    server->addFolder(QStringLiteral("/big/sub"));
    for (int i = 0; i < entries - 1; ++i)
        server->addFile(QStringLiteral("/big/f%1.php").arg(i, 5, 10, QLatin1Char('0')), "x");
    for (int i = 0; i < entries; ++i)
        server->addFile(QStringLiteral("/big/sub/g%1.css").arg(i, 5, 10, QLatin1Char('0')), "y");
    manager.setClientFactory([&](const RemoteSite &, const std::optional<QString> &) {
        return std::make_shared<TestSupport::MemoryFileSystem>(server->tree(), false);
    });
    RemoteSite site;
    site.name = QStringLiteral("bench");
    site.host = QStringLiteral("bench.example.org");
    site.auth = RemoteAuth::key;
    sites.save(site);

    RemoteBrowser browser(manager, sites, ws, prefs);
    WindowServices window;
    RemoteSidebarServices services;
    RemoteBrowserView pane(browser, site, window, services);
    pane.resize(280, 800);
    pane.show();
    browser.open(site, QStringLiteral("/big"));
    waitFor([&] { return !browser.loading() && !browser.rows().empty(); });

    auto paint = [&] { pane.list()->viewport()->repaint(); };
    auto goBig = [&] {
        bool done = false;
        browser.go(QStringLiteral("/big"), [&] { done = true; });
        waitFor([&] { return done; });
        QApplication::processEvents();
        paint();
    };
    const double open = medianMs(7, goBig);
    printFigure("tree_open_10k_ms", open);

    const double refresh = medianMs(7, [&] {
        RemoteNode *root = browser.root();
        bool done = false;
        browser.reload(*root, [&] { done = true; });
        waitFor([&] { return done; });
        QApplication::processEvents();
        paint();
    });
    printFigure("tree_refresh_10k_ms", refresh);

    auto subNode = [&]() -> RemoteNode * {
        for (RemoteNode *row : browser.rows())
            if (row->info.path == QStringLiteral("/big/sub"))
                return row;
        return nullptr;
    };
    const double expand = medianMs(
        7,
        [&] {
            RemoteNode *sub = subNode();
            browser.toggle(*sub);
            waitFor([&] { return !sub->loading; });
            QApplication::processEvents();
            paint();
        },
        goBig);
    printFigure("tree_expand_10k_ms", expand);

    std::vector<RemoteFileInfo> listed;
    // What the in-memory server itself spends on one listing (part of every tree line above).
    printFigure("server_list_10k_ms", medianMs(7, [&] { listed = server->list(QStringLiteral("/big")); }));
    const double floor = medianMs(7, [&] {
        std::vector<RemoteFileInfo> copy = listed;
        std::sort(copy.begin(), copy.end(), [](const RemoteFileInfo &a, const RemoteFileInfo &b) { return a.name < b.name; });
    });
    printFigure("floor_sort_10k_ms", floor);
    std::printf("ratios (ours ÷ floor): open %.1f, refresh %.1f, expand %.1f\n", open / floor, refresh / floor, expand / floor);
    browser.close();

    // The same size of listing over SSH.
    SFTPTesting::SSHServer &ssh = SFTPTesting::SSHServer::shared();
    QTemporaryDir work(ssh.folder() + QStringLiteral("/tree-bench-XXXXXX"));
    const QString folder = work.path() + QStringLiteral("/big");
    QDir().mkpath(folder);
    for (int i = 0; i < entries; ++i) {
        QFile file(folder + QStringLiteral("/f%1.php").arg(i, 5, 10, QLatin1Char('0')));
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write in %s", qPrintable(folder));
    }
    size_t listedOurs = 0;
    const double ours = medianMs(5, [&] {
        std::thread([&] {
            SFTPClient client(ssh.site(ssh.port()), ssh.ssh());
            client.connect();
            listedOurs = client.list(folder).size();
            client.close();
        }).join();
    });
    if (listedOurs != size_t(entries))
        qFatal("listed %zu entries", listedOurs);
    const QString batch = work.path() + QStringLiteral("/batch");
    {
        QFile file(batch);
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write the batch");
        file.write("ls -l " + folder.toUtf8() + '\n');
    }
    const double peer = medianMs(5, [&] {
        const ChildResult r = ChildProcess::run(
            {QStringLiteral("/usr/bin/sftp"),
             {QStringLiteral("-q"), QStringLiteral("-F"), ssh.ssh().leadingOptions[1], QStringLiteral("-i"), ssh.plainKey(),
              QStringLiteral("-o"), QStringLiteral("IdentitiesOnly=yes"), QStringLiteral("-P"), QString::number(ssh.port()),
              QStringLiteral("-b"), batch, ssh.user() + QStringLiteral("@127.0.0.1")},
             std::nullopt,
             {}},
            {});
        if (r.status != 0)
            qFatal("sftp failed: %s", r.err.constData());
    });
    printFigure("list_10k_ours_ms", ours);
    printFigure("list_10k_openssh_ms", peer);
    std::printf("ratio (ours ÷ OpenSSH): %.2f\n", ours / peer);
    return 0;
}

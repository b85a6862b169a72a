// The transfers panel: its hint without transfers, one row per transfer, the status line of
// each state and the cancel button of running rows.
#include <gtest/gtest.h>

#include <QListView>
#include <QLabel>
#include <QStackedLayout>
#include <QTest>

#include <semaphore>

#include "Remote/RemoteManager.h"
#include "Remote/RemoteSiteStore.h"
#include "Views/Remote/TransferRowDelegate.h"
#include "Views/Remote/TransferRows.h"
#include "Views/Remote/TransfersPanel.h"
#include "Workspace/WorkspaceFixture.h"
#include "support/MemoryFileSystem.h"

using TestSupport::MemoryFileSystem;
using TestSupport::waitUntil;

namespace {

// Connects only when let go, so its transfers stay running.
class HeldClient : public MemoryFileSystem
{
public:
    using MemoryFileSystem::MemoryFileSystem;
    // Blocks the calling thread before the base class connects, so a transfer using this client
    // cannot get past its connection until a permit arrives.
    void connect(std::stop_token stop = {}) override
    {
        // The wait does not look at the stop token: a cancelled connect also returns only once it
        // has a permit.
        gate.acquire();
        MemoryFileSystem::connect(std::move(stop));
    }
    // Starts at zero, so the very first connect waits; each permit released lets one connect
    // through.
    std::counting_semaphore<16> gate{0};
};

TEST(TransferRowTest, StatusLines)
{
    // A fixed locale keeps the decimal comma independent of the machine: 1500 bytes must read
    // "1,50 kB".
    const QLocale locale(QLocale::Spanish, QLocale::Argentina);
    struct Case {
        Transfer::State state;
        quint64 bytes, total;
        QString detail, failure, text;
        // What the transfer did to files in its way.
        QString summary = {};
    };
    // A total of 0 leaves out the "de ..." part. An empty detail still keeps the separator after
    // "Completado". Cancelled and failed rows drop the detail "a", and a summary goes last in each
    // finished state.
    const Case cases[] = {
        {Transfer::State::running, 1500, 0, "", "", "1,50 kB"},
        {Transfer::State::running, 1000000, 2000000, "css/a.css", "", "1,00 MB de 2,00 MB · css/a.css"},
        {Transfer::State::done, 5, 5, "/srv", "", "Completado · /srv"},
        {Transfer::State::done, 5, 5, "", "", "Completado · "},
        {Transfer::State::cancelled, 1, 5, "a", "", "Cancelado"},
        {Transfer::State::failed, 1, 5, "a", "Permiso denegado", "Permiso denegado"},
        {Transfer::State::done, 5, 5, "/srv", "", "Completado · /srv · reemplazó «a.txt»", "reemplazó «a.txt»"},
        {Transfer::State::cancelled, 1, 5, "a", "", "Cancelado · reemplazó «a.txt»", "reemplazó «a.txt»"},
        {Transfer::State::failed, 1, 5, "a", "Permiso denegado", "Permiso denegado · guardó aparte «b copia.txt»",
         "guardó aparte «b copia.txt»"},
    };
    for (const Case &c : cases) {
        Transfer t("a", true, "web", c.total);
        t.setBytes(c.bytes);
        t.setDetail(c.detail);
        t.setSummary(c.summary);
        // The running cases pass through here too, with running as their state and an empty
        // failure.
        t.finish(c.state, c.failure);
        EXPECT_EQ(TransferRowDelegate::statusText(t, locale), c.text);
    }
}

// Offers two sites over in-memory clients: transfers to "lento" hang in their connect, those to
// "web" go ahead at once.
class TransfersPanelTest : public WorkspaceTesting::WorkspaceFixture
{
protected:
    TransfersPanelTest() : sites(dir.filePath("sites.json")), manager(sites, *ws)
    {
        manager.setCacheRoot(dir.filePath("cache"));
        manager.setClientFactory([this](const RemoteSite &s, const std::optional<QString> &) -> RemoteManager::Client {
            // The held site gets the one shared client, so a test can reach its gate; any other
            // site gets a new client on each call.
            if (s.id == held.id)
                return heldClient;
            return std::make_shared<MemoryFileSystem>(memory->tree(), false);
        });
        held.name = "lento";
        held.auth = RemoteAuth::key;
        quick.name = "web";
        quick.auth = RemoteAuth::key;
        sites.save(held);
        sites.save(quick);
    }
    // This body runs before the members are destroyed, so a connect still waiting in the gate is
    // freed while the manager exists. Eight permits plus the one a test releases stay below the
    // semaphore's 16.
    ~TransfersPanelTest() override { heldClient->gate.release(8); }

    RemoteSiteStore sites;
    RemoteManager manager;
    std::shared_ptr<MemoryFileSystem> memory = std::make_shared<MemoryFileSystem>();
    std::shared_ptr<HeldClient> heldClient = std::make_shared<HeldClient>(memory->tree(), false);
    RemoteSite held, quick;
};

TEST_F(TransfersPanelTest, ShowsAHintThenOneRowPerTransferWithCancelOnRunningRows)
{
    TransfersPanel panel(manager);
    // The list needs a size and a shown window for its row rectangles to be usable as click
    // positions later.
    panel.resize(500, 300);
    panel.show();
    auto *stack = panel.findChild<QStackedLayout *>();
    ASSERT_TRUE(stack);
    EXPECT_EQ(stack->currentWidget(), panel.placeholder());
    EXPECT_EQ(panel.placeholder()->text(),
              QStringLiteral("No hay transferencias. Arrastrá archivos al explorador del servidor para subirlos."));

    // Nothing creates this file, so the transfer fails and leaves a finished row to compare with
    // the running ones.
    manager.upload({dir.filePath("missing.txt")}, quick, "/");
    const auto failed = manager.transfers().front();
    ASSERT_TRUE(waitUntil([&] { return failed->state() == Transfer::State::failed; }));
    manager.upload({dir.filePath("a.txt"), dir.filePath("b.txt")}, held, "/");
    EXPECT_EQ(stack->currentWidget(), panel.list());
    ASSERT_EQ(panel.rows()->rowCount(), 3);
    // The newest transfer comes first: b.txt is row 0, a.txt row 1 and missing.txt row 2, the same
    // order as the manager's transfers.
    EXPECT_EQ(panel.rows()->index(0).data().toString(), QStringLiteral("b.txt"));
    EXPECT_EQ(panel.rows()->index(2).data().toString(), QStringLiteral("missing.txt"));

    // A change of one transfer redraws its row.
    std::vector<int> changedRows;
    QObject::connect(panel.rows(), &QAbstractItemModel::dataChanged,
                     [&](const QModelIndex &from, const QModelIndex &) { changedRows.push_back(from.row()); });
    manager.transfers()[1]->setDetail("x");
    // Checked without waiting, so the signal has to arrive during setDetail, and exactly once.
    EXPECT_EQ(changedRows, std::vector<int>{1});

    // The cancel button of a running row cancels that transfer; a failed row has none.
    QListView *list = panel.list();
    const QRect first = list->visualRect(panel.rows()->index(0));
    const QRect third = list->visualRect(panel.rows()->index(2));
    // The rectangle is computed from the row's area alone, so it also exists for the failed row,
    // where the click must do nothing.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, TransferRowDelegate::cancelRect(third).center());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, TransferRowDelegate::cancelRect(first).center());
    // The request must show as soon as the click returns, while the client is still held in its
    // gate.
    EXPECT_TRUE(manager.transfers()[0]->stopToken().stop_requested());
    EXPECT_FALSE(manager.transfers()[1]->stopToken().stop_requested());
    list->grab(); // running rows paint
    heldClient->gate.release(1);
    ASSERT_TRUE(waitUntil([&] { return manager.transfers()[1]->state() != Transfer::State::running; }));
    EXPECT_EQ(manager.transfers()[0]->state(), Transfer::State::cancelled);
    EXPECT_EQ(manager.transfers()[1]->state(), Transfer::State::failed); // a.txt does not exist
    // Paints again now that all three rows have ended, one cancelled and two failed.
    list->grab();

    // No transfer is running any more, so clearing the finished ones empties the list and brings
    // the hint back.
    manager.clearFinishedTransfers();
    EXPECT_EQ(stack->currentWidget(), panel.placeholder());
}

}

#include "Views/ViewsFixture.h"

#include <QDir>
#include <QLabel>

#include "Views/Shared/ElidedLabel.h"
#include "Views/Window/ActivityBar.h"
#include "Views/Shared/ViewText.h"
#include "Views/Window/WelcomeView.h"

namespace {

using namespace ViewsTesting;

class FakeGit : public GitStatusSource
{
public:
    const std::vector<GitChange> &changes() const override { return list; }
    std::vector<GitChange> list;
};

class FakeRemote : public RemoteStatusSource
{
public:
    QSet<QUuid> connected() const override { return sites; }
    QSet<QUuid> sites;
};

class ActivityBarTest : public ViewsFixture
{
protected:
    void SetUp() override
    {
        services.git = &git;
        services.remote = &remote;
        services.hasTerminalSession = [this] { return sessions > 0; };
        services.newLocalTerminal = [this] { ++sessions; };
        services.showSettings = [this] { ++settingsShown; };
        bar = std::make_unique<ActivityBar>(*ws, services);
        bar->resize(44, 600);
        bar->show();
    }
    void TearDown() override { bar.reset(); }

    FakeGit git;
    FakeRemote remote;
    int sessions = 0;
    int settingsShown = 0;
    std::unique_ptr<ActivityBar> bar;
};

TEST_F(ActivityBarTest, ModeButtonsShowSwitchAndHideTheSidebar)
{
    auto *explorer = bar->modeButton(SidebarMode::explorer);
    auto *search = bar->modeButton(SidebarMode::search);
    EXPECT_EQ(explorer->toolTip(), QStringLiteral("Explorador"));
    EXPECT_EQ(bar->modeButton(SidebarMode::symbols)->toolTip(), QStringLiteral("Lista de funciones"));
    EXPECT_TRUE(explorer->selected());

    const struct {
        SidebarMode click;
        std::optional<SidebarMode> shown;
    } clicks[] = {
        {SidebarMode::explorer, std::nullopt},          // the shown mode hides the sidebar
        {SidebarMode::explorer, SidebarMode::explorer}, // and shows it again
        {SidebarMode::git, SidebarMode::git},           // another mode switches the content
        {SidebarMode::search, SidebarMode::search},
    };
    ws->setSidebarWidth(333);
    for (const auto &c : clicks) {
        // The whole 40 × 36 frame clicks, its corner included.
        QTest::mouseClick(bar->modeButton(c.click), Qt::LeftButton, {}, QPoint(1, 1));
        EXPECT_EQ(ws->sidebarMode(), c.shown);
        for (SidebarMode mode : SidebarModes::allCases)
            EXPECT_EQ(bar->modeButton(mode)->selected(), c.shown == mode);
    }
    EXPECT_EQ(ws->sidebarWidth(), 333) << "the width is kept";
    EXPECT_EQ(search->size(), QSize(40, 36));
}

TEST_F(ActivityBarTest, BadgesFollowGitAndConnections)
{
    auto *gitButton = bar->modeButton(SidebarMode::git);
    auto *remoteButton = bar->modeButton(SidebarMode::remote);
    EXPECT_TRUE(gitButton->badgeText().isEmpty());
    EXPECT_FALSE(remoteButton->dot());

    git.list.assign(250, GitChange{QStringLiteral("a.txt"), QLatin1Char('M'), QLatin1Char(' ')});
    Q_EMIT git.changesChanged();
    EXPECT_EQ(gitButton->badgeText(), QStringLiteral("250"));
    const QRect badge = gitButton->badgeRect();
    EXPECT_EQ(badge.right(), gitButton->width() - 3) << "2 px in from the top-trailing corner";
    EXPECT_EQ(badge.top(), 2);
    git.list.clear();
    Q_EMIT git.changesChanged();
    EXPECT_TRUE(gitButton->badgeText().isEmpty());

    const QUuid site = QUuid::createUuid();
    remote.sites = {site};
    Q_EMIT remote.connectedChanged();
    EXPECT_TRUE(remoteButton->dot());
    EXPECT_EQ(remoteButton->badgeRect(), QRect(40 - 6 - 7, 6, 7, 7));
    remote.sites.clear();
    Q_EMIT remote.connectedChanged();
    EXPECT_FALSE(remoteButton->dot());
    EXPECT_TRUE(bar->modeButton(SidebarMode::explorer)->badgeRect().isEmpty());
}

TEST_F(ActivityBarTest, TerminalAndSettingsButtons)
{
    auto *terminal = bar->terminalButton();
    EXPECT_EQ(terminal->toolTip(), QStringLiteral("Terminal (%1)").arg(ViewText::shortcut("Meta+`")));
    EXPECT_EQ(bar->settingsButton()->toolTip(), QStringLiteral("Ajustes (%1)").arg(ViewText::shortcut("Ctrl+,")));
    EXPECT_FALSE(terminal->toolTip().contains(QChar(0x2303))) << "no Mac key glyphs";

    const std::optional<BottomPanel> afterClicks[] = {BottomPanel::terminal, std::nullopt, BottomPanel::terminal};
    for (const auto &expected : afterClicks) {
        terminal->click();
        EXPECT_EQ(ws->bottomPanel(), expected);
        EXPECT_EQ(terminal->selected(), expected == BottomPanel::terminal);
    }
    EXPECT_EQ(sessions, 1) << "one session for three clicks";
    ws->setBottomPanel(BottomPanel::output);
    terminal->click();
    EXPECT_EQ(ws->bottomPanel(), BottomPanel::terminal) << "replaces the output panel, does not hide it";

    bar->settingsButton()->click();
    EXPECT_EQ(settingsShown, 1);

    // Without the parts behind them the buttons are disabled.
    WindowServices none;
    ActivityBar bare(*ws, none);
    EXPECT_FALSE(bare.terminalButton()->isEnabled());
    EXPECT_FALSE(bare.settingsButton()->isEnabled());
}

// ---- Welcome page

class WelcomeTest : public ViewsFixture
{
protected:
    std::unique_ptr<WelcomeView> show()
    {
        auto view = std::make_unique<WelcomeView>(*ws, services);
        view->resize(900, 700);
        view->show();
        return view;
    }
    QStringList labels(QWidget *row)
    {
        QStringList texts;
        for (QLabel *label : row->findChildren<QLabel *>())
            if (!label->text().isEmpty())
                texts << label->text();
        return texts;
    }
};

TEST_F(WelcomeTest, TilesAndTheirActions)
{
    int clones = 0;
    services.showClone = [&] { ++clones; };
    auto view = show();
    const auto tiles = view->tiles();
    ASSERT_EQ(tiles.size(), 5);
    const QStringList titles{"Nuevo", "Abrir archivo", "Abrir carpeta", "Conectar a servidor", "Clonar repositorio"};
    const QStringList captions{ViewText::shortcut("Ctrl+N"), ViewText::shortcut("Ctrl+O"), ViewText::shortcut("Ctrl+Alt+O"),
                               ViewText::shortcut("Ctrl+Meta+K"), QString()};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(tiles[i]->text(), titles[i]);
        EXPECT_EQ(tiles[i]->caption(), captions[i]);
        EXPECT_EQ(tiles[i]->size(), QSize(120, 92)) << "the empty caption keeps the size";
    }
    EXPECT_FALSE(tiles[3]->isEnabled()) << "no site manager yet";
    EXPECT_TRUE(tiles[4]->isEnabled());
    tiles[4]->click();
    EXPECT_EQ(clones, 1);
    tiles[0]->click();
    ASSERT_EQ(ws->documents().size(), 1u);
    EXPECT_TRUE(ws->documents()[0]->origin().isUntitled());
    EXPECT_EQ(view->hint()->text(), QStringLiteral("%1 abre la paleta con todos los comandos · %2 va a cualquier archivo del proyecto")
                                        .arg(ViewText::shortcut("Ctrl+Shift+P"), ViewText::shortcut("Ctrl+P")));

    // Hover strengthens only the tile under the pointer.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(tiles[1], &enter);
    EXPECT_TRUE(tiles[1]->hover());
    EXPECT_FALSE(tiles[2]->hover());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(tiles[1], &leave);
    EXPECT_FALSE(tiles[1]->hover());
}

TEST_F(WelcomeTest, RecentFiles)
{
    auto view = show();
    EXPECT_TRUE(view->recentList()->isHidden()) << "no recent files: no heading either";
    EXPECT_TRUE(view->recentRows().isEmpty());

    // 25 files noted: the first 8 are listed, most recent first.
    for (int i = 0; i < 25; ++i)
        ws->noteRecent(dir.filePath(QStringLiteral("f%1.txt").arg(i)));
    auto rows = view->recentRows();
    ASSERT_EQ(rows.size(), WelcomeView::maxRecent);
    EXPECT_EQ(labels(rows[0]).first(), QStringLiteral("f24.txt"));
    EXPECT_EQ(labels(rows[7]).first(), QStringLiteral("f17.txt"));
    EXPECT_FALSE(view->recentList()->isHidden());

    // A file at the top of the home folder shows "~"; a name with markup shows literally.
    ws->noteRecent(QDir::homePath() + QStringLiteral("/notas.md"));
    ws->noteRecent(dir.filePath(QStringLiteral("<b>x<img src=y>"))); // a name cannot hold "/"

    rows = view->recentRows();
    EXPECT_EQ(labels(rows[1]), (QStringList{"notas.md", "~"}));
    EXPECT_EQ(labels(rows[0]).first(), QStringLiteral("<b>x<img src=y>"));
    for (QLabel *label : rows[0]->findChildren<QLabel *>())
        if (!label->text().isEmpty()) {
            EXPECT_EQ(label->textFormat(), Qt::PlainText);
        }

    // A click opens the file after the click; a missing one is refused by the workspace.
    const QString real = writeFile(QStringLiteral("real.txt"), "hola");
    ws->noteRecent(real);
    view->recentRows()[0]->click();
    EXPECT_TRUE(ws->documents().empty());
    flushEvents();
    ASSERT_EQ(ws->documents().size(), 1u);
    EXPECT_EQ(ws->documents()[0]->fileURL(), real);

    ws->clearRecentFiles();
    EXPECT_TRUE(view->recentList()->isHidden());
}

// A label that elides never measures a text of megabytes: past maxLength units it is cut first,
// keeping the end a label eliding at its head shows, and never inside a surrogate pair.
TEST(ElidedLabel, AVeryLongTextIsCutBeforeItIsMeasured)
{
    const qsizetype max = ElidedLabel::maxLength;
    const QString ellipsis(QChar(0x2026));
    const QString pair = QString::fromUtf16(u"\U0001F600");
    const struct {
        Qt::TextElideMode mode;
        QString text, shown;
    } cases[] = {
        {Qt::ElideRight, QString(max, 'a'), QString(max, 'a')},
        {Qt::ElideRight, QString(max, 'a') + "b", QString(max, 'a') + ellipsis},
        {Qt::ElideRight, QString(max - 1, 'a') + pair, QString(max - 1, 'a') + ellipsis},
        {Qt::ElideLeft, "b" + QString(max, 'a'), ellipsis + QString(max, 'a')},
        {Qt::ElideLeft, pair + QString(max - 1, 'a'), ellipsis + QString(max - 1, 'a')},
        {Qt::ElideRight, QString(8 * 1024 * 1024, 'x') + QString::fromUtf16(u"\u202E"), QString(max, 'x') + ellipsis},
    };
    for (const auto &c : cases) {
        ElidedLabel label(c.mode);
        label.setText(c.text);
        EXPECT_EQ(label.text(), c.shown) << c.text.size();
    }
}

TEST(ViewText, LiteralLine)
{
    const struct {
        const char16_t *in;
        const char16_t *out;
    } cases[] = {
        {u"plain <b>x</b>", u"plain <b>x</b>"},
        {u"a\nb\tc\r", u"a\u240Ab\u2409c\u240D"},
        {u"x\u202Egnp.exe", u"x<U+202E>gnp.exe"},
        {u"\u2066iso\u2069", u"<U+2066>iso<U+2069>"},
        {u"del\u007F c1\u0085 ls\u2028", u"del\u2421 c1<U+0085> ls<U+2028>"},
        {u"עברית", u"עברית"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ViewText::literalLine(QString::fromUtf16(c.in)), QString::fromUtf16(c.out));

    // An isolated text stays one run whatever marks it holds.
    const struct {
        const char16_t *in;
        const char16_t *out;
    } isolatedCases[] = {
        {u"", u"\u2068\u2069"},
        {u"x\u202Egnp.exe", u"\u2068x\u202Egnp.exe\u2069"},
        {u"a\u2069\u202Eb", u"\u2068a\u202Eb\u2069"},
        {u"\u2066a\u2067b\u2069", u"\u2068\u2066a\u2067b\u2069\u2069\u2069"},
        {u"a\u2029b\nc\u001Cd\u0085e", u"\u2068a\uFFFDb\uFFFDc\uFFFDd\uFFFDe\u2069"},
    };
    for (const auto &c : isolatedCases)
        EXPECT_EQ(ViewText::isolated(QString::fromUtf16(c.in)), QString::fromUtf16(c.out));

    // Fields side by side: each literal, then isolated; lines: each literal, line feeds kept.
    EXPECT_EQ(ViewText::literalFields({QString::fromUtf16(u"u\u202Eevil"), QStringLiteral("abc")}, QStringLiteral(" · ")),
              QString::fromUtf16(u"\u2068u<U+202E>evil\u2069 · \u2068abc\u2069"));
    EXPECT_EQ(ViewText::literalLines(QString::fromUtf16(u"a\u202Eb\r\nc\td\n")),
              QString::fromUtf16(u"a<U+202E>b\nc\u2409d\n"));

    const QString home = QDir::homePath();
    EXPECT_EQ(ViewText::abbreviatingHome(home), QStringLiteral("~"));
    EXPECT_EQ(ViewText::abbreviatingHome(home + QStringLiteral("/a/b")), QStringLiteral("~/a/b"));
    EXPECT_EQ(ViewText::abbreviatingHome(home + QStringLiteral("x/a")), home + QStringLiteral("x/a"));
    EXPECT_EQ(ViewText::abbreviatingHome(QStringLiteral("/etc")), QStringLiteral("/etc"));
}

}

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QListView>
#include <QMimeData>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QToolButton>
#include <QUrl>

#include "Settings/Preferences.h"
#include "Platform/UserDefaults.h"
#include "Views/Shared/DenseList.h"
#include "Views/Sidebar/LoadURLs.h"
#include "Views/Shared/SidebarHeader.h"
#include "Views/Sidebar/SidebarView.h"
#include "Views/Sidebar/SidebarViews.h"
#include "Workspace/WindowServices.h"
#include "support/EventLoop.h"
#include "Views/SidebarFixture.h"

namespace {

using TestSupport::flushEvents;

TEST(SidebarHeader, TitleInCapitalsAtTheLeftAndButtonsAtTheRight)
{
    for (const char *title : {"Lista de funciones", "Explorador", "straße"}) {
        SidebarHeader header(QString::fromUtf8(title));
        header.resize(260, 60);
        header.show();
        EXPECT_EQ(header.height(), SidebarHeader::rowHeight) << "fixed height, buttons or not";
        EXPECT_EQ(header.titleLabel()->text(), QString::fromUtf8(title).toUpper());
        EXPECT_EQ(header.titleLabel()->textFormat(), Qt::PlainText);
        EXPECT_EQ(header.titleLabel()->x(), SidebarHeader::sideInset);
    }
    EXPECT_EQ(SidebarHeader(QStringLiteral("Lista de funciones")).titleLabel()->text(), QStringLiteral("LISTA DE FUNCIONES"));
    EXPECT_EQ(SidebarHeader(QStringLiteral("straße")).titleLabel()->text(), QStringLiteral("STRASSE"));

    SidebarHeader header(QStringLiteral("<b>Explorador</b>"));
    int clicks = 0;
    QToolButton *first = header.addButton(QStringLiteral("doc.badge.plus"), QStringLiteral("Nuevo archivo"), [&] { ++clicks; });
    QToolButton *last = header.addButton(QStringLiteral("arrow.clockwise"), QStringLiteral("Actualizar"), {});
    header.resize(260, 30);
    header.show();
    flushEvents();
    EXPECT_EQ(header.height(), SidebarHeader::rowHeight);
    EXPECT_EQ(first->toolTip(), QStringLiteral("Nuevo archivo"));
    EXPECT_TRUE(first->autoRaise()) << "borderless";
    EXPECT_FALSE(first->icon().isNull());
    EXPECT_EQ(last->geometry().right(), header.width() - 1 - SidebarHeader::sideInset) << "buttons end at the right inset";
    EXPECT_EQ(last->x() - first->geometry().right() - 1, SidebarHeader::spacing);
    first->click();
    last->click();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(header.buttons().size(), 2);
}

TEST(DenseRows, AtLeastTwentyPixelsWithInsetsAndTextOnOneLine)
{
    QStandardItemModel model;
    model.appendRow(new QStandardItem(QStringLiteral("row")));
    QListView list;
    denseList(&list);
    DenseRowDelegate delegate;
    list.setItemDelegate(&delegate);
    list.setModel(&model);
    EXPECT_EQ(list.frameShape(), QFrame::NoFrame);
    EXPECT_FALSE(list.viewport()->autoFillBackground()) << "the sidebar's background shows through";

    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 200, 5);
    option.font = QFont();
    option.font.setPixelSize(6);
    option.fontMetrics = QFontMetrics(option.font);
    EXPECT_EQ(delegate.sizeHint(option, model.index(0, 0)).height(), DenseRowDelegate::minRowHeight);
    EXPECT_EQ(DenseRowDelegate::contentRect(QRect(0, 0, 100, 20)), QRect(6, 1, 100 - 14, 18));

    const QFontMetrics metrics{QFont()};
    struct Case {
        QString text;
        QString shown; // empty: only checked to be one elided line
    } cases[] = {
        {QStringLiteral("a\nb\tc"), QStringLiteral("a\u240Ab\u2409c")},
        {QStringLiteral("c\u2028d"), QStringLiteral("c<U+2028>d")},
        {QStringLiteral("<b>x</b>"), QStringLiteral("<b>x</b>")},
        {QString(100000, QLatin1Char('w')), {}},
        {QString(199, QLatin1Char('a')) + QString::fromUtf8("😀😀😀"), {}},
    };
    for (const Case &c : cases) {
        const QString shown = DenseRowDelegate::oneLine(c.text, metrics, 120);
        if (!c.shown.isEmpty()) {
            EXPECT_EQ(shown, c.shown);
        }
        EXPECT_FALSE(shown.contains(QLatin1Char('\n')));
        EXPECT_LE(metrics.horizontalAdvance(shown), 120);
    }
    // A path thousands of units long keeps what its elision shows: its end (the file's name),
    // or both ends.
    const QString deep = QStringLiteral("/srv/") + QString(3950, QLatin1Char('d')) + QStringLiteral("/fin.txt");
    EXPECT_TRUE(DenseRowDelegate::oneLine(deep, metrics, 300, Qt::ElideLeft).endsWith(QStringLiteral("/fin.txt")));
    const QString middle = DenseRowDelegate::oneLine(deep, metrics, 300, Qt::ElideMiddle);
    EXPECT_TRUE(middle.startsWith(QStringLiteral("/srv/")) && middle.endsWith(QStringLiteral("/fin.txt")))
        << middle.toStdString();
}

TEST(LoadURLs, LocalFilesOnceOnTheNextTurn)
{
    struct Case {
        QList<QUrl> urls;
        QStringList expected;
    } cases[] = {
        {{}, {}},
        {{QUrl::fromLocalFile("/tmp/a b.txt"), QUrl("https://example.org/x"), QUrl::fromLocalFile("/tmp/c")},
         {"/tmp/a b.txt", "/tmp/c"}},
        {{QUrl("file://otherhost/etc/passwd"), QUrl("file://localhost/tmp/d")}, {"/tmp/d"}},
    };
    for (const Case &c : cases) {
        auto data = std::make_unique<QMimeData>();
        if (!c.urls.isEmpty())
            data->setUrls(c.urls);
        int calls = 0;
        QStringList got;
        loadURLs(*data, [&](const QStringList &paths) {
            ++calls;
            got = paths;
        });
        data.reset(); // the drop's data goes when the drop returns
        EXPECT_EQ(calls, 0) << "never inside the drop";
        flushEvents();
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(got, c.expected);
    }
    QMimeData text;
    text.setText(QStringLiteral("/tmp/not-a-url"));
    EXPECT_TRUE(localPaths(text).isEmpty());
}

TEST(SidebarView, NewPanelPerViewFromTheRegisteredFactory)
{
    QTemporaryDir dir;
    UserDefaults store(dir.filePath("d.conf"));
    Preferences prefs(store);
    Workspace ws(store, prefs);
    WindowServices services;
    int made = 0;
    SidebarView::setPanelFactory(SidebarMode::search, [&](Workspace &w, WindowServices &s) {
        EXPECT_EQ(&w, &ws);
        EXPECT_EQ(&s, &services);
        ++made;
        return new QLabel(QStringLiteral("search"));
    });
    QWidget *firstPanel = nullptr;
    {
        SidebarView view(ws, services, SidebarMode::search);
        EXPECT_EQ(view.mode(), SidebarMode::search);
        firstPanel = view.panel();
        ASSERT_NE(firstPanel, nullptr);
        EXPECT_EQ(firstPanel->parent(), &view);
    }
    SidebarView again(ws, services, SidebarMode::search);
    EXPECT_EQ(made, 2) << "a fresh panel each time the mode is shown";
    SidebarView::setPanelFactory(SidebarMode::search, {});
    SidebarView none(ws, services, SidebarMode::search);
    EXPECT_EQ(none.panel(), nullptr);
}

}

namespace {

using SidebarTesting::SidebarFixture;

class SidebarInstall : public SidebarFixture
{
};

TEST_F(SidebarInstall, TreeFollowsTheProjectFoldersUnderAnySidebar)
{
    QObject life;
    SidebarViews::install(services, *ws, *explorer, &life);
    ASSERT_TRUE(services.makeSidebar);
    std::unique_ptr<QWidget> sidebar(services.makeSidebar(*ws, SidebarMode::git));
    EXPECT_EQ(qobject_cast<SidebarView *>(sidebar.get())->mode(), SidebarMode::git);

    mkdir("a");
    mkdir("b");
    ws->setSidebarMode(SidebarMode::search);
    ws->setProjectFolders({path("a"), path("b")});
    ASSERT_EQ(explorer->roots().size(), 2u) << "changed while another sidebar shows";
    ws->removeProjectFolder(path("a"));
    EXPECT_EQ(ws->sidebarMode(), SidebarMode::search);
    ASSERT_EQ(explorer->roots().size(), 1u);
    EXPECT_EQ(explorer->roots()[0]->path(), path("b"));
    EXPECT_EQ(explorer->watchedFolders(), QStringList{path("b")});
}

}

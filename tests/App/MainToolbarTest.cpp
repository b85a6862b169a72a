#include <gtest/gtest.h>

#include <QAction>
#include <QMainWindow>
#include <QToolBar>

#include "App/CommandTesting.h"
#include "App/MainToolbar.h"
#include "App/ToolbarCustomizer.h"
#include "Platform/Beep.h"

using namespace CommandTesting;

class MainToolbarTest : public CommandFixture
{
protected:
    MainToolbarTest() : toolbar(registry, store) {}

    // The toolbar's entries as identifiers, spaces included.
    QStringList shown() const
    {
        QStringList ids;
        for (QAction *a : toolbar.toolBar()->actions()) {
            if (QWidget *w = toolbar.toolBar()->widgetForAction(a); w && !a->data().isValid())
                ids << w->objectName();
            else
                ids << a->data().toString();
        }
        return ids;
    }

    QMainWindow mainWindow;
    MainToolbar toolbar;
};

TEST_F(MainToolbarTest, DefaultArrangementWithItsSpaces)
{
    QToolBar *bar = toolbar.install(&mainWindow);
    EXPECT_EQ(bar->objectName(), "ZudeZARToolbar");
    EXPECT_EQ(bar->toolButtonStyle(), Qt::ToolButtonIconOnly);
    EXPECT_EQ(shown(), (QStringList{"new", "open", "save", "saveAll", "space", "find", "replace", "format", "wrap",
                                    "invisibles", "flexibleSpace", "split", "preview", "run", "browser", "space",
                                    "macroRec", "macroPlay", "space", "servers", "terminal", "palette"}));
    EXPECT_EQ(toolbar.allowedItems().size(), 20);
    EXPECT_EQ(toolbar.allowedItems().mid(18), (QStringList{"space", "flexibleSpace"}));
    for (QAction *a : bar->actions()) {
        if (a->data().isValid()) {
            EXPECT_FALSE(a->icon().isNull()) << a->data().toString().toStdString();
            EXPECT_TRUE(a->shortcut().isEmpty());
        }
    }
    const QWidget *flexible = bar->findChild<QWidget *>("flexibleSpace");
    ASSERT_NE(flexible, nullptr);
    EXPECT_EQ(flexible->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
}

TEST_F(MainToolbarTest, TooltipsNameTheShortcut)
{
    const struct {
        const char *id, *tip;
    } cases[] = {{"save", "Guardar  (Ctrl+S)"},   {"terminal", "Terminal  (Meta+`)"},
                 {"macroRec", "Grabar macro  (Meta+Shift+R)"}, {"format", "Formatear  (Alt+Shift+F)"},
                 {"servers", "Servidores  (Meta+Ctrl+K)"}};
    for (const auto &c : cases)
        EXPECT_EQ(toolbar.toolTip(*toolbar.item(c.id)).toStdString(), c.tip);
    // A command without shortcut: the label alone.
    MainToolbar::Item bare{"x", "text.sortAsc", "eye", "Ordenar"};
    EXPECT_EQ(toolbar.toolTip(bare), "Ordenar");
}

TEST_F(MainToolbarTest, AButtonRunsItsCommandOnlyWhenEnabled)
{
    toolbar.install(&mainWindow);
    services.actions["tools.run"] = [&] { ran << "tools.run"; };
    const int beeps = Beep::count();
    toolbar.run("run");
    EXPECT_TRUE(ran.isEmpty());
    EXPECT_EQ(Beep::count(), beeps + 1) << "no document";
    toolbar.run("nada");
    EXPECT_EQ(Beep::count(), beeps + 2) << "unknown item";

    documentWithEditor("a.py");
    for (QAction *a : toolbar.toolBar()->actions())
        if (a->data() == "run")
            a->trigger();
    EXPECT_EQ(ran, QStringList{"tools.run"});
    EXPECT_EQ(Beep::count(), beeps + 2);
}

TEST_F(MainToolbarTest, TheArrangementIsStoredAndComesBack)
{
    toolbar.install(&mainWindow);
    toolbar.setArrangement({"palette", "space", "nada", "save", "palette", "flexibleSpace", "space", "run"});
    EXPECT_EQ(shown(), (QStringList{"palette", "space", "save", "flexibleSpace", "space", "run"}));

    const struct {
        QVariant stored;
        QStringList expected;
    } cases[] = {
        {QStringList{"run", "viejo", "save"}, {"run", "save"}},  // unknown ids skipped
        {QStringList{"###", "???"}, MainToolbar::defaultArrangement()}, // nothing known: corrupt
        {QString("run"), {"run"}},
        {42, MainToolbar::defaultArrangement()},
        {QString(), {}}, // every button taken away
    };
    for (const auto &c : cases) {
        const QString file = dir.filePath("toolbar.conf");
        QFile::remove(file);
        {
            UserDefaults written(file);
            written.set(MainToolbar::storeKey, c.stored);
        }
        UserDefaults reread(file); // as the next start reads it
        MainToolbar next(registry, reread);
        QMainWindow window;
        next.install(&window);
        EXPECT_EQ(next.arrangement(), c.expected) << c.stored.toString().toStdString();
    }

    // The choice survives a new toolbar over the same store, also an empty one.
    MainToolbar again(registry, store);
    EXPECT_EQ(again.storedArrangement(), (QStringList{"palette", "space", "save", "flexibleSpace", "space", "run"}));
    toolbar.setArrangement({});
    EXPECT_TRUE(shown().isEmpty());
    UserDefaults reread(store.filePath());
    EXPECT_TRUE(MainToolbar(registry, reread).storedArrangement().isEmpty());
}

TEST_F(MainToolbarTest, TheCustomizerOffersAddsRemovesReordersAndRestores)
{
    std::vector<ToolbarCustomizer::Entry> offered;
    for (const QString &id : toolbar.allowedItems())
        offered.push_back({id, id});
    ToolbarCustomizer dialog(offered, {"save", "space", "run"}, MainToolbar::defaultArrangement());
    EXPECT_EQ(dialog.available().size(), 16 + 2) << "buttons not yet placed, and both spaces";
    EXPECT_FALSE(dialog.available().contains("save"));

    dialog.addAvailable(int(dialog.available().indexOf("space"))); // spaces may repeat
    dialog.addAvailable(int(dialog.available().indexOf("palette")));
    EXPECT_FALSE(dialog.available().contains("palette"));
    EXPECT_EQ(dialog.arrangement(), (QStringList{"save", "space", "run", "space", "palette"}));

    dialog.move(4, -1);
    dialog.move(0, -1); // nowhere to go
    dialog.remove(0);
    EXPECT_EQ(dialog.arrangement(), (QStringList{"space", "run", "palette", "space"}));
    EXPECT_TRUE(dialog.available().contains("save"));

    dialog.restoreDefaults();
    EXPECT_EQ(dialog.arrangement(), MainToolbar::defaultArrangement());
    EXPECT_EQ(dialog.available(), (QStringList{"space", "flexibleSpace"}));
}

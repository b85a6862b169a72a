#include <gtest/gtest.h>

#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "App/CommandTesting.h"
#include "App/MainMenu.h"
#include "App/MainToolbar.h"
#include "Editor/BaseTextView.h"
#include "Platform/Beep.h"
#include "Syntax/EditorTheme.h"
#include "Text/TextStorage.h"
#include "support/TestEnvironment.h"

using namespace CommandTesting;

namespace {

struct Item {
    QString path;
    QAction *action;
};

// A menu's title without its mnemonic's "&".
QString titleOf(const QMenu *menu)
{
    return QString(menu->title()).remove(QLatin1Char('&'));
}

// Every action of the bar with the path of menus above it ("Edición > Selección").
void collect(QMenu *menu, const QString &path, std::vector<Item> &out)
{
    for (QAction *a : menu->actions()) {
        if (a->menu())
            collect(a->menu(), path + " > " + titleOf(a->menu()), out);
        else if (!a->isSeparator())
            out.push_back({path, a});
    }
}

QStringList titles(QMenu *menu)
{
    QStringList out;
    for (QAction *a : menu->actions())
        out << (a->isSeparator() ? QStringLiteral("—") : a->text());
    return out;
}

// The bar written out in the notation of tests/data/App/menus.txt.
void render(QMenu *menu, const QString &path, QStringList &out)
{
    out << "[" + path + "]";
    std::vector<QMenu *> below;
    for (QAction *a : menu->actions()) {
        if (a->isSeparator())
            out << "—";
        else if (a->menu()) {
            out << "> " + titleOf(a->menu());
            if (!a->menu()->isEmpty())
                below.push_back(a->menu());
        } else if (a->data().typeId() == QMetaType::QString)
            out << a->data().toString();
        else
            out << a->text();
    }
    for (QMenu *m : below)
        render(m, path + " > " + titleOf(m), out);
}

QStringList fixtureLines(const char *name)
{
    QFile file(QStringLiteral(ZUDEZAR_TEST_DATA "/App/") + name);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList out;
    for (const QString &line : QString::fromUtf8(file.readAll()).split('\n'))
        if (!line.isEmpty() && !line.startsWith('#'))
            out << line;
    return out;
}

} // namespace

class MainMenuTest : public CommandFixture
{
protected:
    MainMenuTest() : menu(registry)
    {
        menu.build(mainWindow.menuBar());
    }
    QMenu *topMenu(const QString &title) const
    {
        for (QAction *a : mainWindow.menuBar()->actions())
            if (a->menu() && titleOf(a->menu()) == title)
                return a->menu();
        return nullptr;
    }
    std::vector<Item> items() const
    {
        std::vector<Item> out;
        for (QAction *a : mainWindow.menuBar()->actions())
            collect(a->menu(), titleOf(a->menu()), out);
        return out;
    }
    static void open(QMenu *m) { Q_EMIT m->aboutToShow(); }
    static void close(QMenu *m) { Q_EMIT m->aboutToHide(); }

    QMainWindow mainWindow;
    MainMenu menu;
};

// Each menu of the bar opens with Alt and a letter of its title, its own, and none takes a
// command's Alt chord; "Ocultar ZudeZAR" keeps its row but no letter chord.
TEST_F(MainMenuTest, MenusHaveTheirOwnMnemonicsAndNoLetterHidesTheWindow)
{
    QSet<QChar> seen;
    for (QAction *a : mainWindow.menuBar()->actions()) {
        const QString text = a->text();
        SCOPED_TRACE(text.toStdString());
        const qsizetype amp = text.indexOf('&');
        ASSERT_GE(amp, 0);
        ASSERT_LT(amp + 1, text.size());
        const QChar letter = text.at(amp + 1).toLower();
        EXPECT_TRUE(letter.isLetter());
        EXPECT_FALSE(seen.contains(letter));
        seen.insert(letter);
        for (const AppCommand &c : registry.all()) {
            if (c.mods == KeyEquivalent::option) {
                EXPECT_NE(c.key, QString(letter)) << c.id.toStdString();
            }
        }
    }
    EXPECT_EQ(seen.size(), 12);

    QSet<QChar> taken{'a'};
    EXPECT_EQ(MainMenu::withMnemonic("Archivo", taken), "A&rchivo");
    EXPECT_EQ(MainMenu::withMnemonic("R & D", taken), "R && &D");
    EXPECT_EQ(MainMenu::withMnemonic("Ñandú", taken), "Ña&ndú");
    EXPECT_EQ(MainMenu::withMnemonic("rad", taken), "rad") << "every letter taken";

    QMenu *app = topMenu("ZudeZAR");
    ASSERT_NE(app, nullptr);
    const QList<QAction *> items = app->actions();
    const auto hide = std::find_if(items.begin(), items.end(), [](QAction *a) { return a->text() == "Ocultar ZudeZAR"; });
    ASSERT_NE(hide, items.end());
    EXPECT_TRUE((*hide)->shortcuts().isEmpty());
}

TEST_F(MainMenuTest, TheBarHoldsEveryCommandInItsPlace)
{
    QStringList built;
    for (QAction *a : mainWindow.menuBar()->actions())
        render(a->menu(), titleOf(a->menu()), built);
    const QStringList want = fixtureLines("menus.txt");
    ASSERT_FALSE(want.isEmpty());
    for (int i = 0; i < std::max(built.size(), want.size()); ++i)
        ASSERT_EQ(built.value(i).toStdString(), want.value(i).toStdString()) << "line " << i;

    // Each command where the command list places it, with its binding and check mark.
    std::map<QString, QStringList> places;
    int commandItems = 0;
    for (const Item &item : items()) {
        const AppCommand *c = registry.find(item.action->data().toString());
        if (!c)
            continue;
        ++commandItems;
        SCOPED_TRACE(c->id.toStdString());
        const bool second = places.count(c->id) > 0;
        places[c->id] << item.path;
        EXPECT_EQ(item.action->isCheckable(), bool(c->checked));
        if (second) {
            EXPECT_TRUE(item.action->shortcut().isEmpty()) << "one key, one binding";
            EXPECT_EQ(item.action->text().toStdString(), (c->title + "\t" + c->shortcutLabel()).toStdString());
        } else {
            EXPECT_EQ(item.action->shortcuts(), c->shortcuts());
            EXPECT_EQ(item.action->text().toStdString(), c->title.toStdString());
        }
    }
    EXPECT_EQ(commandItems, 178);
    for (const ListedCommand &row : listedCommands())
        EXPECT_EQ(places[row.id].join(" | ").toStdString(), row.menu.toStdString()) << row.id.toStdString();

    EXPECT_EQ(topMenu("Ver")->actions().last()->shortcut(), QKeySequence("Meta+Ctrl+F"));
}

TEST_F(MainMenuTest, AMissingCommandGivesADisabledQuestionItem)
{
    QMenu extra;
    menu.addCommands(&extra, {"file.new", "", "nada.esto"});
    ASSERT_EQ(extra.actions().size(), 3);
    EXPECT_EQ(extra.actions()[2]->text(), "¿nada.esto?");
    EXPECT_FALSE(extra.actions()[2]->isEnabled());
    EXPECT_TRUE(extra.actions()[2]->shortcut().isEmpty());
}

TEST_F(MainMenuTest, OpeningAMenuShowsTheRulesAndClosingItLetsEveryShortcutThrough)
{
    fillEveryHook();
    QMenu *file = topMenu("Archivo");
    QMenu *view = topMenu("Ver");

    open(file);
    EXPECT_TRUE(menu.commandAction("file.new")->isEnabled());
    EXPECT_FALSE(menu.commandAction("file.save")->isEnabled());
    EXPECT_FALSE(menu.commandAction("file.rename")->isEnabled());
    close(file);
    for (QAction *a : file->actions()) {
        if (!a->isSeparator() && !a->menu()) {
            EXPECT_TRUE(a->isEnabled()) << a->text().toStdString();
        }
    }

    open(view);
    EXPECT_FALSE(menu.commandAction("view.wrap")->isChecked());
    close(view);
    prefs.set_wordWrap(true);
    open(view);
    EXPECT_TRUE(menu.commandAction("view.wrap")->isChecked());
    close(view);

    // A trigger asks the rule again.
    ran.clear();
    menu.commandAction("tools.stats")->trigger();
    EXPECT_TRUE(ran.isEmpty());
    documentWithEditor("a.txt");
    menu.commandAction("tools.stats")->trigger();
    EXPECT_EQ(ran, QStringList{"tools.stats"});

    // Choosing "find.inFiles" in either menu runs the same command.
    calls.clear();
    for (const Item &item : items())
        if (item.action->data().toString() == "find.inFiles")
            item.action->trigger();
    EXPECT_EQ(ws->sidebarMode(), SidebarMode::search);
}

TEST_F(MainMenuTest, HelpOpensThePaletteInCommandMode)
{
    QAction *help = topMenu("Ayuda")->actions().first();
    open(topMenu("Ayuda"));
    EXPECT_FALSE(help->isEnabled()) << "no palette yet";
    fillEveryHook();
    open(topMenu("Ayuda"));
    ASSERT_TRUE(help->isEnabled());
    ws->setPaletteMode(PaletteMode::files);
    help->trigger();
    EXPECT_EQ(ws->paletteMode(), PaletteMode::commands);
    EXPECT_TRUE(ws->showCommandPalette());
}

TEST_F(MainMenuTest, RecentFilesAndClearingTheList)
{
    const QString home = QDir::homePath();
    for (const QString &p : {dir.filePath("c.txt"), home + "/notas/b.md", dir.filePath("a.php")})
        ws->noteRecent(p);
    menu.refill(menu.recentMenu());
    EXPECT_EQ(titles(menu.recentMenu()),
              (QStringList{dir.filePath("a.php"), "~/notas/b.md", dir.filePath("c.txt"), "—", "Borrar la lista"}));
    EXPECT_FALSE(menu.recentMenu()->actions()[0]->icon().isNull());

    menu.recentMenu()->actions().last()->trigger();
    EXPECT_TRUE(ws->recentFiles().isEmpty());
    EXPECT_TRUE(store.stringList("recentFiles").isEmpty());
    menu.refill(menu.recentMenu());
    EXPECT_EQ(titles(menu.recentMenu()), QStringList{"Nada todavía"});
    EXPECT_FALSE(menu.recentMenu()->actions()[0]->isEnabled());
}

TEST_F(MainMenuTest, LanguagesSortedWithoutRegardToCaseAndTheDocumentsMarked)
{
    menu.refill(menu.languageMenu());
    QStringList names;
    for (QAction *a : menu.languageMenu()->actions()) {
        names << a->text();
        EXPECT_FALSE(a->isChecked());
        EXPECT_FALSE(a->isEnabled()) << "no document";
    }
    EXPECT_EQ(names.size(), int(Languages::all().size()));
    QStringList sorted = names;
    std::stable_sort(sorted.begin(), sorted.end(), [](const QString &a, const QString &b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    EXPECT_EQ(names, sorted);

    auto doc = documentWithEditor("x.py");
    doc->setLanguage(Languages::python());
    menu.refill(menu.languageMenu());
    QStringList marked;
    for (QAction *a : menu.languageMenu()->actions())
        if (a->isChecked())
            marked << a->data().toString();
    EXPECT_EQ(marked, QStringList{"python"});

    for (QAction *a : menu.languageMenu()->actions())
        if (a->data().toString() == "php")
            a->trigger();
    EXPECT_EQ(doc->language().id, "php");
}

TEST_F(MainMenuTest, EncodingsLineEndingsAndIndentation)
{
    menu.refill(menu.encodingMenu());
    QStringList top = titles(menu.encodingMenu());
    EXPECT_EQ(top, (QStringList{"Actual: —", "—", "Convertir a…", "Volver a abrir con…"}));

    auto doc = documentWithEditor("a.txt");
    doc->setIndentWidth(4);
    doc->setIndentWithTabs(false);
    menu.refill(menu.encodingMenu());
    const auto actions = menu.encodingMenu()->actions();
    EXPECT_EQ(actions[0]->text(), "Actual: " + TextEncodingOption::utf8().name);
    EXPECT_FALSE(actions[0]->isEnabled());
    QMenu *convert = actions[2]->menu();
    QMenu *reopen = actions[3]->menu();
    ASSERT_TRUE(convert && reopen);
    for (QMenu *list : {convert, reopen}) {
        // Each group opens with a disabled header; later groups follow a separator.
        int group = 0;
        const auto items = list->actions();
        for (int i = 0; i < items.size(); ++i) {
            if (items[i]->isSeparator()) {
                ASSERT_LT(i + 1, items.size());
                EXPECT_FALSE(items[i + 1]->isEnabled());
                EXPECT_EQ(items[i + 1]->text(), TextEncodingOption::groups()[++group].name);
            }
        }
        EXPECT_EQ(items[0]->text(), TextEncodingOption::groups()[0].name);
        EXPECT_EQ(group + 1, TextEncodingOption::groups().size());
    }
    QStringList convertMarks, reopenMarks;
    for (QAction *a : convert->actions())
        if (a->isChecked())
            convertMarks << a->data().toString();
    for (QAction *a : reopen->actions())
        if (a->isChecked())
            reopenMarks << a->data().toString();
    EXPECT_EQ(convertMarks, QStringList{"utf-8"});
    EXPECT_TRUE(reopenMarks.isEmpty());

    menu.refill(menu.eolMenu());
    EXPECT_EQ(titles(menu.eolMenu()), (QStringList{"Unix / macOS (LF)", "Windows (CRLF)", "Mac clásico (CR)"}));
    EXPECT_TRUE(menu.eolMenu()->actions()[0]->isChecked());
    menu.eolMenu()->actions()[1]->trigger();
    EXPECT_EQ(doc->lineEnding(), LineEnding::crlf);

    menu.refill(menu.indentMenu());
    EXPECT_EQ(titles(menu.indentMenu()),
              (QStringList{"Usar tabulaciones", "—", "2 espacios", "3 espacios", "4 espacios", "8 espacios"}));
    const auto marks = [&] {
        QStringList out;
        for (QAction *a : menu.indentMenu()->actions())
            if (a->isChecked())
                out << a->text();
        return out;
    };
    EXPECT_EQ(marks(), QStringList{"4 espacios"});
    menu.indentMenu()->actions()[0]->trigger();
    EXPECT_TRUE(doc->indentWithTabs());
    menu.refill(menu.indentMenu());
    EXPECT_EQ(marks(), QStringList{"Usar tabulaciones"});
    menu.indentMenu()->actions()[2]->trigger();
    EXPECT_FALSE(doc->indentWithTabs());
    EXPECT_EQ(doc->indentWidth(), 2);
}

TEST_F(MainMenuTest, ThemesOfTheEffectiveKindAndTheHint)
{
    prefs.set_appearance(AppearanceMode::dark);
    menu.refill(menu.themeMenu());
    const auto actions = menu.themeMenu()->actions();
    ASSERT_GE(actions.size(), 3);
    EXPECT_EQ(actions.last()->text(), "Temas claros (en Ajustes)");
    EXPECT_FALSE(actions.last()->isEnabled());
    EXPECT_TRUE(actions[actions.size() - 2]->isSeparator());
    int checked = 0;
    QString other;
    for (int i = 0; i < actions.size() - 2; ++i) {
        const EditorTheme &t = EditorTheme::byID(actions[i]->data().toString());
        EXPECT_TRUE(t.isDark) << t.id.toStdString();
        checked += actions[i]->isChecked();
        if (!actions[i]->isChecked())
            other = t.id;
    }
    EXPECT_EQ(checked, 1);
    ASSERT_FALSE(other.isEmpty());
    for (QAction *a : actions)
        if (a->data().toString() == other)
            a->trigger();
    EXPECT_EQ(prefs.darkTheme(), other);
    EXPECT_EQ(store.string("darkTheme"), other);

    prefs.set_appearance(AppearanceMode::light);
    menu.refill(menu.themeMenu());
    EXPECT_EQ(menu.themeMenu()->actions().last()->text(), "Temas oscuros (en Ajustes)");
}

TEST_F(MainMenuTest, SavedMacrosAndSites)
{
    menu.refill(menu.macrosMenu());
    EXPECT_EQ(titles(menu.macrosMenu()), QStringList{"No hay macros guardadas"});
    menu.refill(menu.sitesMenu());
    EXPECT_EQ(titles(menu.sitesMenu()), QStringList{"Todavía no hay servidores"});

    fillEveryHook();
    const QUuid first = QUuid::createUuid(), second = QUuid::createUuid();
    savedMacros = {{first, "Comas"}, {second, "Comas"}};
    documentWithEditor("a.txt");
    menu.refill(menu.macrosMenu());
    EXPECT_EQ(titles(menu.macrosMenu()), (QStringList{"Comas", "Comas", "—", "Eliminar la última macro guardada"}));
    menu.macrosMenu()->actions()[1]->trigger();
    EXPECT_EQ(calls, QStringList{"playSaved " + second.toString()});
    menu.macrosMenu()->actions().last()->trigger();
    ASSERT_EQ(savedMacros.size(), 1u);
    EXPECT_EQ(savedMacros[0].id, first);
    savedMacros.clear();
    menu.refill(menu.macrosMenu());
    menu.refill(menu.macrosMenu());
    calls.clear();
    // Deleting with an empty list still writes the file.
    auto &drop = services.macros.deleteLastSaved;
    drop();
    EXPECT_EQ(calls, QStringList{"persist"});

    struct Sites : RemoteStatusSource {
        std::vector<RemoteSiteSummary> list;
        QSet<QUuid> on;
        std::vector<RemoteSiteSummary> sites() const override { return list; }
        QSet<QUuid> connected() const override { return on; }
    } sites;
    const RemoteSiteSummary zeta{QUuid::createUuid(), "zeta", "sftp://ana@zeta.example"};
    const RemoteSiteSummary alfa{QUuid::createUuid(), "Alfa", "ftp://alfa.example"};
    sites.list = {zeta, alfa};
    sites.on = {zeta.id};
    window.remote = &sites;
    menu.refill(menu.sitesMenu());
    EXPECT_EQ(titles(menu.sitesMenu()),
              (QStringList{"\u2068Alfa\u2069  —  \u2068ftp://alfa.example\u2069",
                           "\u2068zeta\u2069  —  \u2068sftp://ana@zeta.example\u2069"}));
    EXPECT_FALSE(menu.sitesMenu()->actions()[0]->isChecked());
    EXPECT_TRUE(menu.sitesMenu()->actions()[1]->isChecked());
    calls.clear();
    menu.sitesMenu()->actions()[1]->trigger();
    EXPECT_TRUE(calls.isEmpty()) << "the menu returns before the site opens";
    TestSupport::flushEvents();
    EXPECT_EQ(calls, QStringList{"openSite " + zeta.id.toString()});
    window.remote = &RemoteStatusSource::inert();
}

TEST_F(MainMenuTest, WithNoDocumentEveryDocumentAndEditorRowIsDisabled)
{
    fillEveryHook();
    // Open every menu, submenus included, as the user would.
    std::function<void(QMenu *)> openAll = [&](QMenu *m) {
        open(m);
        for (QAction *a : m->actions())
            if (a->menu())
                openAll(a->menu());
    };
    for (QAction *a : mainWindow.menuBar()->actions())
        openAll(a->menu());
    int checked = 0;
    for (const ListedCommand &row : listedCommands()) {
        if (row.rule != "document" && row.rule != "editor")
            continue;
        ++checked;
        for (const Item &item : items()) {
            if (item.action->data().toString() == row.id) {
                EXPECT_FALSE(item.action->isEnabled()) << row.id.toStdString();
            }
        }
    }
    EXPECT_GT(checked, 100);
    EXPECT_TRUE(menu.commandAction("file.new")->isEnabled());

    // The toolbar's buttons of those commands beep.
    MainToolbar toolbar(registry, store);
    for (const MainToolbar::Item &button : toolbar.items()) {
        const auto rows = listedCommands();
        const auto row = std::find_if(rows.begin(), rows.end(), [&](const ListedCommand &r) { return r.id == button.command; });
        ASSERT_NE(row, rows.end());
        if (row->rule != "document" && row->rule != "editor")
            continue;
        const int beeps = Beep::count();
        toolbar.run(button.id);
        EXPECT_EQ(Beep::count(), beeps + 1) << button.id.toStdString();
    }
}

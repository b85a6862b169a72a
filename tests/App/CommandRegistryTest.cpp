/*
 * Checks the command table row by row against the listed commands, then the conversion of keys and
 * modifiers into Linux key sequences, and last when commands are enabled. Expected rows come from
 * listedCommands(), and parseSpecShortcut() turns their printed shortcuts into the key and
 * modifier values that the registry and KeyEquivalent use. The enabling tests change the fixture's
 * workspace, services and window step by step and ask the registry again after each change. Their
 * steps build on one another, so the order inside a test matters.
 */
#include <gtest/gtest.h>

#include <QKeySequence>
#include <QSet>

#include "App/CommandTesting.h"
#include "Platform/KeyEquivalent.h"

using namespace CommandTesting;
namespace Key = KeyEquivalent::Key;

namespace {

// A shortcut written with the macOS glyphs, as the product's command list prints it.
struct SpecShortcut {
    // Holds the key as KeyEquivalent spells it: a lower-case character or one of the Key
    // constants, never the printed glyph.
    QString key;
    unsigned mods = 0;
};

// Reads modifier glyphs from the left, in whatever order they come, until the first character that
// is not one; all that follows is the key. "⌥⌘↩" gives option and command, then "↩", which becomes
// Key::returnKey. A label without modifiers, such as "F2", leaves mods at 0.
SpecShortcut parseSpecShortcut(const QString &label)
{
    SpecShortcut s;
    int i = 0;
    for (; i < label.size(); ++i) {
        const QChar g = label.at(i);
        if (g == u'⌃')
            s.mods |= KeyEquivalent::control;
        else if (g == u'⌥')
            s.mods |= KeyEquivalent::option;
        else if (g == u'⇧')
            s.mods |= KeyEquivalent::shift;
        else if (g == u'⌘')
            s.mods |= KeyEquivalent::command;
        else
            break;
    }
    const QString rest = label.mid(i);
    // Keys without a character of their own need this table. Everything else falls back to its
    // lower-case form: "T" becomes "t", while a symbol such as "}" stays as it is. A new special
    // key in the list needs an entry here, or its glyph would be compared as the key itself.
    static const QHash<QString, QString> named = {{"↑", Key::up},   {"↓", Key::down},       {"⎋", Key::escape},
                                                  {"↩", Key::returnKey}, {"F2", Key::f2}, {"F12", Key::f12}};
    s.key = named.value(rest, rest.toLower());
    return s;
}

} // namespace

class CommandRegistryTest : public CommandFixture
{
};

namespace {
// Stands for a repository when rootPath is set and for none while it is empty. The tests change
// rootPath after handing the object over, so the next query sees the new answer.
struct FakeGit : GitStatusSource {
    std::optional<QString> rootPath;
    std::optional<QString> root() const override { return rootPath; }
};
}

TEST_F(CommandRegistryTest, TableMatchesTheProductsCommandList)
{
    const auto listed = listedCommands();
    // listedCommands() returns an empty list when its file can't be opened and drops malformed
    // lines, so the count is settled first. Both size checks are assertions because the loop below
    // indexes the two lists with the same i.
    ASSERT_EQ(listed.size(), 177u) << "fixture unreadable";
    const auto &all = registry.all();
    ASSERT_EQ(all.size(), listed.size());

    QStringList categories;
    int shortcuts = 0;
    for (size_t i = 0; i < all.size(); ++i) {
        const AppCommand &c = all[i];
        const ListedCommand &want = listed[i];
        SCOPED_TRACE(QString("row %1 %2").arg(want.position).arg(want.id).toStdString());
        EXPECT_EQ(c.id, want.id);
        EXPECT_EQ(c.title, want.title);
        EXPECT_EQ(c.category, want.category);
        EXPECT_EQ(bool(c.checked), want.checkMark);
        if (want.shortcut.isEmpty()) {
            EXPECT_TRUE(c.key.isEmpty());
            EXPECT_EQ(c.mods, unsigned(KeyEquivalent::command)) << "a command without shortcut carries the command flag";
            EXPECT_TRUE(c.shortcutLabel().isEmpty());
        } else {
            const SpecShortcut s = parseSpecShortcut(want.shortcut);
            EXPECT_EQ(c.key, s.key);
            EXPECT_EQ(c.mods, s.mods);
            EXPECT_FALSE(c.shortcut().isEmpty());
            ++shortcuts;
        }
        // Collects each category once, in order of first appearance, so the size at the end is the
        // number of distinct categories.
        if (!categories.contains(c.category))
            categories << c.category;
    }
    EXPECT_EQ(categories.size(), 19);
    // With 177 rows in all, 78 with a shortcut leave 99 that must have an empty key.
    EXPECT_EQ(shortcuts, 78);
}

TEST_F(CommandRegistryTest, LookupIsExactAndCopiesTheRecord)
{
    // An assertion, because the next line dereferences the result.
    ASSERT_TRUE(registry.command("file.new"));
    EXPECT_EQ(registry.command("file.new")->title, "Nuevo");
    // Covers a change of case, a trailing space, the empty id, a bare prefix and an unknown id:
    // lookup neither trims, folds case nor matches partially.
    for (const char *missing : {"file.New", "file.new ", "", "file", "nada.de.nada"})
        EXPECT_FALSE(registry.command(missing)) << missing;
    // command() hands out a copy, so the new title must not reach the record that find() returns
    // from the table.
    auto copy = registry.command("file.new");
    copy->title = "cambiado";
    EXPECT_EQ(registry.find("file.new")->title, "Nuevo");
}

// The printed form of every kind of key the table uses; Ctrl stands for command, Alt for
// option and Meta for control, which must never turn into Ctrl.
TEST(KeyEquivalent, SpecLabelsBecomeLinuxSequences)
{
    // The expected text has a fixed modifier order, Meta, Ctrl, Alt, Shift, whatever the order of
    // the glyphs: "⌥⇧⌘0" becomes "Ctrl+Alt+Shift+0" and "⌃⌘L" becomes "Meta+Ctrl+L".
    const struct {
        const char *spec;
        const char *linux;
    } cases[] = {
        {"⇧⌘T", "Ctrl+Shift+T"},  {"⌥⌘↩", "Ctrl+Alt+Return"}, {"⌃`", "Meta+`"},          {"⌃⇧`", "Meta+Shift+`"},
        {"⌘F2", "Ctrl+F2"},       {"F2", "F2"},                 {"⇧F2", "Shift+F2"},       {"F12", "F12"},
        {"⌥↑", "Alt+Up"},         {"⌥⌘↓", "Ctrl+Alt+Down"},     {"⌥⎋", "Alt+Esc"},         {"⌘,", "Ctrl+,"},
        {"⌘+", "Ctrl++"},         {"⌘-", "Ctrl+-"},             {"⌘0", "Ctrl+0"},          {"⌥⇧⌘0", "Ctrl+Alt+Shift+0"},
        {"⇧⌘}", "Ctrl+Shift+}"},  {"⇧⌘{", "Ctrl+Shift+{"},      {"⌘\\", "Ctrl+\\"},        {"⌥⇧⌘\\", "Ctrl+Alt+Shift+\\"},
        {"⌘/", "Ctrl+/"},         {"⌘]", "Ctrl+]"},             {"⌃J", "Meta+J"},          {"⌃⌘L", "Meta+Ctrl+L"},
        {"⌘L", "Ctrl+L"},         {"⌃⇧P", "Meta+Shift+P"},      {"⇧⌘P", "Ctrl+Shift+P"},   {"⌃⇧⌘K", "Meta+Ctrl+Shift+K"},
        {"⌥Z", "Alt+Z"},          {"⌥⇧I", "Alt+Shift+I"},
    };
    for (const auto &c : cases) {
        const SpecShortcut s = parseSpecShortcut(QString::fromUtf8(c.spec));
        // The label is compared as exact text, so modifier order and spelling count; the sequence
        // is compared as a parsed QKeySequence, so only the key combination does.
        EXPECT_EQ(KeyEquivalent::label(s.key, s.mods), c.linux) << c.spec;
        EXPECT_EQ(KeyEquivalent::sequence(s.key, s.mods), QKeySequence::fromString(c.linux, QKeySequence::PortableText))
            << c.spec;
    }
    // Shifted symbols also bind the form X11 reports (Shift spent on the symbol).
    using KeyEquivalent::sequences;
    // List equality also checks the order: the plain form comes first and the extra one second.
    // "+" is listed without Shift and gains "Ctrl+=" instead, while "\\" and "`" are not shifted
    // symbols and keep a single form.
    EXPECT_EQ(sequences("}", KeyEquivalent::command | KeyEquivalent::shift),
              (QList<QKeySequence>{QKeySequence("Ctrl+Shift+}"), QKeySequence("Ctrl+}")}));
    EXPECT_EQ(sequences("+", KeyEquivalent::command), (QList<QKeySequence>{QKeySequence("Ctrl++"), QKeySequence("Ctrl+=")}));
    EXPECT_EQ(sequences("\\", KeyEquivalent::command | KeyEquivalent::shift), QList<QKeySequence>{QKeySequence("Ctrl+Shift+\\")});
    EXPECT_EQ(sequences("`", KeyEquivalent::control | KeyEquivalent::shift), QList<QKeySequence>{QKeySequence("Meta+Shift+`")});
    // An empty key must give nothing even with modifiers set, because table rows without a
    // shortcut still carry the command flag.
    EXPECT_TRUE(KeyEquivalent::label({}, KeyEquivalent::command).isEmpty());
    EXPECT_TRUE(KeyEquivalent::sequence({}, KeyEquivalent::command | KeyEquivalent::shift).isEmpty());
    EXPECT_EQ(KeyEquivalent::label(QStringLiteral(" "), KeyEquivalent::command), "Ctrl+Space");
}

TEST_F(CommandRegistryTest, NoTwoChordsAreEqual)
{
    // The menu's standard items bind these too.
    QList<QKeySequence> chords = {QKeySequence("Ctrl+Z"), QKeySequence("Ctrl+Shift+Z"), QKeySequence("Ctrl+X"),
                                  QKeySequence("Ctrl+C"), QKeySequence("Ctrl+V"),       QKeySequence("Ctrl+A"),
                                  QKeySequence("F10"),    QKeySequence("Ctrl+Q"),       QKeySequence("Ctrl+M"),
                                  QKeySequence("Meta+Ctrl+F")};
    // shortcuts() gives every form a command binds, not just the printed one, so a clash between
    // an extra form and another command's main chord is found too.
    for (const AppCommand &c : registry.all())
        chords << c.shortcuts();
    QSet<QString> seen;
    for (const QKeySequence &k : chords) {
        // Portable text does not depend on the platform or the translation, which makes it a
        // stable key for the set.
        const QString text = k.toString(QKeySequence::PortableText);
        EXPECT_FALSE(seen.contains(text)) << text.toStdString();
        seen.insert(text);
    }
    // The sum is 95: 78 printed shortcuts, 3 extra forms, 4 chords for the tab commands and the 10
    // standard ones listed above. A duplicate would also make the set smaller than this.
    EXPECT_EQ(seen.size(), 78 + 3 + 4 + 10)
        << "three commands also bind another form of their key, the tab commands two Linux chords each";
}

// Each shared rule, in the three situations that tell them apart, with every hook filled.
TEST_F(CommandRegistryTest, SharedRulesFollowTheActiveDocumentAndEditor)
{
    // With every hook filled, a missing action can't be the reason a row is off, so only its rule
    // decides. The editor factory must be replaced before the first editor is made.
    fillEveryHook();
    useEditorViews(); // the bookmark and fold rows need the real editor
    struct Expect {
        bool always, document, editor, localFile;
    };
    const auto check = [&](const char *situation, Expect e) {
        for (const ListedCommand &row : listedCommands()) {
            std::optional<bool> want;
            if (row.rule == "always")
                want = e.always;
            else if (row.rule == "document")
                want = e.document;
            else if (row.rule == "editor")
                want = e.editor;
            else if (row.rule == "localFile")
                want = e.localFile;
            // Rows with any other rule leave want empty and are skipped here.
            if (want) {
                EXPECT_EQ(enabled(row.id), *want) << situation << ": " << row.id.toStdString();
            }
        }
    };
    check("no document", {true, false, false, false});

    auto untitled = makeDocument(DocOrigin::untitled());
    ws->add(untitled, nullptr, true); // no editor made yet
    check("untitled without editor", {true, true, false, false});

    // Asking for the view is what makes the editor; adding the document alone left the editor
    // rules off.
    ws->editorView(untitled, ws->activePane());
    check("untitled with editor", {true, true, true, false});

    documentWithEditor("a.txt");
    check("local file with editor", {true, true, true, true});
}

TEST_F(CommandRegistryTest, RowsWhoseSubsystemIsAbsentStayDisabled)
{
    documentWithEditor("a.txt");
    ws->setProjectFolders({dir.path()});
    // Nothing filled: the rows another subsystem runs are off, whatever their rule says.
    for (const char *id : {"text.sortAsc", "format.document", "tools.run", "remote.sites", "git.clone", "git.push",
                           "app.settings", "macro.record", "macro.stop", "find.next", "compare.other"})
        EXPECT_FALSE(enabled(id)) << id;
    // Rows that act on the workspace and the settings only are on.
    for (const char *id : {"file.new", "file.save", "view.wrap", "view.zoomIn", "view.split", "bookmark.clear",
                           "fold.unfoldAll", "format.detectIndent"})
        EXPECT_TRUE(enabled(id)) << id;

    int runs = 0;
    // Filled long after the registry was built, and still effective: the registry looks at the
    // hooks when it is asked, not when it is constructed.
    services.actions["tools.stats"] = [&] { ++runs; };
    EXPECT_TRUE(enabled("tools.stats"));
    run("tools.stats");
    EXPECT_EQ(runs, 1);
    window.showClone = [&] { ++runs; };
    EXPECT_TRUE(enabled("git.clone"));
    run("git.clone");
    EXPECT_EQ(runs, 2);
    // A filled action still waits for its rule: "git.push" needs a repository.
    services.actions["git.push"] = [&] { ++runs; };
    EXPECT_FALSE(enabled("git.push"));
    FakeGit git;
    git.rootPath = dir.path();
    window.git = &git;
    EXPECT_TRUE(enabled("git.push"));
    // git is a local of this test, while window belongs to the fixture and outlives it; without
    // this line window.git would be left pointing at a destroyed object.
    window.git = &GitStatusSource::inert();
}

TEST_F(CommandRegistryTest, OwnRulesOfTheLaterRows)
{
    fillEveryHook();
    // The hooks below capture these flags by reference, so setting them later in the test changes
    // what the commands see.
    bool server = false, sftp = false;
    FakeGit git;
    window.git = &git;
    window.localServerURL = [&]() -> std::optional<QUrl> {
        if (server)
            return QUrl("http://127.0.0.1:8000/");
        return std::nullopt;
    };
    services.browsingSftpSite = [&] { return sftp; };

    // Takes the ids that must be on and those that must be off in one situation; the text names
    // the situation in a failure.
    const auto expectOn = [&](std::initializer_list<const char *> on, std::initializer_list<const char *> off, const char *when) {
        for (const char *id : on)
            EXPECT_TRUE(enabled(id)) << when << ": " << id;
        for (const char *id : off)
            EXPECT_FALSE(enabled(id)) << when << ": " << id;
    };
    expectOn({"git.clone", "github.account"},
             {"git.commit", "git.push", "git.blame", "git.init", "github.publish", "github.gist", "format.jsonSort",
              "tools.phpServerStop", "remote.terminal", "remote.reload", "compare.saved", "compare.other"},
             "nothing open");

    ws->setProjectFolders({dir.path()});
    expectOn({"git.init", "github.publish"}, {"git.push", "github.open"}, "project without repository");
    // Finding a root swaps the rows: "git.init" goes off and "git.push" comes on. "git.blame" and
    // "git.diffHead" stay off because they also need a suitable document.
    git.rootPath = dir.path();
    expectOn({"git.push", "git.commit", "github.open", "github.pr"}, {"git.init", "git.blame", "git.diffHead"},
             "repository without document");

    auto remote = makeDocument(DocOrigin::remote({QUuid::createUuid(), "/www/index.php"}));
    ws->add(remote, nullptr, true);
    expectOn({"remote.reload", "compare.saved", "github.gist"}, {"git.blame", "compare.head", "remote.uploadActive"},
             "remote document");

    auto json = documentWithEditor("data.json");
    json->setLanguage(*Languages::byID("json"));
    expectOn({"format.jsonSort", "git.blame", "git.diffHead", "compare.head"}, {}, "local JSON file");
    // The file is still called data.json, so this shows that "format.jsonSort" follows the
    // document's language and not its name.
    json->setLanguage(Languages::plain());
    expectOn({}, {"format.jsonSort"}, "plain text");

    server = true;
    sftp = true;
    expectOn({"tools.phpServerStop", "remote.terminal"}, {}, "server running, SFTP site shown");

    // Moving the document makes the second pane, which "compare.other" lacked when nothing was
    // open.
    ws->moveToOtherPane();
    expectOn({"compare.other"}, {}, "two panes");
    window.git = &GitStatusSource::inert();
}

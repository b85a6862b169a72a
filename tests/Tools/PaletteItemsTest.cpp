#include <gtest/gtest.h>

#include <limits>

#include "Tools/PaletteItems.h"
#include "support/TextPieces.h"

namespace {

AppCommand command(const QString &id, const QString &title, const QString &category, bool enabled = true,
                   const QString &key = {})
{
    AppCommand c;
    c.id = id;
    c.title = title;
    c.category = category;
    c.key = key;
    c.enabled = [enabled] { return enabled; };
    return c;
}

// A symbol and its name, which a list reads from its text.
struct NamedSymbol {
    QString name;
    DocSymbol symbol;
};

NamedSymbol symbol(const QString &name, qint64 line, qint64 location, SymbolKind kind = SymbolKind::function)
{
    NamedSymbol s{name, {}};
    s.symbol.line = line;
    s.symbol.location = location;
    s.symbol.kind = kind;
    return s;
}

// The symbols with their names, one after another, as the list's text; in pieces of the given
// sizes in turn, if any.
std::shared_ptr<const DocSymbols> symbolListOf(const std::vector<NamedSymbol> &named, const std::vector<int> &pieces = {})
{
    QString text;
    std::vector<DocSymbol> entries;
    for (const NamedSymbol &n : named) {
        DocSymbol s = n.symbol;
        s.nameStart = text.size();
        s.nameLength = std::uint32_t(n.name.size());
        text += n.name;
        entries.push_back(s);
    }
    return std::make_shared<const DocSymbols>(pieces.empty() ? TextSnapshot(text) : TestSupport::inPieces(text, pieces),
                                              std::move(entries));
}

QStringList ids(const std::vector<PaletteItem> &rows)
{
    QStringList out;
    for (const PaletteItem &r : rows)
        out << r.id;
    return out;
}

std::shared_ptr<const PaletteSymbols> folded(const std::vector<NamedSymbol> &symbols)
{
    return std::make_shared<const PaletteSymbols>(symbolListOf(symbols));
}

// A workspace with one project folder, two open documents (one of them a project file), a
// few files, commands and symbols; the actions record what they were asked to do.
struct Fixture {
    std::vector<AppCommand> commands{command("file.new", "Nuevo", "Archivo", true, "n"),
                                      command("file.hidden", "Nuevo oculto", "Archivo", false),
                                      command("edit.copy", "Copiar", "Edición")};
    QStringList folders{"/p"};
    QStringList paths{"/p/src/main.cpp", "/p/src/view.cpp", "/p/docs/readme.md", "/p/mainview/a.txt"};
    PaletteSource source;
    QStringList calls;

    Fixture()
    {
        source.documents = {{QUuid("{6f1e2d3c-4b5a-6978-8a9b-0c1d2e3f4a5b}"), "notes.txt", "~/notes.txt", QString("/home/u/notes.txt")},
                            {QUuid("{00000000-0000-0000-0000-0000000000ab}"), "view.cpp", "~/p/src/view.cpp", QString("/p/src/view.cpp")}};
        source.projectFolders = folders;
        source.commands = &commands;
        source.symbols = folded({symbol("zeta", 9, 300), symbol("main", 0, 5, SymbolKind::method),
                                 symbol("mainView", 4, 120, SymbolKind::type)});
        source.fileIcon = [](const QString &name) { return "icon:" + name; };
        source.activate = [this](const QUuid &id) { calls << "activate " + id.toString(QUuid::WithoutBraces); };
        source.open = [this](const QString &path) { calls << "open " + path; };
        source.reveal = [this](qint64 location, qint64 length) { calls << QString("reveal %1 %2").arg(location).arg(length); };
        source.goToLine = [this](qint64 line) { calls << QString("line %1").arg(line); };
    }

    std::vector<PaletteItem> items(PaletteMode mode, const QString &query) const
    {
        return PaletteItems::items(mode, query, PaletteFiles(folders, paths), source);
    }
};

}

TEST(PaletteItems, PrefixesOfTheFilesModeChooseTheList)
{
    const Fixture f;
    const QString doc2 = "doc-00000000-0000-0000-0000-0000000000AB";
    struct Case {
        PaletteMode mode;
        QString query;
        QStringList expected;
    };
    const std::vector<Case> cases = {
        {PaletteMode::files, ">nue", {"file.new"}},
        {PaletteMode::files, "@zet", {"sym-300"}},
        {PaletteMode::files, ">@zet", {"sym-300"}},
        {PaletteMode::files, "@:12", {"line"}},
        {PaletteMode::files, ">:12", {"line"}},
        {PaletteMode::files, ":+7", {"line"}},
        {PaletteMode::files, ":0", {"line"}},
        {PaletteMode::files, ":-3", {"line"}},
        // Not a number: the whole text is a file query, and no file has a colon.
        {PaletteMode::files, ":", {}},
        {PaletteMode::files, ":abc", {}},
        {PaletteMode::files, ": 5", {}},
        {PaletteMode::files, ":5 ", {}},
        {PaletteMode::files, ":99999999999999999999", {}},
        // Prefixes are read before trimming; a query of spaces is an empty one.
        {PaletteMode::files, " >nue", {}},
        {PaletteMode::files, "  ", {"doc-6F1E2D3C-4B5A-6978-8A9B-0C1D2E3F4A5B", doc2, "/p/src/main.cpp", "/p/docs/readme.md", "/p/mainview/a.txt"}},
        // Other modes read no prefix: the character is part of the query.
        {PaletteMode::commands, ">nue", {}},
        {PaletteMode::commands, ":12", {}},
        {PaletteMode::symbols, "@zet", {}},
        {PaletteMode::symbols, "zet", {"sym-300"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ids(f.items(c.mode, c.query)), c.expected) << c.query.toStdString() << " in mode " << int(c.mode);
}

TEST(PaletteItems, LineNumbersReadAsSigned64BitIntegers)
{
    constexpr qint64 min = std::numeric_limits<qint64>::min();
    constexpr qint64 max = std::numeric_limits<qint64>::max();
    const std::vector<std::pair<QString, std::optional<qint64>>> cases = {
        {"12", 12}, {"+7", 7}, {"-3", -3}, {"0", 0}, {"007", 7},
        {"9223372036854775807", max}, {"-9223372036854775808", min},
        {"9223372036854775808", std::nullopt}, {"-9223372036854775809", std::nullopt},
        {"", std::nullopt}, {"+", std::nullopt}, {"-", std::nullopt}, {"1 ", std::nullopt}, {" 1", std::nullopt},
        {"1e3", std::nullopt}, {"--1", std::nullopt}, {QStringLiteral("１２"), std::nullopt}};
    for (const auto &[text, expected] : cases)
        EXPECT_EQ(PaletteItems::lineNumber(text), expected) << text.toStdString();

    const std::vector<std::pair<qint64, qint64>> lines = {{1, 0}, {12, 11}, {0, 0}, {-3, 0}, {min, 0}, {max, max - 1}};
    for (const auto &[n, index] : lines)
        EXPECT_EQ(PaletteItems::lineIndex(n), index) << n;
}

TEST(PaletteItems, RowsCarryTheirFieldsAndActions)
{
    Fixture f;
    const auto line = f.items(PaletteMode::files, ":-9223372036854775808");
    ASSERT_EQ(line.size(), 1u);
    EXPECT_EQ(line[0].title, QStringLiteral("Ir a la línea -9223372036854775808"));
    EXPECT_EQ(line[0].icon, "arrow.right.to.line");
    EXPECT_TRUE(line[0].subtitle.isEmpty());
    line[0].run();

    const auto commands = f.items(PaletteMode::commands, "nuevo");
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].title, "Nuevo");
    EXPECT_EQ(commands[0].subtitle, "Archivo");
    EXPECT_EQ(commands[0].icon, "command");
    EXPECT_EQ(commands[0].shortcut, "Ctrl+N");

    const auto files = f.items(PaletteMode::files, "readme");
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].title, "readme.md");
    EXPECT_EQ(files[0].subtitle, "docs/readme.md");
    EXPECT_EQ(files[0].icon, "icon:readme.md");
    files[0].run();

    const auto docs = f.items(PaletteMode::files, "notes");
    ASSERT_EQ(docs.size(), 1u);
    EXPECT_EQ(docs[0].id, "doc-6F1E2D3C-4B5A-6978-8A9B-0C1D2E3F4A5B");
    EXPECT_EQ(docs[0].subtitle, QStringLiteral("Abierto · ~/notes.txt"));
    EXPECT_EQ(docs[0].icon, "doc.fill");
    docs[0].run();

    const auto symbols = f.items(PaletteMode::symbols, "mainv");
    ASSERT_EQ(symbols.size(), 1u);
    EXPECT_EQ(symbols[0].subtitle, QStringLiteral("línea 5"));
    EXPECT_EQ(symbols[0].icon, "c.square");
    symbols[0].run();

    EXPECT_EQ(f.calls, QStringList({"line 0", "open /p/docs/readme.md", "activate 6f1e2d3c-4b5a-6978-8a9b-0c1d2e3f4a5b",
                                    "reveal 120 8"}));
}

TEST(PaletteItems, FilesRankOpenDocumentsAndNamesFirst)
{
    Fixture f;
    // "view": the open view.cpp at +400 and only once; mainview/a.txt matches through its
    // folder alone and so stays 200 below a file whose name matches.
    EXPECT_EQ(ids(f.items(PaletteMode::files, "view")),
              QStringList({"doc-00000000-0000-0000-0000-0000000000AB", "/p/mainview/a.txt"}));
    f.paths = {"/p/mainview/a.txt", "/p/x/mainview.txt"};
    EXPECT_EQ(ids(f.items(PaletteMode::files, "mainview")), QStringList({"/p/x/mainview.txt", "/p/mainview/a.txt"}));

    // An open document's row matches as its file would, by the path inside the project; a
    // document outside the project (a remote one among them) by its title and the path its
    // row shows.
    f.source.documents.push_back({QUuid("{00000000-0000-0000-0000-0000000000cd}"), "index.html",
                                  "Sitio:/var/www/index.html", std::nullopt});
    const struct {
        const char *query;
        QStringList rows;
    } byPath[] = {{"src/view", {"doc-00000000-0000-0000-0000-0000000000AB"}},
                  {"src/vi", {"doc-00000000-0000-0000-0000-0000000000AB"}},
                  // The project folder's name in front, as find in files shows a path.
                  {"p/src/view", {"doc-00000000-0000-0000-0000-0000000000AB"}},
                  {"P/x/mainview.txt", {"/p/x/mainview.txt"}},
                  {"p/x/main", {"/p/x/mainview.txt"}},
                  {"q/src/view", {}},
                  {"/p/src/view", {}},
                  {"u/notes", {}},
                  {"~/notes", {"doc-6F1E2D3C-4B5A-6978-8A9B-0C1D2E3F4A5B"}},
                  {"notes", {"doc-6F1E2D3C-4B5A-6978-8A9B-0C1D2E3F4A5B"}},
                  {"www/index", {"doc-00000000-0000-0000-0000-0000000000CD"}},
                  {"sitio:/var", {"doc-00000000-0000-0000-0000-0000000000CD"}},
                  {"index.html", {"doc-00000000-0000-0000-0000-0000000000CD"}},
                  {"ftp/index", {}}};
    for (const auto &c : byPath)
        EXPECT_EQ(ids(f.items(PaletteMode::files, c.query)), c.rows) << c.query;
    f.source.documents.pop_back();

    // Nested project folders list a file twice; a file outside every folder (its folder left
    // the project after the load) is titled and described by its name.
    f.folders = {"/p", "/p/src"};
    f.paths = {"/p/src/main.cpp", "/p/src/main.cpp", "/q/lib/util.cpp"};
    f.source.projectFolders = {"/p"};
    const auto rows = f.items(PaletteMode::files, "");
    EXPECT_EQ(ids(rows).mid(2), QStringList({"/p/src/main.cpp", "/q/lib/util.cpp"}));
    EXPECT_EQ(rows[2].subtitle, "src/main.cpp");
    EXPECT_EQ(rows[3].subtitle, "util.cpp");
    EXPECT_EQ(rows[3].title, "util.cpp");

    // At most 100 rows, in list order at equal scores.
    f.folders = {"/p"};
    f.paths.clear();
    for (int i = 0; i < 150; ++i)
        f.paths << QString("/p/f%1.txt").arg(i);
    const auto many = f.items(PaletteMode::files, "");
    ASSERT_EQ(many.size(), size_t(PaletteItems::maxFiles));
    EXPECT_EQ(many[0].title, "notes.txt");
    EXPECT_EQ(many[2].title, "f0.txt");
    EXPECT_EQ(many[99].title, "f97.txt");
}

TEST(PaletteItems, FoldedNamesMatchTheirOwnFolding)
{
    // A name that starts with a combining mark joins the slash before it: the name is folded
    // on its own and still earns the name bonus.
    const QStringList paths = {QStringLiteral("/p/d/\u0301x.txt"), QStringLiteral("/p/d/Café.txt")};
    const PaletteFiles files({"/p"}, paths);
    ASSERT_EQ(files.size(), 2u);
    for (const PaletteFiles::File &file : files.files()) {
        const QString name = file.path.mid(file.path.lastIndexOf('/') + 1);
        const Fuzzy::Prepared expected = Fuzzy::prepare(name);
        EXPECT_TRUE(std::ranges::equal(files.name(file), expected.clusters)) << file.path.toStdString();
    }
}

TEST(PaletteItems, CommandsAreEnabledStableAndCut)
{
    Fixture f;
    EXPECT_EQ(ids(f.items(PaletteMode::commands, "")), QStringList({"file.new", "edit.copy"}));
    // The category helps a match; the title alone is tried when it does not.
    EXPECT_EQ(ids(f.items(PaletteMode::commands, "archivo nuevo")), QStringList({"file.new"}));
    EXPECT_EQ(ids(f.items(PaletteMode::commands, "copiar")), QStringList({"edit.copy"}));

    f.commands.clear();
    for (int i = 0; i < 100; ++i)
        f.commands.push_back(command(QString("c.%1").arg(i), "Igual", "Cat", i % 10 != 3));
    const auto rows = f.items(PaletteMode::commands, "igual");
    ASSERT_EQ(rows.size(), size_t(PaletteItems::maxCommands));
    EXPECT_EQ(rows[0].id, "c.0");
    EXPECT_EQ(rows[3].id, "c.4");
    EXPECT_EQ(rows[79].id, "c.88");
}

// A name of plain ASCII is read from the text as it is compared; others are folded once, into a
// byte a character when every folded character allows it, into four otherwise. Either way, read
// alone or in a walk over the list, from a text in one piece or with names split between
// pieces, a name scores as Fuzzy::score scores the name shown (cut at 90 characters).
TEST(PaletteItems, SymbolNamesScoreAsTheNamesShown)
{
    const QStringList names{"mainView", "Ärger", "ÉTÉ", "e\u0301te", "日本語", "ΣΊΣΥΦΟΣ", "İstanbul", "a\r\nb",
                            "x" + QString(QChar(0x2026)), "", "Straße", "get_Value42", "a\rb", "A-Z.a/z 09",
                            QString(90, QLatin1Char('M')), QString(95, QLatin1Char('m')) + "Tail", "aß", "SUM12"};
    std::vector<NamedSymbol> list;
    for (const QString &name : names)
        list.push_back(symbol(name, 0, qint64(list.size())));
    for (const std::vector<int> &pieces : std::vector<std::vector<int>>{{}, {1}, {3, 2}, {7}}) {
        SCOPED_TRACE(testing::PrintToString(pieces));
        const PaletteSymbols symbols(symbolListOf(list, pieces));
        const DocSymbols &all = symbols.symbols();
        for (const QString query : {"", "a", "ä", "é", "ete", "日本", "σ", "i", "mv", "\r\n", "ss", "ß", "x…", "gv4",
                                    "a-z", "\r", "mmm…", "tail", "sum12", "m"}) {
            const Fuzzy::Prepared prepared = Fuzzy::prepare(query);
            std::vector<std::optional<qint64>> expected, alone, walked(list.size());
            for (size_t i = 0; i < list.size(); ++i) {
                expected.push_back(Fuzzy::score(prepared, Fuzzy::prepare(all.name(all[i]))));
                alone.push_back(symbols.score(prepared, i));
            }
            symbols.forEachMatch(prepared, 0, list.size(), [&](size_t index, const DocSymbol &s, qint64 score) {
                EXPECT_EQ(s, all[index]);
                walked[index] = score;
            });
            EXPECT_EQ(alone, expected) << query.toStdString();
            EXPECT_EQ(walked, expected) << query.toStdString();
        }
        // A part of the list: only its symbols.
        std::vector<size_t> part;
        symbols.forEachMatch(Fuzzy::prepare("a"), 3, 13, [&](size_t index, const DocSymbol &, qint64) { part.push_back(index); });
        EXPECT_EQ(part, std::vector<size_t>({6, 7, 10, 11, 12}));
    }
}

// A long list is filtered in parts at the same time: the rows are those of one walk over it,
// best first, equal scores in list order across the parts' ends.
TEST(PaletteItems, ALongListFilteredInPartsRanksAsOneWalk)
{
    std::vector<NamedSymbol> many;
    const size_t n = size_t(2 * DocSymbols::walkPart + 1000);
    for (size_t i = 0; i < n; ++i)
        many.push_back(symbol(QStringLiteral("s%1_%2").arg(i % 997).arg(i % 13), qint64(i), qint64(i) * 3));
    // The last ones tie with many earlier ones at the best score.
    for (size_t i = n - 5; i < n; ++i)
        many[i].name = QStringLiteral("s12");
    std::vector<Fuzzy::Prepared> names;
    for (const NamedSymbol &s : many)
        names.push_back(Fuzzy::prepare(s.name));
    Fixture f;
    f.source.symbols = folded(many);
    for (const QString query : {"", "s12", "1_1", "99", "zz"}) {
        SCOPED_TRACE(query.toStdString());
        const Fuzzy::Prepared prepared = Fuzzy::prepare(query);
        std::vector<std::pair<qint64, size_t>> all;
        for (size_t i = 0; i < n; ++i)
            if (const auto s = Fuzzy::score(prepared, names[i]))
                all.emplace_back(query.isEmpty() ? -many[i].symbol.location : *s, i);
        std::stable_sort(all.begin(), all.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
        QStringList expected;
        for (size_t k = 0; k < all.size() && k < size_t(PaletteItems::maxSymbols); ++k)
            expected << QStringLiteral("sym-%1").arg(many[all[k].second].symbol.location);
        EXPECT_EQ(ids(f.items(PaletteMode::symbols, query)), expected);
    }
}

TEST(PaletteItems, SymbolsByLocationOrScore)
{
    Fixture f;
    EXPECT_EQ(ids(f.items(PaletteMode::symbols, "")), QStringList({"sym-5", "sym-120", "sym-300"}));
    EXPECT_EQ(ids(f.items(PaletteMode::symbols, "mainview")), QStringList({"sym-120"}));
    // "ma": "main" is shorter, so it ranks above "mainView".
    EXPECT_EQ(ids(f.items(PaletteMode::symbols, "ma")), QStringList({"sym-5", "sym-120"}));

    std::vector<NamedSymbol> many;
    for (int i = 400; i > 0; --i)
        many.push_back(symbol(QString("s%1").arg(i), i, i));
    f.source.symbols = folded(many);
    const auto rows = f.items(PaletteMode::symbols, "");
    ASSERT_EQ(rows.size(), size_t(PaletteItems::maxSymbols));
    EXPECT_EQ(rows.front().id, "sym-1");
    EXPECT_EQ(rows.back().id, "sym-300");
    // With a query: the best scores first ("s1"-"s99" are shorter), equal scores in list order.
    const auto scored = f.items(PaletteMode::symbols, "s");
    ASSERT_EQ(scored.size(), size_t(PaletteItems::maxSymbols));
    EXPECT_EQ(scored[0].id, "sym-99");
    EXPECT_EQ(scored[98].id, "sym-1");
    EXPECT_EQ(scored[99].id, "sym-400");
    EXPECT_EQ(scored.back().id, "sym-200");

    f.source.symbols.reset();
    EXPECT_TRUE(f.items(PaletteMode::symbols, "").empty());
    EXPECT_TRUE(f.items(PaletteMode::files, "@").empty());
}

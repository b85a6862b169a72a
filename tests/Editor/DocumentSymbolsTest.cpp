#include <gtest/gtest.h>

#include <limits>
#include <random>

#include "DocumentTestSupport.h"
#include "support/TextPieces.h"

using namespace DocTest;

using TestSupport::inPieces;

namespace {

struct Pattern {
    const char *regex;
    SymbolKind kind;
    int group;
};

Language languageWith(std::initializer_list<Pattern> patterns)
{
    Language l;
    l.id = QStringLiteral("symbols-test");
    for (const Pattern &p : patterns) {
        auto compiled = SymbolPattern::compile(QString::fromUtf8(p.regex), p.kind, p.group);
        EXPECT_TRUE(compiled) << p.regex;
        if (compiled)
            l.symbols.push_back(*compiled);
    }
    return l;
}

// The list of `text` in one piece, checked against the same text in many small pieces (names,
// matches, surrogate pairs and CR LF split between them) and in a few large ones.
DocSymbols extract(const QString &text, const Language &language)
{
    DocSymbols whole = DocSymbol::extract(text, language);
    const std::vector<std::vector<int>> splits =
        text.size() <= 20000 ? std::vector<std::vector<int>>{{1}, {2, 3}, {5, 1, 7}} : std::vector<std::vector<int>>{{4093, 1, 7}};
    for (const auto &sizes : splits) {
        const TextSnapshot pieces = inPieces(text, sizes);
        EXPECT_EQ(DocSymbol::extract(pieces, language), whole) << testing::PrintToString(sizes);
    }
    return whole;
}

// name, kind, line, indent: the location is checked apart where it matters.
struct Seen {
    QString name;
    SymbolKind kind;
    qint64 line;
    int indent;
    friend bool operator==(const Seen &, const Seen &) = default;
};

std::vector<Seen> seen(const DocSymbols &symbols)
{
    std::vector<Seen> out;
    for (const DocSymbol &s : symbols)
        out.push_back({symbols.name(s), s.kind, s.line, s.indent});
    return out;
}

void PrintTo(const Seen &s, std::ostream *os)
{
    *os << s.name.toStdString() << "/" << SymbolKinds::rawValue(s.kind).toStdString() << "@" << s.line << "+" << s.indent;
}

}

TEST(DocumentSymbols, PHPSample)
{
    const QString php = QStringLiteral(
        "<?php\n"
        "namespace App;\n"
        "\n"
        "abstract class Repository\n"
        "{\n"
        "    public function find($id)\n"
        "    {\n"
        "    }\n"
        "\n"
        "    private static function &cache()\n"
        "    {\n"
        "    }\n"
        "}\n"
        "\n"
        "function helper($x) {\n"
        "\treturn $x;\n"
        "}\n"
        "\n"
        "interface Shape {}\n");
    const std::vector<Seen> expected{
        {"Repository", SymbolKind::type, 3, 0},  {"find", SymbolKind::method, 5, 4},
        {"cache", SymbolKind::method, 9, 4},     {"helper", SymbolKind::function, 14, 0},
        {"Shape", SymbolKind::type, 18, 0},
    };
    const auto symbols = extract(php, Languages::php());
    EXPECT_EQ(seen(symbols), expected);
    ASSERT_FALSE(symbols.empty());
    EXPECT_EQ(php.mid(symbols[0].location, 10), QStringLiteral("Repository"));

    // A long file, whose patterns run side by side, gives the same list for every copy.
    const QString body = php.mid(6); // without "<?php\n"
    const int copies = 1200;
    const QString longFile = QStringLiteral("<?php\n") + body.repeated(copies);
    const auto many = extract(longFile, Languages::php());
    ASSERT_EQ(many.size(), expected.size() * copies);
    const qint64 linesPerCopy = body.count(QLatin1Char('\n'));
    const std::vector<Seen> manySeen = seen(many);
    for (size_t i = 0; i < many.size(); ++i) {
        const Seen &e = expected[i % expected.size()];
        const Seen want{e.name, e.kind, e.line + qint64(i / expected.size()) * linesPerCopy, e.indent};
        ASSERT_EQ(manySeen[i], want) << i;
    }
}

TEST(DocumentSymbols, JavaScriptSample)
{
    const QString js = QStringLiteral(
        "export default class Widget {\n"
        "  constructor(el) {\n"
        "    this.el = el;\n"
        "  }\n"
        "  async render(data) {\n"
        "    if (data) {\n"
        "      return 1;\n"
        "    }\n"
        "  }\n"
        "}\n"
        "\n"
        "function* gen() {}\n"
        "const add = (a, b) => a + b;\n"
        "let handler = async function () {};\n");
    const std::vector<Seen> expected{
        {"Widget", SymbolKind::type, 0, 0},     {"constructor", SymbolKind::method, 1, 2},
        {"render", SymbolKind::method, 4, 2},   {"gen", SymbolKind::function, 11, 0},
        {"add", SymbolKind::function, 12, 0},   {"handler", SymbolKind::function, 13, 0},
    };
    EXPECT_EQ(seen(extract(js, Languages::javascript())), expected);
}

TEST(DocumentSymbols, PythonSample)
{
    // The class and def patterns of the Python definition.
    const Language python = languageWith({{R"(^\s*class\s+(\w+))", SymbolKind::type, 1},
                                          {R"(^\s*(?:async\s+)?def\s+(\w+))", SymbolKind::function, 1}});
    const QString py = QStringLiteral(
        "class Greeter:\n"
        "    def __init__(self, name):\n"
        "        self.name = name\n"
        "\n"
        "    async def greet(self):\n"
        "        pass\n"
        "\n"
        "def main():\n"
        "\t  def inner():\n"
        "\t\treturn Greeter('x')\n");
    const std::vector<Seen> expected{
        {"Greeter", SymbolKind::type, 0, 0}, {"__init__", SymbolKind::function, 1, 4},
        {"greet", SymbolKind::function, 4, 4}, {"main", SymbolKind::function, 7, 0},
        {"inner", SymbolKind::function, 8, 6},
    };
    EXPECT_EQ(seen(extract(py, python)), expected);
}

TEST(DocumentSymbols, PatternRulesAndNames)
{
    const QString longName(100, QLatin1Char('n'));
    const QString ninety(90, QLatin1Char('n'));
    QString accents, accents90;
    for (int i = 0; i < 95; ++i)
        accents += QStringLiteral("e\u0301");
    for (int i = 0; i < 90; ++i)
        accents90 += QStringLiteral("e\u0301");
    struct Case {
        const char *what;
        Language language;
        QString text;
        std::vector<Seen> expected;
    };
    const Case cases[] = {
        {"no patterns", Languages::plain(), QStringLiteral("def x"), {}},
        {"earlier pattern wins an offset",
         languageWith({{R"(^def (\w+))", SymbolKind::method, 1}, {R"(def (\w+))", SymbolKind::function, 1}}),
         QStringLiteral("def a\n  def b"),
         {{"a", SymbolKind::method, 0, 0}, {"b", SymbolKind::function, 1, 2}}},
        {"order of the language, not of the matches",
         languageWith({{R"(def (\w+))", SymbolKind::function, 1}, {R"(^def (\w+))", SymbolKind::method, 1}}),
         QStringLiteral("def a"),
         {{"a", SymbolKind::function, 0, 0}}},
        {"optional group that did not take part", languageWith({{R"(^(?:fn (\w+))?;)", SymbolKind::function, 1}}),
         QStringLiteral("fn a;\n;\nfn b;"),
         {{"a", SymbolKind::function, 0, 0}, {"b", SymbolKind::function, 2, 0}}},
        {"group beyond the pattern's", languageWith({{R"(^(\w+))", SymbolKind::function, 2}}), QStringLiteral("abc"), {}},
        {"whole match as group 0", languageWith({{R"(#\w+)", SymbolKind::section, 0}}), QStringLiteral("x #top"),
         {{"#top", SymbolKind::section, 0, 0}}},
        {"sorted by position whatever the pattern order",
         languageWith({{R"(^ +(\w+))", SymbolKind::variable, 1}, {R"(^(\w+))", SymbolKind::function, 1}}),
         QStringLiteral("a\n b\nc"),
         {{"a", SymbolKind::function, 0, 0}, {"b", SymbolKind::variable, 1, 1}, {"c", SymbolKind::function, 2, 0}}},
        {"100 characters", languageWith({{R"(^name: (.*)$)", SymbolKind::variable, 1}}), "name: " + longName,
         {{ninety + QChar(0x2026), SymbolKind::variable, 0, 0}}},
        {"90 characters", languageWith({{R"(^name: (.*)$)", SymbolKind::variable, 1}}), "name: " + ninety,
         {{ninety, SymbolKind::variable, 0, 0}}},
        {"95 accented letters of two units each", languageWith({{R"(^name: (.*)$)", SymbolKind::variable, 1}}),
         "name: " + accents, {{accents90 + QChar(0x2026), SymbolKind::variable, 0, 0}}},
        {"90 accented letters", languageWith({{R"(^name: (.*)$)", SymbolKind::variable, 1}}), "name: " + accents90,
         {{accents90, SymbolKind::variable, 0, 0}}},
        {"horizontal space trimmed, line breaks kept", languageWith({{R"(\[([^\]]*)\])", SymbolKind::section, 1}}),
         QStringLiteral("[ \u2003name\t\u00a0]\n[\nnext ]"),
         {{"name", SymbolKind::section, 0, 0}, {"\nnext", SymbolKind::section, 1, 0}}},
        // Groups in a look-behind come out of match order, and two matches may capture at one
        // offset: the list is still by position, and the first match there names it.
        {"a look-behind group before an earlier match's", languageWith({{R"((?<=(#|.....))X)", SymbolKind::function, 1}}),
         QStringLiteral("abcd#XeX"), {{"cd#Xe", SymbolKind::function, 0, 0}, {"#", SymbolKind::function, 0, 0}}},
        {"two matches capturing at one offset", languageWith({{R"((?<=(a.?))[XY])", SymbolKind::function, 1}}),
         QStringLiteral("aXY"), {{"a", SymbolKind::function, 0, 0}}},
        // A format or direction character inside an identifier is part of the token: the name
        // is all of it, never the part before the character.
        {"a direction override inside a function's name", languageWith({{R"(^function\s+([\w-]+))", SymbolKind::function, 1}}),
         QStringLiteral("function funci\u202Eon_mala() {\nfunction ma\u200Bnana\u200B x"),
         {{"funci\u202Eon_mala", SymbolKind::function, 0, 0}, {"ma\u200Bnana\u200B", SymbolKind::function, 1, 0}}},
        {"a format character after a name's blank is not the name's",
         languageWith({{R"(^function\s+([\w-]+ ?))", SymbolKind::function, 1}}), QStringLiteral("function abc \u200Bdef"),
         {{"abc", SymbolKind::function, 0, 0}}},
        {"indent counts tabs as 4 and stops at other characters",
         languageWith({{R"((\w+)\()", SymbolKind::function, 1}}), QStringLiteral("\t  f(\n  x g("),
         {{"f", SymbolKind::function, 0, 6}, {"g", SymbolKind::function, 1, 2}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(seen(extract(c.text, c.language)), c.expected);
    }

    const auto first = extract(QStringLiteral("go()"), languageWith({{R"((\w+)\()", SymbolKind::function, 1}}));
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].location, 0);
    EXPECT_EQ(first[0].id(), 0);
}

// The list packs each entry as differences from the one before, with a mark every `stride`
// entries and its bytes in blocks: whatever the values (the list's own never go backwards or
// below 0, those built by hand may), every entry comes back as it went in, read in order,
// alone, or from any index on.
TEST(DocumentSymbols, PackedEntriesComeBackAsTheyWent)
{
    constexpr qint64 most = std::numeric_limits<qint64>::max(), least = std::numeric_limits<qint64>::min();
    const auto entry = [](qint64 location, qint64 line, qint64 nameStart, std::uint32_t length, SymbolKind kind, int indent) {
        DocSymbol s;
        s.location = location;
        s.line = line;
        s.nameStart = nameStart;
        s.nameLength = length;
        s.kind = kind;
        s.indent = indent;
        return s;
    };
    // Code: tens of units apart, lines 0-3 on, names at the capture or after blanks, every
    // kind (and a byte beyond them), indents from none to the most.
    std::vector<DocSymbol> code;
    for (int i = 0; i < 3 * int(DocSymbols::stride) + 5; ++i) {
        const qint64 location = 40 * i + i % 7;
        code.push_back(entry(location, i + i / 4 * 3, location + i % 3, std::uint32_t(i % 20), SymbolKind(i % 9),
                             i % 5 == 0 ? DocSymbol::maxIndent : (i % 5) * 2 - 2));
    }
    std::vector<DocSymbol> extremes{
        entry(most, most, least, std::numeric_limits<std::uint32_t>::max(), SymbolKind(255), -(1 << 23)),
        entry(least, least, most, 0, SymbolKind::function, -1),
        entry(0, 0, 0, 0, SymbolKind::section, 0),
        entry(-1, -1, 1, 1, SymbolKind::variable, 1),
        entry(most, 0, most, 5, SymbolKind::heading, 0),
    };
    // Far apart and unordered, so that numbers run over the ends of the 64 KiB blocks.
    std::vector<DocSymbol> scattered;
    std::mt19937_64 random(55);
    while (scattered.size() < 12000) {
        const auto any = [&] { return qint64(random()); };
        scattered.push_back(entry(any(), any(), any(), std::uint32_t(random()), SymbolKind(random() % 256),
                                  int(random() % (1 << 24)) - (1 << 23)));
    }
    struct Case {
        const char *what;
        std::vector<DocSymbol> entries;
    };
    const Case cases[] = {{"none", {}}, {"one", {code.front()}}, {"a stride", {code.begin(), code.begin() + DocSymbols::stride}},
                          {"code", code}, {"extremes", extremes}, {"scattered", scattered}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const DocSymbols list(TextSnapshot(), c.entries);
        const size_t n = c.entries.size();
        ASSERT_EQ(list.size(), n);
        EXPECT_EQ(list.empty(), n == 0);
        EXPECT_EQ(list.ordered(), std::ranges::is_sorted(c.entries, {}, &DocSymbol::location));
        EXPECT_EQ(std::vector<DocSymbol>(list.begin(), list.end()), c.entries);
        for (const size_t i : {size_t(1), DocSymbols::stride - 1, DocSymbols::stride, DocSymbols::stride + 1,
                               2 * DocSymbols::stride, n / 2, n - 1}) {
            if (i >= n)
                continue;
            SCOPED_TRACE(i);
            EXPECT_EQ(list[i], c.entries[i]);
            const std::vector<DocSymbol> rest(list.from(i), list.end());
            EXPECT_TRUE(std::equal(rest.begin(), rest.end(), c.entries.begin() + std::ptrdiff_t(i), c.entries.end()));
        }
        EXPECT_TRUE(list.from(n) == list.end());
    }
}

TEST(DocumentSymbols, EveryLanguageReadsATextInPiecesAsInOne)
{
    // Constructs of many languages, with names beyond the BMP, CR LF and a match over two lines;
    // extract() holds the list of every split to that of the text in one piece.
    const QString mixed = QStringLiteral(
        "<?php\r\nfunction h𝓲lp($x) {}\r\nclass Rep😀o {}\r\n"
        "export function render𝄞(a) {}\nconst add = (a, b) => a + b;\n"
        "def 𝓪ain():\n    pass\nclass G(object):\n"
        "# Título 😀 uno\r\n## Dos\n[section 😀]\nkey: value\n"
        "CREATE TABLE IF NOT EXISTS t😀 (id int);\n"
        "func (r *R) Serve😀() {}\nfn main() {}\nsub perl_sub {\n"
        ".card > h1,\n.card p {\n  color: red;\n}\n"
        "int main(int argc, char **argv) {\n}\n"
        "diff --git a/x😀.txt b/x.txt\nbuild: deps\n\t$(CC) -o $@\n");
    size_t found = 0;
    for (const Language *language : Languages::all()) {
        SCOPED_TRACE(language->id.toStdString());
        found += extract(mixed, *language).size();
    }
    EXPECT_GT(found, 30u);
}

TEST(DocumentSymbols, TheListIsExtractedAgainOnlyAfterAnEditOrANewLanguage)
{
    auto doc = makeDocument(QStringLiteral("<?php\nfunction a() {}\n"), DocOrigin::untitled(), Languages::php());
    ASSERT_EQ(doc->symbols().size(), 1u);
    const DocSymbols *cached = &doc->symbols();

    doc->refreshBaseAttributes();
    doc->storage().noteAttributesChanged(TextRange(0, 5));
    EXPECT_EQ(&doc->symbols(), cached);

    doc->storage().replace(TextRange(doc->storage().length(), 0), QStringLiteral("function b() {}\n"));
    ASSERT_EQ(doc->symbols().size(), 2u);
    EXPECT_EQ(doc->symbols().name(doc->symbols()[1]), QStringLiteral("b"));
    EXPECT_EQ(doc->symbols()[1].line, 2);

    doc->setLanguage(Languages::plain());
    EXPECT_TRUE(doc->symbols().empty());
    doc->setLanguage(Languages::php());
    EXPECT_EQ(doc->symbols().size(), 2u);
}

// readSymbols() reads on a worker: the main thread returns with nothing read; asked again while
// an older text is read, the current one is read once that read is in (never two at a time),
// and the lists arrive oldest first, the newest kept as the current one.
TEST(DocumentSymbols, ReadOnAWorkerOneReadAtATimeOldestFirst)
{
    auto doc = makeDocument(QStringLiteral("function a() {}\n"), DocOrigin::untitled(), Languages::javascript());
    std::vector<std::pair<qint64, size_t>> arrived; // edit version, symbols
    QObject::connect(doc.get(), &EditorDocument::symbolsRead,
                     [&](const std::shared_ptr<const DocSymbols> &list, qint64 version, const Language *language) {
                         EXPECT_EQ(language, &Languages::javascript());
                         arrived.emplace_back(version, list->size());
                     });
    const qint64 first = doc->editVersion();
    doc->readSymbols();
    EXPECT_TRUE(doc->isReadingSymbols());
    EXPECT_EQ(doc->currentSymbols(), nullptr);

    doc->storage().replace(TextRange(doc->storage().length(), 0), QStringLiteral("function b() {}\n"));
    const qint64 second = doc->editVersion();
    doc->readSymbols();
    doc->readSymbols();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !doc->isReadingSymbols() && arrived.size() >= 2; }));
    TestSupport::settle(20);
    const std::vector<std::pair<qint64, size_t>> expected{{first, 1}, {second, 2}};
    EXPECT_EQ(arrived, expected);
    ASSERT_TRUE(doc->currentSymbols());
    EXPECT_EQ(doc->currentSymbols()->size(), 2u);

    // Kept: asking again reads nothing.
    doc->readSymbols();
    EXPECT_FALSE(doc->isReadingSymbols());

    // A read of the old language arrives, and is not kept as the new one's.
    doc->storage().replace(TextRange(0, 0), QStringLiteral("\n"));
    doc->readSymbols();
    doc->setLanguage(Languages::plain());
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !doc->isReadingSymbols(); }));
    EXPECT_EQ(doc->currentSymbols(), nullptr);
    EXPECT_TRUE(doc->symbols().empty());
}

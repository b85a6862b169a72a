#include <gtest/gtest.h>

#include <QHash>
#include <QStringList>

#include <functional>
#include <random>

#include "Tools/LineDiff.h"
#include "support/PlainMyers.h"
#include "support/TextPieces.h"

namespace {

// A row as "kind left | right", each side "number text" or empty: "= 1 a | 1 a", "+ | 2 A".
QString side(const std::optional<DiffLine> &line)
{
    return line ? QStringLiteral("%1 %2").arg(line->number).arg(line->text.toString()) : QString();
}

QString render(const DiffRow &row)
{
    static const char *const marks[] = {"=", "~", "+", "-"};
    QString text = QLatin1String(marks[int(row.kind)]);
    if (row.left)
        text += u' ' + side(row.left);
    text += QStringLiteral(" |");
    if (row.right)
        text += u' ' + side(row.right);
    return text;
}

QStringList render(const LineDiff::Rows &result)
{
    QStringList out;
    for (int i = 0; i < result.size(); ++i) {
        const DiffRow row = result.row(i);
        EXPECT_EQ(row.id, i);
        out << render(row);
    }
    return out;
}

QString lines(const char *slashed)
{
    return QString::fromUtf8(slashed).replace(u'/', u'\n');
}

// The rows of the published search's script (full V kept) over whole lines, each block of the
// walk read straight off it.
QStringList reference(const QString &left, const QString &right)
{
    const QStringList a = left.split(u'\n'), b = right.split(u'\n');
    QHash<QString, int> ids;
    const auto id = [&ids](const QString &line) {
        auto it = ids.constFind(line);
        return it != ids.constEnd() ? *it : *ids.insert(line, int(ids.size()));
    };
    std::vector<int> ka, kb;
    for (const QString &l : a)
        ka.push_back(id(l));
    for (const QString &l : b)
        kb.push_back(id(l));
    const MyersDiff::Script script = TestSupport::plainMyers(ka, kb);
    QStringList out;
    size_t r = 0, s = 0;
    int i = 0, j = 0;
    while (i < a.size() || j < b.size()) {
        QStringList removed, inserted;
        for (; r < script.removed.size() && script.removed[r] == i; ++r, ++i)
            removed << QStringLiteral("%1 %2").arg(i + 1).arg(a[i]);
        for (; s < script.inserted.size() && script.inserted[s] == j; ++s, ++j)
            inserted << QStringLiteral("%1 %2").arg(j + 1).arg(b[j]);
        if (removed.isEmpty() && inserted.isEmpty()) {
            if (i < a.size() && j < b.size())
                out << QStringLiteral("= %1 %2 | %3 %4").arg(i + 1).arg(a[i]).arg(j + 1).arg(b[j]), ++i, ++j;
            else if (i < a.size())
                out << QStringLiteral("- %1 %2 |").arg(i + 1).arg(a[i]), ++i;
            else
                out << QStringLiteral("+ | %1 %2").arg(j + 1).arg(b[j]), ++j;
            continue;
        }
        for (qsizetype k = 0; k < std::max(removed.size(), inserted.size()); ++k) {
            if (k < removed.size() && k < inserted.size())
                out << QStringLiteral("~ %1 | %2").arg(removed[k], inserted[k]);
            else if (k < removed.size())
                out << QStringLiteral("- %1 |").arg(removed[k]);
        }
        for (qsizetype k = removed.size(); k < inserted.size(); ++k)
            out << QStringLiteral("+ | %1").arg(inserted[k]);
    }
    return out;
}

}

TEST(LineDiff, RowsFollowTheScriptAndTheWalk)
{
    struct Case {
        const char *left;
        const char *right;
        bool ignoreWhitespace;
        QStringList rows;
    };
    const Case cases[] = {
        {"", "", false, {"= 1  | 1 "}},
        {"a/b/", "a/b", false, {"= 1 a | 1 a", "= 2 b | 2 b", "- 3  |"}},
        {"A/B", "B/A", false, {"- 1 A |", "= 2 B | 1 B", "+ | 2 A"}},
        {"A", "A/A", false, {"= 1 A | 1 A", "+ | 2 A"}},
        {"A/A", "A", false, {"= 1 A | 1 A", "- 2 A |"}},
        {"A/B/C", "A/X/Y/C", false, {"= 1 A | 1 A", "~ 2 B | 2 X", "+ | 3 Y", "= 3 C | 4 C"}},
        {"one/two/three", "zero/one/three/four", false,
         {"+ | 1 zero", "= 1 one | 2 one", "- 2 two |", "= 3 three | 3 three", "+ | 4 four"}},
        // Removals first, then insertions; paired by order alone.
        {"a/b/c/d", "a/x/y/d", false, {"= 1 a | 1 a", "~ 2 b | 2 x", "~ 3 c | 3 y", "= 4 d | 4 d"}},
        {"a/b/c/z", "a/x/z", false, {"= 1 a | 1 a", "~ 2 b | 2 x", "- 3 c |", "= 4 z | 3 z"}},
        // Whitespace: leading and trailing spaces, tabs and no-break spaces go; a CR stays.
        {"  x", "x", true, {"= 1   x | 1 x"}},
        {"  x", "x", false, {"~ 1   x | 1 x"}},
        {"\t\u00a0x \u3000", "x", true, {"= 1 \t\u00a0x \u3000 | 1 x"}},
        {"a b", "ab", true, {"~ 1 a b | 1 ab"}},
        {"a\r", "a", true, {"~ 1 a\r | 1 a"}},
        {"a\r", "a", false, {"~ 1 a\r | 1 a"}},
        // Canonically equivalent lines are equal; each side shows its own text.
        {"caf\u00e9", "cafe\u0301", false, {"= 1 caf\u00e9 | 1 cafe\u0301"}},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(render(LineDiff::rows(lines(c.left), lines(c.right), c.ignoreWhitespace)), c.rows)
            << c.left << " / " << c.right;
    }
}

TEST(LineDiff, RowsOverTheCheckpointedCoreEqualThePublishedSearch)
{
    std::mt19937 random(7);
    for (int round = 0; round < 300; ++round) {
        const auto text = [&random](unsigned count) {
            QStringList l;
            for (unsigned i = random() % count; i > 0; --i)
                l << QString(QChar(u'a' + int(random() % 4)));
            return l.join(u'\n');
        };
        const QString left = text(40), right = round % 3 ? text(40) : left + QStringLiteral("\nb\na");
        ASSERT_EQ(render(LineDiff::rows(left, right, false)), reference(left, right)) << left.toStdString() << " / " << right.toStdString();
        // Both after the same first lines, which take no part in the search.
        const QString start = text(30) + u'\n';
        ASSERT_EQ(render(LineDiff::rows(start + left, start + right, false)), reference(start + left, start + right))
            << start.toStdString() << " then " << left.toStdString() << " / " << right.toStdString();
    }
}

// Two versions of a long text after an edit share a long end, which the search mostly goes
// without: the rows stay those of the whole search, where the end's lines repeat the edited ones
// (and could change the script) as where they do not.
TEST(LineDiff, ALongCommonEndGivesTheRowsOfTheWholeSearch)
{
    // A file of short functions: a header, a return and a closing brace each.
    QStringList file;
    for (int f = 0; f < 200; ++f)
        file << QStringLiteral("function f%1(a,b){").arg(f) << QStringLiteral("  return a+b;") << QStringLiteral("}");
    const auto edited = [&file](const std::function<void(QStringList &)> &edit) {
        QStringList l = file;
        edit(l);
        return l.join(u'\n');
    };
    const QString saved = file.join(u'\n');
    const QString cases[] = {
        edited([](QStringList &l) { l[299] = u'x' + l[299]; }),            // a key typed before a closing brace
        edited([](QStringList &l) { l[300] = u'x' + l[300]; }),            // and before a header
        edited([](QStringList &l) { l.insert(300, QStringLiteral("y")); }), // a line added
        edited([](QStringList &l) { l.insert(301, QStringLiteral("}")); }), // a line the end repeats
        edited([](QStringList &l) { l.remove(298, 3); }),                  // a function removed
        edited([](QStringList &l) { l[5] = u'x' + l[5]; l[580] = u'x' + l[580]; }), // near both ends
        edited([](QStringList &l) { l.append(QStringLiteral("}")); }),
    };
    for (const QString &text : cases) {
        ASSERT_EQ(render(LineDiff::rows(saved, text, false)), reference(saved, text)) << text.toStdString();
        ASSERT_EQ(render(LineDiff::rows(text, saved, false)), reference(text, saved)) << text.toStdString();
    }

    // Short middles before an end of lines the middles never have, of a few letters, or of a few
    // repeated over and over, which passes before the last follow far into the end on diagonals
    // beside the last one.
    std::mt19937 random(11);
    for (int round = 0; round < 200; ++round) {
        const auto text = [&random](unsigned count) {
            QStringList l;
            for (unsigned i = random() % count; i > 0; --i)
                l << QString(QChar(u'a' + int(random() % 4)));
            return l;
        };
        QStringList end;
        for (int i = 0, length = 65 + int(random() % 300); i < length; ++i) {
            switch (round % 4) {
            case 0: end << QStringLiteral("n%1").arg(i); break;
            case 1: end << QString(QChar(u'a' + int(random() % 2))); break;
            case 2: end << QString(QChar(u'a' + int(random() % 4))); break;
            default: end << QString(QChar(u'a' + i % (1 + round % 3))); break;
            }
        }
        const QString left = (text(12) + end).join(u'\n'), right = (text(12) + end).join(u'\n');
        ASSERT_EQ(render(LineDiff::rows(left, right, false)), reference(left, right)) << left.toStdString() << " / " << right.toStdString();
    }
}

// Without most of a long common end the search may cost far less than the whole one: the rows
// go coarse exactly where the whole search would pass the budget.
TEST(LineDiff, ALongCommonEndGoesCoarseWhereTheWholeSearchWould)
{
    QStringList end;
    for (int i = 0; i < 3000; ++i)
        end << QStringLiteral("n%1").arg(i % 7 == 0 ? 0 : i);
    for (const auto &[head, other] : {std::pair("a/b/c/d/e/f", "x/b/y/d/z"), std::pair("a/b/c", "c/b/a/n0")}) {
        const QString left = lines(head) + u'\n' + end.join(u'\n'), right = lines(other) + u'\n' + end.join(u'\n');
        const QStringList a = left.split(u'\n'), b = right.split(u'\n');
        std::vector<QStringView> va(a.begin(), a.end()), vb(b.begin(), b.end());
        const MyersDiff::Keys keys = MyersDiff::intern(va, vb);
        for (std::uint64_t budget = 1; budget <= 100'000'000; budget *= 4) {
            const auto whole = MyersDiff::diff(keys.a, keys.b, budget);
            const LineDiff::Rows rows = LineDiff::rows(left, right, false, budget);
            ASSERT_EQ(rows.coarse, !whole) << head << " within " << budget;
            if (whole) {
                ASSERT_EQ(render(rows), reference(left, right)) << head << " within " << budget;
            }
        }
    }
}

TEST(LineDiff, PastTheBudgetTheMiddleIsOneBlock)
{
    const QString left = lines("head/a/b/c/tail"), right = lines("head/x/tail");
    const LineDiff::Rows full = LineDiff::rows(left, right, false);
    EXPECT_FALSE(full.coarse);
    const LineDiff::Rows coarse = LineDiff::rows(left, right, false, 1);
    EXPECT_TRUE(coarse.coarse);
    EXPECT_EQ(render(coarse), (QStringList{"= 1 head | 1 head", "~ 2 a | 2 x", "- 3 b |", "- 4 c |", "= 5 tail | 3 tail"}));
    EXPECT_EQ(render(LineDiff::rows(lines("a/b"), lines("c/d/e"), false, 1)),
              (QStringList{"~ 1 a | 1 c", "~ 2 b | 2 d", "+ | 3 e"}));
}

TEST(LineDiff, ManyLinesAroundOneChangeAreThreeRuns)
{
    // A record per run, not per row: the rows and their line numbers come from the runs.
    QStringList left;
    for (int i = 0; i < 20'000; ++i)
        left << QStringLiteral("line %1").arg(i);
    QStringList right = left;
    right[10'000] = QStringLiteral("changed");
    right.insert(10'001, QStringLiteral("inserted"));
    const LineDiff::Rows rows = LineDiff::rows(left.join(u'\n'), right.join(u'\n'), false);
    EXPECT_EQ(rows.runs.size(), 3u);
    ASSERT_EQ(rows.size(), 20'001);
    QStringList around;
    for (int id : {0, 9'999, 10'000, 10'001, 10'002, 20'000})
        around << render(rows.row(id));
    EXPECT_EQ(around, (QStringList{"= 1 line 0 | 1 line 0", "= 10000 line 9999 | 10000 line 9999",
                                   "~ 10001 line 10000 | 10001 changed", "+ | 10002 inserted",
                                   "= 10002 line 10001 | 10003 line 10001", "= 20000 line 19999 | 20001 line 19999"}));
}

TEST(LineDiff, RowsKeepTheirTextsAlive)
{
    LineDiff::Rows result;
    {
        QString left = QStringLiteral("uno\ndos"), right = QStringLiteral("uno\ntres");
        result = LineDiff::rows(left, right, false);
        left.fill(u'x');
        right.clear();
    }
    EXPECT_EQ(render(result), (QStringList{"= 1 uno | 1 uno", "~ 2 dos | 2 tres"}));
}

TEST(LineDiff, ChangedSpansCountUserPerceivedCharacters)
{
    using R = LineDiff::Range;
    struct Case {
        const char16_t *left;
        const char16_t *right;
        R l;
        R r;
    };
    const Case cases[] = {
        {u"abcdef", u"abXdef", {2, 3}, {2, 3}},
        {u"abc", u"abcd", {3, 3}, {3, 4}},
        {u"aaa", u"aa", {2, 3}, {2, 2}},
        {u"abc", u"xyz", {0, 3}, {0, 3}},
        {u"abcab", u"ab", {2, 5}, {2, 2}},
        {u"same", u"same", {4, 4}, {4, 4}},
        {u"", u"", {0, 0}, {0, 0}},
        {u"e\u0301x", u"ex", {0, 1}, {0, 1}},              // letter + accent is one character
        {u"caf\u00e9!", u"cafe\u0301?", {4, 5}, {4, 5}},   // equivalent forms are equal
        {u"a\U0001F44D\U0001F3FDb", u"a\U0001F44Db", {1, 2}, {1, 2}},
    };
    for (const Case &c : cases) {
        const auto [l, r] = LineDiff::changedSpan(QStringView(c.left), QStringView(c.right));
        EXPECT_EQ(l, c.l) << QString::fromUtf16(c.left).toStdString();
        EXPECT_EQ(r, c.r) << QString::fromUtf16(c.left).toStdString();
    }
    // Drawing needs the UTF-16 units of a character range.
    EXPECT_EQ(LineDiff::utf16Range(u"e\u0301x\U0001F600", {1, 3}), (R{2, 5}));
    EXPECT_EQ(LineDiff::utf16Range(u"abc", {3, 3}), (R{3, 3}));
}

// The unit span found without counting characters is the character span's, on lines mixing
// what the character breaks and the equivalence rules turn on: CR LF, combining accents in both
// forms, emoji with modifiers and joiners, flags, tabs and astral characters.
TEST(LineDiff, ChangedUnitsAreTheCharacterSpansUnits)
{
    const QStringList alphabet = {
        QStringLiteral("a"), QStringLiteral("b"), QStringLiteral(" "), QStringLiteral("\t"), QStringLiteral("\r"),
        QStringLiteral("\n"), QString::fromUtf16(u"\u00e9"), QString::fromUtf16(u"e\u0301"), QString::fromUtf16(u"\u0301"), QString::fromUtf16(u"\U0001F44D"),
        QString::fromUtf16(u"\U0001F3FD"), QString::fromUtf16(u"\u200d"), QString::fromUtf16(u"\U0001F1EA"), QString::fromUtf16(u"\U0001F1F8"), QString::fromUtf16(u"\u0915\u094d"),
        QString::fromUtf16(u"\U0001D11E"), QString::fromUtf16(u"\u1100"), QString::fromUtf16(u"\u1161"), QString::fromUtf16(u"\u0600"),
    };
    std::mt19937 random(79);
    const auto text = [&](int length) {
        QString out;
        for (int i = 0; i < length; ++i)
            out += alphabet[int(random() % alphabet.size())];
        return out;
    };
    for (int round = 0; round < 3000; ++round) {
        const QString a = text(int(random() % 12));
        // The other line: the same with a few pieces replaced, inserted or removed.
        QString b = a;
        for (int edits = int(random() % 3); edits > 0; --edits) {
            const qsizetype at = b.isEmpty() ? 0 : qsizetype(random() % (b.size() + 1));
            const qsizetype cut = std::min<qsizetype>(b.size() - at, qsizetype(random() % 3));
            b.replace(at, cut, text(int(random() % 3)));
        }
        const auto [l, r] = LineDiff::changedSpan(a, b);
        const auto [lu, ru] = LineDiff::changedUnits(a, b);
        ASSERT_EQ(lu, LineDiff::utf16Range(a, l)) << a.toStdString() << " / " << b.toStdString();
        ASSERT_EQ(ru, LineDiff::utf16Range(b, r)) << a.toStdString() << " / " << b.toStdString();
        // Shown with tabs as four spaces, a short line is compared as shown.
        const QString shownA = LineDiff::displayed(a), shownB = LineDiff::displayed(b);
        const auto [sl, sr] = LineDiff::changedSpan(shownA, shownB);
        ASSERT_EQ(LineDiff::changedDisplayUnits(a, b), std::pair(LineDiff::utf16Range(shownA, sl), LineDiff::utf16Range(shownB, sr)));
    }
}

// Lines of millions of characters (a whole file on one line): the span is found from where the
// lines start and end to the first difference each way, in units and, counted once, in
// characters; a line whose characters differ only in form gives up after the steps allowed,
// wider but never narrower.
TEST(LineDiff, LongLinesGiveTheirSpanFromTheirCommonEnds)
{
    using R = LineDiff::Range;
    // About 2 M units of JSON on one line, with a few characters beyond ASCII.
    QString base;
    for (int i = 0; base.size() < 2'000'000; ++i)
        base += QStringLiteral("{\"id\":%1,\"name\":\"caf\u00e9 %1\",\"tags\":[\"a\",\"b\"]},").arg(i);
    const qsizetype n = base.size(), middle = n / 2;
    const auto edited = [&](std::initializer_list<std::pair<qsizetype, const char16_t *>> edits) {
        QString out = base;
        // From the last one, so the offsets stay those of the base.
        for (auto it = std::rbegin(edits); it != std::rend(edits); ++it)
            out.insert(it->first, QString::fromUtf16(it->second));
        return out;
    };
    QString hugeMiddle = base;
    hugeMiddle.replace(n / 4, n / 2, QString(n / 3, u'x'));
    QString withTabs = base;
    withTabs.insert(10, u'\t');
    withTabs.insert(middle, QStringLiteral("\t\tX"));
    struct Case {
        const char *name;
        QString left;
        QString right;
        R l;
        R r;
    };
    const Case cases[] = {
        {"same", base, base, {n, n}, {n, n}},
        {"start", base, edited({{0, u"abc"}}), {0, 0}, {0, 3}},
        {"middle", base, edited({{middle, u"abc"}}), {middle, middle}, {middle, middle + 3}},
        {"end", base, edited({{n, u"abc"}}), {n, n}, {n, n + 3}},
        {"removed at the end", edited({{n, u"abc"}}), base, {n, n + 3}, {n, n}},
        {"three far apart", base, edited({{5, u"a"}, {middle, u"b"}, {n - 5, u"c"}}), {5, n - 5}, {5, n - 5 + 3}},
        {"a huge middle", base, hugeMiddle, {n / 4, n / 4 + n / 2}, {n / 4, n / 4 + n / 3}},
        {"an accent added to a letter", base, edited({{middle + 1, u"\u0301"}}), {middle, middle + 1}, {middle, middle + 2}},
    };
    for (const Case &c : cases) {
        const auto [l, r] = LineDiff::changedUnits(c.left, c.right);
        EXPECT_EQ(l, c.l) << c.name;
        EXPECT_EQ(r, c.r) << c.name;
        EXPECT_EQ(LineDiff::changedDisplayUnits(c.left, c.right), std::pair(l, r)) << c.name;
    }
    // Characters: each unit is one but for the accent joined to the letter before it.
    const QString accent = edited({{middle + 1, u"\u0301"}});
    EXPECT_EQ(LineDiff::changedSpan(base, accent), std::pair(R{middle, middle + 1}, R{middle, middle + 1}));
    EXPECT_EQ(LineDiff::utf16Range(accent, {middle, middle + 1}), (R{middle, middle + 2}));
    // Tabs: the span in units of the lines as shown, each tab four of them.
    EXPECT_EQ(LineDiff::changedDisplayUnits(base, withTabs), std::pair(R{10, middle - 1}, R{10, middle + 3 + 3 * 3}));
    // One line in composed form, the other decomposed: equal, but only as far as the steps allowed.
    QString accents;
    for (int i = 0; i < 20'000; ++i)
        accents += QString::fromUtf16(u"caf\u00e9 ");
    const QString decomposed = accents.normalized(QString::NormalizationForm_D);
    EXPECT_EQ(LineDiff::changedUnits(accents, decomposed, qsizetype(1) << 20),
              std::pair(R{accents.size(), accents.size()}, R{decomposed.size(), decomposed.size()}));
    const auto [cl, cr] = LineDiff::changedUnits(accents, decomposed, 1000);
    EXPECT_EQ(cl.start, 5 * 1000 + 3);
    EXPECT_EQ(cr.start, 6 * 1000 + 3);
    EXPECT_EQ(cl.end, accents.size() - 5 * 1000 - 1);
    EXPECT_EQ(cr.end, decomposed.size() - 6 * 1000 - 1);
}

// An editor's text in pieces is compared where its pieces lie: the rows are those of the same text
// in one piece, lines run across pieces (a composed character split between two among them), and
// they stay whole once the pieces' first holder lets go.
TEST(LineDiff, TextsInPiecesGiveTheRowsOfTheTextInOne)
{
    struct Case {
        const char *left;
        const char *right;
        bool ignoreWhitespace;
    };
    const Case cases[] = {
        {"", "", false},
        {"a/b/c", "a/x/c/", false},
        {"uno/dos/tres/cuatro/cinco", "uno/DOS/tres/cuatro/cinco/seis", false},
        {"  a/b  /\tc", "a/b/c", true},
        {"caf\u00e9/x", "cafe\u0301/x", false}, // canonically equal, split between pieces below
        {"//a///b//", "/a//b///", false},
    };
    for (const Case &c : cases) {
        const QString left = lines(c.left), right = lines(c.right);
        const QStringList whole = render(LineDiff::rows(left, right, c.ignoreWhitespace));
        for (const std::vector<int> &sizes : {std::vector<int>{1}, {2, 3}, {5, 1, 7}}) {
            LineDiff::Rows rows = LineDiff::rows(TextSnapshot(left), TestSupport::inPieces(right, sizes), c.ignoreWhitespace);
            EXPECT_EQ(render(rows), whole) << c.left << " / " << c.right << " in pieces of " << testing::PrintToString(sizes);
            rows = LineDiff::rows(TestSupport::inPieces(left, sizes), TestSupport::inPieces(right, sizes), c.ignoreWhitespace);
            EXPECT_EQ(render(rows), whole) << c.left << " / " << c.right << " both in pieces";
            // The left text held against the right one, as a comparison window holds a saved copy.
            const DiffText theirs(TestSupport::inPieces(right, sizes));
            rows = LineDiff::rows(DiffText(TextSnapshot(left), theirs), theirs, c.ignoreWhitespace);
            EXPECT_EQ(render(rows), whole) << c.left << " / " << c.right << " held against the right";
        }
    }

    LineDiff::Rows kept;
    {
        TextSnapshot pieces = TestSupport::inPieces(QStringLiteral("uno\ndos\ntres"), {2, 3});
        kept = LineDiff::rows(TextSnapshot(QStringLiteral("uno\ntres")), pieces, false);
        pieces = TextSnapshot();
    }
    EXPECT_EQ(render(kept), (QStringList{"= 1 uno | 1 uno", "+ | 2 dos", "= 2 tres | 3 tres"}));
}

// A long line of an edited text runs across many pieces, some cut inside surrogate pairs and
// clusters of characters: it is read where its pieces lie, never copied whole, and its rows, keys
// and changed units are those of the same line in one piece.
TEST(LineDiff, ALongLineAcrossManyPiecesIsReadWhereItLies)
{
    QString base;
    for (int i = 0; base.size() < 30'000; ++i)
        base += QString::fromUtf16(u"{\"n\":%1,\"s\":\"caf\u00e9 \U0001F44D\U0001F3FD\t\U0001F1EA\U0001F1F8\"},").arg(i);
    // The record in the middle, and text put in it at `offset` from its start.
    const qsizetype middle = base.indexOf(u'{', base.size() / 2);
    const auto edited = [&](qsizetype offset, qsizetype cut, const char16_t *with) {
        return QString(base).replace(middle + offset, cut, QString::fromUtf16(with));
    };
    const qsizetype accent = base.indexOf(u'\u00e9', middle) - middle, flag = base.indexOf(u'\t', middle) + 1 - middle;
    struct Case {
        const char *name;
        QString left;
        QString right;
        bool ignoreWhitespace = false;
    };
    const Case cases[] = {
        {"the same", base, base},
        {"keys typed in the middle", base, edited(0, 0, u"QQQ")},
        {"a letter's accent decomposed", base, edited(accent, 1, u"e\u0301")},
        {"an accent added to a letter", base, edited(accent, 0, u"\u0301")},
        {"a flag changed", base, edited(flag + 2, 2, u"\U0001F1EA")},
        {"a line before it changed", "x\n" + base, "y\n" + base},
        {"blanks around it, ignored", QStringLiteral("  ") + base + u'\t', base + u' ', true},
    };
    for (const Case &c : cases) {
        const LineDiff::Rows whole = LineDiff::rows(c.left, c.right, c.ignoreWhitespace);
        for (const std::vector<int> &sizes : {std::vector<int>{1, 2, 4093}, {4099, 3, 1, 7}, {3, 1, 2}}) {
            SCOPED_TRACE(testing::Message() << c.name << " in pieces of " << testing::PrintToString(sizes));
            const TextSnapshot right = TestSupport::inPieces(c.right, sizes);
            const DiffText theirs(right);
            const LineDiff::Rows pieced[] = {
                LineDiff::rows(TextSnapshot(c.left), right, c.ignoreWhitespace),
                LineDiff::rows(TestSupport::inPieces(c.left, sizes), right, c.ignoreWhitespace),
                // The left text held against the right one, as a saved copy is.
                LineDiff::rows(DiffText(TextSnapshot(c.left), theirs), theirs, c.ignoreWhitespace),
            };
            const qsizetype last = theirs.lineCount() - 1;
            ASSERT_FALSE(theirs.line(last).whole());
            for (const LineDiff::Rows &rows : pieced) {
                ASSERT_EQ(rows.runs, whole.runs);
                for (int id = 0; id < whole.size(); ++id) {
                    const DiffRow row = rows.row(id), expected = whole.row(id);
                    ASSERT_EQ(row, expected) << "row " << id;
                    if (row.kind == DiffRow::Kind::changed) {
                        EXPECT_EQ(LineDiff::changedDisplayUnits(row.left->text, row.right->text),
                                  LineDiff::changedDisplayUnits(expected.left->text, expected.right->text))
                            << "row " << id;
                    }
                }
            }
        }
    }
    // Canonically equal lines are the same line, wherever a piece parts a letter from its accent.
    const QString decomposed = edited(accent, 1, u"e\u0301");
    const int split = int(middle + accent + 1);
    for (const std::vector<int> &sizes : {std::vector<int>{split, 1 << 20}, {split - 1, 1, 1, 1 << 20}}) {
        const LineDiff::Rows equal = LineDiff::rows(TextSnapshot(base), TestSupport::inPieces(decomposed, sizes), false);
        ASSERT_EQ(equal.runs.size(), 1u);
        EXPECT_TRUE(equal.runs.front().same);
    }
}

// A stretch of a line as shown, tabs as four spaces, copied from where the line's pieces lie:
// the same units as the whole line shown, for every stretch, starting or ending inside a tab.
TEST(LineDiff, AStretchOfALineAsShownIsTheWholeLineShownsStretch)
{
    for (const QString &line : {QString(), QStringLiteral("abc"), QStringLiteral("\t"), QStringLiteral("a\tb\t\tc"),
                                QString::fromUtf16(u"\t\U0001F44D\tx")}) {
        const QString shown = LineDiff::displayed(line);
        const DiffText text(TestSupport::inPieces(line, {1, 2}));
        const LineText pieced = text.line(0);
        for (qsizetype from = 0; from <= shown.size() + 1; ++from)
            for (qsizetype to = from; to <= shown.size() + 1; ++to)
                ASSERT_EQ(LineDiff::displayedMid(pieced, from, to), shown.mid(from, to - from))
                    << line.toStdString() << " " << from << "-" << to;
    }
}

// Line starts kept a byte a line in blocks of lines, 32 bits a line in a block with a long line:
// every line reads as the text split at its line feeds, at block edges, across the byte's
// reach, in one piece or in many.
TEST(LineDiff, EveryLineReadsAsTheTextSplitWhereverItsBlockKeepsItsStart)
{
    const auto text = [](const std::vector<qsizetype> &lengths, bool endsWithFeed) {
        QStringList out;
        for (size_t i = 0; i < lengths.size(); ++i)
            out << QString(lengths[i], QChar(u'a' + int(i % 26)));
        return out.join(u'\n') + (endsWithFeed ? QStringLiteral("\n") : QString());
    };
    const qsizetype block = 64;
    struct Case {
        const char *what;
        std::vector<qsizetype> lengths;
    };
    std::vector<Case> cases = {
        {"one empty line", {0}},
        {"a block less one", std::vector<qsizetype>(block - 1, 3)},
        {"a block", std::vector<qsizetype>(block, 3)},
        {"a block and one", std::vector<qsizetype>(block + 1, 3)},
        {"empty lines", std::vector<qsizetype>(3 * block + 5, 0)},
    };
    // A line of 254, 255 and 256 units (with its line feed: 255, 256, 257) at each place of a
    // block, the last one's length read from the next block's start.
    for (const qsizetype longLength : {254, 255, 256, 70000})
        for (const qsizetype at : {qsizetype(0), qsizetype(1), block - 2, block - 1, block, 2 * block - 1}) {
            std::vector<qsizetype> lengths(3 * block, 7);
            lengths[size_t(at)] = longLength;
            cases.push_back({"a long line", lengths});
        }
    for (const Case &c : cases)
        for (const bool feed : {false, true}) {
            const QString whole = text(c.lengths, feed);
            const QStringList expected = whole.split(u'\n');
            for (const TextSnapshot &snapshot : {TextSnapshot(whole), TestSupport::inPieces(whole, {5, 300, 1})}) {
                const DiffText read(snapshot);
                ASSERT_EQ(read.lineCount(), expected.size()) << c.what;
                for (qsizetype i = 0; i < read.lineCount(); ++i)
                    ASSERT_EQ(read.line(i), expected[i]) << c.what << ", " << c.lengths.size() << " lines, line " << i;
            }
        }
}

// A text held against another keeps references to the lines the other has and copies of its own,
// in their places; when most of its lines are its own it keeps itself whole instead. Either way
// it outlives the other's first holder.
TEST(LineDiff, ATextHeldAgainstAnotherReadsItsOwnLines)
{
    struct Case {
        const char *text;
        const char *other;
        bool matched;
    };
    const Case cases[] = {
        {"a/b/c/d/e/f", "a/b/c/d/e/f/", true},
        {"a/b/NEW/c/d/e/f/g", "a/b/c/d/e/f/g", true},
        {"dup/dup/x/dup/y/z/y/z/y/z/y/z", "z/dup/y", true},
        {"uno/dos/tres", "one/two/three", false},
        {"", "a/b", false},
        {"///", "", true},
        {"caf\u00e9/x/x/x", "cafe\u0301/x", true}, // canonically equal lines are still other lines
        // A changed line that stands a little further on too, and lines changed in a row.
        {"f1/a/}/f2/a/}/f3/a/}", "f1/a/x}/f2/a/}/f3/a/}", true},
        {"a/B/C/d/e", "a/b/c/d/e", true},
    };
    for (const Case &c : cases) {
        const QString text = lines(c.text);
        DiffText held, fed;
        std::vector<DiffText> guessed;
        {
            const DiffText other(TestSupport::inPieces(lines(c.other), {1, 2}));
            held = DiffText(TextSnapshot(text), other);
            // The same text fed a few units at a time, as a saved copy decoded in slices comes,
            // after an attempt that was given up; and so again read against a string it may be:
            // itself, one unit longer, one that parts from it half way, its first half.
            const auto feed = [&](DiffText::Matcher &matcher) {
                matcher.add(u"dup\nuno\nz\nresto");
                matcher.restart();
                for (qsizetype at = 0, step = 1; at < text.size(); at += step, step = step % 4 + 1)
                    matcher.add(QStringView(text).mid(at, step));
                return matcher.finish();
            };
            DiffText::Matcher matcher(other);
            fed = feed(matcher);
            const QString half = text.left(text.size() / 2);
            for (const QString &guess : {text, text + u'x', half + u'Z' + text.mid(half.size() + 1), half}) {
                DiffText::Matcher likely(other, std::nullopt, guess);
                guessed.push_back(feed(likely));
            }
        }
        const QStringList expected = text.split(u'\n');
        std::vector<const DiffText *> read = {&held, &fed};
        for (const DiffText &t : guessed)
            read.push_back(&t);
        for (const DiffText *t : read) {
            EXPECT_EQ(t->isMatched(), c.matched) << c.text;
            ASSERT_EQ(t->lineCount(), expected.size()) << c.text;
            for (qsizetype i = 0; i < t->lineCount(); ++i)
                EXPECT_EQ(t->line(i), expected[i]) << c.text << " line " << i;
        }
    }

    // A text that is the string it was read against, its lines its own, shares that string.
    const QString one = QStringLiteral("una sola línea, larga");
    DiffText::Matcher likely(DiffText(TextSnapshot(QStringLiteral("otra"))), std::nullopt, one);
    for (qsizetype at = 0; at < one.size(); at += 4)
        likely.add(QStringView(one).mid(at, 4));
    const DiffText shared = likely.finish();
    ASSERT_EQ(shared.lineCount(), 1);
    ASSERT_TRUE(shared.line(0).whole());
    EXPECT_EQ(shared.line(0).whole()->data(), one.constData());

    // Against a large text, lines that moved far are copied until the copies would outweigh a
    // table of its lines; then found through the table. Lines found far apart each (every
    // seventh of theirs) are held one by one.
    QStringList theirs;
    for (int i = 0; i < 6000; ++i)
        theirs << QStringLiteral("línea %1").arg(i);
    QStringList scattered;
    for (qsizetype i = 0; i < theirs.size(); ++i)
        scattered << theirs[(i * 7) % theirs.size()];
    const QStringList versions[] = {theirs.mid(1) + theirs.first(1), theirs.mid(3000) + theirs.first(3000), scattered};
    for (int moved = 0; moved < 3; ++moved) {
        QStringList mine = versions[moved];
        mine.insert(10, QStringLiteral("nueva"));
        const DiffText other(TextSnapshot(theirs.join(u'\n')));
        const DiffText held(TextSnapshot(mine.join(u'\n')), other);
        EXPECT_TRUE(held.isMatched()) << moved;
        ASSERT_EQ(held.lineCount(), mine.size());
        for (qsizetype i = 0; i < held.lineCount(); ++i)
            ASSERT_EQ(held.line(i), mine[i]) << moved << " line " << i;
    }
}

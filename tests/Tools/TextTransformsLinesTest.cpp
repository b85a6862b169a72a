// The line tools: framing and the final line feed, the sorts with their ties, duplicates,
// trims, numbering and tabs.
#include <gtest/gtest.h>

#include <QDir>
#include <QLocale>
#include <QRandomGenerator>

#include <atomic>
#include <iterator>
#include <memory>
#include <string>

#include <unicode/ucol.h>

#include "Platform/WorkStop.h"
#include "Text/StowedText.h"
#include "Text/TextSnapshot.h"
#include "Tools/TextTransforms.h"
#include "Tools/TextTransformsPlainOrder.h"
#include "Tools/TextTransformsSupport.h"
#include "TransformCases.h"
#include "support/DefaultLocale.h"

namespace TT = TextTransforms;

namespace {

QString sortAsc(const QString &t) { return TT::sortLines(t); }
QString sortDesc(const QString &t) { return TT::sortLines(t, true); }
QString sortCI(const QString &t) { return TT::sortLines(t, false, true); }
QString sortNum(const QString &t) { return TT::sortLines(t, false, false, true); }
QString tabs4(const QString &t) { return TT::tabsToSpaces(t, 4); }
QString tabs0(const QString &t) { return TT::tabsToSpaces(t, 0); }
QString lead4(const QString &t) { return TT::leadingSpacesToTabs(t, 4); }
QString lead0(const QString &t) { return TT::leadingSpacesToTabs(t, 0); }

// "\1" stands for U+0000, which a string literal cannot hold.
QString nul(const char *text) { return QString::fromLatin1(text).replace(QChar(1), QChar(0)); }

const QString precomposed = QStringLiteral("\u00E9"), decomposed = QStringLiteral("e\u0301");

// Every text's line starts listed in eight bytes, as a text of 4 Gi units has them.
struct WideStarts {
    const qint64 saved = TT::Support::LineList::narrowUnits();
    WideStarts() { TT::Support::LineList::setNarrowUnits(0); }
    ~WideStarts() { TT::Support::LineList::setNarrowUnits(saved); }
};

// Cursors into lines mark where they stand only up to `units`.
struct MarkRange {
    const qint64 saved = TT::Support::markRange();
    explicit MarkRange(qint64 units) { TT::Support::setMarkRange(units); }
    ~MarkRange() { TT::Support::setMarkRange(saved); }
};

}

TEST(TextTransformsLines, FramingSetsTheFinalLineFeedApart)
{
    const struct {
        QString text;
        QStringList lines;
        bool trailing;
    } cases[] = {
        {"", {""}, false},
        {"\n", {""}, true},
        {"a\nb", {"a", "b"}, false},
        {"a\n\n", {"a", ""}, true},
        {"a\r\nb", {"a\r", "b"}, false}, // a carriage return stays in its line
    };
    for (const auto &c : cases)
        EXPECT_EQ(TT::lines(c.text), (TT::Lines{c.lines, c.trailing})) << c.text.toStdString();
}

TEST(TextTransformsLines, PlainSortOrdersCodePointsAndDigitRunsByValue)
{
    const QString nines = QString(299, '9'), hundreds = "1" + QString(299, '0');
    expectCases({
        {"empty", sortAsc, "", ""},
        {"final break kept", sortAsc, "b\na\n", "a\nb\n"},
        {"no break added", sortAsc, "b\na", "a\nb"},
        {"empty line sorts", sortAsc, "a\n\n", "\na\n"},
        {"case-sensitive, digits by value", sortAsc, "file10\nfile9\nB\na", "B\na\nfile9\nfile10"},
        {"upper before lower", sortAsc, "b\nB\na\nA\n", "A\nB\na\nb\n"},
        {"numbered items", sortAsc, "item10\nitem9\nitem1", "item1\nitem9\nitem10"},
        {"runs longer than any integer", sortAsc, "x" + hundreds + "\nx" + nines, "x" + nines + "\nx" + hundreds},
        {"leading zeros: equal values keep their order", sortAsc, "a007\na7\na07", "a007\na7\na07"},
        {"equal values, then the rest", sortAsc, "a01b\na1a", "a1a\na01b"},
        {"digit against letter by code point", sortAsc, "a\n5\n-", "-\n5\na"},
        {"code points, not UTF-16 units", sortAsc, QStringLiteral("\U0001F600\n\uFF01"), QStringLiteral("\uFF01\n\U0001F600")},
        {"accented letter after its base", sortAsc, "f\n" + precomposed, precomposed + "\nf"},
        {"canonically equal lines keep their order", sortAsc, decomposed + "\n" + precomposed, decomposed + "\n" + precomposed},
        // Keys are compared eight bytes at a time: starts shared past that, keys that end inside
        // a group, and a NUL where a shorter line has ended.
        {"long shared starts", sortAsc, "abcdefghijkl2\nabcdefghijkl1\nabcdefghij\nabcdefghijkl\nabcdefgh",
         "abcdefgh\nabcdefghij\nabcdefghijkl\nabcdefghijkl1\nabcdefghijkl2"},
        {"a NUL after the end of a shorter line", sortAsc, nul("abcdefgh\1\nabcdefgh\nab\1\nab"),
         nul("ab\nab\1\nabcdefgh\nabcdefgh\1")},
        {"long equal lines keep their order", sortAsc, "abcdefghijklmnopq" + decomposed + "\nabcdefghijklmnopq" + precomposed,
         "abcdefghijklmnopq" + decomposed + "\nabcdefghijklmnopq" + precomposed},
        {"descending", sortDesc, "a\nc\nb", "c\nb\na"},
        {"descending, case-sensitive", sortDesc, "b\nB\na\nA\n", "b\na\nB\nA\n"},
        {"descending reverses equal lines", sortDesc, precomposed + "\n" + decomposed, decomposed + "\n" + precomposed},
    });
}

namespace {

struct ModelCase {
    QString text;
    bool descending;
    QString expected;
};

// Random lines of letters with and without accents, combining marks that must reorder, marks
// that decompose into two, Hangul syllables and the jamo they decompose into (so one line's
// character meets several of another's), characters that decompose into ASCII, NUL, digits and
// characters past the BMP, runs of ASCII that the keys take eight units at a time, carriage
// returns, sorted beside a plain model of the order: the canonical decomposition's code points,
// each run of ASCII digits one token worth its value that meets other characters where a "0"
// would. Again with a start shared by every line, longer than several groups of eight key bytes
// and then longer than the lines are put in order by groups of, descending, and without the
// final line feed; and with few lines, which are only compared. Made once for every test.
const std::vector<ModelCase> &plainSortModelCases()
{
    static const std::vector<ModelCase> cases = [] {
        std::vector<ModelCase> made;
        const QStringList pieces = {"a", "b", "Z", "e", " ", "0", "1", "9", "00", "\u00E9", "\u0301", "\u0316", "\u00F1",
                                    "\u00C5", "\u212B", "\u1E09", "\u0344", "\u0F73", "\uAC01", "\u00DF", "\U0001F600", "\uFF10",
                                    "abcd", "xyz ", "\r", "q7r", "\u1100", "\u1161", "\u11A8", "\u212A", "K", "\u037E",
                                    ";", QString(QChar(0)), "abcdefghij"};
        const auto tokens = [](const QString &line) {
            const QList<uint> units = line.normalized(QString::NormalizationForm_D).toUcs4();
            std::vector<std::pair<uint, QString>> out; // a code point, or '0' and a run's significant digits
            for (qsizetype i = 0; i < units.size();) {
                if (units[i] < '0' || units[i] > '9') {
                    out.emplace_back(units[i++], QString());
                    continue;
                }
                QString digits;
                for (; i < units.size() && units[i] >= '0' && units[i] <= '9'; ++i)
                    if (!digits.isEmpty() || units[i] != '0')
                        digits += QChar(units[i]);
                out.emplace_back('0', digits.isEmpty() ? QStringLiteral(" ") : digits);
            }
            return out;
        };
        using Tokens = decltype(tokens(QString()));
        const auto before = [](const Tokens &ta, const Tokens &tb) {
            return std::lexicographical_compare(ta.begin(), ta.end(), tb.begin(), tb.end(), [](const auto &x, const auto &y) {
                if (x.first != y.first)
                    return x.first < y.first;
                // Runs: fewer significant digits first, then digit by digit.
                const QString &dx = x.second.trimmed(), &dy = y.second.trimmed();
                return dx.size() != dy.size() ? dx.size() < dy.size() : dx < dy;
            });
        };
        const QString shared = "the same start on every line, " + precomposed + " and 12 of them: ";
        const struct {
            QString start;
            bool descending;
            bool finalLineFeed;
            int count;
        } variants[] = {
            {"", false, false, 3000},
            {"", true, true, 3000},
            {shared, false, true, 3000},
            {shared, true, false, 3000},
            {shared + shared, false, true, 3000},
            {"", false, true, 40},
        };
        QRandomGenerator random(46);
        for (const auto &v : variants) {
            QStringList lines;
            for (int i = 0; i < v.count; ++i) {
                QString line = v.start;
                for (int n = random.bounded(7); n > 0; --n)
                    line += pieces[random.bounded(int(pieces.size()))];
                lines << line;
            }
            // Each line's tokens made once, beside the line.
            std::vector<std::pair<Tokens, QString>> keyed;
            for (const QString &line : lines)
                keyed.emplace_back(tokens(line), line);
            std::stable_sort(keyed.begin(), keyed.end(), [&](const auto &a, const auto &b) { return before(a.first, b.first); });
            QStringList expected;
            for (const auto &k : keyed)
                expected << k.second;
            if (v.descending)
                std::reverse(expected.begin(), expected.end());
            const QString end = v.finalLineFeed ? "\n" : "";
            made.push_back({lines.join('\n') + end, v.descending, expected.join('\n') + end});
        }
        return made;
    }();
    return cases;
}

void expectPlainSortFollowsItsModel()
{
    for (const ModelCase &c : plainSortModelCases())
        ASSERT_EQ(TT::sortLines(c.text, c.descending), c.expected) << c.text.left(60).toStdString() << c.descending;
}

}

TEST(TextTransformsLines, PlainSortAgreesWithAModelOfItsOrder)
{
    expectPlainSortFollowsItsModel();
}

// Two limits that only texts of gigabytes reach, lowered so that small texts go past them: a
// text of 4 Gi units or more lists its lines' starts in eight bytes and joins its lines from
// that list; a cursor past 4 Mi units into a line cannot mark where it stands, so its group is
// refilled from the lines' starts, and lines that share that long a start are sorted by
// comparing them whole.
TEST(TextTransformsLines, PlainSortPastTheLimitsOfItsListsAgreesWithTheModel)
{
    {
        const WideStarts wide;
        expectPlainSortFollowsItsModel();
    }
    // From no mark at all, through one in the first chunks, to one just short of the shared start.
    for (const qint64 units : {0, 5, 40}) {
        SCOPED_TRACE(units);
        const MarkRange range(units);
        expectPlainSortFollowsItsModel();
    }
}

// Every tool that rebuilds the text from its lines gives the same text from starts listed in
// eight bytes as from starts in four (which the reorderings use up as they join).
TEST(TextTransformsLines, EveryLineToolGivesTheSameTextFromWideStarts)
{
    QString (*const tools[])(const QString &) = {
        sortAsc, sortDesc, sortCI, sortNum, TT::sortByLength, TT::reverseLines,
        [](const QString &t) {
            QRandomGenerator random(5);
            return TT::shuffleLines(t, &random);
        },
        TT::uniqueLines, TT::removeConsecutiveDuplicates, TT::removeEmptyLines, TT::trimBoth, TT::numberLines};
    QStringList lines;
    QRandomGenerator random(11);
    for (int i = 0; i < 500; ++i)
        lines << QString::number(random.bounded(40)) + QString(random.bounded(3), ' ') + (i % 7 == 0 ? "\r" : "");
    const QString many = lines.join('\n');
    const QString texts[] = {"", "\n", "\n\n", "b\n\na", "b\r\na\n\n", " x\n", many, many + '\n'};
    for (size_t k = 0; k < std::size(tools); ++k)
        for (const QString &text : texts) {
            const QString narrow = tools[k](text);
            const WideStarts wide;
            EXPECT_EQ(tools[k](text), narrow) << k << " " << text.left(20).toStdString();
        }
    // Lines enough that the order gives its pages back while the lines are joined.
    QStringList more;
    for (int i = 0; i < 150000; ++i)
        more << QString::number(random.bounded(100000));
    const QString longer = more.join('\n');
    for (auto *const reordering : {sortAsc, sortDesc, tools[4], tools[6]}) {
        const QString narrow = reordering(longer);
        const WideStarts wide;
        EXPECT_EQ(reordering(longer), narrow);
    }
}

namespace {

// `text` in pieces: each cut point starts a piece of its own (its unit replaced by itself).
TextSnapshot inPieces(const QString &text, std::initializer_list<qsizetype> cuts)
{
    TextSnapshot snapshot(text);
    for (const qsizetype at : cuts)
        if (at >= 0 && at < text.size())
            snapshot = snapshot.replaced(TextRange(at, 1), TextSnapshot(text.mid(at, 1)));
    return snapshot;
}

}

// An edited text is read by the line tools where its pieces lie, and each gives what it gives on
// the flat copy: lines across two pieces or more, cuts at a line feed and just after it, the
// last line without one, a part of the text, and the wide list of starts.
TEST(TextTransformsLines, LineToolsOfATextInPiecesGiveWhatTheyGiveOnItsFlatCopy)
{
    using Flat = QString (*)(const QString &);
    using InPieces = QString (*)(const TextSnapshot &, TextRange);
    const struct {
        const char *name;
        Flat flat;
        InPieces inPieces;
    } tools[] = {
        {"sort", sortAsc, [](const TextSnapshot &t, TextRange r) { return TT::sortLines(t, r); }},
        {"sort descending", sortDesc, [](const TextSnapshot &t, TextRange r) { return TT::sortLines(t, r, true); }},
        {"sort ignoring case", sortCI, [](const TextSnapshot &t, TextRange r) { return TT::sortLines(t, r, false, true); }},
        {"sort by number", sortNum, [](const TextSnapshot &t, TextRange r) { return TT::sortLines(t, r, false, false, true); }},
        {"sort by length", TT::sortByLength, TT::Pieces::sortByLength},
        {"reverse", TT::reverseLines, TT::Pieces::reverseLines},
        {"shuffle",
         [](const QString &t) {
             QRandomGenerator random(5);
             return TT::shuffleLines(t, &random);
         },
         [](const TextSnapshot &t, TextRange r) {
             QRandomGenerator random(5);
             return TT::Pieces::shuffleLines(t, r, &random);
         }},
        {"unique", TT::uniqueLines, TT::Pieces::uniqueLines},
        {"unique consecutive", TT::removeConsecutiveDuplicates, TT::Pieces::removeConsecutiveDuplicates},
        {"remove empty", TT::removeEmptyLines, TT::Pieces::removeEmptyLines},
        {"trim leading", TT::trimLeading, TT::Pieces::trimLeading},
        {"trim trailing", TT::trimTrailing, TT::Pieces::trimTrailing},
        {"trim both", TT::trimBoth, TT::Pieces::trimBoth},
        {"number", TT::numberLines, TT::Pieces::numberLines},
    };
    QStringList lines;
    QRandomGenerator random(17);
    for (int i = 0; i < 400; ++i)
        lines << QString(random.bounded(3), ' ') + QString::number(random.bounded(60)) + QString(random.bounded(3), 'a')
                     + (i % 9 == 0 ? QStringLiteral("\u00E9 ") : "");
    const QString many = lines.join('\n');
    // Long enough for runs of one byte a unit and of two in the history's file, a "—" starting
    // each of the latter; and the same joined into one line across all of them.
    QString mixed;
    for (int i = 0; mixed.size() < 60000; ++i)
        mixed += QStringLiteral("l\u00ednea %1%2\n").arg(i).arg(i == 5 || i == 4000 ? QStringLiteral(" \u2014") : QString());
    QString joined = mixed;
    joined.replace(QLatin1Char('\n'), QLatin1Char(' '));
    const struct {
        QString text;
        std::initializer_list<qsizetype> cuts;
        bool inRuns = false; // packed into the history's file and mapped back, instead of cut
    } cases[] = {
        {"d\nb\nc\na\n", {1}},                     // a piece starts at a line feed
        {"d\nb\nc\na\n", {2, 5}},                  // and just after one
        {"dd \nbbbb\n c\na", {4, 6, 12}},           // a line across three pieces, the last without a line feed
        {"zz\nyy", {1, 4}},                         // only lines across pieces
        {"b\n\n\na\n\na\n", {2, 3}},                // empty and repeated lines cut
        {"one line", {3}},
        {many, {10, 11, 500, 501, 502, 1200}},
        {many + '\n', {0, 700, qsizetype(many.size())}},
        {mixed, {}, true},
        {joined, {}, true},
    };
    for (const auto &c : cases) {
        QString error;
        const std::optional<StowedText::Stowed> stowed
            = c.inRuns ? StowedText::stow(TextSnapshot(c.text), QDir::tempPath(), {}, &error) : std::nullopt;
        const TextSnapshot snapshot = stowed ? stowed->text(&error).value_or(TextSnapshot()) : inPieces(c.text, c.cuts);
        ASSERT_EQ(snapshot.length(), c.text.size()) << qPrintable(error);
        ASSERT_GT(snapshot.pieceCount(), 1) << c.text.left(20).toStdString();
        const TextRange ranges[] = {TextRange(0, c.text.size()), TextRange(2, c.text.size() - 3)};
        for (const TextRange range : ranges)
            for (const auto &tool : tools) {
                const QString flat = tool.flat(c.text.mid(range.location, range.length));
                EXPECT_EQ(tool.inPieces(snapshot, range), flat) << tool.name << ": " << c.text.left(20).toStdString() << " from " << range.location;
                const WideStarts wide;
                EXPECT_EQ(tool.inPieces(snapshot, range), flat) << tool.name;
            }
    }
}

TEST(TextTransformsLines, CaseInsensitiveSortFollowsTheDefaultLocale)
{
    const QString longStart = QStringLiteral("abcdefghijklmnopqrstuvwxyz abcdefghijklmnopqrstuvwxyz ");
    {
        TestSupport::DefaultLocale spanish(QLocale(QLocale::Spanish, QLocale::Argentina));
        expectCases({
            {"equal lines keep their order", sortCI, "b\nB\nA", "A\nb\nB"},
            {"final break kept", sortCI, "b\nB\na\nA\n", "a\nA\nb\nB\n"},
            {"digits one by one", sortCI, "file9\nfile10", "file10\nfile9"},
            {"accents count", sortCI, precomposed + "\nE\ne", "E\ne\n" + precomposed},
            {"ñ is a letter of its own", sortCI, QStringLiteral("ña\nnz\nÑA"), QStringLiteral("nz\nña\nÑA")},
            // Past the first bytes of their keys, which are all a line holds while it is sorted.
            {"long lines equal but for case keep their order", sortCI, longStart + "B\n" + longStart.toUpper() + "a\n" + longStart + "b",
             longStart.toUpper() + "a\n" + longStart + "B\n" + longStart + "b"},
            {"an accent after a long shared start", sortCI, longStart + precomposed + "\n" + longStart + "E\n" + longStart + "e",
             longStart + "E\n" + longStart + "e\n" + longStart + precomposed},
        });
    }
    TestSupport::DefaultLocale english(QLocale(QLocale::English, QLocale::UnitedStates));
    expectCases({{"ñ is an accented n", sortCI, QStringLiteral("nz\nña"), QStringLiteral("ña\nnz")}});
}

namespace {

// The lines of `text` in the order of their whole collation keys (the default locale's, the
// root's for C; case ignored, accents kept), equal keys in their order.
QString collatedByWholeKeys(const QString &text)
{
    const bool feed = text.endsWith('\n');
    const QStringList lines = text.first(text.size() - (feed ? 1 : 0)).split('\n');
    const QByteArray name = QLocale().language() == QLocale::C ? QByteArray() : QLocale().name().toLatin1();
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<UCollator, void (*)(UCollator *)> collator(ucol_open(name.constData(), &status), ucol_close);
    EXPECT_TRUE(U_SUCCESS(status)) << name.constData();
    ucol_setStrength(collator.get(), UCOL_SECONDARY);
    std::vector<std::pair<std::string, QString>> keyed;
    for (const QString &line : lines) {
        const auto units = reinterpret_cast<const UChar *>(line.utf16());
        std::string key(size_t(ucol_getSortKey(collator.get(), units, int32_t(line.size()), nullptr, 0)), '\0');
        ucol_getSortKey(collator.get(), units, int32_t(line.size()), reinterpret_cast<uint8_t *>(key.data()), int32_t(key.size()));
        keyed.emplace_back(std::move(key), line);
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    QStringList sorted;
    for (const auto &k : keyed)
        sorted << k.second;
    return sorted.join('\n') + (feed ? "\n" : "");
}

}

// Random lines that start with a part of one long start, in either case, so that many share the
// first bytes of their keys, or more than a line holds while it is sorted, or all of them; then
// pieces that the collator takes as equal (case, a precomposed and a decomposed accent, an
// ignorable soft hyphen and NUL), that differ only past the first level (accents), empty lines,
// characters past the BMP, lone surrogates and digits. Many lines and few (which are only
// compared), in three locales.
TEST(TextTransformsLines, CaseInsensitiveSortAgreesWithWholeCollationKeys)
{
    const QString start = QStringLiteral("Lorem ipsum dolor sit amet, consectetur adipiscing elit, sed do ");
    const QStringList pieces = {"a", "A", "b", "B", "e", "E", precomposed, "\u00C9", decomposed, "\u00F1", "\u00D1", "n", "\u00DF",
                                "ss", "SS", " ", "-", "1", "10", "9", QString(QChar(0)), "\u00AD", "\U0001F600",
                                QString(QChar(0xD800)), QString(QChar(0xDC00)), "\u0301", "abcdefgh", "ABCDEFGH"};
    const qsizetype starts[] = {0, 3, 9, 20, start.size()};
    QRandomGenerator random(73);
    const auto text = [&](int count, bool feed) {
        QStringList lines;
        for (int i = 0; i < count; ++i) {
            const QString first = start.first(starts[random.bounded(int(std::size(starts)))]);
            QString line = random.bounded(2) ? first : first.toUpper();
            for (int n = random.bounded(5); n > 0; --n)
                line += pieces[random.bounded(int(pieces.size()))];
            lines << line;
        }
        return lines.join('\n') + (feed ? "\n" : "");
    };
    const QString texts[] = {text(4000, false), text(4000, true), text(50, true), text(3, false), ""};
    for (const QLocale &locale : {QLocale::c(), QLocale(QLocale::Spanish, QLocale::Spain), QLocale(QLocale::English, QLocale::UnitedStates)}) {
        const TestSupport::DefaultLocale pinned(locale);
        for (const QString &t : texts)
            EXPECT_EQ(sortCI(t), collatedByWholeKeys(t)) << locale.name().toStdString() << " " << t.size();
    }
}

TEST(TextTransformsLines, NumericSortReadsALeadingNumberByFixedRules)
{
    // A comma-decimal locale must not change how "2.5" reads.
    TestSupport::DefaultLocale german(QLocale(QLocale::German, QLocale::Germany));
    const QString huge = QString(400, '9'), large = "1" + QString(300, '0');
    expectCases({
        {"infinite keys keep their order", sortNum, "10 apples\nx\n  9 pears\n-2\n1.2.3", "-2\n  9 pears\n10 apples\nx\n1.2.3"},
        {"dates and words sink", sortNum, "10 x\n9 y\nabc\n-3\n2.5\n2024-05-01\n", "-3\n2.5\n9 y\n10 x\nabc\n2024-05-01\n"},
        {"points at either end", sortNum, "5.\n.5\n-.25", "-.25\n.5\n5."},
        {"lone minus and ranges are not numbers", sortNum, "-\n4-5\n3", "3\n-\n4-5"},
        {"other scripts' digits are not numbers", sortNum, QStringLiteral("\u0663\n\uFF14\n7"), QStringLiteral("7\n\u0663\n\uFF14")},
        {"blanks of any kind trimmed", sortNum, QStringLiteral("\u00A0 8\n\t2"), QStringLiteral("\t2\n\u00A0 8")},
        {"too large for a double", sortNum, huge + "\n" + large + "\nx", large + "\n" + huge + "\nx"},
        {"too small for a double is zero", sortNum, "1\n0." + QString(400, '0') + "1\n-1", "-1\n0." + QString(400, '0') + "1\n1"},
    });
}

TEST(TextTransformsLines, LengthCountsCharacters)
{
    expectCases({
        {"shortest first, ties in order", TT::sortByLength, "ccc\na\nbb\nd", "a\nd\nbb\nccc"},
        {"a combining accent is part of its letter", TT::sortByLength, "xyz\n" + decomposed + decomposed, decomposed + decomposed + "\nxyz"},
        {"a pair of surrogates is one character", TT::sortByLength, QStringLiteral("ab\n\U0001F600"), QStringLiteral("\U0001F600\nab")},
        {"final break kept", TT::sortByLength, "bb\na\n", "a\nbb\n"},
    });
}

TEST(TextTransformsLines, OrderDuplicatesAndBlankLines)
{
    expectCases({
        {"reverse", TT::reverseLines, "a\nb\nc", "c\nb\na"},
        {"reverse keeps the final break", TT::reverseLines, "a\nb\n", "b\na\n"},
        {"reverse: an empty last line", TT::reverseLines, "a\n\n", "\na\n"},
        {"reverse: empty lines only", TT::reverseLines, "\n\n", "\n\n"},
        {"reverse: one line", TT::reverseLines, "\r", "\r"},
        {"reverse: nothing", TT::reverseLines, "", ""},
        {"reverse: an empty first line", TT::reverseLines, "\nb\r\nc", "c\nb\r\n"},
        {"unique", TT::uniqueLines, "a\nb\na\nb\nb\n", "a\nb\n"},
        {"unique by canonical equivalence", TT::uniqueLines, precomposed + "\n" + decomposed + "\nx", precomposed + "\nx"},
        {"unique, case-sensitive", TT::uniqueLines, "a\nA", "a\nA"},
        {"consecutive", TT::removeConsecutiveDuplicates, "a\nb\na\nb\nb\n", "a\nb\na\nb\n"},
        {"consecutive keeps far repeats", TT::removeConsecutiveDuplicates, "a\na\nb\na", "a\nb\na"},
        {"consecutive by canonical equivalence", TT::removeConsecutiveDuplicates, decomposed + "\n" + precomposed, decomposed},
        {"blank lines", TT::removeEmptyLines, "a\n  \n\t\nb", "a\nb"},
        {"a lone line feed stays", TT::removeEmptyLines, "\n", "\n"},
        {"no-break space is blank", TT::removeEmptyLines, QStringLiteral("\u00A0\nx\n\u3000"), "x"},
        {"empty text", TT::removeEmptyLines, "", ""},
    });
}

// Many lines from few pieces, so that most repeat, some only canonically (composed, decomposed,
// marks in either order), beside a model: the first line of each composed form, in order.
TEST(TextTransformsLines, UniqueKeepsTheFirstLineOfEachComposedForm)
{
    const QStringList pieces = {"a", "b", "", " ", "\r", precomposed, decomposed, "\u0316", "\u0301\u0316", "\u0316\u0301",
                                QString(QChar(0)), "\U0001F600", "long shared start "};
    QRandomGenerator random(17);
    QStringList lines;
    for (int i = 0; i < 20000; ++i) {
        QString line;
        for (int n = random.bounded(5); n > 0; --n)
            line += pieces[random.bounded(int(pieces.size()))];
        lines << line;
    }
    QSet<QString> forms;
    QStringList expected;
    for (const QString &line : lines)
        if (!forms.contains(line.normalized(QString::NormalizationForm_C))) {
            forms.insert(line.normalized(QString::NormalizationForm_C));
            expected << line;
        }
    ASSERT_LT(expected.size(), lines.size() / 2);
    for (const bool finalLineFeed : {false, true}) {
        const QString end = finalLineFeed ? "\n" : "";
        EXPECT_EQ(TT::uniqueLines(lines.join('\n') + end), expected.join('\n') + end);
    }
}

TEST(TextTransformsLines, TrimsTakeTheirOwnSetOfBlanks)
{
    const QString nbsp = QStringLiteral("\u00A0");
    expectCases({
        {"leading", TT::trimLeading, "  a  \n\tb\t\n", "a  \nb\t\n"},
        {"leading leaves no-break spaces", TT::trimLeading, nbsp + "x", nbsp + "x"},
        {"trailing", TT::trimTrailing, "a  \nb\t\nc", "a\nb\nc"},
        {"trailing leaves no-break spaces", TT::trimTrailing, "x" + nbsp, "x" + nbsp},
        {"trailing stops at a carriage return", TT::trimTrailing, "a \r\nb", "a \r\nb"},
        {"trailing on blank lines", TT::trimTrailing, " \n\t\n", "\n\n"},
        {"trailing: an empty last line", TT::trimTrailing, "a \n\n", "a\n\n"},
        {"trailing: a lone line feed", TT::trimTrailing, "\n", "\n"},
        {"trailing: nothing", TT::trimTrailing, "", ""},
        {"both", TT::trimBoth, "  a  \n\tb\t\n", "a\nb\n"},
        {"both takes no-break spaces", TT::trimBoth, nbsp, ""},
        {"both takes other separators", TT::trimBoth, QStringLiteral("\u2003x\u3000"), "x"},
    });
}

TEST(TextTransformsLines, NumberingPadsToTheWidthOfTheLastNumber)
{
    expectCases({
        {"empty text", TT::numberLines, "", "1. "},
        {"one line feed", TT::numberLines, "\n", "1. \n"},
        {"one line", TT::numberLines, "x", "1. x"},
        {"empty lines numbered", TT::numberLines, "a\n\nb", "1. a\n2. \n3. b"},
        {"ten lines", TT::numberLines, "a\nb\nc\nd\ne\nf\ng\nh\ni\nj\n",
         " 1. a\n 2. b\n 3. c\n 4. d\n 5. e\n 6. f\n 7. g\n 8. h\n 9. i\n10. j\n"},
    });
}

TEST(TextTransformsLines, TabsAndLeadingSpaces)
{
    expectCases({
        {"tab to the next stop", tabs4, "a\tb", "a   b"},
        {"two tabs", tabs4, "\t\tx", "        x"},
        {"every tab, not only indentation", tabs4, "ab\tc\td", "ab  c   d"},
        {"an accented letter is one column", tabs4, decomposed + "\tx", decomposed + "   x"},
        {"columns restart on each line", tabs4, "abc\n\tx\n", "abc\n    x\n"},
        {"width below 1 counts as 1", tabs0, "a\tb", "a b"},
        {"spaces to tabs and spaces", lead4, "      x", "\t  x"},
        {"a space then a tab", lead4, " \tx", "\tx"},
        {"inner tabs untouched", lead4, "x\ty", "x\ty"},
        {"short runs stay spaces", lead4, "   ", "   "},
        {"blank lines rebuilt", lead4, "        \n", "\t\t\n"},
        {"leading width below 1 counts as 1", lead0, "  x", "\t\tx"},
    });
}

TEST(TextTransformsLines, ShuffleIsAPermutationThatKeepsTheFinalBreak)
{
    QRandomGenerator random(7);
    EXPECT_EQ(TT::shuffleLines("", &random), "");
    EXPECT_EQ(TT::shuffleLines("x", &random), "x");
    EXPECT_EQ(TT::shuffleLines("x\n", &random), "x\n");
    QStringList lines;
    for (int i = 0; i < 50; ++i)
        lines << QString::number(i);
    const QString text = lines.join('\n') + '\n';
    bool moved = false;
    for (int round = 0; round < 3; ++round) {
        const QString shuffled = TT::shuffleLines(text, &random);
        ASSERT_TRUE(shuffled.endsWith("\n"));
        moved = moved || shuffled != text;
        EXPECT_EQ(TT::sortLines(shuffled), TT::sortLines(text));
    }
    EXPECT_TRUE(moved);
    // Every order of three lines turns up.
    QSet<QString> seen;
    for (int round = 0; round < 200; ++round)
        seen.insert(TT::shuffleLines("a\nb\nc", &random));
    EXPECT_EQ(seen.size(), 6);
}

// Run as work that was stopped, every line tool ends without its result (a null string, which
// the job drops); the same work not stopped gets the result it gets outside any work.
TEST(TextTransformsLines, StoppedWorkEndsEveryLineToolWithoutItsResult)
{
    QString (*const tools[])(const QString &) = {
        sortAsc, sortDesc, sortCI, sortNum, TT::sortByLength, TT::reverseLines,
        [](const QString &t) {
            QRandomGenerator random(3);
            return TT::shuffleLines(t, &random);
        },
        TT::uniqueLines, TT::removeConsecutiveDuplicates, TT::removeEmptyLines, TT::trimLeading, TT::trimTrailing,
        TT::trimBoth, TT::numberLines, tabs4, lead4};
    const QString text = "b \n\ta\n\n  \nb \n10\n9";
    std::atomic<bool> stop{false};
    for (size_t k = 0; k < std::size(tools); ++k) {
        const QString outside = tools[k](text);
        ASSERT_FALSE(outside.isNull()) << k;
        const WorkStop::Scope work(&stop);
        stop = false;
        EXPECT_EQ(tools[k](text), outside) << k;
        stop = true;
        EXPECT_TRUE(tools[k](text).isNull()) << k;
    }
}

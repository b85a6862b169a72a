// Rescans after edits must give what a whole scan of the edited text gives: tokens, the folds
// as scanned and the folds the lookups keep. Random edits over a fixture of every scanner
// family, among them ones that open and close comments, strings and embedded blocks.
#include <gtest/gtest.h>

#include "Text/TextSnapshot.h"
#include "Text/TextStorage.h"
#include "Text/UndoManager.h"
#include "Syntax/Languages.h"
#include "Syntax/LineIndex.h"
#include "Syntax/Rescan.h"
#include "Syntax/SyntaxHighlighter.h"
#include "Syntax/SyntaxScanner.h"
#include "EditedTexts.h"
#include "HeldHighlighter.h"
#include "support/NarrowText.h"

#include <QCoreApplication>

#include <algorithm>
#include <atomic>
#include <deque>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>
#include <random>

using namespace EditedTexts;

namespace {

// Loaded and scanned before the test edits it.
struct Doc : HeldDoc {
    Doc(const QString &text, const Language &language) : HeldDoc(text, language)
    {
        highlighter->invalidate();
        held.drain();
    }
};

// The text as a snapshot of pieces of 1 to 200 units, each in a buffer of its own.
TextSnapshot inPieces(const QString &text, std::mt19937 &random)
{
    TextSnapshot pieces;
    for (qsizetype at = 0; at < text.size();) {
        const qsizetype size = std::min(text.size() - at, std::uniform_int_distribution<qsizetype>(1, 200)(random));
        pieces = pieces.replaced(TextRange(pieces.length(), 0), TextSnapshot(text.mid(at, size)));
        at += size;
    }
    return pieces;
}

void expectSameCheckpoints(const ScanCheckpoints &a, const ScanCheckpoints &b, const std::string &where)
{
    EXPECT_EQ(a.textLength, b.textLength) << where;
    ASSERT_EQ(a.points.size(), b.points.size()) << where;
    for (size_t k = 0; k < a.points.size(); ++k) {
        const ScanCheckpoint &p = a.points[k];
        const ScanCheckpoint &q = b.points[k];
        const ScanState s = a.state(p);
        const ScanState t = b.state(q);
        ASSERT_TRUE(p.pos == q.pos && p.lookahead == q.lookahead && s.flags == t.flags && s.keyword == t.keyword
                    && s.open == t.open && s.names == t.names)
            << where << ": checkpoint " << k << " at " << p.pos << " / " << q.pos;
    }
}

// The highlighter's folds of both lists, as a whole scan's sorted list holds them.
std::vector<FoldRegion> allFolds(const SyntaxHighlighter &highlighter)
{
    std::vector<FoldRegion> all;
    std::merge(highlighter.rawFolds().begin(), highlighter.rawFolds().end(), highlighter.indentationFolds().begin(),
               highlighter.indentationFolds().end(), std::back_inserter(all),
               [](const FoldRegion &a, const FoldRegion &b) { return a.hideStart < b.hideStart; });
    return all;
}

} // namespace

// The highlighter after edits, one scan each or several coalesced into one, against a whole
// scan of the same text.
TEST(IncrementalRescan, HighlighterMatchesAWholeScanOverRandomEdits)
{
    for (const Family &family : families) {
        const Language &language = family.language();
        // Long enough for many checkpoints between the edits.
        const QString fixture = QString::fromUtf8(family.fixture).repeated(120);
        Doc doc(fixture, language);
        std::mt19937 random(12345);
        for (int round = 0; round < 40; ++round) {
            const int batch = std::uniform_int_distribution<int>(1, 3)(random);
            QString edits;
            for (int k = 0; k < batch; ++k) {
                const Edit e = randomEdit(random, doc.storage.length());
                doc.replace(e.at, e.removed, e.inserted);
                edits += QStringLiteral(" [%1 -%2 +\"%3\"]").arg(e.at).arg(e.removed).arg(e.inserted);
            }
            doc.held.drain();
            const QString text = doc.storage.string();
            const std::vector<Token> expected = wholeScanTokens(text, language);
            std::vector<FoldRegion> raw = wholeScanFolds(text, language);
            std::vector<FoldRegion> kept =
                SyntaxHighlighter::filterFolds(raw, reinterpret_cast<const char16_t *>(text.utf16()), text.size());
            sortFolds(raw);
            const std::string where = std::string(family.name) + " round " + std::to_string(round) + edits.toStdString();
            ASSERT_EQ(doc.highlighter->tokens().toVector(), expected) << where;
            ASSERT_EQ(allFolds(*doc.highlighter), raw) << where;
            ASSERT_EQ(doc.highlighter->folds(), kept) << where;
        }
    }
}

// Indentation folds after edits that change what starts at the margin: a top-level line
// indented or brought back, a line feed added before one or taken away, blank lines between
// blocks, an edit on the first line and on the last, without a final line feed.
TEST(IncrementalRescan, IndentationFoldsAfterEditsAtTheMargin)
{
    const QString block = QStringLiteral("def f%1(x):\n    if x:\n        return 1\n\n    return 2\nv%1 = [\n  1]\n");
    QString python;
    for (int i = 0; i < 30; ++i)
        python += block.arg(i);
    python += QStringLiteral("end");
    struct Case {
        const char *name;
        qint64 at;
        qint64 removed;
        const char *inserted;
    };
    const qint64 middle = python.indexOf(QStringLiteral("def f15"));
    const Case cases[] = {
        {"a top-level line indented", middle, 0, "    "},
        {"a line brought to the margin", middle + 12, 4, ""},
        {"a line feed taken away before one", middle - 1, 1, ""},
        {"a line feed added inside one", middle + 3, 0, "\n"},
        {"blank lines between blocks", middle, 0, "\n  \n\t\n"},
        {"the first line", 0, 0, "  "},
        {"the last line", python.size(), 0, "\n  x"},
        {"a margin line made blank", middle, 15, ""},
    };
    for (const Case &c : cases) {
        Doc doc(python, Languages::python());
        doc.replace(c.at, c.removed, QString::fromUtf8(c.inserted));
        doc.held.drain();
        const QString text = doc.storage.string();
        std::vector<FoldRegion> raw = wholeScanFolds(text, Languages::python());
        sortFolds(raw);
        EXPECT_EQ(allFolds(*doc.highlighter), raw) << c.name;
        EXPECT_EQ(doc.highlighter->folds(),
                  SyntaxHighlighter::filterFolds(raw, reinterpret_cast<const char16_t *>(text.utf16()), text.size()))
            << c.name;
    }
}

// A scan stopped by the next key lands what it found and the edits it saw with it: the
// indentation folds of the lines those edits changed are found again, not only moved. Here
// "b = 2" is brought to the margin while keys at the top keep stopping the scans from there, and
// the scan that lands last goes on from past the screen.
TEST(IncrementalRescan, AStoppedScanFindsTheIndentationFoldsOfTheEditsItSaw)
{
    const QString block = QStringLiteral("def f%1(x):\n    if x:\n        return 1\n\n    return 2\nv%1 = [\n  1]\n");
    QString python = QStringLiteral("def f():\n    a = 1\n    b = 2\nc = 3\n");
    for (int i = 0; i < 30; ++i)
        python += block.arg(i);
    HeldDoc doc(python, Languages::python());
    doc.highlighter->setTuning({64, 512, 256});
    doc.highlighter->setVisibleEnd(doc.lines.start(8));
    doc.load();
    doc.held.drain();
    doc.replace(0, 0, QStringLiteral("x"));
    doc.replace(0, 0, QStringLiteral("x"));
    doc.replace(doc.storage.string().indexOf(QStringLiteral("    b")), 4, QString());
    doc.held.finishOne(); // stopped by the keys after it
    ASSERT_EQ(doc.held.jobs.size(), 1u);
    doc.replace(doc.storage.length(), 0, QStringLiteral("\n"));
    doc.held.finishOne(); // stopped past the screen, with "b = 2" at the margin
    doc.held.drain();
    const QString text = doc.storage.string();
    ASSERT_TRUE(text.startsWith(QStringLiteral("xxdef f():\n    a = 1\nb = 2\n")));
    std::vector<FoldRegion> whole =
        SyntaxHighlighter::indentFolds(reinterpret_cast<const char16_t *>(text.utf16()), text.size());
    sortFolds(whole);
    EXPECT_EQ(doc.highlighter->indentationFolds(), whole);
    const std::optional<FoldRegion> def = doc.highlighter->fold(0);
    ASSERT_TRUE(def);
    EXPECT_EQ(def->hideEnd, text.indexOf(QStringLiteral("\nb = 2"))) << "hides only \"a = 1\"";
}

// The rescan itself, with checkpoints every few units so that edits land near them, right on
// them and between them, against a whole scan, for every scanner that leaves checkpoints;
// with and without a screen whose part goes ahead of the rescan's end, and now and then a
// second edit as that part is shown, which stops the rescan: one of both edits from the same
// checkpoints then goes on past what was shown.
TEST(IncrementalRescan, RescanMatchesAWholeScanWithDenseCheckpoints)
{
    for (const Family &family : families) {
        const Language &language = family.language();
        if (!hasCheckpoints(language))
            continue;
        QString text = QString::fromUtf8(family.fixture).repeated(6);
        std::mt19937 random(777);
        auto whole = [&](const QString &t) {
            return scanWithCheckpoints(reinterpret_cast<const char16_t *>(t.utf16()), t.size(), language, nullptr, {}, 7);
        };
        ScanOutcome base = whole(text);
        ASSERT_GT(base.checkpoints->points.size(), 10u) << family.name;
        TokenList tokens = std::move(base.tokens);
        std::vector<FoldRegion> folds = std::move(base.folds);
        sortFolds(folds);
        std::shared_ptr<const ScanCheckpoints> checkpoints = base.checkpoints;
        for (int round = 0; round < 150; ++round) {
            const Edit e = randomEdit(random, text.size());
            const qint64 oldLength = text.size();
            const QString removed = text.mid(e.at, e.removed);
            text.replace(e.at, e.removed, e.inserted);
            TextEdit edit{e.at, oldLength - e.at - e.removed, oldLength};
            // Every other round a screen ends a little past the edit: a rescan that runs past it
            // without meeting the old scan splices that much in first.
            const std::atomic<qint64> visible(round % 2 ? e.at + e.inserted.size() + 20 : -1);
            std::atomic<bool> stop(false);
            qint64 shownFrom = oldLength;
            qint64 shownTo = 0;
            qint64 shownDelta = 0;
            std::optional<Edit> again;
            const auto splice = [&](Rescan &part) {
                part.oldTo += shownDelta;
                part.delta -= shownDelta;
                tokens.splice(part.from, part.oldTo, part.tokens, part.delta);
                spliceFolds(folds, part);
            };
            const RescanDelivery show = [&](Rescan part) {
                const qint64 oldTo = part.oldTo;
                const qint64 delta = part.delta;
                shownFrom = std::min(shownFrom, part.from);
                splice(part);
                shownTo = oldTo;
                shownDelta = delta;
                if (round % 2 && !again) {
                    // Anywhere, or undoing the first, which closes what it opened.
                    again = round % 4 == 1 ? randomEdit(random, text.size())
                                           : Edit{e.at, e.inserted.size(), removed};
                    stop = true;
                }
            };
            std::optional<Rescan> found =
                rescan(TextSnapshot(text), *checkpoints, edit, language, 1 << 30, 7, &visible, show, &stop);
            if (again) {
                ASSERT_FALSE(found) << family.name << " round " << round;
                const qint64 length = text.size();
                text.replace(again->at, again->removed, again->inserted);
                edit.prefix = std::min({edit.prefix, again->at, shownFrom});
                edit.suffix = std::min({edit.suffix, length - again->at - again->removed, oldLength - edit.prefix,
                                        text.size() - edit.prefix});
                edit.meetFrom = shownTo;
                stop = false;
                found = rescan(TextSnapshot(text), *checkpoints, edit, language, 1 << 30, 7, &visible, show, &stop);
            }
            ASSERT_TRUE(found);
            splice(*found);
            checkpoints = found->checkpoints;

            ScanOutcome fresh = whole(text);
            std::vector<FoldRegion> freshFolds = std::move(fresh.folds);
            sortFolds(freshFolds);
            std::string where = std::string(family.name) + " round " + std::to_string(round) + " at "
                                + std::to_string(e.at) + " -" + std::to_string(e.removed) + " +\""
                                + e.inserted.toStdString() + "\"";
            if (again)
                where += ", then at " + std::to_string(again->at) + " -" + std::to_string(again->removed) + " +\""
                         + again->inserted.toStdString() + "\"";
            ASSERT_EQ(fresh.tokens.toVector(), wholeScanTokens(text, language)) << where;
            ASSERT_EQ(tokens.toVector(), fresh.tokens.toVector()) << where;
            ASSERT_EQ(folds, freshFolds) << where;
        }
    }
}

// A whole scan of a text in pieces, read a window at a time, finds what a scan of the same text
// in one buffer finds: tokens, folds in the scanner's order and checkpoints, and hands over the
// same tokens early. Windows of a few units end inside tokens, strings, comments, embedded
// blocks, CR LF pairs and surrogate pairs, and before a long comment ends.
TEST(IncrementalRescan, ScanInWindowsMatchesAScanInOneBuffer)
{
    struct Sizes {
        qsizetype window;
        qsizetype spacing;
    };
    const Sizes sizes[] = {{1, 1}, {16, 7}, {64, 7}, {300, 64}, {50, 4096}};
    std::mt19937 random(99);
    for (const Family &family : families) {
        const Language &language = family.language();
        const QString fixture = QString::fromUtf8(family.fixture).repeated(4);
        QString surrogates = fixture;
        for (qsizetype at = surrogates.size() - 1; at > 0; at -= 23)
            surrogates.insert(at, QStringLiteral("\U0001F600"));
        const struct {
            const char *name;
            QString text;
        } texts[] = {
            {"fixture", fixture},
            {"CR LF", QString(fixture).replace(QStringLiteral("\n"), QStringLiteral("\r\n"))},
            {"surrogate pairs", surrogates},
            {"comment opened near the top", fixture.left(40) + QStringLiteral("/* <!-- \"") + fixture},
            {"no line feeds", QString(fixture).replace(QLatin1Char('\n'), QLatin1Char(' '))},
        };
        for (const auto &[textName, text] : texts) {
            for (const Sizes &size : sizes) {
                const std::string where = std::string(family.name) + ", " + textName + ", window "
                                          + std::to_string(size.window) + ", spacing " + std::to_string(size.spacing);
                // Early hand-overs whenever the scan passes a third of the text.
                const std::atomic<qint64> wanted(text.size() / 3);
                TokenList delivered[2];
                int deliveries[2] = {0, 0};
                const auto deliverTo = [&](int k) {
                    return [&, k](TokenList tokens, qint64) {
                        delivered[k].append(std::move(tokens));
                        ++deliveries[k];
                    };
                };
                ScanOutcome flat = scanWithCheckpoints(reinterpret_cast<const char16_t *>(text.utf16()), text.size(),
                                                       language, &wanted, deliverTo(0), size.spacing);
                ScanOutcome windowed = scanWithCheckpoints(inPieces(text, random), language, &wanted, deliverTo(1),
                                                           size.spacing, nullptr, size.window);
                delivered[0].append(std::move(flat.tokens));
                delivered[1].append(std::move(windowed.tokens));
                ASSERT_EQ(delivered[1].toVector(), delivered[0].toVector()) << where;
                ASSERT_EQ(windowed.folds, flat.folds) << where;
                expectSameCheckpoints(*windowed.checkpoints, *flat.checkpoints, where);
                EXPECT_EQ(deliveries[1], deliveries[0]) << where;
            }
        }
    }
}

// Texts without a line feed (minified code, a JSON dump) of every family whose windows may end
// inside a line: scanned whole in windows of a few units against one buffer, and rescanned with
// a checkpoint on every unit after edits at every offset (a unit taken away, or units that
// decide something when read ahead inserted: a quote, a slash, a dot, a colon, a brace...)
// against a whole scan. A scan
// decision that read past its place without recording it shows here as a mismatch.
TEST(IncrementalRescan, OneLineTextsScanAndRescanInsideTheLine)
{
    const Family lines[] = {
        {"minified javascript", &Languages::javascript,
         "var a=b/c/d,re=/[/]x\\/y/gi;if(a<b){f(re.test(\"s\\\"q'\"),'t\\\\'+`u ${x+\"}\"+{k:1}.k} \\${y}`)}"
         "else{g  (a/2,0x1F,1.5e+3,1e+,.5,x.y  (z),n=>n)}/* c */return /r/.test(s);@d class K{#p=1}</scr+1 // tail"},
        {"one-line json", &Languages::json,
         "{\"a\":1,\"b\" :[true,false,null,-1.5e3,\"x\\\"y\\\\\"],\"c\"\t: {\"d\":\"e\"},\"f\":{},\"g\":\"h\" ,\"i\"}"},
        {"minified css", &Languages::css,
         "@media screen{a:hover,.b>c[x=\"1\"]{color:#fff;margin:-1px .5em -.5em}d::after{content:\"}\";"
         "background:url(x.png) url()}}/* c */.e{f:g!important;h:i j(k)}@font-face{src:u}l:m"},
        {"minified scss", &Languages::scss,
         "$w:10px;.a{.b{width:$w*2}&:hover{color:red}@include m;@v : 1;$ x;a/b{c:d/e}} // c"},
        {"minified html", &Languages::html,
         "<!DOCTYPE html><html lang=\"es\"><head><style>a>b{color:red}p:hover{margin:0}</style><script>var "
         "r=/x<\\/y/g,s=\"</div>\";if(a<b){f(r)}</script><script type=\"application/json\">{\"a\":[1,2]}</script>"
         "<script type=\"text/template\"><p>{{x}}</p></script></head><body class=x id='y' data-a = \"b\" c/d>"
         "<!-- c --><p>uno &amp; dos &x y &#123;<br/><![CDATA[ raw ]]>< p</p></ p><a href=u></a x></body></html>"},
        {"minified php", &Languages::php,
         "<p><?php $a=\"x $b {$c}\";echo $a?->b::c;/* c */#[A] function f(){return <<<  1;}?> "
         "<b a=\"<?= $x ?>\" <?php echo 1 ?>>t</b><?xml version=\"1.0\"?><script>var q='</scr'+'ipt>';<?php "
         "echo 2;?>f()</script><style>a{b:c}<?= $s ?></style><?ph x?><?php if($a){echo 'y';}"},
        {"one-line xml", &Languages::xml,
         "<?xml version=\"1.0\"?><root a=\"1\"><item><name>x</name></item><empty/><!-- c -->"
         "<![CDATA[ <not/> ]]><!DOCTYPE x></root"},
        {"one-line python", &Languages::python, "x = [1, 2.5e-3]; y = {'a': \"b\\\"\"}; f(x) if x else g(y) @ z # c"},
        {"one-line c", &Languages::c, "int main(void){char*s=\"a\\n\";/* c */return M(2)+0x1Fu+1.5e-3f+'\\'';}"},
        {"one-line c#", &Languages::csharp, "var s=@\"a\"\"b\"+$\"c{d}\"+@x+$@\"e\"+@ y;[A] int @if=0;"},
        {"one-line shell", &Languages::shell, "a=$(b) ${c} $1 $ <<  x; echo \"$d ${e\" 'f' <<<g $ # c"},
        {"one-line lua", &Languages::lua, "local a = \"b\" .. [[c]] --[[ d ]] f(-1) --[ e"},
    };
    const char *const inserted[] = {"x", "/", "'", "\"", ".", "<", ":", "{", "}", "(", "*", " ", "-", ">", "?",
                                    "&", ";", "$", "@", "#", "[", "=", "`", "\\", "!", "1", "e"};
    const auto flat = [](const QString &t, const Language &language, qsizetype spacing) {
        ScanOutcome outcome = scanWithCheckpoints(reinterpret_cast<const char16_t *>(t.utf16()), t.size(), language,
                                                  nullptr, {}, spacing);
        sortFolds(outcome.folds);
        return outcome;
    };
    std::mt19937 random(46);
    for (const Family &line : lines) {
        const Language &language = line.language();
        ASSERT_TRUE(readsAheadWithinLines(language)) << line.name;
        const QString text = QString::fromUtf8(line.fixture);
        for (const qsizetype window : {1, 2, 5, 16, 64}) {
            for (const qsizetype spacing : {1, 3, 7}) {
                const std::string where =
                    std::string(line.name) + ", window " + std::to_string(window) + ", spacing " + std::to_string(spacing);
                const QString repeated = text.repeated(3);
                const ScanOutcome one = scanWithCheckpoints(reinterpret_cast<const char16_t *>(repeated.utf16()),
                                                            repeated.size(), language, nullptr, {}, spacing);
                // In pieces, and in one piece of one byte a unit (as an undo puts a packed text
                // back): every window of that is copied, a longer one from the same start
                // keeping what the shorter one copied.
                const std::pair<const char *, TextSnapshot> forms[] = {{"in pieces", inPieces(repeated, random)},
                                                                       {"one byte a unit", TestSupport::narrowText(repeated)}};
                ASSERT_EQ(forms[1].second.toString(), repeated) << where << ": a fixture of Latin-1";
                for (const auto &[form, snapshot] : forms) {
                    const std::string at = where + ", " + form;
                    const ScanOutcome windowed = scanWithCheckpoints(snapshot, language, nullptr, {}, spacing, nullptr, window);
                    ASSERT_EQ(windowed.tokens.toVector(), one.tokens.toVector()) << at;
                    ASSERT_EQ(windowed.folds, one.folds) << at;
                    expectSameCheckpoints(*windowed.checkpoints, *one.checkpoints, at);
                }
            }
        }
        const ScanOutcome base = flat(text, language, 1);
        const std::vector<Token> baseTokens = base.tokens.toVector();
        for (qint64 at = 0; at <= text.size(); ++at) {
            // A unit taken away, or one inserted.
            const qint64 removed = at % 3 == 0 && at < text.size() ? 1 : 0;
            const char *piece = inserted[std::uniform_int_distribution<size_t>(0, std::size(inserted) - 1)(random)];
            const QString added = removed ? QString() : QString::fromUtf8(piece);
            QString edited = text;
            edited.replace(at, removed, added);
            const std::string where = std::string(line.name) + " at " + std::to_string(at) + " -"
                                      + std::to_string(removed) + " +\"" + added.toStdString() + "\"";
            const std::optional<Rescan> r =
                rescan(TextSnapshot(edited), *base.checkpoints,
                       TextEdit{at, text.size() - at - removed, text.size()}, language, 1 << 30, 1);
            ASSERT_TRUE(r) << where;
            TokenList tokens;
            tokens.append(std::vector<Token>(baseTokens));
            tokens.splice(r->from, r->oldTo, r->tokens, r->delta);
            std::vector<FoldRegion> folds = base.folds;
            spliceFolds(folds, *r);
            const ScanOutcome whole = flat(edited, language, 1);
            ASSERT_EQ(tokens.toVector(), whole.tokens.toVector()) << where;
            ASSERT_EQ(folds, whole.folds) << where;
            // Checkpoints in the same places and states; a lookahead carried over from the
            // old scan may only be larger.
            const ScanCheckpoints &a = *r->checkpoints;
            const ScanCheckpoints &b = *whole.checkpoints;
            ASSERT_EQ(a.points.size(), b.points.size()) << where;
            for (size_t k = 0; k < a.points.size(); ++k) {
                const ScanState s = a.state(a.points[k]);
                const ScanState t = b.state(b.points[k]);
                ASSERT_TRUE(a.points[k].pos == b.points[k].pos && a.points[k].lookahead >= b.points[k].lookahead
                            && s.flags == t.flags && s.keyword == t.keyword && s.open == t.open
                            && s.names == t.names)
                    << where << ": checkpoint " << k << " at " << a.points[k].pos << " / " << b.points[k].pos
                    << ", lookahead " << a.points[k].lookahead << " / " << b.points[k].lookahead << ", from "
                    << r->from;
            }
        }
    }
}

// Indentation folds read a piece at a time are those of the text in one buffer.
TEST(IncrementalRescan, IndentFoldsOfPiecesMatchOneBuffer)
{
    std::mt19937 random(5);
    for (const char *fixture : {families[9].fixture, families[11].fixture}) {
        for (const QString &text : {QString::fromUtf8(fixture).repeated(5), QString::fromUtf8(fixture).repeated(3) + "\t\n  "}) {
            EXPECT_EQ(SyntaxHighlighter::indentFolds(inPieces(text, random)),
                      SyntaxHighlighter::indentFolds(reinterpret_cast<const char16_t *>(text.utf16()), text.size()))
                << fixture;
        }
    }
}

// Whether a brace or element folds depends on how far its close lies from it: an empty pair
// folds nothing. An edit right between the two, with a checkpoint on either side of it, must
// give or take the fold as a whole scan does, though the scans' states agree past the edit.
TEST(IncrementalRescan, AnEditBetweenAnOpenAndItsCloseFoldsLikeAWholeScan)
{
    struct Case {
        const char *name;
        const Language &(*language)();
        const char *before;
        qint64 at;
        qint64 removed;
        const char *inserted;
    };
    const Case cases[] = {
        {"style sheet, filled", &Languages::css, "a {}\nb {}\n", 3, 0, "\"x }\n"},
        {"style sheet, emptied", &Languages::css, "a { \n}\nb {}\n", 3, 2, ""},
        {"nested style sheet, filled", &Languages::scss, ".a { .b {} }\n", 9, 0, "\n"},
        {"code, filled", &Languages::javascript, "f() {}\ng() {}\n", 5, 0, "x\n"},
        {"markup, filled", &Languages::html, "<div></div>\n<p></p>\n", 5, 0, "x\n"},
    };
    for (const Case &c : cases) {
        const Language &language = c.language();
        // A checkpoint on every unit, so one lies right after the open.
        const auto whole = [&](const QString &t) {
            ScanOutcome outcome =
                scanWithCheckpoints(reinterpret_cast<const char16_t *>(t.utf16()), t.size(), language, nullptr, {}, 1);
            sortFolds(outcome.folds);
            return outcome;
        };
        QString text = QString::fromUtf8(c.before);
        ScanOutcome base = whole(text);
        const qint64 oldLength = text.size();
        text.replace(c.at, c.removed, QString::fromUtf8(c.inserted));
        std::optional<Rescan> found =
            rescan(TextSnapshot(text), *base.checkpoints, TextEdit{c.at, oldLength - c.at - c.removed, oldLength},
                   language, 1 << 30, 1);
        ASSERT_TRUE(found) << c.name;
        std::vector<FoldRegion> folds = std::move(base.folds);
        spliceFolds(folds, *found);
        EXPECT_EQ(folds, whole(text).folds) << c.name;
    }
}

// Inside a long block of another language at the top of a markup document, the rescan starts at
// a checkpoint of the block near the edit, not at the block's start.
TEST(IncrementalRescan, RescanStartsNearAnEditInsideEmbeddedBlocks)
{
    struct Case {
        const char *name;
        const Language &language;
        QString text;
    };
    const Case cases[] = {
        {"php block", Languages::php(), "<p>x</p>\n<?php\n" + QStringLiteral("$a = f($b, 'c'); { $d++; }\n").repeated(400)},
        {"script", Languages::html(),
         "<div>\n<script>\n" + QStringLiteral("let a = {b: /re/g}; // c\n").repeated(400) + "</script>\n</div>\n"},
        {"style", Languages::html(),
         "<div>\n<style>\n" + QStringLiteral("a > b { color: red; }\n").repeated(400) + "</style>\n</div>\n"},
    };
    for (const Case &c : cases) {
        QString text = c.text;
        ScanOutcome base = scanWithCheckpoints(reinterpret_cast<const char16_t *>(text.utf16()), text.size(), c.language,
                                               nullptr, {}, 64);
        const qint64 at = text.size() / 2;
        const qint64 oldLength = text.size();
        text.insert(at, QStringLiteral("x"));
        const std::optional<Rescan> r =
            rescan(TextSnapshot(text), *base.checkpoints, TextEdit{at, oldLength - at, oldLength}, c.language, 1 << 30, 64);
        ASSERT_TRUE(r) << c.name;
        EXPECT_GT(r->from, at - 256) << c.name;
        EXPECT_LT(r->oldTo, at + 1024) << c.name;
        TokenList tokens = std::move(base.tokens);
        tokens.splice(r->from, r->oldTo, r->tokens, r->delta);
        EXPECT_EQ(tokens.toVector(), wholeScanTokens(text, c.language)) << c.name;
    }
}

// A scan told to stop ends within a few thousand units once it has handed over what is on
// screen: a rescan then gives nothing, and a whole scan little of the text, so that a scan an
// edit made useless does not hold the next. Before that it goes on: stopped, the next scan would
// start over and be stopped in turn, and the screen would wait for the edits to stop.
TEST(IncrementalRescan, AStoppedScanEndsOnceItHandedOverTheScreen)
{
    QString text = QString::fromUtf8(families[3].fixture).repeated(400);
    const Language &language = Languages::html();
    const ScanOutcome base = scanWithCheckpoints(reinterpret_cast<const char16_t *>(text.utf16()), text.size(),
                                                 language, nullptr, {}, 64);
    const qint64 oldLength = text.size();
    const qint64 at = text.indexOf(QStringLiteral("<ul>"), oldLength / 2);
    // An element left open: the rescan runs to the end of the text.
    text.insert(at, QStringLiteral("<div>"));
    const TextEdit edit{at, oldLength - at, oldLength};
    std::atomic<bool> stop(true);
    EXPECT_TRUE(rescan(TextSnapshot(text), *base.checkpoints, edit, language, 1 << 30, 64, nullptr, {}, &stop))
        << "no screen to hand over: to its end";
    const std::atomic<qint64> screen(at + 20);
    int shown = 0;
    EXPECT_FALSE(rescan(TextSnapshot(text), *base.checkpoints, edit, language, 1 << 30, 64, &screen,
                        [&](Rescan) { ++shown; }, &stop));
    EXPECT_EQ(shown, 1);
    const std::atomic<qint64> top(0);
    size_t delivered = 0;
    const TokenDelivery count = [&](TokenList tokens, qint64) { delivered += tokens.size(); };
    const ScanOutcome stopped = scanWithCheckpoints(reinterpret_cast<const char16_t *>(text.utf16()), text.size(),
                                                    language, &top, count, 64, &stop);
    EXPECT_LT(delivered + stopped.tokens.size(), base.tokens.size() / 100);
    std::mt19937 random(3);
    delivered = 0;
    const ScanOutcome stoppedInWindows =
        scanWithCheckpoints(inPieces(text, random), language, &top, count, 64, &stop, 1 << 14);
    EXPECT_LT(delivered + stoppedInWindows.tokens.size(), base.tokens.size() / 100);
}

// A scan to the end that is stopped ends at its last checkpoint with what it found before it,
// and a scan that goes on from that checkpoint finds the rest: the two together are a whole
// scan. In one buffer and a window at a time.
TEST(IncrementalRescan, AStoppedScanKeepsWhatItFoundAndAnotherGoesOnFromThere)
{
    for (const Family &family : families) {
        const Language &language = family.language();
        if (!hasCheckpoints(language))
            continue;
        const QString text = QString::fromUtf8(family.fixture).repeated(40);
        const ScanOutcome whole =
            scanWithCheckpoints(reinterpret_cast<const char16_t *>(text.utf16()), text.size(), language, nullptr, {}, 64);
        const std::vector<Token> wholeTokens = whole.tokens.toVector();
        std::mt19937 random(5);
        for (const bool windows : {false, true}) {
            const std::string where = std::string(family.name) + (windows ? " in windows" : " in one buffer");
            const TextSnapshot snapshot = windows ? inPieces(text, random) : TextSnapshot(text);
            // Stopped as it hands over the tokens up to a third of the text.
            std::atomic<bool> stop(false);
            const std::atomic<qint64> wanted(text.size() / 3);
            TokenList found;
            const TokenDelivery deliver = [&](TokenList tokens, qint64) {
                found.append(std::move(tokens));
                stop = true;
            };
            ScanOutcome first = scanWithCheckpoints(snapshot, language, &wanted, deliver, 64, &stop, 256);
            ASSERT_FALSE(first.complete) << where;
            const qint64 end = first.coveredTo;
            ASSERT_GE(end, wanted) << where;
            ASSERT_LT(end, text.size()) << where;
            ASSERT_EQ(first.checkpoints->points.back().pos, end) << where;
            found.append(std::move(first.tokens));
            std::vector<Token> before;
            std::copy_if(wholeTokens.begin(), wholeTokens.end(), std::back_inserter(before),
                         [end](const Token &t) { return t.start < end; });
            EXPECT_EQ(found.toVector(), before) << where;
            const auto closing = [&](bool beforeEnd) {
                std::vector<FoldRegion> folds;
                std::copy_if(whole.folds.begin(), whole.folds.end(), std::back_inserter(folds),
                             [&](const FoldRegion &f) { return (f.hideEnd < end) == beforeEnd; });
                return folds;
            };
            EXPECT_EQ(first.folds, closing(true)) << where;
            for (size_t k = 0; k < first.checkpoints->points.size(); ++k) {
                const ScanCheckpoint &p = first.checkpoints->points[k];
                const ScanCheckpoint &q = whole.checkpoints->points[k];
                ASSERT_TRUE(p.pos == q.pos && p.lookahead == q.lookahead
                            && first.checkpoints->state(p).open == whole.checkpoints->state(q).open
                            && first.checkpoints->state(p).names == whole.checkpoints->state(q).names)
                    << where << ": checkpoint " << k;
            }

            ScanOutcome rest = scanWithCheckpoints(snapshot, language, nullptr, {}, 64, nullptr, 256,
                                                   ScanStart{first.checkpoints.get(), &first.checkpoints->points.back()});
            EXPECT_TRUE(rest.complete) << where;
            EXPECT_EQ(rest.from, end) << where;
            found.append(std::move(rest.tokens));
            EXPECT_EQ(found.toVector(), wholeTokens) << where;
            EXPECT_EQ(rest.folds, closing(false)) << where;
            expectSameCheckpoints(*rest.checkpoints, *whole.checkpoints, where);
        }
    }
}

// A text in one buffer with tens of thousands of folds, more than a whole scan packs at once,
// inside one that closes last: the packed folds are those of a plain scan in sortFolds' order,
// whole and when the scan is stopped part of the way (the folds closed before where it ends).
TEST(IncrementalRescan, PackedFoldsOfOneBufferAreThoseOfAPlainScanInOrder)
{
    const Language &language = Languages::javascript();
    const QString text = QStringLiteral("{\n") + QStringLiteral("f(){\n}\n").repeated(80'000) + QStringLiteral("}\n");
    const ScanOutcome plain =
        scanWithCheckpoints(reinterpret_cast<const char16_t *>(text.utf16()), text.size(), language, nullptr, {}, 4096);
    ASSERT_GT(plain.folds.size(), size_t(80'000));
    std::vector<FoldRegion> ordered = plain.folds;
    sortFolds(ordered);
    for (const bool stopped : {false, true}) {
        const std::string where = stopped ? "stopped" : "whole";
        std::atomic<bool> stop(false);
        const std::atomic<qint64> wanted(stopped ? text.size() * 2 / 3 : -1);
        const TokenDelivery deliver = [&](TokenList, qint64) { stop = true; };
        const ScanOutcome packed = scanWithCheckpoints(TextSnapshot(text), language, &wanted, deliver, 4096, &stop,
                                                       qsizetype(1) << 20, {}, true);
        ASSERT_EQ(packed.complete, !stopped) << where;
        ASSERT_TRUE(packed.folds.empty()) << where;
        std::vector<FoldRegion> expected;
        std::copy_if(ordered.begin(), ordered.end(), std::back_inserter(expected),
                     [&](const FoldRegion &f) { return !stopped || f.hideEnd < packed.coveredTo; });
        if (stopped) {
            ASSERT_LT(expected.size(), ordered.size() - 1) << where;
        }
        EXPECT_TRUE(packed.packed == expected) << where;
    }
}

// Nests thousands deep (a sorted file: every function opened before the first one closes) keep
// a checkpoint every few units, each holding only the entries opened since the one before, and
// rescans there meet the previous scan as anywhere else; a scan in windows leaves the same
// checkpoints as one in one buffer.
TEST(IncrementalRescan, DeepNestsKeepCheckpointsAndRescanLikeAWholeScan)
{
    const Language &language = Languages::javascript();
    const int depth = 1500;
    QString text;
    for (int k = 0; k < depth; ++k)
        text += QStringLiteral("function f%1(a, b) {\n").arg(k);
    text += QStringLiteral("}\n").repeated(depth);
    const auto whole = [&](const QString &t) {
        return scanWithCheckpoints(reinterpret_cast<const char16_t *>(t.utf16()), t.size(), language, nullptr, {}, 64);
    };
    ScanOutcome base = whole(text);
    ASSERT_GT(base.checkpoints->points.size(), size_t(text.size() / 128));
    EXPECT_LE(base.checkpoints->nodes.size(), size_t(depth)) << "one node per brace, shared by every checkpoint it is open at";
    std::uint32_t deepest = 0;
    for (const ScanCheckpoint &p : base.checkpoints->points)
        deepest = std::max(deepest, p.depth);
    EXPECT_GT(deepest, std::uint32_t(depth - 10));
    std::mt19937 random(9);
    const ScanOutcome windowed = scanWithCheckpoints(inPieces(text, random), language, nullptr, {}, 64, nullptr, 1024);
    EXPECT_EQ(windowed.tokens.toVector(), base.tokens.toVector());
    EXPECT_EQ(windowed.folds, base.folds);
    expectSameCheckpoints(*windowed.checkpoints, *base.checkpoints, "in windows");

    TokenList tokens = std::move(base.tokens);
    std::vector<FoldRegion> folds = std::move(base.folds);
    sortFolds(folds);
    std::shared_ptr<const ScanCheckpoints> checkpoints = base.checkpoints;
    for (int round = 0; round < 25; ++round) {
        const Edit e = randomEdit(random, text.size());
        const qint64 oldLength = text.size();
        text.replace(e.at, e.removed, e.inserted);
        const std::string where = "round " + std::to_string(round) + " at " + std::to_string(e.at) + " -"
                                  + std::to_string(e.removed) + " +\"" + e.inserted.toStdString() + "\"";
        std::optional<Rescan> found = rescan(TextSnapshot(text), *checkpoints,
                                             TextEdit{e.at, oldLength - e.at - e.removed, oldLength}, language, 1 << 30, 64);
        ASSERT_TRUE(found) << where;
        tokens.splice(found->from, found->oldTo, found->tokens, found->delta);
        spliceFolds(folds, *found);
        checkpoints = found->checkpoints;
        ScanOutcome fresh = whole(text);
        sortFolds(fresh.folds);
        ASSERT_EQ(tokens.toVector(), fresh.tokens.toVector()) << where;
        ASSERT_EQ(folds, fresh.folds) << where;
        // The rescan's checkpoints lie where the old scan's did past it; where a fresh scan has
        // one too, both hold the same open braces.
        size_t same = 0;
        for (size_t a = 0, b = 0; a < checkpoints->points.size() && b < fresh.checkpoints->points.size();) {
            const ScanCheckpoint &p = checkpoints->points[a];
            const ScanCheckpoint &q = fresh.checkpoints->points[b];
            if (p.pos != q.pos) {
                (p.pos < q.pos ? a : b) += 1;
                continue;
            }
            ASSERT_EQ(checkpoints->state(p).open, fresh.checkpoints->state(q).open) << where << ": at " << p.pos;
            ++same;
            ++a;
            ++b;
        }
        EXPECT_GT(same, fresh.checkpoints->points.size() / 2) << where;
    }
}

// A first scan hands over the first screen's tokens before it ends, in every family; a scan
// after an edit does not, so the moved tokens of the previous scan stand until it ends.
TEST(IncrementalRescan, FirstScreenComesFirstOnlyWithoutTokensToShow)
{
    for (const Family &family : families) {
        const Language &language = family.language();
        const QString fixture = QString::fromUtf8(family.fixture).repeated(400);
        HeldDoc doc(fixture, language);
        const qint64 screenEnd = doc.lines.start(40);
        doc.highlighter->setVisibleEnd(screenEnd);
        std::vector<size_t> published;
        doc.highlighter->addObserver(QUuid::createUuid(),
                                     [&] { published.push_back(doc.highlighter->tokens().size()); });
        doc.load();
        const size_t all = wholeScanTokens(fixture, language).size();
        ASSERT_EQ(published.size(), 2u) << family.name;
        EXPECT_LT(published[0], all / 4) << family.name;
        EXPECT_EQ(published[1], all) << family.name;

        published.clear();
        doc.replace(fixture.size() / 2, 0, QStringLiteral("\n"));
        doc.held.drain();
        EXPECT_EQ(published.size(), 1u) << family.name;
    }
}

// An edit that the rescan gives up on (a brace left open near the top of a long text) is scanned
// whole: the screen's tokens come first and the previous ones past it go at once, so that two
// token lists of the whole text are not held while the scan runs; the end equals a whole scan.
TEST(IncrementalRescan, AWholeScanAfterARescanGivesUpLetsThePreviousTokensGo)
{
    const Language &language = families[0].language();
    const QString fixture = QString::fromUtf8(families[0].fixture);
    HeldDoc doc(fixture.repeated(int((2 << 20) / fixture.size()) + 1), language);
    doc.highlighter->setVisibleEnd(doc.lines.start(40));
    doc.load();
    const size_t before = doc.highlighter->tokens().size();
    std::vector<size_t> published;
    doc.highlighter->addObserver(QUuid::createUuid(), [&] { published.push_back(doc.highlighter->tokens().size()); });
    doc.replace(doc.lines.start(3), 0, QStringLiteral("{\n"));
    doc.held.drain();
    const std::vector<Token> whole = wholeScanTokens(doc.storage.string(), language);
    // The rescan hands the screen over before it gives up; then the whole scan's screen alone.
    ASSERT_GE(published.size(), 2u);
    EXPECT_LT(*std::min_element(published.begin(), published.end()), before / 100);
    EXPECT_EQ(published.back(), whole.size());
    EXPECT_EQ(doc.highlighter->tokens().toVector(), whole);
    EXPECT_EQ(doc.highlighter->rawFolds(), [&] {
        std::vector<FoldRegion> folds = wholeScanFolds(doc.storage.string(), language);
        sortFolds(folds);
        return folds;
    }());
}

// An edit that changes the state for the rest of the text (a brace or element left open) is
// rescanned past the screen without meeting the previous scan: the screen's tokens come ahead
// of the rescan's end, equal to a whole scan's there, and the end equals a whole scan, also
// when a further edit lands between the two (at the end, closing what the first opened, or
// before it): the next rescan then goes on past what was shown, from the same checkpoints.
TEST(IncrementalRescan, ScreenComesAheadOfARescanThatMeetsNothing)
{
    struct Case {
        const char *name;
        const Language &(*language)();
        const char *fixture;
        const char *opener;
        const char *closer;
    };
    const Case cases[] = {
        {"javascript brace", &Languages::javascript, families[0].fixture, "{", "}"},
        {"html element", &Languages::html, families[3].fixture, "<div>", "</div>"},
        {"css block", &Languages::css, families[5].fixture, "{", "}"},
    };
    enum class Again { none, atEnd, closing, before };
    for (const Case &c : cases) {
        for (const Again editAgain : {Again::none, Again::atEnd, Again::closing, Again::before}) {
            const Language &language = c.language();
            const QString fixture = QString::fromUtf8(c.fixture).repeated(600);
            Doc doc(fixture, language);
            const qint64 line = doc.lines.count() / 2;
            const qint64 at = doc.lines.start(line);
            const qint64 screenEnd = doc.lines.start(line + 40);
            doc.highlighter->setVisibleEnd(screenEnd);
            const QString opener = QString::fromUtf8(c.opener);
            QString text = fixture;
            text.insert(at, opener);
            const std::vector<Token> expected = wholeScanTokens(text, language);
            const std::string where = std::string(c.name) + ", edited again: " + std::to_string(int(editAgain));

            int published = 0;
            size_t fewest = std::numeric_limits<size_t>::max();
            doc.highlighter->addObserver(QUuid::createUuid(), [&] {
                fewest = std::min(fewest, doc.highlighter->tokens().size());
                if (++published != 1)
                    return;
                std::vector<Token> screen;
                for (TokenCursor t = doc.highlighter->tokensFrom(0); t && t->start < screenEnd; ++t)
                    screen.push_back(*t);
                std::vector<Token> wanted;
                for (const Token &t : expected)
                    if (t.start < screenEnd)
                        wanted.push_back(t);
                EXPECT_TRUE(doc.highlighter->isScanning()) << where;
                EXPECT_EQ(screen, wanted) << where;
                switch (editAgain) {
                case Again::none: return;
                case Again::atEnd: doc.replace(doc.storage.length() - 1, 0, QStringLiteral("y")); break;
                case Again::closing: doc.replace(at + opener.size(), 0, QString::fromUtf8(c.closer)); break;
                case Again::before: doc.replace(doc.lines.start(line - 3), 0, QStringLiteral("\n")); break;
                }
                text = doc.storage.string();
            });
            doc.replace(at, 0, opener);
            doc.held.drain();
            // No whole scan follows, whose first screen would hold only the tokens up to it. A
            // further edit lands after the first rescan ran: that rescan's end lands all the same,
            // read through the edit, then the next one's, its screen perhaps first.
            if (editAgain == Again::none)
                EXPECT_EQ(published, 2) << where;
            else
                EXPECT_TRUE(published >= 2 && published <= 4) << where << ": " << published;
            EXPECT_GT(fewest, expected.size() * 3 / 4) << where;
            ASSERT_EQ(doc.highlighter->tokens().toVector(), wholeScanTokens(text, language)) << where;
            std::vector<FoldRegion> raw = wholeScanFolds(text, language);
            sortFolds(raw);
            EXPECT_EQ(allFolds(*doc.highlighter), raw) << where;
            EXPECT_EQ(doc.highlighter->folds(),
                      SyntaxHighlighter::filterFolds(raw, reinterpret_cast<const char16_t *>(text.utf16()), text.size()))
                << where;
        }
    }
}

TEST(SortFolds, OrdersByStartKeepingTheScannersOrderAmongEqualStarts)
{
    // Folds as scanners find them: inner ones close first, so each outer one comes late.
    const auto nested = [](int count, int spread) {
        std::vector<FoldRegion> folds;
        for (int k = 0; k < count; ++k) {
            const std::int32_t outer = std::int32_t(k / 4) * spread;
            folds.push_back(FoldRegion{outer + 1 + k % 4, outer + spread - 1 - k % 4});
            if (k % 4 == 3)
                folds.push_back(FoldRegion{outer, outer + spread});
        }
        return folds;
    };
    struct Case {
        const char *name;
        std::vector<FoldRegion> folds;
    };
    std::vector<Case> cases = {
        {"none", {}},
        {"a few, equal starts", {{9, 20}, {3, 4}, {9, 12}, {3, 8}, {0, 30}}},
        {"many nested, spread over starts past 16 bits", nested(200'000, 97)},
        {"many in order", [] {
             std::vector<FoldRegion> f;
             for (std::int32_t k = 0; k < 10'000; ++k)
                 f.push_back(FoldRegion{k * 3, k * 3 + 2});
             return f;
         }()},
        {"many reversed, equal starts among them", [] {
             std::vector<FoldRegion> f;
             for (std::int32_t k = 300'000; k > 0; --k)
                 f.push_back(FoldRegion{k / 2 * 1000, k * 1000 + k % 2});
             return f;
         }()},
    };
    for (Case &c : cases) {
        std::vector<FoldRegion> expected = c.folds;
        std::stable_sort(expected.begin(), expected.end(),
                         [](const FoldRegion &a, const FoldRegion &b) { return a.hideStart < b.hideStart; });
        std::vector<FoldRegion> roomy = c.folds;
        sortFolds(c.folds);
        EXPECT_EQ(c.folds, expected) << c.name;
        EXPECT_EQ(c.folds.capacity(), c.folds.size()) << c.name << ": sorted into a list of the exact size";
        sortFolds(roomy, 1000);
        EXPECT_EQ(roomy, expected) << c.name;
        EXPECT_GE(roomy.capacity(), roomy.size() + 1000) << c.name << ": room asked for";
    }
}

// A key's rescan changes the packed folds in place: only the blocks holding folds the key or
// the rescanned stretch meets are made again, those after it only move, and the list reads as
// a whole scan's of the new text. Edits inside a fold, at the seam between two blocks, at a
// fold's end, at the start and at the end of the text, a fold put in, over forty blocks of
// folds, one inside a fold wide over all of them, and a close taken out, which changes every
// fold after it.
TEST(IncrementalRescan, AKeyRebuildsOnlyTheFoldBlocksAroundIt)
{
    const qint64 functions = qint64(40 * FoldList::blockSize);
    QString plain;
    for (qint64 i = 0; i < functions; ++i)
        plain += QStringLiteral("function f%1(a,b){\n  return a+b;\n}\n").arg(i);
    const QString wide = QStringLiteral("var all = {\n") + plain + QStringLiteral("};\n");
    const auto function = [](const QString &text, qint64 i) { return qint64(text.indexOf(QStringLiteral("function f%1(").arg(i))); };
    struct Case {
        const char *what;
        const QString &text;
        std::function<qint64(const QString &)> at;
        qint64 removed;
        const char *inserted;
        size_t most; // blocks made again at most
    };
    const qint64 seam = 20 * qint64(FoldList::blockSize);
    // The rescan starts at a checkpoint up to a few thousand units before the edit, so its stretch
    // can hold folds of the block before the edit's too.
    const Case cases[] = {
        {"a key inside a fold of a middle block", plain, [&](const QString &t) { return function(t, seam + 50) + 22; }, 0, "x", 2},
        {"a line put in at the seam of two blocks", plain, [&](const QString &t) { return function(t, seam); }, 0, "\n", 2},
        {"a key before the last fold of a block ends", plain, [&](const QString &t) { return function(t, seam) - 2; }, 0, " ", 2},
        // One more fold than the block held: two blocks of it.
        {"a function put in", plain, [&](const QString &t) { return function(t, seam + 70); }, 0, "function g(){\n}\n", 3},
        {"a key at the start of the text", plain, [](const QString &) { return 0; }, 0, "x", 1},
        {"a function typed after the last", plain, [](const QString &t) { return t.size(); }, 0, "function z(){\n}\n", 2},
        {"the last line feed taken out", plain, [](const QString &t) { return t.size() - 1; }, 1, "", 1},
        {"a key inside a fold wide over every other", wide, [&](const QString &t) { return function(t, seam + 50) + 22; }, 0, "x", 3},
        // Every brace after it closes one later: not a local edit, every fold from there changes.
        {"the close of a fold taken out", plain, [&](const QString &t) { return function(t, seam + 60) - 2; }, 1, "", 40},
    };
    for (const Case &c : cases) {
        Doc doc(c.text, Languages::javascript());
        ASSERT_GE(doc.highlighter->rawFolds().blockCount(), 40u) << c.what;
        doc.replace(c.at(c.text), c.removed, QString::fromUtf8(c.inserted));
        doc.held.drain();
        const QString text = doc.storage.string();
        std::vector<FoldRegion> raw = wholeScanFolds(text, Languages::javascript());
        sortFolds(raw);
        EXPECT_EQ(doc.highlighter->rawFolds(), raw) << c.what;
        EXPECT_EQ(doc.highlighter->folds(),
                  SyntaxHighlighter::filterFolds(raw, reinterpret_cast<const char16_t *>(text.utf16()), text.size()))
            << c.what;
        const FoldList::Change &change = doc.highlighter->rawFolds().lastChange();
        EXPECT_LE(change.made, c.most) << c.what;
        EXPECT_LE(change.read, c.most) << c.what;
    }
}

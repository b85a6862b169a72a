// The one rendering of texts from outside: what becomes visible, and what a legitimate name
// keeps as written.
#include <gtest/gtest.h>

#include "Platform/LiteralText.h"
#include "Platform/PathBytes.h"

namespace {

// Checks how LiteralText renders untrusted text, mostly through tables of input and expected
// output. The first two tests cover single lines: characters that hide or reorder text turn into
// visible codes, while real names in many scripts stay as written. The last two cover text placed
// among other text: isolation marks around a name, line breaks, and messages that mix composed
// names with raw answers. Most tables also feed the result back in, since rendering literal text
// again must change nothing.
QString marks(char16_t mark, int count)
{
    // Repeats a single UTF-16 unit, so a mark beyond U+FFFF does not fit here.
    return QString(count, QChar(mark));
}

// Builds the expected side for a run made by marks: 5 times U+0308 going in must come out as 5
// times the text <U+0308>.
QString codePoints(const QString &pattern, int count)
{
    return pattern.repeated(count);
}

// One row of a table; what names the row in a failure. Rows whose text must come out unchanged
// leave shown empty, and their test compares the result with text itself.
struct LineCase {
    const char *what;
    QString text;
    QString shown;
};

} // namespace

TEST(LiteralText, HiddenAndReorderingCharactersBecomeVisible)
{
    // Three notations are expected. C0 controls become the control picture at U+2400 plus their
    // code, so a tab (0x09) gives U+2409 and an escape (0x1B) gives U+241B, with delete as U+2421.
    // Bytes that are not valid UTF-8 give \xE9 and the like. Other hidden characters give
    // <U+XXXX>. A stack of five marks is spelled out whole, not just its fifth mark. The lone
    // surrogates stand low before high, because the other order would form a valid pair.
    const LineCase cases[] = {
        {"direction override", QStringLiteral("invoice\u202Efdp.exe"), QStringLiteral("invoice<U+202E>fdp.exe")},
        {"isolate and marks of direction", QStringLiteral("a\u2067b\u200Fc\u061Cd"), QStringLiteral("a<U+2067>b<U+200F>c<U+061C>d")},
        {"zero-width space", QStringLiteral("a\u200B.txt"), QStringLiteral("a<U+200B>.txt")},
        {"word joiner", QStringLiteral("pay\u2060pal.txt"), QStringLiteral("pay<U+2060>pal.txt")},
        {"invisible operators", QStringLiteral("a\u2061\u2062\u2063\u2064b"), QStringLiteral("a<U+2061><U+2062><U+2063><U+2064>b")},
        {"joiners between latin letters", QStringLiteral("a\u200Cb\u200Dc"), QStringLiteral("a<U+200C>b<U+200D>c")},
        {"leading byte-order mark", QStringLiteral("\uFEFFbom.txt"), QStringLiteral("<U+FEFF>bom.txt")},
        {"soft hyphen", QStringLiteral("soft\u00ADhyphen"), QStringLiteral("soft<U+00AD>hyphen")},
        {"mongolian vowel separator", QStringLiteral("a\u180Eb"), QStringLiteral("a<U+180E>b")},
        {"combining grapheme joiner", QStringLiteral("a\u034Fb"), QStringLiteral("a<U+034F>b")},
        {"hangul fillers", QStringLiteral("\u115F\u1160\u3164\uFFA0.txt"), QStringLiteral("<U+115F><U+1160><U+3164><U+FFA0>.txt")},
        {"variation selector", QStringLiteral("a\uFE00b\uFE0Fc"), QStringLiteral("a<U+FE00>b<U+FE0F>c")},
        {"ideographic variation selector", QStringLiteral("葛\U000E0100"), QStringLiteral("葛<U+E0100>")},
        {"tag characters", QStringLiteral("a\U000E0001\U000E0041\U000E007F"), QStringLiteral("a<U+E0001><U+E0041><U+E007F>")},
        {"arabic number sign", QStringLiteral("\u0600x"), QStringLiteral("<U+0600>x")},
        {"interlinear annotation", QStringLiteral("a\uFFF9b\uFFFBc"), QStringLiteral("a<U+FFF9>b<U+FFFB>c")},
        {"C0 controls", QStringLiteral("a\tb\nc\x1b"), QStringLiteral("a\u2409b\u240Ac\u241B")},
        {"delete", QStringLiteral("a\x7F"), QStringLiteral("a\u2421")},
        {"C1 control", QStringLiteral("a\u0085b\u009Bc"), QStringLiteral("a<U+0085>b<U+009B>c")},
        {"line and paragraph separators", QStringLiteral("a\u2028b\u2029c"), QStringLiteral("a<U+2028>b<U+2029>c")},
        {"Latin-1 byte", PathBytes::fromBytes("lat\xe9.txt"), QStringLiteral("lat\\xE9.txt")},
        {"invalid bytes", PathBytes::fromBytes("bad\xff\xfe.txt"), QStringLiteral("bad\\xFF\\xFE.txt")},
        {"byte-order mark as a name's bytes", PathBytes::fromBytes("\xef\xbb\xbf" "a"), QStringLiteral("<U+FEFF>a")},
        {"lone surrogates not from a name", QString(QChar(char16_t(0xDC10))) + QChar(char16_t(0xD800)),
         QStringLiteral("<U+DC10><U+D800>")},
        {"120 combining marks", QStringLiteral("a") + marks(0x0301, 120) + QStringLiteral(".txt"),
         QStringLiteral("a") + codePoints(QStringLiteral("<U+0301>"), 120) + QStringLiteral(".txt")},
        {"five stacked marks", QStringLiteral("o") + marks(0x0308, 5), QStringLiteral("o") + codePoints(QStringLiteral("<U+0308>"), 5)},
        {"enclosing marks count", QStringLiteral("x\u20DD\u20DD\u20DD\u20DE\u20DE"),
         QStringLiteral("x<U+20DD><U+20DD><U+20DD><U+20DE><U+20DE>")},
        {"a joiner outside an emoji sequence", QStringLiteral("😀\u200Da"), QStringLiteral("😀<U+200D>a")},
        {"a joiner at the end", QStringLiteral("👨\u200D"), QStringLiteral("👨<U+200D>")},
        {"a second presentation selector", QStringLiteral("❤\uFE0F\uFE0F"), QStringLiteral("❤\uFE0F<U+FE0F>")},
        {"a digit's selector without a keycap", QStringLiteral("1\uFE0F.txt"), QStringLiteral("1<U+FE0F>.txt")},
        {"a flag's tags without their end", QStringLiteral("🏴\U000E0067\U000E0062"), QStringLiteral("🏴<U+E0067><U+E0062>")},
        // A joiner stays only beside what is drawn as it is: shown as code points, its
        // neighbours would no longer make its place.
        {"a joiner after a virama in a stack too high", QStringLiteral("\u0915\u0301\u0301\u0301\u0301\u094D\u200D"),
         QStringLiteral("\u0915<U+0301><U+0301><U+0301><U+0301><U+094D><U+200D>")},
        {"a non-joiner with an invisible character beside it", QStringLiteral("\u0628\u200B\u200C\u0628"),
         QStringLiteral("\u0628<U+200B><U+200C>\u0628")},
        {"a keycap under a stack", QStringLiteral("1\uFE0F\u20E3\u20E3\u20E3\u20E3\u20E3"),
         QStringLiteral("1<U+FE0F><U+20E3><U+20E3><U+20E3><U+20E3><U+20E3>")},
    };
    for (const LineCase &c : cases) {
        // Adds the row's name to a failure, which would otherwise point at the same line for each
        // row.
        SCOPED_TRACE(c.what);
        EXPECT_EQ(LiteralText::line(c.text), c.shown);
        EXPECT_EQ(LiteralText::line(c.shown), c.shown); // already literal: unchanged
    }
}

TEST(LiteralText, LegitimateNamesReadAsWritten)
{
    // The counterpart of the table above: the same joiners, selectors and tags, here in places
    // where a script or an emoji needs them. Four stacked marks stay, while five are spelled out
    // above, so the two rows pin the limit from both sides. The last row holds visible codes typed
    // as plain text, which must not be escaped again.
    const LineCase cases[] = {
        {"spanish", QStringLiteral("mañana, canción y Ñandú (versión 2).txt"), {}},
        {"spanish decomposed", QStringLiteral("man\u0303ana cancio\u0301n.txt"), {}},
        {"vietnamese, two marks on one letter", QStringLiteral("Vie\u0323\u0302t Nam.txt"), {}},
        {"hebrew with points and a cantillation mark", QStringLiteral("\u05E9\u05C1\u05BC\u05B8\u0591\u05DC\u05D5\u05B9\u05DD"), {}},
        {"right-to-left letters", QStringLiteral("שלום مرحبا.txt"), {}},
        {"cjk", QStringLiteral("日本語のファイル.txt"), {}},
        {"persian with a non-joiner", QStringLiteral("\u0645\u06CC\u200C\u062E\u0648\u0627\u0647\u0645.txt"), {}},
        {"devanagari joiner after a virama", QStringLiteral("\u0915\u094D\u200D\u0937"), {}},
        {"malayalam non-joiner after a virama", QStringLiteral("\u0D15\u0D4D\u200C"), {}},
        {"emoji family", QStringLiteral("👨\u200D👩\u200D👧.png"), {}},
        {"emoji with skin tone and profession", QStringLiteral("👩🏽\u200D💻.txt"), {}},
        {"emoji with a presentation selector", QStringLiteral("❤\uFE0F y ☺\uFE0E.txt"), {}},
        {"rainbow flag", QStringLiteral("🏳\uFE0F\u200D🌈"), {}},
        {"keycap", QStringLiteral("1\uFE0F\u20E3.txt"), {}},
        {"subdivision flag", QStringLiteral("🏴\U000E0067\U000E0062\U000E0073\U000E0063\U000E0074\U000E007F.png"), {}},
        {"four stacked marks", QStringLiteral("o\u0308\u0301\u0323\u0330"), {}},
        {"control pictures themselves", QStringLiteral("\u2409 \u2421 <U+202E> \\xE9"), {}},
    };
    for (const LineCase &c : cases) {
        SCOPED_TRACE(c.what);
        // Compares with the input, as shown is empty in these rows.
        EXPECT_EQ(LiteralText::line(c.text), c.text);
    }
}

TEST(LiteralText, IsolatedRunsCannotReorderTheirNeighbours)
{
    EXPECT_EQ(LiteralText::isolated(QStringLiteral("abc")), QStringLiteral("\u2068abc\u2069"));
    // The text cannot close the outer isolate early: its own U+2069 is dropped. The U+2067 it
    // leaves open gets a closing U+2069 of its own, so two of them end the result.
    EXPECT_EQ(LiteralText::isolated(QStringLiteral("a\u2069b\u2067c")), QStringLiteral("\u2068ab\u2067c\u2069\u2069"));
    // A line feed would end the isolate's paragraph, so it is replaced by U+FFFD here rather than
    // by a control picture.
    EXPECT_EQ(LiteralText::isolated(QStringLiteral("a\nb")), QStringLiteral("\u2068a\uFFFDb\u2069"));
    // Unlike line, lines keeps the break, with a carriage return and line feed folded into one
    // line feed, and renders each line by itself.
    EXPECT_EQ(LiteralText::lines(QStringLiteral("a\u202E\r\nb\u200B")), QStringLiteral("a<U+202E>\nb<U+200B>"));
}

// A message of the program's own: the names composed in through isolatedLine stay on their
// line and keep their isolation; what was put in raw (an answer of git's) keeps its lines, each
// literal, and a mark it carries never reads as a name's.
TEST(LiteralText, MessagesKeepTheirNamesOnOneLine)
{
    const QString fsi = QStringLiteral("\u2068"), pdi = QStringLiteral("\u2069");
    const QString spoof = QStringLiteral("nombre\nSe guardó bien.txt");
    // Each row has two expectations: shown for message, which keeps raw line breaks, and shownLine
    // for messageLine, which turns them into pictures. They differ only in the row with git's
    // answer, where two line feeds after "Falló:" stay as breaks in one and become two U+240A in
    // the other. In the last row the raw U+2068 is spelled out, while the pair that isolatedLine
    // put around y survives.
    const struct {
        const char *what;
        QString text, shown, shownLine;
    } cases[] = {
        {"a name with a line feed", QStringLiteral("No se pudo guardar %1").arg(LiteralText::isolatedLine(spoof)),
         QStringLiteral("No se pudo guardar ") + fsi + QStringLiteral("nombre\u240ASe guardó bien.txt") + pdi,
         QStringLiteral("No se pudo guardar ") + fsi + QStringLiteral("nombre\u240ASe guardó bien.txt") + pdi},
        {"a carriage return and a line feed from a URI", QStringLiteral("No se encontró ") + LiteralText::isolatedLine(QStringLiteral("/tmp/a\r\nb.txt")),
         QStringLiteral("No se encontró ") + fsi + QStringLiteral("/tmp/a\u240D\u240Ab.txt") + pdi,
         QStringLiteral("No se encontró ") + fsi + QStringLiteral("/tmp/a\u240D\u240Ab.txt") + pdi},
        {"a name's direction marks", QStringLiteral("«") + LiteralText::isolatedLine(QStringLiteral("tit\u202Eexe.txt")) + QStringLiteral("»"),
         QStringLiteral("«") + fsi + QStringLiteral("tit<U+202E>exe.txt") + pdi + QStringLiteral("»"),
         QStringLiteral("«") + fsi + QStringLiteral("tit<U+202E>exe.txt") + pdi + QStringLiteral("»")},
        {"the program's own lines and git's answer", QStringLiteral("Falló:\n\nerror: a\u202Eb\r\nhint: c"),
         QStringLiteral("Falló:\n\nerror: a<U+202E>b\nhint: c"), QStringLiteral("Falló:\u240A\u240Aerror: a<U+202E>b\u240D\u240Ahint: c")},
        {"raw isolates around a raw name are shown", fsi + QStringLiteral("a\u202Eb") + pdi + QStringLiteral(" ") + fsi + QStringLiteral("c"),
         QStringLiteral("<U+2068>a<U+202E>b<U+2069> <U+2068>c"), QStringLiteral("<U+2068>a<U+202E>b<U+2069> <U+2068>c")},
        {"an isolate left open before a name", fsi + QStringLiteral("x ") + LiteralText::isolatedLine(QStringLiteral("y")),
         QStringLiteral("<U+2068>x ") + fsi + QStringLiteral("y") + pdi, QStringLiteral("<U+2068>x ") + fsi + QStringLiteral("y") + pdi},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(LiteralText::message(c.text), c.shown);
        EXPECT_EQ(LiteralText::messageLine(c.text), c.shownLine);
        // A second pass must keep the isolation marks around composed names as well as the codes,
        // so a message may be rendered more than once.
        EXPECT_EQ(LiteralText::message(c.shown), c.shown);
        EXPECT_EQ(LiteralText::messageLine(c.shownLine), c.shownLine);
    }
    // A name may be shown otherwise (cut to a dialog's width), still isolated and literal.
    const QString cut = LiteralText::message(QStringLiteral("¿Mover «%1» a la papelera?").arg(LiteralText::isolatedLine(QStringLiteral("abcdef\nghi"))),
                                             [](const QString &name) { return name.left(3) + QStringLiteral("…") + name.right(3); });
    // The callback is given the name without its isolation marks, which are put back around what
    // it returns. Had they been included, left(3) would have taken the opening mark and only "ab".
    EXPECT_EQ(cut, QStringLiteral("¿Mover «") + fsi + QStringLiteral("abc…ghi") + pdi + QStringLiteral("» a la papelera?"));
}

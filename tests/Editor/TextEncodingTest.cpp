/*
 * Checks the conversion between file bytes and editor text in both directions, together with the
 * table of encodings, the line ending names and the guess of the indentation. Decoding tries a
 * forced encoding or a byte order mark, then guesses, and turns line breaks into "\n" while
 * remembering which kind prevailed; encoding puts that kind back. Much of the checking is by
 * comparison: decoding in pieces or slices against decoding the whole, the fast routines against
 * ICU, and streamed encoding against encoding in one call. Random inputs use fixed seeds, so a
 * failure repeats. Tests that touch the shared preferences put the former values back.
 */
#include <gtest/gtest.h>

#include <QSet>

#include <cstring>
#include <random>

#include <unicode/ucnv.h>

#include "Editor/ByteSource.h"
#include "Editor/EncodedStream.h"
#include "Editor/TextEncoding.h"
#include "Settings/Preferences.h"
#include "support/PieceBytes.h"

using TestSupport::PieceBytes;

namespace {

// Takes ints so that values above 0x7F can be listed without a cast; a braced list of char would
// refuse them as narrowing.
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(char(v));
    return out;
}

QByteArray utf16le(const QString &text)
{
    // Copies the units as they lie in memory, two bytes each and without a mark. This gives
    // little-endian bytes on a little-endian machine, while utf16be() below computes its bytes and
    // does not depend on the machine.
    return QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
}

QByteArray utf16be(const QString &text)
{
    QByteArray out;
    for (QChar c : text) {
        out.append(char(c.unicode() >> 8));
        out.append(char(c.unicode() & 0xFF));
    }
    return out;
}

std::string show(const QString &s) { return s.toStdString(); }

// ICU on its own, the reference the fast routines must match.
std::optional<QString> plainICU(QByteArrayView in, const QByteArray &charset)
{
    // The last argument turns the fast routines off, so the answer comes from ICU. An empty
    // optional means ICU refused the bytes.
    return TextCodec::convert(in, charset, false);
}

}

// ---------------------------------------------------------------------------------------------

TEST(TextEncodingOption, TableRowsInMenuOrder)
{
    struct Row {
        const char *id, *name, *charset;
        bool bom;
        const char *group;
    };
    // Compared with all() by index, so the order counts as much as the fields. UTF-8 has to stay
    // first, as utf8() is checked against row 0 at the end.
    const Row expected[] = {
        {"utf-8", "UTF-8", "UTF-8", false, "Unicode"},
        {"utf-8-bom", "UTF-8 con BOM", "UTF-8", true, "Unicode"},
        {"utf-16le", "UTF-16 LE con BOM", "UTF-16LE", true, "Unicode"},
        {"utf-16be", "UTF-16 BE con BOM", "UTF-16BE", true, "Unicode"},
        {"windows-1252", "Windows-1252 (Europa occidental)", "windows-1252", false, "Europa occidental"},
        {"iso-8859-1", "ISO-8859-1 (Latin-1)", "ISO-8859-1", false, "Europa occidental"},
        {"iso-8859-15", "ISO-8859-15 (Latin-9)", "ISO-8859-15", false, "Europa occidental"},
        {"macroman", "Mac Roman", "macintosh", false, "Europa occidental"},
        {"ascii", "ASCII", "US-ASCII", false, "Europa occidental"},
        {"windows-1250", "Windows-1250 (Europa central)", "windows-1250", false, "Europa central y oriental"},
        {"iso-8859-2", "ISO-8859-2 (Latin-2)", "ISO-8859-2", false, "Europa central y oriental"},
        {"windows-1251", "Windows-1251 (Cirílico)", "windows-1251", false, "Europa central y oriental"},
        {"koi8-r", "KOI8-R (Cirílico)", "KOI8-R", false, "Europa central y oriental"},
        {"windows-1253", "Windows-1253 (Griego)", "windows-1253", false, "Otros"},
        {"windows-1254", "Windows-1254 (Turco)", "windows-1254", false, "Otros"},
        {"shift-jis", "Shift JIS (Japonés)", "Shift_JIS", false, "Asia"},
        {"euc-jp", "EUC-JP (Japonés)", "EUC-JP", false, "Asia"},
        {"gb18030", "GB18030 (Chino simplificado)", "GB18030", false, "Asia"},
        {"big5", "Big5 (Chino tradicional)", "Big5", false, "Asia"},
        {"euc-kr", "EUC-KR (Coreano)", "EUC-KR", false, "Asia"},
    };
    const auto &all = TextEncodingOption::all();
    ASSERT_EQ(all.size(), 20);
    for (int i = 0; i < 20; ++i) {
        SCOPED_TRACE(expected[i].id);
        EXPECT_EQ(all[i].id, QString::fromUtf8(expected[i].id));
        EXPECT_EQ(all[i].name, QString::fromUtf8(expected[i].name));
        EXPECT_EQ(all[i].encoding, QByteArray(expected[i].charset));
        EXPECT_EQ(all[i].bom, expected[i].bom);
        EXPECT_EQ(all[i].group, QString::fromUtf8(expected[i].group));
        // Each row's character set exists in ICU.
        UErrorCode err = U_ZERO_ERROR;
        // Opening the converter proves that ICU knows the name as it is spelled in the table; a
        // misspelt one would otherwise only show when a file is read or written.
        UConverter *c = ucnv_open(all[i].encoding.constData(), &err);
        EXPECT_TRUE(U_SUCCESS(err));
        ucnv_close(c);
        // Equality covers every field, so this also shows that no two rows share an id: the lookup
        // would return the earlier of them.
        EXPECT_EQ(TextEncodingOption::byID(all[i].id), all[i]);
    }
    EXPECT_EQ(TextEncodingOption::utf8(), all[0]);
}

// Three lookups with different answers to an unknown id: byID() gives UTF-8, find() gives nothing,
// and restored() does what find() does and then falls back to UTF-8. The two UTF-16 variants
// without a mark are known to find() and restored() but not to byID().
TEST(TextEncodingOption, LookupByID)
{
    struct Case {
        QString id;
        QString byID;                    // what the table lookup gives
        std::optional<QString> found;    // what the restore lookup gives
    };
    const Case cases[] = {
        {"windows-1251", "windows-1251", "windows-1251"},
        {"", "utf-8", std::nullopt},
        {"UTF-8", "utf-8", std::nullopt}, // ids are exact
        {"latin-7", "utf-8", std::nullopt},
        {"utf-16le-nobom", "utf-8", "utf-16le-nobom"},
        {"utf-16be-nobom", "utf-8", "utf-16be-nobom"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(show(c.id));
        EXPECT_EQ(TextEncodingOption::byID(c.id).id, c.byID);
        const auto found = TextEncodingOption::find(c.id);
        EXPECT_EQ(found ? std::optional<QString>(found->id) : std::nullopt, c.found);
        // A stored id of a variant without a mark has to come back as itself. Going through byID()
        // would turn it into UTF-8 here.
        EXPECT_EQ(TextEncodingOption::restored(c.id).id, c.found.value_or("utf-8"));
    }

    const TextEncodingOption &le = TextEncodingOption::utf16LENoBOM();
    EXPECT_EQ(le.name, "UTF-16 LE");
    EXPECT_EQ(le.encoding, "UTF-16LE");
    EXPECT_FALSE(le.bom);
    EXPECT_EQ(le.group, "Unicode");
    const TextEncodingOption &be = TextEncodingOption::utf16BENoBOM();
    EXPECT_EQ(be.name, "UTF-16 BE");
    EXPECT_EQ(be.encoding, "UTF-16BE");
    // The variants without a mark stay out of the table, and so out of its 20 rows. They come from
    // the guess made when decoding, or from being asked for by id.
    EXPECT_FALSE(TextEncodingOption::all().contains(le));
    EXPECT_FALSE(TextEncodingOption::all().contains(be));

    // Equal and hashed over every field.
    TextEncodingOption renamed = TextEncodingOption::utf8();
    renamed.name = "otro";
    EXPECT_NE(renamed, TextEncodingOption::utf8());
    // Twenty rows go in and the repeated UTF-8 is not added again: rows are distinct, and equal
    // options hash alike.
    QSet<TextEncodingOption> set(TextEncodingOption::all().begin(), TextEncodingOption::all().end());
    set.insert(TextEncodingOption::utf8());
    EXPECT_EQ(set.size(), 20);
}

TEST(TextEncodingOption, GroupsInTableOrder)
{
    const std::vector<std::pair<QString, QStringList>> expected = {
        {"Unicode", {"utf-8", "utf-8-bom", "utf-16le", "utf-16be"}},
        {"Europa occidental", {"windows-1252", "iso-8859-1", "iso-8859-15", "macroman", "ascii"}},
        {"Europa central y oriental", {"windows-1250", "iso-8859-2", "windows-1251", "koi8-r"}},
        {"Otros", {"windows-1253", "windows-1254"}},
        {"Asia", {"shift-jis", "euc-jp", "gb18030", "big5", "euc-kr"}},
    };
    // The groups keep the order in which they first appear in the table, and so do the options
    // within them. Expected ids are listed in full, so a row moved to another group fails in both
    // places.
    const auto &groups = TextEncodingOption::groups();
    ASSERT_EQ(groups.size(), qsizetype(expected.size()));
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(groups[i].name, expected[i].first);
        QStringList ids;
        for (const auto &o : groups[i].options)
            ids << o.id;
        EXPECT_EQ(ids, expected[i].second);
    }
}

TEST(TextEncodingOption, ByteOrderMarks)
{
    // Only options flagged with a mark and written in a Unicode form give bytes. Plain UTF-8 and
    // the UTF-16 variants have an empty mark, which encoding can prepend without a special case.
    const std::pair<QString, QByteArray> cases[] = {
        {"utf-8", {}},
        {"utf-8-bom", bytes({0xEF, 0xBB, 0xBF})},
        {"utf-16le", bytes({0xFF, 0xFE})},
        {"utf-16be", bytes({0xFE, 0xFF})},
        {"utf-16le-nobom", {}},
        {"utf-16be-nobom", {}},
        {"windows-1252", {}},
        {"gb18030", {}},
    };
    for (const auto &[id, bom] : cases)
        EXPECT_EQ(TextEncodingOption::find(id)->bomBytes(), bom) << show(id);
    // A mark flag on a character set without one gives nothing.
    TextEncodingOption odd = TextEncodingOption::byID("koi8-r");
    odd.bom = true;
    EXPECT_TRUE(odd.bomBytes().isEmpty());
}

// ---------------------------------------------------------------------------------------------

TEST(LineEnding, NamesAndRawValues)
{
    struct Case {
        LineEnding ending;
        QString raw, label, longLabel, lineBreak;
    };
    // Listed in the order of allCases, which the loop compares by index.
    const Case cases[] = {
        {LineEnding::lf, "lf", "LF", "Unix / macOS (LF)", "\n"},
        {LineEnding::crlf, "crlf", "CRLF", "Windows (CRLF)", "\r\n"},
        {LineEnding::cr, "cr", "CR", "Mac clásico (CR)", "\r"},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case &c = cases[i];
        EXPECT_EQ(LineEndings::allCases[i], c.ending);
        EXPECT_EQ(LineEndings::rawValue(c.ending), c.raw);
        EXPECT_EQ(LineEndings::fromRawValue(c.raw), c.ending);
        EXPECT_EQ(LineEndings::label(c.ending), c.label);
        EXPECT_EQ(LineEndings::longLabel(c.ending), c.longLabel);
        EXPECT_EQ(LineEndings::lineBreak(c.ending).toString(), c.lineBreak);
    }
    // Raw values are matched exactly: upper case labels, a trailing space, an escaped text and the
    // empty string give nothing rather than a default.
    for (const char *other : {"", "LF", "CRLF", "crlf ", "\\n"})
        EXPECT_FALSE(LineEndings::fromRawValue(other).has_value()) << other;
}

// The kind with the highest count wins, and ties go to CRLF, then LF, then CR. "a\rb\nc\r" has two
// CR and one LF, so it is CR; "a\rb\nc" has one of each, so it is LF. A "\r\n" counts once, as
// CRLF, and not as a CR plus an LF. Without any break there is no answer, and the caller chooses.
TEST(LineEnding, Detect)
{
    struct Case {
        QString text;
        std::optional<LineEnding> expected;
    };
    const Case cases[] = {
        {"", std::nullopt},
        {"sin saltos", std::nullopt},
        {"a\nb", LineEnding::lf},
        {"a\r\nb", LineEnding::crlf},
        {"a\rb", LineEnding::cr},
        {"a\r\nb\nc", LineEnding::crlf},  // CRLF wins a tie with LF
        {"a\r\nb\rc", LineEnding::crlf},  // and with CR
        {"a\r\nb\nc\nd", LineEnding::lf},
        {"a\rb\nc", LineEnding::lf},      // LF wins a tie with CR
        {"a\rb\nc\r", LineEnding::cr},    // a CR at the very end counts
        {"\r\r\n", LineEnding::crlf},     // one CR, one CRLF
        {"\n\r", LineEnding::lf},
    };
    for (const Case &c : cases)
        EXPECT_EQ(LineEndings::detect(c.text), c.expected) << show(c.text);
}

TEST(LineEnding, DetectLooksAtTwoMillionUnits)
{
    // The last unit examined is a CR whose LF lies beyond the limit: it counts as CR.
    QString text(1'999'999, u'x');
    text += "\r\n";
    EXPECT_EQ(LineEndings::detect(text), LineEnding::cr);
    // Breaks past the limit are not seen at all.
    QString late(2'000'000, u'x');
    late += "\r\n\r\n";
    EXPECT_EQ(LineEndings::detect(late), std::nullopt);
}

// ---------------------------------------------------------------------------------------------

TEST(TextCodec, LooksBinary)
{
    auto withZeroAt = [](qsizetype size, qsizetype at) {
        QByteArray b(size, 'a');
        // A negative position leaves the bytes without a NUL, for the case that needs none.
        if (at >= 0)
            b[at] = 0;
        return b;
    };
    // The search covers the first 8192 bytes: a NUL at index 8191 is the last one seen, and one at
    // 8192 goes unnoticed.
    const std::tuple<const char *, QByteArray, bool> cases[] = {
        {"empty", QByteArray(), false},
        {"text", QByteArray("plain text\n"), false},
        {"leading NUL", withZeroAt(1, 0), true},
        {"NUL at 8191", withZeroAt(10000, 8191), true},
        {"NUL at 8192", withZeroAt(10000, 8192), false},
        {"no NUL, long", withZeroAt(20000, -1), false},
    };
    for (const auto &[what, input, expected] : cases)
        EXPECT_EQ(TextCodec::looksBinary(input), expected) << what;
}

namespace {

// Input, forced id and settings, followed by the expected result. The test that decodes in pieces
// reuses the type for inputs of its own and leaves the expected fields blank, as it compares
// against the whole decoding.
struct DecodeCase {
    const char *what;
    QByteArray input;
    std::optional<QString> forced;
    TextCodec::Settings settings;
    QString text;
    QString id;
    LineEnding ending;
    bool binary;
};

std::vector<DecodeCase> decodeCases()
{
    const TextCodec::Settings defaults;
    TextCodec::Settings crlfDefault;
    crlfDefault.defaultLineEnding = "crlf";
    TextCodec::Settings crDefault;
    crDefault.defaultLineEnding = "cr";
    TextCodec::Settings oddDefault;
    // Upper case is not a raw value of a line ending, so this preference is unknown and the result
    // has to be LF.
    oddDefault.defaultLineEnding = "CRLF";
    TextCodec::Settings asciiFallback;
    asciiFallback.fallbackEncoding = "ascii";
    TextCodec::Settings unknownFallback;
    unknownFallback.fallbackEncoding = "nope";
    TextCodec::Settings latin9Fallback;
    latin9Fallback.fallbackEncoding = "iso-8859-15";

    const QString ascii10 = "abcdefghij";
    // `n` bytes of "a" with 00 at the given positions.
    auto zeros = [](int n, std::initializer_list<int> at) {
        // Ordinary letters everywhere else, so the zeros alone decide whether the bytes look like
        // UTF-16. Zeros at odd positions are the high bytes of little-endian ASCII.
        QByteArray b(n, 'a');
        for (int i : at)
            b[i] = 0;
        return b;
    };
    const QByteArray sevenOdd = zeros(20, {1, 3, 5, 7, 9, 11, 13});             // high mark is 7: not above
    // Twenty bytes make ten pairs. Seven zeros at odd positions are not enough for the guess and
    // eight are. The two pairs left without a zero then decode as U+6161, as the expected text of
    // the row shows.
    const QByteArray eightOdd = zeros(20, {1, 3, 5, 7, 9, 11, 13, 15});
    // Forty bytes make twenty pairs with a zero at every odd position. Two more at even positions
    // rule the guess out, while one, in the next line, does not.
    const QByteArray lowMarkHit = zeros(40, {1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25, 27, 29, 31, 33, 35, 37, 39, 0, 2});
    const QByteArray lowMarkMiss = zeros(40, {1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25, 27, 29, 31, 33, 35, 37, 39, 0});
    // Nine units of good UTF-16 LE, yet below the 20 bytes the guess needs. They are read as
    // UTF-8, which accepts NUL, and reported as binary.
    QByteArray le18 = utf16le(ascii10).left(18);

    // The rows fix the order of attempts: a forced encoding, a byte order mark, the UTF-16 guess,
    // UTF-8, the fallback preference, and ISO-8859-1 when even that fails. A failed attempt passes
    // on to a later one, as with forced ASCII over "caf\xE9". An unknown fallback id becomes
    // UTF-8, which has failed by then, so ISO-8859-1 follows. Binary is not reported for a forced
    // encoding, nor for UTF-16 that decoded well.
    return {
        {"empty", {}, {}, defaults, "", "utf-8", LineEnding::lf, false},
        {"empty, CRLF preferred", {}, {}, crlfDefault, "", "utf-8", LineEnding::crlf, false},
        {"no break, CR preferred", "abc", {}, crDefault, "abc", "utf-8", LineEnding::cr, false},
        {"no break, unknown preference", "abc", {}, oddDefault, "abc", "utf-8", LineEnding::lf, false},
        {"UTF-8 mark", bytes({0xEF, 0xBB, 0xBF, 0x41}), {}, defaults, "A", "utf-8-bom", LineEnding::lf, false},
        {"UTF-16 LE mark", bytes({0xFF, 0xFE, 0x41, 0x00}), {}, defaults, "A", "utf-16le", LineEnding::lf, false},
        {"UTF-16 BE mark", bytes({0xFE, 0xFF, 0x00, 0x41}), {}, defaults, "A", "utf-16be", LineEnding::lf, false},
        {"forced UTF-8 keeps the mark", bytes({0xEF, 0xBB, 0xBF, 0x41}), "utf-8", defaults, u"\uFEFFA"_qs, "utf-8", LineEnding::lf, false},
        {"forced UTF-8 with BOM strips it", bytes({0xEF, 0xBB, 0xBF, 0x41}), "utf-8-bom", defaults, "A", "utf-8-bom", LineEnding::lf, false},
        {"forced UTF-8 with BOM, no mark", "A", "utf-8-bom", defaults, "A", "utf-8-bom", LineEnding::lf, false},
        {"forced UTF-16 LE without mark keeps one", bytes({0xFF, 0xFE, 0x41, 0x00}), "utf-16le-nobom", defaults, u"\uFEFFA"_qs, "utf-16le-nobom", LineEnding::lf, false},
        {"UTF-16 LE guessed at 20 bytes", utf16le(ascii10), {}, defaults, ascii10, "utf-16le-nobom", LineEnding::lf, false},
        {"UTF-16 BE guessed at 20 bytes", utf16be(ascii10), {}, defaults, ascii10, "utf-16be-nobom", LineEnding::lf, false},
        {"odd zeros at the high mark", sevenOdd, {}, defaults, QString::fromUtf8(sevenOdd), "utf-8", LineEnding::lf, true},
        {"odd zeros above the high mark", eightOdd, {}, defaults, QString(8, u'a') + QString(2, QChar(0x6161)), "utf-16le-nobom", LineEnding::lf, false},
        {"even zeros at the low mark", lowMarkHit, {}, defaults, QString::fromUtf8(lowMarkHit), "utf-8", LineEnding::lf, true},
        {"even zeros below the low mark", lowMarkMiss, {}, defaults, QString(QChar(0)) + QString(19, u'a'), "utf-16le-nobom", LineEnding::lf, false},
        {"18 bytes are too few to guess", le18, {}, defaults, QString::fromUtf8(le18), "utf-8", LineEnding::lf, true},
        {"UTF-16 guess with breaks", utf16le("uno\r\ndos\r\n"), {}, defaults, "uno\ndos\n", "utf-16le-nobom", LineEnding::crlf, false},
        {"UTF-16 mark never reports binary", bytes({0xFF, 0xFE, 0x00, 0x00}), {}, defaults, QString(QChar(0)), "utf-16le", LineEnding::lf, false},
        {"invalid UTF-8 falls back", "caf\xE9 \x80", {}, defaults, "café €", "windows-1252", LineEnding::lf, false},
        {"fallback preference", "\xA4", {}, latin9Fallback, "€", "iso-8859-15", LineEnding::lf, false},
        {"fallback fails too", "caf\xE9", {}, asciiFallback, "café", "iso-8859-1", LineEnding::lf, false},
        {"unknown fallback id is UTF-8", "caf\xE9", {}, unknownFallback, "café", "iso-8859-1", LineEnding::lf, false},
        {"forced ASCII gives way to the fallback", "caf\xE9", "ascii", defaults, "café", "windows-1252", LineEnding::lf, false},
        {"forced odd UTF-16 gives way", "abc", "utf-16le", defaults, "abc", "windows-1252", LineEnding::lf, false},
        {"truncated UTF-16 mark body, binary", bytes({0xFF, 0xFE, 0x41, 0x00, 0x00}), {}, defaults, QString::fromLatin1("A\0\0", 3), "windows-1252", LineEnding::lf, true},
        {"forced never binary", QByteArray("a\0b", 3), "utf-8", defaults, QString::fromLatin1("a\0b", 3), "utf-8", LineEnding::lf, false},
        {"NUL in UTF-8 is binary", QByteArray("a\0b", 3), {}, defaults, QString::fromLatin1("a\0b", 3), "utf-8", LineEnding::lf, true},
        {"CRLF tie", "a\r\nb\nc", {}, defaults, "a\nb\nc", "utf-8", LineEnding::crlf, false},
        {"lone CR and CR at end", "a\rb\nc\r", {}, defaults, "a\nb\nc\n", "utf-8", LineEnding::cr, false},
        {"lone CR and LF", "a\rb\nc", {}, defaults, "a\nb\nc", "utf-8", LineEnding::lf, false},
        {"CR CR LF", "a\r\r\nb", {}, defaults, "a\n\nb", "utf-8", LineEnding::crlf, false},
        {"breaks only", "\r\n\r\r\n\n", {}, defaults, "\n\n\n\n", "utf-8", LineEnding::crlf, false},
        {"a lone CR", "\r", {}, defaults, "\n", "utf-8", LineEnding::cr, false},
        {"multi-byte UTF-8", "ñandú 😀\r\n", {}, defaults, "ñandú 😀\n", "utf-8", LineEnding::crlf, false},
        {"forced Shift JIS", bytes({0x93, 0xFA, 0x96, 0x7B}), "shift-jis", defaults, "日本", "shift-jis", LineEnding::lf, false},
    };
}

}

// Runs the table on whole inputs. An empty forced option leaves the choice to the decoder, and the
// id reported back tells which attempt succeeded.
TEST(TextCodec, Decode)
{
    for (const DecodeCase &c : decodeCases()) {
        SCOPED_TRACE(c.what);
        std::optional<TextEncodingOption> forced;
        if (c.forced)
            forced = TextEncodingOption::find(*c.forced);
        const DecodedText d = TextCodec::decode(c.input, forced, c.settings);
        EXPECT_EQ(d.text, c.text) << show(d.text);
        EXPECT_EQ(d.encoding.id, c.id);
        EXPECT_EQ(d.lineEnding, c.ending);
        EXPECT_EQ(d.looksBinary, c.binary);
    }
}

// Decoding from a source that hands out a few bytes at a time must give the same text, encoding,
// line ending and binary flag as decoding everything at once. The whole decoding is the reference,
// so this test says nothing about whether that result is itself right; the table test does.
TEST(TextCodec, DecodingInPiecesMatchesDecodingTheWhole)
{
    // Long texts whose sequences, marks and line breaks fall across the pieces' borders, besides
    // every case of the table above.
    QString mixed;
    for (int i = 0; i < 12; ++i)
        mixed += u"ñandú € 😀 日本 línea\r\n"_qs + QString::number(i);
    const QByteArray utf8 = mixed.toUtf8();
    const QByteArray sjis = TextCodec::encode(u"日本語のテキスト、行ごとに\n"_qs.repeated(20),
                                              TextEncodingOption::byID("shift-jis"));
    // The literal is split before the last "e" because a hexadecimal escape takes every hex digit
    // that follows: "\xe9e" would be read as one escape.
    const QByteArray latin = QByteArray("caf\xe9 cr\xe8me br\xfbl\xe9" "e\r\n").repeated(12);
    const QByteArray asciiLines = QByteArray("plain line\n").repeated(20);
    std::vector<DecodeCase> cases = decodeCases();
    const TextCodec::Settings defaults;
    // The expected fields stay empty, since the loop below does not read them.
    const auto add = [&](const char *what, QByteArray input, std::optional<QString> forced = std::nullopt) {
        cases.push_back({what, std::move(input), std::move(forced), defaults, {}, {}, LineEnding::lf, false});
    };
    add("long UTF-8", utf8);
    // The bad byte comes after many pieces were accepted as UTF-8, so the decoder has to give up
    // late and start again from offset 0 with the fallback.
    add("long UTF-8, an invalid byte far in", utf8 + "\xE9 fin");
    add("long UTF-8 ending inside a sequence", utf8 + "\xE2\x82");
    add("long UTF-8 with a mark", "\xEF\xBB\xBF" + utf8);
    add("long UTF-16 LE with a mark", "\xFF\xFE" + utf16le(mixed));
    add("long UTF-16 BE guessed", utf16be(QString::fromLatin1(asciiLines)));
    // One byte too many makes the forced UTF-16 fail at the very end, after the rest was decoded.
    add("long UTF-16 LE forced, odd length", utf16le(mixed) + "x", "utf-16le");
    add("long Shift JIS forced", sjis, "shift-jis");
    add("long Shift JIS guessed", sjis);
    add("long windows-1252", latin);
    add("long windows-1252 forced", latin, "windows-1252");

    // Runs drawn from lead, continuation and boundary bytes, with a fixed seed.
    const unsigned char pool[] = {0x41, 0x0A, 0x7F, 0x80, 0x8F, 0x90, 0x9F, 0xA0, 0xBF, 0xC2, 0xDF,
                                  0xE0, 0xE1, 0xED, 0xEF, 0xF0, 0xF3, 0xF4, 0xF5, 0xFF};
    std::mt19937 random(46);
    for (int i = 0; i < 400; ++i) {
        QByteArray in;
        const int length = 30 + int(random() % 40);
        // About two bytes in three are plain letters, so that fast paths for ASCII are entered and
        // left often; the rest come from the pool of awkward bytes.
        for (int j = 0; j < length; ++j)
            in.append(random() % 3 ? 'a' : char(pool[random() % std::size(pool)]));
        add("random UTF-8", in, "utf-8");
    }

    for (const DecodeCase &c : cases) {
        SCOPED_TRACE(c.what);
        std::optional<TextEncodingOption> forced;
        if (c.forced)
            forced = TextEncodingOption::find(*c.forced);
        const DecodedText whole = TextCodec::decode(c.input, forced, c.settings);
        // The odd sizes make borders fall inside UTF-16 units as well as inside longer sequences,
        // at places that shift from piece to piece; 16 and 64 keep them at regular ones.
        for (const qsizetype piece : {16, 17, 23, 64}) {
            SCOPED_TRACE(piece);
            PieceBytes source(c.input, piece);
            const DecodedText d = decodeSource(source, forced, c.settings);
            // Stops at the first wrong text and prints the input in hex, which is enough to
            // rebuild a random case.
            ASSERT_EQ(d.text, whole.text) << c.input.toHex().toStdString();
            EXPECT_EQ(d.encoding.id, whole.encoding.id);
            EXPECT_EQ(d.lineEnding, whole.lineEnding);
            EXPECT_EQ(d.looksBinary, whole.looksBinary);
        }
    }
}

namespace {

// Bytes in pieces of random sizes (at least 16, or all that are left), drawn anew at every read.
class RandomPieces final : public ByteSource
{
public:
    // `most` has to be at least 16, because the size is drawn as 16 plus a remainder of most - 15:
    // with 16 the remainder is 0, with 63 it reaches 47. The generator is held by reference and
    // shared with the test, so it must outlive this source.
    RandomPieces(QByteArray bytes, std::mt19937 &random, qsizetype most) : bytes_(std::move(bytes)), random_(random), most_(most) {}
    QByteArrayView from(qint64 offset) override
    {
        // The piece is kept in a member because the caller receives only a view of it. That view
        // holds until the next read replaces the piece. At the end of the bytes mid() gives an
        // empty piece.
        last_ = bytes_.mid(qsizetype(offset), 16 + qsizetype(random_() % size_t(most_ - 15)));
        return last_;
    }
    qint64 expectedSize() const override { return bytes_.size(); }

private:
    QByteArray bytes_;
    std::mt19937 &random_;
    qsizetype most_;
    QByteArray last_;
};

// The slices joined, with what a failed attempt gave dropped; every slice but the last ends
// with a line feed.
struct JoinedSlices final : TextSlices {
    QString text;
    bool open = false; // a slice not ending a line came, so none may follow
    int restarts = 0;
    bool sliceAfterTheLast = false;
    void restart() override
    {
        // Drops what the failed attempt delivered. The flag for a slice after the last is left as
        // it is, so a breach in an abandoned attempt is still reported.
        text.clear();
        open = false;
        ++restarts;
    }
    void take(QStringView slice) override
    {
        // Looks at the state the previous slice left before this slice changes it; the other way
        // round a lone final slice would count as a breach.
        sliceAfterTheLast |= open;
        open = !slice.endsWith(u'\n');
        text += slice;
    }
};

}

TEST(TextCodec, DecodingInSlicesGivesTheTextOfTheWholeDecoding)
{
    // Random texts are encoded, damaged with a few bad bytes and decoded twice, whole and in
    // slices from random pieces. Both ways must agree, whichever attempt finally succeeds.
    std::mt19937 random(2026);
    const auto pick = [&](const auto &pool) { return pool[random() % std::size(pool)]; };
    // Characters of one to four UTF-8 bytes, a surrogate pair in UTF-16, and line breaks of every kind.
    const QString characters[] = {u"a"_qs, u"b"_qs, u" "_qs, u"\r"_qs, u"\n"_qs, u"\r\n"_qs, u"é"_qs, u"€"_qs,
                                  u"日"_qs, u"😀"_qs, u"\uFEFF"_qs};
    const QString encodings[] = {u"utf-8"_qs, u"utf-8-bom"_qs, u"utf-16le"_qs, u"utf-16be"_qs, u"utf-16le-nobom"_qs,
                                 u"iso-8859-1"_qs, u"windows-1252"_qs, u"shift-jis"_qs};
    // Bytes that break a sequence or are undefined somewhere: a lone continuation, a cut lead,
    // 0x81 (no character in windows-1252), NUL (the binary guess).
    const char *bad[] = {"\x80", "\xE2\x82", "\xFF", "\x81", "\xC3", "\0", "\xD8"};
    const TextCodec::Settings defaults;
    for (int round = 0; round < 1500; ++round) {
        const QString id = pick(encodings);
        const TextEncodingOption option = *TextEncodingOption::find(id);
        QString text;
        const int length = int(random() % 120);
        for (int i = 0; i < length; ++i)
            text += pick(characters);
        QByteArray bytes;
        try {
            // Lossy, so characters the encoding lacks become "?" instead of ending the round; a
            // text refused all the same is skipped below. The mark is written in about half of the
            // rounds.
            bytes = TextCodec::encode(text, option, LineEnding::lf, true, random() % 2 == 0);
        } catch (const TextCodec::EncodeError &) {
            continue;
        }
        // Up to three insertions, at random places before the last byte, so sequences are cut open
        // as well as followed by something wrong.
        for (int k = int(random() % 4); k > 0 && !bytes.isEmpty(); --k) {
            const char *b = pick(bad);
            // strlen() gives 0 for the entry that is a single NUL, so the length is raised to one
            // to insert that byte.
            bytes.insert(qsizetype(random() % size_t(bytes.size())), QByteArray(b, std::max<qsizetype>(1, qsizetype(std::strlen(b)))));
        }
        std::optional<TextEncodingOption> forced;
        // Two rounds in three force the encoding the text was written in; the others leave it to
        // the marks and guesses, where restarts are likelier.
        if (random() % 3 != 0)
            forced = option;
        SCOPED_TRACE(testing::Message() << id.toStdString() << (forced ? " forced " : " guessed ") << bytes.toHex().toStdString());
        const DecodedText whole = TextCodec::decode(bytes, forced, defaults);
        RandomPieces source(bytes, random, 16 + qsizetype(random() % 48));
        JoinedSlices slices;
        const DecodedText sliced = decodeSourceInSlices(source, forced, defaults, slices);
        ASSERT_EQ(slices.text, whole.text);
        // The text goes to the receiver alone; the returned value carries just the encoding, the
        // line ending and the binary flag.
        EXPECT_TRUE(sliced.text.isEmpty());
        EXPECT_EQ(sliced.encoding.id, whole.encoding.id);
        EXPECT_EQ(sliced.lineEnding, whole.lineEnding);
        EXPECT_EQ(sliced.looksBinary, whole.looksBinary);
        // A restart is announced before the first attempt too, not just after a failure, so a
        // receiver can do its setting up there.
        EXPECT_GE(slices.restarts, 1);
        EXPECT_FALSE(slices.sliceAfterTheLast);
    }
}

// The line ending is counted over the first two million units: a carriage return that ends them
// is a lone one even when a line feed follows, wherever the slices end.
TEST(TextCodec, DecodingInSlicesCountsLineEndingsUpToTheSameUnit)
{
    struct Case {
        qsizetype before; // units before "\r\n"
        LineEnding ending;
    };
    const qsizetype limit = 2'000'000;
    // With limit - 1 the CR is the last unit counted and stands alone. With limit - 2 the "\r\n"
    // fits exactly. With limit - 3 the next "\n" is counted as well, and the tie of one CRLF and
    // one LF goes to CRLF.
    for (const Case c : {Case{limit - 1, LineEnding::cr}, Case{limit - 2, LineEnding::crlf}, Case{limit - 3, LineEnding::crlf}}) {
        const QByteArray bytes = QByteArray(c.before, 'a') + "\r\n\n\n";
        ASSERT_EQ(TextCodec::decode(bytes, std::nullopt, {}).lineEnding, c.ending);
        // The first piece ends before the CR, between CR and LF, and after the LF.
        for (const qsizetype piece : {c.before, c.before + 1, c.before + 2}) {
            PieceBytes source(bytes, piece);
            JoinedSlices slices;
            const DecodedText d = decodeSourceInSlices(source, std::nullopt, {}, slices);
            EXPECT_EQ(d.lineEnding, c.ending) << c.before << " in pieces of " << piece;
            // The "\r\n" becomes one unit and the two line feeds stay, which makes three after the
            // letters.
            EXPECT_EQ(slices.text.size(), c.before + 3);
        }
    }
}

// A line of millions of units (a whole file on one line) is handed out as it is decoded, a slice
// at a time, never with half a surrogate pair at a slice's end.
TEST(TextCodec, DecodingInSlicesHandsOutALongLineAsItComes)
{
    QString text;
    // Five units and seven bytes a turn. The pieces of 524,288 bytes are no multiple of seven, so
    // their borders fall at changing places in the pattern, sometimes inside the emoji.
    while (text.size() < 3'000'000)
        text += u"abc\U0001F600"_qs;
    text += u"\nend"_qs;
    const QByteArray bytes = text.toUtf8();
    struct Recorded final : TextSlices {
        QString text;
        int slices = 0;
        qsizetype largest = 0;
        bool halfPair = false;
        // Assigning a fresh object clears the counters along with the text, so the checks describe
        // the attempt that succeeded and not abandoned ones.
        void restart() override { *this = Recorded(); }
        void take(QStringView slice) override
        {
            ++slices;
            largest = std::max(largest, slice.size());
            // The check for an empty slice comes first because back() needs at least one unit.
            halfPair |= !slice.isEmpty() && slice.back().isHighSurrogate();
            text += slice;
        }
    } slices;
    PieceBytes source(bytes, qsizetype(1) << 19);
    decodeSourceInSlices(source, std::nullopt, {}, slices);
    EXPECT_EQ(slices.text, text);
    // A decoder that held the line back until its line feed would deliver the millions of units in
    // one slice and fail here.
    EXPECT_GE(slices.slices, 3);
    EXPECT_LT(slices.largest, qsizetype(3) << 20);
    EXPECT_FALSE(slices.halfPair);
}

// Without settings, decode() takes the fallback and the default line ending from the shared
// preferences. The bytes are not valid UTF-8, so the KOI8-R fallback decides, and the text has no
// break, so the preferred CR is reported.
TEST(TextCodec, DecodeReadsThePreferences)
{
    Preferences &prefs = Preferences::shared();
    const QString fallback = prefs.fallbackEncoding(), ending = prefs.defaultLineEnding();
    prefs.set_fallbackEncoding("koi8-r");
    prefs.set_defaultLineEnding("cr");
    const DecodedText d = TextCodec::decode(QByteArray("\xF0\xD2\xC9\xD7\xC5\xD4"));
    // Restored before the checks, so a failed expectation cannot leave the changed preferences to
    // the tests that follow.
    prefs.set_fallbackEncoding(fallback);
    prefs.set_defaultLineEnding(ending);
    EXPECT_EQ(d.text, "Привет");
    EXPECT_EQ(d.encoding.id, "koi8-r");
    EXPECT_EQ(d.lineEnding, LineEnding::cr);
}

TEST(TextCodec, DecodeLargeTextNormalisesInPlace)
{
    // Long enough to cross the table routine's blocks and to need the trimming of the buffer.
    QByteArray crlf;
    QString lf;
    for (int i = 0; i < 100'000; ++i) {
        // The byte ED followed by "n" is no UTF-8 sequence, so the fallback, windows-1252, reads
        // the text. Each line loses one unit when its "\r\n" shrinks, 100,000 in all, which the
        // buffer must not keep at its end.
        crlf += "l\xEDnea " + QByteArray::number(i) + "\r\n";
        lf += "línea " + QString::number(i) + "\n";
    }
    const DecodedText d = TextCodec::decode(crlf, std::nullopt, {});
    EXPECT_EQ(d.encoding.id, "windows-1252");
    EXPECT_EQ(d.lineEnding, LineEnding::crlf);
    // Compared as a boolean so that a difference does not print two texts of this size.
    EXPECT_TRUE(d.text == lf);
}

// Decoding goes a block at a time, each block's line breaks made "\n" as it comes: a "\r\n" or
// a character cut by a block's edge, and a "\r" that ends a block, come out as anywhere else.
TEST(TextCodec, LineBreaksAndCharactersAcrossTheDecodingBlocks)
{
    struct Case {
        const char *encoding;
        QString tail;
        QString expected;
    };
    const Case cases[] = {
        {"utf-8", u"\u00e9\r\n\u20ac\r\U0001F600\r\r\nfin\r\n"_qs, u"\u00e9\n\u20ac\n\U0001F600\n\nfin\n"_qs},
        {"windows-1252", u"\u00e9\r\n\u20ac\r\r\nfin\r\n"_qs, u"\u00e9\n\u20ac\n\nfin\n"_qs},
    };
    for (const Case &c : cases) {
        const TextEncodingOption &option = TextEncodingOption::byID(QString::fromLatin1(c.encoding));
        // The first and third multiples of 64 KiB, so an edge is tested both right after the start
        // and after earlier blocks have been dealt with.
        for (const qsizetype edge : {qsizetype(64 * 1024), qsizetype(3 * 64 * 1024)}) {
            // Sliding the tail puts the edge at a different byte of it each time. In UTF-8, edge -
            // 1 cuts "é" in two, edge - 3 falls between "\r" and "\n", and edge - 8 leaves the
            // lone "\r" as the last byte of the block.
            for (qsizetype before = edge - 8; before <= edge + 1; ++before) {
                SCOPED_TRACE(std::string(c.encoding) + " " + std::to_string(before));
                const QByteArray bytes = QByteArray(before, 'a') + TextCodec::encode(c.tail, option);
                const DecodedText d = TextCodec::decode(bytes, option, {});
                ASSERT_TRUE(d.text == QString(before, u'a') + c.expected);
                // The UTF-8 tail holds three "\r\n" and two lone "\r", the other one three and
                // one, so CRLF wins in both. An edge that split a pair in the count would change
                // that balance.
                EXPECT_EQ(d.lineEnding, LineEnding::crlf);
            }
        }
    }
}

// Line breaks are made "\n" many units at a time, the text moved down by the carriage returns
// dropped so far: every mix of "\r", "\n", "\r\n", "\r\r\n" and letters, at every place within
// and across those steps, with few or many returns dropped before, against the plain rule.
TEST(TextCodec, LineBreaksComeOutAsThePlainRuleWhereverTheyFall)
{
    // The rule in two steps, and the order matters: replacing the lone "\r" first would turn every
    // "\r\n" into two line feeds.
    const auto plain = [](QString s) {
        s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        s.replace(u'\r', u'\n');
        return s;
    };
    const QString pool[] = {u"a"_qs, u"\u00e9"_qs, u"\r"_qs, u"\n"_qs, u"\r\n"_qs, u"\r\r\n"_qs, u"bcdefghijklmnopq"_qs};
    std::mt19937 random(17);
    for (const char *encoding : {"utf-8", "windows-1252"}) {
        const TextEncodingOption &option = TextEncodingOption::byID(QString::fromLatin1(encoding));
        for (int round = 0; round < 400; ++round) {
            // Many returns first (up to 40) so the text has moved down by more than a step.
            QString text = QString(int(random() % 40), u'\r') + QString(int(random() % 20), u'x');
            // Up to 59 parts, drawn from single units, break sequences and a run of 16 letters, so
            // that breaks come both crowded together and far apart.
            const int parts = int(random() % 60);
            for (int i = 0; i < parts; ++i)
                text += pool[random() % std::size(pool)];
            SCOPED_TRACE(std::string(encoding) + " " + text.toUtf8().toHex().toStdString());
            // Encoding without naming an ending has to leave the returns in the text as they are,
            // since they are what the decoder is tested on.
            const DecodedText d = TextCodec::decode(TextCodec::encode(text, option), option, {});
            ASSERT_TRUE(d.text == plain(text)) << d.text.toUtf8().toHex().toStdString();
        }
    }
}

// A text much shorter than its bytes (three bytes of UTF-8 a unit, or four a pair) leaves most of
// the room first guessed unused: the text comes out whole, in a buffer of about its size.
TEST(TextCodec, DecodingALongTextFarShorterThanItsBytesTrimsItsRoom)
{
    const struct {
        const char *what;
        QString line;
    } cases[] = {
        {"CJK", u"日本語のテキスト、行ごとに\n"_qs},
        {"pairs and CJK", u"😀😀 中文 😀\n"_qs},
        {"mostly ASCII", u"línea ñ\n"_qs},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Repeats the line up to about 6 MiB of UTF-8. The CJK line has 40 bytes and 14 units, so
        // 157,286 copies give 2,202,004 units.
        const QString text = c.line.repeated(int((qsizetype(6) << 20) / c.line.toUtf8().size()));
        const DecodedText d = TextCodec::decode(text.toUtf8(), std::nullopt, {});
        EXPECT_EQ(d.encoding.id, "utf-8");
        EXPECT_TRUE(d.text == text);
        // Spare room may reach 1,048,576 units or an eighth of the text, whichever is larger. For
        // the CJK text the first applies; a buffer left at one unit per byte would have about 4.1
        // million to spare.
        EXPECT_LE(d.text.capacity() - d.text.size(), std::max<qsizetype>(qsizetype(1) << 20, d.text.size() / 8));
    }
}

// ---------------------------------------------------------------------------------------------

TEST(TextCodec, FastRoutinesMatchICU)
{
    // UTF-8: valid and invalid forms, which must be accepted or refused exactly as ICU does.
    const QByteArray utf8Cases[] = {
        "", "plain", bytes({0xEF, 0xBB, 0xBF, 0x41}), QByteArray("a\0b", 3), "ñ€😀",
        bytes({0xC0, 0x80}),             // overlong NUL
        bytes({0xE0, 0x80, 0xAF}),       // overlong slash
        bytes({0xED, 0xA0, 0x80}),       // an encoded surrogate
        bytes({0xED, 0x9F, 0xBF}),       // U+D7FF
        bytes({0xEF, 0xBF, 0xBF}),       // U+FFFF, a noncharacter
        bytes({0xF4, 0x8F, 0xBF, 0xBF}), // U+10FFFF
        bytes({0xF4, 0x90, 0x80, 0x80}), // past U+10FFFF
        bytes({0xE2, 0x82}),             // truncated at the end
        bytes({0xE2, 0x82, 0x41}),       // truncated before ASCII
        bytes({0x80}), bytes({0xF5, 0x80, 0x80, 0x80}), bytes({0xFF}),
        QByteArray(100, 'a') + bytes({0xE9}) + QByteArray(100, 'b'),
    };
    // Optionals are compared, so the fast routine must refuse exactly the inputs ICU refuses,
    // besides giving the same text for the others.
    for (const QByteArray &in : utf8Cases) {
        SCOPED_TRACE(in.toHex().toStdString());
        EXPECT_EQ(TextCodec::convert(in, "UTF-8"), plainICU(in, "UTF-8"));
    }

    // Short runs drawn from lead, continuation and boundary bytes, with a fixed seed.
    const unsigned char pool[] = {0x41, 0x00, 0x7F, 0x80, 0x8F, 0x90, 0x9F, 0xA0, 0xBF, 0xC0, 0xC1, 0xC2, 0xDF,
                                  0xE0, 0xE1, 0xED, 0xEE, 0xEF, 0xF0, 0xF3, 0xF4, 0xF5, 0xFE, 0xFF};
    std::mt19937 random(2026);
    for (int i = 0; i < 5000; ++i) {
        QByteArray in;
        // One to eight bytes: short enough that sequences are often cut by the end of the input,
        // where a fast routine could read too far or accept too much.
        const int length = 1 + int(random() % 8);
        for (int j = 0; j < length; ++j)
            in.append(char(pool[random() % std::size(pool)]));
        ASSERT_EQ(TextCodec::convert(in, "UTF-8"), plainICU(in, "UTF-8")) << in.toHex().toStdString();
    }

    // Single-byte rows: every byte alone and all of them in one run.
    QByteArray everyByte;
    for (int b = 0; b < 256; ++b)
        everyByte.append(char(b));
    // Goes through the whole table, not just the single-byte rows. For multi-byte encodings a lead
    // byte alone must be refused by both ways, and UTF-16 has to treat a single byte alike.
    for (const TextEncodingOption &option : TextEncodingOption::all()) {
        SCOPED_TRACE(option.id.toStdString());
        for (int b = 0; b < 256; ++b) {
            const QByteArray one(1, char(b));
            EXPECT_EQ(TextCodec::convert(one, option.encoding), plainICU(one, option.encoding)) << b;
        }
        // The single run adds what bytes alone cannot show: bytes that pair up in the multi-byte
        // sets, and one undefined byte making the whole conversion fail.
        EXPECT_EQ(TextCodec::convert(everyByte, option.encoding), plainICU(everyByte, option.encoding));
    }
}

// Each sample is written and read back with every line ending. The text holds "\n" throughout;
// encode() puts the requested break in, and decode() must both undo it and report which one it
// was.
TEST(TextCodec, RoundTripThroughEveryEncoding)
{
    const std::pair<QString, QString> samples[] = {
        {"utf-8", "ñandú € 😀 日本"},
        {"utf-8-bom", "ñandú € 😀 日本"},
        {"utf-16le", "ñandú € 😀 日本"},
        {"utf-16be", "ñandú € 😀 日本"},
        {"utf-16le-nobom", "ñandú € 😀 日本"},
        {"utf-16be-nobom", "ñandú € 😀 日本"},
        {"windows-1252", "café – € “ok”"},
        {"iso-8859-1", "café ñ ¿sí?"},
        {"iso-8859-15", "€uro œuvre"},
        {"macroman", "café ™ π"},
        {"ascii", "plain {ascii} ~"},
        {"windows-1250", "Łódź Čeština"},
        {"iso-8859-2", "Łódź Čeština"},
        {"windows-1251", "Привет, мир"},
        {"koi8-r", "Привет, мир"},
        {"windows-1253", "Καλημέρα"},
        {"windows-1254", "İstanbul ğüş"},
        {"shift-jis", "日本語のかな"},
        {"euc-jp", "日本語のかな"},
        {"gb18030", "中文简体 😀"},
        {"big5", "中文繁體"},
        {"euc-kr", "한국어"},
    };
    // The 20 rows of the table and the two UTF-16 variants without a mark. A row added to the
    // table needs a sample here as well.
    ASSERT_EQ(std::size(samples), size_t(22));
    for (const auto &[id, sample] : samples) {
        const TextEncodingOption option = *TextEncodingOption::find(id);
        // ASCII and a break on both sides of the sample, and an empty line after it, so the breaks
        // are tested next to multi-byte characters and next to each other.
        const QString text = "x\n" + sample + "\n\nfin";
        for (LineEnding ending : LineEndings::allCases) {
            SCOPED_TRACE(show(id + " " + LineEndings::rawValue(ending)));
            const QByteArray encoded = TextCodec::encode(text, option, ending);
            // For options without a mark the prefix is empty and this holds trivially; what
            // matters is that marked ones begin with theirs.
            EXPECT_TRUE(encoded.startsWith(option.bomBytes()));
            // Forced, because several of these encodings cannot be told apart from the bytes
            // alone.
            const DecodedText forced = TextCodec::decode(encoded, option, {});
            EXPECT_EQ(forced.text, text) << show(forced.text);
            EXPECT_EQ(forced.encoding, option);
            EXPECT_EQ(forced.lineEnding, ending);
            if (option.bom) { // the mark alone tells the encoding
                EXPECT_EQ(TextCodec::decode(encoded, std::nullopt, {}).encoding, option);
            }
        }
    }
}

TEST(TextCodec, WhichEncodingsReadASCIIAsItself)
{
    // What a reload relies on to keep a document's encoding over ASCII bytes without decoding
    // them twice. ICU's Shift JIS swaps three control bytes (1A, 1C, 7F).
    QList<TextEncodingOption> options = TextEncodingOption::all();
    options << TextEncodingOption::utf16LENoBOM() << TextEncodingOption::utf16BENoBOM();
    for (const TextEncodingOption &option : options) {
        // UTF-16 is out because it takes two bytes per unit, and Shift JIS because of the swapped
        // control bytes. UTF-8 with a mark counts as reading ASCII as itself: the mark plays no
        // part in the answer.
        const bool expected = !option.id.startsWith(QLatin1String("utf-16")) && option.id != QLatin1String("shift-jis");
        EXPECT_EQ(TextCodec::readsASCIIAsItself(option), expected) << option.id.toStdString();
    }
}

TEST(TextCodec, EncodeBytes)
{
    const TextEncodingOption &utf8 = TextEncodingOption::utf8();
    const TextEncodingOption &bom8 = TextEncodingOption::byID("utf-8-bom");
    const TextEncodingOption &le = TextEncodingOption::byID("utf-16le");
    const TextEncodingOption &be = TextEncodingOption::byID("utf-16be");
    // withBOM can suppress the mark of an option that has one, but cannot add one to an option
    // without it: the plain UTF-8 rows pass true and get none.
    struct Case {
        const char *what;
        QString text;
        TextEncodingOption option;
        LineEnding ending;
        bool withBOM;
        QByteArray expected;
    };
    // Only "\n" is translated into the requested ending. A "\r" already in the text is written as
    // it is, so that text does not come back unchanged when decoded.
    const Case cases[] = {
        {"empty", "", utf8, LineEnding::crlf, true, ""},
        {"empty with mark", "", bom8, LineEnding::lf, true, bytes({0xEF, 0xBB, 0xBF})},
        {"mark left out", "a", bom8, LineEnding::lf, false, "a"},
        {"CRLF", "a\nb\n", utf8, LineEnding::crlf, true, "a\r\nb\r\n"},
        {"CR", "\na\n", utf8, LineEnding::cr, true, "\ra\r"},
        {"LF keeps a CR in the text", "a\rb\n", utf8, LineEnding::lf, true, "a\rb\n"},
        {"UTF-16 LE CRLF", "a\n", le, LineEnding::crlf, true, bytes({0xFF, 0xFE, 'a', 0, '\r', 0, '\n', 0})},
        {"UTF-16 BE CR", "a\n", be, LineEnding::cr, true, bytes({0xFE, 0xFF, 0, 'a', 0, '\r'})},
        {"windows-1252", "€\n", TextEncodingOption::byID("windows-1252"), LineEnding::crlf, true, bytes({0x80, '\r', '\n'})},
    };
    for (const Case &c : cases)
        EXPECT_EQ(TextCodec::encode(c.text, c.option, c.ending, false, c.withBOM), c.expected) << c.what;
}

TEST(TextCodec, EncodeAcrossChunkBoundaries)
{
    // Lines and surrogate pairs placed around the encoder's 32768-unit chunks.
    QString text;
    for (int i = 0; text.size() < 200'000; ++i) {
        // Run lengths cycle through 0 to 96 while the endings cycle by 3 and 5, so pairs and line
        // feeds land at ever different distances from a chunk's border.
        text += QString(i % 97, u'a');
        text += (i % 3) ? u"😀"_qs : u"ñ\n"_qs;
        if (i % 5 == 0)
            text += '\n';
    }
    // Up to two letters in front move everything by a unit at a time, so a pair that ended exactly
    // at a border lies across it in another round.
    for (int shift = 0; shift < 3; ++shift) {
        const QString t = QString(shift, u'b') + text;
        for (LineEnding ending : LineEndings::allCases) {
            SCOPED_TRACE(shift);
            QString withBreaks = t;
            withBreaks.replace("\n", LineEndings::lineBreak(ending).toString());
            // The reference breaks the lines first and lets Qt convert, so neither the chunks nor
            // the translation of breaks in encode() can affect it.
            EXPECT_TRUE(TextCodec::encode(t, TextEncodingOption::utf8(), ending) == withBreaks.toUtf8());
            const TextEncodingOption &gb = TextEncodingOption::byID("gb18030");
            // The same idea for an encoding that goes through ICU: breaks put in by encode()
            // against breaks already in the text and written with LF, which leaves them alone.
            EXPECT_TRUE(TextCodec::encode(t, gb, ending) == TextCodec::encode(withBreaks, gb, LineEnding::lf));
            EXPECT_TRUE(TextCodec::decode(TextCodec::encode(t, gb, ending), gb, {}).text == t);
        }
    }
}

// Without the lossy flag a character the encoding lacks raises an error that carries the
// encoding's display name; with it the character becomes one "?". A surrogate pair also gives a
// single "?", as the EUC-KR row shows.
TEST(TextCodec, LossyEncoding)
{
    struct Case {
        QString id;
        QString text;
        QByteArray lossy; // with "?" for what cannot be written
    };
    // Half of a surrogate pair is no character, so even UTF-8 and UTF-16, which can write all of
    // Unicode, have to refuse it.
    const QString high = QString(QChar(0xD83D));
    const Case cases[] = {
        {"ascii", "año", "a?o"},
        {"windows-1252", "a日b", "a?b"},
        {"iso-8859-1", "€5", "?5"},
        {"iso-8859-15", "¤", "?"},
        {"macroman", "Ā", "?"},
        {"windows-1250", "ñ€ж", "?\x80?"},
        {"iso-8859-2", "ж", "?"},
        {"windows-1251", "Ł", "?"},
        {"koi8-r", "é", "?"},
        {"windows-1253", "ж", "?"},
        {"windows-1254", "ж", "?"},
        {"shift-jis", "한", "?"},
        {"euc-jp", "한", "?"},
        {"big5", "한", "?"},
        {"euc-kr", "a😀", "a?"},
        {"utf-8", "a" + high + "b", "a?b"},             // a lone surrogate
        {"utf-8", "ab" + high, "ab?"},                   // at the very end
        {"utf-16le", "a" + high, bytes({0xFF, 0xFE, 'a', 0, '?', 0})},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(show(c.id + " " + c.text));
        const TextEncodingOption &option = TextEncodingOption::byID(c.id);
        try {
            TextCodec::encode(c.text, option, LineEnding::lf);
            // Reached only when encode() did not throw. The macro marks the test as failed and
            // lets the lossy check below still run.
            ADD_FAILURE() << "no error";
        } catch (const TextCodec::EncodeError &e) {
            EXPECT_EQ(e.kind(), TextCodec::EncodeError::Kind::lossy);
            EXPECT_EQ(e.name(), option.name);
        }
        EXPECT_EQ(TextCodec::encode(c.text, option, LineEnding::lf, true), c.lossy);
    }
    // The refusal also holds in the line-break path.
    EXPECT_THROW(TextCodec::encode("a\n" + high, TextEncodingOption::utf8(), LineEnding::crlf), TextCodec::EncodeError);
    // EUC-KR stands for the encodings written through ICU, next to the UTF-8 case above; both meet
    // the bad unit after a line break.
    EXPECT_THROW(TextCodec::encode("a\n" + high, TextEncodingOption::byID("euc-kr"), LineEnding::crlf), TextCodec::EncodeError);
}

namespace {

// The bytes of one encoding, or none when it refuses the text.
std::optional<QByteArray> tryEncode(QStringView text, const TextEncodingOption &option, LineEnding ending, bool lossy,
                                    bool fast)
{
    // Turns a refusal into an empty optional, so two ways of encoding can be compared with one ==,
    // whether they refuse or write. The name in the error is checked on the way, and other
    // exceptions pass through to the test.
    try {
        return TextCodec::encode(text, option, ending, lossy, true, fast);
    } catch (const TextCodec::EncodeError &e) {
        EXPECT_EQ(e.name(), option.name);
        return std::nullopt;
    }
}

}

// The single-byte table routine against ICU itself: each BMP unit alone (written or refused),
// all of them in one text with "?" for the rest, and surrogates paired, lone and cut by line
// breaks, in every line ending.
TEST(TextCodec, SingleByteEncodingMatchesICU)
{
    // The encodings expected to have a table routine. The others in the list still run the lossy
    // comparison over all units, then skip the rest.
    const char *const singleByte[] = {"windows-1252", "iso-8859-1", "iso-8859-15",  "macroman",
                                      "ascii",        "windows-1250", "iso-8859-2", "windows-1251",
                                      "koi8-r",       "windows-1253", "windows-1254"};
    // Left uninitialized because the loop assigns each of its 65,536 units.
    QString everyUnit(65536, Qt::Uninitialized);
    for (int u = 0; u < 65536; ++u)
        everyUnit[u] = QChar(char16_t(u)); // D800..DBFF and DC00..DFFF meet in one pair
    QString pairs;
    // A step of 511 samples all the supplementary planes, and its uneven size varies both halves
    // of the pairs. Some pairs are followed by a line feed instead of a letter, so they also meet
    // the translation of breaks.
    for (char32_t cp = 0x10000; cp <= 0x10FFFF; cp += 0x1FF)
        pairs += QString::fromUcs4(&cp, 1) + QLatin1Char(cp % 3 ? 'x' : '\n');
    // The loop does not land on the last code point, so it is added by hand, which also makes the
    // text end on a pair.
    pairs += QString::fromUcs4(U"\U0010FFFF", 1);
    const QChar high(char16_t(0xD83D)), low(char16_t(0xDE00));
    // A half alone, halves separated by a line feed, halves in the wrong order, a half at the very
    // end, and a lone high one right before a real pair. A routine that skips two units whenever
    // it meets a high half would go wrong on these.
    const QString lone[] = {QString(high), QString(low), QString("a") + high + "\n" + low + "b",
                            QString(low) + high, QString("é\n") + high, QString(high) + high + low + "ñ"};

    const QList<TextEncodingOption> &all = TextEncodingOption::all();
    for (const TextEncodingOption &option : all) {
        SCOPED_TRACE(option.id.toStdString());
        const bool single = std::find(std::begin(singleByte), std::end(singleByte), option.id) != std::end(singleByte);
        for (LineEnding ending : LineEndings::allCases) {
            // Lossy encoding must not refuse, whatever the units, so a missing result ends the
            // test before the two ways are compared.
            const auto fast = tryEncode(everyUnit, option, ending, true, true);
            ASSERT_TRUE(fast.has_value());
            EXPECT_TRUE(fast == tryEncode(everyUnit, option, ending, true, false)) << int(ending);
            if (!single)
                continue;
            // Refusals are compared too: without the lossy flag both ways must give up on the same
            // texts.
            for (bool lossy : {false, true}) {
                EXPECT_TRUE(tryEncode(pairs, option, ending, lossy, true) == tryEncode(pairs, option, ending, lossy, false));
                for (const QString &text : lone)
                    EXPECT_TRUE(tryEncode(text, option, ending, lossy, true) == tryEncode(text, option, ending, lossy, false))
                        << show(text.toHtmlEscaped()) << lossy << int(ending);
            }
        }
        if (!single)
            continue;
        // The whole table in one call: every character one of the 256 bytes stands for
        // converts back to that byte without a refusal, on both paths. (Units outside the
        // table were compared above, lossy, in one call as well.)
        QString mapped;
        QByteArray bytes;
        for (int b = 0; b < 256; ++b) {
            const auto one = TextCodec::convert(QByteArray(1, char(b)), option.encoding, false);
            // Bytes without a character are left out, and so are the two line breaks, which
            // encode() treats separately from the table.
            if (one && one->size() == 1 && one->at(0) != QLatin1Char('\n') && one->at(0) != QLatin1Char('\r')) {
                // Character and byte are appended together, so `bytes` is exactly what encoding
                // `mapped` must give, compared further down.
                mapped += *one;
                bytes += char(b);
            }
        }
        const int written = int(mapped.size());
        // Not lossy: a single character missing from the reverse table would make the call refuse,
        // and the assertion below would stop the test.
        const auto fastMapped = tryEncode(mapped, option, LineEnding::lf, false, true);
        ASSERT_TRUE(fastMapped.has_value());
        EXPECT_TRUE(fastMapped == tryEncode(mapped, option, LineEnding::lf, false, false));
        EXPECT_TRUE(fastMapped == bytes);
        // Units alone, in a line, where a refusal and its bytes both count: the first pages
        // (where every table differs) and a spread over the rest.
        for (int u = 0; u < 65536; u += u < 0x800 ? 1 : 251) {
            // One unit between a letter and a line feed, so a "?" or a missing byte cannot be
            // hidden by neighbours. Lone surrogates come up in the wider steps too and must be
            // refused by both ways.
            const QString text = QStringLiteral("a") + QChar(char16_t(u)) + QStringLiteral("\n");
            const auto fast = tryEncode(text, option, LineEnding::lf, false, true);
            const auto plain = tryEncode(text, option, LineEnding::lf, false, false);
            ASSERT_TRUE(fast == plain) << "U+" << std::hex << u;
        }
        // ASCII has 128 characters, less "\n" and "\r" makes 126. Without this check a table that
        // maps nothing would pass the comparisons above with two empty results.
        EXPECT_GE(written, 126); // the table is not empty (ASCII less its two line breaks)
    }
}

TEST(TextCodec, EncodeErrorMessage)
{
    // The same wording has to come from both accessors, as text for the interface and as the
    // exception's what().
    const auto e = TextCodec::EncodeError::lossy("ASCII");
    EXPECT_EQ(e.errorDescription(), "El texto tiene caracteres que no existen en la codificación ASCII.");
    EXPECT_STREQ(e.what(), "El texto tiene caracteres que no existen en la codificación ASCII.");
}

// ---------------------------------------------------------------------------------------------

TEST(TextCodec, DetectIndentation)
{
    using I = TextCodec::Indentation;
    struct Case {
        const char *what;
        QString text;
        std::optional<I> expected;
    };
    // The width passed in is 3, a value no case indents by, so a 3 in a result shows that the
    // setting was used: with tabs, or when no usable step was found. Otherwise the commonest
    // change of indentation wins, and the smaller one on a tie: "a\n  b\nc\n    d\ne\n" has steps
    // of 2 and 4 equally often and gives 2.
    const Case cases[] = {
        {"empty", "", std::nullopt},
        {"no indented line", "a\nb\n\nc", std::nullopt},
        {"tabs", "a\n\tb\n\t\tc\n", I{true, 3}},
        {"steps of 2", "a\n  b\n    c\n  d\ne", I{false, 2}},
        {"steps of 4", "a\n    b\n        c\n    d\n", I{false, 4}},
        {"tie between 2 and 4", "a\n  b\nc\n    d\ne\n", I{false, 2}},
        {"more 4 than 2", "a\n    b\nc\n    d\ne\n  f\n", I{false, 4}},
        {"spaces win a tie with tabs", "\ta\n  b\n", I{false, 2}},
        {"more tabs", "\ta\n\tb\n  c\n", I{true, 3}},
        {"one-space steps give the width setting", "a\n b\n  c\n", I{false, 3}},
        {"steps past 8 do not count", "a\n          b\n", I{false, 3}},
        {"lines of spaces only never count", "a\n        \n  b\n", I{false, 2}},
        {"spaces-only line keeps the previous indent", "    a\n  \n      b\n", I{false, 2}},
        {"a tab after spaces ends the count", "a\n  \tb\n", I{false, 2}},
        {"tab-led line resets the indent", "    a\n\tb\n    c\n        d\n", I{false, 4}},
        {"empty lines are dropped", "a\n\n\n  b\n\n\n    c", I{false, 2}},
        {"CR is not a break here", "a\r  b", std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(TextCodec::detectIndentation(c.text, 3), c.expected) << c.what;

    // Only the first 3000 non-empty lines count, however many empty lines come between.
    QString text;
    for (int i = 0; i < 3000; ++i)
        text += "x\n\n";
    // The 3001st non-empty line, so its four spaces must go unseen. Were the empty lines counted,
    // the limit would be reached sooner and the result would be the same, which is why a tab is
    // put in the first line next.
    text += "    y\n";
    EXPECT_EQ(TextCodec::detectIndentation(text, 3), std::nullopt);
    text.prepend("\tz\n");
    EXPECT_EQ(TextCodec::detectIndentation(text, 3), (I{true, 3}));

    // Lines are looked for in the first units only; a line longer than them still counts by
    // its start, and lines past them do not.
    const qsizetype scanned = TextCodec::indentationScanUnits;
    EXPECT_EQ(TextCodec::detectIndentation(QStringLiteral("a\n    ") + QString(scanned, u'x'), 3), (I{false, 4}));
    // The long line counts as a tab by its first unit. The two lines led by spaces lie past the
    // limit; if they were read they would outvote it two to one.
    EXPECT_EQ(TextCodec::detectIndentation(QStringLiteral("\t") + QString(2 * scanned, u'x') + QStringLiteral("\n  b\n  c\n"), 3),
              (I{true, 3}));
    // The first line alone fills the scanned units, so the indented lines after it are not reached
    // and there is no answer.
    EXPECT_EQ(TextCodec::detectIndentation(QString(scanned, u'x') + QStringLiteral("\n  b\n    c\n"), 3), std::nullopt);

    // Without a width the setting decides.
    Preferences &prefs = Preferences::shared();
    // The shared setting is changed to 6, which differs from the 3 passed above, and put back
    // right after the check.
    const int width = prefs.tabWidth();
    prefs.set_tabWidth(6);
    EXPECT_EQ(TextCodec::detectIndentation(u"\ta"), (I{true, 6}));
    prefs.set_tabWidth(width);
}

// The stream must deliver the bytes of the one-call encoding whatever the size asked for at each
// read, and again from the start, mark included, after a rewind.
TEST(EncodedStream, SlicesJoinedAreTheWholeEncodingAndRewindStartsOver)
{
    QString lines;
    // Longer than two slices, so at least one slice begins and ends inside the text.
    for (int i = 0; lines.size() < 2 * EncodedStream::sliceUnits + 5000; ++i)
        lines += QStringLiteral("ñandú %1 €\n").arg(i);
    // One line longer than a slice, then more lines: the slice grows to its line feed.
    const QString longLine = QString(EncodedStream::sliceUnits + 10, u'é') + QStringLiteral("\nfin");
    // The same lines in pieces of a few hundred units, as an edited text holds them: the slices
    // are cut across pieces.
    TextSnapshot pieces;
    // Each turn appends up to 777 units by replacing an empty range at the end, which builds a
    // snapshot out of many parts instead of one string.
    for (qsizetype at = 0; at < lines.size(); at += 777)
        pieces = pieces.replaced(TextRange(pieces.length(), 0), TextSnapshot(lines.mid(at, 777)));
    struct Case {
        TextSnapshot text;
        const char *encoding;
        LineEnding ending;
        qsizetype piece;
    };
    // The read sizes go from a single byte to more than a slice encodes to. Small and odd ones
    // such as 4099 cut characters and line breaks between reads, and the read of 1 splits the
    // two-byte mark of an empty text.
    const Case cases[] = {
        {TextSnapshot(lines), "utf-8", LineEnding::lf, 1 << 20},
        {TextSnapshot(lines), "windows-1252", LineEnding::crlf, 4099},
        {TextSnapshot(lines), "utf-16le", LineEnding::cr, 65536},
        {pieces, "utf-16be", LineEnding::crlf, 1 << 22},
        {pieces, "windows-1252", LineEnding::lf, 1000},
        {TextSnapshot(longLine), "utf-8-bom", LineEnding::crlf, 1 << 21},
        {TextSnapshot(), "utf-16be", LineEnding::lf, 1}, // the mark alone
        {TextSnapshot(), "utf-8", LineEnding::lf, 10},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.encoding);
        const TextEncodingOption option = *TextEncodingOption::find(QString::fromLatin1(c.encoding));
        EncodedStream stream(c.text, option, c.ending);
        const auto readAll = [&] {
            QByteArray all;
            // An empty piece means the end of the stream, so a read must not return one while
            // bytes remain.
            for (QByteArray piece = stream.read(c.piece); !piece.isEmpty(); piece = stream.read(c.piece)) {
                EXPECT_LE(piece.size(), c.piece);
                all += piece;
            }
            return all;
        };
        // Encoded in one call from the joined text, so neither slices nor parts play a role in the
        // reference.
        const QByteArray expected = TextCodec::encode(c.text.toString(), option, c.ending);
        EXPECT_TRUE(readAll() == expected);
        // After the first pass the stream stands at its end; the second pass has to give the same
        // bytes without building a new stream.
        stream.rewind();
        EXPECT_TRUE(readAll() == expected);
    }
}

// A line far longer than a slice (a one-line JSON) is cut between characters, so no slice is
// copied out of an edited text whole: each slice stays within the longest one's bytes, a
// surrogate pair where the cut would fall is kept together, and the slices joined are still
// the whole encoding.
TEST(EncodedStream, ALineLongerThanTheLongestSliceIsCutBetweenCharacters)
{
    const qsizetype longest = EncodedStream::longestSlice;
    const QString smile = QStringLiteral("\U0001F600");
    // The pair lies across where the first slice would end; more pairs across the later ends.
    QString line = QString(longest - 1, u'a') + smile;
    // More than three times the longest slice and without a line feed, so several cuts have to be
    // made. The pattern mixes one-, two- and four-byte characters, which makes the byte count of
    // the slices vary.
    while (line.size() < 3 * longest + 10)
        line += QStringLiteral("é") + smile + QStringLiteral("{\"k\":1}");
    // Typing at the start and in the middle leaves the text in several parts. The "x" also moves
    // everything by one unit, so the first pair no longer lies where it did in the untouched line.
    TextSnapshot typed = TextSnapshot(line).replaced(TextRange(0, 0), TextSnapshot(QStringLiteral("x")));
    typed = typed.replaced(TextRange(2 * longest, 0), TextSnapshot(QStringLiteral("y")));
    struct Case {
        const char *name;
        TextSnapshot text;
        const char *encoding;
        LineEnding ending;
    };
    const Case cases[] = {
        {"one piece, no line feed", TextSnapshot(line), "utf-8", LineEnding::lf},
        {"one piece, a final line feed", TextSnapshot(line + u'\n'), "utf-16le", LineEnding::crlf},
        {"typed into, no line feed", typed, "utf-8-bom", LineEnding::lf},
        {"typed into, then lines", typed.replaced(TextRange(typed.length(), 0), TextSnapshot(QStringLiteral("\nb\nc"))),
         "utf-16be", LineEnding::crlf},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const TextEncodingOption option = *TextEncodingOption::find(QString::fromLatin1(c.encoding));
        EncodedStream stream(c.text, option, c.ending);
        QByteArray all;
        int slices = 0;
        // The size asked for is far above a slice's bytes, so each read returns what one slice
        // encodes to and counting reads counts slices.
        for (QByteArray piece = stream.read(1 << 30); !piece.isEmpty(); piece = stream.read(1 << 30), ++slices) {
            // A UTF-16 unit takes at most three bytes in UTF-8, a pair four for its two units, and
            // the last 3 leaves room for the UTF-8 mark. UTF-16 output needs two bytes a unit and
            // stays below that.
            EXPECT_LE(piece.size(), 3 * longest + 3);
            all += piece;
        }
        EXPECT_GE(slices, 3);
        EXPECT_TRUE(all == TextCodec::encode(c.text.toString(), option, c.ending));
        // The check cuts the text too, so a pair split at a cut would be refused here as a lone
        // half.
        EXPECT_NO_THROW(EncodedStream::check(c.text, option, c.ending));
    }
}

// check() finds the refusal without handing out bytes, while reading finds it only on reaching the
// slice that holds the character. A caller that must not leave a half-written result therefore has
// to run the check first.
TEST(EncodedStream, ATextTheEncodingCannotHoldFailsTheCheckAndTheRead)
{
    const QString text = QString(EncodedStream::sliceUnits, u'a') + QStringLiteral("\n✓\n");
    const TextEncodingOption latin = *TextEncodingOption::find(QStringLiteral("iso-8859-1"));
    EXPECT_THROW(EncodedStream::check(TextSnapshot(text), latin, LineEnding::lf), TextCodec::EncodeError);
    EXPECT_NO_THROW(EncodedStream::check(TextSnapshot(text), TextEncodingOption::utf8(), LineEnding::lf));
    EncodedStream stream(text, latin, LineEnding::lf);
    // The first slice ends with its line feed: sliceUnits letters and the "\n", one byte each in
    // ISO-8859-1. It comes out whole, and the next read, which reaches the "✓", throws.
    EXPECT_EQ(stream.read(1 << 22).size(), EncodedStream::sliceUnits + 1);
    EXPECT_THROW(stream.read(10), TextCodec::EncodeError);
}

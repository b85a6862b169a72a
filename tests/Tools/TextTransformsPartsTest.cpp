// The case, identifier, accent, tag, tab and encoding tools over a text in pieces, read a part at
// a time: each gives what it gives on the flat copy, wherever the pieces and the parts are cut.
#include <gtest/gtest.h>

#include <QScopeGuard>

#include <atomic>
#include <cerrno>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Platform/WorkStop.h"
#include "Text/StowedText.h"
#include "Text/TextSnapshot.h"
#include "Tools/TextTransforms.h"
#include "Tools/TextTransformsSupport.h"
#include "support/TextPieces.h"
#include "support/TextTools.h"

namespace TT = TextTransforms;

namespace {

// Parts of `units` units while it lives.
struct PartsOf {
    explicit PartsOf(qsizetype units) { TT::Support::setPartUnits(units); }
    ~PartsOf() { TT::Support::setPartUnits(saved); }
    qsizetype saved = TT::Support::partUnits();
};

using TestSupport::cutAt;

using TestSupport::Tool;
using TestSupport::textTools;

// Texts whose every unit is a cut worth trying: final sigmas, mappings that change the length,
// surrogate pairs, combining accents, CR LF, words and sentences, tags across lines, escapes,
// references and "%XX" sequences of several UTF-8 bytes, Base64 quanta and white space at its
// ends, hexadecimal pairs, tabs.
const QString texts[] = {
    QStringLiteral("ΟΔΟΣ ΣΑΣ. ὈΔΥΣΣΕΎΣ σ\nΣ straße ǅemal ﬁx İs 😀a\U0001D4D0\u0301é!\r\nno? ok"),
    QStringLiteral("getURLValue some_thing kebab-case\tX2y éTé, ÀÉ\u0316\u0301 x1Y"),
    QStringLiteral("a<b>c<\nd x>e<>f < g > h<i 😀>"),
    QStringLiteral("<<>x<>>y<z>>w<v"), // a tag opened twice, "<>" before ">", one never closed
    QStringLiteral("a b&c/é😀~-._+%C3%A9%2f%41%F0%9F%98%80x%e2%82%ac"),
    QStringLiteral("&amp;lt;&#65;&#x1F600;&lt &aacute; &#&#65;&&#38;amp;&#0000000065; \\n\\t\\\\\\\"x\\"),
    QStringLiteral("  SGVsbG8s\r\nIG11bmRv\r\n8J+YgA==\r\n "),
    QStringLiteral("C3 A9 41 f0 9f 98 80"),
    QStringLiteral("\ta\tb\n  \tc\n\t\n    d\t"),
    // On one line: words and final sigmas around punctuation and digits.
    QStringLiteral("{\"ΟΔΟΣ\":\"σς Σ\",\"b\":[1,2,\"x\"],\"c\":{\"dΣ\":\"éΣ\"},(Σa);Σ\t1,2;3 \"ǆx\"}"),
    // Surrogates without their pair, one ending the text.
    QStringLiteral("ab") + QChar(0xD800) + QStringLiteral("cD") + QChar(0xDC00) + QStringLiteral("é <x> %41") + QChar(0xD83D)
        + QStringLiteral("xΣ ") + QChar(0xDBFF),
};

} // namespace

// Each tool over a text cut into pieces at every unit, and read in parts as small as one unit or
// as large as the text, gives what it gives on the flat copy of the same range.
TEST(TextTransformsParts, EveryToolOverATextInPiecesGivesWhatItGivesOnItsFlatCopy)
{
    const std::vector<Tool> all = textTools();
    for (const qsizetype partUnits : {qsizetype(1), qsizetype(3), qsizetype(1) << 16}) {
        const PartsOf parts(partUnits);
        for (const QString &text : texts) {
            std::vector<std::vector<qsizetype>> cuttings = {{}};
            std::vector<qsizetype> everyUnit;
            for (qsizetype k = 0; k < text.size(); ++k) {
                cuttings.push_back({k});
                everyUnit.push_back(k);
            }
            cuttings.push_back(everyUnit);
            const TextRange ranges[] = {TextRange(0, text.size()), TextRange(1, text.size() - 2)};
            for (const TextRange range : ranges)
                for (const Tool &tool : all) {
                    const QString flat = tool.flat(text.mid(range.location, range.length));
                    for (const auto &cuts : cuttings) {
                        const QString got = tool.inPieces(cutAt(text, cuts), range);
                        if (got != flat) {
                            ADD_FAILURE() << tool.name << " of \"" << text.toStdString() << "\" from " << range.location
                                          << ", parts of " << partUnits << ", cut at " << (cuts.empty() ? -1 : cuts.front())
                                          << ": " << ::testing::PrintToString(got) << " instead of " << ::testing::PrintToString(flat);
                            break;
                        }
                    }
                }
        }
    }
}

// The whole-text outcomes: a text that does not decode fails (or comes back unchanged) as its
// flat copy does, wherever the fault lies; a text with no words stays as it is in camelCase.
TEST(TextTransformsParts, FailuresAndUnchangedTextsAreThoseOfTheFlatCopy)
{
    const PartsOf parts(2);
    const struct {
        const char *what;
        QString text;
    } cases[] = {
        {"a broken escape at the end", QStringLiteral("a%20b%2")},
        {"a broken escape at the start", QStringLiteral("%zza%20b")},
        {"bytes that are not UTF-8", QStringLiteral("%C3%A9%E9x")},
        {"a sequence cut short at the end", QStringLiteral("ab%F0%9F%98")},
        {"a lone surrogate", QStringLiteral("a%20b") + QChar(0xDC00) + QStringLiteral("c")},
        {"nothing to decode", QStringLiteral("plain text")},
        {"no words", QStringLiteral("-- ++ ..")},
        {"base64 with padding inside", QStringLiteral("SGVs=bG8=")},
        {"an odd count of digits", QStringLiteral("C3 A9 4")},
        {"a full-width digit", QStringLiteral("C3 A9 \uFF14\uFF11")},
    };
    const std::vector<Tool> all = textTools();
    for (const auto &c : cases)
        for (qsizetype k = 0; k < c.text.size(); ++k)
            for (const Tool &tool : all)
                EXPECT_EQ(tool.inPieces(cutAt(c.text, {k}), TextRange(0, c.text.size())), tool.flat(c.text))
                    << tool.name << ", " << c.what << ", cut at " << k;
}

// Stopped, a tool reads no further and hands back a null string (an empty text).
TEST(TextTransformsParts, AStoppedToolEndsWithANullString)
{
    const PartsOf parts(4);
    const QString text = QStringLiteral("some text, cut into parts of four units. ").repeated(20);
    const TextSnapshot pieces = cutAt(text, {7, 300});
    const std::atomic<bool> stop(true);
    const WorkStop::Scope scope(&stop);
    EXPECT_TRUE(TT::Pieces::upper(pieces, TextRange(0, text.size())).isEmpty());
    EXPECT_TRUE(TT::Pieces::base64Encode(pieces, TextRange(0, text.size())).isEmpty());
    EXPECT_TRUE(TT::Pieces::urlDecode(pieces, TextRange(0, text.size())).isNull());
}

namespace {
std::atomic<int> writesLeft{0}; // before the disk refuses
ssize_t refusingWrite(int fd, const void *data, size_t bytes)
{
    if (writesLeft.fetch_sub(1) <= 0) {
        errno = ENOSPC;
        return -1;
    }
    return ::write(fd, data, bytes);
}
}

// A result as long as the texts the undo history keeps in files is written to a file of its own
// as its parts come, and is the text made in memory, wherever the pieces and the parts are cut;
// when the disk refuses a write, at once or halfway, it is made again in memory, the same.
TEST(TextTransformsParts, ALongResultMadeInAFileIsTheTextMadeInMemory)
{
    StowedText::setThresholdForTesting(16);
    const auto restore = qScopeGuard([] {
        StowedText::setThresholdForTesting(0);
        StowedText::setWriteForTesting(nullptr);
    });
    const PartsOf parts(5);
    const std::vector<Tool> all = textTools();
    for (const int writes : {-1, 0, 1}) {
        SCOPED_TRACE(writes < 0 ? "a disk that takes it" : writes == 0 ? "a disk that refuses at once" : "a disk that refuses halfway");
        StowedText::setWriteForTesting(writes < 0 ? nullptr : refusingWrite);
        for (const QString &text : texts) {
            std::vector<qsizetype> everyUnit;
            for (qsizetype k = 0; k < text.size(); ++k)
                everyUnit.push_back(k);
            const TextSnapshot pieces = cutAt(text, everyUnit);
            for (const Tool &tool : all) {
                writesLeft = writes;
                EXPECT_EQ(tool.inPieces(pieces, TextRange(0, text.size())), tool.flat(text)) << tool.name << " of " << text.toStdString();
            }
            writesLeft = writes;
            const TextSnapshot encoded = TT::Pieces::base64Encode(pieces, TextRange(0, text.size()));
            EXPECT_EQ(StowedText::isStowed(encoded), writes < 0);
            EXPECT_EQ(encoded.toString(), TT::base64Encode(text));
        }
    }
}

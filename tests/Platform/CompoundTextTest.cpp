// COMPOUND_TEXT as xterm and Xlib write it, and the type of an answer deciding how its bytes are
// read as text, or that they are not text.
#include <gtest/gtest.h>

#include "Platform/CompoundText.h"
#include "Platform/X11SelectionReader.h"

// Decoding starts with ASCII in the lower half and Latin-1 in the upper half, and escape sequences
// switch the sets from there. What cannot be read becomes U+FFFD, one for each letter of a set
// that is not handled, and reading goes on after it.
TEST(CompoundText, ReadsAsciiLatin1AndUtf8SegmentsAndMarksTheRest)
{
    // An extended segment carries its length in two bytes, each with the high bit set: 0x80 0x8b
    // is 0 * 128 + 11, which covers "utf-8", the 0x02 after it and five bytes of text. When the
    // length is cut short, the escape gives one mark and the 0x81 left over is read as Latin-1.
    const struct {
        const char *what;
        QByteArray bytes;
        QString text;
    } cases[] = {
        {"ASCII with tab and line feed", "hola\tmundo\n", QStringLiteral("hola\tmundo\n")},
        {"Latin-1 in the right half, as it starts", "ma\xf1" "ana \xe9", QStringLiteral("mañana é")},
        {"the sets chosen again", "\x1b(Ba\x1b-A\xe9\x1b(Jb", QStringLiteral("aéb")},
        {"a UTF-8 segment", "a\x1b%G\xe2\x82\xac\xf0\x9f\x98\x80\x1b%@b", QStringLiteral("a€😀b")},
        {"a UTF-8 segment left open", "a\x1b%G\xc3\xb1", QStringLiteral("añ")},
        {"an extended segment in UTF-8", QByteArray("a\x1b%/1\x80\x8butf-8\x02\xe2\x82\xac\xc3\xb1") + "b", QStringLiteral("a€ñb")},
        {"an extended segment in another encoding", QByteArray("\x1b%/1\x80\x88koi8-r\x02\xc1") + "z", QStringLiteral("\uFFFDz")},
        {"marks of direction dropped", "\x9b" "1]abc\x9b]", QStringLiteral("abc")},
        {"Latin-2's right half", "\x1b-B\xb1\xe9\x1b-A\xe9", QStringLiteral("\uFFFD\uFFFDé")},
        {"a double-byte set, a mark a letter", "\x1b$(B\x30\x21\x46\x7e\x1b(Bx", QStringLiteral("\uFFFD\uFFFDx")},
        {"an escape cut short", "ab\x1b", QStringLiteral("ab\uFFFD")},
        {"an extended segment cut short", "\x1b%/1\x81", QStringLiteral("\uFFFD\u0081")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(CompoundText::decoded(c.bytes), c.text);
    }
}

TEST(CompoundText, TheAnswersTypeDecidesHowItsBytesAreReadAsText)
{
    // The same ñ is C3 B1 in UTF-8 but the single byte F1 in Latin-1, so reading either with the
    // wrong decoder changes the text and fails the row.
    const QByteArray utf8 = QStringLiteral("año €").toUtf8(), latin1 = QStringLiteral("año").toLatin1();
    // nullopt means that the answer is not text. An empty type gives it too, even though the bytes
    // would read well as UTF-8.
    const struct {
        QByteArray type, bytes;
        std::optional<QString> text;
    } cases[] = {
        {"UTF8_STRING", utf8, QStringLiteral("año €")},
        {"text/plain;charset=utf-8", utf8, QStringLiteral("año €")},
        {"text/plain", utf8, QStringLiteral("año €")},
        {"TEXT", utf8, QStringLiteral("año €")},
        {"STRING", latin1, QStringLiteral("año")},
        {"text/plain;charset=ISO-8859-1", latin1, QStringLiteral("año")},
        {"COMPOUND_TEXT", latin1, QStringLiteral("año")},
        {"INTEGER", QByteArray("\x01\0\0\0", 4), std::nullopt},
        {"ATOM", QByteArray("\x01\0\0\0", 4), std::nullopt},
        {"image/png", "\x89PNG", std::nullopt},
        {"", utf8, std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.type.toStdString());
        EXPECT_EQ(X11SelectionReader::decodedText(c.bytes, c.type), c.text);
    }
}

// The one mapping between file names' bytes and paths as text.
#include <gtest/gtest.h>

#include "Platform/PathBytes.h"

TEST(PathBytes, NamesAlikeOnScreenStayApartAsPaths)
{
    // A lossy decoding shows both as "malo�.txt", and so names the second for the first.
    const QByteArray invalid("malo\xff.txt"), replacement("malo\xef\xbf\xbd.txt");
    const QString a = PathBytes::fromBytes(invalid), b = PathBytes::fromBytes(replacement);
    EXPECT_NE(a, b);
    EXPECT_EQ(PathBytes::toBytes(a), invalid);
    EXPECT_EQ(PathBytes::toBytes(b), replacement);
    EXPECT_EQ(PathBytes::shown(a), QStringLiteral("malo\uFFFD.txt"));
    EXPECT_EQ(PathBytes::shown(b), PathBytes::shown(a));
    // Escaped, the two stay apart on screen too.
    EXPECT_EQ(PathBytes::escaped(a), QStringLiteral("malo\\xFF.txt"));
    EXPECT_EQ(PathBytes::escaped(b), QStringLiteral("malo\uFFFD.txt"));
    EXPECT_EQ(PathBytes::escaped(PathBytes::fromBytes("\x80/\xc3(\x0f")), QStringLiteral("\\x80/\\xC3(\x0f"));
    // U+1F480's low half is U+DC80, the code of an escaped 0x80, but paired it is no byte.
    const QString skull = QStringLiteral("💀") + QChar(char16_t(0xDCE9));
    EXPECT_EQ(PathBytes::shown(skull), QStringLiteral("💀\uFFFD"));
    EXPECT_EQ(PathBytes::toBytes(skull), QByteArray("\xf0\x9f\x92\x80\xe9"));
    EXPECT_EQ(PathBytes::escaped(skull), QStringLiteral("💀\\xE9"));
}

// A byte-order mark is a character of a name wherever it stands; decoding that takes it for a
// signature would name another file.
TEST(PathBytes, ByteOrderMarksAreKeptWhereverTheyStand)
{
    const char *const names[] = {
        "\xef\xbb\xbf" "a.txt",             // leading
        "\xef\xbb\xbf\xef\xbb\xbf" "b",      // two leading
        "\xff\xef\xbb\xbf" "c",              // right after an invalid byte
        "d\xef\xbb\xbf",                     // inside
        "\xef\xbb\xbf",                      // alone
    };
    for (const char *name : names) {
        SCOPED_TRACE(name);
        const QByteArray bytes(name);
        const QString path = PathBytes::fromBytes(bytes);
        EXPECT_EQ(path.count(QChar(char16_t(0xFEFF))), bytes.count("\xef\xbb\xbf"));
        EXPECT_EQ(PathBytes::toBytes(path), bytes);
    }
}

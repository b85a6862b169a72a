// Files decoded a piece at a time: the same text as decoding their bytes, SafeFile's answers.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

#include "Editor/DecodedFile.h"
#include "Editor/ReadSizes.h"
#include "support/WorkspaceFiles.h"

namespace {

QString write(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    return TestSupport::writeFile(dir.path(), name, bytes);
}

}

TEST(DecodedFile, ReadsTheTextDecodingTheBytesGives)
{
    QTemporaryDir dir;
    const QByteArray utf8 = QStringLiteral("ñandú € 😀 línea\r\n").repeated(40).toUtf8();
    struct Case {
        const char *what;
        QByteArray bytes;
        std::optional<QString> forced;
    };
    const Case cases[] = {
        {"empty", {}, {}},
        {"UTF-8", utf8, {}},
        {"UTF-8, an invalid byte far in", utf8 + "\xE9", {}},
        {"UTF-16 LE with a mark", "\xFF\xFE" + QByteArray(reinterpret_cast<const char *>(u"línea\n"), 12).repeated(50), {}},
        {"forced windows-1252", utf8, QStringLiteral("windows-1252")},
    };
    const TextCodec::Settings settings;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = write(dir, "file.txt", c.bytes);
        std::optional<TextEncodingOption> forced;
        if (c.forced)
            forced = TextEncodingOption::find(*c.forced);
        const DecodedText expected = TextCodec::decode(c.bytes, forced, settings);
        for (const qint64 piece : {qint64(16), qint64(29), DecodedFile::defaultPiece}) {
            SCOPED_TRACE(piece);
            const DecodedFile read = DecodedFile::read(path, forced, settings, SafeFile::documentLimit(), piece);
            ASSERT_TRUE(read.file.ok());
            EXPECT_TRUE(read.file.bytes.isEmpty());
            EXPECT_EQ(read.file.stamp, SafeFile::stampOf(path));
            EXPECT_TRUE(read.decoded.text == expected.text);
            EXPECT_EQ(read.decoded.encoding, expected.encoding);
            EXPECT_EQ(read.decoded.lineEnding, expected.lineEnding);
        }
    }
}

// At the sizes the program reads by: an «é» across the end of a block, and one across the end of
// a piece once the bytes carried from that block have moved the blocks along, is still UTF-8
// (it was read as windows-1252, and a backup of that shape refused).
TEST(DecodedFile, AUTF8FileIsUTF8WhereverItsBlocksAndPiecesEnd)
{
    QTemporaryDir dir;
    const qint64 piece = DecodedFile::defaultPiece;
    const qint64 block = ReadSizes().decodeBlock;
    for (const qint64 shift : {0, 1}) {
        SCOPED_TRACE(shift);
        QByteArray bytes = QByteArray("linea de registro\n").repeated(int(piece * 3 / 2 / 18) + 1);
        bytes.resize(qsizetype(piece + piece / 2));
        for (const qint64 at : {block - 1 + shift, piece - 1 + shift}) {
            bytes[qsizetype(at)] = '\xC3';
            bytes[qsizetype(at + 1)] = '\xA9';
        }
        ASSERT_TRUE(TextCodec::convert(bytes, "UTF-8", false));
        const QString path = write(dir, "log.txt", bytes);
        const DecodedFile read = DecodedFile::read(path, std::nullopt, TextCodec::Settings());
        ASSERT_TRUE(read.file.ok());
        EXPECT_EQ(read.decoded.encoding, TextEncodingOption::utf8());
        EXPECT_TRUE(read.decoded.text == QString::fromUtf8(bytes));
        const DecodedFile::Converted backup = DecodedFile::readConverted(path, "UTF-8", SafeFile::documentLimit(), false);
        EXPECT_TRUE(backup.text == QString::fromUtf8(bytes));
    }
}

// A text large enough for helper threads to make its pages present ahead of the decoder
// (Platform/PagesAhead) decodes to what the whole buffer makes: a UTF-8 text shorter than the
// room first taken for it, and a UTF-16 one that fills it.
TEST(DecodedFile, ALargeTextDecodesAsTheWholeBufferWhileItsPagesAreMadeAhead)
{
    QTemporaryDir dir;
    const QString line = QStringLiteral("ñandú € 日本 😀 línea de registro número 12345\n");
    const QString text = line.repeated(int((qint64(18) << 20) / line.size()));
    const QByteArray utf16 = "\xFF\xFE" + QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
    const struct {
        const char *what;
        QByteArray bytes;
    } cases[] = {{"UTF-8", text.toUtf8()}, {"UTF-16 LE with a mark", utf16}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = write(dir, "large.txt", c.bytes);
        const DecodedFile read = DecodedFile::read(path, std::nullopt, TextCodec::Settings());
        ASSERT_TRUE(read.file.ok());
        EXPECT_TRUE(read.decoded.text == text);
    }
}

TEST(DecodedFile, RefusesWhatSafeFileRefuses)
{
    QTemporaryDir dir;
    const QString big = write(dir, "big.txt", QByteArray(100, 'a'));
    const QString fifo = dir.filePath("fifo");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    using S = SafeFile::ReadStatus;
    struct Case {
        const char *what;
        QString path;
        S status;
    };
    const Case cases[] = {
        {"missing", dir.filePath("none"), S::missing},
        {"a pipe", fifo, S::notRegular},
        {"past the limit", big, S::tooLarge},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const DecodedFile read = DecodedFile::read(c.path, std::nullopt, TextCodec::Settings(), 99);
        EXPECT_EQ(read.file.status, c.status);
        EXPECT_TRUE(read.decoded.text.isEmpty());
    }
}

// The limit weighs the text a file makes: a UTF-16 file (two bytes a unit) may have twice as
// many bytes as a UTF-8 one, and no other reading of bytes past the limit makes a text.
TEST(DecodedFile, TheLimitWeighsTheTextNotTheBytes)
{
    QTemporaryDir dir;
    constexpr qint64 limit = 64;
    const auto le = [](qint64 units) { return QByteArray("a\0", 2).repeated(units); };
    const auto be = [](qint64 units) { return QByteArray("\0a", 2).repeated(units); };
    const QByteArray leMark("\xFF\xFE"), beMark("\xFE\xFF");
    struct Case {
        const char *what;
        QByteArray bytes;
        std::optional<QString> forced;
        qint64 units; // -1: refused
    };
    const Case cases[] = {
        {"UTF-8 at the limit", QByteArray(limit, 'a'), {}, limit},
        {"UTF-8 one byte past it", QByteArray(limit + 1, 'a'), {}, -1},
        {"UTF-16 LE with a mark, at twice the limit", leMark + le(limit - 1), {}, limit - 1},
        {"UTF-16 LE with a mark, past it", leMark + le(limit), {}, -1},
        {"UTF-16 BE with a mark, at twice the limit", beMark + be(limit - 1), {}, limit - 1},
        {"UTF-16 BE with a mark, past it", beMark + be(limit), {}, -1},
        {"UTF-16 LE without a mark, at twice the limit", le(limit), {}, limit},
        {"UTF-16 LE without a mark, past it", le(limit + 1), {}, -1},
        {"UTF-16 BE without a mark, at twice the limit", be(limit), {}, limit},
        {"UTF-16 BE forced, at twice the limit", be(limit), QStringLiteral("utf-16be"), limit},
        {"UTF-16 LE forced, past it", le(limit + 1), QStringLiteral("utf-16le"), -1},
        {"UTF-16 bytes forced as windows-1252, past the limit", le(limit), QStringLiteral("windows-1252"), -1},
        // A lone surrogate: UTF-16 does not take it, and the fallback would make a unit a byte.
        {"a UTF-16 mark the bytes do not follow, past the limit", leMark + le(limit - 2) + QByteArray("\x00\xD8", 2), {}, -1},
    };
    const TextCodec::Settings settings;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = write(dir, "file.txt", c.bytes);
        std::optional<TextEncodingOption> forced;
        if (c.forced)
            forced = TextEncodingOption::find(*c.forced);
        for (const qint64 piece : {qint64(16), DecodedFile::defaultPiece}) {
            SCOPED_TRACE(piece);
            const DecodedFile read = DecodedFile::read(path, forced, settings, limit, piece);
            if (c.units < 0) {
                EXPECT_EQ(read.file.status, SafeFile::ReadStatus::tooLarge);
                EXPECT_EQ(read.file.stamp.size, c.bytes.size()); // what the refusal tells
                EXPECT_TRUE(read.decoded.text.isEmpty());
            } else {
                ASSERT_TRUE(read.file.ok());
                EXPECT_EQ(read.decoded.text.size(), c.units);
                EXPECT_TRUE(read.decoded.encoding.id.startsWith(c.bytes.size() > limit ? "utf-16" : ""));
            }
        }
    }
}

// A file of the program's own converted as it is read: the text converting its bytes gives
// (a mark and carriage returns kept, a sequence cut between two pieces whole), none for bytes
// the character set does not take, and SafeFile's answers, a link refused when asked.
TEST(DecodedFile, ConvertsAsTheWholeBytesConvert)
{
    QTemporaryDir dir;
    const QByteArray utf8 = QStringLiteral("ñandú € 😀 línea\r\n").repeated(40).toUtf8();
    const struct {
        const char *what;
        QByteArray bytes;
    } cases[] = {
        {"empty", {}},
        {"UTF-8", utf8},
        {"UTF-8 with a mark", "\xEF\xBB\xBF" + utf8},
        {"an invalid byte far in", utf8 + "\xE9"},
        {"cut inside a sequence", utf8 + "\xE2\x82"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = write(dir, "backup.txt", c.bytes);
        const std::optional<QString> expected = TextCodec::convert(c.bytes, "UTF-8");
        for (const qint64 piece : {qint64(16), qint64(29), DecodedFile::defaultPiece}) {
            SCOPED_TRACE(piece);
            const DecodedFile::Converted read = DecodedFile::readConverted(path, "UTF-8", SafeFile::documentLimit(), false, piece);
            ASSERT_TRUE(read.file.ok());
            EXPECT_EQ(read.file.stamp, SafeFile::stampOf(path));
            EXPECT_EQ(read.text, expected);
        }
    }

    const QString target = write(dir, "target.txt", "texto");
    const QString link = dir.filePath("link.txt");
    ASSERT_TRUE(QFile::link(target, link));
    const QString big = write(dir, "big.txt", QByteArray(100, 'a'));
    using S = SafeFile::ReadStatus;
    const struct {
        const char *what;
        QString path;
        bool followLinks;
        S status;
    } refusals[] = {
        {"missing", dir.filePath("none"), false, S::missing},
        {"a link, not followed", link, false, S::notRegular},
        {"a link, followed", link, true, S::ok},
        {"past the limit", big, false, S::tooLarge},
    };
    for (const auto &c : refusals) {
        SCOPED_TRACE(c.what);
        const DecodedFile::Converted read = DecodedFile::readConverted(c.path, "UTF-8", 99, c.followLinks);
        EXPECT_EQ(read.file.status, c.status);
        EXPECT_EQ(read.text.has_value(), c.status == S::ok);
    }
}

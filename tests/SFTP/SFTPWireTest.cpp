// The byte level of SFTP: requests as bytes, attribute blocks, STATUS and HANDLE replies, and
// replies too short for what they announce.
#include <gtest/gtest.h>

#include "Platform/LiteralText.h"
#include "Remote/SFTPWire.h"
#include "support/TestEnvironment.h"

namespace {

using namespace SFTPWire;

// Checks the wire code against byte strings written out by hand. Expected bytes come from hex text
// through hex(), and status() builds STATUS packets with the Writer that the first test pins down.
// Failures are compared by their user-facing text, which errorOf() takes from the thrown
// RemoteError. The tests share no state, and each Reader moves its own cursor over an array
// declared just before it.
QByteArray hex(const char *text)
{
    // The blanks only group the digits for reading and are removed from a copy, so "00000001 2E"
    // becomes five bytes.
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

// Only a RemoteError is turned into text; another kind of exception passes through and fails the
// test. A call that returns normally gives "no error", so a test can also assert that nothing was
// thrown.
QString errorOf(const std::function<void()> &f)
{
    try {
        f();
    } catch (const RemoteError &e) {
        return e.message();
    }
    return QStringLiteral("no error");
}

TEST(SFTPWire, BuildsRequestsByteForByte)
{
    Writer dot;
    dot.str(QStringLiteral("."));
    EXPECT_EQ(dot.data, hex("00000001 2E"));
    Writer empty;
    // A null string still writes its four length bytes, so the fields after it keep their place.
    empty.str(QString());
    EXPECT_EQ(empty.data, hex("00000000"));

    Writer init;
    init.u8(raw(T::init));
    init.u32(3);
    EXPECT_EQ(init.data, hex("01 00000003"));
    // The length in front counts the body and not itself: one type byte and four of version make
    // 5.
    EXPECT_EQ(frame(init.data), hex("00000005 01 00000003"));

    Writer read;
    read.u8(raw(T::read));
    read.u32(7);
    read.bytes(QByteArray("ab"));
    // The two widths matter here: 65536 is 0x10000 spread over eight bytes, 32768 is 0x8000 over
    // four.
    read.u64(65536);
    read.u32(32768);
    EXPECT_EQ(read.data, hex("05 00000007 00000002 6162 0000000000010000 00008000"));

    // Escaped bytes of a name go back out as the bytes they were.
    Writer latin;
    // U+DCE9 is a lone surrogate that carries the byte E9 as 0xDC00 + 0xE9. The length counts the
    // bytes written, three for "caf" and one for E9, hence 4.
    latin.str(QStringLiteral("caf") + QChar(char16_t(0xDCE9)));
    EXPECT_EQ(latin.data, hex("00000004 636166E9"));
}

TEST(SFTPWire, ReadsAttributeBlocksAndStopsAtTheirEnd)
{
    {
        // No flag is set, so only the flags word is consumed. The FF behind it belongs to whatever
        // follows and must stay unread.
        const QByteArray body = hex("00000000 FF");
        Reader r(body);
        const Attrs a = readAttrs(r);
        EXPECT_EQ(r.pos(), 4);
        EXPECT_FALSE(a.size || a.permissions || a.mtime);
    }
    {
        // The flags 0F announce size, owner ids, permissions and times, in that order. 0x400 is
        // 1024, 0x3E8 and 0x3E9 are 1000 and 1001, and 0x81A4 is 0100644 in octal. Of the two
        // times the first, 1, is the access time, so mtime must come from the second.
        const QByteArray body = hex("0000000F 0000000000000400 000003E8 000003E9 000081A4 00000001 5F5E1000");
        Reader r(body);
        const Attrs a = readAttrs(r);
        EXPECT_EQ(r.remaining(), 0);
        EXPECT_EQ(a.size, 1024u);
        EXPECT_EQ(a.uid, 1000u);
        EXPECT_EQ(a.gid, 1001u);
        EXPECT_EQ(a.permissions, 0100644u);
        EXPECT_EQ(a.mtime, 0x5F5E1000u);
    }
    {
        // The top flag announces extension pairs, here two: "a" with an empty value and "b" with
        // "c". They are stepped over whole, which leaves only EE; stopping early would make the
        // next field start inside a pair.
        const QByteArray body = hex("80000000 00000002 00000001 61 00000000 00000001 62 00000001 63 EE");
        Reader r(body);
        readAttrs(r);
        EXPECT_EQ(r.remaining(), 1);
        // A count of zero pairs still has its own four bytes to consume.
        const QByteArray none = hex("80000000 00000000");
        Reader z(none);
        readAttrs(z);
        EXPECT_EQ(z.remaining(), 0);
    }
    const QString incomplete = QStringLiteral("Respuesta SFTP incompleta");
    // The size flag is set, but the eight bytes of the size are not there.
    const QByteArray cut = hex("00000001");
    EXPECT_EQ(errorOf([&] {
                  Reader r(cut);
                  readAttrs(r);
              }),
              incomplete);
    // Counts that promise more than is there fail before anything is allocated.
    const QByteArray huge = hex("FFFFFFF0 61");
    EXPECT_EQ(errorOf([&] { Reader(huge).bytes(); }), incomplete);
    // 2147483647 pairs are announced and none follows, so the read must end at the first missing
    // one.
    const QByteArray manyExtensions = hex("80000000 7FFFFFFF");
    EXPECT_EQ(errorOf([&] {
                  Reader r(manyExtensions);
                  readAttrs(r);
              }),
              incomplete);
    // A failed read leaves the cursor where it was.
    const QByteArray three = hex("000000");
    Reader r(three);
    EXPECT_EQ(errorOf([&] { r.u32(); }), incomplete);
    EXPECT_EQ(r.pos(), 0);
}

// Builds a STATUS reply as code, message and language tag; the type travels beside the data, not
// in it. The message is taken as bytes so that a test can send text that is not UTF-8.
Packet status(std::uint32_t code, const QByteArray &message)
{
    Writer w;
    w.u32(code);
    w.bytes(message);
    w.bytes(QByteArray("en"));
    return {raw(T::status), w.data};
}

TEST(SFTPWire, StatusRepliesBecomeSpanishMessages)
{
    using TestSupport::named;
    const QString path = QStringLiteral("/var/www/a.txt");
    // Codes 2 and 3 have fixed words that replace the server's, while code 4 passes the server's
    // text on. An empty text, or a body of two bytes that cannot hold a code, falls back to the
    // general refusal. End of file never shows the path, and replies of another type are no error
    // here.
    const struct {
        Packet packet;
        std::optional<QString> path;
        QString message; // empty: no error
    } cases[] = {
        {status(0, "OK"), path, {}},
        {status(1, "EOF"), path, QStringLiteral("Fin de archivo")},
        {status(2, "No such file"), path, "No existe el archivo o la carpeta (" + named("/var/www/a.txt") + ")"},
        {status(3, "Permission denied"), path, "Permiso denegado (" + named("/var/www/a.txt") + ")"},
        {status(4, "Failure"), QStringLiteral("/x"), "Failure (" + named("/x") + ")"},
        {status(4, "Failure"), std::nullopt, QStringLiteral("Failure")},
        {status(8, ""), QStringLiteral("/x"), "El servidor rechazó la operación (" + named("/x") + ")"},
        {{raw(T::status), hex("0000")}, QStringLiteral("/x"), "El servidor rechazó la operación (" + named("/x") + ")"},
        {{raw(T::handle), hex("00000001 68")}, path, {}},
        {{201, QByteArray()}, path, {}},
    };
    for (const auto &c : cases) {
        const auto error = statusError(c.packet, c.path);
        EXPECT_EQ(error ? error->message() : QString(), c.message) << c.message.toStdString();
    }
    // The path is a name among the program's words: as shown, a line feed in it starts no line
    // and a byte that is not UTF-8 is written out; a legitimate name reads as it is written.
    const struct {
        QString path;
        QString shown;
    } paths[] = {
        {QStringLiteral("/srv/nombre\nSe guardó bien.txt"), QStringLiteral("/srv/nombre\u240ASe guardó bien.txt")},
        {QStringLiteral("/srv/a\r\nb"), QStringLiteral("/srv/a\u240D\u240Ab")},
        {QStringLiteral("/srv/mal") + QChar(0xDCFF), QStringLiteral("/srv/mal\\xFF")},
        {QStringLiteral("/srv/tit\u202Eexe.txt"), QStringLiteral("/srv/tit<U+202E>exe.txt")},
        {QStringLiteral("/srv/año/canción.txt"), QStringLiteral("/srv/año/canción.txt")},
        {QStringLiteral("/srv/שלום/مرحبا 😀.txt"), QStringLiteral("/srv/שלום/مرحبا 😀.txt")},
    };
    for (const auto &p : paths) {
        SCOPED_TRACE(p.shown.toStdString());
        const QString shown = LiteralText::message(statusError(status(2, "No such file"), p.path)->message());
        EXPECT_EQ(shown, "No existe el archivo o la carpeta (" + LiteralText::isolated(p.shown) + ")");
    }
    // A name that is not UTF-8 in the server's text is read as Latin-1.
    EXPECT_EQ(statusError(status(4, "fall\xf3"), std::nullopt)->message(), QStringLiteral("falló"));
}

TEST(SFTPWire, HandlesAndAcknowledgementsRefuseOtherReplies)
{
    const QString unexpected = QStringLiteral("Respuesta SFTP inesperada");
    EXPECT_EQ(handle({raw(T::handle), hex("00000002 6869")}, QStringLiteral("/f")), QByteArray("hi"));
    // A STATUS of OK reports no error but brings no handle either, so it is unexpected. An error
    // status, as with code 3 below, keeps its own message.
    EXPECT_EQ(errorOf([&] { handle(status(0, ""), QStringLiteral("/f")); }), unexpected);
    EXPECT_EQ(errorOf([&] { handle({201, QByteArray()}, QStringLiteral("/f")); }), unexpected);
    EXPECT_EQ(errorOf([&] { handle(status(3, ""), QStringLiteral("/f")); }), "Permiso denegado (" + TestSupport::named("/f") + ")");
    EXPECT_EQ(errorOf([&] { handle({raw(T::handle), hex("000000")}, QStringLiteral("/f")); }),
              QStringLiteral("Respuesta SFTP incompleta"));

    EXPECT_EQ(errorOf([&] { expectOK(status(0, ""), QStringLiteral("/f")); }), QStringLiteral("no error"));
    EXPECT_EQ(errorOf([&] { expectOK({raw(T::data), hex("00000000")}, QStringLiteral("/f")); }), unexpected);
    EXPECT_EQ(errorOf([&] { expectOK(status(2, ""), QStringLiteral("/f")); }),
              "No existe el archivo o la carpeta (" + TestSupport::named("/f") + ")");
}

TEST(SFTPWire, LongNamesGiveTheLinkCountOnlyInTheFormOfLs)
{
    // A count is believed only after a full mode field and a blank, and only if another blank ends
    // it. Special bits and a trailing mark, as in "-rwsr-xr-T+", are allowed. Zero is refused, and
    // so is 99999999999, which is beyond the 4294967295 that 32 bits can hold.
    const struct {
        const char *longName;
        std::optional<std::uint32_t> links;
    } cases[] = {
        {"-rw-r--r--    2 ana      ana          1234 Jan  1 00:00 a.txt", 2},
        {"-rw-r--r--    1 ana      ana          1234 Jan  1 00:00 a.txt", 1},
        {"-rwsr-xr-T+ 17 ana ana 0 Jan  1 2020 b", 17},
        {"drwxr-xr-x 300 root root 4096 Jan  1 00:00 d", 300},
        {"a.txt", std::nullopt},                               // a bare name
        {"", std::nullopt},
        {"-rw-r--r--", std::nullopt},                          // nothing after the mode
        {"-rw-r--r--2 ana ana 1 Jan  1 00:00 a", std::nullopt}, // no blank before the count
        {"-rw-r--r--    0 ana ana 1 Jan  1 00:00 a", std::nullopt},
        {"-rw-r--r--    x ana ana 1 Jan  1 00:00 a", std::nullopt},
        {"-rw-r--r--    2", std::nullopt}, // the count not ended
        {"-rw-r--r--    99999999999 ana ana 1 Jan  1 00:00 a", std::nullopt},
        {"?rw-r--r--    2 ana ana 1 Jan  1 00:00 a", std::nullopt},
        {"-rw-r-zr--    2 ana ana 1 Jan  1 00:00 a", std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.longName);
        EXPECT_EQ(linksOfLongName(c.longName), c.links);
    }
}

}

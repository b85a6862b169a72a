// The head of an HTTP request as the preview's loopback server reads it, and the one byte range
// it serves.
#include <gtest/gtest.h>

#include "Platform/HttpRequest.h"

using Status = HttpRequestHead::Status;

// The table checks only the status for each input; the request after it is then taken apart field
// by field.
TEST(HttpRequestHead, ReadsAStrictHeadAndNothingElse)
{
    struct Case {
        const char *name;
        QByteArray bytes;
        Status status;
    };
    // The NUL is added as a char because a QByteArray made from a literal ends at the first one.
    // The oversized inputs are built from maxHeadBytes and maxFields, so they stay past the limits
    // if those change. Too many fields is malformed, while too many bytes is tooLarge even when
    // the head has not ended.
    const Case cases[] = {
        {"a request", "GET /a%20b?x=1 HTTP/1.1\r\nHost: 127.0.0.1:1\r\nRange:  bytes=0-1 \r\n\r\n", Status::complete},
        {"HTTP/1.0 without fields", "GET / HTTP/1.0\r\n\r\n", Status::complete},
        {"an empty line first", "\r\n\r\nGET / HTTP/1.1\r\n\r\n", Status::complete},
        {"still arriving", "GET / HTTP/1.1\r\nHost: x\r\n", Status::incomplete},
        {"nothing yet", "", Status::incomplete},
        {"a bare LF", "GET / HTTP/1.1\nHost: x\r\n\r\n", Status::malformed},
        {"a lone CR", "GET / HTTP/1.1\r\nHost: x\ry\r\n\r\n", Status::malformed},
        {"a folded field", "GET / HTTP/1.1\r\nA: b\r\n c\r\n\r\n", Status::malformed},
        {"a space before the colon", "GET / HTTP/1.1\r\nHost : x\r\n\r\n", Status::malformed},
        {"no name", "GET / HTTP/1.1\r\n: x\r\n\r\n", Status::malformed},
        {"a control in a value", QByteArray("GET / HTTP/1.1\r\nA: b") + '\0' + "c\r\n\r\n", Status::malformed},
        {"two spaces", "GET  / HTTP/1.1\r\n\r\n", Status::malformed},
        {"an absolute target", "GET http://x/ HTTP/1.1\r\n\r\n", Status::malformed},
        {"a target with a control", "GET /a\x01 HTTP/1.1\r\n\r\n", Status::malformed},
        {"another version", "GET / HTTP/2.0\r\n\r\n", Status::malformed},
        {"no version", "GET /\r\n\r\n", Status::malformed},
        {"a method of other characters", "G(T / HTTP/1.1\r\n\r\n", Status::malformed},
        {"too long", "GET /" + QByteArray(HttpRequestHead::maxHeadBytes, 'a') + " HTTP/1.1\r\n\r\n", Status::tooLarge},
        {"too long, still arriving", "GET /" + QByteArray(HttpRequestHead::maxHeadBytes, 'a'), Status::tooLarge},
        {"endless empty lines", QByteArray(HttpRequestHead::maxHeadBytes + 2, '\n').replace("\n", "\r\n"), Status::tooLarge},
        {"too many fields", "GET / HTTP/1.1\r\n" + QByteArray("A: b\r\n").repeated(HttpRequestHead::maxFields + 1) + "\r\n",
         Status::malformed},
    };
    for (const Case &c : cases)
        EXPECT_EQ(HttpRequestHead::parse(c.bytes).status, c.status) << c.name;

    // One input holds an empty line to pass over, a field sent twice in different case, spaces
    // around a value, and the start of a following request.
    const QByteArray two = "\r\nGET /a%20b?x=1 HTTP/1.1\r\nHost: 127.0.0.1:1\r\nRANGE:  bytes=0-1 \r\nrange: x\r\n\r\nGET /next";
    const HttpRequestHead::Parsed parsed = HttpRequestHead::parse(two);
    ASSERT_EQ(parsed.status, Status::complete);
    EXPECT_EQ(parsed.request.method, "GET");
    EXPECT_EQ(parsed.request.target, "/a%20b?x=1");
    EXPECT_EQ(parsed.request.minorVersion, 1);
    EXPECT_EQ(parsed.request.only("host"), QByteArray("127.0.0.1:1"));
    // Names match whatever their case, values come in the order sent, and the spaces around them
    // are gone.
    EXPECT_EQ(parsed.request.values("range"), (QList<QByteArray>{"bytes=0-1", "x"}));
    EXPECT_FALSE(parsed.request.only("range")) << "sent twice";
    // `consumed` counts from the start of the input, so it includes the empty line before the
    // request as well as the one that ends the head.
    EXPECT_EQ(two.mid(parsed.consumed), "GET /next") << "the next request starts where this one ends";
}

TEST(HttpRequestHead, TakesOneByteRangeOfABody)
{
    using Kind = HttpRequestHead::Range::Kind;
    struct Case {
        const char *field; // none: no Range field
        qint64 size;
        Kind kind;
        // Both ends are inclusive, and they are compared only for a part; elsewhere 0 and -1 are
        // fillers.
        qint64 first, last;
    };
    // For a body of 10, "-3" means the last three bytes, 10 - 3 = 7 to 9; "-30" is held at 0 and
    // "2-99" at 9. A well-formed range that holds no byte of the body is unsatisfiable. One that
    // is reversed, multiple, in another unit or not plain digits is ignored and the whole body
    // served, as is a number too large for qint64, which must not wrap into a valid position.
    const Case cases[] = {
        {nullptr, 10, Kind::whole, 0, -1},
        {"bytes=2-5", 10, Kind::part, 2, 5},
        {"bytes=2-", 10, Kind::part, 2, 9},
        {"bytes=2-99", 10, Kind::part, 2, 9},
        {"bytes=-3", 10, Kind::part, 7, 9},
        {"bytes=-30", 10, Kind::part, 0, 9},
        {"bytes=10-", 10, Kind::unsatisfiable, 0, -1},
        {"bytes=-0", 10, Kind::unsatisfiable, 0, -1},
        {"bytes=-1", 0, Kind::unsatisfiable, 0, -1},
        {"bytes=0-", 0, Kind::unsatisfiable, 0, -1},
        {"bytes=5-2", 10, Kind::whole, 0, -1},
        {"bytes=0-1,3-4", 10, Kind::whole, 0, -1},
        {"bytes=a-", 10, Kind::whole, 0, -1},
        {"bytes=+1-2", 10, Kind::whole, 0, -1},
        {"bytes=99999999999999999999-", 10, Kind::whole, 0, -1},
        {"bytes=-", 10, Kind::whole, 0, -1},
        {"items=0-1", 10, Kind::whole, 0, -1},
    };
    for (const Case &c : cases) {
        // A request without the field is passed as nullopt, which is not the same as a field with
        // an empty value.
        const auto field = c.field ? std::optional<QByteArray>(c.field) : std::nullopt;
        const HttpRequestHead::Range range = HttpRequestHead::range(field, c.size);
        EXPECT_EQ(range.kind, c.kind) << (c.field ? c.field : "none");
        if (range.kind == Kind::part) {
            EXPECT_EQ(range.first, c.first) << c.field;
            EXPECT_EQ(range.last, c.last) << c.field;
        }
    }
}

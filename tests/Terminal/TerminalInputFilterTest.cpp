#include <gtest/gtest.h>

#include <QByteArray>
#include <QList>

#include "Platform/TerminalInputFilter.h"

namespace {

struct Filtered {
    QByteArray fed;
    QByteArray answered;
};

Filtered filter(const QList<QByteArray> &writes)
{
    Filtered out;
    TerminalInputFilter f([&](const char *data, size_t size) { out.fed.append(data, qsizetype(size)); },
                          [&](const char *data, size_t size) { out.answered.append(data, qsizetype(size)); });
    for (const QByteArray &w : writes)
        f.write(w.constData(), size_t(w.size()));
    return out;
}

QByteArray parameters(int count, const char *separator = ";")
{
    QByteArray out;
    for (int i = 0; i < count; ++i)
        out += (i ? separator : "") + QByteArray::number(i + 1);
    return out;
}

QByteArray printable(const QByteArray &bytes)
{
    return bytes.toPercentEncoding(" ;:[]?$\"\\");
}

}

// What libvterm reads for each child's output: the tidied form, the same whether the output
// comes at once or byte by byte.
TEST(TerminalInputFilter, LibvtermReadsATidiedForm)
{
    const QByteArray fffd("\xef\xbf\xbd");
    const QByteArray longTitle = "\x1b]2;" + QByteArray(int(TerminalInputFilter::stringLimit) + 1, 'x') + "\x07";
    const struct {
        QByteArray in;
        QByteArray out;
    } cases[] = {
        // A CSI keeps 16 parameters; the separator of a 17th and all after it go.
        {"A\x1b[" + parameters(17) + "mB", "A\x1b[" + parameters(16) + "mB"},
        {"\x1b[" + parameters(40, ":") + "m", "\x1b[" + parameters(16, ":") + "m"},
        {"\x1b[?" + parameters(16) + ";;;;h", "\x1b[?" + parameters(16) + "h"},
        {"\x1b[" + parameters(16) + "m", "\x1b[" + parameters(16) + "m"},
        // Controls run inside a CSI without ending it; NUL and DEL are dropped.
        {QByteArray("\x1b[1;\x00\x7f\x02" "2\nm", 10), "\x1b[1;\x02" "2\nm"},
        // An escape's controls, intermediates and bytes from 0x80 before its '[' still make a CSI.
        {"\x1b\x01 (\x80\xff[" + parameters(20) + "m", "\x01\x1b[" + parameters(16) + "m"},
        {"\x1b\x1b[1m", "\x1b[1m"},
        {"\x1b(0\x1b )B", "\x1b(0\x1b )B"},
        {"\x1b" + QByteArray(20, '!') + "z", "\x1b" + QByteArray(15, '!') + "z"},
        {"\x1b" "D\x1bN", "\x1b" "D\x1bN"},
        // A restored cursor is brought back onto the screen by a CSI of no effect.
        {"\x1b" "8", "\x1b" "8\x1b[0h"},
        {"\x1b#8", "\x1b#8"},
        // An escape inside a CSI ends it for libvterm first.
        {"\x1b[1;2\x1b" "7x", "\x1b[1;2\x18\x1b" "7x"},
        // REP is written out, the CSI ended for libvterm with CAN; one with a leader passes.
        {"ab\x1b[3b", "ab\x1b[3\x18" "bbb"},
        {"\xe6\xbc\xa2\x1b[b", "\xe6\xbc\xa2\x1b[\x18\xe6\xbc\xa2"},
        {"\x1b[9b", "\x1b[9\x18"},
        {"x\x1b[?5b", "x\x1b[?5b"},
        // CAN and SUB end whatever is open.
        {"\x1b[1;2\x18x\x1b]0;t\x1ay\x1b(\x18z", "\x1b[1;2\x18xyz"},
        // Strings arrive whole, with BEL; controls inside run where they come.
        {"\x1b]0;ti\ntle\x1b\\", "\n\x1b]0;title\x07"},
        {QByteArray("\x1b]0;t\x00i\x7ftle\x07", 12), "\x1b]0;title\x07"},
        {"\x1bP$qm\x1b\\", "\x1bP$qm\x07"},
        // An escape, a control and '\' in a string: libvterm gives the string a length of -1.
        {"\x1b]0;x\x1b\n\\after", "\n\x1b]0;x\x07" "after"},
        {"\x1b]0;x\x1b\x07\\", "\x07\x1b]0;x\x07"},
        // Another escape abandons the string and starts its own.
        {"\x1b]0;x\x1b[1m", "\x1b[1m"},
        {"\x1b]0;x\x1b\x1b" "7", "\x1b" "7"},
        // A string over the limit is dropped; the next one is not.
        {longTitle + "\x1b]2;ok\x07", "\x1b]2;ok\x07"},
        // Only complete, valid characters pass; C1 controls print nothing.
        {"a\xc3\xa1\xe6\xbc\xa2\xf0\x9f\x98\x80z", "a\xc3\xa1\xe6\xbc\xa2\xf0\x9f\x98\x80z"},
        {"a\xc2\x85\xc2\x9f" "b\xc2\xa0", "ab\xc2\xa0"},
        {"\xc2\n\x85", fffd + "\n" + fffd},
        {"\xc2\x1b[1m\x85", fffd + "\x1b[1m" + fffd},
        {"\xe6\xbc" "z", fffd + "z"},
        {"\xff\xc0\x80\xed\xa0\x80\xf4\x90\x80\x80", fffd.repeated(10)},
        {QByteArray("\xe6\x00\xbc\x7f\xa2", 5), "\xe6\xbc\xa2"},
    };
    for (const auto &c : cases) {
        for (const bool byteByByte : {false, true}) {
            SCOPED_TRACE(printable(c.in).toStdString() + (byteByByte ? " byte by byte" : ""));
            QList<QByteArray> writes;
            if (byteByByte) {
                for (char b : c.in)
                    writes.append(QByteArray(1, b));
            } else {
                writes.append(c.in);
            }
            EXPECT_EQ(printable(filter(writes).fed), printable(c.out));
        }
    }
}

TEST(TerminalInputFilter, HeldBytesWaitForTheNextWrite)
{
    EXPECT_EQ(filter({"ab\xe6\xbc"}).fed, "ab");
    EXPECT_EQ(filter({"ab\xe6\xbc", "\xa2"}).fed, "ab\xe6\xbc\xa2");
    EXPECT_EQ(filter({"\x1b]0;ti", "tle\x07"}).fed, "\x1b]0;title\x07");
    EXPECT_EQ(filter({"\x1b", "(", "0"}).fed, "\x1b(0");
}

// libvterm's parser state after each write, as the filter reports it.
TEST(TerminalInputFilter, FollowsTheParserState)
{
    const struct {
        QByteArray in;
        int state;
        int parameters;
    } cases[] = {
        {"\x1b[", 1, 0},
        {"\x1b[?", 1, 0},
        {"\x1b[1", 2, 0},
        {"\x1b[1;2:3", 2, 2},
        {"\x1b[" + parameters(30), 2, 15},
        {"\x1b[1;2 ", 3, 2},
        {"\x1b[1;2 m", 0, 2},
        {"\x1b[1\x1b", 0, 1},
        {"\x1b[1\n", 2, 0},
        {"\x1b[1\x18", 0, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(printable(c.in).toStdString());
        TerminalInputFilter f([](const char *, size_t) {}, [](const char *, size_t) {});
        f.write(c.in.constData(), size_t(c.in.size()));
        EXPECT_EQ(f.parserState(), c.state);
        if (c.state == 2 || c.state == 3) {
            EXPECT_EQ(f.parameters(), c.parameters);
        }
    }
}

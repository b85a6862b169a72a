#include <gtest/gtest.h>

#include <QStringList>

#include "Platform/TerminalEmulator.h"

namespace {

TerminalLine lineOf(const TerminalEmulator &t, int line)
{
    TerminalLine out;
    t.readLine(line, out);
    return out;
}

QString screenRow(const TerminalEmulator &t, int row)
{
    return lineOf(t, t.scrollbackSize() + row).text();
}

}

TEST(TerminalEmulator, WideAndAccentedCharactersTakeTheirCells)
{
    TerminalEmulator t(5, 20);
    t.write(QByteArray("a\xc3\xa1\xe6\xbc\xa2z"));
    const TerminalLine line = lineOf(t, 0);
    ASSERT_GE(line.cells.size(), 5u);
    EXPECT_EQ(line.cells[0].ch, U'a');
    EXPECT_EQ(line.cells[1].ch, U'á');
    EXPECT_EQ(line.cells[1].width, 1);
    EXPECT_EQ(line.cells[2].ch, U'漢');
    EXPECT_EQ(line.cells[2].width, 2);
    EXPECT_EQ(line.cells[3].ch, TerminalCell::continuation);
    EXPECT_EQ(line.cells[4].ch, U'z');
    EXPECT_EQ(line.text(), QStringLiteral("aá漢z"));
    EXPECT_EQ(t.cursorColumn(), 5);
}

TEST(TerminalEmulator, CombiningMarksStayWithTheirCharacterAlsoInTheScrollback)
{
    TerminalEmulator t(2, 10);
    t.write(QByteArray("e\xcc\x81x\r\n\r\n\r\n"));
    EXPECT_EQ(t.scrollbackSize(), 2);
    EXPECT_EQ(lineOf(t, 0).text(), QString::fromUtf8("e\xcc\x81x"));
}

TEST(TerminalEmulator, InvalidUtf8DrawsReplacementCharacters)
{
    TerminalEmulator t(3, 20);
    t.write(QByteArray("a\xff\xc3(b"));
    const QString text = screenRow(t, 0);
    EXPECT_TRUE(text.startsWith(QLatin1Char('a')));
    EXPECT_TRUE(text.contains(QChar(0xFFFD))) << text.toStdString();
    EXPECT_TRUE(text.endsWith(QStringLiteral("(b"))) << text.toStdString();
}

TEST(TerminalEmulator, Colours)
{
    const struct {
        const char *sequence;
        uint32_t fg;
        uint32_t bg;
    } cases[] = {
        {"", TerminalCell::defaultColor, TerminalCell::defaultColor},
        // 256-colour cube: 196 is pure red, 21 pure blue.
        {"\x1b[38;5;196;48;5;21m", 0xFF0000, 0x0000FF},
        {"\x1b[38;2;1;2;3m", 0x010203, TerminalCell::defaultColor},
        {"\x1b[48;5;46m", TerminalCell::defaultColor, 0x00FF00},
    };
    for (const auto &c : cases) {
        TerminalEmulator t(3, 10);
        t.write(QByteArray(c.sequence) + "X");
        const TerminalCell cell = lineOf(t, 0).cells[0];
        EXPECT_EQ(cell.ch, U'X');
        EXPECT_EQ(cell.fg, c.fg) << std::hex << cell.fg;
        EXPECT_EQ(cell.bg, c.bg) << std::hex << cell.bg;
    }
}

TEST(TerminalEmulator, TitlesAreReportedAndCapped)
{
    TerminalEmulator t(3, 10);
    QStringList titles;
    t.titleChanged = [&](const QString &title) { titles.append(title); };
    t.write(QByteArray("\x1b]0;uno\x07\x1b]2;dos \xc3\xb1\x1b\\"));
    EXPECT_EQ(titles, (QStringList{QStringLiteral("uno"), QStringLiteral("dos ñ")}));
    // An endless title neither grows without bound nor stops the terminal.
    t.write("\x1b]2;" + QByteArray(1 << 20, 'x') + "\x07" + "after");
    EXPECT_LE(t.title().toUtf8().size(), TerminalEmulator::titleLimitBytes);
    EXPECT_EQ(screenRow(t, 0), QStringLiteral("after"));
}

TEST(TerminalEmulator, BellRings)
{
    TerminalEmulator t(3, 10);
    int rings = 0;
    t.bell = [&] { ++rings; };
    t.write("\a");
    EXPECT_EQ(rings, 1);
}

TEST(TerminalEmulator, ScrollbackKeepsTheLinesThatLeaveTheTopUpToItsLimit)
{
    TerminalEmulator t(4, 20);
    QByteArray text;
    for (int i = 0; i < TerminalEmulator::scrollbackLimit + 50; ++i)
        text += "line " + QByteArray::number(i) + "\r\n";
    t.write(text);
    EXPECT_EQ(t.scrollbackSize(), TerminalEmulator::scrollbackLimit);
    EXPECT_EQ(t.linesPushed(), TerminalEmulator::scrollbackLimit + 50 - 3);
    EXPECT_EQ(lineOf(t, 0).text(), QStringLiteral("line 47"));
    EXPECT_EQ(screenRow(t, 2), QStringLiteral("line 10049"));
    // Compact: trailing blanks are not kept.
    EXPECT_EQ(lineOf(t, 0).cells.size(), 7u);
}

TEST(TerminalEmulator, AlternateScreenLeavesTheScrollbackAndTheMainScreenAlone)
{
    TerminalEmulator t(3, 20);
    t.write("main\r\n");
    t.write("\x1b[?1049h");
    EXPECT_TRUE(t.alternateScreen());
    t.write("a1\r\na2\r\na3\r\na4\r\na5");
    EXPECT_EQ(t.scrollbackSize(), 0);
    t.write("\x1b[?1049l");
    EXPECT_FALSE(t.alternateScreen());
    EXPECT_EQ(screenRow(t, 0), QStringLiteral("main"));
}

TEST(TerminalEmulator, GrowingTakesLinesBackFromTheScrollback)
{
    TerminalEmulator t(2, 10);
    t.write("a\r\nb\r\nc\r\nd");
    EXPECT_EQ(t.scrollbackSize(), 2);
    t.resize(4, 10);
    EXPECT_EQ(t.scrollbackSize(), 0);
    EXPECT_EQ(screenRow(t, 0), QStringLiteral("a"));
    EXPECT_EQ(screenRow(t, 3), QStringLiteral("d"));
    t.resize(1, 5);
    EXPECT_EQ(t.scrollbackSize(), 3);
    EXPECT_EQ(screenRow(t, 0), QStringLiteral("d"));
}

TEST(TerminalEmulator, DamageCoversTheRowsWritten)
{
    TerminalEmulator t(10, 10);
    t.takeDamage();
    t.write("\x1b[5;1Hx");
    const TerminalEmulator::Damage d = t.takeDamage();
    EXPECT_LE(d.first, 4);
    EXPECT_GE(d.last, 4);
    EXPECT_TRUE(t.takeDamage().empty());
}

TEST(TerminalEmulator, KeysAndPastesBecomeBytes)
{
    TerminalEmulator t(3, 10);
    QByteArray sent;
    t.output = [&](const char *data, size_t size) { sent.append(data, qsizetype(size)); };
    const struct {
        std::function<void()> type;
        QByteArray bytes;
    } cases[] = {
        {[&] { t.typeCharacter(U'ñ'); }, "\xc3\xb1"},
        {[&] { t.typeCharacter(U'c', TerminalEmulator::control); }, "\x03"},
        {[&] { t.typeKey(TerminalEmulator::Key::enter); }, "\r"},
        {[&] { t.typeKey(TerminalEmulator::Key::up); }, "\x1b[A"},
        {[&] { t.typeKey(TerminalEmulator::Key::backspace); }, "\x7f"},
        {[&] { t.paste(QStringLiteral("a\nb")); }, "a\rb"},
        // Once the program asks for bracketed pastes.
        {[&] { t.write("\x1b[?2004h"); t.paste(QStringLiteral("x")); }, "\x1b[200~x\x1b[201~"},
    };
    for (const auto &c : cases) {
        sent.clear();
        c.type();
        EXPECT_EQ(sent, c.bytes);
    }
}

// Status-string requests: libvterm answers the settings it knows; an unknown one (which once
// crashed a checking printf inside libvterm) gets the "not valid" answer; an abandoned string
// gets none. Each is also fed a byte at a time, and the text after it still prints.
TEST(TerminalEmulator, StatusStringRequestsAreAnsweredAndNeverBreakTheScreen)
{
    const QByteArray notValid("\x1bP0$r\x1b\\");
    const struct {
        QByteArray sequence;
        QByteArray answerStart; // empty: no answer at all
    } cases[] = {
        {"\x1bP$qm\x1b\\", "\x1bP1$r"},
        {"\x1bP$q\"q\x07", "\x1bP1$r"},
        {"\x1bP$q q\x1b\\", "\x1bP1$r"},
        {"\x1bP$qx\x07", notValid},
        {"\x1bP$q\x1b\\", notValid},
        {"\x1bP$qmmmmmmmm\x1b\\", notValid},
        {QByteArray("\x1bP\x00$\x01q\x7fx\x07", 9), notValid},
        {"\x1bP$qx\x18", ""},
        {"\x1bP$qx\x1b\x1b[0m", ""},
        {"\x1bP$qx\x1bP$qz\x1b\\", notValid},
        {"\x1bPabc\x1b\\", ""},
    };
    for (const auto &c : cases) {
        for (const bool byteByByte : {false, true}) {
            SCOPED_TRACE(c.sequence.toPercentEncoding().toStdString() + (byteByByte ? " byte by byte" : ""));
            TerminalEmulator t(3, 20);
            QByteArray answer;
            t.output = [&](const char *data, size_t size) { answer.append(data, qsizetype(size)); };
            const QByteArray all = c.sequence + "ok";
            if (byteByByte) {
                for (char b : all)
                    t.write(&b, 1);
            } else {
                t.write(all);
            }
            if (c.answerStart.isEmpty()) {
                EXPECT_TRUE(answer.isEmpty());
            } else {
                EXPECT_TRUE(answer.startsWith(c.answerStart) && answer.endsWith("\x1b\\")) << answer.toPercentEncoding().toStdString();
            }
            if (c.answerStart == notValid) {
                EXPECT_EQ(answer, notValid);
            }
            EXPECT_EQ(screenRow(t, 0), QStringLiteral("ok"));
        }
    }
}

// A C1 control written as a UTF-8 character prints nothing; libvterm would move the cursor left
// of the first column and a tab stop set there wrote outside its array. Other characters of the
// same lead byte still print.
TEST(TerminalEmulator, C1ControlsWrittenAsCharactersPrintNothing)
{
    const struct {
        QByteArray bytes;
        QString row;
        int column;
    } cases[] = {
        {"\xc2\x95\x1bH\tok", "        ok", 10},
        {"a\xc2\x80\xc2\x9f" "b", "ab", 2},
        {"\xc2\xa0\xc2\xbf", QStringLiteral("\u00a0\u00bf"), 2},
        {"\xc2\x1b[1m" "c", "c", 1},
    };
    for (const auto &c : cases) {
        for (const bool byteByByte : {false, true}) {
            SCOPED_TRACE(c.bytes.toPercentEncoding().toStdString() + (byteByByte ? " byte by byte" : ""));
            TerminalEmulator t(3, 20);
            if (byteByByte) {
                for (char b : c.bytes)
                    t.write(&b, 1);
            } else {
                t.write(c.bytes);
            }
            EXPECT_EQ(screenRow(t, 0), c.row);
            EXPECT_EQ(t.cursorColumn(), c.column);
        }
    }
}

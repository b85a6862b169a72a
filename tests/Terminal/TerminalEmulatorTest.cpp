#include <gtest/gtest.h>

#include <QStringList>

#include <functional>
#include <string_view>
#include <vector>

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
    // A title in several reads and with a control inside arrives whole; the control runs.
    t.write("\x1b]2;tr");
    t.write("\r\nes\x07");
    EXPECT_EQ(t.title(), QStringLiteral("tres"));
    EXPECT_EQ(t.cursorRow(), 1);
    // A title longer than the limit is dropped, up to 8 MB (libvterm copied it onto the stack);
    // the terminal goes on.
    for (const int size : {TerminalEmulator::titleLimitBytes + 1, 1 << 20, 8 << 20}) {
        t.write("\x1b]2;" + QByteArray(size, 'x') + "\x07" + "\x1b[Hafter");
        EXPECT_EQ(t.title(), QStringLiteral("tres"));
        EXPECT_EQ(screenRow(t, 0), QStringLiteral("after"));
    }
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

// Scrolls, insertions and deletions move whole cells: a wide character with its right half, a
// character with its combining marks; only lines leaving the top of the main screen reach the
// scrollback (also by a region or a deletion that starts at the top, as libvterm hands them over).
TEST(TerminalEmulator, EditsOfTheScreenMoveWholeCells)
{
    const struct {
        const char *what;
        int rows, columns;
        const char *input;
        QStringList screen;
        QStringList scrollback;
    } cases[] = {
        {"a region below the top", 4, 10, "1\r\n2\r\n3\r\n4\x1b[2;3r\x1b[3;1H\n\n", {"1", "", "", "4"}, {}},
        {"a region at the top", 3, 10, "a\r\nb\r\nc\x1b[1;2r\x1b[2;1H\n", {"b", "", "c"}, {"a"}},
        {"a line deleted at the top", 3, 10, "a\r\nb\r\nc\x1b[1;1H\x1b[M", {"b", "c", ""}, {"a"}},
        {"a line inserted", 3, 10, "a\r\nb\r\nc\x1b[1;1H\x1b[L", {"", "a", "b"}, {}},
        {"scrolled up by two", 3, 10, "a\r\nb\r\nc\x1b[2S", {"c", "", ""}, {"a", "b"}},
        {"scrolled past the screen", 3, 10, "a\r\nb\r\nc\x1b[5S", {"", "", ""}, {}},
        {"a character deleted", 1, 10, "a\xe4\xb8\xad" "e\xcc\x81z\x1b[1;1H\x1b[P", {"\xe4\xb8\xad" "e\xcc\x81z"}, {}},
        {"characters inserted", 1, 10, "a\xe4\xb8\xad" "e\xcc\x81\x1b[1;2H\x1b[2@", {"a  \xe4\xb8\xad" "e\xcc\x81"}, {}},
        {"within left and right margins", 2, 8, "abcdefgh\x1b[2;1HABCDEFGH\x1b[?69h\x1b[3;5s\x1b[1;2r\x1b[2;3H\n",
         {"abCDEfgh", "AB   FGH"}, {}},
        {"a selective erase", 1, 10, "\x1b[1\"qAB\x1b[0\"qCD\x1b[?2K", {"AB"}, {}},
        {"a line made double width", 1, 10, "abcdefghi\x1b#6", {"abcde"}, {}},
    };
    for (const auto &c : cases) {
        TerminalEmulator t(c.rows, c.columns);
        t.write(c.input);
        QStringList screen, scrollback;
        for (int row = 0; row < t.rows(); ++row)
            screen.append(screenRow(t, row));
        for (int line = 0; line < t.scrollbackSize(); ++line)
            scrollback.append(lineOf(t, line).text());
        EXPECT_EQ(screen, c.screen) << c.what << ": " << screen.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(scrollback, c.scrollback) << c.what << ": " << scrollback.join(QLatin1Char('|')).toStdString();
    }
}

// Screen-wide reverse video is the view's to apply: a cell keeps its own, on the screen and in
// the scrollback, so that the view reverses it once.
TEST(TerminalEmulator, ScreenWideReverseVideoLeavesEachCellItsOwn)
{
    TerminalEmulator t(2, 10);
    t.write("\x1b[?5hx\x1b[7my\x1b[0m\r\nx\x1b[7my\x1b[0m\r\n");
    EXPECT_TRUE(t.reverseVideo());
    ASSERT_EQ(t.scrollbackSize(), 1);
    EXPECT_EQ(lineOf(t, 0).cells.size(), 2u) << "the blanks after the line are not kept";
    for (const TerminalLine &line : {lineOf(t, 0), lineOf(t, 1)}) {
        ASSERT_GE(line.cells.size(), 2u);
        EXPECT_FALSE(line.cells[0].attrs & TerminalCell::reverse);
        EXPECT_TRUE(line.cells[1].attrs & TerminalCell::reverse);
    }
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

TEST(TerminalEmulator, ShrinkingDamagesOnlyRowsTheScreenStillHas)
{
    TerminalEmulator t(10, 10);
    t.write("\x1b[10;1Hbottom");
    t.resize(3, 10);
    const TerminalEmulator::Damage d = t.takeDamage();
    EXPECT_EQ(d.first, 0);
    EXPECT_EQ(d.last, 2);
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

TEST(TerminalEmulator, APasteLosesItsControlsAndCannotEndItsBracket)
{
    using namespace std::literals;
    const struct {
        std::u16string_view pasted;
        QByteArray shellReads; // between the brackets
    } cases[] = {
        {u"echo uno\x1b[201~\ntouch x\n"sv, "echo uno[201~\rtouch x\r"},
        {u"echo uno\u009b201~\ntouch x"sv, "echo uno201~\rtouch x"}, // C1 CSI
        {u"sleep 9\x03\x04rm"sv, "sleep 9rm"},                        // ^C, ^D
        {u"a\0b"sv, "ab"},                                            // NUL
        {u"\x1b"sv, ""},                                              // a lone ESC
        {u"a\x7f\x08\x07\x1a\x1c" u"b"sv, "ab"},                      // DEL, BS, BEL, SUB, FS
        {u"\u0085\u0080\u009f"sv, ""},                                // other C1 controls
        {u"ñ\u00a0€\U0001F600"sv, "\xc3\xb1\xc2\xa0\xe2\x82\xac\xf0\x9f\x98\x80"}, // 0xC2 starts more than C1
        {u"a\tb"sv, "a\tb"},
        {u"1\r\n2\n3\r4\n\n5\r\r6"sv, "1\r2\r3\r4\r\r5\r\r6"},
        {u"1\r\x1b\n2"sv, "1\r2"}, // a break with a control inside is still one break
    };
    for (bool bracketed : {false, true}) {
        TerminalEmulator t(3, 10);
        if (bracketed)
            t.write("\x1b[?2004h");
        QByteArray sent;
        t.output = [&](const char *data, size_t size) { sent.append(data, qsizetype(size)); };
        for (const auto &c : cases) {
            sent.clear();
            const QString pasted = QString::fromUtf16(c.pasted.data(), qsizetype(c.pasted.size()));
            t.paste(pasted);
            EXPECT_EQ(sent, bracketed ? "\x1b[200~" + c.shellReads + "\x1b[201~" : c.shellReads)
                << "bracketed " << bracketed << ": " << pasted.toStdString();
        }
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
        // A lead byte cut by an escape is one replacement character.
        {"\xc2\x1b[1m" "c", QStringLiteral("\ufffdc"), 2},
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

// Output that broke libvterm 0.1.4 (segfaults, writes outside its arrays, a cursor off the
// screen), each as steps of bytes written and resizes; the terminal then still resets and prints.
TEST(TerminalEmulator, HostileOutputLeavesAWorkingTerminal)
{
    struct Step {
        QByteArray bytes;
        int rows = 0;
        int columns = 0;
    };
    auto params = [](int count, const QByteArray &separator) {
        QByteArray out;
        for (int i = 0; i < count; ++i)
            out += (i ? separator : QByteArray()) + "1";
        return out;
    };
    const struct {
        const char *name;
        std::vector<Step> steps;
    } cases[] = {
        {"17 parameters", {{"A\x1b[" + params(17, ";") + "mB\n"}}},
        {"parameters split by colons", {{"\x1b[" + params(200, ":") + "m"}}},
        {"NUL and controls inside the CSI", {{"\x1b[" + params(30, QByteArray("\x00;", 2)) + "\x01m"}}},
        {"controls before the escape's bracket", {{"\x1b\x0e\x01[" + params(40, ";") + "m"}}},
        {"intermediates before the escape's bracket", {{"\x1b (#[" + params(40, ";") + "m"}}},
        {"high bytes before the escape's bracket", {{"\x1b\x80\xc2\xff[" + params(40, ";") + "m"}}},
        {"a CSI over two reads", {{"\x1b[" + params(10, ";")}, {";" + params(30, ";") + "H"}}},
        {"escape, control and backslash ending a title", {{"\x1b]0;"}, {"\x1b"}, {"\n\\"}}},
        {"C1 control split by a line feed", {{"\xc2\n\x85\x1bH\t\x1b[3g\t"}}},
        {"C1 control split by an escape", {{"\xc2\x1b[1m\x9b\x1bH\t"}}},
        {"unknown status request", {{"\x1bP$qzz\x1b\\"}}},
        {"wide character on one column", {{"", 3, 1}, {"\xe6\xbc\xa2\xf0\x9f\x98\x80"}}},
        {"scroll region below a shrunk screen", {{"", 35, 40}, {"\x1b[5r"}, {"", 3, 28}, {"\n\n\n\n\x0c\x1b" "D"}}},
        {"REP with nothing printed yet", {{"\x1b[b"}}},
        {"REP after a combining mark alone", {{"\xcc\x81\x1b[5b"}}},
        {"REP of a wide character at the right edge", {{"x" + QByteArray("\xe6\xbc\xa2").repeated(19) + "\x1b[1b"}}},
        {"wide character taken back onto a narrower screen",
         {{"", 3, 40}, {QByteArray(38, 'a') + "\xe6\xbc\xa2\r\n\n\n\n"}, {"", 3, 39}, {"", 6, 39}}},
        {"cursor restored by a mode on a shrunk screen", {{"\x1b[10;30H\x1b[?1048h"}, {"", 2, 40}, {"\x1b[?1048l"}}},
        {"cursor restored on a shrunk screen", {{"\x1b[10;5H\x1b" "7"}, {"", 3, 40}, {"\x1b" "8\x1b#6x"}}},
        {"cursor on a row pushed off by shrinking", {{"", 35, 40}, {"\x1b[30;1Hx\x1b[5;1H"}, {"", 3, 28}, {"\x1bM\x1b[Lx"}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TerminalEmulator t(10, 40);
        for (const Step &step : c.steps) {
            if (step.rows > 0)
                t.resize(step.rows, step.columns);
            t.write(step.bytes);
            ASSERT_GE(t.cursorRow(), 0);
            ASSERT_LT(t.cursorRow(), t.rows());
            ASSERT_GE(t.cursorColumn(), 0);
            ASSERT_LE(t.cursorColumn(), t.columns());
        }
        t.write("\x18\x1b" "c" "ok");
        EXPECT_EQ(screenRow(t, 0), QStringLiteral("ok"));
        EXPECT_EQ(t.cursorColumn(), std::min(2, t.columns() - 1));
    }
}

// A CSI keeps its first 16 parameters: the 16th still counts, the 17th is dropped.
TEST(TerminalEmulator, ParametersPastTheSixteenthAreDropped)
{
    TerminalEmulator t(3, 10);
    t.write("\x1b[0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;31;1mX");
    const TerminalCell cell = lineOf(t, 0).cells[0];
    EXPECT_EQ(cell.ch, U'X');
    EXPECT_NE(cell.fg, TerminalCell::defaultColor);
    EXPECT_FALSE(cell.attrs & TerminalCell::bold);
}

TEST(TerminalEmulator, ShrinkingResetsTheScrollRegionAndKeepsTheCursor)
{
    TerminalEmulator t(10, 20);
    t.write("\x1b[2;8r\x1b[4;6H");
    t.resize(6, 20);
    EXPECT_EQ(t.cursorRow(), 3);
    EXPECT_EQ(t.cursorColumn(), 5);
    // The whole screen scrolls again: the top row goes to the scrollback.
    t.write("top\x1b[6;1H\n");
    EXPECT_EQ(t.scrollbackSize(), 1);
}

// What a program reads for the mouse and the wheel, for each mode it can ask for. The actions
// happen on row 2, column 4 (0-based), then one to the right.
TEST(TerminalEmulator, MouseAndWheelBytesFollowTheProgramsMode)
{
    enum class Action { leftClick, rightClick, leftDrag, moveWithoutButton, wheelUp, wheelDown, ctrlClick };
    using Button = TerminalEmulator::MouseButton;
    const struct {
        const char *mode;
        Action action;
        QByteArray bytes;
        bool wheelTaken = true;
    } cases[] = {
        // No mouse asked for: nothing; the wheel scrolls the view, or is arrow keys on the
        // alternate screen (in the cursor-key mode the program chose).
        {"", Action::leftClick, ""},
        {"", Action::wheelUp, "", false},
        {"\x1b[?1049h", Action::wheelUp, "\x1b[A\x1b[A\x1b[A"},
        {"\x1b[?1049h", Action::wheelDown, "\x1b[B\x1b[B\x1b[B"},
        {"\x1b[?1049h\x1b[?1h", Action::wheelDown, "\x1bOB\x1bOB\x1bOB"},
        {"\x1b[?1049h", Action::leftClick, ""},
        // Clicks (1000), in the original encoding: button + 32, column + 33, row + 33.
        {"\x1b[?1000h", Action::leftClick, "\x1b[M %#\x1b[M#%#"},
        {"\x1b[?1000h", Action::rightClick, "\x1b[M\"%#\x1b[M#%#"},
        {"\x1b[?1000h", Action::ctrlClick, "\x1b[M0%#\x1b[M3%#"},
        {"\x1b[?1000h", Action::wheelUp, "\x1b[M`%#"},
        {"\x1b[?1000h", Action::wheelDown, "\x1b[Ma%#"},
        {"\x1b[?1000h", Action::leftDrag, "\x1b[M %#\x1b[M#&#"},
        {"\x1b[?1000h\x1b[?1049h", Action::wheelUp, "\x1b[M`%#"},
        // SGR encoding (1006): releases keep their button.
        {"\x1b[?1000h\x1b[?1006h", Action::leftClick, "\x1b[<0;5;3M\x1b[<0;5;3m"},
        {"\x1b[?1000h\x1b[?1006h", Action::wheelDown, "\x1b[<65;5;3M"},
        // Drags (1002) and every motion (1003).
        {"\x1b[?1002h\x1b[?1006h", Action::leftDrag, "\x1b[<0;5;3M\x1b[<32;6;3M\x1b[<0;6;3m"},
        {"\x1b[?1002h\x1b[?1006h", Action::moveWithoutButton, ""},
        {"\x1b[?1003h\x1b[?1006h", Action::moveWithoutButton, "\x1b[<35;6;3M"},
        // urxvt (1015) and UTF-8 (1005) encodings.
        {"\x1b[?1000h\x1b[?1015h", Action::leftClick, "\x1b[0;5;3M\x1b[3;5;3M"},
        {"\x1b[?1000h\x1b[?1005h", Action::leftClick, "\x1b[M %#\x1b[M#%#"},
        // Turned off again.
        {"\x1b[?1000h\x1b[?1000l", Action::leftClick, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QByteArray(c.mode).toPercentEncoding().toStdString() + " action " + std::to_string(int(c.action)));
        TerminalEmulator t(10, 40);
        t.write(c.mode);
        QByteArray sent;
        t.output = [&](const char *data, size_t size) { sent.append(data, qsizetype(size)); };
        bool wheelTaken = true;
        switch (c.action) {
        case Action::leftClick:
            t.mouseButton(Button::left, true, 2, 4);
            t.mouseButton(Button::left, false, 2, 4);
            break;
        case Action::rightClick:
            t.mouseButton(Button::right, true, 2, 4);
            t.mouseButton(Button::right, false, 2, 4);
            break;
        case Action::ctrlClick:
            t.mouseButton(Button::left, true, 2, 4, TerminalEmulator::control);
            t.mouseButton(Button::left, false, 2, 4, TerminalEmulator::control);
            break;
        case Action::leftDrag:
            t.mouseButton(Button::left, true, 2, 4);
            t.mouseMove(2, 5);
            t.mouseButton(Button::left, false, 2, 5);
            break;
        case Action::moveWithoutButton:
            t.mouseMove(2, 5);
            break;
        case Action::wheelUp:
        case Action::wheelDown:
            wheelTaken = t.wheel(c.action == Action::wheelUp ? 1 : -1, 2, 4, 0, 3);
            break;
        }
        EXPECT_EQ(sent.toPercentEncoding(), c.bytes.toPercentEncoding());
        EXPECT_EQ(wheelTaken, c.wheelTaken);
    }
}

// Clicks outside the screen are reported on its nearest cell.
TEST(TerminalEmulator, MouseOutsideTheScreenIsClamped)
{
    TerminalEmulator t(5, 10);
    t.write("\x1b[?1000h\x1b[?1006h");
    QByteArray sent;
    t.output = [&](const char *data, size_t size) { sent.append(data, qsizetype(size)); };
    t.mouseButton(TerminalEmulator::MouseButton::left, true, 50, -3);
    EXPECT_EQ(sent, "\x1b[<0;1;5M");
}

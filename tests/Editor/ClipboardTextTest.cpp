// The editor's own copy on the clipboard: pieces of the text shared, not copied; what other
// programs read ("text/plain" as UTF-8, lone surrogates as U+FFFD, pairs split between pieces
// whole); and the hand-over to paste: our own copy goes back in as its pieces, exactly as copied,
// and anything another owner put there is read as text, as before. On an X server of their own:
// other programs read a long copy exactly, a slice at a time.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <algorithm>
#include <optional>

#include "CodeViewFixture.h"
#include "Editor/ClipboardText.h"
#include "Editor/DocumentJob.h"
#include "Text/TextSnapshot.h"
#include "Text/TextStorage.h"
#include "support/EventLoop.h"
#include "support/LongJobs.h"
#include "support/OwnXServer.h"
#include "support/TextPieces.h"

namespace {

QString joinedText(const QString &text, const std::vector<TextRange> &ranges)
{
    QStringList parts;
    for (const TextRange &r : ranges)
        parts << text.mid(r.location, r.length);
    return parts.join(QLatin1Char('\n'));
}

const ClipboardText *ownCopy()
{
    return qobject_cast<const ClipboardText *>(QGuiApplication::clipboard()->mimeData());
}

TEST(ClipboardText, OtherProgramsReadUTF8AndTheEditorTheUnitsAsCopied)
{
    const QString pair = QStringLiteral("😀");
    const QString high = pair.left(1), low = pair.mid(1);
    const QString longRun(300, QLatin1Char('x')); // past the first block the surrogate search reads
    const struct Case {
        const char *what;
        QString text;
        int pieces;
        std::vector<TextRange> ranges;
        QByteArray utf8;
    } cases[] = {
        {"one range", QStringLiteral("año nuevo"), 2, {TextRange(1, 5)}, "\xC3\xB1o nu"},
        {"ranges joined by line feeds", QStringLiteral("abc def ghi"), 2, {TextRange(0, 3), TextRange(4, 3), TextRange(8, 3)},
         "abc\ndef\nghi"},
        {"ranges that touch", QStringLiteral("abcd"), 3, {TextRange(0, 2), TextRange(2, 2)}, "ab\ncd"},
        {"a pair split between pieces", QStringLiteral("x") + pair + QStringLiteral("y"), 2, {TextRange(0, 4)},
         "x\xF0\x9F\x98\x80y"},
        {"a lone high surrogate at the end", QStringLiteral("ab") + high, 2, {TextRange(0, 3)}, "ab\xEF\xBF\xBD"},
        {"a lone low surrogate", QStringLiteral("a") + low + QStringLiteral("b"), 2, {TextRange(0, 3)}, "a\xEF\xBF\xBD" "b"},
        {"a lone low surrogate far into a piece", longRun + low + longRun, 1000, {TextRange(0, 601)},
         longRun.toLatin1() + "\xEF\xBF\xBD" + longRun.toLatin1()},
        {"a high surrogate before a piece that starts plain", QStringLiteral("a") + high + longRun, 2, {TextRange(0, 302)},
         "a\xEF\xBF\xBD" + longRun.toLatin1()},
        {"a pair cut by two ranges", QStringLiteral("a") + pair + QStringLiteral("b"), 2, {TextRange(0, 2), TextRange(2, 2)},
         "a\xEF\xBF\xBD\n\xEF\xBF\xBD" "b"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const ClipboardText copied(ClipboardText::joined(TestSupport::inPieces(c.text, {c.pieces}), c.ranges));
        EXPECT_EQ(copied.units().toString(), joinedText(c.text, c.ranges));
        EXPECT_TRUE(copied.hasText());
        EXPECT_EQ(copied.formats(), QStringList{QStringLiteral("text/plain")});
        EXPECT_EQ(copied.data(QStringLiteral("text/plain")), c.utf8);
        EXPECT_EQ(copied.text(), joinedText(c.text, c.ranges));
        EXPECT_FALSE(copied.hasHtml());
    }
}

TEST(ClipboardText, ACopyOfOneRangeSharesThePiecesItCameFrom)
{
    const QString text = QStringLiteral("as loaded");
    const ClipboardText whole(ClipboardText::joined(TextSnapshot(text), {TextRange(0, text.size())}));
    EXPECT_EQ(whole.text().constData(), text.constData());
    qint64 start = 0;
    TextSnapshot::Window window;
    const ClipboardText part(ClipboardText::joined(TextSnapshot(text), {TextRange(3, 4)}));
    EXPECT_EQ(part.units().pieceAt(0, &start, window).utf16(), QStringView(text).utf16() + 3);
}

class ClipboardHandOver : public ::testing::Test
{
protected:
    CodeTest::PreferencesGuard guard;
    const TestSupport::JobsOnWorkers jobs; // every copy is a long one here
    void SetUp() override { QGuiApplication::clipboard()->setText(QStringLiteral("before")); }
};

TEST_F(ClipboardHandOver, OurOwnCopyIsPastedAsItsPieces)
{
    const QString low = QStringLiteral("😀").mid(1);
    CodeTest::CodeView from(QStringLiteral("«uno\ndos") + low + QStringLiteral("»\ntres"));
    from.doc->storage().replace(TextRange(2, 0), QStringLiteral("-")); // in pieces now
    from.view->setSelectedRange(TextRange(0, 10));
    from.view->copy();
    ASSERT_NE(ownCopy(), nullptr);

    CodeTest::CodeView to(QStringLiteral("a«b»c"));
    to.view->paste();
    EXPECT_EQ(to.text(), QStringLiteral("aun-o\ndos") + low + QStringLiteral("\nc"));
    EXPECT_EQ(to.view->selectedRange(), TextRange(11, 0));
    EXPECT_EQ(to.undoName(), QStringLiteral("Pegar"));
    // The pasted units are the copied document's own, not a copy of them.
    qint64 start = 0;
    TextSnapshot::Window window;
    EXPECT_EQ(to.doc->storage().content().pieceAt(4, &start, window).utf16(),
              from.doc->storage().content().pieceAt(3, &start, window).utf16());

    to.doc->undoManager().undo();
    EXPECT_EQ(to.text(), QStringLiteral("abc"));
    to.doc->undoManager().redo();
    EXPECT_EQ(to.text(), QStringLiteral("aun-o\ndos") + low + QStringLiteral("\nc"));
}

TEST_F(ClipboardHandOver, WhatAnotherOwnerPutThereIsPastedAsText)
{
    CodeTest::CodeView from(QStringLiteral("«copiado»"));
    from.view->copy();
    ASSERT_NE(ownCopy(), nullptr);
    // Another program, or another part of this one, takes the clipboard.
    auto *foreign = new QMimeData;
    foreign->setData(QStringLiteral("text/plain"), QByteArray("de otro\r\nprograma\r"));
    QGuiApplication::clipboard()->setMimeData(foreign);
    EXPECT_EQ(ownCopy(), nullptr);

    CodeTest::CodeView to(QStringLiteral("|"));
    to.view->paste();
    EXPECT_EQ(to.text(), QStringLiteral("de otro\nprograma\n"));
}

TEST_F(ClipboardHandOver, LineBreaksAndSeveralCaretsAsForAnyText)
{
    // A carriage return put in by a program, not typed, becomes a line feed as in any paste.
    CodeTest::CodeView from(QStringLiteral("«uno\ndos»"));
    from.doc->storage().replace(TextRange(3, 1), QStringLiteral("\r\n"));
    from.view->selectAll();
    from.view->copy();
    ASSERT_NE(ownCopy(), nullptr);
    CodeTest::CodeView one(QStringLiteral("|"));
    one.view->paste();
    EXPECT_EQ(one.text(), QStringLiteral("uno\ndos"));

    // Two lines at two carets: one line each.
    from.doc->storage().replace(TextRange(3, 2), QStringLiteral("\n"));
    from.view->selectAll();
    from.view->copy();
    CodeTest::CodeView two(QStringLiteral("a|\nb|"));
    two.view->paste();
    EXPECT_EQ(two.text(), QStringLiteral("auno\nbdos"));
}

TEST_F(ClipboardHandOver, ACopyOutlivesItsDocument)
{
    auto from = std::make_unique<CodeTest::CodeView>(QStringLiteral("«que queda»"));
    from->doc->storage().replace(TextRange(3, 0), QStringLiteral(" "));
    from->view->selectAll();
    from->view->copy();
    from.reset();
    ASSERT_NE(ownCopy(), nullptr);
    CodeTest::CodeView to(QStringLiteral("|"));
    to.view->paste();
    EXPECT_EQ(to.text(), QStringLiteral("que  queda"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("que  queda"));
}

TEST_F(ClipboardHandOver, SeveralSelectionsAreJoinedOnAWorkerFromTheTextTheCopySaw)
{
    CodeTest::CodeView v(QStringLiteral("«one» two «three»"));
    v.doc->storage().replace(TextRange(4, 0), QStringLiteral(" ")); // in pieces now
    v.view->copy();
    EXPECT_EQ(v.doc->status(), QStringLiteral("Copiando…"));
    EXPECT_TRUE(v.doc->canStopStatus());
    // What is typed meanwhile changes nothing of what was copied.
    v.doc->storage().replace(TextRange(0, 3), QStringLiteral("ONE"));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !v.doc->statusBusy(); }));
    EXPECT_NE(ownCopy(), nullptr);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("one\nthree"));
    EXPECT_EQ(v.doc->status(), std::nullopt);

    // Stopped, the clipboard keeps what it had.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    v.view->setSelectedRanges({TextRange(0, 3), TextRange(11, 5)});
    v.view->copy();
    ASSERT_TRUE(v.doc->canStopStatus());
    v.doc->stopStatus();
    TestSupport::settle(200);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
}

TEST_F(ClipboardHandOver, AShortCopyIsAStringOfItsOwn)
{
    DocumentJob::backgroundUnits = 100;
    CodeTest::CodeView v(QStringLiteral("«short»"));
    v.view->copy();
    EXPECT_EQ(ownCopy(), nullptr);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("short"));
}

TEST(ClipboardServed, OtherProgramsReadALongCopyExactly)
{
    TestSupport::runDisabledTestOnOwnXServer("ClipboardOnTheServer.DISABLED_*");
}

// Runs only inside the test above (DISABLED_ keeps it out of ordinary runs).
TEST(ClipboardOnTheServer, DISABLED_ReadersGetTheTextInEveryTarget)
{
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    const QString xclip = QStandardPaths::findExecutable(QStringLiteral("xclip"));
    ASSERT_FALSE(xclip.isEmpty()) << "xclip is missing (deps/debian-packages.txt)";
    // Small properties, so the long copy goes in many increments whose ends fall inside
    // characters of two, three and four bytes, and the short one in one property.
    X11Selections::propertyLimit = 4099;

    const QString pair = QStringLiteral("😀");
    QString line;
    for (int i = 0; i < 7; ++i)
        line += QStringLiteral("línea %1 ").arg(i) + pair + QStringLiteral(" €;\n");
    QString longText;
    while (longText.size() < 200000)
        longText += line + (longText.size() % 3 == 0 ? pair.mid(1) : QString());
    longText += pair.left(1); // a lone high surrogate at the very end

    // Each copy read by one program per target, all at once; the bytes expected are the ones
    // the whole text converted at once gives.
    const auto readAll = [&](const QString &text, const char *what) {
        SCOPED_TRACE(what);
        auto *copied = new ClipboardText(TestSupport::inPieces(text, {1000, 333}));
        const QByteArray utf8 = copied->data(QStringLiteral("text/plain"));
        const QByteArray latin1 = QString::fromUtf8(utf8).toLatin1();
        QGuiApplication::clipboard()->setMimeData(copied);
        const struct {
            QStringList target;
            QByteArray expected;
        } readers[] = {
            {{}, utf8},
            {{"-t", "UTF8_STRING"}, utf8},
            {{"-t", "text/plain"}, utf8},
            {{"-t", "STRING"}, latin1},
            {{"-t", "TEXT"}, latin1},
        };
        std::vector<std::unique_ptr<QProcess>> running;
        for (const auto &r : readers) {
            running.push_back(std::make_unique<QProcess>());
            running.back()->start(xclip, QStringList{"-o", "-selection", "clipboard"} + r.target);
        }
        ASSERT_TRUE(TestSupport::waitUntil([&] {
            return std::all_of(running.begin(), running.end(), [](const auto &p) { return p->state() == QProcess::NotRunning; });
        }, 120000));
        for (size_t i = 0; i < running.size(); ++i) {
            SCOPED_TRACE(readers[i].target.join(' ').toStdString());
            EXPECT_EQ(running[i]->exitCode(), 0) << running[i]->readAllStandardError().toStdString();
            const QByteArray printed = running[i]->readAllStandardOutput();
            EXPECT_EQ(printed.size(), readers[i].expected.size());
            EXPECT_TRUE(printed == readers[i].expected);
        }
    };
    readAll(longText, "a long copy");
    // A reader killed halfway through a transfer leaves nothing that stops the next one.
    {
        QString longer;
        while (longer.size() < 20 * longText.size())
            longer += longText;
        QGuiApplication::clipboard()->setMimeData(new ClipboardText(TestSupport::inPieces(longer, {1000, 333})));
        QProcess killed;
        killed.start(xclip, {"-o", "-selection", "clipboard"});
        ASSERT_TRUE(killed.waitForStarted());
        TestSupport::settle(300);
        killed.kill();
        killed.waitForFinished();
    }
    readAll(longText, "a long copy after a reader was killed halfway");
    // A later copy replaces it for the next reader.
    readAll(QStringLiteral("después: año ") + pair, "a short copy after it");
    // Under the display's own limits, a copy that one request could carry but that is longer
    // than an increment goes in increments too.
    X11Selections::propertyLimit = 0;
    QString medium;
    while (medium.size() < 1200000)
        medium += longText;
    readAll(medium, "a copy of a few increments under the display's limits");
    // A copy of another kind is Qt's to serve, as before.
    QGuiApplication::clipboard()->setText(QStringLiteral("de Qt"));
    QProcess plain;
    plain.start(xclip, {"-o", "-selection", "clipboard"});
    ASSERT_TRUE(TestSupport::waitUntil([&] { return plain.state() == QProcess::NotRunning; }));
    EXPECT_EQ(plain.readAllStandardOutput(), QByteArray("de Qt"));
    X11Selections::propertyLimit = 0;
}

TEST(PrimarySelectionServed, SelectingOffersItAndTheMiddleButtonPastesIt)
{
    TestSupport::runDisabledTestOnOwnXServer("PrimaryOnTheServer.DISABLED_SelectionsAreOfferedAndPastedWithTheMiddleButton");
}

TEST(PrimarySelectionServed, ALongOneNeverKeepsAReplacedTextAlive)
{
    TestSupport::runDisabledTestOnOwnXServer("PrimaryOnTheServer.DISABLED_TheSelectionOfferedNeverKeepsAReplacedTextAlive");
}

// Runs only inside the first test above: what is selected with the keyboard or the mouse is the
// primary selection other programs read; the middle button pastes it where it clicks.
TEST(PrimaryOnTheServer, DISABLED_SelectionsAreOfferedAndPastedWithTheMiddleButton)
{
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    ASSERT_TRUE(QGuiApplication::clipboard()->supportsSelection());
    const QString xclip = QStandardPaths::findExecutable(QStringLiteral("xclip"));
    ASSERT_FALSE(xclip.isEmpty()) << "xclip is missing (deps/debian-packages.txt)";
    const auto primary = [&] {
        QProcess read;
        read.start(xclip, {"-o", "-selection", "primary"});
        EXPECT_TRUE(TestSupport::waitUntil([&] { return read.state() == QProcess::NotRunning; }));
        return QString::fromUtf8(read.readAllStandardOutput());
    };
    CodeTest::CodeView v(QStringLiteral("|uno dos tres\ncuatro"));
    v.view->show();
    v.view->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(v.view.get(), 20000));
    v.view->setFocus();
    TestSupport::flushEvents();

    // Keyboard: Shift+Right three times.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(v.view.get(), Qt::Key_Right, Qt::ShiftModifier);
    TestSupport::flushEvents();
    EXPECT_EQ(primary(), QStringLiteral("uno"));

    // Mouse: a double click on "tres"; a caret alone afterwards leaves it as it was.
    const auto pointOf = [&](qint64 offset) {
        const std::optional<QRectF> caret = v.view->caretRect(offset);
        EXPECT_TRUE(caret.has_value());
        return caret ? caret->center().toPoint() + QPoint(2, 0) : QPoint();
    };
    QTest::mouseDClick(v.view->viewport(), Qt::LeftButton, {}, pointOf(9));
    TestSupport::flushEvents();
    EXPECT_EQ(primary(), QStringLiteral("tres"));
    QTest::mouseClick(v.view->viewport(), Qt::LeftButton, {}, pointOf(0));
    TestSupport::flushEvents();
    EXPECT_EQ(primary(), QStringLiteral("tres"));

    // The middle button pastes it where it clicks, not at the caret.
    QTest::mouseClick(v.view->viewport(), Qt::MiddleButton, {}, pointOf(13));
    TestSupport::flushEvents();
    EXPECT_EQ(v.text(), QStringLiteral("uno dos tres\ntrescuatro"));

    // All selected, then converted whole: the ranges stand, so the primary selection follows the
    // text they hold now, and lets go of the one replaced, with or without the focus. Once
    // something else holds the primary selection, a change of the text leaves it there.
    const struct {
        const char *name;
        bool focused, taken;
    } cases[] = {{"focused", true, false}, {"without the focus", false, false}, {"taken since", true, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        v.view->setFocus();
        v.view->selectAll();
        TestSupport::flushEvents();
        const TextSnapshot before = v.doc->storage().snapshot();
        ASSERT_EQ(primary(), before.toString());
        if (c.taken) {
            auto *other = new QMimeData;
            other->setText(QStringLiteral("de otro"));
            QGuiApplication::clipboard()->setMimeData(other, QClipboard::Selection);
        }
        if (!c.focused)
            v.view->clearFocus();
        const QString converted = before.toString().toUpper() == before.toString() ? before.toString().toLower()
                                                                                   : before.toString().toUpper();
        const TextRange all(0, before.length());
        v.view->replaceUnits(all, TextSnapshot(converted), QStringLiteral("Mayúsculas"), TextRanges{all});
        TestSupport::flushEvents();
        EXPECT_EQ(primary(), c.taken ? QStringLiteral("de otro") : converted);
        if (const auto *ours = qobject_cast<const ClipboardText *>(QGuiApplication::clipboard()->mimeData(QClipboard::Selection))) {
            EXPECT_FALSE(ours->units().sharesBufferWith(before));
        }
    }
}

// Runs only inside PrimarySelectionServed.ALongOneNeverKeepsAReplacedTextAlive. A long primary
// selection shares the text's pieces: once the text is replaced (a whole text sorted, joined) it
// must not keep the replaced text alive, so it becomes what is selected then, or goes when
// nothing is. A short one is a copy of its own and stays as it was.
TEST(PrimaryOnTheServer, DISABLED_TheSelectionOfferedNeverKeepsAReplacedTextAlive)
{
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    QString lines;
    for (int i = 0; lines.size() < 100000; ++i)
        lines += QStringLiteral("línea %1\n").arg(i % 977);
    QString reversed = lines;
    std::reverse(reversed.begin(), reversed.end() - 1);
    const qint64 n = lines.size();
    const auto offered = [] { return qobject_cast<const ClipboardText *>(QGuiApplication::clipboard()->mimeData(QClipboard::Selection)); };
    const struct Case {
        const char *what;
        TextRange selected;
        QString replacement; // of the whole text
        TextRange after;
        std::optional<QString> primary; // none: nothing of ours offered
    } cases[] = {
        {"a long selection kept over the new text, as a sort leaves it", TextRange(0, n), reversed, TextRange(0, n), reversed},
        {"a long selection, a caret after, as a join leaves it", TextRange(0, n), QStringLiteral("uno"), TextRange(3, 0), std::nullopt},
        {"a long selection of part of the text, a shorter one after", TextRange(5, n - 5), reversed, TextRange(0, 70000),
         reversed.left(70000)},
        {"a short selection stays as it was, its own copy", TextRange(0, 5), reversed, TextRange(0, 0), lines.left(5)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        CodeTest::CodeView v(lines);
        v.view->show();
        v.view->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(v.view.get(), 20000));
        v.view->setFocus();
        v.view->setSelectedRanges({c.selected});
        TestSupport::flushEvents();
        ASSERT_TRUE(offered());
        const std::optional<QStringView> buffer = v.doc->storage().content().contiguous();
        const std::optional<QStringView> held = offered()->units().contiguous();
        ASSERT_TRUE(buffer && held);
        // A short selection is copied; a long one shares the text's pieces.
        EXPECT_EQ(held->data() >= buffer->data() && held->data() < buffer->data() + buffer->size(), c.selected.length >= 65536);
        v.view->replaceText({TextRange(0, n)}, {c.replacement}, QStringLiteral("Ordenar"), TextRanges{c.after});
        TestSupport::flushEvents();
        if (c.primary) {
            ASSERT_TRUE(offered());
            EXPECT_EQ(offered()->units().toString(), *c.primary);
        } else {
            EXPECT_FALSE(offered());
        }
    }
}

}

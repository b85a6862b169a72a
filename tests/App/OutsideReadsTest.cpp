// Text and files from another X client (its clipboard, its primary selection, its drag) through
// every place of the program that reads them, on an X server of the test's own, against a client
// that holds its answer back: whether «Pegar» is offered is decided without asking it for its
// text; a paste or a drop waits for it without holding the window, lands when it answers, and
// Escape cancels it. A large text is asked about first, one past the limit refused.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <xcb/xcb.h>

#include "App/CommandTesting.h"
#include "App/MainMenu.h"
#include "Editor/EditorView.h"
#include "Editor/MacroRecorder.h"
#include "Platform/MainQueue.h"
#include "Platform/OutsideData.h"
#include "Platform/SafeFile.h"
#include "Platform/X11SelectionReader.h"
#include "Views/Compare/CompareController.h"
#include "Views/Panel/TerminalView.h"
#include "Views/Shared/WidgetPaste.h"
#include "Views/Window/MainView.h"
#include "Views/Window/StatusBar.h"
#include "Workspace/OutsideDataQuestions.h"
#include "support/EventLoop.h"
#include "support/OtherXClient.h"
#include "support/OwnXServer.h"
#include "support/TestEnvironment.h"

using TestSupport::flushEvents;
using TestSupport::OtherXClient;
using TestSupport::waitUntil;

namespace {

// The body is in the disabled test named here as a string. The compiler does not tie the two
// together, so renaming the test or its fixture means changing this text as well.
TEST(OutsideReads, NoReaderWaitsForAnotherProgram)
{
    TestSupport::runDisabledTestOnOwnXServer("OutsideReadsOnTheServer.DISABLED_EveryReaderGoesOnWhileTheOwnerHoldsBack");
}

// Arranged like the test above, with its own disabled body. That body lowers the size from which
// the question is asked, so texts of at most 300 KiB are enough to reach the question and the
// refusal.
TEST(OutsideReads, ALargeTextIsAskedForAndOnePastTheLimitRefused)
{
    TestSupport::runDisabledTestOnOwnXServer("OutsideReadsOnTheServer.DISABLED_ALargeTextIsAskedFor");
}

// A window as the user has it: the main view with an editor, and beside it the other places
// that read: a line edit, a plain text edit, a terminal running cat, the menu bar.
class OutsideReadsOnTheServer : public CommandTesting::CommandFixture
{
protected:
    // Stops at once unless Qt runs on xcb and the other client has its connection, since the
    // clipboard, primary selection and drag exercised here are X selections passing between the
    // two.
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::platformName(), "xcb");
        ASSERT_TRUE(other.connected());
        OutsideData::start();
        OutsideDataQuestions::install(*ws);
        WidgetPaste::install();
        // Keys typed meanwhile wait for the paste, unless a row waits for the notice.
        OutsideData::noticeMs = 24 * 3600 * 1000;
        useEditorViews();

        // Widgets added to this layout become children of `frame`, which deletes them; the members
        // below are plain pointers for that reason.
        auto *layout = new QVBoxLayout(&frame);
        menuBar = new QMenuBar;
        layout->setMenuBar(menuBar);
        menu.build(menuBar);
        mainView = new MainView(*ws, window, prefs, MacroRecorder::shared());
        layout->addWidget(mainView, 1);
        line = new QLineEdit;
        spare = new QLineEdit;
        plain = new QPlainTextEdit;
        // With fixed heights here and on the terminal, the rest of the window goes to the main
        // view, the one widget with a stretch factor.
        plain->setFixedHeight(60);
        terminal = new TerminalView;
        terminal->setFixedHeight(120);
        for (QWidget *w : {static_cast<QWidget *>(line), static_cast<QWidget *>(spare), static_cast<QWidget *>(plain),
                           static_cast<QWidget *>(terminal)})
            layout->addWidget(w);
        frame.resize(1000, 800);
        frame.show();
        frame.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&frame, 20000));
        // What is sent to `cat` comes back as terminal output, so a paste can be seen to land by
        // reading the screen.
        ASSERT_TRUE(terminal->startProcess(QStringLiteral("/bin/cat"), {}, {}, QStringLiteral("cat")));

        // The document that the tests write in and compare. It stays open throughout, while the
        // others are closed between rounds.
        doc = documentWithEditor("a.txt", "hola\n");
        flushEvents();
        // The editor's view is waited for, because the tests use `codeView()` without checking it
        // for null.
        ASSERT_TRUE(waitUntil([&] { return codeView() && codeView()->isVisible(); }));
    }
    void TearDown() override
    {
        // Goes first, so that no read still waiting can land in the windows and documents taken
        // down next.
        OutsideData::cancelAll();
        for (QWidget *w : compare.windows())
            delete w;
        // Copied, because closing a document changes the workspace's own list.
        const auto documents = ws->documents();
        for (const auto &d : documents)
            ws->close(d, nullptr, true);
        flushEvents();
    }

    // Found anew at each call from the active editor, and null when there is none or it is of
    // another kind. Tests therefore activate `doc` before they use it.
    CodeTextView *codeView() const
    {
        auto *editor = ws->activeEditor() ? dynamic_cast<EditorView *>(ws->activeEditor()) : nullptr;
        return editor ? editor->textView() : nullptr;
    }
    // Joins all the lines that the emulator holds, with a line break after each. Nothing clears
    // them between rounds, so callers compare with an earlier reading or search for a part.
    QString screen() const
    {
        QString out;
        TerminalLine cells;
        const TerminalEmulator &e = terminal->emulator();
        for (int i = 0; i < e.lineCount(); ++i) {
            e.readLine(i, cells);
            out += cells.text() + QLatin1Char('\n');
        }
        return out;
    }
    // Matches the visible title with the `&` of its keyboard mnemonic removed; a change of that
    // title would make this return null.
    QMenu *editMenu() const
    {
        for (QAction *a : menuBar->actions())
            if (a->menu() && QString(a->menu()->title()).remove(QLatin1Char('&')) == QStringLiteral("Edición"))
                return a->menu();
        return nullptr;
    }
    // Compares only the start of the text, so an item with more words after «Pegar» also counts.
    // The first match is taken, in the menu bar and in popup menus alike.
    QAction *pasteItem(QMenu *menu) const
    {
        for (QAction *a : menu->actions())
            if (QString(a->text()).remove(QLatin1Char('&')).startsWith(QStringLiteral("Pegar")))
                return a;
        return nullptr;
    }
    // Whether the popup menu that `open` shows offers «Pegar»; the menu is closed from inside.
    std::optional<bool> popupOffersPaste(const std::function<void()> &open)
    {
        // Has three states: empty when no popup came up or it had no paste item, otherwise whether
        // that item was enabled. Comparing with an optional true thus also catches a menu that
        // never opened.
        std::optional<bool> offered;
        // Queued before `open()`, because a menu run with `exec` does not return until it closes.
        // The timer fires inside the menu's own event loop, reads the item and closes the menu,
        // which lets `open()` come back.
        QTimer::singleShot(0, &frame, [&] {
            auto *popup = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!popup)
                return;
            if (QAction *paste = pasteItem(popup))
                offered = paste->isEnabled();
            popup->close();
        });
        open();
        // Gives the timer its turn even if `open()` ran no event loop, since the timer writes to a
        // local variable of this function.
        flushEvents();
        return offered;
    }
    // Hands the event straight to the widget, so no right click has to travel through the X
    // server.
    void contextMenuOn(QWidget *widget)
    {
        const QPoint at = widget->rect().center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
        QApplication::sendEvent(widget, &event);
    }
    // The window active again (a popup menu takes the input focus of the display with it) and
    // `widget` in it with the keyboard.
    void focus(QWidget *widget)
    {
        frame.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&frame, 20000));
        widget->setFocus();
        flushEvents();
    }
    // The top-level window's X id and a point of `widget` on the screen.
    xcb_window_t frameWindow() const { return xcb_window_t(frame.winId()); }
    QPoint onScreen(QWidget *widget) const { return widget->mapToGlobal(widget->rect().center()); }

    // Declared before the window and the comparisons, so it is destroyed after them and the owner
    // is still connected while they go.
    OtherXClient other;
    QWidget frame;
    QMenuBar *menuBar = nullptr;
    MainMenu menu{registry};
    MainView *mainView = nullptr;
    QLineEdit *line = nullptr, *spare = nullptr;
    QPlainTextEdit *plain = nullptr;
    TerminalView *terminal = nullptr;
    CompareController compare{*ws, prefs};
    std::shared_ptr<EditorDocument> doc;
};

// Runs only inside NoReaderWaitsForAnotherProgram (DISABLED_ keeps it out of ordinary runs).
TEST_F(OutsideReadsOnTheServer, DISABLED_EveryReaderGoesOnWhileTheOwnerHoldsBack)
{
    // The euro sign does not exist in Latin-1 and takes three bytes in UTF-8, so a paste decoded
    // the wrong way would not match.
    const QString text = QStringLiteral("pegado €");
    QTemporaryDir files;
    const QString one = files.filePath(QStringLiteral("uno.txt")), two = files.filePath(QStringLiteral("dos.txt"));
    for (const QString &path : {one, two}) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("archivo\n");
    }
    // In a URI list each address ends with a carriage return and a line feed, the last one
    // included.
    const QByteArray uriList = (QUrl::fromLocalFile(one).toEncoded() + "\r\n" + QUrl::fromLocalFile(two).toEncoded() + "\r\n");
    // Text and files are offered together, so the paste rows also show that the text is taken when
    // both are there.
    other.offer(text.toUtf8(), uriList);
    // The program learns the clipboard owner's formats on its own, when the owner takes it:
    // what it asks then is all it asks until a paste. The primary selection it never asks about.
    other.own("CLIPBOARD");
    // The request made on the change of owner has to be in the log before the counting starts. If
    // it came later, it would look like something a menu had asked.
    ASSERT_TRUE(waitUntil([&] { return other.requests().count("TARGETS") == 1; }));
    other.own("PRIMARY");

    // ---- «Pegar» offered by the formats alone: nothing is asked of the owner.
    const struct Offer {
        const char *where;
        std::function<std::optional<bool>()> offered;
    } offers[] = {
        {"the editor's context menu", [&] { return popupOffersPaste([&] { contextMenuOn(codeView()->viewport()); }); }},
        {"the Edición menu over the editor",
         [&]() -> std::optional<bool> {
             // The menu acts on the widget with the keyboard, so the focus is set first. Emitting
             // the two signals brings the items up to date as a real opening would, without a
             // popup that takes the focus away.
             focus(codeView());
             Q_EMIT editMenu()->aboutToShow();
             const bool on = pasteItem(editMenu())->isEnabled();
             Q_EMIT editMenu()->aboutToHide();
             return on;
         }},
        {"the Edición menu over a line edit",
         [&]() -> std::optional<bool> {
             focus(line);
             Q_EMIT editMenu()->aboutToShow();
             const bool on = pasteItem(editMenu())->isEnabled();
             Q_EMIT editMenu()->aboutToHide();
             return on;
         }},
        {"a line edit's context menu", [&] { return popupOffersPaste([&] { contextMenuOn(line); }); }},
        {"a plain text edit's context menu", [&] { return popupOffersPaste([&] { contextMenuOn(plain->viewport()); }); }},
        {"the terminal's context menu", [&] { return popupOffersPaste([&] { contextMenuOn(terminal->viewport()); }); }},
    };
    // Holding back shows that the menus do not need an answer. Answering matters as well: a
    // request would then be served quickly and go unnoticed, except in the log of requests.
    for (bool answering : {false, true}) {
        other.setAnswering(answering);
        for (const Offer &o : offers) {
            SCOPED_TRACE(std::string(o.where) + (answering ? ", the owner answering" : ", the owner holding back"));
            // The length of the log serves as a mark: `mid(asked)` below gives what was asked
            // after this point.
            const qsizetype asked = other.requests().size();
            EXPECT_EQ(o.offered(), std::optional<bool>(true));
            // Lets requests still on their way arrive; without it an empty log could merely mean
            // that it was read too early.
            ASSERT_TRUE(other.settle());
            EXPECT_EQ(other.requests().mid(asked), QList<QByteArray>()) << "nothing asked of the owner";
        }
    }

    // ---- Pastes and drops: started while the owner holds back, the window answering meanwhile;
    // landed when it answers; cancelled with Escape.
    const auto editorText = [&] { return doc->text(); };
    // Documents without a file are left out. The expected string names both files in order, so
    // opening one of them, or both the other way round, does not match.
    const auto openedFiles = [&] {
        QStringList out;
        for (const auto &d : ws->documents())
            if (d->fileURL())
                out << *d->fileURL();
        return out.join(QLatin1Char(' '));
    };
    // Plays the source's side of a drag: it owns the drag selection, enters, moves over the target
    // and drops. The drop goes out after the window has answered the move, as a real source would
    // do. A failed ASSERT leaves just this lambda, and the drop is then not sent.
    const auto dragTo = [&](QWidget *target, const QList<QByteArray> &types) {
        other.own("XdndSelection");
        const int statuses = other.statuses();
        other.enter(frameWindow(), types);
        other.moveTo(frameWindow(), onScreen(target));
        ASSERT_TRUE(waitUntil([&] { return other.statuses() > statuses; })) << "the drag is answered without its data";
        EXPECT_TRUE(other.lastStatusAccepted());
        other.drop(frameWindow());
    };
    const struct Read {
        const char *what;
        std::function<void()> act;
        // Reads the place where the data should arrive. For the comparison it is the number of its
        // windows, "0" before and "1" after.
        std::function<QString()> landed;
        // Searched for as a part of `landed`, which is what lets the terminal's whole screen be
        // used.
        QString expected;
    } reads[] = {
        {"Ctrl+V in the editor", [&] { QTest::keyClick(codeView(), Qt::Key_V, Qt::ControlModifier); }, editorText,
         text + "hola\n"},
        {"the Edición menu's Pegar over the editor",
         [&] {
             focus(codeView());
             Q_EMIT editMenu()->aboutToShow();
             pasteItem(editMenu())->trigger();
             Q_EMIT editMenu()->aboutToHide();
         },
         editorText, text + "hola\n"},
        {"the middle button in the editor (the primary selection)",
         [&] {
             // Offset 4 is the end of «hola», and the click falls just right of it. The text must
             // land there, giving «holapegado €» and the line break, and not at the caret, which
             // the round has set to 0.
             QTest::mouseClick(codeView()->viewport(), Qt::MiddleButton, {}, codeView()->caretRect(4)->center().toPoint() + QPoint(2, 0));
         },
         editorText, "hola" + text + "\n"},
        {"Ctrl+V in a line edit", [&] { QTest::keyClick(line, Qt::Key_V, Qt::ControlModifier); }, [&] { return line->text(); },
         text},
        {"Shift+Insert in a plain text edit", [&] { QTest::keyClick(plain, Qt::Key_Insert, Qt::ShiftModifier); },
         [&] { return plain->toPlainText(); }, text},
        {"the middle button in a line edit", [&] { QTest::mouseClick(line, Qt::MiddleButton, {}, QPoint(4, 4)); },
         [&] { return line->text(); }, text},
        {"the Edición menu's Pegar over a line edit",
         [&] {
             focus(line);
             Q_EMIT editMenu()->aboutToShow();
             pasteItem(editMenu())->trigger();
             Q_EMIT editMenu()->aboutToHide();
         },
         [&] { return line->text(); }, text},
        {"Ctrl+Shift+V in the terminal",
         [&] { QTest::keyClick(terminal, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier); }, [&] { return screen(); },
         text},
        {"comparing with the clipboard", [&] { compare.compareWithClipboard(); },
         [&] { return QString::number(compare.windows().size()); }, QStringLiteral("1")},
        {"files dropped on the editor", [&] { dragTo(codeView(), {"text/uri-list", "UTF8_STRING"}); }, openedFiles,
         one + " " + two},
        {"text dropped on the editor",
         [&] {
             // Offers the text without the files, so that the drop can only be of text. The
             // expected value is the bare text, as its position depends on the point where it is
             // dropped.
             other.offer(text.toUtf8());
             dragTo(codeView(), {"UTF8_STRING", "text/plain;charset=utf-8"});
         },
         editorText, text},
        {"files dropped on the window", [&] { dragTo(mainView->statusBar(), {"text/uri-list"}); },
         openedFiles,
         one + " " + two},
    };
    for (const Read &r : reads) {
        SCOPED_TRACE(r.what);
        // The answered round comes first and the cancelled one second, both from the same starting
        // state, so a read that survives its cancelling shows as a change.
        for (bool cancel : {false, true}) {
            SCOPED_TRACE(cancel ? "cancelled" : "answered");
            // A fresh start: the editor with its text, the fields empty, nothing opened.
            const auto documents = ws->documents();
            for (const auto &d : documents)
                if (d != doc)
                    ws->close(d, nullptr, true);
            ws->activate(doc);
            doc->replaceAllPreservingUndo(QStringLiteral("hola\n"), QString());
            flushEvents();
            codeView()->setSelectedRange(TextRange(0, 0));
            line->clear();
            plain->clear();
            focus(codeView());
            for (QWidget *w : compare.windows())
                delete w;
            // Offered again each round, because the row that drops text leaves the files out.
            other.offer(text.toUtf8(), uriList);
            // Taken again as well: selecting text in an X program can make that program the owner
            // of the primary selection.
            other.own("PRIMARY");
            other.setAnswering(false);
            // This mark and the next two values are taken before the action, so that what follows
            // is measured against the state the round began with.
            const qsizetype asked = other.requests().size();
            const int finishes = other.finishes();
            const QString before = r.landed();

            r.act();
            // From here the read is truly pending: the request has reached the owner, which is not
            // answering.
            ASSERT_TRUE(waitUntil([&] { return other.requests().size() > asked; })) << "the owner was asked";
            // The window answers while the owner holds back: a queued call runs, a key typed
            // elsewhere lands.
            bool ran = false;
            // A queued call runs only if the event loop is turning, so this would time out if the
            // read blocked the main thread.
            MainQueue::async([&] { ran = true; });
            ASSERT_TRUE(waitUntil([&] { return ran; }));
            // A field that none of the reads aims at, so the extra key does not alter what the row
            // checks. It keeps the letters of earlier rounds, hence the comparison with its text
            // before.
            const QString spareBefore = spare->text();
            QTest::keyClick(spare, Qt::Key_Z);
            EXPECT_EQ(spare->text(), spareBefore + "z");
            EXPECT_TRUE(OutsideData::reading());
            // In its cancelled round the terminal still shows the text of the answered one, so
            // finding it there proves nothing about this read. The comparison after the cancelling
            // covers that case.
            if (!r.landed().contains(r.expected)) {
                EXPECT_EQ(r.landed(), before) << "nothing lands before the owner answers";
            }

            if (cancel) {
                // Where the user types, as the user presses it.
                if (!QApplication::focusWidget())
                    focus(codeView());
                ASSERT_NE(QApplication::focusWidget(), nullptr);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
                // Checked without waiting: the key press itself must end the read.
                EXPECT_FALSE(OutsideData::reading());
                // The owner is now let answer, late, and `settle` sees the exchange through. The
                // next check would otherwise pass merely because nothing had arrived yet.
                other.setAnswering(true);
                ASSERT_TRUE(other.settle());
                flushEvents();
                EXPECT_EQ(r.landed(), before) << "a cancelled read lands nothing";
                // Drops are told from pastes by the word "dropped" in the row's label, so a new
                // drop row must have it to get these checks. A drag source waits to hear that the
                // drop has finished, even when the read was cancelled.
                if (QByteArray(r.what).contains("dropped")) {
                    ASSERT_TRUE(waitUntil([&] { return other.finishes() > finishes; }));
                    EXPECT_FALSE(other.lastFinishAccepted()) << "the drop ends refused";
                }
            } else {
                other.setAnswering(true);
                // Waits for the content itself, as the data comes in after the owner's answer.
                ASSERT_TRUE(waitUntil([&] { return r.landed().contains(r.expected); }))
                    << r.landed().toStdString() << " / " << r.expected.toStdString();
                if (QByteArray(r.what).contains("dropped")) {
                    ASSERT_TRUE(waitUntil([&] { return other.finishes() > finishes; }));
                    EXPECT_TRUE(other.lastFinishAccepted());
                }
            }
        }
    }

    // ---- Keys typed into the editor after the paste follow it; once the notice shows that the
    // owner has not answered, they go on as typed and the paste lands where the caret is then.
    ws->activate(doc);
    // Starts from an empty document, and the offer becomes a single `P`, so that the order of
    // paste and typing can be read from the text.
    doc->replaceAllPreservingUndo(QStringLiteral(""), QString());
    codeView()->setSelectedRange(TextRange(0, 0));
    other.offer(QByteArrayLiteral("P"));
    other.setAnswering(false);
    qsizetype asked = other.requests().size();
    QTest::keyClick(codeView(), Qt::Key_V, Qt::ControlModifier);
    ASSERT_TRUE(waitUntil([&] { return other.requests().size() > asked; }));
    QTest::keyClicks(codeView(), QStringLiteral("ab"));
    // The notice is put off for a day by `SetUp`, so the keys stay held. Once the owner answers,
    // `P` goes in first and the keys after it: `Pab`.
    EXPECT_EQ(doc->text(), QString()) << "held for the paste";
    other.setAnswering(true);
    ASSERT_TRUE(waitUntil([&] { return doc->text() == QStringLiteral("Pab"); })) << doc->text().toStdString();

    // With no delay the notice appears as soon as a read has to wait. The value stays so for the
    // rest of this test, and the drag further down relies on it.
    OutsideData::noticeMs = 0;
    other.setAnswering(false);
    asked = other.requests().size();
    QTest::keyClick(codeView(), Qt::Key_V, Qt::ControlModifier);
    // The keys must come after the notice, since typed earlier they would still be held.
    ASSERT_TRUE(waitUntil([&] { return ws->toast() == OutsideDataQuestions::waitingNotice(); }));
    QTest::keyClicks(codeView(), QStringLiteral("cd"));
    EXPECT_EQ(doc->text(), QStringLiteral("Pabcd")) << "typed at once";
    other.setAnswering(true);
    // The caret was after `Pab` when the paste began and has moved past `cd` by the time it lands,
    // so the second `P` goes to the end.
    ASSERT_TRUE(waitUntil([&] { return doc->text() == QStringLiteral("PabcdP"); })) << doc->text().toStdString();
    EXPECT_NE(ws->toast(), OutsideDataQuestions::waitingNotice()) << "the notice goes with the read";

    // ---- Another program takes the clipboard while a paste waits for the one that held it: the
    // paste takes what the new owner holds.
    doc->replaceAllPreservingUndo(QString(), QString());
    codeView()->setSelectedRange(TextRange(0, 0));
    other.setAnswering(false);
    asked = other.requests().size();
    QTest::keyClick(codeView(), Qt::Key_V, Qt::ControlModifier);
    ASSERT_TRUE(waitUntil([&] { return other.requests().size() > asked; }));
    {
        // Lives in this block alone, so the newer owner's connection is gone before the earlier
        // one is allowed to answer.
        OtherXClient newer;
        ASSERT_TRUE(newer.connected());
        newer.offer(QByteArrayLiteral("del nuevo"));
        newer.setAnswering(true);
        newer.own("CLIPBOARD");
        // No second key press is made: the paste already waiting has to turn to the new owner by
        // itself.
        ASSERT_TRUE(waitUntil([&] { return doc->text() == QStringLiteral("del nuevo"); })) << doc->text().toStdString();
    }
    // Releases the request that the first owner still holds, to show that its answer no longer has
    // a place to land.
    other.setAnswering(true);
    ASSERT_TRUE(other.settle());
    flushEvents();
    EXPECT_EQ(doc->text(), QStringLiteral("del nuevo")) << "the earlier owner's late answer lands nothing";

    // ---- The program's own copy lands at once, as before.
    QGuiApplication::clipboard()->setText(QStringLiteral("nuestro"));
    line->clear();
    QTest::keyClick(line, Qt::Key_V, Qt::ControlModifier);
    // Checked right after the key, with no wait: when the program itself owns the clipboard there
    // is nobody else to ask.
    EXPECT_EQ(line->text(), QStringLiteral("nuestro"));
    EXPECT_FALSE(OutsideData::reading());

    // ---- A drag whose source goes away while its data is awaited: the read ends at once, and
    // the notice with it, with no Escape; the drop lands nothing.
    {
        // A client of its own, because its window is destroyed below while `other` goes on being
        // the fixture's.
        OtherXClient source;
        ASSERT_TRUE(source.connected());
        source.offer(text.toUtf8());
        source.setAnswering(false);
        source.own("XdndSelection");
        ws->activate(doc);
        doc->replaceAllPreservingUndo(QStringLiteral("hola\n"), QString());
        focus(codeView());
        const int statuses = source.statuses();
        source.enter(frameWindow(), {"UTF8_STRING"});
        source.moveTo(frameWindow(), onScreen(codeView()));
        ASSERT_TRUE(waitUntil([&] { return source.statuses() > statuses; }));
        source.drop(frameWindow());
        // Proves that the read is waiting and that its notice is up before the source disappears;
        // both must then end on their own.
        ASSERT_TRUE(waitUntil([&] { return ws->toast() == OutsideDataQuestions::waitingNotice(); }));
        source.destroyWindow();
        ASSERT_TRUE(waitUntil([&] { return !OutsideData::reading(); })) << "not waiting for Escape";
        flushEvents();
        EXPECT_NE(ws->toast(), OutsideDataQuestions::waitingNotice());
        EXPECT_EQ(doc->text(), QStringLiteral("hola\n"));
    }
}

// Runs only inside ALargeTextIsAskedForAndOnePastTheLimitRefused.
TEST_F(OutsideReadsOnTheServer, DISABLED_ALargeTextIsAskedFor)
{
    // Puts the threshold at 65,536 bytes: the 60 KiB row (61,440) stays under it, and the 100 KiB
    // row (102,400) goes over.
    OutsideData::askFromBytes = 64 << 10;
    X11SelectionReader::pieceBytes = 16 << 10;
    // Builds numbered lines up to the size asked for, so that a piece lost or repeated would
    // change the text.
    const auto textOf = [](qsizetype size) {
        QByteArray out;
        for (int i = 0; out.size() < size; ++i)
            out += "línea " + QByteArray::number(i) + " €\n";
        out.truncate(size);
        // The cut may fall inside a character. A halved euro sign decodes to a replacement
        // character and no longer gives the same bytes back, so bytes are dropped until it does.
        // With two of its three bytes left, two are dropped, and the text ends slightly shorter
        // than asked.
        while (!QString::fromUtf8(out).toUtf8().startsWith(out))
            out.chop(1);
        return out;
    };
    enum class Where { editor, terminal, middleClick };
    const QString unknown = QStringLiteral("¿Pegar un texto de tamaño todavía desconocido?");
    const qint64 most = SafeFile::maxDocumentSize;
    const struct Case {
        const char *what;
        // An increment of 0 sends the text in one property. With 16 KiB, a text of 300 KiB goes in
        // 19 parts, the last one shorter.
        qsizetype size, increment;
        // The size a sender gives before increments is only a lower bound, so more may follow.
        // Announcing 100 KiB of 300 brings one question with that size and a second one when more
        // arrives. Announcing 10 KiB stays under the threshold, so the first question is already
        // the one of unknown size.
        qint64 announced;            // in increments, the size said (-1: the text's)
        qint64 limit;                // the document limit in force
        // An answer of 0 takes the text and 1 declines it. A refusal uses up an answer too, so
        // this list and `titles` have the same length in each row.
        std::vector<int> answers;    // to each question or refusal, in order
        std::vector<QString> titles; // the start of each one's title
        bool pasted;
        Where where = Where::editor;
    } cases[] = {
        {"a text under the threshold is not asked about", 60 << 10, 0, -1, most, {}, {}, true},
        {"one over it in one property, taken", 100 << 10, 0, -1, most, {0}, {"¿Pegar "}, true},
        {"one over it in one property, declined", 100 << 10, 0, -1, most, {1}, {"¿Pegar "}, false},
        {"one announced in increments, taken", 300 << 10, 16 << 10, -1, most, {0}, {"¿Pegar "}, true},
        {"one announced in increments, declined", 300 << 10, 16 << 10, -1, most, {1}, {"¿Pegar "}, false},
        {"one past the document limit, refused", 300 << 10, 16 << 10, -1, 200 << 10, {0}, {"Texto demasiado grande"}, false},
        {"increments past the size announced: asked again, the size not known", 300 << 10, 16 << 10, 100 << 10, most,
         {0, 0}, {"¿Pegar 100 KiB de texto", unknown}, true},
        {"increments past the size announced, declined the second time", 300 << 10, 16 << 10, 100 << 10, most, {0, 1},
         {"¿Pegar 100 KiB de texto", unknown}, false},
        {"increments announced small and past the limit: refused on what was taken", 300 << 10, 16 << 10, 10 << 10,
         200 << 10, {0, 0}, {unknown, "Texto demasiado grande"}, false},
        {"the terminal's paste, past the limit", 300 << 10, 0, -1, 200 << 10, {0}, {"Texto demasiado grande"}, false,
         Where::terminal},
        {"the terminal's paste in increments announced small, past the limit", 300 << 10, 16 << 10, 10 << 10, 200 << 10,
         {0, 0}, {unknown, "Texto demasiado grande"}, false, Where::terminal},
        {"a middle click, asked about and taken", 100 << 10, 0, -1, most, {0}, {"¿Pegar "}, true, Where::middleClick},
        {"a middle click in increments announced small, past the limit", 300 << 10, 16 << 10, 10 << 10, 200 << 10,
         {0, 0}, {unknown, "Texto demasiado grande"}, false, Where::middleClick},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray offered = textOf(c.size);
        other.offer(offered, {}, c.increment);
        other.announce(c.announced);
        other.setAnswering(true);
        // Earlier rows have left their own requests in the log, so a new one is waited for, and
        // not a fixed count.
        const qsizetype learnt = other.requests().count("TARGETS");
        other.own("CLIPBOARD");
        other.own("PRIMARY");
        ASSERT_TRUE(waitUntil([&] { return other.requests().count("TARGETS") > learnt; }));
        ASSERT_TRUE(other.settle());
        // The limit is one for the whole program, so each row sets its own, and the last lines of
        // the test put the usual one back.
        SafeFile::setDocumentLimit(c.limit);
        doc->replaceAllPreservingUndo(QString(), QString());
        codeView()->setSelectedRange(TextRange(0, 0));

        // Opening the menus takes nothing of it.
        qsizetype asked = other.requests().size();
        // Both menus must offer the paste even in rows whose text will be refused, as its size is
        // not known until the paste.
        EXPECT_EQ(popupOffersPaste([&] { contextMenuOn(codeView()->viewport()); }), std::optional<bool>(true));
        EXPECT_EQ(popupOffersPaste([&] { contextMenuOn(terminal->viewport()); }), std::optional<bool>(true));
        ASSERT_TRUE(other.settle());
        EXPECT_EQ(other.requests().mid(asked), QList<QByteArray>());

        // Made anew for each row, so unused answers and alerts already seen do not pass to the
        // next.
        TestSupport::ScriptedAlerts script;
        for (const int answer : c.answers)
            script.answer(answer);
        // The screen keeps what earlier rows left, so the check is that it does not change, not
        // that it is empty.
        const QString screenBefore = screen();
        switch (c.where) {
        case Where::editor:
            focus(codeView());
            QTest::keyClick(codeView(), Qt::Key_V, Qt::ControlModifier);
            break;
        case Where::terminal:
            focus(terminal);
            QTest::keyClick(terminal, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
            break;
        case Where::middleClick:
            focus(codeView());
            // The document is empty here, so wherever the click falls the text goes in at the
            // start.
            QTest::mouseClick(codeView()->viewport(), Qt::MiddleButton, {}, QPoint(4, 4));
            break;
        }
        // Waits for the end of the read and not for text, because declined and refused rows never
        // bring any.
        ASSERT_TRUE(waitUntil([&] { return !OutsideData::reading(); }));
        flushEvents();
        // Checked with ASSERT because the loop below indexes the alerts by the positions of the
        // titles.
        ASSERT_EQ(script.asked().size(), c.titles.size());
        for (size_t i = 0; i < c.titles.size(); ++i)
            EXPECT_TRUE(script.asked()[i].title.startsWith(c.titles[i])) << script.asked()[i].title.toStdString();
        // The terminal rows both end in a refusal, so this branch does not look at `pasted`. A row
        // that does paste into the terminal would need a check of its own here.
        if (c.where == Where::terminal) {
            EXPECT_EQ(screen(), screenBefore) << "nothing reaches the terminal";
        } else {
            // Compares the whole text, so a part missing, repeated or out of order fails, and so
            // does a piece left behind by a refused read.
            EXPECT_EQ(doc->text(), c.pasted ? QString::fromUtf8(offered) : QString());
        }
    }
    other.announce(-1);
    SafeFile::setDocumentLimit(SafeFile::maxDocumentSize);
}

}

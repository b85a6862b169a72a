// The program's X11 selections against another client of a server of the test's own: a request
// that names a window never changes what the program's windows listen to, and what a transfer
// adds to another's window is put back however it ends; a requestor keeps a few transfers and
// loses them when its window goes. A read takes no byte past what was weighed, at any piece size
// and allowance, the same bytes as a read in one piece; it ends when its owner goes; text comes
// in every text type and data of another type is not pasted.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>

#include "Platform/CompoundText.h"
#include "Platform/OutsideData.h"
#include "Platform/QtX11Connection.h"
#include "Platform/X11SelectionReader.h"
#include "Platform/X11Selections.h"
#include "Platform/X11WindowEvents.h"
#include "support/EventLoop.h"
#include "support/OtherXClient.h"
#include "support/OwnXServer.h"

using TestSupport::OtherXClient;
using TestSupport::waitUntil;

namespace {

// A long copy of the program's own, served a slice at a time.
class LongCopy : public QMimeData, public SelectionText
{
public:
    // The text is held twice: as the mime data's ordinary text, which gives the clipboard a text
    // format to offer, and as the UTF-8 bytes that the readers slice.
    explicit LongCopy(QByteArray text) : text_(std::move(text)) { setText(QString::fromUtf8(text_)); }
    qint64 leastBytes() const override { return text_.size(); }
    // Each reader has its own position, so several transfers of one copy can run side by side
    // without moving each other on. The encoding asked for is ignored: the slices are UTF-8
    // whatever it is.
    std::unique_ptr<Reader> reader(Encoding) const override { return std::make_unique<Slices>(text_); }

private:
    class Slices : public Reader
    {
    public:
        explicit Slices(QByteArray text) : text_(std::move(text)) {}
        QByteArray read(qsizetype maxBytes) override
        {
            // mid() stops at the end of the text, so the last slice may be short, and a read after
            // it gives an empty array and leaves the position where it was.
            const QByteArray out = text_.mid(at_, maxBytes);
            at_ += out.size();
            return out;
        }
        bool atEnd() const override { return at_ >= text_.size(); }

    private:
        QByteArray text_;
        qsizetype at_ = 0;
    };
    QByteArray text_;
};

// Event masks are kept per client, so the question goes over Qt's connection and reads
// your_event_mask, what this program selected, not what other clients did. The result is 0 both
// when nothing is selected and when the window is gone, so a check after a window's destruction
// would prove nothing.
uint32_t ourMaskOn(xcb_window_t window)
{
    xcb_connection_t *c = qtX11Connection();
    xcb_get_window_attributes_reply_t *reply = xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr);
    const uint32_t mask = reply ? reply->your_event_mask : 0;
    std::free(reply);
    return mask;
}

// The mask replaces what this client had selected on the window; it is not added to it. The input
// focus is asked for only to wait for a reply: the server handles one connection's requests in
// order, so the new mask is in force before another client's request is sent.
void selectOn(xcb_window_t window, uint32_t mask)
{
    xcb_connection_t *c = qtX11Connection();
    xcb_change_window_attributes(c, window, XCB_CW_EVENT_MASK, &mask);
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
}

// Creates the atom if the server has none of that name, so a None result means that the request
// itself failed.
xcb_atom_t atom(const char *name)
{
    xcb_connection_t *c = qtX11Connection();
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(c, xcb_intern_atom(c, false, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t a = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return a;
}

QByteArray textOf(qsizetype size)
{
    QByteArray out;
    for (int i = 0; out.size() < size; ++i)
        out += "línea " + QByteArray::number(i) + "\n";
    out.truncate(size);
    return out;
}

} // namespace

TEST(X11SelectionsServed, ARequestNeverMakesAWindowDeafAndWhatATransferAddsIsPutBack)
{
    // The test to run is named by a string, so renaming the fixture or a test below means changing
    // the name here as well.
    TestSupport::runDisabledTestOnOwnXServer("X11SelectionsOnTheServer.DISABLED_RequestorsWindows");
}

TEST(X11SelectionsServed, ARequestorKeepsAFewTransfersAndLosesThemWhenItsWindowGoes)
{
    TestSupport::runDisabledTestOnOwnXServer("X11SelectionsOnTheServer.DISABLED_ManyRequestsFromOneWindow");
}

TEST(X11SelectionRead, EveryByteTakenIsWeighedAtAnyPieceAndAllowance)
{
    TestSupport::runDisabledTestOnOwnXServer("X11SelectionsOnTheServer.DISABLED_PiecesAndAllowances");
}

TEST(X11SelectionRead, AReadEndsAtOnceWhenItsOwnerGoes)
{
    TestSupport::runDisabledTestOnOwnXServer("X11SelectionsOnTheServer.DISABLED_OwnerGoes");
}

TEST(X11SelectionRead, TextComesInEveryTextTypeAndNoneOfAnother)
{
    TestSupport::runDisabledTestOnOwnXServer("X11SelectionsOnTheServer.DISABLED_TextTypes");
}

// Runs only inside the tests above (DISABLED_ keeps it out of ordinary runs), on the X server.
class X11SelectionsOnTheServer : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here keeps the test's body from running, so the tests below can take X11
        // and the selection reader for granted.
        ASSERT_EQ(QGuiApplication::platformName(), "xcb");
        ASSERT_TRUE(X11SelectionReader::available());
    }
    void TearDown() override
    {
        // These settings are static and outlive a test. They are put back here because a failed
        // ASSERT leaves the body early, for example while abandonAfterMs is still 0.
        X11Selections::propertyLimit = 0;
        X11Selections::abandonAfterMs = 120000;
        X11SelectionReader::pieceBytes = qint64(1) << 20;
        TestSupport::flushEvents();
    }

    // A long text of ours on the clipboard, served in increments of 64 bytes.
    void copyLongText()
    {
        // The limit is set before the copy is made, so that a request already finds it. With 64
        // bytes at a time, 1000 bytes take 15 full increments and one of 40, and then the empty
        // one that ends the transfer. The clipboard takes ownership of the mime data.
        X11Selections::serve();
        X11Selections::propertyLimit = 64;
        QGuiApplication::clipboard()->setMimeData(new LongCopy(textOf(1000)));
        ASSERT_TRUE(waitUntil([] { return QGuiApplication::clipboard()->ownsClipboard(); }));
    }
};

TEST_F(X11SelectionsOnTheServer, DISABLED_RequestorsWindows)
{
    copyLongText();
    QWidget window;
    window.resize(200, 100);
    window.show();
    ASSERT_TRUE(waitUntil([&] { return window.windowHandle() && window.windowHandle()->isExposed(); }));
    const auto ours = xcb_window_t(window.winId());
    const uint32_t oursBefore = ourMaskOn(ours);
    ASSERT_NE(oursBefore, 0u);
    // What a transfer needs to hear from another's window: the property's deletion, which asks for
    // the next increment, and the window's destruction.
    const uint32_t added = XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_STRUCTURE_NOTIFY;

    enum class End { readToTheEnd, abandoned, windowGone };
    const struct Case {
        const char *what;
        bool oursRequested;
        uint32_t before; // what the program selected on the other's window beforehand
        End end;
    } cases[] = {
        {"the program's own window, named by another client", true, 0, End::readToTheEnd},
        {"another's window, read to the end", false, 0, End::readToTheEnd},
        {"another's window the program listened to already, read to the end", false,
         XCB_EVENT_MASK_FOCUS_CHANGE | XCB_EVENT_MASK_PROPERTY_CHANGE, End::readToTheEnd},
        {"another's window, left unread", false, XCB_EVENT_MASK_FOCUS_CHANGE, End::abandoned},
        {"another's window, gone", false, 0, End::windowGone},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        OtherXClient other;
        ASSERT_TRUE(other.connected());
        // A client may name any window as the requestor, and here the other client names one of
        // ours. An answer that set a mask of its own there would replace the one Qt relies on.
        const xcb_window_t requestor = c.oursRequested ? ours : other.window();
        if (!c.oursRequested)
            selectOn(requestor, c.before);
        other.convert("CLIPBOARD", "UTF8_STRING", "ZZ_PROPERTY", requestor);
        ASSERT_TRUE(other.settle());
        TestSupport::flushEvents();
        // Another's window is answered on a later turn.
        waitUntil([&] { return !other.answers().isEmpty(); }, c.oursRequested ? 200 : 30000);
        // The wait's result is not looked at: for our own window the 200 ms only give a wrong
        // change time to happen, and whether an answer came is left open.
        if (c.oursRequested) {
            EXPECT_EQ(ourMaskOn(ours), oursBefore) << "keys, clicks and exposures still come";
            EXPECT_EQ(X11Selections::transfersUnderWay(), 0) << "no increments into a window of ours";
            EXPECT_EQ(X11WindowEvents::windowsHeld(), 0);
            continue;
        }
        // The answer names the property that was written; a refusal would be an empty name.
        ASSERT_EQ(other.answers(), QList<QByteArray>{"ZZ_PROPERTY"});
        EXPECT_EQ(X11Selections::transfersUnderWay(), 1);
        EXPECT_EQ(ourMaskOn(requestor), c.before | added);
        switch (c.end) {
        case End::readToTheEnd: {
            // The requestor deletes the property for each increment, until the empty one.
            xcb_connection_t *x = qtX11Connection();
            // A deletion is reported to whoever selected property changes on the window, whichever
            // client makes it, so the test can play the requestor over Qt's connection. Deleting a
            // property that is not there reports nothing, so turns that come too early do no harm.
            // The flush matters because xcb keeps requests in a buffer.
            ASSERT_TRUE(waitUntil([&] {
                xcb_delete_property(x, requestor, atom("ZZ_PROPERTY"));
                xcb_flush(x);
                TestSupport::flushEvents();
                return X11Selections::transfersUnderWay() == 0;
            }));
            break;
        }
        case End::abandoned:
            // With no time allowed, the unread transfer counts as abandoned at once; the old value
            // comes back before the next case begins.
            X11Selections::abandonAfterMs = 0;
            ASSERT_TRUE(waitUntil([] { return X11Selections::transfersUnderWay() == 0; }));
            X11Selections::abandonAfterMs = 120000;
            break;
        case End::windowGone:
            other.destroyWindow();
            ASSERT_TRUE(waitUntil([] { return X11Selections::transfersUnderWay() == 0; }));
            break;
        }
        EXPECT_EQ(X11WindowEvents::windowsHeld(), 0);
        // A window that is gone has no mask to compare. For the others the whole earlier mask must
        // return: where the program already listened to property changes, taking away the two
        // added bits would lose that one too.
        if (c.end != End::windowGone) {
            EXPECT_EQ(ourMaskOn(requestor), c.before) << "exactly what was selected before";
            selectOn(requestor, 0);
        }
    }
    EXPECT_EQ(ourMaskOn(ours), oursBefore);
}

TEST_F(X11SelectionsOnTheServer, DISABLED_ManyRequestsFromOneWindow)
{
    copyLongText();
    OtherXClient other;
    ASSERT_TRUE(other.connected());
    const auto ask = [&](int from, int to) {
        // Refusals count as answers, so the number to wait for is the answers so far plus the
        // requests made now: 30 after the first round, 40 after the second. Each request names a
        // property of its own, since a repeated name replaces the transfer under way there.
        const qsizetype answered = other.answers().size() + (to - from);
        for (int i = from; i < to; ++i)
            other.convert("CLIPBOARD", "UTF8_STRING", QByteArray("ZZ_P" + QByteArray::number(i)).constData());
        ASSERT_TRUE(waitUntil([&] {
            TestSupport::flushEvents();
            return other.answers().size() == answered;
        }));
    };
    // Eight properties taken, the next 22 refused; the eight asked for again replace their own
    // transfers, and the two after them are refused.
    ask(0, 30);
    EXPECT_EQ(X11Selections::transfersUnderWay(), 8);
    EXPECT_EQ(other.answers().count(QByteArray()), 22) << other.answers().join(' ').toStdString();
    ask(0, 10);
    EXPECT_EQ(X11Selections::transfersUnderWay(), 8);
    EXPECT_EQ(other.answers().count(QByteArray()), 24) << other.answers().join(' ').toStdString();
    // The eight transfers share one hold on the window; it must last as long as any of them does.
    EXPECT_EQ(X11WindowEvents::windowsHeld(), 1);
    other.destroyWindow();
    ASSERT_TRUE(waitUntil([] { return X11Selections::transfersUnderWay() == 0; })) << "at once, from the server's event";
    EXPECT_EQ(X11WindowEvents::windowsHeld(), 0);
}

TEST_F(X11SelectionsOnTheServer, DISABLED_PiecesAndAllowances)
{
    const QByteArray text = textOf(300);
    // The first two shapes put the text in one property; the other three send it in increments and
    // differ in the size announced beforehand: the true one, a third of it, or twice it.
    enum class Shape { whole, wholeGrowing, incrStays, incrGrows, incrShrinks };
    const struct Owner {
        const char *what;
        Shape shape;
    } owners[] = {
        {"one property", Shape::whole},
        {"one property its owner keeps writing to", Shape::wholeGrowing},
        {"increments as announced", Shape::incrStays},
        {"increments past the size announced", Shape::incrGrows},
        {"increments short of the size announced", Shape::incrShrinks},
    };
    // 12 bytes, as á takes two, so three growths take the 300 bytes of text to 336.
    const QByteArray growth = "+más texto+";
    const int growths = 3;
    // What a read in one piece, asking nothing, takes of what the owner holds in the end.
    const auto readWhole = [&](const QByteArray &bytes) -> std::optional<QByteArray> {
        // The yardstick for the loop below: with pieces of 1 MiB and an allowance far above the
        // text, the read needs no weighing, and none is set.
        OtherXClient owner;
        owner.offer(bytes);
        owner.setAnswering(true);
        owner.own("CLIPBOARD");
        EXPECT_TRUE(owner.settle());
        X11SelectionReader::pieceBytes = qint64(1) << 20;
        std::optional<QByteArray> out;
        bool ended = false;
        X11SelectionReader::Read read;
        read.wanted = {"UTF8_STRING"};
        read.allowance = qint64(1) << 40;
        read.done = [&](std::optional<X11SelectionReader::Data> data) {
            ended = true;
            if (data)
                out = data->bytes;
        };
        const auto pending = X11SelectionReader::start(std::move(read));
        EXPECT_TRUE(waitUntil([&] { return ended; }));
        return out;
    };
    const std::optional<QByteArray> once = readWhole(text), grown = readWhole(text + growth + growth + growth);
    // The yardstick is itself checked against the known bytes, so that two reads wrong in the same
    // way cannot pass as equal.
    ASSERT_EQ(once, std::optional<QByteArray>(text));
    ASSERT_EQ(grown, std::optional<QByteArray>(text + growth + growth + growth));

    // 5 owners, 4 piece sizes and 4 allowances make 80 combinations, less the 4 left out below. X
    // hands out a property's data in units of 4 bytes, so a piece of 4 is one unit and a piece of
    // 5 is no whole number of them.
    for (const Owner &o : owners)
        for (const qint64 piece : {4, 5, 64, 1 << 20})
            for (const qint64 allowance : {1, 7, 64, 1 << 30}) {
                if (o.shape == Shape::wholeGrowing && allowance > text.size())
                    continue; // nothing stops the read for the owner to write more
                SCOPED_TRACE(std::string(o.what) + ", pieces of " + std::to_string(piece) + ", an allowance of "
                             + std::to_string(allowance));
                OtherXClient owner;
                ASSERT_TRUE(owner.connected());
                // Increments of 23 bytes fall on neither the pieces nor the 4-byte units: 300
                // bytes make 13 full ones and a last one of a single byte.
                owner.offer(text, {}, o.shape == Shape::whole || o.shape == Shape::wholeGrowing ? 0 : 23);
                // 100 bytes announced where 300 come, or 600.
                if (o.shape == Shape::incrGrows)
                    owner.announce(text.size() / 3);
                else if (o.shape == Shape::incrShrinks)
                    owner.announce(text.size() * 2);
                owner.setAnswering(true);
                owner.own("CLIPBOARD");
                ASSERT_TRUE(owner.settle());
                X11SelectionReader::pieceBytes = piece;

                // One call of weigh: the total asked about, what had been taken by then, the
                // allowance in force before the answer, and whether the reader gave the size as
                // known.
                struct Weighed {
                    qint64 bytes, takenThen, allowedThen;
                    bool known;
                };
                std::vector<Weighed> weighs;
                std::shared_ptr<X11SelectionReader::Pending> pending;
                qint64 allowed = allowance;
                int grew = 0;
                std::optional<QByteArray> out;
                bool ended = false;
                X11SelectionReader::Read read;
                read.wanted = {"UTF8_STRING"};
                read.allowance = allowance;
                read.weigh = [&](qint64 bytes, bool known, std::function<void(qint64)> answer) {
                    // A weighing made inside start() would come before `pending` is set, hence the
                    // 0.
                    weighs.push_back({bytes, pending ? pending->taken() : 0, allowed, known});
                    // The owner writes more while the read waits for its answer, so the size just
                    // weighed is already out of date. This comes before answer(), which may let
                    // the read go on. The three growths need three weighings.
                    if (o.shape == Shape::wholeGrowing && grew < growths) {
                        ++grew;
                        owner.appendToAnswers(growth);
                    }
                    // Set before answer(), so that a weighing made from inside that call would
                    // already record the new allowance.
                    allowed = bytes; // no more than asked about
                    answer(bytes);
                };
                read.done = [&](std::optional<X11SelectionReader::Data> data) {
                    ended = true;
                    if (data)
                        out = data->bytes;
                };
                pending = X11SelectionReader::start(std::move(read));
                ASSERT_TRUE(waitUntil([&] { return ended; }));

                const std::optional<QByteArray> expected = o.shape == Shape::wholeGrowing ? grown : once;
                EXPECT_EQ(out, expected);
                // Each weighing must ask for more than the last answer granted, starting from the
                // first allowance. Asking again for the same total would fail here.
                qint64 before = allowance;
                for (const Weighed &w : weighs) {
                    EXPECT_GT(w.bytes, before) << "asked only past what was allowed";
                    EXPECT_LE(w.takenThen, w.allowedThen) << "nothing taken past what was allowed";
                    before = w.bytes;
                }
                // The owner's own word comes first; what comes past it is not known.
                for (size_t i = 0; i < weighs.size(); ++i)
                    EXPECT_EQ(weighs[i].known, i == 0) << i;
                // 600 is the largest size announced above, so an allowance of that much covers
                // each owner and there is nothing to ask. Of the four allowances only the last
                // reaches it.
                if (allowance >= qint64(text.size()) * 2) {
                    EXPECT_TRUE(weighs.empty());
                }
            }

    // A refusal ends the read where it stands: nothing more is taken.
    for (const qsizetype increment : {qsizetype(0), qsizetype(23)}) {
        SCOPED_TRACE(increment ? "in increments" : "in one property");
        OtherXClient owner;
        owner.offer(text, {}, increment);
        // In increments this understates the size: 10 is within the allowance of 50, and the bytes
        // that arrive pass it only with the third increment, at 69.
        owner.announce(10);
        owner.setAnswering(true);
        owner.own("CLIPBOARD");
        ASSERT_TRUE(owner.settle());
        X11SelectionReader::pieceBytes = 4;
        std::shared_ptr<X11SelectionReader::Pending> pending;
        // Both start at values the read would not leave: -1 shows that weigh was not called, and
        // `data` turns false only if done() comes without any.
        qint64 takenWhenAsked = -1;
        bool ended = false, data = true;
        X11SelectionReader::Read read;
        read.wanted = {"UTF8_STRING"};
        read.allowance = 50;
        read.weigh = [&](qint64, bool, std::function<void(qint64)> answer) {
            takenWhenAsked = pending->taken();
            // A negative answer refuses; any other is the new allowance.
            answer(-1);
        };
        read.done = [&](std::optional<X11SelectionReader::Data> d) {
            ended = true;
            data = d.has_value();
        };
        pending = X11SelectionReader::start(std::move(read));
        ASSERT_TRUE(waitUntil([&] { return ended; }));
        EXPECT_FALSE(data);
        EXPECT_GE(takenWhenAsked, 0);
        EXPECT_LE(takenWhenAsked, 50);
    }
}

TEST_F(X11SelectionsOnTheServer, DISABLED_OwnerGoes)
{
    const struct Case {
        const char *what;
        const char *selection;
        X11SelectionReader::Selection which;
        bool disconnects;
    } cases[] = {
        {"the clipboard's owner closes its window", "CLIPBOARD", X11SelectionReader::Selection::clipboard, false},
        {"the clipboard's owner ends", "CLIPBOARD", X11SelectionReader::Selection::clipboard, true},
        {"a drag's source ends", "XdndSelection", X11SelectionReader::Selection::drop, true},
        {"a drag's source closes its window", "XdndSelection", X11SelectionReader::Selection::drop, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        auto owner = std::make_unique<OtherXClient>();
        ASSERT_TRUE(owner->connected());
        owner->offer("texto");
        // The owner receives the request but leaves it unanswered, so the read is still waiting
        // when its owner goes.
        owner->setAnswering(false);
        owner->own(c.selection);
        ASSERT_TRUE(owner->settle());
        bool ended = false, data = true;
        X11SelectionReader::Read read;
        read.selection = c.which;
        read.wanted = X11SelectionReader::textTargets();
        if (c.which == X11SelectionReader::Selection::drop)
            read.offered = QList<QByteArray>{"UTF8_STRING"};
        read.done = [&](std::optional<X11SelectionReader::Data> d) {
            ended = true;
            data = d.has_value();
        };
        const auto pending = X11SelectionReader::start(std::move(read));
        // The owner may go only once it has the request; earlier, this would be the case of no
        // owner at all.
        ASSERT_TRUE(waitUntil([&] { return !owner->requests().isEmpty(); }));
        TestSupport::flushEvents();
        EXPECT_FALSE(ended);
        // Two ways to go: reset() destroys the whole client, destroyWindow() only the window that
        // owns the selection, with its connection left open. The server gives up the ownership in
        // both.
        if (c.disconnects)
            owner.reset();
        else
            owner->destroyWindow();
        ASSERT_TRUE(waitUntil([&] { return ended; })) << "not waiting for Escape";
        EXPECT_FALSE(data);
        // The owner's going is an end without data, not a cancellation, and the handle must tell
        // the two apart.
        EXPECT_FALSE(pending->cancelled());
        EXPECT_EQ(X11WindowEvents::windowsHeld(), 0);
    }
    // With no owner at all, nothing is waited for.
    bool ended = false;
    X11SelectionReader::Read read;
    read.selection = X11SelectionReader::Selection::drop;
    read.wanted = {"UTF8_STRING"};
    read.done = [&](std::optional<X11SelectionReader::Data>) { ended = true; };
    // The last case left XdndSelection without an owner. Nothing runs events between this call and
    // the check, so done() must be called before start() returns.
    X11SelectionReader::start(std::move(read));
    EXPECT_TRUE(ended);
}

TEST_F(X11SelectionsOnTheServer, DISABLED_TextTypes)
{
    // Started before any owner appears, so that each change of owner below is noticed.
    OutsideData::start();
    const QString spanish = QStringLiteral("mañana é ü");
    // `targets` is what the owner lists, `type` the type its answer carries where that differs,
    // and no value in `pasted` means nothing may be pasted. The Spanish text fits in Latin-1,
    // which COMPOUND_TEXT holds without any escape; the euro sign does not, so its bytes stand
    // between the escapes that open and close a UTF-8 segment.
    const struct Case {
        const char *what;
        QList<QByteArray> targets;
        QByteArray type;
        QByteArray bytes;
        int moreTargets;
        std::optional<QString> pasted;
    } cases[] = {
        {"UTF8_STRING", {"UTF8_STRING"}, {}, spanish.toUtf8(), 0, spanish},
        {"COMPOUND_TEXT alone, as xterm gives Latin-1", {"COMPOUND_TEXT"}, {}, spanish.toLatin1(), 0, spanish},
        {"COMPOUND_TEXT with a UTF-8 segment", {"COMPOUND_TEXT"}, {}, "a\x1b%G\xe2\x82\xac\x1b%@b", 0, QStringLiteral("a€b")},
        {"text/plain;charset=ISO-8859-1 alone", {"text/plain;charset=ISO-8859-1"}, {}, spanish.toLatin1(), 0, spanish},
        {"STRING", {"STRING"}, {}, spanish.toLatin1(), 0, spanish},
        {"UTF8_STRING answered as INTEGER", {"UTF8_STRING"}, "INTEGER", QByteArray("\x01\x00\x00\x00", 4), 0, std::nullopt},
        {"UTF8_STRING among thousands of other targets", {"UTF8_STRING"}, {}, spanish.toUtf8(), 3000, spanish},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        OtherXClient owner;
        ASSERT_TRUE(owner.connected());
        owner.offer(c.bytes);
        owner.offerAs(c.targets, c.type, c.moreTargets);
        owner.setAnswering(true);
        // Counted before the owner takes the clipboard: a request beyond this number comes from
        // the program asking for the formats, as the test has read nothing yet.
        const auto asked = owner.requests().size();
        owner.own("CLIPBOARD");
        ASSERT_TRUE(waitUntil([&] { return owner.requests().size() > asked; })) << "its formats learnt";
        ASSERT_TRUE(owner.settle());
        TestSupport::flushEvents();
        // This holds for the INTEGER case too: only the formats are known so far, and they promise
        // text. The wrong type shows when the data itself is read.
        EXPECT_TRUE(OutsideData::mayHoldText(OutsideData::Source::clipboard)) << "«Pegar» offered";
        // Kept apart from `pasted`, since an empty result is a proper outcome here and could not
        // be told from a read still under way.
        bool ended = false;
        std::optional<QString> pasted;
        OutsideData::readText(OutsideData::Source::clipboard, nullptr, [&](std::optional<QString> text) {
            ended = true;
            pasted = std::move(text);
        });
        ASSERT_TRUE(waitUntil([&] { return ended; }));
        EXPECT_EQ(pasted, c.pasted);
    }
}

#include <gtest/gtest.h>

#include <sys/mman.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <unistd.h>
#include <vector>

#include "Platform/ReleaseElsewhere.h"
#include "Settings/AppPaths.h"
#include "Text/PartsResult.h"
#include "Text/StowedText.h"
#include "Text/TextStorage.h"
#include "Text/UndoManager.h"
#include "support/EventLoop.h"
#include "support/ReleaseThreadHeld.h"
#include "support/TextPieces.h"
#include "support/UnnamedFiles.h"

namespace {

// Writes as the tests want them: the real call, a few bytes at a time, failing at once or after
// some bytes, or held until released.
std::atomic<int> failAfter{-1}; // bytes written before failing; -1: never
std::atomic<int> bytesPerCall{0}; // 0: all that is asked
std::atomic<int> written{0};
std::mutex holdMutex;
std::condition_variable holdChanged;
bool hold = false;
bool holding = false;

ssize_t testWrite(int fd, const void *data, size_t bytes)
{
    {
        std::unique_lock lock(holdMutex);
        if (hold) {
            holding = true;
            holdChanged.notify_all();
            holdChanged.wait(lock, [] { return !hold; });
        }
    }
    if (failAfter >= 0 && written >= failAfter) {
        errno = ENOSPC;
        return -1;
    }
    size_t n = bytes;
    if (bytesPerCall > 0)
        n = std::min(n, size_t(bytesPerCall.load()));
    if (failAfter >= 0)
        n = std::min(n, size_t(failAfter - written));
    const ssize_t done = ::write(fd, data, n);
    if (done > 0)
        written += int(done);
    return done;
}

void holdWrites()
{
    std::lock_guard lock(holdMutex);
    hold = true;
    holding = false;
}

void waitUntilAWriteIsHeld()
{
    std::unique_lock lock(holdMutex);
    holdChanged.wait(lock, [] { return holding; });
}

void releaseWrites()
{
    std::lock_guard lock(holdMutex);
    hold = false;
    holdChanged.notify_all();
}

// Small texts count as large, and writes go through testWrite, for one test.
class Stowing : public ::testing::Test
{
protected:
    void SetUp() override
    {
        StowedText::setThresholdForTesting(8);
        StowedText::setWriteForTesting(testWrite);
        failAfter = -1;
        bytesPerCall = 0;
        written = 0;
    }
    void TearDown() override
    {
        releaseWrites();
        settle();
        StowedText::setThresholdForTesting(0);
        StowedText::setWriteForTesting(nullptr);
    }
    // Every stow asked for has run and its result is in place, and what it let go is freed.
    static void settle()
    {
        do {
            StowedText::drainForTesting();
            TestSupport::flushEvents();
            // What the main thread let go of meanwhile (a step dropped for room) is closed on
            // the release thread: not yet, unless it is drained once more.
            StowedText::drainForTesting();
        } while (StowedText::isBusy());
    }
};

const auto stowed = [](const TextStorage &s) { return StowedText::isStowed(s.content()); };

using TestSupport::unnamedBytesHeld;

// How many mappings of unnamed files of the cache folder the process has.
int unnamedMappings()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray cache = QFile::encodeName(AppPaths::cache());
    int n = 0;
    for (const QByteArray &line : maps.readAll().split('\n'))
        n += line.contains(cache) && line.endsWith(" (deleted)") ? 1 : 0;
    return n;
}


}

// Whatever the pieces and however the writes go, a stowed text has every unit in order, or
// nothing is stowed at all.
TEST_F(Stowing, WritesEveryUnitInOrderOrNothing)
{
    const QString large(200000, QLatin1Char('L')); // past the size written as it lies
    const QString small = QStringLiteral("one\ntwo\tthree\n\u00e9\u4e2d\U0001F600\n");
    // Every unit below 256, and past 255 only at the very end (after a megabyte written packed).
    const QString latin = QStringLiteral("caf\u00e9 na\u00efve \u00ff\u0001\n");
    const QString lateWide = QString(1100000, QLatin1Char('w')) + QStringLiteral("\u0100");
    struct Text {
        const char *name;
        TextSnapshot snapshot;
        QString expected;
        qint64 bytes; // a byte a unit, two in a wide run (at an even offset)
    };
    const Text texts[] = {
        // 15 narrow, a byte to even the offset, then 4 wide (the last line feed too few to
        // go back to one byte a unit).
        {"one piece", TextSnapshot(small), small, 15 + 1 + 4 * 2},
        {"pieces of a unit or two", TestSupport::inPieces(small, {1, 2}), small, 15 + 1 + 4 * 2},
        // The large run of units below 256 ends the first wide run and starts a narrow one.
        {"small, large, small", TestSupport::inPieces(small + large + small, {int(small.size()), int(large.size())}),
         small + large + small, 15 + 1 + 3 * 2 + (1 + large.size() + 15) + 4 * 2},
        {"units below 256, in pieces", TestSupport::inPieces(latin + large + latin, {3, int(latin.size())}), latin + large + latin,
         (latin + large + latin).size()},
        {"a wide unit last", TextSnapshot(lateWide), lateWide, lateWide.size() + 1},
    };
    struct Writes {
        const char *name;
        int bytesPerCall, failAfter;
        bool stows;
    };
    const Writes writes[] = {
        {"whole", 0, -1, true},
        {"three bytes a call", 3, -1, true},
        {"failing at once", 0, 0, false},
        {"failing halfway", 7, 20, false},
    };
    for (const Text &t : texts)
        for (const Writes &w : writes) {
            bytesPerCall = w.bytesPerCall;
            failAfter = w.failAfter;
            written = 0;
            QString error;
            const std::optional<StowedText::Stowed> made = StowedText::stow(t.snapshot, QDir::tempPath(), {}, &error);
            SCOPED_TRACE(std::string(t.name) + ", " + w.name);
            ASSERT_EQ(made.has_value(), w.stows) << qPrintable(error);
            EXPECT_EQ(error.isEmpty(), w.stows);
            if (made) {
                EXPECT_EQ(made->diskBytes(), t.bytes);
                const std::optional<TextSnapshot> back = made->text(&error);
                ASSERT_TRUE(back) << qPrintable(error);
                EXPECT_TRUE(StowedText::isStowed(*back));
                EXPECT_EQ(back->toString(), t.expected);
                // Read back again where the file cannot be mapped (into memory): the same units.
                StowedText::setMapForTesting([](int, size_t) -> void * {
                    errno = ENOMEM;
                    return MAP_FAILED;
                });
                const std::optional<TextSnapshot> inMemory = made->text(&error);
                StowedText::setMapForTesting(nullptr);
                ASSERT_TRUE(inMemory) << qPrintable(error);
                EXPECT_TRUE(StowedText::isStowed(*inMemory));
                EXPECT_EQ(inMemory->toString(), t.expected);
            }
        }
    EXPECT_FALSE(StowedText::isStowed(texts[0].snapshot));
    // Asked to stop between writes: nothing.
    bytesPerCall = 3;
    QString error;
    EXPECT_FALSE(StowedText::stow(TextSnapshot(small), QDir::tempPath(), [] { return true; }, &error));
}

// A pass that reads a stowed text through its file (the line feeds, when an undo puts it back)
// sees the units the mapping holds, across slices, runs of one and two bytes a unit, and
// beside pieces kept in memory.
TEST_F(Stowing, ReadingThroughTheFileGivesTheUnitsOfTheMapping)
{
    QString flat;
    for (int i = 0; flat.size() < 100000; ++i) {
        flat += QStringLiteral("l\u00ednea %1 \u4e2d\U0001F600\n").arg(i);
        if (i == 1000)
            flat += QString(30000, QLatin1Char('n'));
    }
    QString error;
    const std::optional<StowedText::Stowed> stowed = StowedText::stow(TestSupport::inPieces(flat, {7, 40000}), QDir::tempPath(), {}, &error);
    ASSERT_TRUE(stowed) << qPrintable(error);
    const std::optional<TextSnapshot> made = stowed->text(&error);
    ASSERT_TRUE(made) << qPrintable(error);
    ASSERT_GT(made->pieceCount(), 2);
    // Typed text between stretches of the file, as after edits on a text an undo put back.
    const TextSnapshot edited = made->replaced(TextRange(50000, 3), TextSnapshot(QStringLiteral("ab\ncd")))
                                    .replaced(TextRange(10, 0), TextSnapshot(QStringLiteral("x")));
    const QString expected = edited.toString();
    const TextRange ranges[] = {{0, edited.length()}, {1, 32768}, {32760, 40000}, {49990, 30}, {edited.length() - 5, 5}, {0, 0}};
    for (const TextRange r : ranges) {
        QString read;
        edited.forEachChunkRead(r, [&read](QStringView chunk) {
            read += chunk;
            return true;
        });
        EXPECT_EQ(read, expected.mid(r.location, r.length)) << r.location << "+" << r.length;
    }
}

// Large replacements undone and redone once their texts are stowed: the same texts, the kept one
// put back whole from its file (also after a key typed on it and undone), the text of a buffer
// the new text still holds left in memory. Each edit starts from a text in two pieces.
TEST_F(Stowing, UndoAndRedoPutBackTheStowedTextsWhole)
{
    const QString start = QStringLiteral("alpha beta\ngamma delta\n");
    // Longer than typed text: a buffer of its own, as any whole-text result has.
    const QString one(5000, QLatin1Char('1')), two(5000, QLatin1Char('2'));
    struct Case {
        const char *name;
        std::function<void(TextStorage &)> edit;
        QString after;
        bool stowsBefore; // the text the edit replaced
    };
    const Case cases[] = {
        {"whole text replaced", [&](TextStorage &s) { s.replace(TextRange(0, s.length()), one + two); }, one + two, true},
        {"everything deleted", [](TextStorage &s) { s.replace(TextRange(0, s.length()), QString()); }, QString(), true},
        {"every unit replaced in two ranges", [&](TextStorage &s) { s.replace(TextRanges{TextRange(0, 11), TextRange(11, 12)}, {one, two}); },
         one + two, true},
        {"keys at two carets", [](TextStorage &s) { s.replace(TextRanges{TextRange(0, 0), TextRange(11, 0)}, {QStringLiteral("#"), QStringLiteral("#")}); },
         QStringLiteral("#alpha beta\n#gamma delta\n"), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TextStorage s(start.left(5));
        UndoManager undo;
        s.setUndoManager(&undo);
        s.replace(TextRange(5, 0), start.mid(5));
        ASSERT_EQ(s.string(), start);
        c.edit(s);
        ASSERT_EQ(s.string(), c.after);
        settle();
        undo.undo();
        EXPECT_EQ(s.string(), start);
        EXPECT_EQ(stowed(s), c.stowsBefore);
        settle();
        undo.redo();
        EXPECT_EQ(s.string(), c.after);
        // The text the redo put back was stowed in turn (an empty one has nothing to stow).
        EXPECT_EQ(stowed(s), c.stowsBefore && !c.after.isEmpty());
        settle();
        // A key on the text put back, undone: the step under it still puts its text back whole.
        s.replace(TextRange(0, 0), QStringLiteral("k"));
        undo.undo();
        EXPECT_EQ(s.string(), c.after);
        undo.undo();
        EXPECT_EQ(s.string(), start);
        EXPECT_EQ(stowed(s), c.stowsBefore);
        // Keys on the text put back, undone and redone, then the whole history undone and redone.
        s.replace(TextRange(3, 0), QStringLiteral("kk"));
        undo.undo();
        EXPECT_EQ(s.string(), start);
        undo.redo();
        EXPECT_EQ(s.string(), start.left(3) + QStringLiteral("kk") + start.mid(3));
        while (undo.canUndo())
            undo.undo();
        EXPECT_EQ(s.string(), start.left(5));
        while (undo.canRedo())
            undo.redo();
        EXPECT_EQ(s.string(), start.left(3) + QStringLiteral("kk") + start.mid(3));
    }
}

// A whole text stowed ahead of its replacement: the step takes the written copy as the
// replacement lands (its undo puts back the mapping at once, though no write can end now); an
// edit in between, or a replacement of part of the text, leaves it and keeps as before.
TEST_F(Stowing, ATextStowedAheadIsTakenByTheStepThatReplacesItWhole)
{
    const QString start = QStringLiteral("one two three four\n");
    struct Case {
        const char *name;
        bool keyFirst, whole;
        bool undoneStowed;
    };
    const Case cases[] = {
        {"replaced whole", false, true, true},
        {"a key typed first", true, true, false},
        {"part replaced", false, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TextStorage s(start);
        UndoManager undo;
        s.setUndoManager(&undo);
        s.stowAhead();
        settle();
        if (c.keyFirst)
            s.replace(TextRange(0, 0), QStringLiteral("k"));
        const QString before = s.string();
        holdWrites(); // no stow made from now on can end
        const TextRange range = c.whole ? TextRange(0, s.length()) : TextRange(0, 12);
        s.replace(range, QStringLiteral("new text, long enough\n"));
        const QString after = s.string();
        undo.undo();
        EXPECT_EQ(s.string(), before);
        EXPECT_EQ(stowed(s), c.undoneStowed);
        undo.redo();
        EXPECT_EQ(s.string(), after);
        releaseWrites();
        settle();
        undo.undo();
        EXPECT_EQ(s.string(), before);
    }
}

// Undone before its text was written: the step's text comes back from memory, the stow that
// was under way is dropped, and the redo step's own text is stowed.
TEST_F(Stowing, UndoBeforeTheStowEndsPutsBackTheTextInMemory)
{
    const QString start = QStringLiteral("one two three four\n");
    TextStorage s(start);
    UndoManager undo;
    s.setUndoManager(&undo);
    holdWrites();
    s.replace(TextRange(0, s.length()), QStringLiteral("ONE TWO THREE FOUR\n"));
    waitUntilAWriteIsHeld();
    undo.undo();
    EXPECT_EQ(s.string(), start);
    EXPECT_FALSE(stowed(s));
    releaseWrites();
    settle();
    EXPECT_EQ(s.string(), start);
    EXPECT_FALSE(stowed(s)); // the document's own text is never swapped
    undo.redo();
    EXPECT_EQ(s.string(), QStringLiteral("ONE TWO THREE FOUR\n"));
    EXPECT_TRUE(stowed(s));
    undo.undo();
    EXPECT_EQ(s.string(), start);
}

// A write the disk refuses drops its step and every step before it rather than keep the text
// in memory, once the step is made or when it takes a text whose stow ahead failed; the text
// and the steps after it stay right.
TEST_F(Stowing, AWriteTheDiskRefusesDropsItsStepAndThoseBefore)
{
    for (const bool ahead : {false, true})
        for (const int after : {0, 9}) {
            SCOPED_TRACE(std::string(ahead ? "stowed ahead, " : "") + "failing after " + std::to_string(after) + " bytes");
            const QString start = QStringLiteral("first line\nsecond line\n");
            TextStorage s(start);
            UndoManager undo;
            s.setUndoManager(&undo);
            std::vector<TextStorage::HistoryCut> cuts;
            QObject::connect(&s, &TextStorage::historyShortened, [&cuts](TextStorage::HistoryCut why) { cuts.push_back(why); });
            s.replace(TextRange(0, 0), QStringLiteral("k"));
            failAfter = after;
            written = 0;
            if (ahead) {
                s.stowAhead();
                settle();
            }
            // A buffer of its own, as a whole-text command's result has.
            s.replace(TextRange(0, s.length()), TextSnapshot(QStringLiteral("x\n")));
            s.replace(TextRange(2, 0), QStringLiteral("y"));
            settle();
            EXPECT_EQ(cuts, std::vector{TextStorage::HistoryCut::DiskRefused});
            EXPECT_EQ(s.historyDiskBytes(), 0);
            EXPECT_EQ(undo.undoCount(), 1);
            undo.undo();
            EXPECT_EQ(s.string(), QStringLiteral("x\n"));
            EXPECT_FALSE(undo.canUndo());
            undo.redo();
            EXPECT_EQ(s.string(), QStringLiteral("x\ny"));
        }
}

// A packed text its file no longer gives back (it can be neither mapped nor read): the undo
// leaves the text as it is and the history goes (the steps before it would undo a text that is
// not there), and says why.
TEST_F(Stowing, AFileThatCannotBeReadBackEndsTheHistory)
{
    const QString start = QStringLiteral("first line\nsecond line\n");
    TextStorage s(start);
    UndoManager undo;
    s.setUndoManager(&undo);
    std::vector<TextStorage::HistoryCut> cuts;
    QObject::connect(&s, &TextStorage::historyShortened, [&cuts](TextStorage::HistoryCut why) { cuts.push_back(why); });
    s.replace(TextRange(0, 0), QStringLiteral("k"));
    s.replace(TextRange(0, s.length()), TextSnapshot(QStringLiteral("x\n")));
    settle();
    ASSERT_EQ(s.historyDiskBytes(), start.size() + 1); // packed
    StowedText::setReadForTesting([](int, void *, size_t, off_t) -> ssize_t {
        errno = EIO;
        return -1;
    });
    StowedText::setMapForTesting([](int, size_t) -> void * {
        errno = ENOMEM;
        return MAP_FAILED;
    });
    const auto restore = qScopeGuard([] {
        StowedText::setReadForTesting(nullptr);
        StowedText::setMapForTesting(nullptr);
    });
    undo.undo();
    EXPECT_EQ(s.string(), QStringLiteral("x\n"));
    EXPECT_FALSE(undo.canUndo());
    EXPECT_FALSE(undo.canRedo());
    EXPECT_EQ(cuts, std::vector{TextStorage::HistoryCut::Unreadable});
}

// Histories of whole-text commands whose files would pass four bytes a unit of the document:
// the steps farthest from the present go first (with every step beyond them), the ones left
// undo and redo to the very texts, and the files never pass the budget.
TEST_F(Stowing, TheHistorysFilesStayWithinTheirBudget)
{
    struct Case {
        const char *name;
        std::vector<int> lengths; // of the text before the first command, then after each
        bool keys; // a key typed after each command, a step of its own
        bool ahead; // each command's text stowed ahead of it, and each undo's
        int undos; // how many steps are left to undo
        bool cut; // steps dropped while the history was made
        int redoneTo = -1; // the last text redo reaches after undoing them (-1: the last made)
        // Each command's text made in a file, as a long result is (two bytes a unit), of units
        // past 255 or not; and counted with the document's own.
        bool inFiles = false, wide = false;
        int actions = 1; // whole-text replacements in each command's step
        // How many of the steps left can be undone (-1: all): a packed text read back is its
        // file, which counts beside the steps' files while it is shown.
        int undone = -1;
        // Of the texts, only the last unit past 255 (a run of its own, two bytes, after a byte
        // that evens the offset).
        bool lastWide = false;
    };
    // Packed, each text takes a byte a unit: four of the document's length fit. Undone, the
    // text read back is its packed file, beside the four: the farthest step goes.
    const Case cases[] = {
        {"four commands fit", {16, 16, 16, 16, 16}, false, false, 4, false, -1, false, false, 1, 3},
        {"six commands keep the last four", {16, 16, 16, 16, 16, 16, 16}, false, false, 4, true, -1, false, false, 1, 3},
        {"keys between: those after the last step dropped stay", {16, 16, 16, 16, 16, 16}, true, false, 9, true, -1, false, false, 1, 7},
        {"stowed ahead", {16, 16, 16, 16, 16, 16, 16}, false, true, 4, true, -1, false, false, 1, 3},
        {"a shorter text drops the longer one kept", {64, 16, 16, 16}, false, false, 2, true},
        // Undone back to the short texts, the redo steps that keep the long ones pass the
        // budget of a short document: redo ends before them.
        {"a longer text keeps the shorter ones", {16, 16, 64, 64}, false, false, 3, false, 1},
        // Made a byte a unit, the text shown is a packed file already, kept as it is once left.
        {"results made in files", {16, 16, 16, 16, 16}, false, false, 3, true, -1, true},
        {"the same stowed ahead", {16, 16, 16, 16, 16}, false, true, 3, true, -1, true, false},
        // Past 255 they take two bytes a unit: one fits.
        {"results made in files of units past 255", {16, 16, 16, 16}, false, false, 1, true, -1, true, true},
        // 18 bytes each: three fit.
        {"results made in files, the last unit past 255", {16, 16, 16, 16, 16}, false, false, 2, true, -1, true, false, 1, -1, true},
        // Each step keeps two texts: undone, its second action's text counts beside the first's.
        {"steps of two actions", {16, 16, 16, 16}, false, false, 2, true, -1, false, false, 2, 1},
        {"steps of three actions, the texts longer each time", {16, 24, 32}, false, false, 1, true, -1, false, false, 3},
        {"steps of two actions made in files", {16, 16, 16}, false, false, 1, true, -1, true, false, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto stringOf = [&c](int length, int n) {
            if (c.lastWide)
                return QString(length - 1, QChar(u'a' + n)) + QChar(u'\u4e00' + n);
            return QString(length, QChar((c.wide ? u'\u4e00' : u'a') + n));
        };
        const auto textOf = [&](int length, int n) {
            if (!c.inFiles || n == 0)
                return TextSnapshot(stringOf(length, n));
            QString error;
            const std::unique_ptr<StowedText::Building> file = StowedText::Building::start(length, &error);
            EXPECT_TRUE(file && file->append(stringOf(length, n), &error)) << qPrintable(error);
            const std::optional<TextSnapshot> made = file ? file->finish(&error) : std::nullopt;
            EXPECT_TRUE(made) << qPrintable(error);
            return made.value_or(TextSnapshot());
        };
        // What the history counts is what the program holds in unnamed files.
        const auto held = unnamedBytesHeld;
        TextStorage s(stringOf(c.lengths.front(), 0));
        UndoManager undo;
        s.setUndoManager(&undo);
        int cuts = 0;
        QObject::connect(&s, &TextStorage::historyShortened, [&cuts](TextStorage::HistoryCut why) {
            EXPECT_EQ(why, TextStorage::HistoryCut::OverBudget);
            ++cuts;
        });
        // What the history counts as the last action of a step runs, the step still open: once
        // it closes the count must be the same (an earlier action's text counted all along).
        // Each step begins and ends with this check, so that undone or redone it runs last.
        qint64 seen = -1;
        std::function<void()> check = [&] {
            seen = s.historyDiskBytes();
            undo.registerUndo(check);
        };
        // The text after every step, the first one before any.
        std::vector<QString> texts{s.string()};
        qint64 longest = 0;
        for (size_t i = 1; i < c.lengths.size(); ++i) {
            longest = std::max<qint64>(s.length(), c.lengths[i]);
            if (c.ahead) {
                s.stowAhead();
                settle();
            }
            undo.beginUndoGrouping();
            undo.registerUndo(check);
            for (int a = 0; a < c.actions; ++a)
                s.replace(TextRange(0, s.length()), textOf(c.lengths[i], int(i) * c.actions + a));
            undo.registerUndo(check);
            undo.endUndoGrouping();
            texts.push_back(s.string());
            if (c.keys) {
                undo.beginUndoGrouping();
                undo.registerUndo(check);
                s.replace(TextRange(0, 0), QStringLiteral("k"));
                undo.registerUndo(check);
                undo.endUndoGrouping();
                texts.push_back(s.string());
            }
            EXPECT_LE(s.historyDiskBytes(), TextStorage::historyDiskFactor * longest) << i;
            settle();
            EXPECT_EQ(held(), s.historyDiskBytes()) << i;
        }
        EXPECT_EQ(cuts > 0, c.cut);
        ASSERT_EQ(undo.undoCount(), c.undos);
        const int undone = c.undone < 0 ? c.undos : c.undone;
        for (int i = 1; i <= undone; ++i) {
            // As an undo run as a long job stows ahead the text it replaces: no step is lost.
            if (c.ahead) {
                s.stowAhead();
                settle();
            }
            undo.undo();
            EXPECT_EQ(s.string(), texts[texts.size() - 1 - size_t(i)]) << i;
            EXPECT_EQ(seen, s.historyDiskBytes()) << i;
            settle();
            EXPECT_LE(s.historyDiskBytes(), TextStorage::historyDiskFactor * longest) << i;
            EXPECT_EQ(held(), s.historyDiskBytes()) << i;
        }
        EXPECT_FALSE(undo.canUndo());
        // Redone as far as the budget left, then undone again: the same texts.
        size_t at = texts.size() - 1 - size_t(undone);
        while (undo.canRedo()) {
            undo.redo();
            EXPECT_EQ(s.string(), texts[++at]);
            EXPECT_EQ(seen, s.historyDiskBytes()) << at;
            settle();
            EXPECT_LE(s.historyDiskBytes(), TextStorage::historyDiskFactor * longest) << at;
            EXPECT_EQ(held(), s.historyDiskBytes()) << at;
        }
        EXPECT_EQ(at, c.redoneTo < 0 ? texts.size() - 1 : size_t(c.redoneTo));
        while (undo.canUndo()) {
            undo.undo();
            EXPECT_EQ(s.string(), texts[--at]);
            settle();
        }
    }
}

// A document with no file: the budget is four bytes a unit of the longest of its texts, the
// result being made among them, measured in its units whatever bytes its file takes (one a
// unit, not two, while its units are below 256).
TEST_F(Stowing, AResultsRoomWithNoFileIsMeasuredInItsUnits)
{
    const struct {
        const char *what;
        qint64 bytes, units;
        int undos;
    } cases[] = {
        // 48 kept and 24 fit in 4 x 24 (in 4 x 16, measured as 12 units, they would not).
        {"a byte a unit, longer than the text", 24, 24, 3},
        {"wide runs past the budget", 60, 24, 2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        TextStorage s(QString(16, QLatin1Char('a')));
        UndoManager undo;
        s.setUndoManager(&undo);
        for (int i = 1; i <= 3; ++i) {
            undo.beginUndoGrouping();
            s.replace(TextRange(0, s.length()), TextSnapshot(QString(16, QChar(u'a' + i))));
            undo.endUndoGrouping();
            settle();
        }
        ASSERT_EQ(s.historyDiskBytes(), 3 * 16);
        s.makeRoomForResult(c.bytes, c.units);
        EXPECT_EQ(undo.undoCount(), c.undos);
        s.resultEnded();
    }
}

// The farthest step first, whichever stack it lies in (the redo step on a tie); a step dropped
// takes those beyond it.
TEST(UndoHistory, DroppingAStepTakesEveryStepFartherFromThePresent)
{
    UndoManager undo;
    int keys[4], redoKeys[2];
    for (int i = 0; i < 4; ++i)
        undo.registerUndo(
            [&undo, &redoKeys, i] {
                if (i >= 2) {
                    undo.registerUndo([] {}, nullptr, &redoKeys[i - 2]);
                    // Kept by the step being made, before it closes.
                    EXPECT_TRUE(undo.keeps(&redoKeys[i - 2]));
                }
            },
            nullptr, &keys[i]);
    undo.undo();
    undo.undo();
    // Steps 0 and 1 to undo; the redo steps of 3 (farther) and 2.
    EXPECT_EQ(undo.keptFarthestFirst(), (std::vector<const void *>{&redoKeys[1], &keys[0], &redoKeys[0], &keys[1]}));
    EXPECT_TRUE(undo.keeps(&keys[0]));
    EXPECT_FALSE(undo.keeps(&keys[3]));
    EXPECT_FALSE(undo.dropThrough(&keys[3])); // undone: no step keeps it now
    EXPECT_TRUE(undo.dropThrough(&redoKeys[1]));
    EXPECT_EQ(undo.redoCount(), 1);
    EXPECT_TRUE(undo.dropThrough(&keys[1]));
    EXPECT_EQ(undo.undoCount(), 0);
    EXPECT_EQ(undo.redoCount(), 1);
}

// Parts of the loaded string that steps keep (a unit replaced by itself, as Backspace and a
// key do; a run longer than a stowed text) stop holding it once the whole text is replaced and
// the text it replaced is on disk, whether written as the step is made or ahead of it; every
// undo and redo still gives each text back.
TEST_F(Stowing, PartsOfStepsLetGoOfTheLoadedStringOnceTheTextNoLongerUsesIt)
{
    using Edit = std::function<void(TextStorage &)>;
    struct Case {
        const char *name;
        std::vector<Edit> edits; // a step each
        bool ahead;
    };
    const auto unitBySelf = [](qint64 at) -> Edit {
        return [at](TextStorage &s) { s.replace(TextRange(at, 1), s.text(TextRange(at, 1))); };
    };
    const Case cases[] = {
        {"a unit replaced by itself at two places", {unitBySelf(0), unitBySelf(20)}, false},
        {"the same, the text stowed ahead", {unitBySelf(0), unitBySelf(20)}, true},
        {"a unit deleted, then a key",
         {[](TextStorage &s) { s.replace(TextRange(5, 1), QString()); }, [](TextStorage &s) { s.replace(TextRange(5, 0), QStringLiteral("k")); }},
         false},
        {"a run longer than a stowed text deleted", {[](TextStorage &s) { s.replace(TextRange(3, 12), QString()); }}, false},
        // One step of many ranges keeps the whole text before it, and knows the text it made.
        {"keys at two carets",
         {[](TextStorage &s) { s.replace(TextRanges{TextRange(0, 0), TextRange(23, 0)}, {QStringLiteral("#"), QStringLiteral("#")}); }},
         false},
    };
    // A copy of its own, which shares nothing with the storage.
    const auto own = [](QString text) {
        text.detach();
        return text;
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // On the heap, as a file read is (a literal is never shared by count).
        const QString loaded = own(QStringLiteral("first line of the file\nsecond line of it\nthird\n"));
        TextStorage s(loaded);
        UndoManager undo;
        s.setUndoManager(&undo);
        std::vector<QString> texts{own(s.string())};
        for (const Edit &edit : c.edits) {
            edit(s);
            texts.push_back(own(s.string()));
        }
        settle();
        EXPECT_FALSE(loaded.isDetached()); // the text still uses it
        if (c.ahead) {
            s.stowAhead();
            settle();
        }
        // In a buffer of its own, as a whole-text command's result is.
        s.replace(TextRange(0, s.length()), TextSnapshot(QStringLiteral("a new text, long enough to be stowed\n")));
        texts.push_back(own(s.string()));
        settle();
        EXPECT_TRUE(loaded.isDetached());
        size_t at = texts.size() - 1;
        while (undo.canUndo()) {
            undo.undo();
            ASSERT_GT(at, 0u);
            EXPECT_EQ(s.string(), texts[--at]);
            settle();
        }
        EXPECT_EQ(at, 0u);
        while (undo.canRedo()) {
            undo.redo();
            EXPECT_EQ(s.string(), texts[++at]);
            settle();
        }
        EXPECT_EQ(at, texts.size() - 1);
    }
}

// The storage and its history gone while a stow is under way: nothing is touched once it ends.
// And a history that outlives its storage does nothing when undone.
TEST_F(Stowing, TheStorageMayGoWhileAStowRuns)
{
    for (const bool historyStays : {false, true}) {
        auto s = std::make_unique<TextStorage>(QStringLiteral("some text to keep\n"));
        auto undo = std::make_unique<UndoManager>();
        s->setUndoManager(undo.get());
        holdWrites();
        s->replace(TextRange(0, s->length()), QStringLiteral("another text\n"));
        waitUntilAWriteIsHeld();
        s.reset();
        if (!historyStays)
            undo.reset();
        releaseWrites();
        settle();
        if (historyStays) {
            undo->undo();
            EXPECT_FALSE(undo->canUndo());
        }
    }
}

// A text built into a file as it is made: exactly the units announced, in order, whatever the
// slices appended and the writes; mapped back as a stowed text, read alike in place and through
// its file, packed in runs of one byte a unit and two as a stowed text is. Short,
// long, failing writes: nothing.
TEST_F(Stowing, ATextBuiltIntoAFileIsExactlyTheUnitsAnnouncedOrNothing)
{
    QString latin1, mixed;
    for (int i = 0; latin1.size() < 70000; ++i) {
        latin1 += QStringLiteral("{\"k%1\": \"caf\u00e9 \u00ff\"},\n").arg(i);
        mixed += QStringLiteral("{\"k%1\": \"caf\u00e9 \u4e2d\U0001F600\"},\n").arg(i);
    }
    // Every line of `mixed` has units past 255: after its first 13 units below 256 and a byte
    // to even the offset, all of it takes two bytes a unit.
    const QString dash = QStringLiteral("\u2014");
    const struct {
        const char *what;
        QString units;
        qint64 bytes, pieces;
    } texts[] = {
        {"every unit below 256", latin1, latin1.size(), 1},
        {"a unit past 255 at once", mixed, 13 + 1 + 2 * (mixed.size() - 13), 2},
        {"a unit past 255 after 40,000 that are not", latin1.first(40000) + mixed, 40000 + 13 + 1 + 2 * (mixed.size() - 13), 2},
        // A wide run of one unit among narrow ones, at an even offset and at an odd one.
        {"one unit past 255 among many that are not", latin1.first(30000) + dash + latin1.sliced(30001), latin1.size() + 1, 3},
        {"the same at an odd offset", latin1.first(30001) + dash + latin1.sliced(30002), latin1.size() + 2, 3},
    };
    for (const auto &t : texts) {
        SCOPED_TRACE(t.what);
        const QString &units = t.units;
        const struct {
            const char *what;
            qint64 announced;
            std::vector<qsizetype> slices; // lengths appended one after another
            int bytesPerCall, failAfter;
            bool made;
        } cases[] = {
            {"one slice", units.size(), {units.size()}, 0, -1, true},
            {"uneven slices, a few bytes a write", units.size(), {1, 0, 4095, 30000, units.size() - 34096}, 5, -1, true},
            {"fewer units than announced", units.size() + 1, {units.size()}, 0, -1, false},
            {"more units than announced", units.size() - 1, {units.size()}, 0, -1, false},
            {"the disk refuses at once", units.size(), {units.size()}, 0, 0, false},
            {"the disk refuses halfway", units.size(), {1000, units.size() - 1000}, 0, 3000, false},
        };
        for (const auto &c : cases) {
            SCOPED_TRACE(c.what);
            bytesPerCall = c.bytesPerCall;
            failAfter = c.failAfter;
            written = 0;
            QString error;
            const std::unique_ptr<StowedText::Building> file = StowedText::Building::start(c.announced, &error);
            ASSERT_TRUE(file) << qPrintable(error);
            qsizetype at = 0;
            bool appended = true;
            for (const qsizetype n : c.slices) {
                appended = appended && file->append(QStringView(units).sliced(at, n), &error);
                at += n;
            }
            const std::optional<TextSnapshot> text = file->finish(&error);
            ASSERT_EQ(text.has_value(), c.made);
            EXPECT_EQ(error.isEmpty(), c.made) << qPrintable(error);
            if (!text)
                continue;
            EXPECT_EQ(text->toString(), units);
            QString read;
            text->forEachChunkRead(TextRange(0, text->length()), [&read](QStringView chunk) {
                read += chunk;
                return true;
            });
            EXPECT_EQ(read, units);
            EXPECT_EQ(text->pieceCount(), t.pieces);
            // Left by the document, the history keeps that very file, which the room it takes
            // was asked for.
            const std::optional<StowedText::Stowed> stowedFile = StowedText::fileOf(*text);
            ASSERT_TRUE(stowedFile);
            EXPECT_EQ(stowedFile->diskBytes(), t.bytes);
            settle(); // the files of the cases before closed
            EXPECT_EQ(unnamedBytesHeld(), t.bytes);
        }
    }
    QString error;
    EXPECT_FALSE(StowedText::Building::start(0, &error));
}

// Whoever lets go of the history's files last, the main thread included (a step dropped for
// room), they are unmapped and closed on the release thread, and a text read back into memory
// is freed there: a large file's last close frees its blocks while the caller waits.
TEST_F(Stowing, TheHistorysFilesAndTextsReadBackGoOnTheReleaseThread)
{
    const QString narrow(40000, QLatin1Char('a'));
    const QString wide(40000, QChar(u'\u4e2d'));
    const auto stowedOf = [](const QString &text) {
        QString error;
        std::optional<StowedText::Stowed> made = StowedText::stow(TestSupport::inPieces(text, {1000}), AppPaths::cache(), {}, &error);
        EXPECT_TRUE(made) << qPrintable(error);
        return made.value_or(StowedText::Stowed{});
    };
    // Each case makes what keeps the files (on this thread unless said), and how many it maps.
    const struct {
        const char *what;
        std::function<std::shared_ptr<void>()> make;
        int mappings;
    } cases[] = {
        {"a packed text", [&] { return std::make_shared<StowedText::Stowed>(stowedOf(narrow)); }, 0},
        {"a packed text of units past 255", [&] { return std::make_shared<StowedText::Stowed>(stowedOf(wide)); }, 0},
        {"a packed text of both widths read back (one mapping for both)",
         [&] {
             QString error;
             const std::optional<TextSnapshot> text = stowedOf(narrow + wide + narrow).text(&error);
             EXPECT_TRUE(text && StowedText::isStowed(*text) && text->toString() == narrow + wide + narrow) << qPrintable(error);
             return std::make_shared<TextSnapshot>(text.value_or(TextSnapshot()));
         },
         1},
        {"a packed text read back (its file mapped)",
         [&] {
             const StowedText::Stowed packed = stowedOf(narrow);
             std::optional<TextSnapshot> text;
             // Off the main thread, as an undo's text is read back.
             std::thread([&] {
                 QString error;
                 text = packed.text(&error);
             }).join();
             EXPECT_TRUE(text && StowedText::isStowed(*text) && text->toString() == narrow);
             return std::make_shared<TextSnapshot>(text.value_or(TextSnapshot()));
         },
         1},
        {"a packed text read back into memory (where it cannot be mapped)",
         [&] {
             StowedText::setMapForTesting([](int, size_t) -> void * {
                 errno = ENOMEM;
                 return MAP_FAILED;
             });
             const auto restore = qScopeGuard([] { StowedText::setMapForTesting(nullptr); });
             QString error;
             const std::optional<TextSnapshot> text = stowedOf(narrow).text(&error);
             EXPECT_TRUE(text && StowedText::isStowed(*text) && text->toString() == narrow) << qPrintable(error);
             return std::make_shared<TextSnapshot>(text.value_or(TextSnapshot()));
         },
         0},
        {"a text built into a file",
         [&] {
             QString error;
             const std::unique_ptr<StowedText::Building> file = StowedText::Building::start(wide.size(), &error);
             EXPECT_TRUE(file && file->append(wide, &error)) << qPrintable(error);
             return std::make_shared<TextSnapshot>(file ? file->finish(&error).value_or(TextSnapshot()) : TextSnapshot());
         },
         1},
        {"a text built into a file one byte a unit, then two",
         [&] {
             QString error;
             const std::unique_ptr<StowedText::Building> file = StowedText::Building::start(narrow.size() + wide.size(), &error);
             EXPECT_TRUE(file && file->append(narrow, &error) && file->append(wide, &error)) << qPrintable(error);
             return std::make_shared<TextSnapshot>(file ? file->finish(&error).value_or(TextSnapshot()) : TextSnapshot());
         },
         1},
        {"a file being built, left unfinished",
         [&] {
             QString error;
             std::shared_ptr<StowedText::Building> file = StowedText::Building::start(wide.size(), &error);
             EXPECT_TRUE(file && file->append(QStringView(wide).first(100), &error)) << qPrintable(error);
             return file;
         },
         0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        settle();
        const qint64 bytesBefore = unnamedBytesHeld();
        const int mappingsBefore = unnamedMappings();
        std::shared_ptr<void> kept = c.make();
        StowedText::drainForTesting();
        const qint64 bytesHeld = unnamedBytesHeld();
        EXPECT_GT(bytesHeld, bytesBefore);
        EXPECT_EQ(unnamedMappings(), mappingsBefore + c.mappings);
        {
            ReleaseThreadHeld held;
            kept.reset();
            // Nothing closed or unmapped here.
            EXPECT_EQ(unnamedBytesHeld(), bytesHeld);
            EXPECT_EQ(unnamedMappings(), mappingsBefore + c.mappings);
        }
        settle();
        EXPECT_EQ(unnamedBytesHeld(), bytesBefore);
        EXPECT_EQ(unnamedMappings(), mappingsBefore);
    }
}

// A long result made a part at a time is every unit appended, in order, whatever the sizes of
// the parts (a unit at a time, lines, slices larger than what is gathered before a write): in
// memory below the threshold, else in a file; a file that fails halfway is made again in memory.
TEST_F(Stowing, AResultMadeInPartsIsEveryUnitAppendedInOrder)
{
    QString units;
    for (int i = 0; units.size() < 1500000; ++i)
        units += QStringLiteral("l\u00ednea %1 \u4e2d\U0001F600\n").arg(i);
    const struct {
        const char *what;
        std::vector<qsizetype> sizes; // appended in turn, over and over
        int failAfter;
        bool inFile;
    } cases[] = {
        {"a unit at a time", {1}, -1, true},
        {"lines and prefixes", {3, 40, 1, 0, 17}, -1, true},
        {"slices past what is gathered", {5, 700000, 2, 300000}, -1, true},
        {"a write refused halfway", {3, 40, 1, 17}, 1 << 20, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        failAfter = c.failAfter;
        written = 0;
        const TextSnapshot made = madeInParts(units.size(), [&](PartsResult &out) {
            size_t k = 0;
            for (qsizetype at = 0; at < units.size(); ++k) {
                const qsizetype n = std::min(c.sizes[k % c.sizes.size()], units.size() - at);
                if (n == 1)
                    out += units[at];
                else
                    out += QStringView(units).sliced(at, n);
                at += n;
            }
            return true;
        });
        EXPECT_TRUE(made.toString() == units);
        EXPECT_EQ(StowedText::isStowed(made), c.inFile);
    }
}

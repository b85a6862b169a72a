#include <gtest/gtest.h>

#include <QDir>
#include <QRandomGenerator>

#include <cstring>

#include "Text/StowedText.h"
#include "Text/TextSnapshot.h"
#include "Text/TextStorage.h"
#include "support/NarrowText.h"

namespace {

using TestSupport::narrowText;

QString randomText(QRandomGenerator &rng, int length)
{
    QString s;
    for (int i = 0; i < length; ++i)
        s += QChar(u'a' + rng.bounded(26));
    return s;
}

// Units of one byte each from 1 to 255, as a packed file holds them.
QString randomLatin1(QRandomGenerator &rng, int length)
{
    QString s;
    for (int i = 0; i < length; ++i)
        s += QChar(char16_t(1 + rng.bounded(255)));
    return s;
}

// `text` packed into a file of the history and mapped back: one-byte runs and two-byte runs
// over one mapping, a piece each.
TextSnapshot inRuns(const QString &text)
{
    QString error;
    const std::optional<StowedText::Stowed> stowed = StowedText::stow(TextSnapshot(text), QDir::tempPath(), {}, &error);
    std::optional<TextSnapshot> back = stowed ? stowed->text(&error) : std::nullopt;
    EXPECT_TRUE(back) << qPrintable(error);
    return back.value_or(TextSnapshot());
}

TextRange randomRange(QRandomGenerator &rng, qint64 length, int longest)
{
    const qint64 from = rng.bounded(int(length) + 1);
    return TextRange(from, std::min<qint64>(rng.bounded(longest + 1), length - from));
}

// Every way of reading `snap` gives `model`.
void expectReadsAs(const TextSnapshot &snap, const QString &model, QRandomGenerator &rng, bool mayHoldNarrowPieces = false)
{
    ASSERT_EQ(snap.length(), model.size());
    ASSERT_EQ(snap.toString(), model);
    QString chunks;
    snap.forEachChunk(TextRange(0, snap.length()), [&chunks](QStringView chunk) {
        chunks += chunk;
        return true;
    });
    ASSERT_EQ(chunks, model);
    // Views kept past the walk read as the text, pieces of one-byte units widened.
    TextSnapshot::Widened kept;
    std::vector<QStringView> views;
    snap.forEachChunk(TextRange(0, snap.length()), kept, [&views](QStringView chunk) {
        views.push_back(chunk);
        return true;
    });
    QString keptText;
    for (const QStringView view : views)
        keptText += view;
    ASSERT_EQ(keptText, model);
    TextReader reader(snap);
    for (int k = 0; k < 40 && !model.isEmpty(); ++k) {
        const qint64 at = rng.bounded(int(model.size()));
        ASSERT_EQ(snap.at(at), model[at]);
        ASSERT_EQ(reader.at(at), model[at]);
        qint64 start = -1;
        TextSnapshot::Window window;
        const QStringView piece = snap.pieceAt(at, &start, window);
        ASSERT_LE(start, at);
        ASSERT_GT(start + piece.size(), at);
        ASSERT_EQ(piece, QStringView(model).mid(start, piece.size()));
        const TextRange r = randomRange(rng, model.size(), 300);
        ASSERT_EQ(snap.text(r), model.mid(r.location, r.length));
        if (const std::optional<QStringView> inPlace = snap.inOnePiece(r)) {
            ASSERT_EQ(*inPlace, QStringView(model).mid(r.location, r.length));
        } else {
            ASSERT_TRUE(mayHoldNarrowPieces || snap.pieceCount() > 1);
        }
        QString read;
        snap.forEachChunkRead(r, [&read](QStringView chunk) {
            read += chunk;
            return true;
        });
        ASSERT_EQ(read, model.mid(r.location, r.length));
        ASSERT_EQ(snap.slice(r).toString(), model.mid(r.location, r.length));
    }
    std::vector<TextRange> ranges;
    for (qint64 at = rng.bounded(50); at < model.size(); at += 1 + rng.bounded(300)) {
        const TextRange r(at, std::min<qint64>(rng.bounded(200), model.size() - at));
        ranges.push_back(r);
        at = r.end();
    }
    std::vector<QString> seen(ranges.size());
    snap.forEachChunk(ranges, [&seen](size_t i, QStringView chunk) {
        seen[i] += chunk;
        return true;
    });
    for (size_t i = 0; i < ranges.size(); ++i)
        ASSERT_EQ(seen[i], model.mid(ranges[i].location, ranges[i].length)) << i;
    if (const std::optional<QStringView> whole = snap.contiguous()) {
        ASSERT_EQ(*whole, model);
    }
    if (mayHoldNarrowPieces) { // a piece of one-byte units is never one view
        ASSERT_TRUE(snap.pieceCount() <= 1 || !snap.contiguous());
    } else {
        ASSERT_EQ(snap.contiguous().has_value(), snap.pieceCount() <= 1);
    }
}

}

// The tree's nodes hold runs of pieces from several buffers; every edit cuts, copies or builds
// runs, and every read must still see the text a plain string would hold. Older snapshots stay
// as they were. Unless the text starts as a string, pieces of one-byte units come in among the
// others.
enum class Start {
    String,
    Narrow, // one piece of one-byte units
    Runs, // mostly below 256, packed and mapped back: narrow and wide pieces over one file
};
void editsMatchAPlainString(Start start)
{
    QRandomGenerator rng(11);
    const bool narrow = start != Start::String;
    // Long enough to be widened in several slices and windows.
    QString model = narrow ? randomLatin1(rng, start == Start::Runs ? 60000 : 40000) : randomText(rng, 3000);
    if (start == Start::Runs) {
        // Alone, a cluster (from an odd offset), and last, far enough apart that the file goes
        // back to one byte a unit between them.
        for (const qsizetype at : {59999, 40000, 3001, 3000, 2990, 7})
            model[at] = QChar(char16_t(0x100 + rng.bounded(0xD000)));
    }
    TextSnapshot snap = start == Start::Narrow ? narrowText(model) : start == Start::Runs ? inRuns(model) : TextSnapshot(model);
    ASSERT_EQ(snap.length(), model.size());
    if (start == Start::Runs) {
        ASSERT_EQ(snap.pieceCount(), 6);
        expectReadsAs(snap, model, rng, true);
    }
    std::vector<std::pair<TextSnapshot, QString>> older;
    char16_t *appendUnits = nullptr;
    std::shared_ptr<const TextRope::Buffer> append = TextRope::newAppendBuffer(1 << 20, &appendUnits);
    qint64 appendUsed = 0;
    for (int step = 0; step < 1500; ++step) {
        switch (rng.bounded(5)) {
        case 0: { // a new string of its own, or a text put back from the history
            const TextRange r = randomRange(rng, model.size(), 20);
            const bool packed = narrow && rng.bounded(2) == 0;
            const QString inserted = packed ? randomLatin1(rng, 1 + rng.bounded(30)) : randomText(rng, 1 + rng.bounded(30));
            snap = snap.replaced(r, packed ? narrowText(inserted) : TextSnapshot(inserted));
            model.replace(r.location, r.length, inserted);
            break;
        }
        case 1: { // a part of the text itself, moved elsewhere
            const TextRange from = randomRange(rng, model.size(), 60);
            const TextRange r = randomRange(rng, model.size(), 30);
            const QString moved = model.mid(from.location, from.length);
            snap = snap.replaced(r, snap.slice(from));
            model.replace(r.location, r.length, moved);
            break;
        }
        case 2: { // many ranges at once, as replace all and trimming do
            std::vector<TextRange> ranges, sourceRanges;
            const QString source = randomText(rng, 1000);
            qint64 taken = 0; // what the ranges insert comes from ascending parts of the source
            for (qint64 at = rng.bounded(20); at < model.size() && taken + 4 <= source.size(); at += 1 + rng.bounded(40)) {
                ranges.emplace_back(at, std::min<qint64>(rng.bounded(3), model.size() - at));
                at = ranges.back().end();
                sourceRanges.emplace_back(taken, rng.bounded(3) == 0 ? 0 : rng.bounded(4));
                taken = sourceRanges.back().end() + rng.bounded(2);
            }
            const TextSnapshot sourceText(source);
            snap = snap.replacedAll(ranges, sourceText, sourceRanges);
            for (size_t i = ranges.size(); i-- > 0;)
                model.replace(ranges[i].location, ranges[i].length,
                              source.mid(sourceRanges[i].location, sourceRanges[i].length));
            break;
        }
        case 3: { // typed text: a piece of an append buffer, then grown where it ends
            const qint64 at = rng.bounded(int(model.size()) + 1);
            const int n = 1 + rng.bounded(3);
            char16_t *dest = appendUnits + appendUsed;
            for (int i = 0; i < n; ++i)
                dest[i] = char16_t(u'A' + rng.bounded(26));
            appendUsed += n;
            snap = snap.replaced(TextRange(at, 0), TextSnapshot::fromPiece(TextRope::Piece{append, dest, n}));
            model.insert(at, QStringView(dest, n));
            ASSERT_EQ(snap.pieceEndAt(at + n), appendUnits + appendUsed);
            appendUnits[appendUsed] = u'#';
            snap = snap.withPieceEndingAtGrown(at + n, 1);
            appendUsed += 1;
            model.insert(at + n, QLatin1Char('#'));
            break;
        }
        default: { // a deletion
            const TextRange r = randomRange(rng, model.size(), 30);
            snap = snap.replaced(r, TextSnapshot());
            model.remove(r.location, r.length);
            break;
        }
        }
        if (step % 50 == 0) {
            expectReadsAs(snap, model, rng, narrow);
            if (::testing::Test::HasFatalFailure())
                FAIL() << "step " << step;
            older.emplace_back(snap, model);
        }
    }
    EXPECT_GT(snap.pieceCount(), 2 * 32) << "the edits should have made runs of many pieces";
    for (const auto &[kept, text] : older)
        EXPECT_EQ(kept.toString(), text);
}

TEST(TextSnapshot, RandomEditsOverManyPiecesMatchAPlainString)
{
    const std::pair<Start, const char *> starts[] = {
        {Start::String, "UTF-16 pieces"},
        {Start::Narrow, "with pieces of one-byte units"},
        {Start::Runs, "from a file of one-byte and two-byte runs"},
    };
    for (const auto &[start, name] : starts) {
        SCOPED_TRACE(name);
        editsMatchAPlainString(start);
    }
}

TEST(TextSnapshot, AStringThatIsOnePieceIsSharedNotCopied)
{
    const QString pasted = QStringLiteral("pegado");
    TextSnapshot snap(QStringLiteral("0123456789"));
    for (int i = 0; i < 40; ++i) // a node of many pieces around it
        snap = snap.replaced(TextRange(2 * i + 1, 0), TextSnapshot(QStringLiteral("x")));
    snap = snap.replaced(TextRange(20, 0), TextSnapshot(pasted));
    const std::optional<QString> shared = snap.sharedString(TextRange(20, pasted.size()));
    ASSERT_TRUE(shared);
    EXPECT_EQ(shared->constData(), pasted.constData());
    EXPECT_FALSE(snap.sharedString(TextRange(20, pasted.size() - 1)));
    EXPECT_FALSE(snap.sharedString(TextRange(19, pasted.size())));
    EXPECT_EQ(snap.text(TextRange(20, pasted.size())).constData(), pasted.constData());
    // The whole string a piece of it lies in, whatever part of it the piece holds.
    for (const qint64 at : {qint64(20), qint64(22), qint64(20 + pasted.size() - 1)}) {
        const std::optional<QString> string = snap.stringAt(at);
        ASSERT_TRUE(string) << at;
        EXPECT_EQ(string->constData(), pasted.constData()) << at;
    }
    EXPECT_FALSE(snap.stringAt(-1));
    EXPECT_FALSE(snap.stringAt(snap.length()));
}

// The string a text was loaded from stays reachable from its first and last pieces after an
// edit in the middle; typed units come from no string.
TEST(TextSnapshot, TheStringAPieceLiesInIsFoundFromItsUnits)
{
    const QString loaded = QStringLiteral("uno dos tres");
    TextStorage storage(loaded);
    storage.replace(TextRange(4, 0), QStringView(u"k")); // typed
    const TextSnapshot snap = storage.snapshot();
    for (const qint64 at : {qint64(0), snap.length() - 1}) {
        const std::optional<QString> string = snap.stringAt(at);
        ASSERT_TRUE(string) << at;
        EXPECT_EQ(string->constData(), loaded.constData()) << at;
    }
    EXPECT_FALSE(snap.stringAt(4));
}

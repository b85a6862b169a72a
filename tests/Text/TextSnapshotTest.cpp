#include <gtest/gtest.h>

#include <QRandomGenerator>

#include <cstring>

#include "Text/TextSnapshot.h"
#include "Text/TextStorage.h"

namespace {

QString randomText(QRandomGenerator &rng, int length)
{
    QString s;
    for (int i = 0; i < length; ++i)
        s += QChar(u'a' + rng.bounded(26));
    return s;
}

TextRange randomRange(QRandomGenerator &rng, qint64 length, int longest)
{
    const qint64 from = rng.bounded(int(length) + 1);
    return TextRange(from, std::min<qint64>(rng.bounded(longest + 1), length - from));
}

// Every way of reading `snap` gives `model`.
void expectReadsAs(const TextSnapshot &snap, const QString &model, QRandomGenerator &rng)
{
    ASSERT_EQ(snap.length(), model.size());
    ASSERT_EQ(snap.toString(), model);
    TextReader reader(snap);
    for (int k = 0; k < 40 && !model.isEmpty(); ++k) {
        const qint64 at = rng.bounded(int(model.size()));
        ASSERT_EQ(snap.at(at), model[at]);
        ASSERT_EQ(reader.at(at), model[at]);
        qint64 start = -1;
        const QStringView piece = snap.pieceAt(at, &start);
        ASSERT_LE(start, at);
        ASSERT_GT(start + piece.size(), at);
        ASSERT_EQ(piece, QStringView(model).mid(start, piece.size()));
        const TextRange r = randomRange(rng, model.size(), 300);
        ASSERT_EQ(snap.text(r), model.mid(r.location, r.length));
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
    ASSERT_EQ(snap.contiguous().has_value(), snap.pieceCount() <= 1);
}

}

// The tree's nodes hold runs of pieces from several buffers; every edit cuts, copies or builds
// runs, and every read must still see the text a plain string would hold. Older snapshots stay
// as they were.
TEST(TextSnapshot, RandomEditsOverManyPiecesMatchAPlainString)
{
    QRandomGenerator rng(11);
    QString model = randomText(rng, 3000);
    TextSnapshot snap(model);
    std::vector<std::pair<TextSnapshot, QString>> older;
    char16_t *appendUnits = nullptr;
    std::shared_ptr<const TextRope::Buffer> append = TextRope::newAppendBuffer(1 << 20, &appendUnits);
    qint64 appendUsed = 0;
    for (int step = 0; step < 1500; ++step) {
        switch (rng.bounded(5)) {
        case 0: { // a new string of its own
            const TextRange r = randomRange(rng, model.size(), 20);
            const QString inserted = randomText(rng, 1 + rng.bounded(30));
            snap = snap.replaced(r, TextSnapshot(inserted));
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
            expectReadsAs(snap, model, rng);
            if (HasFatalFailure())
                FAIL() << "step " << step;
            older.emplace_back(snap, model);
        }
    }
    EXPECT_GT(snap.pieceCount(), 2 * 32) << "the edits should have made runs of many pieces";
    for (const auto &[kept, text] : older)
        EXPECT_EQ(kept.toString(), text);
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

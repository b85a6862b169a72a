#include <gtest/gtest.h>

#include <QRandomGenerator>

#include <functional>
#include <thread>

#include "Text/TextStorage.h"
#include "Text/UndoManager.h"

namespace {

struct Edit {
    int mask;
    TextRange range;
    qint64 delta;
};

struct Recorder {
    explicit Recorder(TextStorage &s)
    {
        QObject::connect(&s, &TextStorage::edited, [this](int mask, TextRange r, qint64 d) { edits.push_back({mask, r, d}); });
    }
    std::vector<Edit> edits;
};

TEST(TextStorage, ReadsAndReplacements)
{
    TextStorage s(QStringLiteral("hello world"));
    EXPECT_EQ(s.length(), 11);
    EXPECT_EQ(s.characterAt(4), QLatin1Char('o'));
    EXPECT_EQ(s.characterAt(11), QChar());
    EXPECT_EQ(s.characterAt(-1), QChar());
    s.replace(TextRange(5, 1), QStringLiteral(", "));
    EXPECT_EQ(s.string(), QStringLiteral("hello, world"));
    EXPECT_EQ(s.text(TextRange(7, 5)), QStringLiteral("world"));
    EXPECT_EQ(s.text(TextRange(10, 50)), QStringLiteral("ld")); // clamped
    s.replace(TextRange(0, 5), QString());
    EXPECT_EQ(s.string(), QStringLiteral(", world"));
    EXPECT_EQ(s.characterAt(0), QLatin1Char(','));
}

TEST(TextStorage, EachEditOutsideABatchIsAnnounced)
{
    TextStorage s(QStringLiteral("abcdef"));
    Recorder rec(s);
    s.replace(TextRange(2, 2), QStringLiteral("XYZ"));
    s.replace(TextRange(0, 1), QString());
    ASSERT_EQ(rec.edits.size(), 2u);
    EXPECT_EQ(rec.edits[0].mask, TextStorage::EditedCharacters);
    EXPECT_EQ(rec.edits[0].range, TextRange(2, 3));
    EXPECT_EQ(rec.edits[0].delta, 1);
    EXPECT_EQ(rec.edits[1].range, TextRange(0, 0));
    EXPECT_EQ(rec.edits[1].delta, -1);
}

// A batch announces once: the union of everything edited, in the final text, and the total
// change in length.
TEST(TextStorage, BatchesAnnounceOnceWithUnionRangeAndDelta)
{
    struct Step {
        qint64 location, removed;
        const char *inserted;
    };
    struct Case {
        const char *name;
        std::vector<Step> steps;
        TextRange range;
        qint64 delta;
    };
    const std::vector<Case> cases = {
        {"carets in ascending order", {{1, 0, "x"}, {4, 0, "x"}, {7, 0, "x"}}, {1, 7}, 3},
        {"edits given from the end", {{6, 1, ""}, {2, 1, ""}}, {2, 3}, -2},
        {"edit inside the earlier one", {{2, 0, "1234"}, {3, 2, ""}}, {2, 2}, 2},
        {"edit swallowing the earlier one", {{4, 0, "zz"}, {2, 6, "Q"}}, {2, 1}, -3},
        {"edits far apart", {{0, 1, "AB"}, {9, 1, ""}}, {0, 9}, 0},
    };
    for (const Case &c : cases) {
        TextStorage s(QStringLiteral("0123456789"));
        Recorder rec(s);
        QString model = s.string();
        s.beginEditing();
        s.beginEditing(); // nested
        for (const Step &st : c.steps) {
            s.replace(TextRange(st.location, st.removed), QString::fromUtf8(st.inserted));
            model.replace(st.location, st.removed, QString::fromUtf8(st.inserted));
        }
        s.endEditing();
        EXPECT_TRUE(rec.edits.empty()) << c.name;
        s.endEditing();
        ASSERT_EQ(rec.edits.size(), 1u) << c.name;
        EXPECT_EQ(rec.edits[0].range, c.range) << c.name;
        EXPECT_EQ(rec.edits[0].delta, c.delta) << c.name;
        EXPECT_EQ(s.string(), model) << c.name;
    }
}

TEST(TextStorage, AttributeOnlyChangesCarryNoCharactersFlag)
{
    TextStorage s(QStringLiteral("abc"));
    Recorder rec(s);
    const quint64 version = s.version();
    s.beginEditing();
    s.noteAttributesChanged(TextRange(0, 3));
    s.endEditing();
    ASSERT_EQ(rec.edits.size(), 1u);
    EXPECT_EQ(rec.edits[0].mask, TextStorage::EditedAttributes);
    EXPECT_EQ(rec.edits[0].delta, 0);
    EXPECT_EQ(s.version(), version);
    s.beginEditing();
    s.noteAttributesChanged(TextRange(0, 3));
    s.replace(TextRange(1, 0), QStringLiteral("x"));
    s.endEditing();
    EXPECT_EQ(rec.edits[1].mask, TextStorage::EditedAttributes | TextStorage::EditedCharacters);
}

TEST(TextStorage, SnapshotStaysAsItWasWhileAnotherThreadReadsIt)
{
    QString big;
    for (int i = 0; i < 20000; ++i)
        big += QStringLiteral("line %1\n").arg(i);
    TextStorage s(big);
    const TextSnapshot snap = s.snapshot();
    QString seen;
    std::thread reader([&] {
        for (int round = 0; round < 5; ++round)
            seen = snap.toString();
    });
    for (int i = 0; i < 2000; ++i)
        s.replace(TextRange(i * 7 % s.length(), 1), QStringLiteral("ab"));
    reader.join();
    EXPECT_EQ(seen, big);
    EXPECT_EQ(snap.toString(), big);
    EXPECT_NE(s.string(), big);
}

TEST(TextStorage, RandomEditsMatchAPlainString)
{
    QRandomGenerator rng(7);
    TextStorage s;
    QString model;
    qint64 caret = 0;
    for (int step = 0; step < 5000; ++step) {
        if (rng.bounded(8) == 0)
            caret = rng.bounded(model.size() + 1);
        const qint64 removed = rng.bounded(5) == 0 ? std::min<qint64>(rng.bounded(20), model.size() - caret) : 0;
        QString inserted;
        const int n = rng.bounded(20) == 0 ? 5000 : rng.bounded(3);
        for (int i = 0; i < n; ++i)
            inserted += QChar(u'a' + rng.bounded(26));
        s.replace(TextRange(caret, removed), inserted);
        model.replace(caret, removed, inserted);
        caret += inserted.size();
        if (step % 250 == 0) {
            ASSERT_EQ(s.string(), model) << step;
            for (qint64 i = 0; i < model.size(); i += 13)
                ASSERT_EQ(s.characterAt(i), model[i]);
        }
    }
    EXPECT_EQ(s.string(), model);
    // Typing grows pieces in place instead of adding one per keystroke.
    EXPECT_LT(s.content().pieceCount(), 5000);
}

TEST(TextStorage, ALoadedTextIsOnePieceOverItsString)
{
    const QString loaded = QStringLiteral("let a = 1;\n").repeated(100);
    TextStorage s(loaded);
    ASSERT_TRUE(s.content().contiguous());
    EXPECT_EQ(s.content().contiguous()->constData(), loaded.constData());
    EXPECT_EQ(s.content().contiguous()->size(), loaded.size());

    s.replace(TextRange(5, 0), QStringLiteral("x"));
    EXPECT_FALSE(s.content().contiguous());
    s.setText(QString());
    ASSERT_TRUE(s.content().contiguous());
    EXPECT_TRUE(s.content().contiguous()->isEmpty());
}

TEST(TextStorage, TypingDoesNotAddAPiecePerKeystroke)
{
    TextStorage s(QStringLiteral("0123456789"));
    for (int i = 0; i < 100; ++i)
        s.replace(TextRange(5 + i, 0), QStringLiteral("x"));
    EXPECT_EQ(s.content().pieceCount(), 3);
    EXPECT_EQ(s.text(TextRange(4, 102)), QStringLiteral("4") + QString(100, QLatin1Char('x')) + QStringLiteral("5"));
}

TEST(TextStorage, RegistersTheInverseOfEveryReplacement)
{
    TextStorage s(QStringLiteral("one two three"));
    UndoManager undo;
    s.setUndoManager(&undo);
    s.replace(TextRange(4, 3), QStringLiteral("2"));
    s.replace(TextRange(0, 0), QStringLiteral(">"));
    EXPECT_EQ(s.string(), QStringLiteral(">one 2 three"));
    undo.undo();
    EXPECT_EQ(s.string(), QStringLiteral("one 2 three"));
    undo.undo();
    EXPECT_EQ(s.string(), QStringLiteral("one two three"));
    undo.redo();
    undo.redo();
    EXPECT_EQ(s.string(), QStringLiteral(">one 2 three"));
    undo.disableUndoRegistration();
    s.replace(TextRange(0, 1), QString());
    undo.enableUndoRegistration();
    EXPECT_EQ(undo.undoCount(), 2);
}

// The undo manager tells what whole text its next step would leave, before it runs: the kept
// text, for a step that puts one back whole on the text it made; nothing for a step that
// replaces a part, or once the text is no longer the one the step made.
TEST(TextStorage, AStepTellsTheWholeTextItWouldPutBack)
{
    const QString first = QStringLiteral("one two three"), second = QStringLiteral("uno\ndos");
    TextStorage s(first);
    UndoManager undo;
    s.setUndoManager(&undo);
    const auto text = [](const std::optional<UndoManager::WholeTextOf> &t) {
        const std::optional<TextSnapshot> read = t ? t->read() : std::nullopt;
        return read && read->length() == t->length ? read->toString() : QStringLiteral("(none)");
    };
    struct Case {
        const char *what;
        std::function<void()> edit;
        QString undoLeaves, redoLeaves;
    };
    const Case cases[] = {
        {"a whole text replaced", [&] { s.replace(TextRange(0, s.length()), second); }, first, QStringLiteral("(none)")},
        {"undone", [&] { undo.undo(); }, QStringLiteral("(none)"), second},
        {"redone", [&] { undo.redo(); }, first, QStringLiteral("(none)")},
        {"many ranges at once", [&] { s.replace(TextRanges{TextRange(0, 1), TextRange(4, 1)}, {QStringLiteral("U"), QStringLiteral("D")}); },
         second, QStringLiteral("(none)")},
        {"a part replaced", [&] { s.replace(TextRange(0, 1), QStringLiteral("u")); }, QStringLiteral("(none)"), QStringLiteral("(none)")},
        {"that undone", [&] { undo.undo(); }, second, QStringLiteral("(none)")},
    };
    for (const Case &c : cases) {
        c.edit();
        EXPECT_EQ(text(undo.undoWholeText()), c.undoLeaves) << c.what;
        EXPECT_EQ(text(undo.redoWholeText()), c.redoLeaves) << c.what;
    }
    // The text changed with registration off: the step would no longer put its text back whole.
    undo.disableUndoRegistration();
    s.replace(TextRange(0, 0), QStringLiteral(">"));
    undo.enableUndoRegistration();
    EXPECT_FALSE(undo.undoWholeText()) << s.string().toStdString();
}

// Several ranges at once, outside a batch: one change list, one edit notification (the union
// in the new text, the total change in length), one undo action. Ranges that change nothing
// are left out; overlapping ranges go one by one from the last, as before.
TEST(TextStorage, ReplacesSeveralRangesAsOneEdit)
{
    TextStorage s(QStringLiteral("one two three"));
    UndoManager undo;
    s.setUndoManager(&undo);
    Recorder rec(s);
    std::vector<std::vector<TextChange>> lists;
    QObject::connect(&s, &TextStorage::replacedAll, [&lists](const PackedChanges &c) { lists.push_back(c.unpacked()); });
    s.replace(TextRanges{TextRange(0, 3), TextRange(4, 0), TextRange(4, 0), TextRange(8, 5)},
              QStringList{QStringLiteral("1"), QString(), QStringLiteral("<"), QStringLiteral("3!")});
    EXPECT_EQ(s.string(), QStringLiteral("1 <two 3!"));
    ASSERT_EQ(lists.size(), 1u);
    ASSERT_EQ(lists[0].size(), 3u);
    EXPECT_EQ(lists[0][1].location, 4);
    EXPECT_EQ(lists[0][2].removed, 5);
    ASSERT_EQ(rec.edits.size(), 1u);
    EXPECT_EQ(rec.edits[0].range, TextRange(0, 9));
    EXPECT_EQ(rec.edits[0].delta, -4);
    EXPECT_EQ(undo.undoCount(), 1);
    undo.undo();
    EXPECT_EQ(s.string(), QStringLiteral("one two three"));
    EXPECT_EQ(s.content().pieceCount(), 1);
    undo.redo();
    EXPECT_EQ(s.string(), QStringLiteral("1 <two 3!"));

    s.replace(TextRanges{TextRange(0, 4), TextRange(2, 3)}, QStringList{QStringLiteral("a"), QStringLiteral("b")});
    EXPECT_EQ(s.string(), QStringLiteral("a 3!")); // [2, 5) first, then [0, 4) of that text
    EXPECT_EQ(lists.size(), 3u); // the edit, its undo and its redo
}

// A replacement prepared on another thread from a snapshot and applied later behaves as the
// plain replace(ranges, texts) of the same text: the same text, change lists, edit
// notifications and undo steps, and the same again through undo and redo. Random ranges,
// apart or overlapping, many or one, inside the text or past its end.
TEST(TextStorage, APreparedReplacementActsAsThePlainOne)
{
    struct Heard {
        explicit Heard(TextStorage &s) : rec(s)
        {
            QObject::connect(&s, &TextStorage::replacedAll, [this](const PackedChanges &c, const TextSnapshot &text) {
                std::vector<qint64> flat;
                for (const TextChange &x : c.unpacked())
                    flat.insert(flat.end(), {x.location, x.removed, x.inserted});
                changes.push_back(flat);
                before.push_back(text.toString());
            });
        }
        Recorder rec;
        std::vector<std::vector<qint64>> changes; // location, removed, inserted in turn
        std::vector<QString> before;
    };
    QRandomGenerator rng(55);
    const auto word = [&rng](int most) {
        QString w;
        for (int i = rng.bounded(most + 1); i > 0; --i)
            w += QChar(u"ab \t\n"[rng.bounded(5)]);
        return w;
    };
    for (int round = 0; round < 200; ++round) {
        QString start;
        for (int i = rng.bounded(6); i >= 0; --i)
            start += word(30);
        TextStorage plain(start), prepared(start);
        UndoManager plainUndo, preparedUndo;
        plain.setUndoManager(&plainUndo);
        prepared.setUndoManager(&preparedUndo);
        for (TextStorage *s : {&plain, &prepared}) { // a text of several pieces
            s->replace(TextRange(start.size() / 2, 0), QStringLiteral("x"));
            s->replace(TextRange(start.size() / 2, 1), QString());
        }
        Heard plainHeard(plain), preparedHeard(prepared);

        TextRanges ranges;
        QStringList texts;
        const bool overlapping = rng.bounded(4) == 0;
        qint64 at = 0;
        for (int i = rng.bounded(rng.bounded(2) ? 3 : 40); i >= 0 && at <= start.size(); --i) {
            at = overlapping ? rng.bounded(start.size() + 1) : at + rng.bounded(6);
            ranges.append(TextRange(at, rng.bounded(5)));
            at = ranges.back().end();
            texts.append(word(3));
        }
        TextStorage::Prepared ready;
        std::thread([&] { ready = TextStorage::prepare(prepared.snapshot(), ranges, texts); }).join();
        plain.replace(ranges, texts);
        ASSERT_TRUE(prepared.apply(ready)) << round;
        const auto same = [&](const char *when) {
            ASSERT_EQ(prepared.string(), plain.string()) << round << when;
            EXPECT_EQ(preparedHeard.changes, plainHeard.changes) << round << when;
            EXPECT_EQ(preparedHeard.before, plainHeard.before) << round << when;
            ASSERT_EQ(preparedHeard.rec.edits.size(), plainHeard.rec.edits.size()) << round << when;
            for (size_t k = 0; k < plainHeard.rec.edits.size(); ++k) {
                EXPECT_EQ(preparedHeard.rec.edits[k].mask, plainHeard.rec.edits[k].mask) << round << when;
                EXPECT_EQ(preparedHeard.rec.edits[k].range, plainHeard.rec.edits[k].range) << round << when;
                EXPECT_EQ(preparedHeard.rec.edits[k].delta, plainHeard.rec.edits[k].delta) << round << when;
            }
            EXPECT_EQ(preparedUndo.undoCount(), plainUndo.undoCount()) << round << when;
            EXPECT_EQ(preparedUndo.redoCount(), plainUndo.redoCount()) << round << when;
        };
        same(" applied");
        // Applied once, it is stale: the text is no longer the one it was prepared from.
        if (!ranges.isEmpty() && prepared.string() != start) {
            EXPECT_FALSE(prepared.apply(ready)) << round;
            same(" applied again");
        }
        // One step, or one a range when they went one by one.
        while (plainUndo.undoCount() > 2) {
            plainUndo.undo();
            preparedUndo.undo();
            same(" undone");
        }
        EXPECT_EQ(prepared.string(), start);
        while (plainUndo.canRedo()) {
            plainUndo.redo();
            preparedUndo.redo();
            same(" redone");
        }
    }
}

// Prepared from a text that changed since, it changes nothing and says so.
TEST(TextStorage, APreparedReplacementOfAnotherTextIsRefused)
{
    TextStorage s(QStringLiteral("one  \ntwo \n"));
    UndoManager undo;
    s.setUndoManager(&undo);
    Recorder rec(s);
    const TextStorage::Prepared removal = TextStorage::prepare(s.snapshot(), TextRanges{TextRange(3, 2), TextRange(9, 1)}, {});
    EXPECT_EQ(removal.span(), TextRange(3, 7));
    s.replace(TextRange(0, 0), QStringLiteral("#"));
    EXPECT_FALSE(s.canApply(removal));
    EXPECT_FALSE(s.apply(removal));
    EXPECT_EQ(s.string(), QStringLiteral("#one  \ntwo \n"));
    EXPECT_EQ(rec.edits.size(), 1u);
    EXPECT_EQ(undo.undoCount(), 1);
    // An equal text built apart is another text too: the check costs nothing, whatever the size.
    TextStorage apart(QStringLiteral("one  \ntwo \n"));
    EXPECT_FALSE(apart.apply(removal));
    undo.undo();
    EXPECT_EQ(s.string(), QStringLiteral("one  \ntwo \n"));
    const TextStorage::Prepared again = TextStorage::prepare(s.snapshot(), TextRanges{TextRange(3, 2), TextRange(9, 1)}, {});
    EXPECT_TRUE(s.apply(again));
    EXPECT_EQ(s.string(), QStringLiteral("one\ntwo\n"));
}

}

namespace {

// A storage with its undo manager, recording its edit notifications and the changes of every
// replacement of many ranges.
struct UndoRun {
    explicit UndoRun(const QString &start) : s(start), rec(s)
    {
        s.setUndoManager(&undo);
        QObject::connect(&s, &TextStorage::replacedAll, [this](const PackedChanges &c) {
            for (const TextChange &x : c.unpacked())
                changes.insert(changes.end(), {x.location, x.removed, x.inserted});
            changes.push_back(-1);
        });
    }
    // The same units put back with registration off: an equal text built apart, which undo
    // cannot tell from another.
    void touch()
    {
        if (s.length() == 0)
            return;
        undo.disableUndoRegistration();
        s.replace(TextRange(0, 1), s.text(TextRange(0, 1)));
        undo.enableUndoRegistration();
        rec.edits.pop_back();
    }
    TextStorage s;
    UndoManager undo;
    Recorder rec;
    std::vector<qint64> changes;
};

QString randomText(QRandomGenerator &rng)
{
    QString text;
    for (int i = rng.bounded(60); i >= 0; --i)
        text += QChar(u"ab \t\n"[rng.bounded(5)]);
    return text;
}

// Ranges ascending and apart, some past the end of a text of `length` units, with their texts:
// removals only (as trimming makes) or replacements.
std::pair<TextRanges, QStringList> randomRanges(QRandomGenerator &rng, qint64 length)
{
    TextRanges ranges;
    QStringList texts;
    const bool removalsOnly = rng.bounded(2) == 0;
    for (qint64 at = rng.bounded(4); at <= length + 2; at = ranges.back().end() + rng.bounded(5)) {
        ranges.append(TextRange(at, rng.bounded(4)));
        texts.append(removalsOnly ? QString() : QString(rng.bounded(3), QLatin1Char('x')));
    }
    return {ranges, texts};
}

// `ranges` (ascending, apart) of `text`, clamped, replaced by `texts` in a plain string.
QString replacedPlainly(QString text, const TextRanges &ranges, const QStringList &texts)
{
    const qint64 length = text.size();
    for (qsizetype i = ranges.size() - 1; i >= 0; --i) {
        const TextRange r = ranges[i].clamped(length);
        text.replace(r.location, r.length, texts[i]);
    }
    return text;
}

// The same texts, changes and edit notifications in both.
void expectSame(const UndoRun &a, const UndoRun &b, const QString &where)
{
    ASSERT_EQ(b.s.string(), a.s.string()) << qPrintable(where);
    EXPECT_EQ(b.changes, a.changes) << qPrintable(where);
    ASSERT_EQ(b.rec.edits.size(), a.rec.edits.size()) << qPrintable(where);
    for (size_t k = 0; k < a.rec.edits.size(); ++k) {
        EXPECT_EQ(b.rec.edits[k].range, a.rec.edits[k].range) << qPrintable(where);
        EXPECT_EQ(b.rec.edits[k].delta, a.rec.edits[k].delta) << qPrintable(where);
    }
}

}

// Undo and redo of a replacement of many ranges put the other text back whole while the text is
// still the one the step left, and rebuild it from the replaced units once the text was edited
// and put back: the same texts, change lists and edit notifications either way. Random texts
// and ranges, with units past the ends, removals only (as trimming makes) or both.
TEST(TextStorage, UndoOfManyRangesIsTheSameWhetherOrNotTheTextWasTouchedSince)
{
    QRandomGenerator rng(56);
    for (int round = 0; round < 200; ++round) {
        const QString start = randomText(rng);
        const auto [ranges, texts] = randomRanges(rng, start.size());
        UndoRun kept(start), touched(start);
        for (UndoRun *r : {&kept, &touched})
            r->s.replace(ranges, texts);
        const QString replaced = replacedPlainly(start, ranges, texts);
        const auto same = [&](const char *when, const QString &expected) {
            ASSERT_EQ(kept.s.string(), expected) << round << when;
            expectSame(kept, touched, QString::number(round) + QLatin1String(when));
        };
        same(" replaced", replaced);
        for (int turn = 0; turn < 2; ++turn) {
            touched.touch();
            kept.undo.undo();
            touched.undo.undo();
            same(" undone", start);
            touched.touch();
            kept.undo.redo();
            touched.undo.redo();
            same(" redone", replaced);
        }
    }
}

// Removals handed over one at a time, the new text built a part of a few of them at a time,
// act as the same ranges replaced at once: the same texts (in as many pieces), change lists,
// edit notifications, undo and redo, whatever the size of a part.
TEST(TextStorage, ARemovalTakenInPartsActsAsTheRangesRemovedAtOnce)
{
    QRandomGenerator rng(58);
    const size_t partSizes[] = {1, 2, 5, TextStorage::Removal::defaultPartChanges};
    for (int round = 0; round < 200; ++round) {
        const QString start = randomText(rng);
        const TextRanges ranges = randomRanges(rng, start.size()).first;
        UndoRun once(start), inParts(start);
        for (UndoRun *r : {&once, &inParts}) { // a text of several pieces
            r->s.replace(TextRange(start.size() / 2, 0), QStringLiteral("x"));
            r->s.replace(TextRange(start.size() / 2, 1), QString());
        }
        TextStorage::Removal removal(inParts.s.snapshot(), partSizes[round % 4]);
        for (const TextRange &r : ranges)
            removal.remove(r);
        once.s.replace(ranges, QStringList());
        ASSERT_TRUE(inParts.s.apply(removal.finish())) << round;
        const QString where = QString::number(round);
        expectSame(once, inParts, where + QLatin1String(" removed"));
        EXPECT_EQ(inParts.s.content().pieceCount(), once.s.content().pieceCount()) << round;
        while (once.undo.canUndo()) {
            once.undo.undo();
            inParts.undo.undo();
            expectSame(once, inParts, where + QLatin1String(" undone"));
        }
        while (once.undo.canRedo()) {
            once.undo.redo();
            inParts.undo.redo();
            expectSame(once, inParts, where + QLatin1String(" redone"));
        }
    }
}

// Keys typed, text deleted, steps of several edits, undone and redone in random mixes after a
// replacement of many ranges: whenever that replacement is undone or redone it gives what
// rebuilding it from the replaced units gives (the other run's text is touched before each
// undo and redo, so it must rebuild), and once the edits since are undone, it puts the very
// text it replaced back.
TEST(TextStorage, UndoOfManyRangesAfterEditsUndoneIsTheSameAsRebuildingIt)
{
    QRandomGenerator rng(57);
    int putBackWhole = 0;
    for (int round = 0; round < 300; ++round) {
        const QString start = randomText(rng);
        UndoRun kept(start), touched(start);
        const auto both = [&](const std::function<void(UndoRun &)> &f) {
            f(kept);
            f(touched);
        };
        // A step under it, so that undoing goes on past it.
        both([](UndoRun &r) { r.s.replace(TextRange(0, 0), QStringLiteral("s")); });
        const TextSnapshot beforeMany = kept.s.snapshot();
        const auto [ranges, texts] = randomRanges(rng, kept.s.length());
        both([&, &ranges = ranges, &texts = texts](UndoRun &r) { r.s.replace(ranges, texts); });
        ASSERT_EQ(kept.s.string(), replacedPlainly(QLatin1Char('s') + start, ranges, texts)) << round;
        // The replacement is the step at this depth until a new step clears it from the redo
        // stack; fewer than two changes are made one by one, not at once.
        const int depth = kept.undo.undoCount();
        bool alive = !kept.changes.empty();
        qint64 caret = rng.bounded(int(kept.s.length()) + 1);
        const auto edit = [&](int kind) {
            const qint64 length = kept.s.length();
            if (kind == 0 || length == 0) {
                const QString typed(1 + rng.bounded(3), QChar(u"xy \n"[rng.bounded(4)]));
                caret = std::min(caret, length);
                both([&](UndoRun &r) { r.s.replace(TextRange(caret, 0), QStringView(typed)); });
                caret += typed.size();
            } else {
                const qint64 at = rng.bounded(int(length));
                const TextRange range(at, 1 + rng.bounded(int(std::min<qint64>(3, length - at))));
                const QString text = kind == 1 ? QString() : QStringLiteral("z");
                both([&](UndoRun &r) { r.s.replace(range, text); });
                caret = at + text.size();
            }
        };
        for (int op = 0; op < 40 || (alive && kept.undo.canUndo()); ++op) {
            const QString where = QStringLiteral("round %1 op %2").arg(round).arg(op);
            const int roll = op < 40 ? rng.bounded(9) : 6;
            if (roll < 3) {
                alive = alive && kept.undo.undoCount() >= depth;
                edit(roll);
            } else if (roll < 5) {
                alive = alive && kept.undo.undoCount() >= depth;
                both([](UndoRun &r) { r.undo.beginUndoGrouping(); });
                edit(0);
                edit(1 + rng.bounded(2));
                both([](UndoRun &r) { r.undo.endUndoGrouping(); });
            } else if (roll < 8) {
                const bool undoesIt = alive && kept.undo.undoCount() == depth;
                touched.touch();
                both([](UndoRun &r) { r.undo.undo(); });
                if (undoesIt) {
                    EXPECT_TRUE(kept.s.content().isCopyOf(beforeMany)) << qPrintable(where);
                    putBackWhole += kept.s.content().isCopyOf(beforeMany);
                }
            } else {
                touched.touch();
                both([](UndoRun &r) { r.undo.redo(); });
            }
            expectSame(kept, touched, where);
            ASSERT_EQ(kept.undo.undoCount(), touched.undo.undoCount()) << qPrintable(where);
            ASSERT_EQ(kept.undo.redoCount(), touched.undo.redoCount()) << qPrintable(where);
        }
    }
    // The mixes reach the replacement's undo often enough to mean something.
    EXPECT_GT(putBackWhole, 200);
}

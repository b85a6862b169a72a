// Carets and hidden text, and what the replacements of one batch (edits at several carets, their
// undo) do to the carets, colours and hidden ranges of every view of the text.
#include <gtest/gtest.h>

#include <QRandomGenerator>

#include "CodeViewFixture.h"
#include "Text/TextStorage.h"
#include "Text/UndoManager.h"

using namespace CodeTest;

namespace {

TEST(CaretsAndFolds, ALoneCaretLeavesHiddenTextInTheDirectionOfTheMove)
{
    PreferencesGuard guard;
    // "f {" + hidden "\n  x\n  y" + "\n}\nz"
    CodeView v(QStringLiteral("f| {\n  x\n  y\n}\nz"));
    v.view->setHiddenRanges({TextRange(3, 8)});
    struct Case {
        qint64 from, to, expected;
    };
    for (const Case &c : {Case{1, 5, 11}, Case{12, 5, 2}, Case{0, 3, 11}, Case{11, 3, 2}, Case{1, 11, 11}}) {
        v.view->setSelectedRange(TextRange(c.from, 0));
        v.view->setSelectedRange(TextRange(c.to, 0));
        EXPECT_EQ(v.view->selectedRange(), TextRange(c.expected, 0)) << c.from << " -> " << c.to;
    }
    v.view->setSelectedRange(TextRange(11, 0));
    v.view->doCommand(QStringLiteral("moveLeft:"));
    EXPECT_EQ(v.view->selectedRange(), TextRange(2, 0));
    v.view->doCommand(QStringLiteral("moveRight:"));
    EXPECT_EQ(v.view->selectedRange(), TextRange(11, 0));
    // Selections and several carets are left as they are.
    v.view->setSelectedRanges({TextRange(4, 2)});
    EXPECT_EQ(v.view->selectedRange(), TextRange(4, 2));
    v.view->setSelectedRanges({TextRange(1, 0), TextRange(5, 0)});
    EXPECT_EQ(v.view->selectedRanges(), (TextRanges{TextRange(1, 0), TextRange(5, 0)}));
    // Deleting next to hidden text removes one unit, not the hidden text.
    v.view->setSelectedRange(TextRange(2, 0));
    v.view->deleteForward();
    EXPECT_EQ(v.text(), QStringLiteral("f \n  x\n  y\n}\nz"));
}

// What a view shows of the text: carets, colour runs and hidden ranges, in text offsets.
struct Seen {
    TextRanges carets;
    std::vector<std::optional<QColor>> colours;
    TextRanges hidden;
    friend bool operator==(const Seen &, const Seen &) = default;
};

void PrintTo(const Seen &s, std::ostream *os)
{
    *os << "carets";
    for (const TextRange &r : s.carets)
        *os << " " << r.location << "+" << r.length;
    *os << " colours ";
    for (const auto &c : s.colours)
        *os << (c ? char('A' + c->rgb() % 26) : '.');
    *os << " hidden";
    for (const TextRange &r : s.hidden)
        *os << " " << r.location << "+" << r.length;
}

Seen seen(const BaseTextView &view, qint64 length)
{
    Seen s{view.selectedRanges(), {}, view.hiddenRanges()};
    for (qint64 i = 0; i < length; ++i)
        s.colours.push_back(view.temporaryAttribute(TemporaryAttribute::Foreground, i));
    return s;
}

void decorate(BaseTextView &view, QRandomGenerator &random, qint64 length)
{
    TextRanges carets;
    for (int i = 0; i < 6; ++i)
        carets.append(TextRange(random.bounded(int(length) + 1), random.bounded(3)));
    view.setSelectedRanges(carets);
    for (int i = 0; i < 10; ++i) {
        const qint64 at = random.bounded(int(length));
        view.addTemporaryAttribute(TemporaryAttribute::Foreground, QColor::fromRgb(random.generate()), TextRange(at, random.bounded(8) + 1));
    }
    view.setHiddenRanges({TextRange(random.bounded(int(length)), 3), TextRange(random.bounded(int(length)), 5)});
}

TEST(CaretsAndFolds, ABatchOfReplacementsMapsLikeTheSameReplacementsOneByOne)
{
    QRandomGenerator random(7);
    for (int round = 0; round < 60; ++round) {
        QString text;
        for (int i = 0; i < 80; ++i)
            text += QChar(u'a' + random.bounded(26));
        // Two views of one text: the first edits at several carets, the second watches. A
        // third view of a copy sees the same replacements one at a time, outside any batch.
        TextStorage batched(text), single(text);
        UndoManager undo;
        batched.setUndoManager(&undo);
        BaseTextView editor(&batched), watcher(&batched), reference(&single);
        const quint32 seed = random.generate();
        QRandomGenerator a(seed), b(seed);
        decorate(watcher, a, text.size());
        decorate(reference, b, text.size());

        TextRanges ranges;
        QStringList texts;
        qint64 at = random.bounded(5);
        while (at < text.size()) {
            const qint64 len = std::min<qint64>(random.bounded(4), text.size() - at);
            ranges.append(TextRange(at, len));
            texts << QString(random.bounded(4), QLatin1Char('#'));
            // Apart from each other: where replacements touch, the order they are made in
            // decides where a caret or a colour's end between them goes.
            at += len + 1 + random.bounded(8);
        }
        ASSERT_TRUE(editor.replaceText(ranges, texts));
        for (qsizetype i = ranges.size() - 1; i >= 0; --i)
            single.replace(ranges[i], texts[i]);
        ASSERT_EQ(batched.string(), single.string());
        EXPECT_EQ(seen(watcher, single.length()), seen(reference, single.length())) << "round " << round;

        // Undo puts the replacements back from the first to the last: also one pass.
        editor.undo();
        ASSERT_EQ(batched.string(), text);
        for (qsizetype i = 0; i < ranges.size(); ++i) // each earlier one is back to its old length
            single.replace(TextRange(ranges[i].location, texts[i].size()), text.mid(ranges[i].location, ranges[i].length));
        ASSERT_EQ(single.string(), text);
        EXPECT_EQ(seen(watcher, text.size()), seen(reference, text.size())) << "undo, round " << round;
    }
}

TEST(CaretsAndFolds, FiveThousandCaretsAreOneEditOneNotificationAndOneUndoStep)
{
    PreferencesGuard guard;
    QString text;
    for (int i = 0; i < 5001; ++i)
        text += QStringLiteral("word ");
    CodeView v(QStringLiteral("|") + text, Languages::plain());
    v.view->setSelectedRange(TextRange(0, 4));
    v.view->selectAllOccurrences();
    ASSERT_EQ(v.view->selectedRanges().size(), 5001);
    int notifications = 0;
    QObject::connect(&v.doc->storage(), &TextStorage::edited, [&notifications] { ++notifications; });
    v.view->insertText(QStringLiteral("x"));
    EXPECT_EQ(notifications, 1);
    EXPECT_EQ(v.doc->undoManager().undoCount(), 1);
    EXPECT_EQ(v.view->selectedRanges().size(), 5001);
    EXPECT_EQ(v.view->selectedRanges().back(), TextRange(5000 * 2 + 1, 0));
    EXPECT_TRUE(v.text().startsWith(QStringLiteral("x x x ")));
    v.view->undo();
    EXPECT_EQ(v.text(), text);
    EXPECT_EQ(v.view->selectedRanges().size(), 5001);
}

}

// Replacing many ranges in one step (one pass over the text, one undo action) against the
// same replacements made one by one from the last to the first.
#include <gtest/gtest.h>

#include "DocumentTestSupport.h"
#include "Text/TextStorage.h"
#include "Text/UndoManager.h"

using namespace DocTest;

namespace {

// One replacement. The range counts UTF-16 units of the text before any edit, so a list of these
// needs no shifting by hand. The second constructor reads its literal as UTF-8, so an emoji
// written in a table arrives as a surrogate pair.
struct Edit {
    TextRange range;
    QString with;
    Edit(TextRange r, const QString &w) : range(r), with(w) {}
    Edit(TextRange r, const char *w) : range(r), with(QString::fromUtf8(w)) {}
};

QString numberedLines(int count)
{
    // Each line ends with a line feed, the last one too. spreadEdits() needs that: without a final
    // one its indexOf() would give -1, the position would go back to 0 and the loop would not end.
    QString text;
    for (int i = 0; i < count; ++i)
        text += QStringLiteral("line %1 of text\n").arg(i);
    return text;
}

// Every 37th line's number made longer or shorter, so the starts after each move differently;
// with `feeds`, some of them also gain or lose a line feed.
std::vector<Edit> spreadEdits(const QString &text, bool feeds)
{
    std::vector<Edit> edits;
    qint64 at = 0;
    for (int line = 0; at < text.size(); ++line) {
        const qint64 end = text.indexOf(QLatin1Char('\n'), at);
        if (line % 37 == 5) {
            const TextRange number(at + 5, text.indexOf(QLatin1Char(' '), at + 5) - (at + 5));
            QString with = line % 2 ? QStringLiteral("n") : QStringLiteral("number");
            if (feeds && line % 3 == 0)
                edits.push_back({TextRange(number.location, end + 1 - number.location), with}); // joins two lines
            else
                edits.push_back({number, feeds && line % 3 == 1 ? with + QLatin1Char('\n') : with});
        }
        at = end + 1;
    }
    return edits;
}

struct Case {
    const char *what;
    QString text;
    // In ascending order and without overlap. Both the replay from last to first and the running
    // shift that predicts the carets rely on it.
    std::vector<Edit> edits;
};

std::vector<Case> cases()
{
    const QString crlf = QStringLiteral("one\r\ntwo\r\nthree\r\n");
    const QString pairs = QStringLiteral("a\U0001F600b\U0001F600\U0001F600c");
    const QString many = numberedLines(9000); // several blocks of the line index
    return {
        {"carets: empty ranges, at both ends too", QStringLiteral("ab\ncd\nef"),
         {{TextRange(0, 0), "<"}, {TextRange(3, 0), "x\ny"}, {TextRange(5, 0), ""}, {TextRange(8, 0), ">"}}},
        {"adjacent ranges and an insertion where one ends", QStringLiteral("0123456789"),
         {{TextRange(1, 2), "A"}, {TextRange(3, 3), ""}, {TextRange(6, 0), "BB"}, {TextRange(6, 1), "\n"}}},
        {"the first and the last units", QStringLiteral("x\nmiddle\ny"), {{TextRange(0, 1), "start"}, {TextRange(9, 1), ""}}},
        {"the whole text in two halves", QStringLiteral("left\nright"), {{TextRange(0, 5), ""}, {TextRange(5, 5), "all"}}},
        {"CRLF split and joined", crlf,
         {{TextRange(3, 1), ""}, {TextRange(4, 0), "\r"}, {TextRange(8, 2), "\n\r"}, {TextRange(15, 2), "-"}}},
        {"surrogate halves at range edges", pairs,
         {{TextRange(1, 1), "\U0001F642"}, {TextRange(3, 1), ""}, {TextRange(4, 2), "|"}, {TextRange(7, 1), "c\n"}}},
        {"ranges spread over many lines, lengths change", many, spreadEdits(many, false)},
        {"ranges spread over many lines, line feeds come and go", many, spreadEdits(many, true)},
    };
}

void expectIndexed(const EditorDocument &doc)
{
    // A second index built from scratch over the same text is the reference, so a line start that
    // the document's index failed to move, add or drop while following the edits shows up here.
    LineIndex rebuilt;
    rebuilt.rebuild(doc.text());
    EXPECT_EQ(doc.lines().starts(), rebuilt.starts());
}

// A document with an editing view and a second view whose selection follows the edits.
struct Subject {
    explicit Subject(const QString &text) : doc(makeDocument(text)), editor(*doc), watcher(*doc) {}
    // Declared before the two views because they are built from it: members are constructed in
    // this order and destroyed in reverse, so the document outlives both.
    std::unique_ptr<EditorDocument> doc;
    View editor;
    View watcher;
};

// Two subjects start from the same text and the same watched selection. One takes the edits
// through replaceText(), the other through single replacements, and their texts and watcher
// selections must agree. The first is then undone and redone.
TEST(ReplaceAll, MatchesTheReplacementsMadeOneByOne)
{
    for (const Case &c : cases()) {
        SCOPED_TRACE(c.what);
        TextRanges ranges;
        QStringList texts;
        for (const Edit &e : c.edits) {
            ranges.append(e.range);
            texts.append(e.with);
        }
        // Carets and ranges everywhere, inside and around every edit.
        TextRanges watched;
        // With a step of 3 the watched caret at 0, the range from 1 to 2 and the next caret at 3
        // do not touch, so none of them can merge. Long texts take a wider step to keep the list
        // short.
        const qint64 step = c.text.size() > 1000 ? 101 : 3;
        for (qint64 at = 0; at + 2 <= c.text.size(); at += step) {
            watched.append(TextRange(at, 0));
            watched.append(TextRange(at + 1, 1));
        }

        Subject together(c.text), oneByOne(c.text);
        for (Subject *s : {&together, &oneByOne})
            s->watcher.view.setSelectedRanges(watched);
        const TextRanges before{TextRange(1, 0)};
        together.editor.view.setSelectedRanges(before);
        int notifications = 0;
        QObject::connect(&together.doc->storage(), &TextStorage::edited, [&notifications] { ++notifications; });
        // Taken before the edit and compared after it: replacing many ranges must update the line
        // index without another pass over the whole text.
        const qint64 passes = together.doc->lines().wholeTextPasses();
        const int steps = together.doc->undoManager().undoCount();

        ASSERT_TRUE(together.editor.view.replaceText(ranges, texts, QStringLiteral("Todo")));
        TextStorage &storage = oneByOne.doc->storage();
        storage.beginEditing();
        // A replacement moves only what lies after it, so going backwards keeps the earlier ranges
        // valid. It also settles the ranges that share a start: at 6, "\n" replaces the unit first
        // and "BB" is then inserted before it.
        for (qsizetype i = ranges.size() - 1; i >= 0; --i)
            storage.replace(ranges[i], texts[i]);
        storage.endEditing();

        const QString after = oneByOne.doc->text();
        EXPECT_EQ(together.doc->text(), after);
        expectIndexed(*together.doc);
        EXPECT_EQ(together.doc->lines().wholeTextPasses(), passes);
        EXPECT_EQ(together.watcher.view.selectedRanges(), oneByOne.watcher.view.selectedRanges());
        EXPECT_EQ(notifications, 1);
        EXPECT_EQ(together.doc->undoManager().undoCount(), steps + 1);
        TextRanges carets;
        qint64 shift = 0;
        for (const Edit &e : c.edits) {
            // The expected caret sits after the inserted text, moved by what the earlier edits
            // added or removed. For the adjacent ranges: "A" gives 1 + 0 + 1 = 2, the deletion at
            // 3 gives 3 - 1 + 0 = 2 and merges with it, "BB" gives 6 - 4 + 2 = 4, and "\n" gives 6
            // - 2 + 1 = 5.
            const TextRange caret(e.range.location + shift + e.with.size(), 0);
            if (carets.isEmpty() || carets.back() != caret) // two carets in one place are one
                carets.append(caret);
            shift += e.with.size() - e.range.length;
        }
        const TextRanges caretsAfter = together.editor.view.selectedRanges();
        EXPECT_EQ(caretsAfter, carets);

        together.editor.view.undo();
        EXPECT_EQ(together.doc->text(), c.text);
        expectIndexed(*together.doc);
        // Undo brings back the selection held before the replacement, not the carets it left; the
        // redo below brings those carets back.
        EXPECT_EQ(together.editor.view.selectedRanges(), before);
        EXPECT_EQ(together.doc->storage().content().pieceCount(), 1); // the loaded string again, whole

        together.editor.view.redo();
        EXPECT_EQ(together.doc->text(), after);
        expectIndexed(*together.doc);
        EXPECT_EQ(together.editor.view.selectedRanges(), caretsAfter);
    }
}

} // namespace

/*
 * Drives EditorDocument with edits made through its storage, through a text view or through the
 * document's own calls, then compares the text, line index, bookmarks, folds, undo history and
 * dirty state with what they should be. Where a result can be worked out another way, as with the
 * line index or a long list of folds, the test does so and compares the two. Dirtiness and dropped
 * folds are told on a later turn of the event loop, so tests call flushEvents before they look for
 * the signal. Preferences, the site-name hook, the index's part size and the stowed-text settings
 * are shared by the whole process, so a test that changes them puts them back or clears them.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QJsonDocument>

#include <QScopeGuard>

#include <cerrno>
#include <functional>
#include <optional>

#include "DocumentTestSupport.h"
#include "Platform/Beep.h"
#include "Platform/Localization.h"
#include "Platform/NotificationCenter.h"
#include "Syntax/EditorTheme.h"
#include "Syntax/LineIndex.h"
#include "Text/StowedText.h"

using namespace DocTest;

namespace {

// `count` lines "ab": line k starts at 3k and its text ends at 3k + 2.
QString lines(int count)
{
    // The last "ab" also ends in a line feed, so the index counts one empty line more: lines(20)
    // is 60 units long and has 21 lines.
    QString s;
    for (int i = 0; i < count; ++i)
        s += QStringLiteral("ab\n");
    return s;
}

QSet<qint64> set(std::initializer_list<qint64> values)
{
    return QSet<qint64>(values.begin(), values.end());
}

}

TEST(EditorDocument, CreationLeavesACleanDocumentWithThePreferredSettings)
{
    // The preferences are one shared object; without the guard the values set below would leak
    // into the tests that run after this one.
    PreferencesGuard guard;
    Preferences &p = Preferences::shared();
    p.set_defaultEncoding(QStringLiteral("windows-1252"));
    p.set_defaultLineEnding(QStringLiteral("crlf"));
    p.set_insertSpaces(false);
    p.set_tabWidth(3);
    // Detection is off because the text below has a line indented with two spaces, which could
    // otherwise win over the preference for tabs that is checked here.
    p.set_detectIndentation(false);

    // No encoding or line ending is passed, so both arguments are nullopt and the document has to
    // take them from the preferences.
    auto doc = makeDocument(QStringLiteral("one\n  two\n"));
    // Setting the text went through the edit handler once; the counters were reset after it.
    EXPECT_EQ(doc->editVersion(), 1);
    EXPECT_EQ(doc->changeCount(), 0);
    EXPECT_EQ(doc->savedChangeCount(), 0);
    // A change of dirtiness is told on the next turn, so the queue is emptied first: a late notice
    // from setting the first text would show up here.
    flushEvents();
    EXPECT_FALSE(doc->isDirty());
    EXPECT_EQ(doc->encoding().id, QStringLiteral("windows-1252"));
    EXPECT_EQ(doc->lineEnding(), LineEnding::crlf);
    EXPECT_TRUE(doc->indentWithTabs());
    EXPECT_EQ(doc->indentWidth(), 3);
    // Two line feeds make three lines, the last one empty.
    EXPECT_EQ(doc->lines().count(), 3);
    EXPECT_EQ(doc->untitledNumber(), 1);
    EXPECT_FALSE(doc->undoManager().canUndo());
    EXPECT_EQ(doc->undoManager().levelsOfUndo(), 0);

    // Unknown preference values fall back; given arguments win.
    p.set_defaultEncoding(QStringLiteral("klingon"));
    // The preference holds a name such as "crlf", not the characters themselves, so a literal
    // carriage return and line feed is as unknown as the made-up encoding and gives lf.
    p.set_defaultLineEnding(QStringLiteral("\r\n"));
    auto fallback = makeDocument(QString());
    EXPECT_EQ(fallback->encoding().id, QStringLiteral("utf-8"));
    EXPECT_EQ(fallback->lineEnding(), LineEnding::lf);
    auto given = makeDocument(QString(), DocOrigin::untitled(), Languages::plain(),
                              TextEncodingOption::byID(QStringLiteral("utf-16le")), LineEnding::cr);
    EXPECT_EQ(given->encoding().id, QStringLiteral("utf-16le"));
    EXPECT_EQ(given->lineEnding(), LineEnding::cr);

    // Detection, when on, replaces the preference with what the text uses.
    p.set_detectIndentation(true);
    // Spaces are preferred from here on, so tabs in the next document can only come from its text.
    p.set_insertSpaces(true);
    auto detected = makeDocument(QStringLiteral("a\n\tb\n\tc\n"));
    EXPECT_TRUE(detected->indentWithTabs());
    // No line here is indented, so there is nothing to detect and the preference for spaces
    // stands.
    auto undetectable = makeDocument(QStringLiteral("a\nb\n"));
    EXPECT_FALSE(undetectable->indentWithTabs());
}

// A bookmark above the edited line, or on it, stays; one below moves by the line feeds added less
// those removed. A bookmark whose line was swallowed by a deletion ends up on the line where the
// edit starts, where duplicates merge because the bookmarks are a set.
TEST(EditorDocument, BookmarksFollowTheLinesBelowAnEdit)
{
    struct Case {
        const char *what;
        QSet<qint64> before;
        TextRange replaced;
        QString with;
        QSet<qint64> after;
    };
    const Case cases[] = {
        {"two lines typed on line 3", set({3, 10}), TextRange(10, 0), QStringLiteral("\n\n"), set({3, 12})},
        {"end of line 3 to end of line 6 deleted", set({3, 4, 5, 6, 9}), TextRange(11, 9), QString(), set({3, 6})},
        {"same number of lines", set({4, 10}), TextRange(15, 2), QStringLiteral("xyz"), set({4, 10})},
        {"joining lines inside one line's text", set({1, 2}), TextRange(3, 0), QStringLiteral("q"), set({1, 2})},
        {"first two lines deleted", set({0, 1, 2, 5}), TextRange(0, 6), QString(), set({0, 3})},
        {"line break typed at the start of the bookmarked line", set({4}), TextRange(12, 0), QStringLiteral("\n"),
         set({4})},
        {"several lines pasted", set({2, 7}), TextRange(16, 2), QStringLiteral("1\n2\n3\n4"), set({2, 9})},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        auto doc = makeDocument(lines(20));
        // The bookmarks are set before the signal is connected, so `published` counts only what
        // the edit causes.
        doc->setBookmarks(c.before);
        int published = 0;
        QObject::connect(doc.get(), &EditorDocument::bookmarksChanged, [&] { ++published; });
        doc->storage().replace(c.replaced, c.with);
        EXPECT_EQ(doc->bookmarks(), c.after);
        // An edit that leaves the set as it was must not signal; one that changes it signals once,
        // however many bookmarks moved.
        EXPECT_EQ(published, c.before == c.after ? 0 : 1);
    }
}

// A fold that ends at or before the edit stays, one that starts at or after the end of the removed
// text shifts by the change in length, and one the edit reaches into is dropped rather than
// trimmed.
TEST(EditorDocument, CollapsedFoldsShiftOrDropWithEdits)
{
    struct Case {
        const char *what;
        TextRange replaced;
        QString with;
        std::vector<FoldRegion> after;
    };
    const std::vector<FoldRegion> before{{100, 200}, {250, 280}};
    // Deleting 20 units from 90 removes up to 110: the first fold starts at 100, inside that
    // stretch, and is dropped, while the second shifts from 250-280 to 230-260. Typing at 200 is
    // typing after the first fold, because the end of a fold is not part of it.
    const Case cases[] = {
        {"typing before both", TextRange(50, 0), QStringLiteral("a"), {{101, 201}, {251, 281}}},
        {"typing inside the first", TextRange(150, 0), QStringLiteral("a"), {{251, 281}}},
        {"typing at the first's end", TextRange(200, 0), QStringLiteral("a"), {{100, 200}, {251, 281}}},
        {"typing after both", TextRange(290, 0), QStringLiteral("a"), {{100, 200}, {250, 280}}},
        {"deleting across the first's start", TextRange(90, 20), QString(), {{230, 260}}},
        {"deleting before both", TextRange(40, 20), QString(), {{80, 180}, {230, 260}}},
        {"replacing across both", TextRange(190, 70), QStringLiteral("z"), {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // With 300 units every range in the table lies inside the text, the last being the
        // insertion at 290.
        auto doc = makeDocument(QString(300, QLatin1Char('x')));
        doc->setFolded(before);
        int calls = 0;
        doc->onFoldsChanged = [&] { ++calls; };
        doc->storage().replace(c.replaced, c.with);
        EXPECT_EQ(doc->folded(), c.after);
        // Dropping is reported once, and only on a later turn of the main queue.
        EXPECT_EQ(calls, 0);
        flushEvents();
        // Folds that only shift are not reported; the callback is for folds that were lost.
        const bool dropped = c.after.size() < before.size();
        EXPECT_EQ(calls, dropped ? 1 : 0);
    }
}

// Millions of folds are kept packed in blocks: whatever blocks an edit or a change of the folds
// meets, the document's folds are those a plain list by start gets.
TEST(EditorDocument, ManyCollapsedFoldsChangeAsAPlainListDoes)
{
    // The rule for folds under an edit, written over a plain vector as the reference. The order of
    // the tests matters: a fold ending at or before the edit is kept as it is before its start is
    // looked at, so an empty fold exactly where text is typed stays put instead of shifting.
    const auto plainEdit = [](std::vector<FoldRegion> &folds, qint64 at, qint64 removed, qint64 added) {
        const qint64 delta = added - removed;
        std::vector<FoldRegion> out;
        for (const FoldRegion &f : folds) {
            if (at >= f.hideEnd)
                out.push_back(f);
            else if (f.hideStart >= at + removed)
                out.push_back({std::int32_t(f.hideStart + delta), std::int32_t(f.hideEnd + delta)});
        }
        folds = out;
    };
    // 1,000 regions of 6 units every 10 (eight blocks and more), one wide region over a hundred
    // of them, and an empty one.
    std::vector<FoldRegion> start;
    // Region i hides 10i + 1 up to 10i + 7, which leaves four visible units between neighbours, so
    // an edit can land inside a region or between two.
    for (int i = 0; i < 1000; ++i)
        start.push_back({10 * i + 1, 10 * i + 7});
    start.push_back({2000, 3500});
    start.push_back({7005, 7005});
    // The comparison further down is element by element, so the order counts. The two extra
    // regions were appended at the end and must be moved to their place by start; a stable sort
    // keeps regions with equal starts in the order they were added.
    std::stable_sort(start.begin(), start.end(), [](const FoldRegion &a, const FoldRegion &b) { return a.hideStart < b.hideStart; });

    // Each step makes the same change to the document and to the plain list. The steps run one
    // after another on one document, so a step's offsets refer to the text as the earlier steps
    // left it.
    struct Step {
        const char *what;
        std::function<void(EditorDocument &, std::vector<FoldRegion> &)> run;
    };
    const auto edit = [&](qint64 at, qint64 removed, int added) {
        // Copies are captured because the returned function runs in the loop below, long after the
        // parameters of `edit` are gone.
        return [=](EditorDocument &doc, std::vector<FoldRegion> &plain) {
            doc.storage().replace(TextRange(at, removed), QString(added, QLatin1Char('y')));
            plainEdit(plain, at, removed, added);
        };
    };
    const auto foldIn = [](FoldRegion r) {
        return [=](EditorDocument &doc, std::vector<FoldRegion> &plain) {
            // The member works on the document's packed folds and the static overload on a plain
            // vector; the same region goes to both and the results have to agree.
            doc.foldIn(r);
            EditorDocument::foldIn(plain, r);
        };
    };
    const auto unfold = [](FoldRegion r) {
        return [=](EditorDocument &doc, std::vector<FoldRegion> &plain) {
            doc.unfold(r);
            // Erasing by value removes only regions with this very start and end, and does nothing
            // when there is none, which is what the document's unfold is held to.
            std::erase(plain, r);
        };
    };
    const Step steps[] = {
        {"a key in the first region", edit(3, 0, 1)},
        {"a key between regions of a middle block", edit(4009, 0, 2)},
        {"a key inside the wide region", edit(2605, 0, 1)},
        {"lines removed across two blocks' seam", edit(1270, 30, 0)},
        {"a key beside the empty region", edit(7001, 1, 3)},
        {"a key after the last", edit(9995, 0, 5)},
        {"a region folded over the seam of two blocks", foldIn({1240, 1330})},
        {"a region folded over the first block", foldIn({0, 1100})},
        {"a region folded in an empty stretch", foldIn({9950, 9960})},
        {"a region at a start already folded", foldIn({5011, 5015})},
        {"one unfolded in a middle block", unfold({6011, 6017})},
        {"the wide one unfolded", unfold({2001, 3502})},
        {"one that is not folded", unfold({6012, 6017})},
        {"every third kept",
         [](EditorDocument &doc, std::vector<FoldRegion> &plain) {
             // The same predicate serves both sides: keepFolds takes what stays and erase_if what
             // goes, hence the negation.
             const auto keep = [](const FoldRegion &f) { return f.hideStart % 3 != 0; };
             doc.keepFolds(keep);
             std::erase_if(plain, [&](const FoldRegion &f) { return !keep(f); });
         }},
        {"most of the text replaced", edit(500, 8000, 10)},
    };
    auto doc = makeDocument(QString(10000, QLatin1Char('x')));
    doc->setFolded(start);
    std::vector<FoldRegion> plain = start;
    for (const Step &s : steps) {
        // The version has to differ after each step, even the one that unfolds a region that is
        // not folded, so only a change in the number is checked, not by how much.
        const quint64 version = doc->foldedVersion();
        s.run(*doc, plain);
        EXPECT_EQ(doc->folded(), plain) << s.what;
        EXPECT_NE(doc->foldedVersion(), version) << s.what;
        // Looking up a single region is a different question from listing them all, so each region
        // left in the plain list is also asked for by itself.
        for (const FoldRegion &f : plain)
            EXPECT_TRUE(doc->isFolded(f)) << s.what << " " << f.hideStart << "-" << f.hideEnd;
    }
    // Guards the test itself: had the steps dropped nothing, the comparisons above would have said
    // little about removal.
    EXPECT_LT(doc->folded().size(), start.size());
}

// Highlights are ranges of the text as it was searched, so after an edit their offsets no longer
// fit. The document drops them all instead of shifting them.
TEST(EditorDocument, EditsClearSearchHighlightsAndTellTheViews)
{
    auto doc = makeDocument(QStringLiteral("find me, find me"));
    int posted = 0;
    auto token = NotificationCenter::shared().observe(Notifications::editorDecorationsChanged, doc.get(),
                                                      [&](const Notification &) { ++posted; });
    doc->storage().replace(TextRange(0, 0), QStringLiteral("x"));
    EXPECT_EQ(posted, 0); // nothing to clear, nothing posted
    // Setting two highlights and then clearing them with an edit makes a single notification in
    // all, not one for each range.
    doc->setSearchHighlights({TextRange(1, 4), TextRange(10, 4)});
    doc->storage().replace(TextRange(0, 0), QStringLiteral("y"));
    EXPECT_TRUE(doc->searchHighlights().isEmpty());
    EXPECT_EQ(posted, 1);
}

// One edit of the characters moves the edit version, the change count and the highlighter's text
// version by one each; a change of attributes alone moves none of them.
TEST(EditorDocument, CharacterEditsMoveTheCountersAndReachTheObservers)
{
    auto doc = makeDocument(QStringLiteral("hello\nworld"));
    flushEvents();
    // Creation has already raised the versions, so the checks below are relative to what they are
    // now.
    const qint64 version = doc->editVersion();
    const qint64 textVersion = doc->highlighter().textVersion();
    std::vector<std::pair<TextRange, qint64>> seen;
    const QUuid observer = QUuid::createUuid();
    // An observer gets the range the new text occupies and the change in length. Replacing the one
    // unit at 5 with two line feeds gives the range (5, 2) and a difference of 1.
    doc->addEditObserver(observer, [&](TextRange r, qint64 d) {
        // Observers run last: the line index is already up to date.
        EXPECT_EQ(doc->lines().count(), 3);
        seen.push_back({r, d});
    });

    doc->storage().replace(TextRange(5, 1), QStringLiteral("\n\n"));
    EXPECT_EQ(doc->editVersion(), version + 1);
    EXPECT_EQ(doc->changeCount(), 1);
    EXPECT_EQ(doc->highlighter().textVersion(), textVersion + 1);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].first, TextRange(5, 2));
    EXPECT_EQ(seen[0].second, 1);
    // Dirty at once (whoever decides on it in this turn sees the edit), said on the next turn.
    int dirtySaid = 0;
    // Connected after the edit but before the loop turns, which is enough to catch the signal
    // because it is put off to the next turn.
    const auto dirtyConnection = QObject::connect(doc.get(), &EditorDocument::dirtyChanged, [&] { ++dirtySaid; });
    EXPECT_TRUE(doc->isDirty());
    EXPECT_EQ(dirtySaid, 0);
    flushEvents();
    EXPECT_TRUE(doc->isDirty());
    EXPECT_EQ(dirtySaid, 1);
    QObject::disconnect(dirtyConnection);

    // Attribute-only changes move nothing.
    doc->removeEditObserver(observer);
    // The edit above left the document dirty. Marking it saved makes it clean, so dirtiness found
    // after the attribute changes could only come from them.
    doc->markSaved();
    int restyled = 0;
    QObject::connect(doc.get(), &EditorDocument::baseAttributesChanged, [&] { ++restyled; });
    // baseAttributesChanged comes once for the two calls together.
    doc->refreshBaseAttributes();
    doc->storage().noteAttributesChanged(TextRange(0, 3));
    flushEvents();
    EXPECT_EQ(restyled, 1);
    EXPECT_EQ(doc->editVersion(), version + 1);
    EXPECT_EQ(doc->changeCount(), 1);
    EXPECT_EQ(doc->highlighter().textVersion(), textVersion + 1);
    EXPECT_FALSE(doc->isDirty());
    EXPECT_FALSE(doc->undoManager().undoCount() > 1);
    EXPECT_EQ(seen.size(), 1u);
}

// Clean exactly while the text is the saved one: the flag, and its signal the tab, the
// open-documents list and the close question follow, over saves, undo, redo and edits.
TEST(EditorDocument, TheDocumentIsCleanExactlyWhileItsTextIsTheSavedOne)
{
    // Each step: what to do, then the text and whether it is dirty on the next turn. Typing
    // goes key by key, as a run of typing that undo takes as one step.
    struct Step {
        // `encoding` stands for a change outside the text and is played with noteUnsavedChange;
        // `cutHistory` empties the undo manager.
        enum Kind { type, save, undo, redo, reload, encoding, cutHistory } kind;
        // Read only by a `type` step; the other kinds leave it empty.
        const char *typed = "";
        const char *text = "";
        bool dirty = false;
    };
    struct Case {
        const char *what;
        std::vector<Step> steps;
    };
    using S = Step;
    // What counts is the latest save, not whether a text was ever saved. In the reload case
    // "<?php!" is saved first, but once the reload is marked saved, undoing back to "<?php!" is
    // dirty and redoing to the reloaded text is clean. In the encoding case undo brings the text
    // back to "<?php" and the document stays dirty, since undo does not take back the noted
    // change; after the save, undoing "y" is enough to be clean.
    const Case cases[] = {
        {"a save ends the run of typing, and undo back to it is clean",
         {{S::type, " AAA", "<?php AAA", true},
          {S::save, "", "<?php AAA", false},
          {S::type, "BBB", "<?php AAABBB", true},
          {S::undo, "", "<?php AAA", false},
          {S::redo, "", "<?php AAABBB", true},
          {S::undo, "", "<?php AAA", false},
          {S::undo, "", "<?php", true},
          {S::redo, "", "<?php AAA", false}}},
        {"an edit after undoing past the save leaves the saved text out of reach",
         {{S::type, "!", "<?php!", true},
          {S::save, "", "<?php!", false},
          {S::undo, "", "<?php", true},
          {S::type, "?", "<?php?", true},
          {S::undo, "", "<?php", true},
          {S::redo, "", "<?php?", true}}},
        {"typing the saved text again is still an edit",
         {{S::save, "", "<?php", false},
          {S::type, "x", "<?phpx", true},
          {S::undo, "", "<?php", false},
          {S::type, "x", "<?phpx", true}}},
        {"a reload is the saved text; undoing it is not",
         {{S::type, "!", "<?php!", true},
          {S::save, "", "<?php!", false},
          {S::reload, "", "recargado", false},
          {S::undo, "", "<?php!", true},
          {S::redo, "", "recargado", false}}},
        {"a change that is not an edit stays until the next save",
         {{S::encoding, "", "<?php", true},
          {S::type, "x", "<?phpx", true},
          {S::undo, "", "<?php", true},
          {S::save, "", "<?php", false},
          {S::type, "y", "<?phpy", true},
          {S::undo, "", "<?php", false}}},
        {"the history cut while the text is the saved one leaves it clean",
         {{S::type, "!", "<?php!", true},
          {S::save, "", "<?php!", false},
          {S::type, "?", "<?php!?", true},
          {S::undo, "", "<?php!", false},
          {S::cutHistory, "", "<?php!", false},
          {S::type, "x", "<?php!x", true}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        auto doc = makeDocument(QStringLiteral("<?php"));
        // Declared after the document so that it is destroyed first: the view is built on pointers
        // to the document's storage, lines and undo manager.
        View v(*doc);
        // The caret goes to the end so that what is typed is appended, as the expected texts
        // assume.
        v.view.setSelectedRange(TextRange(doc->storage().length(), 0));
        std::vector<bool> told;
        QObject::connect(doc.get(), &EditorDocument::dirtyChanged, [&told](bool dirty) { told.push_back(dirty); });
        for (size_t i = 0; i < c.steps.size(); ++i) {
            const Step &step = c.steps[i];
            SCOPED_TRACE(i);
            switch (step.kind) {
            case Step::type:
                // One insertText for each UTF-16 unit, as keys arrive; undo must still take the
                // whole run as one step.
                for (const QChar unit : QString::fromUtf8(step.typed))
                    v.view.insertText(QString(unit));
                break;
            case Step::save: doc->markSaved(); break;
            case Step::undo: doc->undoManager().undo(); break;
            case Step::redo: doc->undoManager().redo(); break;
            case Step::reload:
                // As a reload does: the file's text as one undoable step, then saved.
                doc->replaceAllPreservingUndo(QStringLiteral("recargado"), QStringLiteral("Recargar"));
                doc->markSaved();
                break;
            case Step::encoding: doc->noteUnsavedChange(); break;
            case Step::cutHistory: doc->undoManager().removeAllActions(); break;
            }
            // Each step is given its turn of the loop before the checks, or the last value in
            // `told` could be that of the step before.
            flushEvents();
            EXPECT_EQ(doc->text(), QString::fromUtf8(step.text));
            EXPECT_EQ(doc->isDirty(), step.dirty);
            EXPECT_EQ(doc->holdsSavedText(), !step.dirty);
            // Nothing has been told while the state has not changed yet, as when the first step
            // saves a clean document.
            if (!told.empty()) {
                EXPECT_EQ(told.back(), step.dirty) << "the last change told is the state";
            }
        }
    }
}

// setText gives the document a new beginning: change count at zero, clean and without folds. Its
// second argument decides about the undo history, dropped when true and kept when false.
TEST(EditorDocument, SetTextStartsOver)
{
    auto doc = makeDocument(QStringLiteral("one"));
    doc->storage().replace(TextRange(3, 0), QStringLiteral("\ntwo"));
    doc->setFolded({{1, 2}});
    flushEvents();
    // Checks that there is something to reset; on a clean document the expectations below would
    // prove nothing.
    ASSERT_TRUE(doc->isDirty());
    const qint64 version = doc->editVersion();
    const qint64 textVersion = doc->highlighter().textVersion();

    doc->setText(QStringLiteral("a\nb\nc"), true);
    flushEvents();
    EXPECT_EQ(doc->text(), QStringLiteral("a\nb\nc"));
    EXPECT_EQ(doc->lines().count(), 3);
    EXPECT_EQ(doc->changeCount(), 0);
    EXPECT_FALSE(doc->isDirty());
    EXPECT_TRUE(doc->folded().empty());
    EXPECT_FALSE(doc->undoManager().canUndo());
    // The edit version goes on from where it was, unlike the change count, so whoever kept an old
    // version can tell that the text is another.
    EXPECT_EQ(doc->editVersion(), version + 1);
    EXPECT_EQ(doc->highlighter().textVersion(), textVersion + 2); // the edit, then setText's own

    // Keeping the history keeps it usable: undo goes back through the replacement.
    doc->storage().replace(TextRange(0, 1), QStringLiteral("A"));
    // The replacement becomes a step on top of the edit before it: the first undo brings back
    // "A\nb\nc" and the second takes back the "A".
    doc->setText(QStringLiteral("new"), false);
    doc->undoManager().undo();
    EXPECT_EQ(doc->text(), QStringLiteral("A\nb\nc"));
    doc->undoManager().undo();
    EXPECT_EQ(doc->text(), QStringLiteral("a\nb\nc"));
}

// A batch of replacements, one per caret, keeps the line index as a rebuild would have it
// (line feeds added, removed, in any order, one edit inside text another produced) without
// reading the whole text; the bookmarks move once, by the batch's change in lines below the
// line where its first change is.
TEST(EditorDocument, ABatchOfReplacementsKeepsTheLinesAndBookmarksInStep)
{
    // Ranges apply one after another, so each refers to the text left by the edits before it in
    // the batch.
    struct Edit {
        TextRange range;
        const char *with;
    };
    const struct {
        const char *what;
        std::vector<Edit> edits;
        QSet<qint64> before, after;
    } cases[] = {
        {"line feeds typed at two carets", {{TextRange(12, 0), "\n\n"}, {TextRange(20, 0), "x\ny"}}, set({3, 4, 10}),
         set({3, 4, 13})},
        {"later edit first, then an earlier one", {{TextRange(30, 3), ""}, {TextRange(4, 1), "\n\n\n"}}, set({1, 2, 12}),
         set({1, 4, 14})},
        {"an edit inside the text of another", {{TextRange(6, 0), "1\n2\n3"}, {TextRange(8, 2), "-"}}, set({0, 2, 5}),
         set({0, 2, 6})},
        {"line feeds removed and added, same count", {{TextRange(2, 1), ""}, {TextRange(40, 0), "\n"}}, set({0, 5, 19}),
         set({0, 5, 19})},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        auto doc = makeDocument(lines(20));
        doc->setBookmarks(c.before);
        // Counted after creation, which needs a pass of its own, so that the batch can be required
        // to add none.
        const qint64 passes = doc->lines().wholeTextPasses();
        doc->storage().beginEditing();
        for (const Edit &e : c.edits)
            doc->storage().replace(e.range, QString::fromLatin1(e.with));
        doc->storage().endEditing();
        // An index built from the final text alone knows nothing of the edits, so a start the
        // batch shifted wrongly would differ from it.
        LineIndex rebuilt;
        rebuilt.rebuild(doc->text());
        EXPECT_EQ(doc->lines().starts(), rebuilt.starts());
        EXPECT_EQ(doc->lines().wholeTextPasses(), passes);
        EXPECT_EQ(doc->bookmarks(), c.after);
    }
}

// Replacing the whole text indexes it in one pass (the edit handler's update of the whole text
// is the rebuild), and the index equals one built from scratch. The loaded string stays the
// text's only buffer: the scans read it in place.
TEST(EditorDocument, SettingTheTextIndexesItOnceAndKeepsItsString)
{
    // Kept in a variable because its buffer's address is compared below. QString copies share
    // their buffer until one of them is modified, so equal addresses mean the document did not
    // make a second copy of the characters.
    const QString first = lines(9000);
    auto doc = makeDocument(first);
    EXPECT_EQ(doc->lines().wholeTextPasses(), 1);
    // A text need not be in one piece; this has to hold before the result is dereferenced on the
    // next line.
    ASSERT_TRUE(doc->storage().content().contiguous());
    EXPECT_EQ(doc->storage().content().contiguous()->constData(), first.constData());

    // `passes` is the total since the document was created, not the passes of the last change, so
    // it goes up by one with each call below.
    const auto expectIndexed = [&](const QString &text, qint64 passes, const char *what) {
        LineIndex rebuilt;
        rebuilt.rebuild(text);
        EXPECT_EQ(doc->lines().starts(), rebuilt.starts()) << what;
        EXPECT_EQ(doc->lines().wholeTextPasses(), passes) << what;
    };
    const QString second = lines(5000) + QStringLiteral("tail");
    doc->setText(second, true);
    expectIndexed(second, 2, "setText");
    EXPECT_EQ(doc->storage().content().contiguous()->constData(), second.constData());

    // Emptying the text counts as a whole-text pass too, and leaves an index with a single line.
    doc->setText(QString(), false);
    expectIndexed(QString(), 3, "emptied");
    const QString third = lines(12000);
    doc->replaceAllPreservingUndo(third, QStringLiteral("Recargar"));
    expectIndexed(third, 4, "replaced without a view");
}

// An index built beside a new whole text is taken only by the edit that makes that very string
// the whole text; any other edit indexes as before, and the offer ends with the edit. A wrong
// take would leave starts that are not the text's.
TEST(EditorDocument, AnOfferedLineIndexIsTakenOnlyForItsOwnText)
{
    // 3,000 line feeds and a last line without one make 3,001 lines, far from the count of 1 that
    // marks a taken index further down.
    const QString offered = lines(3000) + QStringLiteral("end");
    struct Case {
        const char *what;
        QString before;
        std::function<void(EditorDocument &)> edit;
        bool taken;
    };
    // An equal copy is refused because the QString made from a pointer and a size has a buffer of
    // its own: being the same string is what counts, not having the same characters. The insertion
    // and the partial replacement do put the very string in, but other text stays around it, so
    // starts counted from its beginning would not be those of the document.
    const Case cases[] = {
        {"the string becomes the whole text", lines(10), [&](EditorDocument &d) { d.storage().replace(TextRange(0, d.storage().length()), offered); }, true},
        {"in a batch", lines(10),
         [&](EditorDocument &d) {
             d.storage().beginEditing();
             d.storage().replace(TextRange(0, d.storage().length()), offered);
             d.storage().endEditing();
         },
         true},
        {"into an empty text", QString(), [&](EditorDocument &d) { d.storage().replace(TextRange(0, 0), offered); }, true},
        {"an equal copy", lines(10), [&](EditorDocument &d) { d.storage().replace(TextRange(0, d.storage().length()), QString(offered.constData(), offered.size())); }, false},
        {"inserted beside other text", lines(10), [&](EditorDocument &d) { d.storage().replace(TextRange(3, 0), offered); }, false},
        {"replacing part of the text", lines(10), [&](EditorDocument &d) { d.storage().replace(TextRange(0, 6), offered); }, false},
        {"another edit first", lines(10),
         [&](EditorDocument &d) {
             // This small edit uses up the offer, so the replacement after it has to be indexed
             // the ordinary way even though it brings the offered string.
             d.storage().replace(TextRange(0, 0), QStringLiteral("x\n"));
             d.storage().replace(TextRange(0, d.storage().length()), offered);
         },
         false},
        {"no edit", lines(10), [](EditorDocument &) {}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        auto doc = makeDocument(c.before);
        // The test keeps its own pointer to the index, so it can see afterwards whether the
        // document took what was in it.
        const std::shared_ptr<LineIndex> built = EditorDocument::linesOf(offered);
        doc->editWithLines(offered, built, [&] { c.edit(*doc); });
        EXPECT_EQ(built->count() == 1, c.taken); // what is taken leaves a new index behind
        LineIndex rebuilt;
        rebuilt.rebuild(doc->text());
        EXPECT_EQ(doc->lines().starts(), rebuilt.starts());
        // The offer ended with its edit: the next one takes nothing.
        doc->storage().replace(TextRange(0, doc->storage().length()), offered);
        // The replacement above fits the offer perfectly, so a count that changed only now would
        // mean the offer had outlived its edit. The case that makes no edit depends on this check
        // most.
        EXPECT_EQ(built->count() == 1, c.taken);
        EXPECT_EQ(doc->lines().starts(), EditorDocument::linesOf(offered)->starts());
    }
}

// The removal and its line index are prepared from a snapshot and land later. They may be applied
// only if the document still has the text they were prepared from.
TEST(EditorDocument, APreparedRemovalTakesTheLineIndexBuiltWithItOnlyForItsOwnText)
{
    // The blanks are at offsets 1, 4, 8 to 9 and 12. The four line feeds stay, so the text has
    // five lines before and after the removal and only their starts change.
    const QString text = QStringLiteral("a \nb\t\n\nc  \nd ");
    struct Case {
        const char *what;
        TextRanges ranges;
        bool throughView;
        bool editedFirst; // the text changes between preparing and landing
        // `applied` is what the removal returns and `taken` whether the prepared index was
        // adopted. They are separate because a single range is applied as a plain edit, which
        // updates the index by itself and leaves the prepared one alone.
        bool applied, taken;
    };
    const Case cases[] = {
        {"blanks removed at once", {TextRange(1, 1), TextRange(4, 1), TextRange(8, 2), TextRange(12, 1)}, false, false, true, true},
        {"through the view", {TextRange(1, 1), TextRange(4, 1), TextRange(8, 2), TextRange(12, 1)}, true, false, true, true},
        {"one range, removed as a plain edit", {TextRange(8, 2)}, false, false, true, false},
        {"the text changed meanwhile", {TextRange(1, 1), TextRange(4, 1)}, false, true, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        auto doc = makeDocument(text);
        std::optional<View> view;
        if (c.throughView)
            view.emplace(*doc);
        const TextStorage::Prepared removal = TextStorage::prepare(doc->storage().snapshot(), c.ranges, {});
        auto built = std::make_shared<LineIndex>();
        // after() may have no text to give; the index then stays as created, which is why its
        // count is noted next instead of being assumed.
        if (const std::optional<TextSnapshot> after = removal.after())
            built->rebuild(*after);
        const qint64 builtLines = built->count();
        // Two units typed at the start move every blank, so the prepared ranges would cut the
        // wrong characters; the call has to return false and leave the text as it is.
        if (c.editedFirst)
            doc->storage().replace(TextRange(0, 0), QStringLiteral("x\n"));
        EXPECT_EQ(doc->removeAllPreservingUndo(removal, QStringLiteral("Quitar"), built), c.applied);
        EXPECT_EQ(built->count() != builtLines, c.taken); // what is taken leaves a new index behind
        LineIndex rebuilt;
        rebuilt.rebuild(doc->text());
        EXPECT_EQ(doc->lines().starts(), rebuilt.starts());
        if (!c.applied)
            continue;
        QString expected = text;
        // Ranges are removed from last to first, so the offsets of those still to go stay valid:
        // taking out 12 leaves 8, 4 and 1 where they were.
        for (qsizetype i = c.ranges.size(); i-- > 0;)
            expected.remove(c.ranges[i].location, c.ranges[i].length);
        EXPECT_EQ(doc->text(), expected);
        if (!c.throughView)
            continue; // without a view the step is not kept
        EXPECT_EQ(doc->undoManager().undoActionName(), QStringLiteral("Quitar"));
        doc->undoManager().undo();
        EXPECT_EQ(doc->text(), text);
        // Undo puts the blanks back through the storage, so the index is compared again with one
        // built from the original text.
        rebuilt.rebuild(text);
        EXPECT_EQ(doc->lines().starts(), rebuilt.starts());
    }
}

// A long text's trailing blanks removed, then put back and removed again by undo and redo:
// changes on most lines of a text of several scan parts have the line index read the text again
// in one pass, and it stays the index of the text throughout, a key typed in between or not.
TEST(EditorDocument, DenseChangesToALongTextIndexItAgainInOnePass)
{
    struct Part { // a few hundred units make a long text
        // The limit is static, so it holds for every index until the destructor puts it back,
        // which also happens when an ASSERT leaves the test early.
        Part() { LineIndex::setShortestPart(256); }
        ~Part() { LineIndex::setShortestPart(shortest); }
        // A member's initializer runs before the constructor's body, so this holds the earlier
        // limit and not the 256 set there.
        qint64 shortest = LineIndex::shortestPart();
    } part;
    QString text;
    TextRanges blanks;
    for (int i = 0; i < 3000; ++i) {
        text += QStringLiteral("line %1").arg(i);
        if (i % 3 != 0) {
            blanks.append(TextRange(text.size(), 2));
            text += QStringLiteral(" \t");
        }
        text += QLatin1Char('\n');
    }
    for (const bool keyBetween : {false, true}) {
        SCOPED_TRACE(keyBetween);
        auto doc = makeDocument(text);
        View view(*doc);
        const auto expectIndexed = [&](const char *when) {
            LineIndex rebuilt;
            rebuilt.rebuild(doc->text());
            EXPECT_EQ(doc->lines().starts(), rebuilt.starts()) << when;
        };
        ASSERT_TRUE(doc->removeAllPreservingUndo(TextStorage::prepare(doc->storage().snapshot(), blanks, {}), QStringLiteral("Quitar")));
        expectIndexed("removed");
        // Typing a key and undoing it leaves the same text but sends two small changes through the
        // index, between the large removal and its undo.
        if (keyBetween) {
            view.view.setSelectedRange(TextRange(5, 0));
            view.view.insertText(QStringLiteral("x"));
            doc->undoManager().undo();
        }
        // Read only now, so that just the undo and the redo below are counted, whatever passes the
        // removal and the key took.
        const qint64 passes = doc->lines().wholeTextPasses();
        doc->undoManager().undo();
        EXPECT_EQ(doc->text(), text);
        expectIndexed("undone");
        EXPECT_EQ(doc->lines().wholeTextPasses(), passes + 1);
        doc->undoManager().redo();
        expectIndexed("redone");
        EXPECT_EQ(doc->lines().wholeTextPasses(), passes + 2);
    }
}

// With a view attached, replacing the whole text adds exactly one step, under the given name, on
// top of what was typed before, and both can be undone in turn.
TEST(EditorDocument, ReplaceAllIsOneNamedStepThroughTheView)
{
    auto doc = makeDocument(QStringLiteral("old text"));
    View v(*doc);
    v.view.setSelectedRange(TextRange(0, 0));
    v.view.insertText(QStringLiteral(">"));
    // The typed ">" is already in the history; the replacement is measured against this count and
    // must not merge with the typing.
    const int steps = doc->undoManager().undoCount();

    doc->replaceAllPreservingUndo(QStringLiteral("new\ntext"), QStringLiteral("Reemplazar"));
    EXPECT_EQ(doc->text(), QStringLiteral("new\ntext"));
    EXPECT_EQ(doc->lines().count(), 2);
    EXPECT_EQ(doc->undoManager().undoCount(), steps + 1);
    EXPECT_EQ(doc->undoManager().undoActionName(), QStringLiteral("Reemplazar"));
    doc->undoManager().undo();
    EXPECT_EQ(doc->text(), QStringLiteral(">old text"));
    doc->undoManager().undo();
    EXPECT_EQ(doc->text(), QStringLiteral("old text"));
}

// With no view to carry the replacement as a step, the text is replaced all the same and the
// history is emptied, because its steps hold offsets of the text that is gone.
TEST(EditorDocument, ReplaceAllWithoutAViewDropsTheHistoryThatNoLongerFits)
{
    struct Case {
        const char *what;
        bool view;
        bool refuse;
    };
    // The three ways of having no usable view: the document's link cleared while the view lives
    // on, the view destroyed, and a view that is there but turns the change down.
    const Case cases[] = {{"no view", false, false}, {"view gone", true, false}, {"view refuses", true, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        auto doc = makeDocument(QStringLiteral("0123456789"));
        // Held by pointer so that one case can destroy the view while the document stays.
        auto v = std::make_unique<View>(*doc);
        v->view.setSelectedRange(TextRange(10, 0));
        v->view.insertText(QStringLiteral("abcdef"));
        ASSERT_TRUE(doc->undoManager().canUndo());
        // The counter belongs to the process, so only the difference across the call means
        // something.
        const int beeps = Beep::count();
        // The gate is set after the typing, which had to get through to leave a step in the
        // history. A refusal beeps once; without a view there is no beep.
        if (c.refuse)
            v->view.changeGate = [](const TextRanges &, const QStringList &) { return false; };
        else if (c.view)
            v.reset(); // the link goes with the view
        else
            doc->setLastTextView(nullptr);
        const qint64 changes = doc->changeCount();

        doc->replaceAllPreservingUndo(QStringLiteral("xy"), QStringLiteral("Recargar"));
        EXPECT_EQ(doc->text(), QStringLiteral("xy"));
        EXPECT_EQ(doc->changeCount(), changes + 1); // the edit handler ran
        // The typing step would have deleted 6 units from offset 10 of a 2-unit text.
        EXPECT_FALSE(doc->undoManager().canUndo());
        EXPECT_FALSE(doc->undoManager().canRedo());
        EXPECT_EQ(Beep::count() - beeps, c.refuse ? 1 : 0);
    }
}

TEST(EditorDocument, TitlesAndDescriptions)
{
    const QUuid known = QUuid::createUuid();
    // The hook gives a site's name, or nothing for an id it does not know. It captures `known` by
    // copy and stays in the shared services until it is cleared at the end of the test.
    DocumentServices::shared().remoteSiteName = [known](const QUuid &id) -> std::optional<QString> {
        if (id == known)
            return QStringLiteral("Producción");
        return std::nullopt;
    };
    struct Case {
        const char *what;
        DocOrigin origin;
        int number;
        QString title;
        QString description;
    };
    const QString home = QDir::homePath();
    // A home of /home/u would be shown as "~" in /home/u/src/app.js but not in /home/ux/a.txt,
    // which merely begins with the same characters: the match has to end at a folder. Untitled
    // number 1 goes without its number, while 3 shows it.
    const Case cases[] = {
        {"untitled 1", DocOrigin::untitled(), 1, QStringLiteral("Sin título"), QStringLiteral("Sin título")},
        {"untitled 3", DocOrigin::untitled(), 3, QStringLiteral("Sin título 3"), QStringLiteral("Sin título 3")},
        {"local in home", DocOrigin::local(home + "/src/app.js"), 1, QStringLiteral("app.js"), QStringLiteral("~/src/app.js")},
        {"local elsewhere", DocOrigin::local(QStringLiteral("/etc/hosts")), 1, QStringLiteral("hosts"),
         QStringLiteral("/etc/hosts")},
        {"local beside home", DocOrigin::local(home + "x/a.txt"), 1, QStringLiteral("a.txt"), home + "x/a.txt"},
        {"remote", DocOrigin::remote({known, QStringLiteral("/var/www/index.php")}), 1, QStringLiteral("index.php"),
         QStringLiteral("Producción:/var/www/index.php")},
        {"remote, site deleted", DocOrigin::remote({QUuid::createUuid(), QStringLiteral("/a/b.css")}), 1,
         QStringLiteral("b.css"), QStringLiteral("remoto:/a/b.css")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        auto doc = makeDocument(QString(), c.origin);
        doc->setUntitledNumber(c.number);
        EXPECT_EQ(doc->title(), c.title);
        EXPECT_EQ(doc->pathDescription(), c.description);
    }
    // With no hook at all the description falls back to the same word as for a site that was
    // deleted.
    DocumentServices::shared().remoteSiteName = nullptr;
    auto unwired = makeDocument(QString(), DocOrigin::remote({known, QStringLiteral("/x")}));
    EXPECT_EQ(unwired->pathDescription(), QStringLiteral("remoto:/x"));
}

// With tabs the unit is one tab whatever the width. With spaces it is `width` of them but at least
// one, so 0 and -3 both give a single space and indenting always inserts something.
TEST(EditorDocument, IndentUnit)
{
    struct Case {
        bool tabs;
        int width;
        QString unit;
    };
    const Case cases[] = {{true, 4, QStringLiteral("\t")}, {false, 4, QStringLiteral("    ")},
                          {false, 2, QStringLiteral("  ")}, {false, 0, QStringLiteral(" ")}, {false, -3, QStringLiteral(" ")}};
    auto doc = makeDocument(QString());
    for (const Case &c : cases) {
        doc->setIndentWithTabs(c.tabs);
        doc->setIndentWidth(c.width);
        EXPECT_EQ(doc->indentUnit(), c.unit) << c.tabs << " " << c.width;
    }
}

// A document brings its own indent width; with no document the tab width comes from the
// preferences, and the colours and line spacing come from there in either case.
TEST(EditorDocument, BaseAttributesFollowTheDocumentAndThePreferences)
{
    PreferencesGuard guard;
    Preferences::shared().set_tabWidth(8);
    auto doc = makeDocument(QString());
    doc->setIndentWidth(2);
    const BaseAttributes mine = EditorDocument::baseAttributes(doc.get());
    const BaseAttributes none = EditorDocument::baseAttributes(nullptr);
    EXPECT_EQ(mine.tabWidth, 2);
    EXPECT_EQ(none.tabWidth, 8);
    // The interval grows in proportion to the width, and 8 is four times 2. The tolerance leaves
    // room for rounding in the font's measures.
    EXPECT_NEAR(none.tabInterval, mine.tabInterval * 4, 0.01);
    EXPECT_EQ(mine.foreground, Preferences::shared().theme().foreground);
    EXPECT_DOUBLE_EQ(mine.lineHeightMultiple, Preferences::shared().lineSpacing());
}

// Two origins are equal when they are of the same kind and hold the same path and, for remote
// ones, the same site.
TEST(EditorDocument, OriginsAndRemoteReferences)
{
    const QUuid site = QUuid::createUuid();
    EXPECT_EQ(DocOrigin::local(QStringLiteral("/a")), DocOrigin::local(QStringLiteral("/a")));
    EXPECT_NE(DocOrigin::local(QStringLiteral("/a")), DocOrigin::local(QStringLiteral("/b")));
    EXPECT_EQ(DocOrigin::untitled(), DocOrigin::untitled());
    // The kind counts even when there is no path to tell them apart.
    EXPECT_NE(DocOrigin::untitled(), DocOrigin::local(QString()));
    EXPECT_EQ(DocOrigin::remote({site, QStringLiteral("/a")}), DocOrigin::remote({site, QStringLiteral("/a")}));
    EXPECT_NE(DocOrigin::remote({site, QStringLiteral("/a")}), DocOrigin::remote({QUuid::createUuid(), QStringLiteral("/a")}));
    EXPECT_NE(DocOrigin::remote({site, QStringLiteral("/a")}), DocOrigin::local(QStringLiteral("/a")));

    const RemoteRef ref{site, QStringLiteral("/srv/ñ.txt")};
    const QJsonObject json = ref.toJson();
    // The site's id is written in upper case and without braces, while QUuid writes lower case by
    // default.
    EXPECT_EQ(json.value("siteID").toString(), site.toString(QUuid::WithoutBraces).toUpper());
    // Goes through the JSON's bytes and not just the object, so the "ñ" in the path is encoded and
    // decoded as well.
    const auto back = RemoteRef::fromJson(QJsonDocument::fromJson(QJsonDocument(json).toJson()).object());
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, ref);
    // A reference without a site's id, or with one that cannot be read as a UUID, gives nothing
    // instead of a reference with a null id.
    EXPECT_FALSE(RemoteRef::fromJson(QJsonObject{{"path", "/x"}}));
    EXPECT_FALSE(RemoteRef::fromJson(QJsonObject{{"siteID", "nonsense"}, {"path", "/x"}}));

    auto doc = makeDocument(QString(), DocOrigin::remote(ref));
    EXPECT_EQ(doc->remote(), ref);
    EXPECT_FALSE(doc->fileURL());
}

// Setting the text raises the text version twice (the edit and the reset) but must ask the
// worker for one scan only: a scan started between the two would be stale when it ends, and
// on a large file that is a whole wasted pass.
TEST(EditorDocument, SettingTheTextScansOnce)
{
    // Declared before the document so that it outlives it: the worker given below holds a
    // reference to this vector.
    std::vector<std::function<void()>> jobs;
    // Built without makeDocument, whose worker drops the scans; this one keeps them so the test
    // can count them and run them by hand.
    EditorDocument doc(QStringLiteral("<?php echo 1;\n"), DocOrigin::untitled(), Languages::php(), std::nullopt,
                       std::nullopt, [&](std::function<void()> job) { jobs.push_back(std::move(job)); });
    EXPECT_EQ(doc.highlighter().textVersion(), 2);
    ASSERT_EQ(jobs.size(), 1u);
    // The scan runs right here, and its result is looked at only after the loop has turned. A
    // stale result would have queued a second job by then.
    jobs[0]();
    flushEvents();
    EXPECT_EQ(jobs.size(), 1u) << "the first scan was stale and had to be repeated";
    EXPECT_FALSE(doc.highlighter().tokens().empty());
    EXPECT_FALSE(doc.highlighter().isScanning());
}

// The undo history shortened to stay within its room on disk, or because the disk refused a
// text: the user hears of each once for the document, however often it happens.
TEST(EditorDocument, AShortenedUndoHistoryIsToldOnceForEachReason)
{
    // The texts here are only 24 units long, so the threshold is lowered to 8 for them to count as
    // large.
    StowedText::setThresholdForTesting(8);
    // Made before the document, so it runs after the document is destroyed. Pending work is
    // drained first, so none of it is left to run under the restored settings.
    const auto restore = qScopeGuard([] {
        StowedText::drainForTesting();
        StowedText::setThresholdForTesting(0);
        StowedText::setWriteForTesting(nullptr);
    });
    auto doc = makeDocument(lines(8));
    QStringList told;
    QObject::connect(doc.get(), &EditorDocument::undoHistoryShortened, [&told](const QString &message) { told << message; });
    // Replaces the whole text with a different one each time: command 1 turns "ab" into "bb",
    // command 2 into "cb". Draining waits for the work on the disk and flushing then delivers what
    // the document has to say, so each command is settled before the next.
    const auto command = [&](int i) {
        doc->storage().replace(TextRange(0, doc->storage().length()), TextSnapshot(lines(8).replace(QLatin1Char('a'), QChar(u'a' + i))));
        StowedText::drainForTesting();
        flushEvents();
    };
    // Five commands go past the room on disk; the message is still told once.
    for (int i = 1; i <= 5; ++i)
        command(i);
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].contains(QStringLiteral("límite en el disco"))) << qPrintable(told[0]);
    EXPECT_TRUE(told[0].contains(doc->title())) << qPrintable(told[0]);
    // Fails as write() does on a full disk, with -1 and errno set, so the second reason can be
    // tried without filling one.
    StowedText::setWriteForTesting([](int, const void *, size_t) -> ssize_t {
        errno = ENOSPC;
        return -1;
    });
    // Three more commands with the disk refusing add a single message, the one for the new reason,
    // and leave nothing that can be undone.
    for (int i = 6; i <= 8; ++i)
        command(i);
    ASSERT_EQ(told.size(), 2);
    EXPECT_TRUE(told[1].contains(QStringLiteral("No hubo lugar en el disco"))) << qPrintable(told[1]);
    EXPECT_FALSE(doc->undoManager().canUndo());
}

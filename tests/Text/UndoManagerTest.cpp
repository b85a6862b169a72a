/*
 * Checks UndoManager through a small text holder whose setter registers its own inverse. Undoing a
 * step therefore calls the setter again, and that call registers the change that redo replays. The
 * tests follow steps as they are grouped, named, limited, switched off, reopened and extended,
 * comparing counts and names with the text that results. Each test builds its own manager and
 * holder, so no state passes between them.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "Text/UndoManager.h"

namespace {

// A value whose every change registers its inverse, as the text storage does.
struct Value {
    UndoManager &undo;
    QString text;
    void set(const QString &t)
    {
        const QString old = text;
        // The closure copies the old text but holds a plain pointer to this Value, so the Value
        // must stay in place while its steps can still run.
        undo.registerUndo([this, old] { set(old); });
        text = t;
    }
};

TEST(UndoManager, NestedGroupsBecomeOneNamedStep)
{
    UndoManager undo;
    Value v{undo, QStringLiteral("a")};
    undo.beginUndoGrouping();
    v.set(QStringLiteral("b"));
    undo.beginUndoGrouping();
    v.set(QStringLiteral("c"));
    undo.endUndoGrouping();
    // The inner group is closed but the outer one is still open, so the name belongs to the step
    // that the outer group becomes.
    undo.setActionName(QStringLiteral("Pegar"));
    undo.endUndoGrouping();
    EXPECT_EQ(undo.undoCount(), 1);
    EXPECT_EQ(undo.undoActionName(), QStringLiteral("Pegar"));
    undo.undo();
    EXPECT_EQ(v.text, QStringLiteral("a"));
    EXPECT_EQ(undo.redoActionName(), QStringLiteral("Pegar"));
    undo.redo();
    EXPECT_EQ(v.text, QStringLiteral("c"));
    EXPECT_EQ(undo.undoActionName(), QStringLiteral("Pegar"));
}

TEST(UndoManager, StepsAreUnlimitedAndANewStepClearsRedo)
{
    UndoManager undo;
    Value v{undo, QString()};
    for (int i = 0; i < 500; ++i)
        v.set(QString::number(i));
    EXPECT_EQ(undo.undoCount(), 500);
    // The text stands at "499" after 500 steps, and each undo goes back one number, so ten of them
    // leave "489".
    for (int i = 0; i < 10; ++i)
        undo.undo();
    EXPECT_EQ(v.text, QStringLiteral("489"));
    EXPECT_EQ(undo.redoCount(), 10);
    v.set(QStringLiteral("new"));
    EXPECT_FALSE(undo.canRedo());
    // 490 steps remained after the undos and the new one made 491; lowering the limit cuts the
    // existing steps to 3 at once.
    undo.setLevelsOfUndo(3);
    EXPECT_EQ(undo.undoCount(), 3);
}

TEST(UndoManager, NamingAfterTheGroupClosedNamesTheLastStep)
{
    UndoManager undo;
    Value v{undo, QString()};
    v.set(QStringLiteral("x"));
    undo.setActionName(QStringLiteral("Escritura"));
    EXPECT_EQ(undo.undoActionName(), QStringLiteral("Escritura"));
}

TEST(UndoManager, RegistrationOffAndRemoveAll)
{
    UndoManager undo;
    Value v{undo, QString()};
    undo.disableUndoRegistration();
    undo.disableUndoRegistration();
    v.set(QStringLiteral("a"));
    // Disabling nests: after two disables, one enable still leaves registration off, so "b"
    // records nothing either.
    undo.enableUndoRegistration();
    v.set(QStringLiteral("b"));
    EXPECT_FALSE(undo.canUndo());
    undo.enableUndoRegistration();
    v.set(QStringLiteral("c"));
    EXPECT_EQ(undo.undoCount(), 1);
    undo.undo();
    EXPECT_TRUE(undo.canRedo());
    undo.removeAllActions();
    EXPECT_FALSE(undo.canUndo());
    EXPECT_FALSE(undo.canRedo());
}

TEST(UndoManager, AnEmptyGroupLeavesNoStep)
{
    UndoManager undo;
    undo.beginUndoGrouping();
    undo.setActionName(QStringLiteral("Nada"));
    undo.endUndoGrouping();
    EXPECT_FALSE(undo.canUndo());
}

TEST(UndoManager, ReopenAndAppendOnlyTheStepTheirMakerClosed)
{
    UndoManager undo;
    Value v{undo, QString()};
    undo.beginUndoGrouping();
    v.set(QStringLiteral("a"));
    undo.endUndoGrouping();
    const quint64 id = undo.lastStepId();
    // A successful reopen leaves the group open, so it needs its own endUndoGrouping. What is set
    // in between joins the same step, and the count stays 1.
    ASSERT_TRUE(undo.reopenStep(id));
    v.set(QStringLiteral("ab"));
    undo.endUndoGrouping();
    EXPECT_EQ(undo.undoCount(), 1);
    QStringList log;
    EXPECT_TRUE(undo.appendToStep(id, [&log] { log << QStringLiteral("appended"); }));
    v.set(QStringLiteral("other"));
    EXPECT_FALSE(undo.reopenStep(id)); // another step came in between
    EXPECT_FALSE(undo.appendToStep(id, [] {}));
    // The first undo takes back "other"; the second runs the whole reopened step, going from "ab"
    // through "a" to the empty text.
    undo.undo();
    undo.undo();
    EXPECT_EQ(v.text, QString());
    EXPECT_EQ(log, QStringList{QStringLiteral("appended")}); // run first: reverse order

    // A sealed step (the text a save wrote) is never reopened; a later step may be.
    v.set(QStringLiteral("a"));
    const quint64 saved = undo.lastStepId();
    undo.sealLastStep();
    EXPECT_FALSE(undo.reopenStep(saved));
    EXPECT_TRUE(undo.appendToStep(saved, [] {})) << "what follows the change (its selection) is still added";
    v.set(QStringLiteral("ab"));
    const quint64 after = undo.lastStepId();
    ASSERT_TRUE(undo.reopenStep(after));
    v.set(QStringLiteral("abc"));
    undo.endUndoGrouping();
    // "abc" and "ab" share the reopened step, so one undo passes over both and stops at the sealed
    // "a".
    undo.undo();
    EXPECT_EQ(v.text, QStringLiteral("a"));
}

}

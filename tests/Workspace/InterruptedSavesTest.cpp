// A save in place that a kill cut short is told at the next start, over the restored tabs, and
// each answer does what it says: the old content back, the new text kept (the tab's, or the
// copy finishing the save), or both texts open side by side; the copies go once settled.
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "FilesFixture.h"
#include "Platform/InPlaceRecovery.h"
#include "Workspace/InterruptedSaves.h"
#include "Workspace/WindowServices.h"
#include "support/CutShortWrites.h"
#include "support/TestEnvironment.h"

using namespace FilesTesting;
using TestSupport::ScriptedAlerts;

namespace {

class InterruptedSavesTest : public FilesFixture
{
protected:
    // The support folder is the whole program's: nothing stays for other tests.
    ~InterruptedSavesTest() override { QDir(copies).removeRecursively(); }

    // What a write into `name` cut short leaves: the file as `now`, its copies and its record,
    // made before this run.
    QString cutShort(const QString &name, const QByteArray &old, const QByteArray &now, const QByteArray &fresh)
    {
        const QString target = write(name, now);
        const QString base = copies + "/0123456789abcdef-" + name;
        EXPECT_TRUE(QDir().mkpath(copies));
        for (const auto &[file, bytes] : {std::pair{base, old}, std::pair{base + ".new", fresh},
                                          std::pair{base + ".path", '=' + QByteArray::number(fresh.size()) + '\n' + QFile::encodeName(target) + '\n'}}) {
            QFile f(file);
            EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(bytes);
            f.close();
            TestSupport::makeOlder(file);
        }
        return target;
    }
    QStringList leftInCopies() const
    {
        return QDir(copies).entryList(QDir::Files | QDir::Hidden);
    }

    QString copies = EditorDocument::inPlaceCopiesFolder();
};

}

TEST_F(InterruptedSavesTest, EachAnswerSettlesTheFileAndTheCopiesGo)
{
    struct Case {
        const char *what;
        bool mixed;      // the file half written; else never touched (its old content whole)
        const char *tab; // a tab restored with this unsaved text; none: no tab
        int answer;      // -1: nothing is asked
        QByteArray file; // the file afterwards
        QStringList untitled; // the texts of the untitled tabs opened
    };
    const Case cases[] = {
        {"half written, no tab: old back", true, nullptr, 0, "viejo", {}},
        {"half written, no tab: the kept copy finishes the save", true, nullptr, 1, "nuevo", {}},
        {"half written, no tab: both open", true, nullptr, 2, "nuevo a medias", {"nuevo", "viejo"}},
        {"half written, a tab: old back, the tab keeps its text", true, "tecleado", 0, "viejo", {}},
        {"half written, a tab: the tab's text is kept to save", true, "tecleado", 1, "nuevo a medias", {}},
        {"half written, a tab: both open", true, "tecleado", 2, "nuevo a medias", {"viejo"}},
        {"never touched, a tab: nothing to ask", false, "tecleado", -1, "viejo", {}},
        {"never touched, no tab: the kept copy finishes the save", false, nullptr, 1, "nuevo", {}},
    };
    const auto compare = WindowServices::shared().compare;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        clearSupportFolder();
        ws = makeWorkspace();
        const QString target = cutShort("f.txt", "viejo", c.mixed ? "nuevo a medias" : "viejo", "nuevo");
        std::shared_ptr<EditorDocument> doc;
        if (c.tab) {
            doc = ws->open(target);
            ASSERT_TRUE(doc);
            doc->storage().replace(TextRange(0, doc->storage().length()), c.tab);
            flushEvents();
            ASSERT_TRUE(doc->isDirty());
        }
        QStringList compared;
        WindowServices::shared().compare = [&](const QString &left, const QString &leftTitle, const QString &right,
                                               const QString &rightTitle) {
            compared << leftTitle + ": " + left << rightTitle + ": " + right;
        };
        {
            ScriptedAlerts script;
            if (c.answer >= 0)
                script.answer(c.answer);
            InterruptedSaves::settle(*ws);
            EXPECT_EQ(int(script.asked().size()), c.answer >= 0 ? 1 : 0);
            if (c.answer >= 0 && c.mixed) {
                EXPECT_EQ(script.asked()[0].title, "f.txt quedó guardado a medias");
                EXPECT_EQ(script.asked()[0].buttons,
                          (QStringList{"Restaurar el anterior", "Conservar el nuevo", "Abrir los dos"}));
            }
        }
        WindowServices::shared().compare = compare;
        EXPECT_EQ(read(target), c.file);
        EXPECT_EQ(leftInCopies(), QStringList());
        if (doc) {
            EXPECT_TRUE(doc->isDirty());
            EXPECT_EQ(doc->storage().snapshot().toString(), c.tab);
            EXPECT_FALSE(doc->fileChangedElsewhere());
        }
        QStringList untitled;
        for (const auto &d : ws->documents())
            if (!d->fileURL())
                untitled << d->storage().snapshot().toString();
        untitled.sort();
        EXPECT_EQ(untitled, c.untitled);
        if (c.answer == 2) {
            EXPECT_EQ(compared, (QStringList{"Antes de guardar: viejo",
                                             QString("Texto nuevo: ") + (c.tab ? c.tab : "nuevo")}));
        }
    }
}

// A clean tab (the session read the half-written file) shows the old content once it is back.
TEST_F(InterruptedSavesTest, ACleanTabReadsTheFileAgain)
{
    const QString target = cutShort("f.txt", "viejo", "nuevo a medias", "nuevo");
    const auto doc = ws->open(target);
    ASSERT_TRUE(doc);
    ScriptedAlerts script;
    script.answer(0);
    InterruptedSaves::settle(*ws);
    EXPECT_EQ(read(target), "viejo");
    EXPECT_EQ(doc->storage().snapshot().toString(), "viejo");
    EXPECT_FALSE(doc->isDirty());
}

// Nothing while the program is ending: the copies wait for the next start.
TEST_F(InterruptedSavesTest, NothingIsSettledWhileDialogsAreDeclined)
{
    const QString target = cutShort("f.txt", "viejo", "nuevo a medias", "nuevo");
    Alerts::setDeclining(true);
    InterruptedSaves::settle(*ws);
    Alerts::setDeclining(false);
    EXPECT_EQ(read(target), "nuevo a medias");
    EXPECT_EQ(leftInCopies().size(), 3);
}

// A save in place that a kill cut short is told at the next start, over the restored tabs, and
// no answer in any situation loses a version: the old content, the new text (the kept copy's and
// the tab's) and whatever another program wrote since are each, afterwards, in the file, in a
// tab or still in the copies, which go only once the file holds one version whole or every
// version is open.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include <cerrno>
#include <cstring>
#include <unistd.h>

#include "FilesFixture.h"
#include "Platform/InPlaceRecovery.h"
#include "Workspace/InterruptedSaves.h"
#include "Workspace/WindowServices.h"
#include "support/CutShortWrites.h"
#include "support/TestEnvironment.h"

using namespace FilesTesting;
using TestSupport::ScriptedAlerts;

namespace {

constexpr qint64 mib = qint64(1) << 20;

// Lines of one letter, ending with a line feed: saved from a tab, the same bytes.
QByteArray linesOf(char letter, qint64 size)
{
    QByteArray bytes(size, letter);
    for (qint64 at = 79; at < size; at += 80)
        bytes[at] = '\n';
    bytes[size - 1] = '\n';
    return bytes;
}

class InterruptedSavesTest : public FilesFixture
{
protected:
    // The support folder is the whole program's: nothing stays for other tests.
    ~InterruptedSavesTest() override { QDir(copies).removeRecursively(); }

    QStringList leftInCopies() const { return QDir(copies).entryList(QDir::Files | QDir::Hidden); }

    // Answers the question with the button named `answer`, or, with none, ends the program while
    // it is open, as a signal does (the dialog closed, every later one declined).
    struct Answering {
        explicit Answering(const QString &answer)
        {
            Alerts::setResponder([this, answer](const Alerts::Request &r) {
                asked.push_back(r);
                if (answer.isEmpty()) {
                    Alerts::setDeclining(true);
                    return Alerts::Response{int(r.buttons.size()) - 1, {}};
                }
                EXPECT_TRUE(r.buttons.contains(answer)) << r.title.toStdString();
                return Alerts::Response{int(r.buttons.indexOf(answer)), {}};
            });
        }
        ~Answering() { Alerts::setDeclining(false); }
        ScriptedAlerts failing; // back to failing on any dialog at the end
        std::vector<Alerts::Request> asked;
    };

    QString copies = EditorDocument::inPlaceCopiesFolder();
};

}

TEST_F(InterruptedSavesTest, NoAnswerInAnySituationLosesAVersion)
{
    enum class Then { nothing, appended, nameRemoved, nameReplaced, everyNameRemoved, newCopyLost };
    enum class Tab { none, theNewText, older };
    enum class Holds { old, fresh, asLeft };
    const QStringList three{"Restaurar el anterior", "Conservar el nuevo", "Abrir los dos"};
    const QStringList noNew{"Restaurar el anterior", "Abrir los dos"};
    const QStringList apart{"Abrir los dos", "Más tarde"};
    const QString ending; // the program ends while asked
    struct Case {
        const char *what;
        qint64 cutAt; // 0: before the file was touched
        Then then;
        Tab tab;      // the tab the session restored with unsaved text
        QStringList buttons; // empty: nothing is asked
        QString answer;
        Holds holds;  // the file afterwards, at the name it is found
        bool copiesKept;
        int untitled; // texts opened apart: the old one, and the new copy's when no tab has it
        bool tabClean = false;
    };
    const Case cases[] = {
        {"as cut: old back", mib, Then::nothing, Tab::none, three, "Restaurar el anterior", Holds::old, false, 0},
        {"as cut: the kept copy written in", mib, Then::nothing, Tab::none, three, "Conservar el nuevo", Holds::fresh, false, 0},
        {"as cut: both open", mib, Then::nothing, Tab::none, three, "Abrir los dos", Holds::asLeft, false, 2},
        {"as cut: the program ends while asked", mib, Then::nothing, Tab::none, three, ending, Holds::asLeft, true, 0},
        {"a tab with the new text: kept, the tab saved", mib, Then::nothing, Tab::theNewText, three, "Conservar el nuevo",
         Holds::fresh, false, 0, true},
        {"a tab without the last keys: the save's text kept, the tab as it was", mib, Then::nothing, Tab::older, three,
         "Conservar el nuevo", Holds::fresh, false, 0},
        {"a tab without the last keys: both open, the save's text too", mib, Then::nothing, Tab::older, three,
         "Abrir los dos", Holds::asLeft, false, 2},
        {"changed by another program: later", mib, Then::appended, Tab::none, apart, "Más tarde", Holds::asLeft, true, 0},
        {"changed by another program: the copies open", mib, Then::appended, Tab::none, apart, "Abrir los dos",
         Holds::asLeft, false, 2},
        {"changed by another program: the program ends while asked", mib, Then::appended, Tab::none, apart, ending,
         Holds::asLeft, true, 0},
        {"the name removed: old back through the other link", mib, Then::nameRemoved, Tab::none, three,
         "Restaurar el anterior", Holds::old, false, 0},
        {"the name removed: new through the other link", mib, Then::nameRemoved, Tab::none, three, "Conservar el nuevo",
         Holds::fresh, false, 0},
        {"the name taken by another file: old back through the other link", mib, Then::nameReplaced, Tab::none, three,
         "Restaurar el anterior", Holds::old, false, 0},
        {"the name taken by another file, its tab kept: new through the other link", mib, Then::nameReplaced,
         Tab::theNewText, three, "Conservar el nuevo", Holds::fresh, false, 0},
        {"every name removed: the copies open", mib, Then::everyNameRemoved, Tab::none, apart, "Abrir los dos",
         Holds::asLeft, false, 2},
        {"every name removed: later", mib, Then::everyNameRemoved, Tab::none, apart, "Más tarde", Holds::asLeft, true, 0},
        {"no new copy: old back", mib, Then::newCopyLost, Tab::none, noNew, "Restaurar el anterior", Holds::old, false, 0},
        {"no new copy: the old one and the file open", mib, Then::newCopyLost, Tab::none, noNew, "Abrir los dos",
         Holds::asLeft, false, 1},
        {"no new copy, a tab: its text saved into the file", mib, Then::newCopyLost, Tab::theNewText, three,
         "Conservar el nuevo", Holds::fresh, false, 0, true},
        {"never touched, a tab with the text: nothing to ask", 0, Then::nothing, Tab::theNewText, {}, {}, Holds::old,
         false, 0},
        {"never touched, a tab without the last keys: asked, both open", 0, Then::nothing, Tab::older, three,
         "Abrir los dos", Holds::old, false, 2},
        {"never touched, no tab: the kept copy finishes the save", 0, Then::nothing, Tab::none, three,
         "Conservar el nuevo", Holds::fresh, false, 0},
    };
    const auto compare = WindowServices::shared().compare;
    const auto restoreCompare = qScopeGuard([&] { WindowServices::shared().compare = compare; });
    const QByteArray old = linesOf('v', 2 * mib + 80), fresh = linesOf('n', 2 * mib + 160);
    const QString newText = QString::fromLatin1(fresh), olderText = newText.chopped(3);
    const QByteArray replacement = "otro archivo\n", theirs = "línea de otro programa\n";
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        clearSupportFolder();
        QDir(copies).removeRecursively();
        ws = makeWorkspace();
        const QString target = write("f.txt", old), other = path("g.txt");
        QFile::remove(other);
        ASSERT_EQ(::link(QFile::encodeName(target).constData(), QFile::encodeName(other).constData()), 0);
        const QString record = TestSupport::cutInPlace(target, fresh, copies, c.cutAt);
        QString found = target; // where the file is afterwards
        switch (c.then) {
        case Then::nothing: break;
        case Then::appended: {
            QFile f(target);
            ASSERT_TRUE(f.open(QIODevice::Append));
            f.write(theirs);
            break;
        }
        case Then::nameRemoved:
            ASSERT_TRUE(QFile::remove(target));
            found = other;
            break;
        case Then::nameReplaced:
            ASSERT_TRUE(QFile::remove(target));
            write("f.txt", replacement);
            found = other;
            break;
        case Then::everyNameRemoved:
            ASSERT_TRUE(QFile::remove(target));
            ASSERT_TRUE(QFile::remove(other));
            found.clear();
            break;
        case Then::newCopyLost: {
            // A power cut left it short: no version.
            QFile lost(record.chopped(int(strlen(".path"))) + ".new");
            ASSERT_TRUE(lost.resize(5));
            TestSupport::makeOlder(lost.fileName());
            break;
        }
        }
        const QByteArray left = found.isEmpty() ? QByteArray() : read(found);
        std::shared_ptr<EditorDocument> tab;
        if (c.tab != Tab::none) {
            tab = ws->open(target);
            ASSERT_TRUE(tab);
            tab->storage().replace(TextRange(0, tab->storage().length()), c.tab == Tab::older ? olderText : newText);
            flushEvents();
            ASSERT_TRUE(tab->isDirty());
        }
        QStringList compared;
        WindowServices::shared().compare = [&](const QString &, const QString &leftTitle, const QString &,
                                               const QString &rightTitle) { compared << leftTitle << rightTitle; };
        {
            Answering answering(c.answer);
            InterruptedSaves::settle(*ws);
            ASSERT_EQ(answering.asked.size(), c.buttons.isEmpty() ? 0u : 1u);
            if (!c.buttons.isEmpty()) {
                EXPECT_EQ(answering.asked[0].buttons, c.buttons);
                const QString &message = answering.asked[0].message;
                if (found != target && !found.isEmpty()) {
                    EXPECT_TRUE(message.contains("«" + other + "»")) << message.toStdString();
                }
                if (c.then == Then::appended) {
                    EXPECT_EQ(answering.asked[0].title, "f.txt cambió después de un guardado interrumpido");
                }
            }
        }
        // The file as each answer leaves it; what is at its old name, when another file, untouched.
        if (!found.isEmpty()) {
            const QByteArray now = read(found);
            EXPECT_TRUE(now == (c.holds == Holds::old ? old : c.holds == Holds::fresh ? fresh : left))
                << now.left(40).toStdString() << "… (" << now.size() << " bytes)";
        }
        if (c.then == Then::nameReplaced) {
            EXPECT_EQ(read(target), replacement);
        } else if (found != target) {
            EXPECT_FALSE(QFileInfo::exists(target)) << "no new file made at the removed name";
        }
        EXPECT_EQ(leftInCopies().size(), c.copiesKept ? 3 : 0);
        QStringList untitled;
        for (const auto &d : ws->documents())
            if (!d->fileURL())
                untitled << d->storage().snapshot().toString();
        EXPECT_EQ(untitled.size(), c.untitled);
        if (tab) {
            EXPECT_EQ(tab->isDirty(), !c.tabClean);
            EXPECT_EQ(tab->storage().snapshot().toString(), c.tab == Tab::older ? olderText : newText);
        }
        if (c.untitled > 0) {
            EXPECT_EQ(compared, (QStringList{"Antes de guardar", "Texto nuevo"}));
        }
        // No version lost: each is in the file, a tab or the copies still kept, but for the one
        // the answer chose to drop.
        QStringList versions = untitled;
        if (tab)
            versions << tab->storage().snapshot().toString();
        QList<QByteArray> bytes;
        for (const QString &name : {target, other})
            if (QFileInfo::exists(name))
                bytes << read(name);
        for (const QString &name : leftInCopies())
            bytes << read(copies + '/' + name);
        if (c.answer != "Conservar el nuevo") {
            EXPECT_TRUE(bytes.contains(old) || versions.contains(QString::fromLatin1(old))) << "the old content";
        }
        if (c.then != Then::newCopyLost && c.answer != "Restaurar el anterior") {
            EXPECT_TRUE(bytes.contains(fresh) || versions.contains(newText)) << "the new text";
        }
        if (c.tab == Tab::older) {
            EXPECT_TRUE(versions.contains(olderText)) << "the tab's text";
        }
        if (c.then == Then::appended) {
            EXPECT_TRUE(read(target).endsWith(theirs)) << "the other program's change";
        }
    }
}

// A clean tab (the session read the half-written file) shows the old content once it is back.
TEST_F(InterruptedSavesTest, ACleanTabReadsTheFileAgain)
{
    const QByteArray old = linesOf('v', 2 * mib), fresh = linesOf('n', 2 * mib);
    const QString target = write("f.txt", old);
    ASSERT_EQ(::link(QFile::encodeName(target).constData(), QFile::encodeName(path("g.txt")).constData()), 0);
    TestSupport::cutInPlace(target, fresh, copies, mib);
    const auto doc = ws->open(target);
    ASSERT_TRUE(doc);
    ScriptedAlerts script;
    script.answer(0);
    InterruptedSaves::settle(*ws);
    EXPECT_TRUE(read(target) == old);
    EXPECT_EQ(doc->storage().snapshot().toString(), QString::fromLatin1(old));
    EXPECT_FALSE(doc->isDirty());
}

// Nothing while the program is ending: the copies wait for the next start.
TEST_F(InterruptedSavesTest, NothingIsSettledWhileDialogsAreDeclined)
{
    const QString target = write("f.txt", linesOf('v', 2 * mib));
    ASSERT_EQ(::link(QFile::encodeName(target).constData(), QFile::encodeName(path("g.txt")).constData()), 0);
    TestSupport::cutInPlace(target, linesOf('n', 2 * mib), copies, mib);
    const QByteArray left = read(target);
    Alerts::setDeclining(true);
    InterruptedSaves::settle(*ws);
    Alerts::setDeclining(false);
    EXPECT_TRUE(read(target) == left);
    EXPECT_EQ(leftInCopies().size(), 3);
}

// Copies kept beside the file (the data folder's disk full) live in a folder made for them,
// which goes with them once the cut is settled, whichever folder its record is in.
TEST_F(InterruptedSavesTest, TheFolderBesideTheFileGoesWithItsCopies)
{
    for (const bool recordBeside : {false, true}) {
        SCOPED_TRACE(recordBeside ? "the record beside the copies" : "the record in the copies folder");
        clearSupportFolder();
        ws = makeWorkspace();
        const QString target = write("f.txt", linesOf('v', 2 * mib)), beside = EditorDocument::oldContentBeside(target);
        QFile::remove(path("g.txt"));
        ASSERT_EQ(::link(QFile::encodeName(target).constData(), QFile::encodeName(path("g.txt")).constData()), 0);
        const auto seam = SafeFile::betweenSlices;
        {
            struct Killed {};
            SafeFile::betweenSlices = [](const QString &, qint64 at) {
                if (at == mib)
                    throw Killed{};
            };
            const QByteArray fresh = linesOf('n', 2 * mib);
            try {
                (void)SafeFile::replaceContents(target, {QByteArrayView(fresh)},
                                                {std::nullopt, beside, {}, recordBeside ? beside : copies});
            } catch (const Killed &) {
            }
            SafeFile::betweenSlices = seam;
        }
        for (const QString &folder : {beside, copies})
            for (const QString &name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
                TestSupport::makeOlder(folder + '/' + name);
        ASSERT_TRUE(ws->open(target)); // the start looks beside the files it has open
        ScriptedAlerts script;
        script.answer(0);
        InterruptedSaves::settle(*ws);
        ASSERT_EQ(script.asked().size(), 1u);
        EXPECT_TRUE(read(target) == linesOf('v', 2 * mib));
        EXPECT_FALSE(QFileInfo::exists(beside));
        EXPECT_EQ(leftInCopies(), QStringList());
    }
}

// A save in place that a kill cut short is told at the next start, over the restored tabs, and
// no answer in any situation loses a version: the old content, the new text (the kept copy's and
// the tab's) and whatever another program wrote since are each, afterwards, in the file, in a
// tab or still in the copies, which go only once the file holds one version whole or every
// version is open.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QScopeGuard>

#include <cerrno>
#include <cstring>
#include <unistd.h>
#include <vector>

#include "FilesFixture.h"
#include "Platform/InPlaceRecovery.h"
#include "Platform/SafeFile.h"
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

// A dialog's text as read: without the marks that isolate a name quoted in it.
QString plain(QString text)
{
    return text.remove(QChar(0x2068)).remove(QChar(0x2069));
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
    const QStringList three{"Restaurar el anterior", "Conservar el nuevo", "Abrir los dos", "Más tarde"};
    const QStringList noNew{"Restaurar el anterior", "Abrir los dos", "Más tarde"};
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
        {"as cut: both open, the file still half written", mib, Then::nothing, Tab::none, three, "Abrir los dos",
         Holds::asLeft, true, 2},
        {"as cut: later", mib, Then::nothing, Tab::none, three, "Más tarde", Holds::asLeft, true, 0},
        {"as cut: the program ends while asked", mib, Then::nothing, Tab::none, three, ending, Holds::asLeft, true, 0},
        {"a tab with the new text: kept, the tab saved", mib, Then::nothing, Tab::theNewText, three, "Conservar el nuevo",
         Holds::fresh, false, 0, true},
        {"a tab without the last keys: the save's text kept, the tab as it was", mib, Then::nothing, Tab::older, three,
         "Conservar el nuevo", Holds::fresh, false, 0},
        {"a tab without the last keys: both open, the save's text too", mib, Then::nothing, Tab::older, three,
         "Abrir los dos", Holds::asLeft, true, 2},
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
         Holds::asLeft, true, 1},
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
                    EXPECT_TRUE(plain(message).contains("«" + other + "»")) << message.toStdString();
                }
                if (c.then == Then::appended) {
                    EXPECT_EQ(plain(answering.asked[0].title), "f.txt cambió después de un guardado interrumpido");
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

// A decision about a file holds only until the file changes. Rows: the answers to the question
// about a save cut short; columns: another program appends to the file, replaces it by rename,
// removes its name or gives it another link, or the program itself saves it, each before the
// start or between the question and the answer. An answer writes only into the file the
// question described, as it described it, else says so, naming the file, and writes nothing;
// the copies stay until the file holds a whole version; Escape leaves all for the next start.
TEST_F(InterruptedSavesTest, AnAnswerHoldsOnlyForTheFileAsAsked)
{
    enum class Other { appends, renamedOver, removed, linked, programSaves };
    enum class When { beforeStart, whileAsked };
    enum class Holds { old, fresh, left, leftAndTheirs, saved };
    const QString restore = "Restaurar el anterior", keepNew = "Conservar el nuevo", openBoth = "Abrir los dos",
                  escape; // the last button, as Escape answers it
    const QString halfWritten = "f.txt quedó guardado a medias",
                  changed = "f.txt cambió después de un guardado interrumpido",
                  notWritten = "No se escribió en f.txt", saved = "f.txt ya está guardado";
    struct Cell {
        QString answer;
        Other other;
        When when;
        QString question; // its title; empty: nothing asked
        bool offered;     // the answer among the buttons (else «Más tarde» is taken)
        QString told;     // the title of what the answer told; empty: nothing
        Holds holds;      // the file itself afterwards, under every name it has
        bool copiesKept;
        int untitled; // versions opened apart
    };
    using O = Other;
    using W = When;
    using H = Holds;
    const W before = W::beforeStart, asked = W::whileAsked;
    const Cell cells[] = {
        // Another program appends a line.
        {restore, O::appends, before, changed, false, {}, H::leftAndTheirs, true, 0},
        {keepNew, O::appends, before, changed, false, {}, H::leftAndTheirs, true, 0},
        {openBoth, O::appends, before, changed, true, {}, H::leftAndTheirs, false, 2},
        {escape, O::appends, before, changed, true, {}, H::leftAndTheirs, true, 0},
        {restore, O::appends, asked, halfWritten, true, notWritten, H::leftAndTheirs, true, 0},
        {keepNew, O::appends, asked, halfWritten, true, notWritten, H::leftAndTheirs, true, 0},
        {openBoth, O::appends, asked, halfWritten, true, {}, H::leftAndTheirs, true, 2},
        {escape, O::appends, asked, halfWritten, true, {}, H::leftAndTheirs, true, 0},
        // Another program puts a new file at the name by rename (git checkout, an editor's save).
        {restore, O::renamedOver, before, halfWritten, true, {}, H::old, false, 0},
        {keepNew, O::renamedOver, before, halfWritten, true, {}, H::fresh, false, 0},
        {openBoth, O::renamedOver, before, halfWritten, true, {}, H::left, true, 2},
        {escape, O::renamedOver, before, halfWritten, true, {}, H::left, true, 0},
        {restore, O::renamedOver, asked, halfWritten, true, notWritten, H::left, true, 0},
        {keepNew, O::renamedOver, asked, halfWritten, true, notWritten, H::left, true, 0},
        {openBoth, O::renamedOver, asked, halfWritten, true, {}, H::left, true, 2},
        {escape, O::renamedOver, asked, halfWritten, true, {}, H::left, true, 0},
        // Another program removes the name (the file stays under its other link).
        {restore, O::removed, before, halfWritten, true, {}, H::old, false, 0},
        {keepNew, O::removed, before, halfWritten, true, {}, H::fresh, false, 0},
        {openBoth, O::removed, before, halfWritten, true, {}, H::left, true, 2},
        {escape, O::removed, before, halfWritten, true, {}, H::left, true, 0},
        {restore, O::removed, asked, halfWritten, true, notWritten, H::left, true, 0},
        {keepNew, O::removed, asked, halfWritten, true, notWritten, H::left, true, 0},
        {openBoth, O::removed, asked, halfWritten, true, {}, H::left, true, 2},
        {escape, O::removed, asked, halfWritten, true, {}, H::left, true, 0},
        // Another program gives the file a third name: the same file, the same bytes.
        {restore, O::linked, before, halfWritten, true, {}, H::old, false, 0},
        {keepNew, O::linked, before, halfWritten, true, {}, H::fresh, false, 0},
        {openBoth, O::linked, before, halfWritten, true, {}, H::left, true, 2},
        {escape, O::linked, before, halfWritten, true, {}, H::left, true, 0},
        {restore, O::linked, asked, halfWritten, true, {}, H::old, false, 0},
        {keepNew, O::linked, asked, halfWritten, true, {}, H::fresh, false, 0},
        {openBoth, O::linked, asked, halfWritten, true, {}, H::left, true, 2},
        {escape, O::linked, asked, halfWritten, true, {}, H::left, true, 0},
        // The program itself saves the file whole: the cut is settled.
        {restore, O::programSaves, before, {}, true, {}, H::saved, false, 0},
        {keepNew, O::programSaves, before, {}, true, {}, H::saved, false, 0},
        {openBoth, O::programSaves, before, {}, true, {}, H::saved, false, 0},
        {escape, O::programSaves, before, {}, true, {}, H::saved, false, 0},
        {restore, O::programSaves, asked, halfWritten, true, saved, H::saved, false, 0},
        {keepNew, O::programSaves, asked, halfWritten, true, saved, H::saved, false, 0},
        {openBoth, O::programSaves, asked, halfWritten, true, saved, H::saved, false, 0},
        {escape, O::programSaves, asked, halfWritten, true, {}, H::saved, false, 0},
    };
    const char *const others[] = {"appends", "renames over", "removes", "links", "the program saves"};
    const auto compare = WindowServices::shared().compare;
    const auto restoreCompare = qScopeGuard([&] { WindowServices::shared().compare = compare; });
    WindowServices::shared().compare = [](const QString &, const QString &, const QString &, const QString &) {};
    const QByteArray old = linesOf('v', 2 * mib + 80), fresh = linesOf('n', 2 * mib + 160);
    const QByteArray theirs = "línea de otro programa\n", replacement = "otro archivo\n", savedBytes = "guardado\n";
    for (const Cell &c : cells) {
        SCOPED_TRACE((c.answer.isEmpty() ? QString("Escape") : c.answer).toStdString() + ", another program "
                     + others[int(c.other)] + (c.when == before ? " before the start" : " while asked"));
        clearSupportFolder();
        QDir(copies).removeRecursively();
        ws = makeWorkspace();
        const QString target = write("f.txt", old), other = path("g.txt"), third = path("h.txt");
        for (const QString &name : {other, third})
            QFile::remove(name);
        ASSERT_EQ(::link(QFile::encodeName(target).constData(), QFile::encodeName(other).constData()), 0);
        TestSupport::cutInPlace(target, fresh, copies, mib);
        const QByteArray left = read(target);
        const auto act = [&] {
            switch (c.other) {
            case Other::appends: {
                QFile f(target);
                ASSERT_TRUE(f.open(QIODevice::Append));
                f.write(theirs);
                break;
            }
            case Other::renamedOver: {
                const QString temporary = path(".f.txt.tmp");
                write(".f.txt.tmp", replacement);
                ASSERT_EQ(::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(target).constData()), 0);
                break;
            }
            case Other::removed: ASSERT_TRUE(QFile::remove(target)); break;
            case Other::linked:
                ASSERT_EQ(::link(QFile::encodeName(target).constData(), QFile::encodeName(third).constData()), 0);
                break;
            case Other::programSaves: {
                // As a document's save writes: into the file itself, its copies and records here.
                const SafeFile::Replaced written =
                    SafeFile::replaceContents(target, {QByteArrayView(savedBytes)}, {std::nullopt, copies, {}, copies});
                ASSERT_TRUE(written.ok() && written.inPlace) << written.error;
                break;
            }
            }
        };
        if (c.when == before)
            act();
        std::vector<Alerts::Request> requests;
        {
            ScriptedAlerts failing; // back to failing on any dialog at the end
            Alerts::setResponder([&](const Alerts::Request &r) {
                requests.push_back(r);
                if (r.kind != Alerts::Kind::choose)
                    return Alerts::Response{0, {}};
                if (c.when == asked)
                    act();
                const qsizetype at = c.answer.isEmpty() ? -1 : r.buttons.indexOf(c.answer);
                if (!c.answer.isEmpty()) {
                    EXPECT_EQ(at >= 0, c.offered) << r.buttons.join(", ").toStdString();
                }
                return Alerts::Response{int(at >= 0 ? at : c.answer.isEmpty() ? r.buttons.size() - 1
                                                                                : r.buttons.indexOf("Más tarde")),
                                        {}};
            });
            InterruptedSaves::settle(*ws);
        }
        // What the user was told: the question about f.txt, then what the answer did.
        ASSERT_EQ(requests.size(), size_t(c.question.isEmpty() ? 0 : c.told.isEmpty() ? 1 : 2));
        if (!c.question.isEmpty()) {
            EXPECT_EQ(plain(requests[0].title), c.question);
            EXPECT_EQ(requests[0].buttons.last(), "Más tarde");
        }
        if (!c.told.isEmpty()) {
            EXPECT_EQ(plain(requests[1].title), c.told);
            EXPECT_TRUE(plain(requests[1].message).contains("f.txt")) << requests[1].message.toStdString();
        }
        // Every version's bytes: the file under each of its names, what another program put at
        // the name, and the copies.
        const QByteArray holds = c.holds == H::old ? old
                                 : c.holds == H::fresh ? fresh
                                 : c.holds == H::left ? left
                                 : c.holds == H::leftAndTheirs ? left + theirs
                                                               : savedBytes;
        const auto same = [](const QByteArray &now, const QByteArray &expected) {
            return now == expected ? ::testing::AssertionSuccess()
                                   : ::testing::AssertionFailure() << now.left(30).toStdString() << "… (" << now.size()
                                                                   << " bytes, expected " << expected.size() << ")";
        };
        EXPECT_TRUE(same(read(other), holds));
        if (c.other == Other::linked) {
            EXPECT_TRUE(same(read(third), holds));
        }
        if (c.other == Other::renamedOver) {
            EXPECT_EQ(read(target), replacement);
        } else if (c.other == Other::removed) {
            EXPECT_FALSE(QFileInfo::exists(target)) << "nothing made at the removed name";
        } else {
            EXPECT_TRUE(same(read(target), holds));
        }
        const QStringList kept = leftInCopies();
        EXPECT_EQ(kept.size(), c.copiesKept ? 3 : 0) << kept.join(", ").toStdString();
        for (const QString &name : kept) {
            if (!name.endsWith(".path")) {
                EXPECT_TRUE(same(read(copies + '/' + name), name.endsWith(".new") ? fresh : old));
            }
        }
        int untitled = 0;
        for (const auto &d : ws->documents())
            untitled += d->fileURL() ? 0 : 1;
        EXPECT_EQ(untitled, c.untitled);
    }
}

// What a second kill or a disk mounted again leaves is still the program's own cut, asked about
// with every answer: an answer cut short (asked again as what it was doing), and the file at its
// name under another device number (told by its bytes).
TEST_F(InterruptedSavesTest, ACutAnswerAndAnotherDeviceNumberAreAskedAgainAsCuts)
{
    enum class Then { restoreKilled, keepKilled, anotherDevice };
    struct Case {
        const char *what;
        Then then;
        const char *told; // in the question's message
    };
    const Case cases[] = {
        {"«Restaurar el anterior» killed after a slice", Then::restoreKilled,
         "ZudeZAR se cerró mientras restauraba el contenido anterior de f.txt"},
        {"«Conservar el nuevo» killed after a slice", Then::keepKilled,
         "ZudeZAR se cerró mientras escribía el texto nuevo en f.txt"},
        {"the disk back under another device number", Then::anotherDevice,
         "ZudeZAR se cerró mientras guardaba f.txt escribiendo en el mismo archivo"},
    };
    const QStringList four{"Restaurar el anterior", "Conservar el nuevo", "Abrir los dos", "Más tarde"};
    const QByteArray old = linesOf('v', 4 * mib), fresh = linesOf('n', 4 * mib);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        clearSupportFolder();
        QDir(copies).removeRecursively();
        ws = makeWorkspace();
        const QString target = write("f.txt", old), other = path("g.txt");
        QFile::remove(other);
        ASSERT_EQ(::link(QFile::encodeName(target).constData(), QFile::encodeName(other).constData()), 0);
        const QString record = TestSupport::cutInPlace(target, fresh, copies, 3 * mib);
        if (c.then == Then::anotherDevice) {
            QByteArray bytes = read(record);
            QList<QByteArray> header = bytes.first(bytes.indexOf('\n')).split(' ');
            ASSERT_EQ(header.size(), 4);
            header[2] = QByteArray::number(header[2].toULongLong() + 1);
            QFile f(record);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(header.join(' ') + bytes.sliced(bytes.indexOf('\n')));
        } else {
            // The first answer, killed as it writes the slice after the first.
            struct Killed {};
            const auto seam = SafeFile::betweenSlices;
            SafeFile::betweenSlices = [](const QString &, qint64 at) {
                if (at == mib)
                    throw Killed{};
            };
            ScriptedAlerts script;
            script.answer(c.then == Then::restoreKilled ? 0 : 1);
            EXPECT_THROW(InterruptedSaves::settle(*ws), Killed);
            SafeFile::betweenSlices = seam;
            ASSERT_EQ(script.asked().size(), 1u);
            ws = makeWorkspace(); // the next start
        }
        TestSupport::makeOlder(record);
        const QByteArray left = read(target);
        EXPECT_TRUE(left != old && left != fresh);
        ScriptedAlerts script;
        script.answer(0);
        InterruptedSaves::settle(*ws);
        ASSERT_EQ(script.asked().size(), 1u);
        EXPECT_EQ(plain(script.asked()[0].title), "f.txt quedó guardado a medias");
        EXPECT_TRUE(plain(script.asked()[0].message).contains(c.told)) << script.asked()[0].message.toStdString();
        EXPECT_EQ(script.asked()[0].buttons, four);
        EXPECT_TRUE(read(target) == old);
        EXPECT_TRUE(read(other) == old);
        EXPECT_EQ(leftInCopies(), QStringList());
    }
}

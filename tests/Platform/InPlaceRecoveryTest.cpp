// A write into a file itself killed at any step leaves the file's old and new content whole in
// the copies folder, with a record naming the file once it may be touched; the next start
// finds what needs the user (a file left half written, a save that never reached its file),
// clears away what does not, and puts either version back on request.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QTemporaryDir>

#include <cerrno>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <optional>
#include <sys/wait.h>
#include <unistd.h>
#include <string>
#include <utility>
#include <vector>

#include "Platform/InPlaceRecovery.h"
#include "Platform/SafeFile.h"
#include "support/CutShortWrites.h"

namespace {

constexpr qint64 mib = qint64(1) << 20;

QByteArray linesOf(char letter, qint64 size)
{
    QByteArray bytes(size, letter);
    for (qint64 at = 79; at < size; at += 80)
        bytes[at] = '\n';
    return bytes;
}

QByteArray contentOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

void put(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

qint64 nowNs()
{
    struct timespec ts {};
    ::clock_gettime(CLOCK_REALTIME, &ts);
    return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

QStringList entriesOf(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// A child writes `bytes` into `path` itself (its copies in `copies`, its record in `records`
// when given) and is killed (SIGKILL) before the slice at `killAt`; with `killAt` -1 while the
// new content is being kept.
void killedWrite(const QString &path, const QByteArray &bytes, const QString &copies, qint64 killAt,
                 const QString &records = {})
{
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        SafeFile::betweenSlices = [killAt](const QString &, qint64 at) {
            if (at == killAt)
                ::kill(::getpid(), SIGKILL);
        };
        int pieces = 0;
        const SafeFile::PieceSource source = [&](QByteArray &piece) {
            if (killAt < 0 && pieces == 1)
                ::kill(::getpid(), SIGKILL);
            if (pieces == 2)
                return false;
            // The new content in two pieces.
            piece = pieces++ == 0 ? bytes.first(bytes.size() / 2) : bytes.sliced(bytes.size() / 2);
            return true;
        };
        (void)SafeFile::replaceContents(path, source, {std::nullopt, copies, {}, records});
        ::_exit(0); // never reached: the kill ends it
    }
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
}

// An answer that writes a copy back (putOldBack() or putNewIn()) ended as a kill ends it, right
// before the slice at `killAt` (the copy's size: before the cut); -1: not cut, the copies kept
// (killed before they went).
void answerCut(const InPlaceRecovery::Cut &cut, bool restore, qint64 killAt)
{
    struct Killed {};
    const auto seam = SafeFile::betweenSlices;
    SafeFile::betweenSlices = [killAt](const QString &, qint64 at) {
        if (at == killAt)
            throw Killed{};
    };
    try {
        EXPECT_EQ(restore ? InPlaceRecovery::putOldBack(cut) : InPlaceRecovery::putNewIn(cut), 0);
        EXPECT_EQ(killAt, -1) << "the answer never reached " << killAt;
    } catch (const Killed &) {
    }
    SafeFile::betweenSlices = seam;
}

}

// The copies may lie in the copies folder, or in a folder beside the file (the data folder's
// disk full) with the record in the copies folder all the same, or beside them too when even
// the record found no room there: the next start looks in the copies folder first, then in the
// folders beside the files it has open.
TEST(InPlaceRecovery, AWriteKilledAtAnyStepLeavesBothVersionsForTheNextStart)
{
    using InPlaceRecovery::State;
    struct Case {
        const char *what;
        qint64 oldSize, newSize;
        qint64 killAt;
        std::optional<State> answered; // none: nothing to ask, all cleared away
    };
    const Case cases[] = {
        {"while the new content is kept", 2 * mib, 3 * mib, -1, std::nullopt},
        {"before the first slice", 2 * mib, 3 * mib, 0, State::oldContent},
        {"after a slice", 3 * mib + 5, 3 * mib + 9, mib, State::mixed},
        {"past the old end", 2 * mib + 5, 4 * mib, 3 * mib + 5, State::mixed},
        {"before the cut", 3 * mib, mib + 7, mib + 7, State::mixed},
        {"once all is written", 2 * mib, 2 * mib, 2 * mib, std::nullopt},
    };
    enum Way { inCopiesFolder, besideRecordedInCopiesFolder, besideRecordedBeside };
    const std::pair<Way, const char *> ways[] = {{inCopiesFolder, "copies in the copies folder"},
                                                 {besideRecordedInCopiesFolder, "copies beside, record in the copies folder"},
                                                 {besideRecordedBeside, "copies beside, no room for the record elsewhere"}};
    for (const auto &[way, wayName] : ways) {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(wayName) + ": " + c.what);
            QTemporaryDir dir;
            const QString path = dir.filePath("f.txt"), other = dir.filePath("g.txt");
            // A copies folder its disk takes nothing more in stands for one behind a file.
            put(dir.filePath("full"), "");
            const QString copies = way == besideRecordedBeside ? dir.filePath("full/Originals") : dir.filePath("data/Originals");
            const QString beside = dir.filePath(".zudezar-original");
            const QByteArray before = linesOf('v', c.oldSize), after = linesOf('n', c.newSize);
            put(path, before);
            ASSERT_EQ(::link(QFile::encodeName(path).constData(), QFile::encodeName(other).constData()), 0);
            if (way == inCopiesFolder)
                killedWrite(path, after, copies, c.killAt);
            else
                killedWrite(path, after, beside, c.killAt, copies);
            // What the next start does: the copies folder, then the folder beside the file.
            const auto recover = [&](qint64 start) {
                std::vector<InPlaceRecovery::Cut> cuts = InPlaceRecovery::recover(copies, start);
                if (way != inCopiesFolder)
                    for (InPlaceRecovery::Cut &cut : InPlaceRecovery::recover(beside, start, cuts))
                        cuts.push_back(std::move(cut));
                return cuts;
            };
            const auto leftIn = [&] { return entriesOf(copies) + entriesOf(beside); };

            // A record made after the start of a run is that run's own write: left alone.
            EXPECT_TRUE(recover(0).empty());
            const std::vector<InPlaceRecovery::Cut> cuts = recover(nowNs());
            ASSERT_EQ(cuts.size(), c.answered ? 1u : 0u);
            if (!c.answered) {
                EXPECT_EQ(leftIn(), QStringList());
                const QByteArray now = contentOf(path);
                EXPECT_TRUE(now == before || now == after);
                continue;
            }
            const InPlaceRecovery::Cut &cut = cuts[0];
            EXPECT_EQ(cut.state, *c.answered);
            EXPECT_EQ(cut.target, QFileInfo(path).canonicalFilePath());
            EXPECT_TRUE(contentOf(cut.oldCopy) == before);
            EXPECT_TRUE(contentOf(cut.newCopy) == after);
            // The old content goes back into the file itself: both names show it.
            EXPECT_EQ(InPlaceRecovery::putOldBack(cut), 0);
            EXPECT_TRUE(contentOf(other) == before);
            EXPECT_TRUE(contentOf(path) == before);
            // The answer was about the file as it was: it is another now.
            EXPECT_EQ(InPlaceRecovery::putNewIn(cut), ECANCELED);
            EXPECT_TRUE(contentOf(path) == before);
            // Killed before the copies went: the record names the answer, which the file holds.
            EXPECT_TRUE(recover(nowNs()).empty());
            EXPECT_EQ(leftIn(), QStringList());
            EXPECT_EQ(QFileInfo::exists(beside), way == besideRecordedBeside) << "the folder beside goes with its copies";
        }
    }
}

// A record in the copies folder whose copies' folder is not there now (a disk not mounted)
// waits for a later start; one whose folder is there but holds no copy is a leftover.
TEST(InPlaceRecovery, ARecordOfCopiesElsewhereWaitsForTheirFolder)
{
    QTemporaryDir dir;
    const QString copies = dir.filePath("Originals"), beside = dir.filePath("project/.zudezar-original");
    ASSERT_TRUE(QDir().mkpath(copies));
    ASSERT_TRUE(QDir().mkpath(beside));
    const QString target = dir.filePath("project/f.txt");
    put(target, "nuejo"); // "nuevo" written up to "nue"
    const auto recordOf = [&](const QString &folder) {
        const QByteArray bytes = QFile::encodeName(folder);
        return "=5 " + QByteArray::number(bytes.size()) + '\n' + bytes + QFile::encodeName(target) + '\n';
    };
    put(copies + "/aaaaaaaaaaaaaaaa-f.txt.path", recordOf(dir.filePath("unmounted/.zudezar-original")));
    put(copies + "/bbbbbbbbbbbbbbbb-f.txt.path", recordOf(beside));
    put(copies + "/cccccccccccccccc-f.txt.path", recordOf(beside));
    put(beside + "/cccccccccccccccc-f.txt", "viejo");
    put(beside + "/cccccccccccccccc-f.txt.new", "nuevo");

    const std::vector<InPlaceRecovery::Cut> cuts = InPlaceRecovery::recover(copies, nowNs());
    ASSERT_EQ(cuts.size(), 1u);
    EXPECT_EQ(cuts[0].oldCopy, beside + "/cccccccccccccccc-f.txt");
    EXPECT_EQ(cuts[0].newCopy, beside + "/cccccccccccccccc-f.txt.new");
    EXPECT_EQ(cuts[0].state, InPlaceRecovery::State::mixed);
    EXPECT_EQ(entriesOf(copies), (QStringList{"aaaaaaaaaaaaaaaa-f.txt.path", "cccccccccccccccc-f.txt.path"}));
    // Looked at from the folder beside, the copies a record elsewhere names are no leftovers.
    EXPECT_TRUE(InPlaceRecovery::recover(beside, nowNs(), cuts).empty());
    EXPECT_EQ(entriesOf(beside), (QStringList{"cccccccccccccccc-f.txt", "cccccccccccccccc-f.txt.new"}));
    EXPECT_TRUE(InPlaceRecovery::recover(beside, nowNs()).empty());
    EXPECT_EQ(entriesOf(beside), QStringList());
}

// What else the copies folder may hold: a record of an earlier version (no new content kept),
// copies a write left before its record, a record cut short, and files that are not the
// program's. Only what is a write's own and settled goes.
TEST(InPlaceRecovery, RecordsOfEarlierVersionsAndLeftoversAreToldApart)
{
    QTemporaryDir dir;
    const QString copies = dir.filePath("Originals");
    ASSERT_TRUE(QDir().mkpath(copies));
    const QString damaged = dir.filePath("damaged.txt"), whole = dir.filePath("whole.txt");
    put(damaged, "nuevo a medias y viejo");
    put(whole, "viejo");
    const auto copy = [&](const QString &name, const QByteArray &bytes) {
        put(copies + '/' + name, bytes);
        return copies + '/' + name;
    };
    // Earlier versions: the old content and the record only.
    copy("0123456789abcdef-damaged.txt", "viejo");
    copy("0123456789abcdef-damaged.txt.path", QFile::encodeName(damaged) + '\n');
    copy("aaaaaaaaaaaaaaaa-whole.txt", "viejo");
    copy("aaaaaaaaaaaaaaaa-whole.txt.path", QFile::encodeName(whole) + '\n');
    // A file whose own name ends as a record does, with its record.
    copy("bbbbbbbbbbbbbbbb-x.path", "viejo");
    copy("bbbbbbbbbbbbbbbb-x.path.new", "nuevo");
    copy("bbbbbbbbbbbbbbbb-x.path.path", "=5\n" + QFile::encodeName(dir.filePath("x.path")) + '\n');
    put(dir.filePath("x.path"), "nuevo");
    // Copies without a record, and a record cut short.
    copy("cccccccccccccccc-sin-registro.txt", "viejo");
    copy("cccccccccccccccc-sin-registro.txt.new", "nue");
    copy("dddddddddddddddd-cortado.txt", "viejo");
    copy("dddddddddddddddd-cortado.txt.path", QFile::encodeName(dir.filePath("cortado.txt")));
    // A new copy a power cut left short of the size its record gives.
    const QString shortened = dir.filePath("corto.txt");
    put(shortened, "nuejo");
    copy("eeeeeeeeeeeeeeee-corto.txt", "viejo");
    copy("eeeeeeeeeeeeeeee-corto.txt.new", "nu");
    copy("eeeeeeeeeeeeeeee-corto.txt.path", "=5\n" + QFile::encodeName(shortened) + '\n');
    // A record whose form this version does not know (a later version's), with its copies.
    copy("ffffffffffffffff-futuro.txt", "viejo");
    copy("ffffffffffffffff-futuro.txt.new", "nuevo");
    copy("ffffffffffffffff-futuro.txt.path", "=5 0 1 2 3\n" + QFile::encodeName(dir.filePath("futuro.txt")) + '\n');
    // Not the program's.
    copy("notas.txt", "del usuario");
    copy("notas.txt.path", "del usuario");

    const std::vector<InPlaceRecovery::Cut> cuts = InPlaceRecovery::recover(copies, nowNs());
    ASSERT_EQ(cuts.size(), 2u);
    EXPECT_EQ(cuts[0].target, damaged);
    EXPECT_EQ(cuts[1].target, shortened);
    // Without the new content, half written cannot be told from changed since.
    for (const InPlaceRecovery::Cut &cut : cuts) {
        EXPECT_EQ(cut.state, InPlaceRecovery::State::unsure);
        EXPECT_TRUE(cut.newCopy.isEmpty());
        EXPECT_EQ(InPlaceRecovery::putNewIn(cut), ENOENT);
    }
    const QStringList future{"ffffffffffffffff-futuro.txt", "ffffffffffffffff-futuro.txt.new",
                             "ffffffffffffffff-futuro.txt.path"};
    EXPECT_EQ(entriesOf(copies), (QStringList{"0123456789abcdef-damaged.txt", "0123456789abcdef-damaged.txt.path",
                                              "eeeeeeeeeeeeeeee-corto.txt", "eeeeeeeeeeeeeeee-corto.txt.new",
                                              "eeeeeeeeeeeeeeee-corto.txt.path"}
                                  + future + QStringList{"notas.txt", "notas.txt.path"}));
    InPlaceRecovery::settle(cuts[1]);
    EXPECT_EQ(entriesOf(copies), (QStringList{"0123456789abcdef-damaged.txt", "0123456789abcdef-damaged.txt.path"}
                                  + future + QStringList{"notas.txt", "notas.txt.path"}));
    EXPECT_EQ(contentOf(dir.filePath("x.path")), "nuevo");
}

// The record names the file itself: after the cut, what the file holds is told from its bytes
// against both copies (a cut leaves the new content up to a point and the old after it), so
// another program's change is told as such; a name removed or taken by another file is told,
// with the names that still hold the file, and the content goes back into the file itself, never
// into a new file or the one now at its name. Nothing is ever written into the wrong file.
TEST(InPlaceRecovery, TheFileIsToldByItselfAndByWhatItHolds)
{
    using InPlaceRecovery::State;
    enum class Then { nothing, appended, rewritten, nameRemoved, nameReplaced, bothRemoved, linkAtName };
    struct Case {
        const char *what;
        qint64 cutAt; // where the kill came: 0 before the first slice
        Then then;
        State state;
        const char *file; // the name the file is found at; empty: nowhere
        bool replaced;
    };
    const Case cases[] = {
        {"as cut", mib, Then::nothing, State::mixed, "f.txt", false},
        {"never touched", 0, Then::nothing, State::oldContent, "f.txt", false},
        {"another program appended", mib, Then::appended, State::changed, "f.txt", false},
        {"another program rewrote a byte past the cut", mib, Then::rewritten, State::changed, "f.txt", false},
        {"another program appended before a slice", 0, Then::appended, State::changed, "f.txt", false},
        {"the name removed, a second link left", mib, Then::nameRemoved, State::mixed, "g.txt", false},
        {"the name taken by another file", mib, Then::nameReplaced, State::mixed, "g.txt", true},
        {"a link put at the name", mib, Then::linkAtName, State::mixed, "g.txt", true},
        {"every name removed", mib, Then::bothRemoved, State::missing, "", false},
    };
    // Each case with either answer.
    std::vector<std::pair<const Case *, bool>> runs;
    for (const Case &c : cases)
        for (const bool restore : {true, false})
            runs.emplace_back(&c, restore);
    for (const auto &[run, restore] : runs) {
        const Case &c = *run;
        SCOPED_TRACE(std::string(c.what) + (restore ? ": old back" : ": new in"));
        QTemporaryDir dir;
        const QString path = dir.filePath("f.txt"), other = dir.filePath("g.txt"), copies = dir.filePath("Originals");
        const QByteArray before = linesOf('v', 2 * mib + 3), after = linesOf('n', 2 * mib + 9);
        put(path, before);
        ASSERT_EQ(::link(QFile::encodeName(path).constData(), QFile::encodeName(other).constData()), 0);
        TestSupport::cutInPlace(path, after, copies, c.cutAt);
        const QByteArray left = contentOf(path);
        const QByteArray replacement = "otro archivo\n";
        QByteArray changed = left;
        switch (c.then) {
        case Then::nothing: break;
        case Then::appended: {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::Append));
            f.write("línea de otro programa\n");
            changed += "línea de otro programa\n";
            break;
        }
        case Then::rewritten: {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            ASSERT_TRUE(f.seek(2 * mib));
            f.write("X");
            changed[2 * mib] = 'X';
            break;
        }
        case Then::nameRemoved: ASSERT_TRUE(QFile::remove(path)); break;
        case Then::nameReplaced:
            ASSERT_TRUE(QFile::remove(path));
            put(path, replacement);
            break;
        case Then::linkAtName:
            ASSERT_TRUE(QFile::remove(path));
            put(dir.filePath("h.txt"), replacement);
            ASSERT_EQ(::symlink("h.txt", QFile::encodeName(path).constData()), 0);
            break;
        case Then::bothRemoved:
            ASSERT_TRUE(QFile::remove(path));
            ASSERT_TRUE(QFile::remove(other));
            break;
        }
        const std::vector<InPlaceRecovery::Cut> cuts = InPlaceRecovery::recover(copies, nowNs());
        ASSERT_EQ(cuts.size(), 1u);
        const InPlaceRecovery::Cut &cut = cuts[0];
        EXPECT_EQ(cut.state, c.state);
        EXPECT_EQ(cut.target, path);
        EXPECT_EQ(cut.file, *c.file ? dir.filePath(c.file) : QString());
        EXPECT_EQ(cut.names, cut.file == path || cut.file.isEmpty() ? QStringList() : QStringList{cut.file});
        EXPECT_EQ(cut.targetReplaced, c.replaced);
        EXPECT_TRUE(contentOf(cut.oldCopy) == before);
        EXPECT_TRUE(contentOf(cut.newCopy) == after);
        // Only the file itself is written, through the name it is found at.
        const int put = restore ? InPlaceRecovery::putOldBack(cut) : InPlaceRecovery::putNewIn(cut);
        if (cut.file.isEmpty()) {
            EXPECT_EQ(put, ENOENT);
            EXPECT_FALSE(QFileInfo::exists(path)) << "no new file at the name";
        } else {
            EXPECT_EQ(put, 0);
            EXPECT_TRUE(contentOf(cut.file) == (restore ? before : after));
            EXPECT_TRUE(InPlaceRecovery::holds(cut, restore ? cut.oldCopy : cut.newCopy));
        }
        if (c.replaced) {
            EXPECT_EQ(contentOf(path), replacement);
        } else if (c.then == Then::nameRemoved || c.then == Then::bothRemoved) {
            EXPECT_FALSE(QFileInfo::exists(path));
        }
        // The file holding the new content whole, the next look clears the copies; a file found
        // nowhere is asked about again until settled.
        EXPECT_EQ(InPlaceRecovery::recover(copies, nowNs()).size(), cut.file.isEmpty() ? 1u : 0u);
        InPlaceRecovery::settle(cut);
        EXPECT_EQ(entriesOf(copies), QStringList());
    }
}

// Between the question and the answer another file may take the name the file was found at, or
// another program may write into it: nothing is written into another file, and a file that does
// not hold a copy's content whole is told so (the caller keeps the copies).
TEST(InPlaceRecovery, AFileChangedAfterTheQuestionIsNeverTakenForAnother)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("f.txt"), other = dir.filePath("g.txt"), copies = dir.filePath("Originals");
    put(path, linesOf('v', 2 * mib));
    ASSERT_EQ(::link(QFile::encodeName(path).constData(), QFile::encodeName(other).constData()), 0);
    TestSupport::cutInPlace(path, linesOf('n', 2 * mib), copies, mib);
    const std::vector<InPlaceRecovery::Cut> cuts = InPlaceRecovery::recover(copies, nowNs());
    ASSERT_EQ(cuts.size(), 1u);
    const InPlaceRecovery::Cut &cut = cuts[0];

    ASSERT_TRUE(QFile::remove(path));
    put(path, "otro archivo\n");
    EXPECT_EQ(InPlaceRecovery::putOldBack(cut), ESTALE);
    EXPECT_EQ(InPlaceRecovery::putNewIn(cut), ESTALE);
    EXPECT_FALSE(InPlaceRecovery::holds(cut, cut.oldCopy));
    EXPECT_EQ(contentOf(path), "otro archivo\n");

    InPlaceRecovery::Cut atOther = cut;
    atOther.file = other;
    EXPECT_EQ(InPlaceRecovery::putOldBack(atOther), 0);
    EXPECT_TRUE(InPlaceRecovery::holds(atOther, atOther.oldCopy));
    QFile f(other);
    ASSERT_TRUE(f.open(QIODevice::Append));
    f.write("más\n");
    f.close();
    EXPECT_FALSE(InPlaceRecovery::holds(atOther, atOther.oldCopy));
    InPlaceRecovery::settle(cut);
}

// An answer cut short while it writes a copy back (a second kill) leaves a cut of a cut: the
// record named the copy before its first byte went, so the next start tells it as what it is
// and asks again with the same answers, either of which then finishes the file. The same bytes
// without a step named are no cut of the program's: another program's change.
TEST(InPlaceRecovery, AnAnswerCutShortIsAskedAgainWithTheSameAnswers)
{
    using InPlaceRecovery::State;
    using InPlaceRecovery::Step;
    struct Answer {
        bool restore;
        qint64 killAt; // -1: written whole, the program killed before the copies went
    };
    struct Case {
        const char *what;
        qint64 oldSize, newSize, savedUpTo; // the save cut at `savedUpTo`
        std::vector<Answer> answers;        // each cut in turn, each at a later start
        std::optional<Step> asked;          // none: the next start settles it silently
        bool byHand = false; // the file made as the answers would leave it, no step named
    };
    const Case cases[] = {
        {"restoring, cut before its first byte", 2 * mib + 3, 2 * mib + 9, 2 * mib, {{true, 0}}, Step::oldContent},
        {"restoring, cut after a slice: old, new, old", 2 * mib + 3, 2 * mib + 9, 2 * mib, {{true, mib}}, Step::oldContent},
        {"restoring a grown file, cut before its cut: old, then new", 2 * mib + 3, 4 * mib, 3 * mib + 3,
         {{true, 2 * mib + 3}}, Step::oldContent},
        {"writing the new text, cut after a slice", 2 * mib + 3, 2 * mib + 9, mib, {{false, mib}}, Step::newContent},
        {"restoring, then writing the new text, both cut", 4 * mib, 4 * mib, 3 * mib, {{true, mib}, {false, 0}},
         Step::newContent},
        {"restored whole, killed before the copies went", 2 * mib + 3, 2 * mib + 9, mib, {{true, -1}}, std::nullopt},
        {"written whole, killed before the copies went", 2 * mib + 3, 2 * mib + 9, mib, {{false, -1}}, std::nullopt},
        {"old, new, old with no answer named: another program's", 2 * mib + 3, 2 * mib + 9, 2 * mib, {{true, mib}},
         std::nullopt, true},
    };
    for (const Case &c : cases) {
        for (const bool finish : {true, false}) {
            SCOPED_TRACE(std::string(c.what) + (finish ? ", then the old content" : ", then the new text"));
            QTemporaryDir dir;
            const QString path = dir.filePath("f.txt"), other = dir.filePath("g.txt"), copies = dir.filePath("Originals");
            const QByteArray before = linesOf('v', c.oldSize), after = linesOf('n', c.newSize);
            put(path, before);
            ASSERT_EQ(::link(QFile::encodeName(path).constData(), QFile::encodeName(other).constData()), 0);
            TestSupport::cutInPlace(path, after, copies, c.savedUpTo);
            std::vector<InPlaceRecovery::Cut> cuts = InPlaceRecovery::recover(copies, nowNs());
            ASSERT_EQ(cuts.size(), 1u);
            ASSERT_EQ(cuts[0].state, State::mixed);
            for (const Answer &answer : c.answers) {
                if (c.byHand) {
                    // What the answer would leave, written by another program.
                    QByteArray bytes = contentOf(path);
                    bytes.replace(0, answer.killAt, before.first(answer.killAt));
                    put(path, bytes);
                    cuts = InPlaceRecovery::recover(copies, nowNs());
                    break;
                }
                answerCut(cuts[0], answer.restore, answer.killAt);
                cuts = InPlaceRecovery::recover(copies, nowNs());
                if (answer.killAt < 0)
                    break;
                ASSERT_EQ(cuts.size(), 1u);
            }
            const QByteArray left = contentOf(path);
            if (!c.asked && !c.byHand) {
                EXPECT_TRUE(cuts.empty());
                EXPECT_TRUE(left == (c.answers.back().restore ? before : after));
                EXPECT_EQ(entriesOf(copies), QStringList());
                break; // nothing left to finish
            }
            ASSERT_EQ(cuts.size(), 1u);
            const InPlaceRecovery::Cut &cut = cuts[0];
            EXPECT_TRUE(left != before && left != after);
            if (c.byHand) {
                EXPECT_EQ(cut.state, State::changed);
                EXPECT_EQ(cut.step, Step::none);
                break;
            }
            // Asked again as before, the same answers at hand: either finishes the file.
            EXPECT_EQ(cut.state, State::mixed);
            EXPECT_EQ(cut.step, *c.asked);
            EXPECT_EQ(cut.file, path);
            EXPECT_TRUE(contentOf(cut.oldCopy) == before);
            EXPECT_TRUE(contentOf(cut.newCopy) == after);
            EXPECT_EQ(finish ? InPlaceRecovery::putOldBack(cut) : InPlaceRecovery::putNewIn(cut), 0);
            EXPECT_TRUE(contentOf(other) == (finish ? before : after));
            InPlaceRecovery::settle(cut);
            EXPECT_EQ(entriesOf(copies), QStringList());
        }
    }
}

// Device and inode are a hint: the same disk back under another device number (a USB disk
// plugged in again; a FUSE disk, other inodes too) holds the file at its name, told by its
// bytes, and the answers write into it. A file at the name that holds something else is another
// file, as before.
TEST(InPlaceRecovery, TheSameDiskUnderAnotherDeviceNumberHoldsTheSameFile)
{
    using InPlaceRecovery::State;
    struct Case {
        const char *what;
        quint64 deviceShift, inodeShift; // the record's identity against the file's now
        bool replaced;                   // another file put at the name
        State state;
        bool found; // at the name
    };
    const Case cases[] = {
        {"another device number", 1, 0, false, State::mixed, true},
        {"another device and inode number", 1, 1000003, false, State::mixed, true},
        {"another device number, another file at the name", 1, 0, true, State::missing, false},
        {"the same identity, another file at the name: the other link", 0, 0, true, State::mixed, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString path = dir.filePath("f.txt"), other = dir.filePath("g.txt"), copies = dir.filePath("Originals");
        const QByteArray before = linesOf('v', 2 * mib + 3), after = linesOf('n', 2 * mib + 9);
        put(path, before);
        ASSERT_EQ(::link(QFile::encodeName(path).constData(), QFile::encodeName(other).constData()), 0);
        const QString record = TestSupport::cutInPlace(path, after, copies, mib);
        // The record as the file was named then.
        QByteArray bytes = contentOf(record);
        const qsizetype end = bytes.indexOf('\n');
        QList<QByteArray> header = bytes.first(end).split(' ');
        ASSERT_EQ(header.size(), 4);
        header[2] = QByteArray::number(header[2].toULongLong() + c.deviceShift);
        header[3] = QByteArray::number(header[3].toULongLong() + c.inodeShift);
        put(record, header.join(' ') + bytes.sliced(end));
        const QByteArray left = contentOf(path), replacement = "otro archivo\n";
        if (c.replaced) {
            ASSERT_TRUE(QFile::remove(path));
            put(path, replacement);
        }
        const std::vector<InPlaceRecovery::Cut> cuts = InPlaceRecovery::recover(copies, nowNs());
        ASSERT_EQ(cuts.size(), 1u);
        const InPlaceRecovery::Cut &cut = cuts[0];
        EXPECT_EQ(cut.state, c.state);
        if (!c.found) {
            EXPECT_TRUE(cut.file.isEmpty());
            EXPECT_TRUE(cut.targetReplaced);
            EXPECT_EQ(InPlaceRecovery::putOldBack(cut), ENOENT);
            EXPECT_EQ(contentOf(path), replacement);
            EXPECT_TRUE(contentOf(other) == left);
            continue;
        }
        EXPECT_EQ(cut.file, c.replaced ? other : path);
        EXPECT_EQ(cut.targetReplaced, c.replaced);
        EXPECT_EQ(InPlaceRecovery::putOldBack(cut), 0);
        EXPECT_TRUE(contentOf(other) == before);
        if (c.replaced) {
            EXPECT_EQ(contentOf(path), replacement);
        } else {
            EXPECT_TRUE(contentOf(path) == before);
        }
        InPlaceRecovery::settle(cut);
    }
}

// A save of the program's that leaves the file holding a whole version settles the earlier
// writes into it that a kill cut short, however it was written and whichever name the record
// knows it by; a save of another file settles nothing.
TEST(InPlaceRecovery, ASaveOfTheFileSettlesItsEarlierCuts)
{
    enum class Save { inPlace, byRename, anotherFile, earlierRecord };
    struct Case {
        const char *what;
        Save save;
        bool settled;
    };
    const Case cases[] = {
        {"saved into the file itself (a second link)", Save::inPlace, true},
        {"saved by rename (its other link gone)", Save::byRename, true},
        {"a record of an earlier version, by the path", Save::earlierRecord, true},
        {"another file saved", Save::anotherFile, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString path = dir.filePath("f.txt"), other = dir.filePath("g.txt"), copies = dir.filePath("Originals");
        const QByteArray before = linesOf('v', 2 * mib + 3), after = linesOf('n', 2 * mib + 9), saved = "guardado\n";
        put(path, before);
        ASSERT_EQ(::link(QFile::encodeName(path).constData(), QFile::encodeName(other).constData()), 0);
        const QString record = TestSupport::cutInPlace(path, after, copies, mib);
        const QStringList cutLeft = entriesOf(copies);
        ASSERT_EQ(cutLeft.size(), 3);
        QString saving = path;
        switch (c.save) {
        case Save::inPlace: break;
        case Save::byRename: ASSERT_TRUE(QFile::remove(other)); break;
        case Save::earlierRecord: {
            const QByteArray bytes = contentOf(record);
            put(record, "=" + QByteArray::number(after.size()) + bytes.sliced(bytes.indexOf('\n')));
            break;
        }
        case Save::anotherFile:
            saving = dir.filePath("h.txt");
            put(saving, "otro\n");
            break;
        }
        const SafeFile::Replaced written = SafeFile::replaceContents(saving, {QByteArrayView(saved)}, {std::nullopt, copies});
        ASSERT_TRUE(written.ok()) << written.error;
        EXPECT_EQ(written.inPlace, c.save != Save::byRename && c.save != Save::anotherFile);
        EXPECT_EQ(contentOf(saving), saved);
        EXPECT_EQ(entriesOf(copies), c.settled ? QStringList() : cutLeft);
        EXPECT_EQ(InPlaceRecovery::recover(copies, nowNs()).size(), c.settled ? 0u : 1u);
    }
}

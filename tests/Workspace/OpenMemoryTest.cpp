// Weighing what large files will take against the machine's available memory before they are
// read: a small file never asks, a large one past the share asks and honours the answer, files
// opened together are summed and asked about once, and the session restore never asks.
#include <QFileInfo>
#include <QLocale>

#include "FilesFixture.h"
#include "Platform/AvailableMemory.h"
#include "support/TestEnvironment.h"

using namespace FilesTesting;
using TestSupport::ScriptedAlerts;

namespace {

// The fixture replaces the memory reading with a value each test sets, so a question depends only
// on file sizes and that number, not on the machine running the tests. Files are then opened
// through the workspace while scripted alerts supply the answers, and the tests compare the
// questions asked with the documents that end up open. The first test runs a table of files opened
// together, each row in a new workspace. The second keeps one workspace through its steps, so what
// an earlier step opened matters to the later ones.
constexpr qint64 MB = qint64(1) << 20;

class OpenMemory : public FilesFixture
{
protected:
    OpenMemory()
    {
        QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Argentina));
        // The reader looks at the member on each call, so a test changes the machine's memory by
        // assigning it. It captures this, which is why the destructor must unset it.
        AvailableMemory::setReader([this] { return available; });
        // Files of exactly the size that is weighed and read ahead: a line repeated.
        const QByteArray line = "const valor = 42;\n";
        // The loop can pass the target by up to 17 bytes, as the line has 18, so there is room for
        // one extra line before the cut to the exact size.
        big.reserve(Workspace::weighFromBytes + line.size());
        while (big.size() < Workspace::weighFromBytes)
            big += line;
        big.truncate(Workspace::weighFromBytes);
    }
    ~OpenMemory() override
    {
        AvailableMemory::setReader(nullptr);
        QLocale::setDefault(locale);
    }

    // Names come in the order of the workspace's documents, so comparing the list checks the
    // opening order too.
    QStringList openedNames() const
    {
        QStringList names;
        for (const auto &doc : ws->documents())
            names << QFileInfo(doc->fileURL().value_or(QString())).fileName();
        return names;
    }

    // Initialized before the constructor's body changes the default, so it holds the earlier
    // locale for the destructor to restore.
    QLocale locale;
    // In bytes; nullopt stands for a reading that could not be had.
    std::optional<qint64> available;
    QByteArray big;
};

}

TEST_F(OpenMemory, LargeFilesPastTheShareOfAvailableMemoryAsk)
{
    const qint64 estimate = Workspace::memoryEstimate(Workspace::weighFromBytes); // 48 MiB
    struct Case {
        const char *name;
        std::optional<qint64> available;
        QStringList files;             // opened by name, together
        std::vector<int> answers;      // for each question, in order (0 "Abrir igual", 1 "Cancelar")
        std::vector<QString> messages; // each question's text
        QStringList opened;
        QString askedAbout = QStringLiteral("a.js");
    };
    const QString alone = QStringLiteral(
        "Abrirlo ocupa unos 48 MiB de memoria y la máquina tiene 60 MiB disponibles. Si la memoria se agota, el "
        "sistema puede volverse muy lento o cerrar programas. Podés cerrar documentos u otros programas antes de "
        "abrirlo.");
    const QString withOne = QStringLiteral(
        "Abrirlo ocupa unos 48 MiB de memoria (96 MiB junto con el archivo que se está abriendo) y la máquina "
        "tiene 100 MiB disponibles. Si la memoria se agota, el sistema puede volverse muy lento o cerrar "
        "programas. Podés cerrar documentos u otros programas antes de abrirlo.");
    // The total counts the file asked about: 3 x 48 = 144 MiB, with two others still being opened.
    const QString withTwo = QStringLiteral(
        "Abrirlo ocupa unos 48 MiB de memoria (144 MiB junto con los 2 archivos que se están abriendo) y la "
        "máquina tiene 150 MiB disponibles. Si la memoria se agota, el sistema puede volverse muy lento o cerrar "
        "programas. Podés cerrar documentos u otros programas antes de abrirlo.");
    // The rows bound the share: 48 of 64 MiB (75%) passes, 48 of 60 (80%) asks. With 150
    // available, two files (96) pass and the third (144) asks; after that yes, the fourth opens
    // without a question.
    const Case cases[] = {
        {"a small file, whatever is available", 1, {"small.txt"}, {}, {}, {"small.txt"}},
        {"a large one within the share", 64 * MB, {"a.js"}, {}, {}, {"a.js"}},
        {"a large one with the memory unknown", std::nullopt, {"a.js"}, {}, {}, {"a.js"}},
        {"a large one past the share, cancelled", 60 * MB, {"a.js"}, {1}, {alone}, {}},
        {"a large one past the share, opened", 60 * MB, {"a.js"}, {0}, {alone}, {"a.js"}},
        {"two that fit apart but not together", 100 * MB, {"a.js", "b.js"}, {1}, {withOne}, {"a.js"}, "b.js"},
        {"small files beside them never ask", 100 * MB, {"a.js", "small.txt", "b.js", "small2.txt"}, {1}, {withOne},
         {"a.js", "small.txt", "small2.txt"}, "b.js"},
        {"one yes opens the rest opened with them", 150 * MB, {"a.js", "b.js", "c.js", "d.js"}, {0}, {withTwo},
         {"a.js", "b.js", "c.js", "d.js"}, "c.js"},
    };
    // The expected messages spell out 48, 96 and 144 MiB, so a changed estimate stops the test
    // here rather than in every text.
    ASSERT_EQ(estimate, 48 * MB);
    for (const QString name : {"a.js", "b.js", "c.js", "d.js"})
        write(name, big);
    write("small.txt", "pequeño\n");
    write("small2.txt", "otro\n");

    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A new workspace keeps one row's documents and its yes from reaching the next.
        ws = makeWorkspace();
        available = c.available;
        ScriptedAlerts script;
        for (const int answer : c.answers)
            script.answer(answer);
        for (const QString &name : c.files)
            ws->openSoon(path(name));
        // Asked before anything is read: a cancelled file is never queued.
        ASSERT_EQ(script.asked().size(), c.messages.size());
        for (size_t i = 0; i < c.messages.size(); ++i) {
            EXPECT_EQ(script.asked()[i].title, "Abrir " + TestSupport::named(c.askedAbout) + " puede agotar la memoria");
            EXPECT_EQ(script.asked()[i].message, c.messages[i]);
            EXPECT_EQ(script.asked()[i].buttons, (QStringList{"Abrir igual", "Cancelar"}));
        }
        ASSERT_TRUE(TestSupport::waitUntil([&] { return !ws->isOpening(); }));
        flushEvents();
        // Counted again once everything landed: reading the files must add no second question.
        EXPECT_EQ(script.asked().size(), c.messages.size());
        EXPECT_EQ(openedNames(), c.opened);
    }
}

// open() weighs too, and a file open already is shown without asking; once the opens landed,
// a yes no longer holds.
TEST_F(OpenMemory, OpeningAtOnceAsksAndAFileOpenAlreadyDoesNot)
{
    const QString a = write("a.js", big);
    available = 1000 * MB;
    ASSERT_NE(ws->open(a), nullptr);

    // Less than one large file's 48 MiB, so any large file that is weighed would ask.
    available = 10 * MB;
    {
        ScriptedAlerts script;
        EXPECT_NE(ws->open(a), nullptr);
        ws->openSoon(a);
        ASSERT_TRUE(TestSupport::waitUntil([&] { return !ws->isOpening(); }));
        EXPECT_TRUE(script.asked().empty());
    }
    const QString b = write("b.js", big);
    {
        ScriptedAlerts script;
        script.answer(1);
        EXPECT_EQ(ws->open(b), nullptr);
        ASSERT_EQ(script.asked().size(), 1u);
        EXPECT_EQ(script.asked()[0].title, "Abrir " + TestSupport::named("b.js") + " puede agotar la memoria");
        EXPECT_EQ(ws->documents().size(), 1u);
    }
    {
        ScriptedAlerts script;
        // Yes for b.js, which was refused above, then cancel for c.js.
        script.answer(0).answer(1);
        ws->openSoon(b);
        // The yes covers files opened while others are still landing, so b.js must land before
        // c.js is asked for.
        ASSERT_TRUE(TestSupport::waitUntil([&] { return !ws->isOpening(); }));
        const QString c = write("c.js", big);
        ws->openSoon(c);
        EXPECT_EQ(script.asked().size(), 2u) << "asked again after the earlier opens landed";
        ASSERT_TRUE(TestSupport::waitUntil([&] { return !ws->isOpening(); }));
        // Only a.js and b.js: the second answer kept c.js out.
        EXPECT_EQ(ws->documents().size(), 2u);
    }
}

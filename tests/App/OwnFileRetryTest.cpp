// Every writer of the program's own files, with a disk that refuses their writes (full, over
// quota, read-only, failing, its folder gone): the change stays in memory, the user is told once,
// and once the disk takes writes again the file gets the newest state on its own, without another
// change, and the user hears that it is written.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cerrno>
#include <functional>
#include <memory>

#include "Editor/MacroFile.h"
#include "Editor/MacroRecorder.h"
#include "Platform/FileWrites.h"
#include "Platform/ProblemReports.h"
#include "Platform/SafeFile.h"
#include "Platform/UserDefaults.h"
#include "Platform/WriteRetry.h"
#include "Remote/RemoteSiteStore.h"
#include "Remote/TemporaryNotes.h"
#include "Settings/Preferences.h"
#include "Workspace/Session.h"
#include "Workspace/Workspace.h"
#include "support/EventLoop.h"

namespace {

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The disk refuses the writes of one file with an errno, until told otherwise.
class RefusingDisk
{
public:
    RefusingDisk(QString path, int error) : path_(std::move(path)), error_(std::make_shared<std::atomic<int>>(error))
    {
        SafeFile::setOwnWriteFault([path = path_, error = error_](const QString &written) {
            return written == path ? error->load() : 0;
        });
    }
    ~RefusingDisk() { SafeFile::setOwnWriteFault({}); }
    void takeWrites() { error_->store(0); }

private:
    QString path_;
    std::shared_ptr<std::atomic<int>> error_;
};

// One writer: its file, a change to write, whether that change is in the file, and the words
// the user is told with (the start of the failure's, and the landing's).
struct Writer {
    QString file;
    std::function<void()> change;
    std::function<bool()> written;
    std::function<QStringList()> told;
};

}

TEST(OwnFileRetry, EveryWriterOfOwnFilesTriesAgainUntilItLandsAndSaysSo)
{
    QTemporaryDir dir;
    // The problems, and everything said through the reports (problems and their ends) in order.
    QStringList reports, said;
    ProblemReports::install([&](const QString &message) {
        reports << message;
        said << message;
    });
    ProblemReports::installSettled([&](const QString &message) { said << message; });
    UserDefaults store(dir.filePath("defaults.conf"));
    Preferences prefs(store);
    Workspace ws(store, prefs);
    ws.installFileOperations();
    QStringList macroReports;
    MacroRecorder macros(dir.filePath("macros.json"), [&](const QString &m) { macroReports << m; });
    RemoteSiteStore sites(dir.filePath("sites.json"));
    auto notes = std::make_shared<TemporaryNotes>(dir.filePath("Remote/site/%temporaries"));
    const auto workspaceSaid = [&ws] {
        QStringList out;
        for (const OutputLine &line : ws.output())
            out << line.text;
        return out;
    };
    std::shared_ptr<EditorDocument> doc = ws.newDocument();
    RemoteSite site;
    site.name = QStringLiteral("Servidor de prueba");
    site.host = QStringLiteral("example.org");
    const SavedMacro macro{QUuid::createUuid(), QStringLiteral("Uno"), {}};

    struct Case {
        const char *what;
        int error;
        Writer writer;
        const char *failure, *landing; // how the user is told
    };
    const Case cases[] = {
        {"a backup", ENOSPC,
         {Workspace::backupPath(doc->id()),
          [&] {
              doc->storage().replace(TextRange(doc->storage().length(), 0), QStringLiteral("texto escrito con el disco lleno"));
              ws.saveSession();
          },
          [&] { return contentOf(Workspace::backupPath(doc->id())) == doc->text().toUtf8(); }, workspaceSaid},
         "No se pudo guardar la copia de seguridad de ", "Las copias de seguridad y la sesión están al día de nuevo."},
        {"the session", EDQUOT,
         {SessionData::filePath(),
          [&] {
              ws.setSidebarWidth(ws.sidebarWidth() + 10);
              ws.saveSession();
          },
          [&] {
              const auto session = SessionData::fromJson(contentOf(SessionData::filePath()));
              return session && session->sidebarWidth == ws.sidebarWidth();
          },
          workspaceSaid},
         "No se pudo guardar la sesión — ", "Las copias de seguridad y la sesión están al día de nuevo."},
        {"the settings", EROFS,
         {store.filePath(), [&] { store.set(QStringLiteral("prueba/valor"), QStringLiteral("nuevo")); },
          // The file's bytes: another QSettings would share the writer's state in memory.
          [&] { return contentOf(store.filePath()).contains("[prueba]\nvalor=nuevo"); },
          [&] { return said; }},
         "No se pudo guardar la configuración en ", "La configuración quedó guardada en "},
        {"the sites", EIO,
         {sites.url(), [&] { sites.save(site); },
          [&] { return contentOf(sites.url()).contains(site.name.toUtf8()); }, [&] { return said; }},
         "No se pudo guardar la lista de sitios en ", "La lista de sitios quedó guardada en "},
        {"the macros", ENOSPC,
         {dir.filePath("macros.json"), [&] { macros.setSaved({macro}); },
          [&] {
              const auto decoded = MacroFile::decode(contentOf(dir.filePath("macros.json")));
              return decoded && decoded->macros == QList<SavedMacro>{macro};
          },
          [&] { return macroReports; }},
         "No se pudieron guardar las macros: ", "Las macros quedaron guardadas."},
        {"the notes of remote temporaries", ENOENT,
         {dir.filePath("Remote/site/%temporaries"), [&] { FileWrites::queue([notes] { notes->add("/www/.a.php.tmp"); }); },
          [&] { return !contentOf(dir.filePath("Remote/site/%temporaries")).isEmpty(); }, [] { return QStringList(); }},
         nullptr, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const Writer &w = c.writer;
        const qsizetype toldBefore = w.told().size();
        const QByteArray before = contentOf(w.file);
        {
            RefusingDisk disk(w.file, c.error);
            w.change();
            ASSERT_TRUE(TestSupport::waitUntil([&] { return !WriteRetry::waiting().isEmpty(); }));
            // Tried again meanwhile, and refused again: the file as it was, told once.
            const QStringList waiting = WriteRetry::waiting();
            ASSERT_TRUE(TestSupport::waitUntil([&] {
                TestSupport::flushEvents();
                return w.told().size() > toldBefore || !c.failure;
            }));
            WriteRetry::tryNow();
            ws.waitForSessionWrites();
            FileWrites::waitForWrites();
            store.sync();
            sites.waitForWrites();
            TestSupport::flushEvents();
            EXPECT_EQ(contentOf(w.file), before);
            EXPECT_FALSE(w.written());
            if (c.failure) {
                const QStringList told = w.told().mid(toldBefore);
                ASSERT_EQ(told.size(), 1) << told.join('\n').toStdString();
                EXPECT_TRUE(told[0].startsWith(QString::fromUtf8(c.failure))) << told[0].toStdString();
            }
            // The disk has room again: no other change, and the file gets the newest state.
            disk.takeWrites();
            ASSERT_TRUE(TestSupport::waitUntil([&] { return w.written(); }));
            EXPECT_EQ(waiting.size(), 1);
        }
        ASSERT_TRUE(TestSupport::waitUntil([&] { return WriteRetry::waiting().isEmpty(); }));
        if (c.landing) {
            ASSERT_TRUE(TestSupport::waitUntil([&] { return w.told().size() == toldBefore + 2; }));
            EXPECT_TRUE(w.told().last().startsWith(QString::fromUtf8(c.landing))) << w.told().last().toStdString();
            EXPECT_FALSE(reports.contains(w.told().last())) << "the end of a problem is told as no problem";
        }
    }
    ProblemReports::install({});
    ProblemReports::installSettled({});
}

// What a name handed over to be opened (the command line, a later launch, «Abrir…», a drop) is
// refused with names its real cause: a missing file, a folder on the way that may not be
// entered, a folder that may not be read, a file that may not be read, a file of the system
// without a size, a loop of links, an address of another kind. Beside them, what users really
// hand over opens without a word.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

#include "App/LaunchArguments.h"
#include "Platform/LiteralText.h"
#include "Workspace/WorkspaceFixture.h"
#include "support/TestEnvironment.h"
#include "support/ThreadWithoutOverride.h"

namespace {

// A name goes first through the launch arguments and then, if they let it pass, through the
// workspace's `open`. `handOver` gathers what either stage says into one `Said`, so a row of the
// table need not know which of them refuses.
class HandedOverNames : public WorkspaceTesting::WorkspaceFixture
{
protected:
    struct Said {
        QString title, message;
        bool opened = false; // a document or a project folder came of it
    };

    // What the user is told of `argument`, given in `folder` as a launch gives it.
    Said handOver(const QByteArray &argument)
    {
        const LaunchArguments a = LaunchArguments::from({argument}, QFile::encodeName(files.path()));
        // Refused this early, the name never reaches the workspace, and `opened` keeps its false.
        if (!a.refused.isEmpty())
            return {LaunchArguments::refusedTitle(), a.refused.join(QLatin1Char('\n'))};
        // An EXPECT, because gtest's ASSERT cannot be used in a function that returns a value. If
        // the list were empty, `value(0)` below would give an empty string instead of reading past
        // the end.
        EXPECT_EQ(a.paths.size(), 1);
        // Opening is recognised by growth of either count, which is why the test empties the
        // workspace before each row.
        const size_t documents = ws->documents().size();
        const qsizetype folders = ws->projectFolders().size();
        TestSupport::ScriptedAlerts script;
        // Queued beforehand so that a refusal shown as an alert has its answer. Rows that open
        // without a word leave it unused.
        script.answer(0);
        ws->open(a.paths.value(0));
        Said said;
        if (!script.asked().empty()) {
            said.title = script.asked()[0].title;
            said.message = script.asked()[0].message;
        }
        said.opened = ws->documents().size() > documents || ws->projectFolders().size() > folders;
        return said;
    }
    QString path(const QString &name) const { return files.filePath(name); }
    // The mode is set after the file is written and closed, so even mode 0 can be given to a file
    // with contents. Going through chmod also makes the mode exact, whatever the umask.
    void write(const QString &name, const QByteArray &bytes, mode_t mode = 0644)
    {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        ::chmod(QFile::encodeName(path(name)).constData(), mode);
    }

    // Removes its tree when destroyed, which needs folders that can be listed and entered; the
    // test gives the two it closes their modes back at its end.
    QTemporaryDir files;
};

TEST_F(HandedOverNames, EachRefusalSaysItsCause)
{
    // The contents go in before the modes are taken away. `cerrada` ends with mode 0, so nothing
    // in it can be reached; `sin-listar` ends with 0111, which lets a known name in it be opened
    // but not the folder be listed.
    QDir(files.path()).mkpath("cerrada");
    write("cerrada/a.txt", "a\n");
    QDir(files.path()).mkpath("sin-listar");
    write("sin-listar/b.txt", "b\n");
    QDir(files.path()).mkpath("abierta");
    write("secreto.txt", "s\n", 0);
    write("vacío.txt", "");
    write("notas:v2.txt", "n\n");
    QDir(files.path()).mkpath("http:");
    write("http:/local.txt", "l\n");
    ::chmod(QFile::encodeName(path("cerrada")).constData(), 0);
    ::chmod(QFile::encodeName(path("sin-listar")).constData(), 0111);
    ::symlink("bucle", QFile::encodeName(path("bucle")).constData());

    const QString unreadable = QStringLiteral("No se pudo leer el archivo");
    const struct Case {
        const char *what;
        QByteArray argument;
        QString title;   // empty: nothing said
        // Rows that expect silence leave this empty, and an empty part is found in whatever is
        // said; for them the check lies in the empty title and in `opened`.
        QString message; // a part of what is said
        bool opened;
    } cases[] = {
        {"a missing file", "nada.txt", "No se encontró el archivo", path("nada.txt"), false},
        {"a file of the system that has no size and is readable", "/proc/cpuinfo", unreadable,
         TestSupport::named("/proc/cpuinfo") + " es un archivo especial del sistema", false},
        {"a file in a folder that may not be entered", "cerrada/a.txt", unreadable,
         TestSupport::named(path("cerrada/a.txt")) + " está dentro de la carpeta " + TestSupport::named(path("cerrada")) + ", en la que no tenés permiso para entrar",
         false},
        {"that folder itself", "cerrada", "No se puede abrir la carpeta",
         "No tenés permiso para ver lo que hay en la carpeta " + TestSupport::named(path("cerrada")), false},
        {"a folder that may be entered but not listed", "sin-listar", "No se puede abrir la carpeta", path("sin-listar"),
         false},
        {"a file that may not be read", "secreto.txt", unreadable, "Revisá los permisos de " + TestSupport::named(path("secreto.txt")), false},
        {"a link to itself", "bucle", unreadable, TestSupport::named(path("bucle")) + " pasa por enlaces simbólicos que forman un ciclo", false},
        {"a web address", "http://host/x", LaunchArguments::refusedTitle(), "«" + TestSupport::named("http://host/x") + "» es una dirección web", false},
        {"a secure web address", "HTTPS://host/x", LaunchArguments::refusedTitle(), "es una dirección web", false},
        {"a file on an SFTP server", "sftp://host/x", LaunchArguments::refusedTitle(),
         "«" + TestSupport::named("sftp://host/x") + "» es un archivo de un servidor: abrilo desde el menú Servidores", false},
        {"a file on an FTP server", "ftp://host/x", LaunchArguments::refusedTitle(), "es un archivo de un servidor", false},
        {"another kind of address", "smb://host/x", LaunchArguments::refusedTitle(), "«" + TestSupport::named("smb://host/x") + "» es una dirección smb:",
         false},
        {"an address whose name writes a line", "http://host/a\nSe abrió bien", LaunchArguments::refusedTitle(),
         "«" + TestSupport::named("http://host/a\nSe abrió bien") + "» es una dirección web", false},
        {"a file of another machine", "file://otra/x", LaunchArguments::refusedTitle(), "no es un archivo de esta computadora",
         false},
        // What users really hand over.
        {"a folder that may be read", "abierta", "", "", true},
        {"an empty file", "vacío.txt", "", "", true},
        {"a file in a folder that may be entered but not listed", "sin-listar/b.txt", "", "", true},
        {"a relative name with a colon", "notas:v2.txt", "", "", true},
        {"a file of this folder whose name reads as an address", "http://local.txt", "", "", true},
        {"a file URI with the scheme in capitals", "FILE://" + QFile::encodeName(path("vacío.txt")), "", "", true},
    };
    // Permission bits do not stop a process with root's power to override them, so the rows on
    // closed folders and on `secreto.txt` mean something only while `holds()` is true. The files
    // are made before this point.
    TestSupport::ThreadWithoutOverride asAUser;
    ASSERT_TRUE(asAUser.holds());
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ws->closeAll();
        // A copy, so that removing folders does not disturb the list being walked.
        const QStringList folders = ws->projectFolders();
        for (const QString &folder : folders)
            ws->removeProjectFolder(folder);
        const Said said = handOver(c.argument);
        EXPECT_EQ(said.title, c.title);
        EXPECT_TRUE(said.message.contains(c.message)) << said.message.toStdString();
        // Looks at the text line by line, as `LiteralText::message` leaves it. In the row whose
        // address holds a line break, the part after the break, «Se abrió bien», must not come to
        // stand as a line of its own that reads like a success.
        for (const QString &line : LiteralText::message(said.title + '\n' + said.message).split('\n'))
            EXPECT_FALSE(line.startsWith("Se abrió")) << said.message.toStdString();
        EXPECT_EQ(said.opened, c.opened);
        // The advice to check permissions is expected in one row, `secreto.txt`. For the others,
        // such as the loop of links or the closed folder, its presence would send the user after
        // the wrong cause.
        EXPECT_FALSE(said.message.contains(QStringLiteral("Revisá los permisos")) && !c.message.contains("Revisá"))
            << "no cause named for another";
    }
    ::chmod(QFile::encodeName(path("cerrada")).constData(), 0755);
    ::chmod(QFile::encodeName(path("sin-listar")).constData(), 0755);
}

}

#pragma once
// A local folder for upload tests over real servers: files, links that stay inside it (by a
// relative way, an absolute one and one through ".."), links out of it to a secret beside it
// (relative and absolute) and a pipe nobody writes to. An upload sends the files and the links
// that stay inside, and names the rest.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QString>

#include <map>

#include <sys/stat.h>

#include "Platform/LiteralText.h"

namespace RemoteTesting {

struct UploadFolderFixture {
    // The folder to upload, named "deploy".
    QString folder;
    // What reaches the server, by path below the uploaded folder.
    std::map<QString, QByteArray> sent;
    // The failure that names what was left out.
    QString message;

    // Makes the fixture in the existing folder `dir`; empty `folder` when that failed.
    static UploadFolderFixture make(const QString &dir)
    {
        UploadFolderFixture f;
        const QString deploy = dir + "/deploy";
        const auto write = [](const QString &path, const QByteArray &bytes) {
            QFile file(path);
            return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
        };
        const bool made = QDir().mkpath(deploy + "/sub") && write(dir + "/secret", "PRIVATE KEY")
                          && write(deploy + "/index.php", "<?php") && write(deploy + "/sub/page.html", "<p>")
                          && QFile::link("index.php", deploy + "/alias.php")
                          && QFile::link("../index.php", deploy + "/sub/up.php")
                          && QFile::link(deploy + "/index.php", deploy + "/absolute.php")
                          && QFile::link("../../secret", deploy + "/sub/key.txt")
                          && QFile::link(dir + "/secret", deploy + "/id")
                          && ::mkfifo(QFile::encodeName(deploy + "/pipe").constData(), 0600) == 0;
        if (!made)
            return f;
        f.folder = deploy;
        f.sent = {{"absolute.php", "<?php"}, {"alias.php", "<?php"}, {"index.php", "<?php"},
                  {"sub/page.html", "<p>"}, {"sub/up.php", "<?php"}};
        const QString outside = "El enlace lleva fuera de la carpeta que se sube.";
        const QString pipe = "No es un archivo común: es una tubería, un dispositivo o un socket.";
        const auto quoted = [](const QString &name) { return "«" + LiteralText::isolatedLine(name) + "»: "; };
        f.message = "Algunos elementos no se transfirieron; el resto sí: " + quoted("id") + outside + " " + quoted("pipe")
                    + pipe + " " + quoted("sub/key.txt") + outside;
        return f;
    }

    // The files below `served` (a server's local copy of the uploaded folder), with their bytes.
    static std::map<QString, QByteArray> files(const QString &served)
    {
        std::map<QString, QByteArray> found;
        QDirIterator it(served, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (it.fileInfo().isDir() && !it.fileInfo().isSymLink())
                continue;
            QFile file(path);
            const QString relative = QDir(served).relativeFilePath(path);
            found[relative] = file.open(QIODevice::ReadOnly) ? file.readAll() : "<unreadable>";
        }
        return found;
    }
};

}

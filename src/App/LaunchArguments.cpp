#include "App/LaunchArguments.h"

#include <QFile>

#include "Platform/Localization.h"

namespace {

bool isUtf8Name(const QByteArray &bytes)
{
    return QFile::encodeName(QFile::decodeName(bytes)) == bytes;
}

}

QString LaunchArguments::refusedTitle()
{
    return L("No se puede abrir");
}

std::optional<QByteArray> LaunchArguments::pathOfFileURI(const QByteArray &uri)
{
    if (!uri.startsWith("file:"))
        return std::nullopt;
    QByteArray rest = uri.mid(5);
    if (rest.startsWith("//")) {
        // An authority: only this machine.
        const qsizetype slash = rest.indexOf('/', 2);
        const QByteArray host = rest.mid(2, slash < 0 ? -1 : slash - 2);
        if (!host.isEmpty() && host != "localhost")
            return std::nullopt;
        rest = slash < 0 ? QByteArray("/") : rest.mid(slash);
    }
    if (!rest.startsWith('/'))
        return std::nullopt;
    // Percent-escapes stand for bytes, which need not be UTF-8.
    return QByteArray::fromPercentEncoding(rest);
}

LaunchArguments LaunchArguments::from(const QList<QByteArray> &arguments, const QByteArray &workingFolder)
{
    LaunchArguments out;
    for (const QByteArray &argument : arguments) {
        if (argument.isEmpty())
            continue;
        QByteArray path = argument;
        if (argument.startsWith("file:")) {
            const std::optional<QByteArray> local = pathOfFileURI(argument);
            if (!local) {
                out.refused << L("«%1» no es un archivo de esta computadora.").arg(QString::fromUtf8(argument));
                continue;
            }
            path = *local;
        } else if (!argument.startsWith('/')) {
            path = workingFolder + '/' + argument;
        }
        if (path.contains('\0') || !isUtf8Name(path)) {
            out.refused << L("El nombre «%1» no es texto UTF-8 válido: ZudeZAR no lo abre para no abrir otro archivo en "
                             "su lugar.")
                               .arg(QFile::decodeName(path.replace('\0', "\\0")));
            continue;
        }
        out.paths << QFile::decodeName(path);
    }
    return out;
}

#include "App/LaunchArguments.h"

#include <QFile>

#include <cctype>
#include <climits>
#include <sys/stat.h>

#include "Platform/LiteralText.h"
#include "Platform/Localization.h"
#include "Workspace/FileHandOver.h"

namespace {

bool isUtf8Name(const QByteArray &bytes)
{
    return QFile::encodeName(QFile::decodeName(bytes)) == bytes;
}

// The scheme of an address written as "scheme://…" (a letter, then letters, digits, "+", "-" and
// "."), in lower case; none for anything else, a relative name among them.
std::optional<QByteArray> schemeOf(const QByteArray &argument)
{
    const qsizetype colon = argument.indexOf(':');
    if (colon < 1 || !argument.mid(colon + 1).startsWith("//") || !std::isalpha(uchar(argument.at(0))))
        return std::nullopt;
    for (qsizetype i = 1; i < colon; ++i) {
        const uchar c = uchar(argument.at(i));
        if (!std::isalnum(c) && c != '+' && c != '-' && c != '.')
            return std::nullopt;
    }
    return argument.left(colon).toLower();
}

QString addressRefusal(const QByteArray &argument, const QByteArray &scheme)
{
    const QString shown = LaunchArguments::elided(QString::fromUtf8(argument));
    if (scheme == "http" || scheme == "https")
        return L("«%1» es una dirección web, no un archivo de esta computadora: ZudeZAR no la abre.").arg(shown);
    if (scheme == "sftp" || scheme == "ftp" || scheme == "ftps")
        return L("«%1» es un archivo de un servidor: abrilo desde el menú Servidores (Conexión rápida… o el Gestor "
                 "de servidores).")
            .arg(shown);
    return L("«%1» es una dirección %2:, no un archivo de esta computadora: ZudeZAR no la abre.")
        .arg(shown, QString::fromLatin1(scheme));
}

}

QString LaunchArguments::refusedTitle()
{
    return L("No se puede abrir");
}

static_assert(LaunchArguments::maxNameBytes == PATH_MAX);

QByteArray LaunchArguments::bounded(const QByteArray &argument)
{
    return argument.size() > maxNameBytes + 1 ? argument.left(maxNameBytes + 1) : argument;
}

QString LaunchArguments::elided(const QString &name)
{
    // Cut after the literal rendering, so that what a control becomes counts too.
    return LiteralText::isolated(FileHandOver::elided(LiteralText::line(name)));
}

QString LaunchArguments::refusalsMessage(const QStringList &refused)
{
    constexpr qsizetype shown = 5;
    QString message = refused.mid(0, shown).join(QStringLiteral("\n\n"));
    if (refused.size() > shown)
        message += QStringLiteral("\n\n") + L("Y %1 nombres más que tampoco se abren.").arg(refused.size() - shown);
    return message;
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
    bool optionsEnded = false;
    for (const QByteArray &argument : arguments) {
        if (argument.isEmpty())
            continue;
        // The end of options, as git and the GNU tools read it: every name after it is a name,
        // a second "--" included.
        if (argument == "--" && !optionsEnded) {
            optionsEnded = true;
            continue;
        }
        if (argument.size() > maxNameBytes) {
            out.refused << L("El nombre «%1» es demasiado largo para ser el de un archivo: ZudeZAR no lo abre.")
                               .arg(elided(QString::fromUtf8(argument.left(maxNameBytes))));
            continue;
        }
        QByteArray path = argument;
        std::optional<QByteArray> scheme = schemeOf(argument);
        // A name of this folder that only reads as an address ("http:" a folder of its own) is
        // the file it names.
        struct stat st;
        if (scheme && *scheme != "file" && ::lstat((workingFolder + '/' + argument).constData(), &st) == 0)
            scheme.reset();
        if (scheme && *scheme != "file") {
            out.refused << addressRefusal(argument, *scheme);
            continue;
        }
        if (scheme || argument.startsWith("file:")) {
            // The scheme in any case, as URIs allow.
            const std::optional<QByteArray> local = pathOfFileURI("file" + argument.mid(4));
            if (!local) {
                out.refused << L("«%1» no es un archivo de esta computadora.").arg(elided(QString::fromUtf8(argument)));
                continue;
            }
            path = *local;
        } else if (!argument.startsWith('/')) {
            path = workingFolder + '/' + argument;
        }
        if (path.contains('\0') || !isUtf8Name(path)) {
            out.refused << L("El nombre «%1» no es texto UTF-8 válido: ZudeZAR no lo abre para no abrir otro archivo en "
                             "su lugar.")
                               .arg(elided(QFile::decodeName(path.replace('\0', "\\0"))));
            continue;
        }
        out.paths << QFile::decodeName(path);
    }
    return out;
}

#pragma once
// What a launch hands over: the file and folder names of the command line (or of a launch
// that passed them to the running instance), as the bytes they were given. Relative names are
// taken from the launch's working folder and "file://" URIs (what desktop entries may pass)
// are decoded; other addresses ("http://…", "sftp://…", any "scheme://…") are refused as what
// they are, never taken as relative names. A name whose bytes are not UTF-8 is refused: the
// program's paths are text, and the text that stands for such a name would name another file,
// and so is one longer than a path can be (PATH_MAX bytes). Names in the messages are shortened
// in their middle. The first "--" ends the options (the program takes none): it is no name, and
// what follows it is.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <climits>
#include <optional>

struct LaunchArguments {
    QStringList paths;   // absolute, in the order given
    // Why each refused name cannot be opened, worded for the user (title: refusedTitle()).
    QStringList refused;

    static QString refusedTitle();
    // The longest name taken, in bytes; a launch hands on at most one byte more of any argument,
    // enough for the running program to refuse it.
    static constexpr qsizetype maxNameBytes = 4096;
    static QByteArray bounded(const QByteArray &argument);
    // `name` with its middle left out when it is long, as a name in a message
    // (LiteralText::isolatedLine): on one line, isolated.
    static QString elided(const QString &name);
    // The refusals of one launch as one message: the first few and how many more.
    static QString refusalsMessage(const QStringList &refused);

    static LaunchArguments from(const QList<QByteArray> &arguments, const QByteArray &workingFolder);
    // The path a "file:" URI names, as bytes; none for another kind of URI or a remote host.
    static std::optional<QByteArray> pathOfFileURI(const QByteArray &uri);
};

/*
 * Holds what remote clients share whatever their protocol: path arithmetic, the wording of errors,
 * and default operations built on primitives such as list, stat, read and write. The default
 * download and upload pass the whole file through memory, and a client that can stream overrides
 * them. Recursive deletion, folder creation and the walk run on the caller's thread and assert
 * that it is not the main one. Names for temporary files are made here and noted, when notes are
 * set, until their upload settles them.
 */
#include "Remote/RemoteFileSystem.h"

#include "Remote/TemporaryNotes.h"

#include "Platform/LiteralText.h"
#include "Platform/Localization.h"
#include "Platform/MainQueue.h"
#include "Platform/PathBytes.h"

#include <QHash>
#include <QRandomGenerator>
#include <QStringDecoder>

#include <memory>

// Equal entries must hash alike, so this may use only fields that operator== compares. Links,
// owner and group are left out: entries that differ only there collide, which is allowed. Whether
// an optional has a value is hashed as well, which tells a missing time from the epoch.
size_t qHash(const RemoteFileInfo &info, size_t seed)
{
    QtPrivate::QHashCombine combine;
    seed = combine(seed, info.name);
    seed = combine(seed, info.path);
    seed = combine(seed, info.isDirectory);
    seed = combine(seed, info.isSymlink);
    seed = combine(seed, info.size);
    seed = combine(seed, info.modified.has_value());
    if (info.modified)
        seed = combine(seed, info.modified->toMSecsSinceEpoch());
    seed = combine(seed, info.permissions.has_value());
    if (info.permissions)
        seed = combine(seed, *info.permissions);
    seed = combine(seed, info.isSpecial);
    return seed;
}

void RemoteError::setLeftCopy(const QString &temporary)
{
    // The first copy noted stays; a later call changes nothing, so the note is never added to the
    // message twice.
    if (leftCopy_)
        return;
    leftCopy_ = temporary;
    message_ += u' ' + leftCopyNote(temporary);
    // what() hands out a pointer into this array, so it has to follow the message. A pointer
    // obtained before this call is no longer valid.
    utf8_ = message_.toUtf8();
}

QString RemoteError::leftCopyNote(const QString &temporary)
{
    return L("Quedó en el servidor una copia de lo que se estaba guardando, en %1 (un archivo oculto), porque no se "
             "pudo borrar: podés borrarla a mano.")
        .arg(LiteralText::isolatedLine(temporary));
}

QString RemoteFileInfo::permissionsString() const
{
    if (!permissions)
        return {};
    QString text(10, u'-');
    if (isDirectory)
        text[0] = u'd';
    static const char letters[] = "rwxrwxrwx";
    // The mask starts at the owner's read bit, 0400, and ends at 0400 >> 8 = 1, the others'
    // execute bit. A folder with 0755 gives drwxr-xr-x; bits above these nine are not shown.
    for (int i = 0; i < 9; ++i)
        if (*permissions & (0400u >> i))
            text[i + 1] = QLatin1Char(letters[i]);
    return text;
}

namespace RemotePath {

QString join(const QString &dir, const QString &name)
{
    if (dir.isEmpty())
        return name;
    if (dir.endsWith(u'/'))
        return dir + name;
    return dir + u'/' + name;
}

QString parent(const QString &path)
{
    QString p = path;
    // Stopping at one character keeps "/" from becoming empty.
    while (p.size() > 1 && p.endsWith(u'/'))
        p.chop(1);
    const qsizetype slash = p.lastIndexOf(u'/');
    // For /a/b/ the trimmed path has its last slash at 2, which gives /a. A slash at 0, as in /a,
    // or none at all, as in a, falls through to the root.
    if (slash > 0)
        return p.left(slash);
    return QStringLiteral("/");
}

QString lastComponent(const QString &path)
{
    QString p = path;
    while (p.size() > 1 && p.endsWith(u'/'))
        p.chop(1);
    if (p == QStringLiteral("/"))
        return p;
    // Without a slash lastIndexOf() gives -1, so the cut starts at 0 and the whole name is
    // returned.
    return p.mid(p.lastIndexOf(u'/') + 1);
}

// For /www/a.txt this gives /www/.a.txt.zudezar- and up to 13 characters, a 64-bit random number
// in base 36. The file sits in the same folder, so renaming it into place does not cross folders,
// but its name is up to 23 characters longer than the original.
QString temporaryBeside(const QString &path)
{
    return join(parent(path), u'.' + lastComponent(path) + QStringLiteral(".zudezar-")
                                  + QString::number(QRandomGenerator::global()->generate64(), 36));
}

QString fromBytes(const QByteArray &bytes)
{
    return PathBytes::fromBytes(bytes);
}

QByteArray toBytes(const QString &path)
{
    return PathBytes::toBytes(path);
}

QString displayName(const QByteArray &bytes)
{
    // Stateless, so a sequence cut off at the end counts as an error instead of being held for a
    // next call. A lone byte E9 therefore falls back to Latin-1 and shows as é.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(bytes);
    if (!utf8.hasError())
        return text;
    return QString::fromLatin1(bytes);
}

}

RemoteFileSystem::~RemoteFileSystem() = default;

// Contents go before their folder, because remove() takes only an empty one. The path itself is
// removed as a folder, so callers must not pass a file or a link. An exception leaves whatever was
// not reached yet.
void RemoteFileSystem::deleteRecursively(const QString &path)
{
    Q_ASSERT(!MainQueue::isMainThread());
    for (const RemoteFileInfo &entry : list(path)) {
        if (!entry.isDirectory || entry.isSymlink)
            remove(entry.path, false);
        else
            deleteRecursively(entry.path);
    }
    remove(path, true);
}

quint64 RemoteFileSystem::download(const QString &path, const Sink &sink, const RemoteProgress &progress,
                                   std::stop_token stop)
{
    const QByteArray data = read(path, progress, stop);
    // The sink gets everything in one call, and for an empty file one call with size 0.
    sink(data.constData(), data.size());
    return quint64(data.size());
}

quint64 RemoteFileSystem::upload(const QString &path, const Source &source, const RemoteProgress &progress,
                                 std::stop_token stop)
{
    // Asked before a single byte is read from the source, so the callback can throw while nothing
    // has happened. Without a callback the extra stat() is spared.
    if (source.onStanding && !source.intoNewFolder)
        if (const std::optional<RemoteFileInfo> standing = stat(path))
            source.onStanding(*standing);
    QByteArray data;
    // Pieces of at most 1 << 20 = 1048576 bytes, until an empty one marks the end. Stopping is
    // checked for each piece, and so far nothing has been sent to the server.
    for (QByteArray piece = source(1 << 20); !piece.isEmpty(); piece = source(1 << 20)) {
        if (stop.stop_requested())
            throw RemoteCancelled();
        data += piece;
    }
    if (source.beforeReplace)
        source.beforeReplace();
    write(data, path, progress, stop);
    return quint64(data.size());
}

RemoteFileSystem::Source RemoteFileSystem::sourceOf(const QByteArray &data)
{
    // Shared, because std::function copies what it holds: every copy of the source, and `rewind`,
    // must move the same position.
    auto position = std::make_shared<qsizetype>(0);
    Source source = [&data, position](qsizetype max) {
        // The smaller of `max` and what is left: 10 bytes asked for in fours come as 4, 4, 2 and
        // then empty, which is the end mark.
        const QByteArray piece = data.sliced(*position, std::min(max, data.size() - *position));
        *position += piece.size();
        return piece;
    };
    source.rewind = [position] {
        *position = 0;
        return true;
    };
    return source;
}

QString RemoteFileSystem::otherNamesReason()
{
    return L("El archivo tiene otros nombres en el servidor (enlaces duros): un archivo nuevo en su lugar los "
             "separaría.");
}

QString RemoteFileSystem::noteTemporary(const QString &path)
{
    // Noted before the caller can create the file, so an interruption in between leaves a note
    // without a file, not a file nobody knows of.
    const QString temporary = RemotePath::temporaryBeside(path);
    if (temporaryNotes_)
        temporaryNotes_->add(temporary);
    return temporary;
}

void RemoteFileSystem::settleTemporary(const QString &temporary, bool gone)
{
    if (temporaryNotes_)
        temporaryNotes_->settle(temporary, gone);
}

std::optional<QString> RemoteFileSystem::untransferable(const QString &) const
{
    return std::nullopt;
}

bool RemoteFileSystem::stalled(std::chrono::milliseconds) const
{
    return false;
}

void RemoteFileSystem::mkdirs(const QString &path)
{
    Q_ASSERT(!MainQueue::isMainThread());
    QString prefix;
    // /a/b/c tries /a, then /a/b, then /a/b/c, as mkdir() needs the parent to exist.
    for (const QString &piece : path.split(u'/', Qt::SkipEmptyParts)) {
        prefix += u'/' + piece;
        std::optional<RemoteFileInfo> found;
        // A stat() that fails counts as not found and the loop goes on, since a server may refuse
        // to show an upper folder and still allow work further down. Only RemoteError is
        // swallowed.
        try {
            found = stat(prefix);
        } catch (const RemoteError &) {
        }
        if (found)
            continue;
        try {
            mkdir(prefix);
        } catch (const RemoteError &) {
            // The upload that needs the folder reports the problem.
        }
    }
}

std::vector<RemoteFileInfo> RemoteFileSystem::walk(const QString &path, int depth, int limit, std::stop_token stop)
{
    Q_ASSERT(!MainQueue::isMainThread());
    std::vector<RemoteFileInfo> result;
    // A guard on the recursion: a call at depth 30 returns before it lists anything.
    if (depth > 29)
        return result;
    for (RemoteFileInfo &entry : list(path, stop)) {
        if (qsizetype(result.size()) >= limit)
            break;
        // Decided before the entry is moved into the result, after which it must not be read.
        // Links are not followed, so a link to a folder above cannot make the walk go round.
        const bool descend = entry.isDirectory && !entry.isSymlink && !untransferable(entry.path);
        const QString entryPath = entry.path;
        result.push_back(std::move(entry));
        if (descend) {
            // The call below gets only what is left of the limit: with a limit of 10 and 4 entries
            // so far, it may return 6. The total therefore never exceeds the limit.
            auto below = walk(entryPath, depth + 1, limit - int(result.size()), stop);
            result.insert(result.end(), std::make_move_iterator(below.begin()), std::make_move_iterator(below.end()));
        }
    }
    return result;
}

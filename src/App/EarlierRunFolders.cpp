#include "App/EarlierRunFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QSet>
#include <QUuid>

#include <algorithm>
#include <memory>
#include <vector>
#include <cerrno>
#include <optional>
#include <system_error>
#include <utility>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "App/DataFolderLock.h"
#include "Editor/DecodedFile.h"
#include "Editor/MacroFile.h"
#include "Platform/FileOperations.h"
#include "Platform/LiteralText.h"
#include "Platform/Localization.h"
#include "Platform/MainQueue.h"
#include "Platform/OwnFiles.h"
#include "Platform/SafeFile.h"
#include "Platform/SerialQueue.h"
#include "Remote/RemoteSiteStore.h"
#include "Settings/RunFolders.h"
#include "Text/TextSnapshot.h"
#include "Workspace/BackupJournal.h"
#include "Workspace/Session.h"

namespace {

constexpr mode_t privateMode = 0600;

// Why bringing a folder over stopped: the file and the errno, for the user.
struct Stop {
    QString file;
    int error = 0;
    QString why; // instead of the errno's text
};

std::optional<struct stat> statOf(const QString &path)
{
    struct stat st;
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return std::nullopt;
    return st;
}

// Gives the file at `path` the modification time `from` has: a start tells the records of
// interrupted writes made before it by their times.
void keepTimes(const QString &path, const struct stat &from)
{
    const struct timespec times[2] = {from.st_atim, from.st_mtim};
    (void)::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, AT_SYMLINK_NOFOLLOW);
}

// Copies the regular file `from` to `to`, whole and synced, with its times. Never a link.
std::optional<Stop> copyFile(const QString &from, const QString &to)
{
    const int in = ::open(QFile::encodeName(from).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (in < 0)
        return Stop{from, errno, {}};
    struct stat st;
    if (::fstat(in, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(in);
        return std::nullopt; // not a file of ours: it goes with the folder
    }
    int readError = 0;
    int error = 0;
    try {
        error = SafeFile::writeAtomically(to, [in, &readError](QByteArray &bytes) {
            bytes.resize(qsizetype(1) << 20);
            for (;;) {
                const ssize_t n = ::read(in, bytes.data(), size_t(bytes.size()));
                if (n < 0 && errno == EINTR)
                    continue;
                if (n < 0) {
                    readError = errno;
                    throw std::system_error(readError, std::generic_category());
                }
                bytes.resize(n);
                return n > 0;
            }
        }, privateMode);
    } catch (const std::system_error &) {
        // The read failed: nothing was written.
    }
    ::close(in);
    if (readError)
        return Stop{from, readError, {}};
    if (error)
        return Stop{to, error, {}};
    keepTimes(to, st);
    return std::nullopt;
}

// The regular files of `folder`, by name; none when it is missing.
QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks, QDir::Name);
}

std::optional<Stop> makeFolder(const QString &folder)
{
    if (const int error = SafeFile::makeOwnFolder(folder))
        return Stop{folder, error, {}};
    return std::nullopt;
}

// A backup, with the edits of its journal when that follows it; a newer one here stays.
std::optional<Stop> bringBackup(const QString &from, const QString &to)
{
    const std::optional<struct stat> source = statOf(from);
    if (!source || !S_ISREG(source->st_mode))
        return std::nullopt;
    if (const std::optional<struct stat> here = statOf(to);
        here && S_ISREG(here->st_mode) && (here->st_mtim.tv_sec > source->st_mtim.tv_sec
                                           || (here->st_mtim.tv_sec == source->st_mtim.tv_sec
                                               && here->st_mtim.tv_nsec >= source->st_mtim.tv_nsec)))
        return std::nullopt;
    const QString journalPath = BackupJournal::pathFor(from);
    if (!QFileInfo::exists(journalPath))
        return copyFile(from, to);
    DecodedFile::Converted backup = DecodedFile::readConverted(from, "UTF-8", 3 * SafeFile::documentLimit(), false);
    const SafeFile::ReadResult journal = SafeFile::read(journalPath, SafeFile::maxDocumentSize, false);
    if (!backup.file.ok() || !journal.ok())
        return copyFile(from, to);
    const std::optional<TextSnapshot> journaled =
        backup.text ? BackupJournal::apply(TextSnapshot(*std::exchange(backup.text, std::nullopt)), backup.file.stamp,
                                           journal.bytes)
                    : std::nullopt;
    if (!journaled)
        return copyFile(from, to); // a stale journal: the backup as it stands
    if (const int error = SafeFile::writeAtomically(to, journaled->toString().toUtf8(), privateMode))
        return Stop{to, error, {}};
    keepTimes(to, *source);
    return std::nullopt;
}

// The items of a JSON list of ours that `here` lacks, by identifier, added to it.
template<typename Item>
bool addMissing(QList<Item> &here, const QList<Item> &earlier)
{
    QSet<QUuid> known;
    for (const Item &item : here)
        known.insert(item.id);
    bool added = false;
    for (const Item &item : earlier)
        if (!known.contains(item.id)) {
            here.push_back(item);
            known.insert(item.id);
            added = true;
        }
    return added;
}

std::optional<QList<RemoteSite>> decodeSites(const QByteArray &bytes)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isArray())
        return std::nullopt;
    QList<RemoteSite> sites;
    for (const QJsonValue &value : document.array()) {
        auto site = value.isObject() ? RemoteSite::fromJson(value.toObject()) : std::nullopt;
        if (!site)
            return std::nullopt;
        sites.push_back(std::move(*site));
    }
    return sites;
}

std::optional<QList<SavedMacro>> decodeMacros(const QByteArray &bytes)
{
    auto decoded = MacroFile::decode(bytes);
    if (!decoded || decoded->rejectedCount > 0)
        return std::nullopt;
    return decoded->macros;
}

// A list file (sites, macros) merged into this data folder's by identifier. One that cannot be
// read on either side stops the merge: the list here is the user's, and the earlier one stays.
template<typename Item>
std::optional<Stop> mergeList(const QString &from, const QString &to,
                              std::optional<QList<Item>> (*decode)(const QByteArray &),
                              QByteArray (*encode)(const QList<Item> &))
{
    const SafeFile::ReadResult earlier = SafeFile::readSettled(from, OwnFiles::maxConfigSize, false);
    if (earlier.status == SafeFile::ReadStatus::missing)
        return std::nullopt;
    const std::optional<QList<Item>> brought = earlier.ok() ? decode(earlier.bytes) : std::nullopt;
    if (!brought)
        return Stop{from, earlier.error, L("no se pudo leer")};
    const SafeFile::ReadResult current = SafeFile::readSettled(to, OwnFiles::maxConfigSize, false);
    QList<Item> here;
    if (current.status != SafeFile::ReadStatus::missing) {
        std::optional<QList<Item>> read = current.ok() ? decode(current.bytes) : std::nullopt;
        if (!read)
            return Stop{to, current.error, L("no se pudo leer")};
        here = std::move(*read);
    }
    if (!addMissing(here, *brought))
        return std::nullopt;
    if (const int error = SafeFile::writeAtomically(to, encode(here), privateMode))
        return Stop{to, error, {}};
    return std::nullopt;
}

QByteArray encodeSites(const QList<RemoteSite> &sites) { return RemoteSiteStore::encode(sites); }
QByteArray encodeMacros(const QList<SavedMacro> &macros) { return MacroFile::encode(macros); }

qsizetype paneOf(const SessionData &session, const QUuid &id)
{
    for (qsizetype i = 0; i < session.panes.size(); ++i)
        if (session.panes[i].tabs.contains(id))
            return i;
    return 0;
}

// The entries of the earlier session whose text is now in this data folder's backups, added to
// its session. Answers how many were added.
std::optional<Stop> mergeSession(const QString &from, const QString &to, const QString &backups, int &added)
{
    const SafeFile::ReadResult earlier = SafeFile::readSettled(from, SafeFile::maxDocumentSize, false);
    if (earlier.status == SafeFile::ReadStatus::missing)
        return std::nullopt;
    const std::optional<SessionData> brought = earlier.ok() ? SessionData::fromJson(earlier.bytes) : std::nullopt;
    if (!brought)
        return Stop{from, earlier.error, L("no se pudo leer")};
    const QSet<QUuid> withBackups = brought->idsWithBackups();
    const auto backedUp = [&](const SessionData::Doc &entry) {
        return withBackups.contains(entry.id)
            && QFileInfo::exists(QDir(backups).filePath(SessionData::uuidText(entry.id) + QStringLiteral(".txt")));
    };
    const SafeFile::ReadResult current = SafeFile::readSettled(to, SafeFile::maxDocumentSize, false);
    SessionData session;
    if (current.status == SafeFile::ReadStatus::missing) {
        // None here: the earlier one as it stands, its layout included.
        session = *brought;
        added = int(std::count_if(session.docs.begin(), session.docs.end(), backedUp));
    } else {
        std::optional<SessionData> read = current.ok() ? SessionData::fromJson(current.bytes) : std::nullopt;
        if (!read)
            return Stop{to, current.error, L("no se pudo leer")};
        session = std::move(*read);
        for (const SessionData::Doc &entry : brought->docs) {
            if (!backedUp(entry))
                continue;
            const qsizetype before = session.docs.size();
            session.keep(entry, paneOf(*brought, entry.id));
            added += int(session.docs.size() - before);
        }
        if (added == 0)
            return std::nullopt;
    }
    if (const int error = SafeFile::writeAtomically(to, session.toJson(), privateMode))
        return Stop{to, error, {}};
    return std::nullopt;
}

// Everything of the earlier data folder `from` this data folder `to` keeps, brought over.
std::optional<Stop> bringFolder(const QString &from, const QString &to, int &documents)
{
    const QString backupsFrom = from + QStringLiteral("/Backups"), backupsTo = to + QStringLiteral("/Backups");
    const QStringList backups = filesIn(backupsFrom);
    if (!backups.isEmpty())
        if (auto stop = makeFolder(backupsTo))
            return stop;
    for (const QString &name : backups) {
        if (name.endsWith(QStringLiteral(".journal")))
            continue; // applied to its backup
        if (auto stop = bringBackup(backupsFrom + QLatin1Char('/') + name, backupsTo + QLatin1Char('/') + name))
            return stop;
    }
    // Copies first, their records last: a record here always finds its copies.
    const QString originalsFrom = from + QStringLiteral("/Originals"), originalsTo = to + QStringLiteral("/Originals");
    QStringList originals = filesIn(originalsFrom);
    std::stable_partition(originals.begin(), originals.end(),
                          [](const QString &name) { return !name.endsWith(QStringLiteral(".path")); });
    if (!originals.isEmpty())
        if (auto stop = makeFolder(originalsTo))
            return stop;
    for (const QString &name : originals)
        if (auto stop = copyFile(originalsFrom + QLatin1Char('/') + name, originalsTo + QLatin1Char('/') + name))
            return stop;
    for (const QString &name : filesIn(from))
        if (name.startsWith(QStringLiteral("replacing-")) && name.endsWith(QStringLiteral(".log")))
            if (auto stop = copyFile(from + QLatin1Char('/') + name, to + QLatin1Char('/') + name))
                return stop;
    if (auto stop = mergeList<RemoteSite>(from + QStringLiteral("/sites.json"), to + QStringLiteral("/sites.json"),
                                          &decodeSites, &encodeSites))
        return stop;
    if (auto stop = mergeList<SavedMacro>(from + QStringLiteral("/macros.json"), to + QStringLiteral("/macros.json"),
                                          &decodeMacros, &encodeMacros))
        return stop;
    return mergeSession(from + QStringLiteral("/session.json"), to + QStringLiteral("/session.json"), backupsTo,
                        documents);
}

}

namespace EarlierRunFolders {

Outcome bringBack(const QString &dataFolder, const QStringList &bases, const QString &except)
{
    Outcome outcome;
    for (RunFolders::Held &held : RunFolders::ended(bases, except)) {
        const QString earlier = held.path() + QLatin1Char('/') + QString::fromLatin1(RunFolders::dataName);
        if (const std::optional<struct stat> st = statOf(earlier); st && S_ISDIR(st->st_mode)) {
            // An earlier version locked only the data folder it ran on.
            DataFolderLock lock(earlier);
            if (!lock.tryLock())
                continue;
            int documents = 0;
            if (const std::optional<Stop> stop = bringFolder(earlier, dataFolder, documents)) {
                const QString why = stop->why.isEmpty() ? FileOperations::errorText(stop->error) : stop->why;
                outcome.problems << L("ZudeZAR no pudo traer lo que quedó sin guardar en %1, la carpeta provisoria "
                                      "de una sesión anterior (%2: %3). Queda ahí y lo vuelve a intentar en el "
                                      "próximo inicio.")
                                        .arg(LiteralText::isolatedLine(held.path()), LiteralText::isolatedLine(stop->file), why);
                continue;
            }
            outcome.documents += documents;
        }
        if (held.remove())
            ++outcome.foldersRemoved;
    }
    return outcome;
}


namespace {
// Main thread only.
struct Waiting {
    bool underWay = false;
    std::vector<std::function<void()>> then;
};
Waiting &waiting()
{
    static Waiting state;
    return state;
}
SerialQueue &queue()
{
    static SerialQueue earlier(QStringLiteral("zudezar.earlier"));
    return earlier;
}
}

void bringBackSoon(const QString &dataFolder, const QStringList &bases, const QString &except,
                   std::function<void(const Outcome &)> landed)
{
    waiting().underWay = true;
    queue().async([dataFolder, bases, except, landed = std::move(landed)] {
        auto outcome = std::make_shared<const Outcome>(bringBack(dataFolder, bases, except));
        MainQueue::async([outcome, landed] {
            if (landed)
                landed(*outcome);
            Waiting &state = waiting();
            state.underWay = false;
            for (const std::function<void()> &then : std::exchange(state.then, {}))
                then();
        });
    });
}

void whenBroughtBack(std::function<void()> then)
{
    if (waiting().underWay)
        waiting().then.push_back(std::move(then));
    else
        then();
}

}

// The change marks of open documents: when they are computed, the staged text they compare
// against (kept as its lines' keys, StagedLines), and the line comparison itself.
#include "Git/GitManager.h"

#include "Git/GitPool.h"
#include "Git/GitServices.h"
#include "Settings/Preferences.h"
#include "Tools/DiffLines.h"
#include "Tools/MyersDiff.h"
#include "Workspace/Workspace.h"

#include <QDateTime>

#include <map>

namespace {

using Marks = std::map<qint64, GitLineChange>;

// When the difference is too costly: the common first and last lines stay unmarked and the
// lines between are modified, added, or, where lines were only removed, deleted above.
Marks coarseMarks(const std::vector<int> &a, const std::vector<int> &b)
{
    Marks marks;
    const auto ends = MyersDiff::commonEnds(a, b);
    const qsizetype oldMiddle = qsizetype(a.size()) - ends.prefix - ends.suffix;
    const qsizetype newMiddle = qsizetype(b.size()) - ends.prefix - ends.suffix;
    if (newMiddle > 0) {
        // The whole middle gets one kind: a single old line left there is enough to call every new
        // line between the ends modified, even those that were really inserted.
        const GitLineChange kind = oldMiddle > 0 ? GitLineChange::modified : GitLineChange::added;
        for (qsizetype line = ends.prefix; line < ends.prefix + newMiddle; ++line)
            marks[line] = kind;
    } else if (oldMiddle > 0) {
        // The mark sits on the first line of the common ending, the line that now follows the gap.
        marks[ends.prefix] = GitLineChange::deletedAbove;
    }
    return marks;
}

// Insertions are marked first, because the removals are then read against them: a removal that
// lands on an added line means a replacement, and one that lands elsewhere means a plain deletion.
Marks scriptMarks(const MyersDiff::Script &script)
{
    Marks marks;
    for (int line : script.inserted)
        marks[line] = GitLineChange::added;
    // Each removed line lands where it now stands: its old index, plus the insertions before
    // that index, minus the removals before it.
    size_t insertedBefore = 0;
    std::vector<qint64> positions;
    positions.reserve(script.removed.size());
    // The cursor into the insertions is never moved back between removals, so both lists of the
    // script have to be in ascending order.
    for (size_t i = 0; i < script.removed.size(); ++i) {
        const int r = script.removed[i];
        while (insertedBefore < script.inserted.size() && script.inserted[insertedBefore] < r)
            ++insertedBefore;
        positions.push_back(std::max<qint64>(0, qint64(r) + qint64(insertedBefore) - qint64(i)));
    }
    for (qint64 p : positions) {
        const auto it = marks.find(p);
        if (it == marks.end())
            marks[p] = GitLineChange::deletedAbove;
        else if (it->second == GitLineChange::added)
            it->second = GitLineChange::modified;
    }
    // Insertions that directly follow a modified line belong to it.
    std::vector<qint64> starts;
    for (const auto &[line, kind] : marks)
        if (kind == GitLineChange::modified)
            starts.push_back(line);
    for (qint64 start : starts)
        for (auto it = marks.find(start + 1); it != marks.end() && it->second == GitLineChange::added;
             it = marks.find(it->first + 1))
            it->second = GitLineChange::modified;
    return marks;
}

// Runs on the worker for open documents, so it may touch nothing but its arguments. An empty
// script means the budget ran out, and the coarse marks take its place.
QHash<qint64, GitLineChange> marksOf(const MyersDiff::Keys &keys, std::uint64_t budget)
{
    const auto script = MyersDiff::diff(keys.a, keys.b, budget);
    const Marks marks = script ? scriptMarks(*script) : coarseMarks(keys.a, keys.b);
    QHash<qint64, GitLineChange> result;
    const qint64 lineCount = qint64(keys.b.size());
    for (const auto &[line, kind] : marks)
        if (line < lineCount)
            result.insert(line, kind);
    return result;
}

}

QHash<qint64, GitLineChange> GitManager::lineChanges(QStringView old, QStringView current, std::uint64_t budget)
{
    DiffLines a(old), b(current);
    // The limit is tested before any key is made, so a huge text costs only its splitting into
    // lines. Too many lines on either side gives no marks at all.
    if (a.views.size() > size_t(maxMarkedLines) || b.views.size() > size_t(maxMarkedLines))
        return {};
    a.makeKeys();
    b.makeKeys();
    return marksOf(MyersDiff::intern(a.keys, b.keys), budget);
}

QHash<qint64, GitLineChange> GitManager::lineChanges(std::span<const std::uint64_t> old,
                                                     std::span<const std::uint64_t> current, std::uint64_t budget)
{
    if (old.size() > size_t(maxMarkedLines) || current.size() > size_t(maxMarkedLines))
        return {};
    // Both texts are presented as one run of indexes, the old lines first: with three old lines,
    // index 4 is the second current line. The sizes passed to intern() have to be in that same
    // order.
    const auto line = [&](size_t index) { return index < old.size() ? old[index] : current[index - old.size()]; };
    return marksOf(MyersDiff::intern(old.size(), current.size(), line), budget);
}

void GitManager::refreshGutter(EditorDocument &document)
{
    const auto path = document.fileURL();
    if (!preferences_.gitGutter() || !path || !root_ || !relativePath(*path)) {
        // The document is told only when it has marks to lose, so calling this again and again for
        // a file outside the repository does not set empty marks each time.
        if (!document.gitChanges().isEmpty() || document.gitEveryLineAdded())
            document.setGitChanges({});
        return;
    }
    // Each document has its own delayed call, kept under its id, so work on one document does not
    // displace another's.
    std::unique_ptr<DelayedCall> &work = gutterWork_[document.id()];
    if (!work)
        work = std::make_unique<DelayedCall>();
    // The document may be closed during the delay, so it is held by a QPointer that turns null,
    // which computeMarks() tests first. The path is copied as it was when the work was scheduled.
    work->schedule(gutterDelayMs, [this, doc = QPointer<EditorDocument>(&document), file = *path] {
        computeMarks(doc, file);
    });
}

void GitManager::fireGutterWork()
{
    // The pending calls are gathered before any is fired, so the map is not being walked while the
    // computations run. The pointers hold even if the map grows, since each call is owned through
    // its own unique_ptr.
    std::vector<DelayedCall *> pending;
    for (const auto &[id, work] : gutterWork_)
        if (work->isPending())
            pending.push_back(work.get());
    for (DelayedCall *work : pending)
        work->fire();
}

void GitManager::computeMarks(const QPointer<EditorDocument> &document, const QString &path)
{
    if (!document)
        return;
    // A computation started later always wins over one that finishes later.
    const quint64 sequence = ++gutterSequence_[document->id()];
    // A snapshot shares the document's text: nothing is copied, and only the keys of its lines
    // are made, on the worker.
    const TextSnapshot text = document->storage().snapshot();
    // Tested after each asynchronous step. If computation 4 is still waiting when computation 5
    // starts, 4 finds 5 in the table and drops its result. A document closed meanwhile fails the
    // first half, before its id is read.
    const auto current = [this, document, sequence] {
        return document && gutterSequence_.value(document->id()) == sequence;
    };
    stagedLines(path, document->encoding(), [this, document, path, text, current](std::shared_ptr<const StagedLines> staged) {
        if (!current())
            return;
        // No staged lines means that git could not show the object or that the path has no place
        // in the repository. Unless the file is listed as untracked, the marks stay as they are.
        if (!staged) {
            // An untracked file is added from its first line to its last.
            const auto relative = relativePath(path);
            const bool untracked = relative && std::any_of(changes_.begin(), changes_.end(), [&](const GitChange &c) {
                                       return c.path == *relative && c.index == u'?';
                                   });
            if (untracked)
                document->setGitEveryLineAdded();
            return;
        }
        // This runs on the worker and so captures only the staged keys and the snapshot, neither
        // the manager nor the document. Either text being over the line limit ends in empty marks.
        std::function<QHash<qint64, GitLineChange>()> compare = [staged = std::move(staged), text] {
            if (staged->overLimit)
                return QHash<qint64, GitLineChange>();
            const auto keys = StagedLines::keysOf(text, maxMarkedLines);
            return keys ? lineChanges(staged->keys, *keys) : QHash<qint64, GitLineChange>();
        };
        GitPool::async<QHash<qint64, GitLineChange>>(this, std::move(compare),
                                                    [document, current](QHash<qint64, GitLineChange> marks) {
                                                        if (current())
                                                            document->setGitChanges(marks);
                                                    });
    });
}

namespace {
// Stage 0 named outright: after a bare ":" a file named "1:x" would read as stage 1 of "x".
QString stagedObject(const QString &relative)
{
    return QStringLiteral(":0:") + relative;
}
}

void GitManager::indexText(const QString &path, const TextEncodingOption &encoding,
                           std::function<void(std::optional<QString>)> done)
{
    const auto relative = relativePath(path);
    // showText() dereferences root_ without testing it, so the test has to come before the call.
    // Here done is called at once, before this method returns.
    if (!root_ || !relative) {
        done(std::nullopt);
        return;
    }
    showText(stagedObject(*relative), encoding, std::move(done));
}

void GitManager::stagedLines(const QString &path, const TextEncodingOption &encoding,
                             std::function<void(std::shared_ptr<const StagedLines>)> done)
{
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    const auto cached = indexCache_.constFind(path);
    // The keys come from decoded text, so an entry made under another encoding does not count,
    // however recent it is. On a hit done runs before this method returns; otherwise it runs
    // later.
    if (cached != indexCache_.constEnd() && now - cached->readAt < indexFreshMs && cached->encodingID == encoding.id) {
        done(cached->lines);
        return;
    }
    const auto relative = relativePath(path);
    if (!root_ || !relative) {
        done(nullptr);
        return;
    }
    // All that the worker needs is copied here, on the caller's side: the root, the environment
    // and the codec settings may change while git is running.
    std::function<std::shared_ptr<const StagedLines>()> read =
        [program = gitPath(), root = *root_, object = stagedObject(*relative), env = environment(), encoding,
         settings = TextCodec::Settings::current()]() -> std::shared_ptr<const StagedLines> {
        StagedLinesReader reader(encoding, settings, maxMarkedLines);
        const GitResult result = readInRepository(program, {QStringLiteral("show"), object}, root, env, {},
                                                  [&reader](QByteArrayView piece) { reader.add(piece); });
        // Pieces may already have reached the reader when git fails; they are thrown away with it,
        // so a partial text is never compared.
        if (result.status != 0)
            return nullptr;
        return std::make_shared<const StagedLines>(reader.finish());
    };
    GitPool::async<std::shared_ptr<const StagedLines>>(
        this, std::move(read), [this, path, encodingID = encoding.id, done](std::shared_ptr<const StagedLines> lines) {
            // A failure is not remembered, so a file that gets staged is found at the next
            // request. The age counts from the arrival of the lines, not from the request.
            if (lines)
                indexCache_.insert(path, {lines, encodingID, QDateTime::currentMSecsSinceEpoch()});
            done(std::move(lines));
        });
}

void GitManager::fileSaved(const QString &path)
{
    // Dropping the entry makes the next request read the index again, even within the time the
    // entry would still count as fresh.
    indexCache_.remove(path);
    if (const auto &saved = GitServices::shared().localFileSaved)
        saved(path);
    if (relativePath(path))
        refresh();
}

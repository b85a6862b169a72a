/*
 * Carries a search from the sidebar's settings to a result list grouped by file and a summary
 * line. run() cancels what is under way, records the settings, takes a new run number and hands
 * the work to the scope's searcher: snapshots on a worker, a folder walk or the server hook.
 * Results come back with that number and are dropped unless it still equals currentRun_. The
 * ending that is accepted goes through finish(), which clears the run, writes the summary and
 * starts a replacement that waited for it. The static functions at the end do the matching and the
 * name patterns without touching the model's state.
 */
#include "Tools/FindInFiles.h"

#include "Editor/DecodedFile.h"
#include "Platform/ByteSize.h"
#include "Platform/FileOperations.h"
#include "Platform/Localization.h"
#include "Platform/Published.h"
#include "Platform/SafeFile.h"
#include "Platform/TaskEnd.h"
#include "Platform/WorkerPool.h"
#include "Settings/Preferences.h"
#include "Text/SnapshotUText.h"
#include "Tools/FindInFilesSupport.h"
#include "Workspace/Workspace.h"
#include "Workspace/WorkspaceFiles.h"

#include <QFileInfo>
#include <QPointer>
#include <QTimer>

#include <algorithm>

namespace SearchScopes {

// The untranslated name of a scope, unlike label(), so it stays the same in every language.
// fromRawValue() reads it back by comparing against these same strings.
QString rawValue(SearchScope scope)
{
    switch (scope) {
    case SearchScope::project: return QStringLiteral("project");
    case SearchScope::openDocuments: return QStringLiteral("openDocuments");
    case SearchScope::folder: return QStringLiteral("folder");
    case SearchScope::server: return QStringLiteral("server");
    }
    return {};
}

std::optional<SearchScope> fromRawValue(const QString &raw)
{
    // Going through allCases keeps this the inverse of rawValue() without a second table; a scope
    // missing from that array would have a name that cannot be read back. Unknown text gives
    // nullopt, not a default scope.
    for (SearchScope scope : allCases)
        if (rawValue(scope) == raw)
            return scope;
    return std::nullopt;
}

QString label(SearchScope scope)
{
    switch (scope) {
    case SearchScope::project: return L("Carpetas del proyecto");
    case SearchScope::openDocuments: return L("Documentos abiertos");
    case SearchScope::folder: return L("Otra carpeta…");
    case SearchScope::server: return L("Servidor conectado (SFTP)");
    }
    return {};
}

}

QString SearchQuery::pattern() const
{
    // Escaping comes before the whole-word wrapping: the other way round, the syntax the wrapping
    // adds would be escaped too and looked for literally.
    const QString pattern = useRegex ? query : Regex::escaped(query);
    return wholeWord ? Regex::wholeWord(pattern) : pattern;
}

FindInFiles &FindInFiles::shared()
{
    // Allocated once and never deleted, so its destructor does not run while the program's statics
    // are torn down.
    static FindInFiles *model = new FindInFiles(Workspace::shared(), Preferences::shared());
    return *model;
}

FindInFiles::FindInFiles(Workspace &workspace, Preferences &preferences, QObject *parent)
    : QObject(parent), workspace_(workspace), preferences_(preferences)
{
    chooseFolder = [] {
        FilePanels::OpenOptions options;
        options.files = false;
        options.folders = true;
        options.multiple = false;
        options.acceptLabel = L("Buscar aquí");
        const QStringList chosen = FilePanels::shared().chooseToOpen(options);
        // An empty choice, as when the panel is dismissed, becomes nullopt, which run() takes as
        // giving up the search.
        return chosen.isEmpty() ? std::nullopt : std::optional<QString>(chosen.front());
    };
    // Holds the workspace by reference, so the workspace must outlive this model. The default
    // ignores the line it is given, and does nothing while the workspace has no hook for remote
    // files.
    openRemote = [&workspace](const RemoteRef &ref, std::optional<qint64>) {
        if (workspace.hooks.openRemoteFile)
            workspace.hooks.openRemoteFile(ref);
    };
    // Bound to this model: a pending step ends with it.
    scheduleAfter = [this](int ms, std::function<void()> work) { QTimer::singleShot(ms, this, std::move(work)); };
    writeError = FileOperations::writeError;
}

FindInFiles::~FindInFiles()
{
    // A worker shares ownership of the flag, so it can still read it after the model has gone;
    // setting it tells that worker to stop.
    if (cancelled_)
        *cancelled_ = true;
}

// ---- Published properties

#define ZUDEZAR_SETTER(Type, name, field, signal)                                                                     \
    void FindInFiles::name(Type value)                                                                                 \
    {                                                                                                                  \
        if (assignIfChanged(field, value))                                                                             \
            Q_EMIT signal();                                                                                           \
    }
// Each of these setters signals only when assignIfChanged reports a change, so a view that writes
// back the value it was just told does not start a loop. None of them restarts a search: run()
// reads the fields when it is called.
ZUDEZAR_SETTER(const QString &, setQuery, query_, queryChanged)
ZUDEZAR_SETTER(const QString &, setReplacement, replacement_, replacementChanged)
ZUDEZAR_SETTER(bool, setCaseSensitive, caseSensitive_, caseSensitiveChanged)
ZUDEZAR_SETTER(bool, setWholeWord, wholeWord_, wholeWordChanged)
ZUDEZAR_SETTER(bool, setUseRegex, useRegex_, useRegexChanged)
ZUDEZAR_SETTER(const QString &, setInclude, include_, includeChanged)
ZUDEZAR_SETTER(const QString &, setExclude, exclude_, excludeChanged)
ZUDEZAR_SETTER(SearchScope, setScope, scope_, scopeChanged)
ZUDEZAR_SETTER(bool, setRunning, running_, runningChanged)
ZUDEZAR_SETTER(const QString &, setSummary, summary_, summaryChanged)
#undef ZUDEZAR_SETTER

void FindInFiles::setCustomFolder(const std::optional<QString> &folder)
{
    customFolder_ = folder;
    Q_EMIT customFolderChanged();
}

void FindInFiles::setResults(QList<FileMatches> results)
{
    results_ = std::move(results);
    Q_EMIT resultsReset();
}

void FindInFiles::append(QList<FileMatches> batch)
{
    if (batch.isEmpty())
        return;
    // The old size is the index of the first new file, and the signal goes out once the list has
    // grown, so a listener can read the range at once. With 3 files listed and a batch of 2, it
    // announces first 3, count 2.
    const int first = int(results_.size());
    results_.append(std::move(batch));
    Q_EMIT resultsAppended(first, int(results_.size()) - first);
}

qint64 FindInFiles::totalMatches() const
{
    qint64 total = 0;
    // Adds up listed and merely counted matches: a file with 2000 listed and 37 unlisted
    // contributes 2037.
    for (const FileMatches &file : results_)
        total += file.count();
    return total;
}

bool FindInFiles::totalIsAtLeast() const
{
    // One file with an incomplete count is enough to make the whole total a floor.
    return std::any_of(results_.cbegin(), results_.cend(), [](const FileMatches &file) { return file.atLeast; });
}

QString FindInFiles::totalText() const
{
    const QString total = QString::number(totalMatches());
    return totalIsAtLeast() ? L("al menos %1").arg(total) : total;
}

// ---- Running a search

void FindInFiles::cancel()
{
    if (cancelled_)
        *cancelled_ = true;
    cancelled_.reset();
    currentRun_ = 0; // whatever the stopped search still sends is dropped
    setRunning(false);
}

FindInFiles::Settings FindInFiles::settingsNow() const
{
    // Filled by position, so the order must follow the fields of Settings. Roots stay empty for
    // the open documents and the server, and for the folder scope until a folder is chosen.
    Settings now{{query_, caseSensitive_, wholeWord_, useRegex_}, include_, exclude_, scope_, {}};
    if (scope_ == SearchScope::project)
        now.roots = workspace_.projectFolders();
    else if (scope_ == SearchScope::folder && customFolder_)
        now.roots = QStringList{*customFolder_};
    return now;
}

void FindInFiles::run()
{
    // Comes before the checks below, so running with an empty query or an invalid expression still
    // stops the search under way. In both cases the earlier results stay listed, with the query
    // and settings they came from.
    cancel();
    if (query_.isEmpty())
        return;
    const SearchQuery wanted{query_, caseSensitive_, wholeWord_, useRegex_};
    const auto regex = wanted.compile();
    if (!regex) {
        setSummary(L("Expresión regular no válida"));
        return;
    }
    // Incremented before use, so the first run is 1 and 0 is left to mean that none is under way.
    currentRun_ = ++lastRun_;
    resultsQuery_ = wanted;
    resultsSettings_ = settingsNow();
    resultsRoots_.reset();
    setResults({});
    setRunning(true);
    setSummary(L("Buscando…"));
    started_.start();

    switch (scope_) {
    case SearchScope::openDocuments:
        searchOpenDocuments(*regex);
        return;
    case SearchScope::server:
        if (runRemote)
            runRemote(RemoteSearch{currentRun_, wanted, include_, exclude_});
        else
            failRemote(currentRun_, L("Conectate a un servidor SFTP en la pestaña Servidores para buscar allí."));
        return;
    case SearchScope::folder: {
        // The panel is asked for only while no folder is set; later searches reuse the one chosen.
        const std::optional<QString> folder = customFolder_ ? customFolder_ : chooseFolder();
        if (!folder) {
            // Ended by hand instead of through finish(), which would write a summary with a count
            // for a search that never began.
            currentRun_ = 0;
            setRunning(false);
            setSummary(QString());
            return;
        }
        setCustomFolder(folder);
        // settingsNow() ran before the folder was known, so its roots may be empty. Without this
        // line the recorded settings would differ from the current ones straight after the search,
        // as if the user had changed the folder.
        resultsSettings_->roots = QStringList{*folder};
        startWalk({*folder}, *regex);
        return;
    }
    case SearchScope::project:
        if (workspace_.projectFolders().isEmpty()) {
            currentRun_ = 0;
            setRunning(false);
            setSummary(L("Abrí una carpeta de proyecto o elegí otra carpeta."));
            return;
        }
        startWalk(workspace_.projectFolders(), *regex);
        return;
    }
}

void FindInFiles::searchOpenDocuments(const Regex &regex)
{
    // The texts are snapshots (shared, not copied) searched on a worker, so that a large
    // document never holds the window; the results land at once when it ends.
    struct Open {
        TextSnapshot text;
        std::optional<QString> url;
        std::optional<RemoteRef> remote;
        QString display;
    };
    // Everything the worker needs from the documents is gathered here, before it starts, so it
    // never reaches into the workspace or a document while the user edits.
    std::vector<Open> open;
    for (const auto &document : workspace_.documents())
        open.push_back({document->storage().snapshot(), document->fileURL(), document->remote(), document->pathDescription()});
    // A new flag for each search: reusing the old one would let a worker that was told to stop
    // carry on once the flag was cleared.
    cancelled_ = std::make_shared<std::atomic<bool>>(false);
    // The texts go before the results are handed back (Platform/TaskEnd.h).
    FindInFilesSupport::searchPool().async(TaskEnd::handingBack([model = QPointer<FindInFiles>(this), run = currentRun_, regex,
                                                                 cancelled = cancelled_, open = std::move(open),
                                                                 hook = searchingDocument]() -> TaskEnd::Landing {
        QList<FileMatches> found;
        RegexMatcher matcher(regex);
        // The matcher gets a bare pointer; the task's own shared `cancelled` keeps the flag alive
        // for as long as the matcher exists.
        matcher.setStop(cancelled.get());
        qint64 skipped = 0;
        for (const Open &document : open) {
            if (cancelled->load(std::memory_order_relaxed))
                return nullptr;
            if (hook)
                hook(document.display);
            bool timedOut = false;
            Beyond beyond;
            QList<LineMatch> matches = search(document.text, matcher, maxMatchesPerFile, &timedOut, flatCopyLimit, &beyond);
            // A timeout before the list is full drops the document along with the matches found so
            // far. One that comes later, while matches past the limit are counted, only sets
            // beyond.stopped: the document stays listed and its count becomes a floor.
            if (timedOut) {
                ++skipped;
                continue;
            }
            if (!matches.isEmpty())
                found.push_back({FindInFilesSupport::freshID(), document.url, document.remote, document.display,
                                 std::move(matches), beyond.count, beyond.stopped});
        }
        // Documents that timed out are not counted as examined: of 5 open with 1 timed out, 4 are
        // examined and 1 skipped.
        const qint64 examined = qint64(open.size()) - skipped;
        return [model, run, found = std::move(found), examined, skipped]() mutable {
            // The search may have been cancelled after the worker last looked at the flag, or the
            // model destroyed, so both are checked again before anything is changed.
            if (!model || run == 0 || run != model->currentRun_)
                return;
            model->setResults(std::move(found));
            model->finish(examined, skipped);
        };
    }));
}

void FindInFiles::deliver(quint64 run, QList<FileMatches> batch)
{
    // The test for 0 is needed because currentRun_ is 0 while idle: equality alone would accept a
    // batch numbered 0 when no search runs.
    if (run == 0 || run != currentRun_)
        return;
    append(std::move(batch));
}

void FindInFiles::finishWalk(quint64 run, QList<FileMatches> batch, qint64 examined, qint64 skipped, qint64 tooLarge,
                             qint64 binary, LeftOut leftOut)
{
    if (run == 0 || run != currentRun_)
        return;
    // The last batch goes in before finish(), which takes its totals from the list.
    append(std::move(batch));
    finish(examined, skipped, tooLarge, binary, leftOut);
}

void FindInFiles::deliverRemote(quint64 run, const QList<FileMatches> &results, qint64 examined, const QString &note)
{
    if (run == 0 || run != currentRun_)
        return;
    setResults(results);
    // finish() writes the summary afresh, so the note can only be added after it.
    finish(examined);
    if (!note.isEmpty())
        setSummary(summary_ + note);
}

void FindInFiles::failRemote(quint64 run, const QString &message)
{
    // A late failure of an earlier server search must not empty the list of the one that followed
    // it.
    if (run == 0 || run != currentRun_)
        return;
    currentRun_ = 0;
    cancelled_.reset();
    setResults({});
    setRunning(false);
    setSummary(message);
}

void FindInFiles::finish(qint64 examined, qint64 skipped, qint64 tooLarge, qint64 binary, LeftOut leftOut)
{
    // Kept before the field is cleared, since the end of this method compares it with the run a
    // replacement is waiting for.
    const quint64 ended = currentRun_;
    currentRun_ = 0;
    cancelled_.reset();
    setRunning(false);
    QString summary = totalText() + QStringLiteral(" coincidencias en ") + QString::number(results_.size())
        + QStringLiteral(" archivos (") + QString::number(examined) + QStringLiteral(" revisados, ")
        + QString::asprintf("%.1f", double(started_.elapsed()) / 1000.0) + QStringLiteral(" s)");
    // A count the list does not show in full says so; the server's own limits come in its note.
    if (std::any_of(results_.cbegin(), results_.cend(), [](const FileMatches &file) { return file.unlisted > 0; }))
        summary += QStringLiteral(" · ") + L("la lista muestra las primeras %1 de cada archivo").arg(maxMatchesPerFile);
    // Adds nothing for a count of 0. The singular text is used as it stands; only the plural has a
    // place for the number.
    const auto omitted = [&summary](qint64 count, const QString &one, const QString &many) {
        if (count > 0)
            summary += QStringLiteral(" · ") + (count == 1 ? one : many.arg(count));
    };
    omitted(skipped, L("1 archivo omitido (la expresión regular tarda demasiado)"),
            L("%1 archivos omitidos (la expresión regular tarda demasiado)"));
    // The open's limits: a file read as UTF-16 opens with twice the bytes.
    const QString most = ByteSize::text(SafeFile::documentLimit());
    const QString wide = ByteSize::text(DecodedFile::byteLimit(SafeFile::documentLimit()));
    // In the plural the count is %3 because the two sizes are filled in first, as %1 and %2. That
    // leaves %3 as the lowest marker, the one many.arg(count) then replaces.
    omitted(tooLarge, L("1 archivo omitido (más de %1, o de %2 en UTF-16: demasiado grande para abrirlo)").arg(most, wide),
            L("%3 archivos omitidos (más de %1, o de %2 en UTF-16: demasiado grandes para abrirlos)").arg(most, wide));
    omitted(binary, L("1 archivo omitido (binario)"), L("%1 archivos omitidos (binarios)"));
    // What the filters left out is said: a search that found nothing because «Excluir» took
    // the only file must not read as a folder without it.
    QStringList excluded;
    if (leftOut.excludedFiles > 0)
        excluded << (leftOut.excludedFiles == 1 ? L("1 archivo") : L("%1 archivos").arg(leftOut.excludedFiles));
    if (leftOut.excludedFolders > 0)
        excluded << (leftOut.excludedFolders == 1 ? L("1 carpeta") : L("%1 carpetas").arg(leftOut.excludedFolders));
    // The list holds one or two entries here, files before folders, so the two indexes below cover
    // every case.
    if (!excluded.isEmpty())
        summary += QStringLiteral(" · ")
                   + L("«Excluir» dejó fuera %1").arg(excluded.size() == 1 ? excluded[0] : L("%1 y %2").arg(excluded[0], excluded[1]));
    omitted(leftOut.notIncluded, L("1 archivo no coincide con «Incluir»"), L("%1 archivos no coinciden con «Incluir»"));
    setSummary(summary);
    // A replacement asked for while this search ran acts on what it found.
    if (ended != 0 && ended == replaceAfterRun_) {
        // Cleared before the call, so the replacement is started once only, and called last, since
        // replaceAll() may start a new search that must not be overwritten by this one's ending. A
        // wait for a cancelled run never fires, because its number does not come back.
        replaceAfterRun_ = 0;
        replaceAll();
    }
}

// ---- Searching one text

namespace {

// The matches of a matcher already reset to `text`, a line each. The line holding the current
// match, [lineStart, lineEnd), is found by moving forward from the previous match's line, so only
// texts with matches are scanned for line feeds; `lineFeedFrom` answers the text's length when
// no line feed follows.
template <typename Text, typename LineFeedFrom>
QList<LineMatch> matchedLines(const Text &text, qint64 length, RegexMatcher &matcher, int limit, bool *timedOut,
                              FindInFiles::Beyond *beyond, LineFeedFrom lineFeedFrom)
{
    QList<LineMatch> out;
    if (timedOut)
        *timedOut = false;
    // lineEnd is the position of the line feed that ends the current line, or the text's length on
    // the last one; -1 means not looked up yet. It is kept between matches, so several on one line
    // cost a single lookup.
    qint64 line = 0, lineStart = 0;
    qint64 lineEnd = -1;
    // Empty matches do not count towards the limit. With a limit of 0 nothing is listed, and all
    // matches fall to the count below.
    while (out.size() < limit) {
        const auto status = matcher.findNext();
        if (status == RegexMatcher::Status::timedOut && timedOut)
            *timedOut = true;
        if (status != RegexMatcher::Status::found)
            break;
        const RegexMatch m = matcher.match();
        if (m.length == 0)
            continue;
        for (;;) {
            if (lineEnd < 0)
                lineEnd = lineFeedFrom(lineStart);
            if (m.start <= lineEnd || lineEnd == length)
                break;
            lineStart = lineEnd + 1;
            lineEnd = -1;
            ++line;
        }
        out.push_back(FindInFilesSupport::lineMatch(text, line, lineStart, lineEnd, m));
    }
    // Reached with a full list only. The matcher goes on from the last match listed, so nothing is
    // counted twice: 2003 matches with a limit of 2000 give a count of 3, and exactly 2000 give 0.
    // The count is added to what `beyond` holds, so callers pass a fresh one.
    if (beyond && out.size() >= limit && !(timedOut && *timedOut)) {
        // Past the list only counted: no line is looked for.
        for (;;) {
            const auto status = matcher.findNext();
            if (status == RegexMatcher::Status::timedOut)
                beyond->stopped = true;
            if (status != RegexMatcher::Status::found)
                break;
            if (matcher.match().length > 0)
                ++beyond->count;
        }
    }
    return out;
}

}

QList<LineMatch> FindInFiles::search(QStringView text, RegexMatcher &matcher, int limit, bool *timedOut, Beyond *beyond)
{
    // Every search resets the matcher first, which lets a caller use one matcher for many texts in
    // turn.
    matcher.reset(text);
    return matchedLines(text, text.size(), matcher, limit, timedOut, beyond, [&](qint64 from) {
        const qsizetype at = text.indexOf(QLatin1Char('\n'), from);
        return at < 0 ? qint64(text.size()) : qint64(at);
    });
}

QList<LineMatch> FindInFiles::search(const TextSnapshot &text, RegexMatcher &matcher, int limit, bool *timedOut,
                                     qint64 flatCopyLimit, Beyond *beyond)
{
    // A text that lies in one piece is searched in place, whatever its length, with no copy.
    if (const std::optional<QStringView> whole = text.contiguous())
        return search(*whole, matcher, limit, timedOut, beyond);
    // At the default limit of 8,388,608 units, two bytes each, the copy takes at most 16 MiB. It
    // lives until the search below has returned.
    if (text.length() <= flatCopyLimit) {
        const QString flat = text.toString();
        return search(QStringView(flat), matcher, limit, timedOut, beyond);
    }
    // The matcher reads a copy of this UText that holds the pieces itself.
    const SnapshotUText units(text);
    // Positions are in the snapshot's own units from here on, so the line lookup asks the snapshot
    // too instead of a flat string.
    matcher.reset(units.get(), 0);
    return matchedLines(text, text.length(), matcher, limit, timedOut, beyond,
                        [&](qint64 from) { return FindInFilesSupport::lineFeedFrom(text, from); });
}

// ---- Name patterns

QStringList FindInFiles::listPieces(const QString &list)
{
    QStringList out;
    // There is no way to escape a comma, so a name that holds one cannot be written as a single
    // pattern; "?" can stand in for it.
    for (const QString &piece : list.split(QLatin1Char(','))) {
        // Spaces, tabs and other horizontal white space; line breaks stay.
        qsizetype from = 0, to = piece.size();
        const auto horizontal = [](QChar c) { return c.isSpace() && c != u'\n' && c != u'\r' && c != u'\v' && c != u'\f'
                                                  && c != QChar(0x85) && c != QChar(0x2028) && c != QChar(0x2029); };
        while (from < to && horizontal(piece.at(from)))
            ++from;
        while (to > from && horizontal(piece.at(to - 1)))
            --to;
        // Only the ends are trimmed: " my notes*.txt ,, *.map" gives "my notes*.txt" and "*.map",
        // with the inner space kept and the empty piece dropped.
        if (to > from)
            out << piece.mid(from, to - from);
    }
    return out;
}

std::optional<Regex> FindInFiles::globToRegex(const QString &glob)
{
    // The anchors make the pattern cover the whole name: "*.map" takes "app.map" but not
    // "app.map.txt", and "build" does not take "rebuild".
    QString pattern = QStringLiteral("^");
    for (QChar c : glob) {
        if (c == u'*')
            pattern += QStringLiteral(".*");
        else if (c == u'?')
            pattern += QLatin1Char('.');
        else
            pattern += Regex::escaped(QStringView(&c, 1));
    }
    pattern += QLatin1Char('$');
    return Regex::compile(pattern, false);
}

std::vector<Regex> FindInFiles::patterns(const QString &list)
{
    std::vector<Regex> out;
    // A piece that does not compile is passed over without a word, and the others still apply; an
    // empty list gives no patterns at all.
    for (const QString &piece : listPieces(list))
        if (auto regex = globToRegex(piece))
            out.push_back(std::move(*regex));
    return out;
}

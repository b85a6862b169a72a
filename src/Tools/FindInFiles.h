#pragma once
// The model behind the search sidebar: the settings of a search over the project folders, the
// open documents, another folder or the connected server, and its results grouped by file
// with a one-line summary. Replacing across the results and opening one are here too.
//
// The open documents are searched on a worker, in snapshots of their texts taken at the start.
// Folder searches walk the tree on a worker of their own with copies of everything they read
// (roots, name patterns, the hidden-files setting, the open documents' texts, the decoding
// settings), read and search the files on a few reader threads, and hand results to the main
// thread in walk order, in batches, at most every 0.25 s. Every search
// has a run number; batches and endings of a search that was cancelled or replaced are
// dropped, so they never land in the next one.
//
// A model: main thread only; published properties announce changes through the signals below.
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QString>
#include <QUuid>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "Editor/EditorDocument.h"
#include "Editor/ReadSizes.h"
#include "Platform/Regex.h"
#include "Text/TextSnapshot.h"

class Preferences;
class Workspace;

enum class SearchScope { project, openDocuments, folder, server };
namespace SearchScopes {
inline constexpr SearchScope allCases[] = {SearchScope::project, SearchScope::openDocuments, SearchScope::folder,
                                           SearchScope::server};
QString rawValue(SearchScope scope);
std::optional<SearchScope> fromRawValue(const QString &raw);
QString label(SearchScope scope); // localised
}

// One match: the 0-based line it starts on, its column and length in UTF-16 units, and the
// line as shown (leading indentation dropped, long lines cut to a window after "…").
struct LineMatch {
    QUuid id;
    qint64 line = 0;
    qint64 column = 0;
    qint64 length = 0;
    QString text;
    qint64 textOffset = 0; // where the match starts in `text`
    friend bool operator==(const LineMatch &, const LineMatch &) = default;
};

// The matches of one file: a local file (`url`), a remote one (`remote`) or an open untitled
// document (neither; found again by `display`). The list holds the first of them; the file's
// count is `matches` and `unlisted` together, or at least that when `atLeast` (a server lists
// only the first lines of a file; a count that took too long stopped where it got).
struct FileMatches {
    QUuid id;
    std::optional<QString> url;
    std::optional<RemoteRef> remote;
    QString display;
    QList<LineMatch> matches;
    qint64 unlisted = 0;
    bool atLeast = false;

    qint64 count() const { return matches.size() + unlisted; }
    // The list leaves out some of the file's matches, or may.
    bool cut() const { return unlisted > 0 || atLeast; }
};

// What a search looked for. The results keep the one they came from.
struct SearchQuery {
    QString query;
    bool caseSensitive = false;
    bool wholeWord = false;
    bool useRegex = false;
    friend bool operator==(const SearchQuery &, const SearchQuery &) = default;
    // The query escaped unless it is an expression, then wrapped for whole words.
    QString pattern() const;
    std::optional<Regex> compile() const
    {
        return Regex::compile(pattern(), caseSensitive, useRegex ? Regex::Source::expression : Regex::Source::literal);
    }
};

// What a folder search's filters left out: the files and folders «Excluir» names, and the files
// «Incluir» does not (hidden names are passed over without a count).
struct SearchLeftOut {
    qint64 excludedFiles = 0;
    qint64 excludedFolders = 0;
    qint64 notIncluded = 0;
};

class FindInFiles : public QObject
{
    Q_OBJECT
public:
    static constexpr int maxMatchesPerFile = 2000;
    // Files over this size are searched as they are decoded, a run of lines at a time, when no
    // match of the query can hold a line feed, and otherwise read whole one at a time, whichever
    // reader meets them, so the readers never hold several large files at once; files the
    // editor would not open (weighed as it weighs them: SafeFile::documentLimit, twice that in
    // bytes for UTF-16) are left out and counted in the summary, and
    // so are those it would open as binary. Every other file is read in the encoding the editor
    // would open it with (UTF-16 with or without its mark among them).
    // (ReadSizes' `searchWholeUpTo`, this unless a test set another.)
    static constexpr qint64 largeFileSize = ReadSizes().searchWholeUpTo;
    static constexpr int deliveryIntervalMs = 250;
    static constexpr qsizetype maxDisplayUnits = 240;
    static constexpr qsizetype contextUnits = 60;
    // Threads that read and search files while a folder search walks: half the processors, at
    // most this many.
    static constexpr int maxReaders = 4;
    static inline const QString defaultExclude = QStringLiteral("node_modules, .git, vendor, dist, build, .svn, *.min.js, *.map");

    static FindInFiles &shared();
    FindInFiles(Workspace &workspace, Preferences &preferences, QObject *parent = nullptr);
    ~FindInFiles() override;

    Workspace &workspace() const { return workspace_; }

    // ---- Published properties.
    const QString &query() const { return query_; }
    void setQuery(const QString &query);
    const QString &replacement() const { return replacement_; }
    void setReplacement(const QString &replacement);
    bool caseSensitive() const { return caseSensitive_; }
    void setCaseSensitive(bool on);
    bool wholeWord() const { return wholeWord_; }
    void setWholeWord(bool on);
    bool useRegex() const { return useRegex_; }
    void setUseRegex(bool on);
    const QString &include() const { return include_; }
    void setInclude(const QString &include);
    const QString &exclude() const { return exclude_; }
    void setExclude(const QString &exclude);
    SearchScope scope() const { return scope_; }
    void setScope(SearchScope scope);
    const std::optional<QString> &customFolder() const { return customFolder_; }
    // Announces the folder even when it stays the same.
    void setCustomFolder(const std::optional<QString> &folder);
    const QList<FileMatches> &results() const { return results_; }
    bool running() const { return running_; }
    const QString &summary() const { return summary_; }

    // Every match of the results, listed or only counted; a floor when totalIsAtLeast().
    qint64 totalMatches() const;
    bool totalIsAtLeast() const;
    // The total as the summary and the questions write it ("al menos 200" for a floor).
    QString totalText() const;
    // The search the results come from; none before the first.
    const std::optional<SearchQuery> &resultsQuery() const { return resultsQuery_; }
    // The number of the search under way; 0 while none runs.
    quint64 currentRun() const { return currentRun_; }

    // ---- Operations.
    // Starts a search with the current settings after cancelling the one under way.
    void run();
    // Stops the search under way; the results and summary keep what they hold.
    void cancel();
    // Replaces every match of what the search with the settings shown finds, after a
    // confirmation that names the files when they are few: open documents in the editor (one
    // undo step each; a long one on a worker, as the editor's replace all does), the other local
    // files on disk once every document is done; then searches again. When the query, its
    // options, the filters, the scope or its folders changed since the results shown (or their
    // search is still under way), it searches first and asks once that search ends: the list
    // may hold files the filters shown leave out, or lack some they take.
    void replaceAll();
    // The question names the files up to this many.
    static constexpr int namedFiles = 10;
    // At start: tells of replacements on disk an earlier run of the program did not finish
    // (killed, the machine off), with the files they had changed, and removes the temporary
    // files they left. Their records are kept in `recordFolder()` while they write.
    void tellInterruptedReplacements();
    // The data folder, unless a test set another.
    std::function<QString()> recordFolder;
    // Opens a result's file, and selects the match when one is given.
    void open(const FileMatches &file, const std::optional<LineMatch> &match);

    // The matches a text holds past the limit of its list, counted when asked: `stopped` when
    // the expression took too long to count them all (`count` is then a floor).
    struct Beyond {
        qint64 count = 0;
        bool stopped = false;
    };
    // The matches of a text (empty ones skipped), at most `limit`. `timedOut` (when given) tells
    // an expression that took too long; the matches found until then are returned. `beyond`
    // (when given) gets the count of those past the limit.
    static QList<LineMatch> search(QStringView text, RegexMatcher &matcher, int limit, bool *timedOut = nullptr,
                                   Beyond *beyond = nullptr);
    // The same for a text that may lie in pieces (an open document after edits): one of at most
    // `flatCopyLimit` units is searched in a flat copy, a longer one where its pieces lie, only
    // the lines with matches copied, so an edited large document is never held twice.
    static constexpr qint64 flatCopyLimit = qint64(8) << 20;
    static QList<LineMatch> search(const TextSnapshot &text, RegexMatcher &matcher, int limit, bool *timedOut = nullptr,
                                   qint64 flatCopyLimit = FindInFiles::flatCopyLimit, Beyond *beyond = nullptr);
    // A comma-separated list of name patterns, compiled; pieces that do not compile are dropped.
    static std::vector<Regex> patterns(const QString &list);
    // One name pattern ("*" any run, "?" one character, the rest literal) matching a whole
    // name, letter case ignored; none when it does not compile.
    static std::optional<Regex> globToRegex(const QString &glob);
    // The pieces of a comma-separated list, trimmed, empty ones dropped.
    static QStringList listPieces(const QString &list);

    // ---- Hooks for other parts.
    // The server search: started by run() for the server scope with the run's number; it
    // hands its results to deliverRemote. Empty until the connection manager fills it.
    struct RemoteSearch {
        quint64 run = 0;
        SearchQuery query;
        QString include;
        QString exclude;
    };
    std::function<void(const RemoteSearch &search)> runRemote;
    // Results of a server search replace the list at once and the search ends, unless the
    // search is no longer the current one; `note` follows the summary.
    void deliverRemote(quint64 run, const QList<FileMatches> &results, qint64 examined, const QString &note = {});
    // Ends the current search `run` with a message in the summary and no results.
    void failRemote(quint64 run, const QString &message);
    // The folder a search of the folder scope asks for; the default shows a folder panel.
    std::function<std::optional<QString>()> chooseFolder;
    // Opens a remote result at a 0-based line; the default opens the file through the workspace.
    std::function<void(const RemoteRef &ref, std::optional<qint64> line)> openRemote;
    // Runs `work` on the main queue after `ms` (the delayed selection of a result); tests step it.
    std::function<void(int ms, std::function<void()> work)> scheduleAfter;
    // Whether replacing may rewrite the file at a path: 0, or the errno that says why not. A
    // file the user may not write is left as it is and listed as not changed, as the editor
    // would not save it. Called on the replacing worker; the default asks the file system.
    std::function<int(const QString &path)> writeError;
    // Called on the worker that searches the open documents, before each one's text (by its
    // display name); tests see there which thread searches.
    std::function<void(const QString &display)> searchingDocument;
    // The readers of later folder searches; 0 (the default) chooses from the processors.
    void setReaders(int readers) { readers_ = readers; }

    using LeftOut = SearchLeftOut;
    // Batches of a folder search, on the main thread.
    void deliver(quint64 run, QList<FileMatches> batch);
    // `skipped`: files whose expression took too long; `tooLarge`: over the editor's limit;
    // `binary`: files the editor would open as binary.
    void finishWalk(quint64 run, QList<FileMatches> batch, qint64 examined, qint64 skipped, qint64 tooLarge,
                    qint64 binary = 0, LeftOut leftOut = {});

Q_SIGNALS:
    void queryChanged();
    void replacementChanged();
    void caseSensitiveChanged();
    void wholeWordChanged();
    void useRegexChanged();
    void includeChanged();
    void excludeChanged();
    void scopeChanged();
    void customFolderChanged();
    // The list was replaced as a whole (emptied or set at once).
    void resultsReset();
    // `count` files were appended at `first`.
    void resultsAppended(int first, int count);
    void runningChanged();
    void summaryChanged();

private:
    struct Walk;
    struct Reader;
    struct Replacement;
    void setRunning(bool running);
    void setSummary(const QString &summary);
    void setResults(QList<FileMatches> results);
    void append(QList<FileMatches> batch);
    void finish(qint64 examined, qint64 skipped = 0, qint64 tooLarge = 0, qint64 binary = 0, LeftOut leftOut = {});
    // Everything a search's results depend on, as the fields hold it now.
    struct Settings {
        SearchQuery query;
        QString include;
        QString exclude;
        SearchScope scope = SearchScope::project;
        QStringList roots;
        friend bool operator==(const Settings &, const Settings &) = default;
    };
    Settings settingsNow() const;
    void searchOpenDocuments(const Regex &regex);
    void startWalk(const QStringList &roots, const Regex &regex);
    void replaceInDocument(EditorDocument &document, const Regex &regex, const QString &templ,
                           const std::shared_ptr<Replacement> &outcome, const std::shared_ptr<void> &hold);
    void replaceOnDisk(const Regex &regex, const QString &templ, const QStringList &paths,
                       const std::shared_ptr<Replacement> &outcome);
    void endReplacement(int changed, const QStringList &failures, const QStringList &written, quint64 replacementRun);

    Workspace &workspace_;
    Preferences &preferences_;
    QString query_;
    QString replacement_;
    bool caseSensitive_ = false;
    bool wholeWord_ = false;
    bool useRegex_ = false;
    QString include_;
    QString exclude_ = defaultExclude;
    SearchScope scope_ = SearchScope::project;
    std::optional<QString> customFolder_;
    QList<FileMatches> results_;
    bool running_ = false;
    QString summary_;

    std::optional<SearchQuery> resultsQuery_;
    // The settings of the search the results come from.
    std::optional<Settings> resultsSettings_;
    // The search whose end starts the replacement asked for meanwhile; 0: none.
    quint64 replaceAfterRun_ = 0;
    // The folders the listed results were searched in; replacing writes inside them only.
    std::optional<QStringList> resultsRoots_;
    quint64 lastRun_ = 0;
    quint64 currentRun_ = 0;
    std::shared_ptr<std::atomic<bool>> cancelled_;
    QElapsedTimer started_;
    int readers_ = 0;
};

#pragma once
// The model behind the editor's find bar: the search text, the replacement, the matching
// options, the counts, the last pattern's error and the recent searches. Its operations act
// on the workspace's active editor: they move the selection to the next or previous match
// (wrapping around with a toast), highlight matches while the user types, mark or select every
// match, and replace one match or all of them as one undoable edit.
//
// Searches run on the text as it is (an O(1) snapshot, flattened only when it is in several
// pieces) through the one regular-expression wrapper; a search range is searched as a text of
// its own, so its ends act as the text's ends for anchors and word tests. Over a long range
// the live search and replace all run on workers and land only on the text they searched; a
// long replace all's new text is written to a file as it is made (Tools/ReplacedText.h).
//
// A model: main thread only; published properties announce changes through the signals below.
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <atomic>
#include <memory>
#include <optional>
#include <utility>

#include "Platform/MainQueue.h"
#include "Platform/Regex.h"
#include "Text/TextRange.h"

class DocumentTextView;
class EditorDocument;
class PaneEditor;
class SerialQueue;
class UserDefaults;
class Workspace;

class FindController : public QObject
{
    Q_OBJECT
public:
    static constexpr int liveDelayMs = 120;
    static constexpr int maxHighlights = 20000;
    static constexpr int maxMarks = 100000;
    static constexpr int maxSelections = 10000;
    static constexpr int maxHistory = 30;
    // Longer texts are not counted after a find (the counts keep their values).
    static constexpr qint64 maxCountedLength = 5000000;
    static inline const QString historyKey = QStringLiteral("findHistory");
    // A text in pieces up to this many units is searched in a flat copy, which ICU reads
    // faster; a longer one where it lies, without a copy of its size.
    static constexpr qint64 flatCopyLimit = qint64(8) << 20;

    // The program's controller over the shared workspace and the standard defaults.
    static FindController &shared();
    FindController(Workspace &workspace, UserDefaults &store, QObject *parent = nullptr);
    // Another limit for the flat copy (tests read every text in place).
    void setFlatCopyLimit(qint64 units) { flatCopyLimit_ = units; }

    // ---- Published properties. Storing an option schedules the live search even when the
    // value stays; storing a different query schedules it; the rest schedule nothing.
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
    // Backslash escapes (\n, \t, \0...) in the texts, outside regular-expression mode.
    bool extended() const { return extended_; }
    void setExtended(bool on);
    bool inSelection() const { return inSelection_; }
    void setInSelection(bool on);
    bool wrap() const { return wrap_; }
    void setWrap(bool on);
    qint64 matchCount() const { return matchCount_; }
    // More matches lie past matchCount: the live search or mark all stopped at its limit.
    bool moreMatches() const { return moreMatches_; }
    // 1-based position of the selected match among those counted; 0 for none.
    qint64 currentMatch() const { return currentMatch_; }
    const std::optional<QString> &error() const { return error_; }
    // Newest first, stored under "findHistory".
    const QStringList &history() const { return history_; }

    // The remembered range of an in-selection search (it does not follow edits).
    const std::optional<TextRange> &searchScope() const { return searchScope_; }
    void setSearchScope(const std::optional<TextRange> &scope) { searchScope_ = scope; }

    // ---- Operations on the active editor.
    // Selects the next (or previous) match; false, with a beep, when none was selected. The live
    // search's matches of the same text answer at once; a scope of DocumentJob::backgroundUnits
    // or more is otherwise searched on a worker (the answer is then true), and its match selected
    // when it lands, only if the text and the selection did not change meanwhile.
    bool find(bool forward, bool fromStart);
    void markAll();
    void selectAll();
    // Replaces the selection when it is exactly one match, then finds the next match.
    void replace();
    // Replaces every match in the scope as one edit; the number of matches replaced. A scope
    // of DocumentJob::backgroundUnits or more is searched and rewritten on a worker while the
    // document shows "Reemplazando…": the answer is then -1, and the edit, its toast and the
    // next live search come when the work lands, only if the text did not change meanwhile.
    qint64 replaceAll();
    // Empties the search highlights of every open document.
    void clearHighlights();

    // The expression of the current texts and options; keeps `error` up to date.
    std::optional<Regex> regex();
    // \n and \r become a line feed, \t a tab, \0 a NUL, \\ one backslash; any other pair stays.
    static QString unescapeExtended(const QString &text);

    // Schedules the live search (0.12 s after the last call).
    void liveUpdate();
    DelayedCall &liveWork() { return liveWork_; }
    // The range searched in the editor.
    TextRange scope(PaneEditor &editor);
    void rememberQuery();
    void updateCount(const std::optional<TextRange> &current);

Q_SIGNALS:
    void queryChanged();
    void replacementChanged();
    void caseSensitiveChanged();
    void wholeWordChanged();
    void useRegexChanged();
    void extendedChanged();
    void inSelectionChanged();
    void wrapChanged();
    void matchCountChanged();
    void currentMatchChanged();
    void errorChanged();
    void historyChanged();

private:
    class Search;
    struct Replacement;
    // What a find selects, and whether it went round the scope's end to get there.
    struct Found {
        std::optional<TextRange> range;
        bool wrapped = false;
    };
    // What a live search's matches were found for.
    struct LiveKey {
        QString query;
        bool caseSensitive, wholeWord, useRegex, extended;
        TextRange within;
        bool operator==(const LiveKey &) const = default;
    };
    // The last live search's matches, when they are every match of their scope and none empty.
    struct LiveResult {
        QPointer<EditorDocument> document;
        qint64 version;
        LiveKey key;
        TextRanges matches;
        bool holds(TextRange range) const;
    };
    static Found locate(Search &search, TextRange within, TextRange selection, bool forward, bool fromStart, bool wrap,
                        RegexMatcher::Status *status);
    // The same answer read from every match of `within`, in order.
    static Found locateIn(const TextRanges &matches, TextRange within, TextRange selection, bool forward, bool fromStart,
                          bool wrap);
    // Selects what a find found (with its count, when the worker counted), or beeps.
    bool showFound(PaneEditor &editor, const Found &found, bool forward, RegexMatcher::Status status,
                   std::optional<std::pair<qint64, qint64>> counted = std::nullopt);
    void stopFind();
    LiveKey liveKey(TextRange within) const;
    // The live result for the document's current text and this search, if there is one.
    const LiveResult *liveResultFor(const EditorDocument &document, TextRange within) const;
    // What replace all does with what it found in `within`: the edit through `link`, the
    // toast, the scope, the live search; or the beep and message of a failure.
    qint64 applyReplacement(DocumentTextView *link, EditorDocument &document, TextRange within, const Replacement &found);
    void runLiveSearch();
    // Ends the live search running on a worker, if any: its matches are not shown.
    void stopLiveSearch();
    static SerialQueue &liveQueue();
    // The live search's matches in `document`: its highlights, the counts, and in the active
    // editor the first match at or after the selection selected.
    void showLiveResult(EditorDocument &document, TextRanges ranges, bool timedOut, bool sawEmpty, const LiveKey &key);
    void setMatchCount(qint64 count, bool more = false);
    // Ranges collected up to one past `limit`: whether the limit left some out (the last one
    // dropped).
    static bool trimToLimit(TextRanges &ranges, qsizetype limit);
    void setCurrentMatch(qint64 index);
    void setError(const std::optional<QString> &error);
    void setOption(bool &field, bool on, void (FindController::*changed)());
    // The regular expression timed out: says so and beeps.
    void reportTimeout();
    // Every match in the editor's search range, up to `limit`; none without an editor or a valid
    // expression, or after a time-out (reported).
    std::optional<TextRanges> collectInScope(PaneEditor *editor, int limit);
    void setHighlights(EditorDocument &document, const TextRanges &ranges);
    void select(PaneEditor &editor, TextRange range);

    Workspace &workspace_;
    UserDefaults &store_;
    QString query_;
    QString replacement_;
    bool caseSensitive_ = false;
    bool wholeWord_ = false;
    bool useRegex_ = false;
    bool extended_ = false;
    bool inSelection_ = false;
    bool wrap_ = true;
    qint64 matchCount_ = 0;
    bool moreMatches_ = false;
    qint64 currentMatch_ = 0;
    std::optional<QString> error_;
    QStringList history_;
    std::optional<TextRange> searchScope_;
    qint64 flatCopyLimit_ = flatCopyLimit;
    DelayedCall liveWork_;
    std::shared_ptr<std::atomic<bool>> liveStop_; // the live search on a worker, if one runs
    std::shared_ptr<std::atomic<bool>> findStop_; // the find on a worker, if one runs
    std::optional<LiveResult> live_;
};

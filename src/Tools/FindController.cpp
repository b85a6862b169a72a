/*
 * Drives find, live search, mark all, select all and replace over the workspace's active editor,
 * with the query and options held as published properties. Setters schedule a delayed live search,
 * whose complete list of matches is kept with the document, its edit version and a key, so that a
 * later find or count can answer from it without searching. Scopes shorter than
 * DocumentJob::backgroundUnits are searched by find, live search and replace all before they
 * return; longer ones go to a worker. Results from a worker are checked against the text they were
 * made from before they are applied. Matches are ranges in document positions, ordered from left
 * to right, and the binary searches below rely on that order.
 */
#include "Tools/FindController.h"

#include "Editor/DocumentJob.h"
#include "Editor/DocumentTextView.h"
#include "Editor/EditorDocument.h"
#include "Editor/PaneEditor.h"
#include "Platform/Beep.h"
#include "Platform/Localization.h"
#include "Platform/NotificationCenter.h"
#include "Platform/Published.h"
#include "Platform/SerialQueue.h"
#include "Platform/TaskEnd.h"
#include "Platform/UserDefaults.h"
#include "Text/SnapshotUText.h"
#include "Tools/ReplacedText.h"
#include "Workspace/Workspace.h"
#include "Workspace/WorkspaceFiles.h"

#include <QPointer>

#include <atomic>
#include <functional>
#include <memory>

// The text of one editor and a matcher over it. A text in one piece is searched in place; one
// of several pieces is copied flat up to `flatCopyLimit` units, and past it searched where it
// lies, through a UText over them.
class FindController::Search
{
public:
    using Status = RegexMatcher::Status;

    Search(const Regex &regex, const TextSnapshot &snapshot, qint64 flatCopyLimit)
        : snapshot_(snapshot), whole_(snapshot_.contiguous()), matcher_(regex)
    {
        // From here on whole_ tells searchIn which way to read: set, it views one run of units,
        // either the snapshot's or flat_'s; empty, the text stays in pieces and is read through a
        // UText.
        if (!whole_ && snapshot_.length() <= flatCopyLimit) {
            flat_ = snapshot_.toString();
            whole_ = flat_;
        }
    }

    qint64 length() const { return snapshot_.length(); }

    // The matches of `range`, searched as a text of its own, left to right until `visit`
    // answers false. Answers timedOut when the expression took too long.
    Status each(TextRange range, const std::function<bool(TextRange)> &visit)
    {
        // The matcher is set back to the start of the range on each call, so one Search can serve
        // several passes. A visitor must not start another pass on the same Search, since both
        // would share matcher_.
        searchIn(range);
        for (;;) {
            const Status status = matcher_.findNext();
            if (status != Status::found)
                return status;
            const RegexMatch m = matcher_.match();
            // A visitor that has had enough ends the pass with `found`; a pass that runs out of
            // matches ends with the matcher's own status, so the two can be told apart.
            if (!visit(TextRange(m.start, m.length)))
                return Status::found;
        }
    }

    // Up to `limit` matches of `range`; empty ones only when `empty`, else noted in `sawEmpty`.
    Status collect(TextRange range, qint64 limit, bool empty, TextRanges *out, bool *sawEmpty = nullptr)
    {
        // The visitor tests the limit after it appends, so without this a limit of 0 would still
        // let one match in.
        if (limit <= 0)
            return Status::none;
        return each(range, [&](TextRange m) {
            if (empty || m.length > 0)
                out->push_back(m);
            else if (sawEmpty)
                *sawEmpty = true;
            // With a limit of 3, the third match is appended, 3 < 3 fails and the pass stops. The
            // size of `out` is what is tested, so ranges already in it count towards the limit.
            return qint64(out->size()) < limit;
        });
    }

    // How many matches `range` holds, and the place of `current` among them (0: not one).
    Status count(TextRange range, std::optional<TextRange> current, qint64 *count, qint64 *position)
    {
        *count = *position = 0;
        // Takes a whole pass, as the total is needed. With matches at 0, 5 and 9 and `current` the
        // one at 5, the count is 3 and the position 2. Empty matches are counted here too.
        return each(range, [&](TextRange m) {
            ++*count;
            if (current && m == *current)
                *position = *count;
            return true;
        });
    }

    // `range`, as a text of its own, with every match replaced by `templ`: see
    // RegexMatcher::replaceAll. A long new text is written to a file as it is made.
    std::optional<TextSnapshot> replaceAll(TextRange range, const QString &templ, qint64 *count, Status *status)
    {
        searchIn(range);
        return replacedText(matcher_, templ, count, status);
    }
    // Searches end early once `stop` is set.
    void setStop(const std::atomic<bool> *stop) { matcher_.setStop(stop); }

private:
    // Both ways of reading must give matches in positions of the whole document, not of the range,
    // because callers compare them with selections and select them as they are. The UText holds
    // just the slice, so it is handed over with the slice's start.
    void searchIn(TextRange range)
    {
        if (whole_) {
            matcher_.reset(*whole_, range.location, range.end());
            return;
        }
        // The matcher reads a copy of this UText that holds the slice itself.
        const TextRange within = range.clamped(snapshot_.length());
        const SnapshotUText slice(snapshot_.slice(within));
        matcher_.reset(slice.get(), within.location);
    }

    // Must stay declared before whole_: members are initialised in declaration order, and whole_
    // is a view taken from this one.
    TextSnapshot snapshot_; // keeps the searched pieces alive
    QString flat_;
    // Points into snapshot_ or flat_ and owns nothing, so neither may change once this is set.
    std::optional<QStringView> whole_;
    RegexMatcher matcher_;
};

namespace {

QStringList storedHistory(const UserDefaults &store)
{
    // The type is looked at before the list is read. A single string passes as well and is read
    // through stringList; a number or a missing value gives an empty history.
    const QVariant value = store.object(FindController::historyKey);
    // Only a list of texts counts; anything else reads as no history.
    if (value.typeId() == QMetaType::QStringList || value.typeId() == QMetaType::QVariantList
        || value.typeId() == QMetaType::QString)
        return store.stringList(FindController::historyKey).mid(0, FindController::maxHistory);
    return {};
}

}

FindController &FindController::shared()
{
    // Made at the first call and not deleted, so no destructor of it runs while other statics are
    // being torn down at exit.
    static FindController *controller = new FindController(Workspace::shared(), UserDefaults::standard());
    return *controller;
}

FindController::FindController(Workspace &workspace, UserDefaults &store, QObject *parent)
    : QObject(parent), workspace_(workspace), store_(store), history_(storedHistory(store))
{
}

// ---- Published properties

void FindController::setQuery(const QString &query)
{
    if (!assignIfChanged(query_, query))
        return;
    Q_EMIT queryChanged();
    liveUpdate();
}

void FindController::setReplacement(const QString &replacement)
{
    if (assignIfChanged(replacement_, replacement))
        Q_EMIT replacementChanged();
}

// One path for the five switches that change what matches or where. `field` is the member itself,
// and `changed` the signal to emit for it. The live search is scheduled even when the value stays
// the same, unlike in setQuery.
void FindController::setOption(bool &field, bool on, void (FindController::*changed)())
{
    if (assignIfChanged(field, on))
        Q_EMIT(this->*changed)();
    liveUpdate();
}

void FindController::setCaseSensitive(bool on) { setOption(caseSensitive_, on, &FindController::caseSensitiveChanged); }
void FindController::setWholeWord(bool on) { setOption(wholeWord_, on, &FindController::wholeWordChanged); }
void FindController::setUseRegex(bool on) { setOption(useRegex_, on, &FindController::useRegexChanged); }
void FindController::setExtended(bool on) { setOption(extended_, on, &FindController::extendedChanged); }
void FindController::setInSelection(bool on) { setOption(inSelection_, on, &FindController::inSelectionChanged); }

// Schedules no live search: wrapping decides where a find goes on, not which matches there are.
void FindController::setWrap(bool on)
{
    if (assignIfChanged(wrap_, on))
        Q_EMIT wrapChanged();
}

void FindController::setMatchCount(qint64 count, bool more)
{
    // Both fields are stored before the one signal, so a listener reads a matching pair. The
    // second assignment stands left of `||` because on the right it would be skipped whenever the
    // count had changed.
    const bool changed = assignIfChanged(matchCount_, count);
    if (assignIfChanged(moreMatches_, more) || changed)
        Q_EMIT matchCountChanged();
}

// Meant for lists collected with a limit one higher than the one wanted. With a limit of 3, four
// ranges are cut to three and the answer is true; three ranges are left alone and the answer is
// false.
bool FindController::trimToLimit(TextRanges &ranges, qsizetype limit)
{
    if (ranges.size() <= limit)
        return false;
    ranges.resize(limit);
    return true;
}

void FindController::setCurrentMatch(qint64 index)
{
    if (assignIfChanged(currentMatch_, index))
        Q_EMIT currentMatchChanged();
}

void FindController::setError(const std::optional<QString> &error)
{
    if (assignIfChanged(error_, error))
        Q_EMIT errorChanged();
}

// ---- The expression

std::optional<Regex> FindController::regex()
{
    // An empty query is not an error: it clears any message and gives no expression, and callers
    // treat that like a query that does not compile.
    if (query_.isEmpty()) {
        setError(std::nullopt);
        return std::nullopt;
    }
    // Escapes such as \t are resolved before the text is made literal; the other way round, the
    // backslash would already have been escaped. The extended option has no effect while useRegex_
    // is on.
    QString pattern = useRegex_ ? query_ : Regex::escaped(extended_ ? unescapeExtended(query_) : query_);
    if (wholeWord_)
        pattern = Regex::wholeWord(pattern);
    auto compiled = Regex::compile(pattern, caseSensitive_, useRegex_ ? Regex::Source::expression : Regex::Source::literal);
    // Also clears the message of an earlier failure, so compiling has a visible side effect each
    // time.
    setError(compiled ? std::nullopt : std::optional<QString>(L("Expresión regular no válida")));
    return compiled;
}

QString FindController::unescapeExtended(const QString &text)
{
    QString out;
    // Enough for the result, which is never longer than the input: a known pair shrinks to one
    // character and the rest is copied.
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A backslash at the very end has nothing to pair with and stands for itself; testing this
        // first also keeps the read of the next character within the text.
        if (c != u'\\' || i + 1 == text.size()) {
            out += c;
            continue;
        }
        const QChar next = text.at(++i);
        switch (next.unicode()) {
        case u'n':
        case u'r': out += QLatin1Char('\n'); break;
        case u't': out += QLatin1Char('\t'); break;
        case u'0': out += QChar(0); break;
        case u'\\': out += QLatin1Char('\\'); break;
        default:
            // An unknown pair keeps both characters, so \q stays \q rather than losing its
            // backslash.
            out += c;
            out += next;
        }
    }
    return out;
}

// Used where the user asked for a find, mark, select or replace. The live search and updateCount
// set the same message without the sound, as they run unasked.
void FindController::reportTimeout()
{
    setError(L("La expresión regular tarda demasiado"));
    Beep::play();
}

// ---- Scope, history, counts

TextRange FindController::scope(PaneEditor &editor)
{
    const qint64 length = editor.document()->storage().length();
    if (!inSelection_)
        return TextRange(0, length);
    // The remembered scope is used again as long as it fits the text. Taking the selection anew
    // each time would shrink the scope to the match that the last find selected.
    if (searchScope_ && searchScope_->location >= 0 && searchScope_->length >= 0 && searchScope_->end() <= length)
        return *searchScope_;
    const TextRanges selected = editor.selectedRanges();
    const TextRange selection = selected.isEmpty() ? TextRange() : selected.front().clamped(length);
    // With nothing selected the scope falls back to the whole text, and that is remembered too. Of
    // several selections the first one counts.
    searchScope_ = selection.length >= 1 ? selection : TextRange(0, length);
    return *searchScope_;
}

void FindController::rememberQuery()
{
    if (query_.isEmpty())
        return;
    QStringList list = history_;
    // Removed before it is put in front, so a repeated query moves up instead of appearing twice:
    // a, b, c with the query c becomes c, a, b.
    list.removeAll(query_);
    list.prepend(query_);
    while (list.size() > maxHistory)
        list.removeLast();
    history_ = list;
    store_.set(historyKey, history_);
    Q_EMIT historyChanged();
}

// Sets the total and the place of `current` in it, from the live search's list when that list
// holds `current`, else by a full count on the calling thread.
void FindController::updateCount(const std::optional<TextRange> &current)
{
    PaneEditor *editor = workspace_.activeEditor();
    const auto compiled = editor ? regex() : std::nullopt;
    if (!compiled) {
        setMatchCount(0);
        return;
    }
    const TextRange within = scope(*editor);
    // The live search's matches count without searching again.
    if (const LiveResult *live = liveResultFor(*editor->document(), within); live && current) {
        const auto it = std::lower_bound(live->matches.begin(), live->matches.end(), current->location,
                                         [](const TextRange &r, qint64 at) { return r.location < at; });
        if (it != live->matches.end() && *it == *current) {
            setMatchCount(live->matches.size());
            // Places shown are counted from 1, as 0 means that no match is current.
            setCurrentMatch(it - live->matches.begin() + 1);
            return;
        }
    }
    const TextStorage &storage = editor->document()->storage();
    // Counting visits all matches of the scope, so for a longer document it is not done and the
    // numbers shown stay as they were.
    if (storage.length() > maxCountedLength)
        return;
    Search search(*compiled, storage.snapshot(), flatCopyLimit_);
    qint64 count = 0, position = 0;
    const auto status = search.count(within, current, &count, &position);
    if (status == Search::Status::timedOut) {
        setError(L("La expresión regular tarda demasiado"));
        return;
    }
    setMatchCount(count);
    setCurrentMatch(position);
}

// ---- Find

void FindController::select(PaneEditor &editor, TextRange range)
{
    // An editor with its own navigation is asked to reveal the range; others have it selected in
    // their text view. An editor with neither is left as it is.
    if (auto *navigation = dynamic_cast<EditorNavigation *>(&editor))
        navigation->reveal(range, true);
    else if (DocumentTextView *link = editor.textLink())
        link->setSelectedRange(range);
}

// Searches from the selection to the scope's edge, then, when `wrap` is on and nothing was found,
// the other part. In a scope of 0 to 100 with 40 to 45 selected, forward tries 45 to 100, then 0
// to 45; backward tries 0 to 40, then 40 to 100. The second part includes the selection, so a sole
// match is found again, as wrapped.
FindController::Found FindController::locate(Search &search, TextRange within, TextRange selection, bool forward,
                                             bool fromStart, bool wrap, Search::Status *status)
{
    const qint64 g = within.location, e = within.end();
    const qint64 s = selection.location, sl = selection.length;
    // An empty match equal to the empty selection is where the last find stopped: the search
    // goes on past it, so that "^" or "x*" do not find the same place forever.
    const auto isCurrent = [&](TextRange m) { return sl == 0 && m == selection; };
    Found found;
    if (forward) {
        const auto first = [&](TextRange range) {
            return search.each(range, [&](TextRange m) {
                if (isCurrent(m))
                    return true;
                found.range = m;
                return false;
            });
        };
        // Clamped into the scope, as the selection may lie outside it. In a scope of 10 to 50, a
        // selection ending at 70 gives 50: the first part is empty and the wrapped one covers the
        // whole scope.
        const qint64 start = fromStart ? g : std::max(g, std::min(s + sl, e));
        *status = first(TextRange::fromBounds(start, e));
        if (!found.range && *status != Search::Status::timedOut && wrap) {
            *status = first(TextRange::fromBounds(g, start));
            found.wrapped = found.range.has_value();
        }
    } else {
        // The matcher runs from left to right only, so going backward means visiting each match
        // and keeping the last one seen.
        const auto last = [&](TextRange range) {
            return search.each(range, [&](TextRange m) {
                if (!isCurrent(m))
                    found.range = m;
                return true;
            });
        };
        const qint64 end = std::max(g, std::min(s, e));
        *status = last(TextRange::fromBounds(g, end));
        if (!found.range && *status != Search::Status::timedOut && wrap) {
            *status = last(TextRange::fromBounds(end, e));
            found.wrapped = found.range.has_value();
        }
    }
    return found;
}

// Does what locate does, but by binary search in a list already found. The list must be in order
// and hold no empty match, which is why no check for the current empty match is needed.
FindController::Found FindController::locateIn(const TextRanges &matches, TextRange within, TextRange selection,
                                               bool forward, bool fromStart, bool wrap)
{
    Found found;
    if (matches.isEmpty())
        return found;
    const auto byStart = [](const TextRange &r, qint64 at) { return r.location < at; };
    if (forward) {
        const qint64 start = fromStart ? within.location : std::clamp(selection.end(), within.location, within.end());
        // With matches at 3 to 5, 10 to 12 and 20 to 22, a selection of 10 to 12 starts at 12 and
        // finds 20; a selection of 20 to 22 starts at 22, finds none and wraps to 3.
        const auto it = std::lower_bound(matches.begin(), matches.end(), start, byStart);
        if (it != matches.end())
            found.range = *it;
        else if (wrap)
            found = {matches.front(), true};
    } else {
        const qint64 end = std::clamp(selection.location, within.location, within.end());
        // The last match that ends at or before the selection's start.
        auto it = std::lower_bound(matches.begin(), matches.end(), end, byStart);
        // A match may start before `end` and still run past it. With matches at 3 to 5 and 10 to
        // 12 and `end` at 11, the second is stepped over and the first is the answer.
        while (it != matches.begin() && std::prev(it)->end() > end)
            --it;
        if (it != matches.begin())
            found.range = *std::prev(it);
        else if (wrap)
            found = {matches.back(), true};
    }
    return found;
}

// Answers true when a match was selected or when a worker search was started, so for a long scope
// true does not yet mean that anything was found.
bool FindController::find(bool forward, bool fromStart)
{
    PaneEditor *editor = workspace_.activeEditor();
    const auto compiled = editor ? regex() : std::nullopt;
    if (!compiled) {
        Beep::play();
        return false;
    }
    rememberQuery();
    // An earlier search still on the worker would otherwise move the selection after this one had
    // answered.
    stopFind();
    EditorDocument &document = *editor->document();
    const TextRange within = scope(*editor);
    const TextRanges selected = editor->selectedRanges();
    const TextRange selection = selected.isEmpty() ? TextRange() : selected.front();

    // What the live search found in this very text answers at once.
    if (const LiveResult *live = liveResultFor(document, within); live && (selection.length == 0 || live->holds(selection)))
        return showFound(*editor, locateIn(live->matches, within, selection, forward, fromStart, wrap_), forward,
                         Search::Status::found);
    if (within.length < DocumentJob::backgroundUnits) {
        Search search(*compiled, document.storage().snapshot(), flatCopyLimit_);
        Search::Status status = Search::Status::none;
        const Found found = locate(search, within, selection, forward, fromStart, wrap_, &status);
        return showFound(*editor, found, forward, status);
    }
    // A long text is searched on a worker, and counted there too; what it found is selected only
    // if the text, the editor and its selection are still the ones searched.
    auto stop = std::make_shared<std::atomic<bool>>(false);
    // The worker and its landing hold their own references to the flag, so it outlives findStop_
    // when stopFind lets go of it.
    findStop_ = stop;
    // The text and its search go before what was found is handed back (Platform/TaskEnd.h).
    liveQueue().async(TaskEnd::handingBack([self = QPointer<FindController>(this), target = QPointer<EditorDocument>(&document),
                                            text = document.storage().snapshot(), regex = *compiled, within, selected, selection,
                                            forward, fromStart, wrap = wrap_, limit = flatCopyLimit_,
                                            version = document.editVersion(), stop]() -> TaskEnd::Landing {
        // Works on the captured snapshot and copies of the options alone. The controller is
        // reached through `self` in the landing, once the checks there have passed.
        Search search(regex, text, limit);
        search.setStop(stop.get());
        Search::Status status = Search::Status::none;
        const Found found = locate(search, within, selection, forward, fromStart, wrap, &status);
        std::optional<std::pair<qint64, qint64>> counted; // count, position
        // Counted here to spare the landing a second pass over a long text, within the same length
        // limit as updateCount.
        if (found.range && status != Search::Status::timedOut && text.length() <= maxCountedLength) {
            qint64 count = 0, position = 0;
            if (search.count(within, found.range, &count, &position) != Search::Status::timedOut)
                counted = {count, position};
        }
        return [self, target, version, stop, selected, found, forward, status, counted] {
            if (!self || !target || stop->load() || target->editVersion() != version)
                return;
            // Comes after the test of `stop`: a landing that was stopped must leave findStop_
            // alone, since it may by then belong to a newer search.
            self->findStop_.reset();
            PaneEditor *editor = self->workspace_.activeEditor();
            if (!editor || editor->document() != target || editor->selectedRanges() != selected)
                return;
            self->showFound(*editor, found, forward, status, counted);
        };
    }));
    return true;
}

bool FindController::showFound(PaneEditor &editor, const Found &found, bool forward, Search::Status status,
                               std::optional<std::pair<qint64, qint64>> counted)
{
    // Tested before the range, because a backward search that ran out of time may already have
    // kept a match that is not the last one.
    if (status == Search::Status::timedOut) {
        reportTimeout();
        return false;
    }
    if (!found.range) {
        Beep::play();
        return false;
    }
    if (found.wrapped)
        workspace_.showToast(forward ? L("Búsqueda reiniciada desde el principio") : L("Búsqueda reiniciada desde el final"));
    select(editor, *found.range);
    // Numbers brought by the worker are shown as they are; without them updateCount works them out
    // for the match just selected.
    if (counted) {
        setMatchCount(counted->first);
        setCurrentMatch(counted->second);
    } else {
        updateCount(found.range);
    }
    return true;
}

void FindController::stopFind()
{
    if (findStop_)
        findStop_->store(true);
    findStop_.reset();
}

// The kept matches hold for one document at one edit version under one key, so an edit, another
// option or another scope makes this answer null. The pointer leads into live_ and is good until
// live_ is next set or reset.
const FindController::LiveResult *FindController::liveResultFor(const EditorDocument &document, TextRange within) const
{
    if (!live_ || live_->document != &document || live_->version != document.editVersion()
        || !(live_->key == liveKey(within)))
        return nullptr;
    return &*live_;
}

// A find from a selection that is not itself a match must search afresh. For "aa" in "aaaa" the
// list holds 0 to 2 and 2 to 4, but with the first letter selected a search from 1 finds 1 to 3.
bool FindController::LiveResult::holds(TextRange range) const
{
    const auto it = std::lower_bound(matches.begin(), matches.end(), range.location,
                                     [](const TextRange &r, qint64 at) { return r.location < at; });
    return it != matches.end() && *it == range;
}

FindController::LiveKey FindController::liveKey(TextRange within) const
{
    // Holds everything that decides which matches there are; wrap_ is left out because it does
    // not. A new option that affects matching belongs here too, or find would answer from outdated
    // matches.
    return {query_, caseSensitive_, wholeWord_, useRegex_, extended_, within};
}

// ---- Highlights

void FindController::setHighlights(EditorDocument &document, const TextRanges &ranges)
{
    // Stored before the notification goes out, so whoever redraws on it reads the new ranges.
    document.setSearchHighlights(ranges);
    NotificationCenter::shared().post(Notifications::editorDecorationsChanged, &document);
}

void FindController::liveUpdate()
{
    // Query, options and editor are read when the delayed call runs, not now, so it searches for
    // what is set by then.
    liveWork_.schedule(liveDelayMs, [this] { runLiveSearch(); });
}

void FindController::runLiveSearch()
{
    // Done before the tests below, so that a search under way is also stopped when the find bar is
    // hidden or no editor is left.
    stopLiveSearch();
    PaneEditor *editor = workspace_.activeEditor();
    if (!workspace_.findVisible() || !editor)
        return;
    EditorDocument &document = *editor->document();
    const auto compiled = query_.isEmpty() ? std::nullopt : regex();
    if (!compiled) {
        setHighlights(document, {});
        setMatchCount(0);
        setCurrentMatch(0);
        return;
    }
    const TextRange within = scope(*editor);
    const LiveKey key = liveKey(within);
    if (within.length < DocumentJob::backgroundUnits) {
        Search search(*compiled, document.storage().snapshot(), flatCopyLimit_);
        TextRanges ranges;
        bool sawEmpty = false;
        // One past the limit tells whether it left matches out.
        const bool timedOut = search.collect(within, maxHighlights + 1, false, &ranges, &sawEmpty) == Search::Status::timedOut;
        showLiveResult(document, std::move(ranges), timedOut, sawEmpty, key);
        return;
    }
    // A long text is searched on a worker; its matches are shown only if neither the text nor
    // the search changed meanwhile (a newer search stops this one).
    auto stop = std::make_shared<std::atomic<bool>>(false);
    liveStop_ = stop;
    liveQueue().async(TaskEnd::handingBack([self = QPointer<FindController>(this), target = QPointer<EditorDocument>(&document),
                                            text = document.storage().snapshot(), regex = *compiled, within,
                                            limit = flatCopyLimit_, version = document.editVersion(), stop,
                                            key]() -> TaskEnd::Landing {
        Search search(regex, text, limit);
        search.setStop(stop.get());
        TextRanges ranges;
        bool sawEmpty = false;
        const bool timedOut = search.collect(within, maxHighlights + 1, false, &ranges, &sawEmpty) == Search::Status::timedOut;
        // `mutable` lets the ranges be moved out of the closure; in a const one the move would
        // silently copy them.
        return [self, target, version, stop, ranges = std::move(ranges), timedOut, sawEmpty, key]() mutable {
            if (!self || !target || stop->load() || target->editVersion() != version || !self->workspace_.findVisible())
                return;
            // As in find, the flag is dropped only by a landing that was not stopped, so a newer
            // search keeps its own.
            self->liveStop_.reset();
            self->showLiveResult(*target, std::move(ranges), timedOut, sawEmpty, key);
        };
    }));
}

void FindController::stopLiveSearch()
{
    if (liveStop_)
        liveStop_->store(true);
    liveStop_.reset();
}

// Live searches and long finds share this one serial queue, so a job waits for those before it.
// That is why a search no longer wanted is told to stop rather than just ignored.
SerialQueue &FindController::liveQueue()
{
    static SerialQueue queue(QStringLiteral("zudezar.find"));
    return queue;
}

void FindController::showLiveResult(EditorDocument &document, TextRanges ranges, bool timedOut, bool sawEmpty,
                                    const LiveKey &key)
{
    if (timedOut) {
        setError(L("La expresión regular tarda demasiado"));
        // Matches found before the time ran out are dropped, as a partial list would pass for the
        // full result.
        ranges.clear();
    }
    // The cut list is shown but not kept for find, which would miss the matches left out. A list
    // that skipped empty matches is not kept either, since a search by locate can stop at those.
    const bool more = trimToLimit(ranges, maxHighlights);
    // Every match, none empty: a find in this text can take its answer from them.
    if (!timedOut && !more && !sawEmpty)
        live_ = LiveResult{&document, document.editVersion(), key, ranges};
    else
        live_.reset();
    setHighlights(document, ranges);
    setMatchCount(ranges.size(), more);
    PaneEditor *editor = workspace_.activeEditor();
    // The highlights belong to the searched document, but selecting makes sense only while it is
    // the one in the active editor.
    if (ranges.isEmpty() || !editor || editor->document() != &document) {
        setCurrentMatch(0);
        return;
    }
    // The first match at or after the selection, so typing on keeps the place.
    const TextRanges selected = editor->selectedRanges();
    const qint64 from = selected.isEmpty() ? 0 : selected.front().location;
    const auto it = std::lower_bound(ranges.begin(), ranges.end(), from,
                                     [](const TextRange &r, qint64 at) { return r.location < at; });
    // With matches at 5, 20 and 40, a selection at 12 gives index 1, shown as match 2; a selection
    // at 50 is past them all and goes back to the first.
    const qsizetype chosen = it == ranges.end() ? 0 : it - ranges.begin();
    select(*editor, ranges.at(chosen));
    setCurrentMatch(chosen + 1);
}

// Answers none for a missing editor, for no usable expression and after a time-out, so callers may
// use `editor` once they have a list. An empty list means that nothing matched. Empty matches are
// left out, and the search runs on the calling thread whatever the length.
std::optional<TextRanges> FindController::collectInScope(PaneEditor *editor, int limit)
{
    const auto compiled = editor ? regex() : std::nullopt;
    if (!compiled)
        return std::nullopt;
    Search search(*compiled, editor->document()->storage().snapshot(), flatCopyLimit_);
    TextRanges ranges;
    if (search.collect(scope(*editor), limit, false, &ranges) == Search::Status::timedOut) {
        reportTimeout();
        return std::nullopt;
    }
    return ranges;
}

void FindController::markAll()
{
    PaneEditor *editor = workspace_.activeEditor();
    // Asks for one more than is marked, so that trimToLimit can tell whether some were left out.
    auto found = collectInScope(editor, maxMarks + 1);
    if (!found)
        return;
    TextRanges &ranges = *found;
    const bool more = trimToLimit(ranges, maxMarks);
    setHighlights(*editor->document(), ranges);
    setMatchCount(ranges.size(), more);
}

void FindController::selectAll()
{
    PaneEditor *editor = workspace_.activeEditor();
    const auto found = collectInScope(editor, maxSelections);
    if (!found)
        return;
    const TextRanges &ranges = *found;
    DocumentTextView *link = editor->textLink();
    // Checked before the selection is touched: an empty list would leave the view with no range to
    // select.
    if (ranges.isEmpty() || !link) {
        Beep::play();
        return;
    }
    link->setSelectedRanges(ranges);
    editor->focusTextView();
    editor->document()->setLastTextView(link);
}

void FindController::clearHighlights()
{
    // Stopped first, or a search still on the worker could land afterwards and put its highlights
    // back.
    stopLiveSearch();
    live_.reset();
    for (const auto &document : workspace_.documents())
        if (!document->searchHighlights().isEmpty())
            setHighlights(*document, {});
}

// ---- Replace

namespace {

// Runs the change protocol of the document's text view around `edit`: one named undo step. The
// view is asked with `asked` (the new text when it is one string). False when the view refused
// (it beeps itself) or there is none.
bool changeWith(DocumentTextView *link, EditorDocument &document, TextRange range, const QString &asked,
                const QString &actionName, const std::function<void()> &edit)
{
    // The view must show this very document's storage; otherwise it would be asked about, and told
    // of, a change made to another text.
    if (!link || link->textStorage() != &document.storage()) {
        Beep::play();
        return false;
    }
    // The edit must lie between this question and didChangeText. After a refusal nothing may be
    // written, and didChangeText is not called.
    if (!link->shouldChangeText(range, asked))
        return false;
    edit();
    link->didChangeText();
    document.undoManager().setActionName(actionName);
    return true;
}

bool change(DocumentTextView *link, EditorDocument &document, TextRange range, const QString &text, const QString &actionName)
{
    return changeWith(link, document, range, text, actionName, [&] { document.storage().replace(range, text); });
}

// A text made in pieces (a long one lies in its file) lands as it lies; pieces are not joined to
// ask the view.
bool change(DocumentTextView *link, EditorDocument &document, TextRange range, const TextSnapshot &text, const QString &actionName)
{
    return changeWith(link, document, range, text.sharedString(TextRange(0, text.length())).value_or(QString()), actionName,
                      [&] { document.storage().replace(range, text); });
}

}

// What replace all found in its scope.
struct FindController::Replacement {
    std::optional<TextSnapshot> text; // none after a time-out or for a template naming no group
    qint64 count = 0;
    RegexMatcher::Status status = RegexMatcher::Status::none;
    std::shared_ptr<LineIndex> lines; // of `text`, when a worker made it the whole new text
};

// Replaces the selection when it is exactly one match, then moves to the next match. When the
// selection is empty, does not match or may not be changed, it just moves on, so the first press
// finds and the next one replaces.
void FindController::replace()
{
    PaneEditor *editor = workspace_.activeEditor();
    const auto compiled = editor ? regex() : std::nullopt;
    if (!compiled)
        return;
    const TextRanges selected = editor->selectedRanges();
    const TextRange selection = selected.isEmpty() ? TextRange() : selected.front();
    if (selection.length > 0) {
        // The expression must match the whole selection, anchored at its start and limited
        // to it, taking its first successful way of matching (as a find would select).
        const QString text = editor->document()->storage().text(selection);
        RegexMatcher matcher(*compiled);
        matcher.reset(text);
        const auto status = matcher.lookingAt();
        if (status == RegexMatcher::Status::timedOut) {
            reportTimeout();
            return;
        }
        // The length test turns down a match of just the beginning: for a|ab with "ab" selected,
        // the first alternative takes one unit of two, so nothing is replaced.
        if (status == RegexMatcher::Status::found && matcher.match().length == text.size()) {
            std::optional<QString> replacement = useRegex_ ? matcher.expandAtStart(replacement_)
                                                           : (extended_ ? unescapeExtended(replacement_) : replacement_);
            if (!replacement)
                Beep::play(); // a template that names no group of the expression
            else if (change(editor->textLink(), *editor->document(), selection, *replacement, L("Reemplazar")))
                editor->textLink()->setSelectedRange(TextRange(selection.location + replacement->size(), 0));
        }
    }
    // After a replacement the caret stands behind the new text, so the search does not enter it:
    // "a" at 10 replaced by "aa" puts the caret at 12 and the search goes on from there.
    find(true, false);
}

// Gives the number of replacements, 0 when nothing was replaced or started, and -1 when a worker
// has taken the job and the number is not known yet.
qint64 FindController::replaceAll()
{
    PaneEditor *editor = workspace_.activeEditor();
    const auto compiled = editor ? regex() : std::nullopt;
    if (!compiled)
        return 0;
    EditorDocument &document = *editor->document();
    const TextRange within = scope(*editor);
    // A plain replacement is escaped so that signs with a meaning in templates, as in $1, land as
    // typed.
    const QString templ = useRegex_ ? replacement_ : Regex::escapedTemplate(extended_ ? unescapeExtended(replacement_) : replacement_);
    const auto replaceIn = [regex = *compiled, within, templ, limit = flatCopyLimit_](const TextSnapshot &text,
                                                                                      const std::atomic<bool> *stop) {
        // Everything used here is captured by value, because the same closure runs at once for a
        // short scope, with no stop flag, and on the worker for a long one.
        Search search(regex, text, limit);
        search.setStop(stop);
        Replacement found;
        found.text = search.replaceAll(within, templ, &found.count, &found.status);
        return found;
    };
    if (within.length < DocumentJob::backgroundUnits)
        return applyReplacement(editor->textLink(), document, within, replaceIn(document.storage().snapshot(), nullptr));

    // A long text is searched and rewritten on a worker; the result replaces the scope only if
    // the text is still the one searched.
    const QPointer<FindController> self(this);
    const QPointer<DocumentTextView> link(editor->textLink());
    const QPointer<EditorDocument> target(&document);
    DocumentJob::Job job;
    job.status = L("Reemplazando…");
    job.work = [replaceIn, self, link, target, within](const TextSnapshot &text, const DocumentJob::Stop &stop) -> DocumentJob::Landing {
        Replacement found = replaceIn(text, stop.flag());
        // The line index describes the replacement text, so it fits the document only when the
        // scope is all of it. It is made on the worker to keep that work out of the landing.
        if (found.text && found.count > 0 && within == TextRange(0, text.length()) && !stop.requested())
            found.lines = EditorDocument::linesOf(*found.text);
        return [self, link, target, within, found] {
            // The controller, view and document may each be gone by now, which turns their
            // pointers null. A missing view is let through, as changeWith turns it down with a
            // beep.
            if (self && target)
                self->applyReplacement(link, *target, within, found);
        };
    };
    job.textChanged = [self] {
        if (self)
            self->workspace_.showToast(L("No se reemplazó nada: el documento cambió mientras se buscaba."));
    };
    job.wholeText = within == TextRange(0, document.storage().length());
    return DocumentJob::start(document, std::move(job)) ? -1 : 0;
}

qint64 FindController::applyReplacement(DocumentTextView *link, EditorDocument &document, TextRange within, const Replacement &found)
{
    // Must come first: after a time-out the text is missing as well, and the next test would take
    // that for a faulty template and show no message.
    if (found.status == RegexMatcher::Status::timedOut) {
        reportTimeout();
        return 0;
    }
    if (!found.text) {
        Beep::play(); // a template that names no group of the expression
        return 0;
    }
    const qint64 count = found.count;
    if (count == 0) {
        Beep::play();
        workspace_.showToast(L("Sin coincidencias"));
        return 0;
    }
    // A read-only document refuses: nothing changed, so nothing is reported as replaced.
    // A string made lands as before; a text in its file lands as it lies, its lines offered as
    // that text.
    bool changed = false;
    // found.lines is null for a short scope or for part of a document. `changed` is set inside the
    // callback, as the edit itself takes place there.
    if (const std::optional<QString> made = found.text->sharedString(TextRange(0, found.text->length())))
        document.editWithLines(*made, found.lines, [&] { changed = change(link, document, within, *made, L("Reemplazar todo")); });
    else
        document.editWithLines(*found.text, found.lines, [&] { changed = change(link, document, within, *found.text, L("Reemplazar todo")); });
    if (!changed)
        return 0;
    // The scope follows the new length, so another run covers the same passage: a scope of 100 to
    // 200 whose new text has 130 units becomes 100 to 230.
    if (inSelection_)
        searchScope_ = TextRange(within.location, found.text->length());
    workspace_.showToast(QString::number(count) + QStringLiteral(" reemplazo") + (count == 1 ? QString() : QStringLiteral("s")));
    // The kept matches and highlights describe the text before the change, so they are searched
    // for again.
    liveUpdate();
    return count;
}

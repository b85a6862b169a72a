#include "Editor/EditorView.h"

#include <QApplication>
#include <QFrame>
#include <QResizeEvent>
#include <QScopeGuard>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <cmath>

#include "Editor/CodeLayoutManager.h"
#include "Editor/CodeTextView.h"
#include "Editor/CompletionController.h"
#include "Editor/EditorDocument.h"
#include "Editor/FoldAllJob.h"
#include "Editor/GutterView.h"
#include "Editor/MinimapView.h"
#include "Editor/TextViewLink.h"
#include "Platform/Beep.h"
#include "Platform/LargeBlocks.h"
#include "Platform/MainQueue.h"
#include "Settings/Preferences.h"

namespace {

// The fewest units a line is read across, however narrow the screen.
constexpr qint64 leastAcross = 512;

bool isWordUnit(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') || u == u'_' || u > 127;
}

} // namespace

EditorView::EditorView(const std::shared_ptr<EditorDocument> &document, const QUuid &paneID, EditorViewHooks hooks,
                       QWidget *parent)
    : QWidget(parent),
      document_(document),
      paneID_(paneID),
      hooks_(std::move(hooks)),
      layoutManager_(std::make_unique<CodeLayoutManager>(document.get())),
      observerID_(QUuid::createUuid())
{
    resize(600, 400);
    textView_ = new CodeTextView(*document_, this);
    textView_->setFrameShape(QFrame::NoFrame);
    textView_->setEditorView(this);
    textView_->configure();
    textView_->setAcceptDrops(true);
    textView_->viewport()->setAcceptDrops(true);
    setFocusProxy(textView_); // focusing the editor focuses its text
    QPointer<EditorDocument> doc(document_.get());
    textView_->changeGate = [doc](const TextRanges &, const QStringList &) { return doc && !doc->readOnly(); };
    textView_->escapeInEditor = [this] {
        if (hooks_.escapeInEditor)
            hooks_.escapeInEditor();
    };
    textView_->showMessage = [this](const QString &message) {
        if (hooks_.showMessage)
            hooks_.showMessage(message);
    };
    gutter_ = new GutterView(this);
    minimap_ = new MinimapView(this, this);
    // A document already folded in another pane shows its folds here too.
    textView_->setHiddenText(layoutManager_->hiddenText());
    applyPreferences();

    QPointer<EditorView> self(this);
    document_->highlighter().addObserver(observerID_, [self] {
        if (!self)
            return;
        // The refresh sees the new version and colours again what it changed.
        self->scheduleRefresh();
        self->minimap_->update();
        self->gutter_->update();
    });
    document_->addFoldsWillChangeObserver(observerID_, [self] {
        if (self && !self->tornDown_)
            self->textView_->holdCaretPlace();
    });
    document_->addEditObserver(observerID_, [self](TextRange, qint64) {
        if (!self)
            return;
        self->gutter_->updateThickness();
        self->gutter_->update();
        self->minimap_->update();
    });
    connections_.push_back(connect(textView_, &BaseTextView::viewportChanged, this, [this] {
        scheduleRefresh();
        placeGutter();
        minimap_->update();
        gutter_->update();
    }));
    NotificationCenter &center = NotificationCenter::shared();
    tokens_.push_back(center.observe(Notifications::preferencesChanged, [self](const Notification &) {
        if (self)
            self->applyPreferences();
    }));
    tokens_.push_back(center.observe(Notifications::editorFoldsChanged, document_.get(), [self](const Notification &) {
        if (self)
            self->foldsDidChange();
    }));
    tokens_.push_back(center.observe(Notifications::editorDecorationsChanged, document_.get(), [self](const Notification &) {
        if (self)
            self->refreshDecorations();
    }));
    // Display changes are watched once the view is in a window (showEvent).
    document_->onFoldsChanged = [doc] {
        if (doc)
            NotificationCenter::shared().post(Notifications::editorFoldsChanged, doc.data());
    };

    // The text view's delegate.
    connections_.push_back(connect(textView_, &BaseTextView::selectionChanged, this, [this] {
        document_->setLastTextView(textLink());
        scheduleRefresh();
        gutter_->update();
        if (hooks_.selectionDidChange)
            hooks_.selectionDidChange(*this);
    }));
    connections_.push_back(connect(textView_, &CodeTextView::columnCounted, this, [this] {
        if (hooks_.selectionDidChange)
            hooks_.selectionDidChange(*this);
    }));
    connections_.push_back(connect(textView_, &BaseTextView::textDidChange, this, [this] {
        if (hooks_.documentDidEdit)
            hooks_.documentDidEdit(*document_);
    }));
    connections_.push_back(connect(document_.get(), &EditorDocument::baseAttributesChanged, this,
                                   [this] { textView_->applyTheme(Preferences::shared().theme()); }));
    connections_.push_back(connect(gutter_, &GutterView::thicknessChanged, this, [this] { placeGutter(); }));
    // Marks arrive from a worker long after the last paint: nothing else would redraw them.
    connections_.push_back(connect(document_.get(), &EditorDocument::gitChangesChanged, gutter_, [this] { gutter_->update(); }));

    appliedVersion_ = -1;
    scheduleRefresh();
    minimap_->update();
    gutter_->update();
}

EditorView::~EditorView()
{
    tearDown();
    // The text view goes before the document it shows can.
    delete minimap_;
    delete textView_;
}

// ---------------------------------------------------------------------------------------------
// PaneEditor

DocumentTextView *EditorView::textLink() { return TextViewLink::of(textView_); }

TextRanges EditorView::selectedRanges() const { return textView_->selectedRanges(); }

qint64 EditorView::visualColumn(qint64 offset, qint64 lineStart) const { return textView_->visualColumn(offset, lineStart); }

void EditorView::focusTextView()
{
    if (parentWidget())
        textView_->setFocus(Qt::OtherFocusReason);
}

void EditorView::textViewDidFocus()
{
    if (tornDown_)
        return;
    document_->setLastTextView(textLink());
    if (hooks_.editorDidFocus)
        hooks_.editorDidFocus(*this);
}

void EditorView::openFiles(const QStringList &paths)
{
    if (paths.isEmpty() || !hooks_.openFiles)
        return;
    // The hook is copied: it runs even if this view is closed meanwhile.
    MainQueue::async([open = hooks_.openFiles, paths] { open(paths); });
}

void EditorView::tearDown()
{
    if (tornDown_)
        return;
    tornDown_ = true;
    foldAllJob_.reset();
    tokens_.clear();
    document_->highlighter().removeObserver(observerID_);
    document_->removeEditObserver(observerID_);
    document_->removeFoldsWillChangeObserver(observerID_);
    if (textView_->isCompletionShown())
        textView_->completion().dismiss();
    for (const QMetaObject::Connection &c : connections_)
        disconnect(c);
    connections_.clear();
    disconnect(screenConnection_);
    disconnect(dpiConnection_);
    hooks_ = {};
    textView_->escapeInEditor = nullptr;
    textView_->showMessage = nullptr;
}

void EditorView::dispose()
{
    // Hiding the widget that holds the keyboard would hand it to the next one in the window's
    // chain, another pane's editor, and make that pane the active one; the workspace gives the
    // keyboard to its active editor on the next turn.
    if (QWidget *focus = QApplication::focusWidget(); focus && isAncestorOf(focus))
        focus->clearFocus();
    hide();
    setParent(nullptr);
    deleteLater();
}

// ---------------------------------------------------------------------------------------------
// Navigation and bookmarks

void EditorView::goToLine(qint64 line, qint64 column)
{
    const LineIndex &lines = document_->lines();
    const qint64 target = lines.count() > 0 ? std::clamp<qint64>(line, 0, lines.count() - 1) : 0;
    const TextRange range = lines.range(target, document_->storage().length());
    reveal(TextRange(range.location + std::clamp<qint64>(column, 0, range.length), 0), true);
    focusTextView();
    document_->setLastTextView(textLink());
}

qint64 EditorView::firstVisibleLine() const { return textView_->firstVisibleLine(); }

void EditorView::scrollToLine(qint64 line) { textView_->scrollToLine(line); }

void EditorView::reveal(TextRange range, bool select)
{
    const qint64 length = document_->storage().length();
    const qint64 at = std::clamp<qint64>(range.location, 0, length);
    unfoldIfNeeded(at);
    const qint64 count = std::clamp<qint64>(range.length, 0, length - at);
    if (select)
        textView_->setSelectedRange(TextRange(at, count));
    const QRectF row = rectFor(at);
    const int height = textView_->viewport()->height();
    if (row.top() < 0 || row.bottom() > height) {
        // Off screen: the line comes a third of the way down.
        textView_->scrollToOffset(at);
        textView_->scrollByRows(-qint64((height / 3.0 - textView_->lineHeight() / 2) / textView_->lineHeight()));
    }
    textView_->scrollRangeToVisible(TextRange(at, count));
}

void EditorView::toggleBookmark(std::optional<qint64> line)
{
    const qint64 l = line.value_or(document_->lines().line(textView_->selectedRange().location));
    QSet<qint64> marks = document_->bookmarks();
    if (!marks.remove(l))
        marks.insert(l);
    document_->setBookmarks(marks);
    gutter_->update();
}

void EditorView::nextBookmark(bool forward)
{
    if (document_->bookmarks().isEmpty()) {
        Beep::play();
        return;
    }
    QList<qint64> marks(document_->bookmarks().begin(), document_->bookmarks().end());
    std::sort(marks.begin(), marks.end());
    const qint64 caret = document_->lines().line(textView_->selectedRange().location);
    qint64 target;
    if (forward) {
        const auto it = std::upper_bound(marks.begin(), marks.end(), caret);
        target = it != marks.end() ? *it : marks.front();
    } else {
        const auto it = std::lower_bound(marks.begin(), marks.end(), caret);
        target = it != marks.begin() ? *std::prev(it) : marks.back();
    }
    goToLine(target, 0);
}

void EditorView::selectLines(qint64 from, qint64 to)
{
    const LineIndex &lines = document_->lines();
    const qint64 length = document_->storage().length();
    const qint64 count = lines.count();
    const qint64 low = std::min(from, to), high = std::max(from, to);
    const qint64 start = count > 0 ? lines.start(std::clamp<qint64>(low, 0, count - 1)) : 0;
    const qint64 end = high + 1 >= 0 && high + 1 < count ? lines.start(high + 1) : length;
    textView_->setSelectedRange(TextRange::fromBounds(start, std::max(start, end)));
    textView_->setFocus(Qt::OtherFocusReason);
}

QRectF EditorView::rectFor(qint64 location) const
{
    const qint64 length = document_->storage().length();
    if (length == 0)
        return QRectF(0, 0, 1, 16);
    return textView_->rowRect(std::clamp<qint64>(location, 0, length - 1));
}

TextRanges EditorView::visibleCharRanges(qreal margin) const
{
    const auto vis = textView_->visibleLines();
    if (vis.empty())
        return {};
    const LineIndex &lines = document_->lines();
    const qint64 length = document_->storage().length();
    const qint64 extra = qint64(std::ceil(textView_->viewport()->height() * margin / textView_->lineHeight()));
    const qint64 firstIndex = std::max<qint64>(0, textView_->visibleIndexOf(vis.front().line) - extra);
    const qint64 lastIndex = textView_->visibleIndexOf(vis.back().line) + extra;
    // Along a line, the ranges reach as many screen widths around what is shown as they reach
    // screen heights above and below it: what a refresh reads grows with the screen, never with
    // the length of the lines on it.
    qint64 across = std::max<qint64>(
        leastAcross, qint64(std::ceil(textView_->viewport()->width() / std::max<qreal>(1, textView_->fontMetrics().averageCharWidth()))));
    for (const auto &piece : vis)
        across = std::max(across, piece.length);
    const qint64 reach = qint64(std::ceil(across * margin)) + 1;
    TextRanges out;
    const auto add = [&](qint64 start, qint64 end) {
        start = std::clamp<qint64>(start, 0, length);
        end = std::clamp<qint64>(end, start, length);
        if (!out.isEmpty() && out.back().end() >= start)
            out.back() = TextRange::fromBounds(out.back().location, std::max(out.back().end(), end));
        else if (end > start || out.isEmpty())
            out.append(TextRange::fromBounds(start, end));
    };
    size_t v = 0;
    qint64 previous = -1;
    for (qint64 index = firstIndex; index <= lastIndex; ++index) {
        const qint64 line = textView_->lineAtVisibleIndex(index);
        if (line <= previous)
            break; // past the last line
        previous = line;
        const qint64 start = lines.start(line);
        // With its line feed, so that ranges of lines one after another meet.
        const qint64 end = line + 1 < lines.count() ? lines.start(line + 1) : length;
        while (v < vis.size() && vis[v].line < line)
            ++v;
        if (v == vis.size() || vis[v].line != line) {
            add(start, std::min(end, start + across + reach));
            continue;
        }
        for (; v < vis.size() && vis[v].line == line; ++v)
            add(std::max(start, vis[v].start - reach), std::min(end, vis[v].start + vis[v].length + 1 + reach));
    }
    return out;
}

// ---------------------------------------------------------------------------------------------
// Folding

namespace {

// The hidden lines a view has just taken from "Plegar todo" on a worker, on offer to the other
// views of its document while the change is announced: they copy them rather than work them
// out again from millions of folds on the main thread.
struct OfferedHidden {
    const EditorDocument *document = nullptr;
    quint64 version = 0;
    const HiddenText *hidden = nullptr;
};
OfferedHidden offeredHidden;

} // namespace

void EditorView::postFoldsChanged()
{
    NotificationCenter::shared().post(Notifications::editorFoldsChanged, document_.get());
}

void EditorView::setFolded(std::vector<FoldRegion> folded)
{
    document_->setFolded(std::move(folded));
    postFoldsChanged();
}

std::vector<FoldRegion> EditorView::regionsToFold(const std::vector<FoldRegion> &regions, std::optional<int> level)
{
    return FoldAllJob::regionsToFold(regions, level);
}

void EditorView::foldCurrent()
{
    document_->settleFolds();
    const qint64 caret = textView_->selectedRange().location;
    const qint64 length = document_->storage().length();
    std::optional<FoldRegion> best;
    for (const FoldRegion &f : document_->highlighter().folds()) {
        if (f.hideEnd > length)
            continue; // from an older text
        if (f.hideStart <= caret && caret <= f.hideEnd && (!best || f.hideEnd - f.hideStart < best->hideEnd - best->hideStart))
            best = f;
    }
    if (!best) {
        toggleFold(document_->lines().line(caret));
        return;
    }
    if (document_->isFolded(*best))
        return;
    document_->foldIn(*best);
    postFoldsChanged();
}

void EditorView::unfoldCurrent()
{
    document_->settleFolds();
    const qint64 caret = textView_->selectedRange().location;
    const LineIndex &lines = document_->lines();
    const qint64 line = lines.line(caret);
    document_->keepFolds([&](const FoldRegion &f) {
        const bool around = f.hideStart <= caret + 1 && f.hideEnd >= caret;
        return !around && lines.line(f.hideStart) != line;
    });
    postFoldsChanged();
}

void EditorView::foldAll(std::optional<int> level)
{
    // One asked before changes every fold too: this one replaces it.
    foldAllJob_.reset();
    SyntaxHighlighter &colours = document_->highlighter();
    if (colours.rawFolds().size() + colours.indentationFolds().size() >= FoldAllJob::workerFrom) {
        if (auto source = colours.foldSource()) {
            // Millions of regions: the window goes on meanwhile.
            const quint64 serial = ++foldAllSerial_;
            foldAllEditVersion_ = document_->editVersion();
            foldAllTextVersion_ = colours.textVersion();
            foldAllScanVersion_ = colours.version();
            QPointer<EditorView> self(this);
            const auto land = [self, serial](bool now) {
                if (self && self->foldAllJob_ && self->foldAllSerial_ == serial)
                    self->landFoldAll(now);
            };
            document_->setPendingFolds([land] { land(true); });
            foldAllJob_ = std::make_unique<FoldAllJob>(std::move(*source), level, [land] { land(false); });
            return;
        }
    }
    foldAllHere(level);
}

void EditorView::foldAllHere(std::optional<int> level)
{
    // A copy of the highlighter's regions becomes the document's list, chosen in place: no
    // other list of millions is made.
    std::vector<FoldRegion> regions = document_->highlighter().folds();
    FoldAllJob::choose(regions, level, document_->storage().length());
    setFolded(std::move(regions));
}

void EditorView::landFoldAll(bool now)
{
    const std::unique_ptr<FoldAllJob> job = std::move(foldAllJob_);
    FoldAllJob::Result &result = job->finish();
    if (tornDown_)
        return;
    const SyntaxHighlighter &colours = document_->highlighter();
    if (document_->editVersion() != foldAllEditVersion_ || colours.textVersion() != foldAllTextVersion_
        || colours.version() != foldAllScanVersion_) {
        // Worked out for a text or colours that changed meanwhile: again, from the current ones.
        if (now)
            foldAllHere(job->level());
        else
            foldAll(job->level());
        return;
    }
    document_->setFoldedByStart(std::move(result.folded));
    hiddenFor_ = document_->foldedVersion();
    // Counted on the worker for the very list the document now keeps.
    result.hidden.follow(document_->folded(), document_->lines(), document_->storage());
    textView_->setHiddenText(std::move(result.hidden));
    offeredHidden = {document_.get(), document_->foldedVersion(), &textView_->hiddenText()};
    const auto offered = qScopeGuard([] { offeredHidden = {}; });
    postFoldsChanged();
    // The worker's line index and copies of the folds went in small blocks among the ranges it
    // kept, which the allocator would hold otherwise.
    giveBackFreedPagesSoon();
}

void EditorView::unfold(const FoldRegion &region)
{
    document_->unfold(region);
    postFoldsChanged();
}

void EditorView::toggleFold(qint64 line)
{
    document_->settleFolds();
    const auto region = document_->highlighter().fold(line);
    if (!region)
        return;
    const bool folded = document_->isFolded(*region);
    if (folded)
        document_->unfold(*region);
    else
        document_->foldIn(*region);
    postFoldsChanged();
}

void EditorView::unfoldIfNeeded(qint64 offset)
{
    document_->settleFolds();
    if (!textView_->hiddenRangeContaining(offset))
        return;
    document_->keepFolds([&](const FoldRegion &f) {
        const auto span = CodeLayoutManager::hiddenSpan(f, document_->lines(), document_->storage());
        return !span || !span->contains(offset);
    });
    postFoldsChanged();
}

void EditorView::foldsDidChange()
{
    if (tornDown_)
        return;
    // The base lays out only what is on screen: the new spans replace the old ones at once
    // (made already when they came from the worker).
    if (hiddenFor_ != document_->foldedVersion()) {
        const OfferedHidden &o = offeredHidden;
        if (o.document == document_.get() && o.version == document_->foldedVersion())
            textView_->setHiddenText(*o.hidden);
        else
            textView_->setHiddenText(layoutManager_->hiddenText(textView_->hiddenText()));
    }
    textView_->dropHeldCaretPlace(); // taken by now, or the spans came another way
    hiddenFor_ = std::numeric_limits<quint64>::max();
    textView_->viewport()->update();
    gutter_->update();
    minimap_->update();
    const qint64 caret = textView_->selectedRange().location;
    if (const auto span = textView_->hiddenRangeContaining(caret))
        textView_->setSelectedRange(TextRange(std::max<qint64>(0, span->location - 1), 0));
}

// ---------------------------------------------------------------------------------------------
// Refresh

void EditorView::scheduleRefresh()
{
    if (refreshScheduled_ || tornDown_)
        return;
    refreshScheduled_ = true;
    MainQueue::async([self = QPointer<EditorView>(this)] {
        if (!self)
            return;
        self->refreshScheduled_ = false;
        if (!self->tornDown_)
            self->refreshVisible();
    });
}

void EditorView::refreshVisible()
{
    SyntaxHighlighter &highlighter = document_->highlighter();
    const TextRanges shown = visibleCharRanges(0.5);
    // A scan running from the top hands its tokens over once it has passed what is shown.
    highlighter.setVisibleEnd(shown.isEmpty() ? 0 : shown.back().end());
    // Each range shown lies within one of those last coloured whole, as the edits since moved
    // them (they are made by the same rule with a wider margin): text an edit brought onto the
    // screen from outside them is coloured whole.
    const TextRanges &applied = textView_->temporaryAttributesKeptWithin(TemporaryAttribute::Foreground);
    const auto coloured = [&](const TextRange &s) {
        const auto it = std::partition_point(applied.begin(), applied.end(), [&](const TextRange &a) { return a.end() < s.end(); });
        return it != applied.end() && it->location <= s.location;
    };
    const bool covered = std::all_of(shown.begin(), shown.end(), coloured);
    if (appliedVersion_ == highlighter.version() && covered) {
        refreshDecorations();
        return;
    }
    // The screen still within what was coloured, only what the scans since changed is coloured
    // again (a key costs the tokens it changed, not the lines on screen); else all of it.
    const std::optional<TextRange> changed =
        covered && appliedVersion_ >= 0 ? highlighter.changedSince(appliedVersion_) : std::nullopt;
    const TextRanges ranges = visibleCharRanges(1.5);
    const qint64 length = document_->storage().length();
    const EditorTheme &theme = textView_->theme();
    const auto colour = [&](TextRange x) {
        // Tokens of an older text (between an edit and the next scan) are read only where they
        // start inside the current text, and cut at its end.
        std::vector<std::pair<TextRange, QColor>> runs;
        for (TokenCursor c = highlighter.tokensFrom(x.location); c && c->start < x.end(); ++c) {
            const Token &t = *c;
            if (t.kind == TokenKind::plain)
                continue;
            const auto colour = theme.color(t.kind);
            if (!colour)
                continue;
            const TextRange span = TextRange::fromBounds(std::max<qint64>(t.start, x.location), std::min<qint64>(x.end(), t.end()));
            if (span.length > 0)
                runs.emplace_back(span, *colour);
        }
        textView_->setTemporaryAttributes(TemporaryAttribute::Foreground, x, runs);
    };
    for (const TextRange &range : ranges) {
        TextRange x = range.intersection(TextRange(0, length));
        if (changed) {
            x = x.intersection(*changed);
            if (x.length < 1)
                continue;
            // Whole tokens, so that one the stretch cuts is not left in two runs.
            if (TokenCursor c = highlighter.tokensFrom(x.location); c && c->start < x.location)
                x = TextRange::fromBounds(std::max<qint64>(c->start, range.location), x.end());
            if (TokenCursor c = highlighter.tokensFrom(x.end() - 1); c && c->start < x.end())
                x = TextRange::fromBounds(x.location, std::clamp<qint64>(c->end(), x.end(), std::min(range.end(), length)));
        }
        if (x.length >= 1)
            colour(x);
    }
    if (!changed) {
        // What lies outside the screen's reach goes: edits would go on moving it.
        textView_->keepTemporaryAttributesWithin(TemporaryAttribute::Foreground, ranges);
    } else {
        // What changed beyond the screen's reach now (the screen moved since it was coloured
        // whole) was not coloured again: no longer taken for coloured, it is coloured whole when
        // the screen comes back over it.
        qint64 from = changed->location;
        const auto forget = [&](qint64 to) {
            if (to > from)
                textView_->forgetTemporaryAttributesKeptIn(TemporaryAttribute::Foreground, TextRange::fromBounds(from, to));
        };
        for (const TextRange &range : ranges) {
            forget(std::min(range.location, changed->end()));
            from = std::max(from, range.end());
        }
        forget(changed->end());
    }
    appliedVersion_ = highlighter.version();
    refreshDecorations();
}

bool EditorView::isWholeWord(TextRange range, const QString &text)
{
    if (range.location - 1 >= 0 && range.location - 1 < text.size() && isWordUnit(text.at(range.location - 1)))
        return false;
    if (range.end() >= 0 && range.end() < text.size() && isWordUnit(text.at(range.end())))
        return false;
    return true;
}

bool EditorView::isWholeWord(TextRange range, const TextStorage &text)
{
    const qint64 length = text.length();
    if (range.location - 1 >= 0 && range.location - 1 < length && isWordUnit(text.characterAt(range.location - 1)))
        return false;
    if (range.end() >= 0 && range.end() < length && isWordUnit(text.characterAt(range.end())))
        return false;
    return true;
}

void EditorView::refreshDecorations()
{
    if (tornDown_)
        return;
    const TextStorage &storage = document_->storage();
    const qint64 length = storage.length();
    for (const TextRange &r : std::as_const(decorationRanges_)) {
        const TextRange c = r.intersection(TextRange(0, length));
        if (!c.isEmpty())
            textView_->removeTemporaryAttribute(TemporaryAttribute::Background, c);
    }
    decorationRanges_.clear();
    const TextRanges shown = visibleCharRanges(0.2);
    if (shown.isEmpty() && length > 0)
        return;
    const EditorTheme &theme = textView_->theme();
    const auto paint = [&](TextRange r, const QColor &colour) {
        textView_->addTemporaryAttribute(TemporaryAttribute::Background, colour, r);
        decorationRanges_.append(r);
    };

    // Find matches, sorted by location. One that reaches into two ranges is painted once.
    const TextRanges &matches = document_->searchHighlights();
    qint64 paintedTo = -1;
    for (const TextRange &w : shown) {
        auto it = std::partition_point(matches.begin(), matches.end(), [&](const TextRange &m) { return m.end() <= w.location; });
        for (; it != matches.end() && it->location < w.end(); ++it)
            if (it->length > 0 && it->end() <= length && it->location >= paintedTo) {
                paint(*it, theme.findMatch);
                paintedTo = it->end();
            }
    }

    // Other occurrences of a selected whole word.
    const TextRanges selection = textView_->selectedRanges();
    if (Preferences::shared().highlightOccurrences() && selection.size() == 1 && selection.front().length >= 1
        && selection.front().length < 200) {
        const TextRange sel = selection.front();
        const QString word = storage.text(sel);
        const auto blank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
        if (!word.contains(QLatin1Char('\n')) && !blank(word.front()) && !blank(word.back()) && isWholeWord(sel, storage)) {
            int examined = 0;
            for (const TextRange &w : shown) {
                const QString area = storage.text(w);
                for (qsizetype from = 0; examined < 500; ++examined) {
                    const qsizetype found = area.indexOf(word, from, Qt::CaseSensitive);
                    if (found < 0)
                        break;
                    const TextRange match(w.location + found, word.size());
                    if (match != sel && isWholeWord(match, storage) && match.end() <= length)
                        paint(match, theme.occurrence);
                    from = found + word.size();
                }
            }
        }
    }

    // The bracket pair at the caret.
    if (const auto pair = textView_->bracketPairAtCaret()) {
        for (const qint64 at : {pair->first, pair->second})
            if (at >= 0 && at + 1 <= length)
                paint(TextRange(at, 1), theme.bracketMatch);
    }
}

// ---------------------------------------------------------------------------------------------
// Appearance and layout

void EditorView::applyPreferences()
{
    if (tornDown_)
        return;
    const Preferences &prefs = Preferences::shared();
    const EditorTheme &theme = prefs.theme();
    layoutManager_->theme = theme;
    layoutManager_->showInvisibles = prefs.showInvisibles();
    textView_->applyTheme(theme);
    textView_->setScrollsPastEnd(prefs.scrollPastEnd());
    document_->refreshBaseAttributes();
    updateWrap();
    gutter_->setDigits(0);
    gutter_->updateThickness();
    appliedVersion_ = -1;
    layoutChildren();
    scheduleRefresh();
    gutter_->update();
    minimap_->update();
    textView_->viewport()->update();
}

void EditorView::updateWrap() { textView_->setWrapsLines(Preferences::shared().wordWrap()); }

void EditorView::layoutChildren()
{
    const int w = width(), h = height();
    const int mini = Preferences::shared().showMinimap() && w > minimapMinimumViewWidth ? minimapWidth : 0;
    textView_->setGeometry(0, 0, w - mini, h);
    minimap_->setGeometry(w - mini, 0, mini, h);
    minimap_->setVisible(mini > 0);
    updateWrap();
    placeGutter();
}

void EditorView::placeGutter()
{
    const int t = gutter_->thickness();
    if (textView_->leftMargin() != t)
        textView_->setLeftMargin(t);
    const QRect vp = textView_->viewport()->geometry();
    const QRect target(vp.x() - t, vp.y(), t, vp.height());
    if (gutter_->geometry() != target)
        gutter_->setGeometry(target);
}

void EditorView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutChildren();
}

void EditorView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    watchScreen();
}

void EditorView::watchScreen()
{
    if (tornDown_)
        return;
    QWindow *w = window()->windowHandle();
    if (!w)
        return;
    disconnect(screenConnection_);
    disconnect(dpiConnection_);
    // A move to another display, or a new resolution of this one, re-applies the preferences.
    screenConnection_ = connect(w, &QWindow::screenChanged, this, [this] {
        watchScreen();
        applyPreferences();
    });
    if (QScreen *s = w->screen())
        dpiConnection_ = connect(s, &QScreen::logicalDotsPerInchChanged, this, [this] { applyPreferences(); });
}

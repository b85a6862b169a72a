#pragma once
// The text view every editor builds on: one view over a shared TextStorage, with its own
// selections (several carets), colours and hidden text, so that two views of one document
// edit the same text while each keeps its own carets, colours and folds.
//
// Layout is per view and only for what is on screen: one QTextLayout per visible line, built
// on demand and cached until the text, the colours, the hidden ranges or the width change.
// A long line (a minified file) is laid out in slices of a few thousand units: without
// wrapping, a window of slices around the visible columns, placed at their nominal column;
// with wrapping, each slice wraps on its own and the line's rows follow slice after slice.
// The scroll position is a line and the first unit of its top row, so a wrapped line taller
// than the screen scrolls row by row. The vertical scroll bar counts the lines that are not
// hidden, so a 5-million-line text scrolls without laying out anything above or below the
// screen.
//
// Editing follows one change protocol: shouldChangeText (permission; a refusal beeps and
// changes nothing) -> replacements in the storage -> didChangeText (announced once) -> the
// undo step is named -> the new selection is set. replaceText() runs the whole protocol.
// The selection before the change and the one set after it are part of the undo step.
//
// Keys become named actions with the selector names of the platform text system
// ("insertNewline:", "moveUp:", "deleteBackward:" ...), all through doCommand(), so a subclass
// can intercept them and macros can record and replay them; typed text goes to insertText().
#include <QAbstractScrollArea>
#include <QColor>
#include <QFont>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "Editor/ColourRuns.h"
#include "Editor/HiddenText.h"
#include "Text/TextRange.h"
#include "Text/UndoManager.h"

class LineIndex;
class PackedChanges;
class QTextLayout;
class TextSnapshot;
class TextStorage;

// Display-only colours of a view, like the platform layout manager's temporary attributes.
enum class TemporaryAttribute { Foreground, Background, Underline };

class BaseTextView : public QAbstractScrollArea
{
    Q_OBJECT
public:
    // `lines` is the line index the host keeps up to date for `storage` (a document's); without
    // one the view keeps its own. `undo` is the undo manager shared by the document's views;
    // without one the storage's is used, or else the view makes its own.
    explicit BaseTextView(TextStorage *storage, LineIndex *lines = nullptr, UndoManager *undo = nullptr,
                          QWidget *parent = nullptr);
    ~BaseTextView() override;

    TextStorage *textStorage() const { return storage_; }
    const LineIndex &lineIndex() const { return *lines_; }
    UndoManager *undoManager() const { return undo_; }

    // ---- Selection: several ranges, sorted and without overlaps; the first is the primary.
    TextRanges selectedRanges() const;
    TextRange selectedRange() const;
    // The ranges that meet [from, to] (touching counts), found by halving: what a paint of a few
    // lines needs out of perhaps millions of carets.
    TextRanges selectedRangesMeeting(qint64 from, qint64 to) const;
    virtual void setSelectedRanges(const TextRanges &ranges, bool stillSelecting = false);
    void setSelectedRange(TextRange range) { setSelectedRanges({range}); }
    // Selects `range` and scrolls it into view.
    void scrollRangeToVisible(TextRange range);
    // While held, scrolling into view only remembers the range; the last release scrolls to
    // the latest one (a macro replay moves the caret thousands of times and shows it once).
    void holdScrolling() { ++scrollHolds_; }
    void releaseScrolling();

    // ---- The change protocol.
    // Delegate: return false to refuse a change (the view then beeps). Set by the editor view.
    std::function<bool(const TextRanges &ranges, const QStringList &replacements)> changeGate;
    virtual bool isEditable() const { return editable_; }
    void setEditable(bool editable) { editable_ = editable; }
    // Asks permission for `ranges` to become `replacements` (one string per range). On
    // permission it opens the undo step and an editing batch of the storage, both closed by
    // didChangeText(). On refusal it beeps and nothing changes.
    virtual bool shouldChangeText(const TextRanges &ranges, const QStringList &replacements);
    bool shouldChangeText(TextRange range, const QString &replacement)
    {
        return shouldChangeText(TextRanges{range}, QStringList{replacement});
    }
    // Announces the change (the storage's batch ends and its edit notification goes out).
    virtual void didChangeText();
    // How many changes this view has refused (each with a beep) since it was made.
    quint64 refusedEdits() const { return refusedEdits_; }
    // The whole protocol: permission, every replacement in one batch (ranges are in the
    // current text and must not overlap), announcement, undo name, selection. Without
    // `selectionAfter` each replaced range leaves a caret after its new text.
    bool replaceText(const TextRanges &ranges, const QStringList &replacements, const QString &actionName = {},
                     std::optional<TextRanges> selectionAfter = std::nullopt);
    // The same for one range replaced by units held as a snapshot (shared, not joined into a
    // string: a text in pieces, or one that lies in a file).
    bool replaceUnits(TextRange range, const TextSnapshot &units, const QString &actionName = {},
                      std::optional<TextRanges> selectionAfter = std::nullopt);

    // ---- Actions (the selector names in quotes are what doCommand() dispatches).
    virtual void doCommand(const QString &selector);
    static const QStringList &commandNames(); // every selector doCommand() knows
    // Typing and input methods. With `replacementRange` the text replaces that range (input
    // methods); else it replaces every selection.
    virtual void insertText(const QString &text, std::optional<TextRange> replacementRange = std::nullopt);
    virtual void insertNewline();   // "insertNewline:"
    virtual void insertTab();       // "insertTab:"
    virtual void insertBacktab();   // "insertBacktab:"
    virtual void deleteBackward();  // "deleteBackward:"
    virtual void deleteForward();   // "deleteForward:"
    virtual void copy();            // "copy:"
    virtual void cut();             // "cut:"
    // Reads the clipboard without waiting for the program that holds it (OutsideData): the text
    // lands through pasteText() now or on a later turn.
    virtual void paste();           // "paste:"
    virtual void selectAll();       // "selectAll:"
    virtual void undo();            // "undo:"
    virtual void redo();            // "redo:"
    virtual void cancelOperation(); // "cancelOperation:": keeps only the primary selection
    // What a paste does with the text it read: it replaces every selection.
    virtual void pasteText(QString text);

    // ---- Display settings.
    void setTextFont(const QFont &font);
    QFont textFont() const { return font_; }
    void setTabWidth(int spaces);
    void setLineHeightMultiple(qreal multiple);
    void setWrapsLines(bool wraps);
    bool wrapsLines() const { return wraps_; }
    void setScrollsPastEnd(bool past);
    void setTextInsets(int horizontal, int vertical);
    void setColors(const QColor &background, const QColor &foreground, const QColor &selection, const QColor &caret);
    qreal lineHeight() const { return lineHeight_; }

    // ---- Per-view colours over the text; they follow edits, and two views keep their own.
    void addTemporaryAttribute(TemporaryAttribute kind, const QColor &value, TextRange range);
    void removeTemporaryAttribute(TemporaryAttribute kind, TextRange range);
    void removeAllTemporaryAttributes();
    // Replaces every run of `kind` inside `range` with `runs` (sorted, inside `range`, not
    // overlapping): one pass for a screenful of colours.
    void setTemporaryAttributes(TemporaryAttribute kind, TextRange range, const std::vector<std::pair<TextRange, QColor>> &runs);
    // Drops the runs of `kind` outside `ranges` (sorted, apart): the colours of a screen left far
    // behind, which edits would otherwise go on moving.
    void keepTemporaryAttributesWithin(TemporaryAttribute kind, const TextRanges &ranges);
    // Those ranges in the current text, moved by the edits since as the runs are (each taking in
    // what is typed inside it or at its ends); none after removeAllTemporaryAttributes().
    const TextRanges &temporaryAttributesKeptWithin(TemporaryAttribute kind);
    // Takes `range` out of them: the runs there stay, but no longer as they were kept (colours
    // changed there that were not laid again).
    void forgetTemporaryAttributesKeptIn(TemporaryAttribute kind, TextRange range);
    std::optional<QColor> temporaryAttribute(TemporaryAttribute kind, qint64 offset) const;

    // ---- Per-view hidden text (folds): hidden characters take no space; a line whose
    // characters are all hidden, line feed included, has no height. Ranges are merged.
    void setHiddenRanges(const TextRanges &ranges);
    // The same, from ranges already kept as this view keeps them (the folds of a document).
    void setHiddenText(HiddenText hidden);
    // Notes where the caret shows before the folds its hidden text follows change under it:
    // the next setHiddenText keeps it there.
    void holdCaretPlace();
    void dropHeldCaretPlace() { heldCaretY_.reset(); }
    // A copy of them all (tests, small texts).
    TextRanges hiddenRanges() const { return hidden_.toList(); }
    const HiddenText &hiddenText() const { return hidden_; }
    std::optional<TextRange> hiddenRangeContaining(qint64 offset) const;
    bool isLineHidden(qint64 line) const;

    // ---- Geometry (viewport coordinates).
    // A laid-out piece of a line on screen: the whole line, or one slice (wrapping) or window
    // of slices (not wrapping) of a long line. `y` is the top of the piece's first row, above
    // the viewport when the screen starts inside it; `start` and `length` are its characters.
    struct VisibleLine {
        qint64 line;
        qreal y;
        qreal height;
        qint64 start = 0;
        qint64 length = 0;
        bool startsLine = true; // the piece holds the line's first row
    };
    // The pieces on screen, top to bottom.
    std::vector<VisibleLine> visibleLines() const;
    qint64 firstVisibleLine() const;
    // The offset nearest to a point of the viewport.
    qint64 offsetAt(const QPointF &point) const;
    // The caret rectangle at `offset`, when it is on screen.
    std::optional<QRectF> caretRect(qint64 offset) const;
    // The same within one piece on screen (none when the piece does not show `offset`).
    std::optional<QRectF> caretRectIn(const VisibleLine &piece, qint64 offset) const;
    // The rectangle of the row holding `offset`, across the viewport: exact on screen, and for
    // lines off screen from the line height alone (no layout).
    QRectF rowRect(qint64 offset) const;
    // Where column 0 of the text lies: the left inset less the horizontal scroll, the top inset.
    QPointF textOrigin() const;
    qreal spaceWidth() const { return spaceWidth_; }
    int tabWidth() const { return tabWidth_; }
    // Number of lines that are not hidden (the vertical scroll range is counted in them).
    qint64 visibleLineCount() const;
    // Index of a line among the lines that are not hidden (a hidden line counts as the next
    // one shown), and the reverse.
    qint64 visibleIndexOf(qint64 line) const;
    qint64 lineAtVisibleIndex(qint64 index) const;
    void scrollToLine(qint64 line); // puts `line` at the top
    // The top of the screen: a line and the first unit of its top row.
    struct ScrollPosition {
        qint64 line = 0;
        qint64 offset = 0;
        friend bool operator==(const ScrollPosition &, const ScrollPosition &) = default;
    };
    ScrollPosition scrollPosition() const { return {topLine_, topOffset_}; }
    // Puts the row holding `offset` at the top (within the scroll limits).
    void scrollToOffset(qint64 offset);
    // Scrolls by rows of text (negative: up), never past the limits.
    void scrollByRows(qint64 rows);
    // Room at the viewport's left edge for a widget beside the text (a gutter).
    void setLeftMargin(int width);
    int leftMargin() const { return viewportMargins().left(); }
    QString preeditText() const { return preedit_; }
    // Lays out and paints the screen into `painter` (benchmarks, thumbnails).
    void paintText(QPainter &painter, const QRect &clip);

Q_SIGNALS:
    void selectionChanged();
    void textDidChange();
    void viewportChanged(); // scrolled, resized or re-laid out

protected:
    // replaceText() with a choice: a typing change joins the run of typing that undo takes as
    // one step (for typing behaviours of subclasses such as pairing brackets).
    bool applyChange(const TextRanges &ranges, const QStringList &replacements, const QString &actionName,
                     std::optional<TextRanges> selectionAfter, bool typing);
    // The same for one range replaced by units held as a snapshot (the editor's own copy, whose
    // pieces are shared rather than joined into a string), leaving the caret after them unless
    // `selectionAfter` says otherwise. The gate is asked with a null string unless those units
    // are one string already.
    bool applyChange(TextRange range, const TextSnapshot &units, const QString &actionName,
                     std::optional<TextRanges> selectionAfter = std::nullopt);
    // Line-granular helpers for subclasses.
    qint64 lineStart(qint64 line) const;
    qint64 lineEnd(qint64 line) const; // before the line feed
    qint64 lineOf(qint64 offset) const;
    // Word boundaries by ICU around an offset (the word that holds it, or an empty range).
    TextRange wordRangeAt(qint64 offset) const;
    // A key that types its text: printable, without Ctrl, Meta or Alt. Such keys are claimed
    // before window shortcuts see them; every other key may reach a shortcut.
    static bool isTypedText(const QKeyEvent *event);
    void ensureCaretVisible();
    // Painting hooks, in viewport coordinates: the first runs over the filled background before
    // any text, the second after the text, selections and carets.
    virtual void drawBeneathText(QPainter &painter, const QRect &clip);
    virtual void drawAboveText(QPainter &painter, const QRect &clip);

    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    void scrollContentsBy(int dx, int dy) override;

private:
    struct Selection {
        qint64 anchor = 0;
        qint64 head = 0;
        qreal goalX = -1; // column kept by vertical moves
        TextRange range() const { return TextRange::fromBounds(std::min(anchor, head), std::max(anchor, head)); }
    };
    struct LineLayout;
    // The indexes of sels_ whose ranges meet [from, to]: sorted and apart, their ends ascend too.
    std::pair<size_t, size_t> selectionsMeeting(qint64 from, qint64 to) const;

    // Text changes. The replacements of a batch are mapped into the selections, colours and
    // hidden ranges together when the batch ends: one pass for any number of carets.
    void onReplaced(qint64 location, qint64 removed, qint64 inserted);
    void onReplacedAll(const PackedChanges &changes);
    void mapChange(const TextChange &change);
    void mapChanges(const std::vector<TextChange> &changes);
    // `changes` ascending, none overlapping, each where it happened in the text before them all.
    void mapSimultaneous(const PackedChanges &changes);
    void onBatchEnded();
    // The end of a change once the storage has it: announced, named, the selection set.
    void finishChange(const QString &actionName, const TextRanges &selectionAfter, bool typing);
    void onEdited(int mask, TextRange range, qint64 delta);
    void announceSelection(const TextRanges &ranges);
    // X11's primary selection: what is selected in the focused view is offered there (once a
    // turn; a long selection as a snapshot sharing the text's pieces, a short one as a copy of
    // its own), and a middle click pastes it. A long one offered here follows the edits: it
    // becomes what is selected after them, or goes when nothing is, so it never keeps alive a
    // text the edit replaced (a whole text sorted, say, which the undo history lets go). It goes
    // with the view too: nothing follows it then, and it would keep a closed document's text
    // (and the history's file a command's result lies in) alive.
    void offerPrimarySelectionSoon();
    void offerPrimarySelection();
    bool putPrimarySelection();
    void followPrimarySelection();
    void withdrawPrimarySelection();
    // Reads the primary selection as paste() reads the clipboard; it goes in at `at` (or the
    // end, when the text has shrunk meanwhile).
    void pastePrimarySelection(qint64 at);
    void closePendingSelection();
    std::function<void()> selectionMarker(const TextRanges &ranges, bool apply);
    void deleteInDirection(bool forward, bool byWord);
    void setSelections(std::vector<Selection> sels, bool fromTyping = false);

    // Movement.
    enum class Move { Left, Right, WordLeft, WordRight, Up, Down, LineStart, LineEnd, DocStart, DocEnd, PageUp, PageDown };
    void move(Move how, bool extend);
    qint64 moved(qint64 pos, Move how, qreal *goalX) const;
    qint64 nextCharacter(qint64 pos) const;
    qint64 previousCharacter(qint64 pos) const;
    qint64 wordRight(qint64 pos) const;
    qint64 wordLeft(qint64 pos) const;
    qint64 verticalMove(qint64 pos, int rows, qreal *goalX) const;

    // Layout. A line is laid out whole, or, when long, in slices; a piece is the layout of a
    // whole line or of the slices [slice, slice + count) of a long one.
    struct PieceKey {
        qint64 line;
        qint64 slice;
        friend bool operator==(const PieceKey &, const PieceKey &) = default;
    };
    struct PieceKeyHash {
        size_t operator()(const PieceKey &k) const noexcept { return std::hash<qint64>()(k.line * 1000003 + k.slice); }
    };
    // A row of text: a line, the slice of it that is laid out (0 for short lines), the row in it.
    struct Row {
        qint64 line = 0;
        qint64 slice = 0;
        int row = 0;
    };
    LineLayout &piece(qint64 line, qint64 slice) const;
    // The piece showing `offset` (for a long line without wrapping, the window on screen when
    // it holds the offset).
    LineLayout &pieceAt(qint64 line, qint64 offset) const;
    // Without wrapping: the piece of a line that covers content x `x`.
    LineLayout &pieceForX(qint64 line, qreal x) const;
    const LineLayout &layoutOf(const VisibleLine &v) const;
    qint64 sliceCount(qint64 lineLength) const;
    qint64 sliceBoundary(qint64 lineStart, qint64 lineLength, qint64 slice) const;
    qint64 sliceOf(qint64 lineStart, qint64 lineLength, qint64 offset) const;
    qint64 windowSlice(qint64 line) const; // the first slice of the window on screen
    qint64 windowSlices() const;           // slices a window holds at the current width
    Row rowAt(qint64 line, qint64 offset) const;
    qint64 rowStart(const Row &row) const;
    std::optional<Row> nextRow(const Row &row) const;
    std::optional<Row> previousRow(const Row &row) const;
    Row topRow() const;
    static bool rowBefore(const Row &a, const Row &b);
    // Whether the text from `row` to the end fills what must stay below the top row.
    bool roomBelow(const Row &row) const;
    int rowsKeptBelowTop() const;
    void setTop(qint64 line, qint64 offset);
    // Scrolls so that the row holding `offset` (or the line shown above it, when hidden) is
    // `y` from the viewport's top, within the scroll limits.
    void keepLineAt(qint64 offset, qreal y);
    // Hidden line runs: the run holding a line, with the lines an edit left uncounted counted.
    std::optional<std::pair<qint64, qint64>> hiddenRun(qint64 line) const;
    void clampTop();
    void invalidateLayout();
    // Drops only the cached pieces that show part of `range` (its colours changed).
    void invalidateLayoutIn(TextRange range);
    // Repaints only the rows on screen that show part of `range` (touching counts): colours
    // change no geometry, so a recolouring repaints what it changed, not the screen.
    void updateRange(TextRange range);
    // Repaints only the carets on screen (their blink).
    void updateCarets();
    void recomputeHiddenLines();
    qint64 nextVisibleLine(qint64 line) const;   // -1 past the end
    qint64 previousVisibleLine(qint64 line) const; // -1 before the start
    void updateScrollBars();
    int rowsPerPage() const;
    qreal textWidth() const;
    QPointF lineOrigin(const VisibleLine &v) const;
    int displayIndex(const LineLayout &l, qint64 offset) const;
    qint64 documentOffset(const LineLayout &l, int displayIndex) const;
    // Content x (from column 0 of the text) of `offset` in a piece.
    qreal contentX(const LineLayout &l, qint64 offset) const;

    // Mouse.
    void extendDragTo(const QPointF &point);
    void autoScroll();

    TextStorage *storage_; // outlives the view (the document owns it)
    QPointer<TextStorage> storageAlive_;
    LineIndex *lines_;
    std::unique_ptr<LineIndex> ownLines_;
    QPointer<UndoManager> undo_;
    std::unique_ptr<UndoManager> ownUndo_;

    std::vector<Selection> sels_{Selection{}};
    // The ranges last announced by selectionChanged(): edits move sels_ silently, so a change
    // is judged against what observers last saw, not against the moved ranges.
    TextRanges announced_{TextRange(0, 0)};
    bool primaryPending_ = false;
    // The long primary selection this view offered, while it may still be on the clipboard;
    // whether an edit took it away and what is selected after the edit is owed.
    QPointer<QObject> sharedPrimary_;
    // The last primary selection this view offered, long or short.
    QPointer<QObject> offeredPrimary_;
    bool primaryLetGo_ = false;
    bool primaryFollowPending_ = false;
    bool editable_ = true;
    quint64 refusedEdits_ = 0;
    int scrollHolds_ = 0;
    std::optional<TextRange> heldScroll_;
    void refuse(); // counts a refused change and beeps

    // Change protocol state.
    bool changeOpen_ = false;
    bool changeIsTyping_ = false;
    quint64 changeGeneration_ = 0;
    bool nextChangeIsTyping_ = false;
    bool continuedTyping_ = false;
    quint64 stepBeforeChange_ = 0;
    quint64 lastChangeStep_ = 0;
    quint64 stepAwaitingSelection_ = 0; // the step that still needs the selection set after it
    quint64 typingStep_ = 0;             // the step a run of typing keeps adding to
    TextRanges typingSelection_;
    bool settingTypingSelection_ = false;
    std::optional<std::vector<Selection>> pendingSelections_;
    std::vector<TextChange> batchChanges_;

    // Display.
    QFont font_;
    int tabWidth_ = 4;
    qreal lineHeightMultiple_ = 1.0;
    qreal lineHeight_ = 16;
    qreal ascent_ = 12;
    qreal spaceWidth_ = 7;
    bool wraps_ = false;
    bool scrollsPastEnd_ = true;
    int insetX_ = 4, insetY_ = 4;
    QColor background_, foreground_, selection_, caret_;
    // Syntax colours follow edits as ColourRuns::cut takes them (text typed into a run is not
    // the run's: it may end a string or make a keyword a name), the others as shift takes them.
    ColourRuns runs_[3];
    HiddenText hidden_;
    // Where the caret showed (none: off screen) as the folds were about to change.
    std::optional<std::optional<qreal>> heldCaretY_;
    mutable std::unordered_map<PieceKey, std::unique_ptr<LineLayout>, PieceKeyHash> layouts_;
    mutable qreal widest_ = 0;
    bool layoutsStale_ = false;
    qint64 knownLineCount_ = 1;
    qint64 topLine_ = 0;
    qint64 topOffset_ = 0;         // first unit of the top row (in topLine_)
    bool settingScrollBar_ = false; // the scroll bar follows topLine_, not the reverse
    qreal wheelRows_ = 0;           // part of a row left over from fine wheel steps
    qint64 windowSlices_ = 3;       // slices in the windows laid out now

    // Carets blink; the pre-edit text of an input method is shown at the primary caret only.
    QTimer blink_;
    bool caretOn_ = true;
    QString preedit_;
    int preeditCursor_ = 0;

    // Mouse selection.
    int clickCount_ = 0;
    QPointF lastClickPoint_;
    qint64 lastClickTime_ = 0;
    TextRange dragOrigin_;
    bool dragging_ = false;
    QPointF dragPoint_;
    QTimer autoScroll_;
};

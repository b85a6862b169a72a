#pragma once
// The editor of one document in one pane: the code text view with the gutter in its left
// margin and the minimap at the right edge. It keeps the screen in step with the document and
// its highlighter: syntax colours and decorations (find matches, occurrences of the selected
// word, the bracket pair at the caret) are this view's own temporary attributes, painted over
// the visible text and at most one deferred refresh at a time; the document's collapsed folds
// become the text view's hidden text through this view's layout manager.
//
// It is what the workspace caches per document and pane (PaneEditor) and moves to lines
// (EditorNavigation); it tells the workspace about focus, selections and edits through hooks
// the workspace's factory fills in.
#include <QPointer>
#include <QUuid>
#include <QWidget>

#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "Editor/PaneEditor.h"
#include "Platform/NotificationCenter.h"
#include "Syntax/Token.h"
#include "Text/TextRange.h"

class CodeLayoutManager;
class FoldAllJob;
class CodeTextView;
class EditorDocument;
class GutterView;
class MinimapView;
class TextStorage;

// What an editor view tells the workspace that shows it. Empty hooks tell nobody.
struct EditorViewHooks {
    std::function<void(PaneEditor &editor)> editorDidFocus;
    std::function<void(PaneEditor &editor)> selectionDidChange;
    std::function<void(EditorDocument &document)> documentDidEdit;
    std::function<void()> escapeInEditor;
    std::function<void(const QString &message)> showMessage;
    // Opens dropped local files as files handed over are opened, in their order.
    std::function<void(const QStringList &paths)> openFiles;
    // Shows the document of a tab dropped on this view in the view's pane (TabDrop).
    std::function<void(const QUuid &paneID, const QUuid &tab)> showTab;
};

class EditorView : public QWidget, public PaneEditor, public EditorNavigation
{
    Q_OBJECT
public:
    static constexpr int minimapWidth = 96;
    // Narrower views show no minimap.
    static constexpr int minimapMinimumViewWidth = 500;

    EditorView(const std::shared_ptr<EditorDocument> &document, const QUuid &paneID, EditorViewHooks hooks = {},
               QWidget *parent = nullptr);
    ~EditorView() override;

    CodeTextView *textView() const { return textView_; }
    GutterView *gutter() const { return gutter_; }
    MinimapView *minimap() const { return minimap_; }
    CodeLayoutManager &layoutManager() const { return *layoutManager_; }
    const EditorViewHooks &hooks() const { return hooks_; }
    QUuid observerID() const { return observerID_; }
    bool isRefreshScheduled() const { return refreshScheduled_; }

    // ---- PaneEditor.
    EditorDocument *document() const override { return document_.get(); }
    QUuid paneID() const override { return paneID_; }
    QWidget *widget() override { return this; }
    DocumentTextView *textLink() override;
    TextRanges selectedRanges() const override;
    qint64 visualColumn(qint64 offset, qint64 lineStart) const override;
    void focusTextView() override;
    void tearDown() override;
    void dispose() override;

    // ---- EditorNavigation and the other moves.
    // Moves the caret to a 0-based line and column (both clamped), unfolding, scrolling and
    // focusing as needed.
    void goToLine(qint64 line, qint64 column) override;
    qint64 firstVisibleLine() const override;
    void scrollToLine(qint64 line) override;
    // Unfolds around the range's start, optionally selects the range, and scrolls it into view
    // (a third of the way down when it was off screen).
    void reveal(TextRange range, bool select) override;
    // Toggles the bookmark of a line (the caret's when none).
    void toggleBookmark(std::optional<qint64> line = std::nullopt);
    // Moves to the next or previous bookmarked line, wrapping around; beeps without bookmarks.
    void nextBookmark(bool forward);
    // Selects the whole lines between two lines (either order) and focuses the text view.
    void selectLines(qint64 from, qint64 to);
    // The row holding a character (the last one past the end), in text view coordinates;
    // lines off screen are placed from the line height alone.
    QRectF rectFor(qint64 location) const;
    // The characters of the lines within `margin` view heights of the screen, by offset, those
    // that meet joined: whole lines, but of a very long line only what the screen shows of it
    // with a margin either side (its start, for a line off screen), so what a refresh reads is
    // bounded by the screen, whatever lines share it.
    TextRanges visibleCharRanges(qreal margin) const;

    // ---- Folding. Each command posts "ZudeZAREditorFoldsChanged" for the document.
    void foldCurrent();
    void unfoldCurrent();
    // The outermost regions (no level) or those at one nesting depth. Over many regions they are
    // worked out on a worker and land on a later turn (on the text they were worked out from:
    // after an edit meanwhile they are worked out again); a later change of the folds lands
    // them first.
    void foldAll(std::optional<int> level = std::nullopt);
    void unfold(const FoldRegion &region);
    void toggleFold(qint64 line);
    void unfoldIfNeeded(qint64 offset);
    // The regions `foldAll(level)` collapses, in the highlighter's order.
    static std::vector<FoldRegion> regionsToFold(const std::vector<FoldRegion> &regions, std::optional<int> level);

    // ---- Refresh and appearance.
    void scheduleRefresh();
    void refreshVisible();
    void refreshDecorations();
    void foldsDidChange();
    void applyPreferences();
    void updateWrap();
    // No unit just outside the range (where there is one) is a word unit: ASCII letters and
    // digits, "_" and every unit above 127.
    static bool isWholeWord(TextRange range, const QString &text);
    static bool isWholeWord(TextRange range, const TextStorage &text);

    // The text view reports that it got the keyboard focus.
    void textViewDidFocus();
    // Opens dropped files in their order, on the next turn: a question it may lead to does not
    // run inside the drop, which would keep the program the files come from waiting.
    void openFiles(const QStringList &paths);
    // A tab dropped on the text: its document is shown in this view's pane.
    void showDroppedTab(const QUuid &tab)
    {
        if (hooks_.showTab)
            hooks_.showTab(paneID_, tab);
    }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void layoutChildren();
    void placeGutter();
    void postFoldsChanged();
    void setFolded(std::vector<FoldRegion> folded);
    // Lands the fold-all worked out on the worker; one made stale by a change meanwhile is
    // worked out again (at once when `now`).
    void landFoldAll(bool now);
    // foldAll(level) worked out here, at once.
    void foldAllHere(std::optional<int> level);
    void watchScreen();

    std::shared_ptr<EditorDocument> document_;
    QUuid paneID_;
    EditorViewHooks hooks_;
    std::unique_ptr<CodeLayoutManager> layoutManager_;
    CodeTextView *textView_ = nullptr;
    GutterView *gutter_ = nullptr;
    MinimapView *minimap_ = nullptr;
    QUuid observerID_;
    // The highlighter's version the colours were last taken at; what they were last taken for
    // whole is what the text view keeps its syntax colours within.
    qint64 appliedVersion_ = -1;
    bool refreshScheduled_ = false;
    TextRanges decorationRanges_;
    std::vector<NotificationCenter::Token> tokens_;
    std::vector<QMetaObject::Connection> connections_;
    QMetaObject::Connection screenConnection_, dpiConnection_;
    bool tornDown_ = false;
    // The fold-all on the worker, and the text, scan and colours it was worked out from.
    std::unique_ptr<FoldAllJob> foldAllJob_;
    quint64 foldAllSerial_ = 0;
    qint64 foldAllEditVersion_ = 0;
    qint64 foldAllTextVersion_ = 0;
    qint64 foldAllScanVersion_ = 0;
    // The fold list version the text view's hidden text was already made for (by that worker).
    quint64 hiddenFor_ = std::numeric_limits<quint64>::max();
};

#pragma once
// What the workspace needs of an editor shown in a pane: the document and pane it belongs to,
// its text view's selections and visual columns, focusing, tear-down and disposal. The code
// editor view implements it (EditorView). The workspace owns every cached editor and never
// touches it as a widget.
#include <QUuid>

#include <functional>
#include <memory>

#include "Text/TextRange.h"

class DocumentTextView;
class EditorDocument;
class QObject;
class QWidget;

class PaneEditor
{
public:
    virtual ~PaneEditor() = default;

    virtual EditorDocument *document() const = 0;
    virtual QUuid paneID() const = 0;

    // The widget a host puts in its layout (the host never deletes it).
    virtual QWidget *widget() = 0;
    // The handle the document keeps of the text view it was last used in.
    virtual DocumentTextView *textLink() = 0;

    // The text view's selections, primary first.
    virtual TextRanges selectedRanges() const = 0;
    // 0-based visual column of `offset` counted from `lineStart`, a tab advancing to the next
    // multiple of the tab width; -1 while a long line's column is counted elsewhere (the editor
    // tells its selection changed again once it is known).
    virtual qint64 visualColumn(qint64 offset, qint64 lineStart) const = 0;

    // Gives the text view the keyboard focus when the editor is in a window.
    virtual void focusTextView() = 0;
    // Stops observing the document and its notifications.
    virtual void tearDown() = 0;
    // Leaves its host and is deleted on a later turn of the main queue.
    virtual void dispose() = 0;
};

// Offered by editors that can move to a line and report or set the first visible line.
class EditorNavigation
{
public:
    virtual ~EditorNavigation() = default;
    // 0-based line and column, clamped by the editor.
    virtual void goToLine(qint64 line, qint64 column) = 0;
    virtual qint64 firstVisibleLine() const = 0;
    // Puts `line` at the top.
    virtual void scrollToLine(qint64 line) = 0;
    // Clamps the range to the text, unfolds what hides its start, selects it when asked and
    // scrolls it into view (a third of the way down when it was off screen); the keyboard
    // focus stays where it is.
    virtual void reveal(TextRange range, bool select) = 0;
};

// Makes the editor of a document in a pane; the editor keeps the document alive.
using PaneEditorFactory = std::function<PaneEditor *(const std::shared_ptr<EditorDocument> &document, const QUuid &paneID)>;

// The code text view's mouse, drops, focus and context menu: a click on a fold placeholder
// unfolds it, Ctrl+Alt+click adds a caret, a dropped tab shows in this pane, dropped files
// open, dropped text is inserted, and focus changes reach the editor view and the completion
// popup.
#include "Editor/CodeTextView.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QUrl>

#include "Editor/CodeLayoutManager.h"
#include "Editor/CompletionController.h"
#include "Editor/EditorDocument.h"
#include "Editor/EditorView.h"
#include "Editor/TabDrag.h"
#include "Platform/Localization.h"
#include "Platform/OutsideData.h"
#include "Text/UndoManager.h"

void CodeTextView::mousePressEvent(QMouseEvent *event)
{
    if (isCompletionShown())
        completion().dismiss();
    auto *editor = qobject_cast<EditorView *>(editorView());
    if (event->button() == Qt::LeftButton && editor && document_ && !document_->folded().empty()) {
        if (const auto region = editor->layoutManager().placeholderAt(event->position(), *this)) {
            editor->unfold(*region);
            event->accept();
            return;
        }
    }
    const Qt::KeyboardModifiers addCaret = Qt::ControlModifier | Qt::AltModifier;
    if (event->button() == Qt::LeftButton && (event->modifiers() & addCaret) == addCaret) {
        setFocus(Qt::MouseFocusReason);
        TextRanges ranges = selectedRanges();
        ranges.append(TextRange(offsetAt(event->position()), 0));
        setSelectedRanges(ranges);
        event->accept();
        return;
    }
    BaseTextView::mousePressEvent(event);
}

// A tab is moved (shown in this pane), files are copied (opened), text is taken as proposed,
// anything else refused. Only the formats are looked at: the data of another program's drag is
// read once it is dropped, and a tab's is never read from another program.
static void answerDrag(QDragMoveEvent *event)
{
    const QMimeData *data = event->mimeData();
    if (data && TabDrag::offers(*data)) {
        if (TabDrag::atHand(*event)) {
            event->setDropAction(Qt::MoveAction);
            event->accept();
        } else {
            event->ignore();
        }
    } else if (OutsideData::mayCarryFiles(*event)) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    } else if (data && data->hasText()) {
        event->acceptProposedAction();
    } else {
        event->ignore();
    }
}

void CodeTextView::dragEnterEvent(QDragEnterEvent *event) { answerDrag(event); }

void CodeTextView::dragMoveEvent(QDragMoveEvent *event) { answerDrag(event); }

void CodeTextView::dropEvent(QDropEvent *event)
{
    if (event->mimeData() && TabDrag::offers(*event->mimeData())) {
        // A tab is never text: its identifier must not land in the document.
        const auto tab = TabDrag::dropped(*event);
        auto *editor = qobject_cast<EditorView *>(editorView());
        if (!tab || !editor) {
            event->ignore();
            return;
        }
        editor->showDroppedTab(*tab);
        event->setDropAction(Qt::MoveAction);
        event->accept();
        return;
    }
    const OutsideData::Dropped dropped = OutsideData::dropped(*event);
    const QStringList files = dropped.localFiles();
    if (!files.isEmpty()) {
        if (auto *editor = qobject_cast<EditorView *>(editorView()))
            editor->openFiles(files);
        event->setDropAction(Qt::CopyAction);
        event->accept();
        return;
    }
    if (dropped.text) {
        const QString text = normalizedLineBreaks(*dropped.text);
        const qint64 at = offsetAt(event->position());
        if (!text.isEmpty() && replaceText({TextRange(at, 0)}, {text}, L("Soltar"), TextRanges{TextRange(at, text.size())}))
            event->acceptProposedAction();
        return;
    }
    event->ignore();
}

void CodeTextView::focusInEvent(QFocusEvent *event)
{
    BaseTextView::focusInEvent(event);
    if (auto *editor = qobject_cast<EditorView *>(editorView()))
        editor->textViewDidFocus();
}

void CodeTextView::focusOutEvent(QFocusEvent *event)
{
    if (isCompletionShown())
        completion().dismiss();
    BaseTextView::focusOutEvent(event);
}

QMenu *CodeTextView::createContextMenu()
{
    auto *menu = new QMenu(this);
    menu->addAction(L("Ir a la definición"), this, &CodeTextView::goToDefinition);
    menu->addAction(L("Buscar la selección en archivos"), this, &CodeTextView::findSelectionInFiles);
    menu->addAction(L("Comentar / descomentar"), this, &CodeTextView::toggleComment);
    menu->addAction(L("Formatear documento"), this, &CodeTextView::formatDocument);
    menu->addSeparator();

    const bool editable = isEditable() && !(document_ && document_->readOnly());
    bool selected = false;
    for (const TextRange &r : selectedRanges())
        selected = selected || !r.isEmpty();
    const auto add = [&](const QString &title, const char *selector, bool enabled) {
        QAction *action = menu->addAction(title, this, [this, name = QString::fromLatin1(selector)] { doCommand(name); });
        action->setEnabled(enabled);
    };
    add(L("Deshacer"), "undo:", editable && undoManager()->canUndo());
    add(L("Rehacer"), "redo:", editable && undoManager()->canRedo());
    menu->addSeparator();
    add(L("Cortar"), "cut:", editable && selected);
    add(L("Copiar"), "copy:", selected);
    // Never the clipboard's text: what another program holds is read only for a paste.
    add(L("Pegar"), "paste:", editable && OutsideData::mayHoldText(OutsideData::Source::clipboard));
    menu->addSeparator();
    add(L("Seleccionar todo"), "selectAll:", textStorage()->length() > 0);
    return menu;
}

void CodeTextView::contextMenuEvent(QContextMenuEvent *event)
{
    std::unique_ptr<QMenu> menu(createContextMenu());
    menu->exec(event->globalPos());
    event->accept();
}

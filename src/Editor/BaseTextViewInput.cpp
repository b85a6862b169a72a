/*
 * Turns key presses, input method events, pasted text and mouse gestures into selections and edits
 * of the text. A key is first looked up in a binding table, whose selector name doCommand maps to
 * a caret move or an action; a key without a binding is inserted if it yields printable text.
 * Typing and deleting end in applyChange, while cutting and pasting go through replaceText with a
 * name for the step. A mouse press or double click records a click count and an origin range, and
 * moves and the auto-scroll timer extend the selection from that origin until the button is
 * released.
 */
#include "Editor/BaseTextView.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QPointer>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

#include "Editor/BaseTextViewLayout.h"
#include "Text/TextStorage.h"
#include "Text/UndoManager.h"
#include "Platform/Beep.h"
#include "Platform/Localization.h"
#include "Platform/OutsideData.h"
#include "Syntax/LineIndex.h"

using namespace BaseTextViewDetail;

namespace {

// One row of the key table. The selector points at a string literal, so the pointer selectorFor
// hands out stays valid for the whole run.
struct Binding {
    int key;
    Qt::KeyboardModifiers modifiers;
    const char *selector;
};

// Ctrl stands for Command and Alt for Option; word moves take Ctrl, as Linux users expect.
const Binding bindings[] = {
    {Qt::Key_Left, Qt::NoModifier, "moveLeft:"},
    {Qt::Key_Left, Qt::ShiftModifier, "moveLeftAndModifySelection:"},
    {Qt::Key_Left, Qt::ControlModifier, "moveWordLeft:"},
    {Qt::Key_Left, Qt::AltModifier, "moveWordLeft:"},
    {Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier, "moveWordLeftAndModifySelection:"},
    {Qt::Key_Left, Qt::AltModifier | Qt::ShiftModifier, "moveWordLeftAndModifySelection:"},
    {Qt::Key_Right, Qt::NoModifier, "moveRight:"},
    {Qt::Key_Right, Qt::ShiftModifier, "moveRightAndModifySelection:"},
    {Qt::Key_Right, Qt::ControlModifier, "moveWordRight:"},
    {Qt::Key_Right, Qt::AltModifier, "moveWordRight:"},
    {Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier, "moveWordRightAndModifySelection:"},
    {Qt::Key_Right, Qt::AltModifier | Qt::ShiftModifier, "moveWordRightAndModifySelection:"},
    {Qt::Key_Up, Qt::NoModifier, "moveUp:"},
    {Qt::Key_Up, Qt::ShiftModifier, "moveUpAndModifySelection:"},
    {Qt::Key_Up, Qt::ControlModifier, "scrollLineUp:"},
    {Qt::Key_Down, Qt::NoModifier, "moveDown:"},
    {Qt::Key_Down, Qt::ShiftModifier, "moveDownAndModifySelection:"},
    {Qt::Key_Down, Qt::ControlModifier, "scrollLineDown:"},
    {Qt::Key_Home, Qt::NoModifier, "moveToBeginningOfLine:"},
    {Qt::Key_Home, Qt::ShiftModifier, "moveToBeginningOfLineAndModifySelection:"},
    {Qt::Key_Home, Qt::ControlModifier, "moveToBeginningOfDocument:"},
    {Qt::Key_Home, Qt::ControlModifier | Qt::ShiftModifier, "moveToBeginningOfDocumentAndModifySelection:"},
    {Qt::Key_End, Qt::NoModifier, "moveToEndOfLine:"},
    {Qt::Key_End, Qt::ShiftModifier, "moveToEndOfLineAndModifySelection:"},
    {Qt::Key_End, Qt::ControlModifier, "moveToEndOfDocument:"},
    {Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier, "moveToEndOfDocumentAndModifySelection:"},
    {Qt::Key_PageUp, Qt::NoModifier, "pageUp:"},
    {Qt::Key_PageUp, Qt::ShiftModifier, "pageUpAndModifySelection:"},
    {Qt::Key_PageDown, Qt::NoModifier, "pageDown:"},
    {Qt::Key_PageDown, Qt::ShiftModifier, "pageDownAndModifySelection:"},
    {Qt::Key_Return, Qt::NoModifier, "insertNewline:"},
    {Qt::Key_Return, Qt::ShiftModifier, "insertNewline:"},
    {Qt::Key_Enter, Qt::KeypadModifier, "insertNewline:"},
    {Qt::Key_Enter, Qt::NoModifier, "insertNewline:"},
    {Qt::Key_Tab, Qt::NoModifier, "insertTab:"},
    {Qt::Key_Backtab, Qt::ShiftModifier, "insertBacktab:"},
    {Qt::Key_Backtab, Qt::NoModifier, "insertBacktab:"},
    {Qt::Key_Backspace, Qt::NoModifier, "deleteBackward:"},
    {Qt::Key_Backspace, Qt::ShiftModifier, "deleteBackward:"},
    {Qt::Key_Backspace, Qt::ControlModifier, "deleteWordBackward:"},
    {Qt::Key_Backspace, Qt::AltModifier, "deleteWordBackward:"},
    {Qt::Key_Delete, Qt::NoModifier, "deleteForward:"},
    {Qt::Key_Delete, Qt::ControlModifier, "deleteWordForward:"},
    {Qt::Key_Delete, Qt::ShiftModifier, "cut:"},
    {Qt::Key_Escape, Qt::NoModifier, "cancelOperation:"},
    {Qt::Key_A, Qt::ControlModifier, "selectAll:"},
    {Qt::Key_C, Qt::ControlModifier, "copy:"},
    {Qt::Key_Insert, Qt::ControlModifier, "copy:"},
    {Qt::Key_X, Qt::ControlModifier, "cut:"},
    {Qt::Key_V, Qt::ControlModifier, "paste:"},
    {Qt::Key_Insert, Qt::ShiftModifier, "paste:"},
    {Qt::Key_Z, Qt::ControlModifier, "undo:"},
    {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, "redo:"},
    {Qt::Key_Y, Qt::ControlModifier, "redo:"},
};

// Searches the table from the top and returns the first row that fits, or null when the chord is
// bound to nothing. Callers test for null before making a string of it.
const char *selectorFor(const QKeyEvent *e)
{
    // Modifier flags outside these five are dropped, as the exact comparison below would otherwise
    // fail on a flag that no row mentions.
    const Qt::KeyboardModifiers mods = e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier | Qt::KeypadModifier);
    for (const Binding &b : bindings) {
        if (b.key != e->key())
            continue;
        // Worked on a fresh copy for each row, because one row may ignore the keypad flag while a
        // later one asks for it.
        Qt::KeyboardModifiers m = mods;
        // An arrow key on the keypad carries the keypad flag, yet it should match the plain arrow
        // rows. Only a row that names the flag itself, as the first one for Enter does, gets to
        // see it.
        if (!(b.modifiers & Qt::KeypadModifier))
            m &= ~Qt::KeypadModifier;
        // The match is exact: Ctrl+Shift+C finds no row, although Ctrl+C does.
        if (m == b.modifiers)
            return b.selector;
    }
    return nullptr;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Actions

namespace {
using Command = void (*)(BaseTextView *);
}

// The names doCommand understands, built once on the first call. They are written out separately
// from the tables in doCommand, so a command added or renamed there must be changed here too.
const QStringList &BaseTextView::commandNames()
{
    static const QStringList names = [] {
        QStringList n = {"insertNewline:", "insertTab:", "insertBacktab:", "deleteBackward:", "deleteForward:",
                         "deleteWordBackward:", "deleteWordForward:", "copy:", "cut:", "paste:", "selectAll:",
                         "undo:", "redo:", "cancelOperation:", "scrollLineUp:", "scrollLineDown:", "scrollPageUp:",
                         "scrollPageDown:", "scrollToBeginningOfDocument:", "scrollToEndOfDocument:"};
        // Each of these stems gives two names, such as "moveLeft:" and
        // "moveLeftAndModifySelection:", in the same way doCommand builds its keys.
        for (const char *m : {"moveLeft", "moveRight", "moveUp", "moveDown", "moveWordLeft", "moveWordRight",
                              "moveToBeginningOfLine", "moveToEndOfLine", "moveToBeginningOfDocument",
                              "moveToEndOfDocument", "pageUp", "pageDown"}) {
            n << QString::fromLatin1(m) + QLatin1Char(':');
            n << QString::fromLatin1(m) + QStringLiteral("AndModifySelection:");
        }
        return n;
    }();
    return names;
}

// Looks the selector up first among the moves and then among the actions, and beeps if neither has
// it. The lookup tables are static, so they are filled once and shared by all views.
void BaseTextView::doCommand(const QString &selector)
{
    // The bool is true for the "AndModifySelection" form and is passed on to move(), so one entry
    // per direction serves both forms.
    static const QHash<QString, std::pair<Move, bool>> moves = [] {
        QHash<QString, std::pair<Move, bool>> h;
        const std::pair<const char *, Move> table[] = {
            {"moveLeft", Move::Left}, {"moveRight", Move::Right}, {"moveUp", Move::Up}, {"moveDown", Move::Down},
            {"moveWordLeft", Move::WordLeft}, {"moveWordRight", Move::WordRight},
            {"moveToBeginningOfLine", Move::LineStart}, {"moveToEndOfLine", Move::LineEnd},
            {"moveToBeginningOfDocument", Move::DocStart}, {"moveToEndOfDocument", Move::DocEnd},
            {"pageUp", Move::PageUp}, {"pageDown", Move::PageDown}};
        for (const auto &[name, m] : table) {
            h.insert(QString::fromLatin1(name) + QLatin1Char(':'), {m, false});
            h.insert(QString::fromLatin1(name) + QStringLiteral("AndModifySelection:"), {m, true});
        }
        return h;
    }();
    static const QHash<QString, Command> actions = {
        {"insertNewline:", [](BaseTextView *v) { v->insertNewline(); }},
        {"insertTab:", [](BaseTextView *v) { v->insertTab(); }},
        {"insertBacktab:", [](BaseTextView *v) { v->insertBacktab(); }},
        {"deleteBackward:", [](BaseTextView *v) { v->deleteBackward(); }},
        {"deleteForward:", [](BaseTextView *v) { v->deleteForward(); }},
        {"deleteWordBackward:", [](BaseTextView *v) { v->deleteInDirection(false, true); }},
        {"deleteWordForward:", [](BaseTextView *v) { v->deleteInDirection(true, true); }},
        {"copy:", [](BaseTextView *v) { v->copy(); }},
        {"cut:", [](BaseTextView *v) { v->cut(); }},
        {"paste:", [](BaseTextView *v) { v->paste(); }},
        {"selectAll:", [](BaseTextView *v) { v->selectAll(); }},
        {"undo:", [](BaseTextView *v) { v->undo(); }},
        {"redo:", [](BaseTextView *v) { v->redo(); }},
        {"cancelOperation:", [](BaseTextView *v) { v->cancelOperation(); }},
        {"scrollLineUp:", [](BaseTextView *v) { v->scrollByRows(-1); }},
        {"scrollLineDown:", [](BaseTextView *v) { v->scrollByRows(1); }},
        {"scrollPageUp:", [](BaseTextView *v) { v->scrollByRows(-v->rowsPerPage()); }},
        {"scrollPageDown:", [](BaseTextView *v) { v->scrollByRows(v->rowsPerPage()); }},
        {"scrollToBeginningOfDocument:", [](BaseTextView *v) { v->scrollToLine(0); }},
        {"scrollToEndOfDocument:", [](BaseTextView *v) { v->scrollToOffset(v->textStorage()->length()); }},
    };
    // Only these four leave typingStep_ alone. Deleting by word is not among them, in step with
    // deleteInDirection, which passes false as the last argument of applyChange for words.
    static const QSet<QString> typingCommands = {"insertNewline:", "insertTab:", "deleteBackward:", "deleteForward:"};
    if (!typingCommands.contains(selector))
        typingStep_ = 0; // another command ends the run of typing that undo takes as one step
    if (auto m = moves.constFind(selector); m != moves.constEnd()) {
        move(m->first, m->second);
        return;
    }
    if (auto a = actions.constFind(selector); a != actions.constEnd()) {
        (*a)(this);
        return;
    }
    Beep::play(); // no such action
}

// Puts the same text in place of every selection, or of replacementRange alone when one is given;
// the selections then play no part in choosing what is replaced.
void BaseTextView::insertText(const QString &text, std::optional<TextRange> replacementRange)
{
    TextRanges ranges;
    if (replacementRange)
        ranges = {*replacementRange};
    else
        ranges = selectedRanges();
    // One replacement for each range, in the same order: three carets and "x" give three ranges
    // and the list "x", "x", "x".
    QStringList reps;
    for (qsizetype i = 0; i < ranges.size(); ++i)
        reps << text;
    applyChange(ranges, reps, QString(), std::nullopt, true);
}

void BaseTextView::insertNewline() { insertText(QStringLiteral("\n")); }
void BaseTextView::insertTab() { insertText(QStringLiteral("\t")); }
// Does nothing to the text, but since the key is bound, keyPressEvent still accepts it and
// Shift+Tab does not move the focus.
void BaseTextView::insertBacktab() {}
void BaseTextView::deleteBackward() { deleteInDirection(false, false); }
void BaseTextView::deleteForward() { deleteInDirection(true, false); }

// Deletes what is selected; a bare caret is first widened to the character or word beside it. With
// several selections the two cases can mix, each being settled on its own.
void BaseTextView::deleteInDirection(bool forward, bool byWord)
{
    TextRanges ranges;
    for (const Selection &s : sels_) {
        TextRange r = s.range();
        if (r.isEmpty()) {
            const qint64 p = r.location;
            const qint64 q = forward ? (byWord ? wordRight(p) : nextCharacter(p)) : (byWord ? wordLeft(p) : previousCharacter(p));
            // The neighbour lies before or after the caret depending on the direction, so the
            // bounds are put in order: a caret at 5 deleting back to 4 gives the range 4 to 5.
            r = TextRange::fromBounds(std::min(p, q), std::max(p, q));
        }
        ranges.append(r);
    }
    // If no caret had anything beside it to delete, the method ends here without applying a
    // change.
    bool any = false;
    for (const TextRange &r : ranges)
        any = any || !r.isEmpty();
    if (!any)
        return;
    QStringList reps;
    for (qsizetype i = 0; i < ranges.size(); ++i)
        reps << QString();
    // Ranges may now touch or overlap (two carets deleting towards each other).
    const TextRanges merged = normalized(ranges, storage_->length());
    // The count is taken from the merged ranges, since joining them can leave fewer than there
    // were carets and each range needs exactly one replacement.
    reps = QStringList();
    for (qsizetype i = 0; i < merged.size(); ++i)
        reps << QString();
    // The last argument is true for single characters, as in insertText, and false for whole
    // words.
    applyChange(merged, reps, QString(), std::nullopt, !byWord);
}

// Joins the selected pieces with newlines, so "ab" and "cd" arrive on the clipboard as two lines.
// Bare carets add nothing, not even an empty line.
void BaseTextView::copy()
{
    QStringList parts;
    for (const Selection &s : sels_)
        if (!s.range().isEmpty())
            parts << storage_->text(s.range());
    // With nothing selected the clipboard keeps what it held.
    if (parts.isEmpty())
        return;
    // One part goes as it is: a whole text as loaded is then shared, not copied.
    QApplication::clipboard()->setText(parts.size() == 1 ? parts.front() : parts.join(QLatin1Char('\n')));
}

void BaseTextView::cut()
{
    TextRanges ranges;
    for (const Selection &s : sels_)
        if (!s.range().isEmpty())
            ranges.append(s.range());
    if (ranges.isEmpty())
        return;
    // The gate is asked before anything is copied, so a refused cut leaves the clipboard untouched
    // as well as the text. It is shown the same ranges and empty replacements that are used below;
    // a view with no gate set skips the question.
    if (!isEditable() || (changeGate && !changeGate(ranges, QStringList(ranges.size(), QString())))) {
        refuse();
        return;
    }
    // Must come before the replacement, which takes away the text being copied.
    copy();
    replaceText(ranges, QStringList(ranges.size(), QString()), L("Cortar"));
}

// The text is handed to a callback, and the guarded pointer covers a view destroyed before it
// runs. A read that yields no text changes nothing.
void BaseTextView::paste()
{
    OutsideData::readText(OutsideData::Source::clipboard, this, [self = QPointer<BaseTextView>(this)](std::optional<QString> text) {
        if (self && text)
            self->pasteText(std::move(*text));
    });
}

void BaseTextView::pasteText(QString text)
{
    if (text.isEmpty())
        return;
    // Text in memory separates lines with "\n" only.
    if (text.contains(QLatin1Char('\r'))) {
        // The pairs have to go first: if single "\r" were replaced before them, "a\r\nb" would
        // become "a\n\nb", with an extra empty line.
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    }
    const TextRanges ranges = selectedRanges();
    // Every selection receives the whole pasted text; it is not shared out line by line among
    // several carets.
    replaceText(ranges, QStringList(ranges.size(), text), L("Pegar"));
}

void BaseTextView::selectAll() { setSelectedRange(TextRange(0, storage_->length())); }

// Takes back one step. A read-only view refuses, and an empty history only beeps; in both cases
// the selection and the text stay as they were.
void BaseTextView::undo()
{
    if (!isEditable()) {
        refuse();
        return;
    }
    if (!undo_->canUndo()) {
        Beep::play();
        return;
    }
    closePendingSelection();
    // doCommand already does this for the key, but undo can also be called directly, and typing
    // after it must not join the run from before.
    typingStep_ = 0;
    // The step may consist of several changes, so they are bracketed as one edit of the storage.
    // The selection and the change are announced only after the bracket closes, when the text is
    // final.
    storage_->beginEditing();
    undo_->undo();
    storage_->endEditing();
    // The carets may have moved with the text and not by a selection of this view's (a step
    // made in another view, or in one gone since): the selection is told as it now is.
    announceSelection(selectedRanges());
    Q_EMIT textDidChange();
    ensureCaretVisible();
}

// Runs in the same order as undo, and a change to the sequence in one belongs in the other too.
void BaseTextView::redo()
{
    if (!isEditable()) {
        refuse();
        return;
    }
    if (!undo_->canRedo()) {
        Beep::play();
        return;
    }
    closePendingSelection();
    typingStep_ = 0;
    storage_->beginEditing();
    undo_->redo();
    storage_->endEditing();
    announceSelection(selectedRanges());
    Q_EMIT textDidChange();
    ensureCaretVisible();
}

// Reduces several selections to the first one. A single selection is left alone, even if it is not
// empty.
void BaseTextView::cancelOperation()
{
    if (sels_.size() > 1)
        setSelectedRanges({sels_.front().range()});
}

// ---------------------------------------------------------------------------------------------
// Keyboard and input methods

bool BaseTextView::event(QEvent *event)
{
    // Qt sends this event before it tries window shortcuts; accepting it makes the key arrive as
    // an ordinary key press instead.
    if (event->type() == QEvent::ShortcutOverride) {
        // Editing and movement keys belong to the text, not to window shortcuts.
        auto *ke = static_cast<QKeyEvent *>(event);
        const char *sel = selectorFor(ke);
        const bool typed = isTypedText(ke);
        // Ctrl chords that neither move, delete nor scroll are left to window shortcuts: Ctrl+C
        // ("copy:") is not claimed here, while Ctrl+Left ("moveWordLeft:") is. If no shortcut
        // takes them, they still reach keyPressEvent. The test on sel comes first because it may
        // be null.
        const bool standard = sel && (ke->modifiers() & Qt::ControlModifier) && QByteArray(sel).indexOf("move") != 0
                              && QByteArray(sel).indexOf("delete") != 0 && QByteArray(sel).indexOf("scroll") != 0;
        if ((sel && !standard) || typed) {
            event->accept();
            return true;
        }
    }
    if (event->type() == QEvent::KeyPress) {
        auto *ke = static_cast<QKeyEvent *>(event);
        // Shift is allowed, as Backtab normally comes with it. Chords with Ctrl, Alt or Meta go on
        // to the base class.
        if ((ke->key() == Qt::Key_Tab || ke->key() == Qt::Key_Backtab) && !(ke->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
            keyPressEvent(ke); // Tab is text here, not a focus move
            return true;
        }
    }
    return QAbstractScrollArea::event(event);
}

// Bindings are tried before text. Return depends on that: its text is a control character, which
// isTypedText turns down, so it gets in only as "insertNewline:".
void BaseTextView::keyPressEvent(QKeyEvent *event)
{
    if (const char *sel = selectorFor(event)) {
        doCommand(QString::fromLatin1(sel));
        event->accept();
        return;
    }
    if (isTypedText(event)) {
        insertText(event->text());
        event->accept();
        return;
    }
    // An ignored key is offered to the parent widget.
    event->ignore();
}

bool BaseTextView::isTypedText(const QKeyEvent *event)
{
    // Alt chords are commands ("Ajuste de línea" on Alt+Z), never text; AltGr, which X11 does
    // not report as Alt, still types.
    const QString text = event->text();
    if (text.isEmpty() || (event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier | Qt::AltModifier)))
        return false;
    // A character outside the basic plane, such as an emoji, comes as two surrogate halves that
    // are not printable by themselves, so they are let through. One control character rejects the
    // whole text.
    for (QChar c : text)
        if (!c.isPrint() && !c.isSurrogate())
            return false;
    return true;
}

// Applies the committed text first and then takes over the new composition, since one event may
// carry both.
void BaseTextView::inputMethodEvent(QInputMethodEvent *event)
{
    const QString commit = event->commitString();
    // An empty commit with a replacement length still counts: the input method then asks for text
    // to be deleted.
    if (!commit.isEmpty() || event->replacementLength() > 0) {
        const qint64 head = sels_.front().head;
        // Emptied before the text changes, so nothing that runs during the insertion sees the old
        // composition beside its committed form.
        preedit_.clear();
        if (event->replacementLength() > 0 || event->replacementStart() != 0) {
            // The start is relative to the head of the first selection: with the head at 10, start
            // -3 and length 3 replace 7 to 10. This affects that one range, whereas a plain commit
            // goes to every selection.
            const qint64 s = head + event->replacementStart();
            insertText(commit, TextRange(s, event->replacementLength()).clamped(storage_->length()));
        } else {
            insertText(commit);
        }
    }
    preedit_ = event->preeditString();
    // The cursor stands at the end of the composition unless a Cursor attribute says otherwise.
    preeditCursor_ = int(preedit_.size());
    for (const QInputMethodEvent::Attribute &a : event->attributes())
        if (a.type == QInputMethodEvent::Cursor)
            preeditCursor_ = std::clamp(a.start, 0, int(preedit_.size()));
    invalidateLayout();
    viewport()->update();
    event->accept();
}

QVariant BaseTextView::inputMethodQuery(Qt::InputMethodQuery query) const
{
    const Selection &p = sels_.front();
    const qint64 line = lineOf(p.head);
    // Input methods see the caret's line, or a window of it around the caret on a long line.
    const qint64 around = std::max(lineStart(line), p.head - surroundingWindow);
    const qint64 aroundEnd = std::min(lineEnd(line), p.head + surroundingWindow);
    switch (query) {
    case Qt::ImEnabled: return isEditable();
    case Qt::ImFont: return font_;
    case Qt::ImCursorRectangle: {
        // When the caret has no rectangle to give, a narrow one at the text's top left corner
        // stands in. The result is moved by the viewport's position because the query is answered
        // in the coordinates of the whole widget.
        const QRectF r = caretRect(p.head).value_or(QRectF(insetX_, insetY_, 2, lineHeight_));
        return r.translated(viewport()->pos());
    }
    // Positions count from the start of the surrounding text, not of the document: if that starts
    // at 1000 and the caret is at 1040, the answer is 40.
    case Qt::ImCursorPosition: return int(p.head - around);
    // The anchor may be on another line or outside the window, so it is pulled to the nearest edge
    // and remains a valid position in the surrounding text.
    case Qt::ImAnchorPosition: return int(std::clamp<qint64>(p.anchor, around, aroundEnd) - around);
    case Qt::ImSurroundingText: return storage_->text(TextRange::fromBounds(around, aroundEnd));
    case Qt::ImCurrentSelection: return storage_->text(p.range());
    case Qt::ImHints: return int(Qt::ImhMultiLine | Qt::ImhNoAutoUppercase);
    default: return QAbstractScrollArea::inputMethodQuery(query);
    }
}

void BaseTextView::focusInEvent(QFocusEvent *event)
{
    // Shows the caret at once instead of at the next blink. An interval of 0 means no blinking, so
    // the timer is not started.
    caretOn_ = true;
    if (blink_.interval() > 0)
        blink_.start();
    viewport()->update();
    QAbstractScrollArea::focusInEvent(event);
}

void BaseTextView::focusOutEvent(QFocusEvent *event)
{
    blink_.stop();
    viewport()->update();
    QAbstractScrollArea::focusOutEvent(event);
}

// ---------------------------------------------------------------------------------------------
// Mouse

void BaseTextView::wheelEvent(QWheelEvent *event)
{
    // Vertical wheel steps scroll by rows (so a wrapped line taller than the screen can be read);
    // sideways and modified steps keep the scroll area's handling.
    const QPoint angle = event->angleDelta();
    if (event->modifiers() != Qt::NoModifier || std::abs(angle.x()) > std::abs(angle.y())) {
        QAbstractScrollArea::wheelEvent(event);
        return;
    }
    const QPoint pixels = event->pixelDelta();
    // Pixel deltas are preferred when the device sends them. Otherwise 120 units are one notch:
    // with 3 lines per notch, -120 gives 3 rows down and -30 gives 0.75.
    wheelRows_ += !pixels.isNull() ? -pixels.y() / lineHeight_ : -angle.y() / 120.0 * QApplication::wheelScrollLines();
    // The cast cuts towards zero and the rest is kept for the next event, so small steps add up in
    // both directions: 1.5 scrolls one row and keeps 0.5, -1.25 scrolls one up and keeps -0.25.
    const qint64 whole = qint64(wheelRows_);
    wheelRows_ -= qreal(whole);
    scrollByRows(whole);
    event->accept();
}

// Inserts at the clicked offset and replaces no selection. The offset is fixed at the click,
// before the text has been read.
void BaseTextView::pastePrimarySelection(qint64 at)
{
    setFocus(Qt::MouseFocusReason);
    OutsideData::readText(OutsideData::Source::primary, this, [self = QPointer<BaseTextView>(this), at](std::optional<QString> text) {
        if (!self || !text || text->isEmpty())
            return;
        if (text->contains(QLatin1Char('\r'))) {
            text->replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            text->replace(QLatin1Char('\r'), QLatin1Char('\n'));
        }
        // The text may have become shorter while the read was under way, so the offset is held to
        // its present end.
        const qint64 where = std::min(at, self->storage_->length());
        if (self->replaceText({TextRange(where, 0)}, {*text}, L("Pegar")))
            self->ensureCaretVisible();
    });
}

void BaseTextView::mousePressEvent(QMouseEvent *event)
{
    // The middle button pastes the primary selection where it clicks, where the platform has one.
    if (event->button() == Qt::MiddleButton && QApplication::clipboard()->supportsSelection()) {
        pastePrimarySelection(offsetAt(event->position()));
        event->accept();
        return;
    }
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    setFocus(Qt::MouseFocusReason);
    const QPointF p = event->position();
    const qint64 now = qint64(event->timestamp());
    const bool near = (p - lastClickPoint_).manhattanLength() < QApplication::startDragDistance() * 2;
    // Qt reports the third click of a triple click as an ordinary press after the double click
    // event, which left the count at 2. If it is near and soon enough it becomes 3; any other
    // press starts again at 1, including a fourth click.
    clickCount_ = (clickCount_ == 2 && near && now - lastClickTime_ < QApplication::doubleClickInterval()) ? 3 : 1;
    lastClickPoint_ = p;
    lastClickTime_ = now;
    const qint64 pos = offsetAt(p);
    dragging_ = true;
    if (clickCount_ == 3) {
        const qint64 line = lineOf(pos);
        // The line is taken with its newline, up to where the next one starts; the last line ends
        // with the text. With lines starting at 0 and 6 in a text of 10, the ranges are 0 to 6 and
        // 6 to 10.
        const qint64 end = line + 1 < lines_->count() ? lineStart(line + 1) : storage_->length();
        dragOrigin_ = TextRange::fromBounds(lineStart(line), end);
        setSelections({Selection{dragOrigin_.location, dragOrigin_.end(), -1}});
    } else if (event->modifiers() & Qt::ShiftModifier) {
        const Selection primary = sels_.front();
        // Shift keeps the anchor of the first selection, drops the others, and lets a following
        // drag extend from that same anchor.
        dragOrigin_ = TextRange(primary.anchor, 0);
        setSelections({Selection{primary.anchor, pos, -1}});
    } else {
        dragOrigin_ = TextRange(pos, 0);
        setSelections({Selection{pos, pos, -1}});
    }
}

// Selects the word and stores the count, point and time by which mousePressEvent recognises a
// third click.
void BaseTextView::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mouseDoubleClickEvent(event);
        return;
    }
    clickCount_ = 2;
    lastClickPoint_ = event->position();
    lastClickTime_ = qint64(event->timestamp());
    dragging_ = true;
    dragOrigin_ = wordRangeAt(offsetAt(event->position()));
    setSelections({Selection{dragOrigin_.location, dragOrigin_.end(), -1}});
}

// Extends by the unit the drag began with: characters, words or whole lines. The origin range
// stays selected whichever way the pointer goes.
void BaseTextView::extendDragTo(const QPointF &point)
{
    const qint64 pos = offsetAt(point);
    TextRange piece(pos, 0);
    if (clickCount_ == 2) {
        piece = wordRangeAt(pos);
    } else if (clickCount_ == 3) {
        const qint64 line = lineOf(pos);
        piece = TextRange::fromBounds(lineStart(line), line + 1 < lines_->count() ? lineStart(line + 1) : storage_->length());
    }
    Selection s;
    if (piece.location < dragOrigin_.location) {
        // Dragging backwards anchors at the far end of the origin: from a word at 10 to 15 back to
        // one at 3 to 7, the anchor is 15 and the head 3. Forwards to 20 to 24, they are 10 and
        // 24.
        s = Selection{dragOrigin_.end(), piece.location, -1};
    } else {
        s = Selection{dragOrigin_.location, std::max(piece.end(), dragOrigin_.end()), -1};
    }
    setSelections({s});
}

void BaseTextView::mouseMoveEvent(QMouseEvent *event)
{
    if (!dragging_ || !(event->buttons() & Qt::LeftButton)) {
        QAbstractScrollArea::mouseMoveEvent(event);
        return;
    }
    // Kept for autoScroll, which has to go on while the pointer rests outside the view and sends
    // no more moves.
    dragPoint_ = event->position();
    extendDragTo(dragPoint_);
    const bool outside = dragPoint_.y() < 0 || dragPoint_.y() > viewport()->height();
    // A running timer is not started again, since that would reset its interval and steady
    // movement could hold back every tick.
    if (outside && !autoScroll_.isActive())
        autoScroll_.start();
    else if (!outside)
        autoScroll_.stop();
}

// On each tick scrolls one row towards the pointer and then extends the selection over what came
// into view.
void BaseTextView::autoScroll()
{
    if (!dragging_) {
        autoScroll_.stop();
        return;
    }
    if (dragPoint_.y() < 0)
        scrollByRows(-1);
    else if (dragPoint_.y() > viewport()->height())
        scrollByRows(1);
    // The pointer is brought back to the nearest edge row: in a viewport 400 high, y 450 becomes
    // 399.
    extendDragTo(QPointF(dragPoint_.x(), std::clamp<qreal>(dragPoint_.y(), 0, viewport()->height() - 1)));
}

void BaseTextView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        // Cleared before setSelections is called below, so that it finds the drag over. The click
        // count, point and time stay, as the next press compares itself with them.
        dragging_ = false;
        autoScroll_.stop();
        // Clicking must not leave a drag flag behind that marks later selections "still selecting".
        setSelections(sels_);
    }
    QAbstractScrollArea::mouseReleaseEvent(event);
}

// Return, Tab, Backtab, paste, the command keys and their macro recording, and carets around
// folded text.
#include "Editor/CodeTextView.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMimeData>

#include <algorithm>
#include <atomic>
#include <vector>

#include "Editor/ClipboardText.h"
#include "Editor/CompletionController.h"
#include "Editor/DocumentJob.h"
#include "Editor/EditorDocument.h"
#include "Editor/MacroRecorder.h"
#include "Editor/TextUnits.h"
#include "Platform/Localization.h"
#include "Settings/Preferences.h"
#include "Syntax/Languages.h"
#include "Text/ScanInParts.h"
#include "Text/TextSnapshot.h"
#include "Text/TextStorage.h"

namespace {

bool isOpener(std::optional<QChar> c) { return c && (*c == u'(' || *c == u'[' || *c == u'{'); }
bool isCloser(std::optional<QChar> c) { return c && (*c == u')' || *c == u']' || *c == u'}'); }
// Horizontal white space: what trimming a line's text removes.
bool isHorizontalSpace(QChar c) { return c == QLatin1Char('\t') || (c.isSpace() && c != QLatin1Char('\n') && c != QLatin1Char('\r')); }

bool holdsCarriageReturn(const TextSnapshot &text)
{
    // A long paste waits for this pass over every unit: read in parts at the same time.
    std::atomic<bool> found = false;
    scanInParts(text.length(), shortestScanPart, [&](qint64, TextRange part) {
        text.forEachChunk(part, [&](QStringView chunk) {
            if (chunk.contains(u'\r'))
                found = true;
            return !found;
        });
    });
    return found;
}

// The selectors that record themselves, and those that stand for menu commands on the
// platform the editor was designed for (they never reach a macro there).
const QStringList &selfRecording()
{
    static const QStringList names = {"insertNewline:", "insertTab:", "insertBacktab:", "deleteBackward:", "deleteForward:"};
    return names;
}
const QStringList &menuCommands()
{
    static const QStringList names = {"copy:", "cut:", "paste:", "undo:", "redo:", "selectAll:"};
    return names;
}

} // namespace

const QStringList &CodeTextView::commandNames()
{
    static const QStringList names = BaseTextView::commandNames() + QStringList{QStringLiteral("complete:")};
    return names;
}

// ---------------------------------------------------------------------------------------------
// Return

void CodeTextView::insertNewline()
{
    if (isCompletionShown()) {
        completion().accept();
        return;
    }
    recordCommand(QStringLiteral("insertNewline:"));
    if (!Preferences::shared().autoIndent()) {
        BaseTextView::insertNewline();
        return;
    }
    const TextRanges ranges = selectedRanges();
    if (ranges.size() > 1) {
        insertInAll(ranges, QStringLiteral("\n"));
        return;
    }
    insertIndentedNewline();
}

void CodeTextView::insertIndentedNewline()
{
    const TextRange sel = selectedRange();
    const qint64 H = sel.location, L = sel.length;
    const TextStorage &storage = *textStorage();
    const TextRange line = lineRangeAt(H);
    const qint64 ls = line.location;
    const QString indent = leadingWhitespace(TextRange::fromBounds(ls, line.end()));
    const QString unit = indentUnit();
    const Language &lang = language();

    // Only the units just before the caret are read: the last that is not a space or a tab
    // (ch, at Q), and the trimmed text's end; its start comes from after the leading run.
    qint64 Q = H - 1;
    while (Q >= ls && TextUnits::isSpaceOrTab(storage.characterAt(Q)))
        --Q;
    const std::optional<QChar> ch = Q >= ls ? std::optional<QChar>(storage.characterAt(Q)) : std::nullopt;
    qint64 trimmedEnd = H;
    while (trimmedEnd > ls && isHorizontalSpace(storage.characterAt(trimmedEnd - 1)))
        --trimmedEnd;
    qint64 trimmedStart = std::min<qint64>(ls + indent.size(), H);
    while (trimmedStart < trimmedEnd && isHorizontalSpace(storage.characterAt(trimmedStart)))
        ++trimmedStart;
    const QString head = storage.text(TextRange::fromBounds(trimmedStart, std::min(trimmedEnd, trimmedStart + 3)));
    const QString tail = storage.text(TextRange::fromBounds(std::max(trimmedStart, trimmedEnd - 2), trimmedEnd));
    const std::optional<QChar> after = charAt(H + L);

    const auto replaceWith = [&](const QString &text, qint64 caret) {
        applyChange({sel}, {text}, QString(), TextRanges{TextRange(H + caret, 0)}, true);
    };

    // Continuing a documentation comment.
    const bool docStart = head.startsWith(QLatin1String("/**"));
    if ((docStart || head.startsWith(QLatin1Char('*'))) && !tail.endsWith(QLatin1String("*/")) && document_) {
        const std::optional<Token> t = document_->highlighter().token(std::max<qint64>(H - 1, 0));
        if (t && t->kind == TokenKind::comment) {
            const QString text = QLatin1Char('\n') + indent + (docStart ? QStringLiteral(" * ") : QStringLiteral("* "));
            replaceWith(text, text.size());
            return;
        }
    }

    const bool splitBrackets = isCloser(after) && isOpener(ch);
    const bool splitTags = ch == QChar(u'>') && after == QChar(u'<') && charAt(H + L + 1) == QChar(u'/');
    if (splitBrackets || splitTags) {
        // The closer moves to a third line, indented like this one.
        const QString first = QLatin1Char('\n') + indent + unit;
        replaceWith(first + QLatin1Char('\n') + indent, first.size());
        return;
    }
    QString extra;
    if (isOpener(ch))
        extra = unit;
    if (lang.indentFolding && tail.endsWith(QLatin1Char(':')) && lang.id == QLatin1String("python"))
        extra = unit;
    if (lang.kind.tag == LanguageKind::Case::markup && ch == QChar(u'>') && openTagEndingAt(Q))
        extra = unit;
    const QString text = QLatin1Char('\n') + indent + extra;
    replaceWith(text, text.size());
    ensureCaretVisible();
}

std::optional<QString> CodeTextView::openTagEndingAt(qint64 q) const
{
    const qint64 lt = lastUnitIn(u'<', TextRange::fromBounds(lineRangeAt(q).location, q));
    if (lt < 0)
        return std::nullopt;
    // Only the name matters, and no void element's name is long.
    const QString rest = textStorage()->text(TextRange::fromBounds(lt + 1, std::min(q, lt + 1 + 256)));
    if (rest.isEmpty() || !rest.front().isLetter())
        return std::nullopt;
    qsizetype n = 0;
    while (n < rest.size() && (rest[n].isLetterOrNumber() || rest[n] == QLatin1Char('-')))
        ++n;
    const QString name = rest.left(n).toLower();
    if (Languages::voidElements().contains(name))
        return std::nullopt;
    return name;
}

// ---------------------------------------------------------------------------------------------
// Tab and Backtab

QString CodeTextView::tabIndentation(qint64 at) const
{
    const bool tabs = document_ ? document_->indentWithTabs() : !Preferences::shared().insertSpaces();
    if (tabs)
        return QStringLiteral("\t");
    // Only the column's place between tab stops matters: a tab lands on a stop, so it is the
    // count of units after the last tab of the line (or after its start), modulo the width.
    const qint64 w = std::max(1, tabWidth());
    const TextRange before = TextRange::fromBounds(lineRangeAt(at).location, at);
    const qint64 tab = lastUnitIn(u'\t', before);
    const qint64 column = tab >= 0 ? at - tab - 1 : at - before.location;
    return QString(w - column % w, QLatin1Char(' '));
}

void CodeTextView::insertTab()
{
    if (isCompletionShown()) {
        completion().accept();
        return;
    }
    recordCommand(QStringLiteral("insertTab:"));
    const TextRanges ranges = selectedRanges();
    if (ranges.size() == 1) {
        const TextRange sel = ranges.front();
        if (!sel.isEmpty()) {
            bool multiline = false;
            textStorage()->content().forEachChunk(sel, [&multiline](QStringView chunk) {
                multiline = chunk.contains(QLatin1Char('\n'));
                return !multiline;
            });
            if (multiline || sel == lineRangeAt(sel.location)) {
                shiftLines(true);
                return;
            }
        } else {
            if (Preferences::shared().emmet() && expandEmmet())
                return;
            if (expandSnippet())
                return;
        }
    }
    // Replaying the recorded command inserts the indentation again, so it is not recorded.
    insertTextUnrecorded(tabIndentation(selectedRange().location));
}

void CodeTextView::insertBacktab()
{
    recordCommand(QStringLiteral("insertBacktab:"));
    shiftLines(false);
}

// ---------------------------------------------------------------------------------------------
// Copy and paste

void CodeTextView::copy()
{
    std::vector<TextRange> ranges;
    qint64 units = 0;
    for (const TextRange &r : selectedRanges())
        if (!r.isEmpty()) {
            ranges.push_back(r);
            units += r.length;
        }
    // A short copy is a string of its own: it keeps no buffer of the text alive.
    if (units == 0 || units < DocumentJob::backgroundUnits) {
        BaseTextView::copy();
        return;
    }
    // A long one shares the text's pieces. One range is sliced here and now; several are
    // joined on a worker (one pass over every piece between them), or here while another job
    // holds the document (a cut must not lose its text).
    if (ranges.size() == 1 || !document_ || DocumentJob::isRunning(*document_)) {
        QApplication::clipboard()->setMimeData(new ClipboardText(ClipboardText::joined(textStorage()->content(), ranges)));
        return;
    }
    DocumentJob::Job job;
    job.status = L("Copiando…");
    job.needsSameText = false; // what was selected is copied, whatever is typed meanwhile
    job.work = [ranges](const TextSnapshot &text, const DocumentJob::Stop &stop) -> DocumentJob::Landing {
        TextSnapshot joined = ClipboardText::joined(text, ranges);
        if (stop.requested())
            return {};
        return [joined] { QApplication::clipboard()->setMimeData(new ClipboardText(joined)); };
    };
    DocumentJob::start(*document_, std::move(job));
}

void CodeTextView::paste()
{
    // Our own long copy into one selection: its pieces go in as they are, nothing is joined or
    // converted. Its line breaks are ours already unless the text held a carriage return.
    if (const ClipboardText *own = ClipboardText::onClipboard(); own && selectedRanges().size() == 1) {
        const TextSnapshot units = own->units();
        if (units.isEmpty())
            return;
        if (!holdsCarriageReturn(units)) {
            if (MacroRecorder::shared().isRecording())
                recordInsert(units.toString());
            applyChange(selectedRange(), units, L("Pegar"));
            return;
        }
    }
    BaseTextView::paste();
}

// Another program's text, or ours as one string: line breaks made ours, one line per caret when
// the counts agree.
void CodeTextView::pasteText(QString raw)
{
    const QString text = normalizedLineBreaks(raw);
    raw = QString();
    if (text.isEmpty())
        return;
    recordInsert(text);
    const TextRanges ranges = selectedRanges();
    if (ranges.size() == 1) {
        const TextRange sel = ranges.front();
        applyChange({sel}, {text}, L("Pegar"), TextRanges{TextRange(sel.location + text.size(), 0)}, false);
        ensureCaretVisible();
        return;
    }
    // One line per caret when the counts agree (counted first: a pasted book is not split
    // into a million strings for three carets).
    const qsizetype lines = text.count(QLatin1Char('\n')) + (text.endsWith(QLatin1Char('\n')) ? 0 : 1);
    if (lines == ranges.size()) {
        QStringList pieces = text.split(QLatin1Char('\n'));
        if (pieces.size() > lines)
            pieces.removeLast();
        TextRanges sorted = ranges;
        sortByLocation(sorted);
        applyChange(sorted, pieces, QString(), std::nullopt, false);
        return;
    }
    applyChange(ranges, QStringList(ranges.size(), text), QString(), std::nullopt, false);
}

// ---------------------------------------------------------------------------------------------
// Command keys

void CodeTextView::doCommand(const QString &selector)
{
    if (isCompletionShown()) {
        static const QHash<QString, int> moves = {{"moveUp:", -1},       {"moveDown:", 1},      {"pageUp:", -8},
                                                  {"scrollPageUp:", -8}, {"pageDown:", 8},      {"scrollPageDown:", 8}};
        if (const auto m = moves.constFind(selector); m != moves.constEnd()) {
            completion().move(*m);
            return;
        }
        if (selector == QLatin1String("cancelOperation:")) {
            completion().dismiss();
            return;
        }
        if (selector == QLatin1String("moveLeft:") || selector == QLatin1String("moveRight:"))
            completion().dismiss();
    }
    if (selector == QLatin1String("cancelOperation:")) {
        // Escape ends the other carets, else it is the workspace's (find bar, highlights).
        if (selectedRanges().size() > 1)
            setSelectedRange(selectedRange());
        else if (escapeInEditor)
            escapeInEditor();
        return;
    }
    if (!selfRecording().contains(selector) && !menuCommands().contains(selector))
        recordCommand(selector);
    if (selector == QLatin1String("complete:")) {
        complete();
        return;
    }
    BaseTextView::doCommand(selector);
}

bool CodeTextView::event(QEvent *event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        auto *ke = static_cast<QKeyEvent *>(event);
        if (ke->key() == Qt::Key_Escape && (ke->modifiers() & ~Qt::KeypadModifier) == Qt::AltModifier) {
            event->accept();
            return true;
        }
    }
    return BaseTextView::event(event);
}

void CodeTextView::keyPressEvent(QKeyEvent *event)
{
    // Alt stands for Option: Option-Escape asks for completion.
    if (event->key() == Qt::Key_Escape && (event->modifiers() & ~Qt::KeypadModifier) == Qt::AltModifier) {
        doCommand(QStringLiteral("complete:"));
        event->accept();
        return;
    }
    BaseTextView::keyPressEvent(event);
}

void CodeTextView::undo()
{
    if (!stepOnWorker(false))
        BaseTextView::undo();
}

void CodeTextView::redo()
{
    if (!stepOnWorker(true))
        BaseTextView::redo();
}

bool CodeTextView::stepOnWorker(bool redo)
{
    if (!document_ || replayingMacro_ || !isEditable())
        return false;
    const QPointer<CodeTextView> self(this);
    const QPointer<EditorDocument> document(document_);
    return document_->undoOnWorker(redo, [self, document, redo] {
        if (self) {
            redo ? self->BaseTextView::redo() : self->BaseTextView::undo();
        } else if (document) {
            // Its view went meanwhile: the step is still the document's.
            document->storage().beginEditing();
            redo ? document->undoManager().redo() : document->undoManager().undo();
            document->storage().endEditing();
        }
    });
}

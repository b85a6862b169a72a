/*
 * Turns keystrokes into edits suited to code: paired brackets and quotes, tags that close
 * themselves, and typing or deleting at several carets. Typed text passes from insertText, which
 * records it for macros, to insertTextUnrecorded and then typeUnit, which either deals with the
 * unit or returns false so that the base view inserts it. Edits beyond plain typing go to
 * applyChange as ranges, their replacements and, where given, the resulting selection. Display
 * columns are remembered for one storage version, and followColumnMemo must see each replacement
 * to carry them across edits. A view can also run without a document, taking its settings from the
 * preferences.
 */
#include "Editor/CodeTextView.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QThreadPool>

#include <algorithm>
#include <utility>

#include "Editor/CompletionController.h"
#include "Editor/EditorActions.h"
#include "Editor/EditorDocument.h"
#include "Editor/MacroRecorder.h"
#include "Editor/TagScanner.h"
#include "Platform/Beep.h"
#include "Platform/MainQueue.h"
#include "Settings/Preferences.h"
#include "Syntax/Languages.h"
#include "Text/TextSnapshot.h"
#include "Text/TextStorage.h"

namespace {

bool isQuote(char16_t c) { return c == u'"' || c == u'\'' || c == u'`'; }
bool isCloser(char16_t c) { return c == u')' || c == u']' || c == u'}'; }

// The partner of an opening bracket or a quote.
std::optional<QChar> pairFor(char16_t c)
{
    switch (c) {
    case u'(': return QChar(u')');
    case u'[': return QChar(u']');
    case u'{': return QChar(u'}');
    case u'"':
    case u'\'':
    case u'`': return QChar(c);
    default: return std::nullopt;
    }
}

// The display column after `range` of `text`, walked from `column`, a tab advancing to the next
// multiple of `width`; `afterTab` becomes the offset just after the last tab walked, if any.
qint64 walkColumn(const TextSnapshot &text, TextRange range, qint64 column, int width, qint64 &afterTab)
{
    qint64 chunkStart = range.location;
    text.forEachChunk(range, [&](QStringView chunk) {
        qsizetype at = 0;
        for (qsizetype tab = chunk.indexOf(QLatin1Char('\t')); tab >= 0; tab = chunk.indexOf(QLatin1Char('\t'), at)) {
            // With a width of 4 and column 0, "ab⇥c" reaches its tab at index 2: (0 + 2 - 0) / 4 +
            // 1 is 1, so the column becomes 4, and the "c" left over makes it 5.
            column = ((column + tab - at) / width + 1) * width;
            at = tab + 1;
        }
        // Set only when this chunk held a tab; otherwise the offset found in an earlier chunk, or
        // the caller's initial value, stands.
        if (at > 0)
            afterTab = chunkStart + at;
        column += chunk.size() - at;
        chunkStart += chunk.size();
        return true;
    });
    return column;
}

// Whether `range` of `text` holds a unit of `units`.
bool holdsAny(const TextSnapshot &text, TextRange range, QStringView units)
{
    bool found = false;
    text.forEachChunk(range, [&](QStringView chunk) {
        for (QChar c : units)
            found = found || chunk.contains(c);
        // Returning false ends the walk at the first chunk with a match, so a long range is not
        // read to its end for nothing.
        return !found;
    });
    return found;
}

bool isOneOf(std::optional<QChar> c, const char16_t *set)
{
    if (!c)
        return false;
    // `set` must end in a zero unit, as a u"" literal does.
    for (; *set; ++set)
        if (c->unicode() == *set)
            return true;
    return false;
}

// Letters and numbers in the Unicode sense, by code point.
bool isLetter(char32_t c) { return QChar::isLetter(c); }
bool isLetterOrNumber(char32_t c) { return QChar::isLetterOrNumber(c); }

// The code point starting at `i` of `s` and its length in units.
std::pair<char32_t, qsizetype> codePointAt(QStringView s, qsizetype i)
{
    const char16_t u = s[i].unicode();
    if (QChar::isHighSurrogate(u) && i + 1 < s.size() && QChar::isLowSurrogate(s[i + 1].unicode()))
        return {QChar::surrogateToUcs4(u, s[i + 1].unicode()), 2};
    // A surrogate without its partner comes back as itself with length 1, so a loop that advances
    // by the length moves on even over malformed text.
    return {u, 1};
}

} // namespace

EditorActions &EditorActions::shared()
{
    static EditorActions actions;
    return actions;
}

QString CodeTextView::normalizedLineBreaks(QString text)
{
    if (text.contains(QLatin1Char('\r'))) {
        // Pairs go first: replacing single carriage returns before them would turn one "\r\n" into
        // two line feeds.
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    }
    return text;
}

// ---------------------------------------------------------------------------------------------
// Construction and set-up

CodeTextView::CodeTextView(EditorDocument &document, QWidget *parent)
    : BaseTextView(&document.storage(), &document.lines(), &document.undoManager(), parent),
      document_(&document),
      theme_(Preferences::shared().theme())
{
    // The memo survives an edit only if it is exactly one version behind when this slot runs, so
    // the slot has to be connected for the whole life of the view.
    connect(textStorage(), &TextStorage::replaced, this, &CodeTextView::followColumnMemo);
}

CodeTextView::CodeTextView(TextStorage *storage, LineIndex *lines, UndoManager *undo, QWidget *parent)
    : BaseTextView(storage, lines, undo, parent), theme_(Preferences::shared().theme())
{
    connect(textStorage(), &TextStorage::replaced, this, &CodeTextView::followColumnMemo);
}

CodeTextView::~CodeTextView() = default;

EditorDocument *CodeTextView::document() const { return document_; }

void CodeTextView::configure() { setTextInsets(4, 4); }

void CodeTextView::applyTheme(const EditorTheme &theme)
{
    theme_ = theme;
    const BaseAttributes attributes = EditorDocument::baseAttributes(document_);
    charWidth_ = QFontMetricsF(Preferences::shared().editorFont()).horizontalAdvance(QLatin1Char(' '));
    setTextFont(attributes.font);
    setTabWidth(attributes.tabWidth);
    setLineHeightMultiple(attributes.lineHeightMultiple);
    setColors(theme.background, attributes.foreground, theme.selection, theme.caret);
    viewport()->update();
}

CompletionController &CodeTextView::completion()
{
    if (!completion_)
        completion_ = std::make_unique<CompletionController>(this);
    return *completion_;
}

// Tests the pointer instead of calling completion(), so that merely asking does not create the
// controller.
bool CodeTextView::isCompletionShown() const { return completion_ && completion_->isShown(); }

// ---------------------------------------------------------------------------------------------
// Helper queries

std::optional<QChar> CodeTextView::charAt(qint64 offset) const
{
    // Offsets outside the text are a normal question here: typeUnit asks for the unit before a
    // caret at 0 and for the one after a caret at the end.
    if (offset < 0 || offset >= textStorage()->length())
        return std::nullopt;
    return textStorage()->characterAt(offset);
}

bool CodeTextView::isIdentChar(std::optional<QChar> c)
{
    if (!c)
        return false;
    const char16_t u = c->unicode();
    // Any unit above 127 counts, so accented letters and both halves of a surrogate pair are taken
    // as part of an identifier without a Unicode lookup.
    return (u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') || u == u'$' || u == u'_'
           || u > 127;
}

const Language &CodeTextView::language() const { return document_ ? document_->language() : Languages::plain(); }

int CodeTextView::tabWidth() const { return document_ ? document_->indentWidth() : Preferences::shared().tabWidth(); }

QString CodeTextView::indentUnit() const
{
    return document_ ? document_->indentUnit() : Preferences::shared().indentUnit();
}

QString CodeTextView::leadingWhitespace(TextRange range) const
{
    const TextRange r = range.clamped(textStorage()->length());
    qint64 n = 0;
    textStorage()->content().forEachChunk(r, [&n](QStringView chunk) {
        for (QChar c : chunk) {
            // Stops the walk at the first unit that is neither space nor tab; `n` then measures
            // the blank prefix even when it spans several chunks.
            if (c != QLatin1Char(' ') && c != QLatin1Char('\t'))
                return false;
            ++n;
        }
        return true;
    });
    return textStorage()->text(TextRange(r.location, n));
}

// Gives the column from 0, or -1 when too many units would have to be walked on the spot. In that
// case a count runs on a pool thread, and columnCounted tells the caller to ask again, when the
// stored result can answer.
qint64 CodeTextView::visualColumn(qint64 offset, qint64 lineStart) const
{
    const int w = std::max(1, tabWidth());
    const TextStorage *storage = textStorage();
    const TextSnapshot &text = storage->content();
    offset = std::max(lineStart, offset);
    if (offset == lineStart)
        return 0;
    // Runs between tabs are counted, not walked: the status bar asks at every caret move.
    ColumnMemo &memo = columnMemo_;
    qint64 from = lineStart;
    qint64 column = 0;
    qint64 afterTab = lineStart;
    if (memo.storage == storage && memo.version == storage->version() && memo.width == w && memo.lineStart == lineStart) {
        // Positive when the caret moved back from the remembered offset. At zero or less the walk
        // resumes from the memo instead of from the line's start.
        const qint64 back = memo.offset - offset;
        if (back <= 0) {
            from = memo.offset;
            column = memo.column;
            afterTab = memo.afterTab;
        } else if (back < offset - lineStart && back <= columnWalkUnits
                   && (offset >= memo.afterTab || !holdsAny(text, TextRange::fromBounds(offset, memo.offset), u"\t"))) {
            // With no tab between the two offsets each unit is one column, so subtracting is
            // enough: from offset 500 at column 520, going back to 480 gives 500. When the last
            // tab lies beyond the asked offset, the units between are searched for one first.
            return memo.column - back;
        }
    }
    if (offset - from > columnWalkUnits) {
        // One count at a time: a question asked meanwhile gets -1 too, and the signal from the
        // running count is its cue to ask again.
        if (!columnCounting_) {
            columnCounting_ = true;
            // The worker reads a snapshot, so the text can be edited during the count. It only
            // carries the QPointer along; the view is looked at back on the main thread, where it
            // may have gone by then.
            QThreadPool::globalInstance()->start([self = QPointer<CodeTextView>(const_cast<CodeTextView *>(this)), text = storage->snapshot(),
                                                  version = storage->version(), w, lineStart, from, column, afterTab, offset]() mutable {
                const qint64 counted = walkColumn(text, TextRange::fromBounds(from, offset), column, w, afterTab);
                text = TextSnapshot(); // pieces an edit replaced meanwhile go here, not on the main thread
                MainQueue::async([self, version, w, lineStart, offset, counted, afterTab] {
                    if (!self)
                        return;
                    // Cleared before the signal goes out, so a listener that asks again can start
                    // another count, as it may have to when an edit made this result out of date.
                    self->columnCounting_ = false;
                    // A count for an older version is thrown away, since its offsets may no longer
                    // mean the same places.
                    if (self->textStorage()->version() == version)
                        self->columnMemo_ = ColumnMemo{self->textStorage(), version, w, lineStart, offset, counted, afterTab};
                    Q_EMIT self->columnCounted();
                });
            });
        }
        return -1;
    }
    column = walkColumn(text, TextRange::fromBounds(from, offset), column, w, afterTab);
    // A column near the line's start is cheap to walk to again; a far one is kept for when the
    // caret goes back there (Home, then End).
    const bool keepFar = memo.storage == storage && memo.version == storage->version() && memo.width == w && memo.lineStart == lineStart
                         && memo.offset > offset && offset - lineStart <= columnWalkUnits;
    if (!keepFar)
        memo = ColumnMemo{storage, storage->version(), w, lineStart, offset, column, afterTab};
    return column;
}

// Carries the remembered column over a single edit. Cases it cannot carry return early and leave
// the version behind, which makes visualColumn ignore the memo.
void CodeTextView::followColumnMemo(qint64 location, qint64 removed, qint64 inserted)
{
    ColumnMemo &memo = columnMemo_;
    const TextStorage *storage = textStorage();
    if (memo.storage != storage || memo.version + 1 != storage->version())
        return;
    const qint64 shift = inserted - removed;
    // The second case uses a strict comparison to protect the line break before the line. With the
    // line at 100, removing 9 units from 90 ends at 99 and passes; removing 10 takes the break at
    // 99 as well, joins the line to the one before, and fails.
    if (location >= memo.offset) {
        // After the column's offset: nothing before it moved.
    } else if (location + removed < memo.lineStart) {
        // Wholly before the line, its line break kept: the line moved as it is.
        memo.lineStart += shift;
        memo.offset += shift;
        memo.afterTab += shift;
    } else if (location >= memo.afterTab && location + removed <= memo.offset && inserted <= columnWalkUnits
               && !holdsAny(storage->content(), TextRange(location, inserted), u"\t\n")) {
        // Among the units after the last tab, none of them a tab or a line break, and bringing in
        // none: every unit after the edit moves by the units it put in or took out (typing and
        // deleting near the end of a line of megabytes).
        memo.offset += shift;
        // Offset and column move together because no tab is involved: with offset 50 at column 56,
        // one unit typed at 48 gives 51 and 57.
        memo.column += shift;
    } else {
        return;
    }
    // Reached only by the cases above that kept the memo right; stamping it after any other edit
    // would make a wrong column look current.
    memo.version = storage->version();
}

TextRange CodeTextView::lineRangeAt(qint64 offset) const
{
    const qint64 length = textStorage()->length();
    // Clamping lets callers pass an offset beyond either end. The range returned takes in the
    // line's break, except for the last line, which ends with the text.
    const qint64 line = lineOf(std::clamp<qint64>(offset, 0, length));
    const qint64 start = lineStart(line);
    const qint64 end = line + 1 < lineIndex().count() ? lineStart(line + 1) : length;
    return TextRange::fromBounds(start, end);
}

TextRange CodeTextView::wordAt(qint64 offset) const
{
    const auto isWord = [this](TextRange r) {
        if (r.isEmpty())
            return false;
        const QChar c = textStorage()->characterAt(r.location);
        // Only the first unit of the range is judged, and half of a surrogate pair cannot be
        // classified alone, so it is accepted as part of a word.
        return c.isLetterOrNumber() || c.isSurrogate() || c == QLatin1Char('_') || c == QLatin1Char('$');
    };
    const TextRange here = wordRangeAt(offset);
    if (isWord(here) && here.location <= offset)
        return here;
    // A caret just behind a word still means that word: in "foo (" at offset 3 the range there is
    // no word, but the one at 2 is "foo" and ends at 3. Failing both, the result is an empty range
    // at the offset.
    if (offset > 0) {
        const TextRange before = wordRangeAt(offset - 1);
        if (isWord(before) && before.end() == offset)
            return before;
    }
    return TextRange(offset, 0);
}

TextRange CodeTextView::selectedLinesRange() const
{
    const TextRange sel = selectedRange();
    if (sel.isEmpty())
        return lineRangeAt(sel.location);
    // The last selected unit decides the last line, not the end offset. If the first line is 10
    // units long, break included, a selection of 0 to 10 stays on that line instead of taking in
    // the next.
    return TextRange::fromBounds(lineRangeAt(sel.location).location, lineRangeAt(sel.end() - 1).end());
}

// ---------------------------------------------------------------------------------------------
// The change protocol and macro recording

void CodeTextView::recordInsert(const QString &text) const
{
    MacroRecorder::shared().record(MacroStep::insert(text));
}

void CodeTextView::recordCommand(const QString &selector) const
{
    MacroRecorder::shared().record(MacroStep::command(selector));
}

// ---------------------------------------------------------------------------------------------
// Typing

void CodeTextView::insertText(const QString &input, std::optional<TextRange> replacementRange)
{
    // Normalized before recording, so a macro holds the same line breaks that went into the text.
    const QString text = normalizedLineBreaks(input);
    // Plain typing (not an input method replacing text) is what a macro replays.
    if (!replacementRange)
        recordInsert(text);
    // Text that replaces a given range goes straight to the base view: no pairing, no tag closing
    // and no completion.
    if (replacementRange) {
        BaseTextView::insertText(text, replacementRange);
        return;
    }
    insertTextUnrecorded(text);
}

void CodeTextView::insertTextUnrecorded(const QString &text)
{
    const TextRanges ranges = selectedRanges();
    // Tested before anything else because typeUnit reasons about a single selection; with several
    // carets the text goes in as it is at each of them.
    if (ranges.size() > 1) {
        insertInAll(ranges, text);
        completion().textDidInsert(text);
        return;
    }
    // Anything but a single unit, such as a pasted string or a character made of two surrogates,
    // skips pairing and completion.
    if (text.size() != 1) {
        BaseTextView::insertText(text);
        return;
    }
    if (typeUnit(text.front()))
        return;
    BaseTextView::insertText(text);
    completion().textDidInsert(text);
}

// Tries its rules from the most specific on: through a closing tag, over a closer, around a
// selection, as a new pair, then the tag rules. True means the unit has been dealt with; false
// means text and selection are untouched and the caller must insert it.
bool CodeTextView::typeUnit(QChar c)
{
    const TextRange sel = selectedRange();
    const qint64 J = sel.location, K = sel.length;
    const std::optional<QChar> next = charAt(J + K);
    const std::optional<QChar> prev = charAt(J - 1);
    const Preferences &prefs = Preferences::shared();
    const Language &lang = language();
    const char16_t u = c.unicode();

    // Typing on through a closing tag that "</" stepped into.
    const TagTypeOver over = std::exchange(tagTypeOver_, TagTypeOver{});
    // The state was emptied just above, so any other unit typed ends the stepping; a match arms it
    // again one unit further on until the tag's end. The version check drops it after an edit made
    // elsewhere.
    if (K == 0 && J == over.at && over.at < over.end && textStorage()->version() == over.version && next == c) {
        setSelectedRange(TextRange(J + 1, 0));
        if (J + 1 < over.end)
            tagTypeOver_ = TagTypeOver{over.version, J + 1, over.end};
        return true;
    }

    if (prefs.autoCloseBrackets() && lang.id != QLatin1String("plain")) {
        const bool quote = isQuote(u);
        // Stepping over the closer that is already there.
        if (K == 0 && next == c && (isCloser(u) || (quote && isAutoPairedQuote(J)))) {
            setSelectedRange(TextRange(J + 1, 0));
            return true;
        }
        if (const std::optional<QChar> partner = pairFor(u)) {
            if (K > 0) {
                const QString wrapped = QString(c) + textStorage()->text(sel) + *partner;
                // The selection stays on the same text, moved right by the opener: "abc" selected
                // at 5 becomes "(abc)" with 6 to 9 selected.
                applyChange({sel}, {wrapped}, QString(), TextRanges{TextRange(J + 1, K)}, false);
                return true;
            }
            bool pair;
            if (!quote) {
                // A bracket is paired only at the end of the text or before a blank, a closer, a
                // separator or a quote. Typing "(" in front of "foo" therefore adds no ")" that
                // would cut it off from the word.
                pair = !next || isOneOf(next, u" \t\n)]};,\"'");
            } else {
                // A quote must also look like an opening one. After an identifier character, as in
                // "don't", or after the same quote it stays single, and so does an apostrophe in
                // markdown. Within a literal it is paired only after a space, "(" or "=".
                pair = (!next || isOneOf(next, u" \t\n)]};,")) && !isIdentChar(prev) && prev != c
                       && !(u == u'\'' && lang.id == QLatin1String("markdown"))
                       && (!document_ || !document_->highlighter().isInsideLiteral(std::max<qint64>(J - 1, 0))
                           || isOneOf(prev, u" (="));
            }
            if (pair) {
                applyChange({TextRange(J, 0)}, {QString(c) + *partner}, QString(), TextRanges{TextRange(J + 1, 0)}, true);
                return true;
            }
        }
    }

    if (prefs.autoCloseTags() && K == 0) {
        const bool markup = lang.kind.tag == LanguageKind::Case::markup;
        if (u == u'>' && (markup || lang.id == QLatin1String("markdown"))) {
            if (const std::optional<QString> name = openTagBeforeCaret(J)) {
                // The caret ends up between the new tags: ">" typed after "<div" gives
                // "<div></div>" with the caret just behind the first ">".
                applyChange({TextRange(J, 0)}, {QStringLiteral("></") + *name + QLatin1Char('>')}, QString(),
                            TextRanges{TextRange(J + 1, 0)}, true);
                return true;
            }
        }
        if (u == u'/' && prev == QChar(u'<') && markup) {
            // The search ends before the "<" just typed, so that the unfinished tag is not scanned
            // as well.
            if (const std::optional<QString> name = unclosedTag(J - 1)) {
                // Its closing tag is there already, right after the "<" typed: the keys typed
                // go through that one instead of writing a second, as ")" steps over a ")".
                const QString closer = QStringLiteral("</") + *name + QLatin1Char('>');
                if (textStorage()->text(TextRange(J, closer.size())) == closer) {
                    // Traced with "<" at 10 and "</div>" from 11: removing the "<" moves the
                    // closer to 10, the caret goes to 12, just past "</", and stepping ends at 16.
                    // Typing "div>" then moves through the existing tag. It is armed after the
                    // change because it must hold the new version.
                    if (applyChange({TextRange(J - 1, 1)}, {QString()}, QString(), TextRanges{TextRange(J + 1, 0)}, true))
                        tagTypeOver_ = TagTypeOver{textStorage()->version(), J + 1, J - 1 + closer.size()};
                    return true;
                }
                // A ">" already behind the caret is reused: between "<" and ">" only "/div" is
                // inserted, and the caret stops in front of that ">".
                const QString text = QLatin1Char('/') + *name + (next == QChar(u'>') ? QString() : QStringLiteral(">"));
                applyChange({TextRange(J, 0)}, {text}, QString(), TextRanges{TextRange(J + text.size(), 0)}, true);
                return true;
            }
        }
    }
    return false;
}

bool CodeTextView::isAutoPairedQuote(qint64 loc) const
{
    const std::optional<QChar> c = charAt(loc);
    if (!c)
        return false;
    const char16_t quote = c->unicode();
    qint64 count = 0;
    textStorage()->content().forEachChunk(TextRange::fromBounds(lineRangeAt(loc).location, loc), [&](QStringView chunk) {
        const char16_t *u = reinterpret_cast<const char16_t *>(chunk.utf16());
        count += std::count(u, u + chunk.size(), quote);
        return true;
    });
    // An odd number of the same quote before `loc` on its line means one is still open, so the
    // quote at `loc` closes it. In `a = "x"` with the caret before the last quote the count is 1,
    // and typing a quote steps over it.
    return count % 2 == 1;
}

qint64 CodeTextView::lastUnitIn(char16_t unit, TextRange range) const
{
    std::vector<std::pair<qint64, QStringView>> chunks;
    qint64 at = range.location;
    const TextSnapshot text = textStorage()->snapshot();
    TextSnapshot::Widened kept;
    // The chunks come in forward order, so they are collected first and searched from the back.
    // The views are used after the walk, which is why `text` and `kept` have to stay in scope
    // until the search is over.
    text.forEachChunk(range, kept, [&](QStringView chunk) {
        chunks.push_back({at, chunk});
        at += chunk.size();
        return true;
    });
    for (auto it = chunks.rbegin(); it != chunks.rend(); ++it)
        if (const qsizetype i = it->second.lastIndexOf(QChar(unit)); i >= 0)
            return it->first + i;
    return -1;
}

std::optional<QString> CodeTextView::openTagBeforeCaret(qint64 loc) const
{
    // The search stays on the caret's line and within 2000 units, which bounds the work at each
    // ">" typed on a very long line.
    const qint64 from = std::max(lineRangeAt(loc).location, loc - 2000);
    const QString text = textStorage()->text(TextRange::fromBounds(from, loc));
    const qsizetype lt = text.lastIndexOf(QLatin1Char('<'));
    if (lt < 0)
        return std::nullopt;
    const QStringView rest = QStringView(text).mid(lt + 1);
    // A letter must follow the "<", which rules out closing tags, "<!" and a comparison followed
    // by a space. A ">" in the rest means that tag has ended already.
    if (rest.isEmpty() || !isLetter(codePointAt(rest, 0).first) || rest.contains(QLatin1Char('>')))
        return std::nullopt;
    // "->", "?>" and "=>" are operators, not the end of a tag.
    const QChar before = text.back();
    if (before == QLatin1Char('-') || before == QLatin1Char('?') || before == QLatin1Char('='))
        return std::nullopt;
    // An odd number of quotes: the caret is inside an attribute value.
    if (rest.count(QLatin1Char('"')) % 2 != 0 || rest.count(QLatin1Char('\'')) % 2 != 0)
        return std::nullopt;
    // The name is read by code point, so that letters written as surrogate pairs are kept whole.
    qsizetype n = 0;
    while (n < rest.size()) {
        const auto [cp, len] = codePointAt(rest, n);
        if (!(isLetterOrNumber(cp) || cp == U'-' || cp == U':' || cp == U'.' || cp == U'_'))
            break;
        n += len;
    }
    const QString name = rest.left(n).toString();
    if (name.isEmpty())
        return std::nullopt;
    const Language &lang = language();
    // Elements such as "br" take no closing tag in HTML; in XML the name has no such meaning and
    // is closed like any other.
    if (lang.id != QLatin1String("xml") && Languages::voidElements().contains(name.toLower()))
        return std::nullopt;
    if (lang.id == QLatin1String("php") && document_) {
        // In PHP a variable or an operator right before the caret shows that the "<" belongs to an
        // expression and not to markup.
        if (const std::optional<Token> t = document_->highlighter().token(std::max<qint64>(loc - 1, 0)))
            if (t->kind == TokenKind::variable || t->kind == TokenKind::operatorSym)
                return std::nullopt;
    }
    return name;
}

std::optional<QString> CodeTextView::unclosedTag(qint64 before) const
{
    // Looks back at most 60000 units to keep typing quick; an element opened before that point is
    // not seen.
    const qint64 from = std::max<qint64>(0, before - 60000);
    const QString text = textStorage()->text(TextRange::fromBounds(from, before));
    const bool xml = language().id == QLatin1String("xml");
    QStringList stack;
    for (const TagMatch &m : scanTags(text)) {
        if (m.selfClosing)
            continue;
        const QString name = text.mid(m.nameStart, m.nameLength);
        if (!xml && Languages::voidElements().contains(name.toLower()))
            continue;
        if (!m.closing) {
            stack.append(name);
            continue;
        }
        // A closing tag removes its opener and whatever was opened inside it: for "<div><p></div>"
        // the stack holds div and p, div is found at 0, and both go. One without an opener is
        // ignored. What remains on top is the innermost open element.
        const qsizetype found = stack.lastIndexOf(name);
        if (found >= 0)
            stack.resize(found);
    }
    if (stack.isEmpty())
        return std::nullopt;
    return stack.back();
}

// ---------------------------------------------------------------------------------------------
// Deleting

void CodeTextView::deleteBackward()
{
    recordCommand(QStringLiteral("deleteBackward:"));
    const TextRanges ranges = selectedRanges();
    if (ranges.size() > 1) {
        deleteInAll(ranges, false);
        return;
    }
    const TextRange sel = ranges.front();
    const qint64 J = sel.location;
    if (sel.isEmpty() && J > 0) {
        const std::optional<QChar> prev = charAt(J - 1), next = charAt(J);
        // Compares the partner of the unit before the caret with the unit after it, so "(" and ")"
        // or two equal quotes around the caret match. An unpaired unit gives nullopt, which cannot
        // equal `next` since that was tested first.
        if (Preferences::shared().autoCloseBrackets() && prev && next && pairFor(prev->unicode()) == next) {
            // An empty pair goes as a whole.
            if (applyChange({TextRange(J - 1, 2)}, {QString()}, QString(), TextRanges{TextRange(J - 1, 0)}, true)
                && isCompletionShown())
                completion().dismiss();
            return;
        }
        if (!document_ || !document_->indentWithTabs()) {
            const qint64 ls = lineRangeAt(J).location;
            // Starts out false at the line's start, where there is no indentation to remove and
            // the base view has to join the lines.
            bool spaces = J > ls;
            textStorage()->content().forEachChunk(TextRange::fromBounds(ls, J), [&spaces](QStringView chunk) {
                for (QChar c : chunk)
                    if (c != QLatin1Char(' '))
                        return spaces = false;
                return true;
            });
            if (spaces) {
                // Back to the previous tab stop.
                const qint64 w = std::max(1, tabWidth());
                // With a width of 4, a caret at column 6 removes 2 spaces and one at column 8
                // removes 4. Without the special case a caret exactly on a stop would remove none.
                const qint64 n = (J - ls) % w == 0 ? w : (J - ls) % w;
                applyChange({TextRange(J - n, n)}, {QString()}, QString(), TextRanges{TextRange(J - n, 0)}, true);
                return;
            }
        }
    }
    BaseTextView::deleteBackward();
    // Refreshes a list that is open for the shortened word, but does not open one merely because
    // something was deleted.
    if (isCompletionShown())
        completion().show(false);
}

void CodeTextView::deleteForward()
{
    recordCommand(QStringLiteral("deleteForward:"));
    const TextRanges ranges = selectedRanges();
    if (ranges.size() > 1) {
        deleteInAll(ranges, true);
        return;
    }
    BaseTextView::deleteForward();
}

void CodeTextView::deleteInAll(const TextRanges &ranges, bool forward)
{
    TextRanges sorted = ranges;
    // The merging below compares each deletion only with the one before it, so the ranges must
    // come in order.
    sortByLocation(sorted);
    const qint64 length = textStorage()->length();
    TextRanges deletions;
    for (const TextRange &r : sorted) {
        TextRange d = r;
        if (r.isEmpty()) {
            const qint64 loc = r.location;
            // At the end of the text an empty range stands in for the caret, so it has nothing to
            // delete but still takes part in the change.
            if (forward)
                d = loc < length ? TextRange(loc, 1) : TextRange(loc, 0);
            else // a caret at the start of its line joins nothing
                d = (loc > 0 && charAt(loc - 1) != QChar(u'\n')) ? TextRange(loc - 1, 1) : TextRange(loc, 0);
        }
        // A caret at the edge of a selection may reach into it: one deletion covers both.
        if (!deletions.isEmpty() && d.location < deletions.back().end())
            deletions.back() = deletions.back().united(d);
        else
            deletions.append(d);
    }
    // When no caret has anything to delete, no change is applied at all.
    if (std::all_of(deletions.begin(), deletions.end(), [](const TextRange &d) { return d.isEmpty(); }))
        return;
    applyChange(deletions, QStringList(deletions.size(), QString()), QString(), std::nullopt, true);
}

void CodeTextView::insertInAll(const TextRanges &ranges, const QString &text)
{
    // Ranges and replacements are matched by position, hence one copy of the text for each range.
    // No selection is passed, which leaves the new carets to applyChange.
    applyChange(ranges, QStringList(ranges.size(), text), QString(), std::nullopt, true);
}

// ---------------------------------------------------------------------------------------------
// The editor's actions

namespace {
// An editor action whose hook nobody filled in beeps.
template <typename Hook, typename... Args>
void runOrBeep(const Hook &hook, Args... args)
{
    if (hook)
        hook(args...);
    else
        Beep::play();
}
}

// Hooks are read from the shared actions at the moment of the call, so one filled in after the
// view was made works at once.
void CodeTextView::goToDefinition() { runOrBeep(EditorActions::shared().goToDefinition); }
void CodeTextView::findSelectionInFiles() { runOrBeep(EditorActions::shared().findSelectionInFiles); }
void CodeTextView::formatDocument() { runOrBeep(EditorActions::shared().format, false); }

void CodeTextView::complete() { completion().show(true); }

// The line and caret commands of the code text view, and the expansion of abbreviations and
// snippets before the caret. Each edit is one undo step with a Spanish name; a refused edit
// changes neither the text nor the selection.
#include "Editor/CodeTextView.h"

#include <QPointer>

#include <algorithm>

#include "Editor/DocumentJob.h"
#include "Editor/EditorDocument.h"
#include "Editor/Emmet.h"
#include "Editor/Snippets.h"
#include "Editor/TextSearch.h"
#include "Editor/TextUnits.h"
#include "Platform/Beep.h"
#include "Platform/Localization.h"
#include "Syntax/Language.h"
#include "Text/PartsResult.h"
#include "Text/TextSnapshot.h"

namespace {

bool endsWithLineFeed(const QString &s) { return s.endsWith(QLatin1Char('\n')); }

bool endsWithLineFeed(const TextSnapshot &s) { return !s.isEmpty() && s.at(s.length() - 1) == QLatin1Char('\n'); }

// The lines of `range` of `text` joined by single spaces: the first loses the blanks that end
// it, the others those at both ends, empty ones go; a final line feed stays. One pass over the
// pieces, no list of the lines; a long result goes to a file as it is made (PartsResult).
TextSnapshot joinedLines(const TextSnapshot &text, TextRange range)
{
    const TextRange r = range.clamped(text.length());
    return madeInParts(qsizetype(r.length), [&](PartsResult &out) {
        bool first = true, any = false;
        TextUnits::forEachLine(text, r, [&](QStringView piece) {
            if (first) {
                while (!piece.isEmpty() && piece.back().isSpace())
                    piece.chop(1);
            } else {
                piece = TextUnits::trimmed(piece, TextUnits::isSpaceOrTab);
            }
            first = false;
            if (piece.isEmpty())
                return;
            if (any)
                out += QLatin1Char(' ');
            any = true;
            out += piece;
        });
        if (!r.isEmpty() && text.at(r.end() - 1) == QLatin1Char('\n'))
            out += QLatin1Char('\n');
        return true;
    });
}

// How far before the caret abbreviations and snippet triggers are looked for.
constexpr qint64 expansionWindow = 100000;

// The document's busy status while many lines are indented or joined on a worker.
const char *const indenting = QT_TRANSLATE_NOOP("ZudeZAR", "Cambiando la sangría…");
const char *const joining = QT_TRANSLATE_NOOP("ZudeZAR", "Uniendo líneas…");

} // namespace

// ---------------------------------------------------------------------------------------------
// Transforms and insertion

void CodeTextView::transformSelection(bool wholeDocumentIfEmpty, bool linesMode, const QString &name,
                                      const std::function<QString(const QString &)> &transform, const QString &busyStatus,
                                      const std::function<void()> &landed)
{
    transformSelectionFromPieces(
        wholeDocumentIfEmpty, linesMode, name,
        [transform](const TextSnapshot &text, TextRange range) { return TextSnapshot(transform(text.text(range))); }, busyStatus, landed);
}

void CodeTextView::transformSelectionFromPieces(bool wholeDocumentIfEmpty, bool linesMode, const QString &name,
                                                const std::function<TextSnapshot(const TextSnapshot &, TextRange)> &compute,
                                                const QString &busyStatus, const std::function<void()> &landed)
{
    TextRanges targets;
    for (const TextRange &r : selectedRanges())
        if (!r.isEmpty())
            targets.append(r);
    if (!targets.isEmpty()) {
        // Lines mode works on the lines of the first selection; other selections and carets
        // are left alone.
        if (linesMode)
            targets = {selectedLinesRange()};
    } else if (wholeDocumentIfEmpty || linesMode) {
        targets = {TextRange(0, textStorage()->length())};
    } else {
        const TextRange word = wordAt(selectedRange().location);
        if (word.isEmpty()) {
            Beep::play();
            return;
        }
        targets = {word};
    }
    sortByLocation(targets);
    computeReplacements(targets, compute, name, busyStatus, true, [this, targets, name, landed](const std::vector<TextSnapshot> &replacements) {
        replaceTargets(targets, replacements, name);
        if (landed)
            landed();
    });
}

void CodeTextView::computeReplacements(const TextRanges &targets, const std::function<TextSnapshot(const TextSnapshot &, TextRange)> &compute,
                                       const QString &name, const QString &busyStatus, bool indexNewText,
                                       const std::function<void(const std::vector<TextSnapshot> &)> &land)
{
    qint64 units = 0;
    for (const TextRange &t : targets)
        units += t.length;
    if (busyStatus.isEmpty() || !document_ || units < DocumentJob::backgroundUnits) {
        // Every replacement is computed from the text as it stands before anything changes.
        std::vector<TextSnapshot> replacements;
        replacements.reserve(size_t(targets.size()));
        const TextSnapshot text = textStorage()->snapshot();
        for (const TextRange &t : targets)
            replacements.push_back(compute(text, t));
        land(replacements);
        return;
    }
    // A long text is computed on a worker, from the text as it stands now; the result lands
    // only on that text.
    const QPointer<CodeTextView> self(this);
    DocumentJob::Job job;
    job.status = busyStatus;
    job.work = [self, targets, compute, indexNewText, land](const TextSnapshot &text, const DocumentJob::Stop &stop) -> DocumentJob::Landing {
        std::vector<TextSnapshot> replacements;
        replacements.reserve(size_t(targets.size()));
        for (const TextRange &t : targets) {
            if (stop.requested())
                return {};
            replacements.push_back(compute(text, t));
        }
        if (stop.requested())
            return {};
        // A new whole text comes with its line index, built here rather than on the main thread;
        // a string made is offered as that string, a text in a file as that text (it lands as
        // it lies: see replaceTargets).
        std::shared_ptr<LineIndex> lines;
        std::optional<QString> made;
        if (indexNewText && targets.size() == 1 && targets.front() == TextRange(0, text.length()) && !stop.requested()) {
            const TextSnapshot &result = replacements.front();
            made = result.sharedString(TextRange(0, result.length()));
            lines = made ? EditorDocument::linesOf(*made) : EditorDocument::linesOf(result);
        }
        return [self, replacements, lines, made, land] {
            if (!self)
                return;
            if (lines && self->document_ && made)
                self->document_->editWithLines(*made, lines, [&] { land(replacements); });
            else if (lines && self->document_)
                self->document_->editWithLines(replacements.front(), lines, [&] { land(replacements); });
            else
                land(replacements);
        };
    };
    job.textChanged = [self, name] {
        if (self && self->showMessage)
            self->showMessage(L("No se aplicó «%1»: el documento cambió mientras tanto.").arg(name));
    };
    job.wholeText = targets.size() == 1 && targets.front() == TextRange(0, textStorage()->length());
    DocumentJob::start(*document_, std::move(job));
}

void CodeTextView::replaceTargets(const TextRanges &targets, const std::vector<TextSnapshot> &replacements, const QString &name)
{
    // Each new text ends up selected, also one equal to what it replaced.
    TextRanges after;
    after.reserve(targets.size());
    qint64 shift = 0;
    for (qsizetype i = 0; i < targets.size(); ++i) {
        const qint64 length = replacements[size_t(i)].length();
        after.append(TextRange(targets[i].location + shift, length));
        shift += length - targets[i].length;
    }
    // One text that is not a string made (a long result in its file) lands as it lies, as a
    // formatted layout does; strings as they are.
    if (targets.size() == 1 && !replacements.front().isEmpty()
        && !replacements.front().sharedString(TextRange(0, replacements.front().length()))) {
        replaceUnits(targets.front(), replacements.front(), name, after);
        return;
    }
    QStringList texts;
    texts.reserve(targets.size());
    for (const TextSnapshot &r : replacements)
        texts << r.toString();
    replaceText(targets, texts, name, after);
}

void CodeTextView::replaceComputed(TextRange range, const QString &name, const std::function<TextSnapshot(const TextSnapshot &, TextRange)> &compute,
                                   const std::function<TextRange(const TextSnapshot &result)> &selection, const QString &busyStatus)
{
    // A whole new text comes with its line index made on the worker: indexed on the main thread
    // it would hold the window (a few tenths of a second for 200 MB on a busy machine), for an
    // index a thirtieth of the text's size held a moment beside the old one.
    computeReplacements({range}, compute, name, busyStatus, true, [this, range, name, selection](const std::vector<TextSnapshot> &replacements) {
        const TextSnapshot &result = replacements.front();
        const TextRanges after{selection(result)};
        if (const std::optional<QString> made = result.sharedString(TextRange(0, result.length())); made || result.isEmpty())
            applyChange({range}, {made.value_or(QString())}, name, after, false);
        else
            replaceUnits(range, result, name, after);
    });
}

void CodeTextView::insertAtCaret(const QString &text)
{
    const TextRange sel = selectedRange();
    applyChange({sel}, {text}, QString(), TextRanges{TextRange(sel.location + text.size(), 0)}, false);
}

// ---------------------------------------------------------------------------------------------
// Line commands

void CodeTextView::duplicateSelectionOrLine()
{
    const TextRange sel = selectedRange();
    if (sel.isEmpty()) {
        const TextRange line = lineRangeAt(std::min(sel.location, textStorage()->length()));
        QString copy = textStorage()->text(line);
        if (!endsWithLineFeed(copy))
            copy.prepend(QLatin1Char('\n')); // the last line of a text without a final line break
        applyChange({TextRange(line.end(), 0)}, {copy}, L("Duplicar línea"),
                    TextRanges{TextRange(sel.location + copy.size(), 0)}, false);
        return;
    }
    applyChange({TextRange(sel.end(), 0)}, {textStorage()->text(sel)}, L("Duplicar"), TextRanges{TextRange(sel.end(), sel.length)},
                false);
}

void CodeTextView::deleteLines()
{
    TextRange lines = selectedLinesRange();
    const qint64 length = textStorage()->length();
    // The last line of a text without a final line break takes the line break before it.
    if (lines.location > 0 && lines.end() == length && !(lines.length > 0 && charAt(lines.end() - 1) == QChar(u'\n')))
        lines = TextRange(lines.location - 1, lines.length + 1);
    applyChange({lines}, {QString()}, L("Eliminar línea"), TextRanges{TextRange(lines.location, 0)}, false);
}

void CodeTextView::moveLines(bool up)
{
    const TextRange block = selectedLinesRange();
    const TextRange sel = selectedRange();
    const qint64 length = textStorage()->length();
    const qint64 P = block.location, Q = block.length;
    if (up) {
        if (P == 0)
            return;
        const TextRange above = lineRangeAt(std::min(length, P - 1));
        QString b = textStorage()->text(block), a = textStorage()->text(above);
        if (!endsWithLineFeed(b)) {
            b.append(QLatin1Char('\n'));
            a.chop(1);
        }
        applyChange({TextRange(above.location, Q + above.length)}, {b + a}, L("Mover líneas"),
                    TextRanges{TextRange(sel.location - above.length, sel.length)}, false);
    } else {
        if (P + Q >= length)
            return;
        const TextRange below = lineRangeAt(std::min(length, P + Q));
        QString b = textStorage()->text(block), c = textStorage()->text(below);
        if (!endsWithLineFeed(c)) {
            c.append(QLatin1Char('\n'));
            b.chop(1);
        }
        const qint64 location = std::min(length, sel.location + c.size());
        applyChange({TextRange(P, Q + below.length)}, {c + b}, L("Mover líneas"),
                    TextRanges{TextRange(location, std::min(sel.length, length - location))}, false);
    }
    ensureCaretVisible();
}

void CodeTextView::joinLines()
{
    TextRange lines = selectedLinesRange();
    const qint64 length = textStorage()->length();
    if (selectedRange().isEmpty() && lines.end() < length)
        lines.length += lineRangeAt(lines.end()).length; // the next line joins too
    const qint64 start = lines.location;
    // The caret ends after the joined text, before its final line feed.
    replaceComputed(lines, L("Unir líneas"), [](const TextSnapshot &text, TextRange range) { return joinedLines(text, range); },
                    [start](const TextSnapshot &joined) { return TextRange(start + joined.length() - (endsWithLineFeed(joined) ? 1 : 0), 0); },
                    L(joining));
}

void CodeTextView::shiftLines(bool right)
{
    const TextRange lines = selectedLinesRange();
    const TextRange sel = selectedRange();
    const QString unit = indentUnit();
    const qint64 width = std::max(1, tabWidth());
    // Line by line into one string, or a file when long, read where the pieces lie: a list of
    // millions of lines, or a flat copy of a text in pieces, would take several times the
    // text's size.
    const auto shift = [right, unit, width](const TextSnapshot &text, TextRange range) {
        const qsizetype extra = right ? (TextUnits::countLineFeeds(text, range) + 1) * unit.size() : 0;
        return TextUnits::mapLinesMade(text, range, [&](QStringView line, auto &out) {
            if (right) {
                if (!line.isEmpty())
                    out += unit;
            } else if (line.startsWith(QLatin1Char('\t'))) {
                line = line.sliced(1);
            } else {
                qsizetype n = 0;
                while (n < line.size() && n < width && line[n] == QLatin1Char(' '))
                    ++n;
                line = line.sliced(n);
            }
            out += line;
        }, extra);
    };
    const bool ending = lines.length > 0 && charAt(lines.end() - 1) == QChar(u'\n');
    const auto after = [lines, sel, ending](const TextSnapshot &result) {
        const qint64 M = result.length(), P = lines.location, Q = lines.length;
        if (!sel.isEmpty())
            return TextRange(P, ending ? M - 1 : M);
        return TextRange(std::max(P, std::min(P + M, sel.location + M - Q)), 0);
    };
    replaceComputed(lines, right ? L("Aumentar sangría") : L("Reducir sangría"), shift, after, L(indenting));
}

// ---------------------------------------------------------------------------------------------
// Carets

void CodeTextView::selectNextOccurrence()
{
    const TextRanges ranges = selectedRanges();
    if (ranges.isEmpty())
        return;
    TextRange G = ranges.front();
    for (const TextRange &r : ranges)
        if (r.location > G.location)
            G = r;
    if (G.isEmpty()) {
        const TextRange word = wordAt(G.location);
        if (!word.isEmpty())
            setSelectedRange(word);
        return;
    }
    const TextSnapshot text = textStorage()->snapshot();
    const QString needle = text.text(G);
    qint64 found = findText(text, needle, TextRange::fromBounds(G.end(), text.length()));
    if (found < 0)
        found = findText(text, needle, TextRange(0, G.location));
    const TextRange match(found, G.length);
    if (found < 0 || ranges.contains(match)) {
        Beep::play();
        return;
    }
    setSelectedRanges(ranges + TextRanges{match});
    scrollRangeToVisible(match);
}

void CodeTextView::selectAllOccurrences()
{
    TextRange sel = selectedRange();
    if (sel.isEmpty())
        sel = wordAt(sel.location);
    if (sel.isEmpty())
        return;
    const TextSnapshot text = textStorage()->snapshot();
    const QString needle = text.text(sel);
    TextRanges matches;
    forEachMatch(text, needle, TextRange(0, text.length()), [&matches, &needle](qint64 at) {
        matches.append(TextRange(at, needle.size()));
        return matches.size() < 5001;
    });
    if (!matches.isEmpty())
        setSelectedRanges(matches);
}

bool CodeTextView::splitSelectionIntoLines()
{
    const TextRange sel = selectedRange();
    if (sel.isEmpty())
        return true;
    TextRanges carets;
    qint64 line = lineOf(sel.location);
    if (lineOf(sel.end()) - line >= maxCaretsPerLine)
        return false;
    const qint64 count = lineIndex().count();
    while (true) {
        const qint64 next = line + 1 < count ? lineStart(line + 1) : -1;
        if (next < 0 || next > sel.end()) {
            carets.append(TextRange(sel.end(), 0));
            break;
        }
        carets.append(TextRange(next - 1, 0)); // before this line's line break
        if (next == sel.end())
            break;
        ++line;
    }
    setSelectedRanges(carets);
    return true;
}

void CodeTextView::addCursor(bool below)
{
    const TextRanges ranges = selectedRanges();
    if (ranges.isEmpty())
        return;
    qint64 X = ranges.front().location;
    for (const TextRange &r : ranges)
        X = below ? std::max(X, r.location) : std::min(X, r.location);
    const qint64 length = textStorage()->length();
    const TextRange R = lineRangeAt(X);
    const qint64 column = X - R.location;
    TextRange target;
    if (below) {
        if (R.end() == length) {
            if (length == 0 || charAt(length - 1) != QChar(u'\n'))
                return;
            target = TextRange(length, 0); // the empty last line
        } else {
            target = lineRangeAt(R.end());
        }
    } else {
        if (R.location == 0)
            return;
        target = lineRangeAt(R.location - 1);
    }
    const qint64 n = target.length - (charAt(target.end() - 1) == QChar(u'\n') && target.length > 0 ? 1 : 0);
    setSelectedRanges(ranges + TextRanges{TextRange(target.location + std::min(n, column), 0)});
}

void CodeTextView::goToMatchingBracket()
{
    const std::optional<std::pair<qint64, qint64>> pair = bracketPairAtCaret();
    if (!pair) {
        Beep::play();
        return;
    }
    const auto [p, q] = *pair;
    const qint64 caret = p < q ? q + 1 : q;
    setSelectedRange(TextRange(caret, 0));
    scrollRangeToVisible(TextRange(caret, 0));
}

// ---------------------------------------------------------------------------------------------
// Abbreviations and snippets

bool CodeTextView::expandEmmet()
{
    if (!document_)
        return false;
    const qint64 J = selectedRange().location;
    const TextRange R = lineRangeAt(std::min(J, textStorage()->length()));
    // On a line of megabytes only the units just before the caret are read: an abbreviation
    // that would reach past them is not taken.
    const qint64 from = std::max(R.location, J - expansionWindow);
    const QString prefix = textStorage()->text(TextRange::fromBounds(from, std::max(from, J)));
    const bool cut = from > R.location;
    const Language &lang = language();
    if (lang.kind.tag == LanguageKind::Case::css) {
        const std::optional<Emmet::Found> found = Emmet::cssAbbreviation(prefix);
        if (!found || (cut && found->offset == 0))
            return false;
        const std::optional<QString> expansion = Emmet::expandCSS(found->abbreviation);
        if (!expansion)
            return false;
        const TextRange range(from + found->offset, found->abbreviation.size());
        applyChange({range}, {*expansion}, L("Emmet"), TextRanges{TextRange(range.location + expansion->size(), 0)}, false);
        return true;
    }
    if (lang.kind.tag != LanguageKind::Case::markup)
        return false;
    if (const std::optional<CommentStyle> style = commentStyle(J); style && style->isLine())
        return false;
    if (const std::optional<Token> t = document_->highlighter().token(std::max<qint64>(J - 1, 0))) {
        if (t->kind == TokenKind::string || t->kind == TokenKind::comment || t->kind == TokenKind::attribute)
            return false;
    }
    const std::optional<Emmet::Found> found = Emmet::abbreviation(prefix);
    if (!found || (cut && found->offset == 0))
        return false;
    const Emmet::Expansion expansion =
        Emmet::expand(found->abbreviation, leadingWhitespace(R), indentUnit(), lang.id == QLatin1String("xml"));
    switch (expansion.status) {
    case Emmet::Expansion::Status::nothing:
        return false;
    case Emmet::Expansion::Status::tooLarge:
        // Found but refused: nothing changes, and Tab inserts no tab either.
        Beep::play();
        if (showMessage)
            showMessage(Emmet::refusalMessage(expansion.limit));
        return true;
    case Emmet::Expansion::Status::expanded:
        break;
    }
    const CaretText placed = CaretText::fromMarked(expansion.text, Emmet::caretMarker);
    const TextRange range(from + found->offset, found->abbreviation.size());
    applyChange({range}, {placed.text}, L("Emmet"), TextRanges{TextRange(range.location + placed.caret, 0)}, false);
    return true;
}

bool CodeTextView::expandSnippet()
{
    if (!document_)
        return false;
    const qint64 J = selectedRange().location;
    const TextRange R = lineRangeAt(std::min(J, textStorage()->length()));
    // The body's lines take the line's indentation, read from its start: a caret a line of
    // megabytes away from it expands nothing.
    if (J - R.location > expansionWindow)
        return false;
    const QString prefix = textStorage()->text(TextRange::fromBounds(R.location, std::max(R.location, J)));
    const std::optional<Snippets::Expansion> e = Snippets::expand(prefix, language(), commentStyle(J), indentUnit());
    if (!e)
        return false;
    const TextRange range = TextRange::fromBounds(R.location + e->start, J);
    applyChange({range}, {e->insertion.text}, L("Fragmento"), TextRanges{TextRange(range.location + e->insertion.caret, 0)},
                false);
    return true;
}

// Comment syntax at a place (with the embedded languages of markup), comment toggling, and
// bracket matching outside strings, comments and regular expressions.
#include "Editor/CodeTextView.h"

#include <algorithm>

#include "Editor/CommentMarkerIndex.h"
#include "Editor/EditorDocument.h"
#include "Editor/TextUnits.h"
#include "Platform/Beep.h"
#include "Platform/Localization.h"
#include "Syntax/Language.h"
#include "Text/PartsResult.h"
#include "Text/TextSnapshot.h"

namespace {

bool isBlankLine(QStringView line)
{
    return std::all_of(line.begin(), line.end(), TextUnits::isBlank);
}

// The search window of bracket matching, each way.
constexpr qint64 bracketLimit = 300000;

// The document's busy status while many lines are commented on a worker.
const char *const commenting = QT_TRANSLATE_NOOP("ZudeZAR", "Comentando…");

} // namespace

std::optional<CommentStyle> CodeTextView::commentStyle(qint64 location) const
{
    if (!document_)
        return std::nullopt;
    const Language &lang = language();
    if (lang.kind.tag == LanguageKind::Case::markup) {
        const CommentMarkerIndex &markers = CommentMarkerIndex::of(*textStorage());
        const qint64 end = std::clamp<qint64>(location, 0, textStorage()->length());
        // Inside when the last opener comes after the last closer, or there is no closer.
        const auto inside = [&](qint64 open, qint64 close) { return (close >= 0 && close < open) || (close < 0 && open >= 0); };
        using M = CommentMarkerIndex;
        if (lang.kind.php) {
            const qint64 open = std::max(markers.lastEndingBy(M::phpOpen, end), markers.lastEndingBy(M::phpShortOpen, end));
            if (inside(open, markers.lastEndingBy(M::phpClose, end)))
                return CommentStyle::line(QStringLiteral("//"));
        }
        if (inside(markers.lastEndingBy(M::scriptOpen, end), markers.lastEndingBy(M::scriptClose, end)))
            return CommentStyle::line(QStringLiteral("//"));
        if (inside(markers.lastEndingBy(M::styleOpen, end), markers.lastEndingBy(M::styleClose, end)))
            return CommentStyle::block(QStringLiteral("/*"), QStringLiteral("*/"));
        return CommentStyle::block(QStringLiteral("<!--"), QStringLiteral("-->"));
    }
    if (lang.lineComment)
        return CommentStyle::line(*lang.lineComment);
    if (lang.blockComment)
        return CommentStyle::block(lang.blockComment->first, lang.blockComment->second);
    return std::nullopt;
}

void CodeTextView::toggleComment()
{
    const TextRange R = selectedLinesRange();
    const std::optional<CommentStyle> found = commentStyle(R.location);
    if (!found) {
        Beep::play();
        return;
    }
    // Line by line, read where the pieces lie, without a list of the lines: a list of millions,
    // or a flat copy of a text in pieces, would take several times the text's size.
    const auto toggle = [style = *found](const TextSnapshot &text, TextRange range) {
        const TextRange T = range.clamped(text.length());
        const bool ending = !T.isEmpty() && text.at(T.end() - 1) == QLatin1Char('\n');
        // The lines without the final line feed.
        const TextRange body(T.location, T.length - (ending ? 1 : 0));
        if (style.isBlock()) {
            QString result;
            const QString &O = style.open, &C = style.close;
            QString J = text.text(body);
            const QString trimmed = J.trimmed();
            if (trimmed.startsWith(O) && trimmed.endsWith(C)) {
                const qsizetype o = J.indexOf(O);
                J.remove(o, O.size() + (o + O.size() < J.size() && J[o + O.size()] == QLatin1Char(' ') ? 1 : 0));
                const qsizetype c = J.lastIndexOf(C);
                if (c >= 0) {
                    const bool space = c > 0 && J[c - 1] == QLatin1Char(' ');
                    J.remove(c - (space ? 1 : 0), C.size() + (space ? 1 : 0));
                }
                result = std::move(J);
            } else {
                // Written once into its room: joined pieces of a long text would each be a copy.
                const qsizetype n = TextUnits::leadingRun(J, TextUnits::isSpaceOrTab);
                result.reserve(J.size() + O.size() + C.size() + 3);
                result += QStringView(J).first(n);
                result += O;
                result += QLatin1Char(' ');
                result += QStringView(J).sliced(n);
                result += QLatin1Char(' ');
                result += C;
            }
            if (ending)
                result.append(QLatin1Char('\n'));
            return TextSnapshot(result);
        }
        const QString K = TextUnits::trimmed(style.open, TextUnits::isBlank).toString();
        bool anyCode = false, allCommented = true;
        // The markers of a block stand in one column: that of its least indented line.
        qsizetype column = -1, lines = 0;
        TextUnits::forEachLine(text, body, [&](QStringView line) {
            ++lines;
            if (isBlankLine(line))
                return;
            anyCode = true;
            if (!line.mid(TextUnits::leadingRun(line, TextUnits::isBlank)).startsWith(K))
                allCommented = false;
            const qsizetype n = TextUnits::leadingRun(line, TextUnits::isSpaceOrTab);
            column = column < 0 ? n : std::min(column, n);
        });
        column = std::max<qsizetype>(column, 0);
        const bool uncomment = anyCode && allCommented;
        // A long result goes to a file as it is made.
        const auto rule = [&](QStringView line, auto &out) {
            if (uncomment) {
                const qsizetype at = line.indexOf(K);
                if (at >= 0) {
                    const qsizetype after = at + K.size();
                    out += line.first(at);
                    out += line.sliced(after + (after < line.size() && line[after] == QLatin1Char(' ') ? 1 : 0));
                } else {
                    out += line;
                }
            } else if (!isBlankLine(line)) {
                out += line.first(column);
                out += K;
                out += QLatin1Char(' ');
                out += line.sliced(column);
            } else {
                out += line;
            }
        };
        return madeInParts(body.length + (uncomment ? 1 : lines * (K.size() + 1) + 1), [&](PartsResult &out) {
            TextUnits::mapLinesInto(text, body, out, rule);
            if (ending)
                out += QChar(u'\n');
            return true;
        });
    };
    const bool ending = R.length > 0 && charAt(R.end() - 1) == QChar(u'\n');
    const auto selection = [R, ending](const TextSnapshot &result) {
        return TextRange(R.location, std::max<qint64>(0, result.length() - (ending ? 1 : 0)));
    };
    // A refused toggle keeps the selection as it was.
    replaceComputed(R, L("Comentar"), toggle, selection, L(commenting));
}

std::optional<qint64> CodeTextView::matchingBracket(qint64 i) const
{
    const TextStorage &storage = *textStorage();
    const qint64 length = storage.length();
    if (i < 0 || i >= length)
        return std::nullopt;
    const char16_t c = storage.characterAt(i).unicode();
    const SyntaxHighlighter *highlighter = document_ ? &document_->highlighter() : nullptr;
    if (highlighter && highlighter->isInsideLiteral(i))
        return std::nullopt;
    char16_t p;
    bool forward;
    switch (c) {
    case u'(': p = u')'; forward = true; break;
    case u'[': p = u']'; forward = true; break;
    case u'{': p = u'}'; forward = true; break;
    case u')': p = u'('; forward = false; break;
    case u']': p = u'['; forward = false; break;
    case u'}': p = u'{'; forward = false; break;
    default: return std::nullopt;
    }

    const TextSnapshot text = storage.snapshot();
    const TextRange window = forward ? TextRange::fromBounds(i, std::min(i + bracketLimit, length))
                                     : TextRange::fromBounds(std::max<qint64>(0, i - bracketLimit), i + 1);
    // The window's units in one piece: the text's own buffer when the window lies in one
    // piece, else a copy.
    QString copy;
    const char16_t *units = nullptr;
    if (const std::optional<QStringView> inPlace = text.inOnePiece(window))
        units = reinterpret_cast<const char16_t *>(inPlace->utf16());
    if (!units) {
        copy = text.text(window);
        units = reinterpret_cast<const char16_t *>(copy.utf16());
    }
    const qint64 origin = window.location; // units[j - origin] is the unit at offset j

    // The walk goes from one literal token to the next, looking at the units between them:
    // units inside strings, comments and regular expressions are never looked at.
    static const TokenList noTokens;
    static const EditMap noEdits;
    qint64 depth = 0;
    if (forward) {
        TokenCursor k = highlighter ? highlighter->tokensFrom(i) : TokenCursor::endingAfter(noTokens, noEdits, i);
        qint64 pos = i;
        const qint64 end = window.end();
        while (pos < end) {
            while (k && !TokenKinds::isLiteral(k->kind))
                ++k;
            const qint64 stop = k ? std::clamp<qint64>(k->start, pos, end) : end;
            for (const char16_t *q = units + (pos - origin), *e = units + (stop - origin); q < e; ++q) {
                if (*q == c)
                    ++depth;
                else if (*q == p && --depth == 0)
                    return origin + (q - units);
            }
            if (!k)
                break;
            pos = std::max<qint64>(stop, k->end());
            ++k;
        }
    } else {
        // The last token starting at or before i, then backwards.
        TokenCursor k = highlighter ? highlighter->tokensBefore(i) : TokenCursor::startingAtOrBefore(noTokens, noEdits, i);
        qint64 pos = i; // units [window.location, pos] are still to look at
        const qint64 begin = window.location;
        while (pos >= begin) {
            while (k && !TokenKinds::isLiteral(k->kind))
                --k;
            // Units after the literal token (or all that are left) are plain.
            const qint64 stop = k ? std::clamp<qint64>(k->end() - 1, begin - 1, pos) : begin - 1;
            for (qint64 r = pos - origin; r > stop - origin; --r) {
                if (units[r] == c)
                    ++depth;
                else if (units[r] == p && --depth == 0)
                    return origin + r;
            }
            if (!k)
                break;
            pos = std::min<qint64>(stop, k->start - 1);
            --k;
        }
    }
    return std::nullopt;
}

std::optional<std::pair<qint64, qint64>> CodeTextView::bracketPairAtCaret() const
{
    const TextRanges ranges = selectedRanges();
    if (ranges.size() != 1 || !ranges.front().isEmpty())
        return std::nullopt;
    const qint64 k = ranges.front().location;
    if (const std::optional<qint64> m = matchingBracket(k - 1))
        return std::pair{k - 1, *m};
    if (const std::optional<qint64> m = matchingBracket(k))
        return std::pair{k, *m};
    return std::nullopt;
}

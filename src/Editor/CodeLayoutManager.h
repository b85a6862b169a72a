#pragma once
// The layout side of one editor view over its document: which characters the document's
// collapsed folds hide (whole lines after each header line, merged, cached per edit version
// and fold list), and what the view draws over its text: the "⋯" placeholder after each
// folded header line and, when asked, the invisible characters. Two views of one document
// each have their own.
#include <QPointer>

#include <optional>
#include <vector>

#include "Editor/HiddenText.h"
#include "Syntax/EditorTheme.h"
#include "Syntax/FoldList.h"
#include "Syntax/Token.h"
#include "Text/TextRange.h"

class BaseTextView;
class EditorDocument;
class LineIndex;
class QPainter;
class QRect;
class QRectF;
class TextStorage;

class CodeLayoutManager
{
public:
    explicit CodeLayoutManager(EditorDocument *document);

    // Out of line: the document's type is only declared here.
    EditorDocument *document() const;

    EditorTheme theme;
    bool showInvisibles = false;
    static constexpr qreal placeholderWidth = 26;
    // How far past a placeholder's edge a click still counts.
    static constexpr qreal placeholderHitMargin = 2;

    // The whole lines a region hides: from the line after its header line up to the line that
    // holds its end (that line too when the end is at its line break or at the end of the
    // text); none when that is not at least one line, or when the region no longer fits the
    // text (a fold from an older text).
    static std::optional<TextRange> hiddenSpan(const FoldRegion &region, const LineIndex &lines, const TextStorage &text);
    // The spans of the document's collapsed folds, merged, as a view hides them: read from the
    // document's list as asked, the lines they hide counted on the first question ("Plegar
    // todo" hides millions; nothing per span is kept).
    HiddenText hiddenText() const;
    // The same, keeping what `now` (a view's) counted when it follows the document's list.
    HiddenText hiddenText(const HiddenText &now) const;
    // The same counted for regions sorted by start in a text of `length` units that `lines`
    // indexes (on any thread, from copies); it follows the list once that lands in the document.
    static HiddenText hiddenText(const FoldList &byStart, const LineIndex &lines, qint64 length);

    // Where a region's placeholder is drawn in `view` (viewport coordinates): after the end of
    // its header line's text; none when that line is not on screen or the region cannot be placed.
    std::optional<QRectF> placeholderRect(const FoldRegion &region, const BaseTextView &view) const;
    // The collapsed region whose placeholder (grown by the hit margin) holds `point`.
    std::optional<FoldRegion> placeholderAt(const QPointF &point, const BaseTextView &view) const;

    // Placeholders, then invisibles, over the text `view` has drawn.
    void drawAboveText(const BaseTextView &view, QPainter &painter, const QRect &clip);

private:
    void drawPlaceholders(const BaseTextView &view, QPainter &painter, const QRect &clip) const;
    void drawInvisibles(const BaseTextView &view, QPainter &painter, const QRect &clip);

    QPointer<EditorDocument> document_;
};

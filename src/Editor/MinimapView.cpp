#include "Editor/MinimapView.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

#include "Editor/CodeTextView.h"
#include "Editor/EditorDocument.h"
#include "Editor/EditorView.h"

namespace {

QColor withAlpha(QColor c, qreal alpha)
{
    c.setAlphaF(float(alpha));
    return c;
}

} // namespace

MinimapView::MinimapView(EditorView *editor, QWidget *parent) : QWidget(parent), editor_(editor)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::ArrowCursor);
}

qreal MinimapView::miniOffset(qint64 totalLines, qint64 firstVisible, qint64 visibleLines, qreal height)
{
    const qreal content = totalLines * lineHeight;
    if (height >= content)
        return 0;
    const qreal fraction = std::min<qreal>(1, qreal(firstVisible) / std::max<qint64>(totalLines - visibleLines, 1));
    return (content - height) * fraction;
}

std::optional<std::pair<qint64, qint64>> MinimapView::visibleLineRange() const
{
    if (!editor_)
        return std::nullopt;
    const auto vis = editor_->textView()->visibleLines();
    if (vis.empty())
        return std::nullopt;
    const qint64 first = vis.front().line;
    return std::make_pair(first, std::max<qint64>(1, vis.back().line - first + 1));
}

std::optional<qint64> MinimapView::targetLine(qreal y) const
{
    const auto range = visibleLineRange();
    if (!range)
        return std::nullopt;
    const qint64 total = editor_->document()->lines().count();
    const qreal offset = miniOffset(total, range->first, range->second, height());
    const qint64 line = qint64((y + offset) / lineHeight);
    return std::clamp<qint64>(line - range->second / 2, 0, std::max<qint64>(total - 1, 0));
}

void MinimapView::paintEvent(QPaintEvent *event)
{
    if (!editor_)
        return;
    QPainter painter(this);
    const CodeTextView *view = editor_->textView();
    const EditorTheme &theme = view->theme();
    painter.fillRect(rect(), theme.background);
    painter.fillRect(QRectF(0, 0, 1, height()), withAlpha(theme.foreground, 0.06));
    const auto range = visibleLineRange();
    if (!range)
        return;
    EditorDocument *doc = editor_->document();
    const LineIndex &lines = doc->lines();
    const TextStorage &storage = doc->storage();
    const SyntaxHighlighter &highlighter = doc->highlighter();
    const qint64 total = lines.count();
    const qint64 textLength = storage.length();
    const qreal offset = miniOffset(total, range->first, range->second, height());
    const QRect dirty = event->rect();
    const qint64 firstLine = std::max<qint64>(qint64(std::floor((dirty.top() + offset) / lineHeight)), 0);
    const qint64 lastLine = std::min<qint64>(total - 1, qint64(std::ceil((dirty.bottom() + 1 + offset) / lineHeight)));
    const QColor plain = withAlpha(theme.foreground, 0.45);
    const int maxCols = int((width() - widthReserve) / charWidth);
    // Between an edit and the next scan the tokens describe the older text: only those that
    // start inside the current text are read, and their ends are cut at its end.
    const std::vector<Token> &tokens = highlighter.tokens();
    const qsizetype tokenLimit = highlighter.tokenLimit();
    std::array<std::optional<QColor>, TokenKinds::count> colours;
    for (int k = 0; k < TokenKinds::count; ++k)
        if (const auto c = theme.color(TokenKind(k)))
            colours[size_t(k)] = withAlpha(*c, 0.75);

    for (qint64 j = firstLine; maxCols > 0 && j <= lastLine; ++j) {
        const TextRange line = lines.range(j, textLength);
        if (line.length <= 0)
            continue;
        const qreal y = j * lineHeight - offset;
        const QString units = storage.text(TextRange(line.location, std::min<qint64>(line.length, 2 * qint64(maxCols))));
        qsizetype t = highlighter.firstToken(line.location);
        int col = 0;
        std::optional<std::pair<int, QColor>> run; // start column and colour
        const auto close = [&] {
            if (run && col > run->first)
                painter.fillRect(QRectF(barInset + run->first * charWidth, y, (col - run->first) * charWidth, barHeight), run->second);
            run.reset();
        };
        for (qsizetype i = 0; i < units.size() && col < maxCols; ++i) {
            const char16_t u = units.at(i).unicode();
            if (u == u' ') {
                close();
                ++col;
                continue;
            }
            if (u == u'\t') {
                close();
                col = col - col % tabStop + tabStop;
                continue;
            }
            const qint64 p = line.location + i;
            while (t < tokenLimit && std::min<qint64>(tokens[size_t(t)].end(), textLength) <= p)
                ++t;
            QColor colour = plain;
            if (t < tokenLimit && p >= tokens[size_t(t)].start)
                if (const auto &c = colours[size_t(tokens[size_t(t)].kind)])
                    colour = *c;
            if (!run || run->second != colour) {
                close();
                run = std::make_pair(col, colour);
            }
            ++col;
        }
        close();
    }
    painter.fillRect(QRectF(0, range->first * lineHeight - offset, width(), std::max(range->second * lineHeight, minimumBandHeight)),
                     withAlpha(theme.foreground, dragging_ ? 0.14 : 0.08));
}

void MinimapView::scrollTo(qreal y)
{
    if (!editor_)
        return;
    if (const auto target = targetLine(y))
        editor_->textView()->scrollToLine(*target);
    update();
}

void MinimapView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    dragging_ = true;
    scrollTo(event->position().y());
}

void MinimapView::mouseMoveEvent(QMouseEvent *event)
{
    if (dragging_ && (event->buttons() & Qt::LeftButton))
        scrollTo(event->position().y());
}

void MinimapView::mouseReleaseEvent(QMouseEvent *)
{
    dragging_ = false;
    update();
}

void MinimapView::wheelEvent(QWheelEvent *event)
{
    if (!editor_)
        return;
    // The text view scrolls; the minimap follows it.
    QWidget *target = editor_->textView()->viewport();
    QWheelEvent copy(target->mapFromGlobal(event->globalPosition()), event->globalPosition(), event->pixelDelta(),
                     event->angleDelta(), event->buttons(), event->modifiers(), event->phase(), event->inverted(),
                     event->source());
    QApplication::sendEvent(target, &copy);
    event->accept();
}

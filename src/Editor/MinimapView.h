#pragma once
// The overview strip at the editor's right edge: every line as thin bars at a fixed small
// scale, coloured by the syntax tokens, with a band over the lines on screen. A click or drag
// scrolls the text so that the line under the pointer comes to the middle; the wheel scrolls
// the text. It never takes the keyboard focus.
#include <QImage>
#include <QPointer>
#include <QWidget>

#include <optional>
#include <utility>

class EditorView;

class MinimapView : public QWidget
{
    Q_OBJECT
public:
    static constexpr qreal lineHeight = 2.6; // one text line
    static constexpr qreal charWidth = 1.05; // one column
    static constexpr qreal barInset = 4;
    static constexpr qreal barHeight = 1.8;
    static constexpr qreal widthReserve = 6;
    static constexpr qreal minimumBandHeight = 8;
    static constexpr int tabStop = 4;

    explicit MinimapView(EditorView *editor, QWidget *parent = nullptr);

    // How far the content is scrolled, in points: proportional to the text view's position,
    // reaching the end exactly when the text view shows its last lines; 0 when all fits.
    static qreal miniOffset(qint64 totalLines, qint64 firstVisible, qint64 visibleLines, qreal height);
    // The first line on screen and how many lines the screen spans; none without an editor.
    std::optional<std::pair<qint64, qint64>> visibleLineRange() const;
    // The line a click at `y` brings to the top of the text view.
    std::optional<qint64> targetLine(qreal y) const;
    bool isDragging() const { return dragging_; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    void scrollTo(qreal y);

    QPointer<EditorView> editor_;
    bool dragging_ = false;
    QImage bars_; // kept between paints: one allocation for the usual same-sized ones
};

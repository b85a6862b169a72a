#pragma once
// The strip in the text view's left margin: per line a Git change mark, a bookmark dot, the
// line number and, where a foldable region starts, a fold chevron. A click in the fold area
// folds or unfolds, a click in the mark area (or a Ctrl-click anywhere else) toggles a
// bookmark, and a click or drag on the numbers selects whole lines.
#include <QFont>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <optional>

class EditorView;

class GutterView : public QWidget
{
    Q_OBJECT
public:
    static constexpr int markArea = 14;
    static constexpr int foldArea = 14;
    static constexpr int initialThickness = 44;

    // Lives in the editor's text view, which places it in its left margin.
    explicit GutterView(EditorView *editor);

    int thickness() const { return thickness_; }
    // The digit count the thickness was computed for; 0 makes the next update recompute it.
    int digits() const { return digits_; }
    void setDigits(int digits) { digits_ = digits; }
    // Recomputes the thickness when the number of digits of the line count (at least 3)
    // changed, or when the thickness was never computed.
    void updateThickness();
    // The editor font's size less 1.5, at least 9.
    QFont gutterFont() const;

    // The line at a height of the gutter: the last line below the text, none without an editor.
    std::optional<qint64> lineAt(qreal y) const;
    std::optional<qint64> hoverLine() const { return hoverLine_; }
    // Where the right edge of the numbers lies.
    int numberRight() const;

Q_SIGNALS:
    void thicknessChanged();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void dragTo(qreal y);
    void autoScroll();

    QPointer<EditorView> editor_;
    int thickness_ = initialThickness;
    int digits_ = 0;
    std::optional<qint64> dragAnchorLine_;
    std::optional<qint64> hoverLine_;
    qreal dragY_ = 0;
    QTimer autoScroll_;
};

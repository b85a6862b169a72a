#pragma once
// The rows of a comparison window: a scroll area that paints only the rows on screen, straight
// from the model's rows by index (uniform heights, so a row's place is its index times the
// height: millions of rows cost nothing to lay out when they arrive), and the painter of one
// row (both halves: number box, line with tabs shown as four spaces, the kind's background
// and, in changed rows, the differing part). A paint copies, measures and draws only the start
// of a line that reaches past its side's edge, so a line of millions of characters costs what
// a screenful does. A drag selects text within one side; Ctrl+C copies it.
// Screen readers read the rows as the items of a list (DiffListAccessible).
#include <QAbstractScrollArea>
#include <QFont>
#include <QRect>
#include <QString>
#include <QStringView>

#include <memory>
#include <optional>

#include "Tools/LineText.h"

class CompareModel;
class QPainter;
class QPalette;
struct DiffRow;

// A text selection inside one side, in units of the displayed lines.
struct DiffSelection {
    bool right = false;
    int anchorRow = 0;
    qsizetype anchorUnit = 0;
    int headRow = 0;
    qsizetype headUnit = 0;
    // The selected units of `row`'s displayed line, [start, end); none outside the selection.
    std::optional<std::pair<qsizetype, qsizetype>> unitsIn(int row, qsizetype length) const;
};

class DiffRowView
{
public:
    explicit DiffRowView(CompareModel &model);

    // The system fixed font at the preferences' font size less one point.
    void setFontSize(double points);
    const QFont &font() const { return font_; }
    int rowHeight() const;
    void setSelection(const std::optional<DiffSelection> &selection) { selection_ = selection; }

    // Paints row `index` of the model into `rect`.
    void paint(QPainter &painter, const QRect &rect, int index, const QPalette &palette) const;

    // Where a side's text starts within the row, and the unit of the displayed line at x.
    static QRect sideRect(const QRect &row, bool right);
    int textLeft(const QRect &side) const;
    // The unit of `line` as displayed at x, measuring only the units up to x.
    qsizetype unitAt(const LineText &line, int x) const;

    // A line as the window shows it: each tab as four spaces.
    static QString displayed(QStringView line);

private:
    // The start of a line as displayed, enough of it to reach past `width` pixels, or all of it.
    struct Shown {
        QString text;
        bool whole = false;
    };
    Shown shown(const LineText &line, qreal width) const;

    void paintSide(QPainter &painter, const QRect &rect, const DiffRow &row, bool right, const QPalette &palette) const;

    CompareModel &model_;
    QFont font_;
    int rowHeight_ = 0;
    std::optional<DiffSelection> selection_;
};

class DiffList : public QAbstractScrollArea
{
    Q_OBJECT
public:
    DiffList(CompareModel &model, QWidget *parent = nullptr);
    DiffRowView &rowView() { return *rowView_; }
    const CompareModel &model() const { return model_; }
    // The model's rows, all of them in place as soon as they arrive.
    int rowCount() const;
    // Counts the times the rows were replaced: what was said of the earlier ones no longer holds.
    quint64 rowsGeneration() const { return rowsGeneration_; }
    // Where a row lies in the viewport (above or below it when it is off screen).
    QRect rowRect(int row) const;
    // The row at a point of the viewport; -1 where there is none.
    int rowAt(const QPoint &point) const;
    // The selected text of one side as displayed, lines joined by line feeds; empty without a
    // selection. Only the selected units are copied.
    QString selectedText() const;
    void setFontSize(double points);
    // Scrolls so the row is centred, animated over 150 ms.
    void centre(int row);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    // The scroll bar's range and steps for the rows and the viewport. The bar counts pixels,
    // or rows when the pixels of all the rows pass what it can count.
    void updateScrollRange();
    // The content's pixel at the viewport's top.
    qint64 top() const;
    // The row and displayed unit under a point of the viewport, on the given side.
    std::pair<int, qsizetype> positionAt(const QPoint &point, bool right) const;

    CompareModel &model_;
    std::unique_ptr<DiffRowView> rowView_;
    std::optional<DiffSelection> selection_;
    bool dragging_ = false;
    // Pixels per unit of the scroll bar.
    int unit_ = 1;
    quint64 rowsGeneration_ = 0;
};

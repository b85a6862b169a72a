#pragma once
// The rows of a comparison window: a list with uniform row heights whose delegate paints both
// halves of a row (number box, line with tabs shown as four spaces, the kind's background and,
// in changed rows, the differing part). A drag selects text within one side; Ctrl+C copies it.
#include <QAbstractListModel>
#include <QListView>
#include <QStyledItemDelegate>

#include <optional>

class CompareModel;
struct DiffRow;

// The model's rows as list items (the delegate reads the rows themselves).
class DiffRowList : public QAbstractListModel
{
    Q_OBJECT
public:
    explicit DiffRowList(CompareModel &model, QObject *parent = nullptr);
    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

private:
    CompareModel &model_;
};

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

class DiffRowView : public QStyledItemDelegate
{
    Q_OBJECT
public:
    DiffRowView(CompareModel &model, QObject *parent = nullptr);

    // The system fixed font at the preferences' font size less one point.
    void setFontSize(double points);
    const QFont &font() const { return font_; }
    int rowHeight() const;
    void setSelection(const std::optional<DiffSelection> &selection) { selection_ = selection; }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // Where a side's text starts within the row, and the unit of the displayed line at x.
    static QRect sideRect(const QRect &row, bool right);
    int textLeft(const QRect &side) const;
    qsizetype unitAt(const QString &displayed, int x) const;

    // A line as the window shows it: each tab as four spaces.
    static QString displayed(QStringView line);

private:
    void paintSide(QPainter &painter, const QRect &rect, const DiffRow &row, bool right, const QPalette &palette) const;

    CompareModel &model_;
    QFont font_;
    std::optional<DiffSelection> selection_;
};

class DiffList : public QListView
{
    Q_OBJECT
public:
    DiffList(CompareModel &model, QWidget *parent = nullptr);
    DiffRowView &rowView() { return *rowView_; }
    // The selected text of one side, lines joined by line feeds; empty without a selection.
    QString selectedText() const;
    void setFontSize(double points);
    // Scrolls so the row is centred, animated over 150 ms; a row the layout has not reached
    // yet is centred once it has.
    void centre(int row);
    // Rows laid out per turn of the event loop: a comparison of millions of lines lays out
    // while the window answers.
    static constexpr int layoutBatch = 50'000;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // The row and displayed unit under a point of the viewport, on the given side.
    std::pair<int, qsizetype> positionAt(const QPoint &point, bool right) const;

    // Where centre() scrolls for the row: its top less half the rest of the viewport, within
    // the height of all the rows.
    int centreTarget(int row) const;

    CompareModel &model_;
    DiffRowView *rowView_;
    std::optional<DiffSelection> selection_;
    bool dragging_ = false;
    std::optional<int> pendingCentre_;
};

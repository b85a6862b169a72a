#pragma once
// The compact look of the sidebar lists. denseList() gives a list view no frame and no
// background of its own (the sidebar's shows through); DenseRowDelegate paints its rows at
// least 20 px high, inset 1 px above and below, 6 px leading and 8 px trailing, with no
// separators. Subclasses paint their own content inside the inset rectangle; whatever they
// paint is clipped to the row, so no glyph of one row can cover another.
#include <QMargins>
#include <QStyledItemDelegate>

class QAbstractItemView;
class QFontMetrics;

// Applies the dense list look to `view`.
void denseList(QAbstractItemView *view);

class DenseRowDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    static constexpr int minRowHeight = 20;
    static constexpr QMargins rowInsets{6, 1, 8, 1}; // left, top, right, bottom

    using QStyledItemDelegate::QStyledItemDelegate;

    // The row's rectangle less the insets.
    static QRect contentRect(const QRect &row);
    // `text` (a name, a path, a title from outside) as one line that fits `width`: drawn through
    // the literal rendering (LiteralText::line), then elided at the end, in the middle or at
    // the head. Very long texts are cut before measuring, keeping the end that elision keeps.
    static QString oneLine(const QString &text, const QFontMetrics &metrics, int width,
                           Qt::TextElideMode mode = Qt::ElideRight);

    // The whole pixels `text` takes in `font`, rounded up, so that a box this wide shows it
    // unelided (an advance rounded to the nearest pixel can be a fraction short).
    static int textWidth(const QString &text, const QFont &font);

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

protected:
    // The height of the content, without the insets; the row is never lower than 20 px.
    virtual int contentHeight(const QStyleOptionViewItem &option, const QModelIndex &index) const;
    // Paints what the row shows inside `content`; the default draws the decoration icon (16 px)
    // and the display text.
    virtual void paintContent(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index,
                              const QRect &content) const;
    // Paints the row's background: the selection, none otherwise.
    virtual void paintBackground(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const;
};

#include "Views/Shared/DenseList.h"

#include <QFontMetricsF>

#include <cmath>

#include <QAbstractItemView>
#include <QListView>
#include <QPainter>
#include <QPainterPath>

#include "Platform/LiteralText.h"
#include "Views/Shared/ViewStyle.h"

namespace {
// Past this many characters nothing more fits a sidebar row; measuring them would only cost.
constexpr qsizetype maxMeasured = 400;
}

void denseList(QAbstractItemView *view)
{
    view->setFrameShape(QFrame::NoFrame);
    view->viewport()->setAutoFillBackground(false);
    view->setAutoFillBackground(false);
    view->setAttribute(Qt::WA_MacShowFocusRect, false);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setTextElideMode(Qt::ElideRight);
    if (auto *list = qobject_cast<QListView *>(view)) {
        list->setSpacing(0);
        list->setWordWrap(false);
    }
}

QRect DenseRowDelegate::contentRect(const QRect &row)
{
    return row.marginsRemoved(rowInsets);
}

int DenseRowDelegate::textWidth(const QString &text, const QFont &font)
{
    return int(std::ceil(QFontMetricsF(font).horizontalAdvance(text))) + 1;
}

namespace {

// The first `count` units of `text`, never half of a surrogate pair.
QStringView head(const QString &text, qsizetype count)
{
    if (count > 0 && count < text.size() && text.at(count - 1).isHighSurrogate())
        --count;
    return QStringView(text).left(count);
}

// The last `count` units of `text`, never half of a surrogate pair.
QStringView tail(const QString &text, qsizetype count)
{
    qsizetype from = text.size() - count;
    if (from > 0 && text.at(from).isLowSurrogate())
        ++from;
    return QStringView(text).mid(from);
}

// At most maxMeasured units of `text`, keeping what elision keeps (its head, its end or both),
// with an ellipsis where it was cut.
QString bounded(const QString &text, Qt::TextElideMode mode)
{
    if (text.size() <= maxMeasured)
        return text;
    QString out;
    out.reserve(maxMeasured + 1);
    if (mode != Qt::ElideLeft)
        out += head(text, mode == Qt::ElideMiddle ? maxMeasured / 2 : maxMeasured);
    out += QChar(0x2026);
    if (mode == Qt::ElideLeft || mode == Qt::ElideMiddle)
        out += tail(text, mode == Qt::ElideMiddle ? maxMeasured / 2 : maxMeasured);
    return out;
}

}

QString DenseRowDelegate::oneLine(const QString &text, const QFontMetrics &metrics, int width, Qt::TextElideMode mode)
{
    // Cut before and after: the rendering of a cut text can be longer than the text.
    const QString line = bounded(LiteralText::line(bounded(text, mode)), mode);
    return metrics.elidedText(line, mode, std::max(0, width), Qt::TextSingleLine);
}

QSize DenseRowDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const int height = std::max(minRowHeight, contentHeight(option, index) + rowInsets.top() + rowInsets.bottom());
    return {option.rect.width() > 0 ? option.rect.width() : 100, height};
}

int DenseRowDelegate::contentHeight(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    return option.fontMetrics.height();
}

void DenseRowDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    painter->save();
    painter->setClipRect(option.rect, Qt::IntersectClip);
    paintBackground(painter, option, index);
    paintContent(painter, option, index, contentRect(option.rect));
    painter->restore();
}

void DenseRowDelegate::paintBackground(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &) const
{
    if (!(option.state & QStyle::State_Selected))
        return;
    const bool focused = option.widget && option.widget->hasFocus();
    const QColor fill = ViewStyle::withOpacity(ViewStyle::accent(option.palette), focused ? 0.28 : 0.16);
    QPainterPath path;
    path.addRoundedRect(QRectF(option.rect).adjusted(2, 0, -2, 0), 4, 4);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->fillPath(path, fill);
}

void DenseRowDelegate::paintContent(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index,
                                    const QRect &content) const
{
    QRect text = content;
    const QVariant decoration = index.data(Qt::DecorationRole);
    if (decoration.canConvert<QIcon>()) {
        const QIcon icon = decoration.value<QIcon>();
        if (!icon.isNull()) {
            const QRect iconRect(content.left(), content.center().y() - 8, 16, 16);
            icon.paint(painter, iconRect);
            text.setLeft(iconRect.right() + 1 + 6);
        }
    }
    painter->setFont(option.font);
    painter->setPen(ViewStyle::primary(option.palette));
    painter->drawText(text, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine,
                      oneLine(index.data(Qt::DisplayRole).toString(), option.fontMetrics, text.width()));
}

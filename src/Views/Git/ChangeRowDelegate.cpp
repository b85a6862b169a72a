#include "Views/Git/ChangeRowDelegate.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

#include "Views/Git/ChangeListModel.h"
#include "Views/Git/ChangeRow.h"
#include "Views/Shared/SymbolImage.h"
#include "Views/Shared/ViewStyle.h"

namespace {
constexpr qsizetype maxFolderMeasured = 300;
}

ChangeRowDelegate::ChangeRowDelegate(QObject *parent)
    : DenseRowDelegate(parent), nameFont_(ViewStyle::systemFont(12)), folderFont_(ViewStyle::systemFont(10)),
      letterFont_(ViewStyle::systemFont(10, QFont::Bold))
{
}

int ChangeRowDelegate::contentHeight(const QStyleOptionViewItem &, const QModelIndex &) const
{
    return std::max(iconSize, QFontMetrics(nameFont_).height());
}

int ChangeRowDelegate::rowHeight() const
{
    return std::max(minRowHeight, contentHeight({}, {}) + rowInsets.top() + rowInsets.bottom());
}

ChangeRowDelegate::Parts ChangeRowDelegate::parts(const QRect &row, const QModelIndex &index) const
{
    const QRect content = contentRect(row);
    Parts parts;
    parts.icon = QRect(content.left(), content.center().y() - iconSize / 2, iconSize, iconSize);
    const int letterWidth = QFontMetrics(letterFont_).horizontalAdvance(index.data(ChangeListModel::LetterRole).toString());
    parts.letter = QRect(content.right() + 1 - letterWidth, content.top(), letterWidth, content.height());
    // The name keeps its width while it fits; the folder takes what is left.
    const int left = parts.icon.right() + 1 + spacing;
    const int room = std::max(0, parts.letter.left() - spacing - left);
    const int nameWidth = std::min(room, textWidth(index.data().toString(), nameFont_));
    parts.name = QRect(left, content.top(), nameWidth, content.height());
    const int folderLeft = parts.name.right() + 1 + spacing;
    parts.folder = QRect(folderLeft, content.top(), std::max(0, parts.letter.left() - spacing - folderLeft),
                         content.height());
    return parts;
}

void ChangeRowDelegate::paintContent(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index,
                                     const QRect &) const
{
    const Parts at = parts(option.rect, index);
    const QPalette &palette = option.palette;
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    const QPixmap icon = SymbolImage::pixmap(index.data(ChangeListModel::SymbolRole).toString(),
                                             ViewStyle::secondary(palette), iconSize, ratio);
    if (!icon.isNull())
        painter->drawPixmap(at.icon, icon);

    const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
    painter->setFont(nameFont_);
    painter->setPen(ViewStyle::primary(palette));
    painter->drawText(at.name, flags, oneLine(index.data().toString(), QFontMetrics(nameFont_), at.name.width()));
    // Its end is what matters: a very long folder is measured from there.
    const QString folder = index.data(ChangeListModel::FolderRole).toString().right(maxFolderMeasured);
    if (!folder.isEmpty() && at.folder.width() > 0) {
        painter->setFont(folderFont_);
        painter->setPen(ViewStyle::tertiary(palette));
        painter->drawText(at.folder, flags,
                          oneLine(folder, QFontMetrics(folderFont_), at.folder.width(), Qt::ElideLeft));
    }
    const QString letter = index.data(ChangeListModel::LetterRole).toString();
    painter->setFont(letterFont_);
    painter->setPen(ChangeRow::color(letter.isEmpty() ? QChar() : letter.at(0), palette));
    painter->drawText(at.letter, flags, letter);
}

bool ChangeRowDelegate::helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                                  const QModelIndex &index)
{
    if (event->type() != QEvent::ToolTip || !index.isValid())
        return DenseRowDelegate::helpEvent(event, view, option, index);
    const QRect letter = parts(option.rect, index).letter;
    const QString help = index.data(Qt::ToolTipRole).toString();
    if (letter.contains(event->pos()) && !help.isEmpty())
        QToolTip::showText(event->globalPos(), help, view->viewport(), letter);
    else
        QToolTip::hideText();
    return true;
}

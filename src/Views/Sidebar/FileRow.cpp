#include "Views/Sidebar/FileRow.h"

#include <QPainter>

#include "Views/Shared/FileIcon.h"
#include "Views/Sidebar/GitMarks.h"
#include "Views/Sidebar/ProjectTreeModel.h"
#include "Views/Shared/SymbolImage.h"
#include "Views/Shared/ViewStyle.h"

namespace FileRowLook {

std::optional<QColor> gitColor(std::optional<QChar> letter, const QPalette &palette)
{
    using ViewStyle::Named;
    if (!letter)
        return std::nullopt;
    switch (letter->unicode()) {
    case 'M': return ViewStyle::named(Named::orange, palette);
    case 'A':
    case 'U':
    case '?': return ViewStyle::named(Named::green, palette);
    case 'D': return ViewStyle::named(Named::red, palette);
    default: break;
    }
    if (*letter == GitMarks::folderBullet)
        return ViewStyle::withOpacity(ViewStyle::named(Named::orange, palette), 0.8);
    return std::nullopt;
}

QString symbolName(const QString &name, bool isDirectory, int depth, bool expanded)
{
    if (depth == 0)
        return QStringLiteral("folder.badge.gearshape");
    if (isDirectory && expanded)
        return QStringLiteral("folder");
    return FileIcon::symbol(name, isDirectory).symbol;
}

}

using namespace FileRowLook;

int FileRowDelegate::contentHeight(const QStyleOptionViewItem &, const QModelIndex &) const
{
    return QFontMetrics(ViewStyle::systemFont(nameSize)).height();
}

void FileRowDelegate::paintContent(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index,
                                   const QRect &content) const
{
    const QPalette &palette = option.palette;
    const qreal ratio = painter->device()->devicePixelRatioF();
    const QString name = index.data(Qt::DisplayRole).toString();
    const int depth = index.data(ProjectTreeModel::DepthRole).toInt();
    const bool isDirectory = index.data(ProjectTreeModel::IsDirectoryRole).toBool();
    const bool expanded = index.data(ProjectTreeModel::ExpandedRole).toBool();
    const QVariant markData = index.data(ProjectTreeModel::GitMarkRole);
    const std::optional<QChar> mark = markData.isValid() ? std::optional<QChar>(markData.value<QChar>()) : std::nullopt;
    const std::optional<QColor> markColor = gitColor(mark, palette);

    const int middle = content.center().y();
    int x = content.left() + indentStep * std::max(0, depth);

    if (isDirectory) {
        const int side = 10;
        const QPixmap chevron = SymbolImage::pixmap(expanded ? QStringLiteral("chevron.down") : QStringLiteral("chevron.right"),
                                                    ViewStyle::secondary(palette), side, ratio);
        painter->drawPixmap(x + (chevronWidth - side) / 2, middle - side / 2, chevron);
    }
    x += chevronWidth + gap;

    const int iconSide = 14;
    const FileIcon::Icon icon = FileIcon::symbol(name, isDirectory);
    const QPixmap image =
        SymbolImage::pixmap(symbolName(name, isDirectory, depth, expanded), icon.color(palette), iconSide, ratio);
    painter->drawPixmap(x + (iconWidth - iconSide) / 2, middle - iconSide / 2, image);
    x += iconWidth + gap;

    int right = content.right() + 1;
    if (mark) {
        const QFont letterFont = ViewStyle::systemFont(letterSize, QFont::DemiBold);
        const QFontMetrics metrics(letterFont);
        const QString letter(*mark);
        const int width = metrics.horizontalAdvance(letter);
        painter->setFont(letterFont);
        painter->setPen(markColor.value_or(ViewStyle::secondary(palette)));
        painter->drawText(QRect(right - width, content.top(), width, content.height()),
                          Qt::AlignVCenter | Qt::AlignRight | Qt::TextSingleLine, letter);
        right -= width + gap;
    }

    const QFont nameFont = ViewStyle::systemFont(nameSize, depth == 0 ? QFont::DemiBold : QFont::Normal);
    const QFontMetrics metrics(nameFont);
    const QRect nameRect(x, content.top(), std::max(0, right - x), content.height());
    painter->setFont(nameFont);
    painter->setPen(markColor.value_or(ViewStyle::primary(palette)));
    painter->drawText(nameRect, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine,
                      oneLine(name, metrics, nameRect.width()));
}

#include "Views/Search/SearchResultRows.h"

#include <QFontDatabase>
#include <QPainter>
#include <QPainterPath>
#include <QTreeView>

#include "Platform/LiteralText.h"
#include "Tools/FindInFiles.h"
#include "Views/Shared/FileIcon.h"
#include "Views/Search/SearchResultsModel.h"
#include "Views/Shared/SymbolImage.h"
#include "Views/Shared/ViewStyle.h"

namespace {
constexpr int chevronSide = 10;
constexpr int rowIconSide = 12;
constexpr int badgePadding = 5;

QFont lineFont(bool bold)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPixelSize(12); // 11.5 px rounded; pixel sizes are whole
    if (bold)
        font.setWeight(QFont::DemiBold);
    return font;
}

// A piece of a found line as drawn: tabs are the line's spacing, everything else the literal
// rendering of any text from a file.
QString drawable(QStringView piece)
{
    QString text = piece.toString();
    text.replace(QLatin1Char('\t'), QLatin1Char(' '));
    return LiteralText::line(text);
}
}

namespace SearchResultRows {
std::pair<qsizetype, qsizetype> highlight(const LineMatch &match)
{
    const qsizetype n = match.text.size();
    const qsizetype start = std::clamp<qint64>(match.textOffset, 0, n);
    const qsizetype count = std::max<qint64>(std::min<qint64>(n - start, match.length), 0);
    return {start, count};
}
}

SearchResultDelegate::SearchResultDelegate(std::function<bool(const QModelIndex &)> collapsed, QObject *parent)
    : DenseRowDelegate(parent), collapsed_(std::move(collapsed))
{
}

void SearchResultDelegate::paintContent(QPainter *painter, const QStyleOptionViewItem &option,
                                        const QModelIndex &index, const QRect &content) const
{
    const auto *model = qobject_cast<const SearchResultsModel *>(index.model());
    if (!model)
        return;
    if (SearchResultsModel::isFileRow(index))
        paintFile(painter, option, index, content);
    else if (const LineMatch *match = model->match(index))
        paintMatch(painter, option, *match, content);
}

void SearchResultDelegate::paintFile(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index,
                                     const QRect &content) const
{
    const auto *model = static_cast<const SearchResultsModel *>(index.model());
    const FileMatches *file = model->file(index);
    if (!file)
        return;
    const qreal ratio = painter->device()->devicePixelRatioF();
    const QPalette &palette = option.palette;
    int x = content.left();
    const int middle = content.center().y();

    const QString chevron = collapsed_ && collapsed_(index) ? QStringLiteral("chevron.right") : QStringLiteral("chevron.down");
    painter->drawPixmap(x, middle - chevronSide / 2,
                        SymbolImage::pixmap(chevron, ViewStyle::secondary(palette), chevronSide, ratio));
    x += chevronSide + SearchResultRows::spacing;
    const QString symbol = file->remote ? QStringLiteral("network") : FileIcon::symbol(file->display, false).symbol;
    painter->drawPixmap(x, middle - rowIconSide / 2, SymbolImage::pixmap(symbol, ViewStyle::secondary(palette), rowIconSide, ratio));
    x += rowIconSide + SearchResultRows::spacing;

    // The badge at the right end.
    const QFont badgeFont = ViewStyle::font(ViewStyle::TextStyle::caption2);
    const QFontMetrics badgeMetrics(badgeFont);
    // The file's count, though the list holds only its first matches ("+": at least that many).
    const QString count = QString::number(file->count()) + (file->atLeast ? QStringLiteral("+") : QString());
    const int badgeWidth = badgeMetrics.horizontalAdvance(count) + 2 * badgePadding;
    const int badgeHeight = badgeMetrics.height() + 2;
    const QRect badge(content.right() - badgeWidth + 1, middle - badgeHeight / 2, badgeWidth, badgeHeight);
    painter->setRenderHint(QPainter::Antialiasing);
    QPainterPath capsule;
    capsule.addRoundedRect(QRectF(badge), badgeHeight / 2.0, badgeHeight / 2.0);
    painter->fillPath(capsule, ViewStyle::withOpacity(ViewStyle::secondary(palette), 0.2));
    painter->setFont(badgeFont);
    painter->setPen(ViewStyle::primary(palette));
    painter->drawText(badge, Qt::AlignCenter | Qt::TextSingleLine, count);

    const QFont nameFont = ViewStyle::systemFont(11, QFont::Medium);
    painter->setFont(nameFont);
    const QRect name(x, content.top(), std::max(0, badge.left() - SearchResultRows::spacing - x), content.height());
    painter->drawText(name, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                      oneLine(file->display, QFontMetrics(nameFont), name.width(), Qt::ElideLeft));
}

void SearchResultDelegate::paintMatch(QPainter *painter, const QStyleOptionViewItem &option, const LineMatch &match,
                                      const QRect &content) const
{
    const QPalette &palette = option.palette;
    QFont numberFont = ViewStyle::systemFont(10);
    painter->setFont(numberFont);
    painter->setPen(ViewStyle::tertiary(palette));
    const QRect number(content.left(), content.top(), SearchResultRows::numberColumn, content.height());
    painter->drawText(number, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, QString::number(match.line + 1));

    const QString &text = match.text;
    const auto [start, count] = SearchResultRows::highlight(match);
    const QFont plain = lineFont(false);
    const QFont bold = lineFont(true);
    const QFontMetrics plainMetrics(plain);
    const QFontMetrics boldMetrics(bold);
    QRect line = content;
    line.setLeft(number.right() + 1 + SearchResultRows::spacing);
    painter->save();
    painter->setClipRect(line, Qt::IntersectClip);
    painter->setPen(ViewStyle::primary(palette));
    int x = line.left();
    const int baseline = line.center().y() + (plainMetrics.ascent() - plainMetrics.descent()) / 2;
    const QString before = drawable(QStringView(text).left(start));
    painter->setFont(plain);
    painter->drawText(x, baseline, before);
    x += plainMetrics.horizontalAdvance(before);
    if (count > 0 && x < line.right()) {
        const QString found = drawable(QStringView(text).mid(start, count));
        const int width = boldMetrics.horizontalAdvance(found);
        painter->fillRect(QRect(x, line.top() + 1, width, line.height() - 2),
                          ViewStyle::withOpacity(QColor(255, 214, 10), 0.45));
        painter->setFont(bold);
        painter->drawText(x, baseline, found);
        x += width;
    }
    if (x < line.right()) {
        painter->setFont(plain);
        painter->drawText(x, baseline, drawable(QStringView(text).mid(start + count)));
    }
    painter->restore();
}

#include "Views/Sidebar/SymbolList.h"

#include <QFontDatabase>
#include <QPainter>

#include "Text/ScanInParts.h"
#include "Views/Shared/SymbolImage.h"
#include "Views/Shared/ViewStyle.h"

namespace {

// The indices of the symbols whose names contain `filter`, in list order. One walk over
// millions of names held the window for a third of a second: a long list is walked in parts
// at once, each part's matches in order, joined in order.
std::vector<std::uint32_t> matching(const DocSymbols &all, const QString &filter)
{
    const qint64 size = qint64(all.size());
    std::vector<std::vector<std::uint32_t>> found(size_t(scanParts(size, DocSymbols::walkPart)));
    scanInParts(size, DocSymbols::walkPart, [&](qint64 k, TextRange part) {
        DocSymbols::NameReader nameOf(all);
        std::vector<std::uint32_t> &mine = found[size_t(k)];
        for (auto it = all.from(size_t(part.location)); it.index() < size_t(part.end()); ++it)
            if (nameOf(*it).contains(filter, Qt::CaseInsensitive))
                mine.push_back(std::uint32_t(it.index()));
    });
    std::vector<std::uint32_t> shown = std::move(found.front());
    for (size_t k = 1; k < found.size(); ++k)
        shown.insert(shown.end(), found[k].begin(), found[k].end());
    shown.shrink_to_fit();
    return shown;
}

}

void SymbolListModel::setSymbols(List symbols, const QString &filter, qint64 caretLine)
{
    beginResetModel();
    all_ = std::move(symbols);
    shown_.clear();
    filtered_ = !filter.isEmpty() && all_;
    if (filtered_)
        shown_ = matching(*all_, filter);
    current_ = rowForLine(caretLine);
    endResetModel();
}

void SymbolListModel::clear()
{
    beginResetModel();
    all_.reset();
    filtered_ = false;
    shown_ = {};
    current_.reset();
    endResetModel();
}

std::optional<int> SymbolListModel::rowForLine(qint64 line) const
{
    // The first row starting below the line, by halving.
    int low = 0, high = count();
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (symbol(middle).line <= line)
            low = middle + 1;
        else
            high = middle;
    }
    if (low == 0)
        return std::nullopt;
    return low - 1;
}

void SymbolListModel::setCaretLine(qint64 caretLine)
{
    const std::optional<int> now = rowForLine(caretLine);
    if (now == current_)
        return;
    const std::optional<int> before = std::exchange(current_, now);
    for (const auto &row : {before, now})
        if (row)
            Q_EMIT dataChanged(index(*row), index(*row), {CurrentRole});
}

int SymbolListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant SymbolListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= count())
        return {};
    const DocSymbol s = symbol(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole: return all_->name(s);
    case KindRole: return int(s.kind);
    case LineRole: return s.line;
    case IndentRole: return s.indent;
    case CurrentRole: return current_ == index.row();
    default: return {};
    }
}

// ---- Rows

QString SymbolRowDelegate::kindSymbol(SymbolKind kind)
{
    return SymbolKinds::imageName(kind);
}

QColor SymbolRowDelegate::kindColor(SymbolKind kind, const QPalette &palette)
{
    using ViewStyle::Named;
    switch (kind) {
    case SymbolKind::function:
    case SymbolKind::method: return ViewStyle::named(Named::purple, palette);
    case SymbolKind::type: return ViewStyle::named(Named::blue, palette);
    case SymbolKind::heading:
    case SymbolKind::section: return ViewStyle::named(Named::orange, palette);
    case SymbolKind::selector: return ViewStyle::named(Named::teal, palette);
    case SymbolKind::variable: return ViewStyle::named(Named::green, palette);
    }
    return ViewStyle::named(Named::purple, palette);
}

namespace {
QFont nameFont()
{
    QFont f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    f.setPixelSize(12);
    return f;
}
}

QSize SymbolRowDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    return {option.rect.width() > 0 ? option.rect.width() : 100,
            std::max(minRowHeight, QFontMetrics(nameFont()).height() + 4)};
}

void SymbolRowDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QPalette &palette = option.palette;
    const QRect row = option.rect;
    painter->save();
    painter->setClipRect(row, Qt::IntersectClip);
    if (index.data(SymbolListModel::CurrentRole).toBool())
        painter->fillRect(row, ViewStyle::withOpacity(ViewStyle::accent(palette), 0.15));

    const int middle = row.center().y();
    int x = row.left() + sideInset + indentWidth(index.data(SymbolListModel::IndentRole).toInt());
    const auto kind = SymbolKind(index.data(SymbolListModel::KindRole).toInt());
    const int iconSide = 12;
    painter->drawPixmap(x, middle - iconSide / 2,
                        SymbolImage::pixmap(kindSymbol(kind), kindColor(kind, palette), iconSide,
                                            painter->device()->devicePixelRatioF()));
    x += iconSide + 6;

    const QFont lineFont = ViewStyle::font(ViewStyle::TextStyle::caption2);
    const QString line = QString::number(index.data(SymbolListModel::LineRole).toLongLong() + 1);
    const int lineWidth = QFontMetrics(lineFont).horizontalAdvance(line);
    const int right = row.right() + 1 - sideInset;
    painter->setFont(lineFont);
    painter->setPen(ViewStyle::tertiary(palette));
    painter->drawText(QRect(right - lineWidth, row.top(), lineWidth, row.height()), Qt::AlignVCenter | Qt::AlignRight, line);

    const QFont font = nameFont();
    const QRect name(x, row.top(), std::max(0, right - lineWidth - 6 - x), row.height());
    painter->setFont(font);
    painter->setPen(ViewStyle::primary(palette));
    painter->drawText(name, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine,
                      oneLine(index.data(Qt::DisplayRole).toString(), QFontMetrics(font), name.width()));
    painter->restore();
}

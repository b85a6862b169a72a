#pragma once
// How the search sidebar draws its results: a file row (chevron, file icon, the name cut at
// its head, a badge with the number of matches) and a match row (the 1-based line number in a
// right-aligned column, then the line with the match on a yellow ground).
#include <functional>
#include <utility>

#include "Views/Shared/DenseList.h"

struct LineMatch;

namespace SearchResultRows {
constexpr int numberColumn = 34;
constexpr int spacing = 6;
// The part of the match's line drawn highlighted, as a start and a length in UTF-16 units of
// `text`, clamped to it.
std::pair<qsizetype, qsizetype> highlight(const LineMatch &match);
}

class SearchResultDelegate : public DenseRowDelegate
{
    Q_OBJECT
public:
    // `collapsed` tells whether a file row's matches are hidden.
    SearchResultDelegate(std::function<bool(const QModelIndex &fileRow)> collapsed, QObject *parent = nullptr);

protected:
    void paintContent(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index,
                      const QRect &content) const override;

private:
    void paintFile(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index,
                   const QRect &content) const;
    void paintMatch(QPainter *painter, const QStyleOptionViewItem &option, const LineMatch &match,
                    const QRect &content) const;

    std::function<bool(const QModelIndex &)> collapsed_;
};

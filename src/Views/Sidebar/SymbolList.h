#pragma once
// The rows of the function list: the document's symbols whose names contain the filter, in
// document order, with the current symbol (the last one starting at or above the caret's
// line) marked. The rows share the document's list and never copy it: a filter keeps the
// indexes of the names it lets through. Finding the current row is a binary search over the
// rows' ascending lines, and moving it repaints only the old and the new row.
#include <QAbstractListModel>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "Editor/EditorDocument.h"
#include "Views/Shared/DenseList.h"

class SymbolListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role {
        KindRole = Qt::UserRole + 1, // int (SymbolKind)
        LineRole,                    // qint64, 0-based
        IndentRole,                  // int
        CurrentRole,                 // bool
    };
    using List = std::shared_ptr<const DocSymbols>;

    using QAbstractListModel::QAbstractListModel;

    // Replaces the rows (a reset): the symbols whose names contain `filter` without regard to
    // case (all of them for an empty filter), then the current row for `caretLine`. A list of
    // 2 * DocSymbols::walkPart symbols or more is filtered in parts at once.
    void setSymbols(List symbols, const QString &filter, qint64 caretLine);
    void clear();
    // Moves the mark for a caret on `caretLine` (0-based).
    void setCaretLine(qint64 caretLine);

    // The list the rows come from; none after clear().
    const List &symbols() const { return all_; }
    int count() const { return filtered_ ? int(shown_.size()) : all_ ? int(all_->size()) : 0; }
    DocSymbol symbol(int row) const { return (*all_)[filtered_ ? shown_[size_t(row)] : size_t(row)]; }
    std::optional<int> currentRow() const { return current_; }
    // The row of the last symbol starting on or above `line`; none when all start below it.
    std::optional<int> rowForLine(qint64 line) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

private:
    List all_;
    bool filtered_ = false;
    std::vector<std::uint32_t> shown_; // with a filter, the indexes in all_ of the rows
    std::optional<int> current_;
};

// A row: indentation (3 px a level, at most 48), the kind's symbol, the name in a fixed-pitch
// font, and the 1-based line number at the right; the current row is tinted.
class SymbolRowDelegate : public DenseRowDelegate
{
    Q_OBJECT
public:
    static constexpr int maxIndent = 48;
    static constexpr int sideInset = 8;

    using DenseRowDelegate::DenseRowDelegate;

    static int indentWidth(int indent) { return std::min(3 * std::max(0, indent), maxIndent); }
    // The symbol and named colour of a kind.
    static QString kindSymbol(SymbolKind kind);
    static QColor kindColor(SymbolKind kind, const QPalette &palette);

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};

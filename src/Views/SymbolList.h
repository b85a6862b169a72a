#pragma once
// The rows of the function list: the document's symbols whose names contain the filter, in
// document order, with the current symbol (the last one starting at or above the caret's
// line) marked. Finding it is a binary search over the rows' ascending lines, and moving it
// repaints only the old and the new row.
#include <QAbstractListModel>

#include <optional>
#include <vector>

#include "Editor/EditorDocument.h"
#include "Views/DenseList.h"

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

    using QAbstractListModel::QAbstractListModel;

    // Replaces the rows (a reset): the symbols whose names contain `filter` without regard to
    // case (all of them for an empty filter), then the current row for `caretLine`.
    void setSymbols(const std::vector<DocSymbol> &symbols, const QString &filter, qint64 caretLine);
    void clear();
    // Moves the mark for a caret on `caretLine` (0-based).
    void setCaretLine(qint64 caretLine);

    const std::vector<DocSymbol> &rows() const { return rows_; }
    std::optional<int> currentRow() const { return current_; }
    // The row of the last symbol starting on or above `line`; none when all start below it.
    static std::optional<int> rowForLine(const std::vector<DocSymbol> &rows, qint64 line);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

private:
    std::vector<DocSymbol> rows_;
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

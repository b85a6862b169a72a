#pragma once
// The search sidebar's results as a two-level item model: a row per result file, under it a
// row per match. It counts the files it has announced itself, so a batch appended to the
// model's list arrives as inserted rows (never a reset) and the view only lays out the match
// rows of the files it shows expanded.
#include <QAbstractItemModel>

class FindInFiles;
struct FileMatches;
struct LineMatch;

class SearchResultsModel : public QAbstractItemModel
{
    Q_OBJECT
public:
    explicit SearchResultsModel(FindInFiles &search, QObject *parent = nullptr);

    // The file of a file row or of a match row; none for an invalid index.
    const FileMatches *file(const QModelIndex &index) const;
    // The match of a match row; none for a file row.
    const LineMatch *match(const QModelIndex &index) const;
    static bool isFileRow(const QModelIndex &index) { return index.isValid() && index.internalId() == 0; }

    QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

private:
    FindInFiles &search_;
    int files_ = 0;
};

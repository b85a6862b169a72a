#pragma once
// The find-in-files panel of the sidebar: the query, the replacement, the matching options,
// where to search and which names, a one-line summary, and the results grouped by file. Every
// control reads or writes the shared find-in-files model or calls one of its operations; the
// panel keeps only what it shows: the replace row, the filter group, which files are folded.
// Return in the query or in either name filter searches.
#include <QSet>
#include <QUuid>
#include <QWidget>

#include <functional>

#include "Platform/NotificationCenter.h"

class BusySpinner;
class ElidedLabel;
class FindInFiles;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QTreeView;
class SearchResultsModel;
class SidebarHeader;
struct FileMatches;

class SearchSidebar : public QWidget
{
    Q_OBJECT
public:
    explicit SearchSidebar(FindInFiles &search, QWidget *parent = nullptr);

    // The folded files after the header's toggle: none when as many identifiers are folded as
    // there are result files (whichever they are), else every result file.
    static QSet<QUuid> toggledCollapse(const QSet<QUuid> &collapsed, const QList<FileMatches> &results);

    const QSet<QUuid> &collapsed() const { return collapsed_; }
    // The header's toggle and a click on a file row.
    void toggleAll();
    void toggleFile(const QUuid &id);

    // For tests.
    SidebarHeader *header() const { return header_; }
    QToolButton *collapseButton() const { return collapseButton_; }
    QToolButton *stopButton() const { return stopButton_; }
    QLineEdit *queryField() const { return queryField_; }
    QToolButton *searchButton() const { return searchButton_; }
    QWidget *replaceRow() const { return replaceRow_; }
    QToolButton *replaceSwitch() const { return replaceSwitch_; }
    QLineEdit *replaceField() const { return replaceField_; }
    QPushButton *replaceAllButton() const { return replaceAll_; }
    QComboBox *scopePicker() const { return scopePicker_; }
    ElidedLabel *folderLabel() const { return folderLabel_; }
    QLineEdit *includeField() const { return includeField_; }
    QLineEdit *excludeField() const { return excludeField_; }
    QWidget *summaryRow() const { return summaryRow_; }
    QLabel *summaryLabel() const { return summaryLabel_; }
    BusySpinner *spinner() const { return spinner_; }
    QTreeView *results() const { return tree_; }
    SearchResultsModel *model() const { return model_; }
    const QList<QToolButton *> &toggles() const { return toggles_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QWidget *makeForm();
    QWidget *makeFilters(QWidget *parent);
    QToolButton *toggle(const QString &label, const QString &help, std::function<bool()> get,
                        std::function<void(bool)> set, void (FindInFiles::*changed)(), QWidget *parent);
    void focusQuery();
    void applyExpansion(int first, int count);
    void fileClicked(const QModelIndex &index);
    void showFileMenu(const QPoint &at);
    void updateButtons();
    void updateFolder();
    void updateSummary();
    void updateChevrons();

    FindInFiles &search_;
    SidebarHeader *header_ = nullptr;
    QToolButton *collapseButton_ = nullptr;
    QToolButton *stopButton_ = nullptr;
    QToolButton *replaceSwitch_ = nullptr;
    QLineEdit *queryField_ = nullptr;
    QToolButton *searchButton_ = nullptr;
    QList<QToolButton *> toggles_;
    QWidget *replaceRow_ = nullptr;
    QLineEdit *replaceField_ = nullptr;
    QPushButton *replaceAll_ = nullptr;
    QToolButton *filtersSwitch_ = nullptr;
    QWidget *filters_ = nullptr;
    QComboBox *scopePicker_ = nullptr;
    ElidedLabel *folderLabel_ = nullptr;
    QLineEdit *includeField_ = nullptr;
    QLineEdit *excludeField_ = nullptr;
    QWidget *summaryRow_ = nullptr;
    BusySpinner *spinner_ = nullptr;
    QLabel *summaryLabel_ = nullptr;
    QTreeView *tree_ = nullptr;
    SearchResultsModel *model_ = nullptr;
    QSet<QUuid> collapsed_;
    NotificationCenter::Token focusToken_;
};

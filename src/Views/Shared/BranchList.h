#pragma once
// The branches of a menu (the status bar's branch menu, the sidebar's "Cambiar de rama"): one
// entry that holds a field and a painted list of names, never an action per branch, so a
// repository with 100,000 branches opens its menu at once, the menu keeps its height and what
// follows the list ("Nueva rama…") stays in reach. Typing filters the names (case-blind,
// anywhere in the name); the arrows move through them, Enter or a click takes one. The menu
// closes before the choice runs, on the next turn of the event loop.
#include <QAbstractListModel>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <vector>

class QLineEdit;
class QListView;
class QMenu;

// The names in their order, those that hold the filter's text.
class BranchListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    explicit BranchListModel(QStringList names, QObject *parent = nullptr);

    void setFilter(const QString &text);
    QString name(int row) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    QStringList names_;
    QString filter_;
    std::vector<int> shown_; // indexes into names_; all of them without a filter
};

class BranchList : public QWidget
{
    Q_OBJECT
public:
    static constexpr int visibleRows = 12;

    BranchList(const QStringList &names, std::function<void(const QString &name)> onChoose, QWidget *parent = nullptr);

    // Adds the list to `menu` as one entry; a choice closes the menu (and the menus it opened
    // from) and then runs `onChoose`.
    static BranchList *addTo(QMenu &menu, const QStringList &names, std::function<void(const QString &name)> onChoose);

    QLineEdit *filterField() const { return field_; }
    QListView *listView() const { return list_; }
    // The names the list shows now, in order (tests).
    QStringList shownNames() const;
    // Takes the name on `row` of what is shown.
    void choose(int row);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void moveCurrent(int step);

    BranchListModel *model_;
    QLineEdit *field_;
    QListView *list_;
    std::function<void(const QString &)> choose_;
};

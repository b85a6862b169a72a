#pragma once
// The account's repositories, filtered by name: each row with its privacy, name, description
// and language, a clone button captioned by the caller, and a button for its web page. Shown,
// it loads the list when the client holds none; the reload button always asks again.
#include <QWidget>

#include <vector>

#include "Git/GitHubRepo.h"

class BusySpinner;
class GitHub;
class QLineEdit;
class QListWidget;
class QToolButton;

class RepoList : public QWidget
{
    Q_OBJECT
public:
    RepoList(const QString &action, GitHub &github, QWidget *parent = nullptr);

    // Whether `repo` passes `filter`: empty, or its full name contains it regardless of case.
    static bool passes(const GitHubRepo &repo, const QString &filter);

    // For tests.
    QLineEdit *filterField() const { return filter_; }
    QToolButton *reloadButton() const { return reload_; }
    BusySpinner *spinner() const { return spinner_; }
    QListWidget *list() const { return list_; }
    // The full names listed, in order.
    QStringList shownNames() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void rebuild();
    QWidget *makeRow(const GitHubRepo &repo);

    QString action_;
    GitHub &github_;
    QLineEdit *filter_;
    QToolButton *reload_;
    BusySpinner *spinner_;
    QListWidget *list_;
    std::vector<GitHubRepo> shown_;
};

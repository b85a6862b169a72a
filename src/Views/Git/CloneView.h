#pragma once
// The clone window's content: an address typed by hand, or one of the account's repositories
// when a token is stored; either way the clone goes to a folder the user picks.
#include <QWidget>

class GitHub;
class GitManager;
class QLineEdit;
class QPushButton;
class RepoList;

class CloneView : public QWidget
{
    Q_OBJECT
public:
    explicit CloneView(GitHub &github, QWidget *parent = nullptr);

    // Asks for the folder to clone into; once chosen, closes the GitHub window and starts the
    // clone of `url` (as typed) into a new folder there. Cancelling changes nothing.
    static void clone(const QString &url);
    static void clone(const QString &url, GitManager &git);

    // For tests.
    QLineEdit *urlField() const { return url_; }
    QPushButton *cloneButton() const { return clone_; }
    RepoList *repoList() const { return repos_; }
    QPushButton *connectButton() const { return connect_; }

private:
    QLineEdit *url_;
    QPushButton *clone_;
    RepoList *repos_ = nullptr;
    QPushButton *connect_ = nullptr;
};

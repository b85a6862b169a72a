#pragma once
// The GitHub account window's content: signed out, a token form; signed in, the account with
// its repositories and "Cerrar sesión". It follows the client's login as it changes.
#include <QWidget>

class BusySpinner;
class GitHub;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedLayout;
class RepoList;

class GitHubAccountView : public QWidget
{
    Q_OBJECT
public:
    static constexpr int minimumTokenLength = 20;

    explicit GitHubAccountView(GitHub &github, QWidget *parent = nullptr);

    bool signedIn() const;

    // For tests.
    QLineEdit *tokenField() const { return token_; }
    QPushButton *connectButton() const { return connect_; }
    QPushButton *signOutButton() const { return signOut_; }
    QLabel *errorLabel() const { return error_; }
    QLabel *nameLabel() const { return name_; }
    QLabel *loginLabel() const { return login_; }
    QLabel *tokenLink() const { return link_; }
    BusySpinner *spinner() const { return spinner_; }
    RepoList *repoList() const { return repos_; }

private:
    QWidget *buildSignedIn();
    QWidget *buildSignedOut();
    void update();
    void connectAccount();

    GitHub &github_;
    bool busy_ = false;
    QStackedLayout *stack_;
    QWidget *signedIn_;
    QWidget *signedOut_;
    QLabel *name_ = nullptr;
    QLabel *login_ = nullptr;
    QPushButton *signOut_ = nullptr;
    RepoList *repos_ = nullptr;
    QLabel *link_ = nullptr;
    QLineEdit *token_ = nullptr;
    QLabel *error_ = nullptr;
    BusySpinner *spinner_ = nullptr;
    QPushButton *connect_ = nullptr;
};

#pragma once
// The source-control sidebar: a header with refresh and the repository menu, then one of three
// contents chosen from the Git model and the workspace each time they change: git is missing,
// no repository is open (with the ways to get one, or why git refused the one there and a way
// to read again), or the repository panel. It runs no git itself: every control starts one of
// the model's operations, which reports its own outcome.
#include <QPointer>
#include <QWidget>

#include <functional>

#include "Platform/NotificationCenter.h"

class GitManager;
class GitRepositoryPanel;
class QLabel;
class QMenu;
class QPushButton;
class QStackedLayout;
class QToolButton;
class SidebarHeader;
class Workspace;

class GitSidebar : public QWidget
{
    Q_OBJECT
public:
    // The windows the no-repository content opens; an empty one leaves its button disabled.
    struct Windows {
        std::function<void()> showPublish;
        std::function<void()> showClone;
    };

    GitSidebar(GitManager &git, Workspace &workspace, Windows windows, QWidget *parent = nullptr);

    enum class State { gitMissing, noRepository, repository };
    State state() const { return state_; }

    // For tests.
    SidebarHeader *header() const { return header_; }
    QToolButton *refreshButton() const { return refreshButton_; }
    QToolButton *menuButton() const { return menuButton_; }
    QMenu *menu() const { return menu_; }
    QMenu *branchMenu() const { return branchMenu_; }
    QLabel *missingLabel() const { return missingLabel_; }
    QLabel *noRepositoryLabel() const { return noRepositoryLabel_; }
    QPushButton *createButton() const { return createButton_; }
    QPushButton *retryButton() const { return retryButton_; }
    QPushButton *publishButton() const { return publishButton_; }
    QPushButton *cloneButton() const { return cloneButton_; }
    GitRepositoryPanel *repositoryPanel() const { return panel_; }

private:
    // The caret in the message box, or the first control of what shows without a repository.
    void takeKeyboard();
    void buildMenu();
    void fillBranchMenu();
    void update();

    GitManager &git_;
    QPointer<Workspace> workspace_;
    Windows windows_;
    State state_ = State::gitMissing;
    SidebarHeader *header_;
    QStackedLayout *stack_;
    QToolButton *refreshButton_;
    QToolButton *menuButton_;
    QMenu *menu_;
    QMenu *branchMenu_ = nullptr;
    QWidget *missing_;
    QLabel *missingLabel_;
    QWidget *noRepository_;
    QLabel *noRepositoryLabel_;
    QPushButton *retryButton_;
    QPushButton *createButton_;
    QPushButton *publishButton_;
    QPushButton *cloneButton_;
    GitRepositoryPanel *panel_;
    NotificationCenter::Token focusToken_;
};

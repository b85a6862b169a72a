#pragma once
// The repository part of the source-control sidebar: the branch line (branch, distance from the
// upstream, a busy sign, quick pull and push), the commit area (message, commit button, amend
// and commit-and-push), why git could not be read with a way to retry, and the list of
// conflicts, staged changes, unstaged changes and history. It keeps nothing of its own but
// whether the history is expanded; everything follows the Git model.
#include <QWidget>

#include <vector>

#include "Workspace/GitStatusSource.h"

class BusySpinner;
class ChangeListView;
class ElidedLabel;
class GitManager;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QShortcut;
class QToolButton;
class QVBoxLayout;
class Workspace;
struct GitCommit;

class GitRepositoryPanel : public QWidget
{
    Q_OBJECT
public:
    GitRepositoryPanel(GitManager &git, Workspace &workspace, QWidget *parent = nullptr);

    // The three lists of the changes, in the model's order: the conflicts (GitChange::conflicted)
    // are a group of their own and in no other list; of the rest, staged are those whose index
    // letter is neither " " nor "?"; unstaged those whose index letter is " " or "?" or whose
    // work-tree letter is not " ". A file changed in both columns is in both.
    static std::vector<GitChange> conflictedChanges(const std::vector<GitChange> &changes);
    static std::vector<GitChange> stagedChanges(const std::vector<GitChange> &changes);
    static std::vector<GitChange> unstagedChanges(const std::vector<GitChange> &changes);

    bool historyShown() const { return showLog_; }
    void setHistoryShown(bool shown);

    // "Confirmar y enviar (push)": pushes only when the commit was made.
    void commitAndPush();
    // Puts the abbreviated hash on the clipboard.
    static void copyHash(const GitCommit &commit);
    // Opens the commit's whole message in a new editor tab.
    void showMessage(const GitCommit &commit);

    // For tests.
    ElidedLabel *branchLabel() const { return branchLabel_; }
    QLabel *aheadLabel() const { return aheadLabel_; }
    QLabel *behindLabel() const { return behindLabel_; }
    BusySpinner *spinner() const { return spinner_; }
    QToolButton *pullButton() const { return pullButton_; }
    QToolButton *pushButton() const { return pushButton_; }
    QPlainTextEdit *messageEditor() const { return message_; }
    QPushButton *commitButton() const { return commitButton_; }
    QShortcut *commitShortcut() const { return commitShortcut_; }
    QToolButton *commitMenuButton() const { return commitMenuButton_; }
    QMenu *commitMenu() const { return commitMenu_; }
    QWidget *listContent() const { return list_; }
    QWidget *conflictSection() const { return conflictSection_; }
    QLabel *conflictHeader() const { return conflictHeader_; }
    ChangeListView *conflictList() const { return conflictList_; }
    QLabel *stagedHeader() const { return stagedHeader_; }
    QLabel *changesHeader() const { return changesHeader_; }
    QPushButton *unstageAllButton() const { return unstageAll_; }
    QPushButton *stageAllButton() const { return stageAll_; }
    ChangeListView *stagedList() const { return stagedList_; }
    ChangeListView *changeList() const { return changeList_; }
    QLabel *noChangesLabel() const { return noChanges_; }
    QWidget *problemBox() const { return problemBox_; }
    QLabel *problemLabel() const { return problemLabel_; }
    QPushButton *retryButton() const { return retryButton_; }
    QToolButton *historyToggle() const { return historyToggle_; }
    QWidget *historyRows() const { return historyRows_; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void buildBranchLine(QVBoxLayout *column);
    void buildCommitArea(QVBoxLayout *column);
    void buildList(QVBoxLayout *column);
    void updateBranch();
    void updateBusy();
    void updateMessage();
    void updateChanges();
    void updateHistory();
    void applyColors();

    GitManager &git_;
    Workspace &workspace_;
    bool showLog_ = false;

    QLabel *branchIcon_ = nullptr;
    ElidedLabel *branchLabel_ = nullptr;
    QLabel *aheadLabel_ = nullptr;
    QLabel *behindLabel_ = nullptr;
    BusySpinner *spinner_ = nullptr;
    QToolButton *pullButton_ = nullptr;
    QToolButton *pushButton_ = nullptr;
    QPlainTextEdit *message_ = nullptr;
    QPushButton *commitButton_ = nullptr;
    QShortcut *commitShortcut_ = nullptr;
    QToolButton *commitMenuButton_ = nullptr;
    QMenu *commitMenu_ = nullptr;

    QWidget *list_ = nullptr;
    QWidget *problemBox_ = nullptr;
    QLabel *problemLabel_ = nullptr;
    QPushButton *retryButton_ = nullptr;
    QWidget *conflictSection_ = nullptr;
    QLabel *conflictHeader_ = nullptr;
    ChangeListView *conflictList_ = nullptr;
    QWidget *stagedSection_ = nullptr;
    QLabel *stagedHeader_ = nullptr;
    QPushButton *unstageAll_ = nullptr;
    ChangeListView *stagedList_ = nullptr;
    QLabel *changesHeader_ = nullptr;
    QPushButton *stageAll_ = nullptr;
    QLabel *noChanges_ = nullptr;
    ChangeListView *changeList_ = nullptr;
    QToolButton *historyToggle_ = nullptr;
    QWidget *historyRows_ = nullptr;
};

#pragma once
// What the window's views read of the Git model: the repository root, the status entries, the
// branch with its distance from upstream, the local branches, and the two branch actions. The
// Git model implements it; until then the inert source answers "no repository" and does
// nothing. Main thread only; each signal says which part changed.
#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// One entry of the repository's short status.
struct GitChange {
    // Repository-relative, "/"-separated; bytes that are not UTF-8 are kept as PathBytes keeps
    // them, so the path goes back to git and to the file system as git gave it. Lists show it
    // through PathBytes::escaped.
    QString path;
    QChar index;          // the index column of git's short status (' ', 'M', 'A', '?', ...)
    QChar worktree;       // the work-tree column
    // The path followed directly by both letters.
    QString id() const { return path + index + worktree; }
    // Unmerged during a merge, a rebase or a stash pop: git's "DD", "AU", "UD", "UA", "DU",
    // "AA" and "UU".
    bool conflicted() const
    {
        return index == u'U' || worktree == u'U' || (index == u'A' && worktree == u'A')
               || (index == u'D' && worktree == u'D');
    }
    // The Spanish word of a status letter ("Modificado", "Sin seguimiento"…); empty for a
    // space or any letter without one.
    static QString label(QChar letter);
    friend bool operator==(const GitChange &, const GitChange &) = default;
};

class GitStatusSource : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // The repository's top folder; none without a repository.
    virtual std::optional<QString> root() const { return std::nullopt; }
    virtual const std::vector<GitChange> &changes() const;
    // The current branch; empty without a repository or a branch.
    virtual QString branch() const { return {}; }
    // Commits ahead of and behind the upstream branch.
    virtual int ahead() const { return 0; }
    virtual int behind() const { return 0; }
    // Local branch names, in the model's order.
    virtual QStringList branches() const { return {}; }
    // Whether a stash may hold changes to recover (as of the last refresh).
    virtual bool hasStash() const { return false; }
    // Saves the open documents and checks the branch out; reports its own failures.
    virtual void checkout(const QString &branch) { Q_UNUSED(branch); }
    // Asks for a name and creates the branch from the current one; reports its own failures.
    virtual void createBranch() {}

    // A source that answers "no repository" and does nothing.
    static GitStatusSource &inert();

Q_SIGNALS:
    void rootChanged();
    void changesChanged();
    // The branch name, ahead or behind changed.
    void branchChanged();
    void branchesChanged();
};

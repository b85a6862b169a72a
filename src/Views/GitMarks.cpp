#include "Views/GitMarks.h"

QChar GitMarks::letter(const GitChange &change)
{
    if (change.index == QLatin1Char('?'))
        return QLatin1Char('U');
    return change.worktree != QLatin1Char(' ') ? change.worktree : change.index;
}

void GitMarks::rebuild(const std::optional<QString> &root, const std::vector<GitChange> &changes)
{
    files_.clear();
    folders_.clear();
    prefix_.reset();
    if (!root)
        return;
    prefix_ = *root + QLatin1Char('/');
    files_.reserve(qsizetype(changes.size()));
    for (const GitChange &change : changes) {
        if (!files_.contains(change.path)) // the first entry of a path wins
            files_.insert(change.path, letter(change));
        // Every folder whose path followed by "/" begins the changed path, deepest first:
        // once one is known, so are the folders above it.
        for (qsizetype slash = change.path.lastIndexOf(QLatin1Char('/')); slash > 0;
             slash = change.path.lastIndexOf(QLatin1Char('/'), slash - 1)) {
            const QString folder = change.path.left(slash);
            if (folders_.contains(folder))
                break;
            folders_.insert(folder);
        }
    }
}

std::optional<QChar> GitMarks::mark(const QString &path, bool isDirectory) const
{
    if (!prefix_ || !path.startsWith(*prefix_))
        return std::nullopt;
    const QStringView relative = QStringView(path).mid(prefix_->size());
    if (isDirectory) {
        if (folders_.contains(relative.toString()))
            return folderBullet;
        return std::nullopt;
    }
    const auto it = files_.constFind(relative.toString());
    if (it == files_.cend())
        return std::nullopt;
    return *it;
}

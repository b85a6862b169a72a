#include "Views/Sidebar/GitMarks.h"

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
    // Backwards, so that the first entry of a path is the one that stays.
    for (auto it = changes.rbegin(); it != changes.rend(); ++it)
        files_.insert(it->path, letter(*it));

    // Every folder whose path followed by "/" begins a changed path. Git lists a folder's
    // entries together, so most paths share the previous one's folder and are skipped whole;
    // otherwise the folders are added deepest first until one is already known.
    QStringView previousFolder;
    for (const GitChange &change : changes) {
        const QString &path = change.path;
        const qsizetype last = path.lastIndexOf(QLatin1Char('/'));
        if (last <= 0)
            continue;
        const QStringView folder = QStringView(path).left(last);
        if (folder == previousFolder)
            continue;
        previousFolder = folder;
        for (qsizetype slash = last; slash > 0; slash = path.lastIndexOf(QLatin1Char('/'), slash - 1)) {
            const QString ancestor = path.left(slash);
            if (folders_.contains(ancestor))
                break;
            folders_.insert(ancestor);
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

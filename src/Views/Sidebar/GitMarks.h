#pragma once
// The Git letter of each project-tree row, indexed once per change of the repository's status
// so that a row's mark is one lookup: files map their repository-relative path to the mark of
// the first status entry with that path ("U" for untracked, else the work-tree letter unless
// it is a space, else the index letter); folders get a bullet when any changed path lies
// below them. The repository's own top folder and anything outside it get no mark.
#include <QChar>
#include <QHash>
#include <QSet>
#include <QString>

#include <optional>
#include <vector>

#include "Workspace/GitStatusSource.h"

class GitMarks
{
public:
    static constexpr QChar folderBullet{0x2022};

    void rebuild(const std::optional<QString> &root, const std::vector<GitChange> &changes);
    // The mark of the item at an absolute path.
    std::optional<QChar> mark(const QString &path, bool isDirectory) const;

    // The mark of one status entry.
    static QChar letter(const GitChange &change);

private:
    std::optional<QString> prefix_; // the root followed by "/"
    QHash<QString, QChar> files_;
    QSet<QString> folders_;
};

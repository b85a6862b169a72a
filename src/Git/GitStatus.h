#pragma once
// Reading git's answers: the porcelain status with its branch header, the branch list, the
// history lines, and what the reads learn of a repository's configuration and submodules first.
// Pure functions; any thread.
#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>
#include <vector>

#include "Workspace/GitStatusSource.h"

// One line of the history. The author and the subject are cut when read (a repository may hold
// a subject of megabytes); the whole message is read on demand (GitManager::commitMessage).
struct GitCommit {
    QString hash;    // abbreviated
    QString author;  // at most GitStatus::maxNameLength units, then "…"
    QString date;    // the commit's age in the interface's language, as of the read ("hace 2 horas")
    QString subject; // the first line of the message, at most GitStatus::maxSubjectLength units, then "…"
    qint64 time = 0; // the commit time, seconds since the epoch
    QString id() const { return hash; }
    friend bool operator==(const GitCommit &, const GitCommit &) = default;
};

// The branch header of the status: "main...origin/main [ahead 2, behind 1]".
struct GitBranchHeader {
    QString branch;
    QString upstream; // empty without one
    int ahead = 0;
    int behind = 0;
    friend bool operator==(const GitBranchHeader &, const GitBranchHeader &) = default;
};

namespace GitStatus {

inline constexpr qsizetype maxSubjectLength = 1000;
inline constexpr qsizetype maxNameLength = 256;

// `text` when it has at most `limit` units; else its first `limit` (one fewer where a surrogate
// pair would be split) followed by "…".
QString shortened(QStringView text, qsizetype limit);

struct Parsed {
    std::vector<GitChange> changes; // in git's order
    std::optional<GitBranchHeader> header;
};

// The output of "status --porcelain=v1 -b -z", as bytes: fields are cut by bytes, so a path
// that begins with a combining mark keeps it; paths keep their bytes (PathBytes), so two names
// that differ only in bytes that are not UTF-8 stay two paths.
Parsed parseStatus(QByteArrayView output);
// The header without its leading "## ".
GitBranchHeader parseBranchLine(QStringView line);
// "branch --format=%(refname:short)": one name a line, empty lines dropped.
QStringList parseBranches(QStringView output);
// "log --pretty=format:%h%x09%an%x09%ct%x09%s": lines of four tab-separated fields (the
// subject keeps any further tabs); other lines are dropped. Each date is the commit time's
// age at `now` (seconds since the epoch); a time that does not read as one leaves it empty.
// Hash, author and subject are shortened (maxNameLength, maxSubjectLength).
std::vector<GitCommit> parseLog(QStringView output, qint64 now);
// The message git prepared in MERGE_MSG for a merge, cherry-pick or revert left to commit, as
// the commit box takes it: git's comment lines (the list of conflicts, for its editor) dropped,
// blank lines at both ends trimmed.
QString mergeMessage(QByteArrayView bytes);
// The age of what happened at `time` when it is `now` (both seconds since the epoch), in the
// interface's language, as git words it: "hace 32 minutos", "hace 1 año y 2 meses".
QString age(qint64 time, qint64 now);
// "config --show-scope --null --get-regexp" over "filter.NAME.KEY" keys: the driver names
// (bytes, as the configuration holds them) of the local and worktree scopes, each once, in
// order; the user's global and system drivers are left out.
QList<QByteArray> parseFilterDrivers(QByteArrayView output);
// "ls-files --stage -z": the paths of the submodules (gitlinks, mode 160000), each once (a
// conflicted one has an entry per stage), their bytes kept as PathBytes keeps them.
QStringList parseGitlinks(QByteArrayView output);

}

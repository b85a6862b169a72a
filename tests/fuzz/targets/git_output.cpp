// What git prints, as the Git model reads it: the porcelain status with its branch header, the
// branch list, the history (and a prepared merge message), the filter drivers of a
// configuration and the submodules of an index.
// Input: the first byte picks which; the rest is git's output.
#include "fuzz/FuzzTarget.h"

#include "Git/GitStatus.h"

#include <QSet>

ZUDEZAR_FUZZ_TARGET(git_output)
{
    if (size == 0)
        return 0;
    const QByteArrayView bytes(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    const QString text = QString::fromUtf8(bytes);
    switch (data[0] % 6) {
    case 0: {
        const GitStatus::Parsed parsed = GitStatus::parseStatus(bytes);
        if (parsed.header)
            Fuzz::check(parsed.header->ahead >= 0 && parsed.header->behind >= 0, "ahead and behind are counts");
        break;
    }
    case 1: {
        const GitBranchHeader header = GitStatus::parseBranchLine(text);
        Fuzz::check(header.ahead >= 0 && header.behind >= 0, "ahead and behind are counts");
        break;
    }
    case 2:
        for (const QString &branch : GitStatus::parseBranches(text))
            Fuzz::check(!branch.isEmpty(), "no empty branch name");
        break;
    case 3:
        (void)GitStatus::parseLog(text, 1700000000);
        (void)GitStatus::mergeMessage(bytes);
        break;
    case 4: {
        const QList<QByteArray> drivers = GitStatus::parseFilterDrivers(bytes);
        Fuzz::check(QSet<QByteArray>(drivers.begin(), drivers.end()).size() == drivers.size(), "each driver once");
        break;
    }
    default:
        for (const QString &path : GitStatus::parseGitlinks(bytes))
            Fuzz::check(!path.isEmpty(), "no empty submodule path");
    }
    return 0;
}

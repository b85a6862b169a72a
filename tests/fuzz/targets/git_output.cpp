// What git prints, as the Git model reads it: the porcelain status with its branch header, the
// branch list and the history.
// Input: the first byte picks which; the rest is git's output.
#include "fuzz/FuzzTarget.h"

#include "Git/GitStatus.h"

ZUDEZAR_FUZZ_TARGET(git_output)
{
    if (size == 0)
        return 0;
    const QByteArrayView bytes(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    const QString text = QString::fromUtf8(bytes);
    switch (data[0] % 4) {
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
    default:
        (void)GitStatus::parseLog(text);
    }
    return 0;
}

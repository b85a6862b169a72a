/*
 * Feeds hand-written git output to the parsers of GitStatus and to GitManager::failureText, and
 * compares the results with exact values; no repository is opened and no git process runs. Inputs
 * that git separates with NUL are built by one shared helper, the rest are plain text. Tables of
 * cases drive many of the tests, with the input streamed into the failure message so a broken row
 * can be found. Malformed input sits beside the good, because a parser must drop or blank it and
 * go on. Expected texts for users are in Spanish.
 */
#include <gtest/gtest.h>

#include <limits>

#include "Git/GitManager.h"
#include "Git/GitStatus.h"

namespace {

// Ends each piece with a NUL, the last one too, as git's -z output does: z({"a", "b"}) gives the
// four bytes a, NUL, b, NUL. Pieces are C strings, so none can hold a NUL itself.
QByteArray z(std::initializer_list<const char *> pieces)
{
    QByteArray out;
    for (const char *p : pieces)
        out += QByteArray(p) + '\0';
    return out;
}

}

// Counts that are missing, not numbers, negative or too large are read as 0, while the branch and
// its upstream are still returned. 99999999999 does not fit in 32 bits, so that row guards against
// a wrapped value.
TEST(GitStatus, BranchHeaders)
{
    struct Case {
        const char *line;
        GitBranchHeader header;
    };
    const Case cases[] = {
        {"main...origin/main [ahead 3, behind 12]", {"main", "origin/main", 3, 12}},
        {"main...origin/main [gone]", {"main", "origin/main", 0, 0}},
        {"main...origin/main [behind 2]", {"main", "origin/main", 0, 2}},
        {"feature", {"feature", "", 0, 0}},
        {"HEAD (no branch)", {"HEAD (no branch)", "", 0, 0}},
        {"No commits yet on main", {"main", "", 0, 0}},
        {"main...origin/main [ahead x]", {"main", "origin/main", 0, 0}},
        {"main...origin/main [ahead -2, behind -3]", {"main", "origin/main", 0, 0}},
        {"main...origin/main [ahead 99999999999]", {"main", "origin/main", 0, 0}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(GitStatus::parseBranchLine(QString::fromUtf8(c.line)), c.header) << c.line;
}

TEST(GitStatus, EntriesRenamesAndRawPaths)
{
    // A rename takes two fields, the new path and then the old one, so old.txt must be consumed
    // and not read as an entry. The lone "x" is too short for two status letters, a space and a
    // path, and is skipped without losing the conflict after it. The literal is split after \x81
    // because the a and c of "acute" are hex digits and would join the escape.
    const QByteArray out = z({"## main...origin/main [ahead 1]", "R  new.txt", "old.txt", " M src/a b.c", "?? dir/a b.txt",
                              "A  \xcc\x81" "acute.txt", "x", "UU conflict.txt"});
    const auto parsed = GitStatus::parseStatus(out);
    // Fatal on failure, since the next line dereferences the optional.
    ASSERT_TRUE(parsed.header);
    EXPECT_EQ(parsed.header->ahead, 1);
    const std::vector<GitChange> expected{
        {QStringLiteral("new.txt"), u'R', u' '},
        {QStringLiteral("src/a b.c"), u' ', u'M'},
        {QStringLiteral("dir/a b.txt"), u'?', u'?'},
        {QStringLiteral("\u0301acute.txt"), u'A', u' '}, // a leading combining mark stays in the path
        {QStringLiteral("conflict.txt"), u'U', u'U'},
    };
    EXPECT_EQ(parsed.changes, expected);
    // The id is the path followed by both status letters, so the same file in another state has
    // another id.
    EXPECT_EQ(expected[2].id(), QStringLiteral("dir/a b.txt??"));
    // A byte that is not UTF-8 is kept, so it never becomes the name spelled with U+FFFD.
    const auto twins = GitStatus::parseStatus(z({" M a\xff.txt", " M a\xef\xbf\xbd.txt"})).changes;
    ASSERT_EQ(twins.size(), 2u);
    EXPECT_NE(twins[0].path, twins[1].path);
    // The bytes ef bf bd are valid UTF-8 for U+FFFD itself, so this name must decode to just that
    // character.
    EXPECT_EQ(twins[1].path, QStringLiteral("a\uFFFD.txt"));
    // Empty output gives no header at all, which callers can tell from a header with zero counts.
    EXPECT_FALSE(GitStatus::parseStatus("").header);
}

TEST(GitStatus, BranchListAndHistory)
{
    EXPECT_EQ(GitStatus::parseBranches(u"main\n\nfeature/x\n"), (QStringList{"main", "feature/x"}));
    const qint64 now = 1700000000;
    // The first three tabs separate the fields and later ones belong to the subject, as in
    // "Fix\tthe tab". The line with three fields and the blank line are dropped, but an unreadable
    // time loses just its date. With this clock, 1700000000 - 1699992800 is 7200 seconds, hence
    // "hace 2 horas".
    const auto log = GitStatus::parseLog(u"abc1234\tAna\t1699992800\tFix\tthe tab\nbad\tline\tonly\n\ndef5678\tBo\tnow\t\n", now);
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0], (GitCommit{"abc1234", "Ana", "hace 2 horas", "Fix\tthe tab", 1699992800}));
    EXPECT_EQ(log[1].subject, QString());
    EXPECT_EQ(log[1].date, QString()) << "a time that is no number";
}

// Authors and subjects are cut when read, a surrogate pair kept whole; the hash too, should a
// hostile git print a long one.
TEST(GitStatus, HistoryFieldsAreCutWhenRead)
{
    // Lengths count UTF-16 units, as QString does. The ellipsis comes on top of the limit, so a
    // cut field can hold one unit more than the maximum.
    constexpr qsizetype subjectMax = GitStatus::maxSubjectLength, nameMax = GitStatus::maxNameLength;
    const QString ellipsis(QChar(0x2026));
    const QString emoji = QStringLiteral("\U0001F600");
    // In the pair row the emoji takes units nameMax and nameMax + 1, so a cut at the limit would
    // leave half of it. The whole pair goes instead, leaving nameMax - 1 letters and the ellipsis.
    const struct {
        const char *what;
        QString author, subject;
        QString expectedAuthor, expectedSubject;
    } cases[] = {
        {"short", "Ana", "Fix", "Ana", "Fix"},
        {"at the limits", QString(nameMax, 'a'), QString(subjectMax, 's'), QString(nameMax, 'a'), QString(subjectMax, 's')},
        {"one over", QString(nameMax + 1, 'a'), QString(subjectMax + 1, 's'), QString(nameMax, 'a') + ellipsis,
         QString(subjectMax, 's') + ellipsis},
        {"a pair across the cut", QString(nameMax - 1, 'a') + emoji, QString(subjectMax - 1, 's') + emoji + "tail",
         QString(nameMax - 1, 'a') + ellipsis, QString(subjectMax - 1, 's') + ellipsis},
        {"megabytes", "Ana", QString(4 * 1024 * 1024, 's'), "Ana", QString(subjectMax, 's') + ellipsis},
    };
    for (const auto &c : cases) {
        const QString line = "abc1234\t" + c.author + "\t1699992800\t" + c.subject + "\n";
        const auto log = GitStatus::parseLog(line, 1700000000);
        ASSERT_EQ(log.size(), 1u) << c.what;
        EXPECT_EQ(log[0].author, c.expectedAuthor) << c.what;
        EXPECT_EQ(log[0].subject, c.expectedSubject) << c.what;
    }
    // The hash shares the limit of names: nameMax + 5 letters come back as nameMax and an
    // ellipsis.
    EXPECT_EQ(GitStatus::parseLog(QString(nameMax + 5, 'f') + "\tAna\t1\tx", 2)[0].hash, QString(nameMax, 'f') + ellipsis);
}

// A prepared merge message loses git's comment lines and the blank lines around it, nothing else.
TEST(GitStatus, PreparedMergeMessages)
{
    // A comment line has its # in the first column; an indented one is text, and loses its indent
    // here because it stands at the edge of the message. The blank line inside the revert message
    // stays.
    const std::pair<const char *, const char *> cases[] = {
        {"Merge branch 'otra'\n\n# Conflicts:\n#\ta.txt\n", "Merge branch 'otra'"},
        {"Revert \"x\"\n\nThis reverts commit abc.\n", "Revert \"x\"\n\nThis reverts commit abc."},
        {"  # not a comment\n#comment", "# not a comment"},
        {"# only comments\n", ""},
        {"", ""},
    };
    for (const auto &[bytes, message] : cases)
        EXPECT_EQ(GitStatus::mergeMessage(bytes), QString::fromUtf8(message)) << bytes;
}

// git's English failures that users commonly meet are told in Spanish with a way forward, git's
// own text kept apart below; any other failure is git's text alone.
TEST(GitStatus, CommonFailuresAreExplainedInSpanish)
{
    const struct {
        const char *git;
        const char *startsWith; // empty: git's text alone
    } cases[] = {
        {"fatal: Not possible to fast-forward, aborting.", "Tu rama y la remota tienen cada una commits"},
        {"No stash entries found.", "No hay cambios guardados en el stash."},
        {"error: Committing is not possible because you have unmerged files.", "Hay archivos en conflicto."},
        {"CONFLICT (content): Merge conflict in a.txt\nThe stash entry is kept in case you need it again.",
         "Los cambios del stash chocan"},
        {"error: Committing is not possible because you have unmerged files.\nhint: Fix them up in the work tree, and then "
         "use 'git add/rm <file>'\nfatal: Exiting because of an unresolved conflict.",
         "Hay archivos en conflicto."},
        {"Author identity unknown\n\n*** Please tell me who you are.\n\nRun\n\n  git config --global user.email",
         "Git no sabe quién firma el commit."},
        {"fatal: 'origin' does not appear to be a git repository", ""},
    };
    for (const auto &c : cases) {
        const QString git = QString::fromUtf8(c.git);
        const QString text = GitManager::failureText(git);
        // Needs its own branch: every text starts with the empty string, and the check for the
        // Spanish heading below would fail on git's text alone.
        if (!*c.startsWith) {
            EXPECT_EQ(text, git);
            continue;
        }
        EXPECT_TRUE(text.startsWith(QString::fromUtf8(c.startsWith))) << text.toStdString();
        // git's words apart, under a line of ours, never run on from the explanation.
        EXPECT_TRUE(text.endsWith("\n\nLo que respondió git:\n" + git)) << text.toStdString();
    }
    EXPECT_TRUE(GitManager::failureText("fatal: Not possible to fast-forward, aborting.").contains("git pull --rebase"));
}

// A commit's age in words, with git's steps and roundings.
TEST(GitStatus, CommitAgesInTheInterfacesLanguage)
{
    // Rows sit on both sides of the steps between units: 89 seconds stay seconds while 90 become 2
    // minutes, and 35 hours stay hours while 36 become 2 days. Values are rounded to the unit, so
    // 89 minutes and 29 seconds are still 89 minutes. Past a year months are added: 200 days are
    // about 6.6 months, told as 7.
    constexpr qint64 now = 1700000000, minute = 60, hour = 3600, day = 86400, year = 365 * day;
    const struct {
        qint64 ago;
        const char *words;
    } cases[] = {{-1, "en el futuro"},
                 {0, "hace 0 segundos"},
                 {1, "hace 1 segundo"},
                 {89, "hace 89 segundos"},
                 {90, "hace 2 minutos"},
                 {32 * minute + 10, "hace 32 minutos"},
                 {89 * minute + 29, "hace 89 minutos"},
                 {90 * minute, "hace 2 horas"},
                 {35 * hour, "hace 35 horas"},
                 {36 * hour, "hace 2 días"},
                 {13 * day, "hace 13 días"},
                 {14 * day, "hace 2 semanas"},
                 {69 * day, "hace 10 semanas"},
                 {70 * day, "hace 2 meses"},
                 {364 * day, "hace 12 meses"},
                 {year, "hace 1 año"},
                 {year + 45 * day, "hace 1 año y 1 mes"},
                 {2 * year + 200 * day, "hace 2 años y 7 meses"},
                 {5 * year, "hace 5 años"},
                 {40 * year, "hace 40 años"}};
    // The table holds distances back from now, so the row with -1 is a commit one second ahead of
    // the clock.
    for (const auto &c : cases)
        EXPECT_EQ(GitStatus::age(now - c.ago, now), QString::fromUtf8(c.words)) << c.ago;
    // Times no clock gives stay within the counts.
    EXPECT_EQ(GitStatus::age(std::numeric_limits<qint64>::min(), now), QStringLiteral("hace 1000000 años"));
    EXPECT_EQ(GitStatus::age(std::numeric_limits<qint64>::max(), now), QStringLiteral("en el futuro"));
}

TEST(GitStatus, RepositoryDriversAndSubmodules)
{
    // Only the repository's own scopes; a name may hold dots and "=", and a key may have no value.
    const QByteArray config = z({"global", "filter.lfs.process\ngit-lfs filter-process", "local",
                                 "filter.a.b=c.clean\ncat", "worktree", "filter.w.process", "local", "filter.a.b=c.process\nx",
                                 "command", "filter.cmd.clean\ncat", "local"});
    // Each scope is a field of its own before its "key\nvalue" field. The driver's name lies
    // between "filter." and the last dot, so "filter.a.b=c.clean" gives "a.b=c", listed once
    // although its process key follows. The final "local" has no key after it and adds nothing.
    EXPECT_EQ(GitStatus::parseFilterDrivers(config), (QList<QByteArray>{"a.b=c", "w"}));
    EXPECT_EQ(GitStatus::parseFilterDrivers(""), QList<QByteArray>());

    // Mode 160000 marks a gitlink; the 100644 entry is an ordinary file. A path in conflict
    // appears once per stage, here 1 and 3, and must be listed once. Records with an empty path or
    // no tab are left out.
    const QByteArray index = z({"100644 0123456789abcdef0123456789abcdef01234567 0\ta.txt",
                                "160000 89abcdef0123456789abcdef0123456789abcdef 0\tlibs/sub module",
                                "160000 89abcdef0123456789abcdef0123456789abcdef 1\tboth",
                                "160000 89abcdef0123456789abcdef0123456789abcdef 3\tboth",
                                "160000 89abcdef0123456789abcdef0123456789abcdef 0\t", "160000 no tab"});
    EXPECT_EQ(GitStatus::parseGitlinks(index), (QStringList{"libs/sub module", "both"}));
    // Without the closing NUL the last record is cut short, and the result must be the same.
    EXPECT_EQ(GitStatus::parseGitlinks(index.chopped(1)), (QStringList{"libs/sub module", "both"}));
}

TEST(GitStatus, ChangeLabels)
{
    // A blank means no change on that side, and it gets an empty label just as the unknown letter
    // X does.
    const std::pair<char16_t, const char *> rows[] = {{u'M', "Modificado"}, {u'A', "Añadido"},    {u'D', "Eliminado"},
                                                      {u'R', "Renombrado"}, {u'C', "Copiado"},    {u'U', "En conflicto"},
                                                      {u'?', "Sin seguimiento"}, {u' ', ""}, {u'X', ""}};
    for (const auto &[letter, word] : rows)
        EXPECT_EQ(GitChange::label(QChar(letter)), QString::fromUtf8(word)) << char(letter);
}

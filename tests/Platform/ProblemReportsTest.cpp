// Problems with the program's own files and their ends reach the user through the reporters the
// application installs: an end is never told as a problem when its own reporter is there, and
// never before the problem it ends, also when both came before the window.
#include <gtest/gtest.h>

#include <QStringList>

#include "Platform/ProblemReports.h"

TEST(ProblemReports, EndsGoToTheirOwnReporterAfterTheProblemsTheyEnd)
{
    QStringList said;
    const auto problems = [&](const QString &m) { said << "problema: " + m; };
    const auto ends = [&](const QString &m) { said << "fin: " + m; };
    struct Case {
        const char *what;
        bool settledReporter; // the application installs one for the ends
        bool before;          // both reported before the problems' reporter is installed
        QStringList expected;
    };
    const Case cases[] = {
        {"installed, reported after", true, false, {"problema: falló", "fin: se escribió"}},
        {"reported before the window", true, true, {"problema: falló", "fin: se escribió"}},
        {"no reporter of ends", false, false, {"problema: falló", "problema: se escribió"}},
        {"no reporter of ends, before the window", false, true, {"problema: falló", "problema: se escribió"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        said.clear();
        ProblemReports::install({});
        ProblemReports::installSettled({});
        if (c.settledReporter)
            ProblemReports::installSettled(ends);
        if (!c.before)
            ProblemReports::install(problems);
        ProblemReports::report(QStringLiteral("falló"));
        ProblemReports::settled(QStringLiteral("se escribió"));
        EXPECT_EQ(said.isEmpty(), c.before);
        if (c.before)
            ProblemReports::install(problems);
        EXPECT_EQ(said, c.expected);
    }
    ProblemReports::install({});
    ProblemReports::installSettled({});
}

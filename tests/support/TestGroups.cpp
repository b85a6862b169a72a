/*
 * Runs one share of a program's tests by rewriting GoogleTest's filter, and notes which tests
 * leave process-wide state changed. The group is cut from the filter and the registered tests as
 * they stand at the call, so selectTestGroup belongs after InitGoogleTest, which reads
 * --gtest_filter and registers parameterized tests, and before the run. A listener compares
 * snapshots taken around each test and collects the differences in `changes`, which is complete
 * only once the run is over.
 */
#include "support/TestGroups.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <QStringList>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <fnmatch.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace TestSupport {

namespace {

bool inGroup = false;
QStringList changes;

// Empty pieces are dropped, so "a::b" gives a and b, and an empty text gives no parts at all.
std::vector<std::string> split(const std::string &text, char separator)
{
    std::vector<std::string> parts;
    size_t from = 0;
    while (from <= text.size()) {
        const size_t to = std::min(text.find(separator, from), text.size());
        if (to > from)
            parts.push_back(text.substr(from, to - from));
        from = to + 1;
    }
    return parts;
}

bool matchesAny(const std::vector<std::string> &patterns, const std::string &name)
{
    return std::any_of(patterns.begin(), patterns.end(), [&](const std::string &pattern) {
        return ::fnmatch(pattern.c_str(), name.c_str(), FNM_NOESCAPE) == 0;
    });
}

// GoogleTest's filter: positive patterns, then after a "-" the negative ones, each list
// separated by ":"; no positive pattern means every test.
bool filterSelects(const std::string &filter, const std::string &name)
{
    // "A.*:B.*-A.Slow" selects suites A and B without A.Slow; "-A.*" has no positive part and
    // selects everything outside A.
    const size_t dash = filter.find('-');
    const std::string positive = filter.substr(0, dash);
    const std::string negative = dash == std::string::npos ? std::string() : filter.substr(dash + 1);
    const std::vector<std::string> positives = split(positive, ':');
    if (!positives.empty() && !matchesAny(positives, name))
        return false;
    return !matchesAny(split(negative, ':'), name);
}

bool parseGroup(const char *value, int &index, int &count)
{
    char *end = nullptr;
    const long i = std::strtol(value, &end, 10);
    if (end == value || *end != '/')
        return false;
    const char *rest = end + 1;
    const long n = std::strtol(rest, &end, 10);
    // Groups count from 1, so "3/3" is the last. strtol clamps a number too long for it, which
    // these bounds then reject, and both values fit an int. The outputs are untouched on failure.
    if (end == rest || *end != '\0' || n < 1 || n > 10000 || i < 1 || i > n)
        return false;
    index = int(i);
    count = int(n);
    return true;
}

// The tests of group `index` of `count`: suites in order, each group taking about an equal
// share of the selected tests; a suite that does not fit the rest of a group is cut.
std::string groupFilter(int index, int count)
{
    const std::string filter = GTEST_FLAG_GET(filter);
    const ::testing::UnitTest &unit = *::testing::UnitTest::GetInstance();
    std::vector<std::string> selected;
    for (int s = 0; s < unit.total_test_suite_count(); ++s) {
        const ::testing::TestSuite &suite = *unit.GetTestSuite(s);
        for (int t = 0; t < suite.total_test_count(); ++t) {
            const std::string name = std::string(suite.name()) + "." + suite.GetTestInfo(t)->name();
            if (filterSelects(filter, name))
                selected.push_back(name);
        }
    }
    // Group i takes the tests from i*n/count to (i+1)*n/count, so sizes differ by one at most.
    const size_t n = selected.size();
    // Each group starts where the one before ends, so every test lands in exactly one, provided
    // all the processes start from the same filter. Ten tests in three groups give 0-3, 3-6 and
    // 6-10, the end excluded; two tests in four leave groups 1 and 3 empty.
    const size_t from = n * size_t(index - 1) / size_t(count);
    const size_t to = n * size_t(index) / size_t(count);
    std::string names;
    for (size_t i = from; i < to; ++i) {
        if (!names.empty())
            names += ':';
        names += selected[i];
    }
    // An empty group runs nothing rather than everything.
    return names.empty() ? std::string("-*") : names;
}

struct ProcessState {
    std::string folder;
    mode_t mask = 0;
    std::string cLocale;
    // Default construction copies Qt's default locale of that moment, so now() needs no step for
    // it.
    QLocale qtLocale;
    std::vector<std::pair<void *, int>> handlers;

    static ProcessState now()
    {
        ProcessState state;
        char buffer[4096];
        if (::getcwd(buffer, sizeof buffer))
            state.folder = buffer;
        // umask can be read only by setting it; the second call puts the old mask back.
        state.mask = ::umask(0);
        ::umask(state.mask);
        // A null locale only asks. The text is copied because a later setlocale may overwrite it.
        if (const char *locale = std::setlocale(LC_ALL, nullptr))
            state.cLocale = locale;
        // The signals the program and its children rely on; libraries that install handlers of
        // their own once (the JavaScript engine's, say) do so in the program too.
        for (int signal : {SIGPIPE, SIGCHLD, SIGTERM, SIGHUP, SIGINT, SIGQUIT}) {
            struct sigaction action {};
            if (::sigaction(signal, nullptr, &action) != 0)
                continue;
            // The two handler fields may share storage, and SA_SIGINFO tells which one is in use.
            // Only the address is compared later, not the flags or the signal mask.
            void *handler = (action.sa_flags & SA_SIGINFO) ? reinterpret_cast<void *>(action.sa_sigaction)
                                                          : reinterpret_cast<void *>(action.sa_handler);
            state.handlers.emplace_back(handler, signal);
        }
        return state;
    }

    QStringList differences(const ProcessState &later) const
    {
        QStringList what;
        if (folder != later.folder)
            what << QStringLiteral("the working folder");
        if (mask != later.mask)
            what << QStringLiteral("the file mode mask");
        if (cLocale != later.cLocale)
            what << QStringLiteral("the C locale");
        if (qtLocale != later.qtLocale)
            what << QStringLiteral("Qt's default locale");
        if (handlers != later.handlers)
            what << QStringLiteral("signal handlers");
        return what;
    }
};

// The snapshots enclose the fixture's construction, SetUp, TearDown and destruction, so a test
// that cleans up there is not reported. Each test starts from a new snapshot: a change that lasts
// is charged only to the test that made it.
class ProcessStateGuard : public ::testing::EmptyTestEventListener
{
    void OnTestStart(const ::testing::TestInfo &) override { before_ = ProcessState::now(); }
    void OnTestEnd(const ::testing::TestInfo &test) override
    {
        const QStringList what = before_.differences(ProcessState::now());
        if (!what.isEmpty())
            changes << QStringLiteral("%1.%2: %3").arg(test.test_suite_name(), test.name(), what.join(", "));
    }
    ProcessState before_;
};

}

bool selectTestGroup(int &argc, char **argv)
{
    static const char flag[] = "--zudezar-group=";
    int kept = 1;
    bool ok = true;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], flag, sizeof flag - 1) != 0) {
            argv[kept++] = argv[i];
            continue;
        }
        int index = 0;
        int count = 0;
        // A malformed group is still taken out of argv and leaves the filter alone; the other
        // arguments are handled as usual, and the caller learns of it from the result.
        if (!parseGroup(argv[i] + sizeof flag - 1, index, count)) {
            std::fprintf(stderr, "%s: expected --zudezar-group=I/N with 1 <= I <= N\n", argv[i]);
            ok = false;
            continue;
        }
        // A second group option divides what the first one left: 1/2 given twice on eight tests
        // selects two.
        GTEST_FLAG_SET(filter, groupFilter(index, count));
        inGroup = true;
    }
    argc = kept;
    argv[argc] = nullptr;
    return ok;
}

bool runningAGroup()
{
    return inGroup;
}

void installProcessStateGuard()
{
    ::testing::UnitTest::GetInstance()->listeners().Append(new ProcessStateGuard);
}

// One line for each test that changed something, in the order they ran; empty when none did.
// Nothing here fails a test, so the caller decides what a change means.
QString processStateChanges()
{
    return changes.join('\n');
}

}

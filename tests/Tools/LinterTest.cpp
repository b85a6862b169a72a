// Syntax checks with the interpreters Debian installs, the private copy they read, time-outs,
// and the interpreter lookups.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <csignal>
#include <chrono>
#include <thread>

#include "Syntax/Languages.h"
#include "Tools/Linter.h"

namespace {

// The id has to be one that byID finds: its result is dereferenced without a check.
const Language &lang(const char *id)
{
    return *Languages::byID(QString::fromLatin1(id));
}

// No result and an empty result differ: std::nullopt fails the test here and is then turned into
// an empty list, so a caller that expects no findings cannot pass just because the language has no
// checker.
std::vector<LintIssue> checked(const char *language, const QString &text, const QString &fileName = QStringLiteral("x"))
{
    auto result = Linter::check(text, lang(language), fileName);
    EXPECT_TRUE(result.has_value()) << language;
    return result.value_or(std::vector<LintIssue>{});
}

// ASSERT_TRUE needs a void function and leaves only this helper: after a failed open the calling
// test still goes on.
void writeExecutable(const QString &path, const QByteArray &body)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(body);
    // Closing flushes the body and has to come before the script is run, since Linux refuses to
    // execute a file that is still open for writing.
    f.close();
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// Gone, or a zombie waiting to be reaped by its new parent.
bool waitGone(pid_t pid)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            return true;
        const QByteArray line = stat.readAll();
        // The command name stands in parentheses and may itself hold spaces or ')', so the last
        // ')' is the one that counts. In "123 (sleep) Z 1" it is at index 10 and the state letter
        // at 12.
        const qsizetype close = line.lastIndexOf(')');
        // An empty or cut-off read counts as gone too: the process can end between the open and
        // the read.
        if (close < 0 || close + 2 >= line.size() || line[close + 2] == 'Z')
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

} // namespace

TEST(Linter, InterpretersReportLinesAndMessages)
{
    // Expected lines count from 0: the PHP error stands on the third line of its text, hence 2.
    const struct {
        const char *language;
        QString text;
        std::optional<qint64> line;
        const char *messagePart;
    } cases[] = {
        {"php", "<?php\n$a = 1;\n$b = ;\n", 2, "syntax error"},
        {"python", "x = 1\ndef f(:\n    pass\n", 1, "SyntaxError"},
        {"shell", "echo a\nif then\nfi\n", 1, "syntax error"},
        {"ruby", "a = 1\ndef f(\n", 1, "syntax error"},
        {"perl", "my $a = 1;\nmy $b = ;\n", 1, "syntax error"},
        {"json", "[1,\n2,,3]", 1, "JSON no válido"},
        {"xml", "<a>\n<b></a>", 1, "XML no válido"},
    };
    for (const auto &c : cases) {
        const std::vector<LintIssue> found = checked(c.language, c.text);
        // Must stop the test here, because front() on an empty vector is undefined.
        ASSERT_FALSE(found.empty()) << c.language;
        EXPECT_EQ(found.front().line, c.line) << c.language << ": " << found.front().message.toStdString();
        EXPECT_TRUE(found.front().message.contains(QString::fromUtf8(c.messagePart))) << c.language << ": " << found.front().message.toStdString();
    }
    EXPECT_EQ(checked("php", "<?php\n$a = 1;\n$b = ;\n").size(), 1u) << "php-cli prints it on both streams: listed once";
    // Empty text is a valid program in these languages, but not a valid JSON or XML document, so
    // those two get the smallest valid one below.
    for (const char *language : {"php", "python", "shell", "ruby", "perl", "javascript"})
        EXPECT_TRUE(checked(language, QString()).empty()) << language;
    EXPECT_TRUE(checked("json", QStringLiteral("[]")).empty());
    EXPECT_TRUE(checked("xml", QStringLiteral("<a/>")).empty());
    // Warnings with a zero exit are no findings.
    EXPECT_TRUE(checked("php", QStringLiteral("<?php\nfunction f() { return $undefined; }\n")).empty());
    // A language without a checker gives std::nullopt, not an empty list, which would mean checked
    // with nothing found.
    EXPECT_EQ(Linter::check(QStringLiteral("a{}"), lang("css"), QStringLiteral("a.css")), std::nullopt);
}

TEST(Linter, OutputParsing)
{
    const QString pattern = QStringLiteral("line (\\d+): (.+)");
    // Group 2 of the pattern holds the message and group 1 the line, in the order the two numbers
    // are passed.
    auto one = [&](const QString &output) { return Linter::parse(output, pattern, 2, 1); };
    // Tools count lines from 1 and issues from 0, so a reported 0 becomes -1; it is not clamped.
    EXPECT_EQ(one(QStringLiteral("x line 0: zero")).front().line, -1);
    // The number does not fit in 64 bits: the issue is kept, but without a line.
    EXPECT_EQ(one(QStringLiteral("x line 99999999999999999999: big")).front().line, std::nullopt);
    // Output the pattern does not match can still yield one issue, made of the trimmed text and no
    // line; "nothing wrong" below yields none.
    const std::vector<LintIssue> unmatched = one(QStringLiteral("  Some Error happened \n"));
    ASSERT_EQ(unmatched.size(), 1u);
    EXPECT_EQ(unmatched.front().message, QStringLiteral("Some Error happened"));
    EXPECT_FALSE(unmatched.front().line.has_value());
    EXPECT_TRUE(one(QStringLiteral("nothing wrong")).empty());
    // An invalid pattern gives no issues at all, even though the output contains "error".
    EXPECT_TRUE(Linter::parse(QStringLiteral("error"), QStringLiteral("("), 1, 1).empty());
}

TEST(Linter, JavaScriptSyntax)
{
    EXPECT_TRUE(checked("javascript", QStringLiteral("class A { #p = 1; static s = 2; m() { return this.#p ?? a?.b; } }\n"
                                                     "const f = async () => { for await (const x of y) {} };\n"))
                    .empty());
    // Module lines are neutralised: an error after them keeps its own line.
    const std::vector<LintIssue> module = checked("javascript", QStringLiteral("import a from 'a';\nexport const b = 1;\n"
                                                                               "export default class C {}\nexport { b };\nlet = ;\n"));
    ASSERT_EQ(module.size(), 1u);
    // The fifth line, counted from 0. A single finding also shows that the four module lines raise
    // none of their own.
    EXPECT_EQ(module.front().line, 4);
    // Not a module: a later import line is itself the error.
    const std::vector<LintIssue> script = checked("javascript", QStringLiteral("let a = 1;\nimport b from 'b';\n"));
    ASSERT_EQ(script.size(), 1u);
    EXPECT_EQ(script.front().line, 1);
    EXPECT_EQ(checked("javascript", QStringLiteral("(")).front().line, 0);
}

TEST(Linter, TheCopyIsPrivateAndGoneAndTheCheckerWorksBesideIt)
{
    QTemporaryDir dir;
    const QString record = dir.filePath(QStringLiteral("record"));
    const QString program = dir.filePath(QStringLiteral("checker"));
    // arg() replaces each %1 with the record path and leaves "%a" alone. The script records five
    // lines: file mode, folder mode, working folder, path of the copy, locale.
    writeExecutable(program, QStringLiteral("#!/bin/sh\nstat -c %a \"$1\" > '%1'\nstat -c %a \"$(dirname \"$1\")\" >> '%1'\n"
                                            "pwd >> '%1'\necho \"$1\" >> '%1'\necho \"$LC_ALL|$LANGUAGE\" >> '%1'\n"
                                            "echo \"error in $1\"\nexit 1\n")
                                 .arg(record)
                                 .toUtf8());
    // Set in the test process, where a child would inherit it; the record must still show it
    // empty, since gettext can prefer LANGUAGE to LC_ALL.
    qputenv("LANGUAGE", "es");
    const std::vector<LintIssue> found = Linter::runTool(
        {program, {}, QStringLiteral("py"), [](const QString &out) { return Linter::parse(out, QStringLiteral("^$"), 0, 0); }},
        QStringLiteral("text"));
    // Unset before the first assertion, as a failing ASSERT would leave it set for later tests.
    qunsetenv("LANGUAGE");
    ASSERT_EQ(found.size(), 1u);
    // The script printed the full path of the copy; the message shows "archivo" in its place.
    EXPECT_EQ(found.front().message, QStringLiteral("error in archivo"));
    QFile f(record);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(f.readAll()).split(u'\n');
    ASSERT_GE(lines.size(), 5);
    EXPECT_EQ(lines[0], QStringLiteral("600"));
    EXPECT_EQ(lines[1], QStringLiteral("700"));
    EXPECT_EQ(lines[2], QFileInfo(lines[3]).path());
    EXPECT_TRUE(QFileInfo(lines[3]).fileName().startsWith(QStringLiteral("zudezar-check-")));
    EXPECT_TRUE(lines[3].endsWith(QStringLiteral(".py")));
    EXPECT_EQ(lines[4], QStringLiteral("C.UTF-8|"));
    // Both the copy and its folder are removed by the time runTool returns.
    EXPECT_FALSE(QFileInfo::exists(lines[3]));
    EXPECT_FALSE(QFileInfo::exists(lines[2]));
}

TEST(Linter, PythonIgnoresModulesInTheProgramsFolderAndLinesSurviveASpanishLocale)
{
    QTemporaryDir dir;
    const QString marker = dir.filePath(QStringLiteral("ran"));
    // Leaves the marker if Python ever loads it in place of the standard module of that name, as
    // can happen when the current folder is on its search path.
    QFile planted(dir.filePath(QStringLiteral("py_compile.py")));
    ASSERT_TRUE(planted.open(QIODevice::WriteOnly));
    planted.write(QStringLiteral("open('%1', 'w').write('x')\n").arg(marker).toUtf8());
    planted.close();
    const QString previous = QDir::currentPath();
    QDir::setCurrent(dir.path());
    qputenv("LANGUAGE", "es");
    qputenv("LC_MESSAGES", "es_ES.UTF-8");
    const std::vector<LintIssue> python = checked("python", QStringLiteral("def f(:\n"));
    const std::vector<LintIssue> shell = checked("shell", QStringLiteral("echo\nif then\n"));
    qunsetenv("LANGUAGE");
    qunsetenv("LC_MESSAGES");
    // The current folder belongs to the whole process, so it is restored before any assertion can
    // end the test.
    QDir::setCurrent(previous);
    EXPECT_FALSE(QFileInfo::exists(marker));
    ASSERT_FALSE(python.empty());
    EXPECT_EQ(python.front().line, 0);
    ASSERT_FALSE(shell.empty());
    EXPECT_EQ(shell.front().line, 1);
}

TEST(Linter, ACheckerThatDoesNotEndIsStoppedWithItsChildren)
{
    QTemporaryDir dir;
    const QString pidFile = dir.filePath(QStringLiteral("pid"));
    const QString program = dir.filePath(QStringLiteral("sleeper"));
    // The background sleep lasts 300 s, far beyond the 10 s of waitGone, so it cannot pass by
    // ending on its own.
    writeExecutable(program, QStringLiteral("#!/bin/sh\nsleep 300 &\necho $! > '%1'\nwait\n").arg(pidFile).toUtf8());
    Linter::setTimeLimit(0.5);
    // The parser returns nothing, so the one finding can only come from the time-out.
    const std::vector<LintIssue> found =
        Linter::runTool({program, {}, QStringLiteral("sh"), [](const QString &) { return std::vector<LintIssue>{}; }}, QString());
    // The limit outlives the call that sets it; left at 0.5 s it could cut off checks in later
    // tests.
    Linter::setTimeLimit(20);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found.front().message, QStringLiteral("La comprobación no terminó en 0.5 s y se detuvo."));
    EXPECT_FALSE(found.front().line.has_value());
    QFile f(pidFile);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const pid_t sleeper = f.readAll().trimmed().toInt();
    // toInt() gives 0 for unreadable text, and /proc/0/stat does not exist, so waitGone would
    // report success without this check.
    ASSERT_GT(sleeper, 0);
    // Killed with the group: gone, or a zombie waiting for its new parent.
    EXPECT_TRUE(waitGone(sleeper));
}

TEST(Linter, FindsInterpreters)
{
    QTemporaryDir root;
    // Searching under an empty root keeps the interpreters installed on the machine out of the
    // result.
    EXPECT_EQ(Linter::phpPath(QString(), root.path()), std::nullopt);
    for (const char *name : {"php7.4", "php8.2", "php8.10", "phpize"})
        writeExecutable(root.path() + QStringLiteral("/usr/bin/") + QString::fromLatin1(name), "#!/bin/sh\n");
    // Names sorted as text, descending: "php8.2" before "php8.10"; "phpize" is no interpreter.
    EXPECT_EQ(Linter::phpPath(QString(), root.path()), root.path() + QStringLiteral("/usr/bin/php8.2"));
    writeExecutable(root.path() + QStringLiteral("/usr/bin/php"), "#!/bin/sh\n");
    // A chosen path that does not exist falls back to the search, where plain "php" now wins over
    // "php8.2".
    EXPECT_EQ(Linter::phpPath(QStringLiteral("/no/such/php"), root.path()), root.path() + QStringLiteral("/usr/bin/php"));
    writeExecutable(root.path() + QStringLiteral("/usr/local/bin/php"), "#!/bin/sh\n");
    EXPECT_EQ(Linter::phpPath(QString(), root.path()), root.path() + QStringLiteral("/usr/local/bin/php"));
    // Lies outside the folders searched above, yet wins over both of them because it exists.
    const QString chosen = root.path() + QStringLiteral("/mine/php");
    writeExecutable(chosen, "#!/bin/sh\n");
    EXPECT_EQ(Linter::phpPath(chosen, root.path()), chosen);

    writeExecutable(root.path() + QStringLiteral("/bin/ruby"), "#!/bin/sh\n");
    // Names are tried in turn: python3 is nowhere under this root, so ruby is returned.
    EXPECT_EQ(Linter::tool({QStringLiteral("python3"), QStringLiteral("ruby")}, root.path()), root.path() + QStringLiteral("/bin/ruby"));
    EXPECT_EQ(Linter::tool({QStringLiteral("python3")}, root.path()), std::nullopt);
}

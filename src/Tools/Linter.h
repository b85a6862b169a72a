#pragma once
// Syntax checks by language: JSON and XML through the formatter's parsers, JavaScript through
// JavaScriptCore's syntax check, PHP, Python, shell, Ruby and Perl through the installed
// interpreters, each run from an argument vector on a private copy of the text. Also finds the
// PHP interpreter for the rest of the program.
#include <QString>
#include <QStringList>
#include <QUuid>

#include <functional>
#include <optional>
#include <vector>

class Language;

struct LintIssue {
    QUuid id = QUuid::createUuid();
    std::optional<qint64> line; // 0-based
    QString message;
};

namespace Linter {

// Blocks while an external checker runs: call it off the main thread. None when the language
// has no checker (or its interpreter is not installed); an empty list when no error was found.
std::optional<std::vector<LintIssue>> check(const QString &text, const Language &language, const QString &fileName);

// The PHP interpreter: the "phpPath" setting when it names an executable, else the usual places.
std::optional<QString> phpPath();
// The same search with the setting given and every fixed path under `root` (tests).
std::optional<QString> phpPath(const QString &setting, const QString &root);
// The first of `names` found as an executable in /usr/local/bin, /usr/bin or /bin (under `root`).
std::optional<QString> tool(const QStringList &names, const QString &root = QString());

// Findings from a checker's output by one pattern and its message and line groups.
std::vector<LintIssue> parse(const QString &output, const QString &pattern, int messageGroup, int lineGroup);
std::vector<LintIssue> checkJS(const QString &text);

struct Run {
    QString program;
    QStringList arguments; // before the copy's path
    QString extension;     // of the copy
    std::function<std::vector<LintIssue>(const QString &output)> parse;
};
// Runs one checker on a copy of `text` in a private folder that is also its working folder,
// in the C locale; stopped with its process group after the time limit.
std::vector<LintIssue> runTool(const Run &run, const QString &text);

// The time limit of an external checker, in seconds (tests shorten it).
void setTimeLimit(double seconds);

}

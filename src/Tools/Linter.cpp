/*
 * Turns a text into a list of syntax issues, by a route that check() picks from the language's id.
 * JSON and XML go to the formatter's parsers and JavaScript to a JavaScriptCore context inside
 * this process; for the other languages runTool() writes a temporary copy, starts an interpreter
 * on it, drains its output and waits for it, in that order. A regular expression then turns the
 * output of a failed run into issues, with lines counted from 0. External runs share one time
 * limit, which is atomic because they may be on other threads.
 */
#include "Tools/Linter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <JavaScriptCore/JavaScript.h>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <chrono>
#include <csignal>
#include <poll.h>
#include <unistd.h>

#include "Platform/ChildProcess.h"
#include "Platform/Localization.h"
#include "Platform/TempFolder.h"
#include "Settings/Preferences.h"
#include "Syntax/Language.h"
#include "Tools/CodeFormatter.h"

namespace {

std::atomic<double> timeLimit{20};

bool isExecutable(const QString &path)
{
    // Folders usually carry the execute bit too, so isFile() is needed to keep them out.
    const QFileInfo info(path);
    return info.isFile() && info.isExecutable();
}

LintIssue issue(std::optional<qint64> line, const QString &message)
{
    LintIssue i;
    i.line = line;
    i.message = message;
    return i;
}

// Builds the callback a Run carries; `message` and `line` are numbers of capture groups. When
// okMark is in the output the list is empty, whatever else was printed. The pointers are captured,
// not the characters, so pass string literals.
std::function<std::vector<LintIssue>(const QString &)> parser(const char *pattern, int message, int line,
                                                               const char *okMark = nullptr)
{
    return [pattern, message, line, okMark](const QString &output) {
        if (okMark && output.contains(QLatin1String(okMark)))
            return std::vector<LintIssue>{};
        return Linter::parse(output, QString::fromLatin1(pattern), message, line);
    };
}

// Reads both outputs to their end, or until the deadline; the bytes read and whether it came.
bool drain(ChildProcess &child, QByteArray &output, std::chrono::steady_clock::time_point deadline)
{
    QByteArray err;
    while (child.stdoutFd() >= 0 || child.stderrFd() >= 0) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return false;
        // Both pipes are polled together: were one read to its end first, a child filling the
        // other would block and never finish. poll() ignores the negative descriptor of a stream
        // already closed.
        pollfd fds[2] = {{child.stdoutFd(), POLLIN, 0}, {child.stderrFd(), POLLIN, 0}};
        // Waits a second at most before the deadline is looked at again. An interrupted call
        // leaves revents at 0, so both streams are passed over and the loop goes round.
        if (::poll(fds, 2, int(std::min<qint64>(left.count(), 1000))) < 0 && errno != EINTR)
            return false;
        for (int k = 0; k < 2; ++k) {
            // A hang-up needs a read as well: its result of 0 is what closes the stream and lets
            // the outer loop end.
            if (fds[k].fd < 0 || !(fds[k].revents & (POLLIN | POLLHUP | POLLERR)))
                continue;
            char buffer[16384];
            const ssize_t n = ::read(fds[k].fd, buffer, sizeof buffer);
            if (n > 0) {
                (k == 0 ? output : err).append(buffer, n);
            } else if (n == 0 || errno != EINTR) {
                if (k == 0)
                    child.closeStdout();
                else
                    child.closeStderr();
            }
        }
    }
    // Standard error goes after all of standard output, whatever order the two arrived in.
    output += err;
    return true;
}

} // namespace

namespace Linter {

void setTimeLimit(double seconds)
{
    timeLimit = seconds;
}

std::optional<QString> tool(const QStringList &names, const QString &root)
{
    // Names come before folders: the first name in /bin wins over the second in /usr/local/bin.
    for (const QString &name : names)
        for (const char *folder : {"/usr/local/bin", "/usr/bin", "/bin"}) {
            const QString path = root + QString::fromLatin1(folder) + u'/' + name;
            if (isExecutable(path))
                return path;
        }
    return std::nullopt;
}

std::optional<QString> phpPath(const QString &setting, const QString &root)
{
    // The setting is used as it stands; `root` applies only to the fixed places below.
    if (!setting.isEmpty() && isExecutable(setting))
        return setting;
    for (const char *path : {"/usr/local/bin/php", "/usr/bin/php"})
        if (isExecutable(root + QString::fromLatin1(path)))
            return root + QString::fromLatin1(path);
    // Debian's versioned interpreters (php8.2), newest name first.
    static const QRegularExpression versioned(QStringLiteral("^php[0-9][0-9.]*$"));
    QStringList names = QDir(root + QStringLiteral("/usr/bin")).entryList(QDir::Files | QDir::System);
    // Lets php8.2 through and keeps out neighbours such as phpize or php-config.
    names.removeIf([](const QString &n) { return !versioned.match(n).hasMatch(); });
    std::sort(names.begin(), names.end(), std::greater<>());
    for (const QString &name : names)
        if (isExecutable(root + QStringLiteral("/usr/bin/") + name))
            return root + QStringLiteral("/usr/bin/") + name;
    return std::nullopt;
}

std::optional<QString> phpPath()
{
    return phpPath(Preferences::shared().phpPath(), QString());
}

std::vector<LintIssue> parse(const QString &output, const QString &pattern, int messageGroup, int lineGroup)
{
    const QRegularExpression re(pattern);
    std::vector<LintIssue> found;
    if (!re.isValid())
        return found;
    for (auto it = re.globalMatch(output); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        bool ok = false;
        const qint64 number = m.captured(lineGroup).toLongLong(&ok);
        found.push_back(issue(ok ? std::optional<qint64>(number - 1) : std::nullopt, m.captured(messageGroup).trimmed()));
    }
    const QString trimmed = output.trimmed();
    // When the pattern finds nothing but the output speaks of an error, in any letter case, the
    // whole output becomes one issue with no line, so the failure still shows.
    if (found.empty() && !trimmed.isEmpty() && output.toLower().contains(QStringLiteral("error")))
        found.push_back(issue(std::nullopt, trimmed));
    return found;
}

std::vector<LintIssue> runTool(const Run &run, const QString &text)
{
    // A private folder (0700) per check, the copy 0600 inside; the checker works in it, so
    // nothing of the program's own working folder is imported or read.
    const QString pattern = TempFolder::filePath(QStringLiteral("zudezar-check-XXXXXX"));
    // Deletes itself and the copy on every return from here on, so it has to outlive the child.
    QTemporaryDir folder(pattern);
    if (!folder.isValid())
        return {issue(std::nullopt, TempFolder::failure(TempFolder::path(), !TempFolder::fits(pattern)))};
    const QString copy = folder.path() + QStringLiteral("/zudezar-check-")
                         + QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper() + u'.' + run.extension;
    {
        // The checker is never handed a copy that is not there whole: it would report its own
        // failure to read it as the file's problem.
        QFile f(copy);
        const QByteArray bytes = text.toUtf8();
        // Permissions are set before the write, so the text never lies on disk under wider ones.
        // The flush brings out a failure such as a full disk while it can still be reported, and
        // the scope closes the file before the checker starts.
        if (!TempFolder::fits(copy) || !f.open(QIODevice::WriteOnly)
            || !f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) || f.write(bytes) != bytes.size()
            || !f.flush())
            return {issue(std::nullopt, TempFolder::failure(TempFolder::path(), !TempFolder::fits(copy)))};
    }
    ChildSpec spec;
    spec.program = run.program;
    spec.arguments = run.arguments;
    spec.arguments << copy;
    spec.workingDirectory = folder.path();
    // The group is what lets the kill below, with its negative pid, also reach processes the
    // checker has started.
    spec.ownProcessGroup = true;
    // Messages in English with their line numbers, whatever the user's language.
    ChildEnvironment environment = ChildEnvironment::inherited();
    environment.set("LC_ALL", "C.UTF-8");
    environment.unset("LANGUAGE");
    spec.environment = environment;
    QString error;
    std::unique_ptr<ChildProcess> child = ChildProcess::start(spec, &error);
    if (!child)
        return {issue(std::nullopt, error)};
    child->closeStdin();
    QByteArray bytes;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                                  std::chrono::duration<double>(timeLimit.load()));
    // The output is drained before wait(): a child stuck on a full pipe would never exit. On
    // failure the group is killed first, and wait() then collects the dead child.
    if (!drain(*child, bytes, deadline)) {
        ::kill(-child->pid(), SIGKILL);
        child->wait();
        return {issue(std::nullopt, L("La comprobación no terminó en %1 s y se detuvo.").arg(timeLimit.load()))};
    }
    const int status = child->wait();
    // The exit status decides: what a passing checker prints, warnings included, is never parsed.
    if (status == 0)
        return {};
    QString output = QString::fromUtf8(bytes);
    // Done before parsing, so the messages shown name a plain word instead of the temporary path.
    output.replace(copy, L("archivo"));
    return run.parse(output);
}

std::vector<LintIssue> checkJS(const QString &source)
{
    QString text = source;
    static const QRegularExpression module(QStringLiteral("^\\s*(import|export)\\b"));
    // JSCheckScriptSyntax reads its text as a script, where import and export declarations are
    // errors in themselves, so they are cut out or rewritten first.
    if (module.match(text).hasMatch()) {
        static const QRegularExpression imports(QStringLiteral("(?m)^\\s*import\\b[^\\n]*$"));
        static const QRegularExpression exportDefault(QStringLiteral("(?m)^(\\s*)export\\s+default\\s+"));
        static const QRegularExpression exportDeclaration(
            QStringLiteral("(?m)^(\\s*)export\\s+(?=(const|let|var|function|class|async))"));
        static const QRegularExpression exportList(QStringLiteral("(?m)^\\s*export\\s*\\{[^}]*\\}[^\\n]*$"));
        text.replace(imports, QString());
        // `void` turns what follows into an expression: "export default class {}" becomes "void
        // class {}", which is valid without a name, while a bare "class {}" is not.
        text.replace(exportDefault, QStringLiteral("\\1void "));
        text.replace(exportDeclaration, QStringLiteral("\\1"));
        text.replace(exportList, QString());
    }
    // One context group (one virtual machine) for every check, kept for the life of the
    // process; the contexts come and go inside it.
    static const JSContextGroupRef group = JSContextGroupCreate();
    JSGlobalContextRef context = group ? JSGlobalContextCreateInGroup(group, nullptr) : nullptr;
    if (!context)
        return {};
    JSStringRef script = JSStringCreateWithCharacters(reinterpret_cast<const JSChar *>(text.utf16()), size_t(text.size()));
    JSValueRef exception = nullptr;
    // Lines are numbered from 1 here, so the exception's "line" property of 4 becomes 3 below.
    const bool valid = JSCheckScriptSyntax(context, script, nullptr, 1, &exception);
    std::vector<LintIssue> found;
    if (!valid) {
        QString message = L("Error de sintaxis");
        std::optional<qint64> line;
        if (exception) {
            // JavaScriptCore strings obtained from a Create or Copy call belong to the caller,
            // hence the release of each one. The string is null when the conversion itself throws.
            if (JSStringRef s = JSValueToStringCopy(context, exception, nullptr)) {
                message = QString(reinterpret_cast<const QChar *>(JSStringGetCharactersPtr(s)), qsizetype(JSStringGetLength(s)));
                JSStringRelease(s);
            }
            if (JSObjectRef object = JSValueToObject(context, exception, nullptr)) {
                JSStringRef name = JSStringCreateWithUTF8CString("line");
                const double value = JSValueToNumber(context, JSObjectGetProperty(context, object, name, nullptr), nullptr);
                JSStringRelease(name);
                line = qint64(qint32(std::isfinite(value) ? value : 0)) - 1;
            }
        }
        found.push_back(issue(line, message));
    }
    JSStringRelease(script);
    // Comes last, since the exception belongs to the context and is read through it.
    JSGlobalContextRelease(context);
    return found;
}

std::optional<std::vector<LintIssue>> check(const QString &text, const Language &language, const QString &fileName)
{
    const QString &id = language.id;
    if (id == u"json" || id == u"xml") {
        // The parsers are called for their exceptions alone and their results dropped. They stop
        // at the first error, so there is at most one issue, with its line taken as given.
        try {
            if (id == u"json")
                CodeFormatter::formatJSON(text, QStringLiteral(" "), false);
            else
                CodeFormatter::parseXML(text);
        } catch (const FormatError &e) {
            return std::vector<LintIssue>{issue(e.line, e.message)};
        }
        return std::vector<LintIssue>{};
    }
    if (id == u"javascript")
        return checkJS(text);
    if (id == u"php") {
        const std::optional<QString> php = phpPath();
        // A missing PHP is reported as an issue that says how to get it; a missing Python, Ruby or
        // Perl gives no result at all.
        if (!php)
            return std::vector<LintIssue>{issue(std::nullopt, L("No se encontró PHP. Instalalo (por ejemplo con «sudo apt install php-cli») o indicá la ruta en Ajustes › Herramientas."))};
        return runTool({*php,
                        // Debian's php-cli also logs each error to standard error: shown once is enough.
                        {QStringLiteral("-l"), QStringLiteral("-d"), QStringLiteral("display_errors=1"), QStringLiteral("-d"),
                         QStringLiteral("error_reporting=E_ALL"), QStringLiteral("-d"), QStringLiteral("log_errors=0")},
                        QStringLiteral("php"),
                        parser("(?:Parse|Fatal) error:\\s*(.+?) in .+? on line (\\d+)", 1, 2)},
                       text);
    }
    if (id == u"shell") {
        const QString shell = fileName.endsWith(QStringLiteral(".zsh")) ? QStringLiteral("/bin/zsh") : QStringLiteral("/bin/bash");
        return runTool({shell, {QStringLiteral("-n")}, QStringLiteral("sh"), parser("line (\\d+): (.+)", 2, 1)}, text);
    }
    struct Interpreter {
        const char *id;
        const char *program;
        QStringList arguments;
        const char *extension;
        std::function<std::vector<LintIssue>(const QString &)> parse;
    };
    // python -I: no user site, no environment variables, no script folder on the import path.
    const Interpreter interpreters[] = {
        {"python", "python3", {QStringLiteral("-I"), QStringLiteral("-m"), QStringLiteral("py_compile")}, "py",
         parser("File \".+?\", line (\\d+)[\\s\\S]*?\\n(\\w*Error: .+)", 2, 1)},
        {"ruby", "ruby", {QStringLiteral("-c")}, "rb", parser(":(\\d+): (.+)", 2, 1, "Syntax OK")},
        {"perl", "perl", {QStringLiteral("-c")}, "pl", parser("(.+?) at .+? line (\\d+)", 1, 2, "syntax OK")},
    };
    for (const Interpreter &i : interpreters) {
        if (id != QLatin1String(i.id))
            continue;
        const std::optional<QString> program = tool({QString::fromLatin1(i.program)});
        if (!program)
            return std::nullopt;
        return runTool({*program, i.arguments, QString::fromLatin1(i.extension), i.parse}, text);
    }
    return std::nullopt;
}

}

/*
 * Turns a find-in-files request into one grep run over ssh and its output into results. start
 * checks the site and the pattern, records the run's number and launches the child; the read
 * methods gather its output, and finished judges the exit status, parses the lines and hands them
 * to FindInFiles. run_ and process_ tell which search is current: both are cleared when it ends or
 * is dropped, so late signals of an older child are ignored. All of it is driven by signals,
 * without blocking the caller while the search runs.
 */
#include "Tools/ServerSearch.h"

#include <QProcess>
#include <QTextBoundaryFinder>

#include <algorithm>

#include "Platform/Localization.h"
#include "Platform/Regex.h"
#include "Remote/RemoteFileSystem.h"
#include "Remote/RemoteManager.h"
#include "Remote/RemoteSiteStore.h"

ServerSearch &ServerSearch::shared()
{
    // Never deleted, so the hook that install fills, which captures this object, stays valid until
    // the process ends.
    static auto *search = new ServerSearch(FindInFiles::shared(), RemoteManager::shared(), RemoteSiteStore::shared());
    return *search;
}

ServerSearch::ServerSearch(FindInFiles &find, RemoteManager &manager, RemoteSiteStore &store, QObject *parent)
    : QObject(parent), find_(find), manager_(manager), store_(store)
{
    // A cancel or a newer search ends the child.
    connect(&find_, &FindInFiles::runningChanged, this, [this] {
        // run_ is 0 when no search of ours is under way, and then changes in other scopes' runs
        // are not our concern.
        if (run_ != 0 && find_.currentRun() != run_)
            stop();
    });
}

ServerSearch::~ServerSearch()
{
    // The child process is a QObject child and would be deleted after this class's members are
    // gone; stop disconnects it first, so its signals cannot reach them.
    stop();
}

void ServerSearch::install()
{
    find_.runRemote = [this](const FindInFiles::RemoteSearch &search) { start(search); };
}

bool ServerSearch::isRunning() const
{
    return process_ && process_->state() != QProcess::NotRunning;
}

qint64 ServerSearch::processId() const
{
    return isRunning() ? process_->processId() : 0;
}

QString ServerSearch::quoted(const QString &text)
{
    QString inner = text;
    // Nothing can be escaped inside single quotes, so each quote closes the text, adds an escaped
    // quote and opens it again: it's becomes 'it'\''s'.
    inner.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
    return QLatin1Char('\'') + inner + QLatin1Char('\'');
}

// A plain, case-insensitive search for foo in *.h below /srv gives: grep -rnIiF --color=never -m
// 200 --include='*.h' -e 'foo' -- '/srv'. The parser relies on -n for the line numbers and on
// colour being off, since colour codes would end up inside the paths and the text.
QString ServerSearch::command(const FindInFiles::RemoteSearch &search, const QString &root)
{
    QString options = QStringLiteral("-rnI");
    if (!search.query.caseSensitive)
        options += QLatin1Char('i');
    if (search.query.wholeWord)
        options += QLatin1Char('w');
    options += search.query.useRegex ? QLatin1Char('E') : QLatin1Char('F');
    QString text = QStringLiteral("grep ") + options + QStringLiteral(" --color=never -m ") + QString::number(maxLinesPerFile);
    for (const QString &pattern : FindInFiles::listPieces(search.include))
        text += QStringLiteral(" --include=") + quoted(pattern);
    // A pattern with an asterisk, such as *.min.js, excludes files; one without, such as
    // node_modules, excludes folders of that name.
    for (const QString &pattern : FindInFiles::listPieces(search.exclude))
        text += (pattern.contains(QLatin1Char('*')) ? QStringLiteral(" --exclude=") : QStringLiteral(" --exclude-dir="))
                + quoted(pattern);
    // -e lets the searched text begin with a dash and -- does the same for the root; otherwise
    // grep would read either as an option.
    text += QStringLiteral(" -e ") + quoted(search.query.query) + QStringLiteral(" -- ") + quoted(root);
    return text;
}

namespace {

bool isHorizontalSpace(QChar c)
{
    return c == QLatin1Char('\t') || c.category() == QChar::Separator_Space;
}

QString trimmedHorizontally(QStringView text)
{
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && isHorizontalSpace(text[from]))
        ++from;
    while (to > from && isHorizontalSpace(text[to - 1]))
        --to;
    return text.mid(from, to - from).toString();
}

// The first `count` user-perceived characters.
QStringView firstCharacters(QStringView text, int count)
{
    // Cutting at grapheme boundaries keeps surrogate pairs and combining marks whole. A text with
    // fewer characters than asked comes back complete.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.data(), int(text.size()));
    qsizetype end = 0;
    for (int i = 0; i < count; ++i) {
        const qsizetype next = finder.toNextBoundary();
        if (next < 0)
            return text;
        end = next;
    }
    return text.left(end);
}

}

// Groups the lines by path, with order keeping the sequence in which the paths first appeared,
// since the hash has none. grep says which lines match but not where, so the same search is run
// again here on each line to find the column and length of its first match.
QList<FileMatches> ServerSearch::parse(const QByteArray &output, const Regex &regex, const QString &root,
                                       const RemoteSite &site, bool cut)
{
    const QString text = QString::fromUtf8(output);
    QList<QString> order;
    QHash<QString, QList<LineMatch>> found;
    RegexMatcher matcher(regex);
    for (QStringView line : QStringView(text).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const qsizetype first = line.indexOf(QLatin1Char(':'));
        const qsizetype second = first < 0 ? -1 : line.indexOf(QLatin1Char(':'), first + 1);
        if (second < 0)
            continue;
        bool ok = false;
        const qint64 number = line.mid(first + 1, second - first - 1).toLongLong(&ok);
        if (!ok)
            continue;
        const QString path = line.left(first).toString();
        const QStringView lineText = line.mid(second + 1);
        LineMatch match;
        match.id = QUuid::createUuid();
        match.line = number - 1;
        matcher.reset(lineText);
        // grep and this engine can disagree about a pattern; the line is then still listed, with
        // the column and length a new LineMatch starts with.
        if (matcher.findNext() == RegexMatcher::Status::found) {
            match.column = matcher.match().start;
            match.length = matcher.match().length;
        }
        match.text = trimmedHorizontally(firstCharacters(lineText, int(FindInFiles::maxDisplayUnits)));
        qsizetype indent = 0;
        while (indent < lineText.size() && (lineText[indent] == QLatin1Char(' ') || lineText[indent] == QLatin1Char('\t')))
            ++indent;
        // Moves the column from the full line to the trimmed text shown: a match at column 8 after
        // four spaces of indentation starts at 4. The floor of zero covers a match that begins
        // within the indentation.
        match.textOffset = std::max<qint64>(0, match.column - indent);
        if (!found.contains(path))
            order.push_back(path);
        found[path].push_back(match);
    }
    QList<FileMatches> results;
    for (const QString &path : order) {
        QString remote = path;
        if (!path.startsWith(QLatin1Char('/')) && !root.isEmpty())
            remote = root.endsWith(QLatin1Char('/')) ? root + path : root + QLatin1Char('/') + path;
        const QList<LineMatch> lines = found.value(path);
        results.push_back({QUuid::createUuid(), std::nullopt, RemoteRef{site.id, remote},
                           site.name + QLatin1Char(':') + remote, lines, 0, lines.size() >= maxLinesPerFile});
    }
    // The cut fell somewhere in the last file listed, so its count is only a minimum.
    if (cut && !results.isEmpty())
        results.back().atLeast = true;
    return results;
}

ServerSearch::Ending ServerSearch::ending(int status, bool hasOutput, bool stopped, const QByteArray &errorOutput,
                                          const RemoteSite &site)
{
    // grep exits with 0 for matches and 1 for none, both good endings. A child we killed has no
    // meaningful status, so stopped is looked at first.
    if (stopped || status == 0 || status == 1)
        return {};
    const QString errors = QString::fromUtf8(errorOutput);
    if (status == 255)
        return {true, SSHCommand::friendly(errors, site.host, site.port, status)};
    QString firstLine;
    // Takes the first line that is not blank as the message; the loop leaves firstLine empty when
    // there is none.
    for (const QString &line : errors.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        if (!(firstLine = line.trimmed()).isEmpty())
            break;
    // With another status, such as grep's 2 for an unreadable folder, what was found still counts:
    // matches are kept with the error as a note, and only an empty output makes it a failure.
    if (!hasOutput)
        return {true, L("La búsqueda falló en el servidor: ") + firstLine};
    return {false, L(" (con errores: ") + firstLine + QLatin1Char(')')};
}

void ServerSearch::start(const FindInFiles::RemoteSearch &search)
{
    // Ends the previous child before anything is checked, so a request refused below does not
    // leave an older search running.
    stop();
    const quint64 run = search.run;
    const auto siteID = manager_.browserSite();
    const auto site = siteID ? store_.site(*siteID) : std::nullopt;
    if (!site || site->proto != RemoteProtocol::sftp) {
        find_.failRemote(run, L("Conectate a un servidor SFTP en la pestaña Servidores para buscar allí."));
        return;
    }
    // A host or user that begins with "-" would reach ssh as an option.
    if (const QString problem = site->validationError(); !problem.isEmpty()) {
        find_.failRemote(run, problem);
        return;
    }
    const auto regex = search.query.compile();
    if (!regex) {
        find_.failRemote(run, L("Expresión regular no válida"));
        return;
    }
    // From here on the search is current. Site, root and pattern are copied, because the browser
    // may move to another site before the output is parsed.
    run_ = run;
    site_ = *site;
    // With no folder known, the search begins where the ssh login lands.
    root_ = manager_.browserRoot().isEmpty() ? QStringLiteral(".") : manager_.browserRoot();
    regex_ = regex;
    output_.clear();
    errors_.clear();
    lines_ = 0;
    stopped_ = false;

    std::optional<QString> password;
    if (site_.auth == RemoteAuth::password)
        password = manager_.loginPassword(site_);
    SSHCommand::Login login = SSHCommand::login(site_, launcher_, password, SSHCommand::Asking::dialog);
    // With nobody to answer, ssh fails at once instead of asking nobody.
    if (!login.askpass)
        login.environment.set("SSH_ASKPASS_REQUIRE", "never");

    auto *process = new QProcess(this);
    process_ = process;
    process->setProgram(launcher_.program);
    // The grep command is a single argument, which ssh passes to the remote shell as it stands;
    // that is why its texts were quoted.
    process->setArguments(launcher_.leadingOptions + SSHCommand::arguments(site_, false)
                          + QStringList{command(search, root_)});
    process->setProcessEnvironment(login.environment.processEnvironment());
    connect(process, &QProcess::readyReadStandardOutput, this, [this, process] { readOutput(process); });
    connect(process, &QProcess::readyReadStandardError, this, [this, process] { readErrors(process); });
    connect(process, &QProcess::errorOccurred, this, [this, process, run](QProcess::ProcessError error) {
        // QProcess emits finished after its other fatal errors but not after a failed start, so
        // only that one is settled here. The comparison drops a process that a newer search has
        // replaced.
        if (error != QProcess::FailedToStart || process != process_)
            return;
        process_ = nullptr;
        process->deleteLater();
        run_ = 0;
        find_.failRemote(run, process->errorString());
    });
    connect(process, &QProcess::finished, this, [this, process](int code, QProcess::ExitStatus status) {
        process->deleteLater();
        if (process != process_)
            return;
        // Reads what is left while process_ still points here, because both readers discard the
        // output of any other process.
        readOutput(process);
        readErrors(process);
        process_ = nullptr;
        // A child that died from a signal has no exit status of its own, so it is reported as an
        // ssh failure (255), unless we killed it at the line limit.
        finished(status == QProcess::CrashExit && !stopped_ ? 255 : code);
    });
    process->start(QIODevice::ReadWrite);
    // Only the askpass this ssh starts gets the secret, and the socket ends with it.
    if (login.askpass)
        login.askpass->attach(pid_t(process->processId()));
    // Nothing is sent to the remote command, so it sees the end of its input at once instead of
    // waiting for some.
    process->closeWriteChannel();
}

void ServerSearch::readOutput(QProcess *process)
{
    // Read even when it is then discarded, so that output does not pile up in the process's
    // buffer.
    const QByteArray chunk = process->readAllStandardOutput();
    if (process != process_ || stopped_)
        return;
    qsizetype from = 0;
    for (;;) {
        const qsizetype feed = chunk.indexOf('\n', from);
        if (feed < 0)
            break;
        from = feed + 1;
        // lines_ runs on across chunks. With 4990 lines already read, a chunk of 20 is kept up to
        // its tenth line feed, so the output ends on a whole line.
        if (++lines_ >= maxLines) {
            // Enough: the rest is not wanted, and ssh is ended.
            output_ += chunk.left(from);
            stopped_ = true;
            process->kill();
            return;
        }
    }
    output_ += chunk;
}

void ServerSearch::readErrors(QProcess *process)
{
    const QByteArray chunk = process->readAllStandardError();
    // Keeps the beginning of the error output, where the first message is, and drops what exceeds
    // the limit.
    if (process == process_ && errors_.size() < maxErrorBytes)
        errors_ += chunk.left(maxErrorBytes - errors_.size());
}

void ServerSearch::finished(int status)
{
    // Cleared before the results are handed over, so a runningChanged raised meanwhile finds no
    // current run in the constructor's handler and does not call stop.
    const quint64 run = run_;
    run_ = 0;
    if (run == 0 || find_.currentRun() != run)
        return;
    // What is still buffered arrived before the end.
    const Ending end = ending(status, !output_.isEmpty(), stopped_, errors_, site_);
    if (end.failed) {
        find_.failRemote(run, end.message);
        return;
    }
    const QList<FileMatches> results = parse(output_, *regex_, root_, site_, stopped_);
    // What the server left out is said: grep's lines a file, and the output cut short.
    QString note = end.message;
    // The two limits have separate texts. When the whole output was cut, that one is given, even
    // if some file also reached its own limit.
    if (std::any_of(results.cbegin(), results.cend(), [](const FileMatches &file) { return file.atLeast; }))
        note += QStringLiteral(" · ") + (stopped_ ? L("la lista del servidor se cortó en %1 líneas").arg(maxLines)
                                                  : L("el servidor lista hasta %1 líneas de cada archivo").arg(maxLinesPerFile));
    find_.deliverRemote(run, results, results.size(), note);
}

// Drops the current search without reporting anything to FindInFiles. It does not wait for the
// child: once disconnected, a process still running is killed and deletes itself when it finishes.
// Calling it with nothing running is harmless.
void ServerSearch::stop()
{
    run_ = 0;
    if (QProcess *process = process_) {
        process_ = nullptr;
        process->disconnect(this);
        if (process->state() != QProcess::NotRunning) {
            connect(process, &QProcess::finished, process, &QObject::deleteLater);
            process->kill();
        } else {
            process->deleteLater();
        }
    }
}

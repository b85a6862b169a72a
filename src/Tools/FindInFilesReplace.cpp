// Replacing across the results of a search, and opening a result.
#include "Tools/FindInFiles.h"

#include "Editor/DecodedFile.h"
#include "Editor/DocumentJob.h"
#include "Editor/PaneEditor.h"
#include "Editor/TextEncoding.h"
#include "Platform/FileOperations.h"
#include "Platform/FileWalk.h"
#include "Platform/LiteralText.h"
#include "Platform/Localization.h"
#include "Platform/MainQueue.h"
#include "Platform/PathBytes.h"
#include "Platform/SafeFile.h"
#include "Platform/WorkerPool.h"
#include "Settings/AppPaths.h"
#include "Settings/Preferences.h"
#include "Tools/FindInFilesSupport.h"
#include "Tools/ReplaceRecord.h"
#include "Workspace/Alerts.h"
#include "Workspace/Workspace.h"
#include "Workspace/WorkspaceFiles.h"

#include <QPointer>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <utility>

namespace {

// A row of the output panel: the path on one literal line, so that no name writes a row of its own.
QString failure(const QString &where, const QString &why)
{
    return LiteralText::isolatedLine(where) + QStringLiteral(": ") + why;
}

QString tooSlow() { return L("la expresión regular tarda demasiado"); }
QString badTemplate() { return L("la plantilla de reemplazo no es válida"); }
QString tooLarge() { return L("es demasiado grande para abrirlo"); }

WorkerPool &replacePool()
{
    static WorkerPool pool(QStringLiteral("zudezar.replace"));
    return pool;
}

// What one file's replacement came to.
struct FileOutcome {
    bool written = false;
    std::optional<QString> failure; // why it was left as it was
};

// Where the file at `path` lies now, every link resolved, when that is below one of `inside`
// (real paths); otherwise none, with the reason to leave it in `why`.
std::optional<QString> targetInside(const QString &path, const std::vector<std::string> &inside, QString *why)
{
    char *resolved = ::realpath(PathBytes::toBytes(path).constData(), nullptr);
    if (!resolved) {
        *why = FileOperations::errorText(errno);
        return std::nullopt;
    }
    const std::string real(resolved);
    std::free(resolved);
    if (!FileWalk::below(real, inside)) {
        *why = L("lleva fuera de las carpetas de la búsqueda");
        return std::nullopt;
    }
    return PathBytes::fromBytes(real);
}

// Replaces every match in the file at `path`, keeping its encoding, byte-order mark and line
// ending; `target` is where it is read and written (the path with its links resolved). A file
// whose bytes would not come back the same from its decoded text (mixed line endings, invalid
// sequences) is left alone: rewriting it would change lines nobody matched. So is a file the
// user may not write (`writeError` answers why): the writer renames a new file over the old
// one, which the folder's permissions allow whatever the file's say. Each copy goes once the
// next is made (bytes, text, new text, new bytes): a large file is not held four times over.
FileOutcome replaceInFile(const QString &path, const QString &target, RegexMatcher &matcher, const QString &templ,
                          const TextCodec::Settings &codec, const std::function<int(const QString &)> &writeError,
                          ReplaceRecord &record)
{
    // Weighed as the open weighs a file: UTF-16 may take twice the bytes of any other reading.
    const qint64 limit = SafeFile::documentLimit();
    SafeFile::ReadResult read = SafeFile::read(target, DecodedFile::byteLimit(limit));
    if (!read.ok()) {
        const QString why = read.status == SafeFile::ReadStatus::unreadable ? FileOperations::errorText(read.error)
                            : read.status == SafeFile::ReadStatus::tooLarge ? tooLarge()
                                                                            : L("no se pudo leer");
        return {false, failure(path, why)};
    }
    if (const int error = writeError(target))
        return {false, failure(path, FileOperations::errorText(error))};
    std::optional<DecodedText> weighed = DecodedFile::decodeBytes(read.bytes, codec, limit);
    if (!weighed)
        return {false, failure(path, tooLarge())};
    DecodedText decoded = std::move(*weighed);
    // As the search reads files: one the editor would open as binary is not text to rewrite.
    if (decoded.looksBinary)
        return {false, failure(path, L("parece un archivo binario"))};
    // Whether the bytes come back the same is asked before replacing, so that they can go first;
    // it is told only where the replacement changes something.
    std::optional<QString> refused;
    try {
        if (TextCodec::encode(decoded.text, decoded.encoding, decoded.lineEnding) != read.bytes)
            refused = L("sus bytes no vuelven iguales al escribirlo (finales de línea mezclados o "
                        "secuencias no válidas)");
    } catch (const TextCodec::EncodeError &error) {
        refused = error.errorDescription();
    }
    read.bytes = QByteArray();
    matcher.reset(decoded.text);
    qint64 count = 0;
    auto status = RegexMatcher::Status::none;
    std::optional<QString> replaced = matcher.replaceAll(templ, &count, &status);
    if (!replaced)
        return {false, failure(path, status == RegexMatcher::Status::timedOut ? tooSlow() : badTemplate())};
    if (count == 0 || *replaced == decoded.text)
        return {};
    if (refused)
        return {false, failure(path, *refused)};
    matcher.reset(QStringView());
    decoded.text = QString();
    QByteArray bytes;
    try {
        bytes = TextCodec::encode(*replaced, decoded.encoding, decoded.lineEnding);
    } catch (const TextCodec::EncodeError &error) {
        return {false, failure(path, error.errorDescription())};
    }
    replaced.reset();
    const SafeFile::Replaced written = SafeFile::replaceContents(
        target, {QByteArrayView(bytes)},
        {std::nullopt, QString(), [&record](const QByteArray &temporary) { record.temporaryMade(temporary); }});
    if (written.notRegular)
        return {false, failure(path, L("no es un archivo común"))};
    if (written.error)
        return {false, failure(path, FileOperations::errorText(written.error))};
    return {true, std::nullopt};
}

}

// One replacement across the listed files: its run, what it changed and what it left. The open
// documents' jobs add to it on the main thread; the files on disk take it over after them.
struct FindInFiles::Replacement {
    quint64 run = 0;
    std::shared_ptr<std::atomic<bool>> cancelled;
    int changed = 0;
    QStringList failures;
};

namespace {

// Runs `then` on the main thread once the last copy is let go: each open document's job holds one
// until it has ended, however it ends (landed, stopped, its text changed, its document closed).
class WhenReleased
{
public:
    explicit WhenReleased(std::function<void()> then) : then_(std::move(then)) {}
    ~WhenReleased() { MainQueue::async(std::move(then_)); }
    WhenReleased(const WhenReleased &) = delete;
    WhenReleased &operator=(const WhenReleased &) = delete;

private:
    std::function<void()> then_;
};

// A document's text with every match replaced, when that changes it; or why it was left. A long
// one lies in a file, written as it was made.
struct DocumentReplaced {
    std::optional<TextSnapshot> text;
    std::optional<QString> why;
};

DocumentReplaced replaceInText(const TextSnapshot &text, const Regex &regex, const QString &templ,
                               const std::atomic<bool> *stop)
{
    RegexMatcher matcher(regex);
    matcher.setStop(stop);
    qint64 count = 0;
    auto status = RegexMatcher::Status::none;
    std::optional<TextSnapshot> replaced = FindInFilesSupport::replaceAll(text, matcher, templ, &count, &status);
    if (!replaced)
        return {std::nullopt, status == RegexMatcher::Status::timedOut ? tooSlow() : badTemplate()};
    if (count == 0 || FindInFilesSupport::sameText(text, *replaced))
        return {};
    return {std::move(replaced), std::nullopt};
}

QString readOnlyDocument() { return L("el documento es de solo lectura"); }

// Makes `found` the document's text as one undo step; `lines`, when given, indexes it.
void land(EditorDocument &document, const QString &name, const DocumentReplaced &found,
          const std::shared_ptr<LineIndex> &lines, int &changed, QStringList &failures)
{
    if (found.why) {
        failures << failure(name, *found.why);
        return;
    }
    if (!found.text)
        return;
    if (document.readOnly()) {
        failures << failure(name, readOnlyDocument());
        return;
    }
    // A string made lands as before; a text in its file lands as it lies.
    if (const std::optional<QString> made = found.text->sharedString(TextRange(0, found.text->length())))
        document.editWithLines(*made, lines, [&] { document.replaceAllPreservingUndo(*made, L("Reemplazar en archivos")); });
    else
        document.editWithLines(*found.text, lines,
                               [&] { document.replaceAllPreservingUndo(*found.text, L("Reemplazar en archivos")); });
    ++changed;
}

// Starts `job` on `document` now, or once the job running there has ended.
void startWhenFree(EditorDocument &document, DocumentJob::Job job)
{
    if (!DocumentJob::isRunning(document)) {
        DocumentJob::start(document, std::move(job));
        return;
    }
    DocumentJob::afterCurrent(document, [target = QPointer<EditorDocument>(&document), job = std::move(job)]() mutable {
        if (target)
            startWhenFree(*target, std::move(job));
    });
}

}

void FindInFiles::replaceAll()
{
    // The list must be what the settings shown find: else they are searched first, and the
    // question comes once that search ends.
    if (running_ && currentRun_ != 0 && resultsSettings_ == settingsNow()) {
        replaceAfterRun_ = currentRun_;
        return;
    }
    if (!resultsSettings_ || *resultsSettings_ != settingsNow()) {
        run();
        if (running_ && currentRun_ != 0) {
            replaceAfterRun_ = currentRun_;
            return;
        }
        if (!resultsSettings_ || *resultsSettings_ != settingsNow())
            return; // no search started: no query, an expression that does not compile, no folder
    }
    if (running_ || results_.isEmpty() || !resultsQuery_ || resultsQuery_->query.isEmpty())
        return;
    // The expression of the search the list comes from, not of the fields as they are now.
    const auto regex = resultsQuery_->compile();
    if (!regex)
        return;
    std::vector<FileMatches> entries;
    for (const FileMatches &file : results_)
        if (file.url || !file.remote)
            entries.push_back(file);

    // A few files are named, so that the question says where it writes.
    QString message = L("Los archivos abiertos se modifican en el editor (se puede deshacer); los demás se guardan "
                        "directamente en disco.");
    if (entries.size() <= size_t(namedFiles)) {
        QStringList names;
        for (const FileMatches &entry : entries)
            names << LiteralText::isolatedLine(entry.display);
        message = names.join(QLatin1Char('\n')) + QStringLiteral("\n\n") + message;
    }
    Alerts::Request request{Alerts::Kind::choose,
                            Alerts::Style::critical,
                            L("¿Reemplazar %1 coincidencias en %2 archivos?").arg(totalText()).arg(entries.size()),
                            message,
                            {L("Reemplazar todo"), L("Cancelar")},
                            {},
                            {},
                            0};
    if (Alerts::run(request).button != 0)
        return;
    cancel();
    const QString templ = resultsQuery_->useRegex ? replacement_ : Regex::escapedTemplate(replacement_);
    const auto outcome = std::make_shared<Replacement>();
    outcome->run = currentRun_ = ++lastRun_;
    outcome->cancelled = cancelled_ = std::make_shared<std::atomic<bool>>(false);
    setRunning(true);
    setSummary(L("Reemplazando…"));

    std::vector<std::shared_ptr<EditorDocument>> documents;
    QStringList onDisk;
    for (const FileMatches &entry : entries) {
        std::shared_ptr<EditorDocument> document;
        for (const auto &candidate : workspace_.documents())
            if (entry.url ? candidate->fileURL() == entry.url : candidate->pathDescription() == entry.display) {
                document = candidate;
                break;
            }
        if (document)
            documents.push_back(std::move(document));
        else if (entry.url)
            onDisk << *entry.url;
    }
    // The files on disk wait until every open document is done: the count and the search after
    // them see it all, and a document's new text is not held beside a file's.
    const auto documentsDone = std::make_shared<WhenReleased>(
        [model = QPointer<FindInFiles>(this), regex = *regex, templ, onDisk, outcome] {
            if (!model)
                return;
            if (onDisk.isEmpty() || *outcome->cancelled)
                model->endReplacement(outcome->changed, outcome->failures, {}, outcome->run);
            else
                model->replaceOnDisk(regex, templ, onDisk, outcome);
        });
    // Open documents first: each becomes one undo step and stays unsaved.
    for (const auto &document : documents)
        replaceInDocument(*document, *regex, templ, outcome, documentsDone);
}

void FindInFiles::replaceInDocument(EditorDocument &document, const Regex &regex, const QString &templ,
                                    const std::shared_ptr<Replacement> &outcome, const std::shared_ptr<void> &hold)
{
    const QString name = document.pathDescription();
    if (document.readOnly()) {
        outcome->failures << failure(name, readOnlyDocument());
        return;
    }
    if (document.storage().length() < DocumentJob::backgroundUnits) {
        const DocumentReplaced found = replaceInText(document.storage().snapshot(), regex, templ, nullptr);
        land(document, name, found, nullptr, outcome->changed, outcome->failures);
        return;
    }
    // A long text is searched and rewritten on a worker while the window answers; what lands
    // replaces it only if it is still the text searched. The job's closures hold `hold` until
    // they are let go, after the landing.
    const QPointer<EditorDocument> target(&document);
    DocumentJob::Job job;
    job.status = L("Reemplazando…");
    job.wholeText = true;
    job.work = [regex, templ, target, name, outcome](const TextSnapshot &text,
                                                     const DocumentJob::Stop &stop) -> DocumentJob::Landing {
        DocumentReplaced found = replaceInText(text, regex, templ, stop.flag());
        if (stop.requested() || (!found.text && !found.why))
            return {};
        const std::shared_ptr<LineIndex> lines = found.text ? EditorDocument::linesOf(*found.text) : nullptr;
        return [target, name, outcome, found = std::move(found), lines] {
            if (target)
                land(*target, name, found, lines, outcome->changed, outcome->failures);
        };
    };
    job.textChanged = [name, outcome, hold] {
        outcome->failures << failure(name, L("el documento cambió mientras se reemplazaba"));
    };
    job.stopped = [name, outcome, hold] { outcome->failures << failure(name, L("se detuvo antes de terminar")); };
    startWhenFree(document, std::move(job));
}

void FindInFiles::replaceOnDisk(const Regex &regex, const QString &templ, const QStringList &paths,
                                const std::shared_ptr<Replacement> &outcome)
{
    // The files on a worker, while the sidebar shows the work running.
    replacePool().async([model = QPointer<FindInFiles>(this), run = outcome->run, pattern = regex.pattern(),
                         caseSensitive = regex.caseSensitive(), source = regex.source(), templ, paths,
                         changed = outcome->changed, failures = outcome->failures,
                         codec = TextCodec::Settings::from(preferences_), cancelled = outcome->cancelled,
                         writeError = writeError, roots = resultsRoots_,
                         recordFolder = recordFolder ? recordFolder() : AppPaths::support()]() mutable {
        // Kept until the last file is done: a run cut short is told at the next start.
        ReplaceRecord record(recordFolder);
        const auto compiled = Regex::compile(pattern, caseSensitive, source);
        RegexMatcher matcher(*compiled);
        // Files are written only inside the folders searched: a link may lead elsewhere now.
        std::optional<std::vector<std::string>> inside;
        if (roots) {
            std::vector<std::string> tops;
            for (const QString &root : *roots)
                tops.push_back(PathBytes::toBytes(root).toStdString());
            inside = FileWalk::realRoots(tops);
        }
        QStringList written;
        for (const QString &path : paths) {
            if (*cancelled)
                break;
            QString target = path;
            if (inside) {
                QString why;
                const std::optional<QString> found = targetInside(path, *inside, &why);
                if (!found) {
                    failures << failure(path, why);
                    continue;
                }
                target = *found;
            }
            const FileOutcome outcome = replaceInFile(path, target, matcher, templ, codec, writeError, record);
            if (outcome.written) {
                record.replaced(path);
                ++changed;
                written << path;
            } else if (outcome.failure) {
                failures << *outcome.failure;
            }
        }
        MainQueue::async([model, run, changed, failures, written] {
            if (model)
                model->endReplacement(changed, failures, written, run);
        });
    });
}

void FindInFiles::endReplacement(int changed, const QStringList &failures, const QStringList &written, quint64 replacementRun)
{
    // Whatever happened to the search meanwhile, the files were changed: that is reported.
    for (const QString &path : written)
        if (const auto &saved = FileServices::shared().fileSaved)
            saved(path);
    for (const QString &line : failures)
        workspace_.log(line, true);
    QString toast = L("Reemplazado en %1 archivos").arg(changed);
    if (!failures.isEmpty())
        toast += L("; %1 sin cambiar").arg(failures.size());
    workspace_.showToast(toast);
    if (replacementRun != currentRun_)
        return; // stopped or replaced by another search
    currentRun_ = 0;
    cancelled_.reset();
    setRunning(false);
    run();
}

void FindInFiles::tellInterruptedReplacements()
{
    const std::vector<ReplaceRecord::Interrupted> runs =
        ReplaceRecord::recover(recordFolder ? recordFolder() : AppPaths::support());
    if (runs.empty())
        return;
    QStringList replaced;
    for (const ReplaceRecord::Interrupted &run : runs)
        for (const QString &path : run.replaced)
            replaced << LiteralText::isolatedLine(path);
    const QString title = L("Un reemplazo en archivos se interrumpió");
    // The dialog names the first files; the output panel keeps them all.
    constexpr qsizetype shownFiles = 20;
    QString message;
    if (replaced.isEmpty()) {
        message = L("No había cambiado ningún archivo todavía.");
    } else {
        message = L("Estos archivos ya tenían el reemplazo; los demás quedaron como estaban:") + QLatin1Char('\n')
            + replaced.first(std::min(shownFiles, replaced.size())).join(QLatin1Char('\n'));
        if (replaced.size() > shownFiles)
            message += QLatin1Char('\n')
                + L("…y %1 más (la lista completa está en el panel de salida).").arg(replaced.size() - shownFiles);
        workspace_.log(title + QStringLiteral(". ") + L("Archivos ya cambiados:") + QLatin1Char('\n')
                           + replaced.join(QLatin1Char('\n')),
                       true, false);
    }
    MainQueue::async([title, message] { Alerts::error(title, message); });
}

// ---- Opening a result

void FindInFiles::open(const FileMatches &file, const std::optional<LineMatch> &match)
{
    const std::optional<qint64> line = match ? std::optional<qint64>(match->line) : std::nullopt;
    if (file.url) {
        const auto document = workspace_.open(*file.url, line, match ? match->column : 0, nullptr, true);
        if (!document || !match)
            return;
        const LineMatch m = *match;
        // The workspace may close (its window, or a test) before the delay ends.
        scheduleAfter(50, [ws = QPointer<Workspace>(&workspace_), weak = std::weak_ptr<EditorDocument>(document), m] {
            // Only the document opened: after a refusal, or once another is active, nothing.
            const auto opened = weak.lock();
            PaneEditor *editor = ws ? ws->activeEditor() : nullptr;
            if (!opened || !editor || ws->activeDocument() != opened)
                return;
            const LineIndex &lines = opened->lines();
            const qint64 start = lines.count() > 0 ? lines.start(std::clamp<qint64>(m.line, 0, lines.count() - 1)) : 0;
            if (auto *navigation = dynamic_cast<EditorNavigation *>(editor))
                navigation->reveal(TextRange(start + m.column, m.length), true);
        });
        return;
    }
    if (file.remote) {
        if (openRemote)
            openRemote(*file.remote, line);
        return;
    }
    for (const auto &document : workspace_.documents()) {
        if (document->pathDescription() != file.display)
            continue;
        workspace_.activate(document);
        if (match)
            MainQueue::async([ws = QPointer<Workspace>(&workspace_), weak = std::weak_ptr<EditorDocument>(document), m = *match] {
                const auto shown = weak.lock();
                if (!shown || !ws || ws->activeDocument() != shown)
                    return;
                if (auto *navigation = dynamic_cast<EditorNavigation *>(ws->activeEditor()))
                    navigation->goToLine(m.line, m.column);
            });
        return;
    }
}

/*
 * Fills the command table with the run, browser, PHP server, summary and comparison actions, and
 * carries out the run and the summary. A run goes from document to shell line: runFile() saves,
 * picks browser or terminal, asks runCommandLine() first whether the language has a line at all
 * and later for the real one, making a build folder in between for C and C++. Those folders sit in
 * one process-wide set until their session ends, the start fails or the application quits. The
 * summary uses one counting function, called at once for a short text and in a DocumentJob for a
 * long one.
 */
#include "App/ToolCommands.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>
#include <map>
#include <set>
#include <stdlib.h>
#include <unistd.h>

#include "App/CommandRegistry.h"
#include "App/CommandServices.h"
#include "Editor/DocumentJob.h"
#include "Editor/EditorDocument.h"
#include "Editor/PaneEditor.h"
#include "Platform/Beep.h"
#include "Platform/FileWrites.h"
#include "Platform/LiteralText.h"
#include "Platform/Localization.h"
#include "Platform/TempFolder.h"
#include "Text/TextSnapshot.h"
#include "Text/TextStorage.h"
#include "Tools/RunServices.h"
#include "Tools/TextTransforms.h"
#include "Views/Compare/CompareController.h"
#include "Workspace/Alerts.h"
#include "Workspace/Workspace.h"

namespace ToolCommands {

// A quote cannot be escaped inside single quotes, so each one closes the string, adds an escaped
// quote and opens it again: a'b.c becomes 'a'\''b.c'.
QString shellQuoted(const QString &path)
{
    QString quoted = path;
    quoted.replace(u'\'', QStringLiteral("'\\''"));
    return u'\'' + quoted + u'\'';
}

// `q` goes into the line as it is, so the caller must have quoted it; `phpPath` and the build path
// are quoted here. Only `languageID` decides whether there is a line, which lets runFile() ask
// with the other arguments empty.
std::optional<QString> runCommandLine(const QString &languageID, const QString &q, const QString &phpPath,
                                      const QString &buildFolder)
{
    static const std::map<QString, QString> interpreters = {
        {QStringLiteral("python"), QStringLiteral("python3 ")}, {QStringLiteral("javascript"), QStringLiteral("node ")},
        {QStringLiteral("typescript"), QStringLiteral("npx tsx ")}, {QStringLiteral("shell"), QStringLiteral("bash ")},
        {QStringLiteral("ruby"), QStringLiteral("ruby ")},         {QStringLiteral("perl"), QStringLiteral("perl ")},
        {QStringLiteral("swift"), QStringLiteral("swift ")},       {QStringLiteral("go"), QStringLiteral("go run ")},
        {QStringLiteral("lua"), QStringLiteral("lua ")},           {QStringLiteral("r"), QStringLiteral("Rscript ")},
        {QStringLiteral("powershell"), QStringLiteral("pwsh ")},
    };
    // Kept out of the table because its program can be a path chosen by the user; an empty one
    // means the `php` the shell finds.
    if (languageID == QLatin1String("php"))
        return (phpPath.isEmpty() ? QStringLiteral("php") : shellQuoted(phpPath)) + u' ' + q;
    if (const auto it = interpreters.find(languageID); it != interpreters.end())
        return it->second + q;
    const QString program = shellQuoted(buildFolder + QStringLiteral("/zudezar-run"));
    // With the file '/p/a.c' and the folder /t/x this gives cc '/p/a.c' -o '/t/x/zudezar-run' &&
    // '/t/x/zudezar-run'. The && keeps a failed build from going on to run anything.
    if (languageID == QLatin1String("c"))
        return QStringLiteral("cc ") + q + QStringLiteral(" -o ") + program + QStringLiteral(" && ") + program;
    if (languageID == QLatin1String("cpp"))
        return QStringLiteral("c++ -std=c++17 ") + q + QStringLiteral(" -o ") + program + QStringLiteral(" && ") + program;
    return std::nullopt;
}

namespace RunFolders {

namespace {
std::set<QString> &folders()
{
    static std::set<QString> made;
    return made;
}
}

std::optional<QString> make(QString *error)
{
    // mkdtemp() writes the name it chose over the X's of this buffer, so the folder's name can be
    // read from it only after the call.
    QByteArray pattern = QFile::encodeName(TempFolder::filePath(QStringLiteral("zudezar-run-XXXXXX")));
    const bool made = mkdtemp(pattern.data()); // mode 0700
    const QString folder = QFile::decodeName(pattern);
    // The compiler is handed the program's path in it, which must fit too.
    const bool fits = TempFolder::fits(folder + QStringLiteral("/zudezar-run"));
    if (!made || !fits) {
        // A folder that was made but whose program path is too long is not in the set yet, so
        // removeAll() would never find it. It is still empty, so rmdir() is enough.
        if (made)
            ::rmdir(pattern.constData());
        if (error)
            *error = TempFolder::failure(TempFolder::path(), !fits);
        return std::nullopt;
    }
    folders().insert(folder);
    return folder;
}

// erase() returns 0 for a folder already forgotten, so a session that ends after the quit's
// clean-up, or a second call for the same folder, queues nothing.
void remove(const QString &folder)
{
    // A build folder can hold a large program and whatever it wrote beside itself: removed on
    // the files queue, so the session's end never holds the window. Its name stays taken until
    // the folder is gone, so no new folder can be made under it meanwhile.
    if (folders().erase(folder))
        FileWrites::queue([folder] { QDir(folder).removeRecursively(); });
}

void removeAll()
{
    // Goes over a copy, since remove() erases from the set itself and would invalidate the
    // iterator of a loop over it.
    for (const QString &folder : std::set<QString>(folders()))
        remove(folder);
    FileWrites::waitForWrites();
}

}

// The actions keep references to `run`, `registry` and `compare` and a pointer to the workspace,
// so all four must live as long as the actions can be called. The hooks are tested here, once: one
// filled in later gives its row no action.
void install(CommandRegistry &registry, CompareController &compare, RunServices &run)
{
    CommandContext &context = registry.context();
    auto &actions = context.services.actions;
    Workspace *workspace = &context.workspace;
    // Either hook is enough, since runFile() sends HTML and Markdown to the browser and the other
    // languages to the terminal.
    if (run.runInTerminal || run.openInBrowser)
        actions[QStringLiteral("tools.run")] = [workspace, &run, &registry] { Actions::runFile(*workspace, run, registry); };
    if (run.openInBrowser)
        actions[QStringLiteral("tools.browser")] = [workspace, &run] {
            if (const auto doc = workspace->activeDocument())
                run.openInBrowser(*doc);
        };
    if (run.stopServer)
        actions[QStringLiteral("tools.phpServerStop")] = [&run] { run.stopServer(); };
    actions[QStringLiteral("tools.stats")] = [workspace] { Actions::stats(*workspace); };
    actions[QStringLiteral("compare.saved")] = [&compare] { compare.compareWithSaved(); };
    actions[QStringLiteral("compare.head")] = [&compare] { compare.compareWithGitHead(); };
    actions[QStringLiteral("compare.clipboard")] = [&compare] { compare.compareWithClipboard(); };
    // The first pane other than the active one decides: the loop ends there, whether or not it
    // shows a document.
    actions[QStringLiteral("compare.other")] = [workspace, &compare] {
        for (const auto &pane : workspace->panes()) {
            if (pane->id() == workspace->activePaneID())
                continue;
            if (const auto id = pane->activeID())
                if (const auto doc = workspace->document(*id))
                    compare.compareActive(*doc);
            return;
        }
    };
    // A second install() must not connect the clean-up again. The flag is set only when an
    // application object exists, so a call made before there is one leaves the hook to a later
    // call.
    static bool quitHooked = false;
    if (!quitHooked && QCoreApplication::instance()) {
        quitHooked = true;
        QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, [] { RunFolders::removeAll(); });
    }
}

}

namespace Actions {

namespace {

// The document's busy status while a long text is counted.
const char *const counting = QT_TRANSLATE_NOOP("ZudeZAR", "Contando…");

// Covers tab, newline, escape and delete among others; spaces and accented letters pass.
bool hasControlCharacters(const QString &path)
{
    return std::any_of(path.begin(), path.end(), [](QChar c) { return c.category() == QChar::Other_Control; });
}

}

// The order of the checks matters: the build folder is made last, when nothing but the terminal's
// own refusal can stop the run, so no earlier return has a folder to remove.
void runFile(Workspace &workspace, RunServices &run, const CommandRegistry &registry)
{
    const std::shared_ptr<EditorDocument> doc = workspace.activeDocument();
    if (!doc)
        return;
    // An untitled document is saved even when unchanged, because it has no file to run yet. A save
    // that fails or is cancelled ends the run.
    if ((doc->isDirty() || doc->origin().isUntitled()) && !workspace.save(*doc))
        return;
    // Read after the save, which may be what gave the document its path.
    const auto path = doc->fileURL();
    if (!path)
        return;
    const QString language = doc->language().id;
    if (language == QLatin1String("html") || language == QLatin1String("markdown")) {
        if (run.openInBrowser)
            run.openInBrowser(*doc);
        return;
    }
    const QString phpPath = language == QLatin1String("php") && run.phpPath ? run.phpPath().value_or(QString()) : QString();
    const bool compiled = language == QLatin1String("c") || language == QLatin1String("cpp");
    // Only asks whether the language has a line; the text built from the empty arguments is thrown
    // away.
    if (!ToolCommands::runCommandLine(language, QString(), phpPath, QString())) {
        const AppCommand *terminal = registry.find(QStringLiteral("view.terminal"));
        Alerts::info(L("No sé cómo ejecutar ") + doc->language().displayName(),
                     L("Abrí una terminal (%1) para ejecutarlo a mano.").arg(terminal ? terminal->shortcutLabel() : QString()));
        return;
    }
    // Typed into a shell: line-editing keys in a name would rewrite the command line.
    if (hasControlCharacters(*path)) {
        Alerts::info(L("No se puede ejecutar el archivo"), L("La ruta tiene caracteres de control."));
        return;
    }
    if (!run.runInTerminal) {
        Beep::play();
        return;
    }
    std::optional<QString> folder;
    if (compiled) {
        QString error;
        folder = ToolCommands::RunFolders::make(&error);
        if (!folder) {
            Alerts::error(L("No se puede ejecutar el archivo"), error);
            return;
        }
    }
    // Always has a value: the same language passed the check above, and nothing else can make the
    // result empty.
    const QString line = *ToolCommands::runCommandLine(language, ToolCommands::shellQuoted(*path), phpPath, folder.value_or(QString()));
    const QString title = QStringLiteral("\u25B6\uFE0E ") + doc->title();
    const QString workingFolder = QFileInfo(*path).absolutePath();
    // Holds its own copy of the folder name, since the session can end long after this function
    // has returned. For an interpreted language there is no folder and it does nothing.
    const auto ended = [folder] {
        if (folder)
            ToolCommands::RunFolders::remove(*folder);
    };
    // When the terminal does not start there is no session to end, so the folder is given back
    // here.
    if (!run.runInTerminal(line, workingFolder, title, ended))
        ended();
}

void stats(Workspace &workspace)
{
    const std::shared_ptr<EditorDocument> doc = workspace.activeDocument();
    if (!doc)
        return;
    // Taken once, so that the whole count and the clamped selection refer to the same text.
    const qint64 length = doc->storage().length();
    std::optional<TextRange> selection;
    if (PaneEditor *editor = workspace.activeEditor()) {
        const TextRanges ranges = editor->selectedRanges();
        // Only the first range is counted; a bare caret, or a range with nothing left after
        // clamping, adds no selection part.
        if (!ranges.empty() && ranges.front().clamped(length).length > 0)
            selection = ranges.front().clamped(length);
    }
    // Title and encoding are read here and copied into the function, so that counting on a worker
    // needs nothing from the document but its snapshot.
    const QString title = L("Resumen de ") + LiteralText::isolatedLine(doc->title());
    const QString encoding = L("\nCodificación: ") + doc->encoding().name + QStringLiteral(" · ") + LineEndings::label(doc->lineEnding());
    // Counted from the text as it was asked for, where its pieces lie.
    const auto count = [length, selection, title, encoding](const TextSnapshot &text) {
        using TextTransforms::Stats;
        const Stats s = TextTransforms::stats(text, TextRange(0, length));
        const QLocale locale;
        QString message = L("Caracteres: ") + QString::number(s.characters) + L("\nSin espacios: ")
                          + QString::number(s.charactersWithoutSpaces) + L("\nPalabras: ") + QString::number(s.words)
                          + L("\nLíneas: ") + QString::number(s.lines) + L("\nPárrafos: ") + QString::number(s.paragraphs)
                          + L("\nTamaño UTF-8: ") + locale.formattedDataSize(qint64(s.utf8Bytes), 2, QLocale::DataSizeSIFormat)
                          + encoding;
        if (selection) {
            const Stats t = TextTransforms::stats(text, *selection);
            message += L("\n\nSelección: ") + QString::number(t.characters) + L(" caracteres, ") + QString::number(t.words)
                       + L(" palabras, ") + QString::number(t.lines) + L(" líneas");
        }
        return message;
    };
    // A text of exactly backgroundUnits already goes to the worker.
    if (length < DocumentJob::backgroundUnits) {
        Alerts::info(title, count(doc->storage().snapshot()));
        return;
    }
    DocumentJob::Job job;
    job.status = L(counting);
    // The figures describe the text at the moment of asking, so an edit made meanwhile does not
    // spoil them.
    job.needsSameText = false;
    // The worker builds only the message; the alert is a window, so it is left to the returned
    // landing. A stop requested during the count returns an empty one, and no alert appears.
    job.work = [count, title](const TextSnapshot &text, const DocumentJob::Stop &stop) -> DocumentJob::Landing {
        const QString message = count(text);
        if (stop.requested())
            return {};
        return [title, message] { Alerts::info(title, message); };
    };
    DocumentJob::start(*doc, std::move(job));
}

}

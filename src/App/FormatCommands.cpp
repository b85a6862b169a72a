#include "App/FormatCommands.h"

#include <QPointer>

#include <variant>

#include "App/Actions.h"
#include "App/CommandServices.h"
#include "Editor/CodeTextView.h"
#include "Editor/DocumentJob.h"
#include "Editor/EditorActions.h"
#include "Editor/EditorDocument.h"
#include "Editor/PaneEditor.h"
#include "Platform/Beep.h"
#include "Platform/LiteralText.h"
#include "Platform/Localization.h"
#include "Platform/TaskEnd.h"
#include "Platform/WorkerPool.h"
#include "Syntax/Language.h"
#include "Text/TextSnapshot.h"
#include "Text/TextStorage.h"
#include "Tools/CodeFormatter.h"
#include "Tools/Linter.h"
#include "Tools/TextTransforms.h"
#include "Workspace/Alerts.h"
#include "Workspace/Workspace.h"
#include "Workspace/WorkspaceFiles.h"

namespace {

void goToLine(PaneEditor *editor, qint64 line)
{
    if (auto *navigation = dynamic_cast<EditorNavigation *>(editor))
        navigation->goToLine(line, 0);
}

// The formatted text shares the string made, or lies in a file (a long JSON layout).
using Outcome = std::variant<TextSnapshot, FormatError>;
// What a format does with its outcome, on the main thread: the view still shows the document
// and its text is the one formatted. `unchanged`: the result is the text it was made from.
using Apply = std::function<void(Workspace &, CodeTextView &, Outcome, bool unchanged)>;

// Formats on a worker under way; while any runs, the engine may be busy with it, so every
// other format goes to a worker too rather than wait for it on the main thread.
int formatsRunning = 0;

PaneEditor *editorShowing(Workspace &ws, const EditorDocument *document)
{
    PaneEditor *editor = ws.activeEditor();
    return editor && editor->document() == document ? editor : nullptr;
}

// A format's text: `range` of a snapshot, which `compute` reads where its pieces lie or copies.
using Compute = std::function<TextSnapshot(const TextSnapshot &, TextRange)>;

// Runs `compute` on the text of `range` and hands what came of it to `apply`: at once for a
// short text; for a long one on a worker, with the document's status busy meanwhile, and only
// when the document's text is still the one formatted.
void formatThenApply(Workspace &ws, CodeTextView &view, TextRange range, Compute compute, Apply apply)
{
    EditorDocument &document = *view.document();
    const bool part = range.length < document.storage().length();
    // The outcome, with whether it is the text it was made from: nothing of that text is kept
    // for the landing (on a worker, a copy of a long edited text would wait there beside the
    // new one).
    const auto outcomeOf = [compute = std::move(compute), part](const TextSnapshot &text, TextRange range) -> std::pair<Outcome, bool> {
        try {
            TextSnapshot result = compute(text, range);
            // A part keeps its final line feed: the lines after it stay where they were.
            if (part && !range.isEmpty() && text.at(range.end() - 1) == u'\n' && result.at(result.length() - 1) != u'\n')
                result = result.replaced(TextRange(result.length(), 0), TextSnapshot(QStringLiteral("\n")));
            const bool unchanged = text.holdsExactly(range, result);
            return {std::move(result), unchanged};
        } catch (const FormatError &e) {
            return {e, false};
        }
    };
    if (range.length < DocumentJob::backgroundUnits && formatsRunning == 0) {
        auto [outcome, unchanged] = outcomeOf(document.storage().snapshot(), range);
        apply(ws, view, std::move(outcome), unchanged);
        return;
    }
    const QPointer<Workspace> workspace(&ws);
    const QPointer<CodeTextView> target(&view);
    DocumentJob::Job job;
    job.status = L("Formateando…");
    job.work = [workspace, target, range, outcomeOf, apply](const TextSnapshot &text, const DocumentJob::Stop &) -> DocumentJob::Landing {
        auto [outcome, unchanged] = outcomeOf(text, range);
        // A new whole text has its line index built here as well.
        std::shared_ptr<LineIndex> lines;
        if (const TextSnapshot *formatted = std::get_if<TextSnapshot>(&outcome); formatted && !unchanged && range == TextRange(0, text.length()))
            lines = EditorDocument::linesOf(*formatted);
        return [workspace, target, outcome = std::move(outcome), unchanged, apply, lines] {
            if (!workspace || !target)
                return;
            if (const TextSnapshot *formatted = std::get_if<TextSnapshot>(&outcome); formatted && lines && target->document())
                target->document()->editWithLines(*formatted, lines, [&] { apply(*workspace, *target, outcome, unchanged); });
            else
                apply(*workspace, *target, outcome, unchanged);
        };
    };
    // A whole text replaced shows plain meanwhile, and the one it replaces is written out ahead.
    job.wholeText = range == TextRange(0, document.storage().length());
    job.textChanged = [workspace] {
        if (workspace)
            workspace->showToast(L("No se aplicó el formato: el documento cambió mientras se formateaba."));
    };
    job.finished = [] { --formatsRunning; };
    if (DocumentJob::start(document, std::move(job)))
        ++formatsRunning;
}

// The view's whole text replaced by `compute`'s result as one named undo step (made even when
// the text stays the same); a FormatError is shown under `failure` instead.
void replaceWholeText(Workspace &ws, CodeTextView &view, const QString &failure, const QString &undoName,
                      std::function<QString(const QString &)> compute)
{
    const TextRange whole(0, view.document()->storage().length());
    formatThenApply(ws, view, whole,
                    [compute = std::move(compute)](const TextSnapshot &text, TextRange range) {
                        return TextSnapshot(compute(text.text(range)));
                    },
                    [failure, undoName, whole](Workspace &, CodeTextView &view, Outcome outcome, bool) {
                        if (const auto *e = std::get_if<FormatError>(&outcome)) {
                            Alerts::error(failure, e->message);
                            return;
                        }
                        view.replaceUnits(whole, std::get<TextSnapshot>(outcome), undoName, TextRanges{TextRange(0, 0)});
                    });
}

WorkerPool &checkPool()
{
    static WorkerPool pool(QStringLiteral("zudezar.check"));
    return pool;
}

// Perl runs BEGIN blocks and use statements while it checks a file.
bool confirmPerlCheck()
{
    Alerts::Request request;
    request.kind = Alerts::Kind::choose;
    request.style = Alerts::Style::warning;
    request.title = L("¿Comprobar este archivo Perl?");
    request.message = L("Perl ejecuta los bloques BEGIN y las instrucciones use del archivo al comprobarlo. "
                        "Seguí solo si confiás en su contenido.");
    request.buttons = QStringList{L("Comprobar"), L("Cancelar")};
    return Alerts::run(request).button == 0;
}

// Each finding is one row of the output panel: the document's name and the checker's message
// (its own words, which can quote the text) are one literal line each, so neither can break the
// row or write one that reads as the program's.
void report(Workspace &ws, EditorDocument &document, const std::optional<std::vector<LintIssue>> &result)
{
    const QString title = LiteralText::isolatedLine(document.title());
    if (!result) {
        Alerts::info(L("Sin comprobador para %1").arg(document.language().displayName()),
                     L("ZudeZAR comprueba PHP, JavaScript, JSON, XML, Python, Shell, Ruby y Perl (usando los intérpretes instalados)."));
        return;
    }
    if (result->empty()) {
        ws.showToast(L("✓ Sin errores de sintaxis"));
        ws.log(title + L(": sin errores de sintaxis"));
        return;
    }
    for (const LintIssue &issue : *result) {
        QString line = title;
        if (issue.line)
            line += u':' + QString::number(*issue.line + 1);
        ws.log(line + QStringLiteral(": ") + LiteralText::isolatedLine(issue.message), true);
    }
    ws.setBottomPanel(BottomPanel::output);
    // The caret moves only in an editor that shows the checked document.
    PaneEditor *editor = ws.activeEditor();
    if (result->front().line && editor && editor->document() == &document)
        goToLine(editor, *result->front().line);
    Beep::play();
}

void indentRow(Workspace &ws, const QString &name, TextSnapshot (*transform)(const TextSnapshot &, TextRange, int), bool tabs)
{
    std::shared_ptr<EditorDocument> document = ws.activeDocument();
    const int width = document ? document->indentWidth() : 4;
    if (CodeTextView *view = Actions::activeCodeView(ws))
        view->transformSelectionFromPieces(
            true, false, name, [transform, width](const TextSnapshot &t, TextRange r) { return transform(t, r, width); },
            L("Convirtiendo…"));
    if (document)
        document->setIndentWithTabs(tabs);
}

} // namespace

namespace Actions {

void format(Workspace &ws, bool selectionOnly)
{
    CodeTextView *view = activeCodeView(ws);
    if (!ws.activeEditor() || !view)
        return;
    EditorDocument &document = *view->document();
    const Language &language = document.language();
    if (!CodeFormatter::canFormat(language)) {
        Alerts::info(L("No hay formateador para %1").arg(language.displayName()),
                     L("Se puede formatear HTML, PHP, JavaScript, TypeScript, CSS, SCSS, JSON, XML, SQL y los lenguajes con llaves (se re-sangran)."));
        return;
    }
    const qint64 length = document.storage().length();
    const TextRange selection = view->selectedRange();
    const TextRange range = selectionOnly && selection.length > 0 ? view->selectedLinesRange() : TextRange(0, length);
    // The formatter counts lines from the start of the range it was given.
    const qint64 firstLine = document.lines().line(range.location);
    const qint64 caretLine = document.lines().line(selection.location);
    const CodeFormatter::Options options{document.indentUnit(), &language, false};
    formatThenApply(
        ws, *view, range, [options](const TextSnapshot &text, TextRange range) { return CodeFormatter::format(text, range, options); },
        [range, firstLine, caretLine](Workspace &ws, CodeTextView &view, Outcome outcome, bool unchanged) {
            PaneEditor *editor = editorShowing(ws, view.document());
            if (const auto *e = std::get_if<FormatError>(&outcome)) {
                Alerts::error(L("No se pudo formatear"), e->message);
                if (e->line && editor)
                    goToLine(editor, firstLine + *e->line);
                return;
            }
            if (unchanged) {
                ws.showToast(L("Ya estaba formateado"));
                return;
            }
            // A refused change (read-only text) has beeped; nothing was formatted.
            if (!view.replaceUnits(range, std::get<TextSnapshot>(outcome), L("Formatear")))
                return;
            if (editor)
                goToLine(editor, std::min(caretLine, view.document()->lines().count() - 1));
            ws.showToast(L("Documento formateado"));
        });
}

void minify(Workspace &ws)
{
    CodeTextView *view = activeCodeView(ws);
    if (!view)
        return;
    replaceWholeText(ws, *view, L("No se pudo compactar"), L("Compactar"),
                     [language = &view->document()->language()](const QString &text) {
                         return CodeFormatter::minify(text, *language);
                     });
}

void jsonSortKeys(Workspace &ws)
{
    CodeTextView *view = activeCodeView(ws);
    if (!view)
        return;
    replaceWholeText(ws, *view, L("JSON no válido"), L("Ordenar claves"),
                     [indent = view->document()->indentUnit()](const QString &text) {
                         return CodeFormatter::formatJSON(text, indent, true);
                     });
}

void checkSyntax(Workspace &ws)
{
    std::shared_ptr<EditorDocument> document = ws.activeDocument();
    if (!document)
        return;
    if (document->language().id == u"perl" && !confirmPerlCheck())
        return;
    // The snapshot is flattened on the worker: on a long text that copy alone holds the window.
    const TextSnapshot text = document->storage().snapshot();
    const Language *language = &document->language();
    const QString title = document->title();
    // The text (and this hold on the document) goes before the result is handed back (Platform/TaskEnd.h).
    checkPool().async(TaskEnd::handingBack([ws = QPointer<Workspace>(&ws), document, text, language, title]() -> TaskEnd::Landing {
        std::optional<std::vector<LintIssue>> result = Linter::check(text.toString(), *language, title);
        return [ws, document, result = std::move(result)] {
            if (ws)
                report(*ws, *document, result);
        };
    }));
}

void installFormatCommands(CommandServices &services, Workspace &workspace)
{
    Workspace *ws = &workspace;
    services.actions[QStringLiteral("format.document")] = [ws] { format(*ws, false); };
    services.actions[QStringLiteral("format.selection")] = [ws] { format(*ws, true); };
    services.actions[QStringLiteral("format.minify")] = [ws] { minify(*ws); };
    services.actions[QStringLiteral("format.jsonSort")] = [ws] { jsonSortKeys(*ws); };
    services.actions[QStringLiteral("format.check")] = [ws] { checkSyntax(*ws); };
    services.actions[QStringLiteral("format.tabsToSpaces")] = [ws] {
        indentRow(*ws, L("Tabs a espacios"), TextTransforms::Pieces::tabsToSpaces, false);
    };
    services.actions[QStringLiteral("format.spacesToTabs")] = [ws] {
        indentRow(*ws, L("Espacios a tabs"), TextTransforms::Pieces::leadingSpacesToTabs, true);
    };
    services.actions[QStringLiteral("format.trimTrailing")] = [ws] {
        if (CodeTextView *view = activeCodeView(*ws))
            view->transformSelectionFromPieces(
                true, false, L("Quitar espacios finales"),
                [](const TextSnapshot &t, TextRange r) { return TextSnapshot(TextTransforms::Pieces::trimTrailing(t, r)); },
                L("Quitando espacios…"));
    };
    EditorActions::shared().format = [ws](bool selectionOnly) { format(*ws, selectionOnly); };
}

}

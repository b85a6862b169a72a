#include "App/FormatCommands.h"

#include <QPointer>

#include "App/Actions.h"
#include "App/CommandServices.h"
#include "Editor/CodeTextView.h"
#include "Editor/EditorActions.h"
#include "Editor/EditorDocument.h"
#include "Editor/TextStorage.h"
#include "Platform/Beep.h"
#include "Platform/Localization.h"
#include "Platform/MainQueue.h"
#include "Platform/WorkerPool.h"
#include "Syntax/Language.h"
#include "Tools/CodeFormatter.h"
#include "Tools/Linter.h"
#include "Tools/TextTransforms.h"
#include "Workspace/Alerts.h"
#include "Workspace/PaneEditor.h"
#include "Workspace/Workspace.h"
#include "Workspace/WorkspaceFiles.h"

namespace {

void goToLine(PaneEditor *editor, qint64 line)
{
    if (auto *navigation = dynamic_cast<EditorNavigation *>(editor))
        navigation->goToLine(line, 0);
}

// The active editor's whole text replaced by `compute`'s result as one named undo step (made
// even when the text stays the same); a FormatError is shown under `failure` instead.
void replaceWholeText(Workspace &ws, const QString &failure, const QString &undoName,
                      const std::function<QString(EditorDocument &)> &compute)
{
    CodeTextView *view = Actions::activeCodeView(ws);
    if (!view)
        return;
    QString result;
    try {
        result = compute(*view->document());
    } catch (const FormatError &e) {
        Alerts::error(failure, e.message);
        return;
    }
    const qint64 length = view->document()->storage().length();
    view->replaceText(TextRanges{TextRange(0, length)}, QStringList{result}, undoName, TextRanges{TextRange(0, 0)});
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

void report(Workspace &ws, EditorDocument &document, const std::optional<std::vector<LintIssue>> &result)
{
    const QString title = document.title();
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
        ws.log(line + QStringLiteral(": ") + issue.message, true);
    }
    ws.setBottomPanel(BottomPanel::output);
    // The caret moves only in an editor that shows the checked document.
    PaneEditor *editor = ws.activeEditor();
    if (result->front().line && editor && editor->document() == &document)
        goToLine(editor, *result->front().line);
    Beep::play();
}

void indentRow(Workspace &ws, const QString &name, QString (*transform)(const QString &, int), bool tabs)
{
    std::shared_ptr<EditorDocument> document = ws.activeDocument();
    const int width = document ? document->indentWidth() : 4;
    if (CodeTextView *view = Actions::activeCodeView(ws))
        view->transformSelection(true, false, name, [transform, width](const QString &t) { return transform(t, width); });
    if (document)
        document->setIndentWithTabs(tabs);
}

} // namespace

namespace Actions {

void format(Workspace &ws, bool selectionOnly)
{
    PaneEditor *editor = ws.activeEditor();
    CodeTextView *view = activeCodeView(ws);
    if (!editor || !view)
        return;
    EditorDocument &document = *view->document();
    const Language &language = document.language();
    if (!CodeFormatter::canFormat(language)) {
        Alerts::info(L("No hay formateador para %1").arg(language.displayName()),
                     L("Se puede formatear HTML, PHP, JavaScript, TypeScript, CSS, SCSS, JSON, XML, SQL y los lenguajes con llaves (se re-sangran)."));
        return;
    }
    const TextStorage &storage = document.storage();
    const TextRange selection = view->selectedRange();
    const TextRange range = selectionOnly && selection.length > 0 ? view->selectedLinesRange() : TextRange(0, storage.length());
    const QString original = storage.text(range);
    QString result;
    try {
        result = CodeFormatter::format(original, {document.indentUnit(), &language, false});
    } catch (const FormatError &e) {
        Alerts::error(L("No se pudo formatear"), e.message);
        // The formatter counts lines from the start of the range it was given.
        if (e.line)
            goToLine(editor, document.lines().line(range.location) + *e.line);
        return;
    }
    if (range.length < storage.length() && original.endsWith(u'\n') && !result.endsWith(u'\n'))
        result += u'\n';
    if (result == original) {
        ws.showToast(L("Ya estaba formateado"));
        return;
    }
    const qint64 line = document.lines().line(selection.location);
    // A refused change (read-only text) has beeped; nothing was formatted.
    if (!view->replaceText(TextRanges{range}, QStringList{result}, L("Formatear")))
        return;
    goToLine(editor, std::min(line, document.lines().count() - 1));
    ws.showToast(L("Documento formateado"));
}

void minify(Workspace &ws)
{
    replaceWholeText(ws, L("No se pudo compactar"), L("Compactar"), [](EditorDocument &document) {
        return CodeFormatter::minify(document.storage().string(), document.language());
    });
}

void jsonSortKeys(Workspace &ws)
{
    replaceWholeText(ws, L("JSON no válido"), L("Ordenar claves"), [](EditorDocument &document) {
        return CodeFormatter::formatJSON(document.storage().string(), document.indentUnit(), true);
    });
}

void checkSyntax(Workspace &ws)
{
    std::shared_ptr<EditorDocument> document = ws.activeDocument();
    if (!document)
        return;
    if (document->language().id == u"perl" && !confirmPerlCheck())
        return;
    const QString text = document->storage().string();
    const Language *language = &document->language();
    const QString title = document->title();
    checkPool().async([ws = QPointer<Workspace>(&ws), document, text, language, title] {
        std::optional<std::vector<LintIssue>> result = Linter::check(text, *language, title);
        MainQueue::async([ws, document, result = std::move(result)] {
            if (ws)
                report(*ws, *document, result);
        });
    });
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
        indentRow(*ws, L("Tabs a espacios"), TextTransforms::tabsToSpaces, false);
    };
    services.actions[QStringLiteral("format.spacesToTabs")] = [ws] {
        indentRow(*ws, L("Espacios a tabs"), TextTransforms::leadingSpacesToTabs, true);
    };
    services.actions[QStringLiteral("format.trimTrailing")] = [ws] {
        if (CodeTextView *view = activeCodeView(*ws))
            view->transformSelection(true, false, L("Quitar espacios finales"), TextTransforms::trimTrailing);
    };
    EditorActions::shared().format = [ws](bool selectionOnly) { format(*ws, selectionOnly); };
}

}

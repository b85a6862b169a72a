/*
 * Turns a list of rows into the AppCommand objects it returns. A row pairs an id, a title and a
 * shortcut with plain functions: a rule that says whether the command applies now, and an optional
 * action, check mark and hook test. buildCommandTable wraps these in closures that hold a pointer
 * to the caller's context, so state is read when a command is asked about or run, not when the
 * table is built. Rows without an action go through the hook map in CommandServices. Commands
 * whose rule depends on the active document get a further wrapper that waits for files still
 * opening.
 */
#include "App/Actions.h"
#include "App/CommandRegistry.h"
#include "App/CommandServices.h"
#include "Editor/CodeTextView.h"
#include "Editor/CompletionController.h"
#include "Editor/EditorView.h"
#include "Platform/Beep.h"
#include "Platform/Localization.h"
#include "Platform/NotificationCenter.h"
#include "Settings/Preferences.h"
#include "Syntax/Language.h"
#include "Tools/TextTransforms.h"
#include "Workspace/WindowServices.h"
#include "Workspace/Workspace.h"

// The command table: one row per command, in the order of the palette and of the categories.
// A row without an action of its own takes it from CommandServices::actions; a row with one may
// name the hooks it needs. Either way the row is enabled only when its action can run and its
// rule holds.

namespace {

using Ctx = CommandContext;
using Rule = bool (*)(const Ctx &);
using Action = void (*)(Ctx &);
namespace Key = KeyEquivalent::Key;

// For bare keys such as F12 on find.definition and F2 on bookmark.next. It counts only in rows
// that have a key; a row without one gets Cmd from the builder.
constexpr unsigned None = 0;
constexpr unsigned Sh = KeyEquivalent::shift;
constexpr unsigned Ctl = KeyEquivalent::control;
constexpr unsigned Opt = KeyEquivalent::option;
constexpr unsigned Cmd = KeyEquivalent::command;

// Categories in table order. Some names are shown as they stand in every language.
enum class C { Archivo, Edicion, Seleccion, Buscar, Marcadores, Ver, Plegado, Formato, Texto, Codificar, Hash,
               Insertar, Herramientas, Comparar, Macro, Servidores, Git, GitHub, ZudeZAR };
// The name is UTF-8 text. When `localized` is set it is also the source string given to L(), so
// changing its spelling here parts it from its translations.
struct Category {
    const char *name;
    bool localized;
};
// Must have one entry per enumerator of C, in the same order, because the enumerator's integer
// value is the index and the lookup is unchecked. C::Git is 16 and reaches {"Git", false}; a
// category inserted in one of the two places alone would shift the names after it.
// QT_TRANSLATE_NOOP marks the text for extraction and leaves it unchanged.
const Category categories[] = {
    {QT_TRANSLATE_NOOP("ZudeZAR", "Archivo"), true},
    {QT_TRANSLATE_NOOP("ZudeZAR", "Edición"), true},
    {QT_TRANSLATE_NOOP("ZudeZAR", "Selección"), true},
    {QT_TRANSLATE_NOOP("ZudeZAR", "Buscar"), true},
    {QT_TRANSLATE_NOOP("ZudeZAR", "Marcadores"), true},
    {"Ver", false},
    {QT_TRANSLATE_NOOP("ZudeZAR", "Plegado"), true},
    {QT_TRANSLATE_NOOP("ZudeZAR", "Formato"), true},
    {QT_TRANSLATE_NOOP("ZudeZAR", "Texto"), true},
    {QT_TRANSLATE_NOOP("ZudeZAR", "Codificar"), true},
    {QT_TRANSLATE_NOOP("ZudeZAR", "Hash"), true},
    {QT_TRANSLATE_NOOP("ZudeZAR", "Insertar"), true},
    {QT_TRANSLATE_NOOP("ZudeZAR", "Herramientas"), true},
    {QT_TRANSLATE_NOOP("ZudeZAR", "Comparar"), true},
    {QT_TRANSLATE_NOOP("ZudeZAR", "Macro"), true},
    {QT_TRANSLATE_NOOP("ZudeZAR", "Servidores"), true},
    {"Git", false},
    {QT_TRANSLATE_NOOP("ZudeZAR", "GitHub"), true},
    {"ZudeZAR", false},
};

// Titles shown as they stand in every language (technical names).
const char *const rawTitles[] = {"text.camel", "text.snake", "text.kebab", "text.constant", "enc.rot13", "hash.md5"};

// One line of the table, as plain data. The function fields are bare pointers, so the lambdas in
// the rows must capture nothing and take what they need from the context. Fields left off the end
// of a row keep their defaults; a row that sets `needs` but no check mark writes nullptr between
// them.
struct Row {
    // Latin-1 text that must be unique to the row: it is the key for CommandServices::actions, for
    // rawTitles and for lookups in the registry.
    const char *id;
    const char *title;
    C category;
    QString key;
    // Ignored when `key` is empty. The Cmd written in such rows is a filler, as the builder sets
    // Cmd for them whatever stands here.
    unsigned mods;
    // Must not be null: the builder's closures call it with no test. Its address also matters,
    // since actsOnDocument compares it to decide whether the command waits for opening files.
    Rule rule;
    Action run = nullptr;     // none: CommandServices::actions[id]
    Rule checked = nullptr;   // none: no check mark
    Rule needs = nullptr;     // the hooks `run` calls are filled
};

// ---- Rules.
EditorDocument *activeDocument(const Ctx &c) { return c.workspace.activeDocument().get(); }
// For commands that need no document or editor. Such a row is still disabled while a hook it
// depends on is empty.
bool always(const Ctx &) { return true; }
bool document(const Ctx &c) { return activeDocument(c) != nullptr; }
bool editor(const Ctx &c) { return c.workspace.activeEditor() != nullptr; }
// Also false with no document, so the rows that use it need no second rule. A document without a
// file URL fails here even when it has text.
bool localFile(const Ctx &c)
{
    const EditorDocument *d = activeDocument(c);
    return d && d->fileURL().has_value();
}
// Compares the language id exactly, so another id that merely starts with "json" does not enable
// the key-sorting command.
bool jsonDocument(const Ctx &c)
{
    const EditorDocument *d = activeDocument(c);
    return d && d->language().id == QLatin1String("json");
}
bool savedOrigin(const Ctx &c)
{
    const EditorDocument *d = activeDocument(c);
    return d && !d->origin().isUntitled();
}
bool remoteDocument(const Ctx &c)
{
    const EditorDocument *d = activeDocument(c);
    return d && d->remote().has_value();
}
// Counts panes and not documents, so compare.other is enabled as soon as the editor is split,
// whatever the second pane holds.
bool twoPanes(const Ctx &c) { return c.workspace.panes().size() > 1; }
// Calling an empty std::function throws std::bad_function_call, so the hook is tested before it is
// asked.
bool fact(const std::function<bool()> &hook) { return hook && hook(); }
// Two levels can be empty: the hook itself, until it is filled, and the URL it returns when no
// server runs. Either one disables tools.phpServerStop.
bool phpServerRunning(const Ctx &c)
{
    const auto &url = c.window.localServerURL;
    return url && url().has_value();
}
bool browsingSftpSite(const Ctx &c) { return fact(c.services.browsingSftpSite); }
// Dereferences c.window.git without a test, so it must be set before a rule that asks about the
// repository is evaluated. Several rules below build on this one.
bool repository(const Ctx &c) { return c.window.git->root().has_value(); }
bool repositoryAndLocalFile(const Ctx &c) { return repository(c) && localFile(c); }
bool repositoryWithStash(const Ctx &c) { return repository(c) && c.window.git->hasStash(); }
bool project(const Ctx &c) { return !c.workspace.projectFolders().isEmpty(); }
// Enables git.init: there must be a project folder to create the repository in, and no repository
// yet. With no folder open both this and `repository` can be false, which disables the whole Git
// group except git.clone.
bool noRepositoryButProject(const Ctx &c) { return !repository(c) && project(c); }
bool recording(const Ctx &c) { return fact(c.services.macros.isRecording); }
// Not simply the negation of `recording`: with an empty isRecording hook both are false, so
// neither macro.record nor macro.stop is offered.
bool notRecording(const Ctx &c) { return c.services.macros.isRecording && !recording(c); }
// False for an empty macro and during a recording, which keeps a replay out of the recording in
// progress. Three recorded steps give true once recording has stopped; the same three steps while
// it still runs give false.
bool macroReady(const Ctx &c)
{
    const auto &m = c.services.macros;
    return m.stepCount && m.stepCount() > 0 && !recording(c);
}
bool macroReadyWithEditor(const Ctx &c) { return macroReady(c) && editor(c); }
// Covers the hooks that startRecording and stopRecording call without testing, plus isRecording,
// which their rules read. If either action starts to use another hook, it has to be added here.
bool recorderPresent(const Ctx &c)
{
    const auto &m = c.services.macros;
    return m.isRecording && m.setRecording && m.clearCurrent && m.stepCount;
}

// ---- Hooks the table's own actions call.
bool findBarPresent(const Ctx &c)
{
    const auto &f = c.services.find;
    return c.window.makeFindBar && f.clearSearchScope && f.setQuery;
}
// The conversion to bool is spelled out because std::function's is explicit and a return statement
// does not apply it. In the && chains of the other tests it happens by itself.
bool findPresent(const Ctx &c) { return bool(c.services.find.find); }
bool findQueryPresent(const Ctx &c)
{
    const auto &f = c.services.find;
    return f.setQuery && f.setUseRegex && f.liveUpdate;
}
bool markAllPresent(const Ctx &c) { return bool(c.services.find.markAll); }
bool clearMarksPresent(const Ctx &c) { return bool(c.services.find.clearHighlights); }
bool searchPresent(const Ctx &c) { return bool(c.services.findInFiles.run); }
// For find.selectionInFiles and, through definitionPresent, find.definition. `run` searches with
// the current query and options, so the option setters are required as well as the query.
bool selectionSearchPresent(const Ctx &c)
{
    const auto &s = c.services.findInFiles;
    return s.setQuery && s.setUseRegex && s.setCaseSensitive && s.setWholeWord && s.run;
}
bool goToLinePresent(const Ctx &c) { return bool(c.window.makeGoToLine); }
bool palettePresent(const Ctx &c) { return bool(c.window.makeCommandPalette); }
bool terminalsPresent(const Ctx &c) { return WindowActions::canToggleTerminal(c.window); }
bool newTerminalPresent(const Ctx &c) { return bool(c.window.newLocalTerminal); }
// togglePreview calls renderPreviewNow with no test of its own and counts on this one.
bool previewPresent(const Ctx &c) { return bool(c.window.renderPreviewNow); }
bool clonePresent(const Ctx &c) { return bool(c.window.showClone); }
bool siteManagerPresent(const Ctx &c) { return bool(c.window.showSiteManager); }
bool settingsPresent(const Ctx &c) { return bool(c.window.showSettings); }

// Makes the same lookup as withCodeView, so a command enabled by this test finds its view when it
// runs, unless the view went away in between.
bool codeViewPresent(const Ctx &c) { return Actions::activeCodeView(c.workspace) != nullptr; }
// Gives null in two cases: no active editor, since dynamic_cast of a null pointer is null, and an
// active editor of some other PaneEditor class. The second case disables the rows that name
// editorViewPresent even though `editor` still holds.
EditorView *activeEditorView(const Ctx &c) { return dynamic_cast<EditorView *>(c.workspace.activeEditor()); }
bool editorViewPresent(const Ctx &c) { return activeEditorView(c) != nullptr; }
bool definitionPresent(const Ctx &c) { return codeViewPresent(c) && selectionSearchPresent(c); }

// ---- Actions with more than one step.
template <class F>
void withCodeView(Ctx &c, F &&f)
{
    // Looks the view up again at run time and does nothing without one, so callers can pass a
    // lambda that takes a plain reference. f runs before this returns, which lets it capture
    // locals by reference.
    if (CodeTextView *view = Actions::activeCodeView(c.workspace))
        f(*view);
}

// The counterpart of withCodeView for work on the whole EditorView, such as bookmarks and folds: f
// is skipped when activeEditorView gives null.
template <class F>
void withEditorView(Ctx &c, F &&f)
{
    if (EditorView *view = activeEditorView(c))
        f(*view);
}

// Beeps both when there is no code view and when the view reports that nothing was expanded, so
// the user gets an answer either way. withCodeView would stay silent in the first case.
void expandEmmet(Ctx &c)
{
    CodeTextView *view = Actions::activeCodeView(c.workspace);
    if (!view || !view->expandEmmet())
        Beep::play();
}

void selectBracket(Ctx &c)
{
    withCodeView(c, [](CodeTextView &v) {
        const auto pair = v.bracketPairAtCaret();
        if (!pair) {
            Beep::play();
            return;
        }
        const auto [a, b] = *pair;
        // The two positions may come in either order: the start is the smaller one and the length
        // counts both brackets. For a pair at 12 and 5 this gives start 5 and length 8, which
        // covers positions 5 to 12; without the + 1 the closing bracket would be left out.
        v.setSelectedRange(TextRange(std::min(a, b), std::abs(a - b) + 1));
    });
}
// Runs f on the active document and does nothing when there is none. The local handle d is held
// until f returns.
template <class F>
void withDocument(Ctx &c, F &&f)
{
    if (auto d = c.workspace.activeDocument())
        f(*d);
}

// A second request for the panel already shown closes it, and a request for another one switches
// to it: with output open, asking for transfers shows transfers, and asking again leaves no bottom
// panel.
void togglePanel(Workspace &ws, BottomPanel panel)
{
    // The panel is wrapped in std::optional because nullopt and a bare enum value have no common
    // type for ?:.
    ws.setBottomPanel(ws.bottomPanel() == panel ? std::nullopt : std::optional(panel));
}

// Opens the palette and does not toggle it, so using it again while it is open just changes the
// mode. The mode is set first, so the palette comes up in the right one.
void openPalette(Ctx &c, PaletteMode mode)
{
    c.workspace.setPaletteMode(mode);
    c.workspace.setShowCommandPalette(true);
}

// Turning the preview on renders once right away, and turning it off renders nothing. The flag is
// read back after the flip, so the test sees the new state.
void togglePreview(Ctx &c)
{
    c.workspace.setShowPreview(!c.workspace.showPreview());
    if (c.workspace.showPreview())
        c.window.renderPreviewNow();
}

// Shows the search sidebar and asks for the caret in its field. Running it again keeps the sidebar
// open, since it sets the mode and does not toggle it.
void showSearchSidebar(Ctx &c)
{
    // holdKeys is optional here: it is not part of searchPresent, so it is tested on the spot.
    if (c.window.holdKeys)
        c.window.holdKeys();
    // The mode comes first, so the search sidebar is the current one when observers receive the
    // focus request.
    c.workspace.setSidebarMode(SidebarMode::search);
    NotificationCenter::shared().post(Notifications::focusSearchField);
}

// Shows the Git sidebar with the caret in its message box.
void showCommitMessage(Ctx &c)
{
    if (c.window.holdKeys)
        c.window.holdKeys();
    c.workspace.setSidebarMode(SidebarMode::git);
    NotificationCenter::shared().post(Notifications::focusCommitMessage);
}

// Opens the active document in the other pane as well. The same document handle is passed on, so
// both panes work on one document and not on a copy of its text.
void cloneIntoOtherPane(Ctx &c)
{
    const auto d = c.workspace.activeDocument();
    if (!d)
        return;
    if (Pane *other = c.workspace.otherPane(true))
        c.workspace.add(d, other, true);
}

// Its rule is `always`, so the function must cope with having nowhere to go: no other pane, a pane
// with no active tab, or an id for which the workspace has no document. Each of these leaves the
// focus where it is.
void focusOtherPane(Ctx &c)
{
    Pane *other = c.workspace.otherPane(false);
    if (!other || !other->activeID())
        return;
    if (const auto d = c.workspace.document(*other->activeID()))
        c.workspace.activate(d, other);
}

// Clears the folds on the document itself and not through EditorView, so it works with an editor
// of another class and its row names no `needs`.
void unfoldAll(Ctx &c)
{
    PaneEditor *e = c.workspace.activeEditor();
    if (!e)
        return;
    EditorDocument *d = e->document();
    d->setFolded({});
    // Posted with the document as its subject once the folds are already empty, so a listener that
    // reads them finds the new state.
    NotificationCenter::shared().post(Notifications::editorFoldsChanged, d);
}

void detectIndentation(Ctx &c)
{
    withDocument(c, [](EditorDocument &d) {
        d.detectIndentation(d.text());
        // Comes second so that the refresh works with the indentation just detected.
        d.refreshBaseAttributes();
    });
}

// Declared early because the rows take their addresses; the bodies stand at the end in a second
// unnamed namespace block, which is the same namespace within one source file.
void startRecording(Ctx &c);
void stopRecording(Ctx &c);

// Whether a rule reads the active document or its editor.
bool actsOnDocument(Rule rule)
{
    // Rules are recognised by address, so a new rule that reads the active document has to be
    // added to this list, or its commands act at once on the tab shown before. A lambda written
    // straight in a row cannot be matched here.
    for (const Rule r : {document, editor, localFile, jsonDocument, savedOrigin, remoteDocument, repositoryAndLocalFile,
                         macroReadyWithEditor})
        if (rule == r)
            return true;
    // Rules such as `always`, `repository` and `twoPanes` end here, and their commands run at once
    // even while a file is opening. file.saveAll is one of them.
    return false;
}

// A command on the document given while a file asked for is still read on a worker (Ctrl+W
// right after opening a large file) waits for it as keys typed meanwhile do: it is taken at
// once, and runs, if its rule holds then, once the opens asked before it have landed and the
// new document's editor is made (a turn later). Else it would act on the tab shown before, or
// on none, and the document would open afterwards all the same.
void waitForOpens(Ctx &c, AppCommand &cmd)
{
    // Copies of the closures built so far. They must be taken before cmd.enabled and cmd.run are
    // replaced below, and the new closures capture the copies and not cmd, which is moved into the
    // table later.
    std::function<bool()> enabled = cmd.enabled;
    std::function<void()> run = cmd.run;
    Workspace *workspace = &c.workspace;
    // While something is opening the command counts as enabled even with no document yet; the real
    // rule is put off until the run.
    cmd.enabled = [workspace, enabled] { return workspace->isOpening() || enabled(); };
    cmd.run = [workspace, enabled, run] {
        if (!workspace->isOpening()) {
            run();
            return;
        }
        // With two files still opening when Ctrl+W is pressed, the close waits for both; a third
        // asked for later does not delay it.
        workspace->afterOpensSoFar([workspace, enabled, run] {
            // The queued connection gives the extra turn of the event loop. The workspace is the
            // context object, so Qt drops the call if the workspace is destroyed before it is
            // delivered.
            QMetaObject::invokeMethod(workspace, [enabled, run] {
                // This is the original rule, without the isOpening() shortcut. If an open failed
                // and left no document, nothing happens.
                if (enabled())
                    run();
            }, Qt::QueuedConnection);
        });
    };
}

} // namespace

// Makes one AppCommand per row, in row order. The closures keep a pointer to `context`, so it must
// stay at the same address for as long as the commands are used. The registry in it is not touched
// here; startRecording reads it when it runs, so it may be filled in after this returns.
std::vector<AppCommand> buildCommandTable(CommandContext &context)
{
    // A local array: its strings, keys and function pointers are copied into the commands, so
    // nothing refers to it after the return. The rule column decides more than enabling, as a
    // document rule also makes the command wait for opening files. A row that stops after the rule
    // has no action and depends on a hook registered under its id.
    const Row rows[] = {
        // Archivo
        {"file.new", QT_TRANSLATE_NOOP("ZudeZAR", "Nuevo"), C::Archivo, "n", Cmd, always, [](Ctx &c) { c.workspace.newDocument(); }},
        {"file.open", QT_TRANSLATE_NOOP("ZudeZAR", "Abrir…"), C::Archivo, "o", Cmd, always, [](Ctx &c) { c.workspace.openPanel(); }},
        {"file.openFolder", QT_TRANSLATE_NOOP("ZudeZAR", "Abrir carpeta…"), C::Archivo, "o", Opt|Cmd, always, [](Ctx &c) { c.workspace.openFolderPanel(); }},
        {"file.reopenClosed", QT_TRANSLATE_NOOP("ZudeZAR", "Reabrir pestaña cerrada"), C::Archivo, "t", Sh|Cmd, always, [](Ctx &c) { c.workspace.reopenClosed(); }},
        {"file.save", QT_TRANSLATE_NOOP("ZudeZAR", "Guardar"), C::Archivo, "s", Cmd, document, [](Ctx &c) { withDocument(c, [&](EditorDocument &d) { c.workspace.saveInBackground(d); }); }},
        {"file.saveAs", QT_TRANSLATE_NOOP("ZudeZAR", "Guardar como…"), C::Archivo, "s", Sh|Cmd, document, [](Ctx &c) { withDocument(c, [&](EditorDocument &d) { c.workspace.saveAs(d, true); }); }},
        {"file.saveAll", QT_TRANSLATE_NOOP("ZudeZAR", "Guardar todo"), C::Archivo, "s", Opt|Cmd, always, [](Ctx &c) { c.workspace.saveAll(); }},
        {"file.saveCopy", QT_TRANSLATE_NOOP("ZudeZAR", "Guardar una copia…"), C::Archivo, {}, Cmd, document, [](Ctx &c) { withDocument(c, [&](EditorDocument &d) { c.workspace.saveCopy(d); }); }},
        {"file.revert", QT_TRANSLATE_NOOP("ZudeZAR", "Volver a la versión guardada"), C::Archivo, {}, Cmd, document, [](Ctx &c) { withDocument(c, [&](EditorDocument &d) { c.workspace.revert(d); }); }},
        {"file.rename", QT_TRANSLATE_NOOP("ZudeZAR", "Renombrar archivo…"), C::Archivo, {}, Cmd, localFile, [](Ctx &c) { withDocument(c, [&](EditorDocument &d) { c.workspace.renameFile(d); }); }},
        {"file.close", QT_TRANSLATE_NOOP("ZudeZAR", "Cerrar pestaña"), C::Archivo, "w", Cmd, document, [](Ctx &c) { if (auto d = c.workspace.activeDocument()) c.workspace.close(d, nullptr, false); }},
        {"file.closeOthers", QT_TRANSLATE_NOOP("ZudeZAR", "Cerrar las demás pestañas"), C::Archivo, {}, Cmd, document, [](Ctx &c) { if (auto d = c.workspace.activeDocument()) c.workspace.closeOthers(d, c.workspace.activePane()); }},
        {"file.closeAll", QT_TRANSLATE_NOOP("ZudeZAR", "Cerrar todas las pestañas"), C::Archivo, "w", Opt|Cmd, always, [](Ctx &c) { c.workspace.closeAll(nullptr); }},
        {"file.reveal", QT_TRANSLATE_NOOP("ZudeZAR", "Mostrar en el gestor de archivos"), C::Archivo, "r", Opt|Cmd, localFile, [](Ctx &c) { withDocument(c, [&](EditorDocument &d) { c.workspace.revealInFinder(d); }); }},
        {"file.copyPath", QT_TRANSLATE_NOOP("ZudeZAR", "Copiar ruta"), C::Archivo, "c", Opt|Sh|Cmd, document, [](Ctx &c) { withDocument(c, [&](EditorDocument &d) { c.workspace.copyPath(d); }); }},
        {"file.print", QT_TRANSLATE_NOOP("ZudeZAR", "Imprimir…"), C::Archivo, {}, Cmd, document, [](Ctx &c) { withDocument(c, [&](EditorDocument &d) { c.workspace.printDocument(d); }); }},
        // Edición
        {"edit.duplicate", QT_TRANSLATE_NOOP("ZudeZAR", "Duplicar línea o selección"), C::Edicion, "d", Sh|Cmd, editor, [](Ctx &c) { withCodeView(c, [](CodeTextView &v) { v.duplicateSelectionOrLine(); }); }, nullptr, codeViewPresent},
        {"edit.deleteLine", QT_TRANSLATE_NOOP("ZudeZAR", "Eliminar línea"), C::Edicion, "k", Sh|Cmd, editor, [](Ctx &c) { withCodeView(c, [](CodeTextView &v) { v.deleteLines(); }); }, nullptr, codeViewPresent},
        {"edit.moveUp", QT_TRANSLATE_NOOP("ZudeZAR", "Mover líneas arriba"), C::Edicion, Key::up, Opt, editor, [](Ctx &c) { withCodeView(c, [](CodeTextView &v) { v.moveLines(true); }); }, nullptr, codeViewPresent},
        {"edit.moveDown", QT_TRANSLATE_NOOP("ZudeZAR", "Mover líneas abajo"), C::Edicion, Key::down, Opt, editor, [](Ctx &c) { withCodeView(c, [](CodeTextView &v) { v.moveLines(false); }); }, nullptr, codeViewPresent},
        {"edit.join", QT_TRANSLATE_NOOP("ZudeZAR", "Unir líneas"), C::Edicion, "j", Ctl, editor, [](Ctx &c) { withCodeView(c, [](CodeTextView &v) { v.joinLines(); }); }, nullptr, codeViewPresent},
        {"edit.comment", QT_TRANSLATE_NOOP("ZudeZAR", "Comentar / descomentar"), C::Edicion, "/", Cmd, editor, [](Ctx &c) { withCodeView(c, [](CodeTextView &v) { v.toggleComment(); }); }, nullptr, codeViewPresent},
        {"edit.indent", QT_TRANSLATE_NOOP("ZudeZAR", "Aumentar sangría"), C::Edicion, "]", Cmd, editor, [](Ctx &c) { withCodeView(c, [](CodeTextView &v) { v.shiftLines(true); }); }, nullptr, codeViewPresent},
        {"edit.outdent", QT_TRANSLATE_NOOP("ZudeZAR", "Reducir sangría"), C::Edicion, "[", Cmd, editor, [](Ctx &c) { withCodeView(c, [](CodeTextView &v) { v.shiftLines(false); }); }, nullptr, codeViewPresent},
        {"edit.upper", QT_TRANSLATE_NOOP("ZudeZAR", "MAYÚSCULAS"), C::Edicion, "u", Sh|Cmd, editor, [](Ctx &c) { withCodeView(c, [](CodeTextView &v) { v.transformSelectionFromPieces(false, false, L("Mayúsculas"), TextTransforms::Pieces::upper, L("Convirtiendo…")); }); }, nullptr, codeViewPresent},
        {"edit.lower", QT_TRANSLATE_NOOP("ZudeZAR", "minúsculas"), C::Edicion, "u", Cmd, editor, [](Ctx &c) { withCodeView(c, [](CodeTextView &v) { v.transformSelectionFromPieces(false, false, L("Minúsculas"), TextTransforms::Pieces::lower, L("Convirtiendo…")); }); }, nullptr, codeViewPresent},
        {"edit.complete", QT_TRANSLATE_NOOP("ZudeZAR", "Autocompletar"), C::Edicion, Key::escape, Opt, editor, [](Ctx &c) { withCodeView(c, [](CodeTextView &v) { v.completion().show(true); }); }, nullptr, codeViewPresent},
        {"edit.emmet", QT_TRANSLATE_NOOP("ZudeZAR", "Expandir abreviatura (Emmet)"), C::Edicion, {}, Cmd, editor, expandEmmet, nullptr, codeViewPresent},
        // Selección
        {"edit.selectLine", QT_TRANSLATE_NOOP("ZudeZAR", "Seleccionar línea"), C::Seleccion, "l", Ctl|Cmd, editor, [](Ctx &c) { withCodeView(c, [](CodeTextView &v) { v.setSelectedRange(v.selectedLinesRange()); }); }, nullptr, codeViewPresent},
        {"edit.nextOccurrence", QT_TRANSLATE_NOOP("ZudeZAR", "Añadir siguiente aparición"), C::Seleccion, "d", Cmd, editor, [](Ctx &c) { withCodeView(c, [](CodeTextView &v) { v.selectNextOccurrence(); }); }, nullptr, codeViewPresent},
        {"edit.allOccurrences", QT_TRANSLATE_NOOP("ZudeZAR", "Seleccionar todas las apariciones"), C::Seleccion, "l", Sh|Cmd, editor, [](Ctx &c) { withCodeView(c, [](CodeTextView &v) { v.selectAllOccurrences(); }); }, nullptr, codeViewPresent},
        {"edit.splitLines", QT_TRANSLATE_NOOP("ZudeZAR", "Un cursor por línea seleccionada"), C::Seleccion, "i", Opt|Sh, editor, [](Ctx &c) {
             withCodeView(c, [&c](CodeTextView &v) {
                 // A false result is reported to the user as a selection with more lines than the
                 // limit. QLocale writes the number with the default locale's separators: a limit
                 // of 10000 would read 10,000 in English.
                 if (!v.splitSelectionIntoLines())
                     c.workspace.showToast(L("Un cursor por línea admite hasta %1 líneas.").arg(QLocale().toString(CodeTextView::maxCaretsPerLine)));
             });
         }, nullptr, codeViewPresent},
        {"edit.cursorAbove", QT_TRANSLATE_NOOP("ZudeZAR", "Añadir cursor arriba"), C::Seleccion, Key::up, Opt|Cmd, editor, [](Ctx &c) { withCodeView(c, [](CodeTextView &v) { v.addCursor(false); }); }, nullptr, codeViewPresent},
        {"edit.cursorBelow", QT_TRANSLATE_NOOP("ZudeZAR", "Añadir cursor abajo"), C::Seleccion, Key::down, Opt|Cmd, editor, [](Ctx &c) { withCodeView(c, [](CodeTextView &v) { v.addCursor(true); }); }, nullptr, codeViewPresent},
        {"edit.matchBracket", QT_TRANSLATE_NOOP("ZudeZAR", "Ir a la llave correspondiente"), C::Seleccion, "\\", Sh|Cmd, editor, [](Ctx &c) { withCodeView(c, [](CodeTextView &v) { v.goToMatchingBracket(); }); }, nullptr, codeViewPresent},
        {"edit.selectBracket", QT_TRANSLATE_NOOP("ZudeZAR", "Seleccionar hasta la llave"), C::Seleccion, "\\", Opt|Sh|Cmd, editor, selectBracket, nullptr, codeViewPresent},
        // Buscar
        {"find.find", QT_TRANSLATE_NOOP("ZudeZAR", "Buscar…"), C::Buscar, "f", Cmd, editor, [](Ctx &c) { Actions::showFind(c, false); }, nullptr, findBarPresent},
        {"find.replace", QT_TRANSLATE_NOOP("ZudeZAR", "Reemplazar…"), C::Buscar, "f", Opt|Cmd, editor, [](Ctx &c) { Actions::showFind(c, true); }, nullptr, findBarPresent},
        {"find.next", QT_TRANSLATE_NOOP("ZudeZAR", "Buscar siguiente"), C::Buscar, "g", Cmd, editor, [](Ctx &c) { if (c.workspace.activeEditor()) c.services.find.find(true, false); }, nullptr, findPresent},
        {"find.prev", QT_TRANSLATE_NOOP("ZudeZAR", "Buscar anterior"), C::Buscar, "g", Sh|Cmd, editor, [](Ctx &c) { if (c.workspace.activeEditor()) c.services.find.find(false, false); }, nullptr, findPresent},
        {"find.useSelection", QT_TRANSLATE_NOOP("ZudeZAR", "Usar la selección para buscar"), C::Buscar, "e", Cmd, editor, Actions::useSelectionForFind, nullptr, findQueryPresent},
        {"find.markAll", QT_TRANSLATE_NOOP("ZudeZAR", "Marcar todas las coincidencias"), C::Buscar, {}, Cmd, editor, [](Ctx &c) { if (c.workspace.activeEditor()) c.services.find.markAll(); }, nullptr, markAllPresent},
        {"find.clearMarks", QT_TRANSLATE_NOOP("ZudeZAR", "Borrar marcas"), C::Buscar, {}, Cmd, editor, [](Ctx &c) { if (c.workspace.activeEditor()) c.services.find.clearHighlights(); }, nullptr, clearMarksPresent},
        {"find.inFiles", QT_TRANSLATE_NOOP("ZudeZAR", "Buscar en archivos…"), C::Buscar, "f", Sh|Cmd, always, showSearchSidebar, nullptr, searchPresent},
        {"find.selectionInFiles", QT_TRANSLATE_NOOP("ZudeZAR", "Buscar la selección en archivos"), C::Buscar, {}, Cmd, always, Actions::findSelectionInFiles, nullptr, selectionSearchPresent},
        {"find.goToLine", QT_TRANSLATE_NOOP("ZudeZAR", "Ir a la línea…"), C::Buscar, "l", Cmd, editor, [](Ctx &c) { c.workspace.setShowGoToLine(!c.workspace.showGoToLine()); }, nullptr, goToLinePresent},
        {"find.goToFile", QT_TRANSLATE_NOOP("ZudeZAR", "Ir a un archivo…"), C::Buscar, "p", Cmd, always, [](Ctx &c) { openPalette(c, PaletteMode::files); }, nullptr, palettePresent},
        {"find.goToSymbol", QT_TRANSLATE_NOOP("ZudeZAR", "Ir a un símbolo…"), C::Buscar, "o", Sh|Cmd, document, [](Ctx &c) { openPalette(c, PaletteMode::symbols); }, nullptr, palettePresent},
        {"find.definition", QT_TRANSLATE_NOOP("ZudeZAR", "Ir a la definición"), C::Buscar, Key::f12, None, editor, Actions::goToDefinition, nullptr, definitionPresent},
        {"find.palette", QT_TRANSLATE_NOOP("ZudeZAR", "Paleta de comandos…"), C::Buscar, "p", Sh|Cmd, always, [](Ctx &c) { openPalette(c, PaletteMode::commands); }, nullptr, palettePresent},
        // Marcadores
        {"bookmark.toggle", QT_TRANSLATE_NOOP("ZudeZAR", "Poner / quitar marcador"), C::Marcadores, Key::f2, Cmd, editor, [](Ctx &c) { withEditorView(c, [](EditorView &v) { v.toggleBookmark(); }); }, nullptr, editorViewPresent},
        {"bookmark.next", QT_TRANSLATE_NOOP("ZudeZAR", "Marcador siguiente"), C::Marcadores, Key::f2, None, editor, [](Ctx &c) { withEditorView(c, [](EditorView &v) { v.nextBookmark(true); }); }, nullptr, editorViewPresent},
        {"bookmark.prev", QT_TRANSLATE_NOOP("ZudeZAR", "Marcador anterior"), C::Marcadores, Key::f2, Sh, editor, [](Ctx &c) { withEditorView(c, [](EditorView &v) { v.nextBookmark(false); }); }, nullptr, editorViewPresent},
        {"bookmark.clear", QT_TRANSLATE_NOOP("ZudeZAR", "Quitar todos los marcadores"), C::Marcadores, {}, Cmd, document, [](Ctx &c) { withDocument(c, [](EditorDocument &d) { d.setBookmarks({}); }); }},
        // Ver
        {"view.sidebar", QT_TRANSLATE_NOOP("ZudeZAR", "Mostrar u ocultar la barra lateral"), C::Ver, "b", Cmd, always, [](Ctx &c) { c.workspace.setSidebarMode(c.workspace.sidebarMode() ? std::nullopt : std::optional(SidebarMode::explorer)); }, [](const Ctx &c) { return c.workspace.sidebarMode().has_value(); }},
        {"view.explorer", QT_TRANSLATE_NOOP("ZudeZAR", "Explorador"), C::Ver, "e", Sh|Cmd, always, [](Ctx &c) { c.workspace.setSidebarMode(SidebarMode::explorer); }},
        {"view.remote", QT_TRANSLATE_NOOP("ZudeZAR", "Servidores"), C::Ver, "r", Sh|Cmd, always, [](Ctx &c) { c.workspace.setSidebarMode(SidebarMode::remote); }},
        {"view.git", QT_TRANSLATE_NOOP("ZudeZAR", "Control de código (Git)"), C::Ver, "g", Ctl|Sh, always, [](Ctx &c) { WindowActions::toggleSidebar(c.workspace, c.window, SidebarMode::git, Notifications::focusCommitMessage); }},
        {"view.symbols", QT_TRANSLATE_NOOP("ZudeZAR", "Lista de funciones"), C::Ver, "y", Sh|Cmd, always, [](Ctx &c) { c.workspace.setSidebarMode(SidebarMode::symbols); }},
        {"view.terminal", QT_TRANSLATE_NOOP("ZudeZAR", "Terminal"), C::Ver, "`", Ctl, always, [](Ctx &c) { WindowActions::toggleTerminal(c.workspace, c.window); }, [](const Ctx &c) { return c.workspace.bottomPanel() == BottomPanel::terminal; }, terminalsPresent},
        {"view.newTerminal", QT_TRANSLATE_NOOP("ZudeZAR", "Nueva terminal"), C::Ver, "`", Ctl|Sh, always, [](Ctx &c) { if (c.window.holdKeys) c.window.holdKeys(); c.window.newLocalTerminal(); }, nullptr, newTerminalPresent},
        {"view.output", QT_TRANSLATE_NOOP("ZudeZAR", "Salida"), C::Ver, {}, Cmd, always, [](Ctx &c) { togglePanel(c.workspace, BottomPanel::output); }, [](const Ctx &c) { return c.workspace.bottomPanel() == BottomPanel::output; }},
        {"view.transfers", QT_TRANSLATE_NOOP("ZudeZAR", "Transferencias"), C::Ver, {}, Cmd, always, [](Ctx &c) { togglePanel(c.workspace, BottomPanel::transfers); }, [](const Ctx &c) { return c.workspace.bottomPanel() == BottomPanel::transfers; }},
        {"view.preview", QT_TRANSLATE_NOOP("ZudeZAR", "Vista previa (HTML / Markdown / PHP)"), C::Ver, "v", Sh|Cmd, always, togglePreview, [](const Ctx &c) { return c.workspace.showPreview(); }, previewPresent},
        {"view.split", QT_TRANSLATE_NOOP("ZudeZAR", "Dividir el editor"), C::Ver, "\\", Cmd, always, [](Ctx &c) { c.workspace.toggleSplit(); }, [](const Ctx &c) { return c.workspace.panes().size() > 1; }},
        {"view.splitOrientation", QT_TRANSLATE_NOOP("ZudeZAR", "Dividir en horizontal"), C::Ver, {}, Cmd, always, [](Ctx &c) { c.workspace.setSplitVertical(!c.workspace.splitVertical()); }, [](const Ctx &c) { return c.workspace.splitVertical(); }},
        {"view.moveOther", QT_TRANSLATE_NOOP("ZudeZAR", "Mover a la otra vista"), C::Ver, {}, Cmd, document, [](Ctx &c) { c.workspace.moveToOtherPane(); }},
        {"view.cloneOther", QT_TRANSLATE_NOOP("ZudeZAR", "Clonar en la otra vista"), C::Ver, {}, Cmd, document, cloneIntoOtherPane},
        {"view.focusOther", QT_TRANSLATE_NOOP("ZudeZAR", "Ir a la otra vista"), C::Ver, {}, Cmd, always, focusOtherPane},
        {"view.nextTab", QT_TRANSLATE_NOOP("ZudeZAR", "Pestaña siguiente"), C::Ver, "}", Sh|Cmd, always, [](Ctx &c) { c.workspace.cycleTabs(true); }},
        {"view.prevTab", QT_TRANSLATE_NOOP("ZudeZAR", "Pestaña anterior"), C::Ver, "{", Sh|Cmd, always, [](Ctx &c) { c.workspace.cycleTabs(false); }},
        {"view.wrap", QT_TRANSLATE_NOOP("ZudeZAR", "Ajuste de línea"), C::Ver, "z", Opt, always, [](Ctx &c) { c.preferences.set_wordWrap(!c.preferences.wordWrap()); }, [](const Ctx &c) { return c.preferences.wordWrap(); }},
        {"view.invisibles", QT_TRANSLATE_NOOP("ZudeZAR", "Mostrar espacios y tabulaciones"), C::Ver, {}, Cmd, always, [](Ctx &c) { c.preferences.set_showInvisibles(!c.preferences.showInvisibles()); }, [](const Ctx &c) { return c.preferences.showInvisibles(); }},
        {"view.lineNumbers", QT_TRANSLATE_NOOP("ZudeZAR", "Números de línea"), C::Ver, {}, Cmd, always, [](Ctx &c) { c.preferences.set_showLineNumbers(!c.preferences.showLineNumbers()); }, [](const Ctx &c) { return c.preferences.showLineNumbers(); }},
        {"view.minimap", QT_TRANSLATE_NOOP("ZudeZAR", "Mapa del documento"), C::Ver, {}, Cmd, always, [](Ctx &c) { c.preferences.set_showMinimap(!c.preferences.showMinimap()); }, [](const Ctx &c) { return c.preferences.showMinimap(); }},
        {"view.guides", QT_TRANSLATE_NOOP("ZudeZAR", "Guías de sangría"), C::Ver, {}, Cmd, always, [](Ctx &c) { c.preferences.set_showIndentGuides(!c.preferences.showIndentGuides()); }, [](const Ctx &c) { return c.preferences.showIndentGuides(); }},
        {"view.currentLine", QT_TRANSLATE_NOOP("ZudeZAR", "Resaltar la línea actual"), C::Ver, {}, Cmd, always, [](Ctx &c) { c.preferences.set_highlightCurrentLine(!c.preferences.highlightCurrentLine()); }, [](const Ctx &c) { return c.preferences.highlightCurrentLine(); }},
        {"view.zoomIn", QT_TRANSLATE_NOOP("ZudeZAR", "Aumentar texto"), C::Ver, "+", Cmd, always, [](Ctx &c) { Actions::zoom(c.preferences, 1); }},
        {"view.zoomOut", QT_TRANSLATE_NOOP("ZudeZAR", "Reducir texto"), C::Ver, "-", Cmd, always, [](Ctx &c) { Actions::zoom(c.preferences, -1); }},
        {"view.zoomReset", QT_TRANSLATE_NOOP("ZudeZAR", "Tamaño de texto por omisión"), C::Ver, "0", Cmd, always, [](Ctx &c) { Actions::zoom(c.preferences, 0); }},
        // Plegado
        {"fold.current", QT_TRANSLATE_NOOP("ZudeZAR", "Plegar bloque"), C::Plegado, "[", Opt|Cmd, editor, [](Ctx &c) { withEditorView(c, [](EditorView &v) { v.foldCurrent(); }); }, nullptr, editorViewPresent},
        {"fold.unfoldCurrent", QT_TRANSLATE_NOOP("ZudeZAR", "Desplegar bloque"), C::Plegado, "]", Opt|Cmd, editor, [](Ctx &c) { withEditorView(c, [](EditorView &v) { v.unfoldCurrent(); }); }, nullptr, editorViewPresent},
        {"fold.all", QT_TRANSLATE_NOOP("ZudeZAR", "Plegar todo"), C::Plegado, "0", Opt|Cmd, editor, [](Ctx &c) { withEditorView(c, [](EditorView &v) { v.foldAll(); }); }, nullptr, editorViewPresent},
        {"fold.unfoldAll", QT_TRANSLATE_NOOP("ZudeZAR", "Desplegar todo"), C::Plegado, "0", Opt|Sh|Cmd, editor, unfoldAll},
        {"fold.level2", QT_TRANSLATE_NOOP("ZudeZAR", "Plegar nivel 2"), C::Plegado, "2", Opt|Cmd, editor, [](Ctx &c) { withEditorView(c, [](EditorView &v) { v.foldAll(2); }); }, nullptr, editorViewPresent},
        {"fold.level3", QT_TRANSLATE_NOOP("ZudeZAR", "Plegar nivel 3"), C::Plegado, "3", Opt|Cmd, editor, [](Ctx &c) { withEditorView(c, [](EditorView &v) { v.foldAll(3); }); }, nullptr, editorViewPresent},
        // Formato
        {"format.document", QT_TRANSLATE_NOOP("ZudeZAR", "Formatear documento"), C::Formato, "f", Opt|Sh, editor},
        {"format.selection", QT_TRANSLATE_NOOP("ZudeZAR", "Formatear selección"), C::Formato, {}, Cmd, editor},
        {"format.minify", QT_TRANSLATE_NOOP("ZudeZAR", "Compactar (minificar)"), C::Formato, {}, Cmd, editor},
        {"format.jsonSort", QT_TRANSLATE_NOOP("ZudeZAR", "JSON: ordenar claves"), C::Formato, {}, Cmd, jsonDocument},
        {"format.check", QT_TRANSLATE_NOOP("ZudeZAR", "Comprobar sintaxis"), C::Formato, "k", Opt|Cmd, document},
        {"format.tabsToSpaces", QT_TRANSLATE_NOOP("ZudeZAR", "Tabulaciones → espacios"), C::Formato, {}, Cmd, editor},
        {"format.spacesToTabs", QT_TRANSLATE_NOOP("ZudeZAR", "Espacios iniciales → tabulaciones"), C::Formato, {}, Cmd, editor},
        {"format.trimTrailing", QT_TRANSLATE_NOOP("ZudeZAR", "Quitar espacios al final de las líneas"), C::Formato, {}, Cmd, editor},
        {"format.detectIndent", QT_TRANSLATE_NOOP("ZudeZAR", "Detectar sangría"), C::Formato, {}, Cmd, document, detectIndentation},
        // Texto
        {"text.sortAsc", QT_TRANSLATE_NOOP("ZudeZAR", "Ordenar líneas (A→Z)"), C::Texto, {}, Cmd, editor},
        {"text.sortDesc", QT_TRANSLATE_NOOP("ZudeZAR", "Ordenar líneas (Z→A)"), C::Texto, {}, Cmd, editor},
        {"text.sortCI", QT_TRANSLATE_NOOP("ZudeZAR", "Ordenar sin distinguir mayúsculas"), C::Texto, {}, Cmd, editor},
        {"text.sortNum", QT_TRANSLATE_NOOP("ZudeZAR", "Ordenar numéricamente"), C::Texto, {}, Cmd, editor},
        {"text.sortLen", QT_TRANSLATE_NOOP("ZudeZAR", "Ordenar por longitud"), C::Texto, {}, Cmd, editor},
        {"text.reverse", QT_TRANSLATE_NOOP("ZudeZAR", "Invertir el orden de las líneas"), C::Texto, {}, Cmd, editor},
        {"text.shuffle", QT_TRANSLATE_NOOP("ZudeZAR", "Mezclar líneas"), C::Texto, {}, Cmd, editor},
        {"text.unique", QT_TRANSLATE_NOOP("ZudeZAR", "Quitar líneas duplicadas"), C::Texto, {}, Cmd, editor},
        {"text.uniqueConsecutive", QT_TRANSLATE_NOOP("ZudeZAR", "Quitar duplicadas consecutivas"), C::Texto, {}, Cmd, editor},
        {"text.removeEmpty", QT_TRANSLATE_NOOP("ZudeZAR", "Quitar líneas vacías"), C::Texto, {}, Cmd, editor},
        {"text.trimLeading", QT_TRANSLATE_NOOP("ZudeZAR", "Quitar espacios al inicio"), C::Texto, {}, Cmd, editor},
        {"text.trimBoth", QT_TRANSLATE_NOOP("ZudeZAR", "Quitar espacios a ambos lados"), C::Texto, {}, Cmd, editor},
        {"text.number", QT_TRANSLATE_NOOP("ZudeZAR", "Numerar líneas"), C::Texto, {}, Cmd, editor},
        {"text.title", QT_TRANSLATE_NOOP("ZudeZAR", "Tipo Título"), C::Texto, {}, Cmd, editor},
        {"text.sentence", QT_TRANSLATE_NOOP("ZudeZAR", "Tipo oración"), C::Texto, {}, Cmd, editor},
        {"text.invert", QT_TRANSLATE_NOOP("ZudeZAR", "iNVERTIR mAYÚSCULAS"), C::Texto, {}, Cmd, editor},
        {"text.camel", "camelCase", C::Texto, {}, Cmd, editor},
        {"text.pascal", QT_TRANSLATE_NOOP("ZudeZAR", "PascalCase"), C::Texto, {}, Cmd, editor},
        {"text.snake", "snake_case", C::Texto, {}, Cmd, editor},
        {"text.kebab", "kebab-case", C::Texto, {}, Cmd, editor},
        {"text.constant", "CONSTANTE_CASE", C::Texto, {}, Cmd, editor},
        {"text.slug", QT_TRANSLATE_NOOP("ZudeZAR", "Convertir en slug"), C::Texto, {}, Cmd, editor},
        {"text.stripDiacritics", QT_TRANSLATE_NOOP("ZudeZAR", "Quitar tildes"), C::Texto, {}, Cmd, editor},
        {"text.stripTags", QT_TRANSLATE_NOOP("ZudeZAR", "Quitar etiquetas HTML"), C::Texto, {}, Cmd, editor},
        // Codificar
        {"enc.b64e", QT_TRANSLATE_NOOP("ZudeZAR", "Base64: codificar"), C::Codificar, {}, Cmd, editor},
        {"enc.b64d", QT_TRANSLATE_NOOP("ZudeZAR", "Base64: decodificar"), C::Codificar, {}, Cmd, editor},
        {"enc.urle", QT_TRANSLATE_NOOP("ZudeZAR", "URL: codificar"), C::Codificar, {}, Cmd, editor},
        {"enc.urld", QT_TRANSLATE_NOOP("ZudeZAR", "URL: decodificar"), C::Codificar, {}, Cmd, editor},
        {"enc.htmle", QT_TRANSLATE_NOOP("ZudeZAR", "HTML: codificar entidades"), C::Codificar, {}, Cmd, editor},
        {"enc.htmld", QT_TRANSLATE_NOOP("ZudeZAR", "HTML: decodificar entidades"), C::Codificar, {}, Cmd, editor},
        {"enc.escape", QT_TRANSLATE_NOOP("ZudeZAR", "Escapar cadena (\\n, \\\")"), C::Codificar, {}, Cmd, editor},
        {"enc.unescape", QT_TRANSLATE_NOOP("ZudeZAR", "Quitar escapes de cadena"), C::Codificar, {}, Cmd, editor},
        {"enc.hexe", QT_TRANSLATE_NOOP("ZudeZAR", "Texto → hexadecimal"), C::Codificar, {}, Cmd, editor},
        {"enc.hexd", QT_TRANSLATE_NOOP("ZudeZAR", "Hexadecimal → texto"), C::Codificar, {}, Cmd, editor},
        {"enc.rot13", "ROT13", C::Codificar, {}, Cmd, editor},
        // Hash
        {"hash.md5", "MD5 (copiar)", C::Hash, {}, Cmd, editor},
        {"hash.sha1", QT_TRANSLATE_NOOP("ZudeZAR", "SHA-1 (copiar)"), C::Hash, {}, Cmd, editor},
        {"hash.sha256", QT_TRANSLATE_NOOP("ZudeZAR", "SHA-256 (copiar)"), C::Hash, {}, Cmd, editor},
        {"hash.sha512", QT_TRANSLATE_NOOP("ZudeZAR", "SHA-512 (copiar)"), C::Hash, {}, Cmd, editor},
        // Insertar
        {"insert.date", QT_TRANSLATE_NOOP("ZudeZAR", "Insertar fecha"), C::Insertar, {}, Cmd, editor},
        {"insert.datetime", QT_TRANSLATE_NOOP("ZudeZAR", "Insertar fecha y hora"), C::Insertar, {}, Cmd, editor},
        {"insert.timestamp", QT_TRANSLATE_NOOP("ZudeZAR", "Insertar marca Unix"), C::Insertar, {}, Cmd, editor},
        {"insert.uuid", QT_TRANSLATE_NOOP("ZudeZAR", "Insertar UUID"), C::Insertar, {}, Cmd, editor},
        {"insert.lorem", QT_TRANSLATE_NOOP("ZudeZAR", "Insertar Lorem ipsum"), C::Insertar, {}, Cmd, editor},
        // Herramientas
        {"tools.run", QT_TRANSLATE_NOOP("ZudeZAR", "Ejecutar archivo"), C::Herramientas, "r", Cmd, document},
        {"tools.browser", QT_TRANSLATE_NOOP("ZudeZAR", "Abrir en el navegador"), C::Herramientas, "b", Opt|Cmd, document},
        {"tools.phpServerStop", QT_TRANSLATE_NOOP("ZudeZAR", "Detener el servidor PHP"), C::Herramientas, {}, Cmd, phpServerRunning},
        {"tools.stats", QT_TRANSLATE_NOOP("ZudeZAR", "Resumen del documento…"), C::Herramientas, "i", Opt|Cmd, document},
        // Comparar
        {"compare.saved", QT_TRANSLATE_NOOP("ZudeZAR", "Comparar con la versión guardada"), C::Comparar, {}, Cmd, savedOrigin},
        {"compare.head", QT_TRANSLATE_NOOP("ZudeZAR", "Comparar con Git (HEAD)"), C::Comparar, {}, Cmd, localFile},
        {"compare.clipboard", QT_TRANSLATE_NOOP("ZudeZAR", "Comparar con el portapapeles"), C::Comparar, {}, Cmd, document},
        {"compare.other", QT_TRANSLATE_NOOP("ZudeZAR", "Comparar con la otra vista"), C::Comparar, {}, Cmd, twoPanes},
        // Macro
        {"macro.record", QT_TRANSLATE_NOOP("ZudeZAR", "Empezar a grabar"), C::Macro, "r", Ctl|Sh, notRecording, startRecording, nullptr, recorderPresent},
        {"macro.stop", QT_TRANSLATE_NOOP("ZudeZAR", "Detener la grabación"), C::Macro, "s", Ctl|Sh, recording, stopRecording, nullptr, recorderPresent},
        {"macro.play", QT_TRANSLATE_NOOP("ZudeZAR", "Reproducir"), C::Macro, "p", Ctl|Sh, macroReadyWithEditor, [](Ctx &c) { if (auto *e = c.workspace.activeEditor()) c.services.macros.play(*e, 1); }, nullptr, [](const Ctx &c) { return bool(c.services.macros.play); }},
        {"macro.times", QT_TRANSLATE_NOOP("ZudeZAR", "Reproducir varias veces…"), C::Macro, {}, Cmd, macroReady, Actions::macroTimes, nullptr, [](const Ctx &c) { return bool(c.services.macros.play); }},
        {"macro.toEnd", QT_TRANSLATE_NOOP("ZudeZAR", "Reproducir hasta el final del archivo"), C::Macro, {}, Cmd, macroReady, [](Ctx &c) { if (auto *e = c.workspace.activeEditor()) c.services.macros.playToEnd(*e); }, nullptr, [](const Ctx &c) { return bool(c.services.macros.playToEnd); }},
        {"macro.save", QT_TRANSLATE_NOOP("ZudeZAR", "Guardar la macro…"), C::Macro, {}, Cmd, macroReady, Actions::saveMacro, nullptr, [](const Ctx &c) { return bool(c.services.macros.saveCurrent); }},
        // Servidores
        {"remote.sites", QT_TRANSLATE_NOOP("ZudeZAR", "Gestor de servidores…"), C::Servidores, "k", Ctl|Cmd, always, [](Ctx &c) { c.window.showSiteManager(false, std::nullopt); }, nullptr, siteManagerPresent},
        {"remote.quick", QT_TRANSLATE_NOOP("ZudeZAR", "Conexión rápida…"), C::Servidores, "k", Ctl|Sh|Cmd, always},
        {"remote.uploadActive", QT_TRANSLATE_NOOP("ZudeZAR", "Subir el archivo actual al servidor"), C::Servidores, "u", Ctl|Cmd, localFile},
        {"remote.reload", QT_TRANSLATE_NOOP("ZudeZAR", "Volver a descargar del servidor"), C::Servidores, {}, Cmd, remoteDocument},
        {"remote.terminal", QT_TRANSLATE_NOOP("ZudeZAR", "Abrir terminal SSH"), C::Servidores, {}, Cmd, browsingSftpSite},
        {"remote.disconnect", QT_TRANSLATE_NOOP("ZudeZAR", "Desconectar todo"), C::Servidores, {}, Cmd, always},
        // Git
        {"git.commit", QT_TRANSLATE_NOOP("ZudeZAR", "Confirmar (commit)…"), C::Git, Key::returnKey, Opt|Cmd, repository, showCommitMessage},
        {"git.push", QT_TRANSLATE_NOOP("ZudeZAR", "Enviar (push)"), C::Git, {}, Cmd, repository},
        {"git.pull", QT_TRANSLATE_NOOP("ZudeZAR", "Traer (pull)"), C::Git, {}, Cmd, repository},
        {"git.fetch", QT_TRANSLATE_NOOP("ZudeZAR", "Actualizar (fetch)"), C::Git, {}, Cmd, repository},
        {"git.branch", QT_TRANSLATE_NOOP("ZudeZAR", "Nueva rama…"), C::Git, {}, Cmd, repository},
        {"git.switchBranch", QT_TRANSLATE_NOOP("ZudeZAR", "Cambiar de rama…"), C::Git, {}, Cmd, repository},
        {"git.stash", QT_TRANSLATE_NOOP("ZudeZAR", "Guardar cambios en stash"), C::Git, {}, Cmd, repository},
        {"git.stashPop", QT_TRANSLATE_NOOP("ZudeZAR", "Recuperar stash"), C::Git, {}, Cmd, repositoryWithStash},
        {"git.blame", QT_TRANSLATE_NOOP("ZudeZAR", "¿Quién cambió esta línea? (blame)"), C::Git, {}, Cmd, repositoryAndLocalFile},
        {"git.diffHead", QT_TRANSLATE_NOOP("ZudeZAR", "Comparar con HEAD"), C::Git, {}, Cmd, repositoryAndLocalFile},
        {"git.init", QT_TRANSLATE_NOOP("ZudeZAR", "Crear repositorio aquí"), C::Git, {}, Cmd, noRepositoryButProject},
        {"git.clone", QT_TRANSLATE_NOOP("ZudeZAR", "Clonar repositorio…"), C::Git, {}, Cmd, always, [](Ctx &c) { c.window.showClone(); }, nullptr, clonePresent},
        // GitHub
        {"github.open", QT_TRANSLATE_NOOP("ZudeZAR", "Abrir en GitHub"), C::GitHub, {}, Cmd, repository},
        {"github.pr", QT_TRANSLATE_NOOP("ZudeZAR", "Crear pull request…"), C::GitHub, {}, Cmd, repository},
        {"github.publish", QT_TRANSLATE_NOOP("ZudeZAR", "Publicar en GitHub…"), C::GitHub, {}, Cmd, project},
        {"github.gist", QT_TRANSLATE_NOOP("ZudeZAR", "Crear gist con la selección…"), C::GitHub, {}, Cmd, document},
        {"github.account", QT_TRANSLATE_NOOP("ZudeZAR", "Cuenta de GitHub…"), C::GitHub, {}, Cmd, always},
        // ZudeZAR
        {"app.settings", QT_TRANSLATE_NOOP("ZudeZAR", "Ajustes…"), C::ZudeZAR, ",", Cmd, always, [](Ctx &c) { c.window.showSettings(); }, nullptr, settingsPresent},
    };

    std::vector<AppCommand> table;
    table.reserve(std::size(rows));
    for (const Row &row : rows) {
        const QString id = QString::fromLatin1(row.id);
        const Category &category = categories[int(row.category)];
        // Matched by id and not by title. text.camel is in the list and keeps "camelCase" as
        // written; text.pascal is not, so its title goes through L().
        const bool rawTitle = std::find_if(std::begin(rawTitles), std::end(rawTitles),
                                           [&](const char *r) { return id == QLatin1String(r); }) != std::end(rawTitles);
        AppCommand cmd;
        cmd.id = id;
        // Translated once, here, so a later change of language does not reach commands already
        // built.
        cmd.title = rawTitle ? QString::fromUtf8(row.title) : L(row.title);
        // "text.kebab" keeps its category as written, like its title.
        cmd.category = category.localized && id != QLatin1String("text.kebab") ? L(category.name)
                                                                                : QString::fromUtf8(category.name);
        cmd.key = row.key;
        // Rows without a key end up with Cmd whatever they say: file.print stores Cmd with an
        // empty key, while edit.moveUp keeps its own Opt.
        cmd.mods = row.key.isEmpty() ? Cmd : row.mods;
        // The closures copy this pointer, so they share the caller's context and see its later
        // changes. The row's own fields are copied too, as the array is gone when they run.
        CommandContext *c = &context;
        const Rule rule = row.rule;
        if (row.run) {
            const Action run = row.run;
            const Rule needs = row.needs;
            // The hooks are tested first, so a missing one answers false without evaluating the
            // rule. A null `needs` means the action depends on no hook, or tests for it itself as
            // showCommitMessage does.
            cmd.enabled = [c, rule, needs] { return (!needs || needs(*c)) && rule(*c); };
            // Makes no check of its own, so callers must ask `enabled` first: an action such as
            // find.markAll calls its hook directly, and an empty std::function throws.
            cmd.run = [c, run] { run(*c); };
        } else {
            // Looked up when used, so a subsystem that starts later fills the row in.
            cmd.enabled = [c, rule, id] {
                // Uses find() and not operator[], which would add an empty entry to the map for an
                // id not yet registered. An entry may also exist with an empty function, hence the
                // second test.
                const auto it = c->services.actions.find(id);
                return it != c->services.actions.end() && it->second && rule(*c);
            };
            // Unlike an action from the table, this one looks again and does nothing if the hook
            // is missing, so a change in the map since `enabled` was asked cannot lead to calling
            // an empty function. The rule is not tested again here.
            cmd.run = [c, id] {
                const auto it = c->services.actions.find(id);
                if (it != c->services.actions.end() && it->second)
                    it->second();
            };
        }
        // Left unset for rows without a check mark, which tells a toggle such as view.wrap from a
        // plain command.
        if (const Rule checked = row.checked)
            cmd.checked = [c, checked] { return checked(*c); };
        // Has to come after enabled and run are set, as waitForOpens wraps what it finds in them.
        // The check mark is not wrapped.
        if (actsOnDocument(rule))
            waitForOpens(*c, cmd);
        table.push_back(std::move(cmd));
    }
    // The tab chords of Linux programs, beside the product's.
    const struct {
        // Must match a row's id; an id found in no row is passed over without notice in the loop
        // below.
        const char *id;
        QList<QKeySequence> keys;
    } linuxKeys[] = {
        {"view.nextTab", {QKeySequence(Qt::CTRL | Qt::Key_PageDown), QKeySequence(Qt::CTRL | Qt::Key_Tab)}},
        {"view.prevTab", {QKeySequence(Qt::CTRL | Qt::Key_PageUp), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab)}},
    };
    // Runs after the table is complete, since it looks commands up by id. Assignment replaces the
    // list, so two entries for the same id would leave the second one's keys. view.nextTab ends up
    // with Ctrl+PageDown and Ctrl+Tab in addition to its own key. Qt reports Shift+Tab as
    // Key_Backtab, which is why view.prevTab names that key and not Key_Tab.
    for (const auto &extra : linuxKeys)
        for (AppCommand &cmd : table)
            if (cmd.id == QLatin1String(extra.id))
                cmd.linuxKeys = extra.keys;
    return table;
}

namespace {

// Starts a fresh recording. Its row requires recorderPresent and notRecording, so once `enabled`
// has answered true the hooks called here are filled and no recording is running.
void startRecording(Ctx &c)
{
    auto &m = c.services.macros;
    // Cleared before recording is switched on, so steps of the previous recording do not end up in
    // front of the new ones. A recording that was not saved is lost here.
    m.clearCurrent();
    m.setRecording(true);
    // The toast names the key the menu binds to the command, so text and binding agree.
    const AppCommand *record = c.registry->find(QStringLiteral("macro.record"));
    // Empty if the registry has no such command; the message then shows nothing in place of %1.
    const QString label = record ? record->shortcutLabel() : QString();
    c.workspace.showToast(L("Grabando macro… (%1 otra vez no; usá «Detener»)").arg(label));
}

// Does not clear the steps, so macro.play and macro.save can become available if there is at least
// one.
void stopRecording(Ctx &c)
{
    auto &m = c.services.macros;
    // Switched off before the count is read, so the total in the message is final: five recorded
    // steps give "5 pasos".
    m.setRecording(false);
    c.workspace.showToast(L("Macro grabada: %1 pasos").arg(m.stepCount()));
}

} // namespace

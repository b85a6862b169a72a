#include "App/Actions.h"

#include "App/CommandRegistry.h"
#include "App/CommandServices.h"
#include "Settings/Preferences.h"
#include "Settings/SettingRanges.h"
#include "Platform/Localization.h"
#include "Platform/MainQueue.h"
#include "Platform/NotificationCenter.h"
#include "Workspace/Alerts.h"
#include "Editor/CodeTextView.h"
#include "Editor/DocumentJob.h"
#include "Editor/EditorActions.h"
#include "Editor/MacroRecorder.h"
#include "Platform/Beep.h"
#include "Text/TextStorage.h"
#include "Workspace/Workspace.h"

#include <QRegularExpression>

#include <cmath>

namespace {

// The text of the active editor's primary selection, when its length lies in [min, max].
std::optional<QString> primarySelection(Workspace &workspace, qint64 min, qint64 max)
{
    PaneEditor *editor = workspace.activeEditor();
    if (!editor)
        return std::nullopt;
    const TextRanges ranges = editor->selectedRanges();
    if (ranges.empty() || ranges.front().length < min || ranges.front().length > max)
        return std::nullopt;
    const TextStorage &storage = editor->document()->storage();
    return storage.text(ranges.front().clamped(storage.length()));
}

}

namespace Actions {

CodeTextView *codeViewOf(PaneEditor &editor)
{
    QWidget *widget = editor.widget();
    if (!widget)
        return nullptr;
    if (auto *view = qobject_cast<CodeTextView *>(widget))
        return view;
    return widget->findChild<CodeTextView *>();
}

CodeTextView *activeCodeView(const Workspace &workspace)
{
    PaneEditor *editor = workspace.activeEditor();
    return editor ? codeViewOf(*editor) : nullptr;
}

void installMacroRecorder(CommandServices &services, MacroRecorder &recorder)
{
    auto &m = services.macros;
    MacroRecorder *r = &recorder;
    m.isRecording = [r] { return r->isRecording(); };
    m.setRecording = [r](bool on) { r->setIsRecording(on); };
    m.clearCurrent = [r] { r->setCurrent({}); };
    m.stepCount = [r] { return int(r->current().size()); };
    m.play = [r](PaneEditor &editor, int times) {
        if (CodeTextView *view = codeViewOf(editor))
            r->play(std::nullopt, *view, times);
    };
    m.playToEnd = [r](PaneEditor &editor) {
        if (CodeTextView *view = codeViewOf(editor))
            r->playToEnd(std::nullopt, *view);
    };
    m.saved = [r] {
        std::vector<CommandServices::SavedMacro> list;
        for (const SavedMacro &macro : r->saved())
            list.push_back({macro.id, macro.name});
        return list;
    };
    m.saveCurrent = [r](const QString &name) {
        QList<SavedMacro> list = r->saved();
        list.append(SavedMacro{QUuid::createUuid(), name, r->current()});
        r->setSaved(list);
    };
    m.playSaved = [r](const QUuid &id, PaneEditor &editor) {
        for (const SavedMacro &macro : r->saved()) {
            if (macro.id != id)
                continue;
            if (CodeTextView *view = codeViewOf(editor))
                r->play(macro.steps, *view, 1);
            return;
        }
    };
    m.deleteLastSaved = [r] {
        QList<SavedMacro> list = r->saved();
        if (!list.isEmpty())
            list.removeLast();
        r->setSaved(list);
    };
}

void installCommandHooks(CommandRegistry &registry)
{
    installMacroRecorder(registry.context().services, MacroRecorder::shared());

    const auto runner = [&registry](const char *id) {
        return [&registry, id = QString::fromLatin1(id)] {
            const AppCommand *command = registry.find(id);
            if (command && command->isEnabled())
                command->run();
            else
                Beep::play();
        };
    };
    EditorActions &actions = EditorActions::shared();
    actions.goToDefinition = runner("find.definition");
    actions.findSelectionInFiles = runner("find.selectionInFiles");
}

void showFind(CommandContext &context, bool replace)
{
    auto &find = context.services.find;
    find.clearSearchScope();
    if (const auto text = primarySelection(context.workspace, 1, 299); text && !text->contains(QLatin1Char('\n')))
        find.setQuery(*text);
    context.workspace.setFindVisible(true);
    context.workspace.setReplaceVisible(replace);
    NotificationCenter::shared().post(Notifications::focusFindField);
}

namespace {

// The primary selection, or the word at the caret when it is empty.
TextRange selectionOrWord(const CodeTextView &view)
{
    const TextRange selection = view.selectedRange();
    return selection.isEmpty() ? view.wordRangeAt(selection.location) : selection;
}

void startSearch(CommandContext &context)
{
    context.workspace.setSidebarMode(SidebarMode::search);
    // The command returns before the search starts.
    MainQueue::async([run = context.services.findInFiles.run] {
        if (run)
            run();
    });
}

// Selects `range` and scrolls it into view.
void reveal(CodeTextView &view, TextRange range)
{
    range = range.clamped(view.textStorage()->length());
    view.setSelectedRange(range);
    view.scrollRangeToVisible(range);
}

bool declares(QStringView name, const QString &word, bool activeDocument)
{
    if (name == word)
        return true;
    if (!activeDocument || name.size() <= word.size())
        return false;
    const qsizetype dot = name.size() - word.size() - 1;
    return (name.endsWith(word) && name[dot] == u'.') || (name.startsWith(word) && name[word.size()] == u'(');
}

}

void findSelectionInFiles(CommandContext &context)
{
    auto &search = context.services.findInFiles;
    if (const CodeTextView *view = activeCodeView(context.workspace)) {
        const TextRange range = selectionOrWord(*view);
        if (range.length >= 1 && range.length < 300)
            search.setQuery(view->textStorage()->text(range));
    }
    search.setUseRegex(false);
    startSearch(context);
}

namespace {

// A long text's symbols not read yet are read on workers, as the symbol palette reads them:
// reading them here would hold the window for seconds. The command runs again once every list
// is in, unless the active document, its text or its selection changed meanwhile.
bool readSymbolsFirst(CommandContext &context, CodeTextView &view, const std::shared_ptr<EditorDocument> &active)
{
    std::vector<QPointer<EditorDocument>> waiting;
    for (const auto &doc : context.workspace.documents())
        if (!doc->currentSymbols() && doc->storage().length() >= DocumentJob::backgroundUnits)
            waiting.emplace_back(doc.get());
    if (waiting.empty())
        return false;
    auto *wait = new QObject(&view); // closing the view ends the wait
    const auto over = std::make_shared<bool>(false);
    const auto check = [wait, over, waiting, context, shown = QPointer<CodeTextView>(&view),
                        weak = std::weak_ptr<EditorDocument>(active), version = active->editVersion(),
                        ranges = view.selectedRanges()]() mutable {
        if (*over)
            return;
        const auto doc = weak.lock();
        const bool same = doc && shown && context.workspace.activeDocument() == doc && doc->editVersion() == version
                          && activeCodeView(context.workspace) == shown && shown->selectedRanges() == ranges;
        if (same) {
            for (const auto &other : waiting) {
                if (other && !other->currentSymbols()) {
                    other->readSymbols(); // edited since it was asked: its text as it is now
                    return;
                }
            }
        }
        *over = true;
        wait->deleteLater();
        if (same)
            goToDefinition(context);
    };
    for (const auto &doc : waiting) {
        QObject::connect(doc, &EditorDocument::symbolsRead, wait, check);
        doc->readSymbols();
    }
    return true;
}

}

void goToDefinition(CommandContext &context)
{
    Workspace &ws = context.workspace;
    CodeTextView *view = activeCodeView(ws);
    const auto active = ws.activeDocument();
    if (!view || !active)
        return;
    QString word = view->textStorage()->text(selectionOrWord(*view));
    // A PHP variable selected with its dollar sign, or a word with spaces around it.
    qsizetype from = 0, to = word.size();
    while (from < to && (word.at(from) == u'$' || word.at(from) == u' '))
        ++from;
    while (to > from && (word.at(to - 1) == u'$' || word.at(to - 1) == u' '))
        --to;
    word = word.mid(from, to - from);
    if (word.isEmpty() || readSymbolsFirst(context, *view, active))
        return;

    QString scratch;
    const DocSymbols &own = active->symbols();
    for (const DocSymbol &symbol : own) {
        if (declares(own.name(symbol, scratch), word, true)) {
            reveal(*view, TextRange(symbol.location, word.size()));
            return;
        }
    }
    for (const auto &doc : ws.documents()) {
        if (doc->id() == active->id())
            continue;
        const DocSymbols &symbols = doc->symbols();
        for (const DocSymbol &symbol : symbols) {
            if (!declares(symbols.name(symbol, scratch), word, false))
                continue;
            ws.activate(doc);
            const TextRange target(symbol.location, word.size());
            // On the next turn the document's editor exists; reveal only in an editor that
            // shows it, never in whatever other document has become active meanwhile.
            MainQueue::async([workspace = QPointer<Workspace>(&ws), id = doc->id(), target] {
                PaneEditor *editor = workspace ? workspace->activeEditor() : nullptr;
                if (!editor || editor->document()->id() != id)
                    return;
                if (CodeTextView *shown = activeCodeView(*workspace))
                    reveal(*shown, target);
            });
            return;
        }
    }

    auto &search = context.services.findInFiles;
    search.setQuery(QStringLiteral("(function|def|func|fn|class|interface|trait|const|let|var)\\s+&?")
                    + QRegularExpression::escape(word) + QStringLiteral("\\b"));
    search.setUseRegex(true);
    search.setCaseSensitive(true);
    search.setWholeWord(false);
    startSearch(context);
}

void useSelectionForFind(CommandContext &context)
{
    auto &find = context.services.find;
    const auto text = primarySelection(context.workspace, 1, 999);
    if (!text)
        return;
    find.setQuery(*text);
    find.setUseRegex(false);
    find.liveUpdate();
}

void zoom(Preferences &preferences, double step)
{
    double size = 13.0;
    if (step != 0) {
        size = std::min(preferences.fontSize() + step, SettingRanges::fontSize.high);
        size = std::isnan(size) ? SettingRanges::fontSize.low : std::max(size, SettingRanges::fontSize.low);
    }
    preferences.set_fontSize(size);
}

std::optional<int> replayCount(const QString &answer)
{
    static const QRegularExpression whole(QStringLiteral("^[+-]?[0-9]+$"));
    const QString text = answer.trimmed();
    if (!whole.match(text).hasMatch())
        return std::nullopt;
    bool ok = false;
    const qlonglong n = text.toLongLong(&ok);
    if (!ok || n < 1)
        return std::nullopt;
    return int(std::min<qlonglong>(n, 100000));
}

void macroTimes(CommandContext &context)
{
    const auto &macros = context.services.macros;
    const PaneEditor *editor = context.workspace.activeEditor();
    if (!editor || !macros.play)
        return;
    // The replay goes to this editor; the prompt runs the event loop, which may close it.
    const QUuid documentID = editor->document()->id(), paneID = editor->paneID();
    const auto answer = Alerts::prompt(L("Ejecutar la macro varias veces"), L("¿Cuántas veces?"), QStringLiteral("10"));
    if (!answer || answer->trimmed().isEmpty())
        return;
    const auto times = replayCount(*answer);
    if (!times)
        return;
    if (PaneEditor *held = context.workspace.cachedEditor(documentID, paneID))
        macros.play(*held, *times);
}

void saveMacro(CommandContext &context)
{
    const auto &macros = context.services.macros;
    if (!macros.stepCount || macros.stepCount() == 0 || !macros.saveCurrent)
        return;
    const size_t saved = macros.saved ? macros.saved().size() : 0;
    const auto answer = Alerts::prompt(L("Guardar macro"), L("Nombre:"), L("Macro %1").arg(saved + 1));
    if (!answer)
        return;
    const QString name = answer->trimmed();
    if (name.isEmpty())
        return;
    macros.saveCurrent(name);
}

}

/*
 * Reads the expected command rows from a tab-separated file and builds a registry whose commands
 * tests can query and run. The registry works on the fixture's workspace, preferences, services
 * and window, so a test changes those and then calls enabled() or run(). Commands that need text
 * reach it through the active editor, by default a CodeEditor around a real text view. Filled
 * hooks leave their traces in ran, calls and the macro and terminal fields, which tests read
 * afterwards.
 */
#pragma once
// A command table over a private workspace, preferences and services, with helpers to put a
// document (with or without its editor) in front and to fill every hook with a recorder.
#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>

#include "App/CommandRegistry.h"
#include "App/CommandServices.h"
#include "Editor/CodeTextView.h"
#include "Workspace/EditorViewFactory.h"
#include "Workspace/WindowServices.h"
#include "Workspace/WorkspaceFixture.h"

namespace CommandTesting {

// One row of the product's command list (tests/data/App/commands.tsv).
struct ListedCommand {
    int position = 0;
    // shortcut is empty for a row printed with "-"; rule is the word that says when the row is
    // enabled, such as "document" or "localFile".
    QString id, title, category, shortcut, rule, menu;
    bool checkMark = false;
};

// Returns an empty list if the file can't be opened, so callers should check the size before
// relying on the rows. Empty lines, among them the one after a final line break, and lines
// starting with "#" are skipped.
inline std::vector<ListedCommand> listedCommands()
{
    std::vector<ListedCommand> rows;
    QFile file(QStringLiteral(ZUDEZAR_TEST_DATA "/App/commands.tsv"));
    if (!file.open(QIODevice::ReadOnly))
        return rows;
    for (const QByteArray &raw : file.readAll().split('\n')) {
        const QString line = QString::fromUtf8(raw);
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList f = line.split(QLatin1Char('\t'));
        // A line without exactly eight fields is dropped silently; only the number of rows shows
        // it.
        if (f.size() != 8)
            continue;
        // The last two columns are swapped to fit the struct: column 7 is the menu and column 6
        // the check mark.
        rows.push_back({f[0].toInt(), f[1], f[2], f[3], f[4] == "-" ? QString() : f[4], f[5], f[7], f[6] == "✓"});
    }
    return rows;
}

// An editor whose widget is a real code text view (the commands act on it), not shown.
class CodeEditor : public PaneEditor
{
public:
    // Members are initialised in the order of their declaration, so doc must stay declared before
    // view: the view is built from *doc, and d has already been moved from by then.
    CodeEditor(std::shared_ptr<EditorDocument> d, QUuid pane) : doc(std::move(d)), pane(pane), view(new CodeTextView(*doc)) {}
    // Runs before the members are destroyed, so the document still exists while its view is
    // deleted. If a window has already deleted the view, the pointer is null and nothing happens.
    ~CodeEditor() override { delete view.data(); }
    EditorDocument *document() const override { return doc.get(); }
    QUuid paneID() const override { return pane; }
    QWidget *widget() override { return view.data(); }
    DocumentTextView *textLink() override { return nullptr; }
    TextRanges selectedRanges() const override { return view->selectedRanges(); }
    qint64 visualColumn(qint64 offset, qint64 lineStart) const override { return view->visualColumn(offset, lineStart); }
    void focusTextView() override { view->setFocus(); }
    void tearDown() override {}
    // The editor deletes itself, so it must come from new and must not be used after this call.
    void dispose() override { delete this; }

    std::shared_ptr<EditorDocument> doc;
    QUuid pane;
    QPointer<CodeTextView> view; // a window a test shows it in may delete it first
};

class CommandFixture : public WorkspaceTesting::WorkspaceFixture
{
protected:
    CommandFixture() : registry(*ws, prefs, services, window)
    {
        ws->setEditorFactory([](const std::shared_ptr<EditorDocument> &d, const QUuid &p) { return new CodeEditor(d, p); });
    }
    // From now on the workspace makes its own code editors (gutter, folds, bookmarks).
    void useEditorViews()
    {
        ws->setEditorFactory([this](const std::shared_ptr<EditorDocument> &d, const QUuid &p) { return makeEditorView(*ws, d, p); });
    }
    // The code view of the active editor.
    CodeTextView *activeView() const
    {
        // Null when there is no active editor, when it is not a CodeEditor, or when its view has
        // already been deleted.
        auto *e = dynamic_cast<CodeEditor *>(ws->activeEditor());
        return e ? e->view : nullptr;
    }

    // Fills every hook with a recorder: the row actions log their id, the named operations
    // their name (and argument) in `calls`.
    void fillEveryHook()
    {
        // The id is copied into the lambda because c is gone once the loop ends. Every row gets an
        // action, so afterwards a disabled row is off because of its rule.
        for (const auto &c : registry.all())
            services.actions[c.id] = [this, id = c.id] { ran << id; };
        auto &f = services.find;
        // Flags are logged as 1 or 0: a forward search that does not start from the top gives
        // "find 1 0".
        f.find = [this](bool forward, bool fromStart) { calls << QString("find %1 %2").arg(forward).arg(fromStart); };
        f.markAll = [this] { calls << "markAll"; };
        f.clearHighlights = [this] { calls << "clearHighlights"; };
        f.setQuery = [this](const QString &q) { calls << "query " + q; };
        f.setUseRegex = [this](bool on) { calls << QString("regex %1").arg(on); };
        f.clearSearchScope = [this] { calls << "clearScope"; };
        f.liveUpdate = [this] { calls << "liveUpdate"; };
        auto &s = services.findInFiles;
        s.setQuery = [this](const QString &q) { calls << "files query " + q; };
        s.setUseRegex = [this](bool on) { calls << QString("files regex %1").arg(on); };
        s.setCaseSensitive = [this](bool on) { calls << QString("files case %1").arg(on); };
        s.setWholeWord = [this](bool on) { calls << QString("files word %1").arg(on); };
        s.run = [this] { calls << "files run"; };
        auto &m = services.macros;
        // The macro hooks keep state in the fixture's fields instead of only logging, so a test
        // can set recording or steps beforehand and see what a command did to them.
        m.isRecording = [this] { return recording; };
        m.setRecording = [this](bool on) { recording = on; };
        m.clearCurrent = [this] { steps = 0; };
        m.stepCount = [this] { return steps; };
        m.play = [this](PaneEditor &, int times) { calls << QString("play %1").arg(times); };
        m.playToEnd = [this](PaneEditor &) { calls << "playToEnd"; };
        m.saved = [this] { return savedMacros; };
        m.saveCurrent = [this](const QString &name) { savedMacros.push_back({QUuid::createUuid(), name}); };
        m.playSaved = [this](const QUuid &id, PaneEditor &) { calls << "playSaved " + id.toString(); };
        // Logs "persist" even when there was nothing to delete.
        m.deleteLastSaved = [this] {
            if (!savedMacros.empty())
                savedMacros.pop_back();
            calls << "persist";
        };
        services.openSite = [this](const QUuid &id) { calls << "openSite " + id.toString(); };
        window.showSettings = [this] { calls << "settings"; };
        // These hooks count as filled but produce no widget.
        window.makeFindBar = [](Workspace &) { return nullptr; };
        window.makeGoToLine = [](Workspace &) { return nullptr; };
        window.makeCommandPalette = [](Workspace &, PaletteMode) { return nullptr; };
        window.showClone = [this] { calls << "clone"; };
        window.showSiteManager = [this](bool, const std::optional<QUuid> &) { calls << "siteManager"; };
        // Linked to the next hook: opening a terminal raises the count, and from then on a session
        // is reported.
        window.hasTerminalSession = [this] { return terminals > 0; };
        window.newLocalTerminal = [this] { ++terminals; };
        window.renderPreviewNow = [this] { calls << "renderPreview"; };
    }
    // A local document with its editor made, in front.
    std::shared_ptr<EditorDocument> documentWithEditor(const QString &name, const QString &text = {})
    {
        // The order matters: the document joins the workspace first, then editorView() makes its
        // editor in the active pane. Without that last call the document would be in front with no
        // editor.
        auto doc = localDocument(name, text);
        ws->add(doc, nullptr, true);
        ws->editorView(doc, ws->activePane());
        return doc;
    }
    // An unknown id gives false, just as a disabled row does.
    bool enabled(const QString &id) const
    {
        const AppCommand *c = registry.find(id);
        return c && c->isEnabled();
    }
    // Does not look at isEnabled() first. On an unknown id the assertion leaves only this helper,
    // and the calling test goes on.
    void run(const QString &id)
    {
        const AppCommand *c = registry.find(id);
        ASSERT_NE(c, nullptr) << id.toStdString();
        c->run();
    }

    CommandServices services;
    WindowServices window;
    // Must stay declared after services and window, which are passed to its constructor and have
    // to exist by then.
    CommandRegistry registry;
    QStringList ran;
    QStringList calls;
    bool recording = false;
    int steps = 0;
    int terminals = 0;
    std::vector<CommandServices::SavedMacro> savedMacros;
};

}

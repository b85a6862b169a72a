/*
 * Builds the fixtures that find and search tests run on. WorkspaceTest installs a factory, so the
 * workspace makes a TextEditor for a document shown in a pane; a test calls open() first, then
 * inspects that editor through editor() and selectedText(). SearchTest adds a folder on disk and a
 * search model, with write() laying out files, search() blocking until the run ends, and shown()
 * and examined() reading the outcome.
 */
#pragma once
// A workspace over private stores whose editors are real text views over the documents: they
// select, edit through the change protocol, refuse edits of read-only documents and record
// what they were asked to reveal. Helpers open documents in the active pane.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <memory>
#include <set>
#include <vector>

#include "Editor/BaseTextView.h"
#include "Editor/EditorDocument.h"
#include "Editor/PaneEditor.h"
#include "Editor/TextViewLink.h"
#include "Platform/Beep.h"
#include "Platform/UserDefaults.h"
#include "Settings/Preferences.h"
#include "Syntax/Languages.h"
#include "Tools/FindInFiles.h"
#include "Workspace/Workspace.h"
#include "Workspace/WorkspaceFiles.h"
#include "support/EventLoop.h"

namespace FindTesting {

// A base rather than a member: bases are destroyed after all members and in reverse order, so this
// reference is released last.
struct Held {
    std::shared_ptr<EditorDocument> held;
};

// Listed before the text view so the document outlives the view over its storage.
class TextEditor final : private Held, public BaseTextView, public PaneEditor, public EditorNavigation
{
public:
    TextEditor(const std::shared_ptr<EditorDocument> &doc, const QUuid &pane)
        : Held{doc}, BaseTextView(&doc->storage(), &doc->lines(), &doc->undoManager()), pane_(pane)
    {
        // Asks the document on each change, so switching read-only after construction takes effect
        // at once.
        changeGate = [this](const TextRanges &, const QStringList &) { return !held->readOnly(); };
    }

    EditorDocument *document() const override { return held.get(); }
    QUuid paneID() const override { return pane_; }
    QWidget *widget() override { return this; }
    DocumentTextView *textLink() override { return TextViewLink::of(this); }
    TextRanges selectedRanges() const override { return BaseTextView::selectedRanges(); }
    // Every character counts as one column, tabs included.
    qint64 visualColumn(qint64 offset, qint64 lineStart) const override { return offset - lineStart; }
    void focusTextView() override { ++focused; }
    void tearDown() override { changeGate = nullptr; }
    // The editor must come from new, as the factory does, and can't be touched after this call.
    void dispose() override { delete this; }

    void goToLine(qint64 line, qint64 column) override
    {
        const LineIndex &lines = held->lines();
        const qint64 l = std::clamp<qint64>(line, 0, lines.count() - 1);
        const TextRange range = lines.range(l, textStorage()->length());
        setSelectedRange(TextRange(range.location + std::clamp<qint64>(column, 0, range.length), 0));
        // Keeps the request as it was made, before clamping, whereas revealed stores clamped
        // ranges.
        wentTo.push_back({line, column});
        ++focused;
    }
    qint64 firstVisibleLine() const override { return 0; }
    void scrollToLine(qint64) override {}
    void reveal(TextRange range, bool select) override
    {
        range = range.clamped(textStorage()->length());
        revealed.push_back(range);
        if (select)
            setSelectedRange(range);
    }

    int focused = 0;
    std::vector<TextRange> revealed;
    std::vector<std::pair<qint64, qint64>> wentTo;

private:
    QUuid pane_;
};

class WorkspaceTest : public ::testing::Test
{
protected:
    WorkspaceTest() : store(dir.filePath("defaults.conf")), prefs(store), ws(std::make_unique<Workspace>(store, prefs))
    {
        ws->setEditorFactory([](const std::shared_ptr<EditorDocument> &d, const QUuid &p) { return new TextEditor(d, p); });
    }
    ~WorkspaceTest() override
    {
        // Destroyed here, ahead of the members, so events the teardown leaves queued can run while
        // prefs and store still exist.
        ws.reset();
        TestSupport::flushEvents();
    }

    static std::shared_ptr<EditorDocument> makeDocument(const DocOrigin &origin, const QString &text)
    {
        // The last argument drops the callback it is handed, so that work never runs.
        return std::make_shared<EditorDocument>(text, origin, Languages::plain(), std::nullopt, std::nullopt,
                                                [](std::function<void()>) {});
    }
    // An untitled document added to the active pane, activated, with its editor made.
    std::shared_ptr<EditorDocument> open(const QString &text, const DocOrigin &origin = DocOrigin::untitled())
    {
        auto doc = makeDocument(origin, text);
        ws->add(doc, nullptr, true);
        ws->editorView(doc, ws->activePane());
        return doc;
    }
    // The cast is unchecked and holds because the factory makes only TextEditor; with no active
    // editor it would dereference null.
    TextEditor &editor() const { return *static_cast<TextEditor *>(ws->activeEditor()); }
    QString selectedText() const
    {
        const TextRange r = editor().selectedRange();
        return editor().textStorage()->text(r);
    }

    // Declared first so the folder is removed only after the store whose file lies in it is gone.
    QTemporaryDir dir;
    UserDefaults store;
    Preferences prefs;
    std::unique_ptr<Workspace> ws;
};

// A search model over the workspace and a project folder "proj" in the temporary folder.
class SearchTest : public WorkspaceTest
{
protected:
    SearchTest() : model(*ws, prefs)
    {
        root = dir.filePath(QStringLiteral("proj"));
        QDir().mkpath(root);
    }

    void write(const QString &relative, const QByteArray &bytes)
    {
        const QString path = root + QLatin1Char('/') + relative;
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        // A failed assertion leaves only this helper; the calling test carries on.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray read(const QString &relative) const
    {
        QFile f(root + QLatin1Char('/') + relative);
        // The marker tells an unreadable file from an empty one.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

    void search(const QString &query)
    {
        model.setQuery(query);
        model.run();
        ASSERT_TRUE(TestSupport::waitUntil([&] { return !model.running(); }));
    }
    std::set<QString> shown() const
    {
        // A set drops result order and merges equal display names.
        std::set<QString> out;
        for (const FileMatches &f : model.results())
            out.insert(f.display);
        return out;
    }
    // The count of files examined in the summary.
    int examined() const
    {
        // Tied to the summary's wording: "(12 revisados" gives 12, and no match gives -1.
        const auto m = QRegularExpression(QStringLiteral("\\((\\d+) revisados")).match(model.summary());
        return m.hasMatch() ? m.captured(1).toInt() : -1;
    }

    // Destroyed before the base destructor resets the workspace it was built on.
    FindInFiles model;
    QString root;
};

// Counts the beeps made while it lives.
struct BeepCounter {
    // Baseline taken at construction: starting at 3, a total of 5 makes count() return 2.
    int start = Beep::count();
    int count() const { return Beep::count() - start; }
};

}

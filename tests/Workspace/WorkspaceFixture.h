/*
 * Gives workspace tests a Workspace whose settings live in a temporary folder and whose editors
 * are plain objects that log their lives. The factory hands one shared log to each FakeEditor, so
 * the counts of made and live editors and the order of tear-downs outlast the editors themselves.
 * A test opens documents through the fixture, flushes the event loop so that deferred work runs,
 * then calls expectInvariants to compare panes, tabs, documents and cached editors.
 */
#pragma once
// A workspace over private stores, with editors that record their tear-down instead of being
// widgets, and helpers to make documents and check the workspace's invariants.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QTemporaryDir>

#include <map>
#include <memory>
#include <vector>

#include "Editor/EditorDocument.h"
#include "Platform/UserDefaults.h"
#include "Settings/Preferences.h"
#include "Syntax/Languages.h"
#include "Workspace/Workspace.h"
#include "support/EventLoop.h"

namespace WorkspaceTesting {

using TestSupport::flushEvents;

// Counts the emissions of one signal while it lives.
struct SignalCounter : QObject {
    template <typename Signal>
    SignalCounter(const Workspace &ws, Signal signal)
    {
        // The counter is the connection's context object, so the connection ends with it. The
        // lambda takes no arguments and therefore fits signals with different parameters.
        connect(&ws, signal, this, [this] { ++count; });
    }
    int count = 0;
};

struct EditorLog {
    int made = 0;
    int live = 0;
    std::vector<QString> tornDown; // editor keys, in order
};

class FakeEditor : public PaneEditor
{
public:
    FakeEditor(std::shared_ptr<EditorDocument> d, QUuid pane, std::shared_ptr<EditorLog> log)
        : doc(std::move(d)), pane(pane), log(std::move(log))
    {
        // The parameter log has been moved from by now and hides the member of the same name, so
        // this-> is needed to reach the pointer that is still set.
        ++this->log->made;
        ++this->log->live;
    }
    ~FakeEditor() override { --log->live; }
    EditorDocument *document() const override { return doc.get(); }
    QUuid paneID() const override { return pane; }
    QWidget *widget() override { return nullptr; }
    DocumentTextView *textLink() override { return nullptr; }
    TextRanges selectedRanges() const override { return selection; }
    qint64 visualColumn(qint64 offset, qint64 lineStart) const override { return offset - lineStart; }
    void focusTextView() override { ++focused; }
    // Records the key and nothing else. The live count drops later, in the destructor that
    // dispose() runs, so an editor torn down but not disposed of still counts as live.
    void tearDown() override { log->tornDown.push_back(Workspace::editorKey(doc->id(), pane)); }
    void dispose() override { delete this; }

    std::shared_ptr<EditorDocument> doc;
    QUuid pane;
    std::shared_ptr<EditorLog> log;
    TextRanges selection{TextRange(0, 0)};
    int focused = 0;
};

class WorkspaceFixture : public ::testing::Test
{
protected:
    // Members are built in declaration order: dir before store, which takes a path inside it, and
    // editorLog before ws. Moving a declaration would break this.
    WorkspaceFixture()
        : store(dir.filePath("defaults.conf")), prefs(store), ws(std::make_unique<Workspace>(store, prefs))
    {
        useFakeEditors();
    }
    ~WorkspaceFixture() override
    {
        // The workspace goes first, while store, prefs and the log still exist; the flush then
        // runs what is still queued before those members are destroyed.
        ws.reset();
        flushEvents();
    }

    void useFakeEditors()
    {
        // Captures the log by value, so the factory shares its ownership. The editor is returned
        // as a raw pointer and ends through dispose().
        ws->setEditorFactory([log = editorLog](const std::shared_ptr<EditorDocument> &d, const QUuid &p) {
            return new FakeEditor(d, p, log);
        });
    }

    // A document that never scans (its highlighter's jobs are dropped).
    static std::shared_ptr<EditorDocument> makeDocument(const DocOrigin &origin, const QString &text = {})
    {
        return std::make_shared<EditorDocument>(text, origin, Languages::plain(), std::nullopt, std::nullopt,
                                                [](std::function<void()>) {});
    }
    std::shared_ptr<EditorDocument> localDocument(const QString &name, const QString &text = {})
    {
        // Only the path is made here; no file is written, so a test that needs one on disk must
        // create it.
        return makeDocument(DocOrigin::local(dir.filePath(name)), text);
    }
    // Opens a local document in the active pane (or `pane`), activated.
    std::shared_ptr<EditorDocument> open(const QString &name, Pane *pane = nullptr)
    {
        auto doc = localDocument(name);
        ws->add(doc, pane, true);
        return doc;
    }

    QList<QUuid> ids(std::initializer_list<std::shared_ptr<EditorDocument>> docs) const
    {
        QList<QUuid> list;
        for (const auto &d : docs)
            list << d->id();
        return list;
    }
    Pane &pane(size_t i) const { return *ws->panes().at(i); }

    QTemporaryDir dir;
    UserDefaults store;
    Preferences prefs;
    std::shared_ptr<EditorLog> editorLog = std::make_shared<EditorLog>();
    std::unique_ptr<Workspace> ws;
};

// The rules every operation keeps; reported as test failures.
inline void expectInvariants(const Workspace &ws, const EditorLog *editors = nullptr)
{
    // An ASSERT leaves this function only, so the calling test goes on after it fails.
    ASSERT_FALSE(ws.panes().empty());
    EXPECT_LE(ws.panes().size(), 2u);
    EXPECT_NE(ws.pane(ws.activePaneID()), nullptr) << "the active pane id names no pane";

    QSet<QUuid> docIDs;
    for (const auto &d : ws.documents()) {
        EXPECT_FALSE(docIDs.contains(d->id())) << "document listed twice";
        docIDs.insert(d->id());
    }

    QSet<QUuid> shown;
    for (const auto &p : ws.panes()) {
        EXPECT_EQ(QSet<QUuid>(p->tabs().begin(), p->tabs().end()).size(), p->tabs().size()) << "duplicate tab";
        EXPECT_EQ(QSet<QUuid>(p->history().begin(), p->history().end()).size(), p->history().size())
            << "duplicate history entry";
        if (p->activeID()) {
            EXPECT_TRUE(p->tabs().contains(*p->activeID())) << "the active tab is not one of the pane's tabs";
        }
        // A lone pane may be empty, but of two panes each needs a tab.
        if (ws.panes().size() > 1) {
            EXPECT_FALSE(p->tabs().isEmpty()) << "an empty pane beside another";
        }
        for (const QUuid &id : p->tabs()) {
            EXPECT_TRUE(docIDs.contains(id)) << "a tab without a document";
            shown.insert(id);
        }
    }
    EXPECT_EQ(shown, docIDs) << "a document without a tab";

    // Every cached editor belongs to a tab that is still in its pane, and no other lives.
    int cached = 0;
    // Counts pairs of document and pane: a document with an editor in both panes counts as two.
    for (const auto &d : ws.documents())
        for (const auto &p : ws.panes())
            if (ws.cachedEditor(d->id(), p->id())) {
                ++cached;
                EXPECT_TRUE(p->tabs().contains(d->id())) << "editor cached for a tab that left its pane";
            }
    if (editors) {
        EXPECT_EQ(editors->live, cached) << "an editor outlived its tab";
    }
}

}

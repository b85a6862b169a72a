#pragma once
// A workspace and a project tree over private stores and a temporary project folder, the
// window's services with inert sources, and editors that are not widgets: the ground of the
// sidebar and tab strip tests.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>

#include <memory>

#include "Editor/EditorDocument.h"
#include "Platform/FileOperations.h"
#include "Platform/UserDefaults.h"
#include "Settings/Preferences.h"
#include "Syntax/Languages.h"
#include "Workspace/FileExplorer.h"
#include "Workspace/WindowServices.h"
#include "Workspace/Workspace.h"
#include "Workspace/WorkspaceExplorerHost.h"
#include "Workspace/WorkspaceFiles.h"
#include "support/EventLoop.h"
#include "support/QtPrinters.h"
#include "support/TestEnvironment.h"

namespace SidebarTesting {

using TestSupport::flushEvents;

// An editor that is not a widget: it keeps a caret and records where it was sent.
class QuietEditor : public PaneEditor, public EditorNavigation
{
public:
    QuietEditor(std::shared_ptr<EditorDocument> d, QUuid pane) : doc(std::move(d)), pane(pane) {}
    EditorDocument *document() const override { return doc.get(); }
    QUuid paneID() const override { return pane; }
    QWidget *widget() override { return nullptr; }
    DocumentTextView *textLink() override { return nullptr; }
    TextRanges selectedRanges() const override { return {TextRange(caret, 0)}; }
    qint64 visualColumn(qint64 offset, qint64 lineStart) const override { return offset - lineStart; }
    void focusTextView() override { ++focused; }
    void tearDown() override {}
    void dispose() override { delete this; }
    void goToLine(qint64 line, qint64 column) override
    {
        wentTo.push_back({line, column});
        caret = doc->lines().start(line) + column;
        ++focused;
    }
    qint64 firstVisibleLine() const override { return 0; }
    void scrollToLine(qint64) override {}
    void reveal(TextRange, bool) override {}

    std::shared_ptr<EditorDocument> doc;
    QUuid pane;
    qint64 caret = 0;
    int focused = 0;
    std::vector<std::pair<qint64, qint64>> wentTo;
};

// Sends a mouse event to a widget (a list's viewport) at a point.
inline void mouse(QWidget *target, QEvent::Type type, QPoint at, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                  Qt::MouseButton button = Qt::LeftButton)
{
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease || type == QEvent::MouseMove ? Qt::NoButton : button;
    QMouseEvent event(type, at, target->mapToGlobal(at), button, buttons, modifiers);
    QApplication::sendEvent(target, &event);
}
inline void click(QWidget *target, QPoint at, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    mouse(target, QEvent::MouseButtonPress, at, modifiers);
    mouse(target, QEvent::MouseButtonRelease, at, modifiers);
}
inline void doubleClick(QWidget *target, QPoint at)
{
    click(target, at);
    mouse(target, QEvent::MouseButtonDblClick, at);
    mouse(target, QEvent::MouseButtonRelease, at);
}

class SidebarFixture : public ::testing::Test
{
protected:
    SidebarFixture()
        : store(storeDir.filePath("defaults.conf")), prefs(store), ws(std::make_unique<Workspace>(store, prefs)),
          host(*ws), explorer(std::make_unique<FileExplorer>(store, prefs, false))
    {
        ws->setEditorFactory([](const std::shared_ptr<EditorDocument> &d, const QUuid &p) { return new QuietEditor(d, p); });
        explorer->setHost(&host);
    }
    ~SidebarFixture() override
    {
        explorer.reset();
        ws.reset();
        flushEvents();
    }

    QString path(const QString &relative) const { return project.filePath(relative); }
    void touch(const QString &relative, const QByteArray &bytes = {})
    {
        QDir().mkpath(FileOperations::parentPath(path(relative)));
        QFile f(path(relative));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    void mkdir(const QString &relative) { QDir().mkpath(path(relative)); }
    QByteArray read(const QString &relative) const
    {
        QFile f(path(relative));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    // Makes the temporary folder the one project folder and lists it.
    void openProject()
    {
        ws->setProjectFolders({project.path()});
        explorer->reloadRoots();
    }

    // A document that never scans.
    static std::shared_ptr<EditorDocument> makeDocument(const DocOrigin &origin, const QString &text = {},
                                                        const Language &language = Languages::plain())
    {
        return std::make_shared<EditorDocument>(text, origin, language, std::nullopt, std::nullopt,
                                                [](std::function<void()>) {});
    }
    std::shared_ptr<EditorDocument> openLocal(const QString &name, const QString &text = {}, Pane *pane = nullptr)
    {
        auto doc = makeDocument(DocOrigin::local(path(name)), text);
        ws->add(doc, pane, true);
        return doc;
    }

    // The cached editor of a document in the active pane.
    QuietEditor *editorOf(const std::shared_ptr<EditorDocument> &doc)
    {
        return static_cast<QuietEditor *>(ws->editorView(doc, ws->activePane()));
    }

    QTemporaryDir storeDir;
    QTemporaryDir project;
    UserDefaults store;
    Preferences prefs;
    std::unique_ptr<Workspace> ws;
    WorkspaceExplorerHost host;
    std::unique_ptr<FileExplorer> explorer;
    WindowServices services;
};

}

#pragma once
// A workspace and a project tree over private stores and a temporary project folder, the
// window's services with inert sources, and editors that are not widgets: the ground of the
// sidebar and tab strip tests.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

#include "App/Preferences.h"
#include "Editor/EditorDocument.h"
#include "Platform/FileOperations.h"
#include "Platform/UserDefaults.h"
#include "Syntax/Languages.h"
#include "Views/WindowServices.h"
#include "Workspace/FileExplorer.h"
#include "Workspace/Workspace.h"
#include "Workspace/WorkspaceExplorerHost.h"
#include "support/EventLoop.h"
#include "support/TestEnvironment.h"

inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace SidebarTesting {

using TestSupport::flushEvents;

// An editor that records focus requests instead of being a widget.
class QuietEditor : public PaneEditor
{
public:
    QuietEditor(std::shared_ptr<EditorDocument> d, QUuid pane) : doc(std::move(d)), pane(pane) {}
    EditorDocument *document() const override { return doc.get(); }
    QUuid paneID() const override { return pane; }
    QWidget *widget() override { return nullptr; }
    DocumentTextView *textLink() override { return nullptr; }
    TextRanges selectedRanges() const override { return {TextRange(0, 0)}; }
    qint64 visualColumn(qint64 offset, qint64 lineStart) const override { return offset - lineStart; }
    void focusTextView() override {}
    void tearDown() override {}
    void dispose() override { delete this; }

    std::shared_ptr<EditorDocument> doc;
    QUuid pane;
};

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

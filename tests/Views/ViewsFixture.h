#pragma once
// A workspace over private stores whose editors are the real code editor views, counted per
// document and pane; window services the test fills with fakes; helpers for documents and for
// dragging split handles with the mouse.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <map>
#include <memory>

#include "Editor/EditorDocument.h"
#include "Editor/MacroRecorder.h"
#include "Platform/UserDefaults.h"
#include "Settings/Preferences.h"
#include "Syntax/Languages.h"
#include "Views/Window/MainView.h"
#include "Views/Window/SplitHandle.h"
#include "Workspace/EditorViewFactory.h"
#include "Workspace/WindowServices.h"
#include "Workspace/Workspace.h"
#include "support/EventLoop.h"

namespace ViewsTesting {

using TestSupport::flushEvents;

class ViewsFixture : public ::testing::Test
{
protected:
    ViewsFixture() : store(dir.filePath("defaults.conf")), prefs(store), ws(std::make_unique<Workspace>(store, prefs))
    {
        ws->setEditorFactory([this](const std::shared_ptr<EditorDocument> &doc, const QUuid &pane) {
            ++editorsMade[Workspace::editorKey(doc->id(), pane)];
            return makeEditorView(*ws, doc, pane);
        });
    }
    ~ViewsFixture() override
    {
        flushEvents();
        ws.reset();
        flushEvents();
    }

    // A document that never scans; local to the test folder (the file need not exist).
    std::shared_ptr<EditorDocument> document(const QString &name, const QString &text = {})
    {
        return std::make_shared<EditorDocument>(text, DocOrigin::local(dir.filePath(name)), Languages::plain(),
                                                std::nullopt, std::nullopt, [](std::function<void()>) {});
    }
    std::shared_ptr<EditorDocument> open(const QString &name, Pane *pane = nullptr, const QString &text = {})
    {
        auto doc = document(name, text);
        ws->add(doc, pane, true);
        return doc;
    }
    QString writeFile(const QString &name, const QByteArray &bytes)
    {
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        return path;
    }
    // The window's content over the fixture's workspace, shown and active.
    std::unique_ptr<MainView> showMainView()
    {
        auto view = std::make_unique<MainView>(*ws, services, prefs, macros);
        view->resize(1200, 800);
        view->show();
        QApplication::setActiveWindow(view.get());
        flushEvents();
        return view;
    }
    int editorsMadeTotal() const
    {
        int n = 0;
        for (const auto &[key, count] : editorsMade)
            n += count;
        return n;
    }

    QTemporaryDir dir;
    UserDefaults store;
    Preferences prefs;
    std::unique_ptr<Workspace> ws;
    WindowServices services;
    MacroRecorder macros{dir.filePath(QStringLiteral("macros.json"))};
    std::map<QString, int> editorsMade;
};

// Drags a split handle's grip with the mouse: press at its centre, move in the given steps,
// release.
inline void dragHandle(SplitHandle *handle, std::initializer_list<QPoint> steps)
{
    QWidget *grip = handle->grip();
    ASSERT_NE(grip, nullptr);
    ASSERT_TRUE(grip->isVisible());
    QPoint at = grip->rect().center();
    QTest::mousePress(grip, Qt::LeftButton, {}, at);
    for (const QPoint &step : steps) {
        at += step;
        QTest::mouseMove(grip, at);
    }
    QTest::mouseRelease(grip, Qt::LeftButton, {}, at);
}

}

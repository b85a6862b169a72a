#pragma once
// An editor view over a real document whose highlighter scans on the calling thread (its
// result arrives on the next turn of the event loop), with the preferences it reads put back
// afterwards and the workspace hooks recorded. The view is a window of the size asked, on
// screen and settled before a test reads it; a size the screen cannot hold fails the test
// as it shows (support/TestScreen.h), not some check after it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QWindow>

#include <memory>
#include <string>

#include "Editor/CodeLayoutManager.h"
#include "Editor/CodeTextView.h"
#include "Editor/EditorDocument.h"
#include "Editor/EditorView.h"
#include "Editor/GutterView.h"
#include "Editor/MinimapView.h"
#include "Platform/Beep.h"
#include "Settings/Preferences.h"
#include "Syntax/Languages.h"
#include "support/EventLoop.h"
#include "support/PreferencesGuard.h"

namespace EditorViewTest {

using TestSupport::flushEvents;

using TestSupport::PreferencesGuard;

inline SyntaxHighlighter::Worker immediateWorker()
{
    return [](std::function<void()> job) { job(); };
}

// What the view told the workspace.
struct Reports {
    int focused = 0;
    int selections = 0;
    int edits = 0;
    int escapes = 0;
    QStringList opened;
};

inline std::shared_ptr<EditorDocument> makeDocument(const QString &text, const Language &language = Languages::javascript(),
                                                    SyntaxHighlighter::Worker worker = immediateWorker())
{
    auto doc = std::make_shared<EditorDocument>(text, DocOrigin::untitled(), language, std::nullopt, std::nullopt,
                                                std::move(worker));
    doc->setIndentWithTabs(false);
    doc->setIndentWidth(4);
    return doc;
}

struct Editor {
    explicit Editor(std::shared_ptr<EditorDocument> document, QSize size = QSize(800, 400))
        : doc(std::move(document)), reports(std::make_shared<Reports>())
    {
        EditorViewHooks hooks;
        auto r = reports;
        hooks.editorDidFocus = [r](PaneEditor &) { ++r->focused; };
        hooks.selectionDidChange = [r](PaneEditor &) { ++r->selections; };
        hooks.documentDidEdit = [r](EditorDocument &) { ++r->edits; };
        hooks.escapeInEditor = [r] { ++r->escapes; };
        hooks.openFiles = [r](const QStringList &paths) { r->opened << paths; };
        view = std::make_unique<EditorView>(doc, QUuid::createUuid(), std::move(hooks));
        view->resize(size);
        view->show();
        // Shown at the size asked, then the first scan and the first refresh.
        const bool settled = TestSupport::waitUntil([&] {
            return view->windowHandle() && view->windowHandle()->isExposed() && view->size() == size;
        });
        EXPECT_TRUE(settled) << geometry();
        flushEvents();
    }
    explicit Editor(const QString &text, const Language &language = Languages::javascript(), QSize size = QSize(800, 400))
        : Editor(makeDocument(text, language), size)
    {
    }
    ~Editor()
    {
        view->tearDown();
        view.reset();
        flushEvents();
    }
    CodeTextView &text() const { return *view->textView(); }
    // The text view's screen as drawn.
    QImage paint() const
    {
        QImage image(text().viewport()->size(), QImage::Format_ARGB32);
        QPainter p(&image);
        text().paintText(p, image.rect());
        return image;
    }
    qint64 offsetOf(const QString &needle, int from = 0) const { return doc->text().indexOf(needle, from); }
    // What the view shows, for a failure's message: its size and its text area's, the row
    // height, and the lines on screen.
    std::string geometry() const
    {
        const auto shown = text().visibleLines();
        const QSize area = text().viewport()->size();
        return QStringLiteral("view %1x%2, text area %3x%4, rows of %5 px, lines %6 to %7 on screen")
            .arg(view->width())
            .arg(view->height())
            .arg(area.width())
            .arg(area.height())
            .arg(text().lineHeight())
            .arg(shown.empty() ? -1 : shown.front().line)
            .arg(shown.empty() ? -1 : shown.back().line)
            .toStdString();
    }

    PreferencesGuard guard; // first: the preferences come back after the view is gone
    std::shared_ptr<EditorDocument> doc;
    std::shared_ptr<Reports> reports;
    std::unique_ptr<EditorView> view;
};

// Whether any pixel of `area` has exactly this colour.
inline bool hasColour(const QImage &image, QColor colour, const QRectF &area)
{
    const QRect r = area.toAlignedRect().intersected(image.rect());
    const QRgb want = colour.rgb();
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if ((image.pixel(x, y) & 0xffffff) == (want & 0xffffff))
                return true;
    return false;
}

}

#pragma once
// Helpers for the document tests: documents whose scans never run, a view over a document,
// the preferences the document reads put back after each test, and waiting on the event loop.
#include <QCoreApplication>
#include <QElapsedTimer>

#include <functional>
#include <memory>

#include "Editor/BaseTextView.h"
#include "Editor/EditorDocument.h"
#include "Editor/TextViewLink.h"
#include "Settings/Preferences.h"
#include "Syntax/Languages.h"
#include "support/EventLoop.h"
#include "support/PreferencesGuard.h"

namespace DocTest {

using TestSupport::flushEvents;
using TestSupport::settle;
using TestSupport::waitUntil;

// Scans are dropped: these tests are about the document, not the colours.
inline SyntaxHighlighter::Worker heldWorker()
{
    return [](std::function<void()>) {};
}

inline std::unique_ptr<EditorDocument> makeDocument(const QString &text, const DocOrigin &origin = DocOrigin::untitled(),
                                                    const Language &language = Languages::plain(),
                                                    std::optional<TextEncodingOption> encoding = std::nullopt,
                                                    std::optional<LineEnding> lineEnding = std::nullopt)
{
    return std::make_unique<EditorDocument>(text, origin, language, encoding, lineEnding, heldWorker());
}

using TestSupport::PreferencesGuard;

// A text view over a document, made its last text view.
struct View {
    explicit View(EditorDocument &doc) : view(&doc.storage(), &doc.lines(), &doc.undoManager())
    {
        view.resize(400, 200);
        doc.setLastTextView(TextViewLink::of(&view));
    }
    BaseTextView view;
};

}

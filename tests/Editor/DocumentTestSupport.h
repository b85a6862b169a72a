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

// Puts back every preference a test changed.
class PreferencesGuard
{
public:
    PreferencesGuard()
    {
        Preferences &p = Preferences::shared();
        trim_ = p.trimTrailingOnSave();
        finalNewline_ = p.finalNewlineOnSave();
        reload_ = p.reloadChangedFiles();
        detect_ = p.detectIndentation();
        insertSpaces_ = p.insertSpaces();
        tabWidth_ = p.tabWidth();
        encoding_ = p.defaultEncoding();
        lineEnding_ = p.defaultLineEnding();
    }
    ~PreferencesGuard()
    {
        Preferences &p = Preferences::shared();
        p.set_trimTrailingOnSave(trim_);
        p.set_finalNewlineOnSave(finalNewline_);
        p.set_reloadChangedFiles(reload_);
        p.set_detectIndentation(detect_);
        p.set_insertSpaces(insertSpaces_);
        p.set_tabWidth(tabWidth_);
        p.set_defaultEncoding(encoding_);
        p.set_defaultLineEnding(lineEnding_);
    }

private:
    bool trim_, finalNewline_, reload_, detect_, insertSpaces_;
    int tabWidth_;
    QString encoding_, lineEnding_;
};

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

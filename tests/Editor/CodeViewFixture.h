#pragma once
// A code text view over a real document whose highlighter scans at once (the scan runs on the
// calling thread; its result arrives on the next turn of the event loop, which `settle()` runs).
// Texts in the tables mark the caret with "|" and a selection with "«" and "»".
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>

#include <memory>

#include "Editor/CodeTextView.h"
#include "Editor/CompletionController.h"
#include "Editor/EditorDocument.h"
#include "Platform/Beep.h"
#include "Settings/Preferences.h"
#include "Syntax/Languages.h"
#include "support/EventLoop.h"
#include "support/PreferencesGuard.h"
#include "support/QtPrinters.h"

namespace CodeTest {

using TestSupport::PreferencesGuard;

// Text with its markers taken out, and the selection they stood for.
struct Marked {
    QString text;
    TextRanges ranges;
};

inline Marked parseMarked(const QString &marked)
{
    Marked m;
    qint64 open = -1;
    for (QChar c : marked) {
        if (c == QLatin1Char('|')) {
            m.ranges.append(TextRange(m.text.size(), 0));
        } else if (c == QChar(u'«')) {
            open = m.text.size();
        } else if (c == QChar(u'»')) {
            m.ranges.append(TextRange::fromBounds(open, m.text.size()));
        } else {
            m.text.append(c);
        }
    }
    if (m.ranges.isEmpty())
        m.ranges.append(TextRange(0, 0));
    return m;
}

// The text with the view's selections marked.
inline QString marked(const QString &text, const TextRanges &ranges)
{
    QString out;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        for (const TextRange &r : ranges) {
            if (r.isEmpty() && r.location == i)
                out.append(QLatin1Char('|'));
            else if (!r.isEmpty() && r.end() == i)
                out.append(QChar(u'»'));
            if (!r.isEmpty() && r.location == i)
                out.append(QChar(u'«'));
        }
        if (i < text.size())
            out.append(text[i]);
    }
    return out;
}

inline SyntaxHighlighter::Worker immediateWorker()
{
    return [](std::function<void()> job) { job(); };
}

struct CodeView {
    explicit CodeView(const QString &markedText, const Language &language = Languages::javascript())
    {
        const Marked m = parseMarked(markedText);
        doc = std::make_unique<EditorDocument>(m.text, DocOrigin::untitled(), language, std::nullopt, std::nullopt,
                                               immediateWorker());
        // The document's words are scanned at once, on this thread.
        DocumentWords::worker() = [](std::function<void()> job) { job(); };
        doc->setIndentWithTabs(false);
        doc->setIndentWidth(4);
        view = std::make_unique<CodeTextView>(*doc);
        view->changeGate = [this](const TextRanges &, const QStringList &) { return !doc->readOnly(); };
        view->configure();
        view->resize(600, 400);
        TestSupport::flushEvents(); // the first scan
        view->setSelectedRanges(m.ranges);
    }
    ~CodeView()
    {
        view.reset();
        doc.reset();
    }
    // Lets the latest scan arrive.
    void scan() { TestSupport::flushEvents(); }
    // Types each unit as the keyboard would, letting the scan follow.
    void type(const QString &text)
    {
        for (QChar c : text) {
            view->insertText(QString(c));
            scan();
        }
    }
    QString text() const { return doc->text(); }
    std::string state() const { return marked(doc->text(), view->selectedRanges()).toStdString(); }
    QString undoName() const { return doc->undoManager().undoActionName(); }

    std::unique_ptr<EditorDocument> doc;
    std::unique_ptr<CodeTextView> view;
};

inline const Language &languageNamed(const char *id) { return *Languages::byID(QString::fromLatin1(id)); }

// A table row: a language, the marked text before, the marked text expected after.
struct TextCase {
    const char *language;
    const char *before;
    const char *after;
};

inline void PrintTo(const TextCase &c, std::ostream *os) { *os << c.language << " «" << c.before << "»"; }

// A parameterised test over table rows, with the preferences put back after each.
template <typename Case>
class CaseTest : public ::testing::TestWithParam<Case>
{
protected:
    PreferencesGuard guard;
};

// Counts refusals: one beep and no change of text, selection or undo history.
struct Unchanged {
    explicit Unchanged(const CodeView &c)
        : view(c), text(c.text()), ranges(c.view->selectedRanges()), undoCount(c.doc->undoManager().undoCount()),
          beeps(Beep::count())
    {
    }
    const CodeView &view;
    QString text;
    TextRanges ranges;
    int undoCount;
    int beeps;
};

}

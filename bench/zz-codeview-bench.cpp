// zz-codeview-bench: the code text view's costly paths, each beside a floor measured in the same
// run. Prints "NAME VALUE" lines, medians in milliseconds except the counts:
// bracket_pair_ms (partner 290,000 units away, literal tokens all along) and bracket_floor_ms
// (one plain pass over the same units); select_all_10mb_ms (5,001 matches over 10 MB) and
// search_floor_ms (std::search for them in a contiguous copy); word_scan_3m_ms (the worker's
// word scan) and memcpy_3m_ms; completion_key_ms (one letter typed with the popup open);
// carets_5001_insert_ms and storage_5001_floor_ms (the same replacements in one storage batch,
// no view), carets_5001_undo_steps, carets_5001_notifications; comment_index_build_ms and
// comment_style_ms (end of a 200 MB HTML file); return_long_line_ms (Return at the end of a
// 20 MB line). Each figure with a floor is followed by its ratio to it.
#include <QApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "BenchSupport.h"
#include "Editor/CodeTextView.h"
#include "Editor/CommentMarkerIndex.h"
#include "Editor/CompletionController.h"
#include "Editor/DocumentWords.h"
#include "Editor/EditorDocument.h"
#include "Settings/Preferences.h"
#include "Syntax/Languages.h"

namespace {

void print(const char *name, double value) { std::printf("%s %.4f\n", name, value); }
void printRatio(const char *name, double value, double floor) { std::printf("%s %.2f\n", name, floor > 0 ? value / floor : 0); }

// Scans run at once, on this thread, or never.
SyntaxHighlighter::Worker immediate()
{
    return [](std::function<void()> job) { job(); };
}
SyntaxHighlighter::Worker never()
{
    return [](std::function<void()>) {};
}

void settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

struct Doc {
    Doc(const QString &text, const Language &language, SyntaxHighlighter::Worker worker)
        : doc(std::make_unique<EditorDocument>(text, DocOrigin::untitled(), language, std::nullopt, std::nullopt, std::move(worker))),
          view(std::make_unique<CodeTextView>(*doc))
    {
        view->resize(800, 600);
        settle();
    }
    std::unique_ptr<EditorDocument> doc;
    std::unique_ptr<CodeTextView> view;
};

void bracketPair()
{
    // An opener, 290,000 units of code whose strings and comments are full of brackets, its closer.
    QString body;
    while (body.size() < 290000)
        body += QStringLiteral("  f(\"(]\", '[)', `{`); // ) ] }\n  /* ( */ x[1] = {a: (2)};\n");
    body.truncate(290000);
    Doc d(QStringLiteral("(") + body + QStringLiteral(")"), Languages::javascript(), immediate());
    std::optional<qint64> found;
    const double ours = medianMs(15, [&] { found = d.view->matchingBracket(0); });
    qint64 count = 0;
    const double floor = medianMs(15, [&] {
        count = 0;
        d.doc->storage().content().forEachChunk(TextRange(0, 290001), [&count](QStringView chunk) {
            for (QChar c : chunk)
                count += c == QLatin1Char('(') || c == QLatin1Char(')');
            return true;
        });
    });
    if (!found)
        std::fprintf(stderr, "bracket: no partner found\n");
    print("bracket_pair_ms", ours);
    print("bracket_floor_ms", floor);
    printRatio("bracket_pair_ratio", ours, floor);
}

QString tenMegabytesWithMatches(const QString &needle)
{
    // 5,001 matches spread evenly over 10 MB of text that holds no other.
    const QString filler = QStringLiteral("lorem ipsum dolor sit amet, consectetur adipiscing elit\n");
    QString text;
    text.reserve(10 << 20);
    const qint64 gap = (10 << 20) / 5001;
    for (int i = 0; i < 5001; ++i) {
        text += needle;
        const qint64 target = text.size() + gap - needle.size();
        while (text.size() < target)
            text += filler;
    }
    return text;
}

void selectAllAndCarets()
{
    const QString needle = QStringLiteral("needleword");
    const QString text = tenMegabytesWithMatches(needle);
    Doc d(text, Languages::plain(), never());
    std::vector<TextRange> floorMatches;
    const double ours = medianMs(5, [&] {
        d.view->setSelectedRange(TextRange(0, needle.size()));
        d.view->selectAllOccurrences();
    });
    const std::u16string contiguous(reinterpret_cast<const char16_t *>(text.utf16()), size_t(text.size()));
    const std::u16string pattern(reinterpret_cast<const char16_t *>(needle.utf16()), size_t(needle.size()));
    const double floor = medianMs(5, [&] {
        floorMatches.clear();
        auto it = contiguous.begin();
        while (floorMatches.size() < 5001) {
            it = std::search(it, contiguous.end(), pattern.begin(), pattern.end());
            if (it == contiguous.end())
                break;
            floorMatches.push_back(TextRange(it - contiguous.begin(), qint64(pattern.size())));
            it += qsizetype(pattern.size());
        }
    });
    if (d.view->selectedRanges().size() != 5001 || floorMatches.size() != 5001)
        std::fprintf(stderr, "select all: %lld and %zu matches\n", qint64(d.view->selectedRanges().size()), floorMatches.size());
    print("select_all_10mb_ms", ours);
    print("search_floor_ms", floor);
    printRatio("select_all_ratio", ours, floor);

    // Typing at the 5,001 carets, then undoing it (not timed).
    int notifications = 0, typedNotifications = 0;
    QObject::connect(&d.doc->storage(), &TextStorage::edited, [&notifications] { ++notifications; });
    const TextRanges carets = d.view->selectedRanges();
    const int stepsBefore = d.doc->undoManager().undoCount();
    int steps = 0;
    const double typed = medianMs(
        7,
        [&] {
            notifications = 0;
            d.view->insertText(QStringLiteral("x"));
        },
        [&] {
            typedNotifications = notifications;
            steps = d.doc->undoManager().undoCount() - stepsBefore;
            d.view->undo();
            d.view->setSelectedRanges(carets);
        });
    TextStorage storage(text);
    UndoManager undo;
    storage.setUndoManager(&undo);
    const double floorTyped = medianMs(
        7,
        [&] {
            storage.beginEditing();
            for (qsizetype i = carets.size() - 1; i >= 0; --i)
                storage.replace(carets[i], QStringLiteral("x"));
            storage.endEditing();
        },
        [&] { storage.setText(text); });
    print("carets_5001_insert_ms", typed);
    print("storage_5001_floor_ms", floorTyped);
    printRatio("carets_5001_ratio", typed, floorTyped);
    print("carets_5001_undo_steps", steps);
    print("carets_5001_notifications", typedNotifications);
}

void wordScan()
{
    QString text;
    text.reserve(3000000);
    int n = 0;
    while (text.size() < 3000000)
    {
        text += QStringLiteral("value%1 = compute(item%2, \"label\"); // note %3\n").arg(n % 40000).arg(n % 977).arg(n % 31);
        ++n;
    }
    text.truncate(3000000);
    const TextSnapshot snapshot(text);
    size_t words = 0;
    const double ours = medianMs(7, [&] { words = DocumentWords::scan(snapshot).words.size(); });
    std::vector<char16_t> copy(size_t(text.size()));
    const double floor = medianMs(7, [&] { std::memcpy(copy.data(), text.utf16(), copy.size() * sizeof(char16_t)); });
    if (words == 0)
        std::fprintf(stderr, "word scan: no words\n");
    print("word_scan_3m_ms", ours);
    print("memcpy_3m_ms", floor);
    printRatio("word_scan_ratio", ours, floor);
}

void completionKey()
{
    // 20,000 distinct words sharing the prefix "word", and the caret after "wor".
    QString text;
    for (int i = 0; i < 20000; ++i)
        text += QStringLiteral("word%1 ").arg(i, 5, 36, QLatin1Char('0'));
    text += QStringLiteral("\nwor");
    Doc d(text, Languages::javascript(), never());
    DocumentWords::worker() = [](std::function<void()> job) { job(); };
    d.view->setSelectedRange(TextRange(text.size(), 0));
    d.view->complete(); // the first word scan, on this thread
    settle();
    // From now on scans go to their worker and arrive later, as in the program.
    DocumentWords::worker() = [](std::function<void()>) {};
    const double ours = medianMs(
        qEnvironmentVariableIsSet("ZZ_ONLY") ? 2001 : 21, [&] { d.view->insertText(QStringLiteral("d")); },
        [&] { d.view->deleteBackward(); });
    if (!d.view->isCompletionShown() || d.view->completion().items().size() != 60)
        std::fprintf(stderr, "completion: popup not open with 60 words\n");
    print("completion_key_ms", ours);
}

void commentStyle()
{
    // 200 MB of HTML with scripts, styles and PHP blocks.
    const QString chunk = QStringLiteral(
        "<div class=\"row\"><p>Texto de ejemplo con <a href=\"/x\">un enlace</a>.</p></div>\n"
        "<script>\nvar x = 1; if (x < 2) { console.log(\"<b>\"); }\n</script>\n"
        "<style>\n.row { color: red; }\n</style>\n<?php echo $y; ?>\n");
    QString text;
    text.reserve(100 << 20);
    while (text.size() < (100 << 20))
        text += chunk;
    Doc d(text, Languages::php(), never());
    const double build = medianMs(1, [&] { CommentMarkerIndex::of(d.doc->storage()); });
    std::optional<CommentStyle> style;
    const double query = medianMs(101, [&] { style = d.view->commentStyle(d.doc->storage().length()); });
    if (!style)
        std::fprintf(stderr, "comment style: none\n");
    print("comment_index_build_ms", build);
    print("comment_style_ms", query);
}

void returnOnLongLine()
{
    QString line;
    line.reserve(20 << 20);
    while (line.size() < (20 << 20))
        line += QStringLiteral("a=f(b,c);");
    Doc d(line, Languages::javascript(), never());
    d.view->setSelectedRange(TextRange(line.size(), 0));
    const double ours = medianMs(
        11, [&] { d.view->insertNewline(); },
        [&] {
            d.view->undo();
            d.view->setSelectedRange(TextRange(line.size(), 0));
        });
    print("return_long_line_ms", ours);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // ZZ_ONLY=name runs one part (for profiling).
    const QString only = qEnvironmentVariable("ZZ_ONLY");
    const std::pair<const char *, void (*)()> parts[] = {{"bracket", bracketPair}, {"select", selectAllAndCarets},
                                                         {"words", wordScan},      {"completion", completionKey},
                                                         {"return", returnOnLongLine}, {"comment", commentStyle}};
    for (const auto &[name, run] : parts)
        if (only.isEmpty() || only == QLatin1String(name))
            run();
    return 0;
}

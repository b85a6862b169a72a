// zz-transform-bench: the text tools on a million lines, and a case change over 5,001 ranges,
// each beside a floor measured in the same run. Prints "NAME VALUE" lines, medians in
// milliseconds except the counts and the ratio:
// sort_asc_1m_transform_ms, sort_ci_1m_transform_ms, sort_num_1m_transform_ms (the functions
// alone); sort_asc_1m_command_ms ("text.sortAsc" on a document through the selection
// transform: text out of the storage, sort, one edit, one undo step); gnu_sort_c_1m_ms and
// gnu_sort_f_1m_ms (GNU sort -s, one thread, over the same file, output discarded);
// sort_asc_vs_gnu_c (the command over GNU sort in the C locale); upper_5001_ranges_ms (upper
// case over 5,001 selections of a million-line document) with its edit notifications and undo
// steps; upper_one_range_ms (the same amount of text upper-cased as one selection).
//
// The input is written by the program itself, from a fixed seed, into a temporary folder:
// lines of words (some accented), numbers and mixed tokens.
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <random>
#include <vector>

#include "BenchSupport.h"
#include "Editor/CodeTextView.h"
#include "Editor/EditorDocument.h"
#include "Platform/ChildProcess.h"
#include "Syntax/Languages.h"
#include "Text/TextStorage.h"
#include "Tools/TextTransforms.h"

namespace {

void print(const char *name, double value) { std::printf("%s %.1f\n", name, value); }

QString makeLines(int count)
{
    static const char *const words[] = {
        "alpha", "Beta", "gamma", "delta", "canción", "ñandú", "Árbol", "éxito", "zorro", "item", "file",
        "Zeta", "über", "naïve", "resumé", "año", "x", "lorem", "ipsum", "dolor", "sit", "amet", "Ñu", "ß",
    };
    std::mt19937 random(20261212);
    std::uniform_int_distribution<int> tokens(1, 6), word(0, int(std::size(words)) - 1), kind(0, 9), number(0, 99999);
    QString text;
    text.reserve(qsizetype(count) * 36);
    for (int line = 0; line < count; ++line) {
        const int n = tokens(random);
        for (int t = 0; t < n; ++t) {
            if (t > 0)
                text += QLatin1Char(' ');
            const int k = kind(random);
            if (k < 2)
                text += QString::number(number(random));
            else if (k < 3)
                text += QString::number(number(random) / 100.0, 'f', 2);
            else if (k < 4)
                text += QString::fromUtf8(words[word(random)]) + QString::number(number(random) % 200);
            else
                text += QString::fromUtf8(words[word(random)]);
        }
        text += QLatin1Char('\n');
    }
    return text;
}

double gnuSortMs(const QString &path, const char *locale, bool foldCase)
{
    ChildEnvironment environment = ChildEnvironment::inherited();
    environment.set("LC_ALL", locale);
    QStringList arguments{"-s", "--parallel=1", "-o", "/dev/null"};
    if (foldCase)
        arguments << "-f";
    arguments << path;
    int status = 0;
    const double ms = medianMs(3, [&] { status = ChildProcess::run(ChildSpec{"sort", arguments, environment, {}}).status; });
    if (status != 0)
        std::fprintf(stderr, "sort %s: status %d\n", locale, status);
    return ms;
}

struct Doc {
    explicit Doc(const QString &text)
        : doc(std::make_unique<EditorDocument>(text, DocOrigin::untitled(), Languages::plain(), std::nullopt, std::nullopt,
                                               [](std::function<void()>) {})),
          view(std::make_unique<CodeTextView>(*doc))
    {
        view->resize(800, 600);
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }
    std::unique_ptr<EditorDocument> doc;
    std::unique_ptr<CodeTextView> view;
};

QString sortAscending(const QString &t) { return TextTransforms::sortLines(t); }

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    const QString text = makeLines(1000000);
    QTemporaryDir dir;
    const QString path = dir.filePath("lines.txt");
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }

    QString sorted;
    print("sort_asc_1m_transform_ms", medianMs(3, [&] { sorted = TextTransforms::sortLines(text); }));

    double command = 0;
    {
        Doc d(text);
        command = medianMs(
            3, [&] { d.view->transformSelection(true, true, QStringLiteral("Ordenar"), sortAscending); },
            [&] {
                if (d.doc->text() != sorted)
                    std::fprintf(stderr, "command: the document is not the sorted text\n");
                d.view->undo();
                d.view->setSelectedRange(TextRange(0, 0));
            });
    }
    print("sort_asc_1m_command_ms", command);
    print("sort_ci_1m_transform_ms", medianMs(3, [&] { sorted = TextTransforms::sortLines(text, false, true); }));
    print("sort_num_1m_transform_ms", medianMs(3, [&] { sorted = TextTransforms::sortLines(text, false, false, true); }));
    const double gnuC = gnuSortMs(path, "C", false);
    print("gnu_sort_c_1m_ms", gnuC);
    print("gnu_sort_f_1m_ms", gnuSortMs(path, "C.UTF-8", true));
    std::printf("sort_asc_vs_gnu_c %.2f\n", gnuC > 0 ? command / gnuC : 0);

    // 5,001 words spread over the document, then one selection as long as all of them.
    Doc d(text);
    TextRanges words;
    qint64 total = 0;
    const qint64 step = text.size() / 5001;
    for (qint64 at = 0; words.size() < 5001; at += step) {
        const qint64 start = text.indexOf(QLatin1Char(' '), at) + 1;
        qint64 end = start;
        while (end < text.size() && text[end] != QLatin1Char(' ') && text[end] != QLatin1Char('\n'))
            ++end;
        if (end > start && (words.isEmpty() || start > words.back().end())) {
            words.append(TextRange(start, end - start));
            total += end - start;
        }
    }
    int notifications = 0, counted = 0, steps = 0;
    QObject::connect(&d.doc->storage(), &TextStorage::edited, [&notifications] { ++notifications; });
    const int stepsBefore = d.doc->undoManager().undoCount();
    const auto upper = [](const QString &t) { return TextTransforms::upper(t); };
    d.view->setSelectedRanges(words);
    const double ranges = medianMs(
        5,
        [&] {
            notifications = 0;
            d.view->transformSelection(false, false, QStringLiteral("Mayúsculas"), upper);
        },
        [&] {
            counted = notifications;
            steps = d.doc->undoManager().undoCount() - stepsBefore;
            d.view->undo();
            d.view->setSelectedRanges(words);
        });
    if (d.view->selectedRanges().size() != 5001)
        std::fprintf(stderr, "upper: %lld ranges\n", qint64(d.view->selectedRanges().size()));
    const TextRange one(words.front().location, total);
    d.view->setSelectedRange(one);
    const double single = medianMs(
        5, [&] { d.view->transformSelection(false, false, QStringLiteral("Mayúsculas"), upper); },
        [&] {
            d.view->undo();
            d.view->setSelectedRange(one);
        });
    print("upper_5001_ranges_ms", ranges);
    std::printf("upper_5001_edit_notifications %d\n", counted);
    std::printf("upper_5001_undo_steps %d\n", steps);
    print("upper_one_range_ms", single);
    return 0;
}

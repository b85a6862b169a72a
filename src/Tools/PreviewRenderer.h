#pragma once
// Turns a document into the page the preview shows, by its language: HTML, XML and SVG as
// they are, Markdown through marked inside the page, CSS applied to a sample page, JSON laid
// out and escaped, PHP run by the interpreter (asynchronously) with its output as the page: the
// text of a local file, saved or not, runs as that file would (its __FILE__ and __DIR__).
// A document of largeSize units or more (other than PHP) has its page made on a worker thread
// from a snapshot of its text, so the window never waits for it; only the newest such page asked
// for is made. Such a page is a PreviewPageBody holding the snapshot, written as it is served:
// no copy of the text is kept beside the document's. A document heavier than its kind's limit is
// not made into a page at all: the engine's renderer needs a hundred times a page's markup and
// more to lay it out, and minutes, and runs the machine out of memory first; a page of the
// program's own says so, with the size and the limit, instead. A page of markup (HTML, XML, SVG,
// CSS) weighs what the engine builds from it (PreviewPageWeight: images inlined as data: URIs,
// scripts and path data count an eighth), weighed where the page is made (on the worker for a
// large document), and so does what PHP printed; Markdown and JSON, laid out as text, weigh their
// bytes.
// Main thread only, except the functions that say otherwise.
#include <QByteArray>
#include <QObject>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

#include "Text/TextRange.h"
#include "Tools/PreviewPageBody.h"

class EditorDocument;
class TextSnapshot;

struct PreviewPage {
    QString html;
    // The folder of the document's local file, where relative links resolve; none for an
    // untitled or remote document.
    std::optional<QString> folder;
    // A page that shows a document rather than runs it (Markdown): only its own scripts run,
    // and of the document's files it loads images only.
    bool sealed = false;
    // The page of a large document, made on a worker: when set, it stands for html.
    std::shared_ptr<const PreviewPageBody> body = nullptr;
    // The program's own page instead of a document too heavy to show: rendering the same text
    // again shows the same.
    bool refused = false;
};

class PreviewRenderer : public QObject
{
    Q_OBJECT
public:
    static constexpr int defaultWatchdogMs = 10000;
    static constexpr qint64 defaultOutputLimit = 16 * 1024 * 1024;
    static constexpr qint64 defaultLargeSize = 2 * 1024 * 1024;
    // The limits hold the renderer near 1 GB at its peak: markup (HTML, XML, SVG, CSS, what PHP
    // prints) took the renderer about 150 to 250 times its size (a 20 MiB page 3.1 GB and 50 s),
    // a Markdown document about 80 times (`zz-preview-bench` with ZUDEZAR_BENCH_PREVIEW_SIZES);
    // a page mostly of inlined images, a script or path data 20 to 35 times, hence its weight.
    static constexpr qint64 defaultPageLimit = qint64(4) << 20;
    static constexpr qint64 defaultTextLimit = qint64(8) << 20;

    explicit PreviewRenderer(QObject *parent = nullptr);
    static PreviewRenderer &shared();

    static bool supports(const EditorDocument *document);
    // Calls `completion` on the main thread: before returning, except for PHP with an
    // interpreter, whose page comes when the run ends, and for a large document, whose page comes
    // once the worker has made it (never, when a newer large page was asked for meanwhile).
    void html(EditorDocument &document, std::function<void(PreviewPage page)> completion);

    // From this many units on, a document's page is made on the worker.
    qint64 largeSize = defaultLargeSize;
    // The heaviest document or PHP output (its weight: PreviewPageWeight) the preview shows; of Markdown and JSON, the pages made of text (paragraphs, one block), textLimit
    // bytes of text in UTF-8.
    qint64 pageLimit = defaultPageLimit;
    qint64 textLimit = defaultTextLimit;
    qint64 limitFor(const QString &language) const;
    // Whether a document of `language` is weighed by its markup rather than its bytes.
    static bool weighsMarkup(const QString &language);
    // The refusal of a document of `language` of `size` bytes over `limit`, or none when it is
    // within it (any thread).
    static std::optional<QString> refusal(const TextSnapshot &text, const QString &language, qint64 size, qint64 limit);

    // The interpreter; empty: the local server's lookup.
    std::function<std::optional<QString>()> phpPath;
    // A PHP run still going after this long is ended; what it printed is shown.
    int watchdogMs = defaultWatchdogMs;
    // Output beyond this is dropped and the run is ended.
    qint64 outputLimit = defaultOutputLimit;

    // ---- Pages, each a whole document.
    static QString noPreviewPage(const QString &languageName);
    // A Markdown page runs marked and its own script, nothing the text brings: its policy lets
    // only scripts with the page's random nonce run (no inline handlers, no eval), loads no
    // frame, connects nowhere and takes images from its own server, data: and https.
    static QString markdownPage(const QString &text, const QString &markedSource);
    // The same page in UTF-8, read from the snapshot piece by piece (any thread); `missing` is
    // what the page shows without marked.
    static QByteArray markdownPageUtf8(const TextSnapshot &text, const QString &markedSource, const QString &missing);
    // The same page as a body that holds the snapshot and writes it as it is read.
    static PreviewPageBody markdownPageBody(const TextSnapshot &text, const QString &markedSource, const QString &missing);
    // The script that makes a Markdown page show `text` in place; it answers true when it did
    // (false: the page is not one of ours, or marked is missing).
    static QString markdownUpdateScript(const QString &text);
    // The question for the reader's place on the page on show (a Markdown page's or another),
    // for a world apart from the page's scripts: it answers the JSON of a number, or of a part
    // and the distance into it.
    static QString readerPlaceScript(bool markdown);
    static QString cssPage(const QString &text);
    static QString jsonPage(const QString &text);
    static QString noPhpPage();
    static QString phpFailedPage(const QString &error);
    // A page that only says `text`.
    static QString noticePage(const QString &text);
    // The page shown instead of a document of `size` bytes, over `limit`.
    static QString tooLargePage(qint64 size, qint64 limit);
    // The same for a page of markup of `size` bytes that weighs `weight`, less than its size.
    static QString tooHeavyPage(qint64 size, qint64 weight, qint64 limit);
    // The same for PHP that printed more than `limit` bytes.
    static QString phpTooLargePage(qint64 limit);
    // The bytes of `range` of `text` in UTF-8 (any thread).
    static qint64 utf8Size(const TextSnapshot &text, TextRange range);
    // The text as a JSON array of one string that is safe inside a script element: "<" and
    // the JavaScript line separators are written as \u escapes.
    static QString scriptJSON(const QString &text);
    // The same for `range` of a snapshot, appended to `out` in UTF-8 (any thread; a surrogate
    // pair split between pieces stays one character, and a lone surrogate keeps its value).
    static void appendScriptJSON(QByteArray &out, const TextSnapshot &text, TextRange range);
    static QString escapeHTML(const QString &text);
    // The marked library among the resources, read once (any thread); empty when missing.
    static const QString &markedSource();

private:
    // Makes the page of `text` in `language` on the worker and hands it over on the main thread.
    void makeOnWorker(const TextSnapshot &text, const QString &language, std::optional<QString> folder, qint64 limit,
                      std::function<void(PreviewPage)> completion);
    // What the page of a document without marked shows.
    static QString missingMarked();
    // The newest page asked of the worker; an older one still waiting is not made.
    std::shared_ptr<std::atomic<quint64>> newestLarge_ = std::make_shared<std::atomic<quint64>>(0);
    // `file`: the document's local file, which the text runs as (in its folder).
    void runPhp(const QString &php, const QString &text, const std::optional<QString> &file,
                std::function<void(PreviewPage)> completion);
};

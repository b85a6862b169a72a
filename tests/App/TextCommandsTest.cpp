// The text, encoding, digest and insert commands on a real code view: their edits and undo
// names, the decode failure alert, the digests' clipboard, toast and log, and the inserters.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QDateTime>
#include <QFile>
#include <QGuiApplication>
#include <QLocale>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "App/AppDelegate.h"
#include "App/CommandTesting.h"
#include "App/TextCommands.h"
#include "Editor/ClipboardText.h"
#include "Editor/CompletionController.h"
#include "Editor/DocumentJob.h"
#include "Editor/EditorDocument.h"
#include "Editor/EditorView.h"
#include "Platform/Beep.h"
#include "Platform/LiteralText.h"
#include "Settings/Preferences.h"
#include "Syntax/Languages.h"
#include "Syntax/SyntaxHighlighter.h"
#include "Text/StowedText.h"
#include "Tools/FindController.h"
#include "Tools/FindInFiles.h"
#include "Tools/TextTransforms.h"
#include "support/DefaultLocale.h"
#include "support/EventLoop.h"
#include "support/LongJobs.h"
#include "support/OwnXServer.h"
#include "support/PreferencesGuard.h"
#include "support/TestEnvironment.h"
#include "support/UnnamedFiles.h"

using namespace CommandTesting;

namespace {

class TextCommandsTest : public CommandFixture
{
protected:
    TextCommandsTest() { Actions::installTextCommands(services, *ws); }

    CodeTextView &editorWith(const QString &text, const TextRanges &selection = {TextRange(0, 0)})
    {
        documentWithEditor("a.txt", text);
        activeView()->setSelectedRanges(selection);
        return *activeView();
    }
    QString text() const { return ws->activeDocument()->text(); }
    QString undoName() const { return ws->activeDocument()->undoManager().undoActionName(); }
    int undoCount() const { return ws->activeDocument()->undoManager().undoCount(); }
    void closeActive() { ws->close(ws->activeDocument(), nullptr, true); }
};

}

TEST_F(TextCommandsTest, EveryTextAndEncodingRowEditsAsOneNamedStep)
{
    const struct {
        const char *id;
        QString text;
        TextRange selection;
        QString after;
        const char *undoName;
    } rows[] = {
        {"text.sortAsc", "b\na\n", {0, 0}, "a\nb\n", "Ordenar"},
        {"text.sortDesc", "a\nb", {0, 0}, "b\na", "Ordenar"},
        {"text.sortCI", "b\nA", {0, 0}, "A\nb", "Ordenar"},
        {"text.sortNum", "10\n9", {0, 0}, "9\n10", "Ordenar"},
        {"text.sortLen", "ccc\nd", {0, 0}, "d\nccc", "Ordenar"},
        {"text.reverse", "a\nb\nc", {0, 0}, "c\nb\na", "Invertir"},
        {"text.shuffle", "a", {0, 0}, "a", "Mezclar"},
        {"text.unique", "a\nb\na", {0, 0}, "a\nb", "Quitar duplicadas"},
        {"text.uniqueConsecutive", "a\na\nb\na", {0, 0}, "a\nb\na", "Quitar duplicadas"},
        {"text.removeEmpty", "a\n \nb", {0, 0}, "a\nb", "Quitar vacías"},
        {"text.trimLeading", "  a ", {0, 0}, "a ", "Quitar espacios"},
        {"text.trimBoth", "  a ", {0, 0}, "a", "Quitar espacios"},
        {"text.number", "x\ny", {0, 0}, "1. x\n2. y", "Numerar"},
        {"text.title", "hello world", {0, 11}, "Hello World", "Tipo título"},
        {"text.sentence", "HELLO. YOU", {0, 10}, "Hello. You", "Tipo oración"},
        {"text.invert", "Ab", {0, 2}, "aB", "Invertir mayúsculas"},
        {"text.camel", "hello world", {0, 11}, "helloWorld", "camelCase"},
        {"text.pascal", "hello world", {0, 11}, "HelloWorld", "PascalCase"},
        {"text.snake", "hello world", {0, 11}, "hello_world", "snake_case"},
        {"text.kebab", "hello world", {0, 11}, "hello-world", "kebab-case"},
        {"text.constant", "hello world", {0, 11}, "HELLO_WORLD", "CONSTANTE"},
        {"text.slug", "¡Hola, Mundo!", {0, 13}, "hola-mundo", "Slug"},
        {"text.stripDiacritics", "Canción", {0, 0}, "Cancion", "Quitar tildes"},
        {"text.stripTags", "<b>x</b>", {0, 0}, "x", "Quitar etiquetas"},
        {"enc.b64e", "Hello", {0, 0}, "SGVsbG8=", "Base64"},
        {"enc.b64d", "SGVsbG8", {0, 0}, "Hello", "Base64"},
        {"enc.urle", "a b", {0, 0}, "a%20b", "URL"},
        {"enc.urld", "a+b", {0, 0}, "a b", "URL"},
        {"enc.htmle", "<", {0, 0}, "&lt;", "Entidades"},
        {"enc.htmld", "&lt;", {0, 0}, "<", "Entidades"},
        {"enc.escape", "a\nb", {0, 0}, "a\\nb", "Escapar"},
        {"enc.unescape", "a\\nb", {0, 0}, "a\nb", "Quitar escapes"},
        {"enc.hexe", "abc", {0, 0}, "61 62 63", "Hex"},
        {"enc.hexd", "61 62 63", {0, 0}, "abc", "hexadecimal"},
        {"enc.rot13", "abc", {0, 0}, "nop", "ROT13"},
    };
    // Here, and again with every text long enough for a worker: the same edits.
    TestSupport::hereAndOnWorkers([&](bool) {
        for (const auto &r : rows) {
            const QString id = QString::fromLatin1(r.id);
            editorWith(r.text, {r.selection});
            EXPECT_TRUE(enabled(id)) << r.id;
            run(id);
            const auto doc = ws->activeDocument();
            EXPECT_TRUE(TestSupport::waitUntil([&] { return !DocumentJob::isRunning(*doc); })) << r.id;
            EXPECT_EQ(text(), r.after) << r.id;
            EXPECT_EQ(undoCount(), 1) << r.id;
            EXPECT_EQ(undoName(), QString::fromUtf8(r.undoName)) << r.id;
            closeActive();
        }
    });
}

// The rows of the Text and Edit menus that rewrite a selection or the whole text: a long one
// would hold the window for seconds.
TEST_F(TextCommandsTest, ALongTextIsTransformedOnAWorkerWithItsBusyStatus)
{
    const TestSupport::JobsOnWorkers onWorkers;
    const struct {
        const char *id;
        const char *busy;
    } rows[] = {{"text.sortAsc", "Ordenando…"}, {"text.unique", "Quitando duplicadas…"}, {"enc.b64e", "Convirtiendo…"},
                {"edit.upper", "Convirtiendo…"}, {"edit.lower", "Convirtiendo…"}};
    const QString before = "B\na\nB\n"; // every row changes it
    for (const auto &r : rows) {
        CodeTextView &view = editorWith(before, {TextRange(0, before.size())});
        const auto doc = ws->activeDocument();
        run(QString::fromLatin1(r.id));
        EXPECT_EQ(doc->status(), QString::fromUtf8(r.busy)) << r.id;
        EXPECT_TRUE(doc->statusBusy()) << r.id;
        EXPECT_EQ(text(), before) << "nothing changes until the result lands";
        ASSERT_TRUE(TestSupport::waitUntil([&] { return !doc->statusBusy(); })) << r.id;
        EXPECT_EQ(doc->status(), std::nullopt);
        EXPECT_EQ(undoCount(), 1);
        EXPECT_EQ(view.selectedRanges(), (TextRanges{TextRange(0, text().size())})) << r.id;
        closeActive();
    }
    // Stopped, nothing lands.
    editorWith("b\na\n");
    const auto doc = ws->activeDocument();
    run("text.sortAsc");
    doc->stopStatus();
    EXPECT_FALSE(doc->statusBusy());
    TestSupport::settle(200);
    EXPECT_EQ(text(), "b\na\n");
    EXPECT_EQ(undoCount(), 0);
}

// The line rows and the other rows of the Text, Code and Edit menus read an edited text where its
// pieces lie (lines typed into, across pieces), shown in two panes, the whole text selected: the
// result is exact, here and on a worker, and undoing gives the edited text back.
TEST_F(TextCommandsTest, TextRowsOnAnEditedTextInTwoPanesAreExact)
{
    const struct {
        const char *id;
        QString (*tool)(const QString &);
    } rows[] = {
        {"text.sortAsc", [](const QString &t) { return TextTransforms::sortLines(t); }},
        {"text.sortDesc", [](const QString &t) { return TextTransforms::sortLines(t, true); }},
        {"text.sortCI", [](const QString &t) { return TextTransforms::sortLines(t, false, true); }},
        {"text.sortNum", [](const QString &t) { return TextTransforms::sortLines(t, false, false, true); }},
        {"text.sortLen", TextTransforms::sortByLength},
        {"text.reverse", TextTransforms::reverseLines},
        {"text.unique", TextTransforms::uniqueLines},
        {"text.uniqueConsecutive", TextTransforms::removeConsecutiveDuplicates},
        {"text.removeEmpty", TextTransforms::removeEmptyLines},
        {"text.trimLeading", TextTransforms::trimLeading},
        {"text.trimBoth", TextTransforms::trimBoth},
        {"text.number", TextTransforms::numberLines},
        {"edit.upper", TextTransforms::upper},
        {"edit.lower", TextTransforms::lower},
        {"text.title", TextTransforms::title},
        {"text.sentence", TextTransforms::sentence},
        {"text.invert", TextTransforms::invert},
        {"text.camel", TextTransforms::camel},
        {"text.pascal", TextTransforms::pascal},
        {"text.snake", TextTransforms::snake},
        {"text.kebab", TextTransforms::kebab},
        {"text.constant", TextTransforms::constantCase},
        {"text.slug", TextTransforms::slug},
        {"text.stripDiacritics", TextTransforms::stripDiacritics},
        {"text.stripTags", TextTransforms::stripTags},
        {"enc.b64e", TextTransforms::base64Encode},
        {"enc.urle", TextTransforms::urlEncode},
        {"enc.urld", TextTransforms::urlDecode},
        {"enc.htmle", TextTransforms::htmlEncode},
        {"enc.htmld", TextTransforms::htmlDecode},
        {"enc.escape", TextTransforms::escapeString},
        {"enc.unescape", TextTransforms::unescapeString},
        {"enc.hexe", TextTransforms::toHex},
        {"enc.rot13", TextTransforms::rot13},
    };
    TestSupport::hereAndOnWorkers([&](bool) {
        for (const auto &r : rows) {
            editorWith(" 10 b\n2 d\n\n1 a\n3 c");
            const auto doc = ws->activeDocument();
            ws->toggleSplit();
            ASSERT_EQ(ws->panes().size(), 2u);
            ws->editorView(doc, ws->activePane());
            CodeTextView &second = *activeView();
            ASSERT_EQ(second.document(), doc.get());
            // In the middle of a line, at a line's start, and at the end without a line feed.
            for (const auto &[at, typed] : {std::pair(2, "9"), std::pair(7, "Z\n"), std::pair(21, "0")}) {
                second.setSelectedRange(TextRange(at, 0));
                second.insertAtCaret(QString::fromLatin1(typed));
            }
            const QString edited = text();
            ASSERT_EQ(edited, " 190 b\nZ\n2 d\n\n1 a\n3 c0");
            second.setSelectedRange(TextRange(0, edited.size()));
            run(QString::fromLatin1(r.id));
            ASSERT_TRUE(TestSupport::waitUntil([&] { return !doc->statusBusy(); })) << r.id;
            EXPECT_EQ(text(), r.tool(edited)) << r.id;
            second.undo();
            EXPECT_EQ(text(), edited) << r.id;
            ws->toggleSplit();
            closeActive();
        }
    });
}

// A result long enough for a file of its own (Base64 of a whole edited text, upper case of a
// selection in it, here and on a worker) lands from that file: the exact text, its lines
// indexed, the new text selected, one undo step that gives back the text transformed and takes
// the result again.
TEST_F(TextCommandsTest, ALongResultLandsFromItsFile)
{
    StowedText::setThresholdForTesting(64);
    const auto restore = qScopeGuard([] {
        StowedText::drainForTesting();
        TestSupport::flushEvents();
        StowedText::setThresholdForTesting(0);
    });
    QString loaded;
    for (int i = 0; i < 30; ++i)
        loaded += QStringLiteral("línea %1 con ß y \u00e9: caf\u00e9 😀\n").arg(i);
    const struct {
        const char *id;
        QString (*tool)(const QString &);
        TextRange selection; // of the edited text; empty: all of it
    } rows[] = {
        {"enc.b64e", TextTransforms::base64Encode, TextRange(0, 0)},
        {"enc.hexe", TextTransforms::toHex, TextRange(0, 0)},
        {"edit.upper", TextTransforms::upper, TextRange(40, 600)},
    };
    TestSupport::hereAndOnWorkers([&](bool) {
        for (const auto &r : rows) {
            CodeTextView &view = editorWith(loaded);
            const auto doc = ws->activeDocument();
            // Typed into, so that the text lies in pieces.
            view.setSelectedRange(TextRange(5, 0));
            view.insertAtCaret(QStringLiteral("x\n"));
            const QString edited = text();
            const TextRange target = r.selection.isEmpty() ? TextRange(0, edited.size()) : r.selection;
            view.setSelectedRange(target);
            const QString result = r.tool(edited.mid(target.location, target.length));
            const QString after = edited.left(target.location) + result + edited.mid(target.end());
            const int steps = undoCount();
            run(QString::fromLatin1(r.id));
            ASSERT_TRUE(TestSupport::waitUntil([&] { return !doc->statusBusy(); })) << r.id;
            EXPECT_EQ(text(), after) << r.id;
            EXPECT_EQ(undoCount(), steps + 1) << r.id;
            EXPECT_EQ(view.selectedRanges(), (TextRanges{TextRange(target.location, result.size())})) << r.id;
            if (r.selection.isEmpty()) {
                EXPECT_TRUE(StowedText::isStowed(doc->storage().content())) << r.id;
            }
            EXPECT_EQ(doc->lines().count(), after.count(u'\n') + 1) << r.id;
            EXPECT_EQ(doc->lines().start(doc->lines().count() - 1), after.lastIndexOf(u'\n') + 1) << r.id;

            StowedText::drainForTesting();
            TestSupport::flushEvents();
            view.undo();
            ASSERT_TRUE(TestSupport::waitUntil([&] { return !doc->statusBusy(); })) << r.id;
            EXPECT_EQ(text(), edited) << r.id;
            view.redo();
            ASSERT_TRUE(TestSupport::waitUntil([&] { return !doc->statusBusy(); })) << r.id;
            EXPECT_EQ(text(), after) << r.id;
            EXPECT_EQ(doc->lines().count(), after.count(u'\n') + 1) << r.id;
            closeActive();
        }
    });
}

TEST_F(TextCommandsTest, CaseRowsOfTheEditMenuGoThroughTheSameTransform)
{
    CodeTextView &view = editorWith("ß x", {TextRange(0, 1), TextRange(2, 1)});
    run("edit.upper");
    EXPECT_EQ(text(), "SS X");
    EXPECT_EQ(view.selectedRanges(), (TextRanges{TextRange(0, 2), TextRange(3, 1)}));
    EXPECT_EQ(undoName(), "Mayúsculas");
    run("edit.lower");
    EXPECT_EQ(text(), "ss x");
    EXPECT_EQ(undoName(), "Minúsculas");
}

TEST_F(TextCommandsTest, AFailedDecodeKeepsTheTextAndShowsOneAlertAfterTheCommand)
{
    // Two ranges that do not decode around one that does.
    const struct {
        const char *id;
        QString text;
        QString after;
        const char *undoName;
        const char *message;
    } cases[] = {
        {"enc.b64d", "!@ 4142 #$", QStringLiteral("!@ \u00E3^6 #$"), "Base64", "El texto no es Base64 válido."},
        {"enc.hexd", "616 4142 0x41", "616 AB 0x41", "hexadecimal", "El texto no es hexadecimal válido."},
    };
    // Here, and on a worker as a long text is: the count of failures comes back with the edit.
    TestSupport::hereAndOnWorkers([&](bool onWorkers) {
        for (const auto &c : cases) {
            const qsizetype space = c.text.indexOf(' '), last = c.text.lastIndexOf(' ');
            editorWith(c.text, {TextRange(0, space), TextRange(space + 1, last - space - 1), TextRange(last + 1, c.text.size() - last - 1)});
            const auto doc = ws->activeDocument();
            TestSupport::ScriptedAlerts alerts;
            alerts.answer(0);
            run(QString::fromLatin1(c.id));
            EXPECT_TRUE(alerts.asked().empty()) << "shown after the command returns";
            if (onWorkers) {
                EXPECT_EQ(doc->status(), QStringLiteral("Decodificando…")) << c.id;
                EXPECT_EQ(text(), c.text) << "nothing changes until the result lands";
                ASSERT_TRUE(TestSupport::waitUntil([&] { return !DocumentJob::isRunning(*doc); })) << c.id;
            }
            EXPECT_EQ(text(), c.after) << c.id;
            EXPECT_EQ(undoCount(), 1);
            EXPECT_EQ(undoName(), c.undoName);
            TestSupport::flushEvents();
            ASSERT_EQ(alerts.asked().size(), 1u) << c.id;
            EXPECT_EQ(alerts.asked().front().kind, Alerts::Kind::error);
            EXPECT_EQ(alerts.asked().front().title, "No se pudo decodificar");
            EXPECT_EQ(alerts.asked().front().message, QString::fromUtf8(c.message));
            closeActive();
        }
    });
    // Stopped, or dropped because the text changed meanwhile: no edit, and no alert.
    const TestSupport::JobsOnWorkers onWorkers;
    for (const bool stop : {true, false}) {
        editorWith("!@ 4142", {TextRange(0, 2), TextRange(3, 4)});
        const auto doc = ws->activeDocument();
        TestSupport::ScriptedAlerts alerts;
        alerts.answer(0);
        run("enc.b64d");
        if (stop)
            doc->stopStatus();
        else
            activeView()->insertAtCaret("x");
        ASSERT_TRUE(TestSupport::waitUntil([&] { return !DocumentJob::isRunning(*doc); }));
        TestSupport::settle(200);
        EXPECT_EQ(text(), stop ? "!@ 4142" : "x 4142") << stop;
        EXPECT_EQ(undoCount(), stop ? 0 : 1) << stop;
        EXPECT_TRUE(alerts.asked().empty()) << stop;
        closeActive();
    }
}

// The digest's row names the document on one literal line: a name holding a line break or a
// direction mark writes no row of its own, and a legitimate one shows as written.
TEST_F(TextCommandsTest, ADigestsRowQuotesTheDocumentsName)
{
    const struct {
        const char *what;
        QString name;
    } names[] = {
        {"a line feed", "a.txt\nMD5 de b.txt: 0"},
        {"a carriage return", "a.txt\rb.txt"},
        {"a direction override", "a\u202Etxt.exe"},
        {"Spanish", "Año del ñandú.txt"},
        {"Hebrew", "שלום עולם.txt"},
    };
    for (const auto &name : names) {
        SCOPED_TRACE(name.what);
        documentWithEditor(name.name, "abc");
        ws->clearOutput();
        run("hash.md5");
        ASSERT_EQ(ws->output().size(), 1u);
        EXPECT_EQ(ws->output().front().text, "MD5 de " + LiteralText::isolatedLine(name.name) + ": " + TextTransforms::md5("abc"));
        closeActive();
    }
}

TEST_F(TextCommandsTest, DigestsGoToTheClipboardTheToastAndTheLog)
{
    const QString body = QStringLiteral("línea uno\nlínea dos \U0001F600\n");
    const struct {
        const char *id;
        const char *name;
        TextRanges selection;
        QString digest;
        bool whole;
    } cases[] = {
        {"hash.sha256", "SHA-256", {TextRange(0, 0)}, TextTransforms::sha256(body), true},
        {"hash.md5", "MD5", {TextRange(6, 3)}, TextTransforms::md5("uno"), false},
        // Only the primary selection counts.
        {"hash.sha1", "SHA-1", {TextRange(0, 5), TextRange(10, 5)}, TextTransforms::sha1(QStringLiteral("línea")), false},
        {"hash.sha512", "SHA-512", {TextRange(3, 0), TextRange(10, 5)}, TextTransforms::sha512(body), true},
    };
    // Here, and on a worker as a long text is: the text in pieces, a pair cut between two.
    TestSupport::hereAndOnWorkers([&](bool onWorkers) {
        editorWith(body.left(body.size() - 2));
        const auto doc = ws->activeDocument();
        doc->storage().replace(TextRange(doc->storage().length(), 0), body.right(2));
        const QString title = doc->title();
        const int undos = undoCount();
        doc->setReadOnly(true); // digests do not edit
        for (const auto &c : cases) {
            activeView()->setSelectedRanges(c.selection);
            ws->clearOutput();
            QGuiApplication::clipboard()->setText("-");
            run(QString::fromLatin1(c.id));
            if (onWorkers) {
                EXPECT_EQ(doc->status(), QStringLiteral("Calculando el resumen…")) << c.id;
                EXPECT_EQ(QGuiApplication::clipboard()->text(), "-") << "nothing until the digest is done";
                ASSERT_TRUE(TestSupport::waitUntil([&] { return !DocumentJob::isRunning(*doc); })) << c.id;
                TestSupport::flushEvents();
            }
            const QString name = QString::fromLatin1(c.name);
            EXPECT_EQ(QGuiApplication::clipboard()->text(), c.digest) << c.id;
            ASSERT_TRUE(ws->toast().has_value());
            EXPECT_EQ(*ws->toast(), name + " copiado: " + c.digest.left(16) + "…");
            ASSERT_EQ(ws->output().size(), 1u);
            EXPECT_EQ(ws->output().front().text,
                      name + " de " + (c.whole ? TestSupport::named(title) : "la selección") + ": " + c.digest);
            EXPECT_FALSE(ws->output().front().isError);
        }
        EXPECT_EQ(undoCount(), undos);
        EXPECT_FALSE(ws->bottomPanel().has_value());
        closeActive();
    });
    // On a worker: an edit made meanwhile leaves the digest of the text as asked; a stop, none.
    const TestSupport::JobsOnWorkers onWorkers;
    for (const bool stop : {false, true}) {
        editorWith("abc");
        const auto doc = ws->activeDocument();
        ws->clearOutput();
        QGuiApplication::clipboard()->setText("-");
        run("hash.md5");
        if (stop)
            doc->stopStatus();
        activeView()->insertAtCaret("x");
        ASSERT_TRUE(TestSupport::waitUntil([&] { return !DocumentJob::isRunning(*doc); }));
        TestSupport::settle(200);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), stop ? "-" : TextTransforms::md5("abc")) << stop;
        EXPECT_EQ(ws->output().size(), stop ? 0u : 1u) << stop;
        closeActive();
    }
}

TEST_F(TextCommandsTest, DatesAreGregorianWithAsciiDigitsWhateverTheLocale)
{
    const QLocale locales[] = {QLocale(QLocale::Persian, QLocale::Iran), QLocale(QLocale::Arabic, QLocale::Egypt),
                               QLocale(QLocale::Thai, QLocale::Thailand)};
    for (const QLocale &locale : locales) {
        TestSupport::DefaultLocale pinned(locale);
        for (const char *id : {"insert.date", "insert.datetime"}) {
            editorWith("<>", {TextRange(1, 0)});
            const QDate before = QDate::currentDate();
            run(QString::fromLatin1(id));
            const QDate after = QDate::currentDate();
            const QString inserted = text().mid(1, text().size() - 2);
            const bool withTime = QLatin1String(id) == QLatin1String("insert.datetime");
            const QRegularExpression shape(withTime ? "^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d$" : "^\\d{4}-\\d\\d-\\d\\d$",
                                           QRegularExpression::NoPatternOption);
            EXPECT_TRUE(shape.match(inserted).hasMatch()) << inserted.toStdString();
            const auto ascii = [](const QDate &d) { return QString::asprintf("%04d-%02d-%02d", d.year(), d.month(), d.day()); };
            const QString day = inserted.left(10);
            EXPECT_TRUE(day == ascii(before) || day == ascii(after)) << locale.name().toStdString() << ' ' << day.toStdString();
            EXPECT_EQ(activeView()->selectedRanges(), (TextRanges{TextRange(1 + inserted.size(), 0)}));
            closeActive();
        }
    }
    // Padded to two digits, in the given moment's own terms.
    EXPECT_EQ(Actions::formatDate(QDateTime(QDate(2026, 3, 5), QTime(7, 8, 9)), "yyyy-MM-dd HH:mm:ss"), "2026-03-05 07:08:09");
}

TEST_F(TextCommandsTest, TimestampUuidAndLoremReplaceTheSelection)
{
    const struct {
        const char *id;
        QString pattern;
    } rows[] = {
        {"insert.timestamp", "^\\d+$"},
        {"insert.uuid", "^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$"},
        {"insert.lorem", "^Lorem ipsum dolor sit amet, .* ea commodo consequat\\.$"},
    };
    for (const auto &r : rows) {
        editorWith("[sel]", {TextRange(1, 3)});
        const qint64 before = QDateTime::currentSecsSinceEpoch();
        run(QString::fromLatin1(r.id));
        const qint64 after = QDateTime::currentSecsSinceEpoch();
        ASSERT_TRUE(text().startsWith('[') && text().endsWith(']')) << r.id;
        const QString inserted = text().mid(1, text().size() - 2);
        EXPECT_TRUE(QRegularExpression(r.pattern).match(inserted).hasMatch()) << inserted.toStdString();
        if (QLatin1String(r.id) == QLatin1String("insert.timestamp")) {
            EXPECT_GE(inserted.toLongLong(), before);
            EXPECT_LE(inserted.toLongLong(), after);
        }
        if (QLatin1String(r.id) == QLatin1String("insert.lorem")) {
            EXPECT_EQ(inserted.size(), 231);
        }
        EXPECT_EQ(activeView()->selectedRanges(), (TextRanges{TextRange(1 + inserted.size(), 0)}));
        EXPECT_EQ(undoCount(), 1);
        EXPECT_EQ(undoName(), "");
        closeActive();
    }
}

TEST(ClosedDocuments, KeepNoFileOfTheirHistoryOpen)
{
    TestSupport::runDisabledTestOnOwnXServer("TextCommandsTest.DISABLED_ClosingADocumentClosesEveryFileOfItsHistory");
}

// Runs only inside the test above, on an X server of its own, the editor shown and focused as in
// the window, so that what is selected is offered as the primary selection. Closing a document
// without saving closes every file its history and its text lie in, whatever step made them: a
// key typed, a case tool, Base64, a sort and a replace all, each as it landed, undone, and undone
// and done again, their texts long enough to live in files and the whole text selected first
// (a long selection is offered sharing the text's pieces, and most steps close with the whole
// text still offered). Nothing of the closed document stays open, nor the document itself,
// even while the workers of its finished jobs and scans wait to be scheduled again.
TEST_F(TextCommandsTest, DISABLED_ClosingADocumentClosesEveryFileOfItsHistory)
{
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    useEditorViews();
    const TestSupport::JobsOnWorkers onWorkers;
    StowedText::setThresholdForTesting(64);
    const auto restore = qScopeGuard([] {
        StowedText::drainForTesting();
        TestSupport::flushEvents();
        StowedText::setThresholdForTesting(0);
    });
    QString loaded;
    for (int i = 3000; i > 0; --i)
        loaded += QStringLiteral("línea %1 con texto y más texto\n").arg(i);
    FindController find(*ws, store);
    const auto settle = [] {
        StowedText::drainForTesting();
        TestSupport::flushEvents();
        StowedText::drainForTesting();
    };
    const auto offered = [] { return qobject_cast<const ClipboardText *>(QGuiApplication::clipboard()->mimeData(QClipboard::Selection)); };
    const struct {
        const char *name;
        std::function<void(CodeTextView &)> step;
        bool selectsAll; // the whole text is selected first (Ctrl+A)
        bool closesOffered; // and it is still selected, and offered, when the document closes
    } steps[] = {
        {"a key typed", [](CodeTextView &v) {
             v.setSelectedRange(TextRange(0, 0));
             v.insertAtCaret(QStringLiteral("k"));
         }, false, false},
        {"a case tool", [this](CodeTextView &) { run("edit.upper"); }, true, true},
        {"Base64", [this](CodeTextView &) { run("enc.b64e"); }, true, true},
        {"a sort", [this](CodeTextView &) { run("text.sortAsc"); }, true, true},
        {"a replace all", [&find](CodeTextView &) {
             find.setQuery(QStringLiteral("texto"));
             find.setReplacement(QStringLiteral("TEXTO"));
             find.liveWork().cancel();
             EXPECT_EQ(find.replaceAll(), -1);
         }, true, false},
    };
    enum class Then { landed, undone, redone };
    for (const auto &s : steps) {
        for (const Then then : {Then::landed, Then::undone, Then::redone}) {
            SCOPED_TRACE(std::string(s.name) + (then == Then::landed ? "" : then == Then::undone ? ", undone" : ", redone"));
            const TestSupport::TaskEndsHeld held({QStringLiteral("zudezar.document"), QStringLiteral("zudezar.highlight")});
            std::weak_ptr<EditorDocument> weak = documentWithEditor("a.txt", loaded);
            auto *editor = dynamic_cast<EditorView *>(ws->activeEditor());
            ASSERT_NE(editor, nullptr);
            editor->resize(800, 600);
            editor->show();
            editor->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(editor, 20000));
            CodeTextView &view = *editor->textView();
            view.setFocus();
            TestSupport::flushEvents();
            const auto idle = [&] { return TestSupport::waitUntil([&] { return !weak.lock()->statusBusy(); }); };
            if (s.selectsAll) {
                view.selectAll();
                TestSupport::flushEvents();
                ASSERT_NE(offered(), nullptr) << "the selection is offered";
            }
            s.step(view);
            ASSERT_TRUE(idle());
            ASSERT_NE(text(), loaded);
            if (then != Then::landed) {
                view.undo();
                ASSERT_TRUE(idle());
                ASSERT_EQ(text(), loaded);
            }
            if (then == Then::redone) {
                view.redo();
                ASSERT_TRUE(idle());
                ASSERT_NE(text(), loaded);
            }
            settle();
            if (s.selectsAll) {
                EXPECT_GT(TestSupport::unnamedBytesHeld(), 0) << "the history keeps files";
            }
            if (s.closesOffered) {
                const ClipboardText *own = offered();
                ASSERT_NE(own, nullptr) << "the document closes with its selection offered";
                EXPECT_EQ(own->units().length(), text().size()) << "the whole text, sharing its pieces";
            }
            closeActive();
            settle();
            EXPECT_EQ(TestSupport::unnamedBytesHeld(), 0);
            EXPECT_TRUE(weak.expired()) << "the document is gone";
        }
    }
}

// A document closed as soon as what a worker found in it lands, that worker not yet scheduled
// again (its finished task held at its end): nothing the worker read keeps a file of the text
// open, nor the document. The text lies in the history's files (a case tool done, undone and
// done again) and each row's worker reads it: the highlighter's scan, find next and the live
// highlighting on a worker, completion's word scan, the session's backup and find in files.
TEST_F(TextCommandsTest, ADocumentClosedAsItsWorkersHandBackKeepsNoFileOfItsTextOpen)
{
    useEditorViews();
    const TestSupport::JobsOnWorkers onWorkers;
    StowedText::setThresholdForTesting(64);
    const auto restore = qScopeGuard([this] {
        ws->setFindVisible(false);
        StowedText::drainForTesting();
        TestSupport::flushEvents();
        StowedText::setThresholdForTesting(0);
    });
    QString loaded;
    for (int i = 3000; i > 0; --i)
        loaded += QStringLiteral("línea %1 con texto y más texto\n").arg(i);
    FindController find(*ws, store);
    FindInFiles inFiles(*ws, Preferences::shared());
    {
        QFile file(dir.filePath(QStringLiteral("a.txt")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const auto settle = [] {
        StowedText::drainForTesting();
        TestSupport::flushEvents();
        StowedText::drainForTesting();
    };
    using Step = std::function<void(EditorDocument &, CodeTextView &)>;
    using Check = std::function<bool(EditorDocument &, CodeTextView &)>;
    const struct {
        const char *name;
        QString queue; // the worker's
        Step start;
        Check landed;
    } rows[] = {
        {"a scan", QStringLiteral("zudezar.highlight"), [](EditorDocument &d, CodeTextView &) { d.highlighter().invalidate(); },
         [](EditorDocument &d, CodeTextView &) { return !d.highlighter().isScanning(); }},
        {"find next", QStringLiteral("zudezar.find"),
         [&find](EditorDocument &, CodeTextView &) {
             find.setQuery(QStringLiteral("TEXTO"));
             find.liveWork().cancel();
             EXPECT_TRUE(find.find(true, false));
         },
         [](EditorDocument &, CodeTextView &v) { return v.selectedRanges().front().length == 5; }},
        {"live highlighting", QStringLiteral("zudezar.find"),
         [this, &find](EditorDocument &, CodeTextView &) {
             ws->setFindVisible(true);
             find.setQuery(QStringLiteral("TEXTO"));
             find.liveUpdate();
             find.liveWork().fire();
         },
         [](EditorDocument &d, CodeTextView &) { return !d.searchHighlights().isEmpty(); }},
        {"completion", QStringLiteral("zudezar.words"), [](EditorDocument &, CodeTextView &v) { v.completion().show(true); },
         [](EditorDocument &, CodeTextView &v) { return !v.completion().items().empty(); }},
        {"a backup", QStringLiteral("zudezar.session"), [this](EditorDocument &, CodeTextView &) { ws->saveSession(); },
         [](EditorDocument &, CodeTextView &) { return true; }},
        // The walk reads the open document's text in place of its file.
        {"find in files", QStringLiteral("zudezar.search"),
         [this, &inFiles](EditorDocument &, CodeTextView &) {
             ws->setProjectFolders({dir.path()});
             inFiles.setQuery(QStringLiteral("TEXTO"));
             inFiles.run();
         },
         [&inFiles](EditorDocument &, CodeTextView &) { return !inFiles.running() && !inFiles.results().isEmpty(); }},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        // Scanned on the highlighter's own worker, where the fixture's documents drop their scans.
        auto opened = std::make_shared<EditorDocument>(loaded, DocOrigin::local(dir.filePath("a.txt")), Languages::plain());
        ws->add(opened, nullptr, true);
        ws->editorView(opened, ws->activePane());
        const std::weak_ptr<EditorDocument> weak = std::exchange(opened, nullptr);
        auto *editor = dynamic_cast<EditorView *>(ws->activeEditor());
        ASSERT_NE(editor, nullptr);
        CodeTextView &view = *editor->textView();
        EditorDocument &doc = *weak.lock();
        const auto idle = [&] {
            return TestSupport::waitUntil([&] {
                return !doc.statusBusy() && !doc.highlighter().isScanning() && !doc.highlighter().isScanOwed();
            });
        };
        view.selectAll();
        run("edit.upper");
        ASSERT_TRUE(idle());
        view.undo();
        ASSERT_TRUE(idle());
        view.redo();
        ASSERT_TRUE(idle());
        const QString upper = loaded.toUpper();
        ASSERT_EQ(text(), upper);
        settle();
        EXPECT_GT(TestSupport::unnamedBytesHeld(), 0) << "the text lies in the history's files";
        // The caret in the first "TEXTO", after "TEX": a prefix to complete, a match after it.
        view.setSelectedRange(TextRange(upper.indexOf(QStringLiteral("TEXTO")) + 3, 0));
        {
            const TestSupport::TaskEndsHeld held({r.queue});
            r.start(doc, view);
            ASSERT_TRUE(TestSupport::waitUntil([&] { return held.holds(r.queue); })) << "the worker ends its task";
            TestSupport::flushEvents();
            EXPECT_TRUE(r.landed(doc, view)) << "what it found landed";
            closeActive();
            settle();
            EXPECT_EQ(TestSupport::unnamedBytesHeld(), 0);
            EXPECT_TRUE(weak.expired()) << "the document is gone";
        }
        ws->setFindVisible(false);
        settle();
    }
}

TEST_F(TextCommandsTest, WithoutAnEditorTheActionsDoNothing)
{
    const int beeps = Beep::count();
    for (const AppCommand &c : registry.all()) {
        if (!c.id.startsWith("text.") && !c.id.startsWith("enc.") && !c.id.startsWith("hash.") && !c.id.startsWith("insert."))
            continue;
        EXPECT_FALSE(c.isEnabled()) << c.id.toStdString();
        services.actions.at(c.id)(); // the action itself, past its rule
    }
    EXPECT_EQ(Beep::count(), beeps);
    EXPECT_TRUE(ws->output().empty());
}

// Saving with trimming removes what the text tool "Quitar espacios finales" removes, wherever
// the text's pieces are cut: blanks split over pieces, a line feed opening a piece, blanks that
// end the text, CR and no-break spaces kept.
TEST(TextCommands, SavingTrimsAsTheTextToolDoes)
{
    TestSupport::PreferencesGuard guard;
    Preferences &prefs = Preferences::shared();
    prefs.set_trimTrailingOnSave(true);
    prefs.set_finalNewlineOnSave(false);
    QTemporaryDir dir;
    const QString path = dir.filePath("t.txt");
    const QString texts[] = {
        QStringLiteral("a \t\nb\u00A0 \nc  "), QStringLiteral("  \n\t\n \t \n"), QStringLiteral("x \r\ny\t\r\n"),
        QStringLiteral("sin nada\nque quitar"), QStringLiteral("   "), QStringLiteral("\n\n  x  \n  "),
    };
    for (const QString &text : texts) {
        for (qsizetype piece : {1, 2, 3, 1000}) {
            SCOPED_TRACE(text.toStdString() + " in pieces of " + std::to_string(piece));
            EditorDocument doc(QString(), DocOrigin::local(path), Languages::plain(), std::nullopt, std::nullopt,
                               [](std::function<void()>) {});
            // Put in from the last piece to the first, so no piece grows into the next.
            for (qsizetype at = (text.size() - 1) / piece * piece; at >= 0; at -= piece)
                doc.storage().replace(TextRange(0, 0), text.mid(at, piece));
            ASSERT_EQ(doc.storage().content().pieceCount(), (text.size() + piece - 1) / piece);
            doc.writeLocal(path, false);
            const QString expected = TextTransforms::trimTrailing(text);
            EXPECT_EQ(doc.text(), expected);
            QFile saved(path);
            ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
            EXPECT_EQ(saved.readAll(), expected.toUtf8());
        }
    }
}

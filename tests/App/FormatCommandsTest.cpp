// The "Formato" rows on real editor views: formatting and its refusals, errors and caret,
// compaction, sorted keys, syntax checks reported in the log, and the indentation rows.
#include <gtest/gtest.h>

#include <optional>
#include <utility>

#include <QFileInfo>
#include <QScopeGuard>

#include "App/Actions.h"
#include "App/CommandTesting.h"
#include "App/FormatCommands.h"
#include "Editor/EditorActions.h"
#include "Editor/EditorDocument.h"
#include "Platform/Beep.h"
#include "Platform/LiteralText.h"
#include "Syntax/Languages.h"
#include "Text/StowedText.h"
#include "Tools/CodeFormatter.h"
#include "Views/Panel/OutputPanel.h"
#include "support/EventLoop.h"
#include "support/LongJobs.h"
#include "support/TestEnvironment.h"

using namespace CommandTesting;

namespace {

class FormatCommandsTest : public CommandFixture
{
protected:
    FormatCommandsTest()
    {
        useEditorViews();
        Actions::installFormatCommands(services, *ws);
    }

    CodeTextView &editorWith(const QString &name, const char *language, const QString &text, TextRange selection = {0, 0})
    {
        auto doc = documentWithEditor(name, text);
        doc->setLanguage(*Languages::byID(QString::fromLatin1(language)));
        CodeTextView *view = Actions::activeCodeView(*ws);
        EXPECT_NE(view, nullptr);
        view->setSelectedRanges({selection});
        return *view;
    }
    QString text() const { return ws->activeDocument()->text(); }
    int undoCount() const { return ws->activeDocument()->undoManager().undoCount(); }
    qint64 caretLine() const
    {
        CodeTextView *view = Actions::activeCodeView(*ws);
        return view->document()->lines().line(view->selectedRange().location);
    }
    QStringList log() const
    {
        QStringList lines;
        for (const OutputLine &l : ws->output())
            lines << (l.isError ? QStringLiteral("E ") : QStringLiteral("  ")) + l.text;
        return lines;
    }
};

} // namespace

TEST_F(FormatCommandsTest, FormattingMovesTheCaretAndNamesTheStep)
{
    editorWith("a.c", "c", QStringLiteral("int f() {\nint a;\nreturn a;\n}\n"), TextRange(17, 3));
    run("format.document");
    EXPECT_EQ(text(), QStringLiteral("int f() {\n    int a;\n    return a;\n}\n"));
    EXPECT_EQ(ws->activeDocument()->undoManager().undoActionName(), QStringLiteral("Formatear"));
    EXPECT_EQ(caretLine(), 2);
    EXPECT_EQ(ws->toast(), QStringLiteral("Documento formateado"));

    // Again: nothing to do, no new undo step.
    const int steps = undoCount();
    run("format.document");
    EXPECT_EQ(undoCount(), steps);
    EXPECT_EQ(ws->toast(), QStringLiteral("Ya estaba formateado"));
}

TEST_F(FormatCommandsTest, SelectedLinesKeepTheirLineBreakAndTheContextMenuHookFormats)
{
    editorWith("a.json", "json", QStringLiteral("[1,\n{\"a\":1}\n,2]"), TextRange(5, 2));
    run("format.selection");
    EXPECT_EQ(text(), QStringLiteral("[1,\n{\n    \"a\": 1\n}\n,2]"));
    EditorActions::shared().format(false);
    EXPECT_EQ(text(), QStringLiteral("[\n    1,\n    {\n        \"a\": 1\n    },\n    2\n]"));
}

TEST_F(FormatCommandsTest, LongTextsFormatOnAWorkerIntoTheTextTheyCameFrom)
{
    const TestSupport::JobsOnWorkers onWorkers;
    editorWith("a.json", "json", QStringLiteral("[1,2]"));
    auto doc = ws->activeDocument();
    doc->setStatus(QStringLiteral("Solo lectura")); // what the document showed before is given back
    run("format.document");
    // Busy meanwhile, the text as it was; a second format of the document only beeps.
    EXPECT_EQ(doc->status(), QStringLiteral("Formateando…"));
    EXPECT_TRUE(doc->statusBusy());
    EXPECT_EQ(text(), QStringLiteral("[1,2]"));
    const int beeps = Beep::count();
    run("format.document");
    EXPECT_EQ(Beep::count(), beeps + 1);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !doc->statusBusy(); }));
    EXPECT_EQ(text(), QStringLiteral("[\n    1,\n    2\n]"));
    EXPECT_EQ(doc->undoManager().undoActionName(), QStringLiteral("Formatear"));
    EXPECT_EQ(ws->toast(), QStringLiteral("Documento formateado"));
    EXPECT_EQ(doc->status(), QStringLiteral("Solo lectura"));

    // Typed into while it formats: the text stays as typed, and the user is told.
    editorWith("b.json", "json", QStringLiteral("[3,4]"));
    doc = ws->activeDocument();
    run("format.document");
    Actions::activeCodeView(*ws)->replaceText(TextRanges{TextRange(5, 0)}, QStringList{QStringLiteral(" ")});
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !doc->statusBusy(); }));
    EXPECT_EQ(text(), QStringLiteral("[3,4] "));
    EXPECT_EQ(ws->toast(), QStringLiteral("No se aplicó el formato: el documento cambió mientras se formateaba."));
    EXPECT_EQ(doc->status(), std::nullopt);

    // Errors arrive as from a short text: an alert, and the caret on the line.
    editorWith("c.json", "json", QStringLiteral("[\n1,\n{\"a\" 1}]"));
    TestSupport::ScriptedAlerts alerts;
    alerts.answer(0).answer(0);
    run("format.document");
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !alerts.asked().empty(); }));
    EXPECT_EQ(alerts.asked().front().title, QStringLiteral("No se pudo formatear"));
    EXPECT_EQ(caretLine(), 2);
    // Compaction and sorted keys take the same road.
    run("format.jsonSort");
    ASSERT_TRUE(TestSupport::waitUntil([&] { return alerts.asked().size() == 2; }));
    EXPECT_EQ(alerts.asked().back().title, QStringLiteral("JSON no válido"));
}

// Formatting an edited JSON text (typed into at its start, inside a string and a number) shown
// in two panes: the text is read where its pieces lie and the result is exact, here and on a
// worker, with the colours set aside while it runs.
TEST_F(FormatCommandsTest, AnEditedTextInTwoPanesFormatsExactly)
{
    const qint64 plainFrom = std::exchange(DocumentJob::plainWhileReplacedUnits, 0);
    TestSupport::hereAndOnWorkers([&](bool) {
        editorWith("a.json", "json", QStringLiteral("[1,{\"ab\":[true,null]},\"x\\\"y\"]\n"));
        const auto doc = ws->activeDocument();
        ws->toggleSplit();
        ASSERT_EQ(ws->panes().size(), 2u);
        ws->editorView(doc, ws->activePane());
        CodeTextView &second = *Actions::activeCodeView(*ws);
        ASSERT_EQ(second.document(), doc.get());
        for (const auto &[at, typed] : {std::pair(0, " "), std::pair(7, "c"), std::pair(3, "5")}) {
            second.setSelectedRange(TextRange(at, 0));
            second.insertAtCaret(QString::fromLatin1(typed));
        }
        const QString edited = text();
        ASSERT_EQ(edited, QStringLiteral(" [15,{\"acb\":[true,null]},\"x\\\"y\"]\n"));
        run("format.document");
        ASSERT_TRUE(TestSupport::waitUntil([&] { return !doc->statusBusy(); }));
        EXPECT_EQ(text(), CodeFormatter::format(edited, {doc->indentUnit(), &doc->language(), false}));
        EXPECT_EQ(doc->undoManager().undoActionName(), QStringLiteral("Formatear"));
        second.undo();
        EXPECT_EQ(text(), edited);
        ws->toggleSplit();
        ws->close(doc, nullptr, true);
    });
    DocumentJob::plainWhileReplacedUnits = plainFrom;
}

// A layout long enough for a file of its own lands from that file: the exact text, its lines
// indexed, one undo step that gives back the text formatted (stowed ahead) and takes the layout
// again; formatted again, it is found unchanged.
TEST_F(FormatCommandsTest, ALongLayoutLandsFromItsFile)
{
    const TestSupport::JobsOnWorkers onWorkers;
    StowedText::setThresholdForTesting(64);
    const auto restore = qScopeGuard([] {
        StowedText::drainForTesting();
        TestSupport::flushEvents();
        StowedText::setThresholdForTesting(0);
    });
    // A unit past 255: the layout's file keeps two bytes a unit.
    QString json = QStringLiteral("[");
    for (int i = 0; i < 40; ++i)
        json += QStringLiteral("{\"n\":%1,\"s\":\"caf\u4e2d \\\"q\\\"\"},").arg(i);
    json += QStringLiteral("[]]\n");
    editorWith("a.json", "json", json);
    const auto doc = ws->activeDocument();
    const QString formatted = CodeFormatter::format(json, {doc->indentUnit(), &doc->language(), false});
    run("format.document");
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !doc->statusBusy(); }));
    EXPECT_TRUE(StowedText::isStowed(doc->storage().content()));
    EXPECT_EQ(text(), formatted);
    EXPECT_EQ(doc->lines().count(), formatted.count(u'\n') + 1);
    qsizetype third = 0;
    for (int k = 0; k < 3; ++k)
        third = formatted.indexOf(u'\n', third) + 1;
    EXPECT_EQ(doc->lines().start(3), third);
    EXPECT_EQ(doc->undoManager().undoActionName(), QStringLiteral("Formatear"));
    EXPECT_EQ(ws->toast(), QStringLiteral("Documento formateado"));

    StowedText::drainForTesting();
    TestSupport::flushEvents();
    Actions::activeCodeView(*ws)->undo();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !doc->statusBusy(); }));
    EXPECT_EQ(text(), json);
    Actions::activeCodeView(*ws)->redo();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !doc->statusBusy(); }));
    EXPECT_EQ(text(), formatted);

    // The formatted text in its file takes four times the file already: the layout's file made
    // again needs the room of the step before it, which goes (told first, "Ya estaba
    // formateado" after it), and no step is added.
    const int steps = undoCount();
    run("format.document");
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !doc->statusBusy(); }));
    ASSERT_TRUE(ws->toast().has_value());
    EXPECT_TRUE(ws->toast()->startsWith(QStringLiteral("El historial para deshacer"))) << qPrintable(*ws->toast());
    EXPECT_EQ(undoCount(), steps - 1);
    EXPECT_EQ(text(), formatted);
}

TEST_F(FormatCommandsTest, ARefusedFormatSaysNothingWasFormatted)
{
    editorWith("a.c", "c", QStringLiteral("{\nx;\n}"));
    ws->activeDocument()->setReadOnly(true);
    const int beeps = Beep::count();
    run("format.document");
    EXPECT_EQ(Beep::count(), beeps + 1);
    EXPECT_EQ(text(), QStringLiteral("{\nx;\n}"));
    EXPECT_FALSE(ws->toast().has_value());
}

TEST_F(FormatCommandsTest, ASelectionErrorPutsTheCaretOnItsDocumentLine)
{
    editorWith("a.json", "json", QStringLiteral("[\n1,\n{\n\"a\" 1\n}\n]"), TextRange(6, 5));
    TestSupport::ScriptedAlerts alerts;
    alerts.answer(0);
    run("format.selection");
    ASSERT_EQ(alerts.asked().size(), 1u);
    EXPECT_EQ(alerts.asked().front().title, QStringLiteral("No se pudo formatear"));
    EXPECT_TRUE(alerts.asked().front().message.startsWith(QStringLiteral("JSON no válido: ")));
    EXPECT_EQ(caretLine(), 3);
    EXPECT_EQ(undoCount(), 0);
}

TEST_F(FormatCommandsTest, UnformattableLanguagesAndFailedCompactionsAlert)
{
    TestSupport::ScriptedAlerts alerts;
    alerts.answer(0).answer(0).answer(0);
    editorWith("a.md", "markdown", QStringLiteral("# x"));
    run("format.document");
    run("format.minify");
    editorWith("b.json", "json", QStringLiteral("{x}"));
    run("format.jsonSort");
    ASSERT_EQ(alerts.asked().size(), 3u);
    EXPECT_EQ(alerts.asked()[0].title, QStringLiteral("No hay formateador para Markdown"));
    EXPECT_EQ(alerts.asked()[1].title, QStringLiteral("No se pudo compactar"));
    EXPECT_EQ(alerts.asked()[2].title, QStringLiteral("JSON no válido"));
    EXPECT_EQ(text(), QStringLiteral("{x}"));
}

TEST_F(FormatCommandsTest, CompactionAndSortedKeysReplaceTheWholeText)
{
    editorWith("a.css", "css", QStringLiteral("a { color : red ; }\n"));
    run("format.minify");
    EXPECT_EQ(text(), QStringLiteral("a{color:red}"));
    EXPECT_EQ(ws->activeDocument()->undoManager().undoActionName(), QStringLiteral("Compactar"));
    editorWith("b.json", "json", QStringLiteral("{\"b\":1,\"a\":[]}\n"));
    EXPECT_TRUE(enabled("format.jsonSort"));
    run("format.jsonSort");
    EXPECT_EQ(text(), QStringLiteral("{\n    \"a\": [],\n    \"b\": 1\n}\n"));
    EXPECT_EQ(ws->activeDocument()->undoManager().undoActionName(), QStringLiteral("Ordenar claves"));
    editorWith("c.txt", "plain", QString());
    EXPECT_FALSE(enabled("format.jsonSort"));
}

// Here, and again with every text long enough for a worker: busy meanwhile, then the same edits.
TEST_F(FormatCommandsTest, IndentationRows)
{
    const struct {
        const char *id;
        QString in;
        QString out;
        const char *undoName;
        bool tabsAfter;
        const char *busy;
    } rows[] = {
        {"format.tabsToSpaces", "a\tb\n\tc", "a   b\n    c", "Tabs a espacios", false, "Convirtiendo…"},
        {"format.spacesToTabs", "      a\n  \tb", "\t  a\n\tb", "Espacios a tabs", true, "Convirtiendo…"},
        {"format.trimTrailing", "a \t\nb  ", "a\nb", "Quitar espacios finales", false, "Quitando espacios…"},
    };
    TestSupport::hereAndOnWorkers([&](bool onWorkers) {
        for (const auto &r : rows) {
            editorWith("a.txt", "plain", r.in);
            const auto doc = ws->activeDocument();
            doc->setIndentWithTabs(!r.tabsAfter);
            run(QString::fromLatin1(r.id));
            if (onWorkers) {
                EXPECT_EQ(doc->status(), QString::fromUtf8(r.busy)) << r.id;
                EXPECT_EQ(text(), r.in) << r.id;
                ASSERT_TRUE(TestSupport::waitUntil([&] { return !doc->statusBusy(); })) << r.id;
            }
            EXPECT_EQ(text(), r.out) << r.id;
            EXPECT_EQ(doc->undoManager().undoActionName(), QString::fromUtf8(r.undoName)) << r.id;
            if (QByteArray(r.id) != "format.trimTrailing") {
                EXPECT_EQ(doc->indentWithTabs(), r.tabsAfter) << r.id;
            }
        }
    });
}

TEST_F(FormatCommandsTest, ACheckReportsInTheLogAndMovesOnlyItsOwnEditor)
{
    editorWith("bad.json", "json", QStringLiteral("{\n\"a\" 1}"));
    run("format.check");
    // The user moves to another document before the check ends.
    editorWith("other.c", "c", QStringLiteral("a\nb\nc\n"), TextRange(4, 0));
    const int beeps = Beep::count();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !ws->output().empty(); }));
    ASSERT_EQ(log().size(), 1);
    EXPECT_TRUE(log().front().startsWith(QStringLiteral("E \u2068bad.json\u2069:2: \u2068JSON no válido: "))) << log().front().toStdString();
    EXPECT_EQ(ws->bottomPanel(), BottomPanel::output);
    EXPECT_EQ(Beep::count(), beeps + 1);
    EXPECT_EQ(caretLine(), 2);

    TestSupport::ScriptedAlerts alerts;
    alerts.answer(0);
    run("format.check");
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !alerts.asked().empty(); }));
    EXPECT_EQ(alerts.asked().front().kind, Alerts::Kind::info);
    EXPECT_EQ(alerts.asked().front().title, QStringLiteral("Sin comprobador para C"));
}

// Each row a check writes names the document, and quotes the checker's words, on one literal
// line: a name or a message holding a line break or a direction mark can neither write a row
// of its own nor turn the row around, a legitimate name shows as written, and the row still
// leads back to its document.
TEST_F(FormatCommandsTest, CheckRowsQuoteTheNameAndTheCheckersWordsOnOneLine)
{
    const QChar isolate(0x2068), pop(0x2069);
    const struct {
        const char *what;
        QString name;
        bool legitimate;
    } names[] = {
        {"a line feed", QStringLiteral("otro.json\n10:00:00 bien.json: sin errores de sintaxis"), false},
        {"a carriage return", QStringLiteral("bien.json: sin errores de sintaxis\rmal.json"), false},
        {"a direction override", QStringLiteral("a\u202Enosj.exe"), false},
        {"Spanish", QStringLiteral("Año del ñandú.json"), true},
        {"Hebrew", QStringLiteral("שלום עולם.json"), true},
    };
    // The rows a check of `text` writes, given the name as the row shows it.
    const struct {
        const char *what;
        QString text;
        bool leadsBack; // a row with a line number
        std::function<void(const QString &shown, const QStringList &rows)> expect;
    } writers[] = {
        {"no errors", QStringLiteral("{}"), false,
         [](const QString &shown, const QStringList &rows) {
             EXPECT_EQ(rows, QStringList{"  " + shown + ": sin errores de sintaxis"});
         }},
        {"a finding", QStringLiteral("{\n\"a\" 1}"), true,
         [&](const QString &shown, const QStringList &rows) {
             ASSERT_EQ(rows.size(), 1);
             EXPECT_TRUE(rows[0].startsWith("E " + shown + ":2: " + isolate + "JSON no válido: ")) << rows[0].toStdString();
             EXPECT_TRUE(rows[0].endsWith(pop)) << rows[0].toStdString();
         }},
    };
    auto elsewhere = documentWithEditor("otro.txt", QStringLiteral("a\nb\nc\n"));
    for (const auto &name : names) {
        for (const auto &writer : writers) {
            SCOPED_TRACE(std::string(name.what) + ", " + writer.what);
            ws->clearOutput();
            auto doc = documentWithEditor(name.name, writer.text);
            doc->setLanguage(*Languages::byID(QStringLiteral("json")));
            run("format.check");
            ASSERT_TRUE(TestSupport::waitUntil([&] { return !ws->output().empty(); }));
            TestSupport::flushEvents();
            const QString shown = LiteralText::isolatedLine(name.name);
            writer.expect(shown, log());
            const QString row = LiteralText::messageLine(ws->output().back().text);
            if (name.legitimate) {
                EXPECT_TRUE(row.startsWith(isolate + name.name + pop)) << row.toStdString();
            }
            for (const QChar c : {QChar(u'\n'), QChar(u'\r'), QChar(0x202E)})
                EXPECT_FALSE(row.contains(c)) << row.toStdString();
            if (writer.leadsBack) {
                ws->activate(elsewhere);
                OutputPanel::jump(*ws, ws->output().back().text);
                TestSupport::flushEvents();
                EXPECT_EQ(ws->activeDocument(), doc);
            }
            ws->close(doc);
        }
    }

    // The checker's words quote the checked line, a direction override with it: each finding is
    // still one row, the words as they are.
    ws->clearOutput();
    editorWith("s.sh", "shell", QStringLiteral("echo ) \u202Ex\n"));
    run("format.check");
    ASSERT_TRUE(TestSupport::waitUntil([&] { return ws->output().size() == 2; }));
    TestSupport::flushEvents();
    const QString shown = LiteralText::isolatedLine(QStringLiteral("s.sh"));
    EXPECT_EQ(log(), (QStringList{"E " + shown + ":1: " + LiteralText::isolatedLine("syntax error near unexpected token `)'"),
                                  "E " + shown + ":1: " + LiteralText::isolatedLine("`echo ) \u202Ex'")}));
    EXPECT_EQ(LiteralText::messageLine(ws->output().back().text),
              shown + ":1: " + isolate + "`echo ) <U+202E>x'" + pop);
}

TEST_F(FormatCommandsTest, PerlIsCheckedOnlyAfterTheUserAgrees)
{
    const QString marker = dir.filePath(QStringLiteral("began"));
    editorWith("a.pl", "perl", QStringLiteral("BEGIN { open(my $f, '>', '%1'); }\nprint 1;\n").arg(marker));
    TestSupport::ScriptedAlerts alerts;
    alerts.answer(1).answer(0);
    run("format.check");
    ASSERT_EQ(alerts.asked().size(), 1u);
    EXPECT_EQ(alerts.asked().front().title, QStringLiteral("¿Comprobar este archivo Perl?"));
    EXPECT_EQ(alerts.asked().front().buttons, (QStringList{QStringLiteral("Comprobar"), QStringLiteral("Cancelar")}));
    TestSupport::flushEvents();
    EXPECT_FALSE(QFileInfo::exists(marker));
    run("format.check");
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !ws->output().empty(); }));
    EXPECT_EQ(log(), QStringList{QStringLiteral("  \u2068a.pl\u2069: sin errores de sintaxis")});
    EXPECT_TRUE(QFileInfo::exists(marker));
}

// The formatter's JavaScript host with the real libraries: output identical to node's, missing
// scripts, exceptions, threads and runaway scripts.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <thread>

#include "Settings/AppPaths.h"
#include "Syntax/Languages.h"
#include "Tools/CodeFormatter.h"

namespace {

// Drives the formatting libraries inside CodeFormatter's JavaScript host and compares what comes
// back with stored files or literal text. The host is state shared by the whole process: a test
// that points it at another folder or sets a time limit first declares a HostReset, which points
// it back at the program's resources on the way out. Failures surface as FormatError, which
// callError turns into a message to compare.
QString readFile(const QString &path)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    return QString::fromUtf8(f.readAll());
}

// Other exception types pass through. When nothing is thrown the test is marked failed, yet the
// caller still gets a string to compare.
QString callError(const QString &expression, const QVariantList &arguments)
{
    try {
        CodeFormatter::call(expression, arguments);
    } catch (const FormatError &e) {
        EXPECT_FALSE(e.line.has_value());
        return e.message;
    }
    ADD_FAILURE() << "no error from " << expression.toStdString();
    return {};
}

// Restores the host to the program's resources after a test that changed it.
struct HostReset {
    // As a destructor it also runs when an ASSERT_ leaves the test early.
    ~HostReset() { CodeFormatter::configureHost(AppPaths::resourcesDir()); }
};

// ZUDEZAR_TEST_DATA must be a string literal, since it is joined to the path by literal
// concatenation.
const QString formatFolder = QStringLiteral(ZUDEZAR_TEST_DATA "/Tools/format");

} // namespace

TEST(CodeFormatterHost, LibrariesMatchNodeByteForByte)
{
    const QDir inputs(formatFolder + QStringLiteral("/input"));
    const std::vector<std::pair<QString, QString>> indents{
        {QStringLiteral("tab"), QStringLiteral("\t")}, {QStringLiteral("2"), QStringLiteral("  ")},
        {QStringLiteral("4"), QStringLiteral("    ")}};
    const QStringList names = inputs.entryList(QDir::Files);
    // An empty or missing folder would otherwise pass without a single comparison. A new input
    // needs this count raised and six expected files, one for each indent and ending.
    ASSERT_EQ(names.size(), 7);
    for (const QString &name : names) {
        const QString withLF = readFile(inputs.filePath(name));
        // Strips every final line feed, not just one.
        QString without = withLF;
        while (without.endsWith(u'\n'))
            without.chop(1);
        const Language &language = Languages::detect(name, QString());
        for (const auto &[indentName, indent] : indents) {
            for (const auto &[end, text] : {std::pair{QStringLiteral("lf"), withLF}, std::pair{QStringLiteral("nolf"), without}}) {
                // For example "x.css" with tabs and its line feed reads "expected/x.css.tab.lf".
                const QString expected = readFile(formatFolder + QStringLiteral("/expected/%1.%2.%3").arg(name, indentName, end));
                const QString got = CodeFormatter::format(text, {indent, &language, false});
                EXPECT_EQ(got.toStdString(), expected.toStdString()) << name.toStdString() << ' ' << indentName.toStdString() << ' ' << end.toStdString();
            }
        }
    }
}

TEST(CodeFormatterHost, ScriptsAreLoadedOnceAndExceptionsDoNotLinger)
{
    HostReset reset;
    CodeFormatter::configureHost(AppPaths::resourcesDir());
    // Read after configureHost, so the one load counted at the end is the first call's.
    const int before = CodeFormatter::hostLoads();
    EXPECT_EQ(CodeFormatter::call(QStringLiteral("js_beautify"), {QStringLiteral("a=1")}), QStringLiteral("a = 1"));
    const QString thrown = callError(QStringLiteral("(function(t){ return JSON.parse(t); })"), {QStringLiteral("{x")});
    EXPECT_TRUE(thrown.contains(QStringLiteral("JSON"))) << thrown.toStdString();
    // The bool must arrive as a JavaScript boolean: a number 1 would give "x11".
    EXPECT_EQ(CodeFormatter::call(QStringLiteral("(function(a, o){ return a + o.k + o.l.length; })"),
                                  {QStringLiteral("x"), QVariantMap{{QStringLiteral("k"), true}, {QStringLiteral("l"), QStringList{QStringLiteral("1")}}}}),
              QStringLiteral("xtrue1"));
    // A function that returns undefined is an error, not an empty result.
    EXPECT_EQ(callError(QStringLiteral("(function(){ })"), {}), QStringLiteral("El formateador no devolvió nada."));
    EXPECT_EQ(CodeFormatter::hostLoads(), before + 1);
}

TEST(CodeFormatterHost, AMissingScriptFailsOnlyItsOwnLibrary)
{
    HostReset reset;
    QTemporaryDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("js")));
    // beautify.min.js in the folder's "js", the CSS script at its top level, no HTML script.
    const QString source = AppPaths::resourcesDir() + QStringLiteral("/js/");
    ASSERT_TRUE(QFile::copy(source + QStringLiteral("beautify.min.js"), folder.path() + QStringLiteral("/js/beautify.min.js")));
    ASSERT_TRUE(QFile::copy(source + QStringLiteral("beautify-css.min.js"), folder.path() + QStringLiteral("/beautify-css.min.js")));
    CodeFormatter::configureHost(folder.path());
    // Called first, so the two calls after it show that the failure leaves the same host usable.
    EXPECT_EQ(callError(QStringLiteral("html_beautify"), {QStringLiteral("<a></a>")}),
              QStringLiteral("Falta la biblioteca de formato (html_beautify)."));
    EXPECT_EQ(CodeFormatter::call(QStringLiteral("js_beautify"), {QStringLiteral("if(a){b()}")}), QStringLiteral("if (a) {\n    b()\n}"));
    EXPECT_EQ(CodeFormatter::call(QStringLiteral("css_beautify"), {QStringLiteral("a{b:c}")}), QStringLiteral("a {\n    b: c\n}"));
}

// The loop adds up to 599994, so thread 0 gets "0599994" and thread 1 "1599994"; the first digit
// tells whose result it is.
TEST(CodeFormatterHost, CallsFromTwoThreadsRunOneAfterTheOther)
{
    // Each call checks that no other is inside the context while it runs.
    const QString guarded = QStringLiteral(
        "(function(n){ if (globalThis.busy) throw new Error('overlap'); globalThis.busy = true;"
        " var s = 0; for (var i = 0; i < 200000; ++i) s += i % 7; globalThis.busy = false; return n + s; })");
    // Sized before the threads start, and each thread writes only its own slot, so no lock is
    // needed.
    std::vector<QString> results(2);
    std::vector<QString> errors(2);
    auto work = [&](int k) {
        for (int round = 0; round < 5; ++round) {
            try {
                results[size_t(k)] = CodeFormatter::call(guarded, {QString::number(k)});
            } catch (const FormatError &e) {
                // Kept for the main thread to check: an exception leaving a thread's function
                // would end the process.
                errors[size_t(k)] = e.message;
            }
        }
    };
    std::thread a(work, 0);
    std::thread b(work, 1);
    a.join();
    b.join();
    EXPECT_EQ(errors, (std::vector<QString>{QString(), QString()}));
    EXPECT_TRUE(results[0].startsWith(u'0'));
    EXPECT_TRUE(results[1].startsWith(u'1'));
}

TEST(CodeFormatterHost, ARunawayScriptIsStoppedAndTheNextCallWorks)
{
    HostReset reset;
    CodeFormatter::configureHost(AppPaths::resourcesDir(), 0.3);
    EXPECT_EQ(callError(QStringLiteral("(function(){ for (;;) {} })"), {}),
              QStringLiteral("El formateador no terminó en 0.3 s y se detuvo."));
    // The 0.3 s limit still applies to this call.
    EXPECT_EQ(CodeFormatter::call(QStringLiteral("js_beautify"), {QStringLiteral("a=1")}), QStringLiteral("a = 1"));
}

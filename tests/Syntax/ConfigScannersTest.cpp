#include <gtest/gtest.h>

#include "ScanTable.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>

#include <clocale>
#include <cstdlib>
#include <string>

using Strings = std::vector<std::string>;

namespace {
struct Case {
    QString text;
    Strings tokens;
};

void checkAll(const Language &language, std::initializer_list<Case> cases)
{
    for (const Case &c : cases)
        EXPECT_EQ(ScanTable::scan(c.text, language), c.tokens) << language.id.toStdString() << ": «"
                                                               << c.text.toStdString() << "»";
}
}

TEST(ConfigScanners, INI)
{
    checkAll(Languages::ini(), {
        {"name = Value ; note", {"property:name ", "operatorSym:=", "string:Value ", "comment:; note"}},
        {"a=b;c", {"property:a", "operatorSym:=", "string:b;c"}},
        {"debug=ON", {"property:debug", "operatorSym:=", "constant:ON"}},
        {"k = off ; c", {"property:k ", "operatorSym:=", "constant:off ", "comment:; c"}},
        {"port = 8080", {"property:port ", "operatorSym:=", "number:8080"}},
        {"ratio=1e-3", {"property:ratio", "operatorSym:=", "number:1e-3"}},
        {"level=nan", {"property:level", "operatorSym:=", "number:nan"}},
        {"top=-Infinity", {"property:top", "operatorSym:=", "number:-Infinity"}},
        {"mask=0x1F", {"property:mask", "operatorSym:=", "number:0x1F"}},
        {"size=1_000", {"property:size", "operatorSym:=", "string:1_000"}},
        {"half=3,5", {"property:half", "operatorSym:=", "string:3,5"}},
        {"name=\"a\\\"b\"", {"property:name", "operatorSym:=", "string:\"a\\\"b\""}},
        {"open='abc", {"property:open", "operatorSym:=", "string:'abc"}},
        {"empty=", {"property:empty", "operatorSym:="}},
        {"  key: v", {"property:key", "operatorSym::", "string:v"}},
        {"[section]", {"keyword:[section]"}},
        {"; c", {"comment:; c"}},
        {"  # c", {"comment:# c"}},
        {"novalue", {"property:novalue"}},
        {" \t ", {}},
        {"a=1\n[s]\nb=yes", {"property:a", "operatorSym:=", "number:1", "keyword:[s]", "property:b", "operatorSym:=",
                              "constant:yes"}},
    });
}

TEST(ConfigScanners, YAML)
{
    checkAll(Languages::yaml(), {
        {"key: value # c", {"property:key", "string:value ", "comment:# c"}},
        {"time: 12:30", {"property:time", "string:12:30"}},
        {"- name: x", {"keyword:-", "property:name", "string:x"}},
        {"-x", {"string:-x"}},
        {"- ", {"keyword:-"}},
        {"'a: b': 1", {"property:'a: b'", "number:1"}},
        {"say 'hi': x", {"string:say 'hi': x"}},
        {"k: yes", {"property:k", "constant:yes"}},
        {"k: ~", {"property:k", "constant:~"}},
        {"k: 3.5", {"property:k", "number:3.5"}},
        {"k: [a, b]", {"property:k"}},
        {"k: {a: 1}", {"property:k"}},
        {"k: |", {"property:k", "operatorSym:|"}},
        {"k: >-", {"property:k", "operatorSym:>-"}},
        {"k: &base", {"property:k", "variable:&base"}},
        {"k: *base", {"property:k", "variable:*base"}},
        {"k: &a v", {"property:k", "variable:&a", "string:v"}},
        {"k: !!str x", {"property:k", "type:!!str"}},
        {"k: \"a\\\" b\"", {"property:k", "string:\"a\\\" b\""}},
        {"k: 'a\\' b", {"property:k", "string:'a\\'"}}, // no escapes in single quotes
        {"k:", {"property:k"}},
        {": v", {"string:v"}},
        {"a #b: c", {"string:a ", "comment:#b: c"}},
        {"---", {"meta:---"}},
        {"... x", {"meta:... x"}},
        {"   # c", {"comment:# c"}},
        {"k: v\n  - 1\n", {"property:k", "string:v", "keyword:-", "number:1"}},
    });
}

TEST(ConfigScanners, Diff)
{
    const QString text = "diff --git a b\nindex 1a2b..3c4d\n--- a/f\n+++ b/f\n@@ -1,2 +1,3 @@\n-old\n+new\n "
                         "context\ndiff\n-\n";
    EXPECT_EQ(ScanTable::scan(text, Languages::diff()),
              (Strings{"meta:diff --git a b", "meta:index 1a2b..3c4d", "meta:--- a/f", "meta:+++ b/f",
                       "keyword:@@ -1,2 +1,3 @@", "deleted:-old", "inserted:+new", "deleted:-"}));
}

TEST(ConfigScanners, TrailingCommentsAfterQuotedValues)
{
    checkAll(Languages::ini(), {
        {"path='C:\\x' # c", {"property:path", "operatorSym:=", "string:'C:\\x'", "comment:# c"}},
        {"q=\"x\" ; c", {"property:q", "operatorSym:=", "string:\"x\"", "comment:; c"}},
    });
    checkAll(Languages::yaml(), {
        {"k: \"v\" # c", {"property:k", "string:\"v\"", "comment:# c"}},
        {"k: 'v'; c", {"property:k", "string:'v'", "comment:; c"}},
    });
}

TEST(ConfigScanners, AnchorsInALoop)
{
    // A hundred thousand anchors on one line: taken in a loop, not by nested calls.
    const QString text = "k: " + QString("&a ").repeated(100000) + "v";
    SyntaxScanner scanner;
    const SyntaxScanner::Result r = scanner.run(text, Languages::yaml());
    ASSERT_EQ(r.tokens.size(), 100002u);
    EXPECT_EQ(r.tokens.back(), (Token{std::int32_t(text.size() - 1), 1, TokenKind::string}));
}

// Numbers are read in the C locale: under es_AR (decimal comma) "3.5" is still a number.
TEST(ConfigScanners, NumbersIgnoreTheUserLocale)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString localedef = QStandardPaths::findExecutable("localedef");
    if (localedef.isEmpty())
        GTEST_SKIP() << "localedef is not installed; cannot build the es_AR locale";
    QProcess build;
    build.start(localedef, {"-i", "es_AR", "-f", "UTF-8", QDir(dir.path()).filePath("es_AR.UTF-8")});
    ASSERT_TRUE(build.waitForFinished(60000));
    if (build.exitStatus() != QProcess::NormalExit || build.exitCode() != 0)
        GTEST_SKIP() << "localedef could not build es_AR: " << build.readAllStandardError().toStdString();

    const QByteArray oldPath = qgetenv("LOCPATH");
    const std::string oldLocale = std::setlocale(LC_ALL, nullptr);
    qputenv("LOCPATH", QFile::encodeName(dir.path()));
    const bool switched = std::setlocale(LC_ALL, "es_AR.UTF-8") != nullptr;
    // The locale really reads a decimal comma.
    char *end = nullptr;
    const char *text = "3.5";
    if (switched)
        (void)std::strtod(text, &end);

    const Strings ini = ScanTable::scan("v = 3.5", Languages::ini());
    const Strings yaml = ScanTable::scan("v: 3.5", Languages::yaml());

    std::setlocale(LC_ALL, oldLocale.c_str());
    if (oldPath.isNull())
        qunsetenv("LOCPATH");
    else
        qputenv("LOCPATH", oldPath);

    ASSERT_TRUE(switched);
    EXPECT_EQ(end, text + 1) << "es_AR should stop reading at the '.'";
    EXPECT_EQ(ini, (Strings{"property:v ", "operatorSym:=", "number:3.5"}));
    EXPECT_EQ(yaml, (Strings{"property:v", "number:3.5"}));
}

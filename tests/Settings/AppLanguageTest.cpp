// The interface language: the stored choice, which language a launch resolves to, the
// translators it installs, and the restart that applies a new choice.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <memory>

#include "App/AppDelegate.h"
#include "Settings/AppLanguage.h"
#include "Settings/Preferences.h"
#include "Platform/Localization.h"
#include "Platform/UserDefaults.h"
#include "Syntax/Languages.h"
#include "Workspace/Workspace.h"
#include "support/EventLoop.h"
#include "support/TestEnvironment.h"

namespace {

// Other tests of the program read texts untranslated, Qt's own included.
struct SpanishAgain
{
    // A destructor runs even when a failed ASSERT leaves the test early, so an installed
    // translator cannot leak into later tests.
    ~SpanishAgain() { AppLanguage::clear(); }
};

QByteArray readAll(const QString &path)
{
    // A file that cannot be opened reads as empty, so callers make sure it exists when the
    // difference matters.
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}

TEST(AppLanguageStore, WritesOneCodeAndReadsTheFirst)
{
    QTemporaryDir dir;
    UserDefaults store(dir.filePath("d.conf"));
    const QString key = QLatin1String(AppLanguage::storeKey);

    AppLanguage::setCurrent("en", store);
    // The choice is stored as a list of one code. Choosing "" removes the key instead of storing
    // an empty value, which leaves the system's languages to decide.
    EXPECT_EQ(store.stringList(key), QStringList{"en"});
    EXPECT_EQ(AppLanguage::current(store), "en");
    AppLanguage::setCurrent("", store);
    EXPECT_FALSE(store.hasStoredValue(key));
    EXPECT_EQ(AppLanguage::current(store), "");

    struct Case
    {
        QVariant stored;
        QString reads;
    };
    // The first entry of a list is the choice. An empty list, a map or a list of numbers reads as
    // no choice, not as an error.
    const Case cases[] = {
        {QStringList{"fr", "de", "en"}, "fr"},
        {QStringList{}, ""},
        {QVariantMap{{"a", "en"}}, ""},
        {QString("ja"), "ja"}, // the INI store's form of a one-element list
        {QVariantList{1, 2}, ""},
    };
    for (const Case &c : cases) {
        store.set(key, c.stored);
        // A second object on the same file reads what was written to disk, where a value can come
        // back as another type than the one set.
        UserDefaults reread(dir.filePath("d.conf"));
        EXPECT_EQ(AppLanguage::current(reread), c.reads) << c.stored.toString().toStdString();
    }
}

TEST(AppLanguageResolve, StoredCodeThenSystemLanguagesThenSpanish)
{
    struct Case
    {
        QString stored;
        QStringList system;
        QString resolved;
    };
    // A stored code settles the matter, in the table or not. Without one the system's languages
    // are tried in order and the first that has a translation wins: sv-SE has none, so fr-CA gives
    // "fr". Chinese needs a sign of the simplified script, from the script or the region: zh-CN
    // and zh_SG match, zh-TW and a bare zh do not. Upper or lower case and "-" or "_" make no
    // difference.
    const Case cases[] = {
        {"en", {"de-DE"}, "en"},
        {"zh-Hans", {}, "zh-Hans"},
        {"xx", {"de-DE"}, "es"}, // a stored code outside the table means Spanish, not the system's
        {"../../x", {}, "es"},
        {"", {"pt-BR", "en-US"}, "pt"},
        {"", {"sv-SE", "fr-CA"}, "fr"},
        {"", {"zh-TW", "zh-Hant-HK", "ja-JP"}, "ja"},
        {"", {"zh-Hans-CN"}, "zh-Hans"},
        {"", {"zh-CN"}, "zh-Hans"},
        {"", {"zh_SG"}, "zh-Hans"},
        {"", {"zh"}, "es"},
        {"", {"es-AR", "en"}, "es"},
        {"", {"sv", "ko-KR"}, "es"},
        {"", {}, "es"},
        {"", {"EN-gb"}, "en"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(AppLanguage::resolve(c.stored, c.system), c.resolved)
            << c.stored.toStdString() << " / " << c.system.join(',').toStdString();
}

// Dates and numbers written into texts follow the interface's language, never the C locale the
// environment sets; an unknown code and clear() give Spanish.
TEST(AppLanguageApply, TheLocaleIsTheInterfacesLanguage)
{
    SpanishAgain restore;
    const struct {
        const char *code;
        QLocale::Language language;
    } cases[] = {{"en", QLocale::English},   {"pt", QLocale::Portuguese}, {"zh-Hans", QLocale::Chinese},
                 {"xx", QLocale::Spanish},   {"es", QLocale::Spanish}};
    for (const auto &c : cases) {
        AppLanguage::apply(c.code);
        EXPECT_EQ(AppLanguage::locale().language(), c.language) << c.code;
    }
    // German goes first so that clear() has something to undo; the loop above already ended in
    // Spanish.
    AppLanguage::apply("de");
    AppLanguage::clear();
    EXPECT_EQ(AppLanguage::locale().language(), QLocale::Spanish);
    // A December date tells the locales apart: the C locale abbreviates the month in English, as
    // "Dec".
    const QDateTime moment(QDate(2026, 12, 16), QTime(4, 6));
    EXPECT_FALSE(AppLanguage::locale().toString(moment, QLocale::ShortFormat).contains("Dec"));
}

TEST(AppLanguageApply, TranslatesOnlyFromTheTableAndFallsBackToSpanish)
{
    SpanishAgain restore;
    ASSERT_TRUE(AppLanguage::apply("en"));
    // Texts are looked up by their Spanish wording, so with no translator installed L() gives back
    // what it was passed.
    EXPECT_EQ(L("Ajustes"), "Settings");
    AppLanguage::apply("es");
    EXPECT_EQ(L("Ajustes"), "Ajustes");

    // A code that is not in the table never becomes part of a file name, even when a file
    // with that name exists.
    QTemporaryDir dir;
    // A working translation is copied under the wrong names: if one were loaded, the text would
    // turn into "Settings" and the check would notice.
    const QString english = AppLanguage::translationsDir() + "/zudezar_en.qm";
    // With this folder in place, "zudezar_" + "../x" + ".qm" names a file that exists. The refusal
    // must therefore come from the table of codes and not from a failed open.
    ASSERT_TRUE(QDir(dir.path()).mkpath("zudezar_.."));
    ASSERT_TRUE(QFile::copy(english, dir.filePath("zudezar_../x.qm")));
    ASSERT_TRUE(QFile::copy(english, dir.filePath("zudezar_xx.qm")));
    for (const char *code : {"../x", "xx"}) {
        EXPECT_FALSE(AppLanguage::apply(code, dir.path())) << code;
        EXPECT_EQ(L("Ajustes"), "Ajustes") << code;
    }

    // A damaged or missing file leaves the texts in Spanish.
    QFile damaged(dir.filePath("zudezar_de.qm"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("not a translation");
    damaged.close();
    // The German file exists but holds no translation, while the French one was never made; both
    // end the same way.
    EXPECT_FALSE(AppLanguage::apply("de", dir.path()));
    EXPECT_FALSE(AppLanguage::apply("fr", dir.path()));
    EXPECT_EQ(L("Ajustes"), "Ajustes");

    // A file others may change is not read; nor one in a folder others may write.
    ASSERT_TRUE(QFile::copy(english, dir.filePath("zudezar_en.qm")));
    const QByteArray file = QFile::encodeName(dir.filePath("zudezar_en.qm"));
    const QByteArray folder = QFile::encodeName(dir.path());
    // The first row is the control: the same file is read once neither it nor its folder can be
    // written by others. Each of the other rows opens one of the two.
    const struct {
        mode_t file, folder;
        bool read;
    } modes[] = {{0644, 0755, true}, {0666, 0755, false}, {0644, 0777, false}};
    for (const auto &m : modes) {
        ::chmod(file.constData(), m.file);
        ::chmod(folder.constData(), m.folder);
        EXPECT_EQ(AppLanguage::apply("en", dir.path()), m.read) << m.file << " " << m.folder;
        // Back to Spanish, so no row starts with the English of the one before.
        AppLanguage::apply("es");
    }
    ::chmod(folder.constData(), 0700);
}

TEST(AppLanguageApply, StartUpRemembersTheStoredChoice)
{
    SpanishAgain restore;
    QTemporaryDir dir;
    UserDefaults store(dir.filePath("d.conf"));
    AppLanguage::setCurrent("en", store);
    AppLanguage::startUp(store, {"fr-FR"});
    // This is the choice as stored and not the language it resolved to: after the choice is
    // removed below it is "", even though the system asks for French.
    EXPECT_EQ(AppLanguage::launchCode(), "en");
    EXPECT_EQ(L("Ajustes"), "Settings");
    AppLanguage::setCurrent("", store);
    AppLanguage::startUp(store, {"fr-FR"});
    EXPECT_EQ(AppLanguage::launchCode(), "");
    // The launch code outlives the test. Resetting it here covers a failed expectation above,
    // which does not end the test.
    AppLanguage::setLaunchCode("");
}

// Every translation keeps the placeholders of its Spanish text, so no value goes missing or
// lands in the wrong place.
TEST(AppLanguageFiles, TranslationsKeepThePlaceholders)
{
    // Matches both forms QString::arg() fills in: %1, and %L1 for a number written the locale's
    // way.
    static const QRegularExpression placeholder(QStringLiteral("%(\\d+|L\\d+)"));
    const auto placeholders = [](const QString &text) {
        QStringList found;
        for (auto it = placeholder.globalMatch(text); it.hasNext();)
            found << it.next().captured(0);
        // Sorting lets a translation reorder its values: "%1 de %2" and "%2: %1" both give %1, %2.
        // A missing, repeated or changed placeholder still makes the lists differ.
        found.sort();
        return found;
    };
    const QString folder = QStringLiteral(ZUDEZAR_SOURCE_RESOURCES) + "/translations";
    int files = 0;
    for (const char *name : {"en", "pt", "fr", "de", "it", "nl", "ru", "ja", "zh_CN"}) {
        const QString path = folder + "/zudezar_" + name + ".ts";
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        ++files;
        QXmlStreamReader xml(&file);
        QString source;
        QSet<QString> contexts;
        // Within a message the source comes before its translation, so `source` holds the matching
        // Spanish text when a translation is reached.
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == QLatin1String("name"))
                contexts << xml.readElementText();
            else if (xml.name() == QLatin1String("source"))
                source = xml.readElementText();
            else if (xml.name() == QLatin1String("translation")) {
                // The attribute is read first because readElementText() moves the reader on to the
                // end of the element. Unfinished and empty entries are not compared; an empty text
                // would fail against any source with a placeholder.
                const bool unfinished = xml.attributes().value("type") == QLatin1String("unfinished");
                const QString text = xml.readElementText();
                if (!unfinished && !text.isEmpty()) {
                    EXPECT_EQ(placeholders(text), placeholders(source))
                        << name << ": " << source.toStdString() << " → " << text.toStdString();
                }
            }
        }
        // atEnd() is also true after a parse error, so without this check a malformed file would
        // pass with its remaining messages unread.
        EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
        EXPECT_EQ(contexts, QSet<QString>{"ZudeZAR"}) << path.toStdString();
    }
    EXPECT_EQ(files, 9);
}

namespace {

// A real workspace and delegate whose last steps are replaced: quitting adds to `quits` and
// launching adds to `launches`, so the tests see what would happen while their own program keeps
// running.
class Relaunch : public ::testing::Test
{
protected:
    Relaunch() : store(dir.filePath("defaults.conf")), prefs(store), ws(std::make_unique<Workspace>(store, prefs))
    {
        ws->installFileOperations();
        delegate->setWorkspace(ws.get());
        delegate->quitApplication = [this] { ++quits; };
        AppLanguage::setLauncher([this](const QString &program, const QStringList &arguments, const QString &folder) {
            launches.push_back({program, arguments, folder});
            return true;
        });
        // This changes the preferences the whole program shares, not the fixture's `prefs`, so the
        // destructor has to turn it on again.
        Preferences::shared().set_backupUnsaved(false);
    }
    ~Relaunch() override
    {
        // The launcher's lambda captures this fixture, so it is removed before anything is
        // destroyed. A restart still pending is dropped, or a later quit could carry it out. The
        // delegate goes before the workspace, to which it holds a plain pointer.
        AppLanguage::setLauncher({});
        AppLanguage::cancelRelaunch();
        Preferences::shared().set_backupUnsaved(true);
        delegate.reset();
        ws.reset();
        TestSupport::flushEvents();
    }

    void dirtyDocument()
    {
        // An untitled document with a change noted is enough to make a quit ask about saving.
        auto doc = std::make_shared<EditorDocument>("x", DocOrigin::untitled(), Languages::plain());
        doc->noteUnsavedChange();
        ws->add(doc, nullptr, false);
    }

    struct Launch
    {
        QString program;
        QStringList arguments;
        QString folder;
    };
    QTemporaryDir dir;
    UserDefaults store;
    Preferences prefs;
    std::unique_ptr<Workspace> ws;
    // Made before the constructor's body runs, which already uses it.
    std::unique_ptr<AppDelegate> delegate = std::make_unique<AppDelegate>();
    std::vector<Launch> launches;
    int quits = 0;
};

}

TEST_F(Relaunch, ACancelledQuitNeverRestartsLater)
{
    // relaunch() is not handed a delegate, so the counters mean something only if the shared one
    // is the fixture's.
    ASSERT_EQ(AppDelegate::shared(), delegate.get());
    dirtyDocument();
    {
        // The inner block ends this script before the second one below takes over the alerts.
        TestSupport::ScriptedAlerts script;
        script.answer(2); // "Cancelar" at the save question
        AppLanguage::relaunch();
        EXPECT_EQ(script.asked().size(), 1u);
    }
    // Cancelling has to drop the request as well as the quit. If it stayed pending, the ordinary
    // quit below would start the program again.
    EXPECT_FALSE(AppLanguage::relaunchPending());
    EXPECT_EQ(quits, 0);

    TestSupport::ScriptedAlerts script;
    script.answer(1); // "No guardar": an ordinary quit
    delegate->requestQuit();
    EXPECT_EQ(quits, 1);
    EXPECT_TRUE(launches.empty());
}

TEST_F(Relaunch, ACommittedQuitStartsTheSameProgramWithTheSameArguments)
{
    ASSERT_EQ(AppDelegate::shared(), delegate.get());
    // No document has changes, so the quit goes through without a question.
    AppLanguage::relaunch();
    EXPECT_EQ(quits, 1);
    ASSERT_EQ(launches.size(), 1u);
    // The shell checks every 0.2 seconds whether this process still exists, then replaces itself
    // with the program. After sh -c and the script, the next argument is $0, here the program's
    // path, and the rest are "$@".
    const QString script = QStringLiteral("while kill -0 %1 2>/dev/null; do sleep 0.2; done; exec \"$0\" \"$@\"")
                               .arg(QCoreApplication::applicationPid());
    EXPECT_EQ(launches[0].program, "/bin/sh");
    // mid(1) leaves out the program's own name, since its path is already passed as $0.
    EXPECT_EQ(launches[0].arguments, QStringList({"-c", script, QCoreApplication::applicationFilePath()})
                                         + QCoreApplication::arguments().mid(1));
    // Keeping the folder lets relative paths among the arguments still lead to the same files.
    EXPECT_EQ(launches[0].folder, QDir::currentPath());
    EXPECT_FALSE(AppLanguage::relaunchPending());
}

// The real shell: it waits for the process it names, then runs the program with its arguments
// unchanged, in the folder it was given.
TEST(RelaunchScript, WaitsForTheProcessThenRunsTheProgramWithItsArguments)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath("a folder 'with' spaces");
    ASSERT_TRUE(QDir().mkpath(folder));

    QProcess standIn;
    // Blocks until it gets a line, so the test decides when the awaited process ends.
    standIn.start("/bin/sh", {"-c", "read line"});
    ASSERT_TRUE(standIn.waitForStarted());

    // The target notes whether the stand-in still ran when it started.
    const QString out = dir.filePath("out");
    const QString target = dir.filePath("target");
    {
        // The inner block closes the file before it is run; Linux refuses to execute a file that
        // is still open for writing.
        QFile f(target);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Records the state, the folder and then each argument ended by a NUL, which no argument
        // can contain. Writing to a .tmp file and renaming it means that `out` is complete as soon
        // as it exists, which is what the wait below relies on.
        f.write(QStringLiteral("#!/bin/sh\n"
                               "if kill -0 %1 2>/dev/null; then state=running; else state=ended; fi\n"
                               "{ echo \"$state\"; pwd; for a in \"$@\"; do printf '%s\\0' \"$a\"; done; } > '%2.tmp'\n"
                               "mv '%2.tmp' '%2'\n")
                    .arg(standIn.processId())
                    .arg(out)
                    .toUtf8());
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // Each of these would change if a shell split or evaluated it again, and the empty one at the
    // end would vanish.
    const QStringList arguments{"two words", "it's \"quoted\"", "$HOME", "-n", "a;b`c`", ""};
    ASSERT_TRUE(QProcess::startDetached("/bin/sh", AppLanguage::relaunchArguments(standIn.processId(), target, arguments),
                                        folder));

    EXPECT_FALSE(QFile::exists(out));
    standIn.write("\n");
    standIn.closeWriteChannel();
    ASSERT_TRUE(standIn.waitForFinished()); // reaped: a zombie would still answer kill -0
    ASSERT_TRUE(TestSupport::waitUntil([&] { return QFile::exists(out); }));

    const QByteArray recorded = readAll(out);
    const qsizetype firstLine = recorded.indexOf('\n');
    const qsizetype secondLine = recorded.indexOf('\n', firstLine + 1);
    EXPECT_EQ(recorded.left(firstLine), "ended");
    EXPECT_EQ(QString::fromUtf8(recorded.mid(firstLine + 1, secondLine - firstLine - 1)), folder);
    QList<QByteArray> received = recorded.mid(secondLine + 1).split('\0');
    // Every argument has a terminator, so split() yields one empty piece too many: "a" and "" are
    // recorded as a, NUL, NUL and split into three. Removing one keeps the real empty argument.
    received.removeLast(); // after the last terminator
    QStringList texts;
    for (const QByteArray &r : received)
        texts << QString::fromUtf8(r);
    EXPECT_EQ(texts, arguments);
}

#include <gtest/gtest.h>

#include <QFile>
#include <QFontDatabase>
#include <QTemporaryDir>

#include "Platform/Appearance.h"
#include "Platform/NotificationCenter.h"
#include "Platform/UserDefaults.h"
#include "Settings/Preferences.h"

namespace {
struct Store {
    QTemporaryDir dir;
    UserDefaults defaults{dir.filePath("prefs.conf")};
};
}

TEST(Preferences, EveryDefaultAndKeyInOrder)
{
    const std::vector<std::pair<QString, QVariant>> expected = {
        {"fontName", "SF Mono"}, {"fontSize", 13.0}, {"lineSpacing", 1.2}, {"appearance", "system"},
        {"lightTheme", "zudezar-light"}, {"darkTheme", "zudezar-dark"}, {"tabWidth", 4}, {"insertSpaces", true},
        {"detectIndentation", true}, {"wordWrap", false}, {"showLineNumbers", true}, {"showInvisibles", false},
        {"showIndentGuides", true}, {"highlightCurrentLine", true}, {"showMinimap", true}, {"showFolding", true},
        {"columnGuide", 0}, {"autoCloseBrackets", true}, {"autoCloseTags", true}, {"autoIndent", true},
        {"highlightOccurrences", true}, {"autocomplete", true}, {"emmet", true}, {"scrollPastEnd", true},
        {"trimTrailingOnSave", false}, {"finalNewlineOnSave", false}, {"defaultEncoding", "utf-8"},
        {"fallbackEncoding", "windows-1252"}, {"defaultLineEnding", "lf"}, {"restoreSession", true},
        {"backupUnsaved", true}, {"autoSave", false}, {"checkRemoteConflicts", true}, {"reloadChangedFiles", true},
        {"showHiddenFiles", false}, {"gitGutter", true}, {"phpPath", ""}, {"terminalFontSize", 12.0}};
    const QStringList keys = Preferences::keys();
    ASSERT_EQ(keys.size(), 38);
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(keys[int(i)], expected[i].first);
        EXPECT_EQ(Preferences::defaultValue(expected[i].first), expected[i].second) << expected[i].first.toStdString();
    }

    // A first start reads every default and writes nothing.
    Store s;
    int notes = 0;
    auto token = NotificationCenter::shared().observe(Preferences::changed, [&](const Notification &) { ++notes; });
    Preferences p(s.defaults);
    EXPECT_EQ(p.fontName(), "SF Mono");
    EXPECT_DOUBLE_EQ(p.fontSize(), 13.0);
    EXPECT_DOUBLE_EQ(p.lineSpacing(), 1.2);
    EXPECT_EQ(p.appearance(), AppearanceMode::system);
    EXPECT_EQ(p.tabWidth(), 4);
    EXPECT_TRUE(p.insertSpaces());
    EXPECT_FALSE(p.wordWrap());
    EXPECT_EQ(p.phpPath(), "");
    EXPECT_DOUBLE_EQ(p.terminalFontSize(), 12.0);
    EXPECT_EQ(notes, 0);
    for (const QString &key : keys)
        EXPECT_FALSE(s.defaults.hasStoredValue(key)) << key.toStdString();
}

TEST(Preferences, OneWriteStoresAndPostsOnce)
{
    Store s;
    Preferences p(s.defaults);
    int notes = 0;
    auto token = NotificationCenter::shared().observe(Preferences::changed, [&](const Notification &) { ++notes; });
    p.set_fontSize(15.5);
    EXPECT_EQ(notes, 1);
    EXPECT_DOUBLE_EQ(s.defaults.doubleValue("fontSize"), 15.5);
    p.set_appearance(AppearanceMode::dark);
    EXPECT_EQ(notes, 2);
    EXPECT_EQ(s.defaults.string("appearance").value(), "dark");
    p.set_appearance(AppearanceMode::dark); // the same value is still written and announced
    EXPECT_EQ(notes, 3);

    // Values come back in a new object unchanged.
    p.set_tabWidth(7);
    p.set_insertSpaces(false);
    p.set_phpPath("/usr/bin/php8");
    Preferences again(s.defaults);
    EXPECT_DOUBLE_EQ(again.fontSize(), 15.5);
    EXPECT_EQ(again.appearance(), AppearanceMode::dark);
    EXPECT_EQ(again.tabWidth(), 7);
    EXPECT_FALSE(again.insertSpaces());
    EXPECT_EQ(again.phpPath(), "/usr/bin/php8");
}

// A number in the settings file that the settings window would not offer (a typo, a file from
// elsewhere) reads as its default; what it offers, ends included, reads as written.
TEST(Preferences, NumbersFromTheFileAreHeldToWhatTheSettingsOffer)
{
    const struct {
        const char *key;
        QByteArray stored;
        double reads;
    } cases[] = {
        {"tabWidth", "2000000000", 4}, {"tabWidth", "0", 4}, {"tabWidth", "-3", 4}, {"tabWidth", "13", 4},
        {"tabWidth", "nan", 4}, {"tabWidth", "inf", 4}, {"tabWidth", "1e300", 4}, {"tabWidth", "1", 1},
        {"tabWidth", "12", 12},
        {"columnGuide", "201", 0}, {"columnGuide", "-1", 0}, {"columnGuide", "-inf", 0},
        {"columnGuide", "9223372036854775807", 0}, {"columnGuide", "200", 200}, {"columnGuide", "80", 80},
        {"fontSize", "nan", 13}, {"fontSize", "inf", 13}, {"fontSize", "-inf", 13}, {"fontSize", "7.9", 13},
        {"fontSize", "40.5", 13}, {"fontSize", "1e308", 13}, {"fontSize", "0", 13}, {"fontSize", "8", 8},
        {"fontSize", "40", 40}, {"fontSize", "15.5", 15.5},
        {"lineSpacing", "nan", 1.2}, {"lineSpacing", "0.99", 1.2}, {"lineSpacing", "2.01", 1.2},
        {"lineSpacing", "-1", 1.2}, {"lineSpacing", "1", 1}, {"lineSpacing", "2", 2}, {"lineSpacing", "1.35", 1.35},
        {"terminalFontSize", "nan", 12}, {"terminalFontSize", "8", 12}, {"terminalFontSize", "25", 12},
        {"terminalFontSize", "9", 9}, {"terminalFontSize", "24", 24},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.key) + "=" + c.stored.toStdString());
        QTemporaryDir dir;
        {
            QFile file(dir.filePath("ZudeZAR.conf"));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("[General]\n" + QByteArray(c.key) + "=" + c.stored + "\n");
        }
        UserDefaults store(dir.filePath("ZudeZAR.conf"));
        const Preferences p(store);
        const double reads = QString(c.key) == "tabWidth" ? p.tabWidth()
            : QString(c.key) == "columnGuide"             ? p.columnGuide()
            : QString(c.key) == "fontSize"                ? p.fontSize()
            : QString(c.key) == "lineSpacing"             ? p.lineSpacing()
                                                          : p.terminalFontSize();
        EXPECT_DOUBLE_EQ(reads, c.reads);
        EXPECT_LE(p.indentUnit().size(), 12);
    }
}

TEST(Preferences, AppearanceTextRules)
{
    const std::pair<QVariant, AppearanceMode> cases[] = {
        {"system", AppearanceMode::system}, {"light", AppearanceMode::light}, {"dark", AppearanceMode::dark},
        {"Dark", AppearanceMode::system}, {"", AppearanceMode::system}, {"oscuro", AppearanceMode::system},
        {QVariant(1), AppearanceMode::system}};
    for (const auto &[stored, mode] : cases) {
        Store s;
        s.defaults.set("appearance", stored);
        EXPECT_EQ(Preferences(s.defaults).appearance(), mode) << stored.toString().toStdString();
    }
    EXPECT_EQ(AppearanceModes::label(AppearanceMode::system), "Según el sistema");
    EXPECT_EQ(AppearanceModes::label(AppearanceMode::light), "Claro");
    EXPECT_EQ(AppearanceModes::label(AppearanceMode::dark), "Oscuro");
    EXPECT_FALSE(AppearanceModes::fromRawValue("Light").has_value());
}

TEST(Preferences, ThemeFollowsTheEffectiveAppearance)
{
    Store s;
    Preferences p(s.defaults);
    p.set_lightTheme("claro-x");
    p.set_darkTheme("oscuro-y");
    p.set_appearance(AppearanceMode::light);
    EXPECT_EQ(p.themeID(), "claro-x");
    p.set_appearance(AppearanceMode::dark);
    EXPECT_EQ(p.themeID(), "oscuro-y");
    p.set_appearance(AppearanceMode::system);
    Appearance::apply(Appearance::Look::Dark);
    Appearance::apply(Appearance::Look::System);
    const bool systemDark = Appearance::effectiveIsDark();
    EXPECT_EQ(p.themeID(), systemDark ? "oscuro-y" : "claro-x");
    Appearance::apply(Appearance::Look::Dark);
    EXPECT_EQ(p.themeID(), "oscuro-y");
    Appearance::apply(Appearance::Look::Light);
    EXPECT_EQ(p.themeID(), "claro-x");
    Appearance::apply(Appearance::Look::System);
}

TEST(Preferences, IndentUnit)
{
    const struct { bool spaces; int width; QString unit; } cases[] = {
        {true, 4, "    "}, {true, 8, "        "}, {true, 2, "  "}, {true, 1, " "}, {true, 0, " "}, {true, -2, " "},
        {false, 4, "\t"}, {false, 0, "\t"}};
    Store s;
    Preferences p(s.defaults);
    for (const auto &c : cases) {
        p.set_insertSpaces(c.spaces);
        p.set_tabWidth(c.width);
        EXPECT_EQ(p.indentUnit(), c.unit) << c.spaces << " " << c.width;
    }
}

TEST(Preferences, MissingFontFallsBackToTheSystemFixedFont)
{
    Store s;
    Preferences p(s.defaults);
    p.set_fontName("No Such Family 1234");
    p.set_fontSize(17);
    const QFont f = p.editorFont();
    EXPECT_EQ(f.family(), QFontDatabase::systemFont(QFontDatabase::FixedFont).family());
    EXPECT_DOUBLE_EQ(f.pointSizeF(), 17.0);

    p.set_fontName("DejaVu Sans Mono");
    ASSERT_TRUE(QFontDatabase::hasFamily("DejaVu Sans Mono")) << "fonts-dejavu-core is a test dependency";
    EXPECT_EQ(p.editorFont().family(), "DejaVu Sans Mono");
}

TEST(Preferences, MonospaceFontList)
{
    const QStringList installed = {"Zeta Mono", "Hack", "Arial", "Menlo", "Alpha Mono", "Times"};
    const QSet<QString> fixed = {"Zeta Mono", "Hack", "Menlo", "Alpha Mono"};
    const QStringList list = Preferences::monospaceFonts(installed, [&](const QString &f) { return fixed.contains(f); });
    EXPECT_EQ(list, (QStringList{"SF Mono", "Menlo", "Hack", "Alpha Mono", "Zeta Mono"}));

    const QStringList withSF = Preferences::monospaceFonts({"Monaco", "SF Mono"}, [](const QString &) { return true; });
    EXPECT_EQ(withSF, (QStringList{"SF Mono", "Monaco"}));
    EXPECT_EQ(Preferences::monospaceFonts().value(0), "SF Mono");
}

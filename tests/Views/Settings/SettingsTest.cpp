// The settings window: one window kept for the run, forms whose controls follow and write the
// settings, the steppers, slider and pickers at and past their bounds, the theme grids and the
// interface-language rows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <memory>

#include "Settings/AppLanguage.h"
#include "Settings/AppPaths.h"
#include "Settings/Preferences.h"
#include "Editor/TextEncoding.h"
#include "Platform/Localization.h"
#include "Platform/UserDefaults.h"
#include "Syntax/EditorTheme.h"
#include "Views/Settings/SettingsForm.h"
#include "Views/Settings/SettingsTabs.h"
#include "Views/Settings/SettingsView.h"
#include "Views/Settings/SettingsWindow.h"
#include "Views/Settings/StepperRow.h"
#include "Views/Settings/ThemeGrid.h"
#include "support/EventLoop.h"
#include "support/TestEnvironment.h"

namespace {

class Settings : public ::testing::Test
{
public:
    Settings() : store(dir.filePath("defaults.conf")) {}
    ~Settings() override { AppLanguage::setLaunchCode(""); }

    // Builds the settings and the view over what the store holds now.
    SettingsView &open()
    {
        view.reset();
        prefs = std::make_unique<Preferences>(store);
        view = std::make_unique<SettingsView>(*prefs);
        view->resize(640, 560);
        return *view;
    }
    template <class T> T *control(const char *name)
    {
        T *found = view->findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    QTemporaryDir dir;
    UserDefaults store;
    std::unique_ptr<Preferences> prefs;
    std::unique_ptr<SettingsView> view;
};

}

TEST_F(Settings, FiveTabsInOrder)
{
    open();
    QStringList titles;
    for (int i = 0; i < view->count(); ++i) {
        titles << view->tabText(i);
        EXPECT_FALSE(view->tabIcon(i).isNull()) << i;
    }
    EXPECT_EQ(titles, QStringList({"General", "Editor", "Temas", "Archivos", "Herramientas"}));
}

// Every toggle shows its setting and writes it at once.
TEST_F(Settings, EveryToggleWritesItsSettingAtOnce)
{
    open();
    QStringList expected{"restoreSession", "backupUnsaved", "autoSave", "reloadChangedFiles", "showHiddenFiles",
                         "checkRemoteConflicts", "insertSpaces", "detectIndentation", "autoIndent", "showLineNumbers",
                         "showFolding", "showMinimap", "showIndentGuides", "highlightCurrentLine", "showInvisibles",
                         "wordWrap", "scrollPastEnd", "autoCloseBrackets", "autoCloseTags", "autocomplete", "emmet",
                         "highlightOccurrences", "trimTrailingOnSave", "finalNewlineOnSave", "gitGutter"};
    QStringList seen;
    for (QCheckBox *box : view->findChildren<QCheckBox *>()) {
        const QString key = box->objectName();
        seen << key;
        const bool initial = Preferences::defaultValue(key).toBool();
        EXPECT_EQ(box->isChecked(), initial) << key.toStdString();
        EXPECT_FALSE(store.hasStoredValue(key)) << key.toStdString();
        box->click();
        EXPECT_TRUE(store.hasStoredValue(key)) << key.toStdString();
        EXPECT_EQ(store.boolValue(key), !initial) << key.toStdString();
    }
    seen.sort();
    expected.sort();
    EXPECT_EQ(seen, expected);
}

// A change made elsewhere (a menu command, the status bar) shows at once in its control.
TEST_F(Settings, ControlsFollowChangesMadeElsewhere)
{
    open();
    const QString secondLight = [] {
        for (const EditorTheme &t : EditorTheme::all())
            if (!t.isDark && t.id != "zudezar-light")
                return t.id;
        return QString();
    }();
    struct Case
    {
        const char *key;
        std::function<void(Preferences &)> elsewhere;
        std::function<QString(Settings &)> shown;
        QString expected;
    };
    const Case cases[] = {
        {"showHiddenFiles", [](Preferences &p) { p.set_showHiddenFiles(true); },
         [](Settings &t) { return QString::number(t.control<QCheckBox>("showHiddenFiles")->isChecked()); }, "1"},
        {"appearance", [](Preferences &p) { p.set_appearance(AppearanceMode::dark); },
         [](Settings &t) { return t.control<QComboBox>("appearance")->currentData().toString(); }, "dark"},
        {"fontSize", [](Preferences &p) { p.set_fontSize(20); },
         [](Settings &t) { return t.control<StepperRow>("fontSize")->label()->text(); }, "Tamaño: 20 pt"},
        {"lineSpacing", [](Preferences &p) { p.set_lineSpacing(1.5); },
         [](Settings &t) { return QString::number(t.control<QSlider>("lineSpacing")->value()); }, "10"},
        {"columnGuide", [](Preferences &p) { p.set_columnGuide(80); },
         [](Settings &t) { return t.control<StepperRow>("columnGuide")->label()->text(); }, "Guía de columna: 80"},
        {"lightTheme", [&](Preferences &p) { p.set_lightTheme(secondLight); },
         [](Settings &t) { return t.control<ThemeGrid>("lightTheme")->selection(); }, secondLight},
        {"defaultLineEnding", [](Preferences &p) { p.set_defaultLineEnding("cr"); },
         [](Settings &t) { return t.control<QComboBox>("defaultLineEnding")->currentData().toString(); }, "cr"},
        {"phpPath", [](Preferences &p) { p.set_phpPath("/opt/php/bin/php"); },
         [](Settings &t) { return t.control<QLineEdit>("phpPath")->text(); }, "/opt/php/bin/php"},
        {"terminalFontSize", [](Preferences &p) { p.set_terminalFontSize(16.75); },
         [](Settings &t) { return t.control<StepperRow>("terminalFontSize")->label()->text(); },
         "Tamaño de letra: 16 pt"},
    };
    for (const Case &c : cases) {
        c.elsewhere(*prefs);
        EXPECT_EQ(c.shown(*this), c.expected) << c.key;
    }
}

// Steppers move by their step, stop at their bounds and keep a stored fraction; numbers out of
// range show as read until the first click.
TEST_F(Settings, SteppersAndSliderStayInRange)
{
    struct Case
    {
        const char *key;
        QVariant stored;
        int clicks; // negative: −
        QVariant after;
        QString label;
    };
    const Case cases[] = {
        {"fontSize", 40.0, 1, 40.0, "Tamaño: 40 pt"},
        {"fontSize", 8.0, -1, 8.0, "Tamaño: 8 pt"},
        {"fontSize", 13.5, 1, 14.5, "Tamaño: 14 pt"},
        {"fontSize", 13.5, 0, 13.5, "Tamaño: 13 pt"},
        // Out of range or not a number: read as the default, 13, and stepped from there.
        {"fontSize", 95.0, 0, 95.0, "Tamaño: 13 pt"},
        {"fontSize", 95.0, -1, 12.0, "Tamaño: 12 pt"},
        {"fontSize", "grande", 1, 14.0, "Tamaño: 14 pt"},
        {"tabWidth", 1, -1, 1, "Ancho de tabulación: 1"},
        {"tabWidth", 11, 3, 12, "Ancho de tabulación: 12"},
        {"columnGuide", 0, 0, 0, "Guía de columna: no"},
        {"columnGuide", 0, 1, 10, "Guía de columna: 10"},
        {"columnGuide", 190, 2, 200, "Guía de columna: 200"},
        {"columnGuide", 10, -2, 0, "Guía de columna: no"},
        {"terminalFontSize", 24.0, 1, 24.0, "Tamaño de letra: 24 pt"},
        {"terminalFontSize", 9.0, -1, 9.0, "Tamaño de letra: 9 pt"},
    };
    for (const Case &c : cases) {
        store.set(c.key, c.stored);
        open();
        auto *row = control<StepperRow>(c.key);
        ASSERT_NE(row, nullptr);
        for (int i = 0; i < std::abs(c.clicks); ++i)
            (c.clicks > 0 ? row->plusButton() : row->minusButton())->click();
        EXPECT_EQ(row->label()->text(), c.label) << c.key << " " << c.stored.toString().toStdString();
        if (c.clicks == 0)
            EXPECT_EQ(store.object(c.key), c.stored) << c.key << ": nothing rewritten until the user acts";
        else
            EXPECT_DOUBLE_EQ(store.doubleValue(c.key), c.after.toDouble()) << c.key << " " << c.stored.toString().toStdString();
    }

    open();
    auto *slider = control<QSlider>("lineSpacing");
    auto *label = slider->parentWidget()->findChild<QLabel *>();
    EXPECT_EQ(label->text(), "Interlineado: 1.20");
    slider->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_DOUBLE_EQ(store.doubleValue("lineSpacing"), 1.25);
    slider->triggerAction(QAbstractSlider::SliderToMaximum);
    EXPECT_EQ(label->text(), "Interlineado: 2.00");
    EXPECT_DOUBLE_EQ(store.doubleValue("lineSpacing"), 2.0);
}

TEST_F(Settings, PickersOfferTheirEntriesAndLeaveUnknownValuesAlone)
{
    store.set("fallbackEncoding", "utf-8"); // a Unicode id has no entry in the fallback picker
    store.set("fontName", "Fuente Desinstalada");
    store.set("appearance", "sepia");
    store.set("defaultLineEnding", "nel");
    open();
    auto *fallback = control<QComboBox>("fallbackEncoding");
    auto *encoding = control<QComboBox>("defaultEncoding");
    int unicode = 0;
    for (int i = 0; i < fallback->count(); ++i)
        EXPECT_FALSE(fallback->itemData(i).toString().startsWith("utf")) << i;
    for (int i = 0; i < encoding->count(); ++i)
        unicode += encoding->itemData(i).toString().startsWith("utf");
    EXPECT_EQ(encoding->count(), TextEncodingOption::all().size());
    EXPECT_EQ(fallback->count() + unicode, encoding->count());
    EXPECT_GT(unicode, 0);

    for (const char *key : {"fallbackEncoding", "fontName", "appearance", "defaultLineEnding"})
        EXPECT_EQ(control<QComboBox>(key)->currentIndex(), -1) << key;
    EXPECT_EQ(store.object("fallbackEncoding").toString(), "utf-8");
    EXPECT_EQ(store.object("appearance").toString(), "sepia");

    auto *endings = control<QComboBox>("defaultLineEnding");
    const int crlf = endings->findText("Windows (CRLF)");
    ASSERT_GE(crlf, 0);
    endings->setCurrentIndex(crlf);
    Q_EMIT endings->activated(crlf);
    EXPECT_EQ(store.object("defaultLineEnding").toString(), "crlf");

    auto *fonts = control<QComboBox>("fontName");
    for (int i = 0; i < fonts->count(); ++i) {
        const QFont font = fonts->itemData(i, Qt::FontRole).value<QFont>();
        EXPECT_EQ(font.family(), fonts->itemText(i));
        EXPECT_EQ(font.pixelSize(), 12);
    }
}

TEST_F(Settings, ThemeGridsPartitionTheThemesAndStoreAClickedTile)
{
    open();
    view->setCurrentIndex(2);
    view->show();
    auto *light = control<ThemeGrid>("lightTheme");
    auto *dark = control<ThemeGrid>("darkTheme");
    std::vector<QString> shown;
    for (const EditorTheme &t : light->themes()) {
        EXPECT_FALSE(t.isDark);
        shown.push_back(t.id);
    }
    for (const EditorTheme &t : dark->themes()) {
        EXPECT_TRUE(t.isDark);
        shown.push_back(t.id);
    }
    std::vector<QString> expected;
    for (bool isDark : {false, true})
        for (const EditorTheme &t : EditorTheme::all())
            if (t.isDark == isDark)
                expected.push_back(t.id);
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(light->selection(), "zudezar-light");
    EXPECT_EQ(dark->selection(), "zudezar-dark");

    ASSERT_GE(dark->themes().size(), 2u);
    const int other = dark->themes()[0].id == "zudezar-dark" ? 1 : 0;
    const QString otherID = dark->themes()[size_t(other)].id;
    ASSERT_TRUE(TestSupport::waitUntil([&] { return dark->tileRect(other).width() > 0 && dark->isVisible(); }));
    QSignalSpy changes(prefs.get(), &Preferences::settingChanged);
    // The tile reacts anywhere inside its rectangle, also where nothing is drawn.
    QTest::mouseClick(dark, Qt::LeftButton, {}, dark->tileRect(other).bottomRight() - QPoint(1, 1));
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes[0][0].toString(), "darkTheme");
    EXPECT_EQ(store.object("darkTheme").toString(), otherID);
    EXPECT_EQ(dark->selection(), otherID);
    EXPECT_EQ(light->selection(), "zudezar-light");
    EXPECT_FALSE(store.hasStoredValue("lightTheme"));

    // The marked tile again: stored again, still marked.
    QTest::mouseClick(dark, Qt::LeftButton, {}, dark->tileRect(other).center());
    EXPECT_EQ(changes.count(), 2);
    EXPECT_EQ(dark->selection(), otherID);

    // An id of no tile marks none.
    prefs->set_lightTheme("zudezar-dark");
    EXPECT_EQ(light->selection(), "zudezar-dark");
    for (const EditorTheme &t : light->themes())
        EXPECT_NE(t.id, light->selection());
}

TEST(ThemeGridLayout, ColumnsAndSample)
{
    struct Case
    {
        int width;
        int columns;
    };
    for (const Case c : {Case{0, 1}, Case{169, 1}, Case{349, 1}, Case{350, 2}, Case{529, 2}, Case{530, 3}, Case{1000, 5}})
        EXPECT_EQ(ThemeGrid::columns(c.width), c.columns) << c.width;

    EditorTheme theme = EditorTheme::all().front();
    theme.foreground = QColor(1, 2, 3);
    theme.colors[size_t(TokenKind::meta)].reset();
    theme.colors[size_t(TokenKind::keyword)] = QColor(200, 0, 0);
    const auto lines = ThemeGrid::sample(theme);
    ASSERT_EQ(lines.size(), 4u);
    QStringList text;
    for (const auto &line : lines) {
        QString joined;
        for (const auto &f : line)
            joined += f.text;
        text << joined;
    }
    EXPECT_EQ(text, QStringList({"<?php function saludar($n) {", "  echo \"Hola \" . 42;", "  // comentario", "}"}));
    EXPECT_EQ(lines[0][0].text, "<?php ");
    EXPECT_EQ(lines[0][0].color, QColor(1, 2, 3));
    EXPECT_EQ(lines[0][1].color, QColor(200, 0, 0));
    EXPECT_EQ(lines[0][3].color, QColor(1, 2, 3)); // "(" has no kind

    const int tile = ThemeGrid({theme}).heightForWidth(170);
    ThemeGrid grid(std::vector<EditorTheme>(5, theme));
    EXPECT_EQ(grid.heightForWidth(349), 5 * tile + 4 * 10);
    EXPECT_EQ(grid.heightForWidth(350), 3 * tile + 2 * 10);
    EXPECT_EQ(grid.heightForWidth(1000), tile);
}

TEST_F(Settings, LanguageChoiceIsStoredAndTheRestartRowFollowsTheLaunchLanguage)
{
    const QString key = AppLanguage::storeKey;
    AppLanguage::setLaunchCode("");
    open();
    view->show();
    auto *picker = control<QComboBox>("language");
    auto *restart = control<QPushButton>("restart");
    const auto choose = [&](const QString &code) {
        const int index = picker->findData(code);
        ASSERT_GE(index, 0);
        picker->setCurrentIndex(index);
        Q_EMIT picker->activated(index);
    };
    EXPECT_EQ(picker->currentIndex(), 0);
    EXPECT_FALSE(restart->isVisibleTo(view.get()));
    EXPECT_EQ(picker->itemText(picker->findData("ja")), "日本語");

    choose("en");
    EXPECT_EQ(store.object(key).toStringList(), QStringList{"en"});
    EXPECT_TRUE(restart->isVisibleTo(view.get()));
    // Another setting changes: the row stays, the interface is still the launch's.
    control<QCheckBox>("wordWrap")->click();
    prefs->set_fontSize(15);
    EXPECT_TRUE(restart->isVisibleTo(view.get()));

    choose("");
    EXPECT_FALSE(store.hasStoredValue(key));
    EXPECT_FALSE(restart->isVisibleTo(view.get()));

    // Several codes read as the first; an unknown code selects nothing.
    store.set(key, QStringList{"fr", "en"});
    AppLanguage::setLaunchCode("fr");
    open();
    EXPECT_EQ(control<QComboBox>("language")->currentData().toString(), "fr");
    EXPECT_FALSE(control<QPushButton>("restart")->isVisibleTo(view.get()));
    store.set(key, QStringList{"../../x"});
    open();
    EXPECT_EQ(control<QComboBox>("language")->currentIndex(), -1);
    EXPECT_EQ(store.object(key).toStringList(), QStringList{"../../x"});
}

TEST_F(Settings, ToolsTabStoresThePathAsTypedAndOpensTheDataFolder)
{
    const auto saved = SettingsTabs::phpFinder();
    SettingsTabs::phpFinder() = [] { return QString(); };
    open();
    auto *path = control<QLineEdit>("phpPath");
    EXPECT_EQ(path->placeholderText(), "No encontrado — por ejemplo /usr/bin/php");
    QTest::keyClicks(path, "/u");
    EXPECT_EQ(store.object("phpPath").toString(), "/u");
    path->setCursorPosition(1);
    QTest::keyClicks(path, " x;");
    EXPECT_EQ(store.object("phpPath").toString(), "/ x;u");
    EXPECT_EQ(path->cursorPosition(), 4); // the text was not set again under the cursor

    SettingsTabs::phpFinder() = [] { return QStringLiteral("/usr/local/bin/php"); };
    open();
    EXPECT_EQ(control<QLineEdit>("phpPath")->placeholderText(), "/usr/local/bin/php");
    SettingsTabs::phpFinder() = saved;

    TestSupport::RecordedUrls urls;
    control<QPushButton>("showData")->click();
    ASSERT_EQ(urls.urls().size(), 1);
    EXPECT_EQ(urls.urls()[0], QUrl::fromLocalFile(AppPaths::support()));
}

TEST(SettingsWindowTest, OneWindowThatHidesOnCloseAndKeepsItsTab)
{
    ASSERT_EQ(SettingsWindow::window(), nullptr);
    SettingsWindow::show();
    QWidget *window = SettingsWindow::window();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), "Ajustes");
    EXPECT_GE(window->width(), 640);
    EXPECT_GE(window->height(), 560);
    EXPECT_EQ(window->size(), window->minimumSize().expandedTo(QSize(640, 560)));
    EXPECT_GE(window->minimumWidth(), 624);
    EXPECT_GE(window->minimumHeight(), 524);
    EXPECT_TRUE(window->isWindow());
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_LE((window->geometry().center() - available.center()).manhattanLength(), 10);

    auto *tabs = window->findChild<SettingsView *>();
    ASSERT_NE(tabs, nullptr);
    // No tab is wider than the window, even at its smallest: no rows clipped, no sideways scrolling.
    window->resize(window->minimumSize());
    for (int i = 0; i < tabs->count(); ++i) {
        tabs->setCurrentIndex(i);
        QApplication::processEvents();
        if (auto *form = qobject_cast<SettingsForm *>(tabs->currentWidget())) {
            EXPECT_LE(form->widget()->sizeHint().width(), form->viewport()->width()) << tabs->tabText(i).toStdString();
            EXPECT_FALSE(form->horizontalScrollBar()->isVisible()) << tabs->tabText(i).toStdString();
        }
    }
    tabs->setCurrentIndex(3);
    window->close();
    EXPECT_FALSE(window->isVisible());
    SettingsWindow::show();
    EXPECT_EQ(SettingsWindow::window(), window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->findChild<SettingsView *>(), tabs);
    EXPECT_EQ(tabs->currentIndex(), 3);

    // Escape closes it, from whichever control has the keyboard; an open list keeps its Escape.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window, Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
    SettingsWindow::show();
    window->close();
}

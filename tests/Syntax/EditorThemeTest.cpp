/*
 * Checks the editor's colour themes at three levels: the built-in table with its lookup by id, the
 * colours worked out for whatever a theme leaves unset, and the theme that the preferences pick.
 * Tests of the fallback rules build small themes from a spec with a handful of token colours, so
 * that a colour found on another kind must have been derived. Tests of the built-in themes pin
 * literal colours and alphas instead, so changing a palette or a derivation means changing the
 * expected values here too. Nearly all colour checks go through one helper that compares RGB and
 * alpha apart.
 */
#include <gtest/gtest.h>

#include "Platform/UserDefaults.h"
#include "Settings/Preferences.h"
#include "Syntax/EditorTheme.h"

#include <QTemporaryDir>

namespace {
QColor hex(std::uint32_t v, double alpha = 1.0)
{
    // The values carry no alpha byte; this overload ignores alpha and gives an opaque colour, and
    // the next line sets the wanted one.
    QColor c = QColor::fromRgb(QRgb(v));
    c.setAlphaF(float(alpha));
    return c;
}

// Colours compare by their stored components; the alpha of a derived colour is exact to 1/65535.
void expectColor(const std::optional<QColor> &actual, const QColor &expected, const char *what)
{
    // Stops this helper before the optional is dereferenced; the calling test still goes on to its
    // next check.
    ASSERT_TRUE(actual.has_value()) << what;
    // rgb() leaves the alpha out, so a wrong alpha shows up only in the check below.
    EXPECT_EQ(actual->rgb(), expected.rgb()) << what;
    EXPECT_NEAR(actual->alphaF(), expected.alphaF(), 1e-4) << what;
}

// Only darkness and the token colours vary between callers. A kind missing from `tokens` gets a
// colour only if a fallback or a default supplies one.
EditorTheme::Spec minimalSpec(bool dark, std::vector<std::pair<TokenKind, std::uint32_t>> tokens)
{
    return {"t", "T", false, dark, 0x000000, 0x808080, 0x111111, 0x222222, 0x333333, 0x444444, std::nullopt,
            0x00FF00, std::move(tokens)};
}
}

TEST(EditorTheme, TableHoldsTheTwelveThemesInOrder)
{
    const QStringList ids = {"zudezar-light", "zudezar-dark", "npp", "obsidian", "monokai", "dracula", "one-dark",
                             "solarized-light", "solarized-dark", "github-light", "nord", "xcode-dark"};
    const auto &all = EditorTheme::all();
    // Must hold before the loop, which indexes the table by the position of each expected id.
    ASSERT_EQ(all.size(), size_t(ids.size()));
    for (int i = 0; i < ids.size(); ++i)
        EXPECT_EQ(all[size_t(i)].id, ids[i]);
    EXPECT_EQ(EditorTheme::byID("npp").name, QString::fromUtf8("Notepad++ Clásico"));
    EXPECT_TRUE(EditorTheme::byID("npp").localizedName);
    EXPECT_FALSE(EditorTheme::byID("monokai").localizedName);
    EXPECT_TRUE(EditorTheme::byID("xcode-dark").isDark);
    EXPECT_FALSE(EditorTheme::byID("github-light").isDark);
}

// An id that matches nothing, the empty one included, gives the first theme of the table, so the
// table's order matters here.
TEST(EditorTheme, ByIDFallsBackToTheFirstTheme)
{
    struct Case {
        const char *id;
        const char *expected;
    };
    const Case cases[] = {
        {"monokai", "monokai"},
        {"xcode-dark", "xcode-dark"},
        {"", "zudezar-light"},
        {"Monokai", "zudezar-light"}, // exact comparison
        {"no-such-theme", "zudezar-light"},
        {" monokai", "zudezar-light"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(EditorTheme::byID(c.id).id, c.expected) << c.id;
}

TEST(EditorTheme, BuiltInThemesColourEveryKindButPlainAndPunctuation)
{
    for (const EditorTheme &t : EditorTheme::all()) {
        for (int raw = 0; raw < TokenKinds::count; ++raw) {
            const TokenKind k = *TokenKinds::fromRaw(raw);
            const bool uncoloured = k == TokenKind::plain || k == TokenKind::punctuation;
            // Compares both ways: a missing colour fails, and so does one that appears on plain or
            // punctuation.
            EXPECT_EQ(t.color(k).has_value(), !uncoloured) << t.id.toStdString() << " kind " << raw;
        }
    }
}

TEST(EditorTheme, FallbacksFollowTheirOrder)
{
    // type given, attribute and property not: property is looked at before attribute is filled.
    EditorTheme t = EditorTheme::make(minimalSpec(false, {{TokenKind::type, 0x0000AA}, {TokenKind::number, 0x00AA00}}));
    expectColor(t.color(TokenKind::attribute), hex(0x0000AA), "attribute from type");
    EXPECT_FALSE(t.color(TokenKind::property).has_value());
    // number given: constant (step 1) and then entity (from constant, step 9).
    expectColor(t.color(TokenKind::constant), hex(0x00AA00), "constant from number");
    // Works only because constant is filled before entity looks at it; the other way round, entity
    // would stay empty.
    expectColor(t.color(TokenKind::entity), hex(0x00AA00), "entity from constant");
    EXPECT_FALSE(t.color(TokenKind::keyword).has_value());
    EXPECT_FALSE(t.color(TokenKind::tag).has_value());

    // An explicit colour is never replaced by a fallback.
    EditorTheme u = EditorTheme::make(minimalSpec(true, {{TokenKind::string, 0x111111}, {TokenKind::regex, 0x222222},
                                                         {TokenKind::keyword, 0x333333}, {TokenKind::tag, 0x444444}}));
    // String is set to 0x111111 here, so a fallback that overwrote regex would show that value
    // instead of 0x222222.
    expectColor(u.color(TokenKind::regex), hex(0x222222), "explicit regex");
    expectColor(u.color(TokenKind::tag), hex(0x444444), "explicit tag");
    expectColor(u.color(TokenKind::emphasis), hex(0x111111), "emphasis from string");
    expectColor(u.color(TokenKind::heading), hex(0x333333), "heading from keyword");
}

TEST(EditorTheme, PlainNeverHasAColour)
{
    // A colour given explicitly for plain is dropped as the theme is made.
    EditorTheme t = EditorTheme::make(minimalSpec(false, {{TokenKind::plain, 0x123456}}));
    EXPECT_FALSE(t.color(TokenKind::plain).has_value());
    EXPECT_FALSE(EditorTheme::byID("zudezar-dark").color(TokenKind::plain).has_value());
}

TEST(EditorTheme, InsertedAndDeletedDefaultsDependOnDarkness)
{
    // With no token colours at all, these two kinds still get one, chosen by the dark flag alone.
    const EditorTheme light = EditorTheme::make(minimalSpec(false, {}));
    const EditorTheme dark = EditorTheme::make(minimalSpec(true, {}));
    expectColor(light.color(TokenKind::inserted), hex(0x22863A), "light inserted");
    expectColor(light.color(TokenKind::deleted), hex(0xB31D28), "light deleted");
    expectColor(dark.color(TokenKind::inserted), hex(0x7EC699), "dark inserted");
    expectColor(dark.color(TokenKind::deleted), hex(0xF97583), "dark deleted");
    const EditorTheme given = EditorTheme::make(minimalSpec(true, {{TokenKind::inserted, 0x010203}}));
    // The theme is dark, so without the given colour this would be 0x7EC699.
    expectColor(given.color(TokenKind::inserted), hex(0x010203), "given inserted");
}

TEST(EditorTheme, DerivedEditorColours)
{
    const EditorTheme &npp = EditorTheme::byID("npp");
    expectColor(npp.caret, hex(0x000000), "npp caret is the foreground");
    expectColor(npp.findMatch, hex(0x00FF00, 0.55), "npp find match");
    // The light theme's foreground is black, so the number, guide, invisibles and occurrence
    // colours differ only in alpha.
    expectColor(npp.gutterCurrentText, hex(0x000000, 0.85), "light current line number");
    expectColor(npp.indentGuide, hex(0x000000, 0.09), "light indent guide");
    expectColor(npp.invisibles, hex(0x000000, 0.28), "light invisibles");
    expectColor(npp.bracketMatch, hex(0xB4D7FF, 0.8), "light bracket match");
    expectColor(npp.occurrence, hex(0x000000, 0.12), "light occurrence");
    expectColor(npp.selection, hex(0xC0C0C0), "selection");
    expectColor(npp.gutterBackground, hex(0xE4E4E4), "gutter background");

    const EditorTheme &oneDark = EditorTheme::byID("one-dark");
    expectColor(oneDark.caret, hex(0x528BFF), "explicit caret");
    // Opaque in a dark theme, where the light one above has alpha 0.85.
    expectColor(oneDark.gutterCurrentText, hex(0xABB2BF), "dark current line number");
    expectColor(oneDark.indentGuide, hex(0xABB2BF, 0.10), "dark indent guide");
    expectColor(oneDark.bracketMatch, hex(0x5A7A9A, 0.55), "dark bracket match");
    expectColor(oneDark.findMatch, hex(0xFFD54F, 0.45), "dark find match");
    expectColor(oneDark.occurrence, hex(0xABB2BF, 0.16), "dark occurrence");
    expectColor(oneDark.color(TokenKind::regex), hex(0x98C379), "one-dark regex from string");
    expectColor(oneDark.color(TokenKind::link), hex(0x61AFEF), "one-dark link from function");
    expectColor(oneDark.color(TokenKind::meta), hex(0x5C6370), "one-dark meta from comment");
}

TEST(EditorTheme, PreferencesResolveTheThemeOfTheAppearance)
{
    // Declared first so that it is destroyed last: the directory is removed only after the
    // preferences and their store are gone.
    QTemporaryDir dir;
    UserDefaults store(dir.filePath("prefs.conf"));
    Preferences prefs(store);
    prefs.set_appearance(AppearanceMode::dark);
    prefs.set_darkTheme("dracula");
    EXPECT_EQ(prefs.theme().id, "dracula");
    prefs.set_appearance(AppearanceMode::light);
    prefs.set_lightTheme("gone-theme");
    // The dark choice is still "dracula", yet an unknown light id resolves to the first theme, not
    // to the other appearance's choice.
    EXPECT_EQ(prefs.theme().id, "zudezar-light");
}

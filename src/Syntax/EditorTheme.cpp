/*
 * Builds the list of editor colour themes once and finds them by id. builtIn describes each theme
 * as a compact Spec of hexadecimal colours, and make expands it: token colours first, then
 * fallbacks for the kinds the theme leaves out, then the surfaces and the translucent marks
 * derived from the foreground. The finished list lives until the process ends, so references
 * handed out by all, byID and Preferences::theme stay valid.
 */
#include "Syntax/EditorTheme.h"

#include "Settings/Preferences.h"

#include <QCoreApplication>

namespace {
// Splits 0xRRGGBB into three channels between 0 and 1: 0xFFD54F gives 255, 213 and 79, each
// divided by 255. Opacity is passed separately, and bits above the lowest 24 are ignored.
QColor rgb(std::uint32_t v, double alpha = 1.0)
{
    return QColor::fromRgbF(float(((v >> 16) & 0xFF) / 255.0), float(((v >> 8) & 0xFF) / 255.0),
                            float((v & 0xFF) / 255.0), float(alpha));
}

using T = TokenKind;

// Fallbacks in order: the target takes the source's colour when it has none yet.
constexpr std::pair<TokenKind, TokenKind> fallbacks[] = {
    {T::constant, T::number},    {T::regex, T::string},    {T::preprocessor, T::keyword},
    {T::builtin, T::function},   {T::property, T::attribute}, {T::heading, T::keyword},
    {T::emphasis, T::string},    {T::link, T::function},   {T::entity, T::constant},
    {T::meta, T::comment},       {T::attribute, T::type},  {T::tag, T::keyword},
};

// The order of the specs matters: byID returns the first theme when an id is unknown.
std::vector<EditorTheme> builtIn()
{
    // Token colours of the themes that share the common list of fourteen kinds.
    auto common = [](std::uint32_t keyword, std::uint32_t type, std::uint32_t builtin, std::uint32_t string,
                     std::uint32_t number, std::uint32_t comment, std::uint32_t variable, std::uint32_t function,
                     std::uint32_t tag, std::uint32_t attribute, std::uint32_t property, std::uint32_t op,
                     std::uint32_t preprocessor, std::uint32_t constant) {
        // Pairs the arguments with their kinds by position. All fourteen have the same type, so
        // two swapped colours in a call compile without a warning; keep the calls in the order of
        // the parameter list.
        return std::vector<std::pair<TokenKind, std::uint32_t>>{
            {T::keyword, keyword}, {T::type, type}, {T::builtin, builtin}, {T::string, string},
            {T::number, number}, {T::comment, comment}, {T::variable, variable}, {T::function, function},
            {T::tag, tag}, {T::attribute, attribute}, {T::property, property}, {T::operatorSym, op},
            {T::preprocessor, preprocessor}, {T::constant, constant}};
    };
    auto plus = [](std::vector<std::pair<TokenKind, std::uint32_t>> base,
                   std::initializer_list<std::pair<TokenKind, std::uint32_t>> more) {
        // The additions go to the end, and make assigns pairs in sequence, so an added pair would
        // win over one of the same kind in the common list.
        base.insert(base.end(), more);
        return base;
    };
    // Highlight colour for search matches, shared by every theme here except `npp`, which brings
    // its own. It is opaque at this point; make adds the transparency.
    const std::uint32_t yellow = 0xFFD54F;
    // Values are matched to the Spec members by position. The optional colour just before the
    // search highlight is the caret; nullopt there makes the caret take the foreground colour.
    const std::vector<EditorTheme::Spec> specs = {
        {"zudezar-light", "ZudeZAR Claro", true, false, 0xFFFFFF, 0x1F2328, 0xF3F6FA, 0xB9D7FB, 0xF7F8FA, 0x9AA1AB,
         0x0A5CD6, yellow,
         plus(common(0xAD1F8F, 0x1B6B8F, 0x5C3DB0, 0xC2410C, 0x1750EB, 0x6A737D, 0x0F6E6E, 0x6F42C1, 0x22863A,
                     0x9A6700, 0x0550AE, 0x6E7781, 0x7D4E00, 0x0550AE),
              {{T::regex, 0x116329}, {T::heading, 0x0550AE}, {T::emphasis, 0x8250DF}, {T::link, 0x0969DA},
               {T::entity, 0x953800}, {T::meta, 0x953800}})},
        {"zudezar-dark", "ZudeZAR Oscuro", true, true, 0x1E1F22, 0xD5D8DE, 0x26282C, 0x2F4A6D, 0x1E1F22, 0x5E636B,
         0x7DB4FF, yellow,
         plus(common(0xF286C4, 0x6CCBE0, 0xB392F0, 0xF0A06E, 0x9ECBFF, 0x7A828E, 0x7EDCC4, 0xC4A7F7, 0x85E89D,
                     0xFFD580, 0x79B8FF, 0xA0A6B0, 0xFFAB70, 0x79B8FF),
              {{T::regex, 0xA5D6A7}, {T::heading, 0x79B8FF}, {T::emphasis, 0xD2A8FF}, {T::link, 0x58A6FF},
               {T::entity, 0xFFAB70}, {T::meta, 0xFFAB70}})},
        {"npp", "Notepad++ Clásico", true, false, 0xFFFFFF, 0x000000, 0xE8E8FF, 0xC0C0C0, 0xE4E4E4, 0x808080,
         std::nullopt, 0x00FF00,
         plus(common(0x0000FF, 0x8000FF, 0x000080, 0x808080, 0xFF0000, 0x008000, 0x000080, 0x000000, 0x0000FF,
                     0xFF0000, 0x0000FF, 0x000080, 0x804000, 0x8000FF),
              {{T::regex, 0x808080}, {T::heading, 0x0000FF}, {T::entity, 0x800080}, {T::meta, 0xFF0000}})},
        {"obsidian", "Obsidian", false, true, 0x293134, 0xE0E2E4, 0x2F393C, 0x404E51, 0x2F393C, 0x81969A,
         std::nullopt, yellow,
         common(0x93C763, 0x678CB1, 0x8CBBAD, 0xEC7600, 0xFFCD22, 0x66747B, 0x678CB1, 0xE8E2B7, 0x93C763, 0x678CB1,
                0xA082BD, 0xE8E2B7, 0xA082BD, 0xFFCD22)},
        {"monokai", "Monokai", false, true, 0x272822, 0xF8F8F2, 0x3E3D32, 0x49483E, 0x272822, 0x75715E,
         std::nullopt, yellow,
         common(0xF92672, 0x66D9EF, 0x66D9EF, 0xE6DB74, 0xAE81FF, 0x75715E, 0xFD971F, 0xA6E22E, 0xF92672, 0xA6E22E,
                0x66D9EF, 0xF92672, 0xF92672, 0xAE81FF)},
        {"dracula", "Dracula", false, true, 0x282A36, 0xF8F8F2, 0x44475A, 0x44475A, 0x282A36, 0x6272A4,
         std::nullopt, yellow,
         common(0xFF79C6, 0x8BE9FD, 0x8BE9FD, 0xF1FA8C, 0xBD93F9, 0x6272A4, 0xFFB86C, 0x50FA7B, 0xFF79C6, 0x50FA7B,
                0x66D9EF, 0xFF79C6, 0xFF79C6, 0xBD93F9)},
        {"one-dark", "One Dark", false, true, 0x282C34, 0xABB2BF, 0x2C313C, 0x3E4451, 0x282C34, 0x4B5263, 0x528BFF,
         yellow,
         common(0xC678DD, 0xE5C07B, 0x56B6C2, 0x98C379, 0xD19A66, 0x5C6370, 0xE06C75, 0x61AFEF, 0xE06C75, 0xD19A66,
                0xE06C75, 0x56B6C2, 0xC678DD, 0xD19A66)},
        {"solarized-light", "Solarized Claro", true, false, 0xFDF6E3, 0x586E75, 0xEEE8D5, 0xE0DBC7, 0xEEE8D5,
         0x93A1A1, std::nullopt, yellow,
         common(0x859900, 0xB58900, 0x268BD2, 0x2AA198, 0xD33682, 0x93A1A1, 0x268BD2, 0x268BD2, 0x268BD2, 0x93A1A1,
                0xB58900, 0x859900, 0xCB4B16, 0xCB4B16)},
        {"solarized-dark", "Solarized Oscuro", true, true, 0x002B36, 0x93A1A1, 0x073642, 0x0D4A5A, 0x002B36,
         0x586E75, std::nullopt, yellow,
         common(0x859900, 0xB58900, 0x268BD2, 0x2AA198, 0xD33682, 0x586E75, 0x268BD2, 0x268BD2, 0x268BD2, 0x93A1A1,
                0xB58900, 0x859900, 0xCB4B16, 0xCB4B16)},
        {"github-light", "GitHub Claro", true, false, 0xFFFFFF, 0x24292F, 0xF6F8FA, 0xDDF4FF, 0xFFFFFF, 0x8C959F,
         std::nullopt, yellow,
         common(0xCF222E, 0x953800, 0x8250DF, 0x0A3069, 0x0550AE, 0x6E7781, 0x953800, 0x8250DF, 0x116329, 0x0550AE,
                0x0550AE, 0xCF222E, 0xCF222E, 0x0550AE)},
        {"nord", "Nord", false, true, 0x2E3440, 0xD8DEE9, 0x3B4252, 0x434C5E, 0x2E3440, 0x4C566A, std::nullopt,
         yellow,
         common(0x81A1C1, 0x8FBCBB, 0x88C0D0, 0xA3BE8C, 0xB48EAD, 0x616E88, 0xD8DEE9, 0x88C0D0, 0x81A1C1, 0x8FBCBB,
                0x8FBCBB, 0x81A1C1, 0x5E81AC, 0xB48EAD)},
        {"xcode-dark", "Xcode Oscuro", true, true, 0x1F1F24, 0xDFDFE0, 0x23252B, 0x515B70, 0x1F1F24, 0x747478,
         std::nullopt, yellow,
         common(0xFF7AB2, 0x6BDFFF, 0xB281EB, 0xFF8170, 0xD9C97C, 0x7F8C98, 0x78C2B3, 0x67B7A4, 0xFF7AB2, 0xDABAFF,
                0x78C2B3, 0xDFDFE0, 0xFFA14F, 0xD9C97C)},
    };
    // The specs are needed only while this runs: make converts the texts to QString and the
    // numbers to QColor.
    std::vector<EditorTheme> themes;
    themes.reserve(specs.size());
    for (const EditorTheme::Spec &spec : specs)
        themes.push_back(EditorTheme::make(spec));
    return themes;
}
}

// Works in a fixed order: colours given by the spec, then borrowed ones, then the defaults for
// inserted and deleted. Each later step fills only the gaps, so a colour the spec names is never
// replaced.
EditorTheme EditorTheme::make(const Spec &spec)
{
    EditorTheme t;
    t.id = QString::fromUtf8(spec.id);
    t.name = QString::fromUtf8(spec.name);
    t.localizedName = spec.localizedName;
    t.isDark = spec.dark;
    for (const auto &[kind, value] : spec.tokens)
        t.colors[size_t(kind)] = rgb(value);
    // One pass, in table order, so an entry can use what an earlier one filled in: entity may take
    // the constant colour that itself came from number. In `obsidian`, which names no heading,
    // regex or entity, these take 0x93C763 from keyword, 0xEC7600 from string and 0xFFCD22 from
    // constant.
    for (const auto &[target, source] : fallbacks) {
        auto &to = t.colors[size_t(target)];
        const auto &from = t.colors[size_t(source)];
        if (!to && from)
            to = from;
    }
    // Inserted and deleted have no entry in the fallback table and no built-in list names them, so
    // the built-in themes get a green and a red chosen only by whether the theme is dark.
    if (!t.colors[size_t(T::inserted)])
        t.colors[size_t(T::inserted)] = rgb(spec.dark ? 0x7EC699 : 0x22863A);
    if (!t.colors[size_t(T::deleted)])
        t.colors[size_t(T::deleted)] = rgb(spec.dark ? 0xF97583 : 0xB31D28);

    t.background = rgb(spec.bg);
    t.foreground = rgb(spec.fg);
    t.currentLine = rgb(spec.line);
    t.selection = rgb(spec.sel);
    t.gutterBackground = rgb(spec.gutterBg);
    t.gutterText = rgb(spec.gutterFg);
    t.caret = rgb(spec.caret.value_or(spec.fg));
    // The number of the current line uses the foreground at full strength on dark themes and at 85
    // percent on light ones, apart from the dimmer gutterText of the other lines.
    t.gutterCurrentText = spec.dark ? t.foreground : withAlpha(t.foreground, 0.85);
    // Guides, invisibles and occurrences are the foreground at low opacity, so they follow each
    // theme's contrast without colours of their own in the spec.
    t.indentGuide = withAlpha(t.foreground, spec.dark ? 0.10 : 0.09);
    t.invisibles = withAlpha(t.foreground, 0.28);
    t.bracketMatch = spec.dark ? rgb(0x5A7A9A, 0.55) : rgb(0xB4D7FF, 0.8);
    // The match colour is laid on with about half opacity, a little weaker on dark themes, so the
    // text and background under it still show.
    t.findMatch = rgb(spec.find, spec.dark ? 0.45 : 0.55);
    t.occurrence = withAlpha(t.foreground, spec.dark ? 0.16 : 0.12);
    return t;
}

std::optional<QColor> EditorTheme::color(TokenKind kind) const
{
    // Plain text has no colour of its own, whatever the array holds. A kind left without a colour
    // also gives nullopt, so callers must handle an empty result for any kind.
    if (kind == TokenKind::plain)
        return std::nullopt;
    return colors[size_t(kind)];
}

QString EditorTheme::displayName() const
{
    if (!localizedName)
        return name;
    // The stored name is the translation key, so changing it in a spec loses its translation; Qt
    // returns the key itself when it finds none. The temporary byte array lives until the call
    // returns, which keeps the pointer valid.
    return QCoreApplication::translate("ZudeZAR", name.toUtf8().constData());
}

// The list is built on the first call, and that initialisation is safe across threads. Later calls
// return the same vector.
const std::vector<EditorTheme> &EditorTheme::all()
{
    // Never freed: views may still read a theme while the process exits.
    static const std::vector<EditorTheme> *themes = new std::vector<EditorTheme>(builtIn());
    return *themes;
}

const EditorTheme &EditorTheme::byID(const QString &id)
{
    const std::vector<EditorTheme> &themes = all();
    for (const EditorTheme &t : themes)
        if (t.id == id)
            return t;
    // An unknown or outdated id gives the first built-in theme, `zudezar-light`, instead of an
    // error. This relies on the list never being empty.
    return themes.front();
}

// Looks the id up on each call and keeps nothing, so the result follows whatever themeID() returns
// at that moment.
const EditorTheme &Preferences::theme() const
{
    return EditorTheme::byID(themeID());
}

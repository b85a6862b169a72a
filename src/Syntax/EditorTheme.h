#pragma once
// Colour themes: editor colours and a colour per token kind. The twelve built-in themes are
// fixed; the light and dark theme ids are settings resolved with byID().
#include "Syntax/Token.h"

#include <QColor>
#include <QString>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

// `c` with its alpha set to `alpha` (0 to 1): the translucent tints drawn over the text.
inline QColor withAlpha(QColor c, double alpha)
{
    c.setAlphaF(float(alpha));
    return c;
}

class EditorTheme {
public:
    QString id;
    QString name;             // the stored (Spanish) name; see displayName()
    bool localizedName = false;
    bool isDark = false;
    QColor background;
    QColor foreground;
    QColor currentLine;
    QColor selection;
    QColor gutterBackground;
    QColor gutterText;
    QColor gutterCurrentText;
    QColor indentGuide;
    QColor invisibles;
    QColor bracketMatch;
    QColor findMatch;
    QColor occurrence;
    QColor caret;
    // The colour of each token kind that has one, indexed by raw kind.
    std::array<std::optional<QColor>, TokenKinds::count> colors{};

    // The colour of a token kind; `plain` never has one, whatever the map holds.
    std::optional<QColor> color(TokenKind kind) const;
    QString displayName() const;

    // The twelve built-in themes, built once (thread-safe) and shared read-only.
    static const std::vector<EditorTheme> &all();
    // The theme with exactly this id; the first theme ("zudezar-light") when none has it.
    static const EditorTheme &byID(const QString &id);

    struct Spec {
        const char *id;
        const char *name;
        bool localizedName;
        bool dark;
        std::uint32_t bg, fg, line, sel, gutterBg, gutterFg;
        std::optional<std::uint32_t> caret; // none: the foreground colour
        std::uint32_t find;
        std::vector<std::pair<TokenKind, std::uint32_t>> tokens;
    };
    // Builds a complete theme: token colours with their fallbacks and the derived colours.
    static EditorTheme make(const Spec &spec);

    friend bool operator==(const EditorTheme &a, const EditorTheme &b) { return a.id == b.id; }
};

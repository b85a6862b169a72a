#pragma once
// What the code view asks of keyboard macros, abbreviations and snippets, as hooks that those
// pieces fill in. While a hook is empty the view records nothing and expands nothing.
#include <QString>
#include <QStringView>

#include <functional>
#include <optional>

#include "Editor/CommentStyle.h"

class Language;

struct TypingAids {
    // Keyboard macros: a text typed at the caret, or the selector name of a command.
    std::function<void(const QString &text)> recordInsert;
    std::function<void(const QString &selector)> recordCommand;

    // An abbreviation that ends the text from the line start to the caret, and where it
    // starts in that text.
    struct Found {
        QString abbreviation;
        qsizetype start = 0;
    };
    std::function<std::optional<Found>(const QString &lineToCaret)> cssAbbreviation;
    std::function<std::optional<QString>(const QString &abbreviation)> expandCSS;
    std::function<std::optional<Found>(const QString &lineToCaret)> abbreviation;

    // A markup expansion: the text (with at most one caret marker), nothing to expand, or an
    // abbreviation too large to expand (with the message that says which limit it hit).
    struct Expansion {
        enum class Outcome { expanded, nothing, tooLarge };
        Outcome outcome = Outcome::nothing;
        QString text;
        QString message;
    };
    std::function<Expansion(const QString &abbreviation, const QString &indent, const QString &unit, bool xml)> expand;

    std::function<std::optional<QString>(const QString &key, const Language &language,
                                         const std::optional<CommentStyle> &context)>
        snippetBody;

    static TypingAids &shared();
};

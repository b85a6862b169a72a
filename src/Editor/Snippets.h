#pragma once
// Code templates typed as a short trigger before the caret ("log" -> "console.log();"). Fixed
// tables, one per group of languages; the language and the comment syntax at the caret choose
// the table.
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

#include "Editor/CaretText.h"
#include "Editor/CommentStyle.h"

class Language;

namespace Snippets {

// The body for a trigger: "\t" stands for one indentation level, "\n" for a new line at the
// current line's indentation and "$0" for the caret. None when the table has no such trigger.
std::optional<QString> body(const QString &trigger, const Language &language,
                            const std::optional<CommentStyle> &context);

// Where the trigger starts in the line text up to the caret: the longest run of letters,
// digits, "_" and "!" at its end. Equal to the text's length when there is none.
qsizetype triggerStart(const QString &lineBeforeCaret);

// The body made ready to insert: tabs become `unit`, each line feed is followed by
// `lineIndent`, and the caret goes where the first "$0" stood (the markers removed).
CaretText fill(const QString &body, const QString &unit, const QString &lineIndent);

// The whole expansion for the text before the caret: the trigger's start and the text to put
// in its place. None when there is no trigger or no body for it.
struct Expansion {
    qsizetype start = 0; // where the trigger starts in `lineBeforeCaret`
    CaretText insertion;
};
std::optional<Expansion> expand(const QString &lineBeforeCaret, const Language &language,
                                const std::optional<CommentStyle> &context, const QString &unit);

// Every language id the tables are chosen by.
const QStringList &languageIDs();
// Every trigger and body of the eight tables, table by table.
std::vector<std::pair<QString, QString>> allEntries();

}

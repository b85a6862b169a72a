#pragma once
// Texts that come from data (file names, paths, branch names, statuses) shown on one line
// exactly as they are, through the one literal rendering (Platform/LiteralText.h): nothing in a
// name can break a row, hide, or make it read differently. Labels that show them are plain
// text (no markup).
#include <QString>
#include <QStringList>

namespace ViewText {
// LiteralText::line: control characters become their control pictures (U+2400...), invisible,
// format and direction characters "<U+XXXX>", bytes that are not UTF-8 "\xHH".
QString literalLine(const QString &text);
// The text as one isolated run (U+2068 ... U+2069), so that its own direction marks cannot
// reorder what stands around it: isolate closings it did not open are dropped, those it left
// open are closed, and paragraph separators become U+FFFD.
QString isolated(const QString &text);
// Fields shown side by side on one line (a commit's hash, author and date): each one literal and
// isolated, joined by `separator`, so a field can neither reorder itself nor its neighbours.
QString literalFields(const QStringList &fields, const QString &separator);
// A text of several lines (git's answer under a message): each line literal, line feeds kept.
QString literalLines(const QString &text);
// The path with the home folder written "~".
QString abbreviatingHome(const QString &path);
// A shortcut as the menus print it ("Ctrl+Alt+O", "Meta+`"), from its portable form.
QString shortcut(const char *portable);
}

#pragma once
// Texts that come from data (file names, paths, branch names, statuses) shown on one line
// exactly as they are: line breaks, other control characters and the invisible marks that
// reorder text are replaced by visible stand-ins, so nothing in a name can break a row or
// make it read differently. Labels that show them are plain text (no markup).
#include <QString>
#include <QStringList>

namespace ViewText {
// Control characters become their control pictures (U+2400...) or U+FFFD; bidirectional
// formatting marks become "<U+XXXX>".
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

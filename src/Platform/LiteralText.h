#pragma once
// Texts that come from data (file names, paths, branch names, a server's or git's answer) shown
// exactly as they are: line breaks inside a line, other control characters and the invisible
// marks that reorder text become visible stand-ins, so nothing in a name can break a row or make
// a message read differently. Pure text: the views' and the dialogs' renderings both rest on it.
#include <QString>

namespace LiteralText {
// The marks that change the direction of what follows (embeddings, overrides, isolates, the
// invisible letters of direction).
bool isBidiControl(char32_t c);
// One line: control characters become their control pictures (U+2400...) or U+FFFD;
// bidirectional formatting marks become "<U+XXXX>".
QString line(const QString &text);
// The text as one isolated run (U+2068 ... U+2069), so that its own direction marks cannot
// reorder what stands around it: isolate closings it did not open are dropped, those it left
// open are closed, and paragraph separators become U+FFFD.
QString isolated(const QString &text);
// A text of several lines: each line literal, line feeds kept (a CR before one dropped).
QString lines(const QString &text);
}

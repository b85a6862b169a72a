#pragma once
// Texts that come from data (file names, paths, branch names, a server's or git's answer) shown
// exactly as they are: nothing in them is drawn as nothing, breaks a row, reorders its
// neighbours or paints over other rows, so no name can read as another or make a message read
// differently. Every view and dialog that shows such a text draws it through line() (a name
// beside the program's own words also isolated()). Pure text; any thread.
//
// What line() changes, character by character (everything else stands as it is, so accents,
// ñ, CJK, right-to-left letters and emoji read as written):
// - C0 controls become their control pictures (U+2400...), DEL U+2421;
// - C1 controls, line and paragraph separators, the marks that change direction, and every
//   default-ignorable or format character (zero-width spaces and joiners, word joiner,
//   invisible operators, byte-order mark, soft hyphen, variation selectors, tag characters,
//   Hangul fillers...) become "<U+XXXX>";
// - a byte of a file name that is not UTF-8 (a lone surrogate of PathBytes) becomes "\xHH",
//   as PathBytes::escaped writes it; any other lone surrogate "<U+XXXX>";
// - a run of more than maxStackedMarks nonspacing or enclosing marks on one base becomes
//   code points, mark by mark, since it would paint far above and below its row.
// Joiners and selectors keep their place where they are part of what a legitimate name
// writes, because there they change what is drawn: a zero-width joiner or non-joiner after a
// virama, a non-joiner between two letters that would otherwise join (the contexts IDNA
// allows, RFC 5892), and the joiners, presentation selectors and tags inside an emoji sequence
// (a family, a profession, a keycap, a subdivision flag). The result holds only characters
// that line() leaves as they are, so line(line(x)) == line(x).
#include <QString>

#include <functional>

namespace LiteralText {
// The longest run of stacked nonspacing marks drawn as marks (as Unicode's security
// mechanisms suggest: more than four on one base is not written by any script).
inline constexpr int maxStackedMarks = 4;

// The marks that change the direction of what follows (embeddings, overrides, isolates, the
// invisible letters of direction).
bool isBidiControl(char32_t c);
// A character drawn as nothing, or only as a change to its neighbours: default-ignorable code
// points and format characters (general category Cf).
bool isInvisible(char32_t c);
// One line, as described above.
QString line(const QString &text);
// The text as one isolated run (U+2068 ... U+2069), so that its own direction marks cannot
// reorder what stands around it: isolate closings it did not open are dropped, those it left
// open are closed, and paragraph separators become U+FFFD.
QString isolated(const QString &text);
// A name as it stands among the program's own words ("«name» (en disco)"): line(), isolated.
// A text composed this way is shown as it is; it never goes through line() again, which would
// show the isolation's marks.
QString isolatedLine(const QString &text);
// A text of several lines: each line literal, line feeds kept (a CR before one dropped).
QString lines(const QString &text);
// A message of the program's own as shown (a dialog, a toast, the output panel): the names
// composed into it through isolatedLine() stand as they are, everything else is literal, as
// lines() shows it, so an answer of several lines (git's) keeps its lines while a name can
// never break one or read as the program's words. message(message(x)) == message(x).
QString message(const QString &text);
// The same, each name put in through isolatedLine() shown as `shown` gives it (a dialog cuts a
// long one in the middle to fit its width), still isolated.
QString message(const QString &text, const std::function<QString(const QString &name)> &shown);
// The same on one line (a window's title, a toast): its line feeds drawn as U+240A.
QString messageLine(const QString &text);
QString messageLine(const QString &text, const std::function<QString(const QString &name)> &shown);
}
